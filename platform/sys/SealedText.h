#pragma once
// A secret kept as text under an installation key: AES-256-GCM (OpenSSL's
// libcrypto) with a fresh random nonce for every seal, so that the same secret
// never seals to the same text twice and a changed text does not open. The
// sealed form is base64 of a version byte, the 12-byte nonce, the cipher text
// and the 16-byte tag; the version byte is also authenticated.
#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace sys {

class TARVO_PLATFORM_API SealedTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~SealedTextError() override;
};

class TARVO_PLATFORM_API SealedText {
public:
    static constexpr int kKeyBytes = 32;

    // The key of a setting: base64 of 32 bytes (as `openssl rand -base64 32`
    // makes it). Unset or empty: no key (an empty result). Set to anything
    // else: SealedTextError naming the setting, never its value.
    static QByteArray KeyFromSetting(const QString& settingKey);

    // The sealed text of a secret (UTF-8); the key must have 32 bytes.
    static QString Seal(const QString& secret, const QByteArray& key);
    // The secret again; nothing when the text was not sealed under this key,
    // was changed, or is no sealed text at all.
    static std::optional<QString> Open(const QString& sealed, const QByteArray& key);
    // The length of the sealed text of a secret of that many UTF-8 bytes.
    static int SealedLength(int secretBytes);
};

}  // namespace sys
