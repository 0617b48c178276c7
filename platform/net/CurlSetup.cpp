#include "platform/net/CurlSetup.h"

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <QFile>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/sys/Settings.h"

namespace net::curlsetup {

void Start() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Loading one provider by name stops the default one from loading by
        // itself, so both are named. Without the legacy module (another OpenSSL
        // build) the older files are reported as not supported. They are let go
        // at exit, before OpenSSL's own clean-up runs.
        static OSSL_PROVIDER* padrao = OSSL_PROVIDER_try_load(nullptr, "default", 1);
        static OSSL_PROVIDER* legado = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
        ERR_clear_error();
        std::atexit([] {
            if (legado) OSSL_PROVIDER_unload(legado);
            if (padrao) OSSL_PROVIDER_unload(padrao);
        });
    });
}

void CheckPkcs12(const QString& file, const QString& password) {
    Start();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("the certificate file %1 cannot be read: %2").arg(file, f.errorString())
                                     .toStdString());
    const QByteArray der = f.readAll();
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, long(der.size())), &PKCS12_free);
    const QByteArray senha = password.toUtf8();
    QString motivo;
    if (!p12) {
        motivo = QStringLiteral("the certificate file %1 is not a PKCS#12 file, or its format is not supported");
    } else if (PKCS12_mac_present(p12.get()) && !PKCS12_verify_mac(p12.get(), senha.constData(), int(senha.size()))) {
        motivo = QStringLiteral("the pass phrase of the certificate file %1 is wrong");
    } else {
        EVP_PKEY* chave = nullptr;
        X509* certificado = nullptr;
        STACK_OF(X509)* cadeia = nullptr;
        const bool ok = PKCS12_parse(p12.get(), senha.constData(), &chave, &certificado, &cadeia) == 1;
        EVP_PKEY_free(chave);
        X509_free(certificado);
        sk_X509_pop_free(cadeia, X509_free);
        if (!ok) motivo = QStringLiteral("the format of the certificate file %1 is not supported (its encryption cannot be read)");
    }
    ERR_clear_error();
    if (!motivo.isEmpty()) throw std::runtime_error(motivo.arg(file).toStdString());
}

void VerifyPeer(CURL* c, const QString& caFile) {
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    Option(c, CURLOPT_CAINFO, caFile);
}

void Option(CURL* c, CURLoption option, const QString& text) {
    if (!text.isEmpty()) curl_easy_setopt(c, option, text.toUtf8().constData());
}

QString DefaultCaFile() { return sys::Settings::Text(QStringLiteral("Net/CaFile")); }

qint64 PositiveSetting(const QString& key, qint64 defaultValue, qint64 maximum) {
    const QString texto = sys::Settings::Text(key).trimmed();
    if (texto.isEmpty()) return defaultValue;
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok || valor < 1 || valor > maximum)
        throw std::invalid_argument(QStringLiteral("Setting %1=%2: a whole number from 1 to %3 is expected")
                                        .arg(key, texto).arg(maximum).toStdString());
    return valor;
}

}  // namespace net::curlsetup
