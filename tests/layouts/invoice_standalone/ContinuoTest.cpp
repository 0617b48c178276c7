// The continuous stand-alone forms (Cumbrel_Continuo, Cumbrel_Perudal,
// Cumbrel_Rosteiro, TesmundoOrquelo): where each page ends and how the running
// total is carried, the blocks of the first and the last page, and the runs they
// hand over or give up.
#include "AvulsaFixture.h"
#include "U_ImpressaoNotaAvulsaTesmundoOrquelo.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro.h"
#include "platform/db/Params.h"

namespace {

using avulsafixture::AvulsaFixture;
using avulsafixture::ColumnValues;
using U_Impressao_Nota_Avulsa::Procedimento;

const QString kATransportar = QStringLiteral("A TRANSPORTAR....           ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE....           ");

struct Forma {
    const char* nome;
    Procedimento layout;
    int limite;          // grid lines of the first page
    int primeira;        // its first grid line
    int continuacao;     // grid lines of a continued page, after the brought-forward line
    int colunaDescricao, colunaNota;
    int linhaTotais, colunaTotalProdutos;  // a box the continued page stars
    int linhaNumero, colunaNumero;         // the number in the page header
    int linhaUltimaMascara, colunaUltimaMascara;  // the last box starred (volumes, weights)
};
const Forma kContinuo{"Continuo", U_Impressao_Nota_Avulsa_Cumbrel_Continuo::impressao_nota_avulsa_cumbrel_continuo,
                      25, 28, 24, 14, 14, 57, 145, 4, 149, 67, 151};
const Forma kPerudal{"Perudal", U_Impressao_Nota_Avulsa_Cumbrel_Perudal::impressao_nota_avulsa_cumbrel_perudal,
                     24, 28, 23, 10, 10, 53, 145, 1, 147, 65, 145};
const Forma kRosteiro{"Rosteiro", U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro::impressao_nota_avulsa_cumbrel_rosteiro,
                      24, 27, 23, 14, 14, 52, 145, 3, 147, 62, 149};
const Forma kTesmundo{"TesmundoOrquelo", U_ImpressaoNotaAvulsaTesmundoOrquelo::ImpressaoNotaAvulsaTesmundoOrquelo,
                      32, 24, 31, 10, 11, 59, 150, 3, 147, 68, 150};
const Forma kFormas[] = {kContinuo, kPerudal, kRosteiro, kTesmundo};

class Continuo : public AvulsaFixture {
protected:
    // An invoice of `itens` items of one grid line each, worth 10 apiece.
    double NotaDeItens(int itens, const ColumnValues& nota = {}) {
        const double chave = Nota(1, 801, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 10.0}});
        return chave;
    }
    void Sif(int empresa, const db::Value& sif) {
        db::Params p;
        p.Add(QStringLiteral("sif"), sif);
        p.Add(QStringLiteral("empresa"), empresa);
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET SIF = :sif WHERE CODIGO_EMPRESA = :empresa"), p);
    }
};

// A page holds its limit of grid lines; one more carries the total to a page that
// repeats the header, and a continued page holds one line less than the first.
TEST_F(Continuo, EachFormBreaksAfterItsLimitAndCarriesTheTotal) {
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const int carrega = f.primeira + f.limite;  // the carried-forward line
        const int de = f.primeira;                  // the brought-forward line of a continued page
        const int ultima = f.primeira + f.limite - 1;

        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(f.limite)}));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(ultima, f.colunaDescricao), QStringLiteral("ITEM %1").arg(f.limite));
        EXPECT_TRUE(At(carrega, 10).isEmpty());
        EXPECT_EQ(At(f.linhaTotais, f.colunaTotalProdutos), u"1.234,56");

        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(f.limite + 1)}));
        EXPECT_EQ(Paginas(), 2);
        const QString total = QStringLiteral("%1,00").arg(10 * f.limite);
        EXPECT_EQ(At(carrega, 10, 1), kATransportar + total);
        EXPECT_EQ(At(f.linhaTotais, f.colunaTotalProdutos, 1), u"********");
        EXPECT_EQ(At(f.linhaUltimaMascara, f.colunaUltimaMascara, 1), u"********");
        EXPECT_EQ(At(de, 10, 2), kDeTransporte + total);
        EXPECT_EQ(At(de + 1, f.colunaDescricao, 2), QStringLiteral("ITEM %1").arg(f.limite + 1));
        EXPECT_EQ(At(f.linhaTotais, f.colunaTotalProdutos, 2), u"1.234,56");
        EXPECT_EQ(At(f.linhaNumero, f.colunaNumero, 2), u"000801");  // the header again

        const int tres = f.limite + f.continuacao + 1;
        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(tres - 1)}));
        EXPECT_EQ(Paginas(), 2) << "a continued page holds " << f.continuacao;
        EXPECT_EQ(At(ultima, f.colunaDescricao, 2), QStringLiteral("ITEM %1").arg(tres - 1));
        ASSERT_FALSE(Imprime(f.layout, {NotaDeItens(tres)}));
        EXPECT_EQ(Paginas(), 3);
        EXPECT_EQ(At(carrega, 10, 2), kATransportar + QStringLiteral("%1,00").arg(10 * (tres - 1)));
        EXPECT_EQ(At(de + 1, f.colunaDescricao, 3), QStringLiteral("ITEM %1").arg(tres));
    }
}

// The total includes an item once its row is placed, so a break on its second
// description piece carries it; descriptions cut into pieces of 45.
TEST_F(Continuo, ABreakInsideADescriptionCarriesThatItem) {
    const double nota = Nota(1, 801);
    for (int i = 1; i <= 24; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 0.0}});
    const QString descricao = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    Item(nota, descricao, {{"VALOR_TOTAL", 1234.5}});
    ASSERT_FALSE(Imprime(kContinuo.layout, {nota}));
    EXPECT_EQ(At(52, 14, 1), QString(45, u'A'));
    EXPECT_EQ(At(52, 140, 1), u"  1.234,50");
    EXPECT_EQ(At(53, 10, 1), kATransportar + u"1.234,50"_qs);
    EXPECT_EQ(At(28, 10, 2), kDeTransporte + u"1.234,50"_qs);
    EXPECT_EQ(At(29, 14, 2), QString(45, u'B'));
    EXPECT_EQ(At(30, 14, 2), QString(10, u'C'));
}

// The body observation, the ICMS notes and the CIF freight clause take grid lines
// too; Perudal has no clause, and the freight the customer pays stays in the totals.
TEST_F(Continuo, NotesAndFreightClauseTakeGridLines) {
    ObservacaoIcms(QString(150, u'N'));
    const struct {
        const Forma& f;
        const char* tipo;
        int colunaClausula;  // 0: no clause
        int linhaFrete, colunaFrete;
        const char* frete;
    } casos[] = {
        {kContinuo, "C", 11, 59, 19, "0,00"},
        {kContinuo, "F", 0, 59, 19, "150,00"},
        {kPerudal, "C", 0, 56, 19, "0,00"},
        {kPerudal, "F", 0, 56, 19, "150,00"},
        {kRosteiro, "C", 11, 54, 19, "0,00"},
        {kTesmundo, "C", 11, 61, 17, "0,00"},
        {kTesmundo, "F", 0, 61, 17, "150,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.f.nome) + caso.tipo);
        const double nota = Nota(1, 801, {{"TIPO_FRETE", QString::fromLatin1(caso.tipo)}, {"FRETE", 150.0},
                                          {"OBSERVACOES_CORPO", QString(160, u'O')}});
        Item(nota, u"ITEM"_qs);
        ASSERT_FALSE(Imprime(caso.f.layout, {nota}));
        const int item = caso.f.primeira;
        EXPECT_EQ(At(item + 1, 7), QString(150, u'O'));
        EXPECT_EQ(At(item + 2, 7), QString(10, u'O'));
        EXPECT_EQ(At(item + 3, caso.f.colunaNota), QString(145, u'N'));
        EXPECT_EQ(At(item + 4, caso.f.colunaNota), QString(5, u'N'));
        const QString clausula = caso.colunaClausula ? At(item + 5, caso.colunaClausula) : QString();
        if (caso.colunaClausula) {
            EXPECT_TRUE(clausula.endsWith(u"......FRETE R$ 150,00")) << clausula.toStdString();
        }
        for (int coluna : {10, 11}) EXPECT_EQ(At(item + 5, coluna).isEmpty(), coluna != caso.colunaClausula);
        EXPECT_EQ(At(caso.linhaFrete, caso.colunaFrete), QString::fromLatin1(caso.frete));
    }
}

// How many receivables each form has room for, and where.
TEST_F(Continuo, ReceivablesUpToEachFormsRoom) {
    const struct {
        const Forma& f;
        int titulos;
        std::vector<std::pair<int, int>> lugares;  // line, column of each printed number by due date
    } casos[] = {
        {kContinuo, 6, {{21, 107}, {22, 107}, {23, 107}, {24, 107}}},
        {kPerudal, 9, {{22, 22}, {23, 22}, {24, 22}, {25, 22}, {22, 50}, {23, 50}, {24, 50}, {25, 50}}},
        {kRosteiro, 7, {{19, 107}, {20, 107}, {21, 107}, {22, 107}, {23, 107}, {24, 107}}},
        {kTesmundo, 7, {{18, 107}, {19, 107}, {20, 107}, {21, 107}, {22, 107}, {23, 107}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.f.nome);
        const double nota = Nota(1, 801);
        // Entered latest first: the forms take them by due date.
        for (int i = caso.titulos; i >= 1; --i) Titulo(nota, QStringLiteral("7-%1").arg(i), 100 * i, i);
        ASSERT_FALSE(Imprime(caso.f.layout, {nota}));
        for (std::size_t i = 0; i < caso.lugares.size(); ++i)
            EXPECT_EQ(At(caso.lugares[i].first, caso.lugares[i].second), QStringLiteral("7-%1").arg(i + 1)) << i;
        const auto [linha, coluna] = caso.lugares.back();
        EXPECT_TRUE(At(linha + 1, coluna).isEmpty());
    }
}

// The amount in words from the line after each form's start; Perudal prints none,
// a total of 0 prints no line, a negative total ends the run with the component's
// error before anything is marked.
TEST_F(Continuo, AmountInWords) {
    const struct {
        const Forma& f;
        double total;
        int linha;  // 0: no words
    } casos[] = {
        {kContinuo, 987654.32, 20}, {kRosteiro, 1234.56, 19}, {kTesmundo, 1234.56, 19},
        {kPerudal, 1234.56, 0},     {kTesmundo, 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.f.nome) + std::to_string(caso.total));
        ASSERT_FALSE(Imprime(caso.f.layout, {Nota(1, 801, {{"VALOR_TOTAL", caso.total}})}));
        if (caso.linha == 0) {
            for (int linha = 18; linha <= 21; ++linha) EXPECT_TRUE(At(linha, 17).isEmpty()) << linha;
            continue;
        }
        EXPECT_TRUE(At(caso.linha - 1, 17).isEmpty());
        EXPECT_TRUE(At(caso.linha, 17).startsWith(caso.total > 1e5 ? u"NOVECENTOS" : u"UM MIL"));
    }
    const double negativa = Nota(1, 801, {{"VALOR_TOTAL", -1.0}});
    const std::optional<QString> erro = Imprime(kTesmundo.layout, {negativa});
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"extenso")) << erro->toStdString();
    EXPECT_EQ(Situacao(negativa), u"A");
}

TEST_F(Continuo, ProducerLineByForm) {
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 9}, {"RAZAO_SOCIAL", u"CUMBREL ALIMENTOS 9"}, {"SIF", u"19"}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", 9}, {"SEQUENCIA_NOTA", 100}});
    const struct {
        const Forma& f;
        int empresa;
        bool semSif;
        int linha;
        const char* texto;
    } casos[] = {
        {kRosteiro, 9, false, 64, "MERCADORIA PRODUZIDA POR QUENDRA. IND. COM. ALIM. LTDA. SIF 19"},
        {kContinuo, 9, false, 71, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 9 SIF 19"},
        {kPerudal, 6, false, 68, "MERCADORIA PRODUZIDA POR IND. COM. ALIM. TORMINA LTDA SIF 16"},
        {kRosteiro, 15, false, 64, ""},
        {kContinuo, 1, true, 71, ""},
        {kTesmundo, 2, false, 71, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 2 SIF 12"},
        {kTesmundo, 1, true, 71, "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.f.nome) + std::to_string(caso.empresa));
        Sif(caso.empresa, caso.semSif ? db::Value() : db::Value(QStringLiteral("1%1").arg(caso.empresa)));
        ASSERT_FALSE(Imprime(caso.f.layout, {Nota(caso.empresa, 801)}));
        EXPECT_EQ(At(caso.linha, 3), QString::fromLatin1(caso.texto));
    }
}

// Continuo four classifications a line from column 88; Perudal and Rosteiro one a
// line at column 3.
TEST_F(Continuo, Classifications) {
    const struct {
        const Forma& f;
        std::vector<std::pair<int, int>> lugares;
    } casos[] = {
        {kContinuo, {{76, 88}, {76, 104}, {76, 120}, {76, 136}, {77, 88}}},
        {kPerudal, {{73, 3}, {74, 3}, {75, 3}}},
        {kRosteiro, {{71, 3}, {72, 3}, {73, 3}}},
    };
    for (int i = 1; i <= 5; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QStringLiteral("010%1").arg(i)}, {"CODIGO_NCM", u"0201"}});
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", 9000 + i}, {"CODIGO_PRODUTO", 9000 + i}, {"ID_CLASSIFICACAO_FISCAL", i}});
    }
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.f.nome);
        const double nota = Nota(1, 801);
        for (std::size_t i = 1; i <= caso.lugares.size(); ++i) Item(nota, u"ITEM"_qs, {{"CODIGO_PRODUTO", 9000 + int(i)}});
        ASSERT_FALSE(Imprime(caso.f.layout, {nota}));
        QStringList impressas;
        for (const auto& [linha, coluna] : caso.lugares) impressas << At(linha, coluna);
        impressas.sort();
        QStringList esperadas;
        for (std::size_t i = 1; i <= caso.lugares.size(); ++i) esperadas << QStringLiteral("010%1-0201").arg(i);
        EXPECT_EQ(impressas, esperadas);
    }
}

// Rosteiro prints the number a third time under the totals of the last page only.
TEST_F(Continuo, RosteiroNumbersTheLastPageThrice) {
    ASSERT_FALSE(Imprime(kRosteiro.layout, {NotaDeItens(25)}));
    ASSERT_EQ(Paginas(), 2);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(3, 147, pagina), u"000801");
        EXPECT_EQ(At(83, 147, pagina), u"000801");
        EXPECT_EQ(At(69, 108, pagina), pagina == 2 ? u"000801"_qs : QString());
    }
    EXPECT_EQ(At(51, 10, 1), kATransportar + u"240,00"_qs);  // above the totals row on 52
}

// The Cumbrel forms hand a run of company 4 or 5 to that plant's form; a
// cancelled set-up prints and marks nothing.
TEST_F(Continuo, HandOverAndCancelledSetUp) {
    for (const Forma& f : {kContinuo, kPerudal, kRosteiro}) {
        SCOPED_TRACE(f.nome);
        for (const auto& [empresa, linhaNumero] : {std::pair{4, 3}, std::pair{5, 2}}) {
            const double nota = Nota(empresa, 2304);
            EXPECT_EQ(Imprime(f.layout, {nota}), u"Abort"_qs);
            EXPECT_EQ(At(linhaNumero, 120), u"002304");  // the plant's place for the number
            EXPECT_EQ(Situacao(nota), u"I");
        }
    }
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double nota = NotaDeItens(40);
        const int antes = Documentos();
        EXPECT_EQ(Imprime(f.layout, {nota}), u"Abort"_qs);
        EXPECT_EQ(Documentos(), antes);
        EXPECT_EQ(Situacao(nota), u"A");
    }
}

}  // namespace
