#include "U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral.h"

#include "U_CertificadoAvulsoPaginaCheia.h"
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral {

namespace {

using U_CertificadoAvulsoPaginaCheia::Fim;
using U_CertificadoAvulsoPaginaCheia::Posicoes;

// The certificate's form A, but for the footer of a page the items filled.
Posicoes Guia(bool comestivel) {
    // Taken by value, so the column changes below do not reach the form A that the certificates
    // print from.
    Posicoes p = U_PosicoesCertificadoAvulsoCumbrel::A();
    U_Posicoes::Tabela& quebra = p.rodape[int(Fim::QuebraItens)];
    quebra = U_Posicoes::ComColuna(quebra, "@CONSIGNATARIO", 107);
    if (!comestivel) quebra = U_Posicoes::ComColuna(quebra, "REMETENTE", 107);
    return p;
}

}  // namespace

void ImpressaoGuiaTransitoCumbrelQuebral(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    // The description below stores the addresses of these tables, so they must live as long as it
    // does; plain locals would leave it pointing at destroyed objects on the second call.
    static const Posicoes comestivel = Guia(true), naoComestivel = Guia(false);
    static const U_CertificadoAvulsoPaginaCheia::Membro membro{.programa = "8275",
                                                               .comestivel = {16, 18, &comestivel},
                                                               .naoComestivel = {16, 18, &naoComestivel},
                                                               .marca = "CUMBREL",
                                                               .notaDaTela = true};
    U_CertificadoAvulsoPaginaCheia::Imprime(tela, membro);
}

}  // namespace U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral
