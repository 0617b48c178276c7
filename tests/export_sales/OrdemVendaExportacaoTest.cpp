// The export sales order list: what it shows when it opens, the defaults of a new
// order, the checks that refuse a save (each leaves the order in edit and writes
// nothing of it) and the proforma question after a save.
#include <QDate>

#include "OrdemVendaFixture.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// Stands for the clerk typing in a field: it writes to the dataset, not to the form's control. The
// tests call it inside the order's form, while the dataset is in insert or edit; a {} value
// empties the field.
void Poe(db::DataSet& d, const char* campo, const db::Value& valor) {
    d.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

// Returns the ids in the dataset's own order, so comparing them checks the sorting as well as the
// filter. It leaves the dataset past the last row, so a caller must position it again before
// reading a field.
std::vector<int> Ordens(db::DataSet& d) {
    std::vector<int> ids;
    for (d.First(); !d.Eof(); d.Next()) ids.push_back(d.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsInteger());
    return ids;
}

class OrdemVendaLista : public OrdemVendaFixture {};

// The server date is 15/03/2024: the period starts 365 days before it, so an order
// of 16/03/2023 shows and one of 10/03/2023 does not; one created later today shows.
TEST_F(OrdemVendaLista, OpensOnTheLastYearOfOpenOrdersUnderContractOfTheCurrentCompany) {
    // Orders 101 to 104 each miss one condition of the opening filter: the period, being open, the
    // contract and the company. Orders 105 and 106 lie on the first and last day of the period.
    Ordem(101, {{"DATA_CRIACAO", Dia(2023, 3, 10)}});
    Ordem(102, {{"DATA_CONCLUSAO_EXPEDICAO", db::Value(QDateTime(QDate(2024, 3, 10), QTime(14, 5, 9)))},
                {"USUARIO_CONCLUSAO_EXPEDICAO", u"FULANO"}});
    Ordem(103, {{"CATEGORIA", u"S"}});
    Ordem(104, {{"CODIGO_EMPRESA", 28}});
    Ordem(105, {{"DATA_CRIACAO", Dia(2023, 3, 16)}});
    // The final date is 15/03/2024, so the filter has to take in that whole day for an order
    // created at 18:00 to show.
    Ordem(106, {{"DATA_CRIACAO", db::Value(QDateTime(QDate(2024, 3, 15), QTime(18, 0)))}});
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        // 29/02/2024 lies in between, so 365 days back from 15/03/2024 is 16/03/2023 and not the
        // 15th.
        EXPECT_EQ(lista.edtDataInicial->Date(), QDate(2023, 3, 16));
        EXPECT_EQ(lista.edtDataFinal->Date(), QDate(2024, 3, 15));
        EXPECT_TRUE(lista.rbAbertas->Checked());
        EXPECT_TRUE(lista.rbComContrato->Checked());
        EXPECT_EQ(lista.EmpresaSelecionada().AsInteger(), 27);
        // The newest id comes first; 100 is the order the fixture brings.
        EXPECT_EQ(Ordens(*lista.MainTable), (std::vector<int>{106, 105, 100}));

        lista.rbFechadas->Click();
        EXPECT_EQ(Ordens(*lista.MainTable), (std::vector<int>{102}));
        // Ordens has just run to the end of the dataset, so the closed order must be made current
        // again.
        lista.MainTable->First();
        // The text joins the closing user with the date and time of closing; an open order such as
        // 100 leaves it empty, as checked below.
        EXPECT_EQ(lista.MainTable->FieldByName("FECHAMENTO").AsString(), "FULANO - 10/03/2024 14:05:09");
        lista.rbAmbas->Click();
        EXPECT_EQ(Ordens(*lista.MainTable), (std::vector<int>{106, 105, 102, 100}));
        // The field checks that follow are about order 100, so they make sense only if it was
        // found.
        ASSERT_TRUE(lista.MainTable->Locate("ID_ORDEM_VENDA", 100));
        EXPECT_TRUE(lista.MainTable->FieldByName("FECHAMENTO").AsString().isEmpty());
        EXPECT_EQ(lista.MainTable->FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "Conta Gráfica");
        EXPECT_EQ(lista.MainTable->FieldByName("TIPO_EXPORTACAO_OSGT").AsString(), "08");
        // "Ambas" is still chosen here, so the contract filter alone leaves just order 103, the
        // one of category S.
        lista.rbSemContrato->Click();
        EXPECT_EQ(Ordens(*lista.MainTable), (std::vector<int>{103}));

        // The weeks are held in descending order, so First gives week 52 and Last week 1. The text
        // pads the number to two digits, while NUMERO_SEMANA holds the plain 1.
        ASSERT_EQ(lista.cdsSemanas.RecordCount(), 52);
        lista.cdsSemanas.First();
        EXPECT_EQ(lista.cdsSemanas.FieldByName("SEMANA").AsString(), "Week 52");
        lista.cdsSemanas.Last();
        EXPECT_EQ(lista.cdsSemanas.FieldByName("SEMANA").AsString(), "Week 01");
        EXPECT_EQ(lista.cdsSemanas.FieldByName("NUMERO_SEMANA").AsInteger(), 1);
    });
}

// The integration column follows the company's export parameters.
TEST_F(OrdemVendaLista, IntegrationColumnShowsOnlyForACompanyThatIntegrates) {
    for (int integra : {0, 1}) {
        // Set before the list opens, and the list is opened anew on each pass, so each value is
        // tested on a fresh form.
        Parametro("UTILIZA_INTEGRACAO_OSGT", integra);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            EXPECT_EQ(lista.cxGrid1->ColumnByField("STATUS_INTEGRACAO")->Visible(), integra == 1);
        });
    }
}

// A clerk's change saved through "Altera" is what the list reads when opened again;
// a shipment period from week 30 to week 10 of the next year is accepted.
TEST_F(OrdemVendaLista, ChangedOrderIsSavedAndReadsBack) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            db::DataSet& d = *lista.MainTable;
            Poe(d, "DESCRICAO", u"NOVA DESCRICAO");
            // The final week 10 is below the starting week 30, but 2025 comes after 2024, so the
            // weeks must not be compared on their own. The Week30To10InOneYear case below has the
            // same weeks within 2024 and is refused.
            Poe(d, "SHIP_ANO_INICIO", 2024);
            Poe(d, "SHIP_SEMANA_INICIO", 30);
            Poe(d, "SHIP_ANO_FINAL", 2025);
            Poe(d, "SHIP_SEMANA_FINAL", 10);
            Grava(f);
        });
    });
    // Coluna reads the stored order, so a value held only in the list's dataset would not pass.
    EXPECT_EQ(Coluna(100, "DESCRICAO").AsString(), "NOVA DESCRICAO");
    EXPECT_EQ(Coluna(100, "SHIP_SEMANA_FINAL").AsInteger(), 10);
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        ASSERT_TRUE(lista.MainTable->Locate("ID_ORDEM_VENDA", 100));
        EXPECT_EQ(lista.MainTable->FieldByName("DESCRICAO").AsString(), "NOVA DESCRICAO");
    });
}

// "Exclui" asks first and deletes the order on Yes.
TEST_F(OrdemVendaLista, DeleteAsksAndRemovesTheOrder) {
    // A second order lets the test show that only the located one is deleted.
    Ordem(101, {});
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        ASSERT_TRUE(lista.MainTable->Locate("ID_ORDEM_VENDA", 101));
        // Queued before the click, because the question opens during it. No text is given, so the
        // test fixes the answer and not the wording.
        dialogs.ExpectMessage().Answer(ui::mrYes);
        lista.B_Exclui->Click();
        EXPECT_EQ(Ordens(*lista.MainTable), (std::vector<int>{100}));
    });
    EXPECT_TRUE(Coluna(101, "ID_ORDEM_VENDA").IsNull());
    EXPECT_EQ(Coluna(100, "ID_ORDEM_VENDA").AsInteger(), 100);
}

// A new order gets the list's defaults; saved as it comes, it is refused for its
// description first, though the country and production are missing too.
TEST_F(OrdemVendaLista, NewOrderTakesTheDefaultsAndIsRefusedForItsDescriptionFirst) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        // This only registers what to do inside the form; it runs when the click on B_Novo further
        // down opens it.
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
            db::DataSet& d = *lista.MainTable;
            EXPECT_EQ(d.State(), db::DataSetState::Insert);
            // The key is already filled on insert, before any save.
            EXPECT_FALSE(d.FieldByName("ID_ORDEM_VENDA").IsNull());
            // The defaults are compared as text, so numeric fields read "27" or "0"; the field
            // name is added to a failure to tell which default is wrong.
            for (const auto& [campo, valor] :
                 {std::pair{"CODIGO_EMPRESA", "27"}, {"TIPO_CONSIGNATARIO", "N"}, {"TIPO_COMISSAO", "G"},
                  {"PERCENTUAL_COMISSAO", "0"}, {"VALOR_ADIANTAMENTO", "0"}, {"EXIGENCIA", "0"},
                  {"USUARIO_CRIACAO", "DEMO"}, {"PRE_PAGAMENTO", "P"}, {"CATEGORIA", "C"}, {"TIPO", "ED"}})
                EXPECT_EQ(d.FieldByName(campo).AsString(), QString::fromLatin1(valor)) << campo;
            // The default TIPO is ED, the type for which the DirectExportWithoutProductionCompany
            // case below demands a company on this tab.
            EXPECT_TRUE(static_cast<Detalhe&>(f).TabProducao->TabVisible());
            dialogs.ExpectMessage("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.");
            Grava(f);
            // The refused save must not leave insert mode, so the clerk can fill in the
            // description and go on.
            EXPECT_EQ(d.State(), db::DataSetState::Insert);
            EXPECT_EQ(ui::FormDriver(f).FocusedName(), "dbeDescricao");
            Desiste(f);
        });
        lista.B_Novo->Click();
    });
    // The one order left is the fixture's order 100; the abandoned one was never written.
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA"), 1);
}

// One refusing check: the fixture rows it needs, the clerk's edit, and what the
// refusal shows and brings to front.
struct Recusa {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, or GoogleTest rejects the suite.
    const char* nome;
    // Runs before the list opens, so rows and parameters are in place when the forms read them.
    std::function<void(OrdemVendaFixture&)> prepara;
    // Runs with the order already in edit, just before the save.
    std::function<void(db::DataSet&)> altera;
    const char* mensagem;
    ui::MsgDlgType tipo;
    // Null here, as in the two fields below, means that the case does not check it.
    const char* titulo = nullptr;
    // Object name of the control that must have the focus after the refusal.
    const char* foco = nullptr;
    // Object name of the page that must be active after the refusal.
    const char* aba = nullptr;
};
// GoogleTest picks this up by overload and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Recusa& r, std::ostream* os) { *os << r.nome; }

// Fills prepara for cases that need no rows. It cannot be left empty, because the test calls
// prepara unconditionally and an empty std::function throws.
void Nada(OrdemVendaFixture&) {}

// Each case starts from order 100 and has to pass the checks that run before its own, otherwise an
// earlier message would show. The values are positional, so a case with a focus or tab but no
// title needs a nullptr in the title's place.
const Recusa kRecusas[] = {
    {"EmptyDescriptionBeforeAnyOther", Nada,
     [](db::DataSet& d) {
         // The country is emptied and the years are reversed as well, each a refusal of its own in
         // a case below. Expecting only the description's message fixes that it is checked before
         // them.
         Poe(d, "DESCRICAO", {});
         Poe(d, "CODIGO_PAIS", {});
         Poe(d, "SHIP_ANO_INICIO", 2025);
         Poe(d, "SHIP_ANO_FINAL", 2024);
     },
     "ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.", ui::MsgDlgType::Warning, nullptr, "dbeDescricao"},
    {"IncotermsMissingWhenIntegrating", [](OrdemVendaFixture& f) { f.Parametro("UTILIZA_INTEGRACAO_OSGT", 1); },
     [](db::DataSet& d) { Poe(d, "CODIGO_INCOTERMS", {}); }, "ATENÇÃO: É necessário informar o código Incoterms.",
     ui::MsgDlgType::Warning, nullptr, "dbeCodigoIncoterms"},
    {"CountryMissing", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_PAIS", {}); }, "ATENÇÃO: É necessário informar o País.",
     ui::MsgDlgType::Warning, nullptr, "dbeCodigoPais", "TabDados"},
    {"ExchangeContractNotInTheCompany", Nada, [](db::DataSet& d) { Poe(d, "NUMERO_CONTRATO_PREFERENCIA", u"999"); },
     "Contrato câmbio preferêncial inexistente nesta empresa!", ui::MsgDlgType::Error},
    {"ExchangeContractNotOfTheBank",
     [](OrdemVendaFixture& f) {
         // The contract belongs to company 27 but to bank 1, so the company check passes and the
         // bank check refuses the preferred bank 2.
         f.fx.Insert("TARVO_FIN.CONTRATO_CAMBIO",
                     {{"ID_CONTRATO_CAMBIO", 1}, {"CODIGO_EMPRESA", 27}, {"CODIGO_BANCO", 1}, {"NUMERO_CONTRATO", u"555"}});
     },
     [](db::DataSet& d) {
         Poe(d, "NUMERO_CONTRATO_PREFERENCIA", u"555");
         Poe(d, "CODIGO_BANCO_PREFERENCIA", 2);
     },
     "Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !",
     ui::MsgDlgType::Error},
    {"ImporterMissingWithInvoices",
     [](OrdemVendaFixture& f) { f.fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}}); },
     [](db::DataSet& d) { Poe(d, "CODIGO_CLIENTE", {}); }, "O importador não pode ser nulo se existir invoice cadastrada!",
     ui::MsgDlgType::Information, nullptr, "dbeCodigoCliente", "TabDados"},
    {"DirectExportWithoutProductionCompany",
     [](OrdemVendaFixture& f) { f.Run("UPDATE TARVO_VEN.ORDEM_VENDA SET TIPO = 'ED' WHERE ID_ORDEM_VENDA = 100"); },
     [](db::DataSet&) {}, "É necessário selecionar pelo menos uma empresa para liberar a produção!",
     ui::MsgDlgType::Warning, nullptr, nullptr, "TabProducao"},
    {"AgentWithoutCommissionType", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_AGENTE", 3); },
     "Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\rSomente agentes com Tipo de Comissão serão "
     "aceitos!",
     ui::MsgDlgType::Warning, ".:: Advertência ::."},
    {"DestinationChangeAfterThreeLabels",
     [](OrdemVendaFixture& f) {
         // The number of rows matters, because the message quotes it: three rows give "3
         // etiquetas".
         for (int lote : {1, 2, 3}) f.fx.Insert("TARVO_PCP.LOTE_ENTRADA", {{"ID_LOTE_ENTRADA", lote}, {"ID_ORDEM_VENDA", 100}});
     },
     [](db::DataSet& d) { Poe(d, "ID_DESTINO_ABATE", 5); },
     "Alteração do \"Mercado Destino\" não é permitida pois já existem 3 etiquetas produzidas!",
     ui::MsgDlgType::Warning, ".:: Advertência ::."},
    {"SlaughterDestinationForAnEuPlant",
     [](OrdemVendaFixture& f) { f.fx.Insert("TARVO_PEC.PARAMETROS", {{"CODIGO_EMPRESA", 27}, {"HABILITADO_UE", 1}}); },
     [](db::DataSet&) {}, "É Necessário Informar o Destino do Abate !", ui::MsgDlgType::Warning, nullptr,
     "dbeDestinoAbate"},
    {"FinalYearBeforeStartYear", Nada,
     [](db::DataSet& d) {
         // The years alone are enough for the refusal; this case sets no weeks.
         Poe(d, "SHIP_ANO_INICIO", 2025);
         Poe(d, "SHIP_ANO_FINAL", 2024);
     },
     "O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish", ui::MsgDlgType::Error,
     "Ordem Venda de Exportação"},
    {"Week30To10InOneYear", Nada,
     [](db::DataSet& d) {
         // With equal years the weeks decide, and 30 is after 10.
         Poe(d, "SHIP_ANO_INICIO", 2024);
         Poe(d, "SHIP_SEMANA_INICIO", 30);
         Poe(d, "SHIP_ANO_FINAL", 2024);
         Poe(d, "SHIP_SEMANA_FINAL", 10);
     },
     "A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish", ui::MsgDlgType::Error,
     "Ordem Venda de Exportação"},
    {"InactiveImporter", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_CLIENTE", 2); },
     "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
     ui::MsgDlgType::Error},
    {"BlockedImporter",
     [](OrdemVendaFixture& f) {
         // The release of 1 March comes before the block of 2 March, so the case fails if the
         // check reads the earlier entry instead of the latest.
         f.fx.Insert("TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE",
                     {{"ID_HISTORICO_BLOQUEIO", 1}, {"CODIGO_CLIENTE", 1}, {"DATA", OrdemVendaFixture::Dia(2024, 3, 1)}, {"TIPO", u"L"}});
         f.fx.Insert("TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE",
                     {{"ID_HISTORICO_BLOQUEIO", 2}, {"CODIGO_CLIENTE", 1}, {"DATA", OrdemVendaFixture::Dia(2024, 3, 2)}, {"TIPO", u"B"}});
     },
     [](db::DataSet&) {}, "Não é possível realizar esta operação com um Cliente Bloqueado!", ui::MsgDlgType::Error},
    {"InactiveNotifyParty", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_NOTIFICADO", 2); },
     "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
     ui::MsgDlgType::Error},
    {"InactiveConsignee", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_CONSIGNATARIO", 2); },
     "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
     ui::MsgDlgType::Error},
    {"InactiveCustomsBroker", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_DESPACHANTE", 2); },
     "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
     ui::MsgDlgType::Error},
    {"InactiveAgent", Nada, [](db::DataSet& d) { Poe(d, "CODIGO_AGENTE", 2); },
     "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
     ui::MsgDlgType::Error},
    {"ProformaChangeOfAnOrderInProduction",
     [](OrdemVendaFixture& f) {
         // The order needs a stored proforma for the edit to count as a change, and the
         // ITEM_TABELA_PCP row ties the order to production. Both are written before the list
         // opens.
         f.fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", 1}, {"CODIGO_EMPRESA", 27}, {"NUMERO_PROFORMA", u"PF-1"}});
         f.Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = 1 WHERE ID_ORDEM_VENDA = 100");
         f.fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 100}});
     },
     [](db::DataSet& d) { Poe(d, "NUMERO_PROFORMA", u"PF-2"); },
     "Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma "
     "Ordem de Produção.",
     ui::MsgDlgType::Warning},
    {"ProformaRequired", [](OrdemVendaFixture& f) { f.Parametro("UTILIZA_PROFORMA", 1); }, [](db::DataSet&) {},
     "Atenção! É Obrigatório informar a Proforma. Por favor verifique! ", ui::MsgDlgType::Error},
    {"BuyerRequired", [](OrdemVendaFixture& f) { f.Parametro("OBRIGA_COMPRADOR_ORDEM_VENDA", 1); }, [](db::DataSet&) {},
     "É necessário informar o campo Comprador!", ui::MsgDlgType::Warning, nullptr, "dbeCodigoComprador"},
};

// The fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class OrdemVendaRecusa : public OrdemVendaFixture, public ::testing::WithParamInterface<Recusa> {};

// The refusal shows the check's message, brings its field or tab to front, keeps
// the order in edit with the clerk's values and writes nothing of the order.
TEST_P(OrdemVendaRecusa, RefusesTheSaveWithItsMessageAndWritesNothing) {
    const Recusa& r = GetParam();
    r.prepara(*this);
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            db::DataSet& d = *lista.MainTable;
            // Changed in every case, so there is an edit to lose even where altera does nothing.
            // The new value must survive in the dataset and be absent from the table.
            Poe(d, "NUMERO_REFERENCIA_CLIENTE", u"NOVA");
            r.altera(d);
            // Must be queued before Grava, since the message opens during the save.
            dialogs.ExpectMessage(QString::fromUtf8(r.mensagem));
            Grava(f);
            // Calling back() on an empty list is undefined, so the test stops here if no dialog
            // was shown.
            ASSERT_FALSE(dialogs.Shown().empty());
            const ui::ShownDialog& mostrado = dialogs.Shown().back();
            EXPECT_EQ(mostrado.type, r.tipo);
            if (r.titulo) {
                EXPECT_EQ(mostrado.caption, QString::fromUtf8(r.titulo));
            }
            if (r.foco) {
                EXPECT_EQ(ui::FormDriver(f).FocusedName(), r.foco);
            }
            if (r.aba) {
                EXPECT_EQ(static_cast<Detalhe&>(f).PageControl1->ActivePage()->objectName(), r.aba);
            }
            EXPECT_EQ(d.State(), db::DataSetState::Edit);
            EXPECT_EQ(d.FieldByName("NUMERO_REFERENCIA_CLIENTE").AsString(), "NOVA");
            // Leaves the form without saving, so the reads after the list closes see only what the
            // refused save might have written.
            Desiste(f);
        });
    });
    // "REF" and "ORDEM" are the values the order was stored with; the second also covers the case
    // that empties the description.
    EXPECT_EQ(Coluna(100, "NUMERO_REFERENCIA_CLIENTE").AsString(), "REF");
    EXPECT_EQ(Coluna(100, "DESCRICAO").AsString(), "ORDEM");
}

// Names each test after its case, such as
// Checks/OrdemVendaRecusa.RefusesTheSaveWithItsMessageAndWritesNothing/CountryMissing, instead of
// a bare index.
INSTANTIATE_TEST_SUITE_P(Checks, OrdemVendaRecusa, ::testing::ValuesIn(kRecusas),
                         [](const auto& info) { return std::string(info.param.nome); });

// The proforma question after a save: order 100 comes from proforma PF-1 and its
// number is changed to PF-2.
class OrdemVendaProforma : public OrdemVendaFixture {
public:
    // The base SetUp comes first because order 100, which is updated below, comes from it.
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        // Another company's proforma of the same number, found first by number alone.
        fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", 0}, {"CODIGO_EMPRESA", 28}, {"NUMERO_PROFORMA", u"PF-2"}});
        for (int p : {1, 2})
            fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", p}, {"CODIGO_EMPRESA", 27},
                                             {"NUMERO_PROFORMA", QStringLiteral("PF-%1").arg(p)}});
        fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 7}, {"DESCRICAO", u"ACEM"}});
        fx.Insert("TARVO_VEN.PROFORMA_ITEM", {{"ID_PROFORMA_ITEM", 1}, {"ID_PROFORMA", 2}, {"SEQUENCIAL_PRODUTO", 7},
                                              {"DESCRICAO", u"CHUCK ROLL"}, {"PESO_LIQUIDO", 27}, {"VALOR", 5150}});
        // Written straight to the table before the list opens, so PF-1 is the stored proforma that
        // the later edit is compared with.
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = 1 WHERE ID_ORDEM_VENDA = 100");
        // Product 9 is in neither proforma, so it stays whatever the answer. The order thus ends
        // with two items after "Yes" and one after "No".
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 1001}, {"ID_ORDEM_VENDA", 100},
                                                 {"SEQUENCIAL_PRODUTO", 9}, {"QUANTIDADE", 10}});
    }
    // Runs the whole change for both answers: opens order 100, types PF-2, saves and answers the
    // question with resposta. The caller then checks what was stored.
    void TrocaProforma(int resposta) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                Poe(*lista.MainTable, "NUMERO_PROFORMA", u"PF-2");
                // Queued before Grava, since the question comes up during the save.
                dialogs.ExpectMessage("O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                      "conforme a nova Proforma, deseja continuar? ")
                    .Answer(resposta);
                Grava(f);
            });
        });
    }
};

// The new proforma is the company's own, though another company's has the number.
TEST_F(OrdemVendaProforma, YesReplacesTheProductsByTheNewProformas) {
    TrocaProforma(ui::mrYes);
    // Key 0 here would mean that company 28's PF-2 was taken.
    EXPECT_EQ(Coluna(100, "ID_PROFORMA").AsInteger(), 2);
    // Product 9 stays and product 7 of PF-2 comes in.
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_ITEM"), 2);
    // The weight of 27 in the proforma item becomes 27 * 1000 = 27000 in the order.
    EXPECT_EQ(fx.Scalar(R"(SELECT QUANTIDADE FROM "TARVO_VEN.ORDEM_VENDA_ITEM" WHERE SEQUENCIAL_PRODUTO = 7)").AsFloat(),
              27000);
}

// "No" keeps the order's proforma: its number and its key as stored.
TEST_F(OrdemVendaProforma, NoKeepsTheOldProformaAndTheProducts) {
    TrocaProforma(ui::mrNo);
    // The clerk typed PF-2, so finding key 1 shows that the answer undid the change of proforma.
    EXPECT_EQ(Coluna(100, "ID_PROFORMA").AsInteger(), 1);
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_ITEM"), 1);
}

// After order 100 was handled, a new order answered "No" keeps no proforma: it
// never takes the number of the order handled before.
TEST_F(OrdemVendaProforma, NewOrderAnsweredNoTakesNoProformaOfTheOrderBefore) {
    // Both orders go through the same open list, so anything it remembered from order 100 would
    // still be there when the new order is saved.
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        // Only the description changes, so no proforma question is queued for this save.
        Altera(lista, 100, [&](ui::Form& f) {
            Poe(*lista.MainTable, "DESCRICAO", u"OUTRA");
            Grava(f);
        });
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
            db::DataSet& d = *lista.MainTable;
            // Description and country are filled in because a new order has neither and would be
            // refused. TIPO leaves its default ED, which would require a production company.
            Poe(d, "DESCRICAO", u"NOVA ORDEM");
            Poe(d, "CODIGO_PAIS", 1600);
            Poe(d, "TIPO", u"IE");
            Poe(d, "NUMERO_PROFORMA", u"PF-2");
            // Called after TIPO is written, so that the rule works on IE and not on the default
            // ED.
            static_cast<Detalhe&>(f).AplicaRegraTipo();
            dialogs.ExpectMessage().Answer(ui::mrNo);
            Grava(f);
        });
        lista.B_Novo->Click();
    });
    // "No" turns down the proforma, not the save, so the new order must exist beside order 100;
    // the next check reads it by its description.
    ASSERT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA"), 2);
    EXPECT_TRUE(fx.Scalar(R"(SELECT ID_PROFORMA FROM "TARVO_VEN.ORDEM_VENDA" WHERE DESCRICAO = 'NOVA ORDEM')").IsNull());
    // The one item is product 9 of order 100; nothing from PF-2 was added to either order.
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_ITEM"), 1);
}

}  // namespace
