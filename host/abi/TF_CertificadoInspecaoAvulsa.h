#pragma once
// The host's stand-alone certificate screen as its layouts see it: the clerk types
// every value of the certificate and keeps the product rows by hand. The host owns
// the screen, opens the document on RDprint1 before the call and closes it after.
// Header-only: the host and the libraries include it.
#include <QString>

#include "host/abi/TF_CertificadoInspecao.h"

namespace hostabi {

class TF_CertificadoInspecaoAvulsa {
public:
    virtual ~TF_CertificadoInspecaoAvulsa() = default;

    // The product rows: DESCRICAO, PESO and VOLUME (floating point), NATUREZA.
    virtual db::Query& Q_Certificado_Avulsa() = 0;
    // The certificate's company, with DESCRICAO_CIDADE.
    virtual db::Query& Q_Empresa() = 0;
    // Design 44 lines of 136 columns, 17 cpi.
    virtual print::TextPrinter& RDprint1() = 0;

    virtual QString Edit2() const = 0;   // "Consignatário"
    virtual QString Edit3() const = 0;   // "Meio de Transporte" ("PLACA: ")
    virtual QString Edit4() const = 0;   // "Destino"
    virtual QString Edit5() const = 0;   // "Hora de Lacração do veículo" ("00:00:00")
    virtual QString Edit6() const = 0;   // the seal number
    virtual QString Edit7() const = 0;   // "Quantidade de via(s)" ("03")
    virtual QString Edit8() const = 0;   // "Nota Fiscal Nº"
    virtual QString Edit9() const = 0;   // "Série" ("1")
    virtual QString Edit10() const = 0;  // "Graus" ("0")
    virtual QString Edit11() const = 0;  // "Graus" ("GRAUS")
    virtual QString Edit12() const = 0;  // "Ponto de Embarque"
    virtual QString Edit13() const = 0;  // "Remetente"
    virtual QString Edit14() const = 0;  // "Estabelecimento de Origem"
    virtual QString Edit15() const = 0;  // "Embarcador"
    virtual MemoTela& Memo1() = 0;       // "Observação"
};

}  // namespace hostabi
