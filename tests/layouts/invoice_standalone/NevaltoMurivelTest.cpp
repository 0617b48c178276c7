// The one-page forms with a body limit: Nevalto (13 lines) and Murivel (20 lines,
// which hands runs of company 3 to the Clostra form). An invoice over the limit
// is refused with the item-limit message; the invoices marked before it print.
#include "AvulsaFixture.h"
#include "U_ImpressaoNotaAvulsaNevalto.h"
#include "U_Impressao_Nota_Avulsa_Murivel.h"

namespace {

using avulsafixture::AvulsaFixture;
using avulsafixture::Procedimento;
using U_Impressao_Nota_Avulsa_Murivel::impressao_nota_avulsa_murivel;
using U_ImpressaoNotaAvulsaNevalto::ImpressaoNotaAvulsaNevalto;

// Fixture of the two forms. The helpers below insert an invoice and return its key, which a test
// hands to Imprime; the printed texts are then read back by line and column, and the invoice's
// state by Situacao. Imprime gives std::nullopt for a run that ended normally and the text "Abort"
// for one that stopped.
class Limite : public AvulsaFixture {
protected:
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}, int empresa = 1) {
        // The counter is raised before use, so the first invoice of a test is 701, the next 702,
        // and no two made here share a number. The columns in `nota` go along with the insert.
        const double chave = Nota(empresa, ++numero_, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i));
        return chave;
    }
    // A run that must end at the item limit: the message shown, then a silent abort.
    void Recusa(Procedimento layout, const QList<double>& notas) {
        // The message has to be announced before the run, because the form shows it from inside
        // Imprime.
        dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
        EXPECT_EQ(Imprime(layout, notas), u"Abort"_qs);
        // "Abort" alone proves little, since a cancelled set-up returns the same text. No step
        // left pending shows that the run did stop at the limit message.
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }

    // An invoice with every printed column, one classified item of a 60-character
    // description and four receivables.
    double NotaCompleta(double numero) {
        const double nota = NotaCheia(1, numero, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
        // This code is what Nevalto prints at column 76 of the item line; the table of Murivel has
        // no place for it.
        Produto(9001, u"0001"_qs);
        Item(nota, kDescricao, {{"QUANTIDADE", 2.5}});
        // The last two arguments are the value and the day of January 2027 on which it falls due:
        // i = 3 gives "9-3", 30,00 and 03/01/2027.
        for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10 * i, i);
        return nota;
    }
    // An exempt customer's invoice under CIF without a carrier, with an ICMS note.
    double NotaIsentaCif(double numero) {
        ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
        // The freight of 150,00 is expected in Nevalto's sentence and not in the freight box,
        // which shows 0,00 on both forms. The null CGC prints as a number of zeros.
        const double nota = Nota(1, numero, {{"TIPO_FRETE", u"C"}, {"FRETE", 150.0}, {"OBSERVACOES_ADICIONAIS", kAdicionais}},
                                 {{"TIPO_PESSOA", u"E"}, {"CGC", db::Value()}});
        Item(nota);
        return nota;
    }

    // 67 characters, with three spaces after QUARTOS that end at the 45th. On Nevalto the text
    // fills columns 9 to 75, right up to the code at 76; on Murivel, which cuts at 45, the second
    // line starts exactly at DIANTEIROS.
    const QString kDescricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS   DIANTEIROS E TRASEIROS"_qs;
    // 73 characters, three more than Murivel puts on a line, so FIM has to appear alone on the
    // line below.
    const QString kAdicionais = QString(70, u'A') + u"FIM"_qs;
    double numero_ = 700;
};

using positions::Placement;

TEST_F(Limite, NevaltoPrintsTheInvoiceAtItsPlaces) {
    ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {NotaCompleta(704)}), std::nullopt);
    const std::vector<Placement> lugares{
        {1, 4, 96, u"XX"_qs},
        {1, 4, 128, u"000704"_qs},
        {1, 9, 1, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 9, 52, u"5.101"_qs},
        {1, 12, 1, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 12, 96, u"11.222.333/0001-81"_qs},
        {1, 12, 138, u"01/12/2026"_qs},
        {1, 14, 1, u"RUA DAS FLORES 10"_qs},
        {1, 14, 83, u"CENTRO"_qs},
        {1, 14, 111, u"78000000"_qs},
        {1, 14, 138, u"02/12/2026"_qs},
        {1, 16, 1, u"CUIABA"_qs},
        {1, 16, 68, u"6533330000"_qs},
        {1, 16, 89, u"MT"_qs},
        {1, 16, 96, u"131234567"_qs},
        {1, 18, 1, u"9-1  01/01/2027  10,00"_qs},
        {1, 18, 33, u"9-2  02/01/2027  20,00"_qs},
        {1, 18, 65, u"9-3  03/01/2027  30,00"_qs},
        {1, 18, 97, u"9-4  04/01/2027  40,00"_qs},
        {1, 22, 1, u" 9001"_qs},
        {1, 22, 9, kDescricao},
        {1, 22, 76, u"0001"_qs},
        {1, 22, 84, u"000"_qs},
        {1, 22, 93, u"KG"_qs},
        {1, 22, 97, u" 10,50"_qs},
        {1, 22, 108, u"    5,0000"_qs},
        {1, 22, 127, u"     52,50"_qs},
        {1, 22, 145, u"12,0"_qs},
        {1, 23, 9, u"ENTREGAR PELA MANHA"_qs},
        {1, 41, 19, u"1.000,00"_qs},
        {1, 41, 50, u"120,00"_qs},
        {1, 41, 85, u"0,00"_qs},
        {1, 41, 115, u"0,00"_qs},
        {1, 41, 140, u"1.234,56"_qs},
        {1, 43, 19, u"80,00"_qs},
        {1, 43, 50, u"0,00"_qs},
        {1, 43, 85, u"15,25"_qs},
        {1, 43, 115, u"7,50"_qs},
        {1, 43, 140, u"1.234,56"_qs},
        {1, 46, 2, u"TRANSPORTES PANTANAL"_qs},
        {1, 46, 73, u"2"_qs},
        {1, 46, 79, u"QRT4B21"_qs},
        {1, 46, 105, u"33444555000102"_qs},
        {1, 48, 2, u"BR-364 KM 10"_qs},
        {1, 48, 70, u"VARZEA GRANDE"_qs},
        {1, 48, 97, u"MT"_qs},
        {1, 48, 105, u"132223334"_qs},
        {1, 50, 11, u"42"_qs},
        {1, 50, 20, u"CAIXAS"_qs},
        {1, 50, 105, u"1830,500"_qs},
        {1, 50, 138, u"1790,250"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    // The table says nothing about type, so the type of the invoice number and of the text at (46,
    // 79) is checked separately.
    EXPECT_EQ(Fonte(4, 128), 32);
    EXPECT_EQ(Fonte(46, 79), 32);
}

TEST_F(Limite, NevaltoPrintsAnExemptCustomersCifInvoiceAtItsPlaces) {
    ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {NotaIsentaCif(705)}), std::nullopt);
    const std::vector<Placement> lugares{
        {1, 12, 96, u"00.000.000/0000-00"_qs},
        {1, 16, 96, u"ISENTO"_qs},
        {1, 22, 9, u"ITEM"_qs},
        {1, 23, 9, u"DIFERIMENTO PARCIAL"_qs},
        {1, 24, 11, u"          "_qs},  // one blank line before the sentence
        {1, 25, 11, u"VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00"_qs},
        {1, 43, 19, u"0,00"_qs},
        {1, 46, 2, u"O PROPRIO"_qs},
        {1, 46, 73, u"1"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

TEST_F(Limite, MurivelPrintsTheInvoiceAtItsPlaces) {
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {NotaCompleta(42)}), std::nullopt);
    const std::vector<Placement> lugares{
        {1, 7, 106, u"000042"_qs},
        {1, 13, 12, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 13, 58, u"5.101"_qs},
        {1, 17, 12, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 17, 110, u"11.222.333/0001-81"_qs},
        {1, 17, 149, u"01/12/2026"_qs},
        {1, 19, 149, u"02/12/2026"_qs},
        {1, 20, 12, u"RUA DAS FLORES 10"_qs},
        {1, 20, 86, u"CENTRO"_qs},
        {1, 20, 120, u"78000000"_qs},
        {1, 22, 12, u"CUIABA"_qs},
        {1, 22, 66, u"6533330000"_qs},
        {1, 22, 97, u"MT"_qs},
        {1, 22, 104, u"131234567"_qs},
        {1, 27, 59, u"9-1"_qs.rightJustified(20)},
        {1, 29, 59, u"01/01/2027"_qs.rightJustified(20)},
        {1, 30, 59, u"10,00"_qs.rightJustified(20)},
        {1, 27, 85, u"9-2"_qs.rightJustified(20)},
        {1, 29, 85, u"02/01/2027"_qs.rightJustified(20)},
        {1, 30, 85, u"20,00"_qs.rightJustified(20)},
        {1, 27, 113, u"9-3"_qs.rightJustified(20)},
        {1, 29, 113, u"03/01/2027"_qs.rightJustified(20)},
        {1, 30, 113, u"30,00"_qs.rightJustified(20)},
        {1, 27, 139, u"9-4"_qs.rightJustified(20)},
        {1, 29, 139, u"04/01/2027"_qs.rightJustified(20)},
        {1, 30, 139, u"40,00"_qs.rightJustified(20)},
        {1, 34, 11, u"   9001"_qs},
        {1, 34, 20, kDescricao.left(45)},
        {1, 34, 79, u"  002,5"_qs},
        {1, 34, 91, u"000"_qs},
        {1, 34, 99, u"KG"_qs},
        {1, 34, 109, u" 10,50"_qs},
        {1, 34, 124, u"    5,0000"_qs},
        {1, 34, 145, u"     52,50"_qs},
        {1, 34, 157, u"12,0"_qs},
        {1, 35, 20, kDescricao.mid(45)},
        {1, 36, 20, u"ENTREGAR PELA MANHA"_qs},
        {1, 60, 23, u"1.000,00"_qs},
        {1, 60, 52, u"120,00"_qs},
        {1, 60, 83, u"0,00"_qs},
        {1, 60, 111, u"0,00"_qs},
        {1, 60, 141, u"1.234,56"_qs},
        {1, 63, 23, u"80,00"_qs},
        {1, 63, 52, u"0,00"_qs},
        {1, 63, 83, u"15,25"_qs},
        {1, 63, 111, u"7,50"_qs},
        {1, 63, 141, u"1.234,56"_qs},
        {1, 67, 12, u"TRANSPORTES PANTANAL"_qs},
        {1, 67, 99, u"2"_qs},
        {1, 67, 104, u"QRT4B21"_qs},
        {1, 67, 133, u"33444555000102"_qs},
        {1, 70, 12, u"BR-364 KM 10"_qs},
        {1, 70, 87, u"VARZEA GRANDE"_qs},
        {1, 70, 127, u"MT"_qs},
        {1, 70, 133, u"132223334"_qs},
        {1, 72, 15, u"42"_qs},
        {1, 72, 45, u"CAIXAS"_qs},
        {1, 72, 120, u"1830,500"_qs},
        {1, 72, 141, u"1790,250"_qs},
        {1, 79, 12, u"MANTER RESFRIADO"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    EXPECT_EQ(Fonte(7, 106), 32);
    EXPECT_EQ(Fonte(67, 104), 32);
}

TEST_F(Limite, MurivelPrintsAnExemptCustomersCifInvoiceAtItsPlaces) {
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {NotaIsentaCif(43)}), std::nullopt);
    // The same invoice as on Nevalto, but the freight sentence has no place in this table, and the
    // additional notes appear at the foot, cut after 70 characters.
    const std::vector<Placement> lugares{
        {1, 17, 110, u"00.000.000/0000-00"_qs},
        {1, 22, 104, u"ISENTO"_qs},
        {1, 34, 20, u"ITEM"_qs},
        {1, 35, 20, u"DIFERIMENTO PARCIAL"_qs},
        {1, 63, 23, u"0,00"_qs},
        {1, 67, 12, u"         "_qs},  // no carrier: a blank name
        {1, 67, 99, u"1"_qs},
        {1, 79, 12, QString(70, u'A')},
        {1, 80, 12, u"FIM"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

// 13 body lines print; a 14th line of any kind (item, ICMS note line, freight
// sentence) refuses the invoice.
TEST_F(Limite, NevaltoHoldsThirteenBodyLines) {
    // Inserted once for all the cases; whether a case gets the note line depends on the tax code
    // of its items, set below.
    ObservacaoIcms(u"NOTA DO GRUPO"_qs);
    const struct {
        const char* nome;
        int itens;
        bool nota;   // an ICMS note (each item names the noted product)
        bool frete;  // a CIF freight sentence
        bool recusa;
    } casos[] = {
        {"13 items", 13, false, false, false}, {"14 items", 14, false, false, true},
        {"12 items and a note", 12, true, false, false}, {"13 items and a note", 13, true, false, true},
        {"13 items and freight", 13, false, true, true},
    };
    // The cases share one database, so each prints an invoice of its own. The items of a noted
    // case add one note line between them, not one each: 12 items and a note make 13 lines and
    // print, 13 and a note make 14 and are refused.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = Nota(1, ++numero_, caso.frete ? testsupport::ColumnValues{{"TIPO_FRETE", u"C"}, {"FRETE", 30.0}}
                                                          : testsupport::ColumnValues{});
        // Code 000 brings in the note inserted above and 041 keeps it out. With 000 everywhere,
        // the case of 13 plain items would grow to 14 lines and be refused.
        for (int i = 1; i <= caso.itens; ++i)
            Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_SITUACAO_TRIBUTARIA", caso.nota ? u"000" : u"041"}});
        if (caso.recusa) Recusa(ImpressaoNotaAvulsaNevalto, {nota});
        else EXPECT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {nota}), std::nullopt);
        // The state shows what the run's result does not: a refused invoice must still be "A", as
        // it was before the run.
        EXPECT_EQ(Situacao(nota), caso.recusa ? u"A" : u"I");
    }
}

// An invoice refused at the limit leaves the run's earlier invoices marked and
// printed, and no document open.
TEST_F(Limite, RefusedInvoiceLetsTheEarlierOnesPrint) {
    const double boa = NotaComItens(1);
    // 21 items are over both limits, 13 and 20, so the same pair of invoices serves both forms.
    const double longa = NotaComItens(21);
    for (const Procedimento layout : {ImpressaoNotaAvulsaNevalto, impressao_nota_avulsa_murivel}) {
        // The first form's run has marked `boa`; without this reset the check for "I" after the
        // second run would pass even if that form marked nothing.
        db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET SITUACAO = 'A';"));
        // Documents of earlier runs stay counted, so the check below compares with the count
        // before this run.
        const int antes = Documentos();
        Recusa(layout, {boa, longa});
        EXPECT_EQ(Situacao(boa), u"I");
        EXPECT_EQ(Situacao(longa), u"A");
        ASSERT_EQ(Documentos(), antes + 1);
        // One page means that `boa` alone was printed and that nothing of the refused invoice
        // reached the document.
        EXPECT_EQ(Paginas(), 1);
    }
}

TEST_F(Limite, NevaltoBodyAndFreightPlaces) {
    const struct {
        int itens;
        const char16_t* tipoFrete;
        double frete;
        int linhaFrase;  // 0: no sentence
        const char16_t* caixa;  // the freight box at (43, 19)
    } casos[] = {
        {10, u"C", 25.0, 34, u"0,00"},  // 11 body lines: a blank line before the sentence
        {11, u"C", 25.0, 34, u"0,00"},  // 12 or 13: none
        {1, u"C", 0.0, 0, u"0,00"},
        {1, u"F", 25.0, 0, u"25,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.itens);
        const double nota = NotaComItens(caso.itens, {{"TIPO_FRETE", QString::fromUtf16(caso.tipoFrete)}, {"FRETE", caso.frete},
                                                      {"OBSERVACOES_CORPO", u"ENTREGA"_qs}});
        ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {nota}), std::nullopt);
        EXPECT_EQ(At(22 + caso.itens, 9), u"ENTREGA");
        if (caso.linhaFrase != 0) {
            EXPECT_TRUE(At(caso.linhaFrase, 11).startsWith(u"VENDA SOB. CLAUSULA CIF")) << At(caso.linhaFrase, 11).toStdString();
        }
        EXPECT_EQ(At(43, 19), QString::fromUtf16(caso.caixa));
    }
    // Read from the last case's page, so these checks must stay ahead of the next run. The number
    // is 704 because the loop made four invoices from 701 on; adding or removing a case changes
    // it.
    EXPECT_EQ(At(4, 128), u"000704");
    EXPECT_EQ(Fonte(4, 128), 32);
    EXPECT_EQ(At(9, 52), u"5.101");

    // Without items the observations start at line 22.
    const double vazia = NotaComItens(0, {{"OBSERVACOES_CORPO", u"SO OBSERVACAO"_qs}});
    ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {vazia}), std::nullopt);
    EXPECT_EQ(At(22, 9), u"SO OBSERVACAO");
}

TEST_F(Limite, NevaltoItemsCustomerAbroadAndInstalments) {
    // The CGC is left as the fixture sets it, unlike in NotaIsentaCif, so the zeros expected below
    // come from the person type "E" alone.
    const double nota = Nota(1, 705, {}, {{"TIPO_PESSOA", u"E"}});
    Item(nota, u"LONGO"_qs, {{"CODIGO_PRODUTO", 1234567}, {"CODIGO_UNIDADE_MEDIDA", u"CX"}, {"PESO", 12.5}});
    Item(nota, u"CURTO"_qs, {{"CODIGO_PRODUTO", 123}});
    // Numbers of 8 characters: texts of 30, at columns 1, 41 and 81; the fourth
    // would end past column 146 and starts line 19.
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("000705-%1").arg(i), 1000 + i, 10 + i);
    ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {nota}), std::nullopt);
    EXPECT_EQ(At(12, 96), u"00.000.000/0000-00");
    EXPECT_EQ(At(16, 96), u"ISENTO");
    // The code is right-aligned in five columns, 123 becoming "  123". A longer one is not cut:
    // seven digits end at column 7, still short of the description at 9.
    EXPECT_EQ(At(22, 1), u"1234567");
    EXPECT_EQ(At(23, 1), u"  123");
    EXPECT_EQ(At(22, 93), u"CX");
    EXPECT_EQ(At(22, 97), u" 12,50");
    EXPECT_EQ(At(18, 1), u"000705-1  11/01/2027  1.001,00");
    EXPECT_TRUE(At(18, 41).startsWith(u"000705-2"));
    EXPECT_TRUE(At(18, 81).startsWith(u"000705-3"));
    // Ten columns after the third text, the fourth would start at 121 and end at 150, past 146.
    EXPECT_TRUE(At(19, 1).startsWith(u"000705-4"));
}

// 20 single-line items on lines 34 to 53; a 21st line of any kind refuses.
TEST_F(Limite, MurivelHoldsTwentyLines) {
    const double vinte = NotaComItens(20);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {vinte}), std::nullopt);
    EXPECT_EQ(At(34, 20), u"ITEM 1");
    EXPECT_EQ(At(53, 20), u"ITEM 20");
    // Both cases have 20 items, a count that fits, and go over by one line: 19 + 1 + an
    // observation, or 19 + 2 because a description of 46 characters wraps after 45.
    const struct {
        const char* nome;
        testsupport::ColumnValues nota;
        QString descricao;
    } mais[] = {
        {"an observation", {{"OBSERVACOES_CORPO", u"OBS"_qs}}, u"ITEM"_qs},
        {"a description line", {}, QString(46, u'D')},
    };
    for (const auto& caso : mais) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(19, caso.nota);
        Item(nota, caso.descricao);
        Recusa(impressao_nota_avulsa_murivel, {nota});
    }
}

// The stored number whatever controla_formulario holds; the instalments by the
// configuration; the customer abroad; the freight rule; a reprint writes nothing.
TEST_F(Limite, MurivelNumbersInstalmentsAndFreight) {
    // 'O' makes the form print the original due date in place of the current one.
    db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 0, IMPRESSAO_VENCIMENTO_FAT = 'O';"));
    const double nota = Nota(1, 42, {{"TIPO_FRETE", u"F"}, {"FRETE", 80.0}}, {{"TIPO_PESSOA", u"E"}});
    Item(nota, u"ITEM"_qs);
    // One receivable more than the form has places for; the fifth must not be printed.
    for (int i = 1; i <= 5; ++i) {
        const double titulo = Titulo(nota, QStringLiteral("9-%1").arg(i), 10 * i, i);
        // Moves the original date a day before the current one, so that the printed date tells
        // which column was read: 01/01/2027 becomes 31/12/2026.
        db.Exec(QStringLiteral("UPDATE \"TARVO_FIN.TITULO_RECEBER\" SET DATA_VENCIMENTO_ORIGINAL = DATA_VENCIMENTO - 1 "
                               "WHERE SEQUENCIAL_TITULO_RECEBER = %1;")
                    .arg(titulo, 0, 'f', 0));
    }
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {nota}), std::nullopt);
    EXPECT_EQ(At(7, 106), u"000042");
    EXPECT_EQ(At(13, 58), u"5.101");
    EXPECT_EQ(At(17, 110), u"00.000.000/0000-00");
    EXPECT_EQ(At(22, 104), u"ISENTO");
    EXPECT_EQ(At(27, 59).trimmed(), u"9-1");
    EXPECT_EQ(At(29, 59).trimmed(), u"31/12/2026");  // the original due date
    EXPECT_EQ(At(30, 139).trimmed(), u"40,00");
    // At finds a text by the column where it starts. The fourth number starts at 139, so the
    // search for a fifth begins at 140.
    for (int coluna = 140; coluna <= 165; ++coluna) EXPECT_TRUE(At(27, coluna).isEmpty());
    EXPECT_EQ(At(63, 23), u"80,00");
    EXPECT_EQ(Sequencia(1), 100);  // never moved backwards to 42

    // Already in state "I", so this run is the reprint; its type "C" also turns the same freight
    // of 80 into 0,00 in the box.
    const double cif = Nota(1, 43, {{"TIPO_FRETE", u"C"}, {"FRETE", 80.0}, {"SITUACAO", u"I"}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {cif}), std::nullopt);
    EXPECT_EQ(At(63, 23), u"0,00");
    EXPECT_EQ(Sequencia(1), 100);
}

// A cancelled set-up ends the run silently with nothing marked.
TEST_F(Limite, MurivelCancelledSetUpMarksNothing) {
    const double nota = NotaComItens(1);
    // Returning false stands for the user cancelling the set-up dialog. No message is announced
    // here, as this abort is a silent one.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_avulsa_murivel, {nota}), u"Abort"_qs);
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Documentos(), 0);
}

}  // namespace
