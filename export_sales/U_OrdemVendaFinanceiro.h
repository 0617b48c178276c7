#pragma once
// The money side of an export order, read only: on "Financeiro" the exchange
// contracts tied to the order's invoices with their exchange variation, the
// financial summary (forecast against received) and the payables of contract
// interest; on "Ordens Pagamento" the payment orders received for the order and,
// for the one in focus, its movements, the invoices it pays and the contracts
// behind each invoice. Every figure is read from the financial schema, which
// other parts of the host fill.
#include <QString>

#include "platform/db/DataSource.h"
#include "platform/ui/FormBuilder.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaFinanceiro {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// The statements, each over :id_ordem_venda; the detail lists of a payment order
// also over :id_ordem_pagamento.
QString SQL_ContratoCambio();
QString SQL_ResumoFinanceiro();
QString SQL_TitulosPagarJurosContrato();
QString SQL_OrdensPagamento();
QString SQL_MovimentacaoFinanceira();
QString SQL_OPInvoice();
QString SQL_InvoiceContrato();
QString SQL_ResumoFinanceiroHistorico();

// The record form's table with the grids, the summary and the labels of both tabs
// placed in it.
ui::FormTable ComFinanceiro(const ui::FormTable& tabela);

class TFinanceiroOrdem {
public:
    // Gives the order form's financial lists their statements and open steps and
    // makes the detail lists follow the payment order in focus.
    TFinanceiroOrdem(TF_OrdemVendaExportacaoDetalhe& ordem, db::DataSource& principal);
    ~TFinanceiroOrdem();
    TFinanceiroOrdem(const TFinanceiroOrdem&) = delete;
    TFinanceiroOrdem& operator=(const TFinanceiroOrdem&) = delete;

    // Reopens, in this order, the invoice items, their contracts and the
    // movements of the payment order in focus.
    void AtualizaDetalhesOrdemPagamento();

private:
    // The order key from the form's main dataset, and the payment order in focus.
    void ChavesDetalhe(db::DataSet& d);
    void MascaraContrato(db::DataSet& d, const char* campo);
    TF_OrdemVendaExportacaoDetalhe& ordem_;
    db::DataSource& principal_;
    int ouvinte_ = 0;
};

}  // namespace U_OrdemVendaFinanceiro
