#pragma once
// One order category the client may use, a row of the client form's
// Q_Categoria_Pedido_Cliente: the category (F3: the active categories the client
// has not got yet), its description and whether it is the client's default. The
// client form creates one for each action of its list and releases it after.
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_ClienteCateg {

class TF_Entidade2_ClienteCateg : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // fonte: the client form's data source of the order categories.
    explicit TF_Entidade2_ClienteCateg(db::DataSource& fonte, QObject* owner = nullptr);

    ui::DBEdit* dbSequencialCateg;
    ui::SpeedButton* psqCategoria;
    ui::DBCheckBox* cbDefault;

    void FormShow(QObject* sender) override;
    // The description of the active category of that code (empty for none).
    void dbSequencialCategExit(QObject* sender);
    void psqCategoriaClick(QObject* sender);

private:
    db::DataSet& Categorias() const;
    db::DataSource& fonte_;
};

}  // namespace U_Entidade2_ClienteCateg
