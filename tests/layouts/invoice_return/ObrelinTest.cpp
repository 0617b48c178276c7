// The Obrelin return form: its number by form control, its own printed mark made
// permanent, 18 lines a page with carry-over, the references and the volumes.
#include "DevolucaoFixture.h"
#include "U_Impressao_Nota_Devolucao_Obrelin.h"
#include "platform/db/Params.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_Impressao_Nota_Devolucao_Obrelin::impressao_nota_devolucao_obrelin;

struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

class Obrelin : public DevolucaoFixture {
protected:
    void Confere(std::initializer_list<Esperado> esperado, int pagina = 1) {
        for (const auto& e : esperado)
            EXPECT_EQ(At(e.linha, e.coluna, pagina), QString::fromUtf16(e.texto))
                << "page " << pagina << " line " << e.linha << " column " << e.coluna;
    }
};

TEST_F(Obrelin, UnderFormControlPrintsTheEntryNumberAtTheFormsPositionsAndCommitsTheMark) {
    ControlaFormulario(0);
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 1234567}});
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 10.0}});
    Item(d, 78, {}, {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}, {"DESTINO", 5},
                                                            {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"OBSERVACAO", u"ISENTO"}});
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET QUANTIDADE_VOLUMES = 4)"));
    Seleciona({d});
    db.Connection().StartTransaction();  // work the host left pending
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 140);
    Confere({
        {2, 109, u"X"},
        {3, 124, u"234567"},
        {7, 2, u"DEVOLUCAO DE VENDA DE PRO"},
        {10, 2, u"MERCADO BOA VISTA LTDA"},
        {10, 90, u"11.222.333/0001-81"},
        {12, 104, u"78000000"},
        {12, 125, u"02/12/2026"},
        {14, 84, u"MT"},
        {14, 90, u"131234567"},
        {21, 1, u"      77"},
        {21, 10, u"PRODUTO 77"},
        {21, 67, u"000"},
        {21, 74, u"KG"},
        {21, 84, u"     3,000"},
        {21, 95, u"     10,00"},
        {21, 115, u"      30,00"},
        {21, 132, u"  12%"},
        {22, 1, u"      78"},
        {22, 132, u"    %"},
        {23, 15, u"ISENTO"},
        {42, 114, u"             1.234,50"},
        {51, 4, u"4"},
        {51, 103, u"  120,500"},
        {53, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {54, 23, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
        {62, 124, u"234567"},
    });
    EXPECT_EQ(Situacao(d), u"I");
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

TEST_F(Obrelin, WithoutFormControlDrawsOnceAndPrintsThatNumberAgain) {
    const double d = Devolucao(1);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    EXPECT_EQ(At(3, 124), u"101");
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 101);
    EXPECT_EQ(Sequencia(1).AsFloat(), 101);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    EXPECT_EQ(At(3, 124, 1), u"101");
    EXPECT_EQ(Sequencia(1).AsFloat(), 101);
}

TEST_F(Obrelin, CancelledEntryIsPrintedButNotMarked) {
    ControlaFormulario(0);
    const double d = Devolucao(1, {{"SITUACAO", u"C"}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    EXPECT_EQ(At(3, 124), u"5001");
    EXPECT_EQ(Situacao(d), u"A");
}

TEST_F(Obrelin, EighteenRowsFillAPageAndTheClosingGoesToTheNext) {
    ControlaFormulario(0);
    const double d = Devolucao(1);
    for (int i = 1; i <= 18; ++i) Item(d, i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", 10.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    ASSERT_EQ(Paginas(), 2);
    Confere({
        {38, 10, u"PRODUTO 18"},
        {39, 28, u"A TRANSPORTAR....    180,00"},
        {42, 14, u"******"},
        {51, 127, u"*******"},
        {63, 124, u"5001"},
    });
    EXPECT_EQ(At(62, 124), QString());
    Confere({{12, 104, u"78000-000"}, {42, 114, u"             1.234,50"}, {62, 124, u"5001"}}, 2);
    EXPECT_EQ(At(21, 10, 2), QString());
}

TEST_F(Obrelin, FifthSoldInvoiceIsNotListedAndNoneGivesNoHeading) {
    ControlaFormulario(0);
    const double muitas = Devolucao(1, {{"NOTA_ENTRADA", 1}});
    for (int i = 0; i < 4; ++i) OutraNotaSaida(muitas);
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE <> :d)"),
                                  [&] { db::Params p; p.Add(QStringLiteral("d"), muitas); return p; }());
    const double nenhuma = Devolucao(1, {{"NOTA_ENTRADA", 2}});
    db::Params p;
    p.Add(QStringLiteral("d"), nenhuma);
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = :d)"), p);
    Seleciona({muitas, nenhuma});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(53, 23), u"ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_FALSE(At(57, 23).isEmpty());
    EXPECT_EQ(At(58, 23), QString());
    EXPECT_EQ(At(53, 23, 2), QString());
}

}  // namespace
