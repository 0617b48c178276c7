// The Astomar firm's stand-alone forms (Astomar, Astomar_Quimica for company 6,
// AstomarCP): long invoices over further forms, the value-line rule, the closing
// blocks, the company-6 hand-over and the print dialog.
#include "AvulsaFixture.h"

#include <array>

#include "U_Impressao_Nota_Avulsa_Astomar.h"
#include "U_Impressao_Nota_Avulsa_AstomarCP.h"
#include "U_Impressao_Nota_Avulsa_Astomar_Quimica.h"
#include "U_Transporte.h"

namespace {

using U_Impressao_Nota_Avulsa_Astomar::impressao_nota_avulsa_astomar;
using U_Impressao_Nota_Avulsa_AstomarCP::impressao_nota_avulsa_astomarcp;
using U_Impressao_Nota_Avulsa_Astomar_Quimica::impressao_nota_avulsa_astomar_quimica;

class Astomar : public avulsafixture::AvulsaFixture {
protected:
    // An invoice of `empresa` with `itens` product items "ITEM 1", ... of 52.50.
    double NotaComItens(int itens, int empresa = 1, const testsupport::ColumnValues& nota = {},
                        const testsupport::ColumnValues& cliente = {}) {
        const double chave = Nota(empresa, ++numero_, nota, cliente);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i), {{"TIPO", u"P"}});
        return chave;
    }
    // The texts of a page of the last document that start with `inicio`.
    int Conta(const QString& inicio, int pagina) const {
        int vezes = 0;
        for (const print::CapturedText& t : saida->Texts())
            if (t.document == saida->Count() - 1 && t.page == pagina && t.text.startsWith(inicio)) ++vezes;
        return vezes;
    }

    // The lines of the first page of the last document that hold `texto` at column 2.
    std::vector<int> Linhas(const QString& texto) const {
        std::vector<int> linhas;
        for (const print::CapturedText& t : saida->Texts())
            if (t.document == saida->Count() - 1 && t.page == 1 && t.column == 2 && t.text == texto) linhas.push_back(t.line);
        return linhas;
    }

private:
    double numero_ = 700;
};

// Where the items, the carry-over lines and the next form fall, by form: Astomar
// 12 a form (11 after a brought-forward line), Astomar_Quimica 13, AstomarCP 10.
TEST_F(Astomar, ItemsFillTheFormAndAFullFormGoesOn) {
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int itens, paginas;
        int ultimaPrimeira;  // the line of the first form's last item
        int colunaDescricao;
        int deTransporte;    // its line on the second form (0: one form)
    } casos[] = {
        {"Astomar 12", impressao_nota_avulsa_astomar, 12, 1, 31, 12, 0},
        {"Astomar 13", impressao_nota_avulsa_astomar, 13, 2, 31, 12, 21},
        {"Quimica 13", impressao_nota_avulsa_astomar_quimica, 13, 1, 32, 22, 0},
        {"Quimica 14", impressao_nota_avulsa_astomar_quimica, 14, 2, 32, 22, 20},
        {"CP 10", impressao_nota_avulsa_astomarcp, 10, 1, 33, 12, 0},
        {"CP 11", impressao_nota_avulsa_astomarcp, 11, 2, 33, 12, 25},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(caso.itens);
        ASSERT_EQ(Imprime(caso.layout, {nota}), std::nullopt);
        ASSERT_EQ(Paginas(), caso.paginas);
        const int cheias = caso.paginas == 1 ? caso.itens : caso.itens - 1;
        EXPECT_EQ(At(caso.ultimaPrimeira, caso.colunaDescricao), QStringLiteral("ITEM %1").arg(cheias));
        if (caso.deTransporte == 0) {
            EXPECT_EQ(Conta(u"A TRANSPORTAR"_qs, 1), 0);
            continue;
        }
        EXPECT_EQ(At(caso.ultimaPrimeira + 1, 28), U_Transporte::ATransportar(52.5 * cheias));
        EXPECT_EQ(At(caso.deTransporte, 10, 2), U_Transporte::DeTransporte(52.5 * cheias));
        EXPECT_EQ(At(caso.deTransporte + 1, caso.colunaDescricao, 2), QStringLiteral("ITEM %1").arg(caso.itens));
    }
}

// The form left behind: its boxes starred and the number at its foot in expanded
// type; the next repeats the head; the closing blocks on the last form only.
TEST_F(Astomar, FormLeftBehindIsStarredAndTheHeadRepeats) {
    const double nota = NotaComItens(13, 1, {{"NOTA_SAIDA", 4321}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    const std::pair<int, int> caixas[] = {{39, 12}, {41, 138}, {44, 2}, {46, 128}, {48, 142}};
    for (const auto& [linha, coluna] : caixas) EXPECT_TRUE(At(linha, coluna).startsWith(u"**")) << linha << "," << coluna;
    EXPECT_EQ(At(62, 142), u"004321");
    EXPECT_EQ(Fonte(62, 142), 8);
    EXPECT_TRUE(At(61, 30).isEmpty());
    EXPECT_EQ(At(4, 144, 2), u"004321");
    EXPECT_EQ(At(12, 2, 2), At(12, 2, 1));
    EXPECT_EQ(At(41, 138, 2), u"1.234,56");
    EXPECT_TRUE(At(61, 30, 2).startsWith(u"Cliente: "));

    // AstomarCP's district moves from column 79 to 90 on the further forms.
    const double cp = NotaComItens(11);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomarcp, {cp}), std::nullopt);
    EXPECT_EQ(At(19, 79, 1), u"CENTRO");
    EXPECT_EQ(At(19, 90, 2), u"CENTRO");
    EXPECT_TRUE(At(19, 79, 2).isEmpty());
    EXPECT_TRUE(At(42, 12, 1).startsWith(u"**"));
    EXPECT_EQ(At(63, 144, 1), At(63, 144, 2));
}

// 23 items: 12 on the first form, 11 on the second, and a third whose item area
// holds only the brought-forward line.
TEST_F(Astomar, TwentyThreeItemsTakeThreeForms) {
    const double nota = NotaComItens(23);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(32, 28, 1), U_Transporte::ATransportar(52.5 * 12));
    EXPECT_EQ(At(32, 12, 2), u"ITEM 23");
    EXPECT_EQ(At(33, 28, 2), U_Transporte::ATransportar(52.5 * 23));
    EXPECT_EQ(At(21, 10, 3), U_Transporte::DeTransporte(52.5 * 23));
    EXPECT_EQ(Conta(u"ITEM"_qs, 3), 0);
}

// Descriptions of several lines count as they print: the forms break as often as
// the lines need, one carried-forward line a form, however few the item rows.
TEST_F(Astomar, EveryFullFormBreaksHoweverManyFormsTheRowsGave) {
    const double nota = NotaComItens(0);
    for (int i = 0; i < 10; ++i) Item(nota, QString(80, u'A') + QStringLiteral("C%1").arg(i), {{"TIPO", u"P"}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    for (int pagina : {1, 2}) EXPECT_EQ(Conta(u"A TRANSPORTAR"_qs, pagina), 1) << pagina;
    EXPECT_EQ(Conta(u"C9"_qs, 3), 1);
}

// Astomar's value line: a product ("P") with a quantity and a description of up
// to 200 characters prints its values and 40 characters a line; any other item
// prints its code and 140 characters a line, at most ten, and adds nothing.
TEST_F(Astomar, OnlyProductLinesCarryValues) {
    const struct {
        const char* nome;
        testsupport::ColumnValues item;
        int tamanho;  // of the description
        std::vector<int> linhas;  // characters on each line from 20
        bool valor;
    } casos[] = {
        {"value 150", {{"TIPO", u"P"}}, 150, {40, 40, 40, 30}, true},
        {"quantity 0", {{"TIPO", u"P"}, {"QUANTIDADE", 0.0}}, 20, {20}, false},
        {"service", {{"TIPO", u"S"}}, 20, {20}, false},
        {"201 characters", {{"TIPO", u"P"}}, 201, {140, 61}, false},
        {"1500 characters", {{"TIPO", u"S"}}, 1500, {140, 140, 140, 140, 140, 140, 140, 140, 140, 140}, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(0);
        Item(nota, QString(caso.tamanho, u'D'), caso.item);
        ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
        EXPECT_EQ(At(20, 2), u"   9001");
        for (size_t i = 0; i < caso.linhas.size(); ++i) EXPECT_EQ(At(20 + int(i), 12).size(), caso.linhas[i]) << i;
        EXPECT_TRUE(At(20 + int(caso.linhas.size()), 12).isEmpty());
        EXPECT_EQ(At(20, 120).isEmpty(), !caso.valor);
    }
    // The carried total holds the value lines only: 12 services then one product
    // bring nothing forward at the top of the second form, which takes 12 lines
    // from 21; the brought-forward line follows the product.
    const double nota = NotaComItens(0);
    for (int i = 1; i <= 12; ++i) Item(nota, QStringLiteral("SERVICO %1").arg(i), {{"TIPO", u"S"}});
    Item(nota, QStringLiteral("PRODUTO"), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9999}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(32, 28), U_Transporte::ATransportar(0));
    EXPECT_EQ(At(21, 12, 2), u"PRODUTO");
    EXPECT_EQ(At(22, 10, 2), U_Transporte::DeTransporte(52.5));
}

// A customer abroad: the zero tax id and "ISENTO".
TEST_F(Astomar, CustomerAbroadPrintsZeroTaxIdAndExempt) {
    const double nota = NotaComItens(1, 1, {}, {{"TIPO_PESSOA", u"E"}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    EXPECT_EQ(At(12, 104), u"00.000.000/0000-00");
    EXPECT_EQ(At(16, 106), u"ISENTO");
}

// An ICMS note of 400 characters in pieces of 139, 159 and 102 from line 32;
// additional observations of 500 characters: seven lines from 50 without taxes
// by nature, five from 53 (to 57) under them.
TEST_F(Astomar, NotesAndAdditionalObservationsInPieces) {
    ObservacaoIcms(QString(400, u'N'));
    const double nota = NotaComItens(0, 1, {{"OBSERVACOES_ADICIONAIS", QString(500, u'O')}});
    Item(nota, QStringLiteral("CARNE"), {{"TIPO", u"P"}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    EXPECT_EQ(At(32, 6).size(), 139);
    EXPECT_EQ(At(33, 6).size(), 159);
    EXPECT_EQ(At(34, 6).size(), 102);
    EXPECT_EQ(Linhas(QString(70, u'O')), (std::vector<int>{50, 51, 52, 53, 54, 55, 56}));

    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 1}, {"CODIGO_TIPO_TRIBUTACAO", 1},
               {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0},
               {"IMPOSTO_DEBITADO", 120.0}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    EXPECT_TRUE(At(50, 2).startsWith(u"Nat. Op."));
    EXPECT_EQ(At(51, 2), u"   5101");
    EXPECT_EQ(Linhas(QString(70, u'O')), (std::vector<int>{53, 54, 55, 56, 57}));
}

// Two invoices of a run: the second starts afresh on its own form.
TEST_F(Astomar, SecondInvoiceStartsAfresh) {
    const double longa = NotaComItens(13);
    const double curta = NotaComItens(1);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {longa, curta}), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(20, 12, 3), u"ITEM 1");
    EXPECT_EQ(Conta(u"A TRANSPORTAR"_qs, 3) + Conta(u"DE TRANSPORTE"_qs, 3), 0);
    EXPECT_EQ(Situacao(longa), u"I");
    EXPECT_EQ(Situacao(curta), u"I");
}

// Astomar_Quimica: the ICMS notes one line below two item lines, at 35 below
// three; the regime's notes only for a customer under the regime.
TEST_F(Astomar, QuimicaNotesByLineAndRegime) {
    ObservacaoIcms(QStringLiteral("NOTA GERAL"));
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ITEM_GRUPO_ICMS\" SET REGIME_RICMS_DECRETO_49113 = 0;"));
    // Product 9002's group has a note for the regime only.
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
              {{"SEQUENCIAL_GRUPO_ICMS", 2}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
               {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"OBSERVACAO", u"NOTA DO REGIME"}, {"REGIME_RICMS_DECRETO_49113", 1}});
    db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"), {{"SEQUENCIAL_PRODUTO", 9002}, {"CODIGO_PRODUTO", 9002}, {"SEQUENCIAL_GRUPO_ICMS", 2}});
    const struct {
        const char* nome;
        int itens, regime, linha;
        bool notaRegime;
    } casos[] = {
        {"two items", 2, 0, 23, false},
        {"three items", 3, 1, 35, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(0, 6, {}, {{"REGIME_RICMS_DECRETO_49113", caso.regime}});
        for (int i = 0; i < caso.itens; ++i) Item(nota, QStringLiteral("CARNE"), {{"CODIGO_PRODUTO", 9001 + i % 2}});
        ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar_quimica, {nota}), std::nullopt);
        EXPECT_EQ(Conta(u"NOTA GERAL"_qs, 1), 1);
        EXPECT_EQ(Conta(u"NOTA DO REGIME"_qs, 1), caso.notaRegime ? 1 : 0);
        const QString primeira = caso.notaRegime ? At(caso.linha, 6) + At(caso.linha + 1, 6) : At(caso.linha, 6);
        EXPECT_TRUE(primeira.contains(u"NOTA GERAL")) << primeira.toStdString();
    }
}

// Astomar_Quimica's due-date line at (56, 5): the label alone without
// receivables; with two dates whose first group holds the second row, the label,
// " / " and each date.
TEST_F(Astomar, QuimicaDueDateLine) {
    const double sem = NotaComItens(1, 6);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar_quimica, {sem}), std::nullopt);
    EXPECT_EQ(At(56, 5), u"Data Vencimento: ");

    const double duas = NotaComItens(1, 6);
    Titulo(duas, QStringLiteral("1-2"), 100, 20);
    Titulo(duas, QStringLiteral("1-1"), 100, 10);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar_quimica, {duas}), std::nullopt);
    EXPECT_EQ(At(56, 5), u"Data Vencimento:  / 10/01/2027 / 20/01/2027");

    const double uma = NotaComItens(1, 6);
    Titulo(uma, QStringLiteral("1-1"), 100, 15);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar_quimica, {uma}), std::nullopt);
    EXPECT_EQ(At(56, 5), u"Data Vencimento: 15/01/2027");

    // Five dates make a longer line, cut to 60 characters.
    const double cinco = NotaComItens(1, 6);
    for (int dia = 25; dia >= 5; dia -= 5) Titulo(cinco, QStringLiteral("1-%1").arg(dia), 100, dia);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar_quimica, {cinco}), std::nullopt);
    EXPECT_EQ(At(56, 5), u"Data Vencimento:  / 05/01/2027 / 10/01/2027 / 15/01/2027 / 20/01/2027 / 25/01/2027"_qs.left(60));
}

// Eight classifications print, four a line from line 57; a ninth does not.
TEST_F(Astomar, NineClassificationsPrintEight) {
    const double nota = NotaComItens(0);
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", 100 + i}, {"CODIGO_CLASSIFICACAO", QStringLiteral("C%1").arg(i)},
                   {"CODIGO_NCM", QStringLiteral("N%1").arg(i)}});
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", 9100 + i}, {"CODIGO_PRODUTO", 9100 + i}, {"ID_CLASSIFICACAO_FISCAL", 100 + i}});
        Item(nota, QStringLiteral("ITEM %1").arg(i), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9100 + i}});
    }
    ASSERT_EQ(Imprime(impressao_nota_avulsa_astomar, {nota}), std::nullopt);
    int impressas = 0;
    for (const print::CapturedText& t : saida->Texts()) {
        if (!t.text.startsWith(u'C') || !t.text.contains(u"-N")) continue;
        ++impressas;
        EXPECT_TRUE(t.line == 57 || t.line == 58) << t.line;
        EXPECT_TRUE(t.column == 2 || t.column == 18 || t.column == 34 || t.column == 50) << t.column;
    }
    EXPECT_EQ(impressas, 8);
}

// A run whose highest company is 6 prints wholly on the chemical-products form and
// ends silently; a cancelled print dialog prints and marks nothing.
TEST_F(Astomar, CompanySixGoesToQuimicaAndACancelledDialogPrintsNothing) {
    const double primeira = NotaComItens(1, 1);
    const double quimica = NotaComItens(1, 6);
    EXPECT_EQ(Imprime(impressao_nota_avulsa_astomar, {primeira, quimica}), u"Abort"_qs);
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(4, 108, 1), u"XX");
    EXPECT_EQ(At(4, 108, 2), u"XX");
    EXPECT_EQ(Situacao(primeira), u"I");

    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    const struct {
        avulsafixture::Procedimento layout;
        int empresa;
        std::optional<QString> fim;
    } casos[] = {
        {impressao_nota_avulsa_astomar, 1, std::nullopt},
        {impressao_nota_avulsa_astomar, 6, u"Abort"_qs},
        {impressao_nota_avulsa_astomarcp, 1, std::nullopt},
    };
    for (const auto& caso : casos) {
        const double nota = NotaComItens(1, caso.empresa);
        EXPECT_EQ(Imprime(caso.layout, {nota}), caso.fim);
        EXPECT_EQ(Documentos(), 1);
        EXPECT_EQ(Situacao(nota), u"A");
    }
}

// Every place of each Astomar form for a full invoice one item line too long for its
// first form: the head on both forms, the first form's item line, carry line, star
// boxes and foot number, the second form's brought-forward line and the last form's
// blocks. The positions are those of each form's column of the tables.
using positions::Placement;
using Lugares = std::vector<Placement>;

struct FormaAstomar {
    const char* forma;
    avulsafixture::Procedimento layout;
    int empresa;
    int itens;                       // one item line over the first form's capacity
    int primeiroItem, deTransporte;  // lines
    QString carregado;               // the carried total of the first form
    int linhaNota;                   // the ICMS note's line on the last form
    // The head: "XX", number, nature, code, name, tax id, emission, address, district
    // (first form; further forms), postal code, departure, city, phone, state, registration.
    std::pair<int, int> xx, numero, natureza, codigo, cliente_, cnpj, emissao, endereco, bairro;
    int colunaBairroSeguinte;
    std::pair<int, int> cep, saida, cidade, fone, uf, inscricao;
    Lugares item;                           // the item line's places, line 0 for the first item line
    int colunaDescricao;
    std::pair<int, int> observacao;         // the body observation
    int linhaTotais, linhaFretes;           // the rows of the totals, at 12, 44, 80, 110, 138
    int linhaTransportadora;                // name, freight kind, plate, CGC on it
    std::array<int, 4> colunasTransportadora;
    int linhaEndereco;                      // address, city, state, registration
    std::array<int, 4> colunasEndereco;
    int linhaVolumes;                       // volumes, kind, gross, net
    std::array<int, 4> colunasVolumes;
    std::pair<int, int> cabecalhoTributos;  // the heading; the row on the next line
    std::pair<int, int> adicionais;
    int linhaClassificacoes, colunaClassificacoes;  // then 18, 34, 50
    std::pair<int, int> cliente, valorTotal, numeroPe;
};

const QString kDescricaoAstomar = u"CARCACA BOVINA CASADA RESFRIADA EM QUART"_qs + u"OS DIANTEIROS"_qs;

const FormaAstomar kFormasAstomar[] = {
    {"Astomar", impressao_nota_avulsa_astomar, 1, 12, 20, 21, u"577,50"_qs, 32,
     {4, 106}, {4, 144}, {9, 2}, {9, 49}, {12, 2}, {12, 104}, {12, 148}, {14, 4}, {14, 90}, 90,
     {14, 124}, {14, 148}, {16, 4}, {16, 66}, {16, 95}, {16, 106},
     {{0, 0, 2, u"   9001"_qs}, {0, 0, 58, u" 10,50"_qs}, {0, 0, 70, u"0001"_qs}, {0, 0, 75, u"000"_qs}, {0, 0, 81, u"KG"_qs},
      {0, 0, 87, u"  002,5"_qs}, {0, 0, 100, u"    5,0000"_qs}, {0, 0, 120, u"     52,50"_qs}, {0, 0, 136, u"12,0"_qs},
      {0, 0, 142, u"5,0"_qs}, {0, 0, 150, u"    1,25"_qs}},
     12, {35, 2}, 39, 41, 44, {2, 98, 102, 128}, 46, {2, 82, 120, 128}, 48, {12, 20, 116, 142},
     {50, 2}, {53, 2}, 57, 2, {61, 30}, {61, 95}, {62, 142}},
    {"Astomar_Quimica", impressao_nota_avulsa_astomar_quimica, 6, 13, 20, 20, u"630,00"_qs, 23,
     {4, 108}, {4, 144}, {9, 5}, {9, 50}, {12, 5}, {12, 105}, {12, 148}, {14, 5}, {14, 90}, 90,
     {14, 124}, {14, 148}, {16, 5}, {16, 66}, {16, 96}, {16, 106},
     {{0, 0, 6, u"   9001"_qs}, {0, 0, 63, u"0001"_qs}, {0, 0, 67, u"000"_qs}, {0, 0, 75, u"KG"_qs},
      {0, 0, 82, u"  002,5"_qs}, {0, 0, 97, u"    5,0000"_qs}, {0, 0, 112, u"     52,50"_qs}, {0, 0, 135, u"12"_qs},
      {0, 0, 142, u"5"_qs}, {0, 0, 150, u"1,25"_qs}},
     22, {35, 4}, 39, 41, 44, {4, 100, 104, 128}, 46, {4, 84, 122, 128}, 48, {12, 22, 118, 144},
     {51, 3}, {54, 3}, 57, 3, {62, 31}, {62, 96}, {62, 142}},
    {"AstomarCP", impressao_nota_avulsa_astomarcp, 1, 10, 24, 25, u"472,50"_qs, 35,
     {8, 102}, {4, 144}, {14, 2}, {14, 49}, {17, 2}, {17, 104}, {17, 148}, {19, 4}, {19, 79}, 90,
     {19, 124}, {19, 148}, {21, 4}, {21, 66}, {21, 95}, {21, 106},
     {{0, 0, 2, u"   9001"_qs}, {0, 0, 72, u" 10,50"_qs}, {0, 0, 83, u"0001"_qs}, {0, 0, 88, u"000"_qs}, {0, 0, 94, u"KG"_qs},
      {0, 0, 99, u"  002,5"_qs}, {0, 0, 119, u"    5,0000"_qs}, {0, 0, 145, u"     52,50"_qs}, {0, 0, 156, u"12,0"_qs}},
     12, {38, 2}, 42, 44, 47, {2, 98, 102, 128}, 49, {2, 82, 120, 128}, 51, {12, 20, 116, 142},
     {53, 2}, {59, 2}, 60, 2, {64, 30}, {64, 95}, {63, 144}},
};

Lugares LugaresAstomar(const FormaAstomar& f) {
    Lugares l;
    auto em = [&l](int pagina, std::pair<int, int> lugar, const QString& texto) {
        l.push_back({pagina, lugar.first, lugar.second, texto});
    };
    for (int pagina : {1, 2}) {
        em(pagina, f.xx, u"XX"_qs);
        em(pagina, f.numero, u"000701"_qs);
        em(pagina, f.natureza, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs);
        em(pagina, f.codigo, u"5.101"_qs);
        em(pagina, f.cliente_, u"1001 - CLIENTE DE TESTE LTDA"_qs);
        em(pagina, f.cnpj, u"11.222.333/0001-81"_qs);
        em(pagina, f.emissao, u"01/12/2026"_qs);
        em(pagina, f.endereco, u"RUA DAS FLORES 10"_qs);
        em(pagina, {f.bairro.first, pagina == 1 ? f.bairro.second : f.colunaBairroSeguinte}, u"CENTRO"_qs);
        em(pagina, f.cep, u"78000000"_qs);
        em(pagina, f.saida, u"02/12/2026"_qs);
        em(pagina, f.cidade, u"CUIABA"_qs);
        em(pagina, f.fone, u"6533330000"_qs);
        em(pagina, f.uf, u"MT"_qs);
        em(pagina, f.inscricao, u"131234567"_qs);
        em(pagina, f.numeroPe, u"000701"_qs);
    }
    for (Placement p : f.item) {
        p.page = 1;
        p.line = f.primeiroItem;
        l.push_back(p);
    }
    const int carrega = f.primeiroItem + f.itens;  // the first item takes two lines
    l.insert(l.end(), {
        {1, f.primeiroItem, f.colunaDescricao, kDescricaoAstomar.left(40)},
        {1, f.primeiroItem + 1, f.colunaDescricao, kDescricaoAstomar.mid(40)},
        {1, carrega - 1, f.colunaDescricao, QStringLiteral("ITEM %1").arg(f.itens - 1)},
        {1, carrega, 28, u"A TRANSPORTAR....    "_qs + f.carregado},
        {2, f.deTransporte, 10, u"DE TRANSPORTE .....  "_qs + f.carregado},
        {2, f.deTransporte + 1, f.colunaDescricao, QStringLiteral("ITEM %1").arg(f.itens)},
        {2, f.linhaNota, 6, u"DIFERIMENTO PARCIAL"_qs},
    });
    em(2, f.observacao, u"ENTREGAR PELA MANHA"_qs);
    const int colunasTotais[] = {12, 44, 80, 110, 138};
    const QString totais[] = {u"1.000,00"_qs, u"120,00"_qs, u"0,00"_qs, u"0,00"_qs, u"1.234,56"_qs};
    const QString fretes[] = {u"80,00"_qs, u"0,00"_qs, u"15,25"_qs, u"7,50"_qs, u"1.234,56"_qs};
    for (int i = 0; i < 5; ++i) {
        l.push_back({2, f.linhaTotais, colunasTotais[i], totais[i]});
        l.push_back({2, f.linhaFretes, colunasTotais[i], fretes[i]});
        l.push_back({1, f.linhaTotais, colunasTotais[i], u"******"_qs});
        l.push_back({1, f.linhaFretes, colunasTotais[i], u"******"_qs});
    }
    const QString transportadora[] = {u"TRANSPORTES PANTANAL"_qs, u"2"_qs, u"QRT4B21"_qs, u"33444555000102"_qs};
    const QString endereco[] = {u"BR-364 KM 10"_qs, u"VARZEA GRANDE"_qs, u"MT"_qs, u"132223334"_qs};
    const QString volumes[] = {u"42"_qs, u"CAIXAS"_qs, u"1830,500"_qs, u"1790,250"_qs};
    const QString estrelasTransportadora[] = {QString(16, u'*'), u"**"_qs, u"********"_qs, u"********"_qs};
    const QString estrelasEndereco[] = {QString(16, u'*'), QString(16, u'*'), u"***"_qs, u"*********"_qs};
    const QString estrelasVolumes[] = {u"***"_qs, u"*****"_qs, u"*******"_qs, u"*******"_qs};
    for (int i = 0; i < 4; ++i) {
        l.push_back({2, f.linhaTransportadora, f.colunasTransportadora[i], transportadora[i]});
        l.push_back({2, f.linhaEndereco, f.colunasEndereco[i], endereco[i]});
        l.push_back({2, f.linhaVolumes, f.colunasVolumes[i], volumes[i]});
        l.push_back({1, f.linhaTransportadora, f.colunasTransportadora[i], estrelasTransportadora[i]});
        l.push_back({1, f.linhaEndereco, f.colunasEndereco[i], estrelasEndereco[i]});
        l.push_back({1, f.linhaVolumes, f.colunasVolumes[i], estrelasVolumes[i]});
    }
    em(2, f.cabecalhoTributos, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_qs);
    const int tributos = f.cabecalhoTributos.first + 1;
    l.insert(l.end(), {
        {2, tributos, 2, u"   5101"_qs},
        {2, tributos, 11, u"    1.000,00"_qs},
        {2, tributos, 24, u"BASE REDUZIDA"_qs},
        {2, tributos, 49, u"      120,00"_qs},
        {2, tributos, 66, u"12,00"_qs},
    });
    em(2, f.adicionais, u"MANTER RESFRIADO"_qs);
    for (int i = 0; i < 8; ++i)
        l.push_back({2, f.linhaClassificacoes + i / 4, i % 4 == 0 ? f.colunaClassificacoes : 2 + 16 * (i % 4),
                     QStringLiteral("000%1-0201").arg(i + 1)});
    em(2, f.cliente, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs);
    em(2, f.valorTotal, u"Valor Total: 1.234,56"_qs);
    return l;
}

class AstomarLugares : public Astomar {
protected:
    void ImprimeCheia(const FormaAstomar& f) {
        ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ITEM_GRUPO_ICMS\" SET REGIME_RICMS_DECRETO_49113 = 0;"));
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", 9001}, {"CODIGO_CLASSIFICACAO", u"0001"}, {"CODIGO_NCM", u"0201"}});
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET ID_CLASSIFICACAO_FISCAL = 9001 WHERE CODIGO_PRODUTO = 9001;"));
        for (int i = 2; i <= 8; ++i) Produto(9000 + i, QStringLiteral("000%1").arg(i));
        const double nota = NotaCheia(f.empresa, 701, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
        Item(nota, kDescricaoAstomar, {{"TIPO", u"P"}, {"QUANTIDADE", 2.5}, {"IPI", 5.0}, {"IPI_VALOR", 1.25}});
        for (int i = 2; i <= f.itens; ++i)
            Item(nota, QStringLiteral("ITEM %1").arg(i), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", i <= 8 ? 9000 + i : 9001}});
        LinhaPorNatureza(nota);
        ASSERT_FALSE(Imprime(f.layout, {nota}).value_or(QString()).contains(u"ORA-"));
        ASSERT_EQ(Paginas(), 2);
        EXPECT_TRUE(NosLugares(LugaresAstomar(f)));
    }
};

TEST_F(AstomarLugares, Astomar) { ImprimeCheia(kFormasAstomar[0]); }
TEST_F(AstomarLugares, AstomarQuimica) { ImprimeCheia(kFormasAstomar[1]); }
TEST_F(AstomarLugares, AstomarCP) { ImprimeCheia(kFormasAstomar[2]); }

}  // namespace
