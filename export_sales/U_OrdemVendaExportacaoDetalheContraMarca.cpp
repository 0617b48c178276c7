/*
 * Edits one counter-mark of an export order together with the order items it covers. Opening the
 * form reloads the mark's stored items, then merges the order's product list into them, so that
 * stored products come up ticked and the others are offered with their remaining balance. The mark
 * row and the product list belong to the order form, which must outlive this one; the item list is
 * held here with cached updates. Ticking or unticking a row decides whether the mark's text can
 * still be edited. The merge needs the item list open and sets a flag that holds back the reaction
 * to its own posts.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheContraMarca.h"

#include <QPalette>

#include "export_sales/U_OrdemVendaExportacaoContraMarcas.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"

namespace U_OrdemVendaExportacaoDetalheContraMarca {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// The list joins three tables, so the writes are spelled out for the link table alone: its four
// columns are stored, while the tick, the descriptions, VOLUME and PESO stay on screen. The OLD_
// parameters carry the key as it was read, so a row is still found if its key was edited.
void DefineAtualizacao(db::UpdateSQL& upd) {
    upd.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM\n"
        "  (ID_OV_CONTRA_MARCA_ITEM, ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM, QUANTIDADE)\n"
        "VALUES (:ID_OV_CONTRA_MARCA_ITEM, :ID_ORDEM_VENDA_CONTRA_MARCA, :ID_ORDEM_VENDA_ITEM, :QUANTIDADE)"));
    upd.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM SET ID_OV_CONTRA_MARCA_ITEM = :ID_OV_CONTRA_MARCA_ITEM,\n"
        "       ID_ORDEM_VENDA_CONTRA_MARCA = :ID_ORDEM_VENDA_CONTRA_MARCA,\n"
        "       ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM, QUANTIDADE = :QUANTIDADE\n"
        " WHERE ID_OV_CONTRA_MARCA_ITEM = :OLD_ID_OV_CONTRA_MARCA_ITEM"));
    upd.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM WHERE ID_OV_CONTRA_MARCA_ITEM = :OLD_ID_OV_CONTRA_MARCA_ITEM"));
}

// Builds a column that is locked both in behaviour and in style. Titles go through UTF-8 because
// some carry accents; field names are plain ASCII.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura, int banda) {
    return {.field = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura,
            .readOnly = true, .band = banda, .style = ui::ColumnStyle::ReadOnly};
}

// The source names used here must match those registered in the constructor. Two columns start out
// titled "Volume": QUANTIDADE, which can be typed in and gets the unit type as its title during
// the merge, and VOLUME, which is locked and summed in the footer.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlContraMarca", .kind = ui::Kind::Panel},
        {.name = "DBEdit1", .kind = ui::Kind::DBEdit, .parent = "pnlContraMarca", .caption = "Contra Marca",
         .source = "DS_ContraMarca", .field = "CONTRA_MARCA", .width = 40},
        {.name = "GroupBox1", .kind = ui::Kind::GroupBox, .caption = "Itens", .arrange = ui::Arrange::Column,
         .stretch = true},
        {.name = "grdContraMarca", .kind = ui::Kind::LevelGrid, .parent = "GroupBox1", .width = 84,
         .columns = {{.field = "SELECIONADO", .title = "Habilitar", .width = 8, .editor = ui::ColumnEditor::Check,
                      .band = 0},
                     Coluna("CODIGO_PRODUTO", "Produto", 8, 0),
                     Coluna("DESCRICAO_PRODUTO", "Descrição", 30, 0),
                     Coluna("DESC_TIPO_UNIDADE", "Tipo", 8, 1),
                     {.field = "QUANTIDADE", .title = "Volume", .width = 12, .band = 1},
                     {.field = "VOLUME", .title = "Volume", .width = 12, .readOnly = true, .band = 1,
                      .summary = ui::SummaryKind::Sum, .summaryFormat = "#,##0.00", .style = ui::ColumnStyle::ReadOnly}},
         .levels = {{.source = "DS_ContraMarcaItem", .bands = {"Produto", "Quantidade"}}},
         .stretch = true, .lines = 8},
    };
    return t;
}

}  // namespace

// VOLUME takes the item's piece count when there is one, and otherwise converts by net weight;
// PESO converts the other way. With no piece count and a net weight of 2.5, a 'P' item of 100
// gives VOLUME 40 and PESO 100, and a unit item of 40 gives the same pair. SELECIONADO is a
// constant 0 that only makes room for the tick.
QString SQL_ContraMarcaItem() {
    return QStringLiteral(
        "SELECT CMI.ID_OV_CONTRA_MARCA_ITEM, CMI.ID_ORDEM_VENDA_CONTRA_MARCA, CMI.ID_ORDEM_VENDA_ITEM, CMI.QUANTIDADE,\n"
        "       PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
        "       DECODE(OVI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESC_TIPO_UNIDADE,\n"
        "       ROUND(NVL(OVI.QUANTIDADE_PECAS, DECODE(OVI.TIPO_UNIDADE, 'P', CMI.QUANTIDADE / PR.PESO_LIQUIDO,\n"
        "                                              CMI.QUANTIDADE))) VOLUME,\n"
        "       DECODE(OVI.TIPO_UNIDADE, 'P', CMI.QUANTIDADE, CMI.QUANTIDADE * PR.PESO_LIQUIDO) PESO,\n"
        "       0 SELECIONADO\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI, TARVO_VEN.ORDEM_VENDA_ITEM OVI, TARVO_VEN.PRODUTO PR\n"
        " WHERE CMI.ID_ORDEM_VENDA_CONTRA_MARCA = :id_ordem_venda_contra_marca\n"
        "   AND OVI.ID_ORDEM_VENDA_ITEM = CMI.ID_ORDEM_VENDA_ITEM\n"
        "   AND PR.SEQUENCIAL_PRODUTO = OVI.SEQUENCIAL_PRODUTO\n"
        " ORDER BY PR.CODIGO_PRODUTO");
}

TF_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca(TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheContraMarca"),
      Q_ContraMarcaItem(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("data_base"),
                                                    QStringLiteral("Q_ContraMarcaItem"))),
      DS_ContraMarcaItem(Q_ContraMarcaItem.get()),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContraMarca"));
    SetCaption(QStringLiteral("Detalhes Contra Marca"));
    db::Query& itens = *Q_ContraMarcaItem;
    itens.SQL().SetText(SQL_ContraMarcaItem());
    // The list of a new counter-mark opens empty: its figures are numbers all the same.
    for (const char* campo : {"ID_OV_CONTRA_MARCA_ITEM", "ID_ORDEM_VENDA_CONTRA_MARCA", "ID_ORDEM_VENDA_ITEM", "QUANTIDADE",
                              "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO"})
        itens.AddField(QString::fromLatin1(campo), db::FieldType::Float);
    for (const char* campo : {"DESCRICAO_PRODUTO", "DESC_TIPO_UNIDADE"})
        itens.AddField(QString::fromLatin1(campo), db::FieldType::Text);
    for (const char* campo : {"VOLUME", "PESO"}) itens.AddField(QString::fromLatin1(campo), db::FieldType::Float);
    itens.AddField(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
    // Posts stay in memory until the updates are applied, which lets the merge add and change rows
    // without writing to the database.
    itens.SetCachedUpdates(true);
    DefineAtualizacao(upd_ContraMarcaItem);
    itens.SetUpdateObject(&upd_ContraMarcaItem);
    itens.AfterOpen = [this](db::DataSet& d) { Q_ContraMarcaItemAfterOpen(d); };
    itens.AfterInsert = [this](db::DataSet& d) { Q_ContraMarcaItemAfterInsert(d); };
    // A tick is posted at once by the grid: that post is the check box's change.
    itens.AfterPost = [this](db::DataSet&) {
        // The merge posts row after row; without this test each of those posts would recount the
        // ticks of a half-built list.
        if (!montando_) grdContraMarcaColumn5PropertiesChange();
    };
    // The sources have to be registered before Monta, since the component table refers to them by
    // name, and the control pointers can be fetched only after it.
    Tela.Construtor()
        .Source(QStringLiteral("DS_ContraMarca"), &ordem.DS_ContraMarca)
        .Source(QStringLiteral("DS_ContraMarcaItem"), &DS_ContraMarcaItem);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    DBEdit1 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    GroupBox1 = b.Get<ui::GroupBox>(QStringLiteral("GroupBox1"));
    grdContraMarca = b.Get<ui::LevelGrid>(QStringLiteral("grdContraMarca"));
    FirstTabField = DBEdit1;
    Tela.Conclui();
    Created();
}

// The handlers capture this form, so they are detached first: nothing the query does while being
// torn down can then call into a form that is already going away.
TF_OrdemVendaExportacaoDetalheContraMarca::~TF_OrdemVendaExportacaoDetalheContraMarca() {
    Q_ContraMarcaItem->AfterOpen = Q_ContraMarcaItem->AfterInsert = Q_ContraMarcaItem->AfterPost = nullptr;
}

// The list is closed before the key is set so that a second opening reads the current mark's rows.
// The lock is worked out explicitly at the end because the merge suppresses it.
void TF_OrdemVendaExportacaoDetalheContraMarca::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    db::Query& itens = *Q_ContraMarcaItem;
    itens.Close();
    itens.ParamByName(QStringLiteral("id_ordem_venda_contra_marca"))
        .SetValue(Campo(Tabela(), "ID_ORDEM_VENDA_CONTRA_MARCA").Value());
    itens.Open();
    MontaItensContraMarca();
    HabilitaContraMarca();
}

// Reached after the post, so the new tick is already in the list when it is counted.
void TF_OrdemVendaExportacaoDetalheContraMarca::grdContraMarcaColumn5PropertiesChange() { HabilitaContraMarca(); }

// Weights keep two decimals, boxes none, as the item in focus of the order's list is.
void TF_OrdemVendaExportacaoDetalheContraMarca::Q_ContraMarcaItemAfterOpen(db::DataSet& d) {
    db::Query& produtos = *ordem_.Q_Produto;
    // With no product list, an empty one or no such field, the format falls back to whole numbers.
    // This runs inside Open, before the merge moves the product list's cursor, and the chosen
    // format holds for the whole column.
    const db::Field* tipo = produtos.Active() && !produtos.IsEmpty()
                                ? produtos.FindField(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))
                                : nullptr;
    const bool peso = tipo && tipo->AsString() == u"Peso";
    Campo(d, "QUANTIDADE").SetDisplayFormat(peso ? QStringLiteral(",0.00") : QStringLiteral(",0"));
}

// Gives a new row its own key and ties it to the mark. The merge relies on the second value,
// because it looks rows up by product and mark.
void TF_OrdemVendaExportacaoDetalheContraMarca::Q_ContraMarcaItemAfterInsert(db::DataSet& d) {
    Campo(d, "ID_OV_CONTRA_MARCA_ITEM")
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_OV_CONTRA_MARCA_ITEM")));
    Campo(d, "ID_ORDEM_VENDA_CONTRA_MARCA").SetValue(Campo(Tabela(), "ID_ORDEM_VENDA_CONTRA_MARCA").Value());
}

// A row is found by product: two items of the order with one product share it.
void TF_OrdemVendaExportacaoDetalheContraMarca::MontaItensContraMarca() {
    db::DataSet& marca = Tabela();
    db::Query& produtos = *ordem_.Q_Produto;
    db::Query& itens = *Q_ContraMarcaItem;
    if (!produtos.Active()) return;
    const bool nova = marca.State() == db::DataSetState::Insert;
    const db::Value idMarca = Campo(marca, "ID_ORDEM_VENDA_CONTRA_MARCA").Value();
    const db::Value idOrdem = Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value();
    const db::Field& itemAtual = Campo(marca, "ID_OV_CONTRA_MARCA_ITEM");
    // A null item key on the mark row is passed on as 0.
    const db::Value foraDaConta = itemAtual.IsNull() ? db::Value(0) : itemAtual.Value();
    ui::LevelColumn* quantidade = grdContraMarca->ColumnByField(0, QStringLiteral("QUANTIDADE"));
    montando_ = true;
    // Runs on every way out of the loop, exceptions included, so the flag cannot stay set and
    // leave later ticks ignored. The grid is rebuilt here to show the new title and rows.
    struct Fim {
        TF_OrdemVendaExportacaoDetalheContraMarca& f;
        ~Fim() {
            f.montando_ = false;
            f.grdContraMarca->Rebuild();
        }
    } fim{*this};
    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        if (quantidade) quantidade->title = Campo(produtos, "DESCRICAO_TIPO_UNIDADE").AsString();
        const db::Value codigo = Campo(produtos, "CODIGO_PRODUTO").Value();
        // The balance left for this mark: with 100 ordered and 30 reported for other marks, 70.
        const double resto =
            Campo(produtos, "QUANTIDADE").AsFloat() -
            U_OrdemVendaExportacaoContraMarcas::QuantidadeEmOutrasContraMarcas(idOrdem, codigo, foraDaConta);
        // A stored row keeps its own QUANTIDADE and is only ticked. Otherwise a row is appended
        // with the balance as its quantity, ticked for a new mark and unticked for an existing
        // one.
        if (itens.Locate(QStringLiteral("CODIGO_PRODUTO;ID_ORDEM_VENDA_CONTRA_MARCA"), {codigo, idMarca})) {
            itens.Edit();
            Campo(itens, "SELECIONADO").SetAsInteger(1);
        } else {
            itens.Append();
            Campo(itens, "SELECIONADO").SetAsInteger(nova ? 1 : 0);
            Campo(itens, "QUANTIDADE").SetAsFloat(resto);
            // A new mark does not offer a product whose balance is exactly zero. Append has
            // already drawn a sequence number by then, so cancelling leaves a gap in the keys.
            if (nova && Campo(itens, "QUANTIDADE").AsFloat() == 0) {
                itens.Cancel();
                continue;
            }
        }
        // Written for found rows too, so when two items share a row, the later item's key and
        // descriptions remain in it.
        Campo(itens, "CODIGO_PRODUTO").SetValue(codigo);
        Campo(itens, "ID_ORDEM_VENDA_ITEM").SetValue(Campo(produtos, "ID_ORDEM_VENDA_ITEM").Value());
        Campo(itens, "SEQUENCIAL_PRODUTO").SetValue(Campo(produtos, "SEQUENCIAL_PRODUTO").Value());
        Campo(itens, "DESCRICAO_PRODUTO").SetValue(Campo(produtos, "DESC_PRODUTO").Value());
        Campo(itens, "DESC_TIPO_UNIDADE").SetValue(Campo(produtos, "DESCRICAO_TIPO_UNIDADE").Value());
        // Replaces the figure from the query with the balance: a stored row of 50 with a balance
        // of 70 shows 50 in QUANTIDADE and 70 here.
        Campo(itens, "VOLUME").SetAsFloat(resto);
        itens.Post();
    }
}

// Goes through the rows by index instead of moving through them with First and Next. A closed list
// counts as having no ticks.
bool TF_OrdemVendaExportacaoDetalheContraMarca::AlgumSelecionado() {
    db::Query& itens = *Q_ContraMarcaItem;
    if (!itens.Active()) return false;
    const db::Field& selecionado = Campo(itens, "SELECIONADO");
    for (int linha = 0; linha < itens.RecordCount(); ++linha)
        if (itens.ValueAt(linha, selecionado).AsString() == u"1") return true;
    return false;
}

// The mark's text is open while the mark is being inserted, whatever is ticked, and on an existing
// mark only once no row is ticked. Unticking the last row therefore unlocks it, and ticking one
// locks it again; the background colour follows the lock.
void TF_OrdemVendaExportacaoDetalheContraMarca::HabilitaContraMarca() {
    const bool editavel = Tabela().State() == db::DataSetState::Insert || !AlgumSelecionado();
    DBEdit1->SetReadOnly(!editavel);
    DBEdit1->SetColor(QPalette().color(editavel ? QPalette::Base : QPalette::Button));
}

}  // namespace U_OrdemVendaExportacaoDetalheContraMarca
