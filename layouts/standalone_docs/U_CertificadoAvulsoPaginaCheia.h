#pragma once
// The full-page certificates and transit guides of stand-alone invoices: one
// invoice printed from the parameter screen on pre-printed pages, on the page
// skeleton the order certificates share (U_CorridaPaginaCheia). The layouts differ
// only in the data of their Membro: the page structure of each product class, the
// positions, the brand, the series rule, the year's digits, the seal-time
// placeholder and, for one guide, the printer's page.
//
// The invoice's products decide the structure; consignee and shipper come from
// the first report row, every other report value of a footer from the row that is
// current when the footer prints (at a break of the item loop the next row, else
// the last). The observation is the memo, trimmed.
#include <QString>

#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CorridaPaginaCheia.h"
#include "layouts/common/U_Posicoes.h"

namespace U_CertificadoAvulsoPaginaCheia {

using U_CorridaPaginaCheia::Fim;

// One form's positions: the item row and the footer printed at each kind of page end.
struct Posicoes {
    int colunas[4];  // description (slices too), weight, quantity, kind of package
    U_Posicoes::Tabela rodape[3];  // by Fim
};

struct Quadro {
    int primeiraLinha;  // S
    int linhasItens;    // N
    const Posicoes* posicoes;
    int colunaEnchimento = 0;  // filler lines; 0: the description column
};

struct Membro {
    const char* programa = "";  // tag of the product check, "" none
    Quadro comestivel;          // COMESTIVEL 1
    Quadro naoComestivel;
    int largura = 120;          // W: characters of a slice and of a filler line
    const char* marca = "";
    bool serieUmComoTres = false;  // the series "1" prints as "3"
    int digitosAno = 4;
    const char* horaZero = "";  // printed for a seal time of 00:00
    bool notaDaTela = false;    // the check takes the host's invoice number, else NOTA_SAIDA of the current row
    int colunaCodigo = 0;       // > 0: CODIGO_PRODUTO_SIF at this column of the item row
    int linhasPagina = 0;       // > 0: the page length and eight lines per inch, set before the check
};

// The footer every member prints, from its positions (line, column) in this
// order: invoices, series, weight total, quantity total, temperature, boarding
// point, sender, brand, consignee, inspection number, shipper, transport,
// destination, seal time, seal number, copies, place, day, month, year.
U_Posicoes::Tabela Rodape(const int (&posicoes)[20][2]);
// The same table at every page end.
Posicoes Formulario(const int (&colunas)[4], const U_Posicoes::Tabela& rodape);

void Imprime(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela, const Membro& membro);

}  // namespace U_CertificadoAvulsoPaginaCheia
