#pragma once
// The invoice level of an export order's "Invoices" tab: the invoice dataset's
// steps (formats and masks when it opens, the import check before a new invoice,
// the defaults of a new one, the totals kept over an edit with the billing-company
// lock, the checks before a post with the automatic number, the write of every
// posted or deleted invoice at once), the transport captions of the grid, the add,
// change and delete commands of the focused level and the recomputation of an
// invoice's totals. It works on the record form's datasets and controls; the
// invoice record form opens from here, the container record form once the library holds it.
#include <QString>

#include "platform/db/UpdateSQL.h"
#include "platform/db/Value.h"

namespace db {
class DataSet;
}
namespace ui {
class Form;
class Translation;
}  // namespace ui
namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_InvoiceOrdem {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class TInvoiceOrdem {
public:
    // Binds the steps to the form's Q_Invoice (cached, written through Upd_Invoice)
    // and registers the transport captions in the form's translation.
    explicit TInvoiceOrdem(TF_OrdemVendaExportacaoDetalhe& form);
    TInvoiceOrdem(const TInvoiceOrdem&) = delete;
    TInvoiceOrdem& operator=(const TInvoiceOrdem&) = delete;

    db::UpdateSQL Upd_Invoice{QStringLiteral("Upd_Invoice")};
    // The totals of the current invoice as they were before an edit began.
    db::Value ValorMoedaVenda, ValorMoedaNacional, ValorFrete;
    // Some container of the invoice in edit belongs to a billed sales order: its
    // billing company stays as it is.
    bool empresaFaturamentoTravada = false;

    // "Inclui Item", "Altera Item", "Exclui Item" on the grid's focused level.
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    // The captions of the vessel, transport document and dead-line columns follow
    // the current invoice's transport mode; another mode leaves them as they are.
    void LegendasTransporte();
    // The current invoice's row shows the totals of its containers as ordered.
    void RecalculaTotalInvoice();

    void Q_InvoiceAfterOpen(db::DataSet& d);
    void Q_InvoiceBeforeInsert(db::DataSet& d);
    void Q_InvoiceAfterInsert(db::DataSet& d);
    void Q_InvoiceBeforeEdit(db::DataSet& d);
    void Q_InvoiceAfterEdit(db::DataSet& d);
    void Q_InvoiceBeforePost(db::DataSet& d);
    // Writes the posted or deleted invoice at once and clears the cache.
    void Q_InvoiceAfterPost(db::DataSet& d);

private:
    bool NivelInvoice() const;
    int Parametro(const char* campo) const;
    void Padroes(db::DataSet& d);
    void VerificaComissao(db::DataSet& d);
    void VerificaEntidade(const db::Value& codigo, const char* tabela, const char* chave, const QString& mensagem);
    // Locks or frees a control of the invoice form by the field it shows.
    void TravaCampoInvoice(const char* campo, bool travado);
    // The invoice or container form's commands the OSGT parameters allow.
    void LiberaEdicaoOSGT(ui::Form& form, const QStringList& nomes, const QStringList& abas, bool permite);
    TF_OrdemVendaExportacaoDetalhe& f_;
    ui::Translation& traducao_;
    // Set while the row's totals are rewritten, so that no step of an edit runs.
    bool recalculando_ = false;
};

}  // namespace U_InvoiceOrdem
