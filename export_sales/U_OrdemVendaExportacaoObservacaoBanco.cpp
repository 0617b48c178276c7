/*
 * Gives the shared text catalogue what is particular to bank observations: the SQL, key, sequence
 * and columns it lists and saves with, the detail form for one record, and a check hooked to the
 * table's BeforePost. The list joins the bank table, so the check turns away a code without a bank
 * before the record is written.
 */
#include "export_sales/U_OrdemVendaExportacaoObservacaoBanco.h"

#include "export_sales/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoObservacaoBanco {

namespace {

// NOME_BANCO comes from the join and is only shown; the insert and the update write the code and
// the text alone. The OLD_ parameters stand, by the usual convention, for the key the row had when
// it was read.
U_CatalogoTextoOrdem::TCatalogo Catalogo() {
    return {.sqlLista = QStringLiteral(
                "SELECT O.ID_ORDEM_VENDA_OBS_BANCO, O.CODIGO_BANCO, O.OBSERVACAO, B.NOME NOME_BANCO\n"
                "  FROM TARVO_VEN.ORDEM_VENDA_OBS_BANCO O, TARVO_FIN.BANCO B\n"
                " WHERE O.CODIGO_BANCO = B.CODIGO_BANCO\n"
                " ORDER BY O.ID_ORDEM_VENDA_OBS_BANCO"),
            .sqlInsere = QStringLiteral(
                "INSERT INTO TARVO_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, OBSERVACAO)\n"
                "VALUES (:ID_ORDEM_VENDA_OBS_BANCO, :CODIGO_BANCO, :OBSERVACAO)"),
            .sqlAltera = QStringLiteral(
                "UPDATE TARVO_VEN.ORDEM_VENDA_OBS_BANCO SET CODIGO_BANCO = :CODIGO_BANCO, OBSERVACAO = :OBSERVACAO\n"
                " WHERE ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO"),
            .sqlExclui = QStringLiteral(
                "DELETE FROM TARVO_VEN.ORDEM_VENDA_OBS_BANCO WHERE ID_ORDEM_VENDA_OBS_BANCO = :OLD_ID_ORDEM_VENDA_OBS_BANCO"),
            .chave = QStringLiteral("ID_ORDEM_VENDA_OBS_BANCO"),
            .sequencia = QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_OBS_BANCO"),
            .colunas = {{.field = "CODIGO_BANCO", .title = "Banco", .width = 8, .readOnly = true},
                        {.field = "NOME_BANCO", .title = "Nome", .width = 40, .readOnly = true}}};
}

}  // namespace

TF_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco(QObject* owner)
    : TF_CatalogoTexto(owner, "TF_OrdemVendaExportacaoObservacaoBanco",
                       QStringLiteral("Observação Banco Exportação"), Catalogo()) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoObservacaoBanco"));
    Liga(new U_OrdemVendaExportacaoObservacaoBancoDetalhe::TF_OrdemVendaExportacaoObservacaoBancoDetalhe(*this));
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    Tela.Conclui();
    Created();
}

// The handler captures this object, while the table belongs to the base part, which is destroyed
// later; once cleared, it cannot be called on an object already gone.
TF_OrdemVendaExportacaoObservacaoBanco::~TF_OrdemVendaExportacaoObservacaoBanco() { MainTable->BeforePost = nullptr; }

// The list shows the observations of registered banks only: one of a bank that
// does not exist would be saved and then be missing from it.
void TF_OrdemVendaExportacaoObservacaoBanco::MainTableBeforePost(db::DataSet& d) {
    const db::Value banco = d.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    // The code is looked up by itself, so the answer only tells whether the bank exists. With 999
    // and no such bank the result is null and the warning follows; an empty code gets there
    // without a query.
    if (!banco.IsNull() && !U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.BANCO"), QStringLiteral("codigo_banco"),
                                                QStringLiteral("codigo_banco"), banco)
                                .IsNull())
        return;
    ui::MessageDlg(QStringLiteral("Banco não localizado. Por favor verifique."), ui::MsgDlgType::Warning, ui::mbOK);
    // The user has just been told why, so the post is stopped without a second message.
    SilentAbort();
}

}  // namespace U_OrdemVendaExportacaoObservacaoBanco
