#pragma once
// Asks a user name and password and proves them by logging in on a second
// connection to the same database, through the server's own log-in; a screen
// uses it before a sensitive operation and then checks that user's rights
// itself. The library's own connection is never touched. The password goes only
// to the log-in call: it is not shown, not kept in the dialog's state or in any
// parameter list, and not written anywhere.
#include <QString>
#include <memory>

#include "framework/C_Global_Form5.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace U_Login_Confirmacao {

class TF_Login_Confirmacao : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TF_Login_Confirmacao(QObject* owner = nullptr);

    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Edit* Usuario;
    ui::Edit* Senha;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Ok1;
    ui::MenuItem* Cancel1;
    db::Query Query1;
    db::Database Database_Login{QStringLiteral("Database_Senha")};

    bool conectou = false;
    QString current_user;
    QString codigo_user;

    void FormShow(QObject* sender);
    void FormActivate(QObject* sender);
    void FormClose(QObject* sender, ui::CloseAction& action);
    void UsuarioExit(QObject* sender);
    void UsuarioKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void SenhaKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void BitBtn2Click(QObject* sender);

private:
    // Logs in on a connection of its own to the shared connection's database;
    // false for any failure (wrong password, unknown user, no reachable file).
    bool Prova(const QString& usuario, const QString& senha);
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;

// Whether the user who confirmed in F_Login_Confirmacao may name a client on a
// return of a load list.
bool permiteClienteDevRomaneio();

}  // namespace U_Login_Confirmacao
