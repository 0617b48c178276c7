#include "U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro.h"

#include "U_CertificadoPaginaCheia.h"

namespace U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro {

namespace {

using U_Posicoes::ComColuna;
using U_Posicoes::Tabela;

// One footer for both frames but for the degrees and the city.
Tabela Rodape(int colunaGraus, int colunaCidade) {
    // clang-format off
    return U_CertificadoPaginaCheia::Rodape({
        {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, colunaGraus}, {40, 37}, {40, 110}, {42, 37}, {42, 112},
        {44, 40}, {44, 112}, {46, 34}, {46, 112}, {48, 49}, {48, 112}, {50, 90}, {53, colunaCidade}, {53, 101},
        {53, 117}, {53, 150}}, 36);
    // clang-format on
}

// The single footers where the form moves a text three columns right: the last
// footer of each frame and the inedible frame's page breaks of the rows.
struct Rodapes {
    Tabela comestivel = Rodape(132, 64);
    Tabela naoComestivel = Rodape(130, 62);
    Tabela comestivelFinal = ComColuna(ComColuna(comestivel, "@DESTINO_OUTRO", 115), "@NUMERO_LACRE", 115);
    Tabela naoComestivelFinal = ComColuna(naoComestivel, "@CONSIGNATARIO_OUTRO", 115);
    Tabela naoComestivelQuebra = ComColuna(naoComestivel, "@NUMERO_LACRE", 115);
};

}  // namespace

void impressao_certificado_sanitario_cumbrel_rosteiro(hostabi::TF_CertificadoInspecao& tela) {
    static const Rodapes r;
    static const U_CertificadoPaginaCheia::Membro kRosteiro{
        .programa = "6111",
        .comestivel = {20, 16, {8, 77, 100, 130}, 8, &r.comestivel, nullptr, &r.comestivelFinal},
        .naoComestivel = {20, 16, {8, 77, 100, 130}, 8, &r.naoComestivel, &r.naoComestivelQuebra, &r.naoComestivelFinal},
        .larguraObservacao = 120,
        .campoVeiculo = "PLACAS",
        .emissaoHoje = true,
        .digitosAno = 2,
        .horaZero = "XXXXXX",
    };
    U_CertificadoPaginaCheia::Imprime(tela, kRosteiro);
}

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro
