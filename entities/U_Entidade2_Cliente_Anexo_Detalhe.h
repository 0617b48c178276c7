#pragma once
// One attached file of the client: a row of the attachment list, its comment and
// the file, stored as bytes under its base name once the row has been written.
#include "framework/C_DetailGrid5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente_Anexo {
class TF_Entidade2_Cliente_Anexo;
}

namespace U_Entidade2_Cliente_Anexo_Detalhe {

class TF_Entidade2_Cliente_Anexo_Detalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_Entidade2_Cliente_Anexo_Detalhe(U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo& lista);

    ui::DBEdit* DBEdit1;  // comment
    ui::DBEdit* DBEdit2;  // file name
    ui::SpeedButton* SpeedButton1;

    // Writes the row, then stores the chosen file with it.
    void SpeedButton1Click(QObject* sender);
    void FormClose(QObject* sender, ui::CloseAction& action) override;

private:
    U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo& lista_;
};

}  // namespace U_Entidade2_Cliente_Anexo_Detalhe
