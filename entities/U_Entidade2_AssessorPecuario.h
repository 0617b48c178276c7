#pragma once
// The livestock-adviser role of an entity: the one TARVO_PEC.ASSESSOR_PECUARIO row
// of the entity open in the master record, with the commission type and the
// commission closing kind that apply to it. The form always opens in edit or
// insert state (an entity without an adviser row gets a new one at show), so
// closing it always asks.
#include "entities/U_Entidade2_Papel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_AssessorPecuario {

class TF_Entidade2_AssessorPecuario;

// The open adviser form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_AssessorPecuario* F_Entidade2_AssessorPecuario;
// The entity as the last save took it.
extern U_Entidade2_Detalhe::TEntidade Entidade;

// Registers the form as the adviser role's form of the master record.
void RegistraFormulario();

class TF_Entidade2_AssessorPecuario : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2> {
public:
    explicit TF_Entidade2_AssessorPecuario(QObject* owner = nullptr);

    db::Query& Q_AssessorPecuario;
    db::UpdateSQL& UPD_Q_AssessorPecurario;
    db::DataSource& DS_Q_AssessorPecurario;

    ui::DBEdit* DBEdit1;
    ui::SpeedButton* sbPesquisaComissao;
    ui::DBEdit* DBEdit2;
    ui::SpeedButton* SpeedButton1;

    // The text of the last search and its result.
    QString SQL;
    db::Value Result;

    void sbPesquisaComissaoClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void Q_AssessorPecuarioAfterInsert(db::DataSet& dataSet);

protected:
    // DBEdit1 first, then the role row into edit (an insert when there is none).
    void PreparaExibicao() override;

private:
    // A code's search: the chosen code goes into the row and its description follows.
    void Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo, void (TF_Entidade2_AssessorPecuario::*saida)(QObject*));
    // The description of a code, empty when there is none.
    void Descreve(const char* sql, const char* codigo, const char* descricao);
};

}  // namespace U_Entidade2_AssessorPecuario
