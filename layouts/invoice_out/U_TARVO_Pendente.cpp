/*
 * Asks the database for the current company with a fresh query on each call; selecting from dual
 * yields one row, so no end-of-data test is made.
 */
#include "U_TARVO_Pendente.h"

#include "U_Impressao_Nota_Saida.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_TARVO {

db::Value EmpresaAtual() {
    db::Query empresa(U_Impressao_Nota_Saida::Data_Base());
    empresa.SQL().Add(QStringLiteral("select TARVO.PKG_TARVO.Get_Empresa EMPRESA from dual"));
    empresa.Open();
    return empresa.FieldByName(QStringLiteral("EMPRESA")).Value();
}

}  // namespace U_TARVO
