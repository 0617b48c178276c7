// The Ferlanda and Trovesa forms: an upper grid of 10 product lines and a lower
// grid of 5 service passes, continued on further forms with each grid's carried
// total; the preview that marks nothing; and each form's own blocks.
#include "BlocosFixture.h"
#include "U_Impressao_Nota_Avulsa_Ferlanda.h"
#include "U_Impressao_Nota_Avulsa_Trovesa.h"
#include "framework/Rotinas.h"

#include <QSet>

namespace {

using avulsafixture::ColumnValues;
using U_Impressao_Nota_Avulsa::Procedimento;
using U_Impressao_Nota_Avulsa_Ferlanda::impressao_nota_avulsa_ferlanda;
using U_Impressao_Nota_Avulsa_Trovesa::impressao_nota_avulsa_trovesa;

// Expected text of a carry line, to which a case appends the sum. The trailing blanks are part of
// what is compared.
const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE ..... ");

// The cases reach the other lines by offset from these: the product grid ends on produto + 9, a
// full grid's carry line is produto + 10, and the first form's service carry line is servico + 5.
struct Forma {
    const char* nome;
    Procedimento layout;
    int produto, servico, descricao;  // first product line, first service line, description column
};
const Forma kFerlanda{"Ferlanda", impressao_nota_avulsa_ferlanda, 25, 39, 8};
const Forma kTrovesa{"Trovesa", impressao_nota_avulsa_trovesa, 31, 45, 11};
const Forma kFormas[] = {kFerlanda, kTrovesa};

// Answers the set-up dialog of each run with the preview choice in previa. A case that assigns its
// own onSetup replaces this answer, and previa then has no effect.
class Grades : public blocosfixture::BlocosFixture {
protected:
    // The clerk switches the preview off in the set-up dialog unless a case says.
    Grades() {
        // The handler reads previa when the dialog is shown, so a case can change it between two
        // runs. Returning true accepts the dialog; false is its Cancel.
        printDialogs.onSetup = [this](print::SetupChoices& c) {
            c.preview = previa;
            return true;
        };
    }
    void Executa(const char* sql) { db.Exec(QString::fromLatin1(sql)); }

    bool previa = false;
};

TEST_F(Grades, AnInvoiceWithoutRowsStaysOnOnePageWithoutCarryLines) {
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        ASSERT_FALSE(Imprime(f.layout, {Nota(1, 4701)}));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_TRUE(At(f.produto, 8).isEmpty());
        EXPECT_TRUE(At(f.produto + 10, 28).isEmpty());
    }
}

// Ten product lines fit a form; the eleventh carries the sum to a form that opens
// with it, and a continued form holds nine lines below that line.
TEST_F(Grades, TenProductLinesFitAFormAndAContinuedFormHoldsNine) {
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double dez = Nota(1, 4702);
        Produtos(dez, 10);
        ASSERT_FALSE(Imprime(f.layout, {dez}));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(f.produto + 9, f.descricao), u"PRODUTO 10");

        const double vinteUm = Nota(1, 4703);
        // Each product is worth 10,00. Of the 21, ten stand on the first form, which carries
        // 100,00; the second opens with that sum, takes 11 to 19 and carries 190,00; the third
        // opens with 190,00 and takes 20 and 21.
        Produtos(vinteUm, 21);
        ASSERT_FALSE(Imprime(f.layout, {vinteUm}));
        ASSERT_EQ(Paginas(), 3);
        EXPECT_EQ(At(f.produto + 10, 28), kATransportar + u"100,00"_qs);
        EXPECT_EQ(At(f.produto, 8, 2), kDeTransporte + u"100,00"_qs);
        // Coluna takes the column first and then the first and last line, while At takes the line
        // before the column. The range starts one line down, below the carried-in sum.
        EXPECT_EQ(Coluna(f.descricao, f.produto + 1, f.produto + 9, 2), Nomes(u"PRODUTO %1"_qs, 11, 19));
        EXPECT_EQ(At(f.produto + 10, 28, 2), kATransportar + u"190,00"_qs);
        EXPECT_EQ(At(f.produto + 1, f.descricao, 3), u"PRODUTO 20");
    }
}

// With products left and a full product grid, waiting services take five passes
// a form; the last one waits for the last product.
TEST_F(Grades, ServicesTakeFivePassesAFormAndTheLastWaitsForTheLastProduct) {
    const Forma& f = kFerlanda;
    const double nota = Nota(1, 4704);
    // The first form takes products 1 to 10 and services 1 to 5, the second takes product 11 and
    // services 6 and 7.
    Produtos(nota, 11);
    Servicos(nota, 7);
    ASSERT_FALSE(Imprime(f.layout, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Coluna(8, f.servico, f.servico + 4), Nomes(u"SERVICO %1"_qs, 1, 5));
    EXPECT_EQ(At(f.servico + 5, 28), kATransportar + u"50,00"_qs);
    EXPECT_EQ(Fonte(f.servico, 8), 32);
    EXPECT_EQ(At(f.servico, 2, 2), kDeTransporte + u"50,00"_qs);
    EXPECT_EQ(Coluna(8, f.servico + 1, f.servico + 2, 2), Nomes(u"SERVICO %1"_qs, 6, 7));

    // One service pending with products left: its grid stays empty and the form turns.
    const double uma = Nota(1, 4705);
    Produtos(uma, 11);
    Servicos(uma, 1);
    ASSERT_FALSE(Imprime(f.layout, {uma}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(At(f.servico, 8).isEmpty());
    EXPECT_EQ(At(f.servico, 8, 2), u"SERVICO 1");
}

// A service line holds 27 characters: of 28, the last starts the next pass; of 40,
// one pass prints two lines. Each withheld-tax line shows the total so far.
TEST_F(Grades, ServiceLinesOf27AndTheRunningWithheldTax) {
    const Forma& f = kTrovesa;
    const QString vinteOito = QString(27, u'A') + u'B';
    const QString quarenta = QString(27, u'C') + QString(13, u'D');
    const double nota = Nota(1, 4706);
    // Two services alike, each withholding 10 % of 200, so the second tax line reads 40,00 only if
    // the tax adds up.
    Servico(nota, vinteOito, 200, 10);
    Servico(nota, quarenta, 200, 10);
    ASSERT_FALSE(Imprime(f.layout, {nota}));
    // Two lines for the first text and one for its tax, then the same for the second. Six lines on
    // one form show that the limit of five counts passes and not printed lines.
    EXPECT_EQ(Coluna(8, f.servico, f.servico + 5),
              (QStringList{QString(27, u'A'), u"B"_qs, u"Imposto de Renda Retido na Fonte 20,00"_qs, QString(27, u'C'),
                           QString(13, u'D'), u"Imposto de Renda Retido na Fonte 40,00"_qs}));
    EXPECT_EQ(Fonte(f.servico + 2, 8), 32);
}

TEST_F(Grades, ProductDescriptionsTakeAFirstLineOf27AndUpToSixOf32) {
    // 27 + 6 x 32 = 219 characters fit into the seven lines a description may take; the ten H come
    // after them and must not be printed. One letter for each piece makes a shifted cut visible.
    const QString longa = QString(27, u'A') + QString(32, u'B') + QString(32, u'C') + QString(32, u'D') + QString(32, u'E') +
                          QString(32, u'F') + QString(32, u'G') + QString(10, u'H');
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        const double nota = Nota(1, 4707);
        Item(nota, longa, {{"TIPO", u"P"}});
        // This row shows where the first one ends: it starts directly after the seventh line, and
        // its null description must leave the column blank.
        Item(nota, QString(), {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 4242}});  // a null description
        ASSERT_FALSE(Imprime(f.layout, {nota}));
        QStringList linhas{longa.left(27)};
        for (int i = 0; i < 6; ++i) linhas << longa.mid(27 + 32 * i, 32);
        // An eighth piece, the H, would stand on this line.
        linhas << QString();
        EXPECT_EQ(Coluna(f.descricao, f.produto, f.produto + 7), linhas);
        EXPECT_FALSE(At(f.produto + 7, f.produto == 25 ? 2 : 1).isEmpty());  // the second row's code
    }
}

// A carried total of 0 prints no carry lines, and the continued form's product
// grid then starts on its first line.
TEST_F(Grades, ZeroCarryTotalsPrintNoCarryLines) {
    const Forma& f = kFerlanda;
    const double nota = Nota(1, 4708);
    Produtos(nota, 11, 0);
    ASSERT_FALSE(Imprime(f.layout, {nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(At(f.produto + 10, 28).isEmpty());
    EXPECT_EQ(At(f.produto, f.descricao, 2), u"PRODUTO 11");
}

TEST_F(Grades, EachInvoiceOfARunStartsFromZero) {
    const Forma& f = kTrovesa;
    const double primeira = Nota(1, 4709);
    const double segunda = Nota(1, 4710);
    // Both invoices get the same rows, so the checks hold whichever of them prints first. Each
    // takes two forms, which puts the first forms on pages 1 and 3.
    for (double nota : {primeira, segunda}) {
        Produtos(nota, 11);
        Servico(nota, u"FRETE"_qs, 100, 10);
    }
    ASSERT_FALSE(Imprime(f.layout, {primeira, segunda}));
    ASSERT_EQ(Paginas(), 4);
    for (int pagina : {1, 3}) {
        // A sum kept from the invoice before would read 210,00 on page 3, that is 110 + 100.
        EXPECT_EQ(At(f.produto + 10, 28, pagina), kATransportar + u"100,00"_qs);
        // The single service waits for the second form, where its text takes the first grid line
        // and the tax the second. 10 % of 100 is 10,00; a total kept from the invoice before would
        // give 20,00 on page 4.
        EXPECT_EQ(At(f.servico + 1, 8, pagina + 1), u"Imposto de Renda Retido na Fonte 10,00");
    }
}

// The last product held back for more than 12 waiting services, with its grid
// not full, would leave nothing to place: it prints at once, every service
// follows, and the services' pages still carry the product total.
TEST_F(Grades, TheLastProductHeldBackForManyServicesNeverHangsTheRun) {
    const Forma& f = kFerlanda;
    const double nota = Nota(1, 4711);
    // The product and services 1 to 5 go on the first form, services 6 to 10 on the second and 11
    // to 13 on the third.
    Produtos(nota, 1);
    Servicos(nota, 13);
    ASSERT_FALSE(Imprime(f.layout, {nota}));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(f.produto, f.descricao), u"PRODUTO 1");
    // On the second form the carried-in sum takes the service grid's first line and five passes
    // still fit below it, up to servico + 5. The product grid differs: there the carried-in line
    // costs one of the ten.
    EXPECT_EQ(Coluna(8, f.servico, f.servico + 4) + Coluna(8, f.servico + 1, f.servico + 5, 2) +
                  Coluna(8, f.servico + 1, f.servico + 3, 3),
              Nomes(u"SERVICO %1"_qs, 1, 13));
    for (int pagina : {2, 3}) EXPECT_EQ(At(f.produto, 8, pagina), kDeTransporte + u"10,00"_qs);
    // The carry line follows the last line used: with just the carried-in sum in the grid it
    // stands on produto + 1, not on produto + 10.
    EXPECT_EQ(At(f.produto + 1, 28, 2), kATransportar + u"10,00"_qs);
}

// --- The preview and the marks ------------------------------------------------------

// Left in the preview, a run marks nothing: Ferlanda's preview cannot print,
// Trovesa's can, and printing from it marks nothing either. Switched off, each
// invoice not yet printed is marked and its receivables renumbered.
TEST_F(Grades, APreviewedRunMarksNothing) {
    // Each form runs twice on the same invoice, first into the preview and then without it, so the
    // second run also shows that the first left the invoice unmarked.
    const struct {
        const Forma& forma;
        print::EstadoBotao botao;
    } casos[] = {{kFerlanda, print::EstadoBotao::Inativo}, {kTrovesa, print::EstadoBotao::Ativo}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.forma.nome);
        const double nota = Nota(1, 4712);
        const double titulo = Titulo(nota, u"77-1"_qs, 100, 5);
        previa = true;
        // Acts as a clerk who prints from the preview if the button allows it. On Trovesa it does,
        // so a situation still at A afterwards shows that the mark depends on the preview choice
        // and not on paper.
        printDialogs.onPreview = [](const print::PreviewRequest& r) {
            if (r.botaoImprimir == print::EstadoBotao::Ativo) r.imprimir();
        };
        // Previews add up over both forms, so the counts start from here: one more after the
        // previewed run and no further one after the next.
        const std::size_t antes = printDialogs.previews.size();
        ASSERT_FALSE(Imprime(caso.forma.layout, {nota}));
        ASSERT_EQ(printDialogs.previews.size(), antes + 1);
        EXPECT_EQ(printDialogs.previews.back().botaoImprimir, caso.botao);
        EXPECT_EQ(Situacao(nota), u"A");
        previa = false;
        ASSERT_FALSE(Imprime(caso.forma.layout, {nota}));
        EXPECT_EQ(printDialogs.previews.size(), antes + 1);
        EXPECT_EQ(Situacao(nota), u"I");
        EXPECT_EQ(NumeroTitulo(titulo), u"4712-1");
    }
}

// --- Ferlanda -----------------------------------------------------------------------

TEST_F(Grades, FerlandaCustomerAbroadCarrierTaxIdAndReceivables) {
    const struct {
        const char* cgc;
        const char* impresso;
    } casos[] = {{".", "."}, {"", ""}, {"55666777000144", "55.666.777/0001-44"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cgc);
        // Each case inserts a carrier under the same key 1, so the one before has to go first.
        db.Exec(u"DELETE FROM \"TARVO_VEN.TRANSPORTADORA\";"_qs);
        db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
                  {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", u"TRANSPORTES"}, {"CGC", QString::fromLatin1(caso.cgc)}});
        const double nota = Nota(1, 4713, {{"SEQUENCIAL_TRANSPORTADORA", 1}}, {{"TIPO_PESSOA", u"E"}});
        for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
        ASSERT_FALSE(Imprime(impressao_nota_avulsa_ferlanda, {nota}));
        EXPECT_EQ(At(52, 65), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(At(14, 53), u"00.000.000/0000-00");
        EXPECT_EQ(At(18, 53), u"ISENTO");
        EXPECT_EQ(At(21, 8), u"01/01/2027");
        EXPECT_EQ(At(21, 71), Rotinas::PreencheEsquerda(u"30,00"_qs, 10));
        EXPECT_EQ(At(22, 8), u"04/01/2027");
        EXPECT_EQ(At(22, 19), Rotinas::PreencheEsquerda(u"40,00"_qs, 10));
        EXPECT_TRUE(At(22, 34).isEmpty());
    }
}

// A continued form stars the service-tax boxes only for an invoice with services.
TEST_F(Grades, FerlandaStarsTheServiceBoxesOnlyWithServices) {
    for (const bool servicos : {false, true}) {
        SCOPED_TRACE(servicos);
        const double nota = Nota(1, 4714);
        Produtos(nota, 11);
        if (servicos) Servicos(nota, 1);
        ASSERT_FALSE(Imprime(impressao_nota_avulsa_ferlanda, {nota}));
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(At(42, 70), servicos ? u"******"_qs : QString());
        EXPECT_EQ(At(44, 70), servicos ? u"******"_qs : QString());
        EXPECT_EQ(At(47, 2), u"**********");
        EXPECT_EQ(At(69, 71), u"004714");
        EXPECT_EQ(At(44, 70, 2), servicos ? u"     10,00"_qs : QString());
    }
}

// A sale to a public body prints the ICMS it is discounted on line 59 and the
// additional notes from 60; the ICMS notes follow below them.
TEST_F(Grades, FerlandaPublicBodySaleAndReducedBase) {
    Executa("INSERT INTO \"TARVO_FIS.SITUACAO_TRIBUTARIA\" (CODIGO_SITUACAO_TRIBUTARIA) VALUES ('000');"
            "INSERT INTO \"TARVO_VEN.CATEGORIA_PEDIDO\" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, VENDA_ORGAO_PUBLICO) "
            "VALUES (2, 'ORGAO PUBLICO', 1);");
    ObservacaoIcms(u"NOTA DO GRUPO"_qs);
    // The update has no condition, so it must run before the insert: the group's first row gets a
    // reduction of 10, and the row for category 2 stays without one.
    Executa("UPDATE \"TARVO_VEN.ITEM_GRUPO_ICMS\" SET REDUCAO = 10;"
            "INSERT INTO \"TARVO_VEN.ITEM_GRUPO_ICMS\" (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 5, 2, '000', 'NOTA DO ORGAO PUBLICO');");
    const double publica = Nota(1, 4715, {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2}, {"OBSERVACOES_ADICIONAIS", QString(75, u'Z')}});
    Item(publica, u"CORTE"_qs, {{"TIPO", u"P"}, {"VALOR_TOTAL", 1000.0}, {"ICMS", 12.0}, {"REDUCAO_BASE_ICMS", 0.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_ferlanda, {publica}));
    EXPECT_EQ(At(59, 2), u"Valor do ICMS descontado R$ 120,00");
    EXPECT_EQ(At(60, 2), QString(70, u'Z'));
    EXPECT_EQ(At(61, 2), u"ZZZZZ");
    EXPECT_EQ(At(62, 2), u"NOTA DO ORGAO PUBLICO");

    const double reduzida = Nota(1, 4716);
    // This item's reduction of 10 equals the one written to the group's first row, and that row's
    // note is the one printed. With no additional notes it follows the reduced-base line at once,
    // on 60.
    Item(reduzida, u"CORTE"_qs, {{"TIPO", u"P"}, {"REDUCAO_BASE_ICMS", 10.0}});
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", reduzida}, {"CODIGO_TIPO_IMPOSTO", 1}, {"ALIQUOTA", 12.0}, {"BASE_CALCULO", 900.0}});
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_ferlanda, {reduzida}));
    EXPECT_EQ(At(59, 2), u"Base Calc.Reduzida12%.R$");
    EXPECT_EQ(At(59, 29), u"    900,00");
    EXPECT_EQ(At(60, 2), u"NOTA DO GRUPO");
}

// --- Trovesa ------------------------------------------------------------------------

TEST_F(Grades, TrovesaCancelledPrintDialogSetsUpPrintsAndMarksNothing) {
    const double nota = Nota(1, 4717);
    // Replaces the fixture's answer with Cancel. The run ends normally here, with an empty result,
    // where the Cumbrel layout ends with Abort.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_avulsa_trovesa, {nota}));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Documentos(), 0);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_EQ(Situacao(nota), u"A");
}

// The ICMS notes take empty grid lines among the products and print after the
// grids; three receivables fill line 25 and the first pair of line 26; the
// additional notes take 60 and 60 characters.
TEST_F(Grades, TrovesaNotesReceivablesAndAdditionalNotes) {
    const double nota = Nota(1, 4718, {{"OBSERVACOES_ADICIONAIS", QString(60, u'X') + QString(60, u'Y') + QString(10, u'Z')}});
    ObservacaoIcms(u"PRIMEIRA NOTA"_qs);
    // A second group with its own note, and product 9002 in it: an invoice that mixes both groups
    // has two ICMS notes to print.
    Executa("INSERT INTO \"TARVO_VEN.GRUPO_ICMS\" (SEQUENCIAL_GRUPO_ICMS) VALUES (2);"
            "INSERT INTO \"TARVO_VEN.ITEM_GRUPO_ICMS\" (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (2, 5, 1, '000', 'SEGUNDA NOTA');"
            "INSERT INTO \"TARVO_VEN.PRODUTO\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS) VALUES (9002, 9002, 2);");
    Produtos(nota, 2);
    Item(nota, u"PRODUTO 3"_qs, {{"TIPO", u"P"}, {"CODIGO_PRODUTO", 9002}});
    for (int i = 1; i <= 3; ++i) Titulo(nota, QStringLiteral("8-%1").arg(i), 10.0 * i, i);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_trovesa, {nota}));
    // Five grid lines for three products: the two blank ones belong to the notes. Their place
    // among the products is not fixed, so they are counted and then removed, and just the order of
    // the products is checked.
    QStringList grade = Coluna(11, 31, 35);
    EXPECT_EQ(grade.count(QString()), 2) << grade.join(u'|').toStdString();
    grade.removeAll(QString());
    EXPECT_EQ(grade, Nomes(u"PRODUTO %1"_qs, 1, 3));
    // The notes may come in either order, so they are compared as a set, on the two lines after
    // the last grid line used.
    EXPECT_EQ(QSet<QString>({At(36, 1), At(37, 1)}), QSet<QString>({u"PRIMEIRA NOTA"_qs, u"SEGUNDA NOTA"_qs}));
    EXPECT_EQ(At(25, 52), Rotinas::PreencheEsquerda(u"10,00"_qs, 10));
    EXPECT_EQ(At(25, 149), u"02/01/2027");
    EXPECT_EQ(At(26, 90), u"03/01/2027");
    EXPECT_TRUE(At(26, 149).isEmpty());
    EXPECT_EQ(At(82, 26), QString(60, u'X'));
    EXPECT_EQ(At(83, 26), QString(60, u'Y'));
}

TEST_F(Grades, TrovesaContinuedFormShowsTheStub) {
    const double nota = Nota(1, 4719, {{"PLACA_VEICULO", u"ABC1234"_qs}}, {{"NOME_FANTAZIA", u"CASA DE CARNES"}});
    Produtos(nota, 11);
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_trovesa, {nota}));
    ASSERT_EQ(Paginas(), 2);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(90, 151, pagina), u"004719");
        EXPECT_EQ(At(90, 80, pagina), u"CASA DE CARNES");
        EXPECT_EQ(At(90, 132, pagina), u"ABC1234");
        EXPECT_EQ(At(4, 155, pagina), u"004719");
    }
    EXPECT_EQ(At(60, 3), u"**********");
    EXPECT_EQ(At(60, 145, 2), u"    110,00");
}

// Every place of each form for a one-form invoice: a classified product of two
// description lines (its ICMS note among the rows), a service with withheld income
// tax, receivables, every total, the carrier, the notes and the stub.
using positions::Placement;

// Blanks where the description's first piece would meet the item's operation code.
const QString kDescricaoGrade = u"CARCACA BOVINA CASADA R    "_qs + u"ESFRIADA EM QUARTOS DIANTEIROS"_qs;

// Both cases print an invoice built from the same rows and differ in its number and its count of
// receivables, so the two lists of places can be read side by side.
class GradesLugares : public Grades {
protected:
    // Meant for one call in a test, since the classification goes in under the fixed key 1.
    // titulos is chosen to reach the second line of receivables: 4 for Ferlanda's three pairs a
    // line, 3 for Trovesa's two.
    double NotaCompleta(double numero, int titulos) {
        ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", 1}, {"CODIGO_CLASSIFICACAO", u"0001"}, {"CODIGO_NCM", u"0201"}});
        // An update changes nothing if product 9001 is not there yet, and the grid's
        // classification 0001 would be lost with it.
        Executa("UPDATE \"TARVO_VEN.PRODUTO\" SET ID_CLASSIFICACAO_FISCAL = 1 WHERE CODIGO_PRODUTO = 9001;");
        const double nota = NotaCheia(1, numero, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}}, {{"NOME_FANTAZIA", u"BOA CARNE"}});
        Item(nota, kDescricaoGrade, {{"TIPO", u"P"}, {"QUANTIDADE", 2.5}, {"CODIGO_NATUREZA_OPERACAO", 5101}});
        Item(nota, u"MANUTENCAO"_qs, {{"TIPO", u"S"}, {"VALOR_TOTAL", 200.0}, {"IRRF", 10.0}});
        for (int i = 1; i <= titulos; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 10.0 * i, i);
        db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 11}, {"IMPOSTO_DEBITADO", 10.0}});
        return nota;
    }
};

TEST_F(GradesLugares, Ferlanda) {
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_ferlanda, {NotaCompleta(4710, 4)}));
    ASSERT_EQ(Paginas(), 1);
    // The product row ends on 26, yet the observation stands on 36, past the grid and its carry
    // line. The carrier's tax id is punctuated here, while the Cumbrel form prints its bare
    // digits.
    const std::vector<Placement> lugares{
        {1, 6, 52, u"XX"_qs},
        {1, 6, 70, u"004710"_qs},
        {1, 11, 2, u"VENDA DE PRODUCAO DO ESTAB"_qs},  // the code at 28 over the rest
        {1, 11, 28, u"5.101"_qs},
        {1, 14, 2, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 14, 53, u"11.222.333/0001-81"_qs},
        {1, 14, 73, u"01/12/2026"_qs},
        {1, 16, 2, u"RUA DAS FLORES 10"_qs},
        {1, 16, 49, u"CENTRO"_qs},
        {1, 16, 62, u"78000000"_qs},
        {1, 16, 73, u"02/12/2026"_qs},
        {1, 18, 2, u"CUIABA"_qs},
        {1, 18, 38, u"6533330000"_qs},
        {1, 18, 49, u"MT"_qs},
        {1, 18, 53, u"131234567"_qs},
        {1, 21, 8, u"01/01/2027"_qs}, {1, 21, 19, u"     10,00"_qs},
        {1, 21, 34, u"02/01/2027"_qs}, {1, 21, 45, u"     20,00"_qs},
        {1, 21, 60, u"03/01/2027"_qs}, {1, 21, 71, u"     30,00"_qs},
        {1, 22, 8, u"04/01/2027"_qs}, {1, 22, 19, u"     40,00"_qs},
        {1, 25, 2, u" 9001"_qs},
        {1, 25, 8, kDescricaoGrade.left(23)},  // its blanks leave the code beneath
        {1, 26, 8, kDescricaoGrade.mid(27)},
        {1, 25, 31, u" 5101"_qs},
        {1, 25, 36, u"0001"_qs},
        {1, 25, 40, u"000"_qs},
        {1, 25, 44, u"KG"_qs},
        {1, 25, 46, u"  002,5"_qs},
        {1, 25, 55, u"     5,00"_qs},
        {1, 25, 65, u"     52,50"_qs},
        {1, 25, 76, u"12"_qs},
        {1, 36, 2, u"ENTREGAR PELA MANHA"_qs},
        {1, 39, 8, u"MANUTENCAO"_qs},
        {1, 40, 8, u"Imposto de Renda Retido na Fonte 20,00"_qs},
        {1, 42, 70, u"     10,00"_qs},
        {1, 44, 70, u"    200,00"_qs},
        {1, 47, 3, u"  1.000,00"_qs},
        {1, 47, 20, u"    120,00"_qs},
        {1, 47, 70, u"     52,50"_qs},
        {1, 49, 3, u"     80,00"_qs},
        {1, 49, 36, u"     15,25"_qs},
        {1, 49, 50, u"      7,50"_qs},
        {1, 49, 70, u"  1.234,56"_qs},
        {1, 52, 2, u"TRANSPORTES PANTANAL"_qs},
        {1, 52, 50, u"2"_qs},
        {1, 52, 53, u"QRT4B21"_qs},
        {1, 52, 65, u"33.444.555/0001-02"_qs},
        {1, 54, 2, u"BR-364 KM 10"_qs},
        {1, 54, 44, u"VARZEA GRANDE"_qs},
        {1, 54, 62, u"MT"_qs},
        {1, 54, 66, u"132223334"_qs},
        {1, 56, 6, u"42"_qs},
        {1, 56, 19, u"CAIXAS"_qs},
        {1, 56, 33, u"VESPRAL"_qs},
        {1, 56, 56, u"   1830,50"_qs},
        {1, 56, 70, u"   1790,25"_qs},
        {1, 59, 2, u"DIFERIMENTO PARCIAL"_qs},  // a registered product: no additional notes
        {1, 69, 24, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 69, 57, u"   1234,56"_qs},
        {1, 69, 71, u"004710"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    EXPECT_EQ(Fonte(25, 8), 32);
    EXPECT_EQ(Fonte(6, 70), 8);
}

TEST_F(GradesLugares, Trovesa) {
    ASSERT_FALSE(Imprime(impressao_nota_avulsa_trovesa, {NotaCompleta(4711, 3)}));
    ASSERT_EQ(Paginas(), 1);
    // The rows run on without a gap: the description takes 31 and 32, the ICMS note's blank row
    // 33, then the observation and the note itself follow on 34 and 35, where Ferlanda puts the
    // observation past its grid. No operation code is expected in the rows here, so the first
    // piece is checked at its full 27 characters.
    const std::vector<Placement> lugares{
        {1, 4, 110, u"XX"_qs},
        {1, 4, 155, u"004711"_qs},
        {1, 11, 2, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 11, 62, u"5.101"_qs},
        {1, 15, 2, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 15, 110, u"11.222.333/0001-81"_qs},
        {1, 15, 151, u"01/12/2026"_qs},
        {1, 17, 2, u"RUA DAS FLORES 10"_qs},
        {1, 17, 90, u"CENTRO"_qs},
        {1, 17, 130, u"78000000"_qs},
        {1, 17, 151, u"02/12/2026"_qs},
        {1, 20, 2, u"CUIABA"_qs},
        {1, 20, 75, u"6533330000"_qs},
        {1, 20, 103, u"MT"_qs},
        {1, 20, 115, u"131234567"_qs},
        {1, 25, 52, u"     10,00"_qs}, {1, 25, 90, u"01/01/2027"_qs},
        {1, 25, 120, u"     20,00"_qs}, {1, 25, 149, u"02/01/2027"_qs},
        {1, 26, 52, u"     30,00"_qs}, {1, 26, 90, u"03/01/2027"_qs},
        {1, 31, 1, u" 9001"_qs},
        {1, 31, 11, kDescricaoGrade.left(27)},
        {1, 32, 11, kDescricaoGrade.mid(27)},
        {1, 31, 69, u"      10,500"_qs},
        {1, 31, 87, u"0001"_qs},
        {1, 31, 93, u"000"_qs},
        {1, 31, 100, u"KG"_qs},
        {1, 31, 103, u"  002,5"_qs},
        {1, 31, 122, u"     5,00"_qs},
        {1, 31, 145, u"     52,50"_qs},
        {1, 31, 160, u"12"_qs},
        {1, 33, 1, u"          "_qs},  // the ICMS note's row takes a grid line and prints nothing
        {1, 34, 1, u"ENTREGAR PELA MANHA"_qs},
        {1, 35, 1, u"DIFERIMENTO PARCIAL"_qs},
        {1, 45, 8, u"MANUTENCAO"_qs},
        {1, 46, 8, u"Imposto de Renda Retido na Fonte 20,00"_qs},
        {1, 60, 3, u"  1.000,00"_qs},
        {1, 60, 40, u"    120,00"_qs},
        {1, 60, 145, u"     52,50"_qs},
        {1, 63, 3, u"     80,00"_qs},
        {1, 63, 60, u"     15,25"_qs},
        {1, 63, 110, u"      7,50"_qs},
        {1, 63, 145, u"  1.234,56"_qs},
        {1, 67, 2, u"TRANSPORTES PANTANAL"_qs},
        {1, 67, 89, u"2"_qs},
        {1, 67, 105, u"QRT4B21"_qs},
        {1, 67, 135, u"33.444.555/0001-02"_qs},
        {1, 69, 2, u"BR-364 KM 10"_qs},
        {1, 69, 75, u"VARZEA GRANDE"_qs},
        {1, 69, 124, u"MT"_qs},
        {1, 69, 135, u"132223334"_qs},
        {1, 72, 6, u"42"_qs},
        {1, 72, 30, u"CAIXAS"_qs},
        {1, 72, 50, u"VESPRAL"_qs},
        {1, 72, 90, u"   1830,50"_qs},
        {1, 72, 150, u"   1790,25"_qs},
        {1, 82, 26, u"MANTER RESFRIADO"_qs},
        {1, 90, 80, u"BOA CARNE"_qs},
        {1, 90, 132, u"QRT4B21"_qs},
        {1, 90, 151, u"004711"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
}

}  // namespace
