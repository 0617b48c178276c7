/*
 * Runs the production part of an export order: the plants released for it, its labelled boxes not
 * yet shipped, and the closing of its shipping. ComProducao adds the controls to the form table
 * and must do so before the form is built, since TProducaoOrdem finds them by name and hooks its
 * handlers to them and to the order's queries. Ticking a plant writes or deletes its release row
 * just before the post, while ticks on boxes stay in the cached query, which is handed to the
 * transfer form.
 */
#include "export_sales/U_OrdemVendaExportacaoProducao.h"

#include <algorithm>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoProducao {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Insert counts as well as Edit: in both states a change is pending and a Post is due.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Runs a statement of the tab on the shared connection, its values bound.
void Executa(const QString& sql, std::initializer_list<std::pair<const char*, db::Value>> valores) {
    // The query lives for one statement, so no bound value carries over to the next call.
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// The columns every source of the labels shares after its line and company.
#define COLUNAS_CAIXA                                                                                          \
    "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n" \
    "       L.ID_LOTE_ENTRADA, L.DATA_PRODUCAO, L.NUMERO_CAIXA, L.DATA_ETIQUETA, L.USUARIO_CRIACAO,\n"          \
    "       L.QUANTIDADE PECAS, L.PESO PESO_LIQUIDO,\n"                                                         \
    "       DECODE(NVL(L.TARA_TOTAL, 0), 0, TARVO_VEN.PESO_BRUTO_PRODUTO(L.SEQUENCIAL_PRODUTO, L.PESO,\n"        \
    "              L.QUANTIDADE), L.PESO + L.TARA_TOTAL) PESO_BRUTO, 0 SELECIONADO\n"
// For the branches that join a production line. The last branch gives literals instead, and since
// UNION ALL matches columns by position, both must keep the same order.
#define LINHA_DA_CAIXA                                                                                          \
    "       LP.CODIGO_EMPRESA, LP.ID_LINHA_PRODUCAO, LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,\n"                 \
    "       LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO LINHA_PRODUCAO,\n"
// Keeps a box while it is neither shipped nor cancelled and has no ID_ITEM_PEDIDO_LOTE, and joins
// its product. It starts with AND, so it can only continue a WHERE that already has a condition.
#define CAIXA_ABERTA \
    "   AND L.EXPEDIDO = 0 AND L.CANCELADO = 0 AND L.ID_ITEM_PEDIDO_LOTE IS NULL\n" \
    "   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"

// Titles and formats are read as UTF-8 because titles hold accents, as in "Descrição Produto";
// field names are plain ASCII. A column made here cannot be edited.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura, const char* formato = "") {
    return {.field = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura,
            .format = QString::fromUtf8(formato), .readOnly = true};
}

// One format serves the cells and the total, so with ",0.000" a weight and the sum of the weights
// both show three decimals.
ui::ColumnDescription Soma(const char* campo, const char* titulo, const char* formato) {
    ui::ColumnDescription c = Coluna(campo, titulo, 12, formato);
    c.summary = ui::SummaryKind::Sum;
    c.summaryFormat = QString::fromLatin1(formato);
    return c;
}

// The name given here is the one the constructor later finds the button by, so the two must change
// together.
ui::ComponentDescription Marcador(const char* nome, const char* legenda, const char* dica) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Button, .parent = QStringLiteral("pnlBotoesEtqOv"),
            .caption = QString::fromUtf8(legenda), .hint = QString::fromUtf8(dica)};
}

// EMPRESA is the company's own code and is there for a plant without a release row too, where
// CODIGO_EMPRESA is null. LIBERADO is the one column not marked read-only.
std::vector<ui::ColumnDescription> ColunasLinhaOP() {
    return {Coluna("EMPRESA", "Empresa", 8, "0"), Coluna("RAZAO_SOCIAL", "Razão Social", 40), Coluna("SIF", "SIF", 8),
            {.field = "LIBERADO", .title = "Liberado", .width = 8, .editor = ui::ColumnEditor::Check}};
}

const ui::FormTable& Componentes() {
    // Static, so that each call returns the same table: ComProducao takes begin and end from two
    // separate calls, and both must belong to one container.
    static const ui::FormTable t = {
        {.name = "lbEtiquetas", .kind = ui::Kind::Label, .parent = "TabProducao",
         .caption = "Etiquetas produzidas para a ordem e não expedidas"},
        {.name = "grdEtqOv", .kind = ui::Kind::LevelGrid, .parent = "TabProducao",
         .columns = {{.field = "SELECIONADO", .title = "...", .width = 4, .editor = ui::ColumnEditor::Check},
                     {.field = "LINHA_PRODUCAO", .title = "Linha Produção", .readOnly = true, .visible = false,
                      .group = 0},
                     {.field = "DATA_PRODUCAO", .title = "Data Produção", .readOnly = true, .visible = false,
                      .group = 1},
                     Coluna("CODIGO_PRODUTO", "Cód. Produto", 12), Coluna("DESCRICAO_PRODUTO", "Descrição Produto", 30),
                     Coluna("NUMERO_CAIXA", "N° Etiqueta", 14), Soma("PECAS", "Peças", ",0"),
                     Soma("PESO_LIQUIDO", "Peso Líq.", ",0.000"), Soma("PESO_BRUTO", "Peso Bruto", ",0.000"),
                     Coluna("DATA_ETIQUETA", "Data Criação", 12), Coluna("USUARIO_CRIACAO", "Usuário Criação", 14)},
         .levels = {{.source = "DS_EtqOv"}},
         .stretch = true, .lines = 10},
        {.name = "pnlBotoesEtqOv", .kind = ui::Kind::Panel, .parent = "TabProducao", .arrange = ui::Arrange::Row},
        Marcador("b_SelecionarTodosEtqOV", "Marcar", "Marcar todas etiquetas da Linha de Produção"),
        Marcador("b_DesmarcarTodosEtqOv", "Desmarcar", "Desmarcar todas etiquetas da Linha de Produção"),
        Marcador("b_InverterSelecaoEtqOV", "Inverter", "Inverter marcação das etiquetas da Linha de Produção"),
        Marcador("btnTransfEtqOV", "Transferir", "Transferir"),
    };
    return t;
}

}  // namespace

// The (+) on both conditions keeps a plant in the list when this order has no release row for it;
// the release columns are then null and LIBERADO is 0. With active lines in plants 1 and 2 and a
// release row for 2 only, 1 comes unticked and 2 ticked. EXISTS, unlike a join, does not repeat a
// plant that has several active lines.
QString SQL_OrdemLinhaOP() {
    return QStringLiteral(
        "SELECT OVLP.ID_ORDEM_VENDA_LINHA_PRODUCAO, OVLP.ID_ORDEM_VENDA, OVLP.CODIGO_EMPRESA, OVLP.ID_LINHA_PRODUCAO,\n"
        "       E.CODIGO_EMPRESA EMPRESA, E.RAZAO_SOCIAL, E.SIF,\n"
        "       DECODE(OVLP.ID_ORDEM_VENDA_LINHA_PRODUCAO, NULL, 0, 1) LIBERADO\n"
        "  FROM TARVO_FIS.EMPRESA E, TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO OVLP\n"
        " WHERE EXISTS (SELECT 1 FROM TARVO_PCP.LINHA_PRODUCAO LP\n"
        "                WHERE LP.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND LP.ATIVA = 1)\n"
        "   AND OVLP.CODIGO_EMPRESA(+) = E.CODIGO_EMPRESA\n"
        "   AND OVLP.ID_ORDEM_VENDA(+) = :ID_ORDEM_VENDA\n"
        " ORDER BY E.CODIGO_EMPRESA");
}

// 1: boxes of a production item planned for the order; 2: of a production table
// of the order; 3 and 4: boxes that name the order, with a line or without one
// (then the company of the cold store they entered).
QString SQL_EtqOv() {
    // The null tests keep the four parts apart, so UNION ALL takes no box from two of them: the
    // first two want boxes that name no order and differ in whether the production table names
    // one, the last two differ in whether the box has a line. Gross weight is net plus tare, 20
    // and 1.5 giving 21.5; with a null or zero tare PESO_BRUTO_PRODUTO supplies it. The final
    // order follows the grid's two groups, line and then date.
    return QStringLiteral(
        "SELECT * FROM (\n"
        "SELECT 'ITEM' TIPO, IT.ID_ORDEM_VENDA,\n" LINHA_DA_CAIXA COLUNAS_CAIXA
        "  FROM TARVO_PCP.LOTE_ENTRADA L, TARVO_PCP.ITEM_TABELA_PCP IT, TARVO_PCP.TABELA_PCP T,\n"
        "       TARVO_PCP.LINHA_PRODUCAO LP, TARVO_VEN.PRODUTO P\n"
        " WHERE IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP AND T.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
        "   AND IT.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND T.ID_ORDEM_VENDA IS NULL AND L.ID_ORDEM_VENDA IS NULL\n"
        "   AND LP.ID_LINHA_PRODUCAO = NVL(L.ID_LINHA_PRODUCAO, T.ID_LINHA_PRODUCAO)\n" CAIXA_ABERTA
        "UNION ALL\n"
        "SELECT 'OP' TIPO, T.ID_ORDEM_VENDA,\n" LINHA_DA_CAIXA COLUNAS_CAIXA
        "  FROM TARVO_PCP.LOTE_ENTRADA L, TARVO_PCP.TABELA_PCP T, TARVO_PCP.ITEM_TABELA_PCP IT,\n"
        "       TARVO_PCP.LINHA_PRODUCAO LP, TARVO_VEN.PRODUTO P\n"
        " WHERE T.ID_TABELA_PCP = L.ID_TABELA_PCP AND IT.ID_ITEM_TABELA_PCP(+) = L.ID_ITEM_TABELA_PCP\n"
        "   AND T.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND IT.ID_ORDEM_VENDA IS NULL AND L.ID_ORDEM_VENDA IS NULL\n"
        "   AND LP.ID_LINHA_PRODUCAO = NVL(L.ID_LINHA_PRODUCAO, T.ID_LINHA_PRODUCAO)\n" CAIXA_ABERTA
        "UNION ALL\n"
        "SELECT 'OP' TIPO, L.ID_ORDEM_VENDA,\n" LINHA_DA_CAIXA COLUNAS_CAIXA
        "  FROM TARVO_PCP.LOTE_ENTRADA L, TARVO_PCP.LINHA_PRODUCAO LP, TARVO_VEN.PRODUTO P\n"
        " WHERE L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO\n" CAIXA_ABERTA
        "UNION ALL\n"
        "SELECT 'OP' TIPO, L.ID_ORDEM_VENDA, A.CODIGO_EMPRESA, 0 ID_LINHA_PRODUCAO,\n"
        "       'SEM LINHA PRODUCAO' DESCRICAO_LINHA_PRODUCAO, '0 - SEM LINHA PRODUCAO' LINHA_PRODUCAO,\n" COLUNAS_CAIXA
        "  FROM TARVO_PCP.LOTE_ENTRADA L, TARVO_MAT.ALMOXARIFADO A, TARVO_VEN.PRODUTO P\n"
        " WHERE L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND L.ID_LINHA_PRODUCAO IS NULL\n"
        "   AND A.CODIGO_ALMOXARIFADO(+) = L.CODIGO_ALMOXARIFADO\n" CAIXA_ABERTA
        ")\n"
        " ORDER BY LINHA_PRODUCAO, DATA_PRODUCAO");
}

// Works on a copy, so the caller's table stays as it was. Without an entry named grdLinhaOP the
// copy goes back unchanged and the label controls are not added.
ui::FormTable ComProducao(const ui::FormTable& tabela) {
    ui::FormTable t = tabela;
    auto linhas = std::find_if(t.begin(), t.end(), [](const ui::ComponentDescription& d) { return d.name == u"grdLinhaOP"; });
    if (linhas == t.end()) return t;
    // The entry is changed before the insertion, which may move the elements and leave the
    // iterator invalid. The plants grid gives up its stretch, and the labels grid, inserted after
    // it, has its own.
    linhas->columns = ColunasLinhaOP();
    linhas->stretch = false;
    t.insert(linhas + 1, Componentes().begin(), Componentes().end());
    return t;
}

// Gives both queries their SQL without opening them, and needs the order form already built with
// the controls of ComProducao. The form is kept by reference, so it must outlive this object.
TProducaoOrdem::TProducaoOrdem(TF_OrdemVendaExportacaoDetalhe& ordem) : ordem_(ordem) {
    db::Query& linhas = *ordem.Q_OrdemLinhaOP;
    linhas.SQL().SetText(SQL_OrdemLinhaOP());
    // The release rows are written before the post; the cache has nothing to write.
    linhas.SetCachedUpdates(true);
    // Reads a constant and changes no table, because Q_OrdemLinhaOPBeforePost has already done the
    // real write.
    upd_OrdemLinhaOP.ModifySQL().SetText(QStringLiteral("SELECT 1 FROM DUAL"));
    linhas.SetUpdateObject(&upd_OrdemLinhaOP);
    // The list always holds exactly the plants with an active line.
    linhas.BeforeInsert = [](db::DataSet&) { throw Abort(); };
    linhas.BeforePost = [this](db::DataSet& d) { Q_OrdemLinhaOPBeforePost(d); };
    // The release row is in the database by now, so the cached change is settled after each post
    // and does not stay pending.
    linhas.AfterPost = [](db::DataSet& d) { d.CommitUpdates(); };
    db::Query& etiquetas = *ordem.Q_EtqOv;
    etiquetas.SQL().SetText(SQL_EtqOv());
    // The marks stay in memory.
    etiquetas.SetCachedUpdates(true);
    etiquetas.SetUpdateObject(&upd_EtqOv);

    grdEtqOv = ordem.Find<ui::LevelGrid>(QStringLiteral("grdEtqOv"));
    grdEtqOv->SetGroupCountText(QStringLiteral("   Etiquetas -> "), QStringLiteral(",0"));
    b_SelecionarTodosEtqOV = ordem.Find<ui::Button>(QStringLiteral("b_SelecionarTodosEtqOV"));
    b_DesmarcarTodosEtqOv = ordem.Find<ui::Button>(QStringLiteral("b_DesmarcarTodosEtqOv"));
    b_InverterSelecaoEtqOV = ordem.Find<ui::Button>(QStringLiteral("b_InverterSelecaoEtqOV"));
    btnTransfEtqOV = ordem.Find<ui::Button>(QStringLiteral("btnTransfEtqOV"));
    b_SelecionarTodosEtqOV->OnClick = [this](QObject*) { b_SelecionarTodosEtqOVClick(); };
    b_DesmarcarTodosEtqOv->OnClick = [this](QObject*) { b_DesmarcarTodosEtqOvClick(); };
    b_InverterSelecaoEtqOV->OnClick = [this](QObject*) { b_InverterSelecaoEtqOVClick(); };
    btnTransfEtqOV->OnClick = [this](QObject*) { btnTransfEtqOVClick(); };
    ordem.btnEncerrarExpedicao->OnClick = [this](QObject*) { btnEncerrarExpedicaoClick(); };

    ui::DBGrid& grade = *ordem.grdLinhaOP;
    // Only taking the tick off needs an answer. A refusal puts Checked back into the value being
    // validated, so the plant stays released and keeps its distribution.
    grade.OnValidate = [this](QObject*, ui::GridColumn& coluna, QVariant& valor, QString&) {
        if (coluna.FieldName().compare(QStringLiteral("LIBERADO"), Qt::CaseInsensitive) != 0) return;
        if (valor.toInt() == Qt::Unchecked && !ConfirmaDesmarcar(*ordem_.Q_OrdemLinhaOP)) valor = int(Qt::Checked);
    };
    // Leaving either grid posts a tick still in edit, so its release row is written without moving
    // to another plant first.
    for (ui::Control* g : {static_cast<ui::Control*>(&grade), static_cast<ui::Control*>(grdEtqOv)})
        g->OnExit = [this](QObject*) { PostaLinhaPendente(); };
    // Both grids share the products grid's pop-up; a double click on the plants
    // changes the item current in the products grid.
    grade.SetPopupMenu(ordem.DTVProduto->GetPopupMenu());
    grdEtqOv->SetPopupMenu(ordem.DTVProduto->GetPopupMenu());
    grade.OnDblClick = [this](QObject*) {
        if (ordem_.SpeedButton8->Enabled()) ordem_.SpeedButton8->Click();
    };
}

// The lists outlive this object: they let go of what lives here.
TProducaoOrdem::~TProducaoOrdem() {
    for (db::Query* q : {ordem_.Q_OrdemLinhaOP.get(), ordem_.Q_EtqOv.get()}) {
        q->SetUpdateObject(nullptr);
        q->BeforeInsert = q->BeforePost = q->AfterPost = nullptr;
    }
}

// Returns true when the tick may go: at once if nothing was distributed to the plant for this
// order, otherwise only after the user agrees. Agreeing deletes the distributed items here, during
// the validation, ahead of the post that deletes the release row.
bool TProducaoOrdem::ConfirmaDesmarcar(db::DataSet& linha) {
    const db::Value empresa = Campo(linha, "EMPRESA").Value();
    const db::Value ordem = ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value();
    db::Query distribuicao(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    distribuicao.SQL().SetText(QStringLiteral(
        "SELECT 1 FROM TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
        " WHERE codigo_empresa = :codigo_empresa AND id_ordem_venda = :id_ordem_venda"));
    distribuicao.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    distribuicao.ParamByName(QStringLiteral("id_ordem_venda")).SetValue(ordem);
    distribuicao.Open();
    if (distribuicao.IsEmpty()) return true;
    const QString pergunta = QStringLiteral("Existe Distribuição feita para a Empresa \"") +
                             Campo(linha, "RAZAO_SOCIAL").AsString() +
                             QStringLiteral("\"!\r\nDeseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?");
    // Any answer but Yes counts as a refusal, and nothing is deleted.
    if (ui::MessageBoxFlags(pergunta, QStringLiteral(".:: Confirmação ::."), ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES)
        return false;
    Executa(QStringLiteral("DELETE FROM TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO\n"
                           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
            {{"CODIGO_EMPRESA", empresa}, {"ID_ORDEM_VENDA", ordem}});
    return true;
}

// A ticked plant gets its release row once; an unticked one loses it. A failure
// keeps the row in edit with its new tick.
void TProducaoOrdem::Q_OrdemLinhaOPBeforePost(db::DataSet& d) {
    db::Field& chave = Campo(d, "ID_ORDEM_VENDA_LINHA_PRODUCAO");
    if (Campo(d, "LIBERADO").AsInteger() != 0) {
        // The key is looked up in the table, not just tested for null. A plant unticked and posted
        // earlier may still carry its old key, say 57, in the list; row 57 is gone, so a new tick
        // inserts another row. While the row exists, a repeated post inserts nothing.
        const db::Value existe =
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO"),
                                QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO"),
                                QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO"), chave.Value());
        if (!existe.IsNull()) return;
        try {
            const double nova = U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO"));
            // The new key also goes into the list's row, because a later untick deletes the
            // release row by it.
            chave.SetAsFloat(nova);
            Executa(QStringLiteral("INSERT INTO TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
                                   "  (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)\n"
                                   "VALUES (:ID_ORDEM_VENDA_LINHA_PRODUCAO, :ID_ORDEM_VENDA, :CODIGO_EMPRESA)"),
                    {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", nova},
                     {"ID_ORDEM_VENDA", ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value()},
                     {"CODIGO_EMPRESA", Campo(d, "EMPRESA").Value()}});
        } catch (const Abort&) {
            // An abort goes on as it is, so it is not turned into an error with a message.
            throw;
        } catch (const std::exception& e) {
            throw std::runtime_error(QString::fromUtf8(e.what()).append(QStringLiteral("Problemas ao inserir a Linha!")).toStdString());
        }
        return;
    }
    try {
        // A plant ticked and unticked again before any post has a null key, which equals no row,
        // so the delete then removes nothing.
        Executa(QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
                               " WHERE ID_ORDEM_VENDA_LINHA_PRODUCAO = :ID_ORDEM_VENDA_LINHA_PRODUCAO"),
                {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", chave.Value()}});
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(QString::fromUtf8(e.what()).append(QStringLiteral("Problemas ao eliminar a Empresa!")).toStdString());
    }
}

void TProducaoOrdem::PostaLinhaPendente() {
    db::Query& linhas = *ordem_.Q_OrdemLinhaOP;
    // The post triggers Q_OrdemLinhaOPBeforePost, so an error in writing the release row comes out
    // of this call.
    if (Editando(linhas)) linhas.Post();
}

// The marks change on the current label's line only; the grid comes back to it.
void TProducaoOrdem::Marcar(Marca marca) {
    db::Query& q = *ordem_.Q_EtqOv;
    // Without a current row there is neither a line to compare with nor a place to return to.
    if (!q.Active() || q.IsEmpty()) return;
    // A pending tick is posted before the cursor moves, so the scan starts from what the user last
    // set; Inverte depends on that.
    if (Editando(q)) q.Post();
    const db::Bookmark atual = q.GetBookmark();
    // Copied before the scan, because the field follows the cursor. Boxes without a line all carry
    // 0 and are therefore marked together, whatever their company.
    const QString linha = Campo(q, "ID_LINHA_PRODUCAO").AsString();
    grdEtqOv->Freeze();
    for (q.First(); !q.Eof(); q.Next()) {
        if (Campo(q, "ID_LINHA_PRODUCAO").AsString() != linha) continue;
        db::Field& selecionado = Campo(q, "SELECIONADO");
        // Todas gives 1 and Nenhuma gives 0 whatever was there; Inverte turns ticks 1, 0, 1 into
        // 0, 1, 0.
        const bool marcado = marca == Marca::Todas || (marca == Marca::Inverte && selecionado.AsInteger() != 1);
        q.Edit();
        selecionado.SetAsInteger(marcado ? 1 : 0);
        q.Post();
    }
    q.GotoBookmark(atual);
    grdEtqOv->Unfreeze();
}

void TProducaoOrdem::b_SelecionarTodosEtqOVClick() { Marcar(Marca::Todas); }
void TProducaoOrdem::b_DesmarcarTodosEtqOvClick() { Marcar(Marca::Nenhuma); }
void TProducaoOrdem::b_InverterSelecaoEtqOVClick() { Marcar(Marca::Inverte); }

void TProducaoOrdem::btnTransfEtqOVClick() {
    db::Query& etiquetas = *ordem_.Q_EtqOv;
    // The transfer form receives this same query, so the last tick must be posted before it is
    // handed over.
    if (Editando(etiquetas)) etiquetas.Post();
    auto* f = new U_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(&ordem_, etiquetas,
                                                                                                 *grdEtqOv);
    // Frees the form on leaving the method, also when ShowModal throws.
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->vIdOrdemVendaOrigem = ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat();
    f->ShowModal();
}

void TProducaoOrdem::btnEncerrarExpedicaoClick() {
    db::Query& ordem = *ordem_.MainTable;
    ordem_.GravaOrdemEmEdicao();
    // The fields below can take values only in edit, so an order in Browse is put there first.
    if (ordem.State() == db::DataSetState::Browse) ordem.Edit();
    // The caption is the state: it decides which way the click goes. This text must stay
    // identical, the & included, to the one set at the end of the method, or a closed order could
    // not be told from an open one.
    const bool encerra = ordem_.btnEncerrarExpedicao->Caption() == u"&Encerrar Expedição";
    if (encerra) {
        // The server's time is read once and used for both the date field and the text in
        // FECHAMENTO, so the two agree and the workstation's clock plays no part.
        const QDateTime agora = U_TARVO::DataHoraServidor();
        const QString usuario = U_TARVO::UsuarioAtual();
        Campo(ordem, "DATA_CONCLUSAO_EXPEDICAO").SetValue(db::Value(agora));
        Campo(ordem, "USUARIO_CONCLUSAO_EXPEDICAO").SetAsString(usuario);
        Campo(ordem, "SITUACAO_CONCLUSAO_EXPEDICAO").SetAsString(QStringLiteral("1"));
        Campo(ordem, "FECHAMENTO").SetAsString(usuario + QStringLiteral(" - ") +
                                               agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    } else {
        // Undoing empties the date, the user and the text and sets the situation back to 0, the
        // reverse of the four writes above.
        for (const char* c : {"DATA_CONCLUSAO_EXPEDICAO", "USUARIO_CONCLUSAO_EXPEDICAO", "FECHAMENTO"}) Campo(ordem, c).Clear();
        Campo(ordem, "SITUACAO_CONCLUSAO_EXPEDICAO").SetAsString(QStringLiteral("0"));
    }
    ordem_.Grava();
    // The order goes back into edit after the saving. The caption changes last, so if the saving
    // throws, the button still offers the action that did not go through.
    ordem.Edit();
    ordem_.btnEncerrarExpedicao->SetCaption(encerra ? QStringLiteral("&Desfazer Encerramento Expedição")
                                                    : QStringLiteral("&Encerrar Expedição"));
}

}  // namespace U_OrdemVendaExportacaoProducao
