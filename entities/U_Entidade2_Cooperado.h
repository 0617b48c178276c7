#pragma once
// The cooperative-member role of an entity: its TARVO_COOP.COOPERADO row with the
// admission and leaving dates, how the member is paid (the bank controls show
// only for a bank deposit or "NPR"), the payee, the ledger account (typed by its
// number, stored by its internal code, only a last-level account), the
// share-capital quota and the registration book entry.
#include "entities/U_Entidade2_Papel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cooperado {

class TF_Entidade2_Cooperado;

// The open member form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_Cooperado* F_Entidade2_Cooperado;
// The entity as the last save took it.
extern U_Entidade2_Detalhe::TEntidade Entidade;

// Registers the form as the cooperative-member role's form of the master record.
void RegistraFormulario();

class TF_Entidade2_Cooperado : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2> {
public:
    explicit TF_Entidade2_Cooperado(QObject* owner = nullptr);

    db::Query& QryCooperado;
    db::UpdateSQL& UpdQryCooperado;
    db::DataSource& DsCooperado;

    ui::DBRadioGroup* AdrockDBRadioGroup1;
    ui::DBEdit* DBEdit2;
    ui::SpeedButton* b_banco;
    ui::DBEdit* DBEdit19;
    ui::SpeedButton* b_conta;
    ui::Panel* pnlBanco;

    // The text of the last search and its result.
    QString SQL;
    db::Value Result;

    // The payment-form rule: the bank controls for a deposit or "NPR"; otherwise
    // hidden, and cleared while the row is edited.
    void AdrockDBRadioGroup1Click(QObject* sender);
    void b_bancoClick(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void b_contaClick(QObject* sender);
    void DBEdit19Exit(QObject* sender);
    void DBEdit19KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void QryCooperadoAfterInsert(db::DataSet& dataSet);
    void QryCooperadoBeforePost(db::DataSet& dataSet);

protected:
    void PreparaExibicao() override;

private:
    // The search of a look-up; the chosen value goes into the row, then `saida` runs.
    void Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo, bool comoNumero,
                  void (TF_Entidade2_Cooperado::*saida)(QObject*));
};

}  // namespace U_Entidade2_Cooperado
