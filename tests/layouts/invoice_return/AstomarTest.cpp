// The Astomar return forms (the firm's, its company 6's and AstomarCP's): the
// print dialog, the five kinds of item rows, pages of 13 rows with the amounts
// carried and brought forward, the hand-off to company 6 and AstomarCP's numbers.
#include <QTemporaryDir>

#include "PlantasFixture.h"
#include "U_Impressao_Nota_Devolucao_Astomar.h"
#include "U_Impressao_Nota_Devolucao_AstomarCP.h"

namespace {

using U_Impressao_Nota_Devolucao_Astomar::impressao_nota_devolucao_astomar;
using U_Impressao_Nota_Devolucao_AstomarCP::impressao_nota_devolucao_astomarcp;

class Astomar : public devolucaofixture::PlantasFixture {
protected:
    QString Numero(double n) const { return QStringLiteral("%1").arg(n, 6, 'f', 0, u'0'); }
    void ObservacaoCorpo(double devolucao, const QString& texto) {
        db::Params params;
        params.Add(QStringLiteral("texto"), texto);
        params.Add(QStringLiteral("devolucao"), devolucao);
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET OBSERVACOES_CORPO = :texto WHERE SEQUENCIAL_NOTA_SAIDA IN )"
                           R"((SELECT SEQUENCIAL_NOTA_SAIDA FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = :devolucao))"),
            params);
    }
};

TEST_F(Astomar, PrintsProductsThenDiscountsAndSoldInvoiceObservationsOnTheFirmsForm) {
    const double d = Devolucao(1);
    Item(d, 9);
    Item(d, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}});
    Desconto(d, {{"TIPO", u"CO"}, {"PERCENTUAL", 3.0}, {"VALOR", 7.5}});
    ObservacaoCorpo(d, QString(u'A').repeated(130) + QString(u'B').repeated(130) + QString(u'C').repeated(40));
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Seleciona({d});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomar));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // the print dialog, no set-up dialog after it
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 166);
    const struct {
        int linha, coluna;
        const char16_t* texto;
    } esperado[] = {
        {4, 123, u"XX"}, {4, 144, u"005001"}, {9, 2, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"}, {9, 49, u"1.202"},
        {12, 2, u"1 - MERCADO BOA VISTA LTDA"}, {12, 104, u"11.222.333/0001-81"}, {12, 148, u"01/12/2026"},
        {14, 4, u"RUA DAS FLORES 10"}, {14, 90, u"CENTRO"}, {14, 124, u"78000000"}, {14, 148, u"02/12/2026"},
        {16, 4, u"CUIABA"}, {16, 66, u"6533330000"}, {16, 95, u"MT"}, {16, 106, u"131234567"},
        {20, 2, u"      5"}, {20, 12, u"PRODUTO 5"}, {20, 55, u"       8,000"}, {20, 75, u"000"}, {20, 81, u"KG"},
        {20, 87, u"    002"}, {20, 100, u"      2,50"}, {20, 120, u"     20,00"}, {20, 136, u"12,0"},
        {21, 2, u"      9"}, {21, 120, u"    125,00"},
        {39, 12, u"80,00"}, {39, 44, u"9,60"}, {39, 80, u"0,00"}, {39, 138, u"1.234,50"},
        {41, 12, u"40,00"}, {41, 44, u"0,00"}, {41, 80, u"25,75"}, {41, 138, u"1.300,25"},
        {44, 2, u"TRANSPORTES RIO VERDE"}, {44, 98, u"1"}, {44, 102, u"QBE1A23"}, {44, 128, u"99888777000166"},
        {46, 2, u"RODOVIA BR 163 KM 5"}, {46, 82, u"SINOP"}, {46, 120, u"MT"}, {46, 128, u"132000111"},
        {48, 12, u"5"}, {48, 20, u"CAIXA"}, {48, 50, u"ASTOMAR"}, {48, 96, u"  120,500"}, {48, 118, u"  100,250"},
        {53, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"}, {54, 23, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
        {56, 2, u""},  // one page: no page line
        {62, 144, u"005001"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << ',' << e.coluna;
    // The rows without product follow the products, in the database's order.
    QStringList semProduto;
    for (int linha = 22; linha <= 25; ++linha) semProduto << At(linha, 2) + At(linha, 12) + At(linha, 120);
    semProduto.sort();
    EXPECT_EQ(semProduto, (QStringList{QString(u'A').repeated(130), QString(u'B').repeated(130), QString(u'C').repeated(40),
                                       QStringLiteral("DESCONTO CONCEDIDO.......:  3.00%      7,50")}));
    EXPECT_EQ(FonteEm(4, 144), 8);
    EXPECT_EQ(FonteEm(9, 2), 64);
    EXPECT_EQ(Situacao(d), u"I");
}

// 13 rows a page; the row after them carries over, the last one too; once an
// amount was brought forward a page holds 12.
TEST_F(Astomar, PagesOfThirteenRowsCarryTheAmountOver) {
    const QString carregado = QStringLiteral("A TRANSPORTAR....    ");
    const double treze = Devolucao(1);
    Itens(treze, 13);
    const double quatorze = Devolucao(1);
    Itens(quatorze, 14, 200);
    const double vinteSete = Devolucao(1);
    Itens(vinteSete, 27, 300);
    Seleciona({treze, quatorze, vinteSete});
    Atual(treze);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomar));
    ASSERT_EQ(Paginas(), 1 + 2 + 3);
    // 13 rows: one page
    EXPECT_EQ(At(32, 2, 1), u"    112");
    EXPECT_EQ(At(33, 28, 1), u"");
    EXPECT_EQ(At(39, 138, 1), u"1.234,50");
    EXPECT_EQ(At(56, 2, 1), u"");
    // 14 rows: all on the first page, the totals alone on the second
    EXPECT_EQ(At(33, 2, 2), u"    213");
    EXPECT_EQ(At(34, 28, 2), carregado + QStringLiteral("1.750,00"));
    EXPECT_EQ(At(36, 12, 2), u"EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    EXPECT_EQ(At(39, 138, 2), u"******");
    EXPECT_EQ(At(44, 2, 2), u"****************");
    EXPECT_EQ(At(56, 2, 2), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(At(62, 144, 2), Numero(5000 + quatorze - 1000));
    EXPECT_EQ(At(4, 144, 3), Numero(5000 + quatorze - 1000));
    EXPECT_EQ(At(21, 2, 3), u"");
    EXPECT_EQ(At(39, 138, 3), u"1.234,50");
    EXPECT_EQ(At(56, 2, 3), u"Folha 02 / 02");
    // 27 rows: 14, then the amount brought forward and 13, then the totals
    EXPECT_EQ(At(34, 28, 4), carregado + QStringLiteral("1.750,00"));
    EXPECT_EQ(At(56, 2, 4), u"Folha 01 / 03 - Continua...");
    EXPECT_EQ(At(21, 10, 5), QStringLiteral("DE TRANSPORTE .....  1.750,00"));
    EXPECT_EQ(At(22, 2, 5), u"    314");
    EXPECT_EQ(At(34, 2, 5), u"    326");
    EXPECT_EQ(At(35, 28, 5), carregado + QStringLiteral("3.375,00"));
    EXPECT_EQ(At(56, 2, 5), u"Folha 02 / 03 - Continua...");
    EXPECT_EQ(At(39, 138, 6), u"1.234,50");
    EXPECT_EQ(At(56, 2, 6), u"Folha 03 / 03");
}

TEST_F(Astomar, CompanySixOfTheCurrentReturnPrintsTheRunOnItsForm) {
    const double seis = Devolucao(6);
    Item(seis, 5, {}, {{"ALIQUOTA_IPI", 5.0}});
    const double outra = Devolucao(1);
    EmpresaVendida(seis, 6);
    Seleciona({seis, outra});
    Atual(seis);
    EXPECT_EQ(Imprime(impressao_nota_devolucao_astomar), QStringLiteral("Abort"));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // company 6's print dialog only
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(4, 108), u"XX");
    EXPECT_EQ(At(20, 6), u"      5");
    EXPECT_EQ(At(20, 22), u"PRODUTO 5");
    EXPECT_EQ(At(20, 55), u"");  // no weight column
    EXPECT_EQ(At(20, 135), u"12");
    EXPECT_EQ(At(20, 142), u"5");
    EXPECT_EQ(At(48, 52), u"ASTOMAR");
    EXPECT_EQ(At(48, 96), u"");
    EXPECT_EQ(At(62, 142), u"005001");
    EXPECT_EQ(Situacao(seis), u"I");
    EXPECT_EQ(Situacao(outra), u"I");
}

TEST_F(Astomar, CancelledPrintDialogPrintsAndMarksNothing) {
    const double d = Devolucao(1);
    Seleciona({d});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
}

// A reprint keeps its mark: the entry invoice is still 'A', but the return
// already carries its number.
TEST_F(Astomar, ReprintedReturnIsNotMarkedAgain) {
    const double d = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 77}});
    const double cancelada = Devolucao(1, {{"SITUACAO", u"C"}});
    Seleciona({d, cancelada});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomar));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 77);
    EXPECT_EQ(Situacao(cancelada), u"A");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

// Under the configuration's control every unprinted return takes the next number
// of the company's series 6 -- two in one run two numbers -- records it, and a
// reprint shows the same number again.
TEST_F(Astomar, AstomarCPNumbersEachReturnOnceInTheSeries) {
    ControlaFormulario(0);
    const devolucaofixture::ColumnValues serie{{"SERIE", u"6"}, {"ESPECIE", u"NF"}};
    const double a = Devolucao(1, serie);
    const double b = Devolucao(1, serie);
    const double maior = 5000 + b - 1000;
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(At(4, 144, 1), Numero(maior + 1));
    EXPECT_EQ(At(63, 144, 1), Numero(maior + 1));
    EXPECT_EQ(At(4, 144, 2), Numero(maior + 2));
    EXPECT_EQ(NumeroMarcado(a).AsFloat(), maior + 1);
    EXPECT_EQ(NumeroMarcado(b).AsFloat(), maior + 2);
    EXPECT_EQ(Sequencia(1).AsFloat(), maior + 2);

    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(At(4, 144, 1), Numero(maior + 1));
    EXPECT_EQ(At(4, 144, 2), Numero(maior + 2));
    EXPECT_EQ(NumeroMarcado(a).AsFloat(), maior + 1);

    ControlaFormulario(1);
    const double c = Devolucao(1, {{"SERIE", u"6"}, {"ESPECIE", u"NF"}, {"NOTA_ENTRADA", 9001}});
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
    Seleciona({c});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp));
    EXPECT_EQ(At(4, 144), u"009001");
    EXPECT_EQ(NumeroMarcado(c).AsFloat(), 9001);
}

// Workstation B holds the number lock and has given its return the next number
// without committing: A waits for the lock, then numbers after B's return.
TEST_F(Astomar, AstomarCPOnTwoWorkstationsNeverGivesTheSameNumber) {
    ControlaFormulario(0);
    const double deB = Devolucao(1, {{"SERIE", u"6"}, {"ESPECIE", u"NF"}});
    const double minha = Devolucao(1, {{"SERIE", u"6"}, {"ESPECIE", u"NF"}});
    const double maior = 5000 + minha - 1000;
    Seleciona({minha});
    QTemporaryDir pasta;
    db::Connection estacaoA, estacaoB;  // A's key list is its own
    TravaDeOutraEstacao(pasta, estacaoA, estacaoB, {minha});
    estacaoB.Execute(QStringLiteral("UPDATE TARVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = %1 "
                                    "WHERE ID_DEVOLUCAO_CLIENTE = %2")
                         .arg(maior + 1)
                         .arg(deB));
    {
        devolucaofixture::Sessao a(estacaoA);
        const auto erro = Imprime(impressao_nota_devolucao_astomarcp, &a);
        ASSERT_TRUE(erro);
        EXPECT_TRUE(erro->contains(u"busy")) << erro->toStdString();
    }
    estacaoB.Commit();

    devolucaofixture::Sessao a(estacaoA);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_astomarcp, &a));
    dataModule.Database1.Attach(estacaoA);
    db::Query marcado(dataModule.Database1);
    marcado.SQL().Add(QStringLiteral("SELECT NUMERO_NOTA_ENTRADA FROM TARVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :d"));
    marcado.ParamByName(QStringLiteral("d")).SetValue(minha);
    marcado.Open();
    EXPECT_EQ(marcado.FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA")).AsFloat(), maior + 2);
    marcado.Close();
    dataModule.Database1.Attach(db.Connection());
}

}  // namespace
