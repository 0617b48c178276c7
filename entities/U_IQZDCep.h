#pragma once
// The client of the postal-code service: its SOAP interface IQZDCep, the answer
// record CepStruct, their registration with the SOAP layer (once, when the
// library loads) and the binding GetIQZDCep. The service's address is an
// installation setting (Cep/Address: scheme, host and port); its paths are the
// service's own.
#include <QString>
#include <memory>
#include <vector>

namespace net {
class SoapClient;
}

namespace U_IQZDCep {

// One answer element of the service; `cep` is eight digits without the hyphen.
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = std::vector<CepStruct>;

// The operations the system calls. The interface also declares the seven
// data-provider operations of the service's module (AS_ApplyUpdates to
// AS_Execute), which the system never calls.
class IQZDCep {
public:
    virtual ~IQZDCep();
    virtual CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) = 0;
    virtual CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                            const QString& nome_munic, const QString& uf, int limit,
                                            const QString& pInfo) = 0;
};

// Registers IQZDCep, its SOAP action and the types CepStruct and CepStructArray
// with the SOAP layer; the unit's initialisation, run once at load.
void RegistraInterfaces();

// The interface bound to `HTTPRIO` when given (not owned), else to a client of
// its own. Addr empty: the service under the address of the setting Cep/Address,
// its SOAP endpoint, or with UseWSDL the endpoint that its service description
// names. Raises when no address is set; time-outs are the settings
// Cep/ConnectTimeout and Cep/Timeout (seconds).
std::shared_ptr<IQZDCep> GetIQZDCep(bool UseWSDL = false, const QString& Addr = {},
                                    net::SoapClient* HTTPRIO = nullptr);

}  // namespace U_IQZDCep
