/*
 * Lets the user pick a source order, mark its items and copy them into the order open in the order
 * form. A typed or searched key ends in edtOrdemVendaExit, which shows the order's description and
 * opens its items through AbreItens; Marcar and the grid then change SELECIONADO in the cached
 * rows. B_NovoClick first writes a destination that was never saved, then puts the marked item
 * keys in the session's key list, and only then runs the database routine, which is given nothing
 * but the destination's key. Limpa brings the dialog back to its empty state after a copy and on
 * leaving.
 */
#include "export_sales/U_OrdemVendaExportacaoCopia.h"

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoProdutos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoCopia {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

// The key of the session's key list that carries the items to copy.
constexpr int kChaveItens = 1;

// The table is built at the first call and shared by later dialogs. The grid keeps the order and
// item keys as hidden columns; only SELECIONADO can be changed.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlOrigem", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "edtOrdemVenda", .kind = ui::Kind::Edit, .parent = "pnlOrigem", .caption = "Ordem Venda Origem",
         .width = 10},
        {.name = "btnOrdem_Venda", .kind = ui::Kind::SpeedButton, .parent = "pnlOrigem", .caption = "...",
         .hint = "Pesquisa a ordem de venda de origem"},
        {.name = "lblOrdemVenda", .kind = ui::Kind::Label, .width = 60},
        {.name = "grdItens", .kind = ui::Kind::DBGrid, .source = "dsOrdemVendas",
         .columns = {{.field = "CODIGO_PRODUTO", .title = "Produto", .width = 10, .readOnly = true},
                     {.field = "DESCRICAO", .title = "Descrição", .width = 50, .readOnly = true},
                     {.field = "ID_ORDEM_VENDA", .title = "Ordem Venda", .readOnly = true, .visible = false},
                     {.field = "ID_ORDEM_VENDA_ITEM", .title = "Item", .readOnly = true, .visible = false},
                     {.field = "SELECIONADO", .title = "Copiar", .width = 8, .editor = ui::ColumnEditor::Check}},
         .stretch = true, .lines = 10},
        {.name = "pnlMarcas", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "b_SelecionarTodosEtqOV", .kind = ui::Kind::Button, .parent = "pnlMarcas", .caption = "Marcar",
         .hint = "Marcar todas etiquetas da Linha de Produção"},
        {.name = "b_DesmarcarTodosEtqOv", .kind = ui::Kind::Button, .parent = "pnlMarcas", .caption = "Desmarcar",
         .hint = "Desmarcar todas etiquetas da Linha de Produção"},
        {.name = "b_InverterSelecaoEtqOV", .kind = ui::Kind::Button, .parent = "pnlMarcas", .caption = "Inverter",
         .hint = "Inverter marcação das etiquetas da Linha de Produção"},
    };
    return t;
}

}  // namespace

// The query is declared before dsOrdemVendas in the class, so it already exists when the data
// source takes its pointer.
TF_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia(QObject* owner, TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(owner, "TF_OrdemVendaExportacaoCopia"),
      qryOrdemVendas(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                 QStringLiteral("qryOrdemVendas"))),
      dsOrdemVendas(qryOrdemVendas.get()),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoCopia"));
    // SELECIONADO is no stored column but the constant text '0', so each opening of the query
    // gives an unmarked list, and the marks are compared as text with "1".
    qryOrdemVendas->SQL().SetText(
        QStringLiteral("SELECT p.codigo_produto, p.descricao, i.id_ordem_venda, i.id_ordem_venda_item, '0' SELECIONADO\n"
                       "  FROM TARVO_VEN.ORDEM_VENDA_ITEM i, TARVO_VEN.PRODUTO p\n"
                       " WHERE i.sequencial_produto = p.sequencial_produto\n"
                       "   AND i.id_ordem_venda = :id_ordem_venda"));
    // The marks stay in the list: its update object has nothing to write.
    qryOrdemVendas->SetCachedUpdates(true);
    qryOrdemVendas->SetUpdateObject(&updOrdemVendas);
    // The name is the one grdItens gives as its source, so it is registered before Monta builds
    // the controls.
    Tela.Construtor().Source(QStringLiteral("dsOrdemVendas"), &dsOrdemVendas);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    edtOrdemVenda = b.Get<ui::Edit>(QStringLiteral("edtOrdemVenda"));
    btnOrdem_Venda = b.Get<ui::SpeedButton>(QStringLiteral("btnOrdem_Venda"));
    lblOrdemVenda = b.Get<ui::Label>(QStringLiteral("lblOrdemVenda"));
    grdItens = b.Get<ui::DBGrid>(QStringLiteral("grdItens"));
    b_SelecionarTodosEtqOV = b.Get<ui::Button>(QStringLiteral("b_SelecionarTodosEtqOV"));
    b_DesmarcarTodosEtqOv = b.Get<ui::Button>(QStringLiteral("b_DesmarcarTodosEtqOv"));
    b_InverterSelecaoEtqOV = b.Get<ui::Button>(QStringLiteral("b_InverterSelecaoEtqOV"));
    // The same text Limpa puts there: 0 stands for no source order.
    edtOrdemVenda->SetText(QStringLiteral("0"));
    // The base's "Novo" copies here.
    Tela.Traducao().SetText(QStringLiteral("B_Novo.Caption"),
                            {QStringLiteral("&Copiar"), QStringLiteral("&Copiar"), QStringLiteral("&Copy")});
    Tela.Traducao().SetText(QStringLiteral("B_Novo.Hint"), {QStringLiteral("Copiar itens"),
                                                            QStringLiteral("Copiar ítems"), QStringLiteral("Copy items")});
    B_Grava->SetVisible(false);
    btnOrdem_Venda->OnClick = [this](QObject* s) { btnOrdem_VendaClick(s); };
    edtOrdemVenda->OnExit = [this](QObject* s) { edtOrdemVendaExit(s); };
    // F3 in the key field does what the search button does, and only while that button is enabled.
    edtOrdemVenda->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && btnOrdem_Venda->Enabled()) btnOrdem_Venda->Click();
    };
    b_SelecionarTodosEtqOV->OnClick = [this](QObject* s) { b_SelecionarTodosEtqOVClick(s); };
    b_DesmarcarTodosEtqOv->OnClick = [this](QObject* s) { b_DesmarcarTodosEtqOvClick(s); };
    b_InverterSelecaoEtqOV->OnClick = [this](QObject* s) { b_InverterSelecaoEtqOVClick(s); };
    FirstTabField = edtOrdemVenda;
    SetCaption(QStringLiteral("Copiar Itens"));
    Tela.Conclui();
    Created();
}

// dsOrdemVendas is a member and is destroyed as soon as this body ends, while the grid is held
// only by a plain pointer; letting go here keeps the grid from referring to a source that no
// longer exists.
TF_OrdemVendaExportacaoCopia::~TF_OrdemVendaExportacaoCopia() { grdItens->SetDataSource(nullptr); }

// Read from the order form's current row at each call, so after B_NovoClick has saved the order it
// gives the key as it then stands.
db::Value TF_OrdemVendaExportacaoCopia::OrdemDestino() const {
    return ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value();
}

// The new key takes effect by closing and opening again. Marks made in the old list are lost, even
// when the key is the same, because the rows come back with SELECIONADO '0'.
void TF_OrdemVendaExportacaoCopia::AbreItens(const db::Value& ordem) {
    qryOrdemVendas->Close();
    qryOrdemVendas->ParamByName(QStringLiteral("id_ordem_venda")).SetValue(ordem);
    qryOrdemVendas->Open();
}

// Opening with key 0 rather than just closing keeps the query active and the grid's columns in
// place, with no items to mark.
void TF_OrdemVendaExportacaoCopia::Limpa() {
    edtOrdemVenda->SetText(QStringLiteral("0"));
    lblOrdemVenda->SetCaption(QString());
    AbreItens(0);
}

// Only the other orders of the destination's company, the newest first.
void TF_OrdemVendaExportacaoCopia::btnOrdem_VendaClick(QObject* sender) {
    if (edtOrdemVenda->CanFocus()) edtOrdemVenda->SetFocus();
    db::Params p;
    p.Add(QStringLiteral("codigo_empresa"), ordem_.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    p.Add(QStringLiteral("id_ordem_venda"), OrdemDestino());
    const db::Value escolhida = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT o.id_ordem_venda \"Código\", o.descricao \"Descrição\" FROM TARVO_VEN.ORDEM_VENDA o\n"
                       " WHERE o.codigo_empresa = :codigo_empresa AND o.id_ordem_venda <> :id_ordem_venda\n"
                       " ORDER BY o.id_ordem_venda DESC"),
        p, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // Without a choice the previous key, its list and its marks stay as they were.
    if (escolhida.IsNull()) return;
    edtOrdemVenda->SetText(escolhida.AsString());
    // Called directly, so that description and items follow the chosen key at once instead of
    // waiting for the field to lose the focus.
    edtOrdemVendaExit(sender);
}

// A typed key is taken as it is, whatever its company, even the destination's own.
void TF_OrdemVendaExportacaoCopia::edtOrdemVendaExit(QObject*) {
    // Text that is not a whole number becomes 0: " 123 " gives 123, while "12a" and an empty field
    // give 0 and so an empty list.
    const db::Value ordem = double(edtOrdemVenda->text().trimmed().toLongLong());
    lblOrdemVenda->SetCaption(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA"), QStringLiteral("descricao"),
                                                  QStringLiteral("id_ordem_venda"), ordem)
                                  .AsString());
    AbreItens(ordem);
}

// Sets the mark of the whole list in one pass and returns to the row the user was on. With
// Inverte, rows holding 1, 0, 1 become 0, 1, 0; Nenhuma matches neither condition below and so
// writes 0 everywhere.
void TF_OrdemVendaExportacaoCopia::Marcar(Marca marca) {
    db::Query& q = *qryOrdemVendas;
    // Without rows there is no position to remember and no order key to read.
    if (!q.Active() || q.IsEmpty()) return;
    const db::Bookmark atual = q.GetBookmark();
    const QString ordem = q.FieldByName(QStringLiteral("id_ordem_venda")).AsString();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("id_ordem_venda")).AsString() != ordem) continue;
        db::Field& selecionado = q.FieldByName(QStringLiteral("SELECIONADO"));
        const bool marcado = marca == Marca::Todas || (marca == Marca::Inverte && selecionado.AsString() != u"1");
        // Each row is edited and posted by itself, because moving on needs the row's change
        // finished; the post reaches only the query's cache.
        q.Edit();
        selecionado.SetAsString(marcado ? QStringLiteral("1") : QStringLiteral("0"));
        q.Post();
    }
    q.GotoBookmark(atual);
}

void TF_OrdemVendaExportacaoCopia::b_SelecionarTodosEtqOVClick(QObject*) { Marcar(Marca::Todas); }
void TF_OrdemVendaExportacaoCopia::b_DesmarcarTodosEtqOvClick(QObject*) { Marcar(Marca::Nenhuma); }
void TF_OrdemVendaExportacaoCopia::b_InverterSelecaoEtqOVClick(QObject*) { Marcar(Marca::Inverte); }

// A destination order that was never saved is written first, so that the copied
// items have an order to refer to. Only the routine's failure is caught: the
// dialog then stays with its marks.
void TF_OrdemVendaExportacaoCopia::B_NovoClick(QObject*) {
    // Keys left by an earlier attempt would otherwise be copied along with the ones marked now.
    U_TARVO::ApagaClausulaIn(kChaveItens);
    if (edtOrdemVenda->CanFocus()) edtOrdemVenda->SetFocus();
    if (U_OrdemVendaExportacaoProdutos::OrdemNaoGravada(*ordem_.MainTable)) {
        // An order that is only being browsed is put into edit before it is written; one already
        // in insert or edit is left in that state.
        if (ordem_.MainTable->State() == db::DataSetState::Browse) ordem_.MainTable->Edit();
        ordem_.GravaOrdemEmEdicao();
    }
    db::Query& q = *qryOrdemVendas;
    // A mark just ticked may still be in an open edit of its row; posting it makes the loop below
    // count it.
    if (q.State() == db::DataSetState::Edit) q.Post();
    int marcados = 0;
    if (q.Active())
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("SELECIONADO")).AsString() == u"1") {
                // The key of the order item goes in the list, not the product, so the same product
                // on two items counts as two.
                U_TARVO::InsereClausulaIn(kChaveItens, q.FieldByName(QStringLiteral("id_ordem_venda_item")).AsFloat());
                ++marcados;
            }
    // A list that was never opened ends here too, since its loop did not run.
    if (marcados == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique."),
                       ui::MsgDlgType::Information, ui::mbOK);
        // Thrown before the try block, so it ends the command without passing through the copy's
        // error message.
        throw Abort();
    }
    try {
        db::Query copia(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        // The block names only the destination. The items reach the routine through the key list
        // filled above, so it has to run on the same database session.
        copia.SQL().SetText(QStringLiteral(
            "BEGIN\n  TARVO_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA(:p_id_ordem_venda_destino);\nEND;"));
        copia.ParamByName(QStringLiteral("p_id_ordem_venda_destino")).SetValue(OrdemDestino());
        copia.ExecSQL();
        Limpa();
        ui::MessageDlg(QStringLiteral("Produto(s) copiado(s) com sucesso!"), ui::MsgDlgType::Information, ui::mbOK);
    } catch (const Abort&) {
        // A deliberate stop passes on untouched instead of being shown as a failed copy.
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ") +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

// The base handles the leaving first; the list is emptied afterwards, so a later showing starts
// without the old source order.
void TF_OrdemVendaExportacaoCopia::B_SairClick(QObject* sender) {
    TF_DetailGrid5::B_SairClick(sender);
    Limpa();
}

}  // namespace U_OrdemVendaExportacaoCopia
