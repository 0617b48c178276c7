#pragma once
// The Astomar firm's stand-alone invoice forms (Astomar, Astomar_Quimica for
// company 6, AstomarCP): 66 lines of 166 columns, 20 characters and 6 lines an
// inch. An invoice whose item lines do not fit on one form goes on over further
// forms: the form left behind gets the carried-forward line with the running total
// of the value lines, its total and carrier boxes starred and the number at its
// foot; the next form repeats the head and opens with the brought-forward line
// once the total is above 0. The closing blocks print on the last form. The three
// forms differ only in what Formulario holds.
#include <vector>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"

namespace U_Formulario_Avulsa_Astomar {

struct Ponto {
    int linha, coluna;
};

// Which statement gives a form's items.
enum class Itens {
    ComTipo,      // the item's own unit and its kind (TIPO)
    SemValorIpi,  // the item's own unit, without the IPI amount
    AliquotaIpi,  // the same, the IPI rate and amount as ALIQUOTA_IPI and VALOR_IPI
};

// The boxes a form left behind stars, where the form has the fields they cover.
struct Caixas {
    int transportadora;                // the carrier's name, freight, plate and tax id
    int colunasTransportadora[4];
    int endereco;                      // its address, city, state and registration
    int colunasEndereco[4];
    int volumes;                       // the volumes, their kind, gross and net weight
    int colunasVolumes[4];
    Ponto numero;                      // the number at the foot
};

struct Formulario {
    QString programa = QString();                       // tag of the statements, if any
    std::vector<U_Impressao_Nota_Avulsa::Irma> irmas = {};  // hand-over by company
    U_Impressao_Nota_Avulsa::Setup setup;
    Itens itens;
    bool regime = false;  // the customer's ICMS regime: in the header, and filtering the ICMS notes
    // The item area: lines of a form, the first item's line, and the line a
    // further form starts from (its brought-forward line comes on the next).
    int capacidade;
    int primeiraLinha;
    int linhaContinua;
    // Only a product line ("P") with a quantity and a description of up to 200
    // characters prints its values and enters the total, its description 40 a
    // line; any other item prints its description 140 a line. Without this rule
    // every item is a value line.
    bool valorSoProduto = false;
    int maximoDescricao;                // description lines of an item
    U_Posicoes::Tabela cabecalho;       // every form; "@BAIRRO_PRIMEIRA"/"@BAIRRO_SEGUINTES": the district by form
    int colunaCodigo;
    int colunaDescricao;
    U_Posicoes::Tabela valores;         // a value line's columns (line 0)
    // The first line of the ICMS notes; with notasAbaixoDosItens, the line after
    // the items when that is below 23.
    int linhaNotas;
    bool notasAbaixoDosItens = false;
    Ponto corpo;                        // two pieces of 150 of the body observation
    // The two lines of totals, at columns 12, 44, 80, 110 and 138 on every form.
    int linhasTotais[2];
    U_Posicoes::Tabela transportadora;  // the carrier and volumes
    Ponto tributacao;                   // the taxes by nature's heading; the rows follow
    int linhaAposTributacao;
    int colunaAdicionais;
    bool vencimentos = false;           // the due-date line at (56, 5)
    int linhaClassificacoes;
    int colunasClassificacoes[4];
    U_Posicoes::Tabela rodape;          // the last form's foot
    Caixas caixas;                      // a form left behind
};

void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Formulario& formulario);

}  // namespace U_Formulario_Avulsa_Astomar
