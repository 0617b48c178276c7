/*
 * Edits one credit request of the client. The constructor binds a static control table to the
 * caller's data source and attaches the handlers; FormShow then decides by the row's state what
 * may be typed, opening the amount and the situation for a row being inserted and locking them for
 * a stored one. The situation code can be typed or searched, and both ways end in DBEdit2Exit,
 * which shows its description. The simulator takes the amount from the row and gives one back
 * under the same lock.
 */
#include "entities/U_Entidade2_Cliente_Solicitacao_Credito.h"

#include <memory>

#include "entities/U_Simulador_Credito.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_TARVO.h"

namespace U_Entidade2_Cliente_Solicitacao_Credito {

namespace {

constexpr const char* kDS = "DS_Limite";

const char* SQL_SITUACOES = "SELECT CODIGO_SITUACAO \"Código\" , DESCRICAO \"Descrição\" FROM TARVO_FIN.SITUACAO_CLIENTE";

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Label6 has no source or field: its text is not part of the row, so code must refresh it
    // whenever the situation code changes.
    static const ui::FormTable t = {
        {.name = "pnlSolicitacao", .kind = Kind::Panel, .fieldColumns = 2},
        {.name = "DBText1", .kind = Kind::DBText, .parent = "pnlSolicitacao", .caption = "Data Solicitação",
         .source = kDS, .field = "DATA", .width = 18},
        {.name = "DBText2", .kind = Kind::DBText, .parent = "pnlSolicitacao", .caption = "Usuário", .source = kDS,
         .field = "USUARIO", .width = 20},
        {.name = "DBEdit1", .kind = Kind::DBCalcEdit, .parent = "pnlSolicitacao", .caption = "Valor", .source = kDS,
         .field = "VALOR_SOLICITADO", .width = 16, .format = "###,###,##0.00"},
        {.name = "b_simulador", .kind = Kind::Button, .parent = "pnlSolicitacao", .caption = "Simulador"},
        {.name = "pnlSituacao", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit2", .kind = Kind::DBEdit, .parent = "pnlSituacao", .caption = "St Solicitada",
         .source = kDS, .field = "CODIGO_SITUACAO", .width = 8},
        {.name = "sbPesquisaSituacao", .kind = Kind::SpeedButton, .parent = "pnlSituacao", .caption = "...",
         .hint = "Pesquisa Situação"},
        {.name = "Label6", .kind = Kind::Label, .parent = "pnlSituacao", .width = 30},
        {.name = "DBMemo1", .kind = Kind::DBMemo, .caption = "Observação", .source = kDS, .field = "OBSERVACAO",
         .width = 50, .stretch = true, .lines = 4},
    };
    return t;
}

// Takes the base control type, so that edits and the button can share the loop in FormShow.
void Habilita(ui::Control* c, bool sim) { c->SetEnabled(sim); }

}  // namespace

TF_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(QObject* owner,
                                                                                   db::DataSource& limite)
    : TF_DetailGrid2(owner, "TF_Entidade2_Cliente_Solicitacao_Credito") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito"));
    Tela.Construtor().Source(QString::fromLatin1(kDS), &limite);
    Tela.Monta(Componentes());
    DBText1 = Find<ui::DBText>(QStringLiteral("DBText1"));
    DBText2 = Find<ui::DBText>(QStringLiteral("DBText2"));
    DBEdit1 = Find<ui::DBCurrencyEdit>(QStringLiteral("DBEdit1"));
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    sbPesquisaSituacao = Find<ui::SpeedButton>(QStringLiteral("sbPesquisaSituacao"));
    Label6 = Find<ui::Label>(QStringLiteral("Label6"));
    b_simulador = Find<ui::Button>(QStringLiteral("b_simulador"));
    DBMemo1 = Find<ui::DBMemo>(QStringLiteral("DBMemo1"));
    // Starts blank, since the description is known once a row is shown and DBEdit2Exit has run.
    Label6->SetCaption(QString());
    SetCaption(QStringLiteral("Solicitação de Crédito"));
    Tela.Conclui();
    sbPesquisaSituacao->OnClick = [this](QObject* s) { sbPesquisaSituacaoClick(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
    b_simulador->OnClick = [this](QObject* s) { b_simuladorClick(s); };
    Created();
}

bool TF_Entidade2_Cliente_Solicitacao_Credito::Editando() const { return EmEdicao(); }

void TF_Entidade2_Cliente_Solicitacao_Credito::FormShow(QObject* sender) {
    // The remark is the one edit open on a stored request, so it is the general starting point; a
    // new request moves the focus to the situation further down.
    FirstTabField = DBMemo1;
    TF_DetailGrid2::FormShow(sender);
    // Insert marks a request not yet stored. For a stored one the amount, the situation and its
    // search button are disabled, and the other handlers rely on those states as their lock.
    const bool nova = Tabela().State() == db::DataSetState::Insert;
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit1, DBEdit2, sbPesquisaSituacao}) Habilita(c, nova);
    if (nova && DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // The simulator works for companies of the "AGRI" activity; elsewhere its button is hidden.
    b_simulador->SetVisible(U_TARVO::RamoAtividadeEmpresa(U_TARVO::EmpresaAtual().AsFloat()) == QLatin1String("AGRI"));
    // The description follows the row shown.
    DBEdit2Exit(DBEdit2);
}

// Searches the situations by description and writes the chosen code into the row. A null result
// leaves the row as it was and does not put it in edit. DBEdit2Exit is called by hand at the end,
// because a field set by code does not make the edit lose the focus.
void TF_Entidade2_Cliente_Solicitacao_Credito::sbPesquisaSituacaoClick(QObject* sender) {
    // Column 1, the code, is the value returned; column 2, the description, is the one searched.
    const db::Value codigo = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(QString::fromUtf8(SQL_SITUACOES), 1, 2,
                                                                        1,  // "Contendo"
                                                                        C_PesquisaGlobal2::pgWordSearch);
    if (codigo.IsNull()) return;
    db::DataSet& limite = Tabela();
    if (!Editando()) limite.Edit();
    limite.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetValue(codigo);
    DBEdit2Exit(sender);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::DBEdit2Exit(QObject*) {
    Label6->SetCaption(QString());
    // With no code typed the label stays blank and the lookup is spared.
    if (DBEdit2->Text().trimmed().isEmpty()) return;
    // The field is read, not the text, so typed and searched codes take the same path. A code the
    // table lacks should give a null value and so an empty caption.
    const int codigo = Tabela().FieldByName(QStringLiteral("CODIGO_SITUACAO")).AsInteger();
    Label6->SetCaption(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.SITUACAO_CLIENTE"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_SITUACAO"), db::Value(codigo))
                           .AsString());
}

void TF_Entidade2_Cliente_Solicitacao_Credito::DBEdit2KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // F3 stands for the search button and obeys its state, so the key cannot change the situation
    // of a stored request.
    if (key == Qt::Key_F3 && sbPesquisaSituacao->Enabled()) sbPesquisaSituacao->Click();
}

// Opens the simulator with the row's amount and, when the amount may be changed, writes the
// simulator's value back into the row.
void TF_Entidade2_Cliente_Solicitacao_Credito::b_simuladorClick(QObject*) {
    // Takes the focus off the edits first, so that an amount still being typed is in the field
    // before it is read below.
    SetActiveControl(nullptr);
    db::DataSet& limite = Tabela();
    db::Field& valor = limite.FieldByName(QStringLiteral("VALOR_SOLICITADO"));
    auto* simulador = new U_Simulador_Credito::TF_Simulador_Credito(this);
    // Frees the dialog however the method ends, an exception out of ShowModal included.
    struct Libera {
        U_Simulador_Credito::TF_Simulador_Credito* f;
        ~Libera() { f->Free(); }
    } libera{simulador};
    simulador->valor = valor.AsFloat();
    // The amount may go back while the row is in edit or insert and its edit is enabled, which
    // FormShow grants to a new request. The test runs twice: before the dialog to set its OK
    // button, and after it to decide on the write.
    const auto devolve = [&] { return Editando() && DBEdit1->Enabled(); };
    simulador->B_OK->SetEnabled(devolve());
    simulador->ShowModal();
    if (devolve()) valor.SetAsFloat(simulador->valor);
}

}  // namespace U_Entidade2_Cliente_Solicitacao_Credito
