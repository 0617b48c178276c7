#pragma once
// The trade bills that go to the printer as a text file rather than through the
// printer component: one block of lines per bill, each opened by ESC SI
// (condensed print), the file closed by one ESC DC2 line (normal width), every
// line ended by CR LF. The file "Dup.txt" lives in the folder of the setting
// Print/TradeBillFolder (the temporary folder by default) and is handed as raw
// bytes to the port or queue of the screen's trade-bill printer component.
//
// A line of a block is blank runs and fields. In a block's table `coluna` is the
// run of blanks written before the field, not a column: a field starts where the
// previous one ended. The run is written even when the field is empty.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

#include "U_Posicoes.h"

namespace db {
class DataSet;
}
namespace hostabi {
class TF_Nota_Faturada;
}
namespace print {
class TextPrinter;
}

namespace U_Duplicata_Arquivo {

struct Formulario {
    int linhas;                      // of one block, line 1 (ESC SI) included
    const U_Posicoes::Tabela& campos;
    bool marca;                      // whether the bills written are marked printed
};

// The path of the file in the configured folder.
QString CaminhoArquivo();

// One block: `linhas` lines, the first ESC SI, the others as the table says.
QByteArray Bloco(const Formulario& formulario, const U_Posicoes::Fonte& fonte);

// The "@" values every text-file form prints from a bill: @DATA_EMISSAO and
// @DATA_VENCIMENTO as dd/mm/yyyy, @DESCRICAO and @ENDERECO trimmed, @VALOR and
// @EXTENSO1 to @EXTENSO3 (the amount in words of `valor`, also kept on the screen).
QHash<QString, db::Value> Valores(hostabi::TF_Nota_Faturada& tela, const db::DataSet& duplicata, double valor);

// The bill's own amount (its `valor`).
double ValorDaLinha(const db::DataSet& duplicata);

// Hands the bytes to the component's queue (spooler switch on) or port and waits
// until they are taken. A refusal keeps the bytes in the spool folder and throws
// DeliveryError naming the destination.
void Entrega(const print::TextPrinter& rd, const QByteArray& bytes);

// The run of a text-file form over the rows `seleciona` leaves open on the
// screen's trade-bill query (`valor` gives each bill's amount): the file is
// created, written and closed, then handed over; only once the printer took it
// are the bills marked (when the form marks), so that a refused hand-over marks
// nothing. Any error closes the file and hands nothing over.
void Imprime(hostabi::TF_Nota_Faturada& tela, const Formulario& formulario, const std::function<void()>& seleciona,
             const std::function<double(const db::DataSet&)>& valor);

}  // namespace U_Duplicata_Arquivo
