#pragma once
// The role selection of the entity list: nine boxes, all checked as designed; OK
// narrows the list to the checked roles (each box's role id from the list's role
// query, 0 when unchecked) and reopens it. The dialog stays open after OK.
#include <array>

#include "framework/C_Filter.h"
#include "platform/ui/StdCtrls.h"

namespace db {
class Query;
}

namespace U_Pesquisa_Entidade2 {

class TF_Pesquisa_Entidade2 : public C_Filter::TFilter {
public:
    // `lista` is the list's query, `tipos` its role query (one row, a column per
    // role); both belong to the list, which creates and releases the dialog.
    TF_Pesquisa_Entidade2(QObject* owner, db::Query& lista, db::Query& tipos);

    ui::GroupBox* GroupBox1;
    // CheckBox1 ... CheckBox9, in the order of the list parameters tipo1 ... tipo9.
    std::array<ui::CheckBox*, 9> Caixas{};

    void B_OKClick(QObject* sender) override;

private:
    db::Query& lista_;
    db::Query& tipos_;
};

}  // namespace U_Pesquisa_Entidade2
