#pragma once
// What the order-list certificate and transit-guide tests check a capture with:
// the layouts' call, the number texts, and the texts expected at a line and
// column, each with its font.
#include <vector>

#include "TelaFalsa.h"
#include "U_CertificadoConvencoes.h"

namespace certificadofixture {

using Layout = void (*)(hostabi::TF_CertificadoInspecao&);

using U_CertificadoConvencoes::Peso;
using U_CertificadoConvencoes::Quantidade;
using U_CertificadoConvencoes::QuantidadeTotal;

inline QString Asteriscos(int n) { return QString(n, u'*'); }

struct Esperado {
    int linha, coluna;
    QString texto;
    int fonte = 64;
};

class ListaPedidosFixture : public CertificadoFixture {
protected:
    // An empty text expects nothing at that place (and no font).
    void Confere(const std::vector<Esperado>& esperados, int pagina = 1, const char* caso = "") {
        for (const Esperado& e : esperados) {
            EXPECT_EQ(At(e.linha, e.coluna, pagina), e.texto) << caso << " page " << pagina << " at " << e.linha << ',' << e.coluna;
            if (!e.texto.isEmpty()) {
                EXPECT_EQ(FonteEm(e.linha, e.coluna, pagina), e.fonte) << caso << ' ' << e.linha << ',' << e.coluna;
            }
        }
    }
};

}  // namespace certificadofixture
