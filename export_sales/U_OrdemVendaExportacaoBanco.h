#pragma once
// What the export sales order list reads and writes beside its own dataset: the
// list's statement and update statements, the look-ups its checks before a save
// make, the production distribution block and the replacement of an order's
// products by a proforma's. Each runs on the library's "Data_Base" with a query
// of its own; values are always bound. The two blocks commit inside themselves
// (whatever transaction the connection holds goes with them); nothing else here
// commits.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Value.h"

namespace db {
class UpdateSQL;
}

namespace U_OrdemVendaExportacaoBanco {

// The list's statement: parameters CODIGO_EMPRESA, CHAVE (0: every order),
// CATEGORIA, DATA_INI, DATA_FIM (the whole last day counts), SITUACAO ("A" open,
// "F" closed, "AB" both); newest order first.
QStringList SQL_MainTable();
// Insert, update (by the key as read) and delete of TARVO_VEN.ORDEM_VENDA over the
// order's own columns; the joined and derived columns are never written.
void ConfiguraAtualizacao(db::UpdateSQL& upd);
// Insert, update and delete of `tabela` over `colunas`, every value bound by its
// column's name and the row found by `chave` as read; each statement begins
// with the program's `tag`.
void MontaAtualizacao(db::UpdateSQL& upd, const QString& tag, const QString& tabela, const QStringList& colunas,
                      const QString& chave);

// "Nominal" for a consignee type starting with "N", else "Ao Portador".
QString DescricaoTipoConsignatario(const QString& tipo);
// The commission type's text by its first letter; an empty text for a letter the
// list does not know (the caller then keeps what it had).
QString DescricaoTipoComissao(const QString& tipo);

// TIPO of the client's latest block-history entry: among the rows of its latest
// DATA, the only one, else the highest id; empty when the client has none.
QString UltimoBloqueioCliente(double codigoCliente);

// The preferred exchange contract of that number in the order company's group
// (the company itself and every branch of a head company it is a branch of),
// restricted to the bank when one is given; Null when there is none.
db::Value ContratoCambioPreferencial(const QString& numero, double empresa, const db::Value& banco);

// The proforma of that number of the company; Null when there is none.
db::Value IdProforma(const QString& numero, double empresa);

// Labelled boxes already produced for the order.
int EtiquetasProduzidas(double idOrdemVenda);
// Production companies released for the order.
int EmpresasProducao(double idOrdemVenda);
// HABILITADO_UE of the company's livestock parameters, 0 when it has none.
int HabilitadoUE(double empresa);
// OBRIGA_COMPRADOR_ORDEM_VENDA of the company's export parameters (null as 0).
int ObrigaComprador(double empresa);
// The company's export parameter of that column (Null when the company has none);
// the column comes from code, never from input.
db::Value ParametroExportacao(double empresa, const char* coluna);
// The symbol of the national currency of the configuration.
db::Value CifraMoedaNacional();
// Whether the agent's registry names a commission type.
bool AgentePossuiTipoComissao(double codigoAgente);
// Whether no production table item refers to the order.
bool PermiteAlterarProforma(double idOrdemVenda);

// The active slaughter destinations of the country of that code (key and
// description), in the order the database returns them.
std::vector<std::pair<db::Value, QString>> DestinosAbatePais(const db::Value& codigoPais);
// A destination market, active or without the flag, that serves the country of
// that code: its description, counter-mark requirement and maximum volume and
// weight; nullopt when it does not exist or serves another country.
struct DestinoAbate {
    db::Value descricao, exigeContraMarca, volumeMaximo, pesoMaximo;
};
std::optional<DestinoAbate> DestinoAbateDoPais(const db::Value& idDestino, const db::Value& codigoPais);

// PERCENTUAL_ADIANTAMENTO of the payment form of that code; 0 when there is none.
double PercentualAdiantamento(const QString& codigoFormaPagamento);
// The texts offered for one of the order's texts VALIDITY, TEMPERATURE or PACKING
// (the column comes from code, never from input): the company's own default first,
// then the 30 texts its orders used most recently, newest first, leaving out the
// default.
QStringList SugestoesTexto(const char* coluna, double empresa);

// Containers of the order's invoices released for shipping and billed ('F').
int ContainersLiberadosFaturados(double idOrdemVenda);
// Whether the company's export parameters keep a financial control of payment
// orders (null as off).
bool ControleFinanceiroOrdemPagamento(double empresa);

// Keeps the production distribution of the order equal to its items, product by
// product, when exactly one production company is released: a product whose items
// sum to 0 loses its row; the others get their sum written or a row inserted.
// With no or several companies nothing changes. Commits.
void AtualizaDistribuicao(double idOrdemVenda);
// Whether the distribution differs from the items' total.
bool DistribuicaoDesajustada(double idOrdemVenda);

// Replaces the order's products by the new proforma's: every item of a product of
// the old or the new proforma goes, then one item per product of the new proforma
// of the company (weights in tonnes become kg, values per tonne become per kg).
// Commits.
void InsereProdutosProforma(const QString& numeroProforma, const QString& numeroProformaOld, double idOrdemVenda,
                            double empresa);

}  // namespace U_OrdemVendaExportacaoBanco
