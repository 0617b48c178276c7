/*
 * Takes a copy of the Lorvento description, changes the item area and replaces the footer list,
 * then has the shared large-certificate routine print it. Fields not set here keep Lorvento's
 * values, so a change there can show up here.
 */
#include "U_Impressao_Certificado_Avulso_Astomar.h"

#include "U_CertificadoAvulsoGrande.h"

namespace U_Impressao_Certificado_Avulso_Astomar {

using U_CertificadoQuadroItens::Em;

void impressao_certificado_sanitario_astomar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    m.inicio = 14;
    // Ten lines from 14 end on 23, right above the footer's first line, 24.
    m.linhas = 10;
    m.item = {{6}, {70, 15}, {83, 10}, {102}};
    m.fecho.coluna = m.observacao.coluna = 6;
    m.belmarco = false;
    // Made apart from the list because the prefix has to be set before the position is copied into
    // it.
    U_Posicoes::Posicao graus = Em("@GRAUS", 24, 110);
    graus.prefixo = "Temp.: ";
    m.rodape = {
        Em("@NOTAS", 24, 22), Em("@SERIE", 24, 52), graus, Em("REMETENTE", 26, 90), Em("@MARCA", 27, 35),
        Em("@CONSIGNATARIO", 27, 90), Em("EMBARCADOR", 28, 90), Em("@PLACA", 29, 50), Em("DESTINO", 29, 90),
        Em("@HORA", 30, 35), Em("@LACRE", 30, 90), Em("@LOCAL", 34, 55, 16), Em("@DIA", 34, 88, 16),
        Em("@MES", 34, 102, 16), Em("@ANO", 34, 129, 16),
    };
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Certificado_Avulso_Astomar
