#pragma once
// A small SMTP server on 127.0.0.1 for tests of the mail client, on Qt's
// network classes. It runs on a thread of its own (the client blocks its
// caller), records the client's side of every dialogue line by line with
// whether the line came over TLS, and keeps the messages it was given. It can
// offer STARTTLS or speak TLS from the first byte, and offer AUTH PLAIN with one
// user and password; while it offers AUTH it refuses a message before a login.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

class SmtpTestServer {
public:
    struct Options {
        bool startTls = false;     // offer STARTTLS
        bool implicitTls = false;  // TLS from the first byte
        QString certificate{}, key{};  // PEM files, for either
        bool auth = false;         // offer AUTH PLAIN and require a login
        QString user{}, password{};
    };
    struct Line {
        QByteArray text;
        bool tls = false;
    };
    // One message as the server took it, with its MIME parts read back.
    struct Message {
        QByteArray from;                // the envelope's sender, without brackets
        std::vector<QByteArray> rcpt;   // the envelope's recipients
        QByteArray data;                // the message as sent, dots unstuffed
        // The first header of that name, unfolded, encoded words decoded.
        QString Header(const QByteArray& name) const;
        QString Body() const;               // the first text part, decoded
        QByteArray BodyType() const;        // its Content-Type
        QString AttachmentName() const;     // "" : no attachment
        QByteArray Attachment() const;      // its bytes, decoded
    };

    SmtpTestServer();
    explicit SmtpTestServer(const Options& options);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int Port() const { return port_; }
    std::vector<Line> Dialogue() const;
    // The commands of the dialogue (the first word of each line, upper case).
    QStringList Commands() const;
    std::vector<Message> Messages() const;
    // Whether any line the client sent contains the text.
    bool Received(const QByteArray& text) const;

private:
    void Run();
    struct Sessao;
    Options options_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Line> dialogue_;
    std::vector<Message> messages_;
    std::thread thread_;
};

}  // namespace testsupport
