#pragma once
// The record form of a price-table type: its description and the flags a user
// may set here. The approval level and the permission flag are kept elsewhere.
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"

namespace U_Tipo_Tabela_Detalhe {

class TF_Tipo_Tabela_Detalhe : public C_DetailGrid2::TF_DetailGrid2 {
public:
    // fonte: the list's rows, edited in place.
    TF_Tipo_Tabela_Detalhe(QObject* owner, db::DataSource& fonte);

    ui::DBEdit* DBE_Descricao;

    void FormShow(QObject* sender) override;
};

}  // namespace U_Tipo_Tabela_Detalhe
