// Sending approved purchase orders on a database made as tarvo-host makes it:
// the demo suppliers 11301 (e-mail, two purchasing addresses), 11302 (paper) and
// 11303 (web, no purchasing address, its order of 2025).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "framework/U_DataModule_Library.h"
#include "framework/U_Preview.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/report/Devices.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "purchasing/U_OrdemCompraDiretaEnviar.h"
#include "tests/purchasing/OrdemCompraFixture.h"

using U_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Expected when at least one selected order goes by mail; a run of paper orders alone goes
// straight to the preview.
const char* const kPergunta = "Deseja enviar o E-Mail para todos os fornecedores selecionados ?";

// The test's printer: every page it is given is produced for the printer, as a
// real print does; previews are not expected here (the dialog has its own).
struct Impressora : report::Devices {
    // Producing the pages makes a fault in drawing them show up in the test, not just the request
    // to print. Returning true reports the document as printed.
    bool Print(const report::Document& document, const report::PrintOptions&) override {
        ++impressoes;
        for (int i = 0; i < document.PageCount(); ++i) document.Produce(i, report::Device::Printer);
        return true;
    }
    void Preview(const report::Document&, const QString&) override { ADD_FAILURE() << "unexpected report preview"; }
    // Counts documents, not pages.
    int impressoes = 0;
};

// Runs the sending dialog without the order list. A test writes the hand-over and opens the dialog
// with Abre, queues the answers to the dialogs it expects, clicks send, and then reads what
// happened from the tables: keys 1 and 2 for the split into paper and mail, the notification
// queue, and the orders' sent mark.
class OrdemCompraEnviar : public XeDatabase {
protected:
    void SetUp() override {
        XeDatabase::SetUp();
        Prepare();
        // Comes after Prepare, because the clock is set on the session behind the library's
        // connection, which must exist by then.
        oracle::SessionSettings::Of(U_Global_Library::Global_Library->DBXConnection.GetConnection().Handle())->fixedNow =
            QDateTime(QDate(2026, 12, 18), QTime(10, 0));
    }
    // The dialog goes before the database its queries are open on. A test that frees the dialog
    // itself must also clear the pointer, or it would be freed a second time here.
    void TearDown() override {
        if (dialogo) dialogo->Free();
        dialogo = nullptr;
        XeDatabase::TearDown();
    }
    // Goes to the SQLite connection of the host as it is, without the Oracle dialect that Linhas
    // uses. That is why the table names here are quoted whole, with the dot inside the quotes.
    void Sql(const QString& sql) { host->Connection().ExecuteNative(sql); }
    // The order list's hand-over (numbers and years), then the dialog as the list opens it.
    TF_OrdemCompraDiretaEnviar& Abre(const QList<std::pair<int, int>>& ordens) {
        // Clears both keys first, so that a test opening the dialog several times does not send
        // the orders of its previous pass again.
        U_TARVO7::ApagaClausulaIn(20);
        U_TARVO7::ApagaClausulaIn(21);
        for (const auto& [ano, numero] : ordens) {
            // The pairs come as year and number, but the number goes to key 20 and the year to key
            // 21. One insert into each per order keeps the two lists parallel.
            U_TARVO7::InsereClausulaIn(20, numero);
            U_TARVO7::InsereClausulaIn(21, ano);
        }
        dialogo = new TF_OrdemCompraDiretaEnviar;
        // Closed and opened again so that the grid's query reads the keys just written.
        dialogo->Q_FornecedorGrid.Close();
        dialogo->Q_FornecedorGrid.Open();
        // The form is not really shown in these tests, so its show handler is called by hand.
        dialogo->OnShow(dialogo);
        return *dialogo;
    }
    // Each value is read as text and a null becomes an empty string, so expected values are
    // written as strings, numbers included.
    QList<QVariantList> Linhas(const QString& sql) {
        db::Query q(U_Global_Library::Global_Library->DBXConnection);
        q.SQL().SetText(sql);
        q.Open();
        QList<QVariantList> linhas;
        for (; !q.Eof(); q.Next()) {
            QVariantList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            linhas << l;
        }
        return linhas;
    }
    QList<int> Chave(int chave) {
        QList<int> n;
        // ROWID gives the order of insertion, which is the order in which the orders were handed
        // over.
        for (const QVariantList& l : Linhas(QStringLiteral("SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = %1 ORDER BY ROWID").arg(chave)))
            n << l[0].toInt();
        return n;
    }
    // The orders marked sent, "year/number".
    QStringList Enviadas() {
        QStringList e;
        // The range keeps the other demo orders out of the result. The sort is on the joined text,
        // so 2025/11303 comes before 2026/11301.
        for (const QVariantList& l : Linhas(QStringLiteral(
                 "SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM TARVO_MAT.ORDEM_COMPRA "
                 "WHERE ENVIADA = 1 AND NUMERO_ORDEM_COMPRA BETWEEN 11301 AND 11399 ORDER BY 1")))
            e << l[0].toString();
        return e;
    }
    // The queued mails: key, recipient, sender, subject, attachment names.
    QList<QVariantList> Fila() {
        // The body of the message sits between subject and attachments, so a row is read by index
        // as 0 key, 1 recipient, 2 sender, 3 subject, 4 body, 5 attachment names joined by
        // semicolons.
        return Linhas(QStringLiteral(
            "SELECT N.CHAVE, N.DESTINATARIO, N.REMETENTE, N.ASSUNTO, N.MENSAGEM, "
            "       (SELECT LISTAGG(A.NOME_ARQUIVO, ';') FROM TARVO.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO) "
            "  FROM TARVO.NOTIFICACAO N WHERE N.TABELA = 'TARVO_MAT.ORDEM_COMPRA' ORDER BY N.ID_NOTIFICACAO"));
    }
    // The preview of the paper pass: its pages' first texts, printed or closed.
    void Previa(bool imprime, QStringList* textos = nullptr) {
        // The handler runs later, inside the click on send, and holds just the pointer to textos,
        // so the caller's list must still exist then. Previews are answered in the order they were
        // queued.
        dialogs.ExpectModal("CF_PreviewXE", [imprime, textos](ui::Form& f) {
            auto& previa = static_cast<U_Preview::TF_Preview&>(f);
            previa.NumEdit1Enter(&previa);  // drawn on the screen
            if (textos)
                for (int i = 0; i < previa.ppViewer1->PageCount(); ++i) *textos += previa.ppViewer1->GetDocument().Pages(i).Texts();
            // Printing is what gets an order marked as sent; a preview closed without it leaves
            // the order unsent.
            if (imprime) previa.B_Imprime->Click();
            f.Close();
        });
    }
    ui::GridColumn& Coluna(const char* campo) { return *dialogo->DBTVFornecedor->ColumnByField(QString::fromLatin1(campo)); }
    int Linha(int fornecedor) {
        for (int l = 0; l < dialogo->Q_FornecedorGrid.RecordCount(); ++l)
            if (dialogo->DBTVFornecedor->CellValue(l, "CODIGO_FORNECEDOR").AsInteger() == fornecedor) return l;
        return -1;
    }

    TF_OrdemCompraDiretaEnviar* dialogo = nullptr;
    // A complaint from the script, such as a dialog nobody queued, becomes a test failure through
    // this callback.
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
    Impressora impressora;
    // Must stay below impressora: members are destroyed in reverse order, so the devices are
    // released while the printer they refer to still exists.
    report::ScopedDevices devices{impressora};
};

const QList<std::pair<int, int>> kDemo = {{2026, 11301}, {2026, 11302}, {2025, 11303}};

TEST_F(OrdemCompraEnviar, DemoRunQueuesTheMailOrdersWithTheirPdfsAndPrintsThePaperOrder) {
    // The buyer is an employee with an address of her own to send from.
    Sql("INSERT INTO \"TARVO_VEN.ENTIDADE\" (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (11399, 'ANA COMPRAS', '11399')");
    Sql("INSERT INTO \"TARVO_VEN.ENTIDADE_EMAIL\" (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) "
        "VALUES (1139901, 11399, 'ana@ventana.example', 'PE')");
    Sql("INSERT INTO \"TARVO_RH.FUNCIONARIO\" (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) VALUES (11399, 'ANA', 'DEMO', 11399)");
    TF_OrdemCompraDiretaEnviar& d = Abre(kDemo);
    // The company's address comes first and the buyer's own second. Hers is found through the
    // employee whose USERNAME is the session's user, DEMO.
    EXPECT_EQ(d.cmbRemetente->Items(), QStringList({"compras@ventana.example", "ana@ventana.example"}));
    EXPECT_EQ(d.B_Sair->Hint(), "Fechar a tela");
    ASSERT_EQ(d.Q_FornecedorGrid.RecordCount(), 3);
    QStringList grade;
    for (int l = 0; l < 3; ++l)
        grade << d.DBTVFornecedor->CellText(l, Coluna("RAZAO_SOCIAL_FORNECEDOR")) + u'|' +
                     d.DBTVFornecedor->CellText(l, Coluna("FORMA_ENVIO")) + u'|' +
                     d.DBTVFornecedor->CellValue(l, "ENVIAR_ORDEM").AsString();
    EXPECT_EQ(grade, QStringList({"HORIZONTE|E-Mail|1", "GRAFICA PANTANAL LTDA|Impresso|1", "ARAGUAIA|Web|1"}));
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-snapshots"));
    EXPECT_TRUE(ui::SaveFormPng(d, QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/F_OrdemCompraDiretaEnviar.png")));

    d.cmbRemetente->SetItemIndex(1);
    // The change handler is called explicitly, as it would run after a user's choice; the sender
    // checked further down depends on it.
    d.cmbRemetente->OnChange(d.cmbRemetente);
    // Both expectations are queued before the click, the question first and the preview after it.
    dialogs.ExpectMessage(kPergunta).Answer(ui::mrYes);
    QStringList paginas;
    Previa(true, &paginas);
    d.b_Enviar->Click();

    EXPECT_EQ(Chave(1), QList<int>({11302}));
    // The web supplier goes with the mail orders: the split is between paper and everything else,
    // not by the channel's exact name.
    EXPECT_EQ(Chave(2), QList<int>({11301, 11303}));
    EXPECT_TRUE(paginas.join(u' ').contains("11302"));
    EXPECT_EQ(impressora.impressoes, 1);
    const QList<QVariantList> fila = Fila();
    ASSERT_EQ(fila.size(), 2);
    // The year and the number written together: 2026 and 11301 give 202611301.
    EXPECT_EQ(fila[0][0], "202611301");
    EXPECT_EQ(fila[0][1], "vendas@horizonte.example;pedidos@horizonte.example");
    EXPECT_EQ(fila[0][2], "ana@ventana.example");
    EXPECT_TRUE(fila[0][3].toString().startsWith("Ordem de Compra 2026/11301 - ")) << fila[0][3].toString().toStdString();
    // A leftover angle bracket would mean that a tag of the subject's template was not replaced.
    EXPECT_FALSE(fila[0][3].toString().contains(u'<'));
    const QString mensagem = fila[0][4].toString();
    EXPECT_TRUE(mensagem.contains("Prezado(a) JULIANA,")) << mensagem.toStdString();
    // The buyer's contact in the text is still the company's address, although the mail goes out
    // from her own; choosing a sender changes REMETENTE, not the body.
    EXPECT_TRUE(mensagem.contains("para HORIZONTE. Anexo: ORDEM_COMPRA.PDF. Comprador(a): ANA COMPRAS compras@ventana.example"))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("https://cotacao.ventana.example"));
    EXPECT_EQ(fila[0][5], "ORDEM_COMPRA.PDF");
    EXPECT_EQ(fila[1][0], "202511303") << "the order of 2025 goes with its own year";
    EXPECT_EQ(fila[1][1], "") << "a supplier without purchasing addresses is queued with no recipient";
    const QList<QVariantList> anexos = Linhas(QStringLiteral("SELECT ANEXO FROM TARVO.NOTIFICACAO_ANEXO ORDER BY ID_NOTIFICACAO"));
    ASSERT_EQ(anexos.size(), 2);
    EXPECT_TRUE(anexos[0][0].toString().startsWith("%PDF"));
    EXPECT_EQ(Enviadas(), QStringList({"2025/11303", "2026/11301", "2026/11302"}));
}

TEST_F(OrdemCompraEnviar, ASentOrderStaysUnmarkedUntilTheSuppliersBoxChangesAndAPaperSwitchGoesToThePreview) {
    // A second order for supplier 11301, already sent, so that one grid row stands for two orders
    // in different states.
    Sql("INSERT INTO \"TARVO_MAT.ORDEM_COMPRA\" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
        "DIRETA, ENVIADA, APROVADO) VALUES (2026, 11304, 27, 11301, 1, 1, 'S')");
    TF_OrdemCompraDiretaEnviar& d = Abre({{2026, 11301}, {2026, 11304}});
    ASSERT_EQ(d.Q_FornecedorGrid.RecordCount(), 1);
    EXPECT_EQ(d.Q_FornecedorGrid.FieldByName("ENVIAR_ORDEM").AsInteger(), 1) << "one of its orders is unsent";
    // Reads one mark per order from Q_Fornecedor, while the grid has one row per supplier. It
    // moves the dataset's cursor to the end.
    const auto marcas = [&d] {
        QList<int> m;
        for (d.Q_Fornecedor.First(); !d.Q_Fornecedor.Eof(); d.Q_Fornecedor.Next())
            m << d.Q_Fornecedor.FieldByName("ENVIAR_ORDEM").AsInteger();
        return m;
    };
    EXPECT_EQ(marcas(), QList<int>({1, 0}));
    ASSERT_TRUE(d.DBTVFornecedor->WriteCell(0, Coluna("ENVIAR_ORDEM"), int(Qt::Unchecked)));
    EXPECT_EQ(marcas(), QList<int>({0, 0}));
    ASSERT_TRUE(d.DBTVFornecedor->WriteCell(0, Coluna("ENVIAR_ORDEM"), int(Qt::Checked)));
    // The box applies to each of the supplier's orders, so ticking it again also marks the one
    // already sent: the marks go from 1, 0 through 0, 0 to 1, 1.
    EXPECT_EQ(marcas(), QList<int>({1, 1}));

    ASSERT_TRUE(d.DBTVFornecedor->WriteCell(0, Coluna("FORMA_ENVIO"), QStringLiteral("Impresso")));
    QStringList paginas;
    Previa(true, &paginas);
    d.b_Enviar->Click();  // no e-mail order: no question
    // The channel switched in the grid moves both orders from mail to paper, which is why no
    // question is queued before the click.
    EXPECT_EQ(Chave(1), QList<int>({11301, 11304}));
    EXPECT_TRUE(Chave(2).isEmpty());
    EXPECT_TRUE(Fila().isEmpty());
    EXPECT_EQ(Enviadas(), QStringList({"2026/11301", "2026/11304"}));
    EXPECT_EQ(Linhas("SELECT FORMA_ENVIO_COTACAO FROM TARVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 11301")[0][0], "E")
        << "the grid's channel is never written to the supplier";
}

TEST_F(OrdemCompraEnviar, NoToTheMailQuestionStillShowsThePaperOrdersOfEveryYearAndAnUnprintedOneStaysUnsent) {
    // Turns the order of 2025 into a paper one, which leaves 11301 as the sole mail order and
    // gives the paper pass two years to cover.
    Sql("UPDATE \"TARVO_MAT.FORNECEDOR\" SET FORMA_ENVIO_COTACAO = 'F' WHERE CODIGO_FORNECEDOR = 11303");
    TF_OrdemCompraDiretaEnviar& d = Abre(kDemo);
    dialogs.ExpectMessage(kPergunta).Answer(ui::mrNo);
    QStringList de2026, de2025;
    // One preview per year, 2026 before 2025. The first is closed without printing and the second
    // printed, so the two orders must end up in different states.
    Previa(false, &de2026);
    Previa(true, &de2025);
    d.b_Enviar->Click();
    EXPECT_TRUE(de2026.join(u' ').contains("11302"));
    EXPECT_TRUE(de2025.join(u' ').contains("11303")) << "the paper order of the other year is shown too";
    EXPECT_TRUE(Fila().isEmpty());
    EXPECT_EQ(Enviadas(), QStringList({"2025/11303"})) << "the mail order unsent; 11302 shown but never printed";
}

// A mail the queue could not take whole leaves its order unsent; the run goes on.
TEST_F(OrdemCompraEnviar, AnOrderWhoseMailTheQueueRefusedStaysUnsentAndTheRunGoesOn) {
    // Fails the insert of the attachment, which comes after the message is in the queue, so the
    // messages stay behind without their files.
    Sql("CREATE TRIGGER anexo_recusado BEFORE INSERT ON \"TARVO.NOTIFICACAO_ANEXO\" "
        "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    TF_OrdemCompraDiretaEnviar& d = Abre({{2026, 11301}, {2025, 11303}});
    dialogs.ExpectMessage(kPergunta).Answer(ui::mrYes);
    // Two messages for each of the two orders: the second pair proves that the first failure did
    // not stop the run.
    for (int i = 0; i < 2; ++i) {
        dialogs.ExpectMessage();  // the queue's own
        dialogs.ExpectMessage(U("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."));
    }
    d.b_Enviar->Click();
    EXPECT_EQ(Fila().size(), 2) << "the messages were queued before their attachments failed";
    EXPECT_TRUE(Enviadas().isEmpty());
}

// The stored texts are Spanish; every show puts the three Portuguese ones back.
TEST_F(OrdemCompraEnviar, ShowingSetsTheCloseHintMenuCaptionAndChannelTitleOverTheSpanishTexts) {
    U_DataModule_Library::TDataModule_Library modulo;
    // The language is read through this global, so it must be set and switched to Spanish before
    // the dialog is constructed. It points to a local object and has to be cleared before the test
    // returns.
    U_DataModule_Library::DataModule_Library = &modulo;
    modulo.siLangDispatcher_Main.SetActiveLanguage(ui::LangDispatcher::Spanish);
    dialogo = new TF_OrdemCompraDiretaEnviar;
    EXPECT_EQ(dialogo->B_Sair->Hint(), "Cerra la pantalla");
    EXPECT_EQ(dialogo->Sair1->Caption(), "&Salir");
    // Not one of the three texts put back on show, so it serves to confirm that the Spanish set
    // was really loaded.
    EXPECT_EQ(dialogo->b_SelecionarTodos->Hint(), "Seleccionar todos los proveedores");
    dialogo->OnShow(dialogo);
    EXPECT_EQ(dialogo->B_Sair->Hint(), "Fechar a tela");
    EXPECT_EQ(dialogo->Sair1->Caption(), "&Sair");
    EXPECT_EQ(dialogo->DBTVFornecedor->ColumnByField("FORMA_ENVIO")->Title(), "Formato Envio");
    dialogo->Free();
    dialogo = nullptr;
    U_DataModule_Library::DataModule_Library = nullptr;
}

// The size limit in Mb against a file of the given bytes.
TEST_F(OrdemCompraEnviar, TheAttachmentLimitLeavesOutOnlyAFileLargerThanIt) {
    struct Caso {
        const char* limite;
        qint64 bytes;
        // One Mb counts as 1048576 bytes: a file of exactly that size is attached and one byte
        // more leaves it out. A null limit acts like 0, under which even 10 bytes are too many.
        bool anexado;
    } casos[] = {{"NULL", 10, false}, {"0", 10, false}, {"1", 1048576, true}, {"1", 1048577, false}};
    QTemporaryDir pasta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.limite) + " Mb, " + std::to_string(c.bytes) + " bytes");
        Sql(QStringLiteral("UPDATE \"TARVO_MAT.PARAMETRO_MATERIAIS\" SET TAMANHO_MAXIMO_ANEXO = %1 WHERE CODIGO_EMPRESA = 27")
                .arg(c.limite));
        // Empties attachments and queue, so that the counts below belong to this case alone.
        Sql("DELETE FROM \"TARVO.NOTIFICACAO_ANEXO\"");
        Sql("DELETE FROM \"TARVO.NOTIFICACAO\"");
        const QString arquivo = pasta.filePath("ORDEM_COMPRA.PDF");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.bytes, 'x'));
        f.close();
        TF_OrdemCompraDiretaEnviar& d = Abre({{2026, 11301}});
        // GerarNotificacao is called directly and not through the send button, so the test has to
        // stand on the order's row itself.
        d.Q_Fornecedor.First();
        U_NotifyXE::TEntidade entidade;
        entidade.idEntidade = 11301;
        // Filled in beforehand with the file's name. When the file is left out the tag must be
        // emptied again, or the text would announce an attachment the mail lacks.
        entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QStringLiteral("ORDEM_COMPRA.PDF"));
        if (!c.anexado)
            dialogs.ExpectMessage(U("ATENÇÃO: Cada arquivo anexado deverá ter no máximo ") +
                                  (QString::fromLatin1(c.limite) == "NULL" ? "0" : c.limite) +
                                  " Mb.\rOs Arquivos abaixo não serão anexados.\rArquivo: ORDEM_COMPRA.PDF Ordem Compra: 11301");
        // True even without the file: an oversized attachment is reported to the user but does not
        // count as a failed notification.
        EXPECT_TRUE(d.GerarNotificacao(entidade, arquivo));
        EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TARVO.NOTIFICACAO_ANEXO")[0][0].toInt(), c.anexado ? 1 : 0);
        const QList<QVariantList> fila = Fila();
        ASSERT_EQ(fila.size(), 1) << "queued with or without the file";
        EXPECT_TRUE(fila[0][4].toString().contains(c.anexado ? "Anexo: ORDEM_COMPRA.PDF." : "Anexo: ."))
            << fila[0][4].toString().toStdString();
        dialogo->Free();
        // Cleared because TearDown frees whatever this points to, and the next pass may stop at an
        // assertion before it opens a new dialog.
        dialogo = nullptr;
    }
}

TEST_F(OrdemCompraEnviar, MissingMailDataAbortAtThatOrderKeepingTheEarlierOnesQueuedAndSent) {
    // A second company whose materials parameters name no order text.
    Sql("INSERT INTO \"TARVO_MAT.PARAMETRO_MATERIAIS\" (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA) VALUES (11399, 25)");
    Sql("INSERT INTO \"TARVO_MAT.ORDEM_COMPRA\" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
        "DIRETA, ENVIADA, APROVADO) VALUES (2026, 11306, 25, 11301, 1, 0, 'S')");
    // The order matters: 11301 is complete, 11306 lacks its text, and 11302 is on paper. The abort
    // at the second must leave the first done and keep the third from being shown, so no preview
    // is queued.
    TF_OrdemCompraDiretaEnviar& d = Abre({{2026, 11301}, {2026, 11306}, {2026, 11302}});
    dialogs.ExpectMessage(kPergunta).Answer(ui::mrYes);
    dialogs.ExpectMessage(U("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
                            "Materiais. Por favor verifique."));
    d.b_Enviar->Click();  // the abort ends the run at the handler
    ASSERT_EQ(Fila().size(), 1);
    EXPECT_EQ(Fila()[0][0], "202611301");
    // The first order is marked as soon as its mail is queued, not at the end of the run;
    // otherwise it would be queued again next time.
    EXPECT_EQ(Enviadas(), QStringList({"2026/11301"})) << "the aborted order and the paper one stay unsent";
}

// Each case adds its fault to the ones before it: a blank sender, then no
// notification process, then no materials parameters at all.
TEST_F(OrdemCompraEnviar, TheCauseOfMissingMailDataIsNamed) {
    struct Caso {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"UPDATE \"TARVO.PROCESSO_NOTIFICACAO\" SET REMETENTE_DEFAULT = ' '",
         "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique."},
        {"DELETE FROM \"TARVO.PROCESSO_NOTIFICACAO\"",
         "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique."},
        {"DELETE FROM \"TARVO_MAT.PARAMETRO_MATERIAIS\" WHERE CODIGO_EMPRESA = 27",
         "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa."},
    };
    // The order of the cases is part of the test, since nothing is undone between them. In the
    // last one the process is missing as well, and the message about the parameters still wins.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        // The statements are plain ASCII, so Latin-1 is enough here; the accented messages go
        // through U.
        Sql(QString::fromLatin1(c.sql));
        TF_OrdemCompraDiretaEnviar& d = Abre({{2026, 11301}});
        dialogs.ExpectMessage(kPergunta).Answer(ui::mrYes);
        dialogs.ExpectMessage(U(c.mensagem));
        d.b_Enviar->Click();  // the abort ends the run at the handler
        EXPECT_TRUE(Fila().isEmpty());
        EXPECT_TRUE(Enviadas().isEmpty());
        dialogo->Free();
        dialogo = nullptr;
    }
}

// From the order list: the approved order printed from the preview is marked
// sent and the list's row waits for its goods.
using OrdemCompraEnviarDaLista = OrdemCompraFixture;

TEST_F(OrdemCompraEnviarDaLista, AnApprovedOrderPrintedFromThePreviewWaitsForItsGoods) {
    // Supplier 11302 receives on paper, so the order goes to the preview and no mail question has
    // to be answered.
    host->Connection().ExecuteNative(
        "UPDATE \"TARVO_MAT.ORDEM_COMPRA\" SET CODIGO_FORNECEDOR = 11302 WHERE NUMERO_ORDEM_COMPRA = 10303");
    host->Connection().ExecuteNative("UPDATE \"TARVO_MAT.ITEM_COMPRA\" SET APROVADO = 1 WHERE NUMERO_ORDEM_COMPRA = 10303");
    Impressora impressora;
    report::ScopedDevices devices{impressora};
    Abre(demo);
    ASSERT_TRUE(Marca(10303));
    // The list checks its current row as well as the marks before it sends, and the situation read
    // after the dialog closes is also this row's.
    Ordens().Locate("NUMERO_ORDEM_COMPRA", 10303);
    ASSERT_EQ(Campo("SITUACAO_COMPRA").AsString(), "Aprovado");
    dialogs.ExpectModal("F_OrdemCompraDiretaEnviar", [this](ui::Form& f) {
        // Queued from within the outer handler, because the preview opens during the click on
        // send, while the sending dialog is still on screen.
        dialogs.ExpectModal("CF_PreviewXE", [](ui::Form& p) {
            static_cast<U_Preview::TF_Preview&>(p).B_Imprime->Click();
            p.Close();
        });
        static_cast<TF_OrdemCompraDiretaEnviar&>(f).b_Enviar->Click();
        f.Close();
    });
    lista->btnEnviarOrdemCompra->Click();
    EXPECT_EQ(impressora.impressoes, 1);
    // Read without locating the order again: the list must have reloaded its data after the dialog
    // closed and still stand on the same row.
    EXPECT_EQ(Campo("SITUACAO_COMPRA").AsString().toStdString(), "Aguardando Recebimento");
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().Add("SELECT ENVIADA, DATA_ENVIO FROM TARVO_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 10303");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    EXPECT_EQ(q.Fields(1).AsDateTime(), QDateTime(demo.date(), QTime(0, 0))) << "the server's date, time cut";
}

}  // namespace
