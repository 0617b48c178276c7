#pragma once
// The borderless message window of label reading: a text and "&OK", or a
// question with "&Sim" and "&Não" (Esc answers "&Não"). Each showing plays the
// installation's error sound (a WAV file), or the system's beep when there is
// none, so that the operator at the reader hears the refusal.
#include "framework/Telas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace U_ImpressaoEtiquetasMensagem {

class TF_ImpressaoEtiquetasMensagem : public ui::Form {
    Telas::TTela Tela{*this};

public:
    explicit TF_ImpressaoEtiquetasMensagem(QObject* owner = nullptr);

    // 6 "&Sim", 7 "&Não", 1 "&OK".
    int resultado = 0;
    bool montagem_pallet = false;

    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton3;
    ui::SpeedButton* SpeedButton1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* N1;

    // The text, with only "&OK" shown.
    void Mensagem(const QString& texto);

    void FormShow(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton1Click(QObject* sender);
};

}  // namespace U_ImpressaoEtiquetasMensagem
