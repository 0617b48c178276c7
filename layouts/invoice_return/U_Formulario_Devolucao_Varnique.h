#pragma once
// The Varnique return form, shared by its two layouts: the document with the
// address of the rural property recorded on each entry invoice, the number drawn
// and recorded before the page, 19 item lines a page with carry-over, and the
// plant's tax-office text on every page. A layout gives its item statement and its
// item line.
#include <QStringList>
#include <vector>

#include "U_Posicoes.h"

namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Formulario_Devolucao_Varnique {

struct Formulario {
    QStringList itens;                  // the returned items (parameter ID_DEVOLUCAO_CLIENTE)
    U_Posicoes::Tabela item;            // one item line ("@" + a rate field: the rate with its "%")
    std::vector<const char*> aliquotas; // the rate fields of the item line
};

// The items of the family's statement, valued at quantity times unit value.
QStringList ItensQuantidade();

void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario);

}  // namespace U_Formulario_Devolucao_Varnique
