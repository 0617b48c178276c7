#pragma once
// A small HTTP or HTTPS service on 127.0.0.1 for tests of the outside-service
// clients. It runs on a thread of its own (the clients block their caller), keeps
// every request it gets (request line, headers, body), and answers each operation
// as the test says: an rpc/encoded array of records built from the rows given
// (none: an empty array), a document/literal list of key/value pairs, a SOAP
// Fault, a body of the test's own, the same body after a delay or dripped one
// byte at a time, or nothing at all (the connection stays open and silent until
// the server goes, so the client's time-out runs out). An operation is named by
// the request's SOAP action after its "#"; a request without a SOAP action is
// named by its path without the query ("/a/b?x=1" is "/a/b").
//
// Over TLS it presents the certificate given and, when a client CA is given,
// requires a client certificate signed by it (a handshake that fails is dropped).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// Each element of an XML text as "namespace|name|text" in document order, read
// by a namespace-aware parser (text between elements that is only blanks is
// left out); a text that does not parse ends the list with "!" and the reason.
QStringList XmlElements(const QByteArray& xml);

class SoapTestServer {
public:
    struct Request {
        QByteArray method, path;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray Header(const QByteArray& name) const;
    };
    // One record of an answer: its elements in order, each with its text.
    using Row = std::vector<std::pair<QString, QString>>;
    // The records' XML type: its namespace and name.
    struct RecordType {
        QString xmlNamespace, xmlName;
    };

    struct Tls {
        QString certificate, key;  // PEM files
        QString clientCa{};        // "" : no client certificate asked
    };

    SoapTestServer();
    explicit SoapTestServer(const Tls& tls);
    ~SoapTestServer();
    SoapTestServer(const SoapTestServer&) = delete;
    SoapTestServer& operator=(const SoapTestServer&) = delete;

    // "http://127.0.0.1:<port>" ("https://" over TLS).
    QString Address() const;
    int Port() const { return port_; }
    // An address on 127.0.0.1 where nothing listens (the connection is refused).
    static QString RefusingAddress();

    // The operation answers an array of these rows, as the interface's
    // "<operation>Response" element holding "return".
    void AnswerRows(const QString& operation, const QString& interfaceNamespace, const RecordType& type,
                    const std::vector<Row>& rows);
    // The document/literal answer "<operationName>Response" in the namespace,
    // holding "return" with one "fields" element (key, value) per pair; without
    // pairs an empty "return"; withReturn false: no "return" at all.
    using Pairs = std::vector<std::pair<QString, QString>>;
    void AnswerPairs(const QString& operation, const QString& operationName, const QString& interfaceNamespace,
                     const Pairs& pairs, bool withReturn = true);
    void AnswerFault(const QString& operation, const QString& faultText);
    void AnswerBody(const QString& operation, const QByteArray& body, int status = 200);
    void AnswerNothing(const QString& operation);
    // The body, once the delay has run out.
    void AnswerLate(const QString& operation, const QByteArray& body, int delayMs);
    // The head at once, then the body one byte every intervalMs, until it is sent,
    // the client goes or the server does.
    void AnswerDrip(const QString& operation, const QByteArray& body, int intervalMs);

    std::vector<Request> Requests() const;

private:
    struct Answer {
        QByteArray body;
        int status = 200;
        bool silent = false;
        int delayMs = 0;
        int dripMs = 0;
    };
    struct Connection;
    void Start();
    void Run();
    void Serve(int client);

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QHash<QString, Answer> answers_;
    std::vector<Request> requests_;
    std::vector<Connection*> silent_;
    void* tls_ = nullptr;  // SSL_CTX
    std::thread thread_;
};

}  // namespace testsupport
