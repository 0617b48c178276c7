// The e-mail queue on a database made as tarvo-host makes it: messages queued
// through Global_Library's own connection are there for the host's session.
#include <QFile>

#include "XeFixture.h"
#include "framework_xe/U_NotifyXE.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

// Adds nothing to the base; it only gives these tests a suite name of their own.
class NotifyXEEndToEnd : public XeDatabase {};

TEST_F(NotifyXEEndToEnd, TwoMessagesQueuedOnTheLibrarysConnectionAreReadBackOnDataBase) {
    // A message box that no test step expects becomes a test failure with its text.
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    // Sets up the library and its connection, on which the form writes, so it has to come before
    // notificar.
    Prepare();
    // The zero byte and the bytes above 0x7F would be cut off or altered if the attachment were
    // handled as text. QByteArrayLiteral takes its length from the literal, so what follows the
    // zero is kept.
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n\0\x80\xff fim");
    QFile file(folder.filePath("ORDEM_COMPRA.PDF"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // Closing writes out the buffered bytes before the form opens the file by its path.
    file.close();

    // The final 0 ties the attachment to no particular addressee, so both messages carry it. They
    // hold only its address, so it has to live until notificar returns.
    U_NotifyXE::TAnexo order{QStringLiteral("ORDEM_COMPRA.PDF"), file.fileName(), {}, 0};
    std::vector<std::unique_ptr<U_NotifyXE::TNotificacoes>> messages;
    for (const char* to : {"um@example.com", "dois@example.com"}) {
        auto m = std::make_unique<U_NotifyXE::TNotificacoes>();
        m->destinatario = QString::fromLatin1(to);
        m->assunto = QStringLiteral("Ordem de compra");
        m->mensagem = QStringLiteral("Para <EMAIL>: <LISTA_ANEXO>");
        m->Entidade->adicionarTag(QStringLiteral("<EMAIL>"), QString::fromLatin1(to));
        // The tag is left empty here, and the form puts the names of the attachments in its place,
        // as the expected rows show.
        m->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        m->ListaAnexos = {&order};
        m->codigoEmpresa = 27;
        messages.push_back(std::move(m));
    }
    U_NotifyXE::TF_NotifyXE form;
    ASSERT_TRUE(form.notificar({messages[0].get(), messages[1].get()}));

    // Reads on the host's connection and not on the one the form wrote with.
    db::Query read(dataBase);
    // The join returns one row per attachment, so two messages with one file each give two rows,
    // in the order they were queued.
    read.SQL().SetText(QStringLiteral(
        "select n.destinatario, n.mensagem, n.usuario_criacao, a.nome_arquivo, a.anexo "
        "from tarvo.notificacao n, tarvo.notificacao_anexo a "
        "where a.id_notificacao = n.id_notificacao order by n.id_notificacao"));
    read.Open();
    QStringList rows;
    for (; !read.Eof(); read.Next()) {
        rows << read.FieldByName("DESTINATARIO").AsString() + u'|' + read.FieldByName("MENSAGEM").AsString() + u'|' +
                    read.FieldByName("USUARIO_CRIACAO").AsString() + u'|' + read.FieldByName("NOME_ARQUIVO").AsString();
        EXPECT_EQ(read.FieldByName("ANEXO").AsBytes(), pdf);
    }
    EXPECT_EQ(rows, QStringList({"um@example.com|Para um@example.com: ORDEM_COMPRA.PDF|DEMO|ORDEM_COMPRA.PDF",
                                 "dois@example.com|Para dois@example.com: ORDEM_COMPRA.PDF|DEMO|ORDEM_COMPRA.PDF"}));
}

}  // namespace
