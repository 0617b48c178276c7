/*
 * Keeps interfaces and types in two hash tables behind one mutex. Registering writes by name and
 * lookups hand back copies, so no caller holds a reference into a table another thread may change.
 * An action pattern can be set only after its interface is registered, and registering that
 * interface again replaces the pattern too.
 */
#include "platform/net/SoapRegistry.h"

#include <QHash>
#include <mutex>
#include <stdexcept>

namespace net {
namespace {

struct Registro {
    std::mutex mutex;
    QHash<QString, SoapInterface> interfaces;
    QHash<QString, SoapType> tipos;
};

// Built on the first call, so libraries can register while they load, in whatever order.
Registro& Global() {
    static Registro r;
    return r;
}

}  // namespace

QString SoapInterface::SoapActionOf(const QString& operation) const {
    if (emptySoapAction) return {};
    if (soapAction.isEmpty()) return xmlNamespace + u'#' + operation;
    // A copy, because replace edits in place. "urn:a/%operationName%" gives "urn:a/Sum" for Sum;
    // without a pattern the namespace "urn:a" gives "urn:a#Sum".
    QString acao = soapAction;
    return acao.replace(QStringLiteral("%operationName%"), operation);
}

void SoapRegistry::RegisterInterface(const SoapInterface& interface) {
    std::lock_guard lock(Global().mutex);
    Global().interfaces.insert(interface.name, interface);
}

void SoapRegistry::RegisterDefaultSoapAction(const QString& interface, const QString& pattern) {
    std::lock_guard lock(Global().mutex);
    auto it = Global().interfaces.find(interface);
    if (it == Global().interfaces.end())
        throw std::logic_error("SOAP action for an interface not registered: " + interface.toStdString());
    it->soapAction = pattern;
}

void SoapRegistry::RegisterRecord(const QString& name, const QString& xmlNamespace, const QString& xmlName,
                                  const std::vector<SoapField>& fields) {
    std::lock_guard lock(Global().mutex);
    Global().tipos.insert(name, SoapType{name, xmlNamespace, xmlName, false, fields, {}, QStringLiteral("item")});
}

void SoapRegistry::RegisterArray(const QString& name, const QString& xmlNamespace, const QString& xmlName,
                                 const QString& elementType, const QString& itemName) {
    std::lock_guard lock(Global().mutex);
    // The element type is not checked here, so an array may be registered before its elements'
    // type.
    Global().tipos.insert(name, SoapType{name, xmlNamespace, xmlName, true, {}, elementType, itemName});
}

std::optional<SoapInterface> SoapRegistry::Interface(const QString& name) {
    std::lock_guard lock(Global().mutex);
    auto it = Global().interfaces.constFind(name);
    if (it == Global().interfaces.constEnd()) return std::nullopt;
    return *it;
}

std::optional<SoapType> SoapRegistry::Type(const QString& name) {
    std::lock_guard lock(Global().mutex);
    auto it = Global().tipos.constFind(name);
    if (it == Global().tipos.constEnd()) return std::nullopt;
    return *it;
}

bool SoapRegistry::IsSimple(const QString& type) {
    static const QStringList simples = {QStringLiteral("string"), QStringLiteral("int"), QStringLiteral("long"),
                                        QStringLiteral("double"), QStringLiteral("boolean")};
    // Case counts: "String" would be taken for the name of a registered type.
    return simples.contains(type);
}

}  // namespace net
