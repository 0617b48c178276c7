/*
 * Changes how a copy of the Lorvento description behaves, not where its fields sit: the grouping
 * by invoice, the ending, the continuation and the preview. Positions therefore keep following
 * Lorvento.
 */
#include "U_Impressao_Certificado_Avulso_Mirandel.h"

#include "U_CertificadoAvulsoGrande.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Certificado_Avulso_Mirandel {

void impressao_certificado_sanitario_mirandel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    m.umPorNota = true;
    m.fim = U_CertificadoAvulsoGrande::Fim::Bloco;
    m.continuaAbaixo = true;
    m.impressora = [](print::TextPrinter& rd) { rd.OpcoesPreview.Preview = true; };
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Certificado_Avulso_Mirandel
