#pragma once
// What the per-invoice certificates of Ventrel_2 (LorventoNorte, Mirandel) share:
// their report statements, one certificate per invoice of the orders under key 0
// on the page frame of twelve items, and a footer with the page's totals that
// closes every page. A new invoice ends the certificate in progress with its
// footer and starts a page without "CONTINUA...".
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "U_CertificadoQuadroItens.h"
#include "layouts/common/U_Posicoes.h"

namespace db {
class Query;
}
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoPorNota {

// The statements as the layouts give them to Q_Relatorio: one row per product
// (and composition entry) of each invoice in state 'G' or 'I' of the orders
// under key 0, invoice by invoice, products in code order. LorventoNorte's is
// also the Mirandel transit guide's; Mirandel's adds the order's certificate
// observation and each invoice's row count QTDE_ITEM_NOTA.
const QStringList& RelatorioLorventoNorte();
const QStringList& RelatorioMirandel();
// The parts of those statements other statements of the same form are built
// from: the outer select with the "DIVERSOS" columns; the inner select's columns
// from DESCRICAO to NUMERO_LACRE; QUANTIDADE, PESO and their totals; the tables,
// joins, filters and the grouping from the product to the company's city.
const QStringList& CabecaRelatorio();
const QStringList& SelecaoRelatorio();
const QStringList& MedidasRelatorio();
const QStringList& TabelasRelatorio();
// Key 0 holds the orders picked in the screen's orders grid, in the order they
// were picked; the rows are the connection's own and stand in whatever
// transaction it holds.
void PedidosSelecionados(hostabi::TF_CertificadoInspecao& tela);
// Q_Relatorio closed, given `sql` and opened; it stays open on it after the run.
void AbreRelatorio(db::Query& relatorio, const QStringList& sql);

// The footer's sender and shipper when the member fixes them (@REMETENTE,
// @EMBARCADOR), and its date (the workstation's when not valid).
struct Partes {
    QString remetente, embarcador;
    QDateTime data;
};

// One run on RDprint2, standing on the report's first row.
class Corrida {
public:
    // `rodape` is the member's footer table: the row's fields and @NUMERO,
    // @SERIE, @PESO, @QUANTIDADE, @GRAUS, @REMETENTE, @EMBARCADOR,
    // @CONSIGNATARIO and @DESTINO ("DIVERSOS" while the screen says so), @HORA,
    // @VIAS, @NOME_EMPRESA (the screen's company), @DIA, @MES, @ANO.
    Corrida(hostabi::TF_CertificadoInspecao& tela, U_Posicoes::Tabela rodape, Partes partes);

    // On a row of another invoice: the footer with the number in progress, a new
    // page from line 11 with zero totals, and the row's number in progress.
    bool TrocaNota();
    // The current row's product at the current line.
    void Item();
    // The next row, and the screen's comparison of consignee and destination.
    void Proxima();
    // The footer with `numero` at (24, 22), and the positions of `extra`.
    void Rodape(const QString& numero, const U_Posicoes::Tabela& extra = {});
    QString Campo(const char* nome) const;

private:
    hostabi::TF_CertificadoInspecao& tela_;
    U_Posicoes::Tabela rodape_;
    Partes partes_;

public:
    // A page break prints the footer with the current row's NOTAS.
    U_CertificadoQuadroItens::Quadro quadro;
    QString consignatario;  // row 1's, for the whole run
    double nota;            // the invoice whose certificate is in progress
};

}  // namespace U_CertificadoPorNota
