#pragma once
// The Pintarel stand-alone invoices, written without the printer component as
// the text file "Nota.txt" and handed to the printer as it is. The file carries
// its ESC/P control codes, ends every line with CR LF and holds no form feed:
// every page of an invoice is 36 lines, and the invoices follow one another.
//
// The file lies in the folder of the setting Print/InvoiceFileFolder (the current
// folder by default); its text is in the code page of Print/InvoiceFileCodePage
// (Windows-1252 by default). The run composes the whole file first, hands it to
// the printer and waits until the port or spooler took it; only then are the
// invoices marked printed, so a refused hand-over marks nothing.
//
// With controla_formulario other than 0 the run numbers the invoices itself: each
// company's numbers continue from its row of the number table, drawn under that
// table's lock, which lasts until the numbers are stored and written back there.
#include <QString>
#include <QStringList>

namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Pintarel {

// One row per listed invoice of origin 'M' with its customer from the customer
// record itself; no ordering.
QStringList Cabecalho();
// All rows of one invoice (parameter SEQ_NOTA): items 'I', discounts 'D' and
// receivables 'T', one row per due date and amount; no ordering.
QStringList Linhas();

// The file's path in the configured folder.
QString CaminhoArquivo();

// The layout procedure. The printer component is not used.
void impressao_nota_avulsa_pintarel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);

}  // namespace U_Impressao_Nota_Avulsa_Pintarel
