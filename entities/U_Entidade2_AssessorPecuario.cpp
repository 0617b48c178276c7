/*
 * Edits the one adviser row of an entity: two codes, each with a search button and a description
 * looked up from the code. The base class receives the statements and names through Definicao and
 * holds the query, update object and data source, to which the members here only refer. At show
 * the row goes into edit, and when that turns into an insert the after-insert handler fills the
 * key and the entity id. A code picked in a search is written to the row and then passes through
 * the same exit handler as a typed one.
 */
#include "entities/U_Entidade2_AssessorPecuario.h"

#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"

namespace U_Entidade2_AssessorPecuario {

TF_Entidade2_AssessorPecuario* F_Entidade2_AssessorPecuario = nullptr;
U_Entidade2_Detalhe::TEntidade Entidade;

namespace {

// Joins the controls to the data source of the role query. The definition and the component table
// both use this constant, so they cannot drift apart.
constexpr const char* kDS = "DS_Q_AssessorPecurario";

// The (+) outer joins keep the adviser row when one of its two codes is Null or unknown. With
// plain joins such a row would vanish from the result, and the show step would then start an
// insert for an entity that already has its row.
const char* SQL_ASSESSOR = R"(SELECT A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO, A.ID_TIPO_FECHAMENTO_COMISSAO,
       T.DESCRICAO DESCRICAO_TIPO_COMISSAO, F.DESCRICAO DESCRICAO_TIPO_FECHAMENTO
  FROM TARVO_PEC.ASSESSOR_PECUARIO A, TARVO_PEC.TIPO_COMISSAO T, TARVO_FIN.TIPO_FECHAMENTO_COMISSAO F
 WHERE A.ID_TIPO_COMISSAO = T.ID_TIPO_COMISSAO(+)
   AND A.ID_TIPO_FECHAMENTO_COMISSAO = F.ID_TIPO_FECHAMENTO_COMISSAO(+)
   AND A.ID_ENTIDADE = :entidade)";
// The OLD_ parameter finds the row by the key it was read with. The two descriptions come from
// joined tables and are left out of the statement, although Descreve changes them in the row.
const char* SQL_MODIFICA = R"(UPDATE TARVO_PEC.ASSESSOR_PECUARIO
   SET ID_ASSESSOR_PECUARIO = :ID_ASSESSOR_PECUARIO, ID_ENTIDADE = :ID_ENTIDADE,
       ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO = :ID_TIPO_FECHAMENTO_COMISSAO
 WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO)";
const char* SQL_INSERE = R"(INSERT INTO TARVO_PEC.ASSESSOR_PECUARIO
  (ID_ASSESSOR_PECUARIO, ID_ENTIDADE, ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO)
VALUES
  (:ID_ASSESSOR_PECUARIO, :ID_ENTIDADE, :ID_TIPO_COMISSAO, :ID_TIPO_FECHAMENTO_COMISSAO))";
const char* SQL_EXCLUI = "DELETE FROM TARVO_PEC.ASSESSOR_PECUARIO WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO";

const char* SQL_PESQUISA_COMISSAO =
    "SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_PEC.TIPO_COMISSAO";
const char* SQL_PESQUISA_FECHAMENTO =
    "SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM tarvo_fin.tipo_fechamento_comissao";
const char* SQL_DESCRICAO_COMISSAO =
    "SELECT DESCRICAO FROM TARVO_PEC.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :SEQUENCIAL";
const char* SQL_DESCRICAO_FECHAMENTO =
    "SELECT DESCRICAO FROM tarvo_fin.tipo_fechamento_comissao WHERE ID_TIPO_FECHAMENTO_COMISSAO = :SEQUENCIAL";

// Evaluated as an argument of the base class constructor, before any member of the form exists, so
// it may use nothing but the constants of this file.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    return {.papel = U_Entidade2_Detalhe::TPapel::Assessor,
            .consulta = {.nome = QStringLiteral("Q_AssessorPecuario"),
                         .atualizacao = QStringLiteral("UPD_Q_AssessorPecurario"),
                         .fonte = QString::fromLatin1(kDS),
                         .parametro = QStringLiteral("entidade"),
                         .sql = QString::fromUtf8(SQL_ASSESSOR),
                         .modifica = QString::fromUtf8(SQL_MODIFICA),
                         .insere = QString::fromUtf8(SQL_INSERE),
                         .exclui = QString::fromUtf8(SQL_EXCLUI)}};
}

// A code with its search button and its description on one line.
ui::ComponentDescription Codigo(const char* nome, const char* legenda, const char* campo, const char* botao,
                                const char* dica, const char* descricao, const char* campoDescricao) {
    // The button and the description travel in the code's own entry, which keeps the three on one
    // line. The description is bound to a field of the same row, so it changes on screen as soon
    // as Descreve writes that field.
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QStringLiteral("pnlAssessor"),
            .caption = QString::fromUtf8(legenda), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = 8,
            .beside = {ui::SearchButton(QString::fromLatin1(botao), QString::fromUtf8(dica)),
                       ui::Description(QString::fromLatin1(descricao), QString::fromLatin1(kDS),
                                       QString::fromLatin1(campoDescricao), 50, ui::Kind::DBText)}};
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlAssessor", .kind = ui::Kind::Panel},
        Codigo("DBEdit1", "Tipo Comissão", "ID_TIPO_COMISSAO", "sbPesquisaComissao", "Pesquisa Tipo Comissão",
               "dbtDescricaoTipoComissao", "DESCRICAO_TIPO_COMISSAO"),
        Codigo("DBEdit2", "Tipo Fechamento", "ID_TIPO_FECHAMENTO_COMISSAO", "SpeedButton1",
               "Pesquisa Tipo Fechamento", "dbtDescricaoTipoFechamento", "DESCRICAO_TIPO_FECHAMENTO"),
    };
    return t;
}

}  // namespace

void RegistraFormulario() {
    U_Entidade2_Papel::RegistraFormulario(U_Entidade2_Detalhe::TFormularioPapel::Assessor, F_Entidade2_AssessorPecuario);
}

// The base is built before the members, so the three references can be bound to objects it already
// holds. They are not owned here.
TF_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario(QObject* owner)
    : TF_Entidade2_Papel(owner, "TF_Entidade2_AssessorPecuario", "F_Entidade2_AssessorPecuario", Definicao(), Entidade),
      Q_AssessorPecuario(ConsultaPapel()),
      UPD_Q_AssessorPecurario(AtualizacaoPapel()),
      DS_Q_AssessorPecurario(FontePapel()) {
    // Attached in the constructor because the edit at show may start an insert, and the new row
    // would otherwise get neither key nor entity.
    Q_AssessorPecuario.AfterInsert = [this](db::DataSet& d) { Q_AssessorPecuarioAfterInsert(d); };
    MontaTela({.titulo = QStringLiteral("Assessor Pecuário")}, Componentes(),
              QStringLiteral("Entidade Assessor Pecuário"));
    ui::FormBuilder& b = Tela.Construtor();
    DBEdit1 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    sbPesquisaComissao = b.Get<ui::SpeedButton>(QStringLiteral("sbPesquisaComissao"));
    DBEdit2 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit2"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    sbPesquisaComissao->OnClick = [this](QObject* s) { sbPesquisaComissaoClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    DBEdit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
    Created();
}

void TF_Entidade2_AssessorPecuario::PreparaExibicao() {
    FirstTabField = DBEdit1;
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    // With no adviser row this starts an insert and runs Q_AssessorPecuarioAfterInsert; with a row
    // it is a plain edit and the key stays.
    Q_AssessorPecuario.Edit();
}

// The key is requested as the insert begins, before anything is saved. The entity id comes from
// the master record's current row, so the master must be open on the right entity when the form is
// shown.
void TF_Entidade2_AssessorPecuario::Q_AssessorPecuarioAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ASSESSOR_PECUARIO"))
        .SetValue(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_PEC.SQ_ASSESSOR_PECUARIO")));
    d.FieldByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
}

// SQL and Result are members and keep the last search even when it was left without a choice;
// Result is then Null. The exit handler arrives as a member pointer and is called by hand, since
// writing the field does not leave the edit.
void TF_Entidade2_AssessorPecuario::Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo,
                                             void (TF_Entidade2_AssessorPecuario::*saida)(QObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    SQL = QString::fromUtf8(sql);
    Result = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(SQL, 1, 2, 1, C_PesquisaGlobal2::pgWordSearch);
    if (Result.IsNull()) return;
    // The row must be in edit before the field is written, and also before the exit handler runs,
    // because Descreve returns at once outside edit and insert.
    if (!EmEdicaoPapel()) Q_AssessorPecuario.Edit();
    Q_AssessorPecuario.FieldByName(QString::fromLatin1(campo)).SetValue(Result);
    (this->*saida)(edit);
}

// The statement handed in must have a parameter named SEQUENCIAL and return a column named
// DESCRICAO; the other two arguments name fields of the role row.
void TF_Entidade2_AssessorPecuario::Descreve(const char* sql, const char* codigo, const char* descricao) {
    // Outside edit and insert the row shows what it was read with.
    if (!EmEdicaoPapel()) return;
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("DATA_BASE"));
    q.SQL().SetText(QString::fromUtf8(sql));
    // An empty code binds Null, which no row equals, so it ends like an unknown code: the
    // description becomes an empty text.
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(Q_AssessorPecuario.FieldByName(QString::fromLatin1(codigo)).Value());
    q.Open();
    db::Field& f = Q_AssessorPecuario.FieldByName(QString::fromLatin1(descricao));
    if (q.IsEmpty()) f.SetAsString(QString());
    else f.SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// Edit, statement, field and exit handler must belong to the same code; a mixed set would write
// one code and describe the other.
void TF_Entidade2_AssessorPecuario::sbPesquisaComissaoClick(QObject*) {
    Pesquisa(DBEdit1, SQL_PESQUISA_COMISSAO, "ID_TIPO_COMISSAO", &TF_Entidade2_AssessorPecuario::DBEdit1Exit);
}

void TF_Entidade2_AssessorPecuario::SpeedButton1Click(QObject*) {
    Pesquisa(DBEdit2, SQL_PESQUISA_FECHAMENTO, "ID_TIPO_FECHAMENTO_COMISSAO",
             &TF_Entidade2_AssessorPecuario::DBEdit2Exit);
}

void TF_Entidade2_AssessorPecuario::DBEdit1Exit(QObject*) {
    Descreve(SQL_DESCRICAO_COMISSAO, "ID_TIPO_COMISSAO", "DESCRICAO_TIPO_COMISSAO");
}

void TF_Entidade2_AssessorPecuario::DBEdit2Exit(QObject*) {
    Descreve(SQL_DESCRICAO_FECHAMENTO, "ID_TIPO_FECHAMENTO_COMISSAO", "DESCRICAO_TIPO_FECHAMENTO");
}

// F3 searches also while the search button is disabled.
void TF_Entidade2_AssessorPecuario::DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) sbPesquisaComissaoClick(sender);
}

void TF_Entidade2_AssessorPecuario::DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) SpeedButton1Click(sender);
}

}  // namespace U_Entidade2_AssessorPecuario
