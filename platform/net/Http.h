#pragma once
// The HTTP(S) client of the platform's outside services, on libcurl. TLS always
// verifies the peer and its host name: against the CA file of the options, or the
// system's store when none is given. One request blocks its caller until the
// answer is in, the connection is refused or a time-out runs out. An answer of
// any status is returned: what a status means is the caller's protocol. A
// failure to get an answer at all is an HttpError whose text names the address
// with no user name or password in it.
//
// Every request ends: besides the time-outs of the connection and of a silent
// peer, the whole request has a deadline (a peer that sends its answer a byte at a
// time is given up when it runs out), and an answer larger than the cap is given
// up as it arrives, never kept whole. The installation's defaults are the settings
// Net/Deadline (seconds, 30) and Net/MaxAnswerSize (bytes, 10 MB).
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/sys/Abort.h"

namespace net {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct TARVO_PLATFORM_API HttpOptions {
    int connectTimeoutMs = 10000;
    // How long the peer may go without a byte moving once connected.
    int readTimeoutMs = 30000;
    // How long the whole request may take, from connecting to the last byte.
    int deadlineMs = 30000;
    // The largest answer body taken, in bytes.
    qint64 maxAnswerBytes = 10 * 1024 * 1024;
    // How deep the elements of an XML answer may nest (for the readers of the
    // answer: the SOAP client).
    int maxXmlDepth = 256;
    QString caFile;  // "" : the system's CA store
    // A client certificate with its key and the key's pass phrase: a PEM
    // certificate beside a PEM key, or ("P12") one PKCS#12 file holding both,
    // opened with the pass phrase.
    QString clientCertificate;
    QString clientCertificateType = QStringLiteral("PEM");
    QString clientKey;
    QString clientKeyPassword;
    // Basic authentication when the user is not empty.
    QString user;
    QString password;

    // The installation's defaults: the CA file of the setting Net/CaFile, the
    // deadline of Net/Deadline and the cap of Net/MaxAnswerSize. A value of these
    // that is not a positive whole number raises std::invalid_argument naming it.
    static HttpOptions Defaults();
};

struct TARVO_PLATFORM_API HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    // The first header of that name, in any letter case; empty when none.
    QByteArray Header(const QByteArray& name) const;
};

class TARVO_PLATFORM_API HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~HttpError() override;
};

class TARVO_PLATFORM_API HttpClient {
public:
    explicit HttpClient(HttpOptions options = HttpOptions::Defaults()) : options_(std::move(options)) {}

    HttpOptions& Options() { return options_; }
    HttpResponse Get(const QString& url, const HttpHeaders& headers = {});
    HttpResponse Post(const QString& url, const QByteArray& body, const HttpHeaders& headers = {});

private:
    HttpResponse Send(const QString& url, const QByteArray* body, const HttpHeaders& headers);
    HttpOptions options_;
};

// Percent-encoding of a text's UTF-8 bytes (everything but the unreserved
// characters), and its inverse ("+" stays "+").
TARVO_PLATFORM_API QString UrlEncode(const QString& text);
TARVO_PLATFORM_API QString UrlDecode(const QString& text);
// The address as it may be shown or logged: without its user information.
TARVO_PLATFORM_API QString ShownAddress(const QString& url);

}  // namespace net
