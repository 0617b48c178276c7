/*
 * Leaves a sender and shipper as they came, except for one sender text, whose pair is replaced by
 * a name read from the company table and one from the settings.
 */
#include "U_CertificadoLorvento.h"

#include "layouts/common/U_Layouts.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Settings.h"

namespace U_CertificadoLorvento {

Partes RemetenteEmbarcador(const QString& remetente, const QString& embarcador) {
    // The match is exact, so a different case or a trailing space returns the pair without a
    // query.
    if (remetente != kBelmarco) return {remetente, embarcador};
    db::Query empresa(U_Layouts::Data_Base(), QStringLiteral("Q_Empresa"));
    empresa.SQL().Assign({
        QStringLiteral("Select Razao_Social"),
        QStringLiteral("  from tarvo_fis.empresa"),
        QStringLiteral(" where codigo_empresa = 3"),
    });
    empresa.Open();
    return {empresa.IsEmpty() ? QString() : empresa.FieldByName(QStringLiteral("Razao_Social")).AsString(),
            sys::Settings::Text(QStringLiteral("Certificado/EmbarcadorLorvento"), QStringLiteral("FRIGORIFICO LORVENTO LTDA"))};
}

}  // namespace U_CertificadoLorvento
