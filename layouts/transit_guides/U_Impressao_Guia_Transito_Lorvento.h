#pragma once
// The Lorvento transit guide, a plain guide (U_GuiaTransitoSimples) from a report
// statement of its own: one row per product (and composition entry) of the load's
// orders, with the invoice numbers of the whole guide and "DIVERSOS" where the
// clients of a row differ. The memo prints as a block in the last lines of every
// page the rows fill, and under the last rows, closed with lines of "X"; a first
// row sent by "BELMARCO" takes the group's sender and shipper.
#include <QStringList>

namespace db {
class Query;
}
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Lorvento {

// The guide's statement, and the report query given it and opened.
const QStringList& Relatorio();
void ReabreRelatorio(db::Query& relatorio);

void impressao_guia_transito_lorvento(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Lorvento
