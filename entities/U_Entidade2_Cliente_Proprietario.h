#pragma once
// One owner (partner) of the client with its share: a row of the client form's
// Q_Entidade2_Proprietario. The client form checks the row before it is posted:
// the CPF/CNPJ typed here, the entity's own number, the shares' total and the
// partner's other clients. The form keeps the share last left in its edit and the
// document checkers those checks use. Made once with the client form.
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DocumentChecks.h"

namespace U_Entidade2_Cliente_Proprietario {

class TF_Entidade2_Cliente_Proprietario : public C_DetailGrid2::TF_DetailGrid2 {
public:
    TF_Entidade2_Cliente_Proprietario(QObject* owner, db::DataSource& proprietarios);

    ui::DBEdit* DBEdit2;      // name
    ui::DBEdit* DBEdit3;      // CPF/CNPJ, typed without formatting
    ui::DBEdit* DBEdit1;      // share
    ui::DBDateEdit* DBDateEdit1;
    ui::TCheckCPF* CheckCPF1;
    ui::TCheckCGC* CheckCGC1;
    // The share last left in its edit.
    double percentual = 0;

    void FormShow(QObject* sender) override;
    void DBEdit1Exit(QObject* sender);
};

}  // namespace U_Entidade2_Cliente_Proprietario
