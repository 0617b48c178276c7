#pragma once
// What the export invoice form reads and writes beside the invoice row: the
// statements of its sub-lists with their update statements, the totals row, the
// default agent of a company and the stored situation of an invoice. Each look-up
// runs on the library's "Data_Base" with a query of its own; values are always
// bound.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Value.h"

namespace db {
class UpdateSQL;
}  // namespace db

namespace U_OrdemVendaExportacaoDetalheInvoiceBanco {

// The order's header for the invoice (:id_ordem_venda): "code - name" of its
// company, its description, references and shipping marks.
QString SQL_OrdemVenda();
// One row of totals from :VALOR_ADIANTAMENTO, :VALOR_APLICACAO, :VALOR_INVOICE and
// :PERCENTUAL_COMISSAO: the net value, the commission on it, the total and the
// balance still open for applications; each 0 when its expression is null.
QString SQL_Total();
// The dispatches of the invoice's documents to the bank (:Id_Invoice).
QString SQL_InvoiceEnvioBanco();
void ConfiguraEnvioBanco(db::UpdateSQL& upd);
// The invoice's situation history (:id_invoice), by date, with each situation's text.
QString SQL_OrdemVendaHistorico();
void ConfiguraHistorico(db::UpdateSQL& upd);
// The sales orders generated for the invoice's containers (:id_invoice): those of
// the products packed in them and those attached to the container itself.
QString SQL_PedidosGerados();
// The expenses forecast for the invoice (:id_invoice) with their account and company.
QString SQL_DespesasPrevisao();
void ConfiguraDespesasPrevisao(db::UpdateSQL& upd);
// The incoming invoices linked to the invoice (:id_invoice), with the share of
// each cost account that falls to it.
QString SQL_NotasDespesa();
// Forecast against realized per account (:ID_INVOICE); DIFERENCA = forecast less
// realized.
QString SQL_Despesas();
// The export declaration kinds, their texts bound as :TIPO0 … :TIPO2.
QString SQL_TipoExportacao();
// The proformas linked to the invoice (:ID_INVOICE).
QString SQL_Proforma();

// CODIGO_AGENTE_PADRAO of the company's export parameters; 0 when there is no
// row or the column is empty.
int BuscaAgentePadrao(const QString& codigoEmpresa);

// The situation the invoice holds in the database with its text; nothing when the
// invoice is not stored or names no known situation.
struct Situacao {
    db::Value id, descricao;
};
std::optional<Situacao> SituacaoInvoice(const db::Value& idInvoice);

}  // namespace U_OrdemVendaExportacaoDetalheInvoiceBanco
