/*
 * Edits one row of the information dataset owned by the client form, to which the controls are
 * bound through that form's data source. Each of the three codes can be typed or searched for, and
 * both ways run the matching exit handler, which looks up the description and writes it into the
 * row. The supplier and type are open only on a row being inserted. The value is checked against
 * the list of its type on leaving the edit, and ValorPermitido applies the same kind of rule
 * without any control, for callers outside the form.
 */
#include "entities/U_Entidade2_Cliente_Informacao.h"

#include "entities/U_Entidade2_Cliente.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Informacao {

namespace {

// Name under which the constructor registers the client form's data source; the entries below find
// it by this text.
constexpr const char* kDS = "dsEntidade2_Informacao";

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Built once, on the first call. The DBText entries show fields that the exit handlers fill
    // in, so a new code has no matching description until its handler has run.
    static const ui::FormTable t = {
        {.name = "pnlFornecedor", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit1", .kind = Kind::DBEdit, .parent = "pnlFornecedor", .caption = "Código Fornecedor",
         .source = kDS, .field = "CODIGO_FORNECEDOR", .width = 8},
        {.name = "SpeedButton3", .kind = Kind::SpeedButton, .parent = "pnlFornecedor", .caption = "...",
         .hint = "Pesquisa Fornecedor"},
        {.name = "DBText1", .kind = Kind::DBText, .parent = "pnlFornecedor", .source = kDS, .field = "RAZAO_SOCIAL",
         .width = 40},
        {.name = "pnlTipo", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit2", .kind = Kind::DBEdit, .parent = "pnlTipo", .caption = "Tipo Informação", .source = kDS,
         .field = "ID_TIPO_INFORMACAO", .width = 8},
        {.name = "SpeedButton1", .kind = Kind::SpeedButton, .parent = "pnlTipo", .caption = "...",
         .hint = "Pesquisa Tipo Informação"},
        {.name = "DBText2", .kind = Kind::DBText, .parent = "pnlTipo", .source = kDS, .field = "DESCRICAO",
         .width = 40},
        {.name = "pnlValor", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit3", .kind = Kind::DBEdit, .parent = "pnlValor", .caption = "Valor", .source = kDS,
         .field = "VALOR", .width = 16},
        {.name = "b_valor", .kind = Kind::SpeedButton, .parent = "pnlValor", .caption = "...",
         .hint = "Pesquisa Valor"},
        {.name = "DBText3", .kind = Kind::DBText, .parent = "pnlValor", .source = kDS, .field = "DESCRICAO_VALOR",
         .width = 40},
    };
    return t;
}

// Runs a one-value lookup in a query of its own, leaving the form's dataset untouched. It returns
// the first column of the first row, or Null when there is no row, and callers read that Null as
// "not found".
db::Value Le(const QString& sql, std::initializer_list<std::pair<const char*, db::Value>> parametros) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? db::Value() : q.Fields(0).Value();
}

// Null tells DBEdit3Exit that the type does not list the value.
db::Value DescricaoValor(const db::Value& tipo, const db::Value& valor) {
    return Le(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM TARVO_FIN.TIPO_INFORMACAO_VALOR\n"
                             " WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO AND VALOR = :VALOR"),
              {{"ID_TIPO_INFORMACAO", tipo}, {"VALOR", valor}});
}

// Only a stored 1 makes a type restricted; any other number leaves its values free.
bool Restrito(const db::Value& tipo) {
    return Le(QStringLiteral("SELECT /*PRG#4358*/ RESTRICAO_VALOR FROM TARVO_FIN.TIPO_INFORMACAO\n"
                             " WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO"),
              {{"ID_TIPO_INFORMACAO", tipo}})
               .AsInteger() == 1;
}

}  // namespace

// Reads the restriction first, so a free type costs one query and a restricted one two. For a
// restricted type listing A and B, A finds a row and is allowed, while C finds none and is
// refused.
bool ValorPermitido(const db::Value& tipo, const db::Value& valor) {
    if (!Restrito(tipo)) return true;
    // Selects the constant 1 rather than a column, so Null can only mean that no row matched.
    return !Le(QStringLiteral("SELECT /*PRG#4358*/ 1 FROM TARVO_FIN.TIPO_INFORMACAO_VALOR\n"
                              " WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO AND VALOR = :VALOR"),
               {{"ID_TIPO_INFORMACAO", tipo}, {"VALOR", valor}})
                .IsNull();
}

// The client form is both the owner and the source of the data, so its data source must already
// exist and outlive this form.
TF_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao(U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente)
    : TF_DetailGrid2(&cliente, "TF_Entidade2_Cliente_Informacao") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Informacao"));
    // Registered before Monta, which builds controls that refer to the source by name; the Find
    // calls below need those controls built.
    Tela.Construtor().Source(QString::fromLatin1(kDS), &cliente.dsEntidade2_Informacao);
    Tela.Monta(Componentes());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    SpeedButton3 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton3"));
    DBText1 = Find<ui::DBText>(QStringLiteral("DBText1"));
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    SpeedButton1 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    DBText2 = Find<ui::DBText>(QStringLiteral("DBText2"));
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    b_valor = Find<ui::SpeedButton>(QStringLiteral("b_valor"));
    DBText3 = Find<ui::DBText>(QStringLiteral("DBText3"));
    SetCaption(QStringLiteral("Cliente Informações"));
    Tela.Conclui();
    FirstTabField = DBEdit1;
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    b_valor->OnClick = [this](QObject* s) { b_valorClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    // Pairs each edit with its search button so that F3 in the edit clicks it.
    const std::pair<ui::DBEdit*, ui::SpeedButton*> pesquisas[] = {
        {DBEdit1, SpeedButton3}, {DBEdit2, SpeedButton1}, {DBEdit3, b_valor}};
    for (const auto& [edit, botao] : pesquisas)
        edit->OnKeyDown = [b = botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) b->Click();
        };
    Created();
}

// The row is reached through the base form's table, the one dataset that all handlers here read
// and write.
db::DataSet& TF_Entidade2_Cliente_Informacao::Informacao() const { return Tabela(); }

void TF_Entidade2_Cliente_Informacao::HabilitaChaves(bool habilita) {
    // The element type is spelled out because the list mixes edits and buttons, from which no
    // common type would be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit1, SpeedButton3, DBEdit2, SpeedButton1})
        c->SetEnabled(habilita);
}

void TF_Entidade2_Cliente_Informacao::FormShow(QObject* sender) {
    // Supplier and type are open only on a new row. Without a table the row counts as not new and
    // they stay closed.
    HabilitaChaves(MainTable && MainTable->State() == db::DataSetState::Insert);
    // A disabled edit cannot take the focus, so an existing row starts at the value. This is
    // settled before the base FormShow runs, as the form is made once and shown for both new and
    // existing rows.
    FirstTabField = DBEdit1->Enabled() ? static_cast<QWidget*>(DBEdit1) : static_cast<QWidget*>(DBEdit3);
    TF_DetailGrid2::FormShow(sender);
}

// Sets up the shared search dialog afresh on each call, since other forms leave their own SQL and
// options in it.
db::Value TF_Entidade2_Cliente_Informacao::Pesquisa(const QString& sql, const db::Value& tipo) {
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().SetText(sql);
    // Only the value search has this parameter; for the supplier and type searches FindParam gives
    // null and tipo is ignored. The lookup must follow SetText, which decides the parameters.
    if (db::Param* t = p.Query.Params().FindParam(QStringLiteral("id_tipo_informacao"))) t->SetValue(tipo);
    // Column 1 is the code or value, so each SELECT passed in has to list it first.
    p.ResultField = 1;
    p.WordSearch = true;
    return p.Open();
}

// Callers filter out Null before this. A row that is only being browsed is put in edit first, so
// the assignment is accepted.
void TF_Entidade2_Cliente_Informacao::Escolhe(const char* campo, const db::Value& valor) {
    db::DataSet& d = Informacao();
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) d.Edit();
    d.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

void TF_Entidade2_Cliente_Informacao::SpeedButton3Click(QObject* sender) {
    const db::Value v = Pesquisa(QStringLiteral("Select CODIGO_FORNECEDOR \"Código\", Razao_social \"Razão Social\"\n"
                                                "From Tarvo_MAT.FORNECEDOR\nWhere Razao_social Like :WordSearch"));
    if (v.IsNull()) return;
    Escolhe("CODIGO_FORNECEDOR", v);
    // The field was set by code, so the exit handler is called directly to bring the supplier name
    // in line. Escolhe has left the row in edit, which that handler requires.
    DBEdit1Exit(sender);
}

void TF_Entidade2_Cliente_Informacao::SpeedButton1Click(QObject* sender) {
    const db::Value v = Pesquisa(QStringLiteral("Select ID_TIPO_INFORMACAO \"Código\", Descricao \"Descrição\"\n"
                                                "From Tarvo_Fin.TIPO_INFORMACAO\nWhere Descricao Like :WordSearch"));
    if (v.IsNull()) return;
    Escolhe("ID_TIPO_INFORMACAO", v);
    DBEdit2Exit(sender);
}

void TF_Entidade2_Cliente_Informacao::b_valorClick(QObject* sender) {
    // The type comes from the current row and narrows the list to its values. With the type still
    // Null the comparison is true for no row, so the list is empty.
    const db::Value v = Pesquisa(QStringLiteral("Select valor \"Valor\", Descricao \"Descrição\"\n"
                                                "  From Tarvo_Fin.tipo_informacao_valor \n"
                                                " Where descricao Like :WordSearch\n"
                                                "   and id_tipo_informacao = :id_tipo_informacao "),
                                 Informacao().FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value());
    if (v.IsNull()) return;
    Escolhe("VALOR", v);
    DBEdit3Exit(sender);
}

// Refreshes the supplier name from the code. Merely tabbing through a browsed row changes nothing,
// because it returns outside edit and insert.
void TF_Entidade2_Cliente_Informacao::DBEdit1Exit(QObject*) {
    db::DataSet& d = Informacao();
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) return;
    d.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                      QStringLiteral("CODIGO_FORNECEDOR"),
                                      d.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()));
}

// Refreshes the type's description only; the value is checked in DBEdit3Exit, not here.
void TF_Entidade2_Cliente_Informacao::DBEdit2Exit(QObject*) {
    db::DataSet& d = Informacao();
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) return;
    d.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.tipo_informacao"), QStringLiteral("descricao"),
                                      QStringLiteral("ID_TIPO_INFORMACAO"),
                                      d.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value()));
}

// Unlike the other two exit handlers it does not return outside edit state: only the write is
// guarded, and the check still runs.
void TF_Entidade2_Cliente_Informacao::DBEdit3Exit(QObject*) {
    db::DataSet& d = Informacao();
    const db::Value tipo = d.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value();
    const db::Value valor = d.FieldByName(QStringLiteral("VALOR")).Value();
    const db::Value descricao = DescricaoValor(tipo, valor);
    // Written before the check, so a refused value does not keep the description of the previous
    // one.
    if (d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert)
        d.FieldByName(QStringLiteral("DESCRICAO_VALOR")).SetValue(descricao);
    // The restriction is queried only when no description was found. For a restricted type listing
    // A and B, typing C gives Null and is refused; for a free type C stays, just without a
    // description.
    if (descricao.IsNull() && Restrito(tipo)) {
        ui::MessageDlg(QStringLiteral("Valor inválido para este tipo de informação !"), ui::MsgDlgType::Error,
                       ui::mbOK);
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        // Ends the event with no second message once the focus is back on the value.
        SilentAbort();
    }
}

}  // namespace U_Entidade2_Cliente_Informacao
