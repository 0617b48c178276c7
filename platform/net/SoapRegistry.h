#pragma once
// What the SOAP client knows of a service before it calls it: the invokable
// interfaces (their XML namespace, the encoding of their messages, the SOAP action
// of each operation, the operations in order and their style: rpc/encoded or
// document/literal) and the remotable types (records with their fields in order,
// arrays of one element type), each under its XML namespace and type name. A library registers its services once at load;
// registering a name again replaces what it had. Process-wide, so that a client
// in any library finds what its library registered.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/sys/Abort.h"

namespace net {

// rpc/encoded: the operation's element holds its arguments, each typed by
// xsi:type, arrays as SOAP-ENC arrays. document/literal: the operation's element
// in the interface's namespace holds its parts as unqualified elements with no
// type attributes; a record's field that has no value is left out, a record's
// field of array type is one element per item under the field's name, and an
// array part or result holds its items under the array's item name.
enum class SoapStyle { RpcEncoded, DocumentLiteral };

struct TARVO_PLATFORM_API SoapInterface {
    QString name{};
    QString xmlNamespace{};
    QString encoding = QStringLiteral("utf-8");
    // "%operationName%" in it stands for the operation called; empty: the
    // namespace, "#" and the operation.
    QString soapAction{};
    QStringList operations{};
    SoapStyle style = SoapStyle::RpcEncoded;
    // The SOAP action is the empty text ("") whatever the pattern.
    bool emptySoapAction = false;

    QString SoapActionOf(const QString& operation) const;
};

// A field of a record, or the element of an array: "string", "int", "long",
// "double", "boolean", or the name of another registered type.
struct TARVO_PLATFORM_API SoapField {
    QString name{};
    QString type = QStringLiteral("string");
};

struct TARVO_PLATFORM_API SoapType {
    QString name;
    QString xmlNamespace;
    QString xmlName;
    bool isArray = false;
    std::vector<SoapField> fields;  // a record's, in order
    QString elementType;            // an array's
    // The element name of an array's items in document/literal messages.
    QString itemName = QStringLiteral("item");
};

class TARVO_PLATFORM_API SoapRegistry {
public:
    static void RegisterInterface(const SoapInterface& interface);
    static void RegisterDefaultSoapAction(const QString& interface, const QString& pattern);
    static void RegisterRecord(const QString& name, const QString& xmlNamespace, const QString& xmlName,
                               const std::vector<SoapField>& fields);
    static void RegisterArray(const QString& name, const QString& xmlNamespace, const QString& xmlName,
                              const QString& elementType, const QString& itemName = QStringLiteral("item"));
    static std::optional<SoapInterface> Interface(const QString& name);
    static std::optional<SoapType> Type(const QString& name);
    // Whether a field type is one of the XML schema's simple types above.
    static bool IsSimple(const QString& type);
};

}  // namespace net
