#pragma once
// One credit request of the client: a row of the client form's Q_Limite (its
// controls show DS_Limite). The amount and the client situation asked for are
// typed on a new request only; a request already filed takes only a remark. In an
// agricultural company the simulator turns the amount into a crop's quantity and,
// on a new request, hands an amount back. The client form creates it once and
// drives it through the record protocol.
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente_Solicitacao_Credito {

class TF_Entidade2_Cliente_Solicitacao_Credito : public C_DetailGrid2::TF_DetailGrid2 {
public:
    TF_Entidade2_Cliente_Solicitacao_Credito(QObject* owner, db::DataSource& limite);

    ui::DBText* DBText1;
    ui::DBText* DBText2;
    ui::DBCurrencyEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    ui::SpeedButton* sbPesquisaSituacao;
    ui::Label* Label6;
    ui::Button* b_simulador;
    ui::DBMemo* DBMemo1;

    void FormShow(QObject* sender) override;
    void sbPesquisaSituacaoClick(QObject* sender);
    // The description of the situation typed (none when it is not registered).
    void DBEdit2Exit(QObject* sender);
    void DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void b_simuladorClick(QObject* sender);

private:
    bool Editando() const;
};

}  // namespace U_Entidade2_Cliente_Solicitacao_Credito
