/*
 * Fetches a company's billing date through a database function and falls back on the workstation's
 * date when none comes back.
 */
#include "U_CertificadoDataFaturamento.h"

#include <exception>

#include "U_CertificadoConvencoes.h"
#include "layouts/common/U_Layouts.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace U_CertificadoDataFaturamento {

// The company code is bound, never pasted into the statement's text.
QDateTime DataFaturamento(const db::Value& codigoEmpresa) {
    // A code of blanks alone counts as no company, so no query is opened for it.
    if (codigoEmpresa.IsNull() || codigoEmpresa.AsString().trimmed().isEmpty()) return U_CertificadoConvencoes::Hoje();
    // The query's construction sits inside the try as well, so a failure there also ends in
    // today's date.
    try {
        db::Query q(U_Layouts::Data_Base(), QStringLiteral("Q_DataFaturamento"));
        q.SQL().Add(QStringLiteral(
            "SELECT Tarvo_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual "));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(codigoEmpresa);
        q.Open();
        // No row and a null column both become a null value here and fall through to the last
        // return.
        const db::Value data = q.IsEmpty() ? db::Value() : q.FieldByName(QStringLiteral("Data_Faturamento")).Value();
        if (!data.IsNull()) return data.AsDateTime();
    } catch (const std::exception&) {
        // The certificate still prints, with today's date.
    }
    return U_CertificadoConvencoes::Hoje();
}

}  // namespace U_CertificadoDataFaturamento
