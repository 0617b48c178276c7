#pragma once
// One debt-clearance certificate of the client: a row of the client form's
// qryCND, edited through the record base alone. Made once with the client form.
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente_CND {

class TF_Entidade2_Cliente_CND : public C_DetailGrid5::TF_DetailGrid5 {
public:
    TF_Entidade2_Cliente_CND(QObject* owner, db::DataSource& certidoes);

    ui::DBEdit* edtCodigo;
    ui::DBEdit* edtNumero;
    ui::DBEdit* edtProtocolo;
    ui::DBDateEdit* edtDataValidade;
};

}  // namespace U_Entidade2_Cliente_CND
