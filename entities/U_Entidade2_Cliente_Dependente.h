#pragma once
// One dependant of the client: a row of the client form's Q_Dependentes. Its CPF
// is checked when the installation validates CPF/CNPJ; "&Sair" on a dependant
// being changed saves it. Made once with the client form.
#include "framework/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}

namespace U_Entidade2_Cliente_Dependente {

class TF_Entidade2_Cliente_Dependente : public C_DetailGrid2::TF_DetailGrid2 {
public:
    explicit TF_Entidade2_Cliente_Dependente(U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente);

    ui::DBEdit* DBEdit1;  // name
    ui::DBDateEdit* DBDateEdit1;
    ui::DBEdit* DBEdit2;  // RG
    ui::DBEdit* DBEdit3;  // CPF
    ui::DBRadioGroup* rgSexo;
    ui::DBComboBox* cbGrauParentesco;
    ui::DBRadioGroup* rgSituacao;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    // A dependant being changed is saved and the form closes; else it closes.
    void B_SairClick(QObject* sender) override;
    void DBEdit3Exit(QObject* sender);

private:
    U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente_;
};

}  // namespace U_Entidade2_Cliente_Dependente
