#pragma once
// What every libcurl transfer of the platform shares: the library started once
// per process, and TLS that always verifies the peer's certificate and its host
// name, against the CA file given or the system's store when none is.
#include <curl/curl.h>

#include <QString>

namespace net::curlsetup {

void Start();
// "" : the system's CA store.
void VerifyPeer(CURL* curl, const QString& caFile);
// Sets a text option; an empty text leaves the option unset.
void Option(CURL* curl, CURLoption option, const QString& text);
// The installation's CA file (setting Net/CaFile).
QString DefaultCaFile();

}  // namespace net::curlsetup
