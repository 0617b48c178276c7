// The SMTP client against the tests' own server on 127.0.0.1: what arrives
// (envelope, headers, body, attachment bytes), when it logs in, and that a
// connection marked secure says nothing, least of all a password, before TLS
// with a verified certificate is up.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/net/Smtp.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/TestCertificates.h"

namespace {

using testsupport::SmtpTestServer;

// Keeps an attachment on disk and its bytes in memory, and builds the options and message that
// each test starts from and then alters.
class Smtp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        anexo = pasta.filePath(QStringLiteral("Invoice VT-2701.pdf"));
        // 7 and 256 share no factor, so the first 256 bytes already take every value, zero and
        // line breaks included. Any text conversion on the way would show in the comparison.
        for (int i = 0; i < 3000; ++i) bytes.append(char(i * 7 % 256));
        // The file is closed when SetUp returns, so its content is on disk before a test sends it.
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Plain connection without login; tests that need either set it on the copy they get. The
    // five-second limits keep a silent server from holding up the run.
    net::SmtpOptions Opcoes(const SmtpTestServer& s) const {
        net::SmtpOptions o;
        o.host = QStringLiteral("127.0.0.1");
        o.port = s.Port();
        o.connectTimeoutMs = 5000;
        o.answerTimeoutMs = 5000;
        return o;
    }
    net::SmtpMessage Mensagem() const {
        net::SmtpMessage m;
        m.from = QStringLiteral("vendas@ventana.example");
        // Two recipients in one field, parted by a semicolon and a space: they must become two
        // envelope recipients and one To header.
        m.to = QStringLiteral("compras@cliente.example; logistica@cliente.example");
        // The accents and the dash are outside ASCII, so the subject has to travel encoded and the
        // comparison covers its decoding too.
        m.subject = QStringLiteral("Documentos de exportação – invoice VT-2701/26");
        m.body = QStringLiteral("Prezados,\nseguem os documentos do embarque.\nAtenção às datas.\n");
        m.attachment = anexo;
        return m;
    }

    QTemporaryDir pasta;
    QString anexo;
    QByteArray bytes;
};

TEST_F(Smtp, TheMessageArrivesWithItsEnvelopeHeadersBodyAndAttachmentBytes) {
    SmtpTestServer s;
    net::SendMail(Opcoes(s), Mensagem());
    const auto msgs = s.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& m = msgs[0];
    EXPECT_EQ(m.from, "vendas@ventana.example");
    EXPECT_EQ(m.rcpt, (std::vector<QByteArray>{"compras@cliente.example", "logistica@cliente.example"}));
    EXPECT_EQ(m.Header("Subject"), Mensagem().subject);
    EXPECT_EQ(m.Header("From"), "<vendas@ventana.example>");
    EXPECT_EQ(m.Header("To"), "<compras@cliente.example>, <logistica@cliente.example>");
    EXPECT_FALSE(m.Header("Date").isEmpty());
    EXPECT_EQ(m.Body(), Mensagem().body);
    EXPECT_TRUE(m.BodyType().startsWith("text/plain; charset=UTF-8")) << m.BodyType().toStdString();
    EXPECT_EQ(m.AttachmentName(), "Invoice VT-2701.pdf");
    EXPECT_EQ(m.Attachment(), bytes);
    // Opcoes does not ask for a login, so none may be tried.
    EXPECT_FALSE(s.Commands().contains("AUTH"));
}

// An independent reader (Python's email package) takes the message: a
// Message-ID it parses without defects, a different one per message, and each
// attachment under its real type with its name and bytes.
TEST_F(Smtp, AnIndependentParserReadsTheMessageIdAndEachAttachmentsType) {
    // The base system's interpreter: a version manager's shim on the PATH starts slowly.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty()) << "python3 is part of the base system";
    // "Planilha.ODS" checks that the extension's case does not matter, and "dados.bin" that an
    // extension without a type of its own falls back to the generic one.
    const struct {
        const char* arquivo;
        const char* tipo;
    } casos[] = {
        {"Invoice VT-2701.pdf", "application/pdf"},
        {"Contrato.odt", "application/vnd.oasis.opendocument.text"},
        {"Planilha.ODS", "application/vnd.oasis.opendocument.spreadsheet"},
        {"dados.bin", "application/octet-stream"},
    };
    // One line per message: its Message-ID, the defects found in it, whether
    // the Date parses, then the attachment's type, name and SHA-256.
    const QString leitor = pasta.filePath(QStringLiteral("le.py"));
    {
        QFile f(leitor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The strict policy raises an error on a parsing defect, which ends the script with a
        // nonzero exit code. A good line reads "<id> 0 True 1 | application/pdf|Invoice
        // VT-2701.pdf|hash".
        f.write(R"(import sys, hashlib, email
from email import policy
for nome in sys.argv[1:]:
    m = email.message_from_binary_file(open(nome, 'rb'), policy=policy.strict)
    mid = m['Message-ID']
    a = list(m.iter_attachments())
    print(mid, len(mid.defects), m['Date'].datetime is not None, len(a), '|',
          ' '.join('%s|%s|%s' % (x.get_content_type(), x.get_filename(), hashlib.sha256(x.get_content()).hexdigest())
                   for x in a))
)");
    }
    SmtpTestServer s;
    QStringList recebidas;
    for (const auto& c : casos) {
        auto msg = Mensagem();
        msg.attachment = pasta.filePath(QString::fromUtf8(c.arquivo));
        // The first file exists since SetUp and the others are copies of it, so one hash serves
        // for all four.
        ASSERT_TRUE(QFile::exists(msg.attachment) || QFile::copy(anexo, msg.attachment));
        net::SendMail(Opcoes(s), msg);
        // The number is the list's size before the file is added: recebida0.eml to recebida3.eml,
        // in the order of casos.
        recebidas << pasta.filePath(QStringLiteral("recebida%1.eml").arg(recebidas.size()));
        QFile f(recebidas.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.Messages().back().data);
    }
    QProcess p;
    p.start(python, QStringList{leitor} + recebidas);
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n');
    // The loop below indexes both lists up to 3, so a wrong number of lines must stop the test
    // here.
    ASSERT_EQ(linhas.size(), 4) << linhas.join(u'\n').toStdString();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    QStringList ids;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].arquivo);
        // Field 0 is the Message-ID, which holds no space; fields 1 to 4 are the defect count, the
        // date check, the attachment count and the bar.
        const QString id = linhas[i].section(u' ', 0, 0);
        // The part after the @ is the domain of the sender's address.
        EXPECT_TRUE(id.startsWith(u'<') && id.endsWith(QStringLiteral("@ventana.example>"))) << id.toStdString();
        EXPECT_EQ(linhas[i].section(u' ', 1, 4), QStringLiteral("0 True 1 |")) << "no defects, the Date parses, one attachment";
        // Taken from field 5 to the end, not as one field, because "Invoice VT-2701.pdf" has a
        // space in it.
        EXPECT_EQ(linhas[i].section(u' ', 5),
                  QStringLiteral("%1|%2|%3").arg(QString::fromLatin1(casos[i].tipo), QString::fromUtf8(casos[i].arquivo), hash));
        ids << id;
    }
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 4) << "one Message-ID per message";
}

// Line breaks in a user's text cannot add a header or a recipient.
TEST_F(Smtp, ALineBreakInTheSubjectAddsNoHeader) {
    SmtpTestServer s;
    auto msg = Mensagem();
    // The text after the break would be a header line of its own if it were copied as it is. The
    // break must become one space, with the rest still part of the subject.
    msg.subject = QStringLiteral("Documentos\r\nBcc: intruso@fora.example");
    net::SendMail(Opcoes(s), msg);
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_TRUE(s.Messages()[0].Header("Bcc").isEmpty());
    EXPECT_EQ(s.Messages()[0].Header("Subject"), "Documentos Bcc: intruso@fora.example");
    // The two recipients of Mensagem, and not the address in the subject.
    EXPECT_EQ(s.Messages()[0].rcpt.size(), 2u);
}

TEST_F(Smtp, AddressesThatCouldChangeTheDialogueAreRefusedBeforeConnecting) {
    SmtpTestServer s;
    // In order: no address, separators only, no @, a line break that would start a second RCPT
    // command, and a space inside an address.
    for (const char* para : {"", " ; ", "sem-arroba", "a@b.example>\r\nRCPT TO:<c@d.example", "a b@c.example"}) {
        auto msg = Mensagem();
        msg.to = QString::fromLatin1(para);
        EXPECT_THROW(net::SendMail(Opcoes(s), msg), net::SmtpError) << para;
    }
    // The one server serves all five cases, so an empty dialogue shows that none of them got as
    // far as a command.
    EXPECT_TRUE(s.Dialogue().empty());
}

// The login goes only where the server asks for one, and a refused login
// sends nothing and names no password.
TEST_F(Smtp, TheLoginIsSentOnlyWhenTheServerAsksAndARefusalSendsNothing) {
    {
        // This server offers no login. The message must still go out although the options carry a
        // user and password.
        SmtpTestServer semAuth;
        auto o = Opcoes(semAuth);
        o.authenticate = true;
        o.user = QStringLiteral("vendas@ventana.example");
        o.password = QStringLiteral("s3gredo!");
        net::SendMail(o, Mensagem());
        EXPECT_FALSE(semAuth.Commands().contains("AUTH"));
        EXPECT_EQ(semAuth.Messages().size(), 1u);
    }
    SmtpTestServer::Options so;
    so.auth = true;
    so.user = QStringLiteral("vendas@ventana.example");
    so.password = QStringLiteral("s3gredo!");
    {
        SmtpTestServer comAuth(so);
        auto o = Opcoes(comAuth);
        o.authenticate = true;
        o.user = so.user;
        o.password = so.password;
        net::SendMail(o, Mensagem());
        EXPECT_TRUE(comAuth.Commands().contains("AUTH"));
        EXPECT_EQ(comAuth.Messages().size(), 1u);
    }
    SmtpTestServer recusa(so);
    auto o = Opcoes(recusa);
    o.authenticate = true;
    o.user = so.user;
    o.password = QStringLiteral("errada-123");
    try {
        net::SendMail(o, Mensagem());
        ADD_FAILURE() << "a refused login must fail";
    } catch (const net::SmtpError& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains("errada-123"));
        // The error does name the server and port, so the user can tell which connection was
        // refused.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("127.0.0.1:%1").arg(recusa.Port())));
    }
    EXPECT_TRUE(recusa.Messages().empty());
    // The client must stop at the refusal, before it offers any content.
    EXPECT_FALSE(recusa.Commands().contains("DATA"));
}

// Adds certificates to the plain fixture, with server and client settings that agree on the login,
// so that the TLS setup is what decides each outcome.
class SmtpSeguro : public Smtp {
protected:
    // startTls only decides whether the server offers STARTTLS; the certificate, key and login are
    // set either way.
    SmtpTestServer::Options Tls(bool startTls) const {
        SmtpTestServer::Options so;
        so.startTls = startTls;
        so.certificate = certificados.ServerCertificate();
        so.key = certificados.ServerKey();
        so.auth = true;
        so.user = QStringLiteral("vendas@ventana.example");
        so.password = QStringLiteral("s3gredo!");
        return so;
    }
    // The ca argument names the certificate file the client trusts, and the tests vary it to make
    // verification succeed or fail.
    net::SmtpOptions Seguro(const SmtpTestServer& s, const QString& ca) const {
        auto o = Opcoes(s);
        o.secure = true;
        o.authenticate = true;
        o.user = QStringLiteral("vendas@ventana.example");
        o.password = QStringLiteral("s3gredo!");
        o.caFile = ca;
        return o;
    }
    testsupport::TestCertificates certificados;
};

TEST_F(SmtpSeguro, StartTlsWithAVerifiedCertificateCarriesTheLoginAndTheMessage) {
    SmtpTestServer s(Tls(true));
    net::SendMail(Seguro(s, certificados.ServerCertificate()), Mensagem());
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Attachment(), bytes);
    bool viuAuth = false;
    for (const auto& l : s.Dialogue()) {
        if (l.text.startsWith("AUTH")) viuAuth = true;
        // EHLO and STARTTLS have to come before encryption. EHLO is exempt throughout, since the
        // client greets again once TLS is up.
        if (!l.text.startsWith("EHLO") && !l.text.startsWith("STARTTLS")) {
            EXPECT_TRUE(l.tls) << "in clear: " << l.text.toStdString();
        }
    }
    // Without this the loop would also pass for a client that never logged in.
    EXPECT_TRUE(viuAuth);
}

TEST_F(SmtpSeguro, OnTheSmtpsPortTlsStartsWithTheFirstByte) {
    auto so = Tls(false);
    so.implicitTls = true;
    SmtpTestServer s(so);
    auto o = Seguro(s, certificados.ServerCertificate());
    // The test server's port is not the standard one, so the option is set to it and the client
    // takes this connection for SMTPS.
    o.smtpsPort = s.Port();
    net::SendMail(o, Mensagem());
    ASSERT_EQ(s.Messages().size(), 1u);
    for (const auto& l : s.Dialogue()) EXPECT_TRUE(l.tls) << "in clear: " << l.text.toStdString();
    EXPECT_FALSE(s.Commands().contains("STARTTLS"));
}

// A server without TLS, or with a certificate that does not verify, hears
// neither the login nor the message.
TEST_F(SmtpSeguro, WithoutVerifiedTlsNothingIsSaidPastTheGreeting) {
    struct Caso {
        const char* nome;
        bool startTls;
        bool confiavel;
    };
    // The first case trusts the right certificate but gets no STARTTLS offer, and must not go on
    // in clear. The second gets the offer but trusts only the client's certificate, so the
    // server's does not verify.
    for (const Caso& c : {Caso{"no STARTTLS", false, true}, Caso{"untrusted certificate", true, false}}) {
        SmtpTestServer s(Tls(c.startTls));
        const QString ca = c.confiavel ? certificados.ServerCertificate() : certificados.ClientCertificate();
        EXPECT_THROW(net::SendMail(Seguro(s, ca), Mensagem()), net::SmtpError) << c.nome;
        const QStringList cmds = s.Commands();
        EXPECT_FALSE(cmds.contains("AUTH")) << c.nome;
        EXPECT_FALSE(cmds.contains("MAIL")) << c.nome;
        EXPECT_FALSE(s.Received("s3gredo")) << c.nome;
        EXPECT_TRUE(s.Messages().empty()) << c.nome;
    }
}

TEST(SmtpHeaders, NonAsciiTextsBecomeEncodedWordsThatSplitNoCharacter) {
    EXPECT_EQ(net::EncodedHeader(QStringLiteral("Invoice 12")), "Invoice 12");
    // 43 characters but 85 bytes in UTF-8, which make 116 characters of base64: too long for one
    // encoded word, so the text must be split.
    const QString longo = QString(40, QChar(0x00E7)) + QStringLiteral("ção");
    const QByteArray e = net::EncodedHeader(longo);
    QByteArray juntos;
    for (const QByteArray& linha : e.split('\n')) {
        const QByteArray w = linha.trimmed();
        // 75 is the limit for an encoded word. Less the 12 characters of framing it leaves room
        // for 60 of base64, or 45 bytes. That would cut the 23rd two-byte character in half, so a
        // word has to end earlier.
        EXPECT_LE(w.size(), 75);
        ASSERT_TRUE(w.startsWith("=?UTF-8?B?") && w.endsWith("?=")) << w.toStdString();
        // Drops the 10 characters of "=?UTF-8?B?" and the 2 of "?=".
        const QByteArray parte = QByteArray::fromBase64(w.mid(10, w.size() - 12));
        // Decoding puts a replacement character in place of a cut sequence, so a word that ends
        // inside a character does not convert back to the same bytes.
        EXPECT_TRUE(QString::fromUtf8(parte).toUtf8() == parte) << "a word ends inside a character";
        juntos += parte;
    }
    EXPECT_EQ(QString::fromUtf8(juntos), longo);
}

}  // namespace
