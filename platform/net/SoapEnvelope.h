#pragma once
// The SOAP 1.1 messages of rpc/encoded and document/literal services (see
// SoapStyle): the request envelope of one operation with its arguments in order,
// and the reading of an answer into the registered return type (records as
// QVariantMap by field name, arrays as QVariantList, simple values as QString,
// qint64, double or bool). rpc/encoded: arguments typed by xsi:type, a nil
// element read as a null QVariant, multi-reference values (href="#id") followed.
// document/literal: a record's field that is absent from its QVariantMap (or
// null) is left out of the request, and absent from the map read back; the
// operation's response element must be "<operation>Response", and an absent
// result reads as empty. A Fault in the answer's body is raised as SoapFault. An
// answer whose elements nest deeper than the depth given is refused (SoapError)
// before it is read into memory any further.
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
// In the interface's style.
TARVO_PLATFORM_API QByteArray Request(const SoapInterface& interface, const QString& operation,
                                      const std::vector<SoapArgument>& arguments);
inline constexpr int kDefaultMaxDepth = 256;
// The rpc/encoded operation's return value read as `returnType` ("" : none
// expected, null).
TARVO_PLATFORM_API QVariant Response(const QByteArray& xml, const QString& returnType,
                                     int maxDepth = kDefaultMaxDepth);
// The document/literal operation's result read as `returnType`; absent: an
// empty list for an array type, else null.
TARVO_PLATFORM_API QVariant DocumentResponse(const QByteArray& xml, const QString& operation,
                                             const QString& returnType, int maxDepth = kDefaultMaxDepth);

}  // namespace SoapEnvelope
}  // namespace net
