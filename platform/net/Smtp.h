#pragma once
// The SMTP client of the platform's outside services, on libcurl: one message
// from one sender to its recipients, with its date and a Message-ID of its own, a
// plain-text UTF-8 body and at most one attachment (MIME, base64, typed by its
// file name's extension). A connection marked secure is TLS or nothing:
// implicit TLS on the SMTPS port, STARTTLS on any other, and a server that does
// not offer it is left before a user name or password is sent; the server's
// certificate and host name are always verified. Authentication is used only
// when asked for, and then only if the server offers it. A failure is an
// SmtpError whose text names the server and libcurl's reason, never the
// password.
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace net {

struct TARVO_PLATFORM_API SmtpOptions {
    QString host;
    int port = 25;  // 0 or less: 25
    // TLS required (see above).
    bool secure = false;
    bool authenticate = false;
    QString user;
    QString password;
    QString caFile;  // "" : the system's CA store
    int connectTimeoutMs = 10000;
    // How long the server may take to answer one command.
    int answerTimeoutMs = 60000;

    // The port that speaks TLS from its first byte (SMTPS).
    int smtpsPort = 465;

    // The installation's defaults: the CA file of the setting Net/CaFile.
    static SmtpOptions Defaults();
};

struct TARVO_PLATFORM_API SmtpMessage {
    QString from;
    QString fromName;  // "" : the address alone
    // Addresses separated by "," or ";".
    QString to;
    QString subject;
    QString body;
    QString bodyType = QStringLiteral("text/plain");
    QString attachment;  // path of the file attached; "" : none
};

class TARVO_PLATFORM_API SmtpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~SmtpError() override;
};

// Sends the message; returns when the server has taken it.
TARVO_PLATFORM_API void SendMail(const SmtpOptions& options, const SmtpMessage& message);

// A header text as one line: line breaks become blanks, so that no text of a
// user can add a header of its own.
TARVO_PLATFORM_API QString HeaderText(const QString& text);
// A header text in RFC 2047 encoded words when it is not plain ASCII.
TARVO_PLATFORM_API QByteArray EncodedHeader(const QString& text);
// The MIME type of an attachment by its file name's extension (PDF, the
// OpenDocument and office formats, text, images); application/octet-stream for
// any other.
TARVO_PLATFORM_API QByteArray AttachmentType(const QString& fileName);
// The recipients of an address list ("," or ";" between them, blanks trimmed).
TARVO_PLATFORM_API QStringList Recipients(const QString& to);

}  // namespace net
