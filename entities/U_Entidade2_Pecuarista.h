#pragma once
// The rancher role of an entity: its TARVO_PEC.PECUARISTA row with the tax
// document (label and mask by the entity's legal form and the company's country),
// a second company tax id, the social-security indicator of the acquisition, the
// Funrural withholding, the legal person type and a reserved range of slaughter
// lots; and the legal processes that suspend the contribution. The form opens in
// edit or insert state, so closing it always asks. The master record also drives
// it unseen when a rancher's document changes.
#include "entities/U_Entidade2_Papel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Pecuarista {

class TF_Entidade2_Pecuarista;

// The open rancher form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_Pecuarista* F_Entidade2_Pecuarista;
// The entity as the last save took it.
extern U_Entidade2_Detalhe::TEntidade Entidade;

// Registers the form as the rancher role's form of the master record.
void RegistraFormulario();

class TF_Entidade2_Pecuarista : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid5::TF_DetailGrid5>,
                                public U_Entidade2_Detalhe::IFormularioPecuarista {
public:
    explicit TF_Entidade2_Pecuarista(QObject* owner = nullptr);

    db::Query& Q_Pecuarista;
    db::UpdateSQL& Upd_Pecuarista;
    db::DataSource& DS_Pecuarista;
    db::Query Q_Previdencia;
    db::DataSource DS_Previdencia;
    db::Query Q_Processos;
    db::UpdateSQL upd_Processos{QStringLiteral("upd_Processos")};
    db::DataSource DS_Processos;

    ui::DBEdit* DBEdit1;
    ui::Label* lblCPF_CNPJ;
    ui::DBEdit* DBdtCNPJ;
    ui::DBCheckBox* DBCheckBox1;
    ui::DBRadioGroup* cxDBRGpFunrural;
    ui::DBEdit* DBEFunrural;
    ui::GroupBox* pnlLoteAbate;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton2;

    // The text of the last process search and its result.
    QString SQL;
    db::Value Result;

    db::DataSet& RegistroPecuarista() override { return Q_Pecuarista; }

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // The incidence group and the rate by "Destaca Funrural": a rate is typed only
    // on the payroll base.
    void habilitaFunrural(bool status);
    void Q_PecuaristaAfterOpen(db::DataSet& dataSet);
    void Q_PecuaristaAfterInsert(db::DataSet& dataSet);
    void Q_PecuaristaBeforePost(db::DataSet& dataSet);
    void DBCheckBox1Click(QObject* sender);
    void cxDBRGpFunruralClick(QObject* sender);
    // Adds a process not yet linked to the rancher; removes the current one.
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void Q_ProcessosAfterInsert(db::DataSet& dataSet);
    void Q_ProcessosBeforePost(db::DataSet& dataSet);

protected:
    void PreparaExibicao() override;

private:
    bool LotesReservados() const;
    void ReabreProcessos();
};

}  // namespace U_Entidade2_Pecuarista
