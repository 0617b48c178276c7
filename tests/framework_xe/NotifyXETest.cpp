// The e-mail queue: personalised messages and their attachments written as rows
// for the sending service, on Global_Library's connection.
#include <QFile>
#include <QTemporaryDir>

#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_NotifyXE.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_NotifyXE::TAnexo;
using U_NotifyXE::TEntidade;
using U_NotifyXE::TF_NotifyXE;
using U_NotifyXE::TNotificacoes;
using U_NotifyXE::TTag;

// These texts come before the cause in the message shown, and they tell a failed message from a
// failed attachment.
const QString kErroNotificacao = QStringLiteral("Erro ao gerar Notificação. Erro: ");
const QString kErroAnexo = QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ");

// Lets the form write through the library and reads the rows back through fx, both on the same
// database connection.
class NotifyXE : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // Every file of the tests goes into this folder, so the set-up stops here if it could not
        // be created.
        ASSERT_TRUE(folder.isValid());
        library.DBXConnection.Attach(fx.Connection());
    }

    // Writes a file into the temporary folder and returns its full path. The QFile closes when it
    // goes out of scope, so the bytes are on disk before a test uses the path.
    QString File(const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // A complete message for one addressee, whose id decides which attachments go with it. The
    // subject says <NUMERO> and the text <numero>, while the tag is given once in capitals, so
    // both depend on the search ignoring case.
    std::unique_ptr<TNotificacoes> Message(const char* to, int entity) {
        auto m = std::make_unique<TNotificacoes>();
        m->remetente = QStringLiteral("compras@frigorifico.example");
        m->destinatario = QString::fromLatin1(to);
        m->assunto = QStringLiteral("Ordem <NUMERO>");
        m->mensagem = QStringLiteral("Segue a ordem <numero>.");
        m->tabela = QStringLiteral("TARVO_MAT.ORDEM_COMPRA");
        m->chave = 4711;
        m->codigoEmpresa = 27;
        m->idProcesso = 3;
        m->Entidade->idEntidade = entity;
        m->Entidade->adicionarTag(QStringLiteral("<NUMERO>"), QStringLiteral("4711"));
        return m;
    }
    // One column of the message with this id. The column's name is put into the text because it
    // cannot be bound; the id is a parameter.
    db::Value Column(const char* column, int id) {
        db::Params p;
        p.Add(QStringLiteral("ID"), id);
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO.NOTIFICACAO" WHERE ID_NOTIFICACAO = :ID)")
                             .arg(QLatin1String(column)),
                         p);
    }
    // The attachments of a message, name and bytes, in the order written (their
    // ids come from one sequence).
    QList<QPair<QString, QByteArray>> Attachments(int id) {
        QList<QPair<QString, QByteArray>> rows;
        // The count covers the attachments of all messages, and walking from 1 to it finds every
        // row only while the ids have no gaps. If a failed attachment used up an id, the next one
        // would get 2 with a count of 1 and be missed here.
        const int last = fx.Count("TARVO.NOTIFICACAO_ANEXO");
        for (int a = 1; a <= last; ++a) {
            db::Params p;
            p.Add(QStringLiteral("ID"), id);
            p.Add(QStringLiteral("A"), a);
            const QString sql = QStringLiteral(
                R"(SELECT %1 FROM "TARVO.NOTIFICACAO_ANEXO" WHERE ID_NOTIFICACAO = :ID AND ID_NOTIFICACAO_ANEXO = :A)");
            const db::Value name = fx.Scalar(sql.arg(QStringLiteral("NOME_ARQUIVO")), p);
            // A null name is taken to mean that attachment a is not one of this message's, and it
            // is passed over.
            if (!name.IsNull()) rows.append({name.AsString(), fx.Scalar(sql.arg(QStringLiteral("ANEXO")), p).AsBytes()});
        }
        return rows;
    }
    using Rows = QList<QPair<QString, QByteArray>>;

    QTemporaryDir folder;
    U_Global_Library::TGlobal_Library library;
};

TEST(NotifyXEText, TagsReplaceEveryOccurrenceIgnoringCaseAndTheirValueLiterally) {
    // The tags are kept as a list of pairs and not as a map because their order is part of what is
    // tested.
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> tags;
        QString text;
        QString expected;
    };
    // The tags are applied one after the other, each to the result so far. With <A> to <B> and
    // then <B> to fim, "<A>" ends as "fim"; in the opposite order <B> finds nothing yet and "<B>"
    // remains. A value that holds its own placeholder is not searched again, otherwise it would
    // never end.
    const Case cases[] = {
        {"every occurrence, any case", {{"<NOME>", "Ana"}}, "<nome>, <NOME> e <Nome>", "Ana, Ana e Ana"},
        {"a value is not a pattern", {{"<V>", R"($1 \1 \ $&)"}}, "x<V>y", R"(x$1 \1 \ $&y)"},
        {"list order: a later tag sees the earlier result", {{"<A>", "<B>"}, {"<B>", "fim"}}, "<A>", "fim"},
        {"an earlier tag does not see a later one's value", {{"<B>", "fim"}, {"<A>", "<B>"}}, "<A>", "<B>"},
        {"a value holding its own placeholder", {{"<A>", "<A><A>"}}, "<A>", "<A><A>"},
        {"an empty placeholder replaces nothing", {{"", "x"}}, "abc", "abc"},
    };
    for (const Case& c : cases) {
        TEntidade entity;
        for (const auto& [variavel, valor] : c.tags) entity.adicionarTag(variavel, valor);
        EXPECT_EQ(TF_NotifyXE::SubstituiVariavelMensagem(entity.ListaTags, c.text), c.expected) << c.name;
    }
    EXPECT_EQ(TF_NotifyXE::SubstituiVariavelMensagem(TEntidade().ListaTags, "<A>"), "<A>") << "an addressee without tags";

    // The entity refers to this tag instead of copying it, so the later change to "2" is seen in
    // the result. For the same reason the tag must outlive the entity, which is why it is declared
    // first.
    TTag lent{QStringLiteral("<X>"), QStringLiteral("1")};
    TEntidade entity;
    entity.adicionarTag(lent);
    lent.valor = QStringLiteral("2");
    EXPECT_EQ(TF_NotifyXE::SubstituiVariavelMensagem(entity.ListaTags, "<X>"), "2") << "a lent tag is the caller's own";
}

TEST(NotifyXEText, FileSizesInTheirUnitWithTheLocalDecimalSeparator) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        qint64 size;
        const char* expected;
    };
    // Sparse files: the larger ones take no room on disk.
    const Case cases[] = {{1024, "1024 bytes"},       {1025, "1 Kb"},    {1536, "1,5 Kb"},
                          {1048576, "1024 Kb"},       {1572864, "1,5 Mb"}, {1073741825, "1 Gb"},
                          {3221225472LL, "3 Gb"}};
    // A unit changes only above 1024 of the one before: 1024 is still bytes and 1025 is already "1
    // Kb", while 1048576 remains "1024 Kb". 1572864 is one and a half times 1048576 and gives "1,5
    // Mb"; a whole number is shown without decimals.
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::number(c.size));
        QFile f(path);
        // resize sets the length without writing any content, which is all that a test of sizes
        // needs.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(c.size)) << c.size;
        f.close();
        EXPECT_EQ(TF_NotifyXE::TamanhoArquivoBytes(path), c.size);
        EXPECT_EQ(TF_NotifyXE::getTamanhoArquivoFormatado(path), c.expected) << c.size;
    }
    // A file that is not there has size -1, and the formatted text passes that number on in bytes
    // instead of raising an error.
    EXPECT_EQ(TF_NotifyXE::TamanhoArquivoBytes(folder.filePath("missing")), -1);
    EXPECT_EQ(TF_NotifyXE::getTamanhoArquivoFormatado(folder.filePath("missing")), "-1 bytes");
}

TEST_F(NotifyXE, AMessageIsPersonalisedAndCarriesOnlyItsAddresseesAttachments) {
    const QByteArray pdf = QByteArrayLiteral("%PDF-ordem\0\x01\xff");
    TAnexo order{QStringLiteral("ORDEM_COMPRA.PDF"), File("o.pdf", pdf), {}, 0};
    // The last value names the addressee an attachment is for. The message goes to 5, so 99 is
    // left out, while 0 above goes to everyone and 5 below matches.
    TAnexo other{QStringLiteral("OUTRA.PDF"), File("x.pdf", "outra"), {}, 99};
    TAnexo terms{QStringLiteral("CONDICOES.TXT"), File("c.txt", "condicoes"), {}, 5};
    auto m = Message("fornecedor@example.com", 5);
    m->mensagem = QStringLiteral("Ordem <NUMERO>. Anexos: <lista_anexo>");
    // Given with no value: the form fills in the names of the attachments that go with this
    // message.
    m->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    m->ListaAnexos = {&order, &other, &terms};

    TF_NotifyXE form;
    EXPECT_TRUE(form.notificar({m.get()}));

    // The names follow the order of the list, separated by "; ", and the other addressee's file is
    // missing here as well as in the rows.
    EXPECT_EQ(Column("MENSAGEM", 1).AsString(), "Ordem 4711. Anexos: ORDEM_COMPRA.PDF; CONDICOES.TXT");
    EXPECT_EQ(Column("ASSUNTO", 1).AsString(), "Ordem 4711");
    EXPECT_EQ(Attachments(1), Rows({{"ORDEM_COMPRA.PDF", pdf}, {"CONDICOES.TXT", "condicoes"}}));
    const std::pair<const char*, db::Value> columns[] = {
        {"ID_PROCESSO_NOTIFICACAO", 3}, {"TIPO", u"E"}, {"REMETENTE", u"compras@frigorifico.example"},
        {"DESTINATARIO", u"fornecedor@example.com"}, {"ENVIADO", 0}, {"TABELA", u"TARVO_MAT.ORDEM_COMPRA"},
        {"CHAVE", u"4711"}, {"CODIGO_EMPRESA", 27}, {"USUARIO_CRIACAO", u"DEMO"}};
    // Both sides are compared as text, so a number and the same digits in a text column count as
    // equal; the key 4711 is expected as "4711".
    for (const auto& [column, expected] : columns) EXPECT_EQ(Column(column, 1).AsString(), expected.AsString()) << column;
    // Midnight is expected because the column receives the day without the time.
    EXPECT_EQ(Column("DATA_CRIACAO", 1).AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0))) << "the server's day";
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(NotifyXE, AFailedMessageOrAttachmentIsShownTheRestIsWrittenAndTheResultIsFalse) {
    // The second message's id is taken already: its insert fails.
    fx.Insert("TARVO.NOTIFICACAO", {{"ID_NOTIFICACAO", 2}, {"ENVIADO", 1}});
    // This path is never created, so opening the file fails. It stands before the good attachment
    // to show that the loop goes on after a failure.
    TAnexo missing{QStringLiteral("SUMIU.PDF"), folder.filePath("sumiu.pdf"), {}, 0};
    TAnexo present{QStringLiteral("ORDEM.PDF"), File("o.pdf", "ordem"), {}, 0};
    // The messages are to take the ids 1, 2 and 3 in this order, so only the second meets the row
    // that is already there.
    auto first = Message("a@example.com", 1), second = Message("b@example.com", 2), third = Message("c@example.com", 3);
    first->ListaAnexos = {&missing, &present};
    // Two messages are announced: first the missing file of message 1, then the insert of message
    // 2.
    dialogs.ExpectMessage();
    dialogs.ExpectMessage();

    TF_NotifyXE form;
    EXPECT_FALSE(form.notificar({first.get(), second.get(), third.get()}));

    const QStringList shown = dialogs.Messages();
    // The texts are read by index below, so the test stops here if their number is wrong.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(kErroAnexo + QStringLiteral("Não foi possível abrir o arquivo"))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], kErroNotificacao + QStringLiteral("ORA-00001: unique constraint (TARVO.NOTIFICACAO_PK) violated"));
    EXPECT_EQ(dialogs.Shown()[1].type, ui::MsgDlgType::Error);
    EXPECT_EQ(Column("DESTINATARIO", 1).AsString(), "a@example.com") << "a failed attachment keeps its message";
    EXPECT_EQ(Attachments(1), Rows({{"ORDEM.PDF", "ordem"}})) << "and the next attachment is written";
    EXPECT_EQ(Column("ENVIADO", 2).AsInteger(), 1) << "the row already there is untouched";
    EXPECT_EQ(Column("DESTINATARIO", 3).AsString(), "c@example.com") << "the message after the failed one";

    // An empty list also gives false, so a true result means that at least one message was written
    // and none failed.
    EXPECT_FALSE(form.notificar({})) << "nothing queued";
}

TEST_F(NotifyXE, AFailureBeforeTheBlockEndsTheRoutineAndReachesTheCaller) {
    auto good = Message("a@example.com", 1), bad = Message("b@example.com", 2), after = Message("c@example.com", 3);
    // Text where Message puts the number 3. This goes wrong outside the part that turns errors
    // into a message box, so the exception leaves notificar.
    bad->idProcesso = QStringLiteral("processo");
    TF_NotifyXE form;
    EXPECT_THROW(form.notificar({good.get(), bad.get(), after.get()}), std::runtime_error);
    // The first message stays in the table although the call ended in an exception: earlier
    // messages are not taken back.
    EXPECT_EQ(fx.Count("TARVO.NOTIFICACAO"), 1) << "the message before it is queued, none after";
    // The caller gets the exception and the user sees nothing, unlike the failures in the test
    // above.
    EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
