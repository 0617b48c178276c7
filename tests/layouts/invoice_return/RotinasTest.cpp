// The routines the return layouts share: the client's tax number forms and the
// multi-line observation that leaves the item line on its last line.
#include <gtest/gtest.h>

#include "U_Impressao_Nota_Devolucao.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/TextPrinter.h"

namespace {

using U_Impressao_Nota_Devolucao::CgcCliente;

// Only J takes the company form; F and an empty type take the personal one. The separators stay
// when digits run out: 1122233 is cut into 11, 222 and 33, followed by a bare slash and dash.
TEST(CgcCliente, FormsByPersonTypeFromTheCharactersAsStored) {
    const struct {
        const char16_t *tipo, *cgc, *esperado;
    } casos[] = {
        {u"J", u"11222333000181", u"11.222.333/0001-81"},
        {u"F", u"12345678901", u"123.456.789-01"},
        {u"", u"12345678901", u"123.456.789-01"},
        {u"J", u"1122233", u"11.222.33/-"},
        {u"J", u"", u"../-"},
        {u"F", u"", u"..-"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CgcCliente(QString::fromUtf16(c.tipo), QString::fromUtf16(c.cgc)), QString::fromUtf16(c.esperado))
            << QString::fromUtf16(c.cgc).toStdString();
}

// The line number is changed in place. A CR LF pair counts as one break, so two lines from 20 end
// on 21, and a single line leaves 30 as it was.
TEST(ImprimeObservacao, OneLinePerCarriageReturnAndTheLineStaysOnTheLast) {
    auto saida = std::make_shared<print::CaptureOutput>();
    print::TextPrinter rd;
    rd.TamanhoQteColunas = 80;
    rd.SetSaida(saida);
    rd.Abrir();
    int linha = 20;
    U_Impressao_Nota_Devolucao::ImprimeObservacao(QStringLiteral("A\r\nB"), linha, rd, 8);
    EXPECT_EQ(linha, 21);
    int outra = 30;
    U_Impressao_Nota_Devolucao::ImprimeObservacao(QStringLiteral("Observação única"), outra, rd, 8);
    EXPECT_EQ(outra, 30);
    rd.Fechar();
    EXPECT_EQ(saida->At(1, 20, 8)->text, u"A");
    EXPECT_EQ(saida->At(1, 21, 8)->text, u"B");
    // The captured text has lost its accents, so expectations are written without them.
    EXPECT_EQ(saida->At(1, 30, 8)->text, u"Observacao unica");
}

}  // namespace
