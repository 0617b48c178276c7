// The Clostra form's two item blocks (products from line 30, services from line
// 52) with their carry-over from page to page, its notes limit and its preview;
// and the one-page Zenquil and Pelumbo forms, which hand company 3 to it.
#include "AvulsaFixture.h"
#include "U_ImpressaoNotaAvulsaPelumbo.h"
#include "U_Impressao_Nota_Avulsa_Clostra.h"
#include "U_Impressao_Nota_Avulsa_Zenquil.h"
#include "framework/Rotinas.h"

#include <QRegularExpression>

namespace {

using avulsafixture::AvulsaFixture;
using avulsafixture::ColumnValues;
using U_Impressao_Nota_Avulsa::Procedimento;
using U_Impressao_Nota_Avulsa_Clostra::impressao_nota_avulsa_clostra;

const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE ..... ");

class Clostra : public AvulsaFixture {
protected:
    Clostra() {
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"CLOSTRA ALIMENTOS"}});
        // The clerk prints from the preview.
        printDialogs.onPreview = [](const print::PreviewRequest& r) { r.imprimir(); };
    }
    void Produtos(double nota, int quantos, double valor = 10, int primeiro = 1) {
        for (int i = primeiro; i < primeiro + quantos; ++i)
            Item(nota, QStringLiteral("PRODUTO %1").arg(i), {{"TIPO", u"P"}, {"VALOR_TOTAL", valor}});
    }
    void Servico(double nota, const QString& descricao, double valor = 100, double irrf = 0) {
        Item(nota, descricao, {{"TIPO", u"S"}, {"VALOR_TOTAL", valor}, {"IRRF", irrf}, {"QUANTIDADE", 1.0}});
    }
    // Each note of its own ICMS group, reached through a product of the invoice.
    void NotasIcms(double nota, const QStringList& notas) {
        db.Insert(QStringLiteral("TARVO_MAT.ESTADO"), {{"UF", u"MT"}, {"CODIGO_REGIAO_UF", 5}});
        for (qsizetype i = 0; i < notas.size(); ++i) {
            const int grupo = 100 + int(i);
            db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", grupo}});
            db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
                      {{"SEQUENCIAL_GRUPO_ICMS", grupo}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                       {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"OBSERVACAO", notas[i]}});
            db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                      {{"SEQUENCIAL_PRODUTO", 9100 + grupo}, {"CODIGO_PRODUTO", 9100 + grupo}, {"SEQUENCIAL_GRUPO_ICMS", grupo}});
            Item(nota, QStringLiteral("CORTE %1").arg(i), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9100 + grupo}});
        }
    }
    // The texts at a column from line `de` to line `ate` of a page.
    QStringList Coluna(int coluna, int de, int ate, int pagina = 1) const {
        QStringList textos;
        for (int linha = de; linha <= ate; ++linha) textos << At(linha, coluna, pagina);
        return textos;
    }
    static QStringList Nomes(const QString& nome, int de, int ate) {
        QStringList nomes;
        for (int i = de; i <= ate; ++i) nomes << nome.arg(i);
        return nomes;
    }
};

// Ten product lines from line 30, the carried total on line 40; a continued page
// opens with the brought-forward line on 26 and holds nine more, then carries again.
TEST_F(Clostra, ProductsCarryOverTenLinesOnTheFirstPageAndNineOnContinuedPages) {
    const double nota = Nota(3, 3801);
    Produtos(nota, 21);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Coluna(16, 30, 39), Nomes(QStringLiteral("PRODUTO %1"), 1, 10));
    EXPECT_EQ(At(40, 28), kATransportar + u"100,00"_qs);
    EXPECT_EQ(At(26, 8, 2), kDeTransporte + u"100,00"_qs);
    EXPECT_EQ(Coluna(16, 27, 35, 2), Nomes(QStringLiteral("PRODUTO %1"), 11, 19));
    EXPECT_EQ(At(36, 28, 2), kATransportar + u"190,00"_qs);
    EXPECT_EQ(At(26, 8, 3), kDeTransporte + u"190,00"_qs);
    EXPECT_EQ(Coluna(16, 27, 28, 3), Nomes(QStringLiteral("PRODUTO %1"), 20, 21));
    // A continued page repeats the header with the server's time, voids its totals
    // and carrier boxes and shows the number at its foot; the last page holds them.
    for (int pagina : {2, 3}) {
        EXPECT_EQ(At(5, 100, pagina), u"003801");
        EXPECT_EQ(Fonte(5, 100, pagina), 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(At(19, 114, pagina)).hasMatch());
    }
    EXPECT_TRUE(At(19, 114, 1).isEmpty());
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(66, 141, pagina), u"********");
        EXPECT_EQ(At(75, 141, pagina), u"*******");
        EXPECT_EQ(At(69, 71, pagina), u"003801");
    }
    EXPECT_EQ(At(66, 141, 3), u"1.234,56");
    EXPECT_TRUE(At(69, 71, 3).isEmpty());
    // Every run opens in the preview, and the switch stays on on the component.
    EXPECT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_TRUE(tela.RDprint().OpcoesPreview.Preview);
    EXPECT_EQ(Situacao(nota), u"I");
}

TEST_F(Clostra, LongDescriptionsTakeLinesOf45UpToThe180thCharacter) {
    const QString cem = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    const QString duzentos = QString(45, u'D') + QString(45, u'E') + QString(45, u'F') + QString(45, u'G') + QString(20, u'H');
    const double nota = Nota(3, 3802);
    Item(nota, cem, {{"TIPO", u"P"}});
    Item(nota, duzentos, {{"TIPO", u"P"}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(Coluna(16, 30, 37), (QStringList{cem.mid(0, 45), cem.mid(45, 45), cem.mid(90), duzentos.mid(0, 45),
                                                duzentos.mid(45, 45), duzentos.mid(90, 45), duzentos.mid(135, 45), QString()}));
}

// An item whose first line is the page's tenth carries its value over and goes
// on below the brought-forward line.
TEST_F(Clostra, ATenthLineThatBeginsAnItemMovesItsFurtherLinesToTheNextPage) {
    const QString longa = QString(45, u'A') + QString(20, u'B');
    const double nota = Nota(3, 3803);
    Produtos(nota, 9);
    Item(nota, longa, {{"TIPO", u"P"}, {"VALOR_TOTAL", 5.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(39, 16), longa.left(45));
    EXPECT_EQ(At(40, 28), kATransportar + u"95,00"_qs);
    EXPECT_EQ(At(26, 8, 2), kDeTransporte + u"95,00"_qs);
    EXPECT_EQ(At(27, 16, 2), longa.mid(45));
}

TEST_F(Clostra, ServicesOnlyCarryOverOnTheServiceLineAndGoOnFromLine53) {
    const double nota = Nota(3, 3804);
    for (int i = 1; i <= 6; ++i) Servico(nota, QStringLiteral("SERVICO %1").arg(i), 100);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Coluna(20, 52, 56), Nomes(QStringLiteral("SERVICO %1"), 1, 5));
    EXPECT_EQ(At(52, 8), u"    001");
    EXPECT_EQ(At(52, 125), u"    100,00");
    EXPECT_EQ(At(57, 28), kATransportar + u"500,00"_qs);
    EXPECT_TRUE(At(30, 28).isEmpty());  // no product total, no product carry line
    EXPECT_EQ(At(52, 2, 2), kDeTransporte + u"500,00"_qs);
    EXPECT_EQ(At(53, 20, 2), u"SERVICO 6");
    EXPECT_TRUE(At(26, 8, 2).isEmpty());
}

TEST_F(Clostra, ServiceDescriptionsTakeLinesOf80AndALoneLastCharacterTheNextPass) {
    const QString cem = QString(80, u'A') + QString(20, u'B');
    const QString oitentaEUm = QString(80, u'C') + u'D';
    const double nota = Nota(3, 3805);
    Servico(nota, cem);
    Servico(nota, oitentaEUm);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(Coluna(20, 52, 55), (QStringList{cem.left(80), cem.mid(80), oitentaEUm.left(80), u"D"_qs}));
    EXPECT_EQ(Paginas(), 1);
}

// While products remain the last service waits; it follows the last product,
// on its page, below the services' brought-forward line.
TEST_F(Clostra, TheLastServiceWaitsForTheLastProduct) {
    const double nota = Nota(3, 3806);
    Produtos(nota, 15);
    for (int i = 1; i <= 3; ++i) Servico(nota, QStringLiteral("SERVICO %1").arg(i), 100);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Coluna(20, 52, 54), (QStringList{u"SERVICO 1"_qs, u"SERVICO 2"_qs, QString()}));
    EXPECT_EQ(At(54, 28), kATransportar + u"200,00"_qs);
    EXPECT_EQ(At(52, 2, 2), kDeTransporte + u"200,00"_qs);
    EXPECT_EQ(At(53, 20, 2), u"SERVICO 3");
    EXPECT_EQ(At(31, 16, 2), u"PRODUTO 15");
}

// Each withheld-tax line shows the invoice's total so far, once per service,
// after its last description line.
TEST_F(Clostra, WithheldIncomeTaxLinesShowTheRunningTotal) {
    const double nota = Nota(3, 3807);
    Servico(nota, QStringLiteral("CONSULTORIA"), 1000, 1);
    Servico(nota, QString(100, u'X'), 500, 1);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(At(53, 8), u"Imposto de Renda Retido na Fonte 1% : 10,00");
    EXPECT_EQ(Fonte(53, 8), 32);
    EXPECT_EQ(At(56, 8), u"Imposto de Renda Retido na Fonte 1% : 15,00");
    EXPECT_EQ(At(55, 20), QString(20, u'X'));
}

TEST_F(Clostra, EachInvoiceOfARunKeepsItsOwnTotals) {
    const double primeira = Nota(3, 3808);
    const double segunda = Nota(3, 3809);
    for (double nota : {primeira, segunda}) {
        Produtos(nota, 11);
        Servico(nota, QStringLiteral("FRETE"), 300, 10);
    }
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {primeira, segunda}));
    ASSERT_EQ(Paginas(), 4);
    for (int pagina : {1, 3}) {
        EXPECT_EQ(At(40, 28, pagina), kATransportar + u"100,00"_qs);
        EXPECT_EQ(At(26, 8, pagina + 1), kDeTransporte + u"100,00"_qs);
        EXPECT_EQ(At(53, 8, pagina + 1), u"Imposto de Renda Retido na Fonte 10% : 30,00");
    }
}

// Twenty note lines print below the items; a twenty-first stops the run with the
// item-limit message, and the invoice is not marked.
TEST_F(Clostra, NotesOfTheItemAreaStopAtTwentyLines) {
    const QString nota399 = QString(133, u'N') + QString(133, u'O') + QString(133, u'P');
    for (const bool vinteEUm : {false, true}) {
        SCOPED_TRACE(vinteEUm);
        const double nota = Nota(3, 3810, {{"OBSERVACOES_CORPO", QString(266, u'C')}});
        QStringList notas(6, nota399);
        for (qsizetype i = 0; i < notas.size(); ++i) notas[i][0] = QChar(char16_t(u'1' + i));  // distinct notes
        if (vinteEUm) notas << u"NOTA CURTA"_qs;
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.ITEM_GRUPO_ICMS\"; DELETE FROM \"TARVO_VEN.GRUPO_ICMS\";"
                               "DELETE FROM \"TARVO_VEN.PRODUTO\"; DELETE FROM \"TARVO_MAT.ESTADO\";"));
        NotasIcms(nota, notas);
        if (vinteEUm) {
            dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
            EXPECT_EQ(Imprime(impressao_nota_avulsa_clostra, {nota}), u"Abort");
            EXPECT_EQ(Situacao(nota), u"A");
            EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
            continue;
        }
        ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
        // Six product lines from 30, one blank line, then the notes from 37 to 56.
        EXPECT_EQ(At(37, 16), QString(133, u'C'));
        EXPECT_EQ(At(56, 16), QString(133, u'P'));
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

// The last product held back for more than 12 waiting services, with its block
// not full, would leave nothing to place: it is placed at once and every row prints.
TEST_F(Clostra, TheLastProductHeldBackForManyServicesNeverHangsTheRun) {
    const double nota = Nota(3, 3811);
    Produtos(nota, 1);
    for (int i = 1; i <= 13; ++i) Servico(nota, QStringLiteral("SERVICO %1").arg(i), 10);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(30, 16), u"PRODUTO 1");
    QStringList servicos = Coluna(20, 52, 56, 1) + Coluna(20, 53, 57, 2) + Coluna(20, 53, 55, 3);
    EXPECT_EQ(servicos, Nomes(QStringLiteral("SERVICO %1"), 1, 13));
    EXPECT_EQ(At(52, 2, 3), kDeTransporte + u"100,00"_qs);
    EXPECT_EQ(Situacao(nota), u"I");
}

TEST_F(Clostra, CancelledPrintDialogOpensPrintsAndMarksNothing) {
    const double nota = Nota(3, 3812);
    Produtos(nota, 1);
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_TRUE(printDialogs.previews.empty());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_EQ(Situacao(nota), u"A");
}

// The header, the first four receivables, the service-tax boxes, the totals and
// carrier, the lines by nature and the first eight classifications.
TEST_F(Clostra, FirstPageBlocks) {
    const double nota = Nota(3, 3813, {{"TIPO_FRETE", u"C"}, {"FRETE", 77.0}, {"OBSERVACOES_ADICIONAIS", QString(75, u'Z')}},
                             {{"TIPO_PESSOA", u"E"}});
    for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)}, {"CODIGO_NCM", u"0201"}});
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", 9200 + i}, {"CODIGO_PRODUTO", 9200 + i}, {"ID_CLASSIFICACAO_FISCAL", i}});
        Item(nota, QStringLiteral("CORTE %1").arg(i), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9200 + i}});
    }
    Item(nota, u"MANUTENCAO"_qs, {{"TIPO", u"S"}, {"CODIGO_PRODUTO", 9201}, {"VALOR_TOTAL", 200.0}, {"ISS", 5.0}});
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 11}, {"IMPOSTO_DEBITADO", 10.0}});
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 1}, {"CODIGO_TIPO_TRIBUTACAO", 1},
               {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {nota}));
    EXPECT_EQ(At(7, 102), u"XX");
    EXPECT_EQ(At(12, 58), u"5.101");
    EXPECT_EQ(At(15, 110), u"00.000.000/0000-00");
    EXPECT_EQ(At(19, 104), u"ISENTO");
    EXPECT_EQ(At(26, 139), Rotinas::PreencheEsquerda(u"9-4"_qs, 20));
    EXPECT_EQ(At(29, 139), Rotinas::PreencheEsquerda(u"40,00"_qs, 20));
    EXPECT_EQ(At(56, 144), u"       5,0");
    EXPECT_EQ(At(59, 144), u"     10,00");
    EXPECT_EQ(At(62, 144), u"    200,00");
    EXPECT_EQ(At(68, 23), u"0,00");  // freight the sender pays
    EXPECT_EQ(At(78, 12), QString(70, u'Z'));
    EXPECT_EQ(At(79, 12), QString(5, u'Z'));
    EXPECT_EQ(At(79, 93), u"   5101");
    EXPECT_EQ(At(80, 92), u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    EXPECT_EQ(At(85, 91), u"1-0201");
    EXPECT_EQ(At(86, 139), u"8-0201");
}

// --- Zenquil and Pelumbo ---------------------------------------------------------

struct Forma {
    const char* nome;
    Procedimento layout;
    int primeiraItem;  // the first item line
    int linhaNumero, colunaNumero, fonteNumero;
    int linhaTitulos;
    int linhaPlaca, colunaPlaca;
};
const Forma kZenquil{"Zenquil", U_Impressao_Nota_Avulsa_Zenquil::impressao_nota_avulsa_zenquil, 35, 4, 106, 32, 26, 68, 104};
const Forma kPelumbo{"Pelumbo", U_ImpressaoNotaAvulsaPelumbo::ImpressaoNotaAvulsaPelumbo, 32, 1, 127, 8, 23, 65, 107};
const Forma kFormas[] = {kZenquil, kPelumbo};

using Zenquil = Clostra;

// Products and services in one list, 20 counted lines at most: a 21st line of
// any kind (item, description line, note line) stops the run with the message.
TEST_F(Zenquil, TwentyLinesOfItemsPrintAndATwentyFirstOfAnyKindStopsTheRun) {
    const struct {
        const char* caso;
        int itens;
        QString descricaoUltimo;
        QString observacao;
        bool cabe;
    } casos[] = {
        {"20 items", 20, u"ULTIMO"_qs, {}, true},
        {"21 items", 21, u"ULTIMO"_qs, {}, false},
        {"a description line", 20, QString(46, u'L'), {}, false},
        {"a note line", 20, u"ULTIMO"_qs, u"OBSERVACAO"_qs, false},
    };
    for (const Forma& f : kFormas) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(f.nome) + ": " + caso.caso);
            const double nota = Nota(1, 3814, {{"OBSERVACOES_CORPO", caso.observacao}});
            for (int i = 1; i < caso.itens; ++i)
                Item(nota, QStringLiteral("ITEM %1").arg(i), {{"TIPO", i % 2 ? u"P" : u"S"}});
            Item(nota, caso.descricaoUltimo, {{"TIPO", u"S"}});
            if (!caso.cabe) {
                dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
                EXPECT_EQ(Imprime(f.layout, {nota}), u"Abort");
                EXPECT_EQ(Situacao(nota), u"A");
                continue;
            }
            ASSERT_FALSE(Imprime(f.layout, {nota}));
            EXPECT_EQ(At(f.primeiraItem, 20), u"ITEM 1");
            EXPECT_EQ(At(f.primeiraItem + 1, 20), u"ITEM 2");  // a service among the products
            EXPECT_EQ(At(f.primeiraItem + 19, 20), u"ULTIMO");
            EXPECT_EQ(Situacao(nota), u"I");
        }
    }
}

TEST_F(Zenquil, EachFormPrintsItsBlocksAtItsOwnLines) {
    const QString cem = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double nota = Nota(1, 3815, {{"OBSERVACOES_CORPO", u"ENTREGA"_qs}, {"PLACA_VEICULO", u"ABC1234"_qs}});
        for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("3815-%1").arg(i), 10.0 * i, i);
        Item(nota, cem);
        ASSERT_FALSE(Imprime(f.layout, {nota}));
        EXPECT_EQ(At(f.linhaNumero, f.colunaNumero), u"003815");
        EXPECT_EQ(Fonte(f.linhaNumero, f.colunaNumero), f.fonteNumero);
        EXPECT_EQ(At(6, 108), f.fonteNumero == 32 ? QStringLiteral("XX") : QString());  // Zenquil's mark only
        EXPECT_EQ(Coluna(20, f.primeiraItem, f.primeiraItem + 3), (QStringList{cem.left(45), cem.mid(45, 45), cem.mid(90), u"ENTREGA"_qs}));
        EXPECT_EQ(At(f.linhaTitulos, 139), Rotinas::PreencheEsquerda(u"3815-4"_qs, 20));
        EXPECT_TRUE(At(f.linhaTitulos, 165).isEmpty());
        EXPECT_EQ(At(f.linhaPlaca, f.colunaPlaca), u"ABC1234");
        EXPECT_EQ(Fonte(f.linhaPlaca, f.colunaPlaca), 32);
        EXPECT_EQ(Situacao(nota), u"I");
    }
}

// The highest company of the list decides: 3 hands the whole run to Clostra,
// followed by a silent abort; 3 and 4 stay with the form.
TEST_F(Zenquil, CompanyThreeGoesToClostra) {
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double um = Nota(1, 3817);
        const double tres = Nota(3, 3818);
        const double quatro = Nota(4, 3819);
        EXPECT_EQ(Imprime(f.layout, {um, tres}), u"Abort");
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(At(5, 100), u"003817");  // Clostra's number place
        EXPECT_EQ(Situacao(tres), u"I");
        EXPECT_FALSE(Imprime(f.layout, {tres, quatro}));
        EXPECT_EQ(At(f.linhaNumero, f.colunaNumero, 2), u"003819");
        EXPECT_TRUE(At(5, 100, 2).isEmpty());
    }
}

// The preview switch Clostra leaves on the screen's component also previews the
// next Zenquil run.
TEST_F(Zenquil, PreviewsAfterAClostraRunOnTheSameScreen) {
    const double nota = Nota(1, 3820);
    ASSERT_FALSE(Imprime(kZenquil.layout, {nota}));
    EXPECT_TRUE(printDialogs.previews.empty());
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_clostra, {Nota(3, 3821)}));
    ASSERT_FALSE(Imprime(kZenquil.layout, {nota}));
    EXPECT_EQ(printDialogs.previews.size(), 2u);
}

}  // namespace
