#pragma once
// The proforma of an export order. A proforma number typed or picked in the header
// is linked only when it passes its checks (of the order's company, used by no
// other order, with its importer, items with products, production companies when
// the company distributes production, approved, accepted and regularised as the
// company's switches ask); then its terms go into the order, each through the exit
// step of its edit, the order's production companies become the proforma's at once,
// and what it fixes is locked. Clearing the number unlinks it and keeps the
// production companies it brought. While a production table refers to the order
// its proforma cannot change.
#include <QString>
#include <QStringList>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"

namespace U_OrdemVendaProforma {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// Q_Proforma: the proforma of that number of the order's company that the order may
// use (parameters CODIGO_EMPRESA, NUMERO_PROFORMA, ID_ORDEM_VENDA).
QStringList SQL_Proforma();
// Q_AtualizaEmpresaProducaoProforma: the order's production companies become the
// proforma's (parameters ID_ORDEM_VENDA, ID_PROFORMA).
QStringList SQL_AtualizaEmpresaProducaoProforma();

// The search button (and F3 in the number edit).
void btnProformaClick(TF_OrdemVendaExportacaoDetalhe& f);
// Leaving the number edit: a changed number is checked, linked and applied.
void edtProformaExit(TF_OrdemVendaExportacaoDetalhe& f);
// Copies the proforma's terms into the order being edited and its production
// companies, when the number changed to one that exists; then the locks.
void AplicaProforma(TF_OrdemVendaExportacaoDetalhe& f, const QString& novo, const QString& anterior);

// Gives the record form's proforma queries their statements and binds the number
// edit and its button.
void Liga(TF_OrdemVendaExportacaoDetalhe& f);

}  // namespace U_OrdemVendaProforma
