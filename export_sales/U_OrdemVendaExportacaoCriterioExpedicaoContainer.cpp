/*
 * Keeps the shipping criteria of a container item, each a date range with a quantity, and copies
 * the current criterion to other products of the same container. The item is the current row of
 * the container form's query, which this dialog shares: its check boxes edit that row directly,
 * and closing posts it. FormShow reads the item's criteria; moving to, posting or deleting a
 * criterion makes AtualizaProdutos read the product list again, where ALTERAR shows who holds an
 * equal criterion. Posted criteria are applied to the database at once, and ticking or unticking a
 * product inserts or deletes its copy directly.
 */
#include "export_sales/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoCriterioExpedicaoContainer {

using U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer;

namespace {

// An ordinary SQL comment placed in statements of this dialog; it has no influence on their
// results.
const QString kTag = QStringLiteral("/*PROG# 7537*/");
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The captions contain accented letters, so they are read as UTF-8; the helpers that use
// fromLatin1 receive plain ASCII names.
QString L(const char* s) { return QString::fromUtf8(s); }

// Describes one check box of gbFlags. It is bound to the container form's item source, not to a
// query of this dialog, and works with the values "1" and "0".
ui::ComponentDescription Marca(const char* nome, const char* legenda, const char* campo) {
    return {.name = L(nome), .kind = ui::Kind::DBCheckBox, .parent = "gbFlags", .caption = L(legenda),
            .source = "DS_ContainerProduto", .field = L(campo), .items = {{"", "1"}, {"", "0"}}};
}

// Built once and shared by later dialogs. The source names used here must match those the
// constructor registers, and the component names those it looks up afterwards.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "gbFlags", .kind = ui::Kind::GroupBox, .arrange = ui::Arrange::Column},
        Marca("chkPermiteCarregarProducaoDia", "Permite Carregar Produção Dia", "PERMITE_CARREGAR_PRODUCAO_DIA"),
        Marca("chkDesativarContrato", "Desativar Validação do Contrato de Produção", "DESATIVAR_CONTRATO"),
        Marca("chkDesativarTolerancia", "Desativar Tolerância", "DESATIVAR_TOLERANCIA_EXPEDICAO"),
        {.name = "pnlCriterios", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row, .stretch = true},
        {.name = "grdCriterios", .kind = ui::Kind::LevelGrid, .parent = "pnlCriterios",
         .caption = "Clique aqui para incluir um novo Registro",
         .columns = {{.field = "DATA_INICIAL", .title = "Data Inicial", .width = 12, .editor = ui::ColumnEditor::Date},
                     {.field = "DATA_FINAL", .title = "Data Final", .width = 12, .editor = ui::ColumnEditor::Date},
                     {.field = "QUANTIDADE", .title = "Quantidade", .width = 12, .format = ",0.000"}},
         .levels = {{.source = "DS_CriterioExpedicao"}},
         .stretch = true, .lines = 6},
        {.name = "pnlBotoes", .kind = ui::Kind::Panel, .parent = "pnlCriterios", .arrange = ui::Arrange::Column},
        {.name = "b_adiciona", .kind = ui::Kind::Button, .parent = "pnlBotoes", .caption = "Inclui Item"},
        {.name = "b_exclui", .kind = ui::Kind::Button, .parent = "pnlBotoes", .caption = "Exclui Item"},
        {.name = "gbProdutos", .kind = ui::Kind::GroupBox, .caption = "Produtos do Container",
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "grdProdutos", .kind = ui::Kind::LevelGrid, .parent = "gbProdutos",
         .columns = {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8, .readOnly = true},
                     {.field = "CODIGO_PRODUTO", .title = "Produto", .width = 8, .readOnly = true},
                     {.field = "DESCRICAO", .title = "Descrição", .width = 26, .readOnly = true},
                     {.field = "ALTERAR", .title = "Alterar", .width = 7, .editor = ui::ColumnEditor::Check}},
         .levels = {{.source = "DS_Produtos"}},
         .stretch = true, .lines = 6},
    };
    return t;
}

// Makes a query on the shared session. The dialog's lasting queries get a name; the short-lived
// ones for a single statement go without.
std::unique_ptr<db::Query> Nova(const char* nome = "") {
    return std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QString::fromLatin1(nome));
}

// Runs one statement directly, outside the cached updates of the grids. Parameters are bound by
// name, so each name in the list has to occur in the statement; the insert and the delete of
// Q_ProdutosBeforePost both use all seven.
void Executa(const QStringList& sql, const std::vector<std::pair<const char*, db::Value>>& parametros) {
    auto q = Nova();
    q->SQL().Assign(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->ExecSQL();
}

// A field the data set does not have gives a null value, just like an empty column. The cast is
// there only because FindField is not const; nothing is changed through it.
db::Value Valor(const db::DataSet& d, const char* campo) {
    db::Field* f = const_cast<db::DataSet&>(d).FindField(QString::fromLatin1(campo));
    return f ? f->Value() : db::Value();
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Does not return: the message is followed by Abort, so callers need no else after it, and when
// called from a BeforePost handler it stops the post.
void Aviso(const QString& texto) {
    ui::MessageBoxFlags(texto, kAdvertencia, ui::MB_ICONWARNING);
    throw Abort();
}

// The quantities of the item's criteria other than `criterio`.
double SomaOutrosCriterios(const db::Value& item, const db::Value& criterio) {
    // The criterion being posted is left out by its key, because its stored quantity would
    // otherwise be added to its new one. Changing 300 to 400 beside another of 600 must give 1000
    // and not 1300. The sum is read from the table, which is up to date because each post is
    // applied at once.
    auto q = Nova();
    q->SQL().Assign({QStringLiteral("SELECT ") + kTag + QStringLiteral(" SUM(C.QUANTIDADE) QUANTIDADE"),
                     QStringLiteral("  FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER C"),
                     QStringLiteral(" WHERE C.ID_CONTAINER_PRODUTO = :id_container_produto"),
                     QStringLiteral("   AND C.ID_CRITERIO_EXP_CONTAINER <> :id_criterio_exp_container")});
    q->ParamByName(QStringLiteral("id_container_produto")).SetValue(item);
    q->ParamByName(QStringLiteral("id_criterio_exp_container")).SetValue(criterio);
    q->Open();
    return q->IsEmpty() ? 0.0 : q->Fields(0).AsFloat();
}

}  // namespace

TF_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
    QObject* owner, TF_OrdemVendaExportacaoDetalheContainer& container)
    : TF_Single_Form5(owner, "TF_OrdemVendaExportacaoCriterioExpedicaoContainer"),
      Q_CriterioExpedicao(Nova("Q_CriterioExpedicao")),
      Q_Produtos(Nova("Q_Produtos")),
      container_(container) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"));
    db::Query& criterios = *Q_CriterioExpedicao;
    criterios.SQL().Assign({QStringLiteral("SELECT * FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER"),
                            QStringLiteral(" WHERE ID_CONTAINER_PRODUTO = :ID_CONTAINER_PRODUTO")});
    U_OrdemVendaExportacaoBanco::MontaAtualizacao(
        Upd_CriterioExpedicao, kTag, QStringLiteral("TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER"),
        {"ID_CRITERIO_EXP_CONTAINER", "ID_CONTAINER_PRODUTO", "ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO",
         "DATA_INICIAL", "DATA_FINAL", "QUANTIDADE", "USUARIO_CRIACAO"},
        QStringLiteral("ID_CRITERIO_EXP_CONTAINER"));
    // Replaces the general update with one that writes only the dates, the quantity and the user.
    // The links to container, item and product are set at insert and are not rewritten; the row is
    // found by the key it had when read.
    Upd_CriterioExpedicao.ModifySQL().Assign(
        {kTag,
         QStringLiteral("UPDATE TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER SET DATA_INICIAL = :DATA_INICIAL,"
                        " DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE, USUARIO_CRIACAO = :USUARIO_CRIACAO"),
         QStringLiteral(" WHERE ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER")});
    // Posts are held in the cache until the AfterPost and AfterDelete handler below applies them.
    criterios.SetCachedUpdates(true);
    criterios.SetUpdateObject(&Upd_CriterioExpedicao);
    // The products are only marked here: the grid never writes them.
    Q_Produtos->SQL().Assign(
        {QStringLiteral("SELECT ") + kTag +
             QStringLiteral(" C.ID_CONTAINER, C.ID_CONTAINER_PRODUTO, C.CODIGO_EMPRESA, C.SEQUENCIAL_PRODUTO,"),
         QStringLiteral("       P.CODIGO_PRODUTO, P.DESCRICAO,"),
         QStringLiteral("       DECODE(X.ID_CONTAINER, NULL, 0, 1) ALTERAR, X.DATA_INICIAL, X.DATA_FINAL, X.QUANTIDADE"),
         QStringLiteral("  FROM TARVO_VEN.CONTAINER_PRODUTO C, TARVO_VEN.PRODUTO P,"),
         QStringLiteral("       (SELECT E.ID_CONTAINER, E.CODIGO_EMPRESA, E.SEQUENCIAL_PRODUTO, E.DATA_INICIAL, E.DATA_FINAL,"),
         QStringLiteral("               E.QUANTIDADE FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER E"),
         QStringLiteral("         WHERE E.DATA_INICIAL = :data_inicial AND E.DATA_FINAL = :data_final"),
         QStringLiteral("           AND E.QUANTIDADE = :quantidade"),
         QStringLiteral("         GROUP BY E.ID_CONTAINER, E.CODIGO_EMPRESA, E.SEQUENCIAL_PRODUTO, E.DATA_INICIAL,"),
         QStringLiteral("                  E.DATA_FINAL, E.QUANTIDADE) X"),
         QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"),
         QStringLiteral("   AND X.ID_CONTAINER(+) = C.ID_CONTAINER AND X.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
         QStringLiteral("   AND X.SEQUENCIAL_PRODUTO(+) = C.SEQUENCIAL_PRODUTO"),
         QStringLiteral("   AND C.ID_CONTAINER = :id_container"),
         QStringLiteral(" ORDER BY C.ID_CONTAINER, C.CODIGO_EMPRESA, P.DESCRICAO")});
    // The outer join lists each product of the container and gives ALTERAR 1 where a criterion
    // with the same start, end and quantity exists, otherwise 0. The GROUP BY folds equal criteria
    // into one, so they do not repeat a product's row. A tick is posted to the cache only; what it
    // stands for is written by Q_ProdutosBeforePost.
    Q_Produtos->SetCachedUpdates(true);
    DS_CriterioExpedicao.SetDataSet(Q_CriterioExpedicao.get());
    DS_Produtos.SetDataSet(Q_Produtos.get());

    ui::FormBuilder& b = Tela.Construtor();
    // This source belongs to the container form. Registering it here lets the check boxes work on
    // that form's own item row, which is why the destructor has to detach them.
    b.Source(QStringLiteral("DS_ContainerProduto"), &container.DS_ContainerProduto);
    b.Source(QStringLiteral("DS_CriterioExpedicao"), &DS_CriterioExpedicao);
    b.Source(QStringLiteral("DS_Produtos"), &DS_Produtos);
    Tela.Monta(Componentes());
    // The control's class is deduced from the member it is stored in, so a lookup cannot name a
    // different type than the member has.
    auto get = [&b]<typename T>(T*& c, const char* nome) { c = b.Get<T>(QString::fromLatin1(nome)); };
    get(chkPermiteCarregarProducaoDia, "chkPermiteCarregarProducaoDia");
    get(chkDesativarContrato, "chkDesativarContrato");
    get(chkDesativarTolerancia, "chkDesativarTolerancia");
    get(grdCriterios, "grdCriterios");
    get(grdProdutos, "grdProdutos");
    get(b_adiciona, "b_adiciona");
    get(b_exclui, "b_exclui");

    b_adiciona->OnClick = [this](QObject*) { b_adicionaClick(); };
    b_exclui->OnClick = [this](QObject*) { b_excluiClick(); };
    criterios.AfterInsert = [this](db::DataSet& d) { Q_CriterioExpedicaoAfterInsert(d); };
    criterios.BeforePost = [this](db::DataSet& d) { Q_CriterioExpedicaoBeforePost(d); };
    // One handler serves post and delete. The change is applied first and the products are read
    // afterwards, because their marks are computed from the stored criteria.
    criterios.AfterPost = criterios.AfterDelete = [this](db::DataSet&) {
        Q_CriterioExpedicao->ApplyUpdates();
        Q_CriterioExpedicao->CommitUpdates();
        AtualizaProdutos();
    };
    // While a criterion is being entered or changed its dates and quantity are unfinished, so the
    // product list is left alone; it is read again once the row is posted.
    criterios.AfterScroll = [this](db::DataSet& d) {
        if (!Editando(d)) AtualizaProdutos();
    };
    Q_Produtos->BeforePost = [this](db::DataSet& d) { Q_ProdutosBeforePost(d); };
    // The criterion itself was already written in BeforePost; this only clears the mark from the
    // query's cache.
    Q_Produtos->AfterPost = [this](db::DataSet&) { Q_Produtos->CommitUpdates(); };
    // The item's own row keeps its mark.
    Q_Produtos->AfterScroll = [this](db::DataSet&) {
        // The lock belongs to the whole column and not to a row, so it is set again at each move:
        // locked on the item's own product, open on the next one.
        if (ui::LevelColumn* alterar = grdProdutos->ColumnByField(0, QStringLiteral("ALTERAR")))
            alterar->readOnly = ProprioItem();
    };
    OnClose = [this](QObject* s, ui::CloseAction& a) { FechaDialogo(s, a); };
    SetCaption(QStringLiteral("Critério Expedição Container"));
    Tela.Conclui();
    Created();
}

// The check boxes let go of the container form's item source before it goes.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer::~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() {
    // Goes over the form's components and detaches those bound to data, the grids on this dialog's
    // own sources included.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
    // The handlers capture this form and use its grids and both queries. Clearing them keeps a
    // query that closes during destruction from calling into parts that are already gone.
    for (db::Query* q : {Q_CriterioExpedicao.get(), Q_Produtos.get()})
        q->AfterInsert = q->BeforePost = q->AfterPost = q->AfterDelete = q->AfterScroll = nullptr;
}

// Gives the container form's query itself, at its current row. Moving or editing it here moves or
// edits it there too.
db::Query& TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Item() const { return *container_.Q_ContainerProduto; }

// Tells whether the product list stands on the dialog's own item, by product code and company
// compared as text. False while the list is closed or empty.
bool TF_OrdemVendaExportacaoCriterioExpedicaoContainer::ProprioItem() const {
    db::Query& p = *Q_Produtos;
    if (!p.Active() || p.IsEmpty()) return false;
    const db::Query& item = Item();
    return Valor(p, "CODIGO_PRODUTO").AsString() == Valor(item, "CODIGO_PRODUTO").AsString() &&
           Valor(p, "CODIGO_EMPRESA").AsString() == Valor(item, "CODIGO_EMPRESA").AsString();
}

// The criteria are read anew at each showing, since the container form may by then stand on
// another item. The last call brings the product list in line, also for an item that has no
// criteria.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    db::Query& criterios = *Q_CriterioExpedicao;
    criterios.Close();
    criterios.ParamByName(QStringLiteral("ID_CONTAINER_PRODUTO")).SetValue(Valor(Item(), "ID_CONTAINER_PRODUTO"));
    criterios.Open();
    AtualizaProdutos();
}

// Reads the container's products against the current criterion. If that runs from day 1 to day 10
// with 500, a product holding exactly this criterion gets its mark; one with the same days and 400
// does not.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::AtualizaProdutos() {
    db::Query& p = *Q_Produtos;
    db::Query& criterios = *Q_CriterioExpedicao;
    p.Close();
    // Without a criterion there is nothing to compare or copy, so the product list stays closed
    // and the grid is rebuilt without it.
    if (!criterios.Active() || criterios.IsEmpty()) {
        grdProdutos->Rebuild();
        return;
    }
    p.ParamByName(QStringLiteral("data_inicial")).SetValue(Valor(criterios, "DATA_INICIAL"));
    p.ParamByName(QStringLiteral("data_final")).SetValue(Valor(criterios, "DATA_FINAL"));
    p.ParamByName(QStringLiteral("quantidade")).SetValue(Valor(criterios, "QUANTIDADE"));
    // The whole container is listed, the item's own product among the rest.
    p.ParamByName(QStringLiteral("id_container")).SetValue(Valor(Item(), "ID_CONTAINER"));
    p.Open();
    grdProdutos->Rebuild();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_adicionaClick() {
    db::Query& criterios = *Q_CriterioExpedicao;
    if (!criterios.Active()) return;
    // Fires Q_CriterioExpedicaoAfterInsert, which fills the key and the links before the user
    // types anything.
    criterios.Append();
    // The grid's current row is the new one before it takes the focus, so that
    // taking it does not start another.
    grdCriterios->Rebuild();
    // RecNo counts from 1 and the grid's records from 0, so record 3 is row 2; the first argument
    // is the grid's only level.
    grdCriterios->FocusRecord(0, criterios.RecNo() - 1);
    grdCriterios->SetFocus();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_excluiClick() {
    grdCriterios->SetFocus();
    db::Query& criterios = *Q_CriterioExpedicao;
    if (!criterios.Active() || criterios.IsEmpty()) return;
    // A confirmed delete goes through the AfterDelete handler, so it is applied immediately and
    // cannot be taken back by leaving the dialog.
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) ==
        ui::mrYes)
        criterios.Delete();
}

// The key is drawn at insert, not at post, so that the quantity check already has a key to leave
// out of its sum.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterInsert(db::DataSet& d) {
    const db::Query& item = Item();
    d.FieldByName(QStringLiteral("ID_CRITERIO_EXP_CONTAINER"))
        .SetValue(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CRITERIO_EXP_CONTAINER")));
    // These columns have the same names in the item and in the criterion, so one name serves to
    // read and to write. They tie the criterion to the item that is current now.
    for (const char* campo : {"ID_CONTAINER_PRODUTO", "ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})
        d.FieldByName(QString::fromLatin1(campo)).SetValue(Valor(item, campo));
    d.FieldByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(U_TARVO::UsuarioAtual());
}

// The criteria of the item may add up to its quantity, not beyond.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoBeforePost(db::DataSet& d) {
    const db::Value inicial = Valor(d, "DATA_INICIAL"), final = Valor(d, "DATA_FINAL");
    const double quantidade = Valor(d, "QUANTIDADE").AsFloat();
    // A quantity of zero or less is refused together with missing dates. Since Aviso throws, the
    // comparisons below can rely on both dates being present.
    if (inicial.IsNull() || final.IsNull() || quantidade <= 0)
        Aviso(QStringLiteral("Informe todos os dados para poder gravar o registro !"));
    // Only a start after the end is refused; equal dates pass, so a criterion can cover a single
    // day.
    if (inicial.AsDateTime() > final.AsDateTime()) {
        ui::MessageDlg(QStringLiteral("A Data Final deverá ser maior que a Data Inicial! "), ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    // All the item's criteria count, whether or not their dates overlap. With an item of 1000 and
    // 600 in other criteria, 400 gives 1000 and passes, while 401 gives 1001 and is stopped.
    const double total =
        SomaOutrosCriterios(Valor(d, "ID_CONTAINER_PRODUTO"), Valor(d, "ID_CRITERIO_EXP_CONTAINER")) + quantidade;
    const double doItem = Valor(Item(), "QUANTIDADE").AsFloat();
    if (total > doItem)
        Aviso(QStringLiteral("A Soma das Quantidades informada nos critérios(") + text::FloatToStr(total) +
              QStringLiteral(") ultrapassou a quantidade do item do container(") + text::FloatToStr(doItem) +
              QStringLiteral(")!"));
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_ProdutosBeforePost(db::DataSet& d) {
    db::Field& alterar = d.FieldByName(QStringLiteral("ALTERAR"));
    // A post that leaves the mark as it was must write nothing; otherwise a product already marked
    // would get a second copy.
    if (alterar.Value() == alterar.OldValue()) return;
    const db::Query& item = Item();
    // The item's own product holds the criterion itself, which is changed only through the
    // criteria list; without this exit a tick would duplicate it and an untick would delete it.
    if (Valor(d, "SEQUENCIAL_PRODUTO").AsString() == Valor(item, "SEQUENCIAL_PRODUTO").AsString() &&
        Valor(d, "CODIGO_EMPRESA").AsString() == Valor(item, "CODIGO_EMPRESA").AsString())
        return;
    // A copy belongs to the product it is copied to: it shows in that item's
    // criteria and counts against that item's quantity, not the source item's.
    const db::Query& criterio = *Q_CriterioExpedicao;
    const std::vector<std::pair<const char*, db::Value>> parametros = {
        {"id_container", Valor(d, "ID_CONTAINER")},
        {"id_container_produto", Valor(d, "ID_CONTAINER_PRODUTO")},
        {"codigo_empresa", Valor(d, "CODIGO_EMPRESA")},
        {"sequencial_produto", Valor(d, "SEQUENCIAL_PRODUTO")},
        {"data_inicial", Valor(criterio, "DATA_INICIAL")},
        {"data_final", Valor(criterio, "DATA_FINAL")},
        {"quantidade", Valor(criterio, "QUANTIDADE")}};
    // A tick inserts the current criterion for this product under a new key. An untick has no
    // criterion key to go by, so it deletes the rows of that product's item whose dates and
    // quantity equal the current criterion's. Both run before the mark is posted, so an exception
    // here also keeps the mark from being posted.
    if (alterar.AsInteger() == 1)
        Executa({kTag,
                 QStringLiteral("INSERT INTO TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER,"),
                 QStringLiteral("  ID_CONTAINER_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA_INICIAL, DATA_FINAL, QUANTIDADE)"),
                 QStringLiteral("VALUES (TARVO_VEN.SQ_CRITERIO_EXP_CONTAINER.NEXTVAL, :id_container, :id_container_produto,"),
                 QStringLiteral("  :codigo_empresa, :sequencial_produto, :data_inicial, :data_final, :quantidade)")},
                parametros);
    else
        Executa({kTag,
                 QStringLiteral("DELETE FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER"),
                 QStringLiteral(" WHERE ID_CONTAINER = :id_container AND ID_CONTAINER_PRODUTO = :id_container_produto"),
                 QStringLiteral("   AND CODIGO_EMPRESA = :codigo_empresa AND SEQUENCIAL_PRODUTO = :sequencial_produto"),
                 QStringLiteral("   AND DATA_INICIAL = :data_inicial AND DATA_FINAL = :data_final"),
                 QStringLiteral("   AND QUANTIDADE = :quantidade")},
                parametros);
}

// The dialog stays open until the pending criterion and the item are posted; the
// item then goes back into edit with its criteria mark.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FechaDialogo(QObject*, ui::CloseAction& action) {
    // The wanted action is set aside and replaced by None. If one of the posts below throws, the
    // action stays None, and it is restored only on the last line.
    const ui::CloseAction fecha = action;
    action = ui::CloseAction::None;
    db::Query& criterios = *Q_CriterioExpedicao;
    // Runs the checks of Q_CriterioExpedicaoBeforePost, so an incomplete or excessive criterion
    // stops the closing here.
    if (criterios.Active() && Editando(criterios)) criterios.Post();
    db::Query& item = Item();
    // The item is in edit when, for example, one of the check boxes was changed; that change is
    // posted before the row is opened again for its criteria mark.
    if (Editando(item)) {
        item.Post();
        item.CommitUpdates();
    }
    // CRITERIOS becomes "Sim" with at least one criterion and "Não" with none. The row is
    // deliberately not posted here, so the container form gets it back still in edit.
    item.Edit();
    item.FieldByName(QStringLiteral("CRITERIOS"))
        .SetAsString(criterios.Active() && !criterios.IsEmpty() ? QStringLiteral("Sim") : QStringLiteral("Não"));
    action = fecha;
}

}  // namespace U_OrdemVendaExportacaoCriterioExpedicaoContainer
