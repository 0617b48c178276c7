#pragma once
// The newer certificates and transit guides of stand-alone invoices: a fixed item
// area from a fixed line, the observation in lines of "*"-padded text, lines of "*"
// to the end of the area and a page frame at fixed lines on every page. Every page
// therefore holds exactly the area's lines and one frame.
#include <QString>
#include <array>

#include "U_CertificadoAvulsoItens.h"

namespace U_CertificadoAvulsoNovo {

using Tela = U_CertificadoAvulsoItens::Tela;

// A frame's places, in this order: NOTAS, series, weight total, quantity total,
// degrees, boarding point, sender, mark, consignee, origin and inspection,
// shipper, transport, destination, seal time, seal number, copies, then the date
// line: place (guides only; line 0 on a certificate), day, month, year.
struct Lugar {
    int linha, coluna;
};
using Moldura = std::array<Lugar, 20>;

struct Modelo {
    const char* programa;  // the products check's program tag; "" for none
    U_CertificadoAvulsoItens::Pagina pagina;
    int largura;  // of an observation line, at the description column
    // A certificate marks a break among its observation lines with "CONTINUA..."
    // on this line; a guide (0) breaks before them when its items filled the page
    // and keeps its page totals in the screen.
    int linhaContinua;
    QString (*marcaVazia)() = nullptr;  // printed for a blank MARCA, when given
};

void Imprime(Tela& tela, const Modelo& modelo, const Moldura& moldura);

// The Tenquara plant's inspection mark (see the README's settings table).
QString MarcaTenquara();

}  // namespace U_CertificadoAvulsoNovo
