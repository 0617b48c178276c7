#pragma once
// Shown before the client role of an entity is opened when other clients already
// have the entity's postal code, address and number: it lists them from the open
// record form and lets the clerk confirm or cancel the client registration, as
// the record form's flag cadastraEnderecoCliente (set before the dialog shows, so
// closing the window confirms).
#include "framework/Telas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente_EnderecoR {

class TF_Entidade2_Cliente_EnderecoR : public ui::Form {
    Telas::TTela Tela{*this};

public:
    explicit TF_Entidade2_Cliente_EnderecoR(QObject* owner = nullptr);

    ui::DBGrid* DBGrid1;
    ui::Button* B_Confirma;
    ui::Button* b_cancelar;

    void B_ConfirmaClick(QObject* sender);
    void b_cancelarClick(QObject* sender);
};

}  // namespace U_Entidade2_Cliente_EnderecoR
