// The Selvono form: header and item columns with and without IPI, the discount
// summary and observation start by item count, the fiscal block of the sales
// parameters, and numbering that spares invoices printed before.
#include "DocumentoUnico.h"
#include "U_Impressao_Nota_Saida_Selvono.h"
#include "tests/support/ScopedEnv.h"

namespace {

using U_Impressao_Nota_Saida_Selvono::impressao_nota_saida_selvono;

class Selvono : public documentounico::DocumentoUnico {
protected:
    // Takes the assignments of an SQL SET clause as text, such as "PERCENTUAL_BASE = 20,
    // IMPRIME_FRETE_NOTA = 1". There is no WHERE, so they apply to every row of the table.
    void Parametros(const QString& sets) { Executa(u"UPDATE \"TARVO_VEN.PARAMETROS\" SET "_qs + sets); }
    // The percentage is given in whole points: 10 prints as "DESCONTO (10,00%) :".
    void Desconto(double nota, double percentual) {
        db.Insert(u"TARVO_MAT.NOTA_SAIDA_DESCONTO"_qs,
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"TIPO", u"PR"}, {"PERCENTUAL", percentual}});
    }
    // The text is put between single quotes as it stands, so it must not contain an apostrophe.
    void CorpoDoPedido(double nota, const QString& texto) {
        Executa(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET OBSERVACOES_CORPO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = %2")
                    .arg(texto)
                    .arg(nota));
    }
};

TEST_F(Selvono, HeaderItemsTotalsAndCarrierAtTheirPlaces) {
    Parametros(u"IMPRIME_TIPO_NOTA = 3, UTILIZA_SELO_FISCAL = 1"_qs);
    // The blank ESPECIE_VOLUMES is deliberate: the form then prints DIVERSOS as the kind of volume
    // at (54, 34).
    const double a = Nota(1, {{"SELO_FISCAL", u"S-1"}, {"ESPECIE_VOLUMES", u"  "}, {"PESO_BRUTO", 30.0}});
    // The total is set on its own and does not match quantity times price: 10,500 at 1.234,50
    // would give 12.962,25. Expecting 2.469,00 shows that the stored TOTAL_ITEM is printed, not a
    // product worked out by the form.
    Produto(a, 7, {{"VALOR_UNITARIO", 1234.5}, {"TOTAL_ITEM", 2469.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    EXPECT_EQ(Em(1, 8, 105), u"XX");
    EXPECT_EQ(Em(1, 7, 148), u"000101");
    EXPECT_EQ(FonteEm(7, 148), 8);
    EXPECT_EQ(FonteEm(14, 5), 64);
    EXPECT_EQ(Em(1, 17, 115), u"11.222.333/0001-81");
    EXPECT_EQ(Em(1, 21, 120), u"131234567");
    EXPECT_EQ(Em(1, 24, 9), u"ESTA NF ACOMPANHA SELO FISCAL N. S-1");
    EXPECT_EQ(Em(1, 26, 65), u"NCM");
    EXPECT_EQ(Em(1, 28, 5), u"      7");
    EXPECT_EQ(Em(1, 28, 77), u"      10,500");
    EXPECT_EQ(Em(1, 28, 121), u"  1.234,50");
    EXPECT_EQ(Em(1, 28, 147), u"  2.469,00");
    EXPECT_EQ(Em(1, 28, 159), u"12,00");
    EXPECT_EQ(Em(1, 45, 148), u"1.234,56");
    EXPECT_EQ(Em(1, 45, 60), u"0,00");
    EXPECT_EQ(Em(1, 54, 34), u"DIVERSOS");
    EXPECT_EQ(Em(1, 54, 152), u"10,500");
    EXPECT_EQ(Em(1, 68, 107), u"000101");
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(Numero(a).AsFloat(), 101);
}

// The header and footer of the Selvono form, the same for both item layouts but
// for the printed-type box, the tax number and the registration.
std::vector<positions::Placement> CabecalhoSelvono(bool juridica) {
    // An entry belongs here only if it holds with and without IPI columns; whatever moves or
    // changes between the two goes into the test's own list. The flag picks the company's 14-digit
    // tax number and registration, or the person's 11-digit number and ISENTO.
    return {
        {1, 7, 148, "000101"},
        {1, 14, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {1, 14, 48, "5101"},
        {1, 17, 5, "CLIENTE DE TESTE LTDA"},
        {1, 17, 115, juridica ? "11.222.333/0001-81" : "123.456.789-09"},
        {1, 17, 150, "01/12/2026"},
        {1, 19, 5, "RUA DAS FLORES 10"},
        {1, 19, 85, "CENTRO"},
        {1, 19, 128, "78000000"},
        {1, 19, 150, "02/12/2026"},
        {1, 21, 5, "CUIABA"},
        {1, 21, 70, "6533330000"},
        {1, 21, 98, "MT"},
        {1, 21, 120, juridica ? "131234567" : "ISENTO   "},
        {1, 24, 9, "ESTA NF ACOMPANHA SELO FISCAL N. SF123"},
        {1, 26, 65, "NCM"},
        {1, 43, 45, "OBS DA NOTA"},
        {1, 45, 148, "1.100,00"},
        {1, 47, 60, "0,00"},
        {1, 47, 85, "7,00"},
        {1, 47, 148, "1.234,56"},
        {1, 50, 9, "TRANSPORTES RAPIDO LTDA"},
        {1, 50, 94, "1"},
        {1, 50, 103, "ABC1234"},
        {1, 50, 138, "99888777000166"},
        {1, 52, 9, "AV BRASIL 500"},
        {1, 52, 79, "VARZEA GRANDE"},
        {1, 52, 124, "MS"},
        {1, 52, 138, "132000111"},
        {1, 54, 20, "3"},
        {1, 54, 34, "CAIXAS"},
        {1, 54, 130, "12,500"},
        {1, 54, 152, "10,500"},  // the weight query's, from the item rows
        {1, 68, 107, "000101"},
    };
}

// Without IPI columns: the printed-type box, a discount summary, observations,
// the ICMS summary and the order lines.
TEST_F(Selvono, FormWithoutIpiPrintsEveryPlacement) {
    Parametros(u"IMPRIME_TIPO_NOTA = 3, UTILIZA_SELO_FISCAL = 1"_qs);
    Executa(u"UPDATE \"TARVO_VEN.CATEGORIA_PEDIDO\" SET DESTACA_ICMS = 1"_qs);
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    const double a = NotaCheia(1, {{"BASE_ICMS_SUBSTITUICAO", 0.0}, {"IMPOSTO_ICMS_SUBSTITUICAO", 0.0}},
                               {{"SEQUENCIAL_REGIAO_VENDA", 4}});
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET DATA_EMISSAO = DATE '2026-11-30' WHERE SEQUENCIAL_PEDIDO = %1").arg(a));
    Produto(a, 100, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Desconto(a, 10);
    CorpoDoPedido(a, u"CORPO DA NOTA"_qs);
    ObservacaoFiscal(a);
    ResumoIcms(a);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    std::vector<positions::Placement> tabela = CabecalhoSelvono(true);
    const std::vector<positions::Placement> proprias{
        {1, 8, 105, "XX"},
        {1, 28, 5, "    100"},
        {1, 28, 15, "PRODUTO 100"},
        {1, 28, 60, "02023000"},
        {1, 28, 77, "      10,500"},
        {1, 28, 92, "000"},
        {1, 28, 97, "KG"},
        {1, 28, 105, "    002"},
        {1, 28, 121, "      5,00"},
        {1, 28, 147, "     52,50"},
        {1, 28, 159, "12,00"},
        {1, 35, 121, "SUBTOTAL.........: "},
        {1, 35, 147, "     52,50"},
        {1, 36, 121, "DESCONTO (10,00%) :"},
        {1, 36, 147, "      5,25"},
        {1, 37, 147, "................. "},
        {1, 38, 121, "VALOR TOTAL......: "},
        {1, 38, 147, "  1.234,56"},
        {1, 39, 9, "CORPO DA NOTA"},
        {1, 40, 9, "OBSERVACAO FISCAL"},
        {1, 45, 26, "1.000,00"},
        {1, 45, 60, "120,00"},
        {1, 45, 85, "0,00"},
        {1, 45, 120, "0,00"},
        {1, 47, 26, "0,00"},
        {1, 47, 120, "3,00"},
        {1, 57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"},
        {1, 58, 10, "   5101"},
        {1, 58, 19, "    1.000,00"},
        {1, 58, 32, "VENDA                 "},
        {1, 58, 57, "      120,00"},
        {1, 58, 74, "12,00"},
        {1, 59, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."},
        {1, 60, 10, "Pedido No. - 3"},
        {1, 60, 33, " - 4"},
        {1, 60, 38, " - 30/11/2026"},
    };
    tabela.insert(tabela.end(), proprias.begin(), proprias.end());
    Posicoes(tabela);
}

// With IPI columns: no printed-type box, a person's tax number, the item
// columns moved left for the IPI rate and value, and the substitution totals.
TEST_F(Selvono, FormWithIpiPrintsEveryPlacement) {
    Parametros(u"IMPRIME_TIPO_NOTA = 2, IMPRIME_IPI_NOTA = 1, UTILIZA_SELO_FISCAL = 1"_qs);
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    const double a = NotaCheia(1, {{"BASE_ICMS_SUBSTITUICAO", 30.0}, {"IMPOSTO_ICMS_SUBSTITUICAO", 3.6}},
                               {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678909"}});
    // 2.63 is 5 percent of the 52,50 item total, rounded up from 2,625.
    Produto(a, 100, {{"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 2.63}}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    std::vector<positions::Placement> tabela = CabecalhoSelvono(false);
    // Compared with the form without IPI, quantity moves from column 77 to 70, item total from 147
    // to 127 and the ICMS rate from 159 to 142. That frees 148 for the IPI rate and 154 for its
    // value. Column 120 of the totals becomes 116.
    const std::vector<positions::Placement> proprias{
        {1, 8, 105, "  "},
        {1, 28, 5, "    100"},
        {1, 28, 15, "PRODUTO 100"},
        {1, 28, 60, "02023000"},
        {1, 28, 70, "      10,500"},
        {1, 28, 86, "000"},
        {1, 28, 92, "KG"},
        {1, 28, 95, "    002"},
        {1, 28, 103, "      5,00"},
        {1, 28, 127, "     52,50"},
        {1, 28, 142, "12,00"},
        {1, 28, 148, "5,00"},
        {1, 28, 154, "    2,63"},
        {1, 45, 26, "0,00"},  // a substitution base outside the SOAP line
        {1, 45, 60, "0,00"},
        {1, 45, 85, "30,00"},
        {1, 45, 116, "3,60"},
        {1, 47, 116, "3,00"},
    };
    tabela.insert(tabela.end(), proprias.begin(), proprias.end());
    Posicoes(tabela);
}

// Two separate choices meet here: the client's TIPO_PESSOA decides the tax number's format and the
// ISENTO registration, while IMPRIME_TIPO_NOTA decides whether the box at (8, 105) is filled.
TEST_F(Selvono, PersonTypeAndPrintedTypeBox) {
    Parametros(u"IMPRIME_TIPO_NOTA = 2, IMPRIME_IPI_NOTA = 1"_qs);
    const double a = Nota(1, {}, {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678909"}});
    Produto(a, 7, {{"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 2.63}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    EXPECT_EQ(Em(1, 8, 105), u"");
    EXPECT_EQ(Em(1, 17, 115), u"123.456.789-09");
    EXPECT_EQ(Em(1, 21, 120), u"ISENTO");
    EXPECT_EQ(Em(1, 28, 70), u"      10,500");
    EXPECT_EQ(Em(1, 28, 148), u"5,00");
    EXPECT_EQ(Em(1, 28, 154), u"    2,63");
}

TEST_F(Selvono, DiscountSummaryAndObservationStartByItemCount) {
    // Expected first lines of the discount summary and of the observation for a number of items. A
    // resumo of 0 stands for no summary and is not looked at, since desconto is false there.
    struct Caso {
        int itens;
        bool desconto;
        int resumo, observacao;
    };
    for (const Caso c : {Caso{5, true, 35, 39}, Caso{10, true, 38, 41}, Caso{10, false, 0, 38}, Caso{12, true, 36, 39},
                         Caso{13, true, 37, 41}}) {
        SCOPED_TRACE(c.itens);
        const double a = Nota(1, {{"VALOR_TOTAL", 90.0}});
        Produtos(a, c.itens, {{"TOTAL_ITEM", 10.0}});
        if (c.desconto) Desconto(a, 10);
        CorpoDoPedido(a, u"OBSERVACAO DO CORPO"_qs);
        Seleciona({a});
        // Starts a new output for each case, so that page 1 below is this case's page and not an
        // earlier one's.
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
        // On longer lists the summary overprints the last item rows; the item's
        // texts stay the first at their places.
        if (c.desconto && c.resumo > 27 + c.itens) {
            EXPECT_EQ(Em(1, c.resumo, 121), u"SUBTOTAL.........: ");
            EXPECT_EQ(Em(1, c.resumo + 1, 121), u"DESCONTO (10,00%) :");
            // Each item is worth 10,00, so a 10 percent discount is 1,00 per item: 5 items give "
            // 5,00", ten columns wide. The replace turns the point from arg into the printed
            // comma.
            EXPECT_EQ(Em(1, c.resumo + 1, 147), QStringLiteral("%1").arg(c.itens * 1.0, 10, 'f', 2).replace(u'.', u','));
            // The total is the invoice's VALOR_TOTAL of 90, whatever the item count; for 5 items,
            // subtotal less discount would be 45.
            EXPECT_EQ(Em(1, c.resumo + 3, 147), u"     90,00");
        }
        EXPECT_EQ(Em(1, c.observacao, 9), u"OBSERVACAO DO CORPO");
    }
}

TEST_F(Selvono, FreightServiceLinesByTheStatesOfCompanyAndClient) {
    // Has to stay in scope for the whole loop, because the name is expected on the page in both
    // passes.
    const testsupport::ScopedEnv responsavel("TARVO_SELVONO_RESPONSAVELICMS", "TRANSPORTES SELVONO LTDA");
    Parametros(u"PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1"_qs);
    Executa(u"UPDATE \"TARVO_FIS.EMPRESA\" SET UF = 'MT'"_qs);
    // Client state and the line on which the responsible party is expected. A client in the
    // company's own state, MT, gets no base and tax lines, so the name moves up from 61 to 59.
    for (const auto& [uf, linha] : std::vector<std::pair<QString, int>>{{u"MT"_qs, 59}, {u"SP"_qs, 61}}) {
        SCOPED_TRACE(uf.toStdString());
        const double a = Nota(1, {{"FRETE", 1000.0}}, {{"UF", uf}});
        Produto(a, 1);
        Seleciona({a});
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
        EXPECT_EQ(Em(1, 58, 10), u"VALOR DA PRESTACAO R$            1.000,00");
        if (linha == 61) {
            // PERCENTUAL_BASE of 20 applied to the freight of 1.000,00 gives the base of 200,00,
            // and 12 percent of that is the 24,00 withheld.
            EXPECT_EQ(Em(1, 59, 10), u"BASE DE CALCULO    R$              200,00");
            EXPECT_EQ(Em(1, 60, 10), u"ICMS A SER RETIDO  R$               24,00");
        }
        EXPECT_EQ(Em(1, linha, 10), u"RESPONSAVEL PELO ICMS - TRANSPORTES SELVONO LTDA");
        EXPECT_EQ(Em(1, linha + 1, 10), u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    }
}

TEST_F(Selvono, IcmsSummaryTakesTheFreightOutForAFreightCategory) {
    Executa(u"UPDATE \"TARVO_VEN.CATEGORIA_PEDIDO\" SET CATEGORIA_SEROSA = 1, CALCULA_ICMS_SOBRE_FRETE = 1"_qs);
    db.Insert(u"TARVO_FIS.EMPRESA"_qs, {{"CODIGO_EMPRESA", 6}, {"RAZAO_SOCIAL", u"SELVONO QUIMICA"}});
    // The company added here needs its own sequence row as well, since numbers are drawn per
    // company.
    db.Insert(u"TARVO_MAT.NOTA_SAIDA_SEQUENCIA"_qs, {{"CODIGO_EMPRESA", 6}, {"SEQUENCIA_NOTA", 10}});
    const double a = Nota(6, {{"FRETE", 100.0}});
    Produto(a, 1, {{"ALIQUOTA_ICMS", 12.0}});
    db.Insert(u"TARVO_MAT.NOTA_SAIDA_ICMS"_qs, {{"SEQUENCIAL_NOTA_SAIDA", a}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                              {"BASE_CALCULO", 1100.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 132.0},
                                              {"OBSERVACAO", u"TRIBUTADA"}});
    db.Insert(u"TARVO_FIS.TRIBUTACAO_SAIDA"_qs, {{"SEQUENCIAL_NOTA_SAIDA", a}, {"CODIGO_TIPO_IMPOSTO", 1},
                                               {"BASE_CALCULO", 1100.0}, {"IMPOSTO_DEBITADO", 132.0}});
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    EXPECT_EQ(Em(1, 47, 26), u"100,00");
    EXPECT_EQ(Em(1, 58, 10), u"   5101");
    EXPECT_EQ(Em(1, 58, 19), u"    1.000,00");
    EXPECT_EQ(Em(1, 58, 32), u"TRIBUTADA             ");
    EXPECT_EQ(Em(1, 58, 57), u"      120,00");
    EXPECT_EQ(Em(1, 59, 10), u"Base Cálculo FRETE:");
    EXPECT_EQ(Em(1, 59, 30), u"   100,00");
    EXPECT_EQ(Em(1, 59, 58), u"    12,00");
    EXPECT_EQ(Em(1, 60, 10), u"BASE ICMS(R$ 1.100,00)");
}

TEST_F(Selvono, InvoicePrintedBeforeKeepsItsNumberAndIsNotMarkedAgain) {
    const double a = Nota(1, {{"NOTA_SAIDA", 55}, {"SITUACAO", u"I"}, {"SERIE", u"9"}});
    const double b = Nota(1);
    Seleciona({a, b});
    // Only a is passed, yet both pages come out: the selection decides what is printed.
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 7, 148), u"000055");
    EXPECT_EQ(Em(2, 7, 148), u"000101");
    // The sequence holds the last number used. It stands at 101 because b alone took a number.
    EXPECT_EQ(Sequencia(1), 101);
    EXPECT_EQ(Coluna(u"SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"_qs, a).AsString(), u"9");
}

TEST_F(Selvono, DeclinedPrintDialogEndsTheRunQuietly) {
    const double a = Nota(1);
    Seleciona({a});
    // Returning false stands for the user cancelling the dialog. That counts as no error, but no
    // document may be produced and the invoice must stay at F, so that it can still be printed
    // later.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(a), u"F");
}

TEST_F(Selvono, CompanySixtyAlsoPrintsTheOrderAtTheFoot) {
    db.Insert(u"TARVO_FIS.EMPRESA"_qs, {{"CODIGO_EMPRESA", 60}, {"RAZAO_SOCIAL", u"SELVONO 60"}});
    db.Insert(u"TARVO_MAT.NOTA_SAIDA_SEQUENCIA"_qs, {{"CODIGO_EMPRESA", 60}, {"SEQUENCIA_NOTA", 10}});
    const double a = Nota(60);
    Seleciona({a});
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    // The fixture's order number is the invoice key less 1000.
    EXPECT_EQ(Em(1, 69, 115), QStringLiteral("Pedido No. - %1").arg(a - 1000));
}

}  // namespace
