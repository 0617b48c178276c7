/*
 * Runs the counter-mark list of an export order: its statement, its checks before a post, its
 * writing and its three buttons. A button click first makes sure no lot has been produced for the
 * order, then hands the list to FormContraMarca, which adds, changes or deletes the counter-mark.
 * Posting the counter-mark runs ConfereItens and ConfereLimite over the form's item list, and only
 * if both pass does the AfterPost handler write the two cached lists. Every refusal goes through
 * Recusa, whose exception abandons the step under way. The list is read again after each change.
 */
#include "export_sales/U_OrdemVendaExportacaoContraMarcas.h"

#include <memory>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "export_sales/U_OrdemVendaExportacaoProdutos.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoContraMarcas {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using U_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca;

namespace {

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Never returns: the exception leaves the caller at once, so code after a call to it may assume
// that the tested condition did not hold. Thrown from the BeforePost handler, it keeps the
// counter-mark from being posted.
void Recusa(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    throw Abort();
}

// The counter-mark's own columns; its items are written by the form's list.
void DefineAtualizacao(db::UpdateSQL& upd) {
    upd.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA\n"
        "  (ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA, CONTRA_MARCA, QUANTIDADE_MAXIMA_VOLUME, QUANTIDADE_MAXIMA_PESO)\n"
        "VALUES (:ID_ORDEM_VENDA_CONTRA_MARCA, :ID_ORDEM_VENDA, :CONTRA_MARCA, :QUANTIDADE_MAXIMA_VOLUME,\n"
        "        :QUANTIDADE_MAXIMA_PESO)"));
    // The row is found by the key as read (OLD_), while the SET list writes the current values.
    // The product, volume and weight columns of the list come from joins and expressions and so
    // appear in none of the three statements.
    upd.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA SET ID_ORDEM_VENDA_CONTRA_MARCA = :ID_ORDEM_VENDA_CONTRA_MARCA,\n"
        "       ID_ORDEM_VENDA = :ID_ORDEM_VENDA, CONTRA_MARCA = :CONTRA_MARCA,\n"
        "       QUANTIDADE_MAXIMA_VOLUME = :QUANTIDADE_MAXIMA_VOLUME, QUANTIDADE_MAXIMA_PESO = :QUANTIDADE_MAXIMA_PESO\n"
        " WHERE ID_ORDEM_VENDA_CONTRA_MARCA = :OLD_ID_ORDEM_VENDA_CONTRA_MARCA"));
    upd.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA\n"
        " WHERE ID_ORDEM_VENDA_CONTRA_MARCA = :OLD_ID_ORDEM_VENDA_CONTRA_MARCA"));
}

// Gives a closed query on the library's session; the caller binds the parameters and opens it. The
// unique_ptr frees it even when Recusa throws halfway through a check.
std::unique_ptr<db::Query> Consulta(const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("data_base"));
    q->SQL().SetText(sql);
    return q;
}

// Does nothing for a query without a statement, and skips the binding when the statement has no
// such parameter. The query is closed first so that Open reads afresh with the new value.
void Reabre(db::Query& q, const char* parametro, const db::Value& valor) {
    if (q.SQL().IsEmpty()) return;
    q.Close();
    if (db::Param* p = q.Params().FindParam(QString::fromLatin1(parametro))) p->SetValue(valor);
    q.Open();
}

}  // namespace

// The volume is the item's pieces, or else its weight over the product's net
// weight (weight items) or its quantity (unit items), to a whole number; the weight
// is the quantity (weight items) or the quantity times the net weight.
QString SQL_ContraMarca() {
    // One row per item, so a counter-mark with three items fills three rows; the outer joins keep
    // one without items as a single row, whose unit text is then "Unidade", the DECODE's default.
    // With a net weight of 25 and no pieces, a weight item of 1000 gives volume 40 and weight
    // 1000, and a unit item of 40 gives the same two figures.
    return QStringLiteral(
        "SELECT CM.ID_ORDEM_VENDA_CONTRA_MARCA, CM.ID_ORDEM_VENDA, CM.CONTRA_MARCA, CM.QUANTIDADE_MAXIMA_VOLUME,\n"
        "       CM.QUANTIDADE_MAXIMA_PESO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
        "       DECODE(OVI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESC_TIPO_UNIDADE,\n"
        "       ROUND(NVL(OVI.QUANTIDADE_PECAS, DECODE(OVI.TIPO_UNIDADE, 'P', CMI.QUANTIDADE / PR.PESO_LIQUIDO,\n"
        "                                              CMI.QUANTIDADE))) VOLUME,\n"
        "       DECODE(OVI.TIPO_UNIDADE, 'P', CMI.QUANTIDADE, CMI.QUANTIDADE * PR.PESO_LIQUIDO) PESO,\n"
        "       CM.ID_ORDEM_VENDA_CONTRA_MARCA || ' - ' || CM.CONTRA_MARCA DESC_CONTRA_MARCA,\n"
        "       CMI.ID_OV_CONTRA_MARCA_ITEM\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA CM, TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI,\n"
        "       TARVO_VEN.ORDEM_VENDA_ITEM OVI, TARVO_VEN.PRODUTO PR\n"
        " WHERE CM.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND CMI.ID_ORDEM_VENDA_CONTRA_MARCA(+) = CM.ID_ORDEM_VENDA_CONTRA_MARCA\n"
        "   AND OVI.ID_ORDEM_VENDA_ITEM(+) = CMI.ID_ORDEM_VENDA_ITEM\n"
        "   AND PR.SEQUENCIAL_PRODUTO(+) = OVI.SEQUENCIAL_PRODUTO\n"
        " ORDER BY CM.ID_ORDEM_VENDA_CONTRA_MARCA");
}

// Sums what the database holds for the product code over every counter-mark of the order, the
// current one included, leaving out only the item `idItemFora`. Changes still waiting in a cache
// are not counted. With no matching rows the NVL makes the result 0.
double QuantidadeEmOutrasContraMarcas(const db::Value& idOrdemVenda, const db::Value& codigoProduto,
                                      const db::Value& idItemFora) {
    auto q = Consulta(QStringLiteral(
        "SELECT NVL(SUM(CMI.QUANTIDADE), 0) QUANTIDADE\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA CM, TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI,\n"
        "       TARVO_VEN.ORDEM_VENDA_ITEM OVI, TARVO_VEN.PRODUTO PR\n"
        " WHERE CM.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND CMI.ID_ORDEM_VENDA_CONTRA_MARCA = CM.ID_ORDEM_VENDA_CONTRA_MARCA\n"
        "   AND OVI.ID_ORDEM_VENDA_ITEM = CMI.ID_ORDEM_VENDA_ITEM\n"
        "   AND PR.SEQUENCIAL_PRODUTO = OVI.SEQUENCIAL_PRODUTO\n"
        "   AND PR.CODIGO_PRODUTO = :codigo_produto\n"
        "   AND CMI.ID_OV_CONTRA_MARCA_ITEM <> :id_ov_contra_marca_item"));
    q->ParamByName(QStringLiteral("id_ordem_venda")).SetValue(idOrdemVenda);
    q->ParamByName(QStringLiteral("codigo_produto")).SetValue(codigoProduto);
    // A new item may have no key yet. Comparing with null would match no row and bring the sum to
    // 0, so 0 is bound instead and the other items still count.
    q->ParamByName(QStringLiteral("id_ov_contra_marca_item")).SetValue(idItemFora.IsNull() ? db::Value(0) : idItemFora);
    q->Open();
    return q->Fields(0).AsFloat();
}

TContraMarcasOrdem::TContraMarcasOrdem(TF_OrdemVendaExportacaoDetalhe& ordem) : ordem_(ordem) {
    db::Query& marcas = *ordem.Q_ContraMarca;
    marcas.SQL().SetText(SQL_ContraMarca());
    // Posted rows stay in memory until the AfterPost handler applies them, which lets the
    // counter-mark and its items be written together.
    marcas.SetCachedUpdates(true);
    DefineAtualizacao(upd_ContraMarca);
    marcas.SetUpdateObject(&upd_ContraMarca);
    marcas.AfterOpen = [this](db::DataSet& d) { Q_ContraMarcaAfterOpen(d); };
    marcas.AfterInsert = [this](db::DataSet& d) { Q_ContraMarcaAfterInsert(d); };
    marcas.BeforePost = [this](db::DataSet& d) { Q_ContraMarcaBeforePost(d); };
    marcas.AfterPost = [this](db::DataSet& d) { Q_ContraMarcaAfterPost(d); };
    // Changes go through the form, where the item checks have their list, and never straight into
    // the grid.
    ordem.grdContraMarca->SetReadOnly(true);
    ordem.grdContraMarca->OnDblClick = [this](QObject*) { grdContraMarcaDblClick(); };
    AddContraMarca = ordem.Find<ui::Button>(QStringLiteral("AddContraMarca"));
    ExclContraMarca = ordem.Find<ui::Button>(QStringLiteral("ExclContraMarca"));
    AltContraMarca = ordem.Find<ui::Button>(QStringLiteral("AltContraMarca"));
    AddContraMarca->OnClick = [this](QObject*) { AddContraMarcaClick(); };
    ExclContraMarca->OnClick = [this](QObject*) { ExclContraMarcaClick(); };
    AltContraMarca->OnClick = [this](QObject*) { AltContraMarcaClick(); };
    // The BeforePost and AfterPost handlers read the form's item query through this pointer, so no
    // counter-mark may be posted before it is set.
    FormContraMarca = new TF_OrdemVendaExportacaoDetalheContraMarca(ordem);
    ordem.F_OrdemVendaExportacaoDetalheContraMarca = FormContraMarca;
}

// The counter-mark list outlives this object: it lets go of what lives here.
TContraMarcasOrdem::~TContraMarcasOrdem() {
    db::Query& marcas = *ordem_.Q_ContraMarca;
    marcas.SetUpdateObject(nullptr);
    marcas.AfterOpen = marcas.AfterInsert = marcas.BeforePost = marcas.AfterPost = nullptr;
    ordem_.grdContraMarca->OnDblClick = nullptr;
}

void TContraMarcasOrdem::Q_ContraMarcaAfterOpen(db::DataSet& d) {
    Campo(d, "VOLUME").SetDisplayFormat(QStringLiteral(",0"));
    Campo(d, "PESO").SetDisplayFormat(QStringLiteral(",0.00"));
}

// A new counter-mark takes the destination market's limits the order holds.
void TContraMarcasOrdem::Q_ContraMarcaAfterInsert(db::DataSet& d) {
    db::DataSet& ordem = *ordem_.MainTable;
    // The key is drawn from the sequence on insert, not on writing, so the new row already has its
    // identity while it is being filled in.
    Campo(d, "ID_ORDEM_VENDA_CONTRA_MARCA")
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA")));
    // The limits are copied into the counter-mark, and ConfereLimite compares against these
    // copies, not against the order's own columns.
    Campo(d, "QUANTIDADE_MAXIMA_VOLUME").SetValue(Campo(ordem, "QUANTIDADE_MAXIMA_VOLUME").Value());
    Campo(d, "QUANTIDADE_MAXIMA_PESO").SetValue(Campo(ordem, "QUANTIDADE_MAXIMA_PESO").Value());
    Campo(d, "ID_ORDEM_VENDA").SetValue(Campo(ordem, "ID_ORDEM_VENDA").Value());
}

// ConfereItens runs first, as its result is the argument: it drops the unticked items and totals
// the rest, and ConfereLimite then tests that total. If either refuses, the row stays unposted and
// nothing is written.
void TContraMarcasOrdem::Q_ContraMarcaBeforePost(db::DataSet& d) { ConfereLimite(d, ConfereItens(d)); }

// Walks the form's items, deletes the unticked ones and returns the sum of the others' quantities,
// or 0 when the item list is closed. Each ticked item must have a quantity above zero, cover what
// production has planned for it and fit within the order's quantity of its product. The first item
// to fail stops the walk, with the deletions made so far still in the item list.
double TContraMarcasOrdem::ConfereItens(db::DataSet& marca) {
    db::Query& itens = *FormContraMarca->Q_ContraMarcaItem;
    db::Query& produtos = *ordem_.Q_Produto;
    const db::Value idOrdem = Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value();
    auto programado = Consulta(QStringLiteral(
        "SELECT NVL(SUM(I.QUANTIDADE_PRODUZIR), 0) QUANTIDADE_PRODUZIR,\n"
        "       SUBSTR(LISTAGG('OP ' || I.ID_TABELA_PCP, ', '), 1, 100) ORDENS\n"
        "  FROM TARVO_PCP.ITEM_TABELA_PCP I\n"
        " WHERE I.ID_OV_CONTRA_MARCA_ITEM = :id_ov_contra_marca_item"));
    double total = 0;
    if (!itens.Active()) return total;
    itens.First();
    while (!itens.Eof()) {
        if (Campo(itens, "SELECIONADO").AsString() != u"1") {
            // Delete itself moves the cursor to another row, so Next is not called here; calling
            // it as well would pass over an item unchecked.
            itens.Delete();
            continue;
        }
        const double quantidade = Campo(itens, "QUANTIDADE").AsFloat();
        if (quantidade <= 0) Recusa(QStringLiteral("Atenção! É Necessário informar a quantidade!"));

        const db::Value idItem = Campo(itens, "ID_OV_CONTRA_MARCA_ITEM").Value();
        // One query serves all the items, closed and bound again for each. An item without a key
        // matches no planned row, and the aggregate still returns one row with 0, so the test
        // below lets it through.
        programado->Close();
        programado->ParamByName(QStringLiteral("id_ov_contra_marca_item")).SetValue(idItem);
        programado->Open();
        // The planned quantity is a floor: with 500 planned, 500 passes and 400 is refused, naming
        // the production orders.
        if (quantidade < Campo(*programado, "QUANTIDADE_PRODUZIR").AsFloat())
            Recusa(QStringLiteral("Atenção! A Quantidade da Contra Marca não pode ser menor que a programada na Ordem "
                                  "de Produção (") +
                   Campo(*programado, "ORDENS").AsString() + QStringLiteral(") ! "));

        const db::Value codigo = Campo(itens, "CODIGO_PRODUTO").Value();
        // Places the product list on this item's product; the quantity and description below are
        // read from that row, and ConfereLimite later takes the unit type from wherever the list
        // was left.
        produtos.Locate(QStringLiteral("CODIGO_PRODUTO"), codigo);
        // The item's stored quantity is left out of the sum, or changing it would count it twice.
        // If the order has 1000 of the product and other items hold 700, 300 passes and 301 is
        // refused.
        if (quantidade + QuantidadeEmOutrasContraMarcas(idOrdem, codigo, idItem) > Campo(produtos, "QUANTIDADE").AsFloat())
            Recusa(QStringLiteral("Atenção! Peso programado nas contra marcas (") + Campo(marca, "CONTRA_MARCA").AsString() +
                   QStringLiteral("), é maior que o informado para o item da O.V, produto (") + codigo.AsString() +
                   QStringLiteral(" - ") + Campo(produtos, "DESC_PRODUTO").AsString() + QStringLiteral(")! "));
        total += quantidade;
        itens.Next();
    }
    return total;
}

// One total for all the ticked items, weight or volume as the item the list was
// last positioned on.
void TContraMarcasOrdem::ConfereLimite(db::DataSet& marca, double total) {
    // With the product list closed or empty the unit text stays empty, and then neither limit
    // below is applied.
    db::Query& produtos = *ordem_.Q_Produto;
    const db::Field* tipo = produtos.Active() && !produtos.IsEmpty()
                                ? produtos.FindField(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))
                                : nullptr;
    const QString unidade = tipo ? tipo->AsString() : QString();
    db::DataSet& ordem = *ordem_.MainTable;
    const QString destino = Campo(ordem, "ID_DESTINO_ABATE").AsString() + QStringLiteral(" - ") +
                            Campo(ordem, "DESCRICAO_DESTINO_ABATE").AsString();
    const double peso = Campo(marca, "QUANTIDADE_MAXIMA_PESO").AsFloat();
    const double volume = Campo(marca, "QUANTIDADE_MAXIMA_VOLUME").AsFloat();
    // Only the limit of the matching unit is tested, and reaching it exactly is allowed: for a
    // weight limit of 27000, a total of 27000 passes and 27001 is refused. The texts must equal
    // those of DESCRICAO_TIPO_UNIDADE, as any other text skips both tests.
    if (total > peso && unidade == u"Peso")
        Recusa(QStringLiteral("Atenção! A soma do Peso dos Itens da Contra Marca é maior que o máximo permitido no "
                              "mercado de destino ") +
               destino + QStringLiteral(", ") + text::FormatFloat(QStringLiteral("#,##0"), peso) + QStringLiteral(" Kg! "));
    if (total > volume && unidade == u"Unidade")
        Recusa(QStringLiteral("Atenção! A soma do valume dos Itens da Contra Marca é maior que o máximo permitido no "
                              "mercado de destino ") +
               destino + QStringLiteral(", ") + text::FormatFloat(QStringLiteral("##0"), volume) +
               QStringLiteral(" Caixas! "));
}

// Both caches go inside the save's transaction, the counter-mark before its items;
// their marks are cleared only once both were written.
void TContraMarcasOrdem::Q_ContraMarcaAfterPost(db::DataSet& d) {
    db::Query& itens = *FormContraMarca->Q_ContraMarcaItem;
    // Should either ApplyUpdates throw, both CommitUpdates calls are skipped and the rows stay
    // marked as pending, so a later attempt can still write them.
    d.ApplyUpdates();
    if (itens.Active()) itens.ApplyUpdates();
    d.CommitUpdates();
    if (itens.Active()) itens.CommitUpdates();
}

// The items of a counter-mark go with it, so one whose items production orders
// plan for would leave those orders' items pointing at nothing.
QString TContraMarcasOrdem::OrdensProgramadas(const db::Value& contraMarca) {
    // LISTAGG without a GROUP BY returns one row even when nothing is planned, so the caller tests
    // the text, not the row count. Items planned in tables 12 and 15 give "OP 12, OP 15"; the text
    // is cut at 100 characters to fit a message.
    auto q = Consulta(QStringLiteral(
        "SELECT SUBSTR(LISTAGG('OP ' || I.ID_TABELA_PCP, ', '), 1, 100) ORDENS\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM C, TARVO_PCP.ITEM_TABELA_PCP I\n"
        " WHERE I.ID_OV_CONTRA_MARCA_ITEM = C.ID_OV_CONTRA_MARCA_ITEM\n"
        "   AND C.ID_ORDEM_VENDA_CONTRA_MARCA = :id_ordem_venda_contra_marca"));
    q->ParamByName(QStringLiteral("id_ordem_venda_contra_marca")).SetValue(contraMarca);
    q->Open();
    return q->IsEmpty() ? QString() : Campo(*q, "ORDENS").AsString();
}

// Looks for entry lots that share both production table and product with an item planned for the
// order. Planning alone does not count: an order with planned items but no lots gives false. COUNT
// always returns a row, so the field is read without testing for an empty result.
bool TContraMarcasOrdem::PossuiItensProduzidos() {
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG #8214*/ COUNT(1) QUANTIDADE, SUM(L.PESO) PESO\n"
        "  FROM TARVO_VEN.PRODUTO P, TARVO_PCP.LOTE_ENTRADA L, TARVO_PCP.ITEM_TABELA_PCP I\n"
        " WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP\n"
        "   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND I.ID_ORDEM_VENDA = :id_ordem_venda"));
    q->ParamByName(QStringLiteral("id_ordem_venda")).SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    q->Open();
    return Campo(*q, "QUANTIDADE").AsInteger() > 0;
}

// An order never written is saved first, so that its counter-marks refer to a
// stored order; one already stored is posted and goes on being edited.
void TContraMarcasOrdem::AbreContraMarca(bool nova) {
    db::Query& ordem = *ordem_.MainTable;
    if (U_OrdemVendaExportacaoProdutos::OrdemNaoGravada(ordem)) {
        // GravaOrdemEmEdicao is given an order in edit state, so one merely being browsed is put
        // into it first.
        if (ordem.State() == db::DataSetState::Browse) ordem.Edit();
        ordem_.GravaOrdemEmEdicao();
    } else {
        if (Editando(ordem)) ordem.Post();
        ordem.Edit();
    }
    // Unless the record form has already opened them, the products and attachments are read for
    // this order here; ConfereItens and ConfereLimite depend on the product list.
    if (!ordem_.abriuProdutosInvoice) {
        const db::Value id = Campo(ordem, "ID_ORDEM_VENDA").Value();
        Reabre(*ordem_.Q_Produto, "id_ordem_venda", id);
        Reabre(*ordem_.Q_Anexos, "ID_ORDEM_VENDA", id);
    }
    // Tested after the order was saved or posted above, so a refusal here does not undo that step.
    if (PossuiItensProduzidos()) Recusa(QStringLiteral("Atenção! Ordem de Venda possui itens produzidos! "));
    if (nova)
        FormContraMarca->NovoRegistro(*ordem_.Q_ContraMarca);
    else
        FormContraMarca->AlteraRegistro(*ordem_.Q_ContraMarca);
    ReabreLista();
}

// Uses the key of the order now in MainTable. Product text, volume and weight are computed by the
// statement, so only a new read shows them for a counter-mark just added or changed.
void TContraMarcasOrdem::ReabreLista() {
    Reabre(*ordem_.Q_ContraMarca, "id_ordem_venda", Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    ordem_.grdContraMarca->FullExpand();
}

void TContraMarcasOrdem::AddContraMarcaClick() { AbreContraMarca(true); }

void TContraMarcasOrdem::AltContraMarcaClick() {
    // With the list closed or empty there is nothing to change, and the click is ignored before
    // the order is saved or posted.
    if (ordem_.Q_ContraMarca->Active() && !ordem_.Q_ContraMarca->IsEmpty()) AbreContraMarca(false);
}

// The list is read again, or the deleted counter-mark's other items would stay
// listed.
void TContraMarcasOrdem::ExclContraMarcaClick() {
    // Produced lots block the deletion for the whole order, whichever counter-mark is selected,
    // and the message appears even when the list is empty.
    if (PossuiItensProduzidos()) Recusa(QStringLiteral("Atenção! Ordem de Venda, possui itens produzidos! "));
    db::Query& marcas = *ordem_.Q_ContraMarca;
    if (!marcas.Active() || marcas.IsEmpty()) return;
    // Needs the selected row's key, hence after the test for an empty list, and has to come before
    // the deletion, while the items it looks up still exist.
    const QString ordens = OrdensProgramadas(Campo(marcas, "ID_ORDEM_VENDA_CONTRA_MARCA").Value());
    if (!ordens.isEmpty())
        Recusa(QStringLiteral("Atenção! A Contra Marca possui itens programados na Ordem de Produção (") + ordens +
               QStringLiteral(") e não pode ser excluída! "));
    FormContraMarca->ExcluiRegistro(marcas, true, 0);
    ReabreLista();
}

void TContraMarcasOrdem::grdContraMarcaDblClick() {
    // A double click goes through the button, so whatever disables changing by the button disables
    // it here too.
    if (AltContraMarca->Enabled()) AltContraMarca->Click();
}

}  // namespace U_OrdemVendaExportacaoContraMarcas
