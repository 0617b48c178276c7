#pragma once
// The statements of the exchange-contract movement screens, and the queries they
// run on "Data_Base". Every value reaches them as a bound parameter; the contract is
// always shown as its operation name, " - " and its number.
#include <QStringList>
#include <memory>

#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace db {
class UpdateSQL;
}

namespace U_MovimentoContratoCambioBanco {

// A query on "Data_Base" over the lines (not opened).
std::unique_ptr<db::Query> Consulta(const QStringList& linhas, const QString& nome = {});
// The query opened with the parameters; the caller frees it.
std::unique_ptr<db::Query> Abre(const QStringList& linhas, const db::Params& parametros);

// The movements wrapped as one select, so that conditions on its columns can follow
// the closing parenthesis: CODIGO_EMPRESA (0: every company), DATA_INICIAL, DATA_FINAL.
QStringList SQL_MainTable();
// Insert, update and delete, each tagged with the program's number.
void ConfiguraAtualizacao(db::UpdateSQL& upd);
QStringList SQL_Empresa();
// The contract when it belongs to the company (0: any): codigo_empresa, ID_CONTRATO_CAMBIO.
QStringList SQL_ContratoDaEmpresa();
// The outgoing invoices of the export invoice's orders with a number, also the
// re-billed orders' ones: ID_INVOICE, NOTA_SAIDA. The description gives the total
// in the database's plain number text, or formatted with thousands.
QStringList SQL_NotasDaInvoice(bool totalFormatado);

QStringList SQL_Parametro();
QStringList SQL_Total();
QStringList SQL_Invoice();
QStringList SQL_Cotacao();
// The contract's text, currency symbol and index: CODIGO_EMPRESA, ID_CONTRATO_CAMBIO.
QStringList SQL_Contrato();
// The contract's own exchange rate: CODIGO_EMPRESA, ID_CONTRATO_CAMBIO.
QStringList SQL_CambioContrato();

// The search statements: ID_MOVIMENTO_CONTRATO_CAMBIO and CODIGO_EMPRESA bound.
QString SQL_PesquisaContrato();
// CODIGO_EMPRESA bound when only the company's own and its branches' invoices count.
QString SQL_PesquisaInvoice(bool somenteDaEmpresa, bool cadastroInvoice);
// ID_INVOICE bound.
QString SQL_PesquisaNotas();

}  // namespace U_MovimentoContratoCambioBanco
