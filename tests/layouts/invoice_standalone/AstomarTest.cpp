// The Astomar firm's stand-alone forms (Astomar, Astomar_Quimica for company 6,
// AstomarCP): long invoices over further forms, the value-line rule, the closing
// blocks, the company-6 hand-over and the print dialog.
#include "AvulsaFixture.h"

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

}  // namespace
