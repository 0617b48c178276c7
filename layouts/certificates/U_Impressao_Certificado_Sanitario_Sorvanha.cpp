/*
 * Derives both footers from Cumbrel's position tables and passes them, with this certificate's
 * fixed measures, to the shared full-page printer. The tables and the description are built on the
 * first call and kept for later ones, so nothing that depends on the screen or the company of one
 * run may be stored in them.
 */
#include "U_Impressao_Certificado_Sanitario_Sorvanha.h"

#include <string_view>

#include "U_CertificadoPaginaCheia.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel.h"

namespace U_Impressao_Certificado_Sanitario_Sorvanha {

namespace {

namespace Cumbrel = U_Impressao_Certificado_Sanitario_Cumbrel;
using U_CertificadoPaginaCheia::DataRodape;
using U_Posicoes::Tabela;

// Cumbrel's edible footer four columns right, its city and date a line higher.
Tabela RodapeComestivel() {
    // Deslocada works on a copy, so Cumbrel's own table keeps its columns.
    Tabela tabela = U_Posicoes::Deslocada(Cumbrel::RodapeComestivel(), 4);
    const struct {
        const char* campo;
        int coluna;
    } data[] = {{"@CIDADE", 57}, {"@DIA", 96}, {"@MES", 112}, {"@ANO", 146}};
    // These columns are absolute and must be set after the shift; set before it, 57 would end up
    // as 61.
    for (const auto& d : data) {
        tabela = U_Posicoes::ComColuna(tabela, d.campo, d.coluna);
        // ComColuna changes only the column, so the line is set here, comparing the names as text
        // and not as pointers.
        for (U_Posicoes::Posicao& p : tabela)
            if (p.campo == std::string_view(d.campo)) p.linha = 49;
    }
    return tabela;
}

}  // namespace

void impressao_certificado_sanitario_sorvanha(hostabi::TF_CertificadoInspecao& tela) {
    static const Tabela comestivel = RodapeComestivel();
    static const Tabela naoComestivel = U_Posicoes::Deslocada(Cumbrel::RodapeNaoComestivel(), 4);
    // Holds the addresses of the two tables above, which must therefore be static and outlive the
    // call.
    static const U_CertificadoPaginaCheia::Membro kSorvanha{
        .programa = "8159",
        .comestivel = {18, 16, {12, 84, 107, 126}, 12, &comestivel, nullptr, nullptr, DataRodape::DadosCertificado},
        .naoComestivel = {18, 14, {12, 82, 104, 123}, 12, &naoComestivel, nullptr, nullptr, DataRodape::DadosCertificado,
                          {{2, QStringLiteral("FRIGORIFICO VESPRAL S/A")}, {6, QStringLiteral("IND. COM. ALIM. TORMINA LTDA")}}},
        .larguraObservacao = 120,
        .campoVeiculo = "PLACAS",
        .emissaoHoje = false,
        .memoSemAparar = true,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kSorvanha);
}

}  // namespace U_Impressao_Certificado_Sanitario_Sorvanha
