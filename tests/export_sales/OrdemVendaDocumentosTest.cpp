// The order's documents screen: which invoices and documents start marked, how
// the send walks them, word-processor models filled and handed to the editor,
// stored report templates written as a PDF, and stored statements that are no
// query refused.
#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "export_sales/U_OrdemVendaExportacaoDocumentos.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"
#include "tests/support/TextoOdt.h"
#include "tests/support/ScopedEnv.h"

namespace {

using U_OrdemVendaExportacaoDocumentos::ConsultaUnica;
using U_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos;

// The marks are written as escaped << and >>. The second one is split by a span after "CLI", so it
// can be found only by joining the text of neighbouring runs, as happens when an editor breaks a
// word up for formatting.
const QByteArray kContent =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
    "<text:p>Invoice &lt;&lt;NUMERO_INVOICE&gt;&gt; para <text:span>&lt;&lt;CLI</text:span>ENTE&gt;&gt;</text:p>"
    "</office:text></office:body></office:document-content>";

QByteArray Odt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("m.odt");
    int error = 0;
    zip_t* z = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE, &error);
    // libzip reads these buffers at zip_close, not when they are added, and the final 0 leaves
    // their ownership here. The array must therefore outlive the close.
    const std::pair<const char*, QByteArray> parts[] = {{"mimetype", "application/vnd.oasis.opendocument.text"},
                                                        {"content.xml", kContent}};
    for (const auto& [name, data] : parts)
        zip_file_add(z, name, zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0), 0);
    // The archive is written to disk at this point, so the reading below has to come after it.
    zip_close(z);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}


// The sub-report is nested in the detail band, so the CONTAINERS rows are listed under their
// INVOICE row. For invoice 2 the texts come out as "Invoice", "INV-2", "21" and "5,00".
const char* kTemplate = R"(report caption="Fatura" data=INVOICE
band title 10
label 0 0 60 6 "Invoice" bold
field 60 0 60 6 INVOICE.NUMERO_INVOICE
band detail 8
sub 0 0 190 6 data=CONTAINERS
  band detail 5
  field 0 0 40 5 CONTAINERS.ID_CONTAINER
  field 40 0 40 5 CONTAINERS.VALOR_TAXA_CAMBIO format="#,0.00"
end
)";

// Order 100 has two invoices and order 200 has none. Model 1 is a word-processor document, model 2
// a report template, and model 3 sits in a folder of a group that DEMO does not belong to. SetUp
// attaches no model to an order; each test does that with Anexa, adds log rows with Log where
// needed, and then opens the screen with Abre.
class OrdemVendaDocumentos : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        fx.Insert("TARVO_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 100}, {"CODIGO_EMPRESA", 27}});
        fx.Insert("TARVO_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 200}, {"CODIGO_EMPRESA", 27}});
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"INV-1"}});
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 2}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"INV-2"}});
        // Invoice 1 gets containers 11 and 12 at 11.5 and 12.5, and invoice 2 gets container 21 at
        // 5, so a printed number tells whose row it came from.
        for (int c : {11, 12})
            fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", c}, {"ID_INVOICE", 1}, {"VALOR_TAXA_CAMBIO", c + 0.5}});
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 21}, {"ID_INVOICE", 2}, {"VALOR_TAXA_CAMBIO", 5}});
        // Group 10 is the user's, group 20 another user's.
        fx.Insert("TARVO.GRUPO_DOCUMENTO_PASTA", {{"ID_GRUPO_DOCUMENTO_PASTA", 1}, {"ID_GRUPO_DOCUMENTO", 10},
                                                  {"DESCRICAO", u"Embarque"}});
        fx.Insert("TARVO.GRUPO_DOCUMENTO_PASTA", {{"ID_GRUPO_DOCUMENTO_PASTA", 2}, {"ID_GRUPO_DOCUMENTO", 20},
                                                  {"DESCRICAO", u"Outros"}});
        fx.Insert("TARVO.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 10}, {"USUARIO", u"DEMO"}});
        fx.Insert("TARVO.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 20}, {"USUARIO", u"ANA"}});
        // The stored file name climbs out of its folder on purpose; the printing test checks that
        // the document still lands in the working folder as carta.odt.
        Modelo(1, 1, "D", "Carta", "../carta.odt", Odt());
        // CLIENTE carries &, < and >, which must be escaped when put into the document's XML, and
        // SEM_MARCA is a column that the model has no mark for.
        Consulta(1, 1, "CARTA",
                 "SELECT I.NUMERO_INVOICE, 'A & B <C>' CLIENTE, 'x' SEM_MARCA FROM TARVO_VEN.INVOICE I "
                 "WHERE I.ID_INVOICE = :ID_INVOICE");
        Modelo(2, 1, "R", "Fatura", "", QByteArray(kTemplate));
        // The alias ID_MASTER is what links the two queries: query 3 names query 2 as its master
        // and takes :ID_MASTER from the master's current row.
        Consulta(2, 2, "INVOICE",
                 "SELECT I.ID_INVOICE ID_MASTER, I.NUMERO_INVOICE FROM TARVO_VEN.INVOICE I WHERE I.ID_INVOICE = :ID_INVOICE");
        Consulta(3, 2, "CONTAINERS",
                 "SELECT C.ID_CONTAINER, C.VALOR_TAXA_CAMBIO FROM TARVO_VEN.CONTAINER C WHERE C.ID_INVOICE = :ID_MASTER "
                 "ORDER BY C.ID_CONTAINER", 2);
        // Attached to an order, this model must stay hidden from DEMO, because folder 2 belongs to
        // group 20.
        Modelo(3, 2, "D", "Oculto", "oculto.odt", Odt());
        // The screen works on this open dataset and its current row, so it has to stay open for as
        // long as a screen exists.
        ordens = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        ordens->SQL().SetText(QStringLiteral("SELECT * FROM TARVO_VEN.ORDEM_VENDA ORDER BY ID_ORDEM_VENDA"));
        ordens->Open();
    }
    void TearDown() override {
        // The screen is freed before the orders query that it was built on.
        if (tela) tela->Free();
        ordens.reset();
        LibraryFixture::TearDown();
    }
    // Both kinds of model are stored as a blob: the zipped bytes for "D" and the plain template
    // text for "R".
    void Modelo(int id, int pasta, const char* tipo, const char* nome, const char* arquivo, const QByteArray& modelo) {
        fx.Insert("TARVO.MODELO_DOCUMENTO", {{"ID_MODELO_DOCUMENTO", id}, {"ID_GRUPO_DOCUMENTO_PASTA", pasta},
                                             {"TIPO", QString::fromLatin1(tipo)}, {"DESCRICAO", QString::fromUtf8(nome)},
                                             {"NOME_ARQUIVO", QString::fromUtf8(arquivo)},
                                             {"MODELO", db::Value::Blob(modelo)}});
    }
    void Consulta(int id, int modelo, const char* nome, const char* sql, int master = 0) {
        testsupport::ColumnValues v = {{"ID_MODELO_DOCUMENTO_QUERY", id}, {"ID_MODELO_DOCUMENTO", modelo},
                                       {"NOME", QString::fromLatin1(nome)}, {"COMANDO_SQL", QString::fromUtf8(sql)},
                                       {"PESQUISA", 0}};
        // A master of 0 means a top-level query: the column is then left out of the insert instead
        // of being set to 0, which would name a query that does not exist.
        if (master) v.emplace_back("ID_QUERY_MASTER", master);
        fx.Insert("TARVO.MODELO_DOCUMENTO_QUERY", v);
    }
    // The counter goes on rising even when a test deletes the attachments between cases, so an id
    // is not used twice.
    void Anexa(int ordem, int modelo) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_DOCUMENTO",
                  {{"ID_ORDEM_VENDA_DOCUMENTO", ++documentos}, {"ID_ORDEM_VENDA", ordem}, {"ID_MODELO_DOCUMENTO", modelo}});
    }
    // Braced values are evaluated from left to right, so the counter has already been raised when
    // the date is computed: the first row gets id 1001 and 45001, the second 1002 and 45002.
    void Log(int invoice, const char* usuario, const char* forma) {
        fx.Insert("TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE", {{"ID_LOG_IMPRESSAO_DOC_INVOICE", 1000 + ++logs},
                                                          {"ID_INVOICE", invoice}, {"USUARIO", QString::fromLatin1(usuario)},
                                                          {"DATA_IMPRESSAO", 45000.0 + logs},
                                                          {"FORMA_ENVIO", QString::fromLatin1(forma)}});
    }
    // Without an argument it counts the whole table, otherwise the rows of one sending form, such
    // as "I" for printing.
    int Logs(const char* forma = nullptr) {
        return fx.Scalar(forma ? QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE\" WHERE "
                                                "FORMA_ENVIO = '%1'").arg(QString::fromLatin1(forma))
                               : QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE\""))
            .AsInteger();
    }
    // Opens the screen on the given order by moving the shared dataset first. A screen opened
    // earlier is freed, so references to it must not be used afterwards.
    TF_OrdemVendaExportacaoDocumentos& Abre(int ordem = 100) {
        if (tela) tela->Free();
        ordens->Locate(QStringLiteral("ID_ORDEM_VENDA"), ordem);
        tela = new TF_OrdemVendaExportacaoDocumentos(nullptr, *ordens, pasta);
        ui::FormDriver(*tela).Show();
        return *tela;
    }
    // The (invoice or document) marks of a dataset from its first row.
    static QString Marcas(db::DataSet& d) {
        // Joins the ENVIAR values in row order, so "01" means first unmarked, second marked. The
        // walk moves the cursor and ends on the first row; on the invoices this also brings the
        // document list back to the first invoice.
        QString s;
        for (d.First(); !d.Eof(); d.Next()) s += d.FieldByName(QStringLiteral("ENVIAR")).AsString();
        d.First();
        return s;
    }
    static void Destino(TF_OrdemVendaExportacaoDocumentos& t, const QString& destino) {
        // Chosen by its text, so the tests do not depend on the order of the entries.
        t.ComboBox1->SetItemIndex(t.ComboBox1->Items().indexOf(destino));
    }
    // A stand-in word processor: keeps a copy of the document it was given (its
    // last argument) and ends a moment later.
    QString Editor() {
        const QString path = dir.filePath("editor.sh");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The pause comes before the copy, so a caller that did not wait for the editor would find
        // no aberto.odt. That copy is replaced on each call, while chamadas.txt gains one line per
        // call and so keeps the full history.
        f.write("#!/bin/sh\nfor a; do last=\"$a\"; done\nsleep 0.2\ncp \"$last\" \"$(dirname \"$0\")/aberto.odt\"\n"
                "echo \"$@\" >> \"$(dirname \"$0\")/chamadas.txt\"\n");
        // Closed before it is run, so the script is completely on disk when the editor is started.
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }

    std::unique_ptr<db::Query> ordens;
    // Shared by the screens a test opens one after another, and still alive when TearDown frees
    // the last of them.
    U_PastaTrabalhoOrdem::TPastaTrabalho pasta;
    QTemporaryDir dir;
    TF_OrdemVendaExportacaoDocumentos* tela = nullptr;
    int documentos = 0, logs = 0;
};

TEST_F(OrdemVendaDocumentos, ButtonsNeedAnInvoiceAndAVisibleModel) {
    const struct {
        const char* caso;
        int ordem;
        int modelo;  // attached to the order (0: none)
        bool habilitados;
    } casos[] = {
        {"an order without invoices", 200, 1, false},
        {"a model only another user's group shows", 100, 3, false},
        {"an invoice and a model of the user's group", 100, 1, true},
    };
    for (const auto& c : casos) {
        // Removes the previous case's attachment, so the buttons depend on this case's model
        // alone.
        Run(QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO"));
        Anexa(c.ordem, c.modelo);
        auto& t = Abre(c.ordem);
        EXPECT_EQ(t.B_Enviar->Enabled(), c.habilitados) << c.caso;
        EXPECT_EQ(t.B_SelecionaTodos->Enabled(), c.habilitados) << c.caso;
        // Changing the destination may recompute the buttons; a case without invoices or visible
        // models must not become enabled that way.
        Destino(t, QStringLiteral("E-mail"));
        EXPECT_EQ(t.B_Enviar->Enabled(), c.habilitados) << c.caso << ", after the destination changed";
    }
}

TEST_F(OrdemVendaDocumentos, ALoggedInvoiceStartsUnmarkedWithAModelRowPerUserAndForm) {
    Anexa(100, 1);
    Anexa(100, 2);
    // Three log rows, two of them for the same user and form. The repeated pair must collapse, so
    // two models times two user and form pairs give four lines, not six.
    Log(1, "DEMO", "I");
    Log(1, "ANA", "E");
    Log(1, "ANA", "E");
    auto& t = Abre();
    EXPECT_EQ(Marcas(*t.Q_Invoices), "01");
    db::Query& d = *t.Q_Documentos;
    QStringList linhas;
    for (d.First(); !d.Eof(); d.Next())
        linhas << d.FieldByName(QStringLiteral("DESCRICAO")).AsString() + u'/' +
                      d.FieldByName(QStringLiteral("USUARIO")).AsString() + u'/' +
                      d.FieldByName(QStringLiteral("DESCRICAO_FORMA_ENVIO")).AsString() + u'/' +
                      d.FieldByName(QStringLiteral("ENVIAR")).AsString();
    // Sorted because the test fixes which lines appear, not their order.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"Carta/ANA/E-mail/0", "Carta/DEMO/Impresso/0", "Fatura/ANA/E-mail/0",
                                   "Fatura/DEMO/Impresso/0"}));
    // The document list follows the current invoice; the second one has no log rows, so its two
    // models appear once each.
    t.Q_Invoices->Next();
    EXPECT_EQ(Marcas(*t.Q_Documentos), "11") << "the unlogged invoice lists each model once, marked";
}

TEST_F(OrdemVendaDocumentos, SelectAllMarksTheDocumentsUnlessTheInvoiceGridWasClicked) {
    Anexa(100, 1);
    Anexa(100, 2);
    // Both invoices are logged so that all marks start at 0 and a later 1 can come only from the
    // button.
    Log(1, "DEMO", "I");
    Log(2, "DEMO", "I");
    auto& t = Abre();
    EXPECT_EQ(Marcas(*t.Q_Invoices), "00");
    EXPECT_EQ(Marcas(*t.Q_Documentos), "00");
    t.B_SelecionaTodos->Click();
    EXPECT_EQ(Marcas(*t.Q_Documentos), "11") << "no grid clicked yet";
    EXPECT_EQ(Marcas(*t.Q_Invoices), "00");
    // The clicked view decides what the button marks from then on. Its name is kept in Grid, which
    // the last check reads.
    t.GridCellClick(t.cxGrid1DBTableView1);
    t.B_SelecionaTodos->Click();
    EXPECT_EQ(Marcas(*t.Q_Invoices), "11");
    EXPECT_EQ(t.Grid, "cxGrid1DBTableView1");
}

// The template's PDF for the second invoice only: its own containers under its
// number, handed to the e-mail dialog, and no log row.
TEST_F(OrdemVendaDocumentos, EmailFromTheSecondInvoiceSkipsTheFirstAndWritesTheTemplatesPdf) {
    Anexa(100, 2);
    auto& t = Abre();
    Destino(t, QStringLiteral("E-mail"));
    // With nothing logged both invoices start marked, so INV-1 is left out because of the cursor
    // position and not for lack of a mark.
    t.Q_Invoices->Next();
    QStringList enviados, paginas;
    t.EnviaEmail = [&](TF_OrdemVendaExportacaoDocumentos& tela, const QString& arquivo) {
        enviados << tela.Q_Invoices->FieldByName(QStringLiteral("NUMERO_INVOICE")).AsString() + u' ' +
                        QFileInfo(arquivo).fileName();
        EXPECT_TRUE(QFileInfo(arquivo).size() > 0);
        // Taken during the callback, while the report is still filled for the invoice being sent.
        paginas = tela.CurrentReport->Main().Prepare().Pages(0).Texts();
    };
    t.B_Enviar->Click();
    EXPECT_EQ(enviados, QStringList{"INV-2 relatorio.pdf"});
    // Container 21 with its 5 shown as "5,00"; containers 11 and 12 of the other invoice must not
    // appear.
    EXPECT_EQ(paginas, (QStringList{"Invoice", "INV-2", "21", "5,00"}));
    EXPECT_EQ(Logs(), 0);
    EXPECT_TRUE(QFileInfo::exists(t.TempTarvo + "relatorio.pdf"));
    // The report's queries can be looked up by the stored name with "rbq_" in front, and are still
    // there after the sending.
    EXPECT_TRUE(t.ConsultaRelatorio("rbq_CONTAINERS"));
}

TEST_F(OrdemVendaDocumentos, PrintingFillsTheModelPerInvoiceOpensItAndLogsIt) {
    Anexa(100, 1);
    // The setting is a command line, not just a path: "--nologo" must reach the editor as an
    // argument of its own, ahead of the document.
    testsupport::ScopedEnv editor("TARVO_DOCUMENTOS_EDITOR", (Editor() + " --nologo").toLocal8Bit());
    auto& t = Abre();
    t.B_Enviar->Click();
    EXPECT_EQ(Logs("I"), 2);
    EXPECT_EQ(t.NomeArquivo, t.TempTarvo + "carta.odt") << "the stored name is reduced to its base name";
    // The copy is from the last call, hence INV-2. The client's special characters read back
    // literally, which shows that they were escaped on the way in, and the mark split by the span
    // was filled as well.
    EXPECT_EQ(testsupport::TextoOdt(dir.filePath("aberto.odt")), "Invoice INV-2 para A & B <C>")
        << "a column without a mark (SEM_MARCA) is ignored";
    QFile chamadas(dir.filePath("chamadas.txt"));
    ASSERT_TRUE(chamadas.open(QIODevice::ReadOnly));
    // Both invoices are written to the same path, one after the other, so the editor must have
    // finished with the first before the second is produced.
    EXPECT_EQ(chamadas.readAll(), "--nologo " + t.NomeArquivo.toLocal8Bit() + "\n--nologo " +
                                      t.NomeArquivo.toLocal8Bit() + "\n");
    // The marks are refreshed within the same screen, without opening it again.
    EXPECT_EQ(Marcas(*t.Q_Invoices), "00") << "once logged, the invoices are unmarked";
    EXPECT_EQ(Marcas(*t.Q_Documentos), "0");
}

TEST_F(OrdemVendaDocumentos, WithoutAnEditorSettingTheUserPicksOneAndAbreIniKeepsIt) {
    auto& t = Abre();
    const QString editor = Editor();
    const QString documento = dir.filePath("doc.odt");
    QFile(documento).open(QIODevice::WriteOnly);
    // A single file dialog is queued, so the second AbreDocumento has to find the editor in
    // ABRE.INI.
    dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(editor);
    t.AbreDocumento(documento);
    // The copy is there as soon as the call returns, although the script pauses first, so
    // AbreDocumento waits for the editor to end.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("aberto.odt")));
    EXPECT_EQ(QSettings(t.TempTarvo + "ABRE.INI", QSettings::IniFormat).value("Editor/WinWord").toString(), editor);
    // Removed so that the next existence check can be met only by the second call.
    QFile::remove(dir.filePath("aberto.odt"));
    t.AbreDocumento(documento);  // no dialog this time
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("aberto.odt")));
    // Without the saved choice the user is asked again, and cancelling that dialog ends the call
    // with Abort instead of opening nothing silently.
    QFile::remove(t.TempTarvo + "ABRE.INI");
    dialogs.ExpectFile(ui::DialogKind::OpenFile).Answer(ui::mrCancel);
    EXPECT_THROW(t.AbreDocumento(documento), Abort);
}

TEST_F(OrdemVendaDocumentos, AStoredCommandThatIsNoQueryIsRefusedAndRunsNothing) {
    // Query 1 is the letter's own query, while query 3, changed next, is the detail query of the
    // report. The refusal must therefore also cover a nested command whose master query is
    // acceptable.
    Run(QStringLiteral("UPDATE TARVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'DELETE FROM TARVO_VEN.INVOICE' "
                       "WHERE ID_MODELO_DOCUMENTO_QUERY = 1"));
    Run(QStringLiteral("UPDATE TARVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'DELETE FROM TARVO_VEN.CONTAINER' "
                       "WHERE ID_MODELO_DOCUMENTO_QUERY = 3"));
    for (int modelo : {1, 2}) {
        Run(QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO"));
        Anexa(100, modelo);
        auto& t = Abre();
        const QString nome = modelo == 1 ? "Carta" : "Fatura";
        dialogs.ExpectMessage(QStringLiteral("O comando SQL do modelo \"%1\" não é uma consulta (SELECT) e não foi "
                                             "executado.").arg(nome));
        t.B_Enviar->Click();  // the refusal ends the click silently
        // The seeded rows are all still there: two invoices, and three containers counting both
        // invoices.
        EXPECT_EQ(fx.Scalar("SELECT COUNT(*) FROM \"TARVO_VEN.INVOICE\"").AsInteger(), 2);
        EXPECT_EQ(fx.Scalar("SELECT COUNT(*) FROM \"TARVO_VEN.CONTAINER\"").AsInteger(), 3);
        EXPECT_EQ(Logs(), 0);
        // The flag must be cleared even though the click was cut short.
        EXPECT_FALSE(t.executando);
    }
}

// The first word does not decide: a trailing semicolon is accepted, but a second statement after
// it is not, and FOR UPDATE is refused although it begins with SELECT, since it locks rows. Empty
// text and text that is no SQL give false.
TEST(OrdemVendaDocumentosConsulta, OnlyASingleSelectIsAQuery) {
    const struct {
        const char* sql;
        bool consulta;
    } casos[] = {
        {"SELECT I.NUMERO_INVOICE FROM TARVO_VEN.INVOICE I WHERE I.ID_INVOICE = :ID_INVOICE", true},
        {"select 1 from dual;", true},
        {"SELECT 1 FROM DUAL UNION SELECT 2 FROM DUAL", true},
        {"DELETE FROM TARVO_VEN.INVOICE", false},
        {"SELECT 1 FROM DUAL; DELETE FROM TARVO_VEN.INVOICE", false},
        {"BEGIN DELETE FROM TARVO_VEN.INVOICE; END;", false},
        {"SELECT * FROM TARVO_VEN.INVOICE FOR UPDATE", false},
        {"UPDATE TARVO_VEN.INVOICE SET NUMERO_INVOICE = NULL", false},
        {"", false},
        {"not sql", false},
    };
    for (const auto& c : casos) EXPECT_EQ(ConsultaUnica(QString::fromUtf8(c.sql)), c.consulta) << c.sql;
}

}  // namespace
