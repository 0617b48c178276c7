#pragma once
// The Astomar certificates of both plants: product rows from line 15, a line of
// "*" after them, the observation, the temperature line and a page footer on
// every page, printed through one of the screen's two components.
#include "layouts/common/U_Posicoes.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoAstomar {

// How the observation (the memo, a blank and the order's certificate observation,
// trimmed) is broken into lines.
enum class Observacao {
    // Lines of 126 whose last character begins the next line, while the trimmed
    // rest holds two characters or more.
    Encadeada,
    // At most three pieces of 126; the third, printed past 253 characters, is
    // followed by the degrees at once.
    TresPecas,
};

struct Modelo {
    bool rdprint2;           // prints through RDprint2, else RDprint1
    int linhas;              // product rows per page
    int colunas[4];          // description, weight, quantity, package
    int coluna;              // of the line of "*", the observation and the temperature
    int continua;            // of "CONTINUA..."
    bool totaisEmTodas;      // every footer prints its page's totals, else only the last
    Observacao observacao;
    const U_Posicoes::Tabela* rodape;  // by the names "@PESO", "@REMETENTE", ...
};

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo);

}  // namespace U_CertificadoAstomar
