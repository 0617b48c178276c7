#include "U_Impressao_Certificado_Avulso_Astomar.h"

#include "U_CertificadoAvulsoGrande.h"

namespace U_Impressao_Certificado_Avulso_Astomar {

namespace {

U_Posicoes::Posicao P(const char* campo, int linha, int coluna, int fonte = 64) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

}  // namespace

void impressao_certificado_sanitario_astomar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    m.inicio = 14;
    m.linhas = 10;
    m.item = {{6}, {70, 15}, {83, 10}, {102}};
    m.fecho.coluna = m.observacao.coluna = 6;
    m.belmarco = false;
    U_Posicoes::Posicao graus = P("@GRAUS", 24, 110);
    graus.prefixo = "Temp.: ";
    m.rodape = {
        P("@NOTAS", 24, 22), P("@SERIE", 24, 52), graus, P("REMETENTE", 26, 90), P("@MARCA", 27, 35),
        P("@CONSIGNATARIO", 27, 90), P("EMBARCADOR", 28, 90), P("@PLACA", 29, 50), P("DESTINO", 29, 90),
        P("@HORA", 30, 35), P("@LACRE", 30, 90), P("@LOCAL", 34, 55, 16), P("@DIA", 34, 88, 16),
        P("@MES", 34, 102, 16), P("@ANO", 34, 129, 16),
    };
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Certificado_Avulso_Astomar
