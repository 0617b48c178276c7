/*
 * Edits one credit document row of the client and checks that its type fits the client's cadastre
 * type. A type is typed in DBEdit1 or picked from a search, and both ways end in DBEdit1Exit,
 * which looks the type up through Tipo and either fills the description or refuses the value.
 * B_GravaClick repeats the lookup for a new row to work out the due date before the base class
 * saves. The client's code and cadastre type are fetched through the two functions in cliente_ at
 * each use, so one form can serve whichever client is current.
 */
#include "entities/U_Entidade2_Cliente_Documento_Credito.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace U_Entidade2_Cliente_Documento_Credito {

namespace {

constexpr const char* kDS = "DS_Documentacao";

// NOT EXISTS drops the types this client already has a document for, so the search does not offer
// a duplicate. The click handler sets ID_TIPO_CADASTRO and CLIENTE; the third parameter,
// WordSearch, is left to the search form, whose WordSearch mode is turned on for it.
const char* SQL_PESQUISA = R"(SELECT /*PRG#4358*/ T.DESCRICAO "Descrição", T.ID_TIPO_CADASTRO_DOCUMENTO "Código"
  FROM TARVO_FIN.TIPO_CADASTRO_DOCUMENTO T
 WHERE T.ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO
   AND NOT EXISTS (SELECT 1 FROM TARVO_FIN.CLIENTE_DOCUMENTOS D
                    WHERE D.CODIGO_CLIENTE = :CLIENTE
                      AND D.ID_TIPO_CADASTRO_DOCUMENTO = T.ID_TIPO_CADASTRO_DOCUMENTO)
   AND T.DESCRICAO LIKE :WordSearch
 ORDER BY T.ID_TIPO_CADASTRO_DOCUMENTO)";

// A type that exists under another cadastre type returns no row, which callers read as "does not
// belong". NVL makes a missing delivery term 0 days, so the due date is then the present moment.
const char* SQL_TIPO = R"(SELECT /*PRG#4358*/ T.DESCRICAO, NVL(T.PRAZO_ENTREGA, 0) PRAZO_ENTREGA
  FROM TARVO_FIN.TIPO_CADASTRO_DOCUMENTO T
 WHERE T.ID_TIPO_CADASTRO_DOCUMENTO = :ID_TIPO_CADASTRO_DOCUMENTO
   AND T.ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO)";

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlDocumento", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit1", .kind = Kind::DBEdit, .parent = "pnlDocumento", .caption = "Documento", .source = kDS,
         .field = "ID_TIPO_CADASTRO_DOCUMENTO", .width = 8},
        {.name = "b_documento", .kind = Kind::SpeedButton, .parent = "pnlDocumento", .caption = "...",
         .hint = "Pesquisa Documento"},
        {.name = "DBText1", .kind = Kind::DBText, .parent = "pnlDocumento", .source = kDS, .field = "DESCRICAO",
         .width = 40},
    };
    return t;
}

// The type of that id under the client's cadastre type, if there is one (its
// description and its delivery term in days).
std::unique_ptr<db::Query> Tipo(const db::Value& tipo, const db::Value& tipoCadastro) {
    // The query comes back already open and owned by the caller; callers test IsEmpty before
    // reading column 0 (description) or 1 (term).
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(SQL_TIPO));
    q->ParamByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).SetValue(tipo);
    q->ParamByName(QStringLiteral("ID_TIPO_CADASTRO")).SetValue(tipoCadastro);
    q->Open();
    return q;
}

}  // namespace

TF_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(QObject* owner,
                                                                               db::DataSource& documentos,
                                                                               TClienteDocumento cliente)
    : TF_DetailGrid2(owner, "TF_Entidade2_Cliente_Documento_Credito"), cliente_(std::move(cliente)) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Documento_Credito"));
    Tela.Construtor().Source(QString::fromLatin1(kDS), &documentos);
    Tela.Monta(Componentes());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    b_documento = Find<ui::SpeedButton>(QStringLiteral("b_documento"));
    DBText1 = Find<ui::DBText>(QStringLiteral("DBText1"));
    SetCaption(QStringLiteral("Cliente - Documento Crédito"));
    Tela.Conclui();
    // A new record can be asked for through the button or the menu item, so both are hidden and
    // disabled.
    B_Novo->SetVisible(false);
    B_Novo->SetEnabled(false);
    Novo1->SetVisible(false);
    Novo1->SetEnabled(false);
    b_documento->OnClick = [this](QObject* s) { b_documentoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    Created();
}

void TF_Entidade2_Cliente_Documento_Credito::FormShow(QObject* sender) {
    // Set ahead of the base class's FormShow so that it is already in place when that code runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
}

void TF_Entidade2_Cliente_Documento_Credito::DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_documentoClick(sender);
}

void TF_Entidade2_Cliente_Documento_Credito::b_documentoClick(QObject* sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().SetText(QString::fromUtf8(SQL_PESQUISA));
    p.Query.ParamByName(QStringLiteral("ID_TIPO_CADASTRO")).SetValue(cliente_.tipoCadastro());
    p.Query.ParamByName(QStringLiteral("CLIENTE")).SetValue(cliente_.codigo());
    // The code is the second column of SQL_PESQUISA, after the description.
    p.ResultField = 2;
    p.WordSearch = true;
    const db::Value tipo = p.Open();
    // A null result means nothing was chosen: the row is neither put into edit nor changed.
    if (tipo.IsNull()) return;
    db::DataSet& documento = Tabela();
    if (!EmEdicao()) documento.Edit();
    documento.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).SetValue(tipo);
    // Setting the field from code is not the same as leaving the edit, so the exit step is called
    // directly to check the type and fill in DESCRICAO.
    DBEdit1Exit(sender);
}

void TF_Entidade2_Cliente_Documento_Credito::DBEdit1Exit(QObject*) {
    db::DataSet& documento = Tabela();
    const db::Value tipo = documento.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).Value();
    const auto q = Tipo(tipo, cliente_.tipoCadastro());
    // A null type matches nothing in SQL, so it is refused with the same message as a type from
    // another cadastre type.
    if (tipo.IsNull() || q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Este documento não pertence ao tipo de cadastro informado no cliente !"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        // The line below reads the query's first row, so the code relies on SilentAbort leaving
        // the handler here when there is none.
        SilentAbort();
    }
    // The check above runs in any state, but the description is written only while the row is
    // being edited.
    if (EmEdicao()) documento.FieldByName(QStringLiteral("DESCRICAO")).SetValue(q->Fields(0).Value());
}

// A new document falls due the type's delivery term after the server's present
// time; a document already filed keeps its due date.
void TF_Entidade2_Cliente_Documento_Credito::B_GravaClick(QObject* sender) {
    db::DataSet& documento = Tabela();
    // Only an insert gets a due date here; saving a change to an existing row goes straight to the
    // base class.
    if (documento.State() == db::DataSetState::Insert) {
        const auto q = Tipo(documento.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).Value(),
                            cliente_.tipoCadastro());
        // For example, a term of 30 gives the server's present time plus 30 days at the same time
        // of day, and a term of 0 gives that time itself.
        if (!q->IsEmpty())
            documento.FieldByName(QStringLiteral("DATA_VENCIMENTO"))
                .SetAsDateTime(U_TARVO::DataHoraServidor().addDays(q->Fields(1).AsInteger()));
    }
    // The base class saves last, so that the due date is already in the row it writes.
    TF_DetailGrid2::B_GravaClick(sender);
}

}  // namespace U_Entidade2_Cliente_Documento_Credito
