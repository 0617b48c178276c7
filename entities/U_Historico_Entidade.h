#pragma once
// The change log of the registry's tables for a period: the host's log rows of
// the seventeen tables whose key is a client code, newest first, with the
// client's entity code. It is not limited to the entity being edited.
#include "framework/C_EntryGrid5.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace U_Historico_Entidade {

class TF_Historico_Entidade : public C_EntryGrid5::TF_EntryGrid5 {
public:
    explicit TF_Historico_Entidade(QObject* owner = nullptr);

    ui::ComboBox* cboTabela;
    ui::DateEdit* dtAlteracaoInicial;
    ui::DateEdit* dtAlteracaoFinal;
    ui::SpeedButton* b_executa;
    ui::DBGrid* DBGrid1;

    // Both dates and the table must be given, the final date not before the
    // initial one; a refusal shows its message, leaves the rows as they were and
    // aborts silently.
    void b_executaClick(QObject* sender);
    void dtAlteracaoFinalExit(QObject* sender);
    void FormShow(QObject* sender) override;
    void FormKeyPress(QObject* sender, QChar& key) override;
};

}  // namespace U_Historico_Entidade
