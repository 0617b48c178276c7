// The run of the per-invoice layouts in its numbering form: numbers drawn from the
// number table or given on the screen, and a drawn number that another printed
// invoice already carries.
#include "NotaFixture.h"
#include "U_Corrida_Nota_Saida.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace {

using notafixture::NotaFixture;
using U_Corrida_Nota_Saida::Nota;

// A numbering layout reduced to its number: it prints it and marks the invoice
// with it, storing it as the company's last number.
void Numerada(hostabi::TF_Nota_Faturada& tela) {
    // With numera set, the run puts each invoice's number in tela.NumeroAtual before it calls the
    // two lambdas. Both read it there, so the number on paper and the one in the database are the
    // same.
    U_Corrida_Nota_Saida::Executa(
        tela, {.pagina = {66, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp, false},
               .programa = QStringLiteral("PRG#1"),
               .portaPorFaturamento = false,
               .dialogoConfiguracao = true,
               .numera = true,
               .compoe = [](Nota& n) { n.rd.Imp(1, 1, text::FormatFloat(QStringLiteral("000000"), n.tela.NumeroAtual)); },
               .marca = [](Nota& n) {
                   db::Query marca(U_Impressao_Nota_Saida::Data_Base());
                   // One block writes the invoice and its company's row and commits them together,
                   // so neither is stored without the other. The name :nota stands in both updates
                   // but is given its value once.
                   marca.SQL().Assign({
                       QStringLiteral("BEGIN"),
                       QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = :nota"),
                       QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial;"),
                       QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota"),
                       QStringLiteral("  WHERE CODIGO_EMPRESA = :empresa;"),
                       QStringLiteral(" COMMIT;"),
                       QStringLiteral("END;"),
                   });
                   U_Impressao_Nota_Saida::Define(marca, "nota", n.tela.NumeroAtual);
                   U_Impressao_Nota_Saida::Define(marca, "sequencial", n.Campo(QStringLiteral("sequencial_nota_saida")));
                   U_Impressao_Nota_Saida::Define(marca, "empresa", n.Campo(QStringLiteral("codigo_empresa")));
                   marca.ExecSQL();
               }});
}

// Reads a run's result from both sides: the number stored on the invoice and the numbers that
// reached the output.
class CorridaNumerada : public NotaFixture {
protected:
    // Returns the raw value rather than a float, so that a test can tell an invoice without a
    // number (null) from one numbered 0.
    db::Value Numero(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota);
    }
    // Numerada prints nothing but the number, so each text is one invoice's number, in printing
    // order, and needs no filter by line or column.
    QStringList Impressos() const {
        QStringList numeros;
        for (const auto& t : sessao->saida->Texts()) numeros << t.text;
        return numeros;
    }
};

TEST_F(CorridaNumerada, EachInvoiceDrawsTheNextNumberOfItsCompany) {
    // The 0 and 1 stored here only set the order of the two unprinted invoices; the marks replace
    // them with 101 and 102.
    const double primeira = Nota(1, {{"NOTA_SAIDA", 0}});
    const double segunda = Nota(1, {{"NOTA_SAIDA", 1}});
    Seleciona({primeira, segunda});
    ASSERT_FALSE(Imprime(Numerada, primeira));
    EXPECT_EQ(Impressos(), QStringList({u"000101"_qs, u"000102"_qs}));
    EXPECT_EQ(Numero(primeira).AsFloat(), 101);
    EXPECT_EQ(Numero(segunda).AsFloat(), 102);
    // A drawn run leaves the screen on the last number used, not on the next free one.
    EXPECT_EQ(sessao->tela.NumeroAtual, 102);
}

TEST_F(CorridaNumerada, GivenNumberRunsOnFromTheScreensNumber) {
    const double primeira = Nota(1, {{"NOTA_SAIDA", 0}});
    const double segunda = Nota(1, {{"NOTA_SAIDA", 1}});
    Seleciona({primeira, segunda});
    // A number other than zero here makes the run count on from NumeroAtual instead of drawing
    // from the table.
    sessao->tela.NumeroInformado = 7;
    sessao->tela.NumeroAtual = 7;
    ASSERT_FALSE(Imprime(Numerada, primeira));
    EXPECT_EQ(Impressos(), QStringList({u"000007"_qs, u"000008"_qs}));
    // A given number moves on after each mark: 7, then 8, and 9 is left for the next invoice.
    EXPECT_EQ(sessao->tela.NumeroAtual, 9);
}

// The number table still says 100 while another workstation's invoice already
// carries 101: the invoice that drew 101 is neither marked nor printed.
TEST_F(CorridaNumerada, DrawnNumberThatAnotherPrintedInvoiceCarriesStopsTheRun) {
    // This invoice is not selected; it only occupies 101, the number the table gives next (100 +
    // 1).
    Nota(1, {{"NOTA_SAIDA", 101}, {"SITUACAO", u"I"}});
    const double nota = Nota(1);
    Seleciona({nota});
    const auto erro = Imprime(Numerada, nota);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Documentos(), 0);
    // The invoice was created without a number, so null shows that the mark never ran.
    EXPECT_TRUE(Numero(nota).IsNull());
    EXPECT_EQ(Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
                  .AsString(),
              u"F");
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

}  // namespace
