#pragma once
// One billing instruction of the client, a row of the client form's
// Q_Instrucao_Cliente: the instruction (F3: every instruction), its description
// and the complement, which an instruction of complement kind "V" does not take.
// The client form creates one for each "Adiciona" or "Modifica" of its list.
#include "entities/U_Entidade2_Cliente_DetalheCobranca.h"

namespace U_Entidade2_Cliente_Itens_Instrucao_Cobranca {

class TF_Entidade2_Cliente_Itens_Instrucao_Cobranca : public U_Entidade2_Cliente_DetalheCobranca::TF_DetalheCobranca {
public:
    // fonte: the client form's data source of the billing instructions.
    TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(db::DataSource& fonte, QObject* owner = nullptr);

    ui::SpeedButton* b_familia;
    ui::DBEdit* DBEdit5;

    void b_familiaClick(QObject* sender);
    // The instruction's description; the complement locked for kind "V".
    void DBEdit3Exit(QObject* sender) override;
};

}  // namespace U_Entidade2_Cliente_Itens_Instrucao_Cobranca
