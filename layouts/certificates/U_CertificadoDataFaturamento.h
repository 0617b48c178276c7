#pragma once
// The company's billing date, which the layouts print where the clerk typed no
// date: the host's function TARVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO.
#include <QDateTime>

namespace db {
class Value;
}

namespace U_CertificadoDataFaturamento {

// The billing date of the company `codigoEmpresa`; today's date when the company
// is unknown (an empty report gives no code, and the statement is then not run),
// when the function gives no row or when it fails. A failure is not reported.
QDateTime DataFaturamento(const db::Value& codigoEmpresa);

}  // namespace U_CertificadoDataFaturamento
