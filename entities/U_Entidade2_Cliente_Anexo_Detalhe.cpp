/*
 * Edits the comment of one attachment and stores a chosen file with it. The form reads and writes
 * the list's MainTable through the list's data source, while the file goes to the database by a
 * separate UPDATE keyed on ID_ANEXO. That UPDATE needs the row to exist, so the row is written
 * first. When the form really closes, the list is read again.
 */
#include "entities/U_Entidade2_Cliente_Anexo_Detalhe.h"

#include "entities/U_Entidade2_Cliente_Anexo.h"
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_PastaTrabalho.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Anexo_Detalhe {

namespace {

constexpr const char* kDS = "DS_MainTable";

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlAnexo", .kind = Kind::Panel, .fieldColumns = 1},
        {.name = "DBEdit1", .kind = Kind::DBEdit, .parent = "pnlAnexo", .caption = "Comentário", .source = kDS,
         .field = "OBSERVACAO", .width = 50},
        {.name = "pnlArquivo", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit2", .kind = Kind::DBEdit, .parent = "pnlArquivo", .caption = "Anexo", .source = kDS,
         .field = "NOME_ANEXO", .width = 40, .readOnly = true},
        {.name = "SpeedButton1", .kind = Kind::SpeedButton, .parent = "pnlArquivo", .caption = "&Anexar Arquivo"},
    };
    return t;
}

}  // namespace

TF_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(
    U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo& lista)
    : TF_DetailGrid5(&lista, "TF_Entidade2_Cliente_Anexo_Detalhe"), lista_(lista) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe"));
    // The form has no data source of its own: it borrows the list's, so the list must outlive it.
    // Registered before Monta, since the controls name it.
    Tela.Construtor().Source(QString::fromLatin1(kDS), lista.DS_MainTable.get());
    Tela.Monta(Componentes());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBEdit1->SetMaxLength(80);
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    SpeedButton1 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    SetCaption(QStringLiteral("Detalhe Anexo"));
    Tela.Conclui();
    FirstTabField = DBEdit1;
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Created();
}

void TF_Entidade2_Cliente_Anexo_Detalhe::SpeedButton1Click(QObject*) {
    // A new row must be in the table before the UPDATE below, which would otherwise match no row.
    // As this comes before the dialog, cancelling the file choice still leaves the comment
    // written.
    Grava();
    db::Query& anexo = Tabela();
    ui::OpenDialog dialogo(this);
    dialogo.Filter = U_Entidade2_Cliente_ListasOcorrencias::FiltroArquivos();
    if (!dialogo.Execute()) return;
    const QByteArray conteudo = U_Entidade2_Cliente_ListasOcorrencias::LeArquivo(dialogo.FileName);
    const QString nome = U_PastaTrabalho::NomeBase(dialogo.FileName);
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("UPDATE /*PRG#4358*/ TARVO_FIN.ANEXO_CLIENTE\n"
                                   "   SET ANEXO = :ANEXO, NOME_ANEXO = :NOME_ANEXO\n WHERE ID_ANEXO = :ID_ANEXO"));
    q.ParamByName(QStringLiteral("ANEXO")).SetValue(db::Value::Blob(conteudo));
    q.ParamByName(QStringLiteral("NOME_ANEXO")).SetAsString(nome);
    // Grava has written the row under this key, so the UPDATE changes just that attachment.
    q.ParamByName(QStringLiteral("ID_ANEXO")).SetValue(anexo.FieldByName(QStringLiteral("ID_ANEXO")).Value());
    q.ExecSQL();
    // The database already holds the name; this puts it into the open row so that DBEdit2 shows
    // it. The list's update statement has no NOME_ANEXO, so posting this edit does not write the
    // name a second time.
    anexo.Edit();
    anexo.FieldByName(QStringLiteral("NOME_ANEXO")).SetAsString(nome);
}

void TF_Entidade2_Cliente_Anexo_Detalhe::FormClose(QObject* sender, ui::CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    // The base class decides first; None means the form stays open, and reopening the list then
    // would pull the row from under the edit.
    if (action == ui::CloseAction::None) return;
    // Closing and opening runs the query again, so the grid shows the rows as the database now
    // holds them.
    lista_.MainTable->Close();
    lista_.MainTable->Open();
}

}  // namespace U_Entidade2_Cliente_Anexo_Detalhe
