#pragma once
// One sales agent of the client with the agent's visit schedule: a row of the
// client form's Q_ClienteRepresentante (its controls show that list's data
// source). The agent must belong to the client's sales region and must not be
// blocked; the periodicity decides which visit days the link keeps. A link of the
// same agent removed earlier is brought back instead of being entered again.
// The client form creates it once and drives it through the record protocol.
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Value.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente_Agente {

class TF_Entidade2_Cliente_Agente : public C_DetailGrid2::TF_DetailGrid2 {
public:
    TF_Entidade2_Cliente_Agente(QObject* owner, db::DataSource& agentes);

    ui::DBEdit* DBEdit1;
    ui::SpeedButton* b_agente;
    ui::DBText* DBText2;
    ui::DBRadioGroup* AdrockDBRadioGroup1;
    ui::DBEdit* DBEdit2;
    ui::DBEdit* DBEdit3;
    ui::DBEdit* DBEdit4;
    ui::DBEdit* DBEdit5;
    ui::Label* lblDiaSemana;
    ui::DBComboBox* DBComboBox1;
    ui::DBComboBox* DBComboBoxDias2;
    ui::Label* lblDiaMes;
    ui::DBComboBox* DBComboBoxDiaMes;

    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    // The periodicity's text and the day controls it uses.
    void AdrockDBRadioGroup1Click(QObject* sender);
    // The agents of the client's region; the chosen one goes into the link.
    void b_agenteClick(QObject* sender);
    // The agent typed must be one of the client's region and not blocked.
    void DBEdit1Exit(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    // Clears the days the periodicity does not use, in the link and in its row.
    void ValidaVisita();
    void LimpaDadosVisita(const db::Value& dia, const db::Value& dia2, const db::Value& diaMes);

private:
    db::DataSet& Link() const;
    bool Editando() const;
    // The client form's revival of a removed link of the current agent.
    bool Revive();

    // While an exit check runs: the focus it moves fires no second one.
    bool saindo_ = false;
};

}  // namespace U_Entidade2_Cliente_Agente
