#pragma once
// The pre-printed forms of 66 lines on which a stand-alone invoice takes its
// company's next number and continues over further forms: the items fill a fixed
// area; a full area ends with the carried-forward total, the boxes of the totals
// starred and the number at the foot, and the next form repeats the header and
// opens with the brought-forward total. The totals, carrier and observations
// print once, on the invoice's last form. The forms of the layouts that use this
// procedure differ only in what Formulario holds.
#include <QString>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"

namespace U_Formulario_Avulsa_Numerada {

// Where a text of several pieces prints: from `linha` at `coluna`, `largura`
// characters a line, at most `maximo` lines.
struct Bloco {
    int linha;
    int coluna;
    int largura;
    int maximo;
    int fonte = 0;
};

struct Formulario {
    U_Impressao_Nota_Avulsa::Pagina pagina;
    bool propriedadeRural = false;  // a rural property's description and district replace the address
    bool pulaMilhao = false;        // a drawn number ending in six zeros is skipped
    // A number longer than six digits prints its last six, in the default type;
    // otherwise "000000" in `fonteNumero` (a longer number then prints whole).
    bool seisUltimos = false;
    int fonteNumero = 0;
    int numeroTopo[2];    // line and column of the number at the top of every form
    int numeroRodape[2];  // and at its foot
    U_Posicoes::Tabela cabecalho;  // lines as printed; "@NATUREZA_TEXTO", "@CNPJ", "@RG", "@HORA"
    int capacidade;                // item lines of a form
    int linhaAntesItens;           // the line before the first item line
    U_Posicoes::Tabela item;       // line 0: the item's line
    int fonteDescricao = 0;
    Bloco observacaoCorpo;
    U_Posicoes::Tabela totais;     // totals, carrier and volumes
    U_Posicoes::Tabela asteriscos; // over the same boxes on a form the invoice goes on from
    Bloco observacaoAdicional;
};

// The layout of the frame that prints with the form.
U_Impressao_Nota_Avulsa::Layout Layout(const Formulario& formulario);

// The item statement of these forms: the item's own unit code, no product joined.
extern const U_Impressao_Nota_Avulsa::Consulta kItens;

}  // namespace U_Formulario_Avulsa_Numerada
