#pragma once
// What the container record form reads and writes beside the order form's lists:
// the statements of its certificates, shipping marks and entry invoices with their
// update statements, the payable of the freight and the container's sales order,
// the shipment sequence of a company in the container, the checks of an item
// against the order and the other companies, the repair of items stored without an
// id, the sea freight of one item and the searches of the header. Every value is
// bound; each runs on the library's "Data_Base" and none commits but the repair.
#include <QString>
#include <QStringList>

#include "export_sales/U_ContainerOrdemBanco.h"
#include "platform/db/Value.h"

namespace db {
class UpdateSQL;
}

namespace U_OrdemVendaExportacaoDetalheContainerBanco {

using Pesquisa = U_ContainerOrdemBanco::Pesquisa;

// The sanitary certificates of a container (:ID_CONTAINER) with DESCRICAO_TIPO.
QStringList SQL_ContainerCertificado();
void ConfiguraAtualizacaoCertificado(db::UpdateSQL& upd);
// The shipping marks of a container (:id_container).
QStringList SQL_ShipingMarks();
void ConfiguraAtualizacaoShiping(db::UpdateSQL& upd);
// The entry invoices of an indirect export (:id_container), each with the code and
// name of its supplier, or of its client when the supplier has no CGC.
QStringList SQL_ExportIndireta();
void ConfiguraAtualizacaoExportIndireta(db::UpdateSQL& upd);
// The freight payable of a container (:id_container).
QStringList SQL_TituloPagar();
// The container's sales order and its situation (:id_container).
QStringList SQL_ConsultaPedido();

// The shipment sequence a company's item takes in a container: the one the company
// already has there, else the container's highest + 1 (1 for the first).
int SugereSequenciaEmpresa(double idContainer, double codigoEmpresa);
// "code - name" of another company of the container using that sequence; "" when none.
QString EmpresaComSequencia(const db::Value& idContainer, const db::Value& codigoEmpresa, const db::Value& sequencia);
// The billing company of the container's invoice; Null when none.
db::Value EmpresaFaturamento(const db::Value& idContainer);
// DESATIVAR_CONTRATO of the company's export parameters; `achou` false without a row.
db::Value DesativarContrato(const db::Value& codigoEmpresa, bool& achou);
// The order has an item of that product.
bool ProdutoDaOrdem(const db::Value& idOrdem, const db::Value& sequencialProduto);
// PERMITE_CARREGAR_PRODUCAO_DIA of the product.
db::Value PermiteCarregarProducaoDia(const db::Value& sequencialProduto);

// Gives every item of the container stored without an id a new one, and the
// shipping criteria of its product and company follow it; commits.
void CorrigeIdentificadores(const db::Value& idContainer);
// Spreads the container's sea freight over one item.
void RateioFreteMaritimo(const db::Value& empresa, const db::Value& idContainer, const db::Value& idItem);
// Deletes every entry invoice of the container's indirect export.
void ExcluiNotasExportIndireta(const db::Value& idContainer);

// The searches of the header: warehouses, carriers and suppliers (each with its
// entity), and the supplier's electronic entry invoices of situation 'F' not yet in
// the container, newest first.
Pesquisa PesquisaArmazem();
Pesquisa PesquisaTransportadora();
Pesquisa PesquisaFornecedor();
Pesquisa PesquisaNotasEntrada(const db::Value& codigoFornecedor, const db::Value& idContainer);

}  // namespace U_OrdemVendaExportacaoDetalheContainerBanco
