// The per-invoice certificates of Ventrel_2 (LorventoNorte, Mirandel): their
// statements on the engine, the key list refilled from the order grid, one
// certificate per invoice, the observation slices and Mirandel's block.
#include "PorNotaFixture.h"
#include "Posicoes.h"
#include "layouts/certificates/U_CertificadoPorNota.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_LorventoNorte.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Mirandel.h"

namespace certificadofixture {
namespace {

// Pointers to the two layouts' entry functions, so that a case hands the one it tests to Imprime.
const auto kNorte = U_Impressao_Certificado_Sanitario_LorventoNorte::impressao_certificado_sanitario_lorventonorte;
const auto kMirandel = U_Impressao_Certificado_Sanitario_Mirandel::impressao_certificado_sanitario_mirandel;

QString Estrelas(int n) { return QString(n, u'*'); }
QString Xs(int n) { return QString(n, u'X'); }

using PorNotaTest = PorNotaFixture;

// A composition's description, quantity and percentage over the product's own.
TEST_F(PorNotaTest, TheStatementAppliesTheCertificateCompositions) {
    // The third argument is the number of ready-made item rows. Zero leaves the invoice bare, so
    // the three rows checked below come from the two Item calls alone.
    Nota(5801, 5801, 0);
    Produto(11, "CARNE");
    Produto(12, "", "MIUDOS FATURADOS");
    Item(5801, 11, 5, 10);
    Item(5801, 12, 3, 4);
    // A filled composition scales the item it belongs to: 5 packages times 2 give 10, and 33 % of
    // 10 kg gives 3.3 kg, under its own description. The second composition leaves those columns
    // null, so its row falls back to the product's own CARNE, 5 and 10.
    db.Insert(QStringLiteral("TARVO_VEN.COMPOSICAO_CERTIFICADO"),
              {{"ID_COMPOSICAO_CERTIFICADO", 1}, {"SEQUENCIAL_PRODUTO", 11}, {"DESCRICAO", u"CORTE A"}, {"QUANTIDADE", 2}, {"PERCENTUAL", 33}});
    db.Insert(QStringLiteral("TARVO_VEN.COMPOSICAO_CERTIFICADO"), {{"ID_COMPOSICAO_CERTIFICADO", 2}, {"SEQUENCIAL_PRODUTO", 11}});
    Chave0({5801});
    // Both layouts' statements must yield the same rows, so they run over the same data and the
    // same expectations.
    for (const QStringList* sql : {&U_CertificadoPorNota::RelatorioLorventoNorte(), &U_CertificadoPorNota::RelatorioMirandel()}) {
        U_CertificadoPorNota::AbreRelatorio(tela2.relatorio, *sql);
        QStringList linhas;
        for (tela2.relatorio.First(); !tela2.relatorio.Eof(); tela2.relatorio.Next())
            linhas << QStringLiteral("%1|%2|%3").arg(Campo("DESCRICAO"), QString::number(tela2.relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()),
                                                    QString::number(tela2.relatorio.FieldByName(QStringLiteral("PESO")).AsFloat()));
        // Sorted so that the check doesn't depend on the order in which the statement returns the
        // composition rows.
        linhas.sort();
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("CARNE|5|10"), QStringLiteral("CORTE A|10|3.3"), QStringLiteral("MIUDOS FATURADOS|3|4")}));
        EXPECT_EQ(Campo("MEIO_TRANSPORTE"), u"CAMINHAO BAU PLACA: ABC1D23");
    }
    // LorventoNorte rebuilds key 0 from the grid when it prints, so the order has to be picked
    // here too; the Chave0 call above serves only the statements opened directly.
    tela2.grade2.escolhidos = {5801};
    Imprime(kNorte);
    bool achou = false;
    for (int linha = 11; linha <= 13; ++linha) achou |= At(linha, 9) == u"CORTE A" && Aparado(linha, 76) == u"3,300";
    EXPECT_TRUE(achou) << "33 % of 10 kg prints 3,300";
}

TEST_F(PorNotaTest, TheStatementKeepsPrintedInvoicesAndCountsEachInvoicesRows) {
    // All three numbers go into key 0, so it is the statement itself that keeps "I" and "G" and
    // drops "C".
    Nota(5801, 5801, 2, "I");
    Nota(5802, 5802, 3, "G");
    Nota(5803, 5801, 1, "C");
    Chave0({5801, 5802, 5803});
    U_CertificadoPorNota::AbreRelatorio(tela2.relatorio, U_CertificadoPorNota::RelatorioMirandel());
    QStringList linhas;
    for (tela2.relatorio.First(); !tela2.relatorio.Eof(); tela2.relatorio.Next())
        linhas << Campo("NOTAS") + u'|' + Campo("QTDE_ITEM_NOTA") + u'|' + Campo("ENDERECO_DESTINO");
    // QTDE_ITEM_NOTA repeats the invoice's row count on each of its rows: 2 on both rows of 5801,
    // 3 on the three of 5802. The list isn't sorted first, so the order by invoice is checked as
    // well.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("5801|2|RUA A 12"), QStringLiteral("5801|2|RUA A 12"),
                                   QStringLiteral("5802|3|RUA A "), QStringLiteral("5802|3|RUA A "), QStringLiteral("5802|3|RUA A ")}));
}

// Key 0 is rebuilt on each run: the number left from before must go, and the picked ones go in one
// by one. Reading the table back by ROWID shows the order of insertion.
TEST_F(PorNotaTest, LorventoNorteRefillsKeyZeroFromTheGridInPickingOrder) {
    Nota(5801, 5801, 1);
    Nota(5802, 5802, 1);
    Nota(5803, 5802, 1);
    Chave0({5803});  // a previous run's
    tela2.grade2.escolhidos = {5802, 5801};
    Imprime(kNorte);
    db::Query chave(tela2.database, QStringLiteral("Q"));
    chave.SQL().Add(QStringLiteral("SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY ROWID"));
    chave.Open();
    QStringList numeros;
    for (; !chave.Eof(); chave.Next()) numeros << chave.FieldByName(QStringLiteral("NUMERO")).AsString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("5802"), QStringLiteral("5801")}));
    EXPECT_EQ(Paginas(), 2);  // one certificate per invoice, 5803 not among them
    // Picking 5802 first decides only the order of the key rows; the certificates still come out
    // with 5801 on the first page.
    EXPECT_EQ(At(24, 22, 1), u"5801");
    EXPECT_EQ(At(24, 22, 2), u"5802");
}

TEST_F(PorNotaTest, LorventoNorteWithoutOrdersPrintsOneEmptyFooter) {
    tela2.memo1.texto = QStringLiteral("OBS");
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(11, 9), u"OBS");
    EXPECT_EQ(At(24, 22), QString());
    EXPECT_EQ(Aparado(24, 76), u"0,000");
    EXPECT_EQ(At(24, 52), u"0");
    EXPECT_EQ(At(28, 86), u"QUELVAR ALIMENTOS");
}

// Twelve rows end the first certificate: its footer, and no "CONTINUA...".
TEST_F(PorNotaTest, ANewInvoiceStartsAPageWithoutContinuation) {
    Nota(5801, 5801, 12);
    Nota(5802, 5802, 1);
    tela2.grade2.escolhidos = {5801, 5802};
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 124, 1), QString());
    EXPECT_EQ(At(24, 22, 1), u"5801");
    // Each fixture row weighs 10 kg and holds 2 packages, so twelve rows add up to 120 kg and 24
    // packages.
    EXPECT_EQ(Aparado(24, 76, 1), u"120,000");
    EXPECT_EQ(Aparado(24, 96, 1), u"24,00");
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 1");
    // The separator follows the last row when the page has room left, even with no observation to
    // print after it.
    EXPECT_EQ(At(12, 9, 2), Estrelas(73));
    // Both certificates carry the run's first consignee; the destination is the footer's row's.
    EXPECT_EQ(At(27, 86, 2), u"MERCADO A");
    EXPECT_EQ(At(29, 86, 1), u"SINOP - MT");
    EXPECT_EQ(At(29, 86, 2), u"SINOP - MT");
    EXPECT_EQ(At(29, 29, 1), u"CAMINHAO BAU PLACA: ABC1D23");
}

// Here the break falls inside one invoice, so the first page says "CONTINUA...". The totals start
// again on each page: the second shows 10 kg for its single row, not 130.
TEST_F(PorNotaTest, LorventoNorteCarriesAThirteenthRowOver) {
    Nota(5801, 5801, 13);
    tela2.grade2.escolhidos = {5801};
    Imprime(kNorte);
    EXPECT_EQ(At(22, 124), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 13");
    EXPECT_EQ(Aparado(24, 76, 2), u"10,000");
}

TEST_F(PorNotaTest, LorventoNortePrintsDiversosWhenTheScreenDecidedSo) {
    Nota(5801, 5801, 1);
    Nota(5802, 5802, 1);
    tela2.grade2.escolhidos = {5801, 5802};
    // DiversosDefinido marks the decision as already taken, so the layout has to print Diversos as
    // it stands instead of comparing the rows.
    tela2.Diversos = tela2.DiversosDefinido = true;
    Imprime(kNorte);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(27, 86, pagina), u"DIVERSOS");
        EXPECT_EQ(At(29, 86, pagina), u"DIVERSOS");
    }
}

// A full last page: no separator without a memo; with one, the break names the
// company twice and the observation goes on the next page.
TEST_F(PorNotaTest, LorventoNortesClosingBreakNamesTheCompanyTwice) {
    Nota(5801, 5801, 12);
    tela2.grade2.escolhidos = {5801};
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(28, 30), QString());

    // The same twelve rows again, now with an observation that finds no free line on the page and
    // forces a second one.
    tela2.memo1.texto = QString(300, u'A');
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(28, 30, 1), u"QUELVAR ALIMENTOS");
    EXPECT_EQ(At(28, 86, 1), u"QUELVAR ALIMENTOS");
    EXPECT_EQ(At(22, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), QString(126, u'A'));
    EXPECT_EQ(At(13, 9, 2), QString(48, u'A'));
}

TEST_F(PorNotaTest, MirandelWithoutOrdersPrintsOneEmptyFooter) {
    Imprime(kMirandel);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(11, 9), QString());
    EXPECT_EQ(Aparado(24, 76), u"0,000");
    EXPECT_EQ(At(34, 76), u"21");  // no issue date: the server's clock
    EXPECT_EQ(At(34, 86), u"Agosto");
    EXPECT_EQ(At(34, 126), u"25");
}

// With neither a memo nor an order observation, the line of asterisks after the third row ends the
// block, and no X lines follow.
TEST_F(PorNotaTest, MirandelWithoutObservationClosesWithAsterisks) {
    Nota(5801, 5801, 3);
    Chave0({5801});
    Imprime(kMirandel);
    EXPECT_EQ(At(14, 9), Estrelas(126));
    EXPECT_EQ(At(15, 9), QString());
}

// The typed memo comes first and the order's observation after it, joined by one blank behind a
// single "Obs:".
TEST_F(PorNotaTest, MirandelsBlockFollowsTheInvoicesLastProduct) {
    Nota(5801, 5801, 3, "I", "MANTER CONGELADO");
    Chave0({5801});
    tela2.memo1.texto = QStringLiteral("LOTE 9");
    Imprime(kMirandel);
    const QString obs = QStringLiteral("Obs:LOTE 9 MANTER CONGELADO");
    EXPECT_EQ(At(14, 9), Estrelas(126));
    // The text has 27 characters, so 99 X fill the line up to 126; the lines left down to 22 are X
    // throughout, which leaves no blank room above the footer.
    EXPECT_EQ(At(15, 9), obs + Xs(126 - int(obs.size())));
    for (int linha = 16; linha <= 22; ++linha) EXPECT_EQ(At(linha, 9), Xs(126)) << linha;
}

TEST_F(PorNotaTest, MirandelsBlockClosesEachPageOfALongInvoice) {
    Nota(5801, 5801, 15, "I", "MANTER CONGELADO");
    Chave0({5801});
    Imprime(kMirandel);
    EXPECT_EQ(At(20, 9, 1), u"PRODUTO 10");
    EXPECT_EQ(At(21, 9, 1), Estrelas(126));
    EXPECT_EQ(At(23, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(15, 9, 2), u"PRODUTO 15");
    EXPECT_EQ(At(16, 9, 2), Estrelas(126));
    EXPECT_EQ(At(17, 9, 2).left(20), u"Obs:MANTER CONGELADO");
    for (int linha = 18; linha <= 22; ++linha) EXPECT_EQ(At(linha, 9, 2), Xs(126)) << linha;
}

// Each invoice's block shows its own order's observation; one that does not
// fit goes on after a page break, never into the footer.
TEST_F(PorNotaTest, MirandelsBlocksBelongToTheirInvoicesAndNeverRunIntoTheFooter) {
    // The byte array is a temporary that lives until the end of this statement, so the pointer is
    // valid only during the call to Nota.
    Nota(5801, 5801, 3, "I", QString(1300, u'L').toUtf8().constData());
    Nota(5802, 5802, 1, "I", "SEGUNDA");
    Chave0({5801, 5802});
    Imprime(kMirandel);
    EXPECT_EQ(Paginas(), 3);
    EXPECT_EQ(At(14, 9, 1), Estrelas(126));
    EXPECT_EQ(At(22, 9, 1), QString(126, u'L'));
    EXPECT_EQ(At(23, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(24, 22, 1), u"5801");
    EXPECT_EQ(At(11, 9, 2), QString(126, u'L'));
    EXPECT_EQ(At(13, 9, 2), QString(44, u'L') + Xs(82));  // 1,430 characters: nine lines, then three
    EXPECT_EQ(At(24, 22, 2), u"5801");
    EXPECT_EQ(At(13, 9, 3), QStringLiteral("Obs:SEGUNDA") + Xs(115));
}

TEST_F(PorNotaTest, MirandelShipsBelmarcoAsTheGroupWhateverIsTyped) {
    // The quotes enclose schema and table together, so the test database sees one table name with
    // a dot in it.
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'BELMARCO' WHERE CODIGO_EMPRESA = 1"));
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO MATRIZ SA"}});
    Nota(5801, 5801, 1);
    Chave0({5801});
    // Both names are typed on the screen and neither may show up in the footer; the typed issue
    // date, in contrast, is the one printed.
    tela2.remetente = QStringLiteral("DIGITADO");
    tela2.embarcador = QStringLiteral("DIGITADO");
    tela2.dataEmissao = 45000;  // 15/03/2023
    Imprime(kMirandel);
    EXPECT_EQ(At(26, 86), u"LORVENTO MATRIZ SA");
    EXPECT_EQ(At(28, 86), u"FRIGORIFICO LORVENTO LTDA");
    EXPECT_EQ(At(34, 76), u"15");
}

// LorventoNorte's whole form, page by page: a thirteenth row carried over with the
// separator and the observation after it, and twelve rows whose observation breaks
// the page, the one footer that also prints the company on the left.
posicoes::Tabela RodapeNorte(int p, const QString& peso, const QString& quantidade) {
    // The footer's total quantity starts at column 96, one to the left of the item rows' column
    // 97. Only weight and quantity change from page to page, which is why they are the parameters.
    return {{p, 24, 22, QStringLiteral("5801")}, {p, 24, 52, QStringLiteral("7")}, {p, 24, 116, QStringLiteral("-2 C")},
            {p, 24, 76, posicoes::Direita(peso, 15)}, {p, 24, 96, posicoes::Direita(quantidade, 10)},
            {p, 26, 86, QStringLiteral("QUELVAR")}, {p, 27, 86, QStringLiteral("MERCADO A")},
            {p, 28, 86, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 29, 29, QStringLiteral("CAMINHAO BAU PLACA: ABC1D23")},
            {p, 29, 86, QStringLiteral("CUIABA - MT")}, {p, 30, 30, QStringLiteral("12:00:00")},
            {p, 30, 86, QStringLiteral("L-58")}, {p, 31, 61, QStringLiteral("03")}, {p, 34, 76, QStringLiteral("05")},
            {p, 34, 86, QStringLiteral("Março")}, {p, 34, 126, QStringLiteral("24")}};
}

posicoes::Tabela ItensNorte(int p, int primeiro, int ultimo) {
    posicoes::Tabela t;
    for (int n = primeiro; n <= ultimo; ++n) {
        const int linha = 11 + n - primeiro;
        posicoes::Junta(t, {{p, linha, 9, QStringLiteral("PRODUTO %1").arg(n)}, {p, linha, 76, posicoes::Direita(QStringLiteral("10,000"), 15)},
                            {p, linha, 97, posicoes::Direita(QStringLiteral("2,00"), 10)}, {p, linha, 110, QStringLiteral("CAIXAS")}});
    }
    return t;
}

TEST_F(PorNotaTest, EveryTextOfLorventoNorteStandsAtItsPlace) {
    tela2.PreencheImpressao();
    tela2.memo1.texto = QStringLiteral("OBSERVACAO DA CARGA");
    tela2.grade2.escolhidos = {5801};
    Nota(5801, 5801, 13);
    Imprime(kNorte);
    posicoes::Tabela treze = ItensNorte(1, 1, 12);
    posicoes::Junta(treze, RodapeNorte(1, QStringLiteral("120,000"), QStringLiteral("24,00")));
    // The 17 blanks are the width of "QUELVAR ALIMENTOS": they check that the company is missing
    // on the left, where the closing break would print it.
    posicoes::Junta(treze, {{1, 22, 124, QStringLiteral("CONTINUA...")}, {1, 28, 30, posicoes::Branco(17)}});
    posicoes::Junta(treze, ItensNorte(2, 13, 13));
    posicoes::Junta(treze, {{2, 12, 9, Estrelas(73)}, {2, 13, 9, QStringLiteral("OBSERVACAO DA CARGA")}});
    posicoes::Junta(treze, RodapeNorte(2, QStringLiteral("10,000"), QStringLiteral("2,00")));
    // The 11 blanks are the width of "CONTINUA...", which must not appear beside the separator on
    // the last page.
    posicoes::Junta(treze, {{2, 12, 124, posicoes::Branco(11)}, {2, 28, 30, posicoes::Branco(17)}});
    EXPECT_TRUE(posicoes::NosLugares(*saida, treze)) << "thirteen rows";

    // Takes away the thirteenth row, so that the same invoice and memo now fill the page exactly.
    db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.ITEM_SAIDA_PRODUTO\" WHERE SEQUENCIAL_PRODUTO = 580113"));
    Imprime(kNorte);
    posicoes::Tabela doze = ItensNorte(1, 1, 12);
    posicoes::Junta(doze, RodapeNorte(1, QStringLiteral("120,000"), QStringLiteral("24,00")));
    posicoes::Junta(doze, {{1, 22, 124, QStringLiteral("CONTINUA...")}, {1, 28, 30, QStringLiteral("QUELVAR ALIMENTOS")}});
    posicoes::Junta(doze, {{2, 11, 9, QStringLiteral("OBSERVACAO DA CARGA")}});
    // The second page holds only the observation, so its totals are zero while the rest of the
    // footer is printed as usual.
    posicoes::Junta(doze, RodapeNorte(2, QStringLiteral("0,000"), QStringLiteral("0,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, doze)) << "twelve rows and an observation";
}

// Mirandel's whole form: fifteen rows of one invoice with a two-line observation,
// the block closing the first page's item area, "CONTINUA..." below it, and the
// block and X lines after the last row on the second page.
TEST_F(PorNotaTest, EveryTextOfMirandelStandsAtItsPlace) {
    tela2.PreencheImpressao();
    Nota(5801, 5801, 15, "I", "OBS PEDIDO");
    Chave0({5801});
    Imprime(kMirandel);
    const QString obs = QStringLiteral("Obs:OBS PEDIDO");
    auto rodape = [](int p, const QString& peso, const QString& quantidade) {
        return posicoes::Tabela{
            {p, 24, 22, QStringLiteral("5801")}, {p, 24, 52, QStringLiteral("7")}, {p, 24, 76, posicoes::Direita(peso, 15)},
            {p, 24, 97, posicoes::Direita(quantidade, 10)}, {p, 24, 116, QStringLiteral("-2 C")},
            {p, 26, 86, QStringLiteral("QUELVAR")}, {p, 27, 86, QStringLiteral("MERCADO A")}, {p, 28, 86, QStringLiteral("QUELVAR")},
            {p, 29, 29, QStringLiteral("CAMINHAO BAU PLACA: ABC1D23")}, {p, 29, 86, QStringLiteral("CUIABA - MT")},
            {p, 30, 30, QStringLiteral("12:00:00")}, {p, 30, 86, QStringLiteral("L-58")}, {p, 31, 61, QStringLiteral("03")},
            {p, 34, 76, QStringLiteral("21")}, {p, 34, 86, QStringLiteral("Agosto")}, {p, 34, 126, QStringLiteral("25")}};
    };
    auto item = [](int p, int linha, int n) {
        return posicoes::Tabela{{p, linha, 9, QStringLiteral("PRODUTO %1").arg(n)},
                                {p, linha, 76, posicoes::Direita(QStringLiteral("10,000"), 15)},
                                {p, linha, 97, posicoes::Direita(QStringLiteral("2,00"), 10)}, {p, linha, 110, QStringLiteral("CAIXAS")}};
    };
    posicoes::Tabela tabela;
    for (int n = 1; n <= 10; ++n) posicoes::Junta(tabela, item(1, 10 + n, n));
    // The observation has 14 characters, so 112 X complete its line.
    posicoes::Junta(tabela, {{1, 21, 9, Estrelas(126)}, {1, 22, 9, obs + Xs(126 - obs.size())},
                             {1, 23, 124, QStringLiteral("CONTINUA...")}});
    posicoes::Junta(tabela, rodape(1, QStringLiteral("100,000"), QStringLiteral("20,00")));
    for (int n = 11; n <= 15; ++n) posicoes::Junta(tabela, item(2, n, n));
    posicoes::Junta(tabela, {{2, 16, 9, Estrelas(126)}, {2, 17, 9, obs + Xs(126 - obs.size())}});
    for (int linha = 18; linha <= 22; ++linha) tabela.push_back({2, linha, 9, Xs(126)});
    // No "CONTINUA..." on the last page, checked by blanks over its width.
    posicoes::Junta(tabela, {{2, 23, 124, posicoes::Branco(11)}});
    posicoes::Junta(tabela, rodape(2, QStringLiteral("50,000"), QStringLiteral("10,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

}  // namespace
}  // namespace certificadofixture
