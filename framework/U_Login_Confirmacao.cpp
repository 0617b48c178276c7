#include "framework/U_Login_Confirmacao.h"

#include "framework/U_ConexaoPropria.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"

namespace U_Login_Confirmacao {

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

namespace {

// The prompt over the two fields, each field's label before it.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Telas::Botao("B_OK", "&OK"),
        Telas::Botao("B_Cancela", "&Cancela"),
        {.name = "Label1", .kind = ui::Kind::Label, .caption = "Digite o nome do usuário e a senha"},
        {.name = "pnlCampos", .kind = ui::Kind::Panel, .fieldColumns = 2},
        {.name = "Label2", .kind = ui::Kind::Label, .parent = "pnlCampos", .caption = "Usuário"},
        {.name = "Usuario", .kind = ui::Kind::Edit, .parent = "pnlCampos", .width = 20},
        {.name = "Label3", .kind = ui::Kind::Label, .parent = "pnlCampos", .caption = "Senha", .newRow = true},
        {.name = "Senha", .kind = ui::Kind::Edit, .parent = "pnlCampos", .width = 20},
    };
    return t;
}

}  // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(QObject* owner)
    : TF_Global_Form5(owner, "TF_Login_Confirmacao"),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Ok1(PopupMenu1->Add(QStringLiteral("Ok1"), QStringLiteral("Ok"), QStringLiteral("Enter"))),
      Cancel1(PopupMenu1->Add(QStringLiteral("Cancel1"), QStringLiteral("Cancel"), QStringLiteral("Esc"))) {
    setObjectName(QStringLiteral("F_Login_Confirmacao"));
    SetCaption(QStringLiteral("Login"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Query1.SetName(QStringLiteral("Query1"));
    Query1.SQL().SetText(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
    Tela.Monta(Componentes());
    B_OK = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_OK"));
    B_Cancela = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Cancela"));
    Label1 = Tela.Construtor().Get<ui::Label>(QStringLiteral("Label1"));
    Label2 = Tela.Construtor().Get<ui::Label>(QStringLiteral("Label2"));
    Label3 = Tela.Construtor().Get<ui::Label>(QStringLiteral("Label3"));
    Usuario = Tela.Construtor().Get<ui::Edit>(QStringLiteral("Usuario"));
    Senha = Tela.Construtor().Get<ui::Edit>(QStringLiteral("Senha"));
    Usuario->SetCharCase(ui::CharCase::UpperCase);
    Senha->SetCharCase(ui::CharCase::LowerCase);
    Senha->SetPasswordChar(u'*');
    SetPopupMenu(PopupMenu1);

    OnShow = [this](QObject* s) { FormShow(s); };
    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnClose = [this](QObject* s, ui::CloseAction& a) { FormClose(s, a); };
    Usuario->OnExit = [this](QObject* s) { UsuarioExit(s); };
    Usuario->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { UsuarioKeyDown(s, k, m); };
    Senha->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { SenhaKeyDown(s, k, m); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    Cancel1->OnClick = [this](QObject* s) { BitBtn2Click(s); };
    // The form's menu sees Enter before the password field does: it confirms.
    Ok1->OnClick = [this](QObject*) { B_OK->Click(); };
    Tela.Conclui();
    Created();
}

void TF_Login_Confirmacao::FormShow(QObject*) {
    if (U_DataModule_Library::DataModule_Library)
        Query1.SetDatabaseName(U_DataModule_Library::DataModule_Library->Sessao, QStringLiteral("Data_Base"));
    Query1.Close();
    Query1.Open();
}

void TF_Login_Confirmacao::FormActivate(QObject*) { Usuario->SetText(U_TARVO::UsuarioAtual()); }

// The password is not kept once the dialog closes.
void TF_Login_Confirmacao::FormClose(QObject*, ui::CloseAction&) {
    Database_Login.Close();
    Senha->SetText(QString());
}

void TF_Login_Confirmacao::UsuarioExit(QObject*) { Usuario->SetText(Usuario->Text().toUpper()); }

void TF_Login_Confirmacao::UsuarioKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) B_Cancela->Click();
}

void TF_Login_Confirmacao::SenhaKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) B_OK->Click();
    else if (key == Qt::Key_Escape) B_Cancela->Click();
}

bool TF_Login_Confirmacao::Prova(const QString& usuario, const QString& senha) {
    try {
        if (!Query1.Active()) Query1.Open();
        db::Database& compartilhado = Query1.GetDatabase();
        const QString arquivo = compartilhado.GetConnection().Path();
        Database_Login.Close();
        // An in-memory database cannot be reached from a second connection.
        if (arquivo.isEmpty() || arquivo == u":memory:") return false;
        QStringList parametros;
        for (const QString& linha : compartilhado.Params().ToStringList())
            if (linha.section(u'=', 0, 0).trimmed().toUpper() != u"PASSWORD") parametros << linha;
        Database_Login.SetParams(parametros);
        Database_Login.Open(U_ConexaoPropria::AbreComoUsuario(arquivo, usuario, senha));
        return Database_Login.Connected();
    } catch (const std::exception&) {
        // Every reason ends in the same answer to the user.
        Database_Login.Close();
        return false;
    }
}

void TF_Login_Confirmacao::B_OKClick(QObject*) {
    if (Prova(Usuario->Text(), Senha->Text())) {
        current_user = Usuario->Text();
        conectou = true;
        Close();
        return;
    }
    conectou = false;
    ui::MessageDlg(QStringLiteral("Senha e usuário não combinam !"), ui::MsgDlgType::Error, ui::mbOK);
    Senha->SetFocus();
}

void TF_Login_Confirmacao::B_CancelaClick(QObject*) {
    Close();
    conectou = false;
    Close();
}

void TF_Login_Confirmacao::BitBtn2Click(QObject*) {
    conectou = false;
    Close();
}

bool permiteClienteDevRomaneio() {
    if (!F_Login_Confirmacao || !U_DataModule_Library::DataModule_Library) return false;
    db::Query q(U_DataModule_Library::DataModule_Library->Sessao, QStringLiteral("Data_Base"));
    q.SQL().Assign({QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO"), QStringLiteral("  FROM TARVO_RH.FUNCIONARIO"),
                    QStringLiteral(" WHERE USERNAME = :USUARIO")});
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(F_Login_Confirmacao->Usuario->Text());
    q.Open();
    return !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
}

}  // namespace U_Login_Confirmacao
