/*
 * Supplies the SQL behind the container record form in two ways. Some functions only hand out
 * statement text or fill an update object, which a query kept by the form then runs for as long as
 * its list is open. The others run at once: they go through Abre or Executa, which build a
 * short-lived query, bind the values, run it and free it before the function returns, so results
 * leave as plain values. No state is kept here between calls.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheContainerBanco.h"

#include <memory>
#include <utility>
#include <vector>

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_OrdemVendaExportacaoDetalheContainerBanco {

namespace {

using Parametros = std::vector<std::pair<const char*, db::Value>>;

// The text goes in before the values because the parameters looked up by name are those of the
// statement. A name used several times is listed once, as ID_CONTAINER is in the repair block, so
// one SetValue has to serve all its uses.
std::unique_ptr<db::Query> Prepara(const QStringList& linhas, const Parametros& parametros) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(linhas);
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    return q;
}

// The caller owns the open query, and its fields can be read only while the pointer lives. The
// callers test IsEmpty before they touch Fields(0), as an empty result has no row to read.
std::unique_ptr<db::Query> Abre(const QStringList& linhas, const Parametros& parametros) {
    auto q = Prepara(linhas, parametros);
    q->Open();
    return q;
}

// The temporary query lives until the end of the full expression, so ExecSQL has finished before
// it is freed.
void Executa(const QStringList& linhas, const Parametros& parametros) { Prepara(linhas, parametros)->ExecSQL(); }

// The first column of the list is the key of the table, so callers must keep it in front.
// MontaAtualizacao has to run first: the modify statement assigned below replaces the one in the
// same object. The row is found by :OLD_ plus the key, the value the key had before the edit.
void Atualizacao(db::UpdateSQL& upd, const char* tag, const char* tabela, const QStringList& colunas) {
    U_OrdemVendaExportacaoBanco::MontaAtualizacao(upd, QString::fromLatin1(tag), QString::fromLatin1(tabela), colunas,
                                                  colunas.first());
    // The update writes every column but the key.
    QStringList atribuicoes;
    for (const QString& c : colunas.mid(2)) atribuicoes << c + QStringLiteral(" = :") + c;
    upd.ModifySQL().Assign({QString::fromLatin1(tag),
                            QStringLiteral("UPDATE ") + QString::fromLatin1(tabela) + QStringLiteral(" SET ") +
                                atribuicoes.join(QStringLiteral(", ")),
                            QStringLiteral(" WHERE ") + colunas.first() + QStringLiteral(" = :OLD_") + colunas.first()});
}

// The text is read as UTF-8 because the column headings carry accents.
Pesquisa Sem(const char* sql) { return {QString::fromUtf8(sql), {}}; }

}  // namespace

// DECODE has no default here, so a certificate whose TIPO is not 'SA' comes back with a null
// DESCRICAO_TIPO.
QStringList SQL_ContainerCertificado() {
    return {QStringLiteral("SELECT /*PRG# 7312*/ C.*, DECODE(C.TIPO, 'SA', 'Sanitário') DESCRICAO_TIPO"),
            QStringLiteral("  FROM TARVO_VEN.CONTAINER_CERTIFICADO C"),
            QStringLiteral(" WHERE C.ID_CONTAINER = :ID_CONTAINER")};
}

// DESCRICAO_TIPO is worked out by the select and is no column of the table, so it must stay out of
// this list.
void ConfiguraAtualizacaoCertificado(db::UpdateSQL& upd) {
    Atualizacao(upd, "/*PRG# 7312*/", "TARVO_VEN.CONTAINER_CERTIFICADO",
                {"ID_CONTAINER_CERTIFICADO", "ID_CONTAINER", "TIPO", "NUMERO"});
}

QStringList SQL_ShipingMarks() {
    return {QStringLiteral("SELECT * FROM TARVO_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = :id_container")};
}

void ConfiguraAtualizacaoShiping(db::UpdateSQL& upd) {
    Atualizacao(upd, "/*PRG# 7312*/", "TARVO_VEN.CONTAINER_SHIPING", {"ID_CONTAINER_SHIPING", "ID_CONTAINER", "SHIPING_MARK"});
}

// The outer joins keep an invoice that has only a supplier or only a client. DECODE treats null as
// equal to null, so a missing supplier row and a supplier with an empty CGC take the same branch:
// with CODIGO_FORNECEDOR null, F.CGC is null and the client's code and name are returned.
QStringList SQL_ExportIndireta() {
    return {QStringLiteral("SELECT /*prg #7312*/ E.*, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, N.DATA_ENTRADA,"),
            QStringLiteral("       DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,"),
            QStringLiteral("       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR"),
            QStringLiteral("  FROM TARVO_VEN.CONTAINER_EXPORT_INDIRETA E, TARVO_MAT.NOTA_ENTRADA N,"),
            QStringLiteral("       TARVO_MAT.FORNECEDOR F, TARVO_FIN.CLIENTE C"),
            QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("   AND F.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR"),
            QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
            QStringLiteral("   AND E.ID_CONTAINER = :id_container")};
}

// Only the link row is written. The invoice, supplier and client columns of the select belong to
// other tables and are there for display.
void ConfiguraAtualizacaoExportIndireta(db::UpdateSQL& upd) {
    Atualizacao(upd, "/*prg #7312*/", "TARVO_VEN.CONTAINER_EXPORT_INDIRETA",
                {"ID_CONTAINER_EXPORT_INDIRETA", "ID_CONTAINER", "SEQUENCIAL_NOTA_ENTRADA"});
}

// The inner join returns no row while TITULO_PAGAR_FRETE is null, so an empty result means that no
// freight payable is linked.
QStringList SQL_TituloPagar() {
    return {QStringLiteral("SELECT /*PRG #7312*/ C.TITULO_PAGAR_FRETE, T.NUMERO_TITULO, T.DATA_VENCIMENTO"),
            QStringLiteral("  FROM TARVO_VEN.CONTAINER C, TARVO_FIN.TITULO_PAGAR T"),
            QStringLiteral(" WHERE C.TITULO_PAGAR_FRETE = T.SEQUENCIAL_TITULO_PAGAR AND C.ID_CONTAINER = :id_container")};
}

QStringList SQL_ConsultaPedido() {
    return {QStringLiteral("SELECT /*PRG #7312*/ C.SEQUENCIAL_PEDIDO, P.SITUACAO"),
            QStringLiteral("  FROM TARVO_VEN.CONTAINER C, TARVO_VEN.PEDIDO P"),
            QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND C.ID_CONTAINER = :id_container")};
}

// The highest sequence is read by a statement of its own, the container bound.
int SugereSequenciaEmpresa(double idContainer, double codigoEmpresa) {
    // A company that already ships in the container keeps its number for further items, which is
    // why this is asked before a new one is worked out.
    auto q = Abre({QStringLiteral("SELECT /*PRG #7312*/ DISTINCT SEQUENCIA_EMBARQUE FROM TARVO_VEN.CONTAINER_PRODUTO"),
                   QStringLiteral(" WHERE ID_CONTAINER = :id_container AND CODIGO_EMPRESA = :codigo_empresa")},
                  {{"id_container", idContainer}, {"codigo_empresa", codigoEmpresa}});
    if (!q->IsEmpty()) return int(q->Fields(0).AsInteger());
    auto maior = Abre({QStringLiteral("SELECT /*PRG #7312*/ MAX(NVL(SEQUENCIA_EMBARQUE, 0)) SEQUENCIA"),
                       QStringLiteral("  FROM TARVO_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :id_container")},
                      {{"id_container", idContainer}});
    // MAX gives one row even for a container without items. With sequences 1 and 2 taken by two
    // companies, a third gets 2 + 1 = 3; where the stored sequences are all null, NVL turns them
    // into 0 and the result is 1.
    return int(maior->IsEmpty() ? 0 : maior->Fields(0).AsInteger()) + 1;
}

// The company asked about is excluded, so its own items sharing the sequence are no conflict. A
// null company or sequence compares as unknown in SQL, which finds no row and gives the empty
// text. If several companies match, only the first row is named.
QString EmpresaComSequencia(const db::Value& idContainer, const db::Value& codigoEmpresa, const db::Value& sequencia) {
    auto q = Abre({QStringLiteral("SELECT /*PRG# 7313*/ E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA"),
                   QStringLiteral("  FROM TARVO_VEN.CONTAINER_PRODUTO CP, TARVO_FIS.EMPRESA E"),
                   QStringLiteral(" WHERE E.CODIGO_EMPRESA = CP.CODIGO_EMPRESA AND CP.ID_CONTAINER = :id_Container"),
                   QStringLiteral("   AND CP.CODIGO_EMPRESA <> :codigo_empresa AND CP.SEQUENCIA_EMBARQUE = :sequencia_embarque")},
                  {{"id_Container", idContainer}, {"codigo_empresa", codigoEmpresa}, {"sequencia_embarque", sequencia}});
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

// A container not yet tied to an invoice drops out of the join and gives Null, and so does an
// invoice whose billing company is empty; the caller cannot tell these two apart.
db::Value EmpresaFaturamento(const db::Value& idContainer) {
    auto q = Abre({QStringLiteral("SELECT /*PROG #7313*/ I.CODIGO_EMPRESA_FATURAMENTO"),
                   QStringLiteral("  FROM TARVO_VEN.INVOICE I, TARVO_VEN.CONTAINER C"),
                   QStringLiteral(" WHERE C.ID_INVOICE = I.ID_INVOICE AND C.ID_CONTAINER = :id_container")},
                  {{"id_container", idContainer}});
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// The value alone is ambiguous, since Null can come from a missing row or from an empty column;
// achou separates the two and is set in both cases.
db::Value DesativarContrato(const db::Value& codigoEmpresa, bool& achou) {
    auto q = Abre({QStringLiteral("SELECT DESATIVAR_CONTRATO FROM TARVO_VEN.PARAMETRO_EXPORTACAO"),
                   QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa")},
                  {{"codigo_empresa", codigoEmpresa}});
    achou = !q->IsEmpty();
    return achou ? q->Fields(0).Value() : db::Value();
}

// Selecting the constant 1 is enough, as only the existence of a row counts. Several order items
// of the same product still give true.
bool ProdutoDaOrdem(const db::Value& idOrdem, const db::Value& sequencialProduto) {
    return !Abre({QStringLiteral("SELECT /*PRG# 7313*/ 1 FROM TARVO_VEN.ORDEM_VENDA_ITEM"),
                  QStringLiteral(" WHERE ID_ORDEM_VENDA = :id_ordem_venda AND SEQUENCIAL_PRODUTO = :sequencial_produto")},
                 {{"id_ordem_venda", idOrdem}, {"sequencial_produto", sequencialProduto}})
                ->IsEmpty();
}

// Null stands both for an unknown product and for a product whose column is empty.
db::Value PermiteCarregarProducaoDia(const db::Value& sequencialProduto) {
    auto q = Abre({QStringLiteral("SELECT /*PRG# 7313*/ PERMITE_CARREGAR_PRODUCAO_DIA FROM TARVO_VEN.PRODUTO"),
                   QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :sequencial_produto")},
                  {{"sequencial_produto", sequencialProduto}});
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// Only rows still without an id take the new one: an item of the same product,
// company and place that already has its id keeps it.
void CorrigeIdentificadores(const db::Value& idContainer) {
    // The new id is drawn into v_id first so that the item and its criteria receive the same
    // number. NVL makes an item without a place match as 'L', because null would not equal null.
    // An error in the block is raised before COMMIT is reached, and Oracle then undoes what the
    // block had changed.
    Executa({QStringLiteral("DECLARE"),
             QStringLiteral("  v_id NUMBER;"),
             QStringLiteral("BEGIN"),
             QStringLiteral("  FOR r IN (SELECT SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, LOCAL_EXPEDICAO"),
             QStringLiteral("              FROM TARVO_VEN.CONTAINER_PRODUTO"),
             QStringLiteral("             WHERE ID_CONTAINER = :ID_CONTAINER AND ID_CONTAINER_PRODUTO IS NULL) LOOP"),
             QStringLiteral("    SELECT TARVO_VEN.SQ_CONTAINER_PRODUTO.NEXTVAL INTO v_id FROM DUAL;"),
             QStringLiteral("    UPDATE TARVO_VEN.CONTAINER_PRODUTO SET ID_CONTAINER_PRODUTO = v_id"),
             QStringLiteral("     WHERE ID_CONTAINER = :ID_CONTAINER AND ID_CONTAINER_PRODUTO IS NULL"),
             QStringLiteral("       AND SEQUENCIAL_PRODUTO = r.SEQUENCIAL_PRODUTO AND CODIGO_EMPRESA = r.CODIGO_EMPRESA"),
             QStringLiteral("       AND NVL(LOCAL_EXPEDICAO, 'L') = NVL(r.LOCAL_EXPEDICAO, 'L');"),
             QStringLiteral("    UPDATE TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER SET ID_CONTAINER_PRODUTO = v_id"),
             QStringLiteral("     WHERE ID_CONTAINER = :ID_CONTAINER AND SEQUENCIAL_PRODUTO = r.SEQUENCIAL_PRODUTO"),
             QStringLiteral("       AND CODIGO_EMPRESA = r.CODIGO_EMPRESA;"),
             QStringLiteral("  END LOOP;"),
             QStringLiteral("  COMMIT;"),
             QStringLiteral("END;")},
            {{"ID_CONTAINER", idContainer}});
}

// Only keys are passed, so edits still held in the form's row do not reach the procedure; they
// have to be written to the database before this call.
void RateioFreteMaritimo(const db::Value& empresa, const db::Value& idContainer, const db::Value& idItem) {
    Executa({QStringLiteral("BEGIN"),
             QStringLiteral("  TARVO_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(:codigo_empresa, :id_container, "
                            ":id_container_produto);"),
             QStringLiteral("END;")},
            {{"codigo_empresa", empresa}, {"id_container", idContainer}, {"id_container_produto", idItem}});
}

// The delete goes straight to the table and not through the list's update object, so a list
// already open keeps showing its old rows until it is read again.
void ExcluiNotasExportIndireta(const db::Value& idContainer) {
    Executa({QStringLiteral(" delete from tarvo_ven.container_export_indireta where id_container = :id_container ")},
            {{"id_container", idContainer}});
}

Pesquisa PesquisaArmazem() {
    return Sem("select /*PRG# 7312*/ t.id_armazem_exportacao \"Código\", t.Nome \"Armazem Exportação\" from "
               "tarvo_ven.armazem_exportacao t");
}

// No column of v_entidade is shown; the join acts as a filter that leaves out carriers whose
// entity is not in the view.
Pesquisa PesquisaTransportadora() {
    return Sem("SELECT /*PRG# 7312*/ t.sequencial_transportadora \"Transportadora\", t.razao_social \"Razão Social\" FROM "
               "tarvo_ven.transportadora t, tarvo_ven.v_entidade e where t.id_entidade = e.id_entidade ");
}

// As with the carriers, the join only drops suppliers without an entity in the view.
Pesquisa PesquisaFornecedor() {
    return Sem("SELECT /*PRG# 7312*/ f.codigo_fornecedor \"Fornecedor\", f.razao_social \"Razão Social\" FROM "
               "tarvo_mat.fornecedor f, tarvo_ven.v_entidade e where f.id_entidade = e.id_entidade ");
}

// NOT EXISTS looks at the given container alone, so an invoice already linked to a different
// container is still offered. With a null supplier code the comparison matches nothing and the
// list is empty.
Pesquisa PesquisaNotasEntrada(const db::Value& codigoFornecedor, const db::Value& idContainer) {
    Pesquisa p{QStringLiteral(
                   "SELECT /*PRG# 7312*/ N.ESPECIE \"Espécie\", N.SERIE \"Série\", N.NOTA_ENTRADA \"Documento\","
                   " N.DATA_ENTRADA \"Data Entrada\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave\""
                   " FROM TARVO_MAT.NOTA_ENTRADA N, TARVO_FIS.MODELO_DOCUMENTO_EFD M"
                   " WHERE M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD AND M.CODIGO = '55'"
                   " AND N.SITUACAO = 'F' AND N.CODIGO_FORNECEDOR = :codigo_fornecedor"
                   " AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.CONTAINER_EXPORT_INDIRETA X"
                   " WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND X.ID_CONTAINER = :id_container)"
                   " ORDER BY N.DATA_ENTRADA DESC"),
               {}};
    // The names must be spelled as the placeholders in the text above.
    p.parametros.Add("codigo_fornecedor", codigoFornecedor);
    p.parametros.Add("id_container", idContainer);
    return p;
}

}  // namespace U_OrdemVendaExportacaoDetalheContainerBanco
