// The client role form opened from the entity master record: a new client row
// with the entity's data and the client defaults, an existing client ready to
// edit, the read-only client of an inactive entity, the tabs by configuration,
// line of business and point-of-sale module, and the point-of-sale export mark.
#include <QCheckBox>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using namespace U_Entidade2_Cliente;
using namespace U_Entidade2_Detalhe;

// Runs the client role form against a seeded database, always by way of the master record form.
// Each test inserts its rows first, then calls Abre, which loads the entity into the master,
// scripts the modal showing and opens the role. The checks run in a callback while the form is on
// screen, because the form is gone once Abre returns. Closing never saves, so a test sees only the
// rows it inserted and what the form changed directly. Settings such as tabs, credit control and
// the export mark are varied by changing rows before the opening.
class Entidade2Cliente : public LibraryFixture {
protected:
    // Registering the client form here is what lets AbreFormularioPapel find it later. The global
    // F_Entidade2_Detalhe is set to the same object as master, since role forms reach the entity
    // through that reference.
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        fx.Insert("TARVO_FIN.PARAMETROS", {{"ID_PARAMETRO", 1}, {"CODIGO_EMPRESA", 1}, {"PERCENTUAL_MORA_DIARIA", 0.33}});
        RegistraFormulario();
        master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
    }
    // The master goes first, while its connection is still usable. Loading an entity leaves a
    // transaction open, so the rollback ends it before the base fixture is torn down.
    void TearDown() override {
        if (master) master->Free();
        EsqueceFormulariosPapel();
        fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    // Id and code share one number. The tax number, city and trade name are the values a new
    // client is later expected to copy, so changing them here breaks the new-client test. Passing
    // 0 for ativa makes the entity inactive.
    void Entidade(int id, int ativa = 1) {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"MERCADO BOA VISTA"},
                                         {"FANTASIA", u"BOA VISTA"}, {"TIPO_ENTIDADE", u"J"}, {"ATIVA", ativa},
                                         {"CPF_CNPJ", u"12345678000190"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
    }
    // Writes both halves of the role: the client row and the relationship row of type 1. The same
    // id serves as key in both tables, so call it once per entity. RAZAO_SOCIAL is deliberately
    // shorter than the entity's NOME, which tells a stored client from freshly copied data.
    void Cliente(int id, const char* origem = "C") {
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                        {"ORIGEM", QString::fromLatin1(origem)}, {"EXPORTAR_MODULO_PDV", 0}});
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
    }
    // Opens the client role of entity `id` from the master record and runs
    // `confere` on the shown form.
    void Abre(int id, const std::function<void(TF_Entidade2_Cliente&)>& confere) {
        master->PreparaDetalhe(id, false);
        bool visto = false;
        // The expectation has to be in place before AbreFormularioPapel, which runs this handler
        // during the showing. The locals captured by reference are still alive then, because the
        // opening does not return until the form closes.
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            visto = true;
            auto& cliente = static_cast<TF_Entidade2_Cliente&>(f);
            confere(cliente);
            // The state is read after confere, since a check may itself move the dataset, for
            // example from Edit to Insert. Leaving in either state brings up the save question,
            // answered No so that nothing is written. In other states no question is scripted.
            const db::DataSetState estado = cliente.qryCliente->State();
            if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            // Closing comes last: the answer to the save question must already be scripted when
            // the form starts to close.
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(TFormularioPapel::Cliente);
        // Without this a form that never appeared would pass, as none of the checks inside confere
        // would have run.
        EXPECT_TRUE(visto);
        EXPECT_EQ(F_Entidade2_Cliente, nullptr) << "released after its showing";
    }
    static db::Field& Campo(TF_Entidade2_Cliente& f, const char* nome) {
        return f.qryCliente->FieldByName(QString::fromLatin1(nome));
    }
    TF_Entidade2_Detalhe* master = nullptr;
};

TEST_F(Entidade2Cliente, AnEntityWithoutClientRowOpensANewClientWithTheEntitysDataAndTheDefaults) {
    // No Cliente call follows, and that absence is what sends the form down the insert path.
    Entidade(30);
    Abre(30, [](TF_Entidade2_Cliente& f) {
        EXPECT_EQ(f.qryCliente->State(), db::DataSetState::Insert);
        EXPECT_EQ(Campo(f, "ORIGEM").AsString(), "C");
        EXPECT_TRUE(Campo(f, "CODIGO_CLIENTE").IsNull()) << "the code comes with the first save";
        EXPECT_EQ(Campo(f, "ID_ENTIDADE").AsInteger(), 30);
        EXPECT_EQ(Campo(f, "RAZAO_SOCIAL").AsString(), "MERCADO BOA VISTA");
        EXPECT_EQ(Campo(f, "NOME_FANTAZIA").AsString(), "BOA VISTA");
        EXPECT_EQ(Campo(f, "CGC").AsString(), "12345678000190");
        EXPECT_EQ(Campo(f, "CNPJ_COBRANCA").AsString(), "12345678000190");
        EXPECT_EQ(Campo(f, "CIDADE_COBRANCA").AsString(), "CUIABA");
        EXPECT_EQ(Campo(f, "TIPO_PESSOA").AsString(), "J");
        EXPECT_EQ(Campo(f, "ESPECIE_PAGAMENTO").AsString(), "CO");
        EXPECT_EQ(Campo(f, "TIPO_TROCA").AsString(), "CH");
        EXPECT_EQ(Campo(f, "STATUS_COMPRA").AsInteger(), 1);
        EXPECT_EQ(Campo(f, "EXPORTAR_MODULO_PDV").AsInteger(), 0);
        // Times are held as a fraction of a day, so eight in the morning is 8/24, about 0.3333.
        EXPECT_DOUBLE_EQ(Campo(f, "COMPRA_SEG_HORARIO").AsFloat(), 8.0 / 24.0);
        EXPECT_DOUBLE_EQ(Campo(f, "PERCENTUAL_MORA_DIARIA").AsFloat(), 0.33) << "from the company's parameters";
        EXPECT_TRUE(f.DBESITUACAO->Enabled()) << "a new client's situation is chosen here";
        EXPECT_FALSE(f.B_Grava->Enabled()) << "nothing to save before the first change";
        EXPECT_TRUE(f.dbeCNPJMatriz->Enabled() && !f.dbeCNPJMatriz->ReadOnly())
            << "an active entity's head office is editable whatever the set-up right";
    });
}

TEST_F(Entidade2Cliente, AnExistingClientOpensInEditWithItsSituationLockedAndSavesOnlyAfterAChange) {
    Entidade(31);
    Cliente(31);
    Abre(31, [](TF_Entidade2_Cliente& f) {
        EXPECT_EQ(f.qryCliente->State(), db::DataSetState::Edit);
        EXPECT_EQ(Campo(f, "CODIGO_CLIENTE").AsInteger(), 31);
        EXPECT_FALSE(f.B_Grava->Enabled());
        // The change goes through the dataset field and not through a control, so the save button
        // must follow the row itself. It was disabled a line earlier although the row was already
        // in Edit.
        Campo(f, "OBSERVACAO").SetAsString(QStringLiteral("CLIENTE ANTIGO"));
        EXPECT_TRUE(f.B_Grava->Enabled()) << "a change of the row may be saved";
    });
}

TEST_F(Entidade2Cliente, TheClientOfAnInactiveEntityIsReadOnlyWithOnlyTheExitUsable) {
    // Both origins are tried because the inactive entity has to win whatever the client's origin
    // is.
    for (const char* origem : {"C", "X"}) {
        SCOPED_TRACE(origem);
        // Entity 32 is used in both passes, so the rows of the first pass must go before the
        // second inserts them again. Client and relationship are removed before the entity they
        // refer to.
        fx.Exec("DELETE FROM \"TARVO_FIN.CLIENTE\"");
        fx.Exec("DELETE FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\"");
        fx.Exec("DELETE FROM \"TARVO_VEN.ENTIDADE\"");
        Entidade(32, 0);
        Cliente(32, origem);
        Abre(32, [](TF_Entidade2_Cliente& f) {
            EXPECT_TRUE(f.dbeSuframa->ReadOnly());
            EXPECT_FALSE(f.cbExportarModuloPDV->Enabled());
            EXPECT_FALSE(f.cbIncluirTaxaAdicional->Enabled());
            EXPECT_FALSE(f.B_Grava->Enabled());
            EXPECT_TRUE(f.B_Sair->Enabled());
        });
    }
}

TEST_F(Entidade2Cliente, AClientOfAnotherOriginEndsEditableWhenItsEntityIsActive) {
    Entidade(33);
    // Origin X again, but with ativa left at 1. Beside the inactive case this shows that the
    // entity's status decides whether the fields can be edited, not the origin.
    Cliente(33, "X");
    Abre(33, [](TF_Entidade2_Cliente& f) {
        EXPECT_FALSE(f.dbeSuframa->ReadOnly());
        EXPECT_TRUE(f.cbIncluirTaxaAdicional->Enabled());
        EXPECT_TRUE(f.cbExportarModuloPDV->Enabled());
    });
}

TEST_F(Entidade2Cliente, TheTabsFollowTheConfigurationTheLineOfBusinessAndThePointOfSaleModule) {
    Entidade(34);
    Cliente(34);
    // The five tabs are expected to switch together, while tsFamiliaGrupo stays hidden in both
    // openings. The municipal registration shows in both because the entity is of type J.
    const auto abas = [this](bool esperado) {
        Abre(34, [esperado](TF_Entidade2_Cliente& f) {
            EXPECT_EQ(f.TsDependentes->TabVisible(), esperado);
            EXPECT_EQ(f.TsInformacoes->TabVisible(), esperado);
            EXPECT_EQ(f.TbSCredito->TabVisible(), esperado);
            EXPECT_EQ(f.TabPropriedade->TabVisible(), esperado);
            EXPECT_EQ(f.tabECF->TabVisible(), esperado);
            EXPECT_FALSE(f.tsFamiliaGrupo->TabVisible());
            EXPECT_TRUE(f.dbeInscricaoMunicipal->Visible()) << "a legal person has a municipal registration";
        });
    };
    // Baseline: the three configuration flags were never set, the line of business is COM and the
    // company has no point-of-sale parameter row.
    abas(false);
    // Flags, line of business and point-of-sale row all change before the second opening, so this
    // test does not tell which one governs which tab. The master is not rebuilt in between, so the
    // new settings must be picked up on reopening.
    fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_DEPENDENTE = 1, CLIENTE_FORNECEDOR = 1, "
            "APROVACAO_LIMITE_CREDITO = 1");
    fx.Exec("UPDATE \"TARVO_FIS.EMPRESA\" SET RAMO_ATIVIDADE = 'AGRI'");
    fx.Insert("TARVO_PDV.PARAMETRO_EMPRESA", {{"CODIGO_EMPRESA", 1}});
    abas(true);
}

TEST_F(Entidade2Cliente, TheCreditPanelFollowsTheCompanysCreditControlAndTheAnalysisFormTheConfiguration) {
    Entidade(36);
    Cliente(36);
    Abre(36, [](TF_Entidade2_Cliente& f) {
        EXPECT_FALSE(f.panLimiteCredito->Visible());
        EXPECT_FALSE(f.DBEditFormaAnaliseCredito->Enabled());
    });
    // Company 1 had no row in this table during the first opening, so a missing row counts as
    // credit control switched off.
    fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"ATIVAR_CONTROLE_ANALI_CREDITO", 1}});
    fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET ANALISE_CREDITO_TERCEIROS = 1");
    Abre(36, [](TF_Entidade2_Cliente& f) {
        EXPECT_TRUE(f.panLimiteCredito->Visible());
        EXPECT_TRUE(f.DBEditFormaAnaliseCredito->Enabled());
    });
}

// The client's export queue: rows of TABELA_EXPORTAR_PONTO_VENDA under its key.
class Entidade2ClientePDV : public Entidade2Cliente {
protected:
    // A null DATA_CANCELAMENTO marks a live row. The value 45000.0 is a day number, 15 March 2023,
    // and serves only to make the row cancelled. All rows hang from export header 1.
    void Exportacao(int id, const char* situacao, bool cancelada) {
        fx.Insert("TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA",
                  {{"ID_TABELA_EXPORTAR_PONTO_VENDA", id}, {"ID_TABELA_EXPORTAR", 1},
                   {"SITUACAO_INTEGRACAO", QString::fromLatin1(situacao)},
                   {"DATA_CANCELAMENTO", cancelada ? db::Value(45000.0) : db::Value()}});
    }
    // The queue is tied to the client by a chain: TABELA_BASE names the client table,
    // TABELA_EXPORTAR adds the key as text, "35", and queue rows point to that header. The client
    // id must therefore stay 35.
    void SetUp() override {
        Entidade2Cliente::SetUp();
        fx.Insert("TARVO_PDV.TABELA_BASE",
                  {{"ID_TABELA_BASE", 1}, {"TABLE_OWNER_ORVALIS", u"TARVO_FIN"}, {"TABLE_NAME_ORVALIS", u"CLIENTE"}});
        fx.Insert("TARVO_PDV.TABELA_EXPORTAR", {{"ID_TABELA_EXPORTAR", 1}, {"ID_TABELA_BASE", 1}, {"CHAVE", u"35"}});
        Entidade(35);
        Cliente(35);
        // Cliente inserts the row with the mark off, so it is switched on afterwards. The discount
        // of 5 gives the unmarking test something to reset.
        fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET EXPORTAR_MODULO_PDV = 1, DESCONTO_VENDA_ECF = 5");
    }
    // Counts every row that is not cancelled, whatever its SITUACAO_INTEGRACAO, so a live
    // integrated row is included.
    int Pendentes() {
        return fx.Scalar("SELECT COUNT(*) FROM \"TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA\" WHERE DATA_CANCELAMENTO IS NULL")
            .AsInteger();
    }
};

TEST_F(Entidade2ClientePDV, AnIntegratedClientKeepsItsMarkAndAPendingExportIsCancelledAtOnce) {
    Exportacao(1, "I", false);
    Exportacao(2, "P", false);
    Abre(35, [this](TF_Entidade2_Cliente& f) {
        EXPECT_FALSE(f.dbeDescontoVendaECF->ReadOnly());
        // permiteDesabilitarECF shows this message itself, so it is scripted before the call.
        dialogs.ExpectMessage("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!");
        EXPECT_FALSE(f.permiteDesabilitarECF());
        EXPECT_EQ(Pendentes(), 2) << "nothing cancelled for an integrated client";
    });
}

TEST_F(Entidade2ClientePDV, UnmarkingCancelsThePendingExportsAndResetsTheDiscountOfAnExistingClient) {
    Exportacao(1, "I", true);
    Exportacao(2, "P", false);
    Abre(35, [this](TF_Entidade2_Cliente& f) {
        // The call does more than answer: when it allows the unmarking it also cancels the live
        // queue rows, as the next checks show.
        EXPECT_TRUE(f.permiteDesabilitarECF()) << "the only integrated row is cancelled";
        EXPECT_EQ(Pendentes(), 0);
        EXPECT_EQ(fx.Scalar("SELECT USUARIO_CANCELAMENTO FROM \"TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA\" "
                            "WHERE ID_TABELA_EXPORTAR_PONTO_VENDA = 2")
                      .AsString(),
                  "DEMO");
        // The row is in Edit, so the discount falls from 5 to 0 and its control is locked.
        f.habilitaDesabilitaECF(false);
        EXPECT_DOUBLE_EQ(Campo(f, "DESCONTO_VENDA_ECF").AsFloat(), 0);
        EXPECT_TRUE(f.dbeDescontoVendaECF->ReadOnly());
    });
}

TEST_F(Entidade2ClientePDV, AClientNeverExportedIsUnmarkedFreelyAndANewOneKeepsItsDiscount) {
    Abre(35, [this](TF_Entidade2_Cliente& f) {
        EXPECT_TRUE(f.permiteDesabilitarECF());
        EXPECT_EQ(fx.Scalar("SELECT COUNT(*) FROM \"TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA\"").AsInteger(), 0);
        // Swaps the loaded client for a new row inside the same showing. The dataset ends in
        // Insert, so Abre still scripts the save question.
        f.qryCliente->Cancel();
        f.qryCliente->Insert();
        Campo(f, "DESCONTO_VENDA_ECF").SetAsFloat(3);
        f.habilitaDesabilitaECF(false);
        EXPECT_DOUBLE_EQ(Campo(f, "DESCONTO_VENDA_ECF").AsFloat(), 3) << "a new row keeps its discount";
        EXPECT_TRUE(f.dbeDescontoVendaECF->ReadOnly());
    });
}

TEST_F(Entidade2ClientePDV, ABillingExportFileShowsItsDescriptionAndAnUnknownOneNone) {
    fx.Insert("TARVO_VEN.ARQUIVO_FATURAMENTO", {{"ID_ARQUIVO_FATURAMENTO", 4}, {"DESCRICAO", u"EDI REDE NORTE"}});
    Abre(35, [](TF_Entidade2_Cliente& f) {
        Campo(f, "ID_ARQUIVO_FATURAMENTO").SetAsInteger(4);
        // Setting the field from code does not leave the control, so the exit handler that looks
        // up the description is called directly.
        f.dbeArquivoFaturamentoExit();
        EXPECT_EQ(Campo(f, "DESCRICAO_ARQUIVO_FATURAMENTO").AsString(), "EDI REDE NORTE");
        // No file 99 exists. The description must be emptied, not left showing the text found for
        // 4.
        Campo(f, "ID_ARQUIVO_FATURAMENTO").SetAsInteger(99);
        f.dbeArquivoFaturamentoExit();
        EXPECT_TRUE(Campo(f, "DESCRICAO_ARQUIVO_FATURAMENTO").AsString().isEmpty());
    });
}

}  // namespace
