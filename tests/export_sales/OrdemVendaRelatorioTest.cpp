// The export sales contract on its page model: the layout the configuration
// chooses and what sets the two apart, the free-text addresses in place of the
// registered lines, the insurance line giving its place to a taller observation,
// the national spelling of the countries, the advance and sales person columns,
// and an order without items, which prints nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "export_sales/U_OrdemVendaRelatorio.h"
#include "platform/report/SheetPainter.h"
#include "platform/db/Field.h"
#include "tests/export_sales/OrdemVendaFixture.h"

namespace {

using U_OrdemVendaRelatorio::TRelatorioOrdemVenda;

// Seeds order 100 with an exporter, buyer, consignee, agent and two items on top of the base
// fixture, then builds the contract over one shared query. Tests change rows with Run and go
// through Abre or Prepara to see the change, because the query has to be reopened before it shows
// new data.
class OrdemVendaRelatorio : public OrdemVendaFixture {
protected:
    void SetUp() override {
        // The base fixture runs first: the UPDATE statements below change rows it has put in and
        // would do nothing without them.
        OrdemVendaFixture::SetUp();
        fx.Insert("TARVO_FIS.PAIS", {{"ID_PAIS", 2}, {"CODIGO_PAIS", 1058}, {"DESCRICAO", u"BRASIL"}});
        Run("UPDATE TARVO_FIS.EMPRESA SET ID_PAIS = 2, CIDADE = 'CHAPECO', ENDERECO = 'RUA DO FRIGORIFICO',"
            " NUMERO = '100', CGC = '12345678000199', NOME_FANTASIA = 'VENTANA' WHERE CODIGO_EMPRESA = 27");
        Run("UPDATE TARVO_VEN.ENTIDADE SET ENDERECO = 'BUYER STREET', NUMERO = '5', CIDADE = 'QINGDAO', ID_PAIS = 1,"
            " FONE = '8655', E_MAIL = 'buyer@example.com' WHERE ID_ENTIDADE = 1");
        // NUMERO is a single blank, not null, so the address line has to treat a blank number as
        // missing: it prints CONSIGNEE ROAD with no comma, while the buyer's number 5 gives BUYER
        // STREET,5.
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 3}, {"CODIGO_ENTIDADE", 3}, {"NOME", u"CONSIGNEE LTD"},
                                         {"ATIVA", 1}, {"ENDERECO", u"CONSIGNEE ROAD"}, {"NUMERO", u" "},
                                         {"CIDADE", u"SHANGHAI"}, {"ID_PAIS", 1}});
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 3}, {"ID_ENTIDADE", 3}, {"RAZAO_SOCIAL", u"CONSIGNEE LTD"}});
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 4}, {"CODIGO_ENTIDADE", 4}, {"NOME", u"TRADING HOUSE"},
                                         {"ATIVA", 1}, {"ID_PAIS", 2}});
        fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 4}, {"ID_ENTIDADE", 4}, {"ID_TIPO_COMISSAO", 1}});
        fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 1},
                                                           {"CODIGO_FORMA_PAGAMENTO", u"30A"},
                                                           {"DESCRICAO", u"30% ADVANCE"},
                                                           {"PERCENTUAL_ADIANTAMENTO", 30}});
        // OBSERVACAO_CONDICAO is stored with a CR LF in the middle. The report joins the two
        // halves into one text, FIRST LINESECOND LINE, and the tests look for it in that form.
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_CONSIGNATARIO = 3, CODIGO_AGENTE = 4, ID_FORMA_PAGAMENTO_EXPORTACAO = 1,"
            " NUMERO_REFERENCIA_FRIGORIFICO = '0027/2026', INSURANCE = 'BY THE BUYER',"
            " OBSERVACAO_CONDICAO = 'FIRST LINE' || CHR(13) || CHR(10) || 'SECOND LINE' WHERE ID_ORDEM_VENDA = 100");
        // The amounts are 27000 x 5.30 = 143100 and 25000 x 4.95 = 123750, together 266850; the 30
        // % advance on that is 80055.
        const struct {
            int seq, codigo;
            const char* descricao;
            double quantidade, unitario;
        } itens[] = {{501, 5010, "BEEF CHUCK ROLL FROZEN", 27000, 5.30}, {502, 5020, "BEEF SHIN SHANK FROZEN", 25000, 4.95}};
        for (const auto& i : itens) {
            // DESCRICAO holds INTERNO for both products, so a test that finds the beef names on
            // the page proves they came from DESCRICAO_EXPORTACAO.
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", i.seq}, {"CODIGO_PRODUTO", i.codigo},
                                            {"DESCRICAO", u"INTERNO"}, {"DESCRICAO_EXPORTACAO", QString::fromLatin1(i.descricao)}});
            fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", i.seq}, {"ID_ORDEM_VENDA", 100},
                                                     {"SEQUENCIAL_PRODUTO", i.seq}, {"QUANTIDADE", i.quantidade},
                                                     {"VALOR_UNITARIO", i.unitario}});
        }
        // The contract is constructed over this query object, so the query is made first and has
        // to outlive it.
        dados = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                            QStringLiteral("Q_Relatorio"));
        contrato = std::make_unique<TRelatorioOrdemVenda>(*dados);
    }
    void TearDown() override {
        // Reverse order of construction: the contract goes before the query it was built on, and
        // both before the base fixture is taken down.
        contrato.reset();
        dados.reset();
        OrdemVendaFixture::TearDown();
    }

    void Abre(int id = 100) {
        // Closing first makes the query run again even for the same id, which is how a test sees
        // what its last UPDATE did.
        dados->Close();
        dados->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(id);
        dados->Open();
    }
    report::Document Prepara(report::Report& r, int id = 100) {
        Abre(id);
        return r.Prepare();
    }
    static QStringList Textos(const report::Document& d) {
        QStringList t;
        for (const report::Page& p : d.AllPages()) t += p.Texts();
        return t;
    }
    // The first text item that prints `texto` on one of its lines.
    static const report::Item* Item(const report::Document& d, const QString& texto) {
        // Whole lines are compared, with case, so INSURANCE isn't found inside a longer line. The
        // result points into the document, so the caller keeps that document in a variable as long
        // as it uses the item.
        for (const report::Page& p : d.AllPages())
            for (const report::Item& i : p.items)
                if (i.kind == report::Item::Kind::Text && i.lines.contains(texto)) return &i;
        return nullptr;
    }
    // Reads the row the query stands on, so Abre has to come first; right after it that is the
    // first row.
    QString Coluna(const char* coluna) { return dados->FieldByName(QString::fromLatin1(coluna)).AsString(); }

    std::unique_ptr<db::Query> dados;
    std::unique_ptr<TRelatorioOrdemVenda> contrato;
};

TEST(OrdemVendaRelatorioLayout, OnlyAnUpperCaseAChoosesLayoutA) {
    // Null and the empty string are refused just as lower case a is: the letter is compared
    // exactly.
    const std::pair<db::Value, bool> casos[] = {
        {db::Value(QStringLiteral("A")), true}, {db::Value(QStringLiteral("a")), false},
        {db::Value(QStringLiteral("B")), false}, {db::Value(), false}, {db::Value(QStringLiteral("")), false}};
    for (const auto& [valor, a] : casos) EXPECT_EQ(U_OrdemVendaRelatorio::UsaLayoutA(valor), a) << valor.AsString().toStdString();
}

// Paper, trader block and unit price title are all that set the layouts apart.
TEST_F(OrdemVendaRelatorio, LayoutsDifferInPaperTraderBlockAndUnitPriceTitle) {
    // Lower case a leads to the second layout, so that pass also takes Escolhe through a value
    // close to A without being it.
    const struct {
        const char* configuracao;
        QPageSize::PageSizeId papel;
        bool trader;
        const char* unitario;
    } casos[] = {{"A", QPageSize::A4, true, "UNIT PRICE US$"}, {"a", QPageSize::Letter, false, "US$"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.configuracao);
        report::Report& r = contrato->Escolhe(db::Value(QString::fromLatin1(c.configuracao)));
        const report::Document d = Prepara(r);
        ASSERT_EQ(d.PageCount(), 1);
        EXPECT_EQ(d.Paper().id(), c.papel);
        // A picture of the page for a person to look at.
        QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
        // The file is named by the trader flag, not by the configuration letter: A gives
        // contrato-layout-a.png and a gives contrato-layout-b.png, two names that differ in more
        // than case.
        const QString png = QStringLiteral(TARVO_BINARY_DIR "/form-audit/contrato-layout-%1.png")
                                .arg(c.trader ? QStringLiteral("a") : QStringLiteral("b"));
        EXPECT_TRUE(report::SheetPainter::Render(d, 0, 100).save(png));
        const QStringList t = Textos(d);
        EXPECT_EQ(t.contains(u"Trader"), c.trader);
        EXPECT_EQ(t.contains(u"TRADING HOUSE"), c.trader);
        // Whole texts are compared, so in the second layout US$ has to stand alone; UNIT PRICE US$
        // wouldn't satisfy it.
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.unitario)));
        EXPECT_EQ(t.contains(u"UNIT PRICE US$"), c.trader);
        // The bands both layouts share, in their order.
        const QStringList ordem = {"REFERENCE:", "Contract Nº: 0027/2026", "Exporter", "Buyer", "Consignee", "Notify",
                                   "Sales Person", "INCLUDED PRODUCTS", "BEEF CHUCK ROLL FROZEN",
                                   "BEEF SHIN SHANK FROZEN", "Total", "Total of Advanced : ", "BRAND", "INSURANCE",
                                   "OBSERVATION", "EXIGENCES:", "SELLER", "BUYER"};
        qsizetype antes = -1;
        for (const QString& s : ordem) {
            // Each search starts after the last hit, so a text can't be matched by an earlier
            // occurrence. Case keeps Buyer, near the top, apart from BUYER, at the end.
            const qsizetype i = t.indexOf(s, antes + 1);
            EXPECT_GT(i, antes) << s.toStdString();
            // A missing text gives -1; max then keeps the last good position, so one gap is
            // reported once and the rest are still checked in order.
            antes = std::max(antes, i);
        }
    }
}

// A buyer's free-text address replaces all its registered lines; the consignee,
// without one, keeps its own.
TEST_F(OrdemVendaRelatorio, FreeTextAddressReplacesThePartysRegisteredLinesOnly) {
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ENDERECO_CLIENTE = 'PO BOX 88, QINGDAO PORT AREA' WHERE ID_ORDEM_VENDA = 100");
    const report::Document d = Prepara(contrato->ppRep_LayoutB);
    const QStringList t = Textos(d);
    EXPECT_TRUE(t.contains(u"PO BOX 88, QINGDAO PORT AREA"));
    for (const char* registrado : {"BUYER STREET,5", "QINGDAO", "buyer@example.com", "8655"})
        EXPECT_FALSE(t.contains(QString::fromLatin1(registrado))) << registrado;
    EXPECT_TRUE(t.contains(u"PARTE 1")) << "the buyer's name stays";
    // The consignee's street prints without a comma, its number being blank.
    EXPECT_TRUE(t.contains(u"CONSIGNEE ROAD"));
    EXPECT_TRUE(t.contains(u"SHANGHAI"));
    // Buyer, consignee and notify party lines: only the consignee's and the
    // notify party's labels remain (the notify party has neither address nor memo).
    EXPECT_EQ(t.count(u"Address"), 3) << "exporter, consignee, notify";

    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ENDERECO_CLIENTE = NULL WHERE ID_ORDEM_VENDA = 100");
    const QStringList registrados = Textos(Prepara(contrato->ppRep_LayoutB));
    EXPECT_TRUE(registrados.contains(u"BUYER STREET,5"));
    EXPECT_TRUE(registrados.contains(u"buyer@example.com"));
    // The label that was absent above is the buyer's: exporter, buyer, consignee and notify party
    // now have one each.
    EXPECT_EQ(registrados.count(u"Address"), 4);
}

// Without insurance the observation moves up into its place and its box grows
// from twice to three times the insurance value's height.
TEST_F(OrdemVendaRelatorio, NoInsuranceMovesTheObservationUpInATallerBox) {
    // Kept to the end of the test: seguro and valor point into this document and give the measures
    // that the second one is compared with.
    const report::Document com = Prepara(contrato->RB_Relatorio);
    const report::Item* seguro = Item(com, QStringLiteral("INSURANCE"));
    const report::Item* valor = Item(com, QStringLiteral("BY THE BUYER"));
    const report::Item* rotulo = Item(com, QStringLiteral("OBSERVATION"));
    const report::Item* memo = Item(com, QStringLiteral("FIRST LINESECOND LINE"));
    // The checks below dereference all four, so a missing one has to end the test here.
    ASSERT_TRUE(seguro && valor && rotulo && memo);
    EXPECT_NEAR(rotulo->rect.top(), seguro->rect.bottom(), 1e-6);
    EXPECT_NEAR(memo->rect.top(), valor->rect.bottom(), 1e-6);
    EXPECT_NEAR(memo->rect.height(), 2 * valor->rect.height(), 1e-6);

    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET INSURANCE = NULL WHERE ID_ORDEM_VENDA = 100");
    const report::Document sem = Prepara(contrato->RB_Relatorio);
    EXPECT_EQ(Item(sem, QStringLiteral("INSURANCE")), nullptr);
    const report::Item* rotuloSem = Item(sem, QStringLiteral("OBSERVATION"));
    const report::Item* memoSem = Item(sem, QStringLiteral("FIRST LINESECOND LINE"));
    ASSERT_TRUE(rotuloSem && memoSem);
    // With the insurance value's top at y and its height h, the box went from y + h to y + 3h
    // before and now goes from y to y + 3h: its bottom edge stays where it was.
    EXPECT_NEAR(rotuloSem->rect.top(), seguro->rect.top(), 1e-6);
    EXPECT_NEAR(memoSem->rect.top(), valor->rect.top(), 1e-6);
    EXPECT_NEAR(memoSem->rect.height(), 3 * valor->rect.height(), 1e-6);
}

// Every country and the destination port print "BRAZIL" for any case of "BRASIL".
TEST_F(OrdemVendaRelatorio, BrasilPrintsBrazilInEveryCountryAndThePort) {
    // With BRASIL in country 2 and brasil in DESTINO_ABATE, this spelling completes upper, lower
    // and mixed case.
    Run("UPDATE TARVO_FIS.PAIS SET DESCRICAO = 'Brasil' WHERE ID_PAIS = 1");
    fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", 9}, {"DESCRICAO", u"BRASIL"}});
    // BRASILIA begins with BRASIL and has to stay as it is: the whole name is compared, not its
    // start. The consignee is moved to this country below.
    fx.Insert("TARVO_FIS.PAIS", {{"ID_PAIS", 4}, {"DESCRICAO", u"BRASILIA"}});
    fx.Insert("TARVO_PEC.DESTINO_ABATE", {{"ID_DESTINO_ABATE", 7}, {"DESCRICAO", u"brasil"}});
    Run("UPDATE TARVO_VEN.ENTIDADE SET ID_PAIS = 4 WHERE ID_ENTIDADE = 3");
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET PORTO_DESTINO = 9, ID_DESTINO_ABATE = 7, CODIGO_NOTIFICADO = 1"
        " WHERE ID_ORDEM_VENDA = 100");
    Abre();
    const std::pair<const char*, const char*> colunas[] = {
        {"DESTIANTION_COUNTRY", "BRAZIL"}, {"EMPRESA_PAIS", "BRAZIL"},     {"EMPRESA_CIDADE_PAIS", "CHAPECO - BRAZIL"},
        {"ORIGIN", "CHAPECO - BRAZIL"},    {"IMPORTER_PAIS", "BRAZIL"},    {"NOTIFY_PAIS", "BRAZIL"},
        {"TRADER_PAIS", "BRAZIL"},         {"DESCRICAO_PORTO", "BRAZIL"},  {"DESTINATION", "BRAZIL"},
        {"CONSIGNEE_PAIS", "BRASILIA"}};
    for (const auto& [coluna, esperado] : colunas) EXPECT_EQ(Coluna(coluna), esperado) << coluna;
    // Prepare is called directly because Abre has already opened the query for this order.
    EXPECT_TRUE(Textos(contrato->RB_Relatorio.Prepare()).contains(u"BRAZIL"));
}

TEST_F(OrdemVendaRelatorio, ColumnsCarryTheAdvanceRequirementsAndTheSalesPerson) {
    Abre();
    // (27000 x 5.30 + 25000 x 4.95) x 30 %, on every row.
    EXPECT_DOUBLE_EQ(dados->FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat(), 80055);
    // This is the first row's own amount, 27000 x 5.30, not the order's 266850; the advance above
    // is taken on the whole order.
    EXPECT_DOUBLE_EQ(dados->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 143100);
    EXPECT_EQ(Coluna("SHIP_SEMANA_INICIO"), "Week ");
    EXPECT_EQ(Coluna("OBSERVACAO_CONDICAO"), "FIRST LINESECOND LINE");
    EXPECT_EQ(Coluna("IMPORTER_ENDERECO"), "BUYER STREET,5");
    // The exporter's simplified address has a blank after the comma and the buyer's address above
    // has none; each is held to its own form.
    EXPECT_EQ(Coluna("EMPRESA_ENDERECO_SIMPLIFICADO"), "RUA DO FRIGORIFICO, 100");

    const struct {
        const char* exigencia;
        const char* impresso;
    } exigencias[] = {{"0", "NO"}, {"1", "YES"}};
    // The flag is stored as text, 0 or 1, and comes out of the query already as the printed word.
    for (const auto& e : exigencias) {
        db::Params p;
        p.Add(QStringLiteral("E"), QString::fromLatin1(e.exigencia));
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET EXIGENCIA = :E WHERE ID_ORDEM_VENDA = 100"), p);
        Abre();
        EXPECT_EQ(Coluna("EXIGENCIA"), e.impresso) << e.exigencia;
    }

    // The creating employee's name, else the creating user, else the session user.
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 1}, {"NOME", u"MARIA VENDAS"}, {"USERNAME", u"MARIA"}});
    // MARIA finds the employee row inserted just above; JOSE has none there, so the user name
    // itself comes out.
    const std::pair<db::Value, const char*> vendedores[] = {
        {db::Value(QStringLiteral("MARIA")), "MARIA VENDAS"}, {db::Value(QStringLiteral("JOSE")), "JOSE"}, {db::Value(), "DEMO"}};
    for (const auto& [usuario, nome] : vendedores) {
        db::Params p;
        // Binding the name as a parameter lets the same statement store text in the first two
        // passes and null in the third.
        p.Add(QStringLiteral("U"), usuario);
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET USUARIO_CRIACAO = :U WHERE ID_ORDEM_VENDA = 100"), p);
        Abre();
        EXPECT_EQ(Coluna("SALES_NOME"), nome);
    }
}

TEST_F(OrdemVendaRelatorio, OrderWithoutItemsPrintsNoPage) {
    // The empty list creates the order without items. The order itself exists, so zero pages means
    // that even the party blocks are held back when there is no item.
    Ordem(200, {});
    EXPECT_EQ(Prepara(contrato->RB_Relatorio, 200).PageCount(), 0);
    EXPECT_EQ(Prepara(contrato->ppRep_LayoutB, 200).PageCount(), 0);
}

}  // namespace
