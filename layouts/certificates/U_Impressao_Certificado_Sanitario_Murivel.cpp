/*
 * Describes a full-page certificate with its own printer setup and a fixed sender, and leaves the
 * printing to the shared module. The two forms differ in item area and footer, and only the edible
 * one names a special date rule for its page breaks.
 */
#include "U_Impressao_Certificado_Sanitario_Murivel.h"

#include "U_CertificadoPaginaCheia.h"

namespace U_Impressao_Certificado_Sanitario_Murivel {

namespace {

using U_CertificadoPaginaCheia::DataRodape;
using U_CertificadoPaginaCheia::Rodape;
using U_Posicoes::Tabela;

// Texts share lines: the degrees, place and sender of the inedible line 39, the
// seal time inside the vehicle text.
// clang-format off
const Tabela& RodapeComestivel() {
    // The pairs are line and column and carry no names, so their order decides the field: the
    // fifth is the degrees, the twelfth the vehicle and the fourteenth the seal time.
    static const Tabela tabela = Rodape({
        {37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37}, {41, 110}, {43, 49},
        {43, 110}, {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88}, {53, 64}, {53, 101}, {53, 115}, {53, 150}});
    return tabela;
}

const Tabela& RodapeNaoComestivel() {
    static const Tabela tabela = Rodape({
        {36, 30}, {36, 60}, {36, 78}, {36, 100}, {39, 120}, {39, 37}, {39, 106}, {41, 37}, {41, 106}, {43, 49},
        {43, 106}, {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88}, {53, 52}, {53, 86}, {53, 105}, {53, 140}});
    return tabela;
}
// clang-format on

constexpr U_CertificadoPaginaCheia::Impressora kPagina{57, 155, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp};

}  // namespace

void impressao_certificado_sanitario_murivel(hostabi::TF_CertificadoInspecao& tela) {
    static const U_CertificadoPaginaCheia::Membro kMurivel{
        .programa = "8165",
        .comestivel = {20, 16, {8, 80, 103, 122}, 8, &RodapeComestivel(), nullptr, nullptr,
                       DataRodape::DadosCertificadoNasQuebras},
        .naoComestivel = {24, 11, {8, 78, 100, 119}, 8, &RodapeNaoComestivel()},
        .larguraObservacao = 120,
        .campoVeiculo = "PLACA_VEICULO",
        .emissaoHoje = false,
        .memoSemAparar = true,
        .remetenteFixo = "FRIGORIFICO MURIVEL LTDA",
        .origemSemSifDigitado = true,
        .impressora = &kPagina,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kMurivel);
}

}  // namespace U_Impressao_Certificado_Sanitario_Murivel
