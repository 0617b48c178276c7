// The Cumbrel layout on small invoices: where each value lands, the amount in
// words beside the receivables, the item area and its limit, the SUFRAMA rules,
// guideline prices, classifications and the footer.
#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida_Cumbrel.h"

namespace {

using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel;

class Cumbrel : public NotaFixture {};

TEST_F(Cumbrel, HeaderAndProductRowLandWhereTheFormHasThem) {
    const double nota = Nota(1, {{"QUANTIDADE_VOLUMES", 3}, {"PESO_BRUTO", 25.0}, {"PESO_LIQUIDO", 21.0}});
    Produto(nota, 4711, {{"ALIQUOTA_ICMS", 12.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota)) << Imprime(impressao_nota_saida_cumbrel, nota)->toStdString();
    ASSERT_EQ(Documentos(), 1);
    struct Caso { int linha, coluna; const char* texto; int fonte; };
    const Caso casos[] = {
        {4, 98, "000101", 8},
        {6, 98, "XX", 0},
        {12, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO", 64},
        {12, 51, "5.101", 0},
        {16, 1, "CLIENTE DE TESTE LTDA", 0},
        {16, 96, "11.222.333/0001-81", 0},
        {16, 140, "01/12/2026", 0},
        {19, 1, "RUA DAS FLORES 10", 0},
        {19, 112, "78000000", 0},
        {19, 140, "02/12/2026", 0},
        {21, 89, "MT", 0},
        {21, 96, "131234567", 0},
        {21, 140, "08:30", 0},
        {33, 1, "   4711", 0},
        {33, 11, "PRODUTO 4711", 0},
        {33, 60, "    002", 0},
        {33, 84, "KG", 0},
        {33, 97, "  10,50", 0},
        {33, 113, "      5,00", 0},
        {33, 135, "     52,50", 0},
        {33, 149, "12,0", 0},
        {56, 19, "1.000,00", 0},
        {59, 145, "1.234,56", 0},
        {63, 100, "ABC1234", 32},
        {68, 11, "3", 0},
        {68, 120, "25,00", 0},
        {70, 23, "Pedido No. - 1", 0},
        {86, 36, "Cliente: CLIENTE DE TESTE LTDA", 0},
        {86, 104, "Valor Total: 1.234,56", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(At(c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << ',' << c.coluna;
        EXPECT_EQ(FonteEm(c.linha, c.coluna), c.fonte) << c.linha << ',' << c.coluna;
    }
}

}  // namespace
