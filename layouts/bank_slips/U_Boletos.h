#pragma once
// The run every bank-slip layout shares: one slip per row of the host's
// receivables dataset, one page each, numbered from the dataset's first slip
// number. Each slip is marked on its receivable and committed as soon as it is
// composed, so a slip on paper always carries a number the database holds.
//
// The printer set-up comes once the document is open and before the first slip
// is numbered: a cancel leaves nothing numbered, marked or printed. A run that
// fails drops the failed slip's page and closes the document, so the slips
// committed before it print and the next run can open a document; the failure
// goes on to the host.
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "U_Posicoes.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"

namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Boletos {

// The page a layout sets before it opens the document.
struct Pagina {
    int linhas;
    print::TamanhoLPP lpp = print::TamanhoLPP::Seis;
    int colunas = 82;
    print::FonteTamanho fonte = print::FonteTamanho::S12cpp;
};

using Valores = QHash<QString, db::Value>;

struct Layout {
    // None: the slips print with the settings the component holds.
    std::optional<Pagina> pagina = std::nullopt;
    // Columns of the form; the run adds `deslocamento` to each.
    const U_Posicoes::Tabela& posicoes;
    int deslocamento = 0;
    // The "@" values of one slip, from its row and its number.
    std::function<Valores(const db::DataSet& titulo, double numero)> valores = {};
    // What the table can't say, printed after it (may be empty).
    std::function<void(print::TextPrinter& rd, const db::DataSet& titulo)> extra = {};
};

// Prints and numbers every row of `titulos` from its first row; the dataset is
// left open on its end.
void Imprime(db::DataSet& titulos, print::TextPrinter& rd, const Layout& layout);

// "Nota Fiscal: " and the receivable's invoice numbers joined by "/", on an
// installation of a cooperative (configuration CODIGO_COOPERATIVA greater than 0);
// empty elsewhere and for a receivable without any.
QString ListaNotas(const db::DataSet& titulo);
// The list on two lines from `linha`, column 1 whatever the layout's shift: its
// first 55 characters, then the 111 after them.
void ImprimeListaNotas(print::TextPrinter& rd, const db::DataSet& titulo, int linha);

// The run of the forms that name the payer apart and list the receivable's
// invoices from `linhaLista` (ImprimeListaNotas), without the slip number.
void ImprimeComListaNotas(db::DataSet& titulos, print::TextPrinter& rd, const Pagina& pagina,
                          const U_Posicoes::Tabela& posicoes, int deslocamento, int linhaLista);

// The payer's address lines "@ENDERECO" (ENDERECO - BAIRRO) and "@CEP" (CEP - CIDADE).
Valores Endereco(const db::DataSet& titulo);
// The payer of the banks that name it apart: "@PAGADOR" (RAZAO_SOCIAL - CNPJ_CLIENTE),
// "@ENDERECO" and "@CEP" with the state (CEP - CIDADE - UF).
Valores Sacado(const db::DataSet& titulo);

// The slip number with thousands separators and no decimals.
QString Numero0(double numero);
// Field texts joined by `separador` ("RUA - BAIRRO").
QString Junta(const db::DataSet& titulo, std::initializer_list<const char*> campos, const QString& separador = QStringLiteral(" - "));

}  // namespace U_Boletos
