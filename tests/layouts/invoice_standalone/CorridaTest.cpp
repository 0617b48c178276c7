// The run every stand-alone invoice layout shares, seen mostly through the Cumbrel
// layout: the key list, the hand-over by company, the marking block and the
// number table, reprints, the set-up dialog's Cancel, failures mid-run, and the
// numbering rule. The header query has no ordering, so no case relies on the
// order of the invoices.
#include <QSet>

#include "AvulsaFixture.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel.h"
#include "platform/print/TextPrinter.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Cumbrel::impressao_nota_avulsa_cumbrel;

class Corrida : public AvulsaFixture {
protected:
    // The invoice number printed on each page of the last document (line 4 of the
    // Cumbrel form), as a set.
    QSet<QString> NumerosNasPaginas() const {
        QSet<QString> numeros;
        for (int pagina = 1; pagina <= Paginas(); ++pagina) numeros << At(4, 98, pagina);
        return numeros;
    }
};

TEST_F(Corrida, NothingToPrintOpensAndClosesTheDocumentAndMarksNothing) {
    const double outraOrigem = Nota(1, 500, {{"ORIGEM", u"F"}});
    const struct {
        const char* caso;
        QList<double> notas;
    } casos[] = {{"empty key list", {}}, {"only an invoice of another origin", {outraOrigem}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        printDialogs.setupsShown.clear();
        EXPECT_FALSE(Imprime(impressao_nota_avulsa_cumbrel, caso.notas));
        EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
        EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
        EXPECT_TRUE(At(4, 98).isEmpty());
    }
    EXPECT_EQ(Situacao(outraOrigem), u"A");
    EXPECT_EQ(Sequencia(1), 100);
}

TEST_F(Corrida, HighestCompanyOfTheListDecidesTheLayoutForEveryInvoice) {
    const struct {
        const char* caso;
        std::vector<int> empresas;
        std::optional<QString> fim;
        int linhaXX, colunaXX;  // where the form that printed puts its "XX"
    } casos[] = {
        {"companies 1 and 4: Monsaro, then a silent abort", {1, 4}, u"Abort"_qs, 3, 87},
        {"company 5: Calveno, then a silent abort", {5}, u"Abort"_qs, 2, 85},
        {"companies 1, 2 and 15: the firm's own form", {1, 2, 15}, std::nullopt, 6, 98},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QList<double> notas;
        for (int empresa : caso.empresas) notas << Nota(empresa, 700 + empresa);
        EXPECT_EQ(Imprime(impressao_nota_avulsa_cumbrel, notas), caso.fim);
        ASSERT_EQ(Paginas(), int(notas.size()));
        for (int pagina = 1; pagina <= Paginas(); ++pagina) EXPECT_EQ(At(caso.linhaXX, caso.colunaXX, pagina), u"XX");
        for (double nota : notas) EXPECT_EQ(Situacao(nota), u"I");
    }
}

TEST_F(Corrida, MarkRenumbersReceivablesAndKeepsTheCompanysGreaterNumber) {
    const struct {
        double guardado, depois;
    } casos[] = {{100, 4567}, {9000, 9000}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.guardado);
        db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = %1 WHERE CODIGO_EMPRESA = 1;")
                    .arg(caso.guardado));
        const double nota = Nota(1, 4567);
        const double primeiro = Titulo(nota, u"123-1"_qs, 100, 10);
        const double segundo = Titulo(nota, u"123-12"_qs, 100, 20);
        const double semHifen = Titulo(nota, u"777"_qs, 100, 25);
        ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel, {nota}));
        EXPECT_EQ(Situacao(nota), u"I");
        EXPECT_EQ(NumeroTitulo(primeiro), u"4567-1");
        EXPECT_EQ(NumeroTitulo(segundo), u"4567-12");
        // TARVO.POS gives 0 without a hyphen, which SUBSTR reads as the first character.
        EXPECT_EQ(NumeroTitulo(semHifen), u"4567777");
        EXPECT_EQ(Sequencia(1), caso.depois);
    }
}

TEST_F(Corrida, AReprintPrintsAgainAndChangesNothing) {
    const double nota = Nota(1, 4567, {{"SITUACAO", u"I"}});
    const double titulo = Titulo(nota, u"123-1"_qs, 100, 10);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel, {nota}));
    EXPECT_EQ(At(4, 98), u"004567");
    EXPECT_EQ(At(25, 101), u"123-1");
    EXPECT_EQ(NumeroTitulo(titulo), u"123-1");
    EXPECT_EQ(Sequencia(1), 100);
}

TEST_F(Corrida, EachInvoiceOnceOnItsOwnPageWithNoEmptyPageAfterTheLast) {
    const double a = Nota(1, 801);
    const double b = Nota(1, 802);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_cumbrel, {a, b, a}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(NumerosNasPaginas(), (QSet<QString>{u"000801"_qs, u"000802"_qs}));
    EXPECT_EQ(Sequencia(1), 802);
}

TEST_F(Corrida, CancelledSetUpPrintsAndMarksNothing) {
    const double nota = Nota(1, 801);
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_avulsa_cumbrel, {nota}), u"Abort");
    EXPECT_EQ(Documentos(), 0);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_EQ(Situacao(nota), u"A");
}

// The second invoice's marking block fails whichever invoice comes first: the
// first prints, marked; the second neither prints nor marks anything; and the
// document is closed, so the next run can open one.
TEST_F(Corrida, AFailureOnTheSecondInvoicePrintsTheFirstOnly) {
    db.Exec(QStringLiteral(
        "CREATE TRIGGER SEGUNDA_FALHA BEFORE UPDATE OF SITUACAO ON \"TARVO_MAT.NOTA_SAIDA\" "
        "WHEN (SELECT COUNT(*) FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SITUACAO = 'I') >= 1 "
        "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END;"));
    const double a = Nota(1, 801);
    const double b = Nota(1, 802);
    const double tituloA = Titulo(a, u"1-1"_qs, 10, 10);
    const double tituloB = Titulo(b, u"2-1"_qs, 10, 10);
    const auto fim = Imprime(impressao_nota_avulsa_cumbrel, {a, b});
    ASSERT_TRUE(fim);
    EXPECT_TRUE(fim->contains(u"falha simulada"_qs)) << fim->toStdString();
    const bool aPrimeiro = Situacao(a) == u"I";
    EXPECT_NE(aPrimeiro, Situacao(b) == u"I");
    ASSERT_EQ(Documentos(), 1);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(At(4, 98), aPrimeiro ? u"000801" : u"000802");
    EXPECT_EQ(NumeroTitulo(aPrimeiro ? tituloB : tituloA), aPrimeiro ? u"2-1" : u"1-1");
    EXPECT_EQ(Sequencia(1), aPrimeiro ? 801 : 802);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());

    db.Exec(QStringLiteral("DROP TRIGGER SEGUNDA_FALHA;"));
    EXPECT_FALSE(Imprime(impressao_nota_avulsa_cumbrel, {a, b}));
    EXPECT_EQ(Paginas(), 2);
}

TEST_F(Corrida, AnInvoiceOverTheItemLimitNeverReachesPaperAndLeavesNoDocumentOpen) {
    const double nota = Nota(1, 801);
    for (int i = 0; i < 21; ++i) Item(nota);
    dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
    EXPECT_EQ(Imprime(impressao_nota_avulsa_cumbrel, {nota}), u"Abort");
    EXPECT_EQ(Documentos(), 0);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_EQ(Situacao(nota), u"A");
}

TEST_F(Corrida, CustomerTaxIdByPersonType) {
    const struct {
        const char* tipo;
        const char* cgc;
        const char* impresso;
    } casos[] = {
        {"J", "11222333000181", "11.222.333/0001-81"},
        {"F", "12345678909", "123.456.789-09"},
        {"J", "", "../-"},
        {"F", "", "..-"},
        {"J", "1122", "11.22./-"},
        {"E", "", "00.000.000/0000-00"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(U_Impressao_Nota_Avulsa::CnpjCliente(QString::fromLatin1(caso.tipo), QString::fromLatin1(caso.cgc)),
                  QString::fromLatin1(caso.impresso))
            << caso.tipo << ' ' << caso.cgc;
}

// A layout of the test's own on the frame, printing the invoice number at 1,1.
class CorridaPropria : public Corrida {
protected:
    std::optional<QString> Imprime(U_Impressao_Nota_Avulsa::Layout layout, const QList<double>& notas) {
        layout.pagina = {66, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp};
        layout.compoe = [](U_Impressao_Nota_Avulsa::Corrida& c) { c.Imprime({{"@NUMERO", 1, 1, 0, "000000"}}); };
        atual = &layout;
        return Corrida::Imprime([](hostabi::TF_Nota_Avulsa& t, print::TextPrinter& rd) {
            U_Impressao_Nota_Avulsa::Executa(t, rd, *atual);
        }, notas);
    }
    static inline const U_Impressao_Nota_Avulsa::Layout* atual = nullptr;
};

TEST_F(CorridaPropria, CancelledPrintDialogEndsTheRunWithNothingOpenedOrMarked) {
    const double nota = Nota(1, 801);
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime({.dialogoImpressao = true, .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum}, {nota}));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"A");
}

// The numbering rule of the layouts that number.
TEST_F(CorridaPropria, NumberingRuleDrawsTheNextNumberOnlyWithControlaFormularioZero) {
    const U_Impressao_Nota_Avulsa::Layout numerada{
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .numera = true,
        .marca = {.numero = true},
    };
    const struct {
        int controla;
        const char* situacao;
        const char* impresso;
        double sequencia;
    } casos[] = {
        {0, "A", "000101", 101},  // the company's 100 plus one
        // Before the reprint of 50: marking 50 once it is printed would be a duplicate.
        {1, "A", "000050", 100},  // the form's own number, and the greater stays
        {0, "I", "000050", 100},  // a reprint keeps its number and marks nothing
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.controla);
        db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = %1;"
                               "UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = 100;")
                    .arg(caso.controla));
        const double nota = Nota(1, 50, {{"SITUACAO", QString::fromLatin1(caso.situacao)}});
        ASSERT_FALSE(Imprime(numerada, {nota}));
        EXPECT_EQ(At(1, 1), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(Sequencia(1), caso.sequencia);
        EXPECT_FALSE(db.Connection().InTransaction());
    }
}

}  // namespace
