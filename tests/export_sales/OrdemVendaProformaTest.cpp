// The proforma of an export order: the checks a proforma must pass to be linked,
// the terms and production companies it brings and the locks it sets, unlinking,
// the production-table lock, and the search of usable proformas.
#include "OrdemVendaCabecalhoFixture.h"
#include "export_sales/U_OrdemVendaProforma.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace {

namespace P = U_OrdemVendaProforma;

// Company 27 uses proformas; each proforma of the case is built from a valid one:
// of company 27, importer 1, China by port 10, dollars, payment form ADV, FOB,
// billed pre-payment, one item with a product, produced in companies 27 and 28,
// closed ('F'), approved and regularised.
class ProformaDaOrdem : public OrdemVendaCabecalhoFixture {
protected:
    // The base SetUp runs first, because the UPDATE below needs order 100 to exist; without that
    // row it would match nothing and the order would start with no proforma.
    void SetUp() override {
        OrdemVendaCabecalhoFixture::SetUp();
        Parametro("UTILIZA_PROFORMA", 1);
        // Order 100 already had proforma PF-0 (of nobody else): the form shows it linked.
        Proforma(1, "PF-0", {});
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = 1 WHERE ID_ORDEM_VENDA = 100");
    }

    // Inserts a proforma with its items and production companies. Columns in extra replace or
    // complete the valid defaults, so a case names only what makes it different. Child ids are id
    // * 10 plus an index, so a proforma may have at most ten items and ten companies before its
    // ids run into those of the next one: proforma 2 owns 20 to 29, proforma 3 starts at 30.
    void Proforma(int id, const QString& numero, const testsupport::ColumnValues& extra, int itens = 1,
                  int semProduto = 0, int empresas = 2) {
        // SITUACAO_APROVACAO is not among the defaults, so a proforma has an approval status only
        // when the case passes one.
        testsupport::ColumnValues v = {{"ID_PROFORMA", id},      {"CODIGO_EMPRESA", 27},       {"NUMERO_PROFORMA", numero},
                                       {"CODIGO_IMPORTADOR", 1}, {"PAIS_DESTINO", 1},          {"PORTO_DESTINO", 10},
                                       {"CODIGO_MOEDA", 2},      {"ID_FORMA_PAGAMENTO_EXPORTACAO", 1},
                                       {"ID_INCOTERMS", 1},      {"PRE_PAGAMENTO", u"F"},      {"SITUACAO", u"F"},
                                       {"REGULARIZADO", u"S"}};
        // The inner binding is a reference, so the assignment changes the default inside v and the
        // column keeps its place in the list.
        for (const auto& [coluna, valor] : extra)
            for (auto& [c, atual] : v)
                if (c == coluna) atual = valor;
        // Appends only the columns the defaults lack, such as SITUACAO_APROVACAO. Without the test
        // for tem, an overridden column would be named twice in the insert.
        for (const auto& [coluna, valor] : extra) {
            bool tem = false;
            for (const auto& [c, atual] : v) tem = tem || c == coluna;
            if (!tem) v.emplace_back(coluna, valor);
        }
        fx.Insert("TARVO_VEN.PROFORMA", v);
        // The first semProduto items get a null product and the rest product 1: with itens 2 and
        // semProduto 1, item 0 has none and item 1 is complete, so one bad item among good ones is
        // enough to be refused.
        for (int i = 0; i < itens; ++i)
            fx.Insert("TARVO_VEN.PROFORMA_ITEM", {{"ID_PROFORMA_ITEM", id * 10 + i}, {"ID_PROFORMA", id},
                                                  {"SEQUENCIAL_PRODUTO", i < semProduto ? db::Value() : db::Value(1)}});
        // Companies count up from 27: the default of 2 gives 27 and 28, and 0 leaves the proforma
        // with no production company.
        for (int e = 0; e < empresas; ++e)
            fx.Insert("TARVO_VEN.PROFORMA_LINHA_PRODUCAO", {{"ID_PROFORMA_LINHA_PRODUCAO", id * 10 + e}, {"ID_PROFORMA", id},
                                                            {"CODIGO_EMPRESA", 27 + e}});
    }

    // Types the number and leaves the edit.
    static void Informa(Detalhe& d, db::DataSet& o, const QString& numero) {
        o.FieldByName("NUMERO_PROFORMA").SetAsString(numero);
        // The exit handler is called directly, since setting the field from code moves no focus.
        // An Abort it raises reaches the caller.
        P::edtProformaExit(d);
    }

    // Reads the table with its own query instead of a dataset of the form, so it shows what has
    // really been written. The ORDER BY lets the tests compare whole lists.
    QList<int> EmpresasProducao() {
        QList<int> e;
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().SetText("SELECT CODIGO_EMPRESA FROM TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 100 "
                        "ORDER BY CODIGO_EMPRESA");
        for (q.Open(); !q.Eof(); q.Next()) e << q.Fields(0).AsInteger();
        return e;
    }
};

// Each check refuses with its message and empties the number; a proforma passes
// the checks its company's switches leave out.
TEST_F(ProformaDaOrdem, ChecksRefuseAProformaWithTheirMessages) {
    // Five cases share this message: another company, wrong status, linked to another order,
    // already used, and closed while the web process is on.
    const char* naoLocalizada =
        "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!";
    // Order 101 points to proforma 4 from the start; the proforma itself is inserted only when
    // DE-OUTRA-ORDEM runs.
    Ordem(101, {{"ID_PROFORMA", 4}});
    struct Caso {
        const char* numero;
        // Runs just before its own case, so a switch it turns on stays on for all the cases after
        // it.
        std::function<void()> prepara;
        const char* mensagem;  // nullptr: linked
    };
    // The order of the cases matters because switches accumulate. SEM-EMPRESAS must come before
    // DISTRIBUI_PRODUCAO_ENCOMENDADA is turned on, or it would be refused; from then on a proforma
    // needs its companies to link. New cases must fit the switches already on at their position.
    const Caso casos[] = {
        {"OUTRA-EMPRESA", [&] { Proforma(2, "OUTRA-EMPRESA", {{"CODIGO_EMPRESA", 28}}); }, naoLocalizada},
        {"ABERTA", [&] { Proforma(3, "ABERTA", {{"SITUACAO", u"A"}}); }, naoLocalizada},
        {"DE-OUTRA-ORDEM", [&] { Proforma(4, "DE-OUTRA-ORDEM", {}); }, naoLocalizada},
        {"JA-USADA", [&] {
             Proforma(5, "JA-USADA", {});
             // Here the use is recorded in ORDEM_VENDA_PROFORMA, while DE-OUTRA-ORDEM is held by
             // the ID_PROFORMA of the order; either is enough to refuse.
             fx.Insert("TARVO_VEN.ORDEM_VENDA_PROFORMA", {{"ID_ORDEM_VENDA", 101}, {"ID_PROFORMA", 5}});
         }, naoLocalizada},
        {"SEM-IMPORTADOR", [&] { Proforma(6, "SEM-IMPORTADOR", {{"CODIGO_IMPORTADOR", db::Value()}}); },
         "Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."},
        {"SEM-ITENS", [&] { Proforma(7, "SEM-ITENS", {}, 0); },
         "Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."},
        {"ITEM-SEM-PRODUTO", [&] { Proforma(8, "ITEM-SEM-PRODUTO", {}, 2, 1); },
         "Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da "
         "Proforma antes de prosseguir."},
        {"SEM-EMPRESAS", [&] { Proforma(9, "SEM-EMPRESAS", {}, 1, 0, 0); }, nullptr},
        {"SEM-EMPRESAS-DISTRIBUI", [&] {
             Parametro("DISTRIBUI_PRODUCAO_ENCOMENDADA", 1);
             Proforma(10, "SEM-EMPRESAS-DISTRIBUI", {}, 1, 0, 0);
         }, "Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma "
            "antes de prosseguir."},
        {"PENDENTE", [&] {
             // From here a status of 'P' or 'R' is refused, while a proforma with no approval
             // status still links, as SEM-APROVACAO shows.
             Parametro("UTILIZA_WORKFLOW_PROFORMA", 1);
             Proforma(11, "PENDENTE", {{"SITUACAO_APROVACAO", u"P"}});
         }, "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por "
            "favor, verifique!"},
        {"REJEITADA", [&] { Proforma(12, "REJEITADA", {{"SITUACAO_APROVACAO", u"R"}}); },
         "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por "
         "favor, verifique!"},
        {"SEM-APROVACAO", [&] { Proforma(13, "SEM-APROVACAO", {}); }, nullptr},
        {"OFERECIDA-WEB", [&] {
             // With the web process on, the accepted status changes: 'O' links and the default 'F'
             // is no longer found. That is why NAO-REGULARIZADA uses 'V', which gets past the
             // status check and reaches the one on REGULARIZADO.
             Parametro("UTILIZA_PROCESSO_WEB_PROFORMA", 1);
             Proforma(14, "OFERECIDA-WEB", {{"SITUACAO", u"O"}});
         }, nullptr},
        {"FECHADA-WEB", [&] { Proforma(15, "FECHADA-WEB", {}); }, naoLocalizada},
        {"NAO-REGULARIZADA", [&] { Proforma(16, "NAO-REGULARIZADA", {{"SITUACAO", u"V"}, {"REGULARIZADO", u"N"}}); },
         "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! Por "
         "favor, verifique!"},
    };
    // All the cases run on one open record, so each starts from what the previous one left: a
    // linked proforma or emptied fields.
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.numero);
            c.prepara();
            if (c.mensagem) {
                // The message must be expected before the exit runs, as it is shown during the
                // call.
                dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                EXPECT_THROW(Informa(d, o, QString::fromLatin1(c.numero)), Abort);
                for (const char* campo : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
                    EXPECT_TRUE(o.FieldByName(campo).AsString().isEmpty()) << campo;
            } else {
                Informa(d, o, QString::fromLatin1(c.numero));
                EXPECT_EQ(o.FieldByName("NUMERO_PROFORMA").AsString(), QString::fromLatin1(c.numero));
                EXPECT_EQ(o.FieldByName("IMPORTADOR_PROFORMA").AsString(), "PARTE 1");
                EXPECT_EQ(d.numeroProformaOld, QString::fromLatin1(c.numero));
            }
        }
    });
}

// Linking copies the terms through their exits, writes the proforma's production
// companies at once and locks what it fixes; clearing the number unlinks it,
// unlocks, and keeps those companies.
TEST_F(ProformaDaOrdem, LinkingCopiesTheTermsWritesTheProductionCompaniesAndLocks) {
    // Undoes the link made by SetUp, and sets client 2 so that the client 1 checked below can only
    // come from the proforma.
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL, CODIGO_CLIENTE = 2");
    // Company 30 is there to be replaced: after linking, the list is exactly 27 and 28.
    fx.Insert("TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO", {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", 1}, {"ID_ORDEM_VENDA", 100},
                                                       {"CODIGO_EMPRESA", 30}});
    Proforma(20, "PF-20", {});
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        // Replaces the click handler with one that does nothing, before the form opens, so a click
        // on the button during linking has no effect.
        lista.F_OrdemVendaExportacaoDetalhe->b_AdicionaProduto->OnClick = [](QObject*) {};
        Altera(lista, 100, [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            db::DataSet& o = *lista.MainTable;
            // Shows the country editable beforehand, so the lock found later comes from linking.
            EXPECT_FALSE(d.dbeCodigoPais->ReadOnly());
            Informa(d, o, "PF-20");
            EXPECT_EQ(o.FieldByName("ID_PROFORMA").AsInteger(), 20);
            // The proforma holds ids, and the order receives codes and descriptions: PAIS_DESTINO
            // 1 becomes country 1600, and payment form 1 becomes ADV with ANTECIPADO.
            const std::pair<const char*, const char*> copiados[] = {
                {"PRE_PAGAMENTO", "F"},   {"CODIGO_MOEDA", "2"},     {"CODIGO_CLIENTE", "1"},
                {"CODIGO_PAIS", "1600"},  {"PORTO_DESTINO", "10"},   {"CODIGO_FORMA_PAGAMENTO", "ADV"},
                {"CODIGO_INCOTERMS", "FOB"}, {"DESCRICAO_MOEDA", "DOLAR"}, {"RAZAO_SOCIAL_CLIENTE", "CLIENTE 1"},
                {"DESCRICAO_PORTO", "XANGAI"}, {"DESCRICAO_FORMA_PAGAMENTO", "ANTECIPADO"}};
            for (const auto& [campo, valor] : copiados) EXPECT_EQ(o.FieldByName(campo).AsString(), valor) << campo;
            // Written before any save.
            EXPECT_EQ(EmpresasProducao(), (QList<int>{27, 28}));
            EXPECT_FALSE(d.abriuProdutosInvoice);
            for (ui::DBEdit* e : {d.dbeCodigoMoeda, d.dbeCodigoPais, d.dbePortoDestino, d.dbeCodigoFormaPagamento,
                                  d.dbeCodigoIncoterms, d.dbeCodigoCliente})
                EXPECT_TRUE(e->ReadOnly()) << e->objectName().toStdString();
            for (ui::SpeedButton* b : {d.b_moeda, d.b_pais, d.btnPortoDestino, d.b_FormaPagamento, d.b_incoterms, d.b_cliente})
                EXPECT_FALSE(b->Enabled()) << b->objectName().toStdString();
            EXPECT_TRUE(d.DTVProduto->ReadOnly());
            EXPECT_FALSE(d.b_AdicionaProduto->Enabled());
            EXPECT_FALSE(d.rgPrePagamento->Enabled());

            // An empty number is the way to unlink.
            Informa(d, o, "");
            EXPECT_TRUE(o.FieldByName("ID_PROFORMA").IsNull());
            EXPECT_TRUE(o.FieldByName("IMPORTADOR_PROFORMA").IsNull());
            EXPECT_FALSE(d.dbeCodigoPais->ReadOnly());
            EXPECT_TRUE(d.b_pais->Enabled());
            EXPECT_FALSE(d.DTVProduto->ReadOnly());
            // Unlinking neither removes 27 and 28 nor brings company 30 back.
            EXPECT_EQ(EmpresasProducao(), (QList<int>{27, 28}));
            // Drops the pending edits of the order before the form closes with a cancel result.
            o.Cancel();
            f.SetModalResult(ui::mrCancel);
        });
    });
}

// Once a production table refers to the order its proforma cannot change: the old
// number comes back.
TEST_F(ProformaDaOrdem, OrderTiedToAProductionTableKeepsItsProforma) {
    // PF-20 passes the other checks, so only the production table row below can cause the refusal.
    Proforma(20, "PF-20", {});
    fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 100}});
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        dialogs.ExpectMessage("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está "
                              "relacionada a uma Ordem de Produção.");
        EXPECT_THROW(Informa(d, o, "PF-20"), Abort);
        EXPECT_EQ(o.FieldByName("NUMERO_PROFORMA").AsString(), "PF-0");
        EXPECT_EQ(o.FieldByName("ID_PROFORMA").AsInteger(), 1);
        // The same number again changes nothing.
        EXPECT_NO_THROW(P::edtProformaExit(d));
    });
}

// The search lists the company's proformas the order may use (its own among them)
// and a choice is linked.
TEST_F(ProformaDaOrdem, SearchListsTheUsableProformasAndLinksTheChoice) {
    // Order 101 holds proforma 21, which keeps PF-21 out of the list for order 100.
    Ordem(101, {{"ID_PROFORMA", 21}});
    Proforma(20, "PF-20", {});
    Proforma(21, "PF-21", {});
    Proforma(22, "PF-22", {{"CODIGO_EMPRESA", 28}});
    // PF-23 is left out for its pending approval and PF-24 for not being regularised, so the
    // search already filters what typing the number would refuse.
    Proforma(23, "PF-23", {{"SITUACAO_APROVACAO", u"P"}});
    Proforma(24, "PF-24", {{"REGULARIZADO", u"N"}});
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        // Pesquisa returns the numbers listed and chooses PF-20. PF-0 appears because the order
        // holding it is the one being edited.
        EXPECT_EQ(Pesquisa([&] { d.btnProforma->Click(); }, "Proforma", db::Value(QStringLiteral("PF-20"))),
                  (QStringList{"PF-0", "PF-20"}));
        EXPECT_EQ(o.FieldByName("ID_PROFORMA").AsInteger(), 20);
        // Choosing from the search writes the production companies just as typing the number does.
        EXPECT_EQ(EmpresasProducao(), (QList<int>{27, 28}));
    });
}

}  // namespace
