#pragma once
// What the container and container-product levels of an export order read and
// write beside their datasets: the statements of both levels and their update
// statements, the auxiliary counts and price lists, the order item a product
// takes its values from, the items of a warehouse remittance invoice, the searches
// of the grid cells and of the move and copy dialogs (every outside value bound),
// and the two blocks of the container package (sea freight and copy). Each runs
// on the library's "Data_Base"; none commits.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Params.h"
#include "platform/db/Value.h"

namespace db {
class UpdateSQL;
}

namespace U_ContainerOrdemBanco {

// The containers of an order (:id_ordem_venda), each with its invoice's transport
// mode, the names of its warehouse, carrier and supplier, the number of its
// remittance invoice, the load list of its sales order, its advance payable and
// freight payable, the shipping-started count, the outgoing invoices of its sales
// order, its re-invoicing and the texts of its codes; by invoice.
QStringList SQL_Container();
// The columns the insert writes (every stored one but the release, advance,
// freight payable and situation, which the database's routines keep).
const QStringList& ColunasInsertContainer();
// The columns the update writes: the insert's less the slaughter, production and
// expiry dates, which a container keeps from its creation.
const QStringList& ColunasModifyContainer();
// Insert, update by the key as read, delete by it.
void ConfiguraAtualizacaoContainer(db::UpdateSQL& upd);

// The products of the order's containers (:id_ordem_venda), the shipped amounts of
// a row of the sales order's company net of what the other companies (transfers)
// shipped of the same product in the container, with the totals over them.
QStringList SQL_ContainerProduto();
// The stored columns of a container product, as the level reads them.
const QStringList& ColunasProduto();
// Insert of the stored columns with the shipped amounts; update of the same by
// container, company and product as read, the sequence 1 when empty; a shipped
// amount is written as the change typed over what is stored, so that the amounts
// shown net of transfers never overwrite the row's own; delete by the same keys.
void ConfiguraAtualizacaoProduto(db::UpdateSQL& upd);

// Q_VerificaProduto: the product rows of a container (:ID_CONTAINER) as QUANTIDADE.
QStringList SQL_VerificaProduto();
// Q_LocalizaProduto: the order's FOB, freight and sale unit values of a product
// (:id_ordem_venda, :sequencial_produto; 0 for any) with their count.
QStringList SQL_LocalizaProduto();
// Q_LocalizaItem: the same filter, the sale unit value as VALOR.
QStringList SQL_LocalizaItem();

// The values an order item gives a container product: the first item of the
// order (idOrdem) with the product of that code; nullopt when the order has none.
struct ItemOrdem {
    db::Value tipoUnidade, valorUnitario, valorUnitarioFob, valorFrete;
};
std::optional<ItemOrdem> ItemDoProduto(const db::Value& idOrdem, const db::Value& codigoProduto);

// One item of a remittance invoice of the order, with the warehouse company and
// the order item's values.
struct ItemRemessa {
    db::Value empresaArmazenagem, sequencialProduto, tipoUnidade, quantidade, peso, codigoProduto, descricao,
        valorUnitarioFob, valorFrete, valorUnitario, quantidadeRemessa;
};
std::vector<ItemRemessa> ItensNotaRemessa(const db::Value& idOrdem, const db::Value& notaRemessa);

// The container items as the container record form reads them (:id_container),
// through which the remittance products are created, and its update statements.
QStringList SQL_ItensContainer();
void ConfiguraAtualizacaoItens(db::UpdateSQL& upd);
// The total of a product row: the shipped amount of its unit (the ordered
// quantity when there is none) times the value, rounded to cents.
double TotalProduto(const db::Value& tipoUnidade, const db::Value& quantidadeExpedido, const db::Value& pesoExpedido,
                    const db::Value& quantidade, double valor);

// Spreads the container's sea freight over its products (all of them: item 0).
void RateioFreteMaritimo(const db::Value& empresa, const db::Value& idContainer);
// Makes `quantidade` copies of the container in the invoice.
void CopiarContainer(const db::Value& idContainer, const db::Value& idInvoice, int quantidade);
// The invoice of that number (any order; the first when several share it); Null
// when none.
db::Value IdInvoicePorNumero(const QString& numero);

// A search of the grid cells or the dialogs: its statement and bound values.
struct Pesquisa {
    QString sql;
    db::Params parametros;
};
Pesquisa PesquisaArmazem();
// The remittance invoices of the order for the warehouse; none without a warehouse.
Pesquisa PesquisaNotaRemessa(const db::Value& idOrdem, const db::Value& idArmazem);
Pesquisa PesquisaTransportadora();
Pesquisa PesquisaEmpresa();
// The products with an item in the order.
Pesquisa PesquisaProdutoOrdem(const db::Value& idOrdem);
// The invoices of the order.
Pesquisa PesquisaInvoices(const db::Value& idOrdem);

}  // namespace U_ContainerOrdemBanco
