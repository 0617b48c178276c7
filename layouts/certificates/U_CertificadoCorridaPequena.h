#pragma once
// What the small certificates and transit guides (Selvono, Pristano, Hexando,
// Quebral) keep while they print: the current line, the line of the last row,
// the page totals, the run's consignee and destination; and the two steps of a
// product row, its item line and the hand-over to the screen after it.
#include <QDateTime>
#include <QHash>
#include <QString>

#include "U_CertificadoConvencoes.h"
#include "platform/db/Value.h"

namespace db {
class Query;
}
namespace hostabi {
class TF_CertificadoInspecao;
}
namespace print {
class TextPrinter;
}

namespace U_CertificadoCorridaPequena {

class Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, int primeiraLinha);
    virtual ~Corrida() = default;
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

protected:
    // A text field of the row Q_Relatorio stands on (null reads as "").
    QString Campo(const char* nome) const;
    // The row's item line at the current line; its weight and quantity go to the
    // page totals.
    void ImprimeItem(const int (&colunas)[4], int larguraQuantidade);
    // After a row: the next row, the current line noted as the last row's and
    // moved down one, then the hand-over: the run's consignee and destination and
    // the page totals go to the screen, which then compares consignee and
    // destination.
    void Proxima();
    // A new page with its totals at 0; the current line goes back to the first.
    void NovaPagina();
    // `texto` followed by '*' up to `largura` characters (none when it is longer).
    static QString Completa(const QString& texto, int largura);

    // The start values of the layouts with a data block of their own: the typed
    // consignee, sender and shipper when they hold more than blanks (as typed),
    // else the first row's; the typed issue date, else today; the first row's
    // destination.
    void FixaDigitados();
    // What those blocks print alike, against the row Q_Relatorio stands on: the
    // page's weight, the typed or the report's values, the transfer edits, the
    // run's values; the report's origin plant (else its brand and inspection
    // number) only with `comOrigem`; copies, city and date named with `sufixo`.
    QHash<QString, db::Value> ValoresBloco(bool comOrigem, const QString& sufixo, int digitosAno) const;

    QString remetente_, embarcador_;
    QDateTime data_;

    hostabi::TF_CertificadoInspecao& tela_;
    print::TextPrinter& rd_;
    db::Query& relatorio_;
    const int primeiraLinha_;
    int linha_;
    int ultima_ = 0;
    U_CertificadoConvencoes::TotaisPagina totais_;
    QString consignatario_, destino_;
};

}  // namespace U_CertificadoCorridaPequena
