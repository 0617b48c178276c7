// The Selvono stand-alone form: the page the component holds and its preview,
// 14 item lines a form and 13 on a continued one, the number drawn under the
// lock, and the freight or ICMS block by the company's parameters.
#include "AvulsaFixture.h"
#include "Lugares.h"
#include "U_Impressao_Nota_Avulsa_Selvono.h"
#include "U_Transporte.h"
#include "platform/sys/Settings.h"
#include "tests/support/ScopedEnv.h"

namespace {

using avulsafixture::AvulsaFixture;
using U_Impressao_Nota_Avulsa_Selvono::impressao_nota_avulsa_selvono;

// Builds invoice rows in the test database, runs the Selvono form on their keys and reads the
// printed pages back by line, column and page, the first page unless another is given. Rows must
// be in place before Imprime, since the form reads them as it runs. What At and Paginas return
// belongs to the latest print, so a test that prints twice checks the first result before the
// second run.
class Selvono : public AvulsaFixture {
protected:
    // The form opens a preview instead of printing at once; this handler prints from it, so that
    // the pages reach the output the tests read.
    Selvono() { printDialogs.onPreview = [](const print::PreviewRequest& pedido) { pedido.imprimir(); }; }

    // Hides the base's Imprime, which takes a list of keys; a test that prints several invoices in
    // one run names the base explicitly. An empty result means no message. A cancelled dialog
    // gives it too, so it does not prove that something was printed.
    std::optional<QString> Imprime(double nota) { return AvulsaFixture::Imprime(impressao_nota_avulsa_selvono, {nota}); }
    // An invoice of company 1 with `itens` items "ITEM 1", "ITEM 2", ... of 52.50 each.
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}, int empresa = 1) {
        // The number is raised before use, so afterwards numero_ still holds the number of the
        // invoice just made, and a test can build the expected text from it.
        const double chave = Nota(empresa, ++numero_, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i));
        return chave;
    }
    double numero_ = 4566;  // each invoice a number of its own, 4567 the first
    void Parametros(int empresa, const testsupport::ColumnValues& valores) {
        // Removes the company's row first, so that the insert never leaves two rows for one
        // company.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = %1;").arg(empresa));
        db.Insert(QStringLiteral("TARVO_VEN.PARAMETROS"), testsupport::WithValues({{"CODIGO_EMPRESA", empresa}}, valores));
    }
    void Tributacao(double nota, double base, double imposto) {
        // Nature 5101 and the 12 per cent rate are fixed, and nothing is calculated here: the
        // caller passes a base and a tax that agree, such as 1000 and 120.
        db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 1}, {"CODIGO_TIPO_TRIBUTACAO", 1},
                   {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", base}, {"ALIQUOTA", 12.0},
                   {"IMPOSTO_DEBITADO", imposto}, {"OBSERVACOES", u"BASE REDUZIDA"}});
    }
};

// The page the component holds, shown in its preview; the texts at their places.
TEST_F(Selvono, PrintsOnTheComponentsPageThroughThePreview) {
    Parametros(1, {{"IMPRIME_TIPO_NOTA", 1}});
    const double nota = NotaCheia(1, 4567, {{"OBSERVACOES_CORPO", QString(150, u'O') + u"FIM"_qs}, {"BASE_ICMS_SUBSTITUICAO", 0.0},
                                            {"OBSERVACOES_ADICIONAIS", QString(80, u'A') + u"B"_qs}});
    Item(nota, QString(53, u'D') + u"SEGUNDA"_qs, {{"QUANTIDADE", 3.0}, {"PESO", 1234.5}});
    Tributacao(nota, 1000, 120);
    ASSERT_EQ(Imprime(nota), std::nullopt);
    // The flag shows what the component was asked for, the count below that one preview was really
    // opened.
    EXPECT_TRUE(tela.RDprint().OpcoesPreview.Preview);
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_EQ(saida->SetupAt(0).lines, 72);
    EXPECT_EQ(saida->SetupAt(0).columns, 170);
    // Each entry is page, line, column and text. Leading blanks are part of the text: product 9001
    // is padded to 8 characters from column 5, so a changed field width fails here even when the
    // digits are right.
    const std::vector<positions::Placement> lugares{
        {1, 8, 105, u"XX"_qs},
        {1, 7, 148, u"004567"_qs},
        {1, 14, 5, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 14, 48, u"5101"_qs},
        {1, 17, 5, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {1, 17, 115, u"11.222.333/0001-81"_qs},
        {1, 17, 150, u"01/12/2026"_qs},
        {1, 19, 5, u"RUA DAS FLORES 10"_qs},
        {1, 19, 85, u"CENTRO"_qs},
        {1, 19, 128, u"78000000"_qs},
        {1, 19, 150, u"02/12/2026"_qs},
        {1, 21, 5, u"CUIABA"_qs},
        {1, 21, 70, u"6533330000"_qs},
        {1, 21, 98, u"MT"_qs},
        {1, 21, 120, u"131234567"_qs},
        {1, 28, 5, u"    9001"_qs},
        {1, 28, 15, QString(53, u'D')},
        {1, 28, 77, u"   1.234,500"_qs},
        {1, 28, 92, u"000"_qs},
        {1, 28, 97, u"KG"_qs},
        {1, 28, 105, u"    003"_qs},
        {1, 28, 121, u"      5,00"_qs},
        {1, 28, 147, u"     52,50"_qs},
        {1, 28, 159, u"12,00"_qs},
        {1, 29, 15, u"SEGUNDA"_qs},
        {1, 41, 9, QString(150, u'O')},
        {1, 42, 9, u"FIM"_qs},
        {1, 45, 26, u"1.000,00"_qs},
        {1, 45, 60, u"120,00"_qs},
        {1, 45, 85, u"0,00"_qs},
        {1, 45, 120, u"36,00"_qs},
        {1, 45, 148, u"1.234,56"_qs},
        {1, 47, 26, u"80,00"_qs},
        {1, 47, 60, u"0,00"_qs},
        {1, 47, 85, u"15,25"_qs},
        {1, 47, 120, u"7,50"_qs},
        {1, 47, 148, u"1.234,56"_qs},
        {1, 50, 9, u"TRANSPORTES PANTANAL"_qs},
        {1, 50, 94, u"2"_qs},
        {1, 50, 103, u"QRT4B21"_qs},
        {1, 50, 138, u"33444555000102"_qs},
        {1, 52, 9, u"BR-364 KM 10"_qs},
        {1, 52, 79, u"VARZEA GRANDE"_qs},
        {1, 52, 122, u"MT"_qs},
        {1, 52, 138, u"132223334"_qs},
        {1, 54, 20, u"42"_qs},
        {1, 54, 34, u"CAIXAS"_qs},
        {1, 54, 130, u"1830,500"_qs},
        {1, 54, 152, u"1790,250"_qs},
        {1, 57, 10, u"Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"_qs},
        {1, 58, 10, u"   5101"_qs},
        {1, 58, 19, u"    1.000,00"_qs},
        {1, 58, 32, u"BASE REDUZIDA"_qs},
        {1, 58, 57, u"      120,00"_qs},
        {1, 58, 74, u"12,00"_qs},
        {1, 61, 1, QString(80, u'A')},
        {1, 62, 1, u"B"_qs},
        {1, 63, 10, u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."_qs},
        {1, 68, 107, u"004567"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    EXPECT_EQ(Fonte(7, 148), 8);
    EXPECT_EQ(Fonte(14, 5), 64);
    EXPECT_EQ(Fonte(68, 107), 8);
}

// 14 lines on a first form, 13 on a continued one; a form is checked after its
// last line too, so 27 items end on a third form that holds no item.
TEST_F(Selvono, ItemsCarryOverFromFourteenLines) {
    const struct {
        int itens, paginas;
    } casos[] = {{14, 1}, {15, 2}, {27, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.itens);
        const double nota = NotaComItens(caso.itens);
        ASSERT_EQ(Imprime(nota), std::nullopt);
        // Counts the pages of this pass alone, although each pass prints a new invoice into the
        // same fixture.
        ASSERT_EQ(Paginas(), caso.paginas);
        EXPECT_EQ(At(41, 15), u"ITEM 14");
        // An invoice that ends on its first form has no carry line, and the checks below would
        // read a second page that does not exist.
        if (caso.paginas == 1) {
            EXPECT_TRUE(At(42, 28).isEmpty());
            continue;
        }
        // 14 items of 52.50 carry 735,00. The helper formats the expected line; the last test of
        // this form spells the same text out.
        EXPECT_EQ(At(42, 28), U_Transporte::ATransportar(52.5 * 14));
        // The totals belong to the last form, so a form that is continued shows stars in their
        // boxes.
        EXPECT_EQ(At(45, 26), u"******");
        EXPECT_EQ(At(54, 152), u"*******");
        // Pads the number to six digits with zeros: the case of 15 items is the second invoice,
        // 4568, and prints as 004568.
        const QString numero = QStringLiteral("%1").arg(numero_, 6, 'f', 0, u'0');
        EXPECT_EQ(At(68, 107), numero);
        EXPECT_EQ(At(68, 107, 2), numero);
        EXPECT_EQ(At(7, 148, 2), numero);
        EXPECT_EQ(At(27, 10, 2), U_Transporte::DeTransporte(52.5 * 14));
        EXPECT_EQ(At(28, 15, 2), u"ITEM 15");
    }
    EXPECT_EQ(At(41, 28, 2), U_Transporte::ATransportar(52.5 * 27));
    EXPECT_EQ(At(27, 10, 3), U_Transporte::DeTransporte(52.5 * 27));
    EXPECT_TRUE(At(28, 15, 3).isEmpty());
    // The third form holds no item but is the last one, so the totals are printed there.
    EXPECT_EQ(At(45, 148, 3), u"1.234,56");
}

// Description lines beyond the forms the rows suggested still break every full
// form: no item line runs into the totals.
TEST_F(Selvono, LongDescriptionsBreakEveryFullForm) {
    const double nota = NotaComItens(0);
    // Each description has 204 characters: three lines of 53 and one of 45, four in all. Ten items
    // make 40 lines, while the first two forms hold only 14 + 13 = 27. A letter per item shows
    // whose text is at a place.
    for (int i = 0; i < 10; ++i) Item(nota, QString(200, QChar(u'A' + i)) + QStringLiteral("FIM%1").arg(i));
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_GE(Paginas(), 3);
    // Descriptions are printed at column 15, where the totals and carrier boxes of these lines
    // have no text of their own, so anything found there is an item line that ran past its grid.
    for (int pagina = 1; pagina <= Paginas(); ++pagina)
        for (int linha = 43; linha <= 56; ++linha) EXPECT_TRUE(At(linha, 15, pagina).isEmpty()) << pagina << "/" << linha;
    // The fourth line of the first item, 28 + 3 = 31: after 159 letters 41 are left, followed by
    // the end mark.
    EXPECT_EQ(At(31, 15), QString(41, u'A') + u"FIM0"_qs);
}

// A zero total carries no brought-forward line until the total is above 0.
TEST_F(Selvono, ZeroSumAtABreakWaitsForAPositiveTotal) {
    const double nota = NotaComItens(0);
    // Fifteen items without value put the break after item 14 while the sum is still 0; item 16
    // then makes it positive on the second form.
    for (int i = 1; i <= 15; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", 0.0}});
    Item(nota, u"ITEM 16"_qs, {{"VALOR_TOTAL", 10.0}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    // The carry line at the foot is printed even for a sum of 0; only its counterpart on the next
    // form waits.
    EXPECT_EQ(At(42, 28), U_Transporte::ATransportar(0));
    EXPECT_EQ(At(27, 15, 2), u"ITEM 15");
    EXPECT_EQ(At(28, 15, 2), u"ITEM 16");
    EXPECT_EQ(At(29, 10, 2), U_Transporte::DeTransporte(10));
}

// A customer in state EX prints no phone, postcode or state, and of the tax id only the
// punctuation is left: two dots, slash and dash for a firm, two dots and a dash for a person. The
// XX mark depends on the company's parameter alone.
TEST_F(Selvono, CustomerAbroadAndTheFormsMarkByParameters) {
    const struct {
        const char* nome;
        std::optional<int> tipoNota;  // none: the company has no parameters row
        const char16_t* pessoa;
        bool xx;
        const char16_t* cnpj;
    } casos[] = {
        {"firm abroad, 3", 3, u"J", true, u"../-"},
        {"person abroad, 2", 2, u"F", false, u"..-"},
        {"no row", std::nullopt, u"J", false, u"../-"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clears the row left by the case before; otherwise the case without a row would still
        // find one.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_VEN.PARAMETROS\";"));
        if (caso.tipoNota) Parametros(1, {{"IMPRIME_TIPO_NOTA", *caso.tipoNota}});
        const double nota = Nota(1, ++numero_, {}, {{"UF", u"EX"}, {"TIPO_PESSOA", QString::fromUtf16(caso.pessoa)}});
        // Has no WHERE, so the customer's entity is in EX as well as the columns given to Nota.
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ENTIDADE\" SET UF = 'EX'"));
        ASSERT_EQ(Imprime(nota), std::nullopt);
        EXPECT_EQ(At(8, 105) == u"XX", caso.xx);
        EXPECT_EQ(At(17, 115), QString::fromUtf16(caso.cnpj));
        EXPECT_TRUE(At(21, 70).isEmpty());
        EXPECT_TRUE(At(19, 128).isEmpty());
        EXPECT_TRUE(At(21, 98).isEmpty());
    }
}

// The freight service block with the firm answering for its ICMS, from the
// outgoing form's setting; the excise columns by the company's parameters.
TEST_F(Selvono, FreightBlockAndExciseColumns) {
    // The setting is read from an environment variable whose name is derived from its key. nome is
    // declared before ambiente, which receives a pointer into it, so the buffer outlives the
    // guard.
    const QByteArray nome = sys::Settings::EnvironmentName(QStringLiteral("Selvono/ResponsavelIcms")).toLatin1();
    const testsupport::ScopedEnv ambiente(nome.constData(), "TRANSPORTADORA RESPONSAVEL LTDA");
    Parametros(1, {{"PERCENTUAL_BASE", 80.0}, {"IMPRIME_FRETE_NOTA", 1}, {"IMPRIME_IPI_NOTA", 1}});
    // The retained ICMS follows from these values: 80 per cent of the freight of 100 is the base,
    // 80,00, and 12 per cent of that is 9,60.
    const double nota = NotaComItens(0, {{"FRETE", 100.0}, {"ALIQUOTA_FRETE", 12.0}, {"OBSERVACOES_ADICIONAIS", u"OBS"}});
    Item(nota, u"ITEM"_qs, {{"IPI", 5.0}, {"IPI_VALOR", 2.5}});
    ASSERT_EQ(Imprime(nota), std::nullopt);
    EXPECT_EQ(At(57, 10), u"SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    EXPECT_EQ(At(58, 10), u"VALOR DA PRESTACAO R$              100,00");
    EXPECT_EQ(At(59, 10), u"BASE DE CALCULO    R$               80,00");
    EXPECT_EQ(At(60, 10), u"ICMS A SER RETIDO  R$                9,60");
    EXPECT_EQ(At(61, 10), u"RESPONSAVEL PELO ICMS - TRANSPORTADORA RESPONSAVEL LTDA");
    EXPECT_EQ(At(61, 1), u"OBS");
    // With the excise columns on, the item's value moves from column 147 to 127 to make room for
    // the rate and the amount.
    EXPECT_EQ(At(28, 127), u"     52,50");
    EXPECT_EQ(At(28, 148), u"5,00");
    EXPECT_EQ(At(28, 154), u"    2,50");
}

// The ICMS sum for company 6 only, the order for company 60 only.
TEST_F(Selvono, CompanyLines) {
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 60}, {"RAZAO_SOCIAL", u"SELVONO 60"}});
    const double seis = NotaComItens(1, {}, 6);
    Tributacao(seis, 900, 108);
    const double sessenta = NotaComItens(1, {{"SEQUENCIAL_PEDIDO", 321}}, 60);
    Tributacao(sessenta, 900, 108);
    ASSERT_EQ(AvulsaFixture::Imprime(impressao_nota_avulsa_selvono, {seis, sessenta}), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    // The order of the two invoices in the run is not assumed: the page with the ICMS sum is taken
    // as company 6's. If neither page had it, page 2 would be chosen and the next check would
    // fail.
    const int pagina6 = At(62, 10).startsWith(u"BASE ICMS") ? 1 : 2;
    EXPECT_EQ(At(62, 10, pagina6), u"BASE ICMS(R$ 900,00)");
    EXPECT_EQ(At(63, 10, pagina6), u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    EXPECT_TRUE(At(69, 115, pagina6).isEmpty());
    // The other one of two pages: 3 - 1 = 2 and 3 - 2 = 1.
    const int pagina60 = 3 - pagina6;
    EXPECT_EQ(At(62, 10, pagina60), u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    EXPECT_EQ(At(69, 115, pagina60), u"Pedido No. - 321");
}

// With controla_formulario 0 an unprinted invoice takes the company's next
// number; a reprint prints its stored number and writes nothing.
TEST_F(Selvono, NumbersTheUnprintedAndLeavesAReprintAlone) {
    db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 0;"));
    const double nova = NotaComItens(1);
    // The instalment's number starts with the invoice's number. When 101 is assigned, the part
    // before the dash is replaced and the rest kept, so 1-1 becomes 101-1.
    const double titulo = Titulo(nova, u"1-1"_qs, 100, 10);
    ASSERT_EQ(Imprime(nova), std::nullopt);
    EXPECT_EQ(At(7, 148), u"000101");
    EXPECT_EQ(At(68, 107), u"000101");
    EXPECT_EQ(Situacao(nova), u"I");
    EXPECT_EQ(NumeroTitulo(titulo), u"101-1");
    EXPECT_EQ(Sequencia(1), 101);
    // The run writes the number, the status and the instalment; a transaction still open here
    // would mean they were not yet committed.
    EXPECT_FALSE(db.Connection().InTransaction());

    const double reimpressa = NotaComItens(1, {{"SITUACAO", u"I"}});
    const double outroTitulo = Titulo(reimpressa, u"77-1"_qs, 100, 10);
    ASSERT_EQ(Imprime(reimpressa), std::nullopt);
    EXPECT_EQ(At(7, 148), u"004568");
    EXPECT_EQ(Sequencia(1), 101);
    EXPECT_EQ(NumeroTitulo(outroTitulo), u"77-1");
}

TEST_F(Selvono, CancelledPrintDialogPrintsAndMarksNothing) {
    const double nota = NotaComItens(1);
    // Returning false stands for the user's Cancel in the print dialog.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    // No message comes back from a cancelled run, so the document count and the unchanged status A
    // are what prove that nothing happened.
    EXPECT_FALSE(Imprime(nota));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"A");
}

// A continued form: the header again on the second, the carry lines, the first
// form's star boxes and the number at the foot of both.
TEST_F(Selvono, PrintsAContinuedInvoiceAtItsPlaces) {
    ASSERT_EQ(Imprime(NotaComItens(15)), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    lugares::Lugares l;
    // These places hold for both forms, so they are given once with page 0 in place of a page
    // number.
    lugares::NasPaginas(l, {
        {0, 7, 148, u"004567"_qs},
        {0, 14, 5, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {0, 14, 48, u"5101"_qs},
        {0, 17, 5, u"1001 - CLIENTE DE TESTE LTDA"_qs},
        {0, 17, 115, u"11.222.333/0001-81"_qs},
        {0, 17, 150, u"01/12/2026"_qs},
        {0, 19, 5, u"RUA DAS FLORES 10"_qs},
        {0, 19, 85, u"CENTRO"_qs},
        {0, 19, 128, u"78000000"_qs},
        {0, 19, 150, u"02/12/2026"_qs},
        {0, 21, 5, u"CUIABA"_qs},
        {0, 21, 70, u"6533330000"_qs},
        {0, 21, 98, u"MT"_qs},
        {0, 21, 120, u"131234567"_qs},
        {0, 68, 107, u"004567"_qs},
    });
    l.insert(l.end(), {
        {1, 41, 15, u"ITEM 14"_qs},
        {1, 42, 28, u"A TRANSPORTAR....    735,00"_qs},
        {2, 27, 10, u"DE TRANSPORTE .....  735,00"_qs},
        {2, 28, 15, u"ITEM 15"_qs},
        {2, 45, 148, u"1.234,56"_qs},
    });
    lugares::Estrelas(l, u"******"_qs, {{45, 26}, {45, 60}, {45, 90}, {45, 120}, {45, 148}, {47, 26}, {47, 60}, {47, 90}, {47, 120}, {47, 148}});
    lugares::Estrelas(l, QString(16, u'*'), {{50, 9}, {52, 9}, {52, 79}});
    lugares::Estrelas(l, u"**"_qs, {{50, 94}});
    lugares::Estrelas(l, u"********"_qs, {{50, 103}, {50, 138}});
    lugares::Estrelas(l, u"***"_qs, {{52, 122}, {54, 20}});
    lugares::Estrelas(l, u"*********"_qs, {{52, 138}});
    lugares::Estrelas(l, u"*****"_qs, {{54, 34}});
    lugares::Estrelas(l, u"*******"_qs, {{54, 130}, {54, 152}});
    EXPECT_TRUE(NosLugares(l));
}

}  // namespace
