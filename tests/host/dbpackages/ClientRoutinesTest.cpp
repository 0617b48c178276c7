// The routines of the client registry and the financial view, on the demo
// database: the CNPJ check, refused inspection numbers, the client type's price
// tables, the client's ledger accounts, paid, open and received amounts.
#include <gmock/gmock.h>

#include "HostRoutinesFixture.h"
#include "host/dbpackages/Cnpj.h"
#include "host/dbpackages/FormataDocumento.h"

namespace {

using hostroutines::DemoDatabase;
using ::testing::HasSubstr;

// Calls the database routines through SQL text with named binds, and checks two of the classes
// behind them directly as well. The fixture's helpers run a statement and give back one value, a
// count, the joined rows or the error text, in which a refusal is recognised by its ORA number.
// Tests add to or change the demo rows, and later checks in the same test build on those changes,
// so the order of statements within a test matters.
class ClientRoutines : public DemoDatabase {};

TEST(Cnpj, CheckDigitsAndShape) {
    const struct {
        const char* cnpj;
        // Mask, outer blanks and lower case do not matter, but length and check digits do. A
        // letter counts as its character code minus 48, so A is 17: 27A270270001 has the weighted
        // sum 214, remainder 5 and first digit 6, then 215, remainder 6 and second digit 5, hence
        // 65 where the all-digit number has 24. All zeros would satisfy that arithmetic and needs
        // a refusal of its own.
        bool valido;
    } casos[] = {
        {"27.027.027/0001-24", true}, {"27027027000124", true},  {" 11222333000181 ", true},
        {"27.027.027/0001-25", false}, {"27027027000142", false}, {"00000000000000", false},
        {"99.999.999/9999-99", false}, {"2702702700012", false},  {"270270270001245", false},
        {"27A27027000124", false},     {"", false},
        {"12.ABC.345/01DE-35", true},  {"12abc34501de35", true},  {"27A27027000165", true},
        {"12.ABC.345/01DE-53", false}, {"AAAAAAAAAAAAAA", false}, {"12.ABC.345/01DE-3", false},
    };
    for (const auto& c : casos) EXPECT_EQ(host::dbpackages::Cnpj::Valido(QString::fromLatin1(c.cnpj)), c.valido) << c.cnpj;
}

TEST_F(ClientRoutines, CnpjAnswersNForAnInvalidNumberInTheClientFormsQuery) {
    const QString valido = QStringLiteral("SELECT tarvo_mat.cnpj(:cnpj) valido FROM dual");
    EXPECT_EQ(Value(valido, {{QStringLiteral("cnpj"), QStringLiteral("27.027.027/0001-24")}}).AsString(), u"S");
    EXPECT_EQ(Value(valido, {{QStringLiteral("cnpj"), QStringLiteral("27.027.027/0001-25")}}).AsString(), u"N");
    EXPECT_EQ(Value(valido, {{QStringLiteral("cnpj"), QStringLiteral("12.ABC.345/01DE-35")}}).AsString(), u"S");
    // A null number is answered with N, not with null, so the form's query gets a definite answer
    // here too.
    EXPECT_EQ(Value(valido, {{QStringLiteral("cnpj"), db::Value()}}).AsString(), u"N");
}

// A routine masks only a document of its own kind and hands others back unchanged. Length must be
// judged without the mask: 123.456.789-09 is 14 characters long, like a bare CNPJ, yet has 11
// digits and must stay as it is. The CNPJ mask also raises letters to upper case, while the CPF
// routine leaves them alone.
TEST_F(ClientRoutines, DocumentsFormattedByTheirMasks) {
    const QString cnpj = QStringLiteral("SELECT tarvo.formata_cnpj(:d) FROM dual");
    const QString cpf = QStringLiteral("SELECT tarvo.formata_cpf(:d) FROM dual");
    const struct {
        const char* documento;
        const char* cnpj;
        const char* cpf;
    } casos[] = {
        {"27027027000124", "27.027.027/0001-24", "27027027000124"},
        {"27.027.027/0001-24", "27.027.027/0001-24", "27.027.027/0001-24"},
        {"12345678909", "12345678909", "123.456.789-09"},
        {"123.456.789-09", "123.456.789-09", "123.456.789-09"},
        {"EXTERIOR", "EXTERIOR", "EXTERIOR"},
        {"12ABC34501DE35", "12.ABC.345/01DE-35", "12ABC34501DE35"},
        {"12.abc.345/01de-35", "12.ABC.345/01DE-35", "12.abc.345/01de-35"},
    };
    for (const auto& c : casos) {
        const hostroutines::Binds d{{QStringLiteral("d"), QString::fromLatin1(c.documento)}};
        EXPECT_EQ(Value(cnpj, d).AsString(), QString::fromLatin1(c.cnpj)) << c.documento;
        EXPECT_EQ(Value(cpf, d).AsString(), QString::fromLatin1(c.cpf)) << c.documento;
    }
    EXPECT_TRUE(host::dbpackages::FormataDocumento::Cnpj(db::Value()).IsNull());
}

TEST_F(ClientRoutines, RefusedInspectionNumbersOfAProductLine) {
    // NVL makes a null answer visible as a hyphen, which is what a line without refused numbers
    // gives.
    const QString sif = QStringLiteral("SELECT NVL(SUBSTR(tarvo_fin.pkg_cliente.sif_bloqueado(:l), 1, 250), '-') FROM dual");
    EXPECT_EQ(Value(sif, {{QStringLiteral("l"), 2701}}).AsString(), u"2828, 4521");
    EXPECT_EQ(Value(sif, {{QStringLiteral("l"), 9999}}).AsString(), u"-");
}

const QString kAtualizaTabelas = QStringLiteral(
    "BEGIN TARVO_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(:SEQUENCIAL_TIPO_CLIENTE, :CODIGO_CLIENTE); END;");

TEST_F(ClientRoutines, ClientTypesPriceTablesReplaceTheClients) {
    // This row must disappear: the client starts with table 1 as its default, and the update
    // replaces the list instead of adding to it.
    Run(QStringLiteral("INSERT INTO tarvo_fin.cliente_tabela_preco (id_cliente_tabela_preco, codigo_cliente, sequencial_tabela_preco, padrao) "
                       "VALUES (2791, 2702, 1, 1)"));
    Run(QStringLiteral("INSERT INTO tarvo_fin.tipo_cliente_tabela_preco (sequencial_tipo_cliente, sequencial_tabela_preco, padrao) "
                       "VALUES (2701, 2703, 1)"));  // a second default of the type
    Run(kAtualizaTabelas, {{QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"), 2701}, {QStringLiteral("CODIGO_CLIENTE"), 2702}});
    const QString tabelas = QStringLiteral(
        "SELECT sequencial_tabela_preco || ':' || padrao FROM tarvo_fin.cliente_tabela_preco WHERE codigo_cliente = 2702 "
        "ORDER BY sequencial_tabela_preco");
    // Table 1 is gone and all three tables of the type are there. Although 2701 and 2703 are both
    // defaults of the type, the client ends up with a single default, 2701.
    EXPECT_EQ(Joined(tabelas), u"2701:1 2702:0 2703:0");
    // A type without tables leaves the client's alone; an unknown client is refused.
    Run(kAtualizaTabelas, {{QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"), 9999}, {QStringLiteral("CODIGO_CLIENTE"), 2702}});
    EXPECT_EQ(Joined(tabelas), u"2701:1 2702:0 2703:0");
    EXPECT_THAT(ErrorOf(kAtualizaTabelas, {{QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"), 2701}, {QStringLiteral("CODIGO_CLIENTE"), 9999}}),
                HasSubstr("ORA-20012"));
}

const QString kInsereConta = QStringLiteral(
    "BEGIN TARVO_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE(:codigo_empresa, :codigo_cliente, "
    ":codigo_conta_sintetica); END;");

// Chart of company 27: 27200 "CLIENTES NO EXTERIOR" (1.1) with the analytic 27201 of
// client 2701 (1.1.0001); client 2702 has no account yet.
TEST_F(ClientRoutines, AnalyticAccountIsCreatedUnderTheSyntheticOneAndLinkedToTheClient) {
    // Two S/N answers are joined into one text, the first for the account's existence and the
    // second for its link to the client, so SS means both and NN neither.
    const QString existe = QStringLiteral(
        "SELECT TARVO_fis.pkg_parametro_cliente.existe_conta_contabil_cliente(:p_codigo_empresa, :p_codigo_cliente) || "
        "TARVO_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA(:p_codigo_empresa, :p_codigo_cliente) resultado FROM tarvo.dual");
    EXPECT_EQ(Value(existe, {{QStringLiteral("p_codigo_empresa"), 27}, {QStringLiteral("p_codigo_cliente"), 2701}}).AsString(), u"SS");
    EXPECT_EQ(Value(existe, {{QStringLiteral("p_codigo_empresa"), 27}, {QStringLiteral("p_codigo_cliente"), 2702}}).AsString(), u"NN");

    // The synthetic account is bound as a floating-point number here and as an integer in the next
    // test; both must find account 27200.
    Run(kInsereConta, {{QStringLiteral("codigo_empresa"), 28}, {QStringLiteral("codigo_cliente"), 2702},
                       {QStringLiteral("codigo_conta_sintetica"), 27200.0}});  // the branch uses its head's chart
    // The new account continues its neighbour on both counts: 27201 is followed by 27202, and
    // 1.1.0001 by 1.1.0002. It takes the client's name and belongs to head company 27, though 28
    // was passed. Joining through the client's own account column proves the link as well.
    EXPECT_EQ(Value(QStringLiteral("SELECT cc.conta || '|' || cc.classificacao || '|' || cc.descricao || '|' || cc.tipo_classificacao "
                                   "|| '|' || cc.codigo_empresa || '|' || cc.ativa FROM tarvo_fin.cliente c, tarvo_fis.conta_contabil cc "
                                   "WHERE c.codigo_cliente = 2702 AND cc.codigo_conta_contabil = c.codigo_conta_contabil"))
                  .AsString(),
              u"27202|1.1.0002|AL NOOR MEAT TRADING LLC|A|27|1");
    EXPECT_EQ(Value(existe, {{QStringLiteral("p_codigo_empresa"), 28}, {QStringLiteral("p_codigo_cliente"), 2702}}).AsString(), u"SS");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tarvo_fis.conta_contabil_cliente k, tarvo_fin.cliente c "
                                   "WHERE c.codigo_cliente = 2702 AND k.codigo_conta_contabil = c.codigo_conta_contabil")),
              1);
    // The argument is the account's key, not its number: 2703 is the key of 27200, whose children
    // are now 27201 and 27202. The result is a count, not a flag.
    EXPECT_EQ(Value(QStringLiteral("SELECT tarvo_fis.pkg_conta_contabil.possui_filhos(2703) FROM dual")).AsLargeInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT tarvo_fis.pkg_conta_contabil.possui_filhos(2704) FROM dual")).AsLargeInt(), 0);
}

TEST_F(ClientRoutines, AnalyticAccountNeedsAnActiveSyntheticAccountAndAClient) {
    const QString contas = QStringLiteral("SELECT COUNT(*) FROM tarvo_fis.conta_contabil");
    // Counted before the refused calls and compared at the end, so a refusal that still left an
    // account behind would show.
    const int antes = Count(contas);
    const struct {
        db::Value cliente, conta;
        const char* erro;
    } casos[] = {
        {2702, 99999, "ORA-20013"},  // no such account
        {2702, 27201, "ORA-20015"},  // analytic, not synthetic
        {9999, 27200, "ORA-20012"},  // no such client
    };
    for (const auto& c : casos)
        EXPECT_THAT(ErrorOf(kInsereConta, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("codigo_cliente"), c.cliente},
                                           {QStringLiteral("codigo_conta_sintetica"), c.conta}}),
                    HasSubstr(c.erro));
    // Done after the loop, whose last case needs 27200 active so that the missing client is the
    // only thing wrong. Here the account exists and is synthetic, leaving its inactive state as
    // the reason for the refusal.
    Run(QStringLiteral("UPDATE tarvo_fis.conta_contabil SET ativa = 0 WHERE codigo_conta_contabil = 2703"));
    EXPECT_THAT(ErrorOf(kInsereConta, {{QStringLiteral("codigo_empresa"), 27}, {QStringLiteral("codigo_cliente"), 2702},
                                       {QStringLiteral("codigo_conta_sintetica"), 27200}}),
                HasSubstr("ORA-20014"));
    EXPECT_EQ(Count(contas), antes);
}

// Payable 2701: 12000.50 with one payment of 6000.25; receipt 2701: 40000 at 5.4120.
TEST_F(ClientRoutines, PaidOpenAndReceivedAmountsAreExactToTheCent) {
    const auto valor = [this](const char* sql, const db::Value& chave) {
        return Value(QString::fromLatin1(sql), {{QStringLiteral("k"), chave}}).AsFloat();
    };
    // Paid and open are the same amount at first, 12000.50 - 6000.25 = 6000.25; the payments added
    // below tell the two routines apart.
    EXPECT_DOUBLE_EQ(valor("SELECT tarvo_fin.pkg_titulo_pagar.valor_pago(:k) FROM dual", 2701), 6000.25);
    EXPECT_DOUBLE_EQ(valor("SELECT tarvo_fin.pkg_titulo_pagar.valor_aberto(:k) FROM dual", 2701), 6000.25);
    // Neither 0.1 nor 0.2 has an exact binary form, and adding them as doubles gives slightly more
    // than 0.3, so these payments expose a sum that is not kept to the cent.
    Run(QStringLiteral("INSERT INTO tarvo_fin.titulo_pagar_baixa (id_titulo_pagar_baixa, sequencial_titulo_pagar, valor) "
                       "VALUES (2702, 2701, 0.1)"));
    Run(QStringLiteral("INSERT INTO tarvo_fin.titulo_pagar_baixa (id_titulo_pagar_baixa, sequencial_titulo_pagar, valor) "
                       "VALUES (2703, 2701, 0.2)"));
    // Compared with EXPECT_EQ, which allows no rounding slack: 6000.25 + 0.1 + 0.2 = 6000.55 paid,
    // and 12000.50 - 6000.55 = 5999.95 open.
    EXPECT_EQ(valor("SELECT tarvo_fin.pkg_titulo_pagar.valor_aberto(:k) FROM dual", 2701), 5999.95);
    EXPECT_EQ(valor("SELECT tarvo_fin.pkg_titulo_pagar.valor_pago(:k) FROM dual", 2701), 6000.55);
    // An unknown title gives null, seen here as -1; a zero would look like a title paid in full.
    EXPECT_EQ(valor("SELECT NVL(tarvo_fin.pkg_titulo_pagar.valor_aberto(:k), -1) FROM dual", 9999), -1);
    EXPECT_DOUBLE_EQ(valor("SELECT tarvo_fin.pkg_recebimento_fatura.valor_recebimento_moeda(:k) FROM dual", 2701), 216480.0);
    // The first product, 40000 * 5.4120, comes out even; these values give six decimals, so the
    // result shows the rounding to two.
    Run(QStringLiteral("UPDATE tarvo_fin.recebimento_fatura SET valor = 1234.57, valor_taxa_cambio = 5.4125 WHERE id_recebimento_fatura = 2701"));
    EXPECT_EQ(valor("SELECT tarvo_fin.pkg_recebimento_fatura.valor_recebimento_moeda(:k) FROM dual", 2701), 6682.11);  // 6682.110125
    EXPECT_EQ(valor("SELECT NVL(tarvo_fin.pkg_recebimento_fatura.valor_recebimento_moeda(:k), -1) FROM dual", 9999), -1);
}

}  // namespace
