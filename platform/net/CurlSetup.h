#pragma once
// What every libcurl transfer of the platform shares: the library started once
// per process, and TLS that always verifies the peer's certificate and its host
// name, against the CA file given or the system's store when none is.
#include <curl/curl.h>

#include <QString>

namespace net::curlsetup {

// Also makes OpenSSL read the older PKCS#12 encryptions (40-bit RC2, 3DES) that
// older exports of company certificates use: its legacy provider beside the
// default one.
void Start();
// Opens a PKCS#12 file as TLS will, so that its failure says what is wrong: the
// file cannot be read, is no PKCS#12 file, its pass phrase is wrong, or its
// format (encryption) is not supported. Raises std::runtime_error with that
// reason, never with the pass phrase.
void CheckPkcs12(const QString& file, const QString& password);
// "" : the system's CA store.
void VerifyPeer(CURL* curl, const QString& caFile);
// Sets a text option; an empty text leaves the option unset.
void Option(CURL* curl, CURLoption option, const QString& text);
// The installation's CA file (setting Net/CaFile).
QString DefaultCaFile();
// A setting that is a whole number from 1 to `maximum`; unset: `defaultValue`.
// Another value raises std::invalid_argument naming the setting and the value.
qint64 PositiveSetting(const QString& key, qint64 defaultValue, qint64 maximum);

}  // namespace net::curlsetup
