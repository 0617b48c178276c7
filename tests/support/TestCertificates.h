#pragma once
// Certificates for one test's TLS servers and clients, made with the openssl
// program in a temporary folder that goes with the object: the server's
// (self-signed for 127.0.0.1, so it is also the CA a client verifies it with) and
// a client's (self-signed, so it is also the CA the server checks it with), the
// latter also as a PKCS#12 file locked with a pass phrase, in today's encryption
// and in the older one (40-bit RC2, `openssl pkcs12 -export -legacy`).
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TestCertificates {
public:
    // Raises std::runtime_error when openssl fails.
    explicit TestCertificates(const QString& p12Password = QStringLiteral("p12-test"));

    QString ServerCertificate() const { return File("server.pem"); }
    QString ServerKey() const { return File("server-key.pem"); }
    QString ClientCertificate() const { return File("client.pem"); }
    QString ClientKey() const { return File("client-key.pem"); }
    QString ClientP12() const { return File("client.p12"); }
    QString ClientP12Legacy() const { return File("client-legacy.p12"); }
    QString Folder() const { return dir_.path(); }

private:
    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

}  // namespace testsupport
