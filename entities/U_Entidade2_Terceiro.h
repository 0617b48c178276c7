#pragma once
// The other-party role of an entity: an outside person who is not an employee (a
// hired driver, a vehicle owner), kept as a TARVO_RH.FUNCIONARIO row of type
// "TR" beside the employees. The form edits the first such row of the entity
// (the undismissed one first), its personal, document, bank and insurance data,
// lists its dependants and company links, and shows its transport blocking
// history. Every post of the row commits the shared transaction.
#include <functional>
#include <memory>

#include "entities/U_Entidade2_Papel.h"
#include "entities/U_Entidade2_Pessoal.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace U_Entidade2_Terceiro {

class TF_Entidade2_Terceiro;

// The open other-party form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_Terceiro* F_Entidade2_Terceiro;
// The entity as the last save took it.
extern U_Entidade2_Detalhe::TEntidade Entidade;

// Registers the form as the other-party role's form of the master record.
void RegistraFormulario();

// A code look-up of the form: its edit, search and description.
struct TConsultaCodigo;

class TF_Entidade2_Terceiro : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2> {
public:
    explicit TF_Entidade2_Terceiro(QObject* owner = nullptr);
    ~TF_Entidade2_Terceiro() override;

    db::Query& qryFuncionario;
    db::UpdateSQL& usqlFuncionario;
    db::DataSource& dsFuncionario;
    std::unique_ptr<db::Query> qryFuncEmpresa, qryExcFuncEmpresa, qryFuncDependente, qryExcFuncDependente,
        Q_Historico, qryTipoDeficiencia;
    db::DataSource dsFuncEmpresa, dsFuncDependente, dsHistorico, dsTipoDeficiencia;

    ui::PageControl* PageControl3;
    ui::TabSheet* tsDadosPessoais;
    ui::DBEdit* dbeEmpresa;
    ui::SpeedButton* sbEmpresa;
    ui::DBEdit* dbeReferencia;
    ui::SpeedButton* SpeedButton2;
    ui::DBEdit* DBEdit28;  // PIS
    ui::DBCheckBox* DBCheckBox56;
    ui::DBLookupComboBox* dblTipoDeficiencia;
    ui::SpeedButton *SpeedButton21, *SpeedButton23, *SpeedButton22;  // dependants: add, change, delete
    ui::SpeedButton *sbAddEmpresa, *sbExcEmpresa;                     // company links: add, delete
    ui::DBGrid *DBGrid1, *grdHistorico;

    // The text of the last search and its result.
    QString SQL;
    db::Value Result;

    // Opens the dependants or the company-link sub-form for a new (true) or the
    // current row; none until those sub-forms are registered.
    std::function<void(bool novo)> AbreDependente, AbreEmpresa;

    // The role row also takes the entity's name before it is applied.
    bool GravaDados() override;

    void AtualizaGridDependente(int CSeq);
    void AtualizaGridEmpresa(int CSeq);

    void qryFuncionarioAfterInsert(db::DataSet& d);
    void qryFuncionarioBeforePost(db::DataSet& d);
    void qryFuncionarioAfterPost(db::DataSet& d);
    void qryFuncionarioUpdateError(db::DataSet& d, const std::exception& e, db::UpdateKind k, db::UpdateAction& a);
    void dbeEmpresaExit(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void DBEdit28Exit(QObject* sender);
    void DBCheckBox56Click(QObject* sender);
    void PageControl3Change(QObject* sender);
    void SpeedButton21Click(QObject* sender);
    void SpeedButton23Click(QObject* sender);
    void SpeedButton22Click(QObject* sender);
    void sbAddEmpresaClick(QObject* sender);
    void sbExcEmpresaClick(QObject* sender);
    // A code's search button or F3: the chosen code goes into the row.
    void Pesquisa(const TConsultaCodigo& c);
    // A code's edit left: its description follows.
    void SaidaCodigo(const TConsultaCodigo& c);

protected:
    void PreparaExibicao() override;
    bool PermiteGravar() const override;

private:
    void LigaConsultas();
    void LigaControles();
    // The save-first step of the dependants and company links: false stops.
    bool GravaAntes();
    void Legenda(const QString& texto);
    // The current row's list query reopened, placed on `chave` = CSeq or the last row.
    void Reabre(db::Query& q, const char* chave, int CSeq);
    void Exclui(db::Query& lista, db::Query& exclusao, const QString& nome, const char* chave);
    void Recusa(const U_Entidade2_Pessoal::TRecusa& r);
};

}  // namespace U_Entidade2_Terceiro
