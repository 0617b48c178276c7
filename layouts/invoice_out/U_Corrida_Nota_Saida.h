#pragma once
// The run of the outgoing-invoice layouts that print each invoice as a document
// of its own, on the port of its billing type where the layout asks for it, and
// mark it printed with the series of its company's sales parameters. Its order:
// page set-up, the invoice query on the host's key list, then per invoice the
// port, the document, the set-up dialog, the number, the layout's composition,
// the series and the printed mark, and the document's close.
//
// As in every run of this folder, an invoice that fails is not handed to the
// printer: the error (a silent abort included) ends the run as it is, every
// invoice marked before it stays marked, and its document is dropped.
#include <QString>
#include <functional>

#include "U_Impressao_Nota_Saida.h"

namespace hostabi {
class TF_Nota_Faturada;
}
namespace db {
class Query;
class Value;
}  // namespace db
namespace print {
class TextPrinter;
}

namespace U_Corrida_Nota_Saida {

inline const QString kSemPorta =
    QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento.");
inline const QString kSemSerie = QStringLiteral(
    "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa ");

// The invoice being printed: the screen, its invoice query standing on the
// invoice's row, the printer component and the layout's program tag.
class Nota {
public:
    Nota(hostabi::TF_Nota_Faturada& tela, print::TextPrinter& rd, const QString& programa);

    hostabi::TF_Nota_Faturada& tela;
    db::Query& notas;
    print::TextPrinter& rd;
    const QString programa;

    db::Value Campo(const QString& campo) const;
    // The tag as a statement carries it: "/*PRG#6197*/".
    QString Tag() const;
};

struct Layout {
    U_Impressao_Nota_Saida::Pagina pagina;
    QString programa;
    bool portaPorFaturamento = false;  // the port of the invoice's billing type
    bool dialogoConfiguracao = false;  // the printer set-up dialog per invoice
    // Numbers the invoices: the next number of the number table under its lock, or
    // the screen's current number when the user gave a first one (advanced after
    // each mark). The mark then runs under the lock after checking that no other
    // printed invoice of the company carries the number (NumeroUtilizado).
    // Without it each invoice prints its own number.
    bool numera = false;
    std::function<void(Nota&)> compoe;
    // The printed mark; MarcaComSerie unless the layout has its own.
    std::function<void(Nota&)> marca;
};

// The billing type of an invoice from its species and order category (as text):
// "NS" with "99" is 4, "NA" with "150" is 5, anything else 3.
int TipoFaturamento(const QString& especie, const QString& categoria);

// The series of the invoice's company, then the mark: SITUACAO 'I' with the
// series, the order's print date, and a commit. Without a series: the warning and
// a silent abort, nothing marked.
void MarcaComSerie(Nota& nota);

// The run over the host's selection.
void Executa(hostabi::TF_Nota_Faturada& tela, const Layout& layout);

}  // namespace U_Corrida_Nota_Saida
