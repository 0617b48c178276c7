#pragma once
// The demo session: what tarvo-host does without arguments and without a display.
// It prints the demo runs of the demo database (outgoing invoices of the Cumbrel
// firm, the continuous-form invoice, the returns of company 20) through the same
// path a clerk's print takes, to text and PDF files beside the database, and sums
// up what each run did. A second session prints the same numbers again, as an
// invoice printed again keeps its number.
#include <QList>
#include <QString>
#include <QTextStream>

namespace host {

struct DemoRun {
    QString exportacao;
    QList<int> chaves;
    bool devolucao = false;  // keys are ID_DEVOLUCAO_CLIENTE
    QString arquivo;         // base name of the run's .txt and .pdf
};

// The runs of the demo session, in the order they print.
const QList<DemoRun>& DemoRuns();

// Runs the demo session: the summary on `out`, the runs' messages on `err`; 0 when
// every run ended, 1 when one failed (the others still print).
int DemoMain(QTextStream& out, QTextStream& err);

}  // namespace host
