/*
 * Looks up postal codes and street addresses through a SOAP service. RegistraInterfaces describes
 * the interface and its result types to the SOAP registry under the names that the binding and the
 * calls use later. GetIQZDCep works out the endpoint and timeouts, binds a client and returns an
 * object whose two look-ups send their arguments by name and turn the reply into a CepStructArray.
 */
#include "entities/U_IQZDCep.h"

#include <stdexcept>

#include "platform/net/SoapClient.h"
#include "platform/net/Wsdl.h"
#include "platform/sys/Settings.h"

namespace U_IQZDCep {
namespace {

// Plain literals: the registration runs among the library's static initialisers,
// before any QString of namespace scope may exist.
constexpr const char* kInterface = "IQZDCep";
constexpr const char* kCepStruct = "CepStruct";
constexpr const char* kCepStructArray = "CepStructArray";
// Both paths start with a slash because EnderecoBase returns the base without a trailing one.
constexpr const char* kSoapPath = "/WS/ConsultaCepWS.dll/soap/IQZDCep";
constexpr const char* kWsdlPath = "/WS/ConsultaCepWS.dll/wsdl/IQZDCep";
// The service and port under which GetIQZDCep looks for the endpoint in the WSDL.
constexpr const char* kService = "IQZDCepservice";
constexpr const char* kPort = "IQZDCepPort";

// A field missing from the reply gives an empty string, not an error.
QString Texto(const QVariantMap& campos, const char* nome) { return campos.value(QString::fromLatin1(nome)).toString(); }

// The fields are filled by position and are all text, so the compiler would not notice two of them
// swapped: keep this order equal to that of the members of CepStruct. A reply that is not a list,
// or is an empty one, gives an empty result.
CepStructArray Elementos(const QVariant& resposta) {
    CepStructArray elementos;
    for (const QVariant& item : resposta.toList()) {
        const QVariantMap c = item.toMap();
        elementos.push_back({Texto(c, "cod_munic"), Texto(c, "cep"), Texto(c, "endereco"), Texto(c, "uf"),
                             Texto(c, "nome_munic"), Texto(c, "bairro")});
    }
    return elementos;
}

// Keeps its own binding, so one object can serve many look-ups without resolving the endpoint
// again.
class QZDCep : public IQZDCep {
public:
    explicit QZDCep(net::SoapBinding ligacao) : ligacao_(std::move(ligacao)) {}

    // The names in quotes are the parameter names sent to the service and must stay as they are
    // even if the C++ arguments are renamed. The last argument names the registered array type
    // expected back.
    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) override {
        return Elementos(ligacao_.client->Call(QStringLiteral("ConsultaCep"),
                                        {{QStringLiteral("pHashAut"), pHashAut},
                                         {QStringLiteral("cep"), cep},
                                         {QStringLiteral("pInfo"), pInfo}},
                                        kCepStructArray));
    }
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                    const QString& nome_munic, const QString& uf, int limit,
                                    const QString& pInfo) override {
        // Here limit travels as an integer, while the other arguments are text.
        return Elementos(ligacao_.client->Call(QStringLiteral("ConsultaEndereco"),
                                        {{QStringLiteral("pHashAut"), pHashAut},
                                         {QStringLiteral("endereco"), endereco},
                                         {QStringLiteral("bairro"), bairro},
                                         {QStringLiteral("nome_munic"), nome_munic},
                                         {QStringLiteral("uf"), uf},
                                         {QStringLiteral("limit"), limit},
                                         {QStringLiteral("pInfo"), pInfo}},
                                        kCepStructArray));
    }

private:
    net::SoapBinding ligacao_;
};

// Trims blanks and every trailing slash, so "host//" becomes "host" and joins the path with a
// single slash. A setting that is missing, blank or made of slashes only throws here, before a
// client is bound.
QString EnderecoBase() {
    QString base = sys::Settings::Text(QStringLiteral("Cep/Address")).trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    if (base.isEmpty()) throw std::runtime_error("The postal-code service has no address (setting Cep/Address)");
    return base;
}

// The settings are in seconds and the options in milliseconds: the defaults of 10 and 30 become
// 10000 and 30000. Text that is not a number turns into 0.
net::HttpOptions Opcoes() {
    net::HttpOptions o = net::HttpOptions::Defaults();
    o.connectTimeoutMs = sys::Settings::Value(QStringLiteral("Cep/ConnectTimeout"), 10).toInt() * 1000;
    o.readTimeoutMs = sys::Settings::Value(QStringLiteral("Cep/Timeout"), 30).toInt() * 1000;
    return o;
}

}  // namespace

IQZDCep::~IQZDCep() = default;

// The operation names must match those passed to Call; QZDCep uses only the last two. The
// interface has no SOAP action of its own, so the default pattern registered next supplies it,
// with the operation's name in place of the marker: ConsultaCep gives an action ending in
// "#ConsultaCep".
void RegistraInterfaces() {
    net::SoapRegistry::RegisterInterface({.name = kInterface,
                                          .xmlNamespace = QStringLiteral("urn:U_QZD-IQZDCep"),
                                          .encoding = QStringLiteral("utf-8"),
                                          .soapAction = {},
                                          .operations = {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest",
                                                         "AS_GetProviderNames", "AS_GetParams", "AS_RowRequest",
                                                         "AS_Execute", "ConsultaCep", "ConsultaEndereco"}});
    net::SoapRegistry::RegisterDefaultSoapAction(kInterface, QStringLiteral("urn:U_QZD-IQZDCep#%operationName%"));
    const QString ns = QStringLiteral("urn:ActionWebService");
    // These field names are the keys that Elementos reads from each item, so a name changed on one
    // side only would leave that field empty. The array registered below refers to this record by
    // name as its element type.
    net::SoapRegistry::RegisterRecord(kCepStruct, ns, kCepStruct,
                                      {{QStringLiteral("cod_munic")}, {QStringLiteral("cep")},
                                       {QStringLiteral("endereco")}, {QStringLiteral("uf")},
                                       {QStringLiteral("nome_munic")}, {QStringLiteral("bairro")}});
    net::SoapRegistry::RegisterArray(kCepStructArray, ns, kCepStructArray, kCepStruct);
}

// A given Addr is used as it stands and the address setting is not read, so with UseWSDL it must
// point to the WSDL and otherwise to the SOAP endpoint. An empty Addr takes the configured base
// plus the matching path.
std::shared_ptr<IQZDCep> GetIQZDCep(bool UseWSDL, const QString& Addr, net::SoapClient* HTTPRIO) {
    const net::HttpOptions opcoes = Opcoes();
    QString endereco = Addr;
    if (endereco.isEmpty()) endereco = EnderecoBase() + QLatin1String(UseWSDL ? kWsdlPath : kSoapPath);
    // From here on the address is the endpoint and no longer the WSDL's own. The same timeouts
    // apply to this step and to the bound client.
    if (UseWSDL) endereco = net::WsdlEndpoint(endereco, kService, kPort, opcoes);
    return std::make_shared<QZDCep>(net::BindSoapClient(kInterface, endereco, opcoes, HTTPRIO));
}

}  // namespace U_IQZDCep
