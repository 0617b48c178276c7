// The purchase-order document on a database made as tarvo-host makes it, with
// the demo orders that end in special conditions (10320), general conditions
// (10321) and the electronic approval (10322).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework_xe/U_TARVO7.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/report/SheetPainter.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Translation.h"
#include "purchasing/U_OrdemCompraDiretaRelatorio.h"
#include "tests/framework_xe/XeFixture.h"

using U_OrdemCompraDiretaRelatorio::AplicaMascara;
using U_OrdemCompraDiretaRelatorio::TRelatorioOrdemCompra;

namespace {

// Matches a whole printed text exactly, case included. A longer text that merely contains the
// words does not count, so a negative check rules out only that exact text.
bool Tem(const QStringList& textos, const char* texto) { return textos.contains(QString::fromUtf8(texto)); }

// Fixture over a prepared demo database. The dispatcher and the owner object are declared before
// the translation that takes their addresses, so they are built first and destroyed last; keep
// that order.
class OrdemCompraRelatorio : public XeDatabase {
protected:
    void SetUp() override {
        XeDatabase::SetUp();
        Prepare();
        // The paper pass's key list, as the sending dialog fills it.
        U_TARVO7::ApagaClausulaIn(1);
        // Key 1 holds all three orders, so opening with order number 0 prints the three, while a
        // number narrows the document to that order.
        for (int numero : {10320, 10321, 10322}) U_TARVO7::InsereClausulaIn(1, numero);
    }
    // Runs on the host's own connection, where schema and table form one quoted name. Changes show
    // in the document only after the report is opened again.
    void Sql(const QString& sql) { host->Connection().ExecuteNative(sql); }
    // The document of one order of 2026 under key 1, prepared.
    report::Document Documento(TRelatorioOrdemCompra& r, double numero) {
        // Reopens on every call, so a test can change the database or the language and print again
        // with the same report object.
        r.AbreRelatorio(1, numero, 2026);
        return r.ppReport1.Prepare();
    }
    // Flattens the pages into one list and loses which page a text was on; checks that depend on
    // the page read Pages(i) instead.
    static QStringList Textos(const report::Document& d) {
        QStringList t;
        for (int i = 0; i < d.PageCount(); ++i) t += d.Pages(i).Texts();
        return t;
    }
    ui::LangDispatcher dispatcher{nullptr, QStringLiteral("siLangDispatcher_Teste")};
    QObject dono;
    ui::Translation traducao{&dono, QStringLiteral("siLang_Teste"), &dispatcher};
};

// Only the part before the first semicolon shapes the text. Nine digits on a twelve-digit mask
// give 132.456.789, with no dot left hanging once the digits run out. An empty mask returns the
// text as it is, and so does a text too long for its mask: 17 digits on six places come back
// uncut.
TEST(OrdemCompraMascara, TextLaidOverTheEditMask) {
    EXPECT_EQ(AplicaMascara("11222333000181", "99.999.999/9999-99;0;_"), "11.222.333/0001-81");
    EXPECT_EQ(AplicaMascara("132456789", "000.000.000.000;0;"), "132.456.789");
    EXPECT_EQ(AplicaMascara("123", ""), "123");
    EXPECT_EQ(AplicaMascara("12345678901234567", "000.000;0;"), "12345678901234567");
}

// One report object goes through a chain of database changes that are never undone, so later steps
// rely on what earlier ones left. A new step belongs where the state before it fits.
TEST_F(OrdemCompraRelatorio, EndingsCurrencyCaptionsUnitsAndRequestBlocks) {
    TRelatorioOrdemCompra r(&traducao);
    // Fixes the print time so that the date line can be compared; the 30 seconds are not printed.
    r.ppReport1.SetPrintDateTime(QDateTime(QDate(2026, 12, 18), QTime(9, 5, 30)));
    // Special conditions of the item's group replace the general ones.
    const report::Document documento = Documento(r, 10320);
    QStringList t = Textos(documento);
    EXPECT_TRUE(Tem(t, "18/12/2026 09:05"));
    int figuras = 0;
    // Adds 1 for each image item, on the first page only.
    for (const report::Item& item : documento.Pages(0).items) figuras += item.kind == report::Item::Kind::Image;
    EXPECT_EQ(figuras, 1) << "the company's logo";
    EXPECT_TRUE(Tem(t, "Ordem de Compra Nº"));
    EXPECT_TRUE(Tem(t, "2026/10320"));
    EXPECT_TRUE(Tem(t, "11201 - EMBALAGENS CERRADO LTDA"));
    EXPECT_TRUE(Tem(t, "11.222.333/0001-81"));
    // The amounts agree with each other: 500,00 units at 2,5000 make 1.250,00, and the two
    // installments of 650,00 make up the total of 1.300,00.
    EXPECT_TRUE(Tem(t, "2,5000"));      // unit value "#,0.0000;-#,0.0000"
    EXPECT_TRUE(Tem(t, "1.250,00"));    // item value "#,0.00;-#,0.00"
    EXPECT_TRUE(Tem(t, "650,00"));      // installments
    EXPECT_TRUE(Tem(t, "30/60 DIAS"));  // payment condition
    EXPECT_TRUE(Tem(t, "1.300,00"));    // total with the freight
    EXPECT_TRUE(Tem(t, "Solicitação:"));
    EXPECT_TRUE(Tem(t, "2026 / 41"));
    EXPECT_TRUE(Tem(t, "PARA A LINHA DE CORTES"));
    EXPECT_TRUE(Tem(t, "500,00")) << "quantity total of one unit";
    EXPECT_TRUE(Tem(t, "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"));
    EXPECT_TRUE(Tem(t, "ENTREGAR NO PORTAO 2"));
    // Visibility is a state left on the report by the last preparation, so these checks must come
    // before another order is prepared.
    EXPECT_TRUE(r.Elemento("ppSubReportCondicaoFE")->Visible());
    EXPECT_FALSE(r.Elemento("ppSubReportCondicaoF")->Visible());
    EXPECT_FALSE(Tem(t, "Aprovado eletronicamente por:"));
    // General conditions when no item asks for special ones.
    t = Textos(Documento(r, 10321));
    EXPECT_TRUE(Tem(t, "1 - ENTREGA DE SEGUNDA A SEXTA, DAS 7H AS 16H"));
    EXPECT_TRUE(r.Elemento("ppSubReportCondicaoF")->Visible());
    EXPECT_FALSE(Tem(t, "Aprovado eletronicamente por:"));
    // Neither: the approvals and the buyer.
    t = Textos(Documento(r, 10322));
    EXPECT_TRUE(Tem(t, "Aprovado eletronicamente por:"));
    EXPECT_TRUE(Tem(t, "Comprador(a):"));
    EXPECT_TRUE(Tem(t, "HELENA MARQUES (HMARQUES) - 01/06/2026 12:00"));
    EXPECT_FALSE(Tem(t, "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"));

    // The installment headings the caller sets.
    const struct {
        // "D" heads the first column with due dates and "N" with days until due: the same
        // installment shows as 01/07/2026 or as 30. Format 1 prevails over "D" and shows the
        // payment form.
        const char* imprime;
        db::Value formato;
        const char* titulo;
        const char* primeira;
        const char* valor;
    } cabecalhos[] = {{"D", 0, "Data Vencimento", "01/07/2026", "Valor Parcela"},
                      {"N", 0, "Dias Vencimento", "30", "Valor Parcela"},
                      {"D", 1, "Forma Pagamento", "30 DIAS", "Valor"}};
    for (const auto& c : cabecalhos) {
        // The format is set on the report and also stored for company 27, so that headings and
        // rows follow the same choice. Both must be in place before the document is opened.
        r.DefineCabecalhoParcelas(QString::fromLatin1(c.imprime), c.formato);
        Sql(QStringLiteral(R"(UPDATE "TARVO_MAT.PARAMETRO_MATERIAIS" SET FORMATO_CONDICAO_PAGAMENTO = %1 WHERE CODIGO_EMPRESA = 27)")
                .arg(c.formato.AsInteger()));
        t = Textos(Documento(r, 10320));
        EXPECT_TRUE(Tem(t, c.titulo) && Tem(t, c.primeira) && Tem(t, c.valor)) << c.titulo;
    }

    // The delivery time counts from the issue, the approval or today, as the company says.
    oracle::SessionSettings::Of(U_Global_Library::Global_Library->DBXConnection.GetConnection().Handle())->fixedNow =
        QDateTime(QDate(2026, 6, 21), QTime(10, 0));
    // Day 46184.7 is the afternoon of 11/06/2026. With delivery on 01/07/2026 that leaves 20 days
    // from the approval, 30 from the issue on 01/06 and 10 from the fixed today, 21/06. Neither
    // the approval's .7 nor today's 10:00 takes a day off the count.
    Sql(R"(UPDATE "TARVO_MAT.ORDEM_COMPRA" SET DATA_APROVADO = 46184.7 WHERE NUMERO_ORDEM_COMPRA = 10320)");
    // The methods are SQL literals with their own quotes, so that NULL can go in unquoted.
    const std::pair<const char*, const char*> prazos[] = {{"NULL", "30 Dia(s)"}, {"'A'", "20 Dia(s)"}, {"'V'", "10 Dia(s)"}};
    for (const auto& [metodo, prazo] : prazos) {
        Sql(QStringLiteral(R"(UPDATE "TARVO_MAT.PARAMETRO_MATERIAIS" SET METODO_CALC_PRAZO_ENTREGA_OC = %1 WHERE CODIGO_EMPRESA = 27)")
                .arg(QString::fromLatin1(metodo)));
        EXPECT_TRUE(Tem(Textos(Documento(r, 10320)), prazo)) << metodo;
    }

    // The total's caption by currency.
    const std::pair<const char*, const char*> moedas[] = {{"DOLAR", "Total USD:"}, {"GUARANI", "Total GS:"}, {"REAL", "Total:"}};
    // REAL comes last on purpose: it leaves index 1601 with the plain "Total:" that the mixed
    // print below expects on its first and third pages.
    for (const auto& [moeda, legenda] : moedas) {
        Sql(QStringLiteral(R"(UPDATE "TARVO_FIN.INDICE" SET DESCRICAO = '%1' WHERE CODIGO_INDICE = 1601)").arg(moeda));
        EXPECT_TRUE(Tem(Textos(Documento(r, 10321)), legenda)) << moeda;
    }
    // Orders of two currencies printed together: each total in its own.
    Sql(R"(UPDATE "TARVO_FIN.INDICE" SET DESCRICAO = 'GUARANI' WHERE CODIGO_INDICE = 2701)");
    Sql(R"(UPDATE "TARVO_MAT.ORDEM_COMPRA" SET CODIGO_INDICE = 2701 WHERE NUMERO_ORDEM_COMPRA = 10321)");
    r.AbreRelatorio(1, 0, 2026);
    const report::Document papel = r.ppReport1.Prepare();
    // Stops the test here when the count differs, since the checks below index three pages.
    ASSERT_EQ(papel.PageCount(), 3);
    EXPECT_TRUE(Tem(papel.Pages(0).Texts(), "Total:"));
    EXPECT_TRUE(Tem(papel.Pages(1).Texts(), "Total GS:"));
    EXPECT_TRUE(Tem(papel.Pages(2).Texts(), "Total:"));
    // Mixed units hide the quantity total.
    Sql(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,
             QUANTIDADE, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO, PERCENTUAL_IPI, VALOR_TOTAL, APROVADO)
           VALUES (1032102, 2026, 10321, 11201, 7, 'UN', 1, 0, 7, 1))");
    // The document itself is not needed: preparing it is what hides the total, because quantities
    // in different units cannot be added up.
    Documento(r, 10321);
    EXPECT_FALSE(r.Elemento("ppTotalQuantidade")->Visible());
    // A company of country 5860 prints no request blocks.
    Sql(R"(UPDATE "TARVO.CONFIG_TARVO" SET CODIGO_PAIS_EMPRESA = 5860)");
    t = Textos(Documento(r, 10320));
    EXPECT_FALSE(Tem(t, "Solicitação:"));
    EXPECT_TRUE(Tem(t, "2026/10320"));
}

// The language is read at each opening, so switching the dispatcher between two prints is enough.
// Spanish also drops fields, label and value alike, and the English print must bring them back on
// the same report object.
TEST_F(OrdemCompraRelatorio, SpanishLabelsAndHiddenFieldsEnglishKeepsPortuguese) {
    TRelatorioOrdemCompra r(&traducao);
    dispatcher.SetActiveLanguage(ui::LangDispatcher::Spanish);
    QStringList t = Textos(Documento(r, 10320));
    for (const char* texto : {"Proveedor:", "Orden de Compra N º", "Facturar a:", "Forma de Pago:", "Solicitud:", "Correo:",
                              "LEA CON ATENCION TODOS LOS TÉRMINOS Y CONDICIONES DE LA OFERTA", "Fecha", "Aprobación"})
        EXPECT_TRUE(Tem(t, texto)) << texto;
    EXPECT_FALSE(Tem(t, "I.E.:"));
    EXPECT_FALSE(Tem(t, "Cep:"));
    // The state registration's value, which has to go along with its "I.E.:" label.
    EXPECT_FALSE(Tem(t, "132.456.789"));
    dispatcher.SetActiveLanguage(ui::LangDispatcher::English);
    t = Textos(Documento(r, 10320));
    EXPECT_TRUE(Tem(t, "Fornecedor:"));
    EXPECT_TRUE(Tem(t, "I.E.:"));
}

// Marking goes through a callback that the test replaces with a recorder, so the order and number
// of calls can be compared exactly. Exporting, previewing and the one-order pass are each checked
// from the marks they leave.
TEST_F(OrdemCompraRelatorio, EachOrderOnItsPagesMarkedOncePerPageProducedAndAnUnreadableLogoLeftEmpty) {
    QTemporaryDir dir;
    // These bytes form no image; the pages must still print, without any image item.
    Sql(R"(UPDATE "TARVO_FIS.EMPRESA" SET LOGOTIPO = X'00112233' WHERE CODIGO_EMPRESA = 27)");
    TRelatorioOrdemCompra r(&traducao);
    std::vector<std::pair<double, double>> marcadas;
    r.AtualizarOrdemCompra = [&](double numero, double ano) { marcadas.emplace_back(numero, ano); };
    r.AbreRelatorio(1, 0, 2026);
    r.DefineCabecalhoParcelas(QStringLiteral("D"), db::Value());
    const QString pdf = dir.filePath("ORDEM_COMPRA.PDF");
    ASSERT_EQ(r.ppReport1.ExportPdf(pdf), 3);
    const std::vector<std::pair<double, double>> todas{{10320, 2026}, {10321, 2026}, {10322, 2026}};
    // Compared before the next preparation, so the three marks come from the export alone, one per
    // page and in page order.
    EXPECT_EQ(marcadas, todas);
    const report::Document d = r.ppReport1.Prepare();
    const QStringList numeros{"2026/10320", "2026/10321", "2026/10322"};
    for (int i = 0; i < d.PageCount(); ++i) {
        EXPECT_TRUE(d.Pages(i).Contains(numeros[i])) << i;
        EXPECT_TRUE(d.Pages(i).Contains("11201 - EMBALAGENS CERRADO LTDA")) << i;
        for (const report::Item& item : d.Pages(i).items) EXPECT_NE(item.kind, report::Item::Kind::Image);
    }
    EXPECT_TRUE(report::SheetPainter::Render(d, 0, 72).save(dir.filePath("pagina1.png")));
    EXPECT_TRUE(QFile::exists(pdf));
    // The e-mail pass: each order alone under key 2, one PDF each.
    for (int numero : {10320, 10321, 10322}) {
        // Key 2 is emptied for each order and so holds just one, while key 1 keeps all three for
        // the preview below.
        U_TARVO7::ApagaClausulaIn(2);
        U_TARVO7::InsereClausulaIn(2, numero);
        // Drops the marks of the previous pass, so the comparison below also catches an order
        // marked twice.
        marcadas.clear();
        r.AbreRelatorio(2, numero, 2026);
        const QString arquivo = dir.filePath(QStringLiteral("ORDEM_COMPRA_%1.PDF").arg(numero));
        ASSERT_EQ(r.ppReport1.ExportPdf(arquivo), 1) << numero;
        EXPECT_TRUE(QFile(arquivo).size() > 0);
        EXPECT_EQ(marcadas, (std::vector<std::pair<double, double>>{{double(numero), 2026}}));
        const report::Document so = r.ppReport1.Prepare();
        EXPECT_TRUE(so.Pages(0).Contains(QStringLiteral("2026/%1").arg(numero)));
        EXPECT_TRUE(so.Pages(0).Contains(QStringLiteral("11201 - EMBALAGENS CERRADO LTDA")));
    }
    // The preview marks only the pages it shows.
    r.AbreRelatorio(1, 0, 2026);
    // Cleared after opening and before preparing: the single mark expected shows that preparing
    // three pages does not mark them all.
    marcadas.clear();
    report::Viewer viewer;
    viewer.SetDocument(r.ppReport1.Prepare());
    // The viewer counts pages from 1, unlike Pages(), which counts from 0. Going to the page
    // already on show must not mark it a second time.
    viewer.GotoPage(1);
    EXPECT_EQ(marcadas, (std::vector<std::pair<double, double>>{{10320, 2026}}));
}

// The cases build on each other, from the general to the specific. Rows of earlier steps stay
// stored, so each new result shows which account wins: the group table's row without company over
// the group's own account, the head office's row over that one, and company 27's row over them
// all.
TEST_F(OrdemCompraRelatorio, RequestsShowTheGroupsStockAccountUnderTheUnifiedChartForAStockRequest) {
    Sql(R"(INSERT INTO "TARVO_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO) VALUES (11201, 'MATERIAL DE EMBALAGEM'))");
    Sql(R"(INSERT INTO "TARVO_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO) VALUES
             (11201, 11301, 'ESTOQUE DO GRUPO'), (11202, 11302, 'ESTOQUE SEM EMPRESA'), (11203, 11303, 'ESTOQUE DA MATRIZ'),
             (11204, 11304, 'ESTOQUE DA EMPRESA'))");
    Sql(R"(UPDATE "TARVO_MAT.GRUPO" SET CONTA_CONTABIL = 11201 WHERE CODIGO_FAMILIA = 112 AND CODIGO_GRUPO = 1)");
    // Request 41 is the one printed on order 10320. Its code 11201 is also an account code, but
    // that account prints as 11301, so the two lookups cannot be confused.
    Sql(R"(UPDATE "TARVO_MAT.SOLICITACAO_COMPRA" SET CODIGO_EMPENHO = 11201 WHERE NUMERO_SOLICITACAO = 41)");
    TRelatorioOrdemCompra r(&traducao);
    const struct {
        // SQL run before the print, on top of all earlier steps; empty for the starting state.
        const char* passo;
        const char* legenda;
        // The text expected under the caption: the request's commitment in the first two cases,
        // the stock account in the rest.
        const char* empenho;
    } casos[] = {
        {"", "Empenho:", "11201 - MATERIAL DE EMBALAGEM"},
        {R"(UPDATE "TARVO.CONFIG_TARVO" SET PLANO_CONTAS_UNIFICADO = 1)", "Conta Contábil:", "11201 - MATERIAL DE EMBALAGEM"},
        {R"(UPDATE "TARVO_MAT.SOLICITACAO_COMPRA" SET TIPO_SOLICITACAO = 1)", "Conta Contábil:", "11301 - ESTOQUE DO GRUPO"},
        {R"(UPDATE "TARVO_MAT.PARAMETRO_MATERIAIS" SET UTILIZA_GRUPO_CONTAS = 1 WHERE CODIGO_EMPRESA = 27;
            INSERT INTO "TARVO_MAT.GRUPO_CONTA_CONTABIL" (ID_GRUPO_CONTA_CONTABIL, CODIGO_FAMILIA, CODIGO_GRUPO, CONTA_ESTOQUE)
              VALUES (1, 112, 1, 11202))", "Conta Contábil:", "11302 - ESTOQUE SEM EMPRESA"},
        {R"(INSERT INTO "TARVO_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (28, 27);
            INSERT INTO "TARVO_MAT.GRUPO_CONTA_CONTABIL" (ID_GRUPO_CONTA_CONTABIL, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA,
              CONTA_ESTOQUE) VALUES (2, 112, 1, 28, 11203))", "Conta Contábil:", "11303 - ESTOQUE DA MATRIZ"},
        {R"(INSERT INTO "TARVO_MAT.GRUPO_CONTA_CONTABIL" (ID_GRUPO_CONTA_CONTABIL, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA,
              CONTA_ESTOQUE) VALUES (3, 112, 1, 27, 11204))", "Conta Contábil:", "11304 - ESTOQUE DA EMPRESA"},
    };
    for (const auto& c : casos) {
        // Runs the statements one by one. The split knows nothing of quotes, so no literal in a
        // step may contain a semicolon; an empty step runs nothing.
        for (const QString& comando : QString::fromUtf8(c.passo).split(u';', Qt::SkipEmptyParts)) Sql(comando);
        const QStringList t = Textos(Documento(r, 10320));
        EXPECT_TRUE(Tem(t, c.legenda)) << c.empenho;
        EXPECT_TRUE(Tem(t, c.empenho)) << c.empenho;
    }
}

}  // namespace
