#include "tests/support/TestCertificates.h"

#include <QProcess>
#include <stdexcept>

namespace testsupport {
namespace {

void Openssl(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("openssl " + args.value(0).toStdString() + ": " + p.readAll().toStdString());
}

void Autoassinado(const QString& nome, const QString& certificado, const QString& chave) {
    Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
             "-subj", "/CN=" + nome, "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", chave, "-out", certificado});
}

}  // namespace

TestCertificates::TestCertificates(const QString& p12Password) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder for the test certificates");
    Autoassinado(QStringLiteral("127.0.0.1"), ServerCertificate(), ServerKey());
    Autoassinado(QStringLiteral("test client"), ClientCertificate(), ClientKey());
    Openssl({"pkcs12", "-export", "-in", ClientCertificate(), "-inkey", ClientKey(), "-out", ClientP12(), "-passout",
             "pass:" + p12Password});
    Openssl({"pkcs12", "-export", "-legacy", "-in", ClientCertificate(), "-inkey", ClientKey(), "-out", ClientP12Legacy(),
             "-passout", "pass:" + p12Password});
}

}  // namespace testsupport
