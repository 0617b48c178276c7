#pragma once
// The SOAP 1.1 messages of rpc/encoded services: the request envelope of one
// operation with its arguments in order, each typed by xsi:type, and the reading
// of an answer into the registered return type (records as QVariantMap by field
// name, arrays as QVariantList, simple values as QString, qint64, double or bool,
// a nil element as a null QVariant). Multi-reference values (href="#id") are
// followed. A Fault in the answer's body is raised as SoapFault.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/net/SoapRegistry.h"

class QXmlStreamWriter;

namespace net {

// One argument of a call. type: a simple type or a registered record or array;
// empty: the simple type of the value (text, whole number, double, bool).
struct TARVO_PLATFORM_API SoapArgument {
    QString name;
    QVariant value;
    QString type{};
};

class TARVO_PLATFORM_API SoapFault : public std::runtime_error {
public:
    SoapFault(const QString& code, const QString& text, const QString& detail);
    ~SoapFault() override;
    QString Code() const { return code_; }
    QString Text() const { return text_; }
    QString Detail() const { return detail_; }

private:
    QString code_, text_, detail_;
};

// An answer that is no SOAP envelope, or whose value does not fit its type.
class TARVO_PLATFORM_API SoapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~SoapError() override;
};

namespace SoapEnvelope {

// An envelope whose body `body` writes; the prefixes SOAP-ENV, SOAP-ENC, xsd and
// xsi are declared on it.
TARVO_PLATFORM_API QByteArray Envelope(const std::function<void(QXmlStreamWriter&)>& body);
TARVO_PLATFORM_API QByteArray Request(const SoapInterface& interface, const QString& operation,
                                      const std::vector<SoapArgument>& arguments);
// The operation's return value read as `returnType` ("" : none expected, null).
TARVO_PLATFORM_API QVariant Response(const QByteArray& xml, const QString& returnType);

}  // namespace SoapEnvelope
}  // namespace net
