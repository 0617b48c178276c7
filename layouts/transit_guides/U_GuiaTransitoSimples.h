#pragma once
// The plain transit guides of a load, printed through the certificate screen's
// RDprint2: every page a guide in its own right, closed by the full footer with
// that page's totals; the memo (with the order's certificate observation) printed
// line by line under the items.
#include <QString>

#include "layouts/common/U_Posicoes.h"

namespace db {
class Query;
}
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_GuiaTransitoSimples {

// Why a footer is printed: a full page before a further row or the line of "*",
// a full page before a further observation line, the end of the run.
enum class Motivo { Item, Observacao, Fim };

// How the memo is kept before the order's observation is appended to it, and what
// is put back at the end.
enum class Memo {
    Guardado,          // the text as it was; extended from the trimmed text
    Aparado,           // the trimmed text; extended from the trimmed text
    AparadoNaVolta,    // the text as it was, put back trimmed, also when the run fails;
                       // extended from the untrimmed text
    Intocado,          // neither extended nor put back
    Preenchido,        // filled with " X" to eight lines before its lines print, and left so
};

// Where the guide's date comes from when the clerk typed none.
enum class Data {
    Faturamento,             // the company's billing date, whatever is typed
    EmissaoOuRelatorio,      // the typed date, else the first row's DATA_EMISSAO
    EmissaoOuFaturamento,    // the typed date, else the company's billing date
    EmissaoOuHoje,           // the typed date, else the workstation's
    Hoje,                    // the workstation's date, whatever is typed
};

struct Modelo {
    int primeira, linhas;                   // first body line, rows per page
    int colunas[4];                         // description, weight, quantity, package
    const char* quantidade;                 // the report's quantity field
    const char* embalagem;                  // and its package field
    int estrelas, colunaEstrelas;           // the line of "*" under the items (font set 16)
    int colunaRotulo, colunaTexto, fonteObservacao;  // "OBS:" and the memo lines
    int justifica;                          // width the memo lines are justified to; 0: cut to 72
    Memo memo;
    Data data;
    bool digitados;                 // typed consignee, sender and shipper win over the first row's
    bool transferenciaPreenchida;   // a transfer edit counts only when it is not empty
    int larguraQuantidade;          // of the footer's quantity total
    bool oitoLinhas;                // 68 lines a page at 8 lines per inch
    bool limpaDiversos;             // clears Diversos and DiversosDefinido at the end
    // The footer's places, by the names "@PESO", "@REMETENTE_SIF", ... (see the unit).
    U_Posicoes::Tabela (*rodape)(Motivo);
    bool fonte17 = true;            // sets the component's default pitch to 17 cpi
    // Replaces the report's statement and opens it, before anything else is read.
    void (*reabreRelatorio)(db::Query& relatorio) = nullptr;
    // A first row sent by "BELMARCO" takes the group's sender and shipper.
    bool belmarco = false;
    // The memo printed as a block of lines of 126 characters (a line of "*",
    // "Obs:" and the memo, the last line closed with "X"): in the last lines of
    // every page the rows fill, and after the last row down to the page's end,
    // whose further lines are all "X". The line of "*" under the items then
    // prints only without a memo.
    bool observacaoEmBloco = false;
};

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo);

// The federal inspection numbers of the Gelmonte and Varnique plants (see the
// README's settings table); empty when not set.
QString SifGelmonte();
QString SifVarnique();

}  // namespace U_GuiaTransitoSimples
