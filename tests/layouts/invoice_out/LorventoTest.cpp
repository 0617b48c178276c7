// Lorvento's two forms: their places and type sets, the numbers past six digits,
// where the observations go after the items, the plant lines of companies 1 and
// 2, the print dialog and set-up gates, previews and the duplicate-number guard.
#include "NotaFixture.h"
#include "U_Formulario_Lorvento.h"
#include "U_Impressao_Nota_Saida_Lorvento.h"
#include "U_Impressao_Nota_Saida_LorventoNorte.h"
#include <QTemporaryDir>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"
#include "tests/support/ScopedEnv.h"

namespace {

using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Lorvento::impressao_nota_saida_lorvento;
using U_Impressao_Nota_Saida_LorventoNorte::impressao_nota_saida_lorventonorte;

// An installation setting for one test, as it was again on every way out.
using Ajuste = testsupport::ScopedEnv;

// Adds to the shared fixture the readers and row builders these tests need. The readers go to the
// database and not to the form, so a test can compare what was printed with what was stored, or
// show that a run stored nothing.
class Lorvento : public NotaFixture {
protected:
    // The firm's form prints through RDprint4, so that printer is pointed at the recording output
    // here; without it Documentos and the position readers would not see that form's pages.
    Lorvento() { sessao->tela.RDprint4().SetSaida(sessao->saida); }

    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsString();
    }
    double Numero(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsFloat();
    }
    // Gives the last number used by the company, not the next one: it reads 100 before a first run
    // and 101 after one invoice was marked.
    double Sequencia(int empresa) {
        return Coluna(QStringLiteral("SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"),
                      empresa).AsFloat();
    }
    void Executa(const QString& sql) { db.Connection().Execute(sql); }
    // The order position is fixed at 1 and the state at MT, so a test adds one long text per
    // invoice and leaves the splitting into rows to the form.
    void Observacao(double nota, const QString& texto) {
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", texto}});
    }
    // An order paid by an account-type collection, with its due dates.
    void CobrancaEmConta(double nota) {
        // The invoice key doubles as the key of the collection type, and the update below uses the
        // same value for the order, which relies on the fixture giving an order the key of its
        // invoice.
        db.Insert(QStringLiteral("TARVO_FIN.ESPECIE_COBRANCA"), {{"ID_ESPECIE_COBRANCA", nota}, {"TIPO", u"CO"}});
        db::Params p;
        p.Add(QStringLiteral("nota"), nota);
        db.Connection().Execute(
            QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET ID_ESPECIE_COBRANCA = :nota WHERE SEQUENCIAL_PEDIDO = :nota"), p);
        // The last argument decides the due date: 10 and 20 print as 10/01/2027 and 20/01/2027 in
        // the due-date test.
        Titulo(nota, QStringLiteral("T-1"), 100, 10);
        Titulo(nota, QStringLiteral("T-2"), 100, 20);
    }
};

// Both forms on a one-page invoice: header with the seal line, a product row,
// the body observation, the footer, an observation row, the plant lines of
// company 1 and the stub. The firm's form prints through RDprint4 with its type
// sets after the print dialog; the north form plainly through RDprint after the
// set-up dialog. The second invoice draws the next number.
TEST_F(Lorvento, EachFormPrintsEveryPlacement) {
    const Ajuste registro("TARVO_LORVENTO_REGISTROPLANTA1", "CUIABA - MT - IE 13.123.456-7");
    // One form with what it must produce: the layout function, the page width in columns, the
    // placements, and four positions whose type set is checked. The order of those four matters,
    // because they are compared by index with the array of expected values in the loop.
    struct Forma {
        const char* nome;
        void (*layout)(hostabi::TF_Nota_Faturada&);
        int colunas;
        std::vector<positions::Placement> tabela;
        std::vector<std::pair<int, int>> fontes;  // (line, column) of a header, item, observation and plain text
    };
    // The order of the two entries counts. Both rounds share one database, so the first form draws
    // 101 and the second 102, and the tables expect those numbers in header and stub.
    const Forma formas[] = {
        {"Lorvento", impressao_nota_saida_lorvento, 96, {
            {1, 3, 60, "XX"},
            {1, 3, 86, "000101"},
            {1, 8, 2, "5101-VENDA DE PRODUCAO DO ES"},  // the operation code at 30 covers the rest
            {1, 8, 30, "5101"},
            {1, 11, 2, "CLIENTE DE TESTE LTDA"},
            {1, 11, 62, "11.222.333/0001-81"},
            {1, 11, 85, "01/12/2026"},
            {1, 13, 2, "RUA DAS FLORES 10"},
            {1, 13, 53, "CENTRO"},
            {1, 13, 73, "78000000"},
            {1, 13, 85, "02/12/2026"},
            {1, 15, 2, "CUIABA"},
            {1, 15, 38, "6533330000"},
            {1, 15, 57, "MT"},
            {1, 15, 62, "131234567"},
            {1, 16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
            {1, 19, 1, " 4711"},
            {1, 19, 7, "PRODUTO 4711"},
            {1, 19, 51, "000"},
            {1, 19, 55, "KG"},
            {1, 19, 57, "    001"},
            {1, 19, 65, " 10,50"},
            {1, 19, 72, "    5,00"},
            {1, 19, 83, "     52,50"},
            {1, 19, 94, "12"},
            {1, 35, 11, "CORPO DA NOTA"},
            {1, 39, 40, "OBS DA NOTA"},
            {1, 41, 8, "1.000,00"},
            {1, 41, 24, "120,00"},
            {1, 41, 50, "0,00"},
            {1, 41, 70, "0,00"},
            {1, 41, 82, "1.100,00"},
            {1, 43, 8, "15,00"},
            {1, 43, 24, "0,00"},
            {1, 43, 50, "7,00"},
            {1, 43, 70, "3,00"},
            {1, 43, 82, "1.234,56"},
            {1, 46, 2, "TRANSPORTES RAPIDO LTDA"},
            {1, 46, 56, "1"},
            {1, 46, 59, "ABC1234"},
            {1, 46, 75, "99.888.777/0001-66"},
            {1, 48, 2, "AV BRASIL 500"},
            {1, 48, 48, "VARZEA GRANDE"},
            {1, 48, 71, "MS"},
            {1, 48, 75, "132000111"},
            {1, 50, 10, "3"},
            {1, 50, 20, "CAIXAS"},
            {1, 50, 67, "12,500"},
            {1, 50, 84, "10,500"},  // the weight query's, from the item rows
            {1, 53, 2, "OBSERVACAO FISCAL"},
            {1, 57, 1, "GADO ABATIDO NO FRIGOIFICO LORVENTO LTDA "},
            {1, 58, 1, "CUIABA - MT - IE 13.123.456-7"},
            {1, 62, 54, "RG:"},
            {1, 62, 86, "000101"},
            {1, 64, 20, "CLIENTE DE TESTE LTDA"},
            {1, 64, 75, "R$ 1.234,56"},
        }, {{3, 60}, {19, 1}, {53, 2}, {39, 40}}},
        {"LorventoNorte", impressao_nota_saida_lorventonorte, 166, {
            {1, 2, 60, "XX"},
            {1, 2, 86, "000102"},
            {1, 7, 2, "VENDA DE PRODUCAO DO ESTABEL"},
            {1, 7, 30, "5101"},
            {1, 10, 2, "CLIENTE DE TESTE LTDA"},
            {1, 10, 62, "11.222.333/0001-81"},
            {1, 10, 86, "01/12/2026"},
            {1, 12, 2, "RUA DAS FLORES 10"},
            {1, 12, 52, "CENTRO"},
            {1, 12, 73, "78000000"},
            {1, 12, 86, "02/12/2026"},
            {1, 14, 2, "CUIABA"},
            {1, 14, 37, "6533330000"},
            {1, 14, 56, "MT"},
            {1, 14, 62, "131234567"},
            {1, 15, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
            {1, 23, 1, " 4711"},
            {1, 23, 7, "PRODUTO 4711"},
            {1, 23, 50, "000"},
            {1, 23, 54, "KG"},
            {1, 23, 56, "    001"},
            {1, 23, 64, " 10,50"},
            {1, 23, 72, "    5,00"},
            {1, 23, 83, "     52,50"},
            {1, 23, 94, "12"},
            {1, 34, 11, "CORPO DA NOTA"},
            {1, 38, 40, "OBS DA NOTA"},
            {1, 40, 8, "1.000,00"},
            {1, 40, 24, "120,00"},
            {1, 40, 50, "0,00"},
            {1, 40, 70, "0,00"},
            {1, 40, 82, "1.100,00"},
            {1, 42, 8, "15,00"},
            {1, 42, 24, "0,00"},
            {1, 42, 50, "7,00"},
            {1, 42, 70, "3,00"},
            {1, 42, 82, "1.234,56"},
            {1, 45, 2, "TRANSPORTES RAPIDO LTDA"},
            {1, 45, 55, "1"},
            {1, 45, 59, "ABC1234"},
            {1, 45, 75, "99888777000166"},
            {1, 47, 2, "AV BRASIL 500"},
            {1, 47, 48, "VARZEA GRANDE"},
            {1, 47, 70, "MS"},
            {1, 47, 75, "132000111"},
            {1, 49, 10, "3"},
            {1, 49, 20, "CAIXAS"},
            {1, 49, 67, "12,500"},
            {1, 49, 84, "10,500"},
            {1, 52, 2, "OBSERVACAO FISCAL"},
            {1, 56, 1, "GADO ABATIDO NO FRIGORIFICO LORVENTO LTDA "},
            {1, 57, 1, "CUIABA - MT - IE 13.123.456-7"},
            {1, 61, 54, "RG:"},
            {1, 61, 86, "000102"},
            {1, 63, 20, "CLIENTE DE TESTE LTDA"},
            {1, 63, 75, "R$ 1.234,56"},
        }, {{2, 60}, {23, 1}, {52, 2}, {38, 40}}},
    };
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PARAMETROS\" SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1"));
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        // Runs before this round's invoice is inserted, so it touches just the orders already
        // there. In the second round the order left by the first takes its own key as its number
        // before another full invoice brings its order.
        Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = SEQUENCIAL_PEDIDO"));
        const double nota = NotaCheia(1, {{"OBSERVACOES_CORPO", u"CORPO DA NOTA"}});
        // Quantity 1 keeps CAIXAS as the species in both tables; a larger quantity on the last
        // item would turn it into DIVERSOS.
        Produto(nota, 4711, {{"QUANTIDADE", 1.0}});
        Observacao(nota, QStringLiteral("OBSERVACAO FISCAL"));
        Seleciona({nota});
        // The list of dialogs shown grows over both rounds, so its size is taken first and the
        // check is on the growth by one.
        const size_t dialogos = printDialogs.setupsShown.size();
        ASSERT_FALSE(Imprime(f.layout, nota));
        EXPECT_EQ(printDialogs.setupsShown.size(), dialogos + 1);  // one dialog: print (firm) or set-up (north)
        // Documents are counted from zero and pile up over the rounds, so the last index is the
        // one just printed.
        EXPECT_EQ(sessao->saida->SetupAt(Documentos() - 1).columns, f.colunas);
        Posicoes(f.tabela);
        const bool firma = f.layout == impressao_nota_saida_lorvento;
        // Expected type sets in the order of f.fontes: header, item, observation, plain text. The
        // firm's form has its own sets for header and items, while the north form prints both
        // plainly, hence the two zeros.
        const int fontes[] = {firma ? 16 : 0, firma ? 32 : 0, 64, 0};  // observation rows are condensed on both
        for (size_t i = 0; i < f.fontes.size(); ++i)
            EXPECT_EQ(FonteEm(f.fontes[i].first, f.fontes[i].second), fontes[i]) << f.fontes[i].first << ',' << f.fontes[i].second;
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

// The registration as the host's function formats it, "DIVERSOS" for a last
// item of more than one unit, the server's time and the series of the mark; no
// seal line for a company that uses none.
TEST_F(Lorvento, RegistrationSpeciesTimeAndSeal) {
    // State GO with nine digits is printed as 10.123.456-7, so the mask depends on the state and
    // not just on the length.
    const double firma = Nota(1, {}, {{"UF", u"GO"}, {"INSCRICAO_ESTADUAL", u"101234567"}});
    Produto(firma, 101);
    Seleciona({firma});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, firma));
    EXPECT_EQ(At(15, 62), u"10.123.456-7");
    EXPECT_EQ(At(50, 20), u"DIVERSOS");
    // The time changes from run to run, so the check is on the length of hh:mm alone.
    EXPECT_EQ(At(14, 86).size(), 5);  // the server's time, hh:mm
    // The seal switch is not turned on in this test, so row 16 here and row 15 on the north form
    // must stay empty.
    EXPECT_EQ(At(16, 10), u"");
    EXPECT_EQ(Coluna(QStringLiteral("SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), firma)
                  .AsString(), u"1");
    const double norte = Nota(1);
    Produto(norte, 101);
    Seleciona({norte});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, norte));
    EXPECT_EQ(At(14, 86).size(), 5);
    EXPECT_EQ(At(15, 10), u"");
}

// Each case sets the table's last number and a given number, where a given 0 means drawing from
// the table. The firm's form prints the last six digits and the north form the whole number, but
// the stored number is complete on both: 1234567 prints as 234567 on the firm's form and is saved
// as 1234567.
TEST_F(Lorvento, NumbersPastSixDigits) {
    const struct {
        const char* caso;
        void (*layout)(hostabi::TF_Nota_Faturada&);
        double sequencia, informado;
        int linhaCabecalho, linhaCanhoto;
        const char* impresso;
        int fonte;
        double gravado;
    } casos[] = {
        {"firm, drawn 2 000 000", impressao_nota_saida_lorvento, 1999999, 0, 3, 62, "000001", 0, 2000001},
        {"firm, given 1 234 567", impressao_nota_saida_lorvento, 100, 1234567, 3, 62, "234567", 0, 1234567},
        {"firm, drawn 999 999", impressao_nota_saida_lorvento, 999998, 0, 3, 62, "999999", 16, 999999},
        {"north, given 7 654 321", impressao_nota_saida_lorventonorte, 100, 7654321, 2, 61, "7654321", 0, 7654321},
        {"north, drawn 2 000 000", impressao_nota_saida_lorventonorte, 1999999, 0, 2, 61, "2000000", 0, 2000000},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        db::Params p;
        p.Add(QStringLiteral("s"), caso.sequencia);
        // Reset in each round because the previous case left its own number in the table; the draw
        // would otherwise go on from there.
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = :s WHERE CODIGO_EMPRESA = 1"), p);
        const double nota = Nota(1);
        Seleciona({nota});
        // Both fields are written every time, zeros included, since a given number and its
        // advanced counter from the previous case would stay in the session.
        sessao->tela.NumeroInformado = caso.informado;
        sessao->tela.NumeroAtual = caso.informado;
        const auto erro = Imprime(caso.layout, nota);
        ASSERT_FALSE(erro) << erro->toStdString();
        EXPECT_EQ(At(caso.linhaCabecalho, 86), QString::fromLatin1(caso.impresso));
        // On the firm's form the header type 16 goes with numbers of up to six digits, as 999999
        // shows; a seven-digit number is printed in plain type 0.
        EXPECT_EQ(FonteEm(caso.linhaCabecalho, 86), caso.fonte);
        EXPECT_EQ(At(caso.linhaCanhoto, 86), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(Numero(nota), caso.gravado);
        // A given number is also written to the table: with the table at 100 and 1234567 given,
        // the table ends at 1234567, so later draws go on from there.
        EXPECT_EQ(Sequencia(1), caso.gravado);
    }
}

// The table pairs an item count with the row of the first observation line. Ten items are the
// exception on both forms: they start higher than nine, at 29 instead of 35 on the firm's form and
// at 33 instead of 34 on the north one.
TEST_F(Lorvento, BodyObservationStartsWhereTheItemCountPutsIt) {
    const struct {
        void (*layout)(hostabi::TF_Nota_Faturada&);
        int itens, linha;
    } casos[] = {
        {impressao_nota_saida_lorvento, 9, 35},  {impressao_nota_saida_lorvento, 10, 29},
        {impressao_nota_saida_lorvento, 11, 36}, {impressao_nota_saida_lorvento, 13, 37},
        {impressao_nota_saida_lorventonorte, 9, 34}, {impressao_nota_saida_lorventonorte, 10, 33},
        {impressao_nota_saida_lorventonorte, 12, 35}, {impressao_nota_saida_lorventonorte, 14, 36},
    };
    const QString observacao = QStringLiteral("PRIMEIRA PARTE DA OBSERVACAO DO CORPO DA NOTA QUE PASSA DE SESSENTA E UM "
                                              "\"TEXTO ENTRE ASPAS\" FIM");
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.itens << " items, line " << caso.linha);
        const double nota = Nota(1, {{"OBSERVACOES_CORPO", observacao}});
        // Each item gets a product code of its own, from 300 upwards, so the count of rows is
        // exactly the count of the case.
        for (int i = 0; i < caso.itens; ++i) Produto(nota, 300 + i);
        Seleciona({nota});
        ASSERT_FALSE(Imprime(caso.layout, nota));
        // This line holds 58 characters, and a blank with SESSENTA would make it 67. The rest goes
        // to the next row, where the quoted words stay together.
        EXPECT_EQ(At(caso.linha, 11), u"PRIMEIRA PARTE DA OBSERVACAO DO CORPO DA NOTA QUE PASSA DE");
        EXPECT_EQ(At(caso.linha + 1, 11), u"SESSENTA E UM \"TEXTO ENTRE ASPAS\" FIM");
    }
}

// Billing by method E takes the screen's product-only item statement; any other
// method keeps the statement the items query holds (here with its text rows).
TEST_F(Lorvento, BillingMethodEPrintsTheProductRowsAlone) {
    const double nota = Nota(1);
    Produto(nota, 101);
    Texto(nota, {{"DESCRICAO", u"LINHA DE TEXTO"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nota));
    // With the ordinary statement the product takes row 23 and the text row follows on 24; this is
    // the state the second half is compared with.
    EXPECT_EQ(At(24, 7), u"LINHA DE TEXTO");

    // The setting changes between two runs of the same session and invoice, so the form has to
    // look it up again on the second run and not keep the first statement. The invoice is already
    // marked by then and still prints.
    Executa(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CALCULO_FATURAMENTO = 'METODO_E'"));
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nota));
    EXPECT_EQ(At(23, 7), u"PRODUTO 101");
    EXPECT_TRUE(At(24, 7).isEmpty());
}

TEST_F(Lorvento, ObservationRowsPastTheLastLineAreDropped) {
    const double nota = Nota(1);
    Observacao(nota, QString(5, u'X').append(u' ').repeated(40).trimmed());  // 240 characters: five lines of 59
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));
    // Rows 53 to 56 are the four observation rows of the firm's form, each in the condensed type
    // 64.
    for (int linha = 53; linha <= 56; ++linha) {
        EXPECT_FALSE(At(linha, 2).isEmpty()) << linha;
        EXPECT_EQ(FonteEm(linha, 2), 64);
    }
    // Column 2 is where an observation would continue. The plant line of company 1 belongs to
    // column 1 of this same row, so text running on from row 56 would collide with it.
    EXPECT_TRUE(At(57, 2).isEmpty());
}

// Company and order category together decide whether the plant lines print. On the north form
// company 1 has them with category 209 but not with 210, and company 4 has none. A line of 0 in
// the table means that no plant lines are expected.
TEST_F(Lorvento, PlantLinesOfCompaniesOneAndTwoFromTheSettings) {
    const Ajuste registro1("TARVO_LORVENTO_REGISTROPLANTA1", "CUIABA - MT - IE 13.123.456-7");
    const Ajuste registro2("TARVO_LORVENTO_REGISTROPLANTA2", "SINOP - MT - IE 13.765.432-1");
    const struct {
        void (*layout)(hostabi::TF_Nota_Faturada&);
        int empresa, categoria;
        int linha;
        const char* planta;
        const char* registro;
        int fonte;
    } casos[] = {
        {impressao_nota_saida_lorvento, 1, 1, 57, "GADO ABATIDO NO FRIGOIFICO LORVENTO LTDA ", "CUIABA - MT - IE 13.123.456-7", 32},
        {impressao_nota_saida_lorvento, 2, 1, 57, "GADO ABATIDO NO FRIGORIFICO MIRANDEL LTDA ", "SINOP - MT - IE 13.765.432-1", 32},
        {impressao_nota_saida_lorventonorte, 1, 209, 56, "GADO ABATIDO NO FRIGORIFICO LORVENTO LTDA ", "CUIABA - MT - IE 13.123.456-7", 0},
        {impressao_nota_saida_lorventonorte, 1, 210, 0, "", "", 0},
        {impressao_nota_saida_lorventonorte, 4, 1, 0, "", "", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "company " << caso.empresa << ", category " << caso.categoria);
        const double nota = Nota(caso.empresa, {{"SEQUENCIAL_CATEGORIA_PEDIDO", caso.categoria}});
        Seleciona({nota});
        ASSERT_FALSE(Imprime(caso.layout, nota));
        // Without plant lines both rows they would take on the north form, 56 and 57, must be
        // empty; the checks after this block would have no row to look at.
        if (caso.linha == 0) {
            EXPECT_TRUE(At(56, 1).isEmpty());
            EXPECT_TRUE(At(57, 1).isEmpty());
            continue;
        }
        // The plant text ends in a blank, and the comparison includes it, because the reader gives
        // back the text as it was placed.
        EXPECT_EQ(At(caso.linha, 1), QString::fromLatin1(caso.planta));
        EXPECT_EQ(At(caso.linha + 1, 1), QString::fromLatin1(caso.registro));
        EXPECT_EQ(FonteEm(caso.linha, 1), caso.fonte);
    }
}

// Depends on the registration setting of company 2 being absent from the environment, which is why
// no Ajuste is made here. The plant name does not depend on the setting, so row 57 prints and row
// 58 stays empty.
TEST_F(Lorvento, WithoutARegistrationSettingOnlyThePlantLinePrints) {
    const double nota = Nota(2);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));
    EXPECT_EQ(At(57, 1), u"GADO ABATIDO NO FRIGORIFICO MIRANDEL LTDA ");
    EXPECT_TRUE(At(58, 1).isEmpty());
}

TEST_F(Lorvento, DueDatesOfAnAccountCollectionGoAboveOrUnderThePlantLines) {
    const double comPlanta = Nota(1);
    // Category 210 suppresses the plant lines on the north form, which moves the due dates from
    // row 55, just above them, to row 57.
    const double semPlanta = Nota(1, {{"SEQUENCIAL_CATEGORIA_PEDIDO", 210}});
    CobrancaEmConta(comPlanta);
    CobrancaEmConta(semPlanta);
    // Every date is followed by two blanks, the last one included, so the expected text ends with
    // them.
    const QString vencimentos = QStringLiteral("Venc. 10/01/2027  Venc. 20/01/2027  ");
    Seleciona({comPlanta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, comPlanta));
    EXPECT_EQ(At(55, 1), vencimentos);
    EXPECT_EQ(FonteEm(55, 1), 64);
    Seleciona({semPlanta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, semPlanta));
    EXPECT_EQ(At(57, 1), vencimentos);
}

TEST_F(Lorvento, CancelledGatesPrintAndWriteNothing) {
    const double nota = Nota(1);
    Seleciona({nota});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };

    // The two forms answer a cancelled dialog differently: the firm's form just returns, while the
    // north form ends with Abort, which a caller has to expect. In both cases no document, mark or
    // number may remain.
    EXPECT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));  // returns normally
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Imprime(impressao_nota_saida_lorventonorte, nota), u"Abort");
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);

    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"F");
    EXPECT_EQ(Sequencia(1), 100);
}

TEST_F(Lorvento, EmptySelectionStillAsksThenWritesNothing) {
    // The invoice exists but is never selected. Passing its key to Imprime is not enough to print
    // it, since the run follows the selection; the dialog still appears once for each form.
    const double nota = Nota(1);
    for (auto layout : {impressao_nota_saida_lorvento, impressao_nota_saida_lorventonorte}) {
        EXPECT_FALSE(Imprime(layout, nota));
        EXPECT_EQ(Situacao(nota), u"F");
    }
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);
    EXPECT_EQ(Sequencia(1), 100);
}

// A previewed invoice is not printed yet: numbered, shown, but neither marked nor
// stored as the company's last number; an already printed one keeps its number.
TEST_F(Lorvento, PreviewAndAlreadyPrintedInvoicesAreNotMarked) {
    const double nova = Nota(1);
    const double impressa = Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 55}});
    Seleciona({nova, impressa});
    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = true;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nova));
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    // The pages of the preview are joined into one text, so the two numbers are found wherever the
    // form puts them: 55 kept by the printed invoice, 101 drawn for the new one.
    const QString paginas = printDialogs.previews[0].grid.join(u'\n');
    EXPECT_TRUE(paginas.contains(u"000055"));
    EXPECT_TRUE(paginas.contains(u"000101"));
    EXPECT_EQ(Situacao(nova), u"F");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_EQ(Numero(impressa), 55);

    printDialogs.onSetup = {};
    // Both the dialog hook and the printer's preview option are put back, so that the second run
    // prints for real and marks the invoice.
    sessao->tela.RDprint().OpcoesPreview.Preview = false;
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nova));
    EXPECT_EQ(Situacao(nova), u"I");
    EXPECT_EQ(Numero(nova), 101);  // the previewed number drawn again
    EXPECT_EQ(Numero(impressa), 55);
    EXPECT_EQ(Sequencia(1), 101);
}

// A stale given number that a printed invoice of the company already carries
// stops the run before the invoice is placed: the invoices before it print.
TEST_F(Lorvento, NumberAlreadyOnAPrintedInvoiceStopsTheRunBeforeItPrints) {
    // Occupies number 8. The given number starts at 7, so the first invoice passes and the second
    // would receive 8, which is where the run must stop.
    Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 8}});
    const double primeira = Nota(1, {{"NOTA_SAIDA", 1}});
    const double segunda = Nota(1, {{"NOTA_SAIDA", 2}});
    Seleciona({primeira, segunda});
    sessao->tela.NumeroInformado = 7;
    sessao->tela.NumeroAtual = 7;
    const auto erro = Imprime(impressao_nota_saida_lorvento, primeira);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"8")) << erro->toStdString();
    // The mark is made invoice by invoice: the first one stays printed with 7 although the run
    // ends in an error, and the second keeps its old state.
    EXPECT_EQ(Situacao(primeira), u"I");
    EXPECT_EQ(Numero(primeira), 7);
    EXPECT_EQ(Situacao(segunda), u"F");
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(NaPagina(1, 3, 86), u"000007");
    EXPECT_TRUE(NaPagina(2, 3, 86).isEmpty());
    // The document has to be closed on the error path too, or the next print would find one still
    // open.
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

// From the number drawn to its mark the number table stays locked: another
// workstation can neither mark the same number nor draw one in between.
TEST_F(Lorvento, NoOtherWorkstationMarksOrDrawsWhileAnInvoiceIsComposed) {
    const double minha = Nota(1);
    const double outra = Nota(1);
    QTemporaryDir pasta;
    // The database is copied to a file so that two separate connections can open the same data and
    // compete for its lock.
    const QString arquivo = CopiaEmArquivo(pasta);
    db::Connection estacaoA, estacaoB;
    for (db::Connection* c : {&estacaoA, &estacaoB}) Conecta(*c, arquivo);
    // Both sessions run on one thread, so the first cannot release its lock while the second
    // waits. A wait of 50 milliseconds makes the second give up quickly instead of holding the
    // test.
    estacaoB.SetBusyTimeout(50);
    notafixture::Sessao a(estacaoA), b(estacaoB);
    a.tela.Seleciona({minha});  // a session's key list is its own
    // The fixture's constructor wired the printer of its own session; this session is a new one
    // and needs its recording output set as well.
    a.tela.RDprint4().SetSaida(a.saida);
    std::optional<QString> erroB;
    // The weight query opens while the invoice is being composed, after its number was drawn and
    // before it is marked. Its event is therefore the moment at which the second workstation tries
    // to step in.
    a.tela.Q_PesoNota().BeforeOpen = [&](db::DataSet&) {
        // A value in erroB means the attempt was already made, so a further opening of the query
        // does not repeat it.
        if (erroB) return;
        db::Query& marca = b.tela.Q_Atualiza_Nota();
        const std::pair<const char*, db::Value> valores[] = {
            {"nota", 101}, {"empresa", 1}, {"sequencial_pedido", outra}, {"sequencial_nota_saida", outra}};
        for (const auto& [nome, valor] : valores) marca.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        try {
            marca.ExecSQL();
            // An empty text records that the mark went through, a filled one why it failed, and no
            // value at all that the event never ran. The two checks after the run tell these cases
            // apart.
            erroB = QString();
        } catch (const std::exception& e) {
            erroB = QString::fromUtf8(e.what());
        }
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, minha, &a));
    ASSERT_TRUE(erroB);
    EXPECT_FALSE(erroB->isEmpty());  // B waited for the lock and gave up
    ASSERT_EQ(a.saida->Count(), 1);
    db::Query q(a.tela.Q_Imprime_Nota().GetDatabase());
    q.SQL().Add(QStringLiteral("SELECT COUNT(*) N FROM TARVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = 101 AND SITUACAO = 'I'"));
    q.Open();
    // Exactly one printed invoice carries 101: the first session finished its mark, and the second
    // left none behind.
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

// Needs no database, so it is a plain TEST. A line may fill the width exactly, as aaa bbb does at
// 7, and the blank or tab at the break is dropped. A word or quoted part longer than the width
// stays whole, and an empty text gives no line. In the apostrophe case the quote opened in it's
// closes before long, so the break falls after long; the one after one opens another that never
// closes, which keeps yes on that line.
TEST(QuebraTexto, BreaksAtBlanksAndTabsNeverInsideQuotes) {
    using U_Formulario_Lorvento::QuebraTexto;
    const struct {
        const char* texto;
        int largura;
        QStringList linhas;
    } casos[] = {
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa\tbbb", 4, {"aaa", "bbb"}},
        {"um \"dois tres\" quatro", 8, {"um", "\"dois tres\"", "quatro"}},
        {"it's a 'long one' yes", 6, {"it's a 'long", "one' yes"}},  // an apostrophe opens a quote too
        {"palavragrande x", 5, {"palavragrande", "x"}},
        {"", 5, {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(QuebraTexto(QString::fromUtf8(caso.texto), caso.largura), caso.linhas) << caso.texto;
}

}  // namespace
