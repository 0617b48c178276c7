#pragma once
// The certificate screen's print road, the same for every certificate and
// transit-guide export of Ventrel_2: one database transaction per run, in which
// the picked orders go under key 0 of the connection's key list, the screen's
// queries open and its variables are set, the export prints into the document
// the host opened on the layout's component, and the document is closed.
//
// Nothing stays recorded as printed that was not printed: the run's writes (the
// key list and the layouts' batch stamps) are committed only once the document
// reached its printer, port, file or PDF; they are rolled back when the export
// raised (a silent abort included) or the output failed, and before a preview is
// shown (the preview cannot print: the clerk prints with a print run).
#include <QString>
#include <QStringList>

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace host {

class TF_CertificadoInspecao;

using CertificadoFunction = void (*)(hostabi::TF_CertificadoInspecao*);

// What a layout needs of the host before it is called: the component it prints
// on (1 or 2), the page geometry and the report statement.
struct FormularioCertificado {
    QString exportacao;
    int impressora;
    int linhas;
    int colunas;
    QString relatorio;  // "Q_Relatorio", "Q_RelatorioFrig" or "Q_RelatorioHexando"
};

// The exports that print from the certificate screen, in the table's order.
QStringList ExportsCertificado();
// The export's row of the table; nullptr for an export that does not print
// from the certificate screen.
const FormularioCertificado* FormularioDe(const QString& exportacao);

// Prints the orders picked on the screen through `imprime`. Throws what the
// export raised (Abort for the silent abort) and print::DeliveryError when the
// document did not arrive, after rolling the run back; a certificate number that
// is not a whole number is refused before anything is written.
void ImprimeCertificado(TF_CertificadoInspecao& tela, const FormularioCertificado& formulario, CertificadoFunction imprime,
                        bool preview);

}  // namespace host
