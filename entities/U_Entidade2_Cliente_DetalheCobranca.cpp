/*
 * Carries the behaviour shared by forms that edit one row of another form's list. A derived form
 * passes the list's data source to the constructor and then calls Monta, which attaches the
 * handlers. Saves go through Grava, whether started by a button or by the question on closing.
 */
#include "entities/U_Entidade2_Cliente_DetalheCobranca.h"

#include "entities/U_Entidade2_Cliente_Listas.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_DetalheCobranca {

TF_DetalheCobranca::TF_DetalheCobranca(QObject* owner, const char* className, const char* nomeFonte,
                                       db::DataSource& fonte)
    : TF_DetailGrid2(owner, className), fonte_(fonte) {
    Tela.Construtor().Source(QString::fromLatin1(nomeFonte), &fonte);
}

void TF_DetalheCobranca::Monta(const ui::FormTable& tabela, const char* busca) {
    Tela.Monta(tabela);
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    auto* botao = Find<ui::SpeedButton>(QString::fromLatin1(busca));
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    // The button is captured by value because the local pointer is gone once Monta returns.
    DBEdit3->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && botao->Enabled()) botao->Click();
    };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

bool TF_DetalheCobranca::Editando() const {
    const db::DataSet& d = Lista();
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

db::DataSet& TF_DetalheCobranca::Lista() const { return *fonte_.GetDataSet(); }

void TF_DetalheCobranca::Escolhe(const char* campo, const db::Value& codigo) {
    if (codigo.IsNull()) return;
    if (!Editando()) Lista().Edit();
    Lista().FieldByName(QString::fromLatin1(campo)).SetValue(codigo);
    DBEdit3Exit(DBEdit3);
}

// The row goes into the open transaction; the list keeps no pending change.
void TF_DetalheCobranca::Grava() {
    // The exit steps run before the row is handed over, so an exception from a check stops the
    // save.
    ExecutaOnExit();
    U_Entidade2_Cliente_Listas::GravaLinha(Tabela());
}

void TF_DetalheCobranca::B_NovoClick(QObject*) {
    if (Editando()) Grava();
    Tabela().Insert();
}

void TF_DetalheCobranca::B_GravaClick(QObject*) {
    // An exception from Grava skips the modal result, so the form stays open.
    Grava();
    SetModalResult(ui::mrOk);
}

void TF_DetalheCobranca::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_DetalheCobranca::FormShow(QObject* sender) {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(sender);
}

void TF_DetalheCobranca::FormCloseQuery(QObject*, bool& canClose) {
    // A row not being edited closes without a question.
    if (!MainTable || !Editando()) return;
    switch (ui::MessageDlgCaption(QStringLiteral("Mensagem"), QStringLiteral("Deseja gravar os dados?"),
                                  ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                Grava();
            } catch (...) {
                // The exception ends here; a failed save only keeps the form open.
                canClose = false;
            }
            break;
        case ui::mrNo: break;
        default: canClose = false; break;
    }
}

}  // namespace U_Entidade2_Cliente_DetalheCobranca
