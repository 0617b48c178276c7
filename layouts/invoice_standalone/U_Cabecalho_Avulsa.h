#pragma once
// The header statement of the stand-alone layouts that read the rural property's
// key, the freight rate and the customer's registration as INSCRICAO_CLIENTE,
// without the issuing company's row: the family's statement of
// U_Impressao_Nota_Avulsa with those differences, so both keep one select list.
#include <QString>
#include <QStringList>

namespace U_Cabecalho_Avulsa {

// One row per listed invoice of origin 'M'; `programa` tags the first SELECT.
QStringList Cabecalho(const QString& programa);

}  // namespace U_Cabecalho_Avulsa
