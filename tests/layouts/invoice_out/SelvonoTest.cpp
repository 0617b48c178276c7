// The Selvono form: header and item columns with and without IPI, the discount
// summary and observation start by item count, the fiscal block of the sales
// parameters, and numbering that spares invoices printed before.
#include "DocumentoUnico.h"
#include "U_Impressao_Nota_Saida_Selvono.h"

namespace {

using U_Impressao_Nota_Saida_Selvono::impressao_nota_saida_selvono;

class Selvono : public documentounico::DocumentoUnico {
protected:
    void Parametros(const QString& sets) { Executa(u"UPDATE \"TARVO_VEN.PARAMETROS\" SET "_qs + sets); }
    void Desconto(double nota, double percentual) {
        db.Insert(u"TARVO_MAT.NOTA_SAIDA_DESCONTO"_qs,
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"TIPO", u"PR"}, {"PERCENTUAL", percentual}});
    }
    void CorpoDoPedido(double nota, const QString& texto) {
        Executa(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET OBSERVACOES_CORPO = '%1' WHERE SEQUENCIAL_NOTA_SAIDA = %2")
                    .arg(texto)
                    .arg(nota));
    }
};

TEST_F(Selvono, HeaderItemsTotalsAndCarrierAtTheirPlaces) {
    Parametros(u"IMPRIME_TIPO_NOTA = 3, UTILIZA_SELO_FISCAL = 1"_qs);
    const double a = Nota(1, {{"SELO_FISCAL", u"S-1"}, {"ESPECIE_VOLUMES", u"  "}, {"PESO_BRUTO", 30.0}});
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
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
        // On longer lists the summary overprints the last item rows; the item's
        // texts stay the first at their places.
        if (c.desconto && c.resumo > 27 + c.itens) {
            EXPECT_EQ(Em(1, c.resumo, 121), u"SUBTOTAL.........: ");
            EXPECT_EQ(Em(1, c.resumo + 1, 121), u"DESCONTO (10,00%) :");
            EXPECT_EQ(Em(1, c.resumo + 1, 147), QStringLiteral("%1").arg(c.itens * 1.0, 10, 'f', 2).replace(u'.', u','));
            EXPECT_EQ(Em(1, c.resumo + 3, 147), u"     90,00");
        }
        EXPECT_EQ(Em(1, c.observacao, 9), u"OBSERVACAO DO CORPO");
    }
}

TEST_F(Selvono, FreightServiceLinesByTheStatesOfCompanyAndClient) {
    qputenv("TARVO_SELVONO_RESPONSAVELICMS", "TRANSPORTES SELVONO LTDA");
    Parametros(u"PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1"_qs);
    Executa(u"UPDATE \"TARVO_FIS.EMPRESA\" SET UF = 'MT'"_qs);
    for (const auto& [uf, linha] : std::vector<std::pair<QString, int>>{{u"MT"_qs, 59}, {u"SP"_qs, 61}}) {
        SCOPED_TRACE(uf.toStdString());
        const double a = Nota(1, {{"FRETE", 1000.0}}, {{"UF", uf}});
        Produto(a, 1);
        Seleciona({a});
        NovaSaida();
        ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
        EXPECT_EQ(Em(1, 58, 10), u"VALOR DA PRESTACAO R$            1.000,00");
        if (linha == 61) {
            EXPECT_EQ(Em(1, 59, 10), u"BASE DE CALCULO    R$              200,00");
            EXPECT_EQ(Em(1, 60, 10), u"ICMS A SER RETIDO  R$               24,00");
        }
        EXPECT_EQ(Em(1, linha, 10), u"RESPONSAVEL PELO ICMS - TRANSPORTES SELVONO LTDA");
        EXPECT_EQ(Em(1, linha + 1, 10), u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    }
    qunsetenv("TARVO_SELVONO_RESPONSAVELICMS");
}

TEST_F(Selvono, IcmsSummaryTakesTheFreightOutForAFreightCategory) {
    Executa(u"UPDATE \"TARVO_VEN.CATEGORIA_PEDIDO\" SET CATEGORIA_SEROSA = 1, CALCULA_ICMS_SOBRE_FRETE = 1"_qs);
    db.Insert(u"TARVO_FIS.EMPRESA"_qs, {{"CODIGO_EMPRESA", 6}, {"RAZAO_SOCIAL", u"SELVONO QUIMICA"}});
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
    ASSERT_FALSE(Imprime(impressao_nota_saida_selvono, a));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 7, 148), u"000055");
    EXPECT_EQ(Em(2, 7, 148), u"000101");
    EXPECT_EQ(Sequencia(1), 101);
    EXPECT_EQ(Coluna(u"SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"_qs, a).AsString(), u"9");
}

TEST_F(Selvono, DeclinedPrintDialogEndsTheRunQuietly) {
    const double a = Nota(1);
    Seleciona({a});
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
    EXPECT_EQ(Em(1, 69, 115), QStringLiteral("Pedido No. - %1").arg(a - 1000));
}

}  // namespace
