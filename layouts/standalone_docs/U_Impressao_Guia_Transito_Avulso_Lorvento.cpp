#include "U_Impressao_Guia_Transito_Avulso_Lorvento.h"

#include "U_CertificadoAvulsoGrande.h"

namespace U_Impressao_Guia_Transito_Avulso_Lorvento {

namespace {

U_Posicoes::Posicao P(const char* campo, int linha, int coluna, int fonte = 64) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

}  // namespace

void impressao_guia_transito_lorvento(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    m.inicio = 12;
    m.linhas = 15;
    m.item = {{5}, {76, 15}, {96, 9}, {115}};
    m.quantidadeTotal = 9;
    m.colunaContinua = 0;  // a full page goes on without a continuation text
    m.fim = U_CertificadoAvulsoGrande::Fim::Bloco;
    m.observacao.coluna = 5;
    m.reordena = true;
    U_Posicoes::Posicao carimbo = P("", 31, 28);
    carimbo.prefixo = "CARIMBO OFICIAL";
    m.rodape = {
        P("@NOTAS", 27, 18), P("@SERIE", 27, 58), P("@PESO", 27, 76), P("@QUANTIDADE", 27, 96), P("@GRAUS", 27, 122),
        P("PONTO_EMBARQUE", 29, 28), P("@REMETENTE", 29, 84), carimbo, P("@CONSIGNATARIO", 31, 84),
        P("@ORIGEM", 32, 35), P("@EMBARCADOR", 32, 86), P("@MEIO", 34, 33), P("DESTINO", 34, 84),
        P("@HORA", 35, 35), P("@LACRE_SIF", 35, 84), P("@VIAS", 37, 74), P("CIDADE", 39, 72),
        P("@DIA", 39, 98, 16), P("@MES", 39, 110, 16), P("@ANO4", 39, 128, 16),
    };
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Lorvento
