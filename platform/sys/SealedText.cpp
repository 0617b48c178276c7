/*
 * Turns a secret into base64 text under a 32-byte key and back. Seal and Open share one byte
 * layout, so a change to a size, the order or the authenticated byte must be made in both.
 * KeyFromSetting gives an empty key for an unset setting; Seal throws on that key, while Open
 * returns nothing.
 */
#include "platform/sys/SealedText.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/sys/Settings.h"

namespace sys {
namespace {

constexpr char kVersao = 1;
constexpr int kNonce = 12;
constexpr int kTag = 16;

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Contexto NovoContexto() {
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::bad_alloc();
    return ctx;
}

const unsigned char* U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
// Chosen for non-const arrays; data() detaches a shared array, so writing through it leaves other
// copies alone.
unsigned char* U(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }

}  // namespace

SealedTextError::~SealedTextError() = default;

QByteArray SealedText::KeyFromSetting(const QString& settingKey) {
    const QString texto = Settings::Text(settingKey).trimmed();
    if (texto.isEmpty()) return {};
    // Strict decoding makes a stray character an error; by default Qt would skip it and might
    // yield a different key.
    const auto chave = QByteArray::fromBase64Encoding(texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!chave || chave.decoded.size() != kKeyBytes)
        throw SealedTextError(QStringLiteral("The setting %1 is not a key of %2 bytes in base64 (openssl rand -base64 %2).")
                                  .arg(settingKey)
                                  .arg(kKeyBytes)
                                  .toStdString());
    return chave.decoded;
}

// Base64 writes 4 characters for each 3 bytes begun. A 10-byte secret makes 1 + 12 + 10 + 16 = 39
// bytes, so (39 + 2) / 3 * 4 = 52 characters; an 11-byte one makes 40 bytes and 56 characters.
int SealedText::SealedLength(int secretBytes) { return (1 + kNonce + secretBytes + kTag + 2) / 3 * 4; }

QString SealedText::Seal(const QString& secret, const QByteArray& key) {
    if (key.size() != kKeyBytes) throw SealedTextError("A sealing key must have 32 bytes.");
    const QByteArray claro = secret.toUtf8();
    // Allocated at full size at once, because nonce and cifrado point into this buffer and a later
    // resize could move it.
    QByteArray saida(1 + kNonce + claro.size() + kTag, '\0');
    saida[0] = kVersao;
    unsigned char* nonce = U(saida) + 1;
    if (RAND_bytes(nonce, kNonce) != 1) throw SealedTextError("No random bytes for a nonce.");
    Contexto ctx = NovoContexto();
    int n = 0;
    unsigned char* cifrado = nonce + kNonce;
    // The update with a null output feeds in the version byte as authenticated data, not
    // encrypted. GCM adds no padding, so the cipher text is as long as claro and the tag goes
    // right behind it.
    const bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, U(key), nonce) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), nullptr, &n, U(saida), 1) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), cifrado, &n, U(claro), int(claro.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), cifrado + n, &n) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, cifrado + claro.size()) == 1;
    if (!ok) throw SealedTextError("The secret could not be sealed.");
    return QString::fromLatin1(saida.toBase64());
}

std::optional<QString> SealedText::Open(const QString& sealed, const QByteArray& key) {
    if (key.size() != kKeyBytes || sealed.isEmpty()) return std::nullopt;
    const auto dados = QByteArray::fromBase64Encoding(sealed.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!dados) return std::nullopt;
    const QByteArray& d = dados.decoded;
    // The shortest sealed form, that of an empty secret, has 1 + 12 + 16 = 29 bytes; the check
    // keeps tamanho from going negative.
    if (d.size() < 1 + kNonce + kTag || d[0] != kVersao) return std::nullopt;
    const int tamanho = int(d.size()) - 1 - kNonce - kTag;
    const unsigned char* nonce = U(d) + 1;
    const unsigned char* cifrado = nonce + kNonce;
    // A copy, because the OpenSSL control call takes a non-const pointer.
    QByteArray tag = d.right(kTag);
    QByteArray claro(tamanho, '\0');
    Contexto ctx = NovoContexto();
    int n = 0;
    // The final step compares the tag, so claro holds unverified bytes until it succeeds and must
    // not be used before. The version byte has to be fed in just as Seal does, or the tag won't
    // match.
    const bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, U(key), nonce) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &n, U(d), 1) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), U(claro), &n, cifrado, tamanho) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, U(tag)) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), U(claro) + n, &n) == 1;
    if (!ok) return std::nullopt;
    return QString::fromUtf8(claro);
}

}  // namespace sys
