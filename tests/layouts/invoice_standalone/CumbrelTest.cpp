// The Cumbrel firm's stand-alone invoice form: its places, the amount in words
// pushing the receivables down, the body limit of 20 counted lines, the producer
// line by company, and what the form has no room for.
#include <QSet>

#include "AvulsaFixture.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel.h"
#include "platform/db/Params.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Cumbrel::impressao_nota_avulsa_cumbrel;

// Runs one invoice at a time through the Cumbrel layout. An empty result means that the run ended
// normally; a refused invoice comes back as the text Abort, so the cases test success with
// ASSERT_FALSE.
class Cumbrel : public AvulsaFixture {
protected:
    std::optional<QString> Imprime(double nota) { return AvulsaFixture::Imprime(impressao_nota_avulsa_cumbrel, {nota}); }
};

// A firm's invoice with a carrier and freight paid by the customer: every place of
// the form, eight fiscal classifications and a description of two lines.
TEST_F(Cumbrel, PrintsTheInvoiceAtItsPlaces) {
    const double nota = NotaCheia(1, 4567, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}});
    // Its 50th character blank: the first piece ends on the quantity's first column.
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS"_qs.leftJustified(50) + u"DIANTEIROS E TRASEIROS"_qs;
    for (int i = 1; i <= 8; ++i) {
        Produto(9000 + i, QStringLiteral("000%1").arg(i));
        if (i == 1)
            Item(nota, descricao, {{"IPI", 5.0}, {"QUANTIDADE", 2.5}});
        else
            Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_PRODUTO", 9000 + i}});
    }
    // The paper is expected to show 101-1, the number the receivable has before the run, although
    // marking an invoice renumbers its receivables in the table.
    Titulo(nota, u"101-1"_qs, 617.28, 10);
    // This gives the form its ICMS line on 72, so the additional notes start on 73. The next case
    // leaves it out and finds them on 72.
    LinhaPorNatureza(nota);
    ASSERT_FALSE(Imprime(nota));
    // Each entry gives page, line, column and text. Leading blanks are kept where a value is
    // right-aligned, as in the quantity 2.5, written as two blanks and 002,5.
    const std::vector<positions::Placement> lugares{
        {1, 4, 98, u"004567"_qs},
        {1, 6, 98, u"XX"_qs},
        {1, 12, 1, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 12, 52, u"5.101"_qs},
        {1, 16, 1, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 16, 96, u"11.222.333/0001-81"_qs},
        {1, 16, 140, u"01/12/2026"_qs},
        {1, 19, 1, u"RUA DAS FLORES 10"_qs},
        {1, 19, 83, u"CENTRO"_qs},
        {1, 19, 112, u"78000000"_qs},
        {1, 19, 140, u"02/12/2026"_qs},
        {1, 21, 1, u"CUIABA"_qs},
        {1, 21, 61, u"6533330000"_qs},
        {1, 21, 89, u"MT"_qs},
        {1, 21, 96, u"131234567"_qs},
        {1, 21, 140, u"14:05:09"_qs},
        {1, 25, 14, u"UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"_qs},
        {1, 25, 101, u"101-1"_qs},
        {1, 25, 123, u"10/01/2027"_qs},
        {1, 25, 145, u"    617,28"_qs},
        {1, 33, 1, u"   9001"_qs},
        {1, 33, 11, descricao.left(50)},
        {1, 33, 60, u"  002,5"_qs},
        {1, 33, 70, u"0001"_qs},
        {1, 33, 76, u"000"_qs},
        {1, 33, 84, u"KG"_qs},
        {1, 33, 97, u" 10,50"_qs},
        {1, 33, 113, u"    5,0000"_qs},
        {1, 33, 135, u"     52,50"_qs},
        {1, 33, 149, u"12,0"_qs},
        {1, 33, 155, u"5,0"_qs},
        {1, 34, 11, descricao.mid(50)},
        {1, 35, 11, u"ITEM 2"_qs},
        {1, 41, 11, u"ITEM 8"_qs},
        {1, 42, 11, u"ENTREGAR PELA MANHA"_qs},
        {1, 56, 19, u"1.000,00"_qs},
        {1, 56, 50, u"120,00"_qs},
        {1, 56, 85, u"300,00"_qs},
        {1, 56, 115, u"36,00"_qs},
        {1, 56, 145, u"1.234,56"_qs},
        {1, 59, 19, u"80,00"_qs},  // freight paid by the customer
        {1, 59, 50, u"0,00"_qs},
        {1, 59, 85, u"15,25"_qs},
        {1, 59, 115, u"7,50"_qs},
        {1, 59, 145, u"1.234,56"_qs},
        {1, 63, 2, u"TRANSPORTES PANTANAL"_qs},
        {1, 63, 95, u"2"_qs},
        {1, 63, 100, u"QRT4B21"_qs},
        {1, 63, 126, u"33444555000102"_qs},
        {1, 65, 2, u"BR-364 KM 10"_qs},
        {1, 65, 90, u"VARZEA GRANDE"_qs},
        {1, 65, 120, u"MT"_qs},
        {1, 65, 126, u"132223334"_qs},
        {1, 68, 11, u"42"_qs},
        {1, 68, 20, u"CAIXAS"_qs},
        {1, 68, 120, u"1830,50"_qs},
        {1, 68, 146, u"1790,25"_qs},
        {1, 71, 2, u"MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"_qs},
        {1, 72, 81, u"   5101"_qs},
        {1, 72, 90, u"    1.000,00"_qs},
        {1, 72, 103, u"BASE REDUZIDA         "_qs},
        {1, 72, 128, u"      120,00"_qs},
        {1, 72, 145, u"12,00"_qs},
        {1, 73, 2, u"MANTER RESFRIADO"_qs},
        {1, 77, 84, u"0001-0201"_qs},
        {1, 77, 100, u"0002-0201"_qs},
        {1, 77, 116, u"0003-0201"_qs},
        {1, 77, 132, u"0004-0201"_qs},
        {1, 78, 84, u"0005-0201"_qs},
        {1, 78, 100, u"0006-0201"_qs},
        {1, 78, 116, u"0007-0201"_qs},
        {1, 78, 132, u"0008-0201"_qs},
        {1, 86, 36, u"Cliente: 1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 86, 104, u"Valor Total: 1.234,56"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    EXPECT_EQ(Fonte(4, 98), 32);
    EXPECT_EQ(Fonte(63, 100), 32);
    const print::PageSetup setup = saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 86);
    EXPECT_EQ(setup.columns, 160);
}

// An exempt customer's invoice under CIF without a carrier: the places that change,
// the ICMS note and the CIF line in the body, the additional notes on line 72 when
// there are no ICMS lines.
TEST_F(Cumbrel, PrintsAnExemptCustomersCifInvoiceAtItsPlaces) {
    ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
    const QString adicionais = QString(70, u'A') + u"FIM"_qs;
    const double nota = Nota(1, 4568,
                             {{"TIPO_FRETE", u"C"}, {"FRETE", 150.0}, {"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"},
                              {"OBSERVACOES_ADICIONAIS", adicionais}},
                             {{"TIPO_PESSOA", u"E"}, {"CGC", db::Value()}});
    Item(nota);
    ASSERT_FALSE(Imprime(nota));
    const std::vector<positions::Placement> lugares{
        {1, 16, 96, u"00.000.000/0000-00"_qs},
        {1, 21, 96, u"ISENTO"_qs},
        {1, 33, 11, u"ITEM"_qs},
        {1, 34, 11, u"ENTREGAR PELA MANHA"_qs},
        {1, 35, 11, u"DIFERIMENTO PARCIAL"_qs},
        {1, 36, 11, QString(20, u' ')},
        {1, 37, 11, u"VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00"_qs},
        {1, 59, 19, u"0,00"_qs},
        {1, 63, 2, u"O PROPRIO"_qs},
        {1, 63, 95, u"1"_qs},
        {1, 72, 2, QString(70, u'A')},
        {1, 73, 2, u"FIM"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

// Items, description lines, observation and note pieces and the CIF freight line
// count against 20 lines: 20 print, 21 end the run with the message.
TEST_F(Cumbrel, TwentyCountedBodyLinesPrintAndTwentyOneDoNot) {
    // A description is cut every 50 characters, so 120 make three lines (50, 50 and 20). The cases
    // then count 20, 20 + 1 = 21, 21, 19 + 1 = 20, 6 x 3 + 2 = 20 and 7 x 3 = 21 lines.
    const struct {
        const char* caso;
        int itens;
        int tamanhoDescricao;
        bool cif;
        bool cabe;
    } casos[] = {
        {"20 short items", 20, 50, false, true},
        {"20 short items and the CIF line", 20, 50, true, false},
        {"21 short items", 21, 50, false, false},
        {"19 short items and the CIF line", 19, 50, true, true},
        {"6 items of three lines each and two short", 6, 120, false, true},
        {"7 items of three lines each", 7, 120, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const double nota = Nota(1, 801, {{"TIPO_FRETE", caso.cif ? u"C" : u"F"}, {"FRETE", 150.0}});
        for (int i = 0; i < caso.itens; ++i) Item(nota, QString(caso.tamanhoDescricao, QChar(u'A' + i)));
        // Only the six-item case meets both conditions; its 18 lines and two more short items
        // reach exactly 20.
        if (caso.tamanhoDescricao == 120 && caso.cabe) Item(nota), Item(nota);
        if (!caso.cabe) dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
        // Documents add up over the cases, so each case is measured against the count before its
        // own run.
        const int antes = Documentos();
        EXPECT_EQ(Imprime(nota), caso.cabe ? std::nullopt : std::optional<QString>(u"Abort"_qs));
        EXPECT_EQ(Documentos(), antes + (caso.cabe ? 1 : 0));
        EXPECT_EQ(Situacao(nota), caso.cabe ? u"I" : u"A");
    }
}

// Three texts, each too long for a line, show three cutting widths: 50 for the description, 150
// for the observation and 143 for the note. With the freight line they count 4 + 2 + 2 + 1 = 9,
// well below the limit.
TEST_F(Cumbrel, DescriptionsObservationAndNotesFollowTheItems) {
    ObservacaoIcms(QString(200, u'N'));
    QString descricao;
    // The alphabet repeats every 26 characters, which does not divide 50, so the four pieces
    // differ and a cut at the wrong place shows. Of the 230 characters, 30 must not appear.
    for (int i = 0; descricao.size() < 230; ++i) descricao += QChar(u'a' + i % 26);
    const double nota = Nota(1, 801, {{"OBSERVACOES_CORPO", QString(160, u'O')}, {"TIPO_FRETE", u"C"}, {"FRETE", 150.0}});
    Item(nota, descricao);
    ASSERT_FALSE(Imprime(nota));
    EXPECT_EQ(At(33, 11), descricao.mid(0, 50));
    EXPECT_EQ(At(34, 11), descricao.mid(50, 50));
    EXPECT_EQ(At(35, 11), descricao.mid(100, 50));
    EXPECT_EQ(At(36, 11), descricao.mid(150, 50));  // characters past the 200th are not printed
    // A fifth description piece would stand here; the observation in its place shows that the
    // description stopped at 200.
    EXPECT_EQ(At(37, 11), QString(150, u'O'));
    EXPECT_EQ(At(38, 11), QString(10, u'O'));
    EXPECT_EQ(At(39, 11), QString(143, u'N'));
    EXPECT_EQ(At(40, 11), QString(57, u'N'));
    // Fewer than 19 counted lines leave one more empty line before the freight line.
    EXPECT_TRUE(At(41, 11).isEmpty());
    EXPECT_EQ(At(42, 11), u"VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00");
    EXPECT_EQ(At(59, 19), u"0,00");  // CIF: the customer pays no freight
}

TEST_F(Cumbrel, AmountInWordsMovesTheReceivablesDownAndFiveOfThemPrint) {
    const struct {
        double total;
        int primeiraParcela;  // the line of the first receivable
    } casos[] = {{0, 25}, {1234.56, 25}, {987654.32, 26}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.total);
        const double nota = Nota(1, 801, {{"VALOR_TOTAL", caso.total}});
        for (int i = 1; i <= 6; ++i) Titulo(nota, QStringLiteral("1-%1").arg(i), 10, i);
        ASSERT_FALSE(Imprime(nota));
        EXPECT_EQ(At(25, 14).isEmpty(), caso.total == 0);
        EXPECT_EQ(At(caso.primeiraParcela, 14).isEmpty(), caso.total == 0) << "its last piece beside the first receivable";
        for (int i = 0; i < 5; ++i) EXPECT_EQ(At(caso.primeiraParcela + i, 101), QStringLiteral("1-%1").arg(i + 1));
        EXPECT_TRUE(At(caso.primeiraParcela + 5, 101).isEmpty()) << "the sixth receivable";
    }
    // These two checks read the last document printed, so the 987654.32 case has to stay last in
    // the list. The first piece keeps the blank after TRINTA as its 80th character.
    EXPECT_EQ(At(25, 14), u"NOVECENTOS E OITENTA E SETE MIL, SEISCENTOS E CINQUENTA E QUATRO REAIS E TRINTA "_qs);
    EXPECT_EQ(At(26, 14), u"E DOIS CENTAVOS");
}

TEST_F(Cumbrel, ProducerLineByCompany) {
    // The line needs both a company the form has a text for and a SIF: company 15 has a SIF but no
    // text, and company 1 without a SIF loses the line it prints in the first case.
    const struct {
        int empresa;
        const char* sif;  // nullptr: the company has none
        const char* linha;
    } casos[] = {
        {1, "11", "MERCADORIA PRODUZIDA POR CUMBREL ALIMENTOS 1 SIF 11"},
        {2, "12", "MERCADORIA PRODUZIDA POR FRIGORIFICO VESPRAL S/A SIF 12"},
        {6, "16", "MERCADORIA PRODUZIDA POR IND. COM. ALIM. TORMINA LTDA SIF 16"},
        {15, "115", ""},
        {1, nullptr, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empresa);
        db::Params p;
        // A missing SIF is bound as a null, not as an empty string. Each case writes the column
        // anew, so the last one clears what the first set for company 1.
        p.Add(QStringLiteral("sif"), caso.sif ? db::Value(QString::fromLatin1(caso.sif)) : db::Value());
        p.Add(QStringLiteral("empresa"), caso.empresa);
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET SIF = :sif WHERE CODIGO_EMPRESA = :empresa"), p);
        ASSERT_FALSE(Imprime(Nota(caso.empresa, 801)));
        EXPECT_EQ(At(71, 2), QString::fromLatin1(caso.linha));
    }
}

TEST_F(Cumbrel, ExemptCustomerAndOnlyEightClassifications) {
    const double nota = Nota(1, 801, {}, {{"TIPO_PESSOA", u"E"}, {"CGC", db::Value()}});
    for (int i = 1; i <= 9; ++i) {
        Produto(9000 + i, QStringLiteral("00%1").arg(i));
        Item(nota, u"ITEM"_qs, {{"CODIGO_PRODUTO", 9000 + i}});
    }
    ASSERT_FALSE(Imprime(nota));
    EXPECT_EQ(At(16, 96), u"00.000.000/0000-00");
    EXPECT_EQ(At(21, 96), u"ISENTO");
    QSet<QString> classificacoes;
    for (int linha : {77, 78})
        for (int coluna : {84, 100, 116, 132}) classificacoes << At(linha, coluna);
    // Eight different texts could still be seven codes and one empty place, so the empty string is
    // ruled out as well. Which of the nine codes is left out stays open.
    EXPECT_EQ(classificacoes.size(), 8);
    EXPECT_FALSE(classificacoes.contains(QString()));
    for (int coluna : {84, 100, 116, 132}) EXPECT_TRUE(At(79, coluna).isEmpty());
}

}  // namespace
