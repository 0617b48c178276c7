// The Gravelo form: a product area of 12 lines from line 26 and a service area of
// 13 steps from line 42, each carrying its total over further pages; the
// discounts, the observations, the instalments, and the mark that keeps the
// invoice's own number.
#include "BlocosFixture.h"
#include "Lugares.h"
#include "U_Impressao_Nota_Avulsa_Gravelo.h"

namespace {

using avulsafixture::ColumnValues;
using U_Impressao_Nota_Avulsa_Gravelo::impressao_nota_avulsa_gravelo;

const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE ..... ");

class Gravelo : public blocosfixture::BlocosFixture {
protected:
    Gravelo() {
        // The clerk prints from the preview.
        printDialogs.onPreview = [](const print::PreviewRequest& r) { r.imprimir(); };
    }
    // A piece of a description as the form prints it: left-aligned in 38.
    static QString Em38(const QString& texto) { return texto.leftJustified(38); }
    static QStringList Nomes38(const QString& nome, int de, int ate) {
        QStringList nomes = Nomes(nome, de, ate);
        for (QString& n : nomes) n = Em38(n);
        return nomes;
    }
};

// Twelve product lines fill the area; the thirteenth carries the total to a new
// page, whose header cuts the nature text to 25 characters.
TEST_F(Gravelo, ThirteenthProductLineCarriesOverToANewPage) {
    const double doze = Nota(1, 5001);
    Produtos(doze, 12);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {doze}));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Coluna(8, 26, 37), Nomes38(u"PRODUTO %1"_qs, 1, 12));

    const double treze = Nota(1, 5002);
    Produtos(treze, 13);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {treze}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(38, 28), kATransportar + u"120,00"_qs);
    EXPECT_EQ(At(58, 8), u"******");
    EXPECT_EQ(At(67, 85), u"*******");
    EXPECT_TRUE(At(48, 86).isEmpty());  // no services, no service boxes starred
    EXPECT_EQ(At(84, 87), u"5002");
    EXPECT_EQ(At(11, 1), u"5101-VENDA DE PRODUCAO DO ESTA");
    EXPECT_EQ(At(11, 1, 2), u"5101-VENDA DE PRODUCAO DO");
    EXPECT_EQ(At(26, 2, 2), kDeTransporte + u"120,00"_qs);
    EXPECT_EQ(At(27, 8, 2), Em38(u"PRODUTO 13"_qs));
    EXPECT_EQ(At(84, 87, 2), u"005002");
    EXPECT_EQ(At(58, 82, 2), u"130,00");
}

TEST_F(Gravelo, DescriptionsTakeLinesOf45) {
    const QString produto = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    const QString servico = QString(45, u'D') + QString(45, u'E') + QString(5, u'F');
    const double nota = Nota(1, 5003);
    Item(nota, produto, {{"TIPO", u"P"}});
    Item(nota, servico, {{"TIPO", u"S"}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    EXPECT_EQ(Coluna(8, 26, 28), (QStringList{produto.left(45), produto.mid(45, 45), Em38(produto.mid(90))}));
    // A service's two lines in one step; the last 5 characters, the next step.
    EXPECT_EQ(Coluna(5, 42, 44), (QStringList{servico.left(45), servico.mid(45, 45), Em38(u"FFFFF"_qs)}));
    EXPECT_FALSE(At(42, 74).isEmpty());
    EXPECT_TRUE(At(44, 74).isEmpty());
}

// With services only, the services start at line 42 and the body observation
// follows them on every page.
TEST_F(Gravelo, ServicesOnlyAndTheBodyObservationOnEveryPage) {
    const double nota = Nota(1, 5004, {{"OBSERVACOES_CORPO", u"ENTREGA NA DOCA"_qs}});
    Servicos(nota, 14);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Coluna(5, 42, 54), Nomes38(u"SERVICO %1"_qs, 1, 13));
    EXPECT_EQ(At(55, 7), u"ENTREGA NA DOCA");
    EXPECT_EQ(At(56, 28), kATransportar + u"130,00"_qs);
    EXPECT_EQ(At(48, 86), u"******");
    EXPECT_EQ(At(42, 2, 2), kDeTransporte + u"130,00"_qs);
    EXPECT_EQ(At(43, 5, 2), Em38(u"SERVICO 14"_qs));
    EXPECT_EQ(At(44, 7, 2), u"ENTREGA NA DOCA");
    EXPECT_TRUE(At(26, 7, 2).isEmpty());
}

// With both lists, the discounts print once, in the service area one blank line
// below the last service; the product area keeps an empty line for each.
TEST_F(Gravelo, DiscountsPrintOnceBelowTheServices) {
    const double nota = Nota(1, 5005);
    Produtos(nota, 2);
    Servicos(nota, 1);
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_DESCONTO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"TIPO", u"PR"}, {"PERCENTUAL", 5.0}, {"VALOR", 1.5}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    EXPECT_EQ(Coluna(8, 26, 28), (QStringList{Em38(u"PRODUTO 1"_qs), Em38(u"PRODUTO 2"_qs), QString()}));
    EXPECT_EQ(Coluna(8, 43, 44), (QStringList{QString(), Em38(u"DESCONTO PROMOCIONAL"_qs)}));
    EXPECT_EQ(At(44, 65), u"     5,00%");
    EXPECT_EQ(At(44, 74), u"      1,50");

    // Without services the discount takes its product line.
    const double semServicos = Nota(1, 5006);
    Produtos(semServicos, 1);
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_DESCONTO"),
              {{"SEQUENCIAL_NOTA_SAIDA", semServicos}, {"TIPO", u"CO"}, {"PERCENTUAL", 2.0}, {"VALOR", 0.2}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {semServicos}));
    EXPECT_EQ(At(27, 8), u"DESCONTO CONCEDIDO");
    EXPECT_EQ(At(27, 84), u"      0,20");
}

// The number is the invoice's own: whole in the header and at the last foot, its
// last six digits at the foot of a continued page; the mark keeps it, renumbers
// the receivables and leaves the number table alone; a reprint marks nothing.
TEST_F(Gravelo, TheInvoicesOwnNumberAndItsMark) {
    const double nota = Nota(1, 1234567, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 1}});
    db.Insert(QStringLiteral("TARVO_VEN.CONDICAO_PAGAMENTO"), {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 1}, {"DESCRICAO", u"30/60 DIAS"}});
    Produtos(nota, 13);
    double titulo = 0;
    for (int i = 1; i <= 7; ++i) titulo = Titulo(nota, QStringLiteral("77-%1").arg(i), 10.0 * i, i);
    tela.RDprint().Tag = 5;
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    EXPECT_EQ(tela.RDprint().Tag, 0);
    EXPECT_EQ(At(3, 86), u"1234567");
    EXPECT_EQ(At(84, 87), u"234567");
    EXPECT_EQ(At(84, 87, 2), u"1234567");
    EXPECT_EQ(At(21, 1), u"Condicao.:30/60 DIAS");
    EXPECT_EQ(At(22, 82), u"        60,00");  // the sixth instalment; the seventh is not printed
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(NumeroTitulo(titulo), u"1234567-7");
    EXPECT_EQ(Sequencia(1), 100);

    db.Exec(u"UPDATE \"TARVO_FIN.TITULO_RECEBER\" SET NUMERO_TITULO = '77-7';"_qs);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    EXPECT_EQ(NumeroTitulo(titulo), u"77-7");
}

TEST_F(Gravelo, EachInvoiceOfARunStartsAfresh) {
    const double primeira = Nota(1, 5007);
    const double segunda = Nota(1, 5008);
    for (double nota : {primeira, segunda}) Produtos(nota, 13);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {primeira, segunda}));
    ASSERT_EQ(Paginas(), 4);
    EXPECT_EQ(At(38, 28, 3), kATransportar + u"120,00"_qs);
    EXPECT_EQ(At(27, 8, 4), Em38(u"PRODUTO 13"_qs));
}

// The last product held back for more than 12 waiting services, with its area
// not full, would leave nothing to place: it is placed at once and every row prints.
TEST_F(Gravelo, TheLastProductHeldBackForManyServicesNeverHangsTheRun) {
    const double nota = Nota(1, 5009);
    Produtos(nota, 1);
    Servicos(nota, 14);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(26, 8), Em38(u"PRODUTO 1"_qs));
    EXPECT_EQ(Coluna(5, 42, 54) << At(43, 5, 2), Nomes38(u"SERVICO %1"_qs, 1, 14));
    EXPECT_EQ(Situacao(nota), u"I");
}

// The foot observation joins the category's ICMS group notes with "/"; the tax
// observations follow it. Their failure leaves the invoice to go on.
TEST_F(Gravelo, FootAndTaxObservations) {
    const double nota = Nota(1, 5010, {{"OBSERVACOES_ADICIONAIS", u"NAO IMPRESSA"_qs}});
    Produtos(nota, 1);
    for (const auto& [grupo, texto] : {std::pair{1, u"NOTA A"_qs}, {2, u"NOTA B"_qs}})
        db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
                  {{"SEQUENCIAL_GRUPO_ICMS", grupo}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"OBSERVACAO", texto}});
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 1}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}});
    db.Insert(QStringLiteral("TARVO_MAT.OBSERVACAO_IMPOSTO"),
              {{"SEQUENCIAL_OBSERVACAO_IMPOSTO", 1}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"CODIGO_TIPO_IMPOSTO", 1},
               {"OBSERVACAO", QString(46, u'T') + QString(4, u'U')}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    const QString rodape = At(70, 7);
    EXPECT_TRUE(rodape == u"NOTA A/NOTA B" || rodape == u"NOTA B/NOTA A") << rodape.toStdString();
    EXPECT_EQ(Coluna(7, 71, 72), (QStringList{QString(46, u'T'), u"UUUU"_qs}));

    db.Exec(u"DROP TABLE \"TARVO_MAT.OBSERVACAO_IMPOSTO\";"_qs);
    const double outra = Nota(1, 5011);
    Produtos(outra, 1);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {outra}));
    EXPECT_EQ(At(84, 87), u"005011");
    EXPECT_EQ(Situacao(outra), u"I");
}

TEST_F(Gravelo, CancelledPrintDialogDoesNothing) {
    const double nota = Nota(1, 5012);
    Produtos(nota, 1);
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_TRUE(printDialogs.previews.empty());
    EXPECT_EQ(Situacao(nota), u"A");
}

// Every place of the form for a one-page invoice: a product of two description lines,
// a service, six instalments under their condition, the service boxes, the foot,
// the foot observation and the number.
TEST_F(Gravelo, PrintsAOnePageInvoiceAtItsPlaces) {
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS DI"_qs + u"ANTEIROS E TRASEIROS"_qs;
    db.Insert(QStringLiteral("TARVO_VEN.CONDICAO_PAGAMENTO"), {{"SEQUENCIAL_CONDICAO_PAGAMENTO", 1}, {"DESCRICAO", u"30/60 DIAS"}});
    const double nota = NotaCheia(1, 5012, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 1}});
    Item(nota, descricao, {{"TIPO", u"P"}, {"QUANTIDADE", 2.5}});
    Item(nota, u"MANUTENCAO"_qs, {{"TIPO", u"S"}, {"VALOR_TOTAL", 200.0}});
    for (int i = 1; i <= 6; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 11}, {"IMPOSTO_DEBITADO", 10.0}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
              {{"SEQUENCIAL_GRUPO_ICMS", 1}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"OBSERVACAO", u"DIFERIMENTO PARCIAL"}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    ASSERT_EQ(Paginas(), 1);
    const std::vector<positions::Placement> lugares{
        {1, 3, 86, u"005012"_qs},
        {1, 4, 63, u"XX"_qs},
        {1, 11, 1, u"5101-VENDA DE PRODUCAO DO ESTA"_qs},
        {1, 11, 33, u"5101"_qs},
        {1, 14, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {1, 14, 63, u"11.222.333/0001-81"_qs},
        {1, 14, 86, u"01/12/2026"_qs},
        {1, 16, 2, u"RUA DAS FLORES 10"_qs},
        {1, 16, 49, u"CENTRO"_qs},
        {1, 16, 73, u"78000000"_qs},
        {1, 16, 86, u"02/12/2026"_qs},
        {1, 18, 2, u"CUIABA"_qs},
        {1, 18, 45, u"6533330000"_qs},
        {1, 18, 59, u"MT"_qs},
        {1, 18, 63, u"131234567"_qs},
        {1, 21, 1, u"Condicao.:30/60 DIAS"_qs},
        // Each value right-aligned in 13 from the column after its due date's first
        // eight, its blanks under the date's last two digits.
        {1, 21, 28, u"01/01/2027"_qs}, {1, 21, 44, u"10,00"_qs},
        {1, 22, 28, u"02/01/2027"_qs}, {1, 22, 44, u"20,00"_qs},
        {1, 21, 51, u"03/01/2027"_qs}, {1, 21, 67, u"30,00"_qs},
        {1, 22, 51, u"04/01/2027"_qs}, {1, 22, 67, u"40,00"_qs},
        {1, 21, 74, u"05/01/2027"_qs}, {1, 21, 90, u"50,00"_qs},
        {1, 22, 74, u"06/01/2027"_qs}, {1, 22, 90, u"60,00"_qs},
        {1, 26, 1, u"  9001"_qs},
        {1, 26, 8, descricao.left(45)},
        {1, 27, 8, descricao.mid(45)},
        {1, 26, 57, u"000"_qs},
        {1, 26, 62, u"KG"_qs},
        {1, 26, 65, u"  002,5"_qs},
        {1, 26, 74, u"    5,0000"_qs},
        {1, 26, 84, u"     52,50"_qs},
        {1, 26, 95, u"12"_qs},
        {1, 28, 7, u"ENTREGAR PELA MANHA"_qs},
        {1, 42, 5, u"MANUTENCAO"_qs},
        {1, 42, 50, u"    002"_qs},
        {1, 42, 65, u"    5,0000"_qs},
        {1, 42, 75, u"   200,00"_qs},  // right-aligned in 10 from 74, under the unit price's last digit
        {1, 48, 84, u"     10,00"_qs},
        {1, 53, 84, u"    200,00"_qs},
        {1, 58, 8, u"1.000,00"_qs},
        {1, 58, 24, u"120,00"_qs},
        {1, 58, 50, u"0,00"_qs},
        {1, 58, 70, u"0,00"_qs},
        {1, 58, 82, u"52,50"_qs},
        {1, 60, 8, u"80,00"_qs},
        {1, 60, 24, u"0,00"_qs},
        {1, 60, 50, u"15,25"_qs},
        {1, 60, 70, u"7,50"_qs},
        {1, 60, 82, u"1.234,56"_qs},
        {1, 63, 4, u"TRANSPORTES PANTANAL"_qs},
        {1, 63, 56, u"2"_qs},
        {1, 63, 60, u"QRT4B21"_qs},
        {1, 63, 75, u"33444555000102"_qs},
        {1, 65, 4, u"BR-364 KM 10"_qs},
        {1, 65, 48, u"VARZEA GRANDE"_qs},
        {1, 65, 70, u"MT"_qs},
        {1, 65, 75, u"132223334"_qs},
        {1, 67, 10, u"42"_qs},
        {1, 67, 20, u"CAIXAS"_qs},
        {1, 67, 72, u"1830,500"_qs},
        {1, 67, 85, u"1790,250"_qs},
        {1, 70, 7, u"DIFERIMENTO PARCIAL"_qs},
        {1, 84, 87, u"005012"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

// A continued page: the header again (the nature cut to 25), the carry lines, the
// first page's star boxes and the plain number at its foot.
TEST_F(Gravelo, PrintsAContinuedInvoiceAtItsPlaces) {
    const double nota = Nota(1, 5013);
    Produtos(nota, 13);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_gravelo, {nota}));
    ASSERT_EQ(Paginas(), 2);
    lugares::Lugares l;
    lugares::NasPaginas(l, {
        {0, 3, 86, u"005013"_qs},
        {0, 4, 63, u"XX"_qs},
        {0, 11, 33, u"5101"_qs},
        {0, 14, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {0, 14, 63, u"11.222.333/0001-81"_qs},
        {0, 14, 86, u"01/12/2026"_qs},
        {0, 16, 2, u"RUA DAS FLORES 10"_qs},
        {0, 16, 49, u"CENTRO"_qs},
        {0, 16, 73, u"78000000"_qs},
        {0, 16, 86, u"02/12/2026"_qs},
        {0, 18, 2, u"CUIABA"_qs},
        {0, 18, 45, u"6533330000"_qs},
        {0, 18, 59, u"MT"_qs},
        {0, 18, 63, u"131234567"_qs},
    });
    l.insert(l.end(), {
        {1, 11, 1, u"5101-VENDA DE PRODUCAO DO ESTA"_qs},
        {1, 37, 8, Em38(u"PRODUTO 12"_qs)},
        {1, 38, 28, kATransportar + u"120,00"_qs},
        {1, 84, 87, u"5013"_qs},
        {2, 11, 1, u"5101-VENDA DE PRODUCAO DO     "_qs},
        {2, 26, 2, kDeTransporte + u"120,00"_qs},
        {2, 27, 8, Em38(u"PRODUTO 13"_qs)},
        {2, 84, 87, u"005013"_qs},
        {1, 48, 86, u"      "_qs},  // no services: their boxes stay empty
        {1, 53, 86, u"      "_qs},
    });
    lugares::Estrelas(l, u"******"_qs, {{58, 8}, {58, 24}, {58, 50}, {58, 70}, {58, 82}, {60, 8}, {60, 24}, {60, 50}, {60, 70}, {60, 82}});
    lugares::Estrelas(l, QString(16, u'*'), {{63, 4}, {65, 4}, {65, 48}});
    lugares::Estrelas(l, u"*"_qs, {{63, 56}});
    lugares::Estrelas(l, u"********"_qs, {{63, 60}, {63, 75}});
    lugares::Estrelas(l, u"**"_qs, {{65, 70}});
    lugares::Estrelas(l, u"*********"_qs, {{65, 75}});
    lugares::Estrelas(l, u"***"_qs, {{67, 10}});
    lugares::Estrelas(l, u"*****"_qs, {{67, 20}});
    lugares::Estrelas(l, u"*******"_qs, {{67, 72}, {67, 85}});
    EXPECT_TRUE(NosLugares(l));
}

}  // namespace
