#pragma once
// What the invoice level of an export order reads and writes beside its own
// dataset: its statement and update statements, the transport data a new invoice
// inherits, the automatic invoice number of a head company, the billed-container
// tests and the totals of one invoice. Each runs on the library's "Data_Base" with
// a query of its own; values are always bound. Only the number block commits.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Value.h"

namespace db {
class Connection;
class UpdateSQL;
}  // namespace db

namespace U_InvoiceOrdemBanco {

// The invoices of an order (:id_ordem_venda; :id_invoice null gives them all),
// every column of the invoice with the descriptions of its codes and three
// computed totals: VALOR_FRETE (by product or by container, after
// :utiliza_valor_base_fob), VALOR_MOEDA_VENDA (the shipped quantities) and
// VALOR_MOEDA_NACIONAL (the outgoing invoices of the containers' sales orders).
QStringList SQL_Invoice();
// Insert of the invoice's written columns, update of them by the key as read,
// delete by that key; the computed columns are never written.
void ConfiguraAtualizacao(db::UpdateSQL& upd);
// The written columns, in the order the update statements name them.
const QStringList& ColunasGravadas();

// Rows of billed containers of the invoice (:id_invoice) of a company
// (:codigo_empresa) whose order and invoice pay a commission; newest calculation
// first. Only whether it has rows matters.
QStringList SQL_VerificaPedFaturado();

// The transport data of the order's last invoice (highest key), found only when
// that invoice names its transport company and both ports.
struct Transporte {
    db::Value modo, companhia, portoOrigem, portoDestino, dadosBanco, bancoCoResponsavel;
    db::Value descricaoModo, descricaoCompanhia, descricaoOrigem, descricaoDestino;
};
std::optional<Transporte> TransporteUltimaInvoice(double idOrdemVenda);

// The text of an invoice number: the number, then "/" and the suffix when there
// is one.
QString TextoNumeroInvoice(const db::Value& numero, const QString& sufixo);

// Draws the head company's next invoice number: its counter goes up by one and is
// read inside the same block, before that block commits, so two workstations
// never get the same number; a number an invoice already carries is skipped by
// drawing again. Every number drawn is consumed, and the block commits whatever
// transaction the connection holds. Returns the number's text.
QString ProximoNumeroInvoice(double empresaMatriz);
// The same on a given connection (each workstation has its own).
QString ProximoNumeroInvoice(db::Connection& conexao, double empresaMatriz);

// Whether some container of the invoice belongs to a sales order that was billed.
bool InvoiceFaturada(double idInvoice);

// The totals of one invoice over its containers as ordered (quantity times
// value) with the outgoing invoices of their sales orders and the freight (by
// product on the FOB base, else by container).
struct Totais {
    double valorTotal = 0, valorTotalNF = 0, valorFrete = 0;
};
Totais TotaisInvoice(double idInvoice, int utilizaValorBaseFob);

}  // namespace U_InvoiceOrdemBanco
