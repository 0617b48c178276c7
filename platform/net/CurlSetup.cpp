#include "platform/net/CurlSetup.h"

#include <mutex>

#include "platform/sys/Settings.h"

namespace net::curlsetup {

void Start() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

}  // namespace net::curlsetup
