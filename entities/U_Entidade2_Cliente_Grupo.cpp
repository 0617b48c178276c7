/*
 * Edits one family and group pair of a client through a query with cached updates, so a change
 * stays in memory until Salva writes it with the statements set in the constructor. PreparaDetalhe
 * comes first: it stores the client code, binds the three key parameters and opens the query, and
 * the new-row handler relies on that stored code. A code typed or picked in the search dialog ends
 * in the same exit handlers, which fill in the description beside it. FormCloseQuery may save a
 * pending row, and FormClose drops what was not applied.
 */
#include "entities/U_Entidade2_Cliente_Grupo.h"

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Grupo {

TF_Entidade2_Cliente_Grupo* F_Entidade2_Cliente_Grupo = nullptr;

using U_Entidade2_Cliente::F_Entidade2_Cliente;

namespace {

// The table entries name their data source by this text, so the constructor has to register the
// source under the same name.
constexpr const char* kDS = "dsGrupoCliente";

// The joins are inner: a pair whose family or group has no row in its lookup table comes back as
// no row. The group is matched by family and code together. The two DESCRICAO columns are for
// display only and appear in none of the write statements.
const char* SQL_GRUPO_CLIENTE = R"(SELECT /*PRG#4358*/ GC.CODIGO_CLIENTE, GC.CODIGO_FAMILIA, F.NOME DESCRICAO_FAMILIA,
       GC.CODIGO_GRUPO, G.NOME DESCRICAO_GRUPO
  FROM TARVO_FIN.GRUPO_CLIENTE GC, TARVO_MAT.FAMILIA F, TARVO_MAT.GRUPO G
 WHERE GC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND GC.CODIGO_FAMILIA = :CODIGO_FAMILIA
   AND GC.CODIGO_GRUPO = :CODIGO_GRUPO
   AND F.CODIGO_FAMILIA = GC.CODIGO_FAMILIA
   AND G.CODIGO_FAMILIA = F.CODIGO_FAMILIA
   AND G.CODIGO_GRUPO = GC.CODIGO_GRUPO)";

// The row is found by the key it had when read, since both codes can be edited. Changing group 4
// to 7 in family 2 runs SET CODIGO_GRUPO = 7 with a WHERE that still looks for 2 and 4; with the
// new values there it would match nothing.
const char* SQL_CHAVE_ANTIGA =
    " WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA"
    " AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO";

// Builds the entry of a code edit bound to the form's data source. The title is decoded as UTF-8
// because it carries accents; the other texts are plain ASCII names.
ui::ComponentDescription Edita(const char* nome, const char* titulo, const char* campo, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = 8};
}

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Built on the first call and shared by later instances of the form. A panel stands before the
    // controls that name it as parent.
    static const ui::FormTable t = {
        {.name = "pnlFamilia", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Edita("dbeFamilia", "Família", "CODIGO_FAMILIA", "pnlFamilia"),
        {.name = "sbPesquisaFamilia", .kind = Kind::SpeedButton, .parent = "pnlFamilia", .caption = "...",
         .hint = "Pesquisa Família"},
        {.name = "dbtFamilia", .kind = Kind::DBText, .parent = "pnlFamilia", .source = kDS,
         .field = "DESCRICAO_FAMILIA", .width = 40},
        {.name = "pnlGrupo", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Edita("dbegrupo", "Grupo", "CODIGO_GRUPO", "pnlGrupo"),
        {.name = "sbPesquisaGrupo", .kind = Kind::SpeedButton, .parent = "pnlGrupo", .caption = "...",
         .hint = "Pesquisa Grupo"},
        {.name = "dbtGrupo", .kind = Kind::DBText, .parent = "pnlGrupo", .source = kDS, .field = "DESCRICAO_GRUPO",
         .width = 40},
    };
    return t;
}

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

void Aviso(const QString& texto) {
    ui::MessageDlgCaption(QStringLiteral("Mensagem"), texto, ui::MsgDlgType::Warning, ui::mbOK);
}

}  // namespace

TF_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo(QObject* owner)
    : TF_DetailGrid2(owner, "TF_Entidade2_Cliente_Grupo") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Grupo"));
    F_Entidade2_Cliente_Grupo = this;
    // The query belongs to the form alone, so opening or cancelling it does not touch a dataset of
    // the client form.
    qryGrupoCliente = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                  QStringLiteral("qryGrupoCliente"));
    db::Query& q = *qryGrupoCliente;
    q.SQL().SetText(QString::fromLatin1(SQL_GRUPO_CLIENTE));
    updGrupoCliente.InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG#4358*/ INTO TARVO_FIN.GRUPO_CLIENTE (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_CLIENTE)\n"
        "VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_CLIENTE)"));
    // CODIGO_CLIENTE is not in the SET list: an edit can change the pair but never move it to
    // another client.
    updGrupoCliente.ModifySQL().SetText(
        QStringLiteral("UPDATE /*PRG#4358*/ TARVO_FIN.GRUPO_CLIENTE SET CODIGO_FAMILIA = :CODIGO_FAMILIA, "
                       "CODIGO_GRUPO = :CODIGO_GRUPO") +
        QString::fromLatin1(SQL_CHAVE_ANTIGA));
    updGrupoCliente.DeleteSQL().SetText(QStringLiteral("DELETE /*PRG#4358*/ FROM TARVO_FIN.GRUPO_CLIENTE") +
                                        QString::fromLatin1(SQL_CHAVE_ANTIGA));
    // With cached updates a posted row waits in memory and is written by the update object when
    // applied. FormClose depends on this to discard a row by cancelling the cache.
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&updGrupoCliente);
    // Reads cliente_ when the row is created, not now, so PreparaDetalhe must set it before
    // calling Insert.
    q.OnNewRecord = [this](db::DataSet& d) { Campo(d, "CODIGO_CLIENTE").SetAsInteger(cliente_); };
    // The constraint name inside the database's message tells a repeated pair from other failures,
    // which get the general text. Renaming that constraint would turn the duplicate warning into
    // the general one. Abort ends the apply after the message.
    q.OnUpdateError = [](db::DataSet&, const std::exception& e, db::UpdateKind, db::UpdateAction& acao) {
        Aviso(QString::fromUtf8(e.what()).contains(QLatin1String("TARVO_FIN.FIN0485_0004"))
                  ? QStringLiteral("Esta família e este grupo já estão cadastrados.")
                  : QStringLiteral("Erro durante a gravação dos dados."));
        acao = db::UpdateAction::Abort;
    };
    dsGrupoCliente.SetDataSet(&q);
    // The source is registered before Monta because the table refers to it by name, and the Find
    // calls come after Monta because the controls do not exist earlier.
    Tela.Construtor().Source(QString::fromLatin1(kDS), &dsGrupoCliente);
    Tela.Monta(Componentes());
    dbeFamilia = Find<ui::DBEdit>(QStringLiteral("dbeFamilia"));
    sbPesquisaFamilia = Find<ui::SpeedButton>(QStringLiteral("sbPesquisaFamilia"));
    dbegrupo = Find<ui::DBEdit>(QStringLiteral("dbegrupo"));
    sbPesquisaGrupo = Find<ui::SpeedButton>(QStringLiteral("sbPesquisaGrupo"));
    SetCaption(QStringLiteral("Família/Grupo"));
    Tela.Conclui();
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
    dbeFamilia->OnChange = [this](QObject* s) { dbeFamiliaChange(s); };
    dbeFamilia->OnExit = [this](QObject* s) { dbeFamiliaExit(s); };
    dbegrupo->OnExit = [this](QObject* s) { dbegrupoExit(s); };
    sbPesquisaFamilia->OnClick = [this](QObject* s) { sbPesquisaFamiliaClick(s); };
    sbPesquisaGrupo->OnClick = [this](QObject* s) { sbPesquisaGrupoClick(s); };
    // F3 in a code edit does what its search button does. The inner lambda copies the button
    // pointer, since the parameter b is gone once f3 returns.
    const auto f3 = [](ui::SpeedButton* b) {
        return [b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) b->Click();
        };
    };
    dbeFamilia->OnKeyDown = f3(sbPesquisaFamilia);
    dbegrupo->OnKeyDown = f3(sbPesquisaGrupo);
    // "&Grava" only while the pair is being edited.
    dsGrupoCliente.AddListener([this](db::DataEvent, db::Field*) { B_Grava->SetEnabled(Editando()); });
    // No row is open yet; PreparaDetalhe sets the button again once the query has its state.
    B_Grava->SetEnabled(false);
    Created();
}

TF_Entidade2_Cliente_Grupo::~TF_Entidade2_Cliente_Grupo() {
    // A later instance may have taken the global over, so it is cleared only while it still points
    // here.
    if (F_Entidade2_Cliente_Grupo == this) F_Entidade2_Cliente_Grupo = nullptr;
}

bool TF_Entidade2_Cliente_Grupo::Editando() const {
    return qryGrupoCliente->State() == db::DataSetState::Edit || qryGrupoCliente->State() == db::DataSetState::Insert;
}

// Callable again on the same form: the query is closed, rebound and reopened with the new key. For
// a new pair B_NovoClick passes -1 for both codes, and Insert then adds the blank row.
void TF_Entidade2_Cliente_Grupo::PreparaDetalhe(int CCliente, int CFamilia, int CGrupo, bool Insere) {
    cliente_ = CCliente;
    familia_ = CFamilia;
    grupo_ = CGrupo;
    db::Query& q = *qryGrupoCliente;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(db::Value(CCliente));
    q.ParamByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(db::Value(CFamilia));
    q.ParamByName(QStringLiteral("CODIGO_GRUPO")).SetValue(db::Value(CGrupo));
    q.Open();
    if (Insere) q.Insert();
    B_Grava->SetEnabled(Editando());
}

// The row is written before the client form's list is told, so an exception from GravaLinha leaves
// the list where it was. The codes are read from the row itself, because the user may have changed
// those given to PreparaDetalhe.
bool TF_Entidade2_Cliente_Grupo::Salva() {
    db::Query& q = *qryGrupoCliente;
    U_Entidade2_Cliente_Listas::GravaLinha(q);
    if (F_Entidade2_Cliente)
        F_Entidade2_Cliente->AtualizaGridFamiliaGrupo(Campo(q, "CODIGO_CLIENTE").AsInteger(),
                                                      Campo(q, "CODIGO_FAMILIA").AsInteger(),
                                                      Campo(q, "CODIGO_GRUPO").AsInteger());
    return true;
}

void TF_Entidade2_Cliente_Grupo::B_NovoClick(QObject*) {
    // A pending row is saved first because PreparaDetalhe closes the query that holds it. If the
    // save throws, the new pair is not started and the current one stays.
    if (Editando()) Salva();
    PreparaDetalhe(cliente_, -1, -1, true);
}

void TF_Entidade2_Cliente_Grupo::B_GravaClick(QObject*) {
    // An exception here skips the modal result, so the form stays open with the row.
    Salva();
    SetModalResult(ui::mrOk);
}

void TF_Entidade2_Cliente_Grupo::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

// Asks only while the row is in edit or insert; otherwise canClose keeps the value it came with.
// Yes closes only if Salva succeeds, No lets the close go on, and Cancel or any other answer keeps
// the form open.
void TF_Entidade2_Cliente_Grupo::FormCloseQuery(QObject*, bool& canClose) {
    if (!Editando()) return;
    switch (ui::MessageDlgCaption(QStringLiteral("Mensagem"), QStringLiteral("Deseja gravar os dados?"),
                                  ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                canClose = Salva();
            } catch (...) {
                canClose = false;
            }
            break;
        case ui::mrNo: break;
        default: canClose = false; break;
    }
}

void TF_Entidade2_Cliente_Grupo::FormClose(QObject*, ui::CloseAction&) {
    // Drops the row the user chose not to save, before the query is closed.
    qryGrupoCliente->CancelUpdates();
    qryGrupoCliente->Close();
}

// A group is chosen within a family, so a new family makes the old group meaningless. With family
// 3 and group 12, changing the family to 5 empties the group. Outside edit state nothing is
// cleared, so showing an existing row leaves its group alone.
void TF_Entidade2_Cliente_Grupo::dbeFamiliaChange(QObject*) {
    if (Editando() && dbegrupo->Field()) dbegrupo->Field()->Clear();
}

// Fills the family name from its code. The edit state is checked first because the description is
// a field of the row and setting it needs an editable row.
void TF_Entidade2_Cliente_Grupo::dbeFamiliaExit(QObject*) {
    db::Query& q = *qryGrupoCliente;
    if (!Editando() || Campo(q, "CODIGO_FAMILIA").IsNull()) return;
    Campo(q, "DESCRICAO_FAMILIA")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_MAT.FAMILIA"), QStringLiteral("Nome"),
                                      QStringLiteral("Codigo_Familia"), Campo(q, "CODIGO_FAMILIA").Value()));
}

void TF_Entidade2_Cliente_Grupo::dbegrupoExit(QObject*) {
    db::Query& q = *qryGrupoCliente;
    if (!Editando() || Campo(q, "CODIGO_GRUPO").IsNull()) return;
    Campo(q, "DESCRICAO_GRUPO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_MAT.GRUPO"), QStringLiteral("Nome"),
                                      QStringLiteral("Codigo_Grupo"), Campo(q, "CODIGO_GRUPO").Value()));
}

// Puts the row in edit when it is only being browsed, then sets the code. The exit handlers called
// next do nothing outside edit state, so this must come before them.
void TF_Entidade2_Cliente_Grupo::Escolhe(const char* campo, const db::Value& codigo) {
    if (codigo.IsNull()) return;
    if (!Editando()) qryGrupoCliente->Edit();
    Campo(*qryGrupoCliente, campo).SetValue(codigo);
}

void TF_Entidade2_Cliente_Grupo::sbPesquisaFamiliaClick(QObject* sender) {
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().SetText(
        QStringLiteral("SELECT Nome \"Familia\", Codigo_Familia \"Código\" FROM TARVO_MAT.Familia "));
    // Result columns count from 1: the name is shown first and the code, column 2, is returned.
    p.ResultField = 2;
    p.WordSearch = false;
    const db::Value codigo = p.Open();
    if (codigo.IsNull()) return;
    Escolhe("CODIGO_FAMILIA", codigo);
    dbeFamiliaExit(sender);
}

void TF_Entidade2_Cliente_Grupo::sbPesquisaGrupoClick(QObject* sender) {
    const db::Value familia = Campo(*qryGrupoCliente, "CODIGO_FAMILIA").Value();
    // Both the field and the visible text are checked, as the user may have blanked the edit while
    // the field still holds the old code.
    if (familia.IsNull() || dbeFamilia->Text().trimmed().isEmpty()) {
        ui::MessageDlgCaption(QStringLiteral("Mensagem"), QStringLiteral("O código da família não é válido."),
                              ui::MsgDlgType::Information, ui::mbOK);
        if (dbeFamilia->CanFocus()) dbeFamilia->SetFocus();
        return;
    }
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().SetText(QStringLiteral("SELECT Nome \"Grupo\", Codigo_Grupo \"Código\" FROM TARVO_MAT.Grupo "
                                         "WHERE Codigo_Familia = :CODIGO_FAMILIA "));
    // Limits the list to groups of the row's family; the parameter exists only once the SQL above
    // has been set.
    p.Query.ParamByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(familia);
    p.ResultField = 2;
    p.WordSearch = false;
    const db::Value codigo = p.Open();
    if (codigo.IsNull()) return;
    Escolhe("CODIGO_GRUPO", codigo);
    dbegrupoExit(sender);
}

}  // namespace U_Entidade2_Cliente_Grupo
