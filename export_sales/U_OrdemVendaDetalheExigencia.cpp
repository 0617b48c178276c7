/*
 * Supplies the list form for requirement texts with the statements, key, sequence and grid columns
 * it works on, and leaves the list's behaviour to its base class. The constructor passes this
 * description up, attaches the record form built on this list, and then concludes the screen.
 */
#include "export_sales/U_OrdemVendaDetalheExigencia.h"

#include "export_sales/U_OrdemVendaDetalheExigenciaDetalhe.h"

namespace U_OrdemVendaDetalheExigencia {

namespace {

// Changing and deleting find the row through the OLD_ parameter, the key as it was read, so the
// stored row is matched even if the key field holds another value. The parameter names after the
// colon repeat the column names and must be renamed with them.
U_CatalogoTextoOrdem::TCatalogo Catalogo() {
    return {.sqlLista = QStringLiteral(
                "SELECT E.ID_ORDEM_VENDA_EXIGENCIA, E.OBSERVACAO FROM TARVO_VEN.ORDEM_VENDA_EXIGENCIA E\n"
                " ORDER BY E.ID_ORDEM_VENDA_EXIGENCIA"),
            .sqlInsere = QStringLiteral(
                "INSERT INTO TARVO_VEN.ORDEM_VENDA_EXIGENCIA (ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO)\n"
                "VALUES (:ID_ORDEM_VENDA_EXIGENCIA, :OBSERVACAO)"),
            .sqlAltera = QStringLiteral(
                "UPDATE TARVO_VEN.ORDEM_VENDA_EXIGENCIA\n"
                "   SET ID_ORDEM_VENDA_EXIGENCIA = :ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO = :OBSERVACAO\n"
                " WHERE ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA"),
            .sqlExclui = QStringLiteral(
                "DELETE FROM TARVO_VEN.ORDEM_VENDA_EXIGENCIA WHERE ID_ORDEM_VENDA_EXIGENCIA = :OLD_ID_ORDEM_VENDA_EXIGENCIA"),
            .chave = QStringLiteral("ID_ORDEM_VENDA_EXIGENCIA"),
            .sequencia = QStringLiteral("TARVO_VEN.SQ_PERMISSAO_PRODUTO"),
            .colunas = {{.field = "ID_ORDEM_VENDA_EXIGENCIA", .title = "Código", .width = 8, .readOnly = true},
                        {.field = "OBSERVACAO", .title = "Observação", .width = 60, .readOnly = true}}};
}

}  // namespace

TF_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia(QObject* owner)
    : TF_CatalogoTexto(owner, "TF_OrdemVendaDetalheExigencia", QStringLiteral("Exigências Ordem Venda"), Catalogo()) {
    setObjectName(QStringLiteral("F_OrdemVendaDetalheExigencia"));
    Liga(new U_OrdemVendaDetalheExigenciaDetalhe::TF_OrdemVendaDetalheExigenciaDetalhe(*this));
    Tela.Conclui();
    Created();
}

}  // namespace U_OrdemVendaDetalheExigencia
