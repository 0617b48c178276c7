#pragma once
// What the certificates and guides of the Lorvento group share in both libraries:
// the group's plant "BELMARCO" ships as company 3 under the group's own name.
#include <QString>

namespace U_CertificadoLorvento {

inline const QString kBelmarco = QStringLiteral("BELMARCO");

struct Partes {
    QString remetente, embarcador;
};

// The sender and shipper of a run from its first row. A sender "BELMARCO" (exact
// text) becomes the legal name of company 3 (empty when there is none) and the
// shipper the group's name (setting Certificado/EmbarcadorLorvento).
Partes RemetenteEmbarcador(const QString& remetente, const QString& embarcador);

}  // namespace U_CertificadoLorvento
