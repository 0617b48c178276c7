/*
 * Holds the forms of the Cumbrel family as tables that are built once, on the first call, and
 * handed out by reference. Formulario takes the four item columns and Rodape twenty pairs of line
 * and column, whose meaning lies in their order alone: swapping two pairs swaps two printed texts.
 */
#include "U_PosicoesCertificadoAvulsoCumbrel.h"

namespace U_PosicoesCertificadoAvulsoCumbrel {

using U_CertificadoAvulsoPaginaCheia::Formulario;
using U_CertificadoAvulsoPaginaCheia::Rodape;

// clang-format off
// Footer, in Rodape's order: invoices, series, weight, quantity, temperature,
// boarding point, sender, brand, consignee, inspection number, shipper,
// transport, destination, seal time, seal number, copies, place, day, month, year.
const Posicoes& A() {
    // The last three item columns, 80, 103 and 122, are also the columns of the footer's weight,
    // quantity and temperature.
    static const Posicoes p = Formulario({8, 80, 103, 122}, Rodape({
        {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
        {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}));
    return p;
}

const Posicoes& B() {
    static const Posicoes p = Formulario({8, 78, 100, 119}, Rodape({
        {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
        {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}}));
    return p;
}

const Posicoes& C() {
    static const Posicoes p = Formulario({12, 84, 107, 126}, Rodape({
        {35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110}, {41, 53},
        {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96}, {49, 112}, {49, 146}}));
    return p;
}

const Posicoes& D() {
    static const Posicoes p = Formulario({8, 85, 106, 130}, Rodape({
        {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40},
        {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}}));
    return p;
}

const Posicoes& E() {
    static const Posicoes p = Formulario({8, 77, 100, 130}, Rodape({
        {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115}, {44, 40},
        {44, 115}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101}, {53, 117}, {53, 150}}));
    return p;
}
// clang-format on

}  // namespace U_PosicoesCertificadoAvulsoCumbrel
