#pragma once
// The large sanitary certificates of stand-alone invoices and the Lorvento
// transit guide: one run over the parameter screen's report, products in an item
// area, a closing line, the observation, and a footer with the page's totals on
// every page. The Lorvento certificate is the family's base; each other member
// states what it does differently.
#include <QString>
#include <functional>

#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoQuadroItens.h"
#include "layouts/common/U_Posicoes.h"

namespace db {
class Query;
}
namespace print {
class TextPrinter;
}

namespace U_CertificadoAvulsoGrande {

using Tela = U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela;

// Where the observation goes after the products.
enum class Fim {
    Fatias,  // the closing line of "*", then up to three slices of the memo
    Bloco,   // the "*"/"Obs:" block in the item area, the rest of it filled with "X"
};

struct Membro {
    int inicio = 11;  // first item line
    int linhas = 12;  // item lines per page
    U_CertificadoQuadroItens::LinhaItem item = U_CertificadoQuadroItens::kItemColuna9;
    // The footer, against Q_Relatorio's current row and the run's values:
    // @NOTAS, @SERIE, @PESO and @QUANTIDADE (the page's totals), @GRAUS,
    // @REMETENTE and @EMBARCADOR, @CONSIGNATARIO (row 1's), @CONSIGNATARIO_DIVERSOS
    // and @DESTINO_DIVERSOS (the current row's, or "DIVERSOS"), @TRANSPORTE,
    // @PLACA, @MEIO, @HORA, @HORA_NAO_ZERO, @LACRE, @LACRE_SIF, @ORIGEM, @VIAS,
    // @VIAS_TEXTO, @LOCAL, @FIRMA, @FIRMA_SIF, @DIA, @MES, @ANO, @ANO4, and
    // @MARCA (the brand, on the footers of pages carried over before the
    // observation's second slice only).
    U_Posicoes::Tabela rodape;
    int quantidadeTotal = 10;  // width of the footer's quantity total
    int colunaContinua = 124;
    bool continuaAbaixo = false;  // "CONTINUA..." below the last printed line, not on the last item's
    Fim fim = Fim::Fatias;
    U_CertificadoQuadroItens::Coluna fecho{9, 0, 16};  // the closing line of "*"
    int asteriscos = 73;
    U_CertificadoQuadroItens::Coluna observacao{9, 0, 64};
    int fatia = 126;  // Fatias: the slices' width
    bool belmarco = true;    // sender and shipper from row 1 with the "BELMARCO" rule
    QString remetente;       // else the sender, when the member has a fixed one
    QString firma;           // the member's own name on the form
    bool umPorNota = false;  // a certificate per invoice number
    bool reordena = false;   // the report re-read in product order first
    // What the member sets on RDprint1 before it prints.
    std::function<void(print::TextPrinter&)> impressora;
};

// The Lorvento certificate: the base the other members start from.
Membro Lorvento();

void Imprime(Tela& tela, const Membro& membro);

// The report query's text wrapped in "SELECT * FROM ( ... ) ORDER BY PRODUTO" and
// opened again with the same parameter values; each run wraps it once more.
void OrdenaPorProduto(db::Query& relatorio);

}  // namespace U_CertificadoAvulsoGrande
