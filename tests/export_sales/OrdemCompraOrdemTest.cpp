// The "Ordem Compra" tab of the export order: the purchase situation of each
// purchase order, and tying, untying and the commands that need a purchase order.
#include "OrdemVendaCabecalhoFixture.h"
#include "export_sales/U_OrdemCompraOrdem.h"
#include "platform/db/Query.h"

namespace {

class OrdemCompraOrdem : public OrdemVendaCabecalhoFixture {
protected:
    // A purchase order of 2024 with document number "2024/<numero>" unless given.
    void Compra(int numero, const testsupport::ColumnValues& extra = {}) {
        testsupport::ColumnValues v = {{"ANO_ORDEM_COMPRA", 2024},
                                       {"NUMERO_ORDEM_COMPRA", numero},
                                       {"NUMERO_ORDEM", QStringLiteral("2024/%1").arg(numero)},
                                       {"CODIGO_EMPRESA", 27},
                                       {"CODIGO_FORNECEDOR", 1},
                                       {"DATA_EMISSAO", Dia(2024, 3, 1)}};
        for (const auto& [c, valor] : extra) {
            auto i = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == c; });
            if (i != v.end()) i->second = valor; else v.emplace_back(c, valor);
        }
        fx.Insert("TARVO_MAT.ORDEM_COMPRA", v);
    }
    void Item(int numero, double quantidade, double recebida) {
        fx.Insert("TARVO_MAT.ITEM_COMPRA", {{"ID_ITEM_COMPRA", ++itens}, {"ANO_ORDEM_COMPRA", 2024},
                                            {"NUMERO_ORDEM_COMPRA", numero}, {"QUANTIDADE", quantidade},
                                            {"QUANTIDADE_RECEBIDA", recebida}});
    }
    // Sales-order key of each purchase order, by number.
    QMap<int, QString> Vinculos() {
        QMap<int, QString> m;
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("q"));
        q.SQL().SetText(QStringLiteral("SELECT NUMERO_ORDEM_COMPRA, ID_ORDEM_VENDA FROM TARVO_MAT.ORDEM_COMPRA"));
        for (q.Open(); !q.Eof(); q.Next())
            m[q.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger()] = q.FieldByName("ID_ORDEM_VENDA").AsString();
        return m;
    }
    static QList<int> Listadas(Detalhe& d) {
        QList<int> n;
        db::Query& q = *d.Q_OrdemCompra;
        for (q.First(); !q.Eof(); q.Next()) n << q.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger();
        return n;
    }
    static void Clica(Detalhe& d, const char* nome) { ui::FormDriver(d).Click(QString::fromLatin1(nome)); }
    int itens = 0;
};

// Each purchase order meets one rule (and those below it when they could hold):
// the first rule in the order of the table names its situation.
TEST_F(OrdemCompraOrdem, SituationIsTheFirstRuleThatHolds) {
    const db::Value baixa = Dia(2024, 3, 10), enviada = 1;
    struct Caso {
        int numero;
        testsupport::ColumnValues colunas;
        double quantidade, recebida;  // one item when quantidade > 0
        bool entrega, processo;
        const char* situacao;
    };
    const std::vector<Caso> casos = {
        {9, {{"DATA_BAIXA", baixa}, {"ENVIADA", enviada}, {"APROVADO", u"S"}}, 10, 0, false, false, "Baixadas"},
        {8, {{"ENVIADA", enviada}, {"APROVADO", u"S"}}, 10, 10, true, false, "Recebimento Integral"},
        {7, {{"ENVIADA", enviada}, {"APROVADO", u"S"}}, 10, 4, true, false, "Recebimento Parcial"},
        {6, {{"ENVIADA", enviada}, {"APROVADO", u"S"}, {"PREVISAO_ENTREGA", Dia(2024, 3, 14)}}, 10, 0, false, false,
         "Recebimento em Atraso"},
        {5, {{"ENVIADA", enviada}, {"APROVADO", u"S"}, {"PREVISAO_ENTREGA", Dia(2024, 3, 15)}}, 10, 0, false, false,
         "Aguardando Recebimento"},
        {4, {{"APROVADO", u"N"}, {"WORKFLOW", 1}}, 0, 0, false, true, "Reprovado"},
        {3, {{"APROVADO", u"S"}, {"WORKFLOW", 1}}, 0, 0, false, true, "Aprovado"},
        {2, {{"WORKFLOW", 1}}, 0, 0, false, true, "Liberado Aprovação"},
        {1, {{"WORKFLOW", 0}}, 0, 0, false, true, "Pendente"},
        {10, {{"WORKFLOW", 0}}, 0, 0, false, false, "Baixadas"},
    };
    for (const Caso& c : casos) {
        testsupport::ColumnValues colunas = c.colunas;
        colunas.emplace_back("ID_ORDEM_VENDA", 100);
        Compra(c.numero, colunas);
        if (c.quantidade > 0) Item(c.numero, c.quantidade, c.recebida);
        if (c.entrega)
            fx.Insert("TARVO_MAT.ORDEM_COMPRA_ENTREGUE",
                      {{"ID_ORDEM_COMPRA_ENTREGUE", c.numero}, {"ANO_ORDEM_COMPRA", 2024}, {"NUMERO_ORDEM_COMPRA", c.numero}});
        if (c.processo)
            fx.Insert("TARVO_MAT.PROCESSO_COMPRA",
                      {{"ID_PROCESSO_COMPRA", c.numero}, {"ANO_ORDEM_COMPRA", 2024}, {"NUMERO_ORDEM_COMPRA", c.numero}});
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_OrdemCompra"));
    q.SQL().Assign(U_OrdemCompraOrdem::SqlOrdemCompra());
    q.ParamByName("ID_ORDEM_VENDA").SetValue(100);
    q.Open();
    QMap<int, QString> situacoes;
    QList<int> ordem;
    for (; !q.Eof(); q.Next()) {
        ordem << q.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger();
        situacoes[ordem.back()] = q.FieldByName("SITUACAO_COMPRA").AsString();
    }
    EXPECT_EQ(ordem, (QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    for (const Caso& c : casos) EXPECT_EQ(situacoes.value(c.numero), QString::fromUtf8(c.situacao)) << c.numero;
}

// Tying offers only purchase orders tied to no sales order and ties every row of
// the chosen document number; untying asks nothing and unties every row sharing
// the number of the purchase order in focus.
TEST_F(OrdemCompraOrdem, TieOffersOnlyFreeOrdersAndUntieFreesEveryRowOfTheDocument) {
    Parametro("INFORMAR_ORDEM_COMPRA", 1);
    Ordem(200, {});
    Compra(1);
    Compra(11, {{"NUMERO_ORDEM", u"2024/1"}});
    Compra(2, {{"ID_ORDEM_VENDA", 200}});
    Compra(3);
    NoRegistro(100, [&](Detalhe& d, db::DataSet&) {
        // A cancelled search ties nothing.
        Pesquisa([&] { Clica(d, "b_IncluirOrdemCompra"); }, "Número Ordem");
        EXPECT_TRUE(Listadas(d).isEmpty());
        const QStringList oferecidas =
            Pesquisa([&] { Clica(d, "b_IncluirOrdemCompra"); }, "Número Ordem", QStringLiteral("2024/1"));
        EXPECT_EQ(oferecidas.count(QStringLiteral("2024/1")), 2);
        EXPECT_TRUE(oferecidas.contains(QStringLiteral("2024/3")));
        EXPECT_FALSE(oferecidas.contains(QStringLiteral("2024/2")));
        EXPECT_EQ(Listadas(d), (QList<int>{11, 1}));
        EXPECT_EQ(Vinculos(), (QMap<int, QString>{{1, "100"}, {11, "100"}, {2, "200"}, {3, ""}}));
        Clica(d, "B_ExcluirOrdemCompra");
        EXPECT_TRUE(Listadas(d).isEmpty());
        EXPECT_EQ(Vinculos(), (QMap<int, QString>{{1, ""}, {11, ""}, {2, "200"}, {3, ""}}));
    });
}

// Change and delete need a purchase order in focus: with none, neither the search
// nor the purchase-order screen opens, in either mode.
TEST_F(OrdemCompraOrdem, ChangeAndDeleteWithAnEmptyListDoNothing) {
    Compra(1);
    for (const db::Value& informa : {db::Value(0), db::Value(1)}) {
        Parametro("INFORMAR_ORDEM_COMPRA", informa);
        NoRegistro(100, [&](Detalhe& d, db::DataSet&) {
            Clica(d, "b_AlteraOrdemCompra");
            Clica(d, "B_ExcluirOrdemCompra");
            EXPECT_TRUE(Listadas(d).isEmpty());
        });
    }
    EXPECT_EQ(Vinculos(), (QMap<int, QString>{{1, ""}}));
}

// A new sales order is written before the purchase orders are looked for, so
// that they can refer to it, and stays in edit.
TEST_F(OrdemCompraOrdem, NewOrderIsSavedBeforeTheSearchOpens) {
    Parametro("INFORMAR_ORDEM_COMPRA", 1);
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            db::DataSet& o = *lista.MainTable;
            o.FieldByName("DESCRICAO").SetAsString("NOVA");
            o.FieldByName("CODIGO_PAIS").SetAsInteger(1600);
            d.rdgTipo->SetItemIndex(1);
            d.rdgTipo->Click();
            int gravadas = 0;
            dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [&](ui::Form& p) {
                gravadas = fx.Count("TARVO_VEN.ORDEM_VENDA");
                p.SetModalResult(ui::mrCancel);
            });
            Clica(d, "b_IncluirOrdemCompra");
            EXPECT_EQ(gravadas, 2);
            EXPECT_EQ(o.State(), db::DataSetState::Edit);
            f.SetModalResult(ui::mrCancel);
        });
        lista.B_Novo->Click();
    });
}

}  // namespace
