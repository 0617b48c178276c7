/*
 * Edits a copy of the Lorvento description by field name, so the footer positions it keeps still
 * follow Lorvento's, and then prints it through the shared routine.
 */
#include "U_Impressao_Certificado_Avulso_LorventoNorte.h"

#include <algorithm>

#include "U_CertificadoAvulsoGrande.h"
#include "platform/sys/Settings.h"

namespace U_Impressao_Certificado_Avulso_LorventoNorte {

void impressao_certificado_sanitario_lorventonorte(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    // Removes each entry with either name, wherever it stands. The names are wrapped in
    // QLatin1String to compare their text; a bare comparison of character pointers would compare
    // addresses.
    std::erase_if(m.rodape, [](const U_Posicoes::Posicao& p) {
        return QLatin1String(p.campo) == "@PESO" || QLatin1String(p.campo) == "@QUANTIDADE";
    });
    // The shipper is each footer's row's, the sender the distributor's fixed name.
    for (U_Posicoes::Posicao& p : m.rodape)
        if (QLatin1String(p.campo) == "@EMBARCADOR") p.campo = "EMBARCADOR";
    m.belmarco = false;
    m.remetente = sys::Settings::Text(QStringLiteral("CertificadoAvulso/RemetenteLorventoNorte"),
                                      QStringLiteral("JALVIRA DISTRIBUIDORA LTDA"));
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Certificado_Avulso_LorventoNorte
