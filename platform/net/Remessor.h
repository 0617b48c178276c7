#pragma once
// The mail library the export order documents are sent with: one message with
// one attachment over SMTP (Enviar), and the protection of the sender's mail
// password kept on the user's record (Encrypt, Decrypt).
//
// The password is sealed (sys::SealedText, AES-256-GCM) under the installation
// key of the setting Mail/PasswordKey. Without that key nothing is protected,
// so nothing is kept: Encrypt gives an empty text and the password is asked at
// every sending. A stored value that does not open under the key (another key,
// or a value protected some other way) gives an empty password, so that the
// prompt asks for it.
//
// Short texts are cut at 255 characters, as the library's callers pass them.
#include <QString>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace Remessor {

// The setting that holds the installation's key of the mail passwords.
TARVO_PLATFORM_API extern const char* const kChaveSenha;
constexpr int kTextoCurto = 255;

// A password too long for its protected form to fit in 255 characters.
class TARVO_PLATFORM_API SenhaLongaDemais : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~SenhaLongaDemais() override;
};

// The protected form of the password: text of at most 255 characters, or ""
// when no key is configured. A password that would not fit raises
// SenhaLongaDemais; a malformed key setting raises sys::SealedTextError.
TARVO_PLATFORM_API QString Encrypt(const QString& senha);
// The clear password of a stored value; "" when there is none or it does not open.
TARVO_PLATFORM_API QString Decrypt(const QString& guardada);
// Whether the password's protected form fits in a stored value.
TARVO_PLATFORM_API bool CabeGuardada(const QString& senha);
// The longest password, in UTF-8 bytes, whose protected form fits.
TARVO_PLATFORM_API int MaiorSenha();

// Sends one message with one attachment over SMTP; 1 = sent, 0 = not sent.
// The server is hostSmtp:portaSmtp, logged in as usuarioSmtp with senhaSmtp
// when autenticacao is 1 (and the server asks for a login); conexaoSegura other
// than 0 requires verified TLS before anything else is said. The first four
// arguments (the reading server) are not used for sending; nomeRemetente, when
// not empty, is the sender's display name; tipoCorpo is the body's type
// ("text/plain"); the last two are kept for the callers and have no use here.
TARVO_PLATFORM_API int Enviar(const QString& hostPop3, int portaPop3, const QString& usuarioPop3,
                              const QString& senhaPop3, const QString& hostSmtp, int portaSmtp,
                              const QString& usuarioSmtp, const QString& senhaSmtp, const QString& remetente,
                              const QString& nomeRemetente, const QString& destinatario, const QString& assunto,
                              const QString& anexo, const QString& corpo, int autenticacao, int conexaoSegura,
                              const QString& tipoCorpo, int reservado1, int reservado2);

// The reason the last Enviar of this thread did not send ("" after a success),
// with no password in it: for a log of the caller's own, never shown as such.
TARVO_PLATFORM_API QString UltimoErro();

}  // namespace Remessor
