/*
 * Maps the flat argument list of Enviar onto the SMTP client's options and message, and seals or
 * opens a mail password for storage. Encrypt and Decrypt read the same key setting, and both cut
 * their text with Curto, as most of Enviar's texts are. Enviar turns an exception of the sending
 * into 0 and leaves its text in a per-thread variable, which UltimoErro must read on that same
 * thread.
 */
#include "platform/net/Remessor.h"

#include "platform/net/Smtp.h"
#include "platform/sys/SealedText.h"

namespace Remessor {
namespace {

QString Curto(const QString& t) { return t.left(kTextoCurto); }

thread_local QString ultimoErro;

}  // namespace

const char* const kChaveSenha = "Mail/PasswordKey";

SenhaLongaDemais::~SenhaLongaDemais() = default;

int MaiorSenha() {
    // Counts up while one more byte still fits, so the limit follows the sealed format and the
    // 255-character column without a number of its own.
    int n = 0;
    while (sys::SealedText::SealedLength(n + 1) <= kTextoCurto) ++n;
    return n;
}

// Measured in UTF-8 bytes, not characters: "ção" counts as 5.
bool CabeGuardada(const QString& senha) { return Curto(senha).toUtf8().size() <= MaiorSenha(); }

QString Encrypt(const QString& senha) {
    const QByteArray chave = sys::SealedText::KeyFromSetting(QString::fromLatin1(kChaveSenha));
    // Tested before the length: without a key even an overlong password gives "" and no exception.
    if (chave.isEmpty()) return {};
    if (!CabeGuardada(senha))
        throw SenhaLongaDemais(QStringLiteral("A senha do e-mail é longa demais para ser lembrada (no máximo %1 bytes).")
                                   .arg(MaiorSenha())
                                   .toStdString());
    return sys::SealedText::Seal(Curto(senha), chave);
}

QString Decrypt(const QString& guardada) {
    QByteArray chave;
    try {
        chave = sys::SealedText::KeyFromSetting(QString::fromLatin1(kChaveSenha));
    } catch (const sys::SealedTextError&) {
        return {};
    }
    if (chave.isEmpty()) return {};
    return sys::SealedText::Open(Curto(guardada), chave).value_or(QString());
}

int Enviar(const QString&, int, const QString&, const QString&, const QString& hostSmtp, int portaSmtp,
           const QString& usuarioSmtp, const QString& senhaSmtp, const QString& remetente, const QString& nomeRemetente,
           const QString& destinatario, const QString& assunto, const QString& anexo, const QString& corpo,
           int autenticacao, int conexaoSegura, const QString& tipoCorpo, int, int) {
    net::SmtpOptions o = net::SmtpOptions::Defaults();
    o.host = Curto(hostSmtp);
    o.port = portaSmtp;
    o.secure = conexaoSegura != 0;
    // Only the value 1 asks for a login, while any value but 0 makes the connection secure.
    o.authenticate = autenticacao == 1;
    if (o.authenticate) {
        o.user = Curto(usuarioSmtp);
        o.password = Curto(senhaSmtp);
    }
    net::SmtpMessage m;
    m.from = Curto(remetente);
    m.fromName = Curto(nomeRemetente);
    m.to = Curto(destinatario);
    m.subject = Curto(assunto);
    m.attachment = Curto(anexo);
    m.body = corpo;
    m.bodyType = Curto(tipoCorpo);
    try {
        net::SendMail(o, m);
    } catch (const std::exception& e) {
        ultimoErro = QString::fromUtf8(e.what());
        return 0;
    }
    ultimoErro.clear();
    return 1;
}

QString UltimoErro() { return ultimoErro; }

}  // namespace Remessor
