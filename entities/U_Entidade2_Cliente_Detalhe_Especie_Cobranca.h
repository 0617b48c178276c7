#pragma once
// One billing kind the client may pay by, a row of the client form's
// Q_Especie_Cobranca: the kind (F3: every kind), its description and kind text,
// and whether it is the client's default. The client form creates one for each
// "Adiciona" or "Modifica" of its list.
#include "entities/U_Entidade2_Cliente_DetalheCobranca.h"

namespace U_Entidade2_Cliente_Detalhe_Especie_Cobranca {

class TF_Entidade2_Cliente_Detalhe_Especie_Cobranca : public U_Entidade2_Cliente_DetalheCobranca::TF_DetalheCobranca {
public:
    // fonte: the client form's data source of the billing kinds.
    TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(db::DataSource& fonte, QObject* owner = nullptr);

    ui::SpeedButton* b_especie;

    void b_especieClick(QObject* sender);
    // The kind's description and kind text, both empty for an unknown kind.
    void DBEdit3Exit(QObject* sender) override;
};

}  // namespace U_Entidade2_Cliente_Detalhe_Especie_Cobranca
