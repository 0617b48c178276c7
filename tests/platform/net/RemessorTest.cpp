// The mail library's password protection under the installation key, and its
// send call's arguments against the tests' own SMTP server.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/net/Remessor.h"
#include "platform/sys/SealedText.h"
#include "platform/sys/Settings.h"
#include "tests/support/SmtpTestServer.h"
#include "tests/support/ScopedEnv.h"

namespace {

// The variable's name is derived from the library's own settings key, so the fixture sets the very
// setting that Remessor reads.
const QByteArray kVariavel = sys::Settings::EnvironmentName(QString::fromLatin1(Remessor::kChaveSenha)).toLatin1();
// 32 bytes of one value, as 44 characters of base64. kOutra has the same form with other bytes, so
// a failure under it comes from the key's value and not from its shape.
const QByteArray kChave = QByteArray(32, '\x5a').toBase64();
const QByteArray kOutra = QByteArray(32, '\x17').toBase64();

// Each test starts with kChave in the environment and changes it through ambiente. The Remessor
// calls are static, so the key is the only state these tests steer.
class SenhaProtegida : public ::testing::Test {
protected:
    testsupport::ScopedEnv ambiente{kVariavel.constData(), kChave.constData()};
};

TEST_F(SenhaProtegida, TheStoredFormIsNotThePasswordFitsAndOpensOnlyUnderItsKey) {
    const QString senha = QStringLiteral("Çaixa-Pôstal 2701!");
    const QString a = Remessor::Encrypt(senha), b = Remessor::Encrypt(senha);
    EXPECT_NE(a, b) << "a fresh nonce every time";
    EXPECT_FALSE(a.contains(senha));
    EXPECT_LE(a.size(), Remessor::kTextoCurto);
    EXPECT_EQ(Remessor::Decrypt(a), senha);
    EXPECT_EQ(Remessor::Decrypt(b), senha);
    // Under another key, changed, or not protected by this library: empty.
    QString mudada = a;
    // The replacement depends on the character found, so the text differs from the original even
    // when an A already stands there.
    mudada[20] = mudada[20] == u'A' ? u'B' : u'A';
    // The last entry is a null QString: nothing stored reads as an empty password, and none of the
    // four may throw.
    for (const QString& ilegivel : {mudada, senha, QStringLiteral("3A9F0C"), QString()})
        EXPECT_EQ(Remessor::Decrypt(ilegivel), QString()) << ilegivel.toStdString();
    // Done last, since the texts above had to open under kChave first. The new key must count from
    // the next call on.
    ambiente.Set(kOutra);
    EXPECT_EQ(Remessor::Decrypt(a), QString());
}

TEST_F(SenhaProtegida, WithoutAKeyNothingIsKeptAndAMalformedKeyIsRefused) {
    // An empty value counts as no key. Encrypt then returns an empty text, never the password in
    // clear.
    ambiente.Set(QByteArray(""));
    EXPECT_EQ(Remessor::Encrypt(QStringLiteral("segredo")), QString());
    ambiente.Set(QByteArray("curta-demais"));
    try {
        Remessor::Encrypt(QStringLiteral("segredo"));
        ADD_FAILURE() << "a malformed key must be refused";
    } catch (const sys::SealedTextError& e) {
        // The message names the setting to correct but must not repeat the key's value.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromLatin1(Remessor::kChaveSenha)));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("curta-demais")));
    }
    // The malformed key is still set here: Encrypt throws under it, while Decrypt answers with an
    // empty text.
    EXPECT_EQ(Remessor::Decrypt(QStringLiteral("qualquer")), QString());
}

// A key with base64's "+", "/" and "=" reads back from tarvo.ini as written there.
TEST_F(SenhaProtegida, TheKeyIsReadFromTheSettingsFile) {
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("tarvo.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first three bytes, fb ff 3e, encode as "+/8+", and 32 bytes leave one "=" of padding.
    const QByteArray chave = QByteArray::fromHex("fbff3e00fbff3e00fbff3e00fbff3e00fbff3e00fbff3e00fbff3e00fbff3e00").toBase64();
    ASSERT_TRUE(chave.contains('+') && chave.contains('/') && chave.endsWith('='));
    f.write("[Mail]\nPasswordKey=" + chave + "\n");
    f.close();
    // With the variable removed, the key can come only from the file named below.
    ambiente.Set(std::nullopt);
    std::optional<testsupport::ScopedEnv> arquivo(std::in_place, "TARVO_INI", ini.toLocal8Bit());
    const QString guardada = Remessor::Encrypt(QStringLiteral("segredo"));
    arquivo.reset();
    ASSERT_FALSE(guardada.isEmpty());
    // The same key now comes from the environment. The text opens only if the file's key was read
    // whole, with its "=" signs.
    ambiente.Set(chave);
    EXPECT_EQ(Remessor::Decrypt(guardada), QStringLiteral("segredo"));
}

TEST_F(SenhaProtegida, APasswordTooLongToStoreIsRefusedWithAClearMessage) {
    // The limit is tested from both sides: a password of this length is stored and read back, and
    // one "x" more throws.
    const int maior = Remessor::MaiorSenha();
    EXPECT_GE(maior, 100);
    const QString cabe(maior, u'x');
    EXPECT_LE(Remessor::Encrypt(cabe).size(), Remessor::kTextoCurto);
    EXPECT_EQ(Remessor::Decrypt(Remessor::Encrypt(cabe)), cabe);
    // Multi-byte characters count by their bytes.
    EXPECT_FALSE(Remessor::CabeGuardada(QString(maior / 2 + 1, QChar(0x00E7))));
    try {
        Remessor::Encrypt(cabe + u'x');
        ADD_FAILURE() << "too long";
    } catch (const Remessor::SenhaLongaDemais& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("longa demais")));
    }
}

// The reading server's arguments are not used to send; the login is the
// sender's own address and only when the server flag asks for it.
TEST(RemessorEnviar, SendsOverTheSmtpArgumentsAndAnswersOneOrZero) {
    QTemporaryDir pasta;
    const QString anexo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    QFile f(anexo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 demo");
    f.close();
    testsupport::SmtpTestServer::Options so;
    so.auth = true;
    so.user = QStringLiteral("vendas@ventana.example");
    so.password = QStringLiteral("s3gredo!");
    testsupport::SmtpTestServer s(so);
    auto envia = [&](const QString& senha, int autenticacao) {
        // The reading server's name ends in the reserved .invalid and cannot resolve, so a send
        // that used it would fail.
        return Remessor::Enviar(QStringLiteral("pop.nao-existe.invalid"), 110, QStringLiteral("x"), QStringLiteral("y"),
                                QStringLiteral("127.0.0.1"), s.Port(), so.user, senha, so.user, QString(),
                                QStringLiteral("compras@cliente.example"), QStringLiteral("Invoice VT-2701/26"), anexo,
                                QStringLiteral("Corpo"), autenticacao, 0, QStringLiteral("text/plain"), 0, 1);
    };
    EXPECT_EQ(envia(so.password, 1), 1);
    EXPECT_TRUE(Remessor::UltimoErro().isEmpty());
    EXPECT_EQ(envia(QStringLiteral("errada"), 1), 0);
    EXPECT_FALSE(Remessor::UltimoErro().contains(QStringLiteral("errada")));
    EXPECT_EQ(envia(so.password, 0), 0) << "no login without the flag: this server refuses the message";
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Attachment(), QByteArray("%PDF-1.4 demo"));
    // One login for each of the first two calls, the accepted and the refused, and none for the
    // call without the flag.
    EXPECT_EQ(s.Commands().count(QStringLiteral("AUTH")), 2);
}

}  // namespace
