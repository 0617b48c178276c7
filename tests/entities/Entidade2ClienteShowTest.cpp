// The client form as the show set-up leaves it: the lists read for the client, the
// credit status beside the limit, the receiving times offered, the captions and
// fields that follow the entity, and the switches and tabs that enable their
// controls; the point-of-sale mark as the user clicks it.
#include <QLineEdit>

#include "entities/U_Entidade2_Cliente_ListasComerciais.h"
#include "entities/U_Entidade2_Cliente_Propriedades.h"
#include "tests/entities/Entidade2ClienteFixture.h"

namespace {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;
using U_Entidade2_Cliente_ListasComerciais::De;

// Each test starts from entity 40 with its client row; an entity added without a call to Cliente
// opens the form on a new client instead. Rows and settings are normally written before Abre,
// because the checks run inside its callback on what the form read while opening.
class Entidade2ClienteShow : public Entidade2Cliente {
protected:
    void SetUp() override {
        Entidade2Cliente::SetUp();
        Entidade(40);
        Cliente(40);
    }
    // The text is pasted straight after SET with no WHERE, so it must be a comma-separated list of
    // column assignments, and it changes every configuration row.
    void Config(const QString& sets) { fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET ") + sets); }
};

// Every list's statement runs on the client's code; a list outside the company's
// configuration stays closed.
TEST_F(Entidade2ClienteShow, TheClientsListsAreReadWithItsCodeWhenTheFormShows) {
    fx.Insert("TARVO_FIN.DEPENDENTES", {{"SEQUENCIAL_DEPENDENTES", 1}, {"CODIGO_CLIENTE", 40}, {"NOME", u"ANA"},
                                        {"SEXO", u"F"}, {"GRAU_PARENTESCO", 7}, {"INATIVO", 0}});
    // This dependant belongs to client 99, so the count of one further down fails if the list
    // stops filtering on the client's code.
    fx.Insert("TARVO_FIN.DEPENDENTES", {{"SEQUENCIAL_DEPENDENTES", 2}, {"CODIGO_CLIENTE", 99}, {"NOME", u"OUTRO"}});
    fx.Insert("TARVO_FIN.CLIENTE_CONTATO", {{"ID_CLIENTE_CONTATO", 1}, {"CODIGO_CLIENTE", 40}, {"NOME", u"JOANA"}});
    fx.Insert("TARVO_FIN.CLIENTE_CND", {{"ID_CLIENTE_CND", 1}, {"CODIGO_CLIENTE", 40}, {"NUMERO", u"CND-1"}});
    fx.Insert("TARVO_VEN.TABELA_PRECO", {{"SEQUENCIAL_TABELA_PRECO", 5}, {"NUMERO_TABELA", 12}, {"DESCRICAO", u"ATACADO"},
                                         {"CODIGO_EMPRESA", 1}});
    // The link row carries only the price table's key 5; the description ATACADO checked below has
    // to be fetched through it from TABELA_PRECO.
    fx.Insert("TARVO_FIN.CLIENTE_TABELA_PRECO",
              {{"ID_CLIENTE_TABELA_PRECO", 1}, {"CODIGO_CLIENTE", 40}, {"SEQUENCIAL_TABELA_PRECO", 5}, {"PADRAO", 1}});
    fx.Insert("TARVO_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 1}, {"CODIGO_CLIENTE", 40}, {"CODIGO_LOCAL", u"1"}});
    fx.Insert("TARVO_FIN.LIMITE_SOLICITACAO",
              {{"ID_LIMITE_SOLICITACAO", 1}, {"CODIGO_CLIENTE", 40}, {"VALOR_SOLICITADO", 900}, {"SITUACAO", u"P"}});
    // Opens the form on the same rows each time; the flag says whether the three lists that depend
    // on the configuration are expected to be open.
    const auto abre = [&](bool configurado) {
        Abre(40, [configurado](TF_Entidade2_Cliente& f) {
            // These are borrowed pointers into the open form, valid only inside this callback.
            // They are the lists expected to be open whatever the flag says.
            for (db::Query* q : {f.qryLocalEntrega.get(), De(f).qryGrupoCliente.get(), f.Q_ParametroConta.get(),
                                 f.Q_Bloqueio.get(), f.Q_Instrucao_Cliente.get(), f.Q_Especie_Cobranca.get(),
                                 f.Q_Ocorrencia.get(), f.Q_Entidade2_Proprietario.get(), f.Q_Entidade2_Fornecedor.get(),
                                 f.Q_Entidade2_Informacao.get(), f.Q_Cliente_Linha.get(), f.Q_Modelo_Etiqueta.get(),
                                 f.Q_Categoria_Pedido_Cliente.get(), De(f).qryContatoCliente.get(), De(f).Q_Secao.get(),
                                 f.Q_CategoriaSaida.get(), f.qryCND.get(), f.Q_TabelaPreco.get(), f.Q_CNAECliente.get(),
                                 f.Q_ModalidadeFrete.get(), f.Q_Parametros.get(), f.Q_Tipo_Entidade.get()}) {
                // One assertion serves the whole loop, so the query's name is added to the trace
                // to tell which list failed.
                SCOPED_TRACE(q->Name().toStdString());
                EXPECT_TRUE(q->Active());
            }
            EXPECT_EQ(f.qryLocalEntrega->RecordCount(), 1);
            EXPECT_EQ(De(f).qryContatoCliente->RecordCount(), 1);
            EXPECT_EQ(f.qryCND->RecordCount(), 1);
            EXPECT_EQ(f.Q_TabelaPreco->FieldByName("DESCRICAO").AsString(), "ATACADO");
            EXPECT_EQ(f.Q_Dependentes->Active(), configurado);
            EXPECT_EQ(f.Q_Limite->Active(), configurado);
            EXPECT_EQ(f.Q_Documentacao->Active(), configurado);
            EXPECT_FALSE(f.Propriedades->Q_Propriedade->Active()) << "rural properties belong to the agricultural line";
            // The rows of these lists can be checked only when they are open, so the closed run
            // stops at the Active checks above.
            if (configurado) {
                EXPECT_EQ(f.Q_Dependentes->RecordCount(), 1) << "only the client's own";
                EXPECT_EQ(f.Q_Dependentes->FieldByName("PARENTESCO").AsString(), "Conjuge");
                EXPECT_EQ(f.Q_Limite->FieldByName("DESC_SITUACAO").AsString(), "Pendente");
            }
        });
    };
    abre(false);
    // Only the configuration changes between the two openings, so a list that opens now was held
    // shut by these settings and not by a lack of rows.
    Config("CONTROLA_DEPENDENTE = 1, APROVACAO_LIMITE_CREDITO = 1");
    abre(true);
}

TEST_F(Entidade2ClienteShow, RuralPropertiesAreReadForTheEntityOnTheAgriculturalLine) {
    // The company's line of business has to be set before the form opens; without it the property
    // list stays closed, as the previous test checks.
    fx.Exec("UPDATE \"TARVO_FIS.EMPRESA\" SET RAMO_ATIVIDADE = 'AGRI'");
    fx.Insert("TARVO_AGR.PROPRIEDADE_RURAL", {{"ID_PROPRIEDADE_RURAL", 3}, {"CODIGO_PROPRIEDADE_RURAL", 3},
                                              {"ID_ENTIDADE", 40}, {"NOME", u"FAZENDA BOA VISTA"}});
    Abre(40, [&](TF_Entidade2_Cliente& f) {
        // ASSERT leaves only this lambda, which is enough to skip the field reads and the click
        // when the list did not open.
        ASSERT_TRUE(f.Propriedades->Q_Propriedade->Active());
        EXPECT_EQ(f.Propriedades->Q_Propriedade->FieldByName("Nome").AsString(), "FAZENDA BOA VISTA");
        // "Modifica" of the tab opens the property's record form on the row.
        QString aberta;
        // Registered before the click because the record form runs modally inside it. The handler
        // notes the row current at that moment and cancels so that the click can return.
        dialogs.ExpectModal("F_PropriedadeRuralDetalhe", [&](ui::Form& p) {
            aberta = f.Propriedades->Q_Propriedade->FieldByName("Nome").AsString();
            p.SetModalResult(ui::mrCancel);
        });
        ui::FormDriver(f).Click("B_ModificaPropriedade");
        // The string stays empty if the record form never opened, so this one check covers both
        // the opening and the row it opened on.
        EXPECT_EQ(aberta, "FAZENDA BOA VISTA");
    });
}

// The limit shown is the one in force, else the current request's; the status
// beside it follows the limit in force.
TEST_F(Entidade2ClienteShow, TheAdjustedCreditLimitAndItsStatus) {
    // One row per combination of limit and request. A limit of 500 wins over a request of 800; a
    // limit of 0 gives way to the request and shows 800; a limit of -5 with a request of 0 shows
    // 0, not -5. A null in ajustado means the field itself must be null.
    struct Caso {
        const char* nome;
        db::Value limite;
        double solicitado;  // < 0: no request
        bool gemeo;         // a later request of the same value and situation
        db::Value ajustado;
        const char* situacao;
    } casos[] = {
        {"no limit nor request", db::Value(), -1, false, db::Value(), "Pendente"},
        {"limit in force", db::Value(500.0), 800, false, db::Value(500.0), "Aprovado"},
        {"pending request", db::Value(0.0), 800, false, db::Value(800.0), "Pendente"},
        {"neither above zero", db::Value(-5.0), 0, false, db::Value(0.0), "Pendente"},
        {"current request has a later twin", db::Value(0.0), 800, true, db::Value(), "Pendente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one client row and one request table, so the old requests are removed
        // and both client columns are overwritten before each case.
        fx.Exec("DELETE FROM \"TARVO_FIN.LIMITE_SOLICITACAO\"");
        // The client always points at request 1, even when a twin with id 2 exists, so the twin is
        // later than the current request without being it.
        fx.Exec(QStringLiteral("UPDATE \"TARVO_FIN.CLIENTE\" SET LIMITE_CREDITO = %1, ID_LIMITE_SOLICITACAO = %2")
                    .arg(c.limite.IsNull() ? QStringLiteral("NULL") : c.limite.AsString(),
                         c.solicitado < 0 ? QStringLiteral("NULL") : QStringLiteral("1")));
        // A request of 0 still inserts a row, which keeps "neither above zero" apart from "no
        // request" at -1. With gemeo set, ids 1 and 2 get the same value and situation.
        if (c.solicitado >= 0)
            for (int id = 1; id <= (c.gemeo ? 2 : 1); ++id)
                fx.Insert("TARVO_FIN.LIMITE_SOLICITACAO", {{"ID_LIMITE_SOLICITACAO", id}, {"CODIGO_CLIENTE", 40},
                                                           {"VALOR_SOLICITADO", c.solicitado}, {"SITUACAO", u"P"}});
        Abre(40, [&](TF_Entidade2_Cliente& f) {
            db::Field& ajustado = Campo(f, "LIMITE_CREDITO_AJUSTADO");
            // Null and zero are different outcomes here: the twin case expects null while the case
            // with nothing above zero expects 0, so nullness is compared before the amount.
            EXPECT_EQ(ajustado.IsNull(), c.ajustado.IsNull());
            if (!c.ajustado.IsNull()) {
                EXPECT_DOUBLE_EQ(ajustado.AsFloat(), c.ajustado.AsFloat());
            }
            EXPECT_EQ(Campo(f, "INFO_SITUACAO").AsString(), c.situacao);
            EXPECT_FALSE(f.B_Grava->Enabled()) << "the status is no change of the client";
            EXPECT_FALSE(f.dbeLimiteCreditoAjustado->Enabled());
        });
    }
}

TEST_F(Entidade2ClienteShow, TheReceivingTimesOfferedAreTheClientsDistinctOnesOrOneEmptyItem) {
    // With no receiving time stored yet, the list holds one empty string and is not an empty list.
    Abre(40, [](TF_Entidade2_Cliente& f) { EXPECT_EQ(f.cxDBCB_HorarioRecebimento->Items(), QStringList{QString()}); });
    Entidade(41);
    Cliente(41);
    Entidade(42);
    Cliente(42);
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET HORARIO_RECEBIMENTO = 'TARDE' WHERE CODIGO_CLIENTE = 41");
    // Clients 40 and 42 share a time, so three clients must yield two items. The comparison is
    // exact, so their order matters too: "08:00 AS 12:00" comes before "TARDE".
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET HORARIO_RECEBIMENTO = '08:00 AS 12:00' WHERE CODIGO_CLIENTE IN (40, 42)");
    Abre(40, [](TF_Entidade2_Cliente& f) {
        EXPECT_EQ(f.cxDBCB_HorarioRecebimento->Items(), QStringList({"08:00 AS 12:00", "TARDE"}));
        EXPECT_EQ(f.cxDBCB_HorarioRecebimento->Text(), "08:00 AS 12:00");
        EXPECT_EQ(f.cxDBCB_HorarioRecebimento->Style(), ui::ComboStyle::DropDown) << "another time may be typed";
    });
}

TEST_F(Entidade2ClienteShow, ANaturalPersonHasNoMunicipalRegistrationAndItsDocumentIsTheCPF) {
    // The person type is changed on the entity row and the client row is left alone, so the
    // captions must follow the entity.
    fx.Exec("UPDATE \"TARVO_VEN.ENTIDADE\" SET TIPO_ENTIDADE = 'F'");
    Abre(40, [](TF_Entidade2_Cliente& f) {
        EXPECT_FALSE(f.dbeInscricaoMunicipal->Visible());
        EXPECT_EQ(f.Label5->Caption(), "CPF");
        EXPECT_EQ(f.grdFilial->Column(0).Title(), "CPF");
    });
}

TEST_F(Entidade2ClienteShow, TheRouteJoinsCityStateAndKilometreAndAnUnknownSituationShowsNothing) {
    // The client's route 3 leads to city 7, and the text is built from both rows: SINOP and MT
    // from the city, 480 from the route.
    fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 7}, {"DESCRICAO", u"SINOP"}, {"UF", u"MT"}});
    fx.Insert("TARVO_FIN.CIDADE_REGIAO", {{"ID_CIDADE_REGIAO", 3}, {"ID_CIDADE", 7}, {"KM_ROTA", 480}});
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET ID_CIDADE_REGIAO = 3");
    Abre(40, [](TF_Entidade2_Cliente& f) {
        // The exit handlers are called directly, so the test does not depend on moving the
        // keyboard focus.
        f.edtRotaExit();
        EXPECT_EQ(Campo(f, "DESCRICAO_CIDADE_REGIAO").AsString(), "SINOP - MT - Km Rota 480");
        // Code 77 stands for a situation that does not exist; leaving the field must give an empty
        // description and not keep an earlier one.
        Campo(f, "CODIGO_SITUACAO").SetAsInteger(77);
        f.DBESITUACAOExit();
        EXPECT_TRUE(Campo(f, "DESCRICAO_SITUACAO").AsString().isEmpty());
    });
}

TEST_F(Entidade2ClienteShow, TheBillingStreetComesFromThePostalCodeServiceExceptForAForeignClient) {
    Config("UTILIZA_WEBSERVICE_CEP = 1");
    // The flag covers only street and district; city and state stay disabled in both runs.
    const auto abre = [&](bool editavel) {
        Abre(40, [editavel](TF_Entidade2_Cliente& f) {
            EXPECT_EQ(f.dbeEnderecoCobranca->Enabled(), editavel);
            EXPECT_EQ(f.dbeBairroCobranca->Enabled(), editavel);
            EXPECT_FALSE(f.dbeCidadeCobranca->Enabled());
            EXPECT_FALSE(f.dbeUFCobranca->Enabled());
        });
    };
    abre(false);
    // Person type E marks the client as foreign, which frees the street and district although the
    // postal code service is still switched on.
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET TIPO_PESSOA = 'E'");
    abre(true);
}

// The boxes and radio groups that enable other controls, and the keys the
// month-days edit takes.
TEST_F(Entidade2ClienteShow, SwitchesEnableTheirControls) {
    // The switches are stored as on before the form opens, so the first click on each of these
    // boxes turns it off.
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET CALCULA_ICMSST_ANTECIPADO = 1, MOTIVO_ICMSST_ANTECIPADO = 1, "
            "BENEFICIO_PIS_COFINS = 1, ALIQUOTA_PIS = 1.65, ALIQUOTA_COFINS = 7.6, UTILIZA_DIAS_FIXOS_VENCIMENTO = 1, "
            "TIPO_DIAS_PERMITIDOS = 'S', DIAS_SEMANA_PERMITIDOS = '2,6'");
    Abre(40, [](TF_Entidade2_Cliente& f) {
        f.PageControl1->SetActivePage(f.tsPreferencias);
        EXPECT_EQ(f.PgCtrl_Preferencias->ActivePage(), f.tsEspecieCobranca);
        EXPECT_TRUE(f.rgMotivoICMSST->Enabled());
        // Switching the calculation off must do two things: disable the reason group and put the
        // stored reason back to 0.
        f.cbCalculaICMSSTAntecipado->click();
        EXPECT_FALSE(f.rgMotivoICMSST->Enabled());
        EXPECT_EQ(Campo(f, "MOTIVO_ICMSST_ANTECIPADO").AsInteger(), 0);

        // This click switches the benefit off while another tab is showing, and the rates must
        // survive it.
        f.cbBeneficioPisCofins->click();
        EXPECT_DOUBLE_EQ(Campo(f, "ALIQUOTA_PIS").AsFloat(), 1.65) << "the rates are kept off their tab";
        f.PageControl1->SetActivePage(f.tabSuframa);
        // The benefit is already off, so two clicks are needed to switch it on and then off again,
        // this time with its own tab showing; that second change clears both rates.
        f.cbBeneficioPisCofins->click();
        f.cbBeneficioPisCofins->click();
        EXPECT_TRUE(Campo(f, "ALIQUOTA_PIS").IsNull());
        EXPECT_TRUE(Campo(f, "ALIQUOTA_COFINS").IsNull());
        EXPECT_FALSE(f.dbeAliquotaPis->Enabled());
        // The rate edits are disabled at this point because the benefit is off; this box alone
        // must enable them again.
        f.cbObsPisCofins->click();
        EXPECT_TRUE(f.dbeAliquotaCofins->Enabled());

        // The stored type S allows weekdays, so the group is enabled while its edit for days of
        // the month is not.
        EXPECT_TRUE(f.gbDiasFixos->Enabled());
        EXPECT_FALSE(f.dbeDiasVencimento->Enabled());
        // The box at index i stands for day i + 1, so the stored "2,6" checks indexes 1 and 5.
        // Clearing index 1 and checking index 0 then gives "1,6".
        EXPECT_TRUE(f.cbDiasSemana[1]->Checked() && f.cbDiasSemana[5]->Checked() && !f.cbDiasSemana[0]->Checked());
        f.cbDiasSemana[1]->click();
        f.cbDiasSemana[0]->click();
        EXPECT_EQ(Campo(f, "DIAS_SEMANA_PERMITIDOS").AsString(), "1,6");
        // Item 0 switches to days of the month, which swaps the two: the edit becomes usable and
        // the weekday boxes do not.
        f.rgTipoDiasPermitidos->SetItemIndex(0);
        EXPECT_TRUE(f.dbeDiasVencimento->Enabled());
        EXPECT_FALSE(f.cbDiasSemana[0]->Enabled());
        f.cbUtilizaDiasFixos->click();
        EXPECT_FALSE(f.gbDiasFixos->Enabled());

        QString aceitas;
        // The handler rejects a key by setting it to null, so only the surviving keys are
        // collected. The letter and the semicolon drop out; digits, comma, backspace and Enter
        // pass.
        for (QChar k : QStringLiteral("1a,5;\b\r")) {
            f.dbeDiasVencimentoKeyPress(k);
            if (!k.isNull()) aceitas += k;
        }
        EXPECT_EQ(aceitas, QStringLiteral("1,5\b\r"));
    });
}

// "Endereços" runs the billing postal code's exit for a new client only;
// "Contabilidade" runs the accounting panel's step each time it is chosen.
TEST_F(Entidade2ClienteShow, TheAddressesAndAccountingTabsRunTheirSteps) {
    // Entity 43 gets no client row, so opening it starts a new client, while 40 opens an existing
    // one.
    Entidade(43);
    for (int id : {40, 43}) {
        SCOPED_TRACE(id);
        Abre(id, [id](TF_Entidade2_Cliente& f) {
            int saidas = 0, contabilidade = 0;
            // Assigning here replaces the edit's exit handler with a counter, and it must happen
            // before the tab is chosen.
            f.dbeCEPCobranca->OnExit = [&](QObject*) { ++saidas; };
            f.OnContabilidadeShow = [&](QObject*) { ++contabilidade; };
            f.PageControl1->SetActivePage(f.tsEnderecoCobranca);
            EXPECT_EQ(saidas, id == 43 ? 1 : 0) << "only while the client row is new";
            f.PageControl1->SetActivePage(f.TbsContabilidade);
            // The accounting tab has to be left before it can be chosen a second time, which is
            // what brings its count to 2.
            f.PageControl1->SetActivePage(f.tsEnderecoCobranca);
            f.PageControl1->SetActivePage(f.TbsContabilidade);
            EXPECT_EQ(contabilidade, 2);
            // The handler refers to a local counter, so it is detached before the lambda ends and
            // the counter goes out of scope.
            f.dbeCEPCobranca->OnExit = nullptr;
        });
    }
}

// An existing client's situation is changed elsewhere: here it takes no typing,
// though its search still chooses one; a new client's is typed freely.
TEST_F(Entidade2ClienteShow, AnExistingClientsSituationIsChosenOnlyThroughItsSearch) {
    // Only the entity exists for 44, so its client is new and its situation must accept typing.
    Entidade(44);
    for (int id : {40, 44}) {
        SCOPED_TRACE(id);
        Abre(id, [id](TF_Entidade2_Cliente& f) {
            EXPECT_TRUE(f.DBESITUACAO->Enabled()) << "its search button is usable";
            EXPECT_EQ(f.DBESITUACAO->ReadOnly(), id == 40);
            EXPECT_TRUE(f.dbeRegiaoVenda->Enabled());
        });
    }
}

TEST_F(Entidade2ClienteShow, AStandardPriceTableTypeKeepsThePriceTablesReadOnly) {
    // The price table page is brought to the front before the grid is checked, in both runs.
    const auto abre = [&](bool soLeitura) {
        Abre(40, [soLeitura](TF_Entidade2_Cliente& f) {
            f.PageControl1->SetActivePage(f.tsPreferencias);
            f.PgCtrl_Preferencias->SetActivePage(f.tsTabelaPreco);
            EXPECT_EQ(f.grdTabelaPreco->ReadOnly(), soLeitura);
        });
    };
    abre(false);
    // The first run had no such type on the client; the type with the standard table flag is then
    // added and assigned, so the grid's change comes from the type.
    fx.Insert("TARVO_FIN.TIPO_CLIENTE",
              {{"SEQUENCIAL_TIPO_CLIENTE", 8}, {"CODIGO_TIPO_CLIENTE", 8}, {"UTILIZA_TABELA_PRECO_PADRAO", 1}});
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET SEQUENCIAL_TIPO_CLIENTE = 8");
    abre(true);
}

TEST_F(Entidade2ClienteShow, TheAgentsTabReadsTheAgentsAgainAndTheDependantsGridShowsInactiveOnesInRed) {
    // The dependants list opens only with this setting, and the grid checked at the end needs its
    // rows.
    Config("CONTROLA_DEPENDENTE = 1");
    Entidade(50);
    // INATIVO is i - 1, so ANA is active with 0 and BRUNO inactive with 1.
    for (int i : {1, 2})
        fx.Insert("TARVO_FIN.DEPENDENTES", {{"SEQUENCIAL_DEPENDENTES", i}, {"CODIGO_CLIENTE", 40},
                                            {"NOME", i == 1 ? u"ANA" : u"BRUNO"}, {"INATIVO", i - 1}});
    Abre(40, [this](TF_Entidade2_Cliente& f) {
        // Both agent rows are inserted while the form is already open, so they can be seen only if
        // choosing the tab reads the list again.
        fx.Insert("TARVO_FIN.CLIENTE_REPRESENTANTE",
                  {{"ID_CLIENTE_REPRESENTANTE", 1}, {"CODIGO_CLIENTE", 40}, {"CODIGO_REPRESENTANTE", 50},
                   {"PERIODICIDADE_VISITA", u"Q"}, {"DIA_VISITA", 2}});
        fx.Insert("TARVO_FIN.CLIENTE_REPRESENTANTE", {{"ID_CLIENTE_REPRESENTANTE", 2}, {"CODIGO_CLIENTE", 40},
                                                      {"CODIGO_REPRESENTANTE", 50}, {"DATA_EXCLUSAO", 45000.0}});
        f.PageControl1->SetActivePage(f.findChild<ui::TabSheet*>("TbsCliente_Repres"));
        ASSERT_EQ(De(f).Q_ClienteRepresentante->RecordCount(), 1) << "an excluded agent is not listed";
        EXPECT_EQ(De(f).Q_ClienteRepresentante->FieldByName("FANTASIA").AsString(), "BOA VISTA");
        // The list turns stored codes into words: Q becomes Quinzenal and visit day 2 becomes
        // Segunda.
        EXPECT_EQ(De(f).Q_ClienteRepresentante->FieldByName("DESCRICAO_PERIODICIDADE").AsString(), "Quinzenal");
        EXPECT_EQ(De(f).Q_ClienteRepresentante->FieldByName("DESC_DIA_VISITA").AsString(), "Segunda");

        QAbstractItemModel& m = *f.grdDependentes->model();
        // Row 1 is BRUNO and row 0 is ANA. The active row is only required not to be red, so its
        // normal colour is left open.
        EXPECT_EQ(m.data(m.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_NE(m.data(m.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    });
}

// Starting to take the mark off cancels what waits for the point of sale at once;
// an integrated client keeps its mark.
TEST_F(Entidade2ClienteShow, ThePointOfSaleMarkAsTheUserClicksIt) {
    // Three linked rows make one pending export: the base row names the client table, the export
    // row holds key 40, and the point-of-sale row waits with no cancellation date.
    fx.Insert("TARVO_PDV.TABELA_BASE",
              {{"ID_TABELA_BASE", 1}, {"TABLE_OWNER_ORVALIS", u"TARVO_FIN"}, {"TABLE_NAME_ORVALIS", u"CLIENTE"}});
    fx.Insert("TARVO_PDV.TABELA_EXPORTAR", {{"ID_TABELA_EXPORTAR", 1}, {"ID_TABELA_BASE", 1}, {"CHAVE", u"40"}});
    fx.Insert("TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA",
              {{"ID_TABELA_EXPORTAR_PONTO_VENDA", 1}, {"ID_TABELA_EXPORTAR", 1}, {"SITUACAO_INTEGRACAO", u"P"}});
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET EXPORTAR_MODULO_PDV = 1, DESCONTO_VENDA_ECF = 4");
    // Counts in the database and not in the form's fields, so it shows what has really been
    // written while the form is still open.
    const auto pendentes = [this] {
        return fx.Scalar("SELECT COUNT(*) FROM \"TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA\" WHERE DATA_CANCELAMENTO IS NULL")
            .AsInteger();
    };
    Abre(40, [&](TF_Entidade2_Cliente& f) {
        // The mark is stored as on, so this click takes it off. It must also reset the discount
        // from 4 to 0 and lock its edit.
        f.cbExportarModuloPDV->click();
        EXPECT_EQ(pendentes(), 0) << "cancelled before any save";
        EXPECT_EQ(Campo(f, "EXPORTAR_MODULO_PDV").AsInteger(), 0);
        EXPECT_DOUBLE_EQ(Campo(f, "DESCONTO_VENDA_ECF").AsFloat(), 0);
        EXPECT_TRUE(f.dbeDescontoVendaECF->ReadOnly());
    });
    // The first opening cancelled the export row, so its cancellation is undone and the row is
    // marked as integrated. The client's own mark was never saved as off, so the second opening
    // finds it on again.
    fx.Exec("UPDATE \"TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA\" SET SITUACAO_INTEGRACAO = 'I', DATA_CANCELAMENTO = NULL, "
            "USUARIO_CANCELAMENTO = NULL");
    Abre(40, [&](TF_Entidade2_Cliente& f) {
        // The message is expected before the click because it is shown while the click is being
        // handled.
        dialogs.ExpectMessage("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!");
        f.cbExportarModuloPDV->click();
        EXPECT_TRUE(f.cbExportarModuloPDV->Checked());
        EXPECT_EQ(Campo(f, "EXPORTAR_MODULO_PDV").AsInteger(), 1);
        // The refused click must leave the export row alone too, so the count stays at the 1
        // restored above.
        EXPECT_EQ(pendentes(), 1);
    });
}

}  // namespace
