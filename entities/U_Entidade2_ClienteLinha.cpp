/*
 * Edits one product line of a client together with the grid of restrictions that hang on it. The
 * two datasets come from the caller's data sources and are tied by ID_LINHA_CLIENTE, with which
 * the restrictions query is reopened when the form is shown. A line code, typed or picked in the
 * search, ends in dbCodigoLinhaExit, which turns it into the description and the internal key.
 * Adding or deleting a restriction passes through GravaLinha first, so pending changes of the line
 * are stored before its restrictions are touched.
 */
#include "entities/U_Entidade2_ClienteLinha.h"

#include <cstdint>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace U_Entidade2_ClienteLinha {

namespace {

constexpr const char* kDS = "dsCliente_Linha";
constexpr const char* kDSRestricao = "dsRestricaoSIFCliente";
constexpr int kContendo = 3;

// The table is built on the first call and then shared by later forms, so it must hold nothing
// that belongs to one instance. A container is listed before the controls that name it as parent.
const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlLinha", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "dbCodigoLinha", .kind = Kind::DBEdit, .parent = "pnlLinha", .caption = "Linha", .source = kDS,
         .field = "CODIGO_LINHA", .width = 8},
        {.name = "psqLinha", .kind = Kind::SpeedButton, .parent = "pnlLinha", .caption = "...",
         .hint = "Pesquisa Linha"},
        {.name = "dbtDescricao", .kind = Kind::DBText, .parent = "pnlLinha", .source = kDS, .field = "DESCRICAO",
         .width = 40},
        {.name = "dbLimiteProducao", .kind = Kind::DBEdit, .caption = "Dias máximo produção aceito", .source = kDS,
         .field = "LIMITE_DATA_PRODUCAO", .width = 8},
        {.name = "gbRestricao", .kind = Kind::GroupBox, .caption = "Restrição SIF", .arrange = ui::Arrange::Column,
         .stretch = true},
        {.name = "pnlBotoesRestricao", .kind = Kind::Panel, .parent = "gbRestricao", .arrange = ui::Arrange::Row},
        {.name = "b_addRestricao", .kind = Kind::SpeedButton, .parent = "pnlBotoesRestricao", .caption = "&Adiciona"},
        {.name = "b_ExcluiRestricao", .kind = Kind::SpeedButton, .parent = "pnlBotoesRestricao", .caption = "&Exclui"},
        {.name = "grdRestricao", .kind = Kind::DBGrid, .parent = "gbRestricao", .source = kDSRestricao,
         .columns = {{.field = "CODIGO_SIF", .title = "SIF não Permitido (Lista Negra)", .width = 30, .format = "0"}},
         .stretch = true, .lines = 6},
    };
    return t;
}

// The lines the client has not got yet.
const char* SQL_PESQUISA = R"(SELECT /*PRG#4358*/ L.CODIGO_LINHA "Linha", L.DESCRICAO "Descrição"
  FROM TARVO_VEN.LINHA L
 WHERE NOT EXISTS (SELECT 1
                     FROM TARVO_VEN.LINHA_CLIENTE LC
                    WHERE LC.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA
                      AND LC.CODIGO_CLIENTE = :CODIGO_CLIENTE)
 ORDER BY L.CODIGO_LINHA)";

// Insert counts as editing too: a new line and a changed one take the same paths in the methods
// below.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void Advertencia(const QString& texto) {
    ui::MessageDlgCaption(QStringLiteral(".:: Advertência ::."), texto, ui::MsgDlgType::Warning, ui::mbOK);
}

}  // namespace

TF_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(db::DataSource& linha, db::DataSource& restricao, QObject* owner)
    : TF_DetailGrid5(owner, "TF_Entidade2_ClienteLinha"), linha_(linha), restricao_(restricao) {
    setObjectName(QStringLiteral("F_Entidade2_ClienteLinha"));
    SetCaption(QStringLiteral("Preferências por Linha de Produto"));
    ui::FormBuilder& b = Tela.Construtor();
    // Both sources are registered before Monta because the table names the two of them: the edits
    // use the line, the grid uses the restrictions.
    b.Source(QString::fromLatin1(kDS), &linha);
    b.Source(QString::fromLatin1(kDSRestricao), &restricao);
    Tela.Monta(Componentes());
    dbCodigoLinha = Find<ui::DBEdit>(QStringLiteral("dbCodigoLinha"));
    dbLimiteProducao = Find<ui::DBEdit>(QStringLiteral("dbLimiteProducao"));
    psqLinha = Find<ui::SpeedButton>(QStringLiteral("psqLinha"));
    b_addRestricao = Find<ui::SpeedButton>(QStringLiteral("b_addRestricao"));
    b_ExcluiRestricao = Find<ui::SpeedButton>(QStringLiteral("b_ExcluiRestricao"));
    grdRestricao = Find<ui::DBGrid>(QStringLiteral("grdRestricao"));
    FirstTabField = dbCodigoLinha;
    // One handler serves both edits, so F3 opens the line search from the days limit as well, as
    // long as the search button is enabled.
    const auto f3 = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && psqLinha->Enabled()) psqLinha->Click();
    };
    for (ui::DBEdit* e : {dbCodigoLinha, dbLimiteProducao}) {
        // Leaving the days limit also runs the line check. The handler ignores its sender and
        // reads the code from the dataset, so it works the same from either edit.
        e->OnExit = [this](QObject* s) { dbCodigoLinhaExit(s); };
        e->OnKeyDown = f3;
    }
    psqLinha->OnClick = [this](QObject* s) { psqLinhaClick(s); };
    b_addRestricao->OnClick = [this](QObject* s) { b_addRestricaoClick(s); };
    b_ExcluiRestricao->OnClick = [this](QObject* s) { b_ExcluiRestricaoClick(s); };
    // The popup menu offers the same two actions as the buttons and calls the same handlers, so a
    // change to either action reaches both.
    auto* menu = new ui::PopupMenu(this, QStringLiteral("pmRestricao"));
    menu->Add(QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"))->OnClick = [this](QObject* s) {
        b_addRestricaoClick(s);
    };
    menu->Add(QStringLiteral("Exclui2"), QStringLiteral("Exclui"))->OnClick = [this](QObject* s) {
        b_ExcluiRestricaoClick(s);
    };
    grdRestricao->SetPopupMenu(menu);
    Tela.Conclui();
    Created();
}

db::DataSet& TF_Entidade2_ClienteLinha::Linha() const { return *linha_.GetDataSet(); }
db::DataSet& TF_Entidade2_ClienteLinha::Restricoes() const { return *restricao_.GetDataSet(); }

void TF_Entidade2_ClienteLinha::AbreRestricoes() {
    // The cast is unchecked: the restrictions source must be attached to a db::Query, since
    // parameters and cached updates are used on it.
    auto& q = static_cast<db::Query&>(Restricoes());
    // The query is closed before its parameter changes, so that Open runs it again for the current
    // line instead of keeping the rows of the line shown before.
    q.Close();
    q.ParamByName(QStringLiteral("ID_LINHA_CLIENTE")).SetValue(Linha().FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).Value());
    q.Open();
}

void TF_Entidade2_ClienteLinha::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    AbreRestricoes();
}

// Resolves CODIGO_LINHA, the code the user knows, into SEQUENCIAL_LINHA, the key that the search's
// SQL joins on. A blank code is accepted and clears both derived fields, so no description or key
// of an earlier code stays behind.
void TF_Entidade2_ClienteLinha::dbCodigoLinhaExit(QObject*) {
    db::DataSet& d = Linha();
    if (!Editando(d)) return;
    db::Field& descricao = d.FieldByName(QStringLiteral("DESCRICAO"));
    db::Field& sequencial = d.FieldByName(QStringLiteral("SEQUENCIAL_LINHA"));
    const QString codigo = d.FieldByName(QStringLiteral("CODIGO_LINHA")).AsString().trimmed();
    if (codigo.isEmpty()) {
        descricao.Clear();
        sequencial.Clear();
        return;
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ DESCRICAO, SEQUENCIAL_LINHA FROM TARVO_VEN.LINHA WHERE CODIGO_LINHA = :CODIGO_LINHA"));
    q.ParamByName(QStringLiteral("CODIGO_LINHA")).SetValue(d.FieldByName(QStringLiteral("CODIGO_LINHA")).Value());
    q.Open();
    descricao.SetValue(q.IsEmpty() ? db::Value() : q.Fields(0).Value());
    if (!q.IsEmpty()) sequencial.SetValue(q.Fields(1).Value());
    // The test is on the description, not on the query, so a line stored without a description is
    // refused like an unknown code.
    if (!descricao.AsString().isEmpty()) return;
    Advertencia(QStringLiteral("Linha não cadastrada!"));
    // Focus goes back to the code before the abort, because nothing after SilentAbort would run.
    if (dbCodigoLinha->CanFocus()) dbCodigoLinha->SetFocus();
    SilentAbort();
}

void TF_Entidade2_ClienteLinha::psqLinhaClick(QObject* sender) {
    db::DataSet& d = Linha();
    db::Params p;
    p.Add(QStringLiteral("CODIGO_CLIENTE"), db::Value(std::int64_t(d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat())));
    const db::Value escolha = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QString::fromUtf8(SQL_PESQUISA), p, 1, 2, kContendo, C_PesquisaGlobal5::pgWordSearch, QString());
    // Giving up the search returns null and leaves the row and its state untouched.
    if (escolha.IsNull()) return;
    if (!Editando(d)) d.Edit();
    // The search hands back the line's code, not its key. Picking code 12 writes 12 to
    // CODIGO_LINHA, and the exit handler called next finds the description and SEQUENCIAL_LINHA,
    // just as if 12 had been typed.
    d.FieldByName(QStringLiteral("CODIGO_LINHA")).SetAsString(escolha.AsString());
    dbCodigoLinhaExit(sender);
}

void TF_Entidade2_ClienteLinha::GravaLinha() {
    // With no edit or insertion open there is nothing pending, and the line is not put into
    // editing either.
    if (!Editando(Linha())) return;
    TF_DetailGrid5::Grava();
    // Without this the row would stay out of editing after the save, and dbCodigoLinhaExit would
    // ignore later changes of the code.
    Linha().Edit();
}

void TF_Entidade2_ClienteLinha::b_addRestricaoClick(QObject*) {
    GravaLinha();
    Restricoes().Append();
    // The grid takes the focus so that the number can be typed straight into the row just
    // appended.
    if (grdRestricao->CanFocus()) grdRestricao->SetFocus();
}

void TF_Entidade2_ClienteLinha::b_ExcluiRestricaoClick(QObject*) {
    db::DataSet& r = Restricoes();
    // Active is tested first, so a closed query is never asked whether it is empty. Both cases end
    // in the same warning, before the line is saved.
    if (!r.Active() || r.IsEmpty()) {
        Advertencia(QStringLiteral("Não existe nenhum registro para ser excluído!"));
        return;
    }
    GravaLinha();
    r.Delete();
    auto& q = static_cast<db::Query&>(r);
    // The deletion is sent to the database at once instead of waiting for the form's own save:
    // ApplyUpdates writes the pending change, and CommitUpdates then clears it from the cache so
    // it is not sent again.
    q.ApplyUpdates();
    q.CommitUpdates();
}

}  // namespace U_Entidade2_ClienteLinha
