#pragma once
// The run the small transit guides (Hexando, HexandoBormeira, Selvono, Quebral)
// share: a short body of rows from line F with a data block below it on every
// page, a closing line of '*', the memo's lines with "OBS : " and the last
// block. No products check: a run without rows still prints its block.
//
// A page is full after `capacidade` lines of the body; the next row, the
// closing line or a memo line then starts a page after the block (no
// continuation mark). Quebral never starts a page: its rows and lines run down
// the one page, over its block when they are many.
#include <QString>

#include "U_CertificadoCorridaPequena.h"

namespace U_GuiaTransitoPequena {

struct Guia {
    int primeiraLinha;  // F
    int capacidade;     // body lines of a page
    bool quebraPaginas;
    int colunas[4];     // description, weight, quantity, kind of package
    int asteriscos, colunaAsteriscos;  // the closing line
    // The run's consignee: the typed one when it holds more than blanks (as
    // typed), else the first row's; false: always the first row's.
    bool consignatarioDigitado;
};

class Corrida : public U_CertificadoCorridaPequena::Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Guia& guia);

    void Executa();

protected:
    // Fixes the run's consignee and destination (and whatever else the guide
    // fixes) off the first row.
    virtual void FixaInicio();
    // The data block of the page, against the row Q_Relatorio stands on.
    virtual void ImprimeBloco() = 0;

    const Guia& guia_;

private:
    bool Cheia() const { return linha_ - primeiraLinha_ == guia_.capacidade; }
    void QuebraSeCheia();
    void ImprimeMemo();
};

// Hexando and Selvono: the block the company's print parameters choose each
// time one is due, the short one when IMPRIME_DADOS_CERTIFICADO is 1 and
// SOMA_FRETE_NOTA 0 (a null counts as 0), else the guide's full one.
void ImprimePorParametros(hostabi::TF_CertificadoInspecao& tela, const Guia& guia,
                          void (*completo)(hostabi::TF_CertificadoInspecao&));

}  // namespace U_GuiaTransitoPequena
