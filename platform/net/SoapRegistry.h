#pragma once
// What the SOAP client knows of a service before it calls it: the invokable
// interfaces (their XML namespace, the encoding of their messages, the SOAP action
// of each operation and the operations in order) and the remotable types (records
// with their fields in order, arrays of one element type), each under its XML
// namespace and type name. A library registers its services once at load;
// registering a name again replaces what it had. Process-wide, so that a client
// in any library finds what its library registered.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/sys/Abort.h"

namespace net {

struct TARVO_PLATFORM_API SoapInterface {
    QString name{};
    QString xmlNamespace{};
    QString encoding = QStringLiteral("utf-8");
    // "%operationName%" in it stands for the operation called; empty: the
    // namespace, "#" and the operation.
    QString soapAction{};
    QStringList operations{};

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
};

class TARVO_PLATFORM_API SoapRegistry {
public:
    static void RegisterInterface(const SoapInterface& interface);
    static void RegisterDefaultSoapAction(const QString& interface, const QString& pattern);
    static void RegisterRecord(const QString& name, const QString& xmlNamespace, const QString& xmlName,
                               const std::vector<SoapField>& fields);
    static void RegisterArray(const QString& name, const QString& xmlNamespace, const QString& xmlName,
                              const QString& elementType);
    static std::optional<SoapInterface> Interface(const QString& name);
    static std::optional<SoapType> Type(const QString& name);
    // Whether a field type is one of the XML schema's simple types above.
    static bool IsSimple(const QString& type);
};

}  // namespace net
