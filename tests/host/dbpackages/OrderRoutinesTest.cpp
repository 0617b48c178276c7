// The functions and procedures the export order screens read and call, on the demo
// database: the item copy of the key list, the pre-payment rule, an invoice's share
// of an expense, the invoice numbers of a sales order, gross weight, the exchange
// rate of a date, the companies a user may see, and the host's views.
#include <gmock/gmock.h>

#include "HostRoutinesFixture.h"
#include "host/dbpackages/ApoioRotinas.h"

namespace {

using hostroutines::DemoDatabase;
using ::testing::HasSubstr;

class OrderRoutines : public DemoDatabase {};

TEST_F(OrderRoutines, ItemCopyTakesOnlyTheItemsListedUnderKeyOne) {
    Run(QStringLiteral("DELETE FROM tarvo.clausula_in"));
    Run(QStringLiteral("INSERT INTO tarvo.clausula_in (chave, numero) VALUES (1, 2701)"));
    Run(QStringLiteral("INSERT INTO tarvo.clausula_in (chave, numero) VALUES (1, 2701)"));
    Run(QStringLiteral("INSERT INTO tarvo.clausula_in (chave, numero) VALUES (1, 9999)"));  // no such item
    Run(QStringLiteral("INSERT INTO tarvo.clausula_in (chave, numero) VALUES (0, 2702)"));
    Run(QStringLiteral("BEGIN TARVO_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA(:p_id_ordem_venda_destino); END;"),
        {{QStringLiteral("p_id_ordem_venda_destino"), 2702}});
    EXPECT_EQ(Joined(QStringLiteral("SELECT sequencial_produto || ':' || quantidade || ':' || valor_unitario_fob * 100 || ':' || nome "
                                    "FROM tarvo_ven.ordem_venda_item WHERE id_ordem_venda = 2702 ORDER BY id_ordem_venda_item")),
              u"2703:24000:210: 2701:27000:515:FROZEN BONELESS BEEF CHUCK ROLL");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_ven.ordem_venda_item WHERE id_ordem_venda = 2701")), 2);
    EXPECT_THAT(ErrorOf(QStringLiteral("BEGIN TARVO_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA(9999); END;")), HasSubstr("ORA-20011"));
}

TEST_F(OrderRoutines, PrePaymentRuleAppliesWhenTheCompanyChecksItAndTheOrderTakesAnAdvance) {
    const QString regra = QStringLiteral("SELECT tarvo_ven.pkg_ordem_venda.valida_pre_pagto_faturamento(:o) FROM dual");
    EXPECT_EQ(Value(regra, {{QStringLiteral("o"), 2701}}).AsLargeInt(), 1);  // 30% advance
    EXPECT_EQ(Value(regra, {{QStringLiteral("o"), 2702}}).AsLargeInt(), 0);  // against documents
    EXPECT_EQ(Value(regra, {{QStringLiteral("o"), 9999}}).AsLargeInt(), 0);
    Run(QStringLiteral("UPDATE tarvo_ven.parametro_exportacao SET valida_pre_pagto_faturamento = 2 WHERE codigo_empresa = 27"));
    EXPECT_EQ(Value(regra, {{QStringLiteral("o"), 2701}}).AsLargeInt(), 0);  // a switch is on only at 1
}

// The forwarder's invoice 2701 costs 1000.00 on account 2702, shared by invoices
// 2701 and 2702 of the same net weight.
TEST_F(OrderRoutines, ExpenseSharesOfTheLinkedInvoicesAddUpToTheCost) {
    const QString parte = QStringLiteral(
        "SELECT NVL(tarvo_ven.pkg_invoice.rateio_despesas_invoice(:i, 2702, 2701), -1) FROM dual");
    EXPECT_DOUBLE_EQ(Value(parte, {{QStringLiteral("i"), 2701}}).AsFloat(), 500.0);
    Run(QStringLiteral("UPDATE tarvo_mat.nota_entrada_custo SET valor = 1000.01 WHERE id_nota_entrada_custo = 2701"));
    Run(QStringLiteral("UPDATE tarvo_ven.container_produto SET peso_expedido = 0 WHERE id_container = 2702"));
    Run(QStringLiteral("UPDATE tarvo_ven.container_produto SET peso_expedido = 0 WHERE id_container = 2701"));
    // No weight at all: equal shares, the odd cent on one of them.
    EXPECT_EQ(Value(parte, {{QStringLiteral("i"), 2701}}).AsFloat() + Value(parte, {{QStringLiteral("i"), 2702}}).AsFloat(), 1000.01);
    EXPECT_EQ(Value(parte, {{QStringLiteral("i"), 2703}}).AsFloat(), -1);  // not linked
    EXPECT_EQ(Value(QStringLiteral("SELECT NVL(tarvo_ven.pkg_invoice.rateio_despesas_invoice(2701, 2704, 2701), -1) FROM dual"))
                  .AsFloat(),
              -1);  // no cost on that account
}

TEST_F(OrderRoutines, InvoiceNumbersOfASalesOrderAsText) {
    const QString notas = QStringLiteral("SELECT NVL(tarvo_ven.notas_pedido(:p), 'nenhuma') FROM dual");
    EXPECT_EQ(Value(notas, {{QStringLiteral("p"), 2701}}).AsString(), u"nenhuma");
    for (const auto& [chave, numero] : {std::pair{2791, 20}, std::pair{2792, 7}, std::pair{2793, 20}})
        Run(QStringLiteral("INSERT INTO tarvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) "
                           "VALUES (:s, 27, :n, 2701)"),
            {{QStringLiteral("s"), chave}, {QStringLiteral("n"), numero}});
    EXPECT_EQ(Value(notas, {{QStringLiteral("p"), 2701}}).AsString(), u"7, 20");
    // As the containers' query reads it: in a condition and cut to its first characters.
    EXPECT_EQ(Value(QStringLiteral("SELECT SUBSTR(tarvo_ven.notas_pedido(c.sequencial_pedido), 1, 100) FROM tarvo_ven.container c "
                                   "WHERE c.id_container = 2701 AND tarvo_ven.notas_pedido(c.sequencial_pedido) IS NOT NULL"))
                  .AsString(),
              u"7, 20");
}

TEST_F(OrderRoutines, GrossWeightAddsThePackagingOfEachUnit) {
    const QString bruto = QStringLiteral("SELECT NVL(tarvo_ven.peso_bruto_produto(:p, :peso, :qtd), -1) FROM dual");
    EXPECT_DOUBLE_EQ(Value(bruto, {{QStringLiteral("p"), 2701}, {QStringLiteral("peso"), 27.12}, {QStringLiteral("qtd"), 6}}).AsFloat(),
                     32.22);  // 27.12 + 6 x 0.85
    EXPECT_DOUBLE_EQ(Value(bruto, {{QStringLiteral("p"), 1}, {QStringLiteral("peso"), 27.12}, {QStringLiteral("qtd"), 6}}).AsFloat(),
                     27.12);  // no tare
    EXPECT_DOUBLE_EQ(Value(bruto, {{QStringLiteral("p"), 2701}, {QStringLiteral("peso"), db::Value()}, {QStringLiteral("qtd"), 6}}).AsFloat(),
                     -1);
}

// US dollar (2701): 5.4312 from 02/11/2026, 5.3875 from 20/11, 5.4120 from 01/12.
TEST_F(OrderRoutines, ExchangeRateOfADateIsTheLastValueNotAfterIt) {
    const QString indice = QStringLiteral("SELECT NVL(tarvo_fin.valor_indice(2701, TO_DATE(:d, 'DD/MM/YYYY')), -1) FROM dual");
    EXPECT_DOUBLE_EQ(Value(indice, {{QStringLiteral("d"), QStringLiteral("20/11/2026")}}).AsFloat(), 5.3875);
    EXPECT_DOUBLE_EQ(Value(indice, {{QStringLiteral("d"), QStringLiteral("30/11/2026")}}).AsFloat(), 5.3875);
    EXPECT_DOUBLE_EQ(Value(indice, {{QStringLiteral("d"), QStringLiteral("01/11/2026")}}).AsFloat(), -1);
}

TEST_F(OrderRoutines, CompanyPermissionFollowsTheSessionUsersCompanies) {
    const QString permissao = QStringLiteral("SELECT tarvo.permissao_empresa(:e) FROM dual");
    EXPECT_EQ(Value(permissao, {{QStringLiteral("e"), 27}}).AsLargeInt(), 1);
    Run(QStringLiteral("DELETE FROM tarvo.usuario_empresa WHERE codigo_empresa = 28"));
    EXPECT_EQ(Value(permissao, {{QStringLiteral("e"), 28}}).AsLargeInt(), 0);
    EXPECT_EQ(Joined(QStringLiteral("SELECT codigo_empresa FROM tarvo_fis.empresa WHERE tarvo.permissao_empresa(codigo_empresa) = 1 "
                                    "AND codigo_empresa BETWEEN 27 AND 28 ORDER BY codigo_empresa")),
              u"27");
    host::dbpackages::Logon::SetSessionUser(Db(), QStringLiteral("OUTRO"));
    EXPECT_EQ(Value(permissao, {{QStringLiteral("e"), 27}}).AsLargeInt(), 0);
}

TEST_F(OrderRoutines, RoutinesCalledWithTheWrongNumberOfArgumentsSaySo) {
    for (const char* sql : {"SELECT tarvo.permissao_empresa(1, 2) FROM dual", "SELECT tarvo_mat.cnpj() FROM dual",
                            "SELECT tarvo_ven.peso_bruto_produto(1, 2) FROM dual",
                            "BEGIN tarvo_ven.pkg_container.copiar(1, 2); END;"})
        EXPECT_THAT(ErrorOf(QString::fromLatin1(sql)), HasSubstr("PLS-00306")) << sql;
}

// The views are read with the engine itself (the catalogue may not resolve views).
TEST_F(OrderRoutines, HostViewsShowTheRowsOfOurTables) {
    const auto engine = [this](const char* sql) {
        db::NativeStatement st(Db(), QString::fromLatin1(sql));
        return st.Step() ? st.ColumnValue(0).AsString() : QStringLiteral("<no row>");
    };
    EXPECT_EQ(engine(R"(SELECT NOME || '/' || ATIVA FROM "TARVO_VEN.V_ENTIDADE" WHERE ID_ENTIDADE = 2704)"),
              u"COSTA AZUL DESPACHOS ADUANEIROS LTDA/1");
    EXPECT_EQ(engine(R"(SELECT DESC_TP_EXPORTACAO FROM "TARVO_VEN.V_TIPO_EXPORTACAO_OSGT" WHERE COD_TP_EXPORTACAO = '08')"),
              u"EXPORTACAO DIRETA");
    EXPECT_EQ(engine(R"(SELECT CODIGO_PRODUTO || ' - ' || DESCRICAO || ' / ' || NCM FROM "TARVO_VEN.V_PRODUTO" WHERE SEQUENCIAL_PRODUTO = 2701)"),
              u"2701 - BEEF CHUCK ROLL FROZEN / 02013000");
}

TEST(Apportionment, PartsAlwaysAddUpAndTheRemainderGoesToTheHeaviest) {
    using host::dbpackages::ApoioRotinas::Rateia;
    const struct {
        std::int64_t total;
        std::vector<std::int64_t> pesos, partes;
    } casos[] = {
        {10000, {1, 1, 1}, {3334, 3333, 3333}},
        {10000, {135, 125, 125}, {3508, 3246, 3246}},
        {1, {1, 1, 1, 1}, {1, 0, 0, 0}},
        {101, {0, 0}, {51, 50}},         // no weight: equal shares
        {-10000, {1, 2}, {-3333, -6667}},  // a credit splits the same way
        {0, {5, 7}, {0, 0}},
        {500, {}, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Rateia(c.total, c.pesos), c.partes) << c.total;
}

}  // namespace
