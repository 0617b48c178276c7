#pragma once
// The full-page certificates: one certificate of the order Q_Relatorio stands on
// at the call, printed on RDprint1 into the document the host opened. The members
// share one run and differ only in the data of their Membro: the two frames
// (rows, columns, page footer) and a few sources.
//
// A run, on the page skeleton of U_CorridaPaginaCheia: the order's products
// decide the frame; consignee, shipper, sender and emission date are fixed from
// the first row; the observation (a text beyond eight slices keeps its first
// eight) reserves lines at the foot of the item area. Each row stamps its
// product's batches, then prints.
#include <QString>

#include "layouts/common/U_Posicoes.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoPaginaCheia {

struct Quadro {
    int primeiraLinha;  // B
    int linhasItens;    // N: the item area is B to B + N - 1
    int colunas[4];     // description, weight, quantity, kind of package
    int colunaObservacao;  // observation slices and filler lines
    const U_Posicoes::Tabela* rodape;  // page footer, lines of the page
};

struct Membro {
    const char* programa;    // tag of the batch stamp
    Quadro comestivel;       // COMESTIVEL 1
    Quadro naoComestivel;
    int larguraObservacao;   // characters per slice and per filler line
    const char* campoVeiculo;  // the report's field after "ROD: "
    bool emissaoHoje;        // no typed date: today, else the first row's DATA_EMISSAO
};

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro);

}  // namespace U_CertificadoPaginaCheia
