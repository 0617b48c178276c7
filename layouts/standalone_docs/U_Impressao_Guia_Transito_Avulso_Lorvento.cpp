/*
 * Prints the Lorvento guide by starting from the shared Lorvento description, replacing the values
 * in which the guide differs and passing the result to the large-form printer. What is not set
 * here keeps the shared value.
 */
#include "U_Impressao_Guia_Transito_Avulso_Lorvento.h"

#include "U_CertificadoAvulsoGrande.h"

namespace U_Impressao_Guia_Transito_Avulso_Lorvento {

using U_CertificadoQuadroItens::Em;

void impressao_guia_transito_lorvento(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // A copy of its own, so the changes below do not reach other users of the description.
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    m.inicio = 12;
    m.linhas = 15;
    m.item = {{5}, {76, 15}, {96, 9}, {115}};
    m.quantidadeTotal = 9;
    m.colunaContinua = 0;  // a full page goes on without a continuation text
    m.fim = U_CertificadoAvulsoGrande::Fim::Bloco;
    m.observacao.coluna = 5;
    m.reordena = true;
    U_Posicoes::Posicao carimbo = Em("", 31, 28);
    carimbo.prefixo = "CARIMBO OFICIAL";
    m.rodape = {
        Em("@NOTAS", 27, 18), Em("@SERIE", 27, 58), Em("@PESO", 27, 76), Em("@QUANTIDADE", 27, 96), Em("@GRAUS", 27, 122),
        Em("PONTO_EMBARQUE", 29, 28), Em("@REMETENTE", 29, 84), carimbo, Em("@CONSIGNATARIO", 31, 84),
        Em("@ORIGEM", 32, 35), Em("@EMBARCADOR", 32, 86), Em("@MEIO", 34, 33), Em("DESTINO", 34, 84),
        Em("@HORA", 35, 35), Em("@LACRE_SIF", 35, 84), Em("@VIAS", 37, 74), Em("CIDADE", 39, 72),
        Em("@DIA", 39, 98, 16), Em("@MES", 39, 110, 16), Em("@ANO4", 39, 128, 16),
    };
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Lorvento
