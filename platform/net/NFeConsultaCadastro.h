#pragma once
// The states' taxpayer-registry consultation web service of the electronic
// invoice (NF-e): one SOAP 1.2 request over HTTPS, made with the company's
// certificate (a PKCS#12 file and its pass phrase), to the address the
// installation gives for the state consulted.
//
// The addresses come from "nfeConfig.ini" (INI text, beside the host program
// unless the setting NFe/ConfigFolder names another folder): one key per state
// code in the group [ConsultaCadastro], its value the service's address:
//
//   [ConsultaCadastro]
//   MT=https://nfe.sefaz.example/services/CadConsultaCadastro4
//
// A missing file, a state without an address, a refused or silent peer, an
// answer that is no consultation answer: each is a NFeError whose text says
// which, and never holds the certificate's pass phrase.
#include <QString>
#include <stdexcept>

#include "platform/net/Http.h"

namespace net {

class TARVO_PLATFORM_API NFeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~NFeError() override;
};

class TARVO_PLATFORM_API NFeConsultaCadastro {
public:
    // certificate: the PKCS#12 file; password: its pass phrase. The peer is
    // verified as every HTTPS request of the platform is (setting Net/CaFile).
    NFeConsultaCadastro(const QString& certificate, const QString& password);

    // The consultation's answer (the element retConsCad) as XML text, for the
    // document of that kind ("CNPJ", "IE" or "CPF") in the state `uf`.
    QString Consulta(const QString& document, const QString& kind, const QString& uf);

    HttpOptions& Options() { return options_; }

    // The file of the addresses: nfeConfig.ini in the configured folder.
    static QString ConfigFile();
    // The service's address for the state; raises NFeError when the file or the
    // state's address is missing.
    static QString Address(const QString& uf);

private:
    HttpOptions options_;
};

}  // namespace net
