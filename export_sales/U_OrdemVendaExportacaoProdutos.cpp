/*
 * Drives the item list of an export order: it loads the rows, lets the grid or the item form edit
 * them, and writes them out one at a time. The constructor hooks handlers onto the dataset and
 * controls of the order form, so both ways of editing pass through the same dataset events. Before
 * a post, typed codes are turned into keys and the row is checked; a failed check throws Abort,
 * which stops the post. After a post or a delete the cached change is applied. Q_Produto and
 * MainTable of the order form are the shared state, and MainTable supplies the order's key.
 */
#include "export_sales/U_OrdemVendaExportacaoProdutos.h"

#include <QAbstractItemView>

#include "export_sales/U_OrdemVendaExportacaoCopia.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheProduto.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Telas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridEditors.h"

namespace U_OrdemVendaExportacaoProdutos {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

// The item's stored columns, as the update object writes them (the label picture
// has statements of its own).
const QStringList& Gravadas() {
    // The select, insert and update statements are all built from this list, so a column added
    // here enters the three together. Each name must exist in ORDEM_VENDA_ITEM and come back from
    // the select under the same name, since the update parameters are named after it.
    static const QStringList c = {
        "ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA",       "SEQUENCIAL_PRODUTO",       "TIPO_UNIDADE",
        "QUANTIDADE",          "VALOR_UNITARIO",       "VALOR_UNITARIO_FOB",       "VALOR_FRETE",
        "RESUMIDO",            "NOME",                 "EMBALAGEM_PRIMARIA",       "EMBALAGEM_SECUNDARIA",
        "ETIQUETA_INTERNA",    "ETIQUETA_EXTERNA",     "TESTEIRA",                 "QUANTIDADE_PECAS",
        "TARA",                "VALIDADE",             "PADRAO_LIMPEZA",           "PREVISAO_INICIO_PRODUCAO",
        "NOME_ARQUIVO_ETIQUETA", "LAYOUT_TESTEIRA",    "LAYOUT_INTERNA",           "PESO_PADRAO",
        "DESCRICAO_PRODUTO",   "PREVISAO_EMBARQUE",    "ID_IMAGEM_ETIQUETA",       "ID_FICHA_TECNICA",
        "SIF_DIPOA"};
    return c;
}

// Keeps the order of the columns, so that the parameter list lines up with the column list of the
// insert.
QStringList Prefixadas(const QString& prefixo, const QStringList& colunas) {
    QStringList r;
    for (const QString& c : colunas) r << prefixo + c;
    return r;
}

// For columns A and B the texts become (A, B) VALUES (:A, :B) and SET A = :A, B = :B. Update and
// delete find the row by the OLD_ key parameter, separate from the key parameter that the update
// also assigns.
void DefineAtualizacao(db::UpdateSQL& upd) {
    const QStringList& c = Gravadas();
    upd.InsertSQL().SetText(QStringLiteral("INSERT INTO TARVO_VEN.ORDEM_VENDA_ITEM (%1)\nVALUES (%2)")
                                .arg(c.join(QStringLiteral(", ")), Prefixadas(QStringLiteral(":"), c).join(QStringLiteral(", "))));
    QStringList atribuicoes;
    for (const QString& coluna : c) atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    upd.ModifySQL().SetText(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA_ITEM SET %1\n"
                                           " WHERE ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM")
                                .arg(atribuicoes.join(QStringLiteral(",\n       "))));
    upd.DeleteSQL().SetText(
        QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = :OLD_ID_ORDEM_VENDA_ITEM"));
}

// Fields can be written only in these two states, so the methods that fill in derived values ask
// here first.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// A change to one of these in the grid recalculates the row. The names stay in upper case because
// DTVProdutoValidate compares them with the upper-cased field name of the column.
const char* const kValores[] = {"QUANTIDADE", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "VALOR_UNITARIO"};

}  // namespace

// The advance total is the same on every row: the advance percentage of the
// order's payment form over the total of all its items.
QString SQL_Produto() {
    // The text before %1 prefixes the first column with OI. and the join prefixes the others. The
    // (+) joins keep items that have no layout, picture, technical sheet or payment form. SUM with
    // OVER () totals the whole result without grouping it: items worth 1000 and 500 with an
    // advance of 30 percent show 450 on both rows, and with no payment form the advance is null.
    return QStringLiteral(
        "SELECT /*PRG #7313*/ OI.%1,\n"
        "       OI.ARQUIVO_ETIQUETA, P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO,\n"
        "       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA, LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA,\n"
        "       OI.QUANTIDADE * OI.VALOR_UNITARIO VALOR_TOTAL,\n"
        "       DECODE(OI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\n"
        "       NVL(OI.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO, IE.DESCRICAO DESC_IMAGEM_ETIQUETA,\n"
        "       FT.CODIGO_FICHA_TECNICA, FT.DESCRICAO DESC_FICHA_TECNICA, FP.PERCENTUAL_ADIANTAMENTO,\n"
        "       ROUND(SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) OVER () * FP.PERCENTUAL_ADIANTAMENTO / 100, 2)\n"
        "         TOTAL_ADIANTAMENTO\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO P, TARVO_VEN.ORDEM_VENDA OV,\n"
        "       TARVO_VEN.LAYOUT_EXP LT, TARVO_VEN.LAYOUT_EXP LI, TARVO_VEN.IMAGEM_ETIQUETA IE,\n"
        "       TARVO_PCP.FICHA_TECNICA FT, TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\n"
        " WHERE OI.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO\n"
        "   AND OV.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA\n"
        "   AND LT.ID_LAYOUT_EXP(+) = OI.LAYOUT_TESTEIRA\n"
        "   AND LI.ID_LAYOUT_EXP(+) = OI.LAYOUT_INTERNA\n"
        "   AND IE.ID_IMAGEM_ETIQUETA(+) = OI.ID_IMAGEM_ETIQUETA\n"
        "   AND FT.ID_FICHA_TECNICA(+) = OI.ID_FICHA_TECNICA\n"
        "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = OV.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
        " ORDER BY P.CODIGO_PRODUTO")
        .arg(Gravadas().join(QStringLiteral(", OI.")));
}

bool OrdemNaoGravada(const db::DataSet& ordem) {
    // A new order can be in Browse state and still be unwritten, because its post went only into
    // the cache; the update status tells this case apart. It is asked only of an open dataset.
    return ordem.State() == db::DataSetState::Insert ||
           (ordem.Active() && ordem.GetUpdateStatus() == db::UpdateStatus::Inserted);
}

TProdutosOrdem::TProdutosOrdem(TF_OrdemVendaExportacaoDetalhe& ordem) : ordem_(ordem) {
    db::Query& item = *ordem.Q_Produto;
    item.SQL().SetText(SQL_Produto());
    // Cached updates hold a posted row until ApplyUpdates, which the handlers after post and after
    // delete call. The update object supplies the statements, as the select joins several tables.
    item.SetCachedUpdates(true);
    DefineAtualizacao(Upd_Produto);
    item.SetUpdateObject(&Upd_Produto);
    item.BeforeOpen = [this](db::DataSet& d) { Q_ProdutoBeforeOpen(d); };
    item.AfterOpen = [this](db::DataSet& d) { Q_ProdutoAfterOpen(d); };
    item.BeforeInsert = [this](db::DataSet& d) { Q_ProdutoBeforeInsert(d); };
    item.AfterInsert = [this](db::DataSet& d) { Q_ProdutoAfterInsert(d); };
    item.BeforePost = [this](db::DataSet& d) { Q_ProdutoBeforePost(d); };
    item.AfterPost = [this](db::DataSet& d) { Q_ProdutoAfterPost(d); };
    item.AfterDelete = [this](db::DataSet& d) { Q_ProdutoAfterDelete(d); };
    ordem.Q_LookupProduto->SQL().SetText(
        QStringLiteral("SELECT 'U' TIPO_UNIDADE, 'Unidade' DESCRICAO FROM DUAL\n"
                       "UNION ALL SELECT 'P' TIPO_UNIDADE, 'Peso' DESCRICAO FROM DUAL"));

    ui::LevelGrid& grade = *ordem.DTVProduto;
    // The stored letter is shown and chosen by its name, from the two rows of Q_LookupProduto. The
    // editor is set before Rebuild so that the rebuilt grid has it.
    if (ui::LevelColumn* tipo = grade.ColumnByField(0, QStringLiteral("TIPO_UNIDADE")))
        tipo->editor = {.kind = ui::ColumnEditor::Lookup, .lookup = ordem.Q_LookupProduto.get(),
                        .keyField = QStringLiteral("TIPO_UNIDADE"), .listField = QStringLiteral("DESCRICAO")};
    grade.SetMultiSelect(true);
    grade.Rebuild();
    grade.OnButtonClick = [this](QObject*, ui::LevelColumn& coluna, int) {
        if (coluna.field == u"CODIGO_PRODUTO") DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
    };
    grade.OnValidate = [this](QObject*, const ui::LevelColumn& coluna, int, QVariant& valor, QString&) {
        DTVProdutoValidate(coluna, valor);
    };
    grade.OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) { DTVProdutoKeyDown(key); };
    // The grid, not this object, is the context of the connection, so the connection lasts as long
    // as the grid unless the destructor cuts it.
    QObject::connect(&grade, &QAbstractItemView::doubleClicked, &grade, [this] { SpeedButton8Click(); });

    // The order form is given as the parent of the menu. Its entries lead to the same actions as
    // the buttons and respect their enabled state.
    PopupMenuProduto = new ui::PopupMenu(&ordem, QStringLiteral("PopupMenuProduto"));
    PopupMenuProduto->Add(QStringLiteral("Adiciona3"), QStringLiteral("Adiciona"), QStringLiteral("Ins"))->OnClick =
        [this](QObject*) { Adiciona3Click(); };
    PopupMenuProduto->Add(QStringLiteral("Modifica3"), QStringLiteral("Modifica"), QStringLiteral("Alt+Enter"))->OnClick =
        [this](QObject*) { SpeedButton8Click(); };
    PopupMenuProduto->Add(QStringLiteral("Exclui3"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"))->OnClick =
        [this](QObject*) { Exclui3Click(); };
    grade.SetPopupMenu(PopupMenuProduto);
    // The menu's captions join the form's texts.
    for (ui::Component* c : ui::ComponentsOf(&ordem))
        if (auto* t = dynamic_cast<ui::Translation*>(c); t && t->Name() == u"siLang_F_OrdemVendaExportacaoDetalhe")
            Telas::Traduz(ordem, *t);

    ordem.b_AdicionaProduto->OnClick = [this](QObject*) { b_AdicionaProdutoClick(); };
    ordem.b_ExcluiProduto->OnClick = [this](QObject*) { b_ExcluiProdutoClick(); };
    ordem.SpeedButton8->OnClick = [this](QObject*) { SpeedButton8Click(); };
    ordem.btnCopiar->OnClick = [this](QObject*) { btnCopiarClick(); };

    // Both forms are also published on the order form. They are made after the item list has its
    // statement and handlers, and the handlers use FormProduto only when an event fires.
    FormProduto = new U_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(ordem);
    ordem.F_OrdemVendaExportacaoDetalheProduto = FormProduto;
    FormCopia = new U_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia(nullptr, ordem);
    ordem.F_OrdemVendaExportacaoCopia = FormCopia;
}

// The item list outlives this object: it lets go of the handlers and the update
// object that live here.
TProdutosOrdem::~TProdutosOrdem() {
    db::Query& item = *ordem_.Q_Produto;
    item.SetUpdateObject(nullptr);
    item.BeforeOpen = item.AfterOpen = item.BeforeInsert = item.AfterInsert = nullptr;
    item.BeforePost = item.AfterPost = item.AfterDelete = nullptr;
    ordem_.DTVProduto->OnButtonClick = nullptr;
    ordem_.DTVProduto->OnValidate = nullptr;
    ordem_.DTVProduto->OnKeyDown = nullptr;
    // With no receiver named, this cuts each doubleClicked connection made from the grid,
    // including the constructor's lambda, which captures this object.
    QObject::disconnect(ordem_.DTVProduto, &QAbstractItemView::doubleClicked, nullptr, nullptr);
}

bool TProdutosOrdem::ComFOB() const {
    // With the parameters closed or empty the answer is no, and the sale price is then used as
    // typed.
    db::Query& p = *ordem_.Q_ParametroExportacao;
    return p.Active() && !p.IsEmpty() && Campo(p, "UTILIZA_VALOR_BASE_FOB").AsInteger() == 1;
}

void TProdutosOrdem::Q_ProdutoBeforeOpen(db::DataSet&) {
    // Closing first makes Open run the query again, so the unit names are loaded before the items
    // that show them.
    ordem_.Q_LookupProduto->Close();
    ordem_.Q_LookupProduto->Open();
}

void TProdutosOrdem::Q_ProdutoAfterOpen(db::DataSet& d) {
    // The formats change only how numbers look; the fields keep their full precision for the
    // calculations. A price of 2.5 shows five decimals and a tare of 2.5 shows three.
    const std::pair<const char*, const char*> formatos[] = {
        {"VALOR_FRETE", ",0.00000"}, {"VALOR_UNITARIO_FOB", ",0.00000"}, {"VALOR_UNITARIO", ",0.00000"},
        {"VALOR_TOTAL", ",0.00000"}, {"TARA", ",0.000"},                 {"PESO_PADRAO", ",0.000"},
        {"TOTAL_ADIANTAMENTO", ",0.00"}};
    for (const auto& [campo, formato] : formatos) Campo(d, campo).SetDisplayFormat(QString::fromLatin1(formato));
}

// An item of an order never written needs the order stored first (showing the tab
// only posts a new order into the list's cache).
void TProdutosOrdem::Q_ProdutoBeforeInsert(db::DataSet&) {
    if (!ordem_.MainTable || !OrdemNaoGravada(*ordem_.MainTable)) return;
    // An order posted only into the cache is in Browse state, so it is put back into edit for the
    // save that follows. An order still being inserted is already editable and skips this step.
    if (ordem_.MainTable->State() == db::DataSetState::Browse) ordem_.MainTable->Edit();
    ordem_.GravaOrdemEmEdicao();
}

void TProdutosOrdem::Q_ProdutoAfterInsert(db::DataSet& d) {
    // The key is drawn from the sequence as soon as the row is created, so it is known before the
    // post and Q_ProdutoAfterPost can use it to store the picture.
    Campo(d, "ID_ORDEM_VENDA_ITEM").SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_ITEM")));
    Campo(d, "ID_ORDEM_VENDA").SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    Campo(d, "TIPO_UNIDADE").SetAsString(QStringLiteral("P"));
    // The name comes from a DECODE in the select, which does not run for a row just inserted, so
    // it is set by hand to match the letter P.
    Campo(d, "DESCRICAO_TIPO_UNIDADE").SetAsString(QStringLiteral("Peso"));
    for (const char* campo : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "RESUMIDO"})
        Campo(d, campo).SetAsFloat(0);
}

void TProdutosOrdem::ValidaImagem(db::DataSet& item) {
    // The picture is optional: an empty key passes. A filled one must be found with type 'PR';
    // otherwise the message is shown and Abort stops the post.
    const db::Value imagem = Campo(item, "ID_IMAGEM_ETIQUETA").Value();
    if (imagem.IsNull()) return;
    if (U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.IMAGEM_ETIQUETA"), QStringLiteral("ID_IMAGEM_ETIQUETA"),
                            QStringLiteral("ID_IMAGEM_ETIQUETA"), imagem, QStringLiteral("TIPO = 'PR'"))
            .IsNull()) {
        ui::MessageDlg(QStringLiteral("Imagem não cadastrada ou não é do tipo produtos!"), ui::MsgDlgType::Information,
                       ui::mbOK);
        throw Abort();
    }
}

void TProdutosOrdem::ValidaFichaTecnica(db::DataSet& item) {
    // The user works with the sheet's code while the row stores its key, so the key follows the
    // code here. Clearing the code clears the key too; without that the item would keep pointing
    // to the former sheet.
    const QString codigo = Campo(item, "CODIGO_FICHA_TECNICA").AsString();
    if (codigo.isEmpty()) {
        Campo(item, "ID_FICHA_TECNICA").Clear();
        return;
    }
    auto busca = [&](const char* coluna) {
        return U_TARVO::BuscaCampo(QStringLiteral("TARVO_PCP.FICHA_TECNICA"), QString::fromLatin1(coluna),
                                   QStringLiteral("CODIGO_FICHA_TECNICA"), codigo);
    };
    const db::Value id = busca("ID_FICHA_TECNICA");
    if (id.IsNull()) {
        ui::MessageDlg(QStringLiteral("Ficha técnica inexistente !"), ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    // The type is read only once the sheet is known to exist, so that each refusal has its own
    // message. The key is written after both tests, and a refused sheet never reaches
    // ID_FICHA_TECNICA.
    if (busca("TIPO").AsString() != u"P") {
        ui::MessageDlg(QStringLiteral("A ficha técnica deve ser do tipo 'Produto Acabado' !"), ui::MsgDlgType::Error,
                       ui::mbOK);
        throw Abort();
    }
    Campo(item, "ID_FICHA_TECNICA").SetValue(id);
}

// A code no product has leaves the product's key empty.
void TProdutosOrdem::Q_ProdutoBeforePost(db::DataSet& d) {
    // The code is what the user types or picks, and the stored key is looked up again from it at
    // each post. The total is recalculated as well, so it agrees with the quantity and price being
    // posted.
    Campo(d, "SEQUENCIAL_PRODUTO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                      QStringLiteral("CODIGO_PRODUTO"), Campo(d, "CODIGO_PRODUTO").Value()));
    Campo(d, "VALOR_TOTAL").SetAsFloat(Campo(d, "QUANTIDADE").AsFloat() * Campo(d, "VALOR_UNITARIO").AsFloat());
    ValidaImagem(d);
    ValidaFichaTecnica(d);
    // This check needs a stored quantity to compare with, which a row being inserted does not
    // have. It comes last because a refusal cancels the edit.
    if (d.State() == db::DataSetState::Edit) ValidaQuantidadeProduzida();
}

// Only a changed quantity is compared: by weight the produced weight, by units the
// produced boxes. The refused change is undone.
bool TProdutosOrdem::ValidaQuantidadeProduzida() {
    db::Query& item = *ordem_.Q_Produto;
    const db::Field& quantidade = Campo(item, "QUANTIDADE");
    // An unchanged quantity returns before the production query, so an edit of other fields can be
    // posted without it.
    if (quantidade.AsFloat() == quantidade.OldValue().AsFloat()) return true;
    db::Query producao(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    producao.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #8214*/ COUNT(1) QUANTIDADE, SUM(L.PESO) PESO\n"
        "  FROM TARVO_VEN.PRODUTO P, TARVO_PCP.LOTE_ENTRADA L, TARVO_PCP.ITEM_TABELA_PCP I\n"
        " WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP\n"
        "   AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA"));
    // Production is searched under the product code the row had before this edit, together with
    // the order's key.
    producao.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo(item, "CODIGO_PRODUTO").OldValue());
    producao.ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    producao.Open();
    const bool porUnidade = Campo(item, "TIPO_UNIDADE").AsString() == u"U";
    const double produzido = Campo(producao, porUnidade ? "QUANTIDADE" : "PESO").AsFloat();
    // Both branches refuse when production exceeds the new quantity, and an equal quantity passes.
    // With 90 boxes produced, lowering 100 units to 80 is refused, while 90 or 95 is accepted.
    const bool recusa = porUnidade ? quantidade.AsFloat() < produzido : produzido > quantidade.AsFloat();
    if (!recusa) return true;
    ui::MessageDlg(QStringLiteral("Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a "
                                  "produzida(") +
                       text::FloatToStr(produzido) + u')',
                   ui::MsgDlgType::Warning, ui::mbOK);
    // Cancel drops all pending changes of the row, not just the quantity, and Abort then stops the
    // post that called this check. A refusal therefore leaves by exception and not by a return
    // value.
    item.Cancel();
    throw Abort();
}

// The template's picture goes into the item whose template was applied, and into
// no later one: the flag is spent by the copy.
void TProdutosOrdem::Q_ProdutoAfterPost(db::DataSet& d) {
    // ApplyUpdates sends the cached row to the database and CommitUpdates then clears it from the
    // cache, so the order matters. The picture is written afterwards because it is stored by the
    // item's key and needs the row to exist.
    d.ApplyUpdates();
    d.CommitUpdates();
    if (!FormProduto->gravaArquivoEtiqueta) return;
    // The flag is cleared before the write, so an error while storing the picture does not leave
    // it set for the next item posted.
    FormProduto->gravaArquivoEtiqueta = false;
    U_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto::GravaArquivoEtiqueta(
        Campo(d, "ID_ORDEM_VENDA_ITEM").Value(), Campo(*FormProduto->qryTemplateExp, "ARQUIVO_ETIQUETA").AsBytes());
}

void TProdutosOrdem::Q_ProdutoAfterDelete(db::DataSet& d) {
    // The deletion is sent at once, as a post is. When several rows are deleted, this runs once
    // for each.
    d.ApplyUpdates();
    d.CommitUpdates();
}

void TProdutosOrdem::CalculaTotalProdutoOrdem() {
    db::Query& item = *ordem_.Q_Produto;
    if (!Editando(item)) return;
    // The unit value must be settled before the total that uses it. On the FOB base, 2.10 plus a
    // freight of 0.15 gives 2.25, and 1000 units give 2250; off that base the typed unit value is
    // left alone.
    if (ComFOB())
        Campo(item, "VALOR_UNITARIO")
            .SetAsFloat(Campo(item, "VALOR_UNITARIO_FOB").AsFloat() + Campo(item, "VALOR_FRETE").AsFloat());
    Campo(item, "VALOR_TOTAL").SetAsFloat(Campo(item, "QUANTIDADE").AsFloat() * Campo(item, "VALOR_UNITARIO").AsFloat());
}

void TProdutosOrdem::AtualizaDescricao() {
    db::Query& item = *ordem_.Q_Produto;
    // The description is not among the stored columns; it is refreshed only for display. The
    // caller must already have the item in edit or insert state.
    Campo(item, "DESC_PRODUTO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_PRODUTO"), Campo(item, "CODIGO_PRODUTO").Value()));
}

// An order tied to a proforma takes its items from the proforma.
void TProdutosOrdem::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick() {
    // An empty proforma key counts as zero here, so an order without a proforma goes on to the
    // search.
    if (Campo(*ordem_.MainTable, "ID_PROFORMA").AsFloat() != 0) return;
    const db::Value codigo = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_VEN.PRODUTO"), 1, 2, 3,
        C_PesquisaGlobal5::pgWordSearch, QString());
    if (codigo.IsNull()) return;
    db::Query& item = *ordem_.Q_Produto;
    // Edit is called only after a product was chosen, so closing the search without a choice does
    // not open the row for editing.
    if (!Editando(item)) item.Edit();
    Campo(item, "CODIGO_PRODUTO").SetValue(codigo);
    AtualizaDescricao();
}

void TProdutosOrdem::DTVProdutoValidate(const ui::LevelColumn& coluna, QVariant& valor) {
    db::Query& item = *ordem_.Q_Produto;
    if (!Editando(item)) return;
    const QString campo = coluna.field.toUpper();
    const bool preco = std::any_of(std::begin(kValores), std::end(kValores),
                                   [&](const char* c) { return campo == QLatin1String(c); });
    if (campo != u"CODIGO_PRODUTO" && !preco) return;
    // The typed value is put into the field first, because the recalculation and the description
    // lookup read the dataset and not the cell.
    item.FieldByName(campo).SetValue(ui::FieldValueOf(valor));
    if (preco)
        CalculaTotalProdutoOrdem();
    else
        AtualizaDescricao();
}

void TProdutosOrdem::DTVProdutoKeyDown(int& key) {
    if (key != Qt::Key_F3) return;
    ui::LevelGrid& grade = *ordem_.DTVProduto;
    // The grid may have no current cell, so the column is tested before its field is read. F3 then
    // does the same as the button in the code cell.
    const ui::LevelColumn* coluna = grade.ColumnAt(0, grade.currentIndex().column());
    if (coluna && coluna->field == u"CODIGO_PRODUTO") DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
}

// The add button saves a pending order first, so that its items refer to it.
void TProdutosOrdem::b_AdicionaProdutoClick() {
    ordem_.GravaOrdemEmEdicao();
    // The button's state is read after the save, so a save that disables it also prevents the new
    // item.
    if (ordem_.b_AdicionaProduto->Enabled()) FormProduto->NovoRegistro(*ordem_.Q_Produto);
}

void TProdutosOrdem::b_ExcluiProdutoClick() {
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    db::Query& item = *ordem_.Q_Produto;
    if (!item.Active() || item.IsEmpty()) return;
    std::vector<int> marcados = ordem_.DTVProduto->SelectedRecords(0);
    // With one row marked or none, the current record is deleted. Only a larger selection goes
    // through the bookmarks below.
    if (marcados.size() <= 1) {
        item.Delete();
        return;
    }
    std::vector<db::Bookmark> linhas;
    for (int r : marcados) {
        // Marked rows count from 0 and record numbers from 1. All positions become bookmarks
        // before the first deletion, because deleting shifts the numbers: once record 3 is gone,
        // the former record 4 is number 3.
        item.SetRecNo(r + 1);
        linhas.push_back(item.GetBookmark());
    }
    for (db::Bookmark b : linhas) {
        item.GotoBookmark(b);
        item.Delete();
    }
}

void TProdutosOrdem::SpeedButton8Click() {
    // The double click and the menu come here without passing through the button, so its enabled
    // state is checked here as well as the presence of a row.
    if (ordem_.SpeedButton8->Enabled() && ordem_.Q_Produto->Active() && !ordem_.Q_Produto->IsEmpty())
        FormProduto->AlteraRegistro(*ordem_.Q_Produto);
}

void TProdutosOrdem::Adiciona3Click() {
    // The menu entry goes through the button's own click, so it is blocked when the button is
    // disabled and otherwise runs the same steps, the save of the order included.
    if (ordem_.b_AdicionaProduto->Enabled()) ordem_.b_AdicionaProduto->Click();
}

void TProdutosOrdem::Exclui3Click() {
    if (ordem_.b_ExcluiProduto->Enabled()) ordem_.b_ExcluiProduto->Click();
}

void TProdutosOrdem::btnCopiarClick() {
    FormCopia->ShowModal();
    db::Query& item = *ordem_.Q_Produto;
    // The list is read again whatever the dialog's outcome, with the parameter set to the current
    // order, so that items stored by a copy appear.
    item.Close();
    item.ParamByName(QStringLiteral("id_ordem_venda")).SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    item.Open();
}

}  // namespace U_OrdemVendaExportacaoProdutos
