// The documents screen on the demo export order 2701 of a database made as
// tarvo-host makes it, opened on the order list's current row with the order
// form's working folder, as the order form's "Documentos" tab opens it.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "export_sales/U_OrdemVendaExportacao.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDocumentos.h"
#include "export_sales/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/framework_xe/XeFixture.h"
#include "tests/support/RespostaEmail.h"
#include "tests/support/SmtpTestServer.h"

namespace {

using U_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos;

// Brings up the session, the global data module and the order list in that order, because the
// screen works on the list's current row and reads through the global module. Tests then call
// Abre, mark one model with SoModelo, queue the dialogs and click B_Enviar.
class OrdemVendaDocumentosDemo : public XeDatabase {
protected:
    void SetUp() override {
        XeDatabase::SetUp();
        // The clock belongs to this connection's session settings, so it is pinned before the list
        // runs its queries.
        oracle::SessionSettings::Of(host->Connection().Handle())->fixedNow = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        dataModule = std::make_unique<U_DataModule_Library::TDataModule_Library>();
        dataModule->Database1.Attach(host->Connection());
        // Logs gets its session through this global pointer, so it is set before the forms are
        // built, and TearDown nulls it before the module is destroyed.
        U_DataModule_Library::DataModule_Library = dataModule.get();
        db::Params p;
        p.Add(QStringLiteral("E"), 27);
        host->Connection().Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:E); END;"), p);
        lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
        ui::FormDriver(*lista).Show();
        // Locate leaves MainTable on order 2701, and Abre hands that same dataset to the screen,
        // so the cursor position decides which order is shown. If the assertion fails, the test
        // body is skipped but TearDown still runs, with tela null.
        ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("ID_ORDEM_VENDA"), 2701));
    }
    // The screen goes first, since it was built on the list's dataset and on the detail form's
    // working folder; the list goes next, and the module last.
    void TearDown() override {
        if (tela) tela->Free();
        lista->Free();
        U_DataModule_Library::DataModule_Library = nullptr;
        dataModule.reset();
        XeDatabase::TearDown();
    }
    TF_OrdemVendaExportacaoDocumentos& Abre() {
        // Opening again frees the previous screen, so a reference returned by an earlier call is
        // dead from here on.
        if (tela) tela->Free();
        tela = new TF_OrdemVendaExportacaoDocumentos(lista->F_OrdemVendaExportacaoDetalhe, *lista->MainTable,
                                                     lista->F_OrdemVendaExportacaoDetalhe->TempTarvo);
        ui::FormDriver(*tela).Show();
        return *tela;
    }
    // Leaves only the model of that type marked.
    static void SoModelo(TF_OrdemVendaExportacaoDocumentos& t, const char* tipo) {
        // The walk leaves the cursor past the last row. Each row needs its own Edit and Post for
        // the new mark to be kept.
        db::Query& d = *t.Q_Documentos;
        for (d.First(); !d.Eof(); d.Next()) {
            d.Edit();
            // The comparison is by text, so with "R" the report template gets 1 and a row of
            // another TIPO gets 0, whatever mark it had before.
            d.FieldByName(QStringLiteral("ENVIAR")).SetValue(d.FieldByName(QStringLiteral("TIPO")).AsString() == tipo ? 1 : 0);
            d.Post();
        }
    }
    // Counts the whole table, not one order's rows, so the exact numbers expected by the tests
    // rely on a log that starts empty.
    int Logs() {
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT COUNT(*) N FROM TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE"));
        q.Open();
        return q.FieldByName(QStringLiteral("N")).AsInteger();
    }

    std::unique_ptr<U_DataModule_Library::TDataModule_Library> dataModule;
    // What ScriptedDialogs reports through this callback becomes a nonfatal failure carrying its
    // text, so the test goes on to its other checks.
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
    U_OrdemVendaExportacao::TF_OrdemVendaExportacao* lista = nullptr;
    TF_OrdemVendaExportacaoDocumentos* tela = nullptr;
};

// Printing the container list previews it once per invoice and logs both; the
// screen opened again starts with both invoices unmarked.
TEST_F(OrdemVendaDocumentosDemo, ThePrintedTemplateIsLoggedAndTheInvoicesStartUnmarkedNextTime) {
    auto& t = Abre();
    EXPECT_EQ(t.Q_Invoices->RecordCount(), 2);
    EXPECT_TRUE(t.B_Enviar->Enabled());
    SoModelo(t, "R");
    QStringList previas;
    // Both previews are scripted before the click, because they open modally while B_Enviar is
    // still sending.
    for (int i = 0; i < 2; ++i)
        dialogs.ExpectModal(QStringLiteral("F_Preview"), [&](ui::Form& f) {
            // The report is prepared again inside the preview, while CurrentReport is still the
            // one for this invoice; joining the first page's texts lets one contains() search them
            // together.
            previas << t.CurrentReport->Main().Prepare().Pages(0).Texts().join(u'|');
            f.Close();
        });
    t.B_Enviar->Click();
    ASSERT_EQ(previas.size(), 2);
    EXPECT_TRUE(previas[0].contains("VT-2701/26") && previas[0].contains("MSCU2700011")) << previas[0].toStdString();
    // The first invoice's container must be absent here: the second report has to be read afresh
    // for its own invoice, not added to the first.
    EXPECT_TRUE(previas[1].contains("VT-2702/26") && previas[1].contains("MSCU2700022") &&
                !previas[1].contains("MSCU2700011"))
        << previas[1].toStdString();
    EXPECT_EQ(Logs(), 2);
    // From here t refers to a freed screen; the checks below go through the new reference.
    auto& again = Abre();
    db::Query& inv = *again.Q_Invoices;
    for (inv.First(); !inv.Eof(); inv.Next()) EXPECT_EQ(inv.FieldByName(QStringLiteral("ENVIAR")).AsInteger(), 0);
}

// By e-mail the container list becomes relatorio.pdf in the order's working folder.
TEST_F(OrdemVendaDocumentosDemo, TheTemplateByEmailIsWrittenAsPdf) {
    auto& t = Abre();
    SoModelo(t, "R");
    t.ComboBox1->SetItemIndex(1);
    QStringList arquivos;
    // With this callback set, the test scripts no mail dialog. The size is checked inside it
    // because the next invoice produces a file of the same name.
    t.EnviaEmail = [&](TF_OrdemVendaExportacaoDocumentos&, const QString& arquivo) {
        arquivos << QFileInfo(arquivo).fileName();
        EXPECT_GT(QFileInfo(arquivo).size(), 0);
    };
    t.B_Enviar->Click();
    EXPECT_EQ(arquivos, (QStringList{"relatorio.pdf", "relatorio.pdf"}));
    // Canonical paths are compared, so a symbolic link or a trailing separator in either folder
    // name makes no difference.
    EXPECT_EQ(QFileInfo(t.TempTarvo).canonicalFilePath(),
              QFileInfo(lista->F_OrdemVendaExportacaoDetalhe->TempTarvo.Pasta()).canonicalFilePath());
    EXPECT_EQ(Logs(), 0);
}

// Both invoices' container lists mailed to a local server that wants a login:
// the first prompt's password, remembered, comes back in the second prompt,
// and what arrives is each PDF as it was produced. E-mail writes no log row.
TEST_F(OrdemVendaDocumentosDemo, EachInvoicesPdfIsMailedAndTheRememberedPasswordFillsTheNextPrompt) {
    // A named object lasts until the test ends; a temporary would be gone before the first
    // password is encrypted or read back.
    const testsupport::ChaveSenhaEmail chave;
    const testsupport::SmtpTestServer::Options so = testsupport::ServidorComLogin();
    testsupport::SmtpTestServer servidor(so);
    // The port is known once the server exists, so the settings are pointed at it afterwards.
    testsupport::EnviaPeloServidor(host->Connection(), servidor.Port());

    auto& t = Abre();
    SoModelo(t, "R");
    t.ComboBox1->SetItemIndex(1);
    std::vector<QByteArray> produzidos;
    QStringList oferecidas;
    // Each PDF is read while its own mail dialog is open, because the second invoice's file has
    // the same name and the first bytes could not be read back later.
    testsupport::RespondeEmails(dialogs, 2, so.password, oferecidas, [&](ui::Form& f) {
        auto* email = dynamic_cast<U_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail*>(&f);
        // An ASSERT in a lambda leaves just the lambda. A failure here makes produzidos shorter,
        // and the size check after the click then stops the test before the loop indexes it.
        ASSERT_NE(email, nullptr);
        QFile pdf(email->arquivo);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        produzidos.push_back(pdf.readAll());
    });
    t.B_Enviar->Click();
    EXPECT_EQ(oferecidas, (QStringList{"-", so.password}));
    const auto mensagens = servidor.Messages();
    ASSERT_EQ(mensagens.size(), 2u);
    ASSERT_EQ(produzidos.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(mensagens[i].rcpt, std::vector<QByteArray>{"compras@cliente.example"});
        // The subject numbers follow the sending order: index 0 must carry "Containers 1" and
        // index 1 "Containers 2".
        EXPECT_EQ(mensagens[i].Header("Subject"), QStringLiteral("Containers %1").arg(i + 1));
        EXPECT_EQ(mensagens[i].AttachmentName(), "relatorio.pdf");
        EXPECT_EQ(mensagens[i].Attachment(), produzidos[size_t(i)]);
        EXPECT_TRUE(produzidos[size_t(i)].startsWith("%PDF"));
    }
    // Two logins for two messages: the second mail authenticates again instead of reusing the
    // first one's session.
    EXPECT_EQ(servidor.Commands().count(QStringLiteral("AUTH")), 2);
    EXPECT_EQ(Logs(), 0);
}

}  // namespace
