#pragma once
// The error dialog of the library. Once the library is bound, every exception
// that leaves an event handler of one of its forms (the silent Abort excepted)
// arrives at Translate, which shows the database's wording of it and keeps the
// raw text for the user to copy. Errors of the online accounting ("CTB_ONLINE")
// list the inconsistencies the database recorded instead.
#include <QString>
#include <exception>

#include "framework/Telas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace C_Erro {

class TF_Erro : public ui::Form {
    Telas::TTela Tela{*this};

public:
    explicit TF_Erro(QObject* owner = nullptr);

    ui::Image* Image1;  // the background: the form is white without a picture
    ui::Image* Image2;  // the error icon
    ui::Memo* Memo1;
    ui::SpeedButton* SpeedButton1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Copiarinformaestcnicas1;
    ui::MenuItem* Fechar1;
    // The raw text of the last error shown.
    QString sMensagemTecnica;

    // The application's exception handler.
    void Translate(const std::exception& E);
    void SpeedButton1Click(QObject* sender);
    void Copiarinformaestcnicas1Click(QObject* sender);

    // What the clipboard receives: the message shown and the raw one.
    QString InformacoesTecnicas() const;

private:
    void MostraMensagem(const QString& mensagem);
    // The database's wording of an error; the raw text when the wording itself
    // cannot be had, so the user always learns what failed.
    QString MensagemTraduzida(const QString& mensagem);
    void ListaInconsistencias();
};

// The library's error dialog between start-up and LibExit; null outside.
extern TF_Erro* F_Erro;

}  // namespace C_Erro
