// The Mirandel transit guides: the per-invoice guide (key 0 refilled from the
// order grid, a short close under each invoice but the last, the full close on
// full and last pages, the memo extended and cut) and the stand-alone guide (the
// clerk's products and values, the observation in lines of 126 closed with "X").
#include "AvulsoFixture.h"
#include "Posicoes.h"
#include "PorNotaFixture.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Avulso_Mirandel.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Mirandel.h"

namespace {

QString Estrelas(int n) { return QString(n, u'*'); }
QString Xs(int n) { return QString(n, u'X'); }

// Both Mirandel guides' item rows, from line 12.
posicoes::Tabela ItensMirandel(int p, int primeiro, int ultimo) {
    return posicoes::Itens(p, 12, primeiro, ultimo, {5, 76, 96, 115}, 9, QStringLiteral("CAIXAS"));
}

class GuiaMirandelTest : public certificadofixture::PorNotaFixture {
protected:
    GuiaMirandelTest() { tela2.memo = &memo; }
    void Imprime(const QString& observacao = {}) {
        memo.texto = observacao;
        PorNotaFixture::Imprime(U_Impressao_Guia_Transito_Mirandel::impressao_guia_transito_mirandelbeef);
    }
    QString ChaveZero() {
        return db.Scalar(QStringLiteral("SELECT GROUP_CONCAT(CAST(NUMERO AS INTEGER), ' ') FROM (SELECT NUMERO FROM \"TARVO.CLAUSULA_IN\" "
                                         "WHERE CHAVE = 0 ORDER BY NUMERO)"))
            .AsString();
    }

    certificadofixture::MemoQuebrado memo;
};

// Two invoices of three products: page 1 closes the first invoice with the short
// block (its own number and totals, the next row's transport and destination);
// page 2 holds the second, the separator, eight observation rows and the full
// close; the memo's last two lines go to page 3 under "OBS:", closed with zero
// totals. Key 0 holds the picked orders only; the memo is left extended.
TEST_F(GuiaMirandelTest, EachInvoiceOnItsOwnPage) {
    Nota(5801, 5801, 3, "I");
    Nota(5802, 5801, 3, "G");
    Nota(5803, 5801, 2, "C");  // cancelled: never printed
    Chave0({9999});
    tela2.grade2.escolhidos = {5802, 5801, 5803};
    Imprime(QStringLiteral("LACRADO"));
    EXPECT_EQ(ChaveZero(), u"5801 5802 5803");
    ASSERT_EQ(Paginas(), 3);

    EXPECT_EQ(At(12, 5), u"PRODUTO 1");
    EXPECT_EQ(Aparado(12, 76), u"10,000");
    EXPECT_EQ(Aparado(12, 96), u"2,00");
    EXPECT_EQ(At(12, 115), u"CAIXAS");
    EXPECT_EQ(At(15, 5), QString());
    EXPECT_EQ(At(24, 22), u"5801");
    EXPECT_EQ(At(24, 52), u"0");
    EXPECT_EQ(Aparado(24, 76), u"30,000");
    EXPECT_EQ(At(24, 97), u"      6,00");
    EXPECT_EQ(At(24, 116), u"0 GRAUS");
    EXPECT_EQ(At(26, 86), u"QUELVAR");
    EXPECT_EQ(At(27, 86), u"MERCADO A");
    EXPECT_EQ(At(28, 86), u"QUELVAR");
    EXPECT_EQ(At(29, 29), u"CAMINHAO BAU PLACA: ABC1D23");
    EXPECT_EQ(At(29, 86), u"CUIABA - MT");
    EXPECT_EQ(At(30, 30), u"00:00:00");  // printed also when zero
    EXPECT_EQ(At(30, 86), u"L-58");
    EXPECT_EQ(At(31, 61), u"03");
    EXPECT_EQ(At(27, 18), QString());

    EXPECT_EQ(At(14, 5, 2), u"PRODUTO 3");
    EXPECT_EQ(At(15, 5, 2), Estrelas(74));
    EXPECT_EQ(FonteEm(15, 5, 2), 16);
    EXPECT_EQ(At(16, 5, 2), u"OBS:");
    EXPECT_TRUE(At(16, 9, 2).startsWith(u"LACRADO X X")) << At(16, 9, 2).toStdString();
    EXPECT_EQ(FonteEm(16, 9, 2), 16);
    EXPECT_EQ(At(24, 22, 2), QString());
    EXPECT_EQ(At(27, 18, 2), u"5802");
    EXPECT_EQ(Aparado(27, 76, 2), u"30,000");
    EXPECT_EQ(At(27, 96, 2), u"     6,00");
    EXPECT_EQ(At(27, 122, 2), u"0 GRAUS");
    EXPECT_EQ(At(29, 84, 2), u"QUELVAR");
    EXPECT_EQ(At(31, 28, 2), u"CARIMBO OFICIAL");
    EXPECT_EQ(At(31, 84, 2), u"MERCADO A");
    EXPECT_EQ(At(32, 35, 2), u"S.I.F ");
    EXPECT_EQ(At(32, 86, 2), u"QUELVAR");
    EXPECT_EQ(At(34, 33, 2), u"CAMINHAO BAU PLACA: ABC1D23");
    EXPECT_EQ(At(34, 84, 2), u"CUIABA - MT");
    EXPECT_EQ(At(35, 35, 2), u"00:00:00");
    EXPECT_EQ(At(35, 84, 2), u"L-58 / S.I.F ");
    EXPECT_EQ(At(37, 74, 2), u"03");
    EXPECT_EQ(At(39, 72, 2), QString());
    EXPECT_EQ(At(23, 5, 2), QString());
    EXPECT_EQ(At(12, 5, 3), u"OBS:");
    EXPECT_EQ(At(27, 18, 3), u"5802");
    EXPECT_EQ(Aparado(27, 76, 3), u"0,000");
    EXPECT_TRUE(memo.texto.startsWith(u"LACRADO X X"));
    EXPECT_EQ(memo.Lines().size(), 10);
}

// Sixteen products of one invoice: the full close ends page 1 after fifteen
// (lines 12 to 26) with their totals; product 16 opens page 2, the separator
// follows it and, with an empty memo, no "OBS:" row.
TEST_F(GuiaMirandelTest, AFullPageClosesWithTheFullBlock) {
    Nota(5801, 5801, 16);
    tela2.grade2.escolhidos = {5801};
    Imprime();
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(26, 5), u"PRODUTO 15");
    EXPECT_EQ(At(27, 18), u"5801");
    EXPECT_EQ(Aparado(27, 76), u"150,000");
    EXPECT_EQ(Aparado(27, 96), u"30,00");
    EXPECT_EQ(At(12, 5, 2), u"PRODUTO 16");
    EXPECT_EQ(At(13, 5, 2), Estrelas(74));
    EXPECT_EQ(At(14, 5, 2), QString());
    EXPECT_EQ(Aparado(27, 76, 2), u"10,000");
}

// Exactly fifteen products and an empty memo: no separator; no order picked:
// key 0 emptied and the full close alone, with "DIVERSOS" where the screen says so.
TEST_F(GuiaMirandelTest, TheSeparatorAndAnEmptyRun) {
    Nota(5801, 5801, 15);
    tela2.grade2.escolhidos = {5801};
    Imprime();
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(At(26, 5), u"PRODUTO 15");
    EXPECT_EQ(At(27, 18), u"5801");

    tela2.grade2.escolhidos = {};
    tela2.Diversos = true;
    Imprime();
    EXPECT_EQ(ChaveZero(), QString());
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(At(12, 5), QString());
    EXPECT_EQ(At(31, 28), u"CARIMBO OFICIAL");
    EXPECT_EQ(Aparado(27, 76), u"0,000");
    EXPECT_EQ(At(31, 84), u"DIVERSOS");
    EXPECT_EQ(At(34, 86), u"DIVERSOS");
    EXPECT_EQ(At(34, 84), QString());
}

// A first row sent by "BELMARCO": company 3's name and the group's shipper on
// every block.
TEST_F(GuiaMirandelTest, BelmarcoShipsAsTheGroup) {
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'BELMARCO' WHERE CODIGO_EMPRESA = 1"));
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO MATRIZ SA"}});
    Nota(5801, 5801, 1);
    Nota(5802, 5801, 1);
    tela2.grade2.escolhidos = {5801, 5802};
    Imprime();
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(26, 86), u"LORVENTO MATRIZ SA");
    EXPECT_EQ(At(28, 86), u"FRIGORIFICO LORVENTO LTDA");
    EXPECT_EQ(At(29, 84, 2), u"LORVENTO MATRIZ SA");
    EXPECT_EQ(At(32, 86, 2), u"FRIGORIFICO LORVENTO LTDA");
}

// A 700-character observation: the memo keeps its first ten lines; five rows of
// 126 print (630 characters, line breaks as blanks), the other memo lines leave
// empty rows; the twelfth observation row breaks the page and "OBS:" heads the next.
TEST_F(GuiaMirandelTest, ALongObservationPrintsAtMost630Characters) {
    Nota(5801, 5801, 3);
    tela2.grade2.escolhidos = {5801};
    QString texto;
    for (int i = 0; i < 700; ++i) texto += QChar(u'a' + i % 26);
    Imprime(texto);
    EXPECT_EQ(memo.Lines().size(), 10);
    EXPECT_EQ(memo.texto.remove(QStringLiteral("\r\n")), texto);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(15, 5), Estrelas(74));
    EXPECT_EQ(At(16, 5), u"OBS:");
    EXPECT_EQ(At(16, 9), texto.left(70) + QStringLiteral("  ") + texto.mid(70, 54));
    EXPECT_EQ(At(17, 5), QString());
    EXPECT_FALSE(At(20, 9).isEmpty());
    EXPECT_EQ(At(21, 9), QString());
    EXPECT_EQ(At(27, 18), u"5801");
    EXPECT_EQ(At(12, 5, 2), u"OBS:");
    EXPECT_EQ(At(12, 9, 2), QString());
    EXPECT_EQ(At(14, 5, 2), QString());
}

// Twelve to fourteen products and a memo: the separator on line 24, 25 or 26
// and the observation rows under it on the same page, into the closing block.
TEST_F(GuiaMirandelTest, ObservationRowsRunIntoTheClosingBlock) {
    for (int produtos : {12, 13, 14}) {
        SCOPED_TRACE(produtos);
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.ITEM_SAIDA_PRODUTO\"; DELETE FROM \"TARVO_MAT.NOTA_SAIDA\";"
                               "DELETE FROM \"TARVO_VEN.PEDIDO\"; DELETE FROM \"TARVO_VEN.PRODUTO\";"));
        Nota(5801, 5801, produtos);
        tela2.grade2.escolhidos = {5801};
        Imprime(QStringLiteral("LACRADO"));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(12 + produtos, 5), Estrelas(74));
        EXPECT_EQ(At(13 + produtos, 5), u"OBS:");
    }
}

// The whole Mirandel guide: an invoice of two products closed by the short block,
// one of sixteen whose full page closes with the full block, and the last page
// with its product, the separator, the five observation rows and the full block.
TEST_F(GuiaMirandelTest, EveryTextStandsAtItsPlace) {
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET CIDADE = 'SINOP', UF = 'MT' WHERE CODIGO_EMPRESA = 1"));
    tela2.PreencheImpressao();
    Nota(5801, 5801, 2);
    Nota(5802, 5801, 16);
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET SIF = '2150'"));
    tela2.grade2.escolhidos = {5801, 5802};
    Imprime(QStringLiteral("LACRADO"));
    auto blocoB = [](int p, const QString& peso, const QString& quantidade) {
        return posicoes::Tabela{
            {p, 27, 18, QStringLiteral("5802")}, {p, 27, 58, QStringLiteral("7")}, {p, 27, 76, posicoes::Direita(peso, 15)},
            {p, 27, 96, posicoes::Direita(quantidade, 9)}, {p, 27, 122, QStringLiteral("-2 C")},
            {p, 29, 28, QStringLiteral("SINOP - MT")}, {p, 29, 84, QStringLiteral("QUELVAR")},
            {p, 31, 28, QStringLiteral("CARIMBO OFICIAL")}, {p, 31, 84, QStringLiteral("MERCADO A")},
            {p, 32, 35, QStringLiteral("S.I.F 2150")}, {p, 32, 86, QStringLiteral("QUELVAR")},
            {p, 34, 33, QStringLiteral("CAMINHAO BAU PLACA: ABC1D23")}, {p, 34, 84, QStringLiteral("CUIABA - MT")},
            {p, 35, 35, QStringLiteral("12:00:00")}, {p, 35, 84, QStringLiteral("L-58 / S.I.F 2150")},
            {p, 37, 74, QStringLiteral("03")}, {p, 39, 98, QStringLiteral("05")}, {p, 39, 110, QStringLiteral("Março")},
            {p, 39, 128, QStringLiteral("2024")}};
    };
    posicoes::Tabela tabela = ItensMirandel(1, 1, 2);
    posicoes::Junta(tabela, {
        {1, 24, 22, QStringLiteral("5801")}, {1, 24, 52, QStringLiteral("7")},
        {1, 24, 76, posicoes::Direita(QStringLiteral("20,000"), 15)}, {1, 24, 97, posicoes::Direita(QStringLiteral("4,00"), 10)},
        {1, 24, 116, QStringLiteral("-2 C")}, {1, 26, 86, QStringLiteral("QUELVAR")}, {1, 27, 86, QStringLiteral("MERCADO A")},
        {1, 28, 86, QStringLiteral("QUELVAR")}, {1, 29, 29, QStringLiteral("CAMINHAO BAU PLACA: ABC1D23")},
        {1, 29, 86, QStringLiteral("CUIABA - MT")}, {1, 30, 30, QStringLiteral("12:00:00")}, {1, 30, 86, QStringLiteral("L-58")},
        {1, 31, 61, QStringLiteral("03")}, {1, 34, 76, QStringLiteral("05")}, {1, 34, 86, QStringLiteral("Março")},
        {1, 34, 126, QStringLiteral("24")}});
    posicoes::Junta(tabela, ItensMirandel(2, 1, 15));
    posicoes::Junta(tabela, blocoB(2, QStringLiteral("150,000"), QStringLiteral("30,00")));
    posicoes::Junta(tabela, ItensMirandel(3, 16, 16));
    posicoes::Junta(tabela, {{3, 13, 5, Estrelas(74)}, {3, 14, 5, QStringLiteral("OBS:")}});
    // The observation rows print the memo the layout left: its text from each
    // position, line breaks as blanks.
    for (int k = 0; k < 5; ++k) {
        QString fatia = memo.texto.mid(126 * k, 126).trimmed();
        fatia.replace(u'\r', u' ').replace(u'\n', u' ');
        tabela.push_back({3, 14 + k, 9, fatia});
    }
    posicoes::Junta(tabela, blocoB(3, QStringLiteral("10,000"), QStringLiteral("2,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

// The stand-alone guide on the stand-alone screen's fixture.
class GuiaAvulsoMirandelTest : public avulsofixture::AvulsoFixture {
protected:
    void Imprime(const QString& observacao = {}) {
        Executa(U_Impressao_Guia_Transito_Avulso_Mirandel::impressao_guia_transito_avulso_mirandel, observacao);
    }
    void LinhasX(int de, int ate, int pagina = 1) const { AvulsoFixture::LinhasX(de, ate, pagina, 5); }
};

// Nothing listed and no memo: lines 12 to 25 of "X", no separator, one footer
// with every typed value, the seal time and copies as typed.
TEST_F(GuiaAvulsoMirandelTest, NothingListedFillsTheBodyWithX) {
    tela.vias = QStringLiteral("7");
    Imprime();
    ASSERT_EQ(Paginas(), 1);
    LinhasX(12, 25);
    EXPECT_EQ(At(26, 5), QString());
    EXPECT_EQ(At(27, 18), u"5401");
    EXPECT_EQ(At(27, 58), u"1");
    EXPECT_EQ(Aparado(27, 76), u"0,000");
    EXPECT_EQ(At(27, 96), u"     0,00");
    EXPECT_EQ(At(27, 122), u"0 GRAUS");
    EXPECT_EQ(At(29, 84), u"FRIGORIFICO MIRANDEL");
    EXPECT_EQ(At(31, 28), u"CARIMBO OFICIAL");
    EXPECT_EQ(At(31, 84), u"MERCADO A");
    EXPECT_EQ(At(32, 35), u"S.I.F. 0000");
    EXPECT_EQ(At(32, 86), u"MIRANDEL EMBARQUE");
    EXPECT_EQ(At(34, 33), u"PLACA: ABC1D23");
    EXPECT_EQ(At(34, 84), u"CUIABA - MT");
    EXPECT_EQ(At(35, 35), u"00:00:00");
    EXPECT_EQ(At(35, 84), u"L-9 / S.I.F. 0000");
    EXPECT_EQ(At(37, 74), u"7");
    EXPECT_EQ(At(39, 72), u"SINOP - MT");
    EXPECT_EQ(At(39, 98), u"05");
    EXPECT_EQ(At(39, 128), u"2024");
}

// Fifteen products: without a memo one page and no separator; with one, page 1's
// footer (without the city) has the fifteen's totals and page 2 the observation,
// the "X" lines and zero totals.
TEST_F(GuiaAvulsoMirandelTest, FifteenProductsAndTheMemo) {
    Produtos(15);
    Imprime();
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(At(26, 5), u"PRODUTO 15");
    EXPECT_EQ(Aparado(27, 76), u"150,000");
    EXPECT_EQ(Aparado(27, 96), u"30,00");

    Imprime(QStringLiteral("LACRADO"));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Aparado(27, 76), u"150,000");
    EXPECT_EQ(At(39, 72), QString());
    EXPECT_EQ(At(12, 5, 2), QStringLiteral("OBS:LACRADO") + Xs(115));
    LinhasX(13, 25, 2);
    EXPECT_EQ(Aparado(27, 76, 2), u"0,000");
    EXPECT_EQ(At(39, 72, 2), u"SINOP - MT");
}

// Fourteen or thirteen products: the separator on line 26 or 25 and no
// observation at all.
TEST_F(GuiaAvulsoMirandelTest, NoObservationBelowLine25) {
    for (int produtos : {14, 13}) {
        SCOPED_TRACE(produtos);
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.TEMP_CERTIFICADO_AVULSA\""));
        Produtos(produtos);
        Imprime(QStringLiteral("LACRADO"));
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(At(12 + produtos, 5), Estrelas(74));
        EXPECT_EQ(FonteEm(12 + produtos, 5), 16);
        EXPECT_EQ(At(26, 5), produtos == 14 ? Estrelas(74) : QString());
    }
}

// Twelve products and a long observation: separator on 24, its first line on 25,
// a footer, and the rest from line 12 of page 2. An observation of 130
// characters takes two lines, the second its last 4 and 122 "X"; line breaks
// print as blanks.
TEST_F(GuiaAvulsoMirandelTest, TheObservationRunsOnAcrossPages) {
    Produtos(12);
    Imprime(QStringLiteral("AB\r\n") + QString(122, u'C'));  // 130 characters with "OBS:"
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 5), Estrelas(74));
    EXPECT_EQ(At(25, 5), QStringLiteral("OBS:AB  ") + QString(118, u'C'));
    EXPECT_EQ(At(27, 18), u"5401");
    EXPECT_EQ(At(12, 5, 2), QStringLiteral("CCCC") + Xs(122));
    LinhasX(13, 25, 2);
}

// The whole stand-alone guide: sixteen products over two pages (the item loop's
// footer with the city, the separator, the observation and "X" lines after the
// last), and fifteen with a memo, whose first footer leaves the city out.
TEST_F(GuiaAvulsoMirandelTest, EveryTextStandsAtItsPlace) {
    tela.horaLacre = QStringLiteral("12:30:00");
    tela.pontoEmbarque = QStringLiteral("SINOP - MT");
    auto rodape = [](int p, bool cidade, const QString& peso, const QString& volumes) {
        return posicoes::Tabela{
            {p, 27, 18, QStringLiteral("5401")}, {p, 27, 58, QStringLiteral("1")}, {p, 27, 76, posicoes::Direita(peso, 15)},
            {p, 27, 96, posicoes::Direita(volumes, 9)}, {p, 27, 122, QStringLiteral("0 GRAUS")},
            {p, 29, 28, QStringLiteral("SINOP - MT")}, {p, 29, 84, QStringLiteral("FRIGORIFICO MIRANDEL")},
            {p, 31, 28, QStringLiteral("CARIMBO OFICIAL")}, {p, 31, 84, QStringLiteral("MERCADO A")},
            {p, 32, 35, QStringLiteral("S.I.F. 0000")}, {p, 32, 86, QStringLiteral("MIRANDEL EMBARQUE")},
            {p, 34, 33, QStringLiteral("PLACA: ABC1D23")}, {p, 34, 84, QStringLiteral("CUIABA - MT")},
            {p, 35, 35, QStringLiteral("12:30:00")}, {p, 35, 84, QStringLiteral("L-9 / S.I.F. 0000")},
            {p, 37, 74, QStringLiteral("03")}, {p, 39, 72, cidade ? QStringLiteral("SINOP - MT") : posicoes::Branco(10)},
            {p, 39, 98, QStringLiteral("05")}, {p, 39, 110, QStringLiteral("Março")}, {p, 39, 128, QStringLiteral("2024")}};
    };
    const QString obs = QStringLiteral("OBS:LACRADO");

    posicoes::Tabela dezesseis = ItensMirandel(1, 1, 15);
    posicoes::Junta(dezesseis, rodape(1, true, QStringLiteral("150,000"), QStringLiteral("30,00")));
    posicoes::Junta(dezesseis, ItensMirandel(2, 16, 16));
    posicoes::Junta(dezesseis, {{2, 13, 5, QString(74, u'*')}, {2, 14, 5, obs + QString(126 - obs.size(), u'X')}});
    for (int linha = 15; linha <= 25; ++linha) dezesseis.push_back({2, linha, 5, QString(126, u'X')});
    posicoes::Junta(dezesseis, rodape(2, true, QStringLiteral("10,000"), QStringLiteral("2,00")));
    Produtos(16);
    Imprime(QStringLiteral("LACRADO"));
    EXPECT_TRUE(posicoes::NosLugares(*saida, dezesseis)) << "sixteen products";

    posicoes::Tabela quinze = ItensMirandel(1, 1, 15);
    posicoes::Junta(quinze, rodape(1, false, QStringLiteral("150,000"), QStringLiteral("30,00")));
    posicoes::Junta(quinze, {{2, 12, 5, obs + QString(126 - obs.size(), u'X')}});
    for (int linha = 13; linha <= 25; ++linha) quinze.push_back({2, linha, 5, QString(126, u'X')});
    posicoes::Junta(quinze, rodape(2, true, QStringLiteral("0,000"), QStringLiteral("0,00")));
    db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.TEMP_CERTIFICADO_AVULSA\" WHERE SEQUENCIAL = 16"));
    Imprime(QStringLiteral("LACRADO"));
    EXPECT_TRUE(posicoes::NosLugares(*saida, quinze)) << "fifteen products and a memo";
}

}  // namespace
