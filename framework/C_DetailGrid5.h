#pragma once
// The newer record-form base. A list or a parent form hands it one of its cached
// queries and calls NovoRegistro, AlteraRegistro, ConsultaRegistro or
// ExcluiRegistro; each returns when the user has closed the form. Every save and
// delete runs in the transaction of the shared connection (one is started when
// none is active, and the commit takes whatever that connection holds, also a
// transaction the caller had started). A user without update rights gets the
// form locked: only Sair stays usable, and closing asks nothing. The questions
// follow the library's active language.
#include <memory>

#include "framework/C_DetailGridBase.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"

namespace C_DetailGrid5 {

class TF_DetailGrid5 : public C_DetailGridBase::TF_DetailGridBase {
public:
    explicit TF_DetailGrid5(QObject* owner = nullptr);
    ~TF_DetailGrid5() override;

    // IDS_0 the delete question, IDS_1 the close question.
    ui::Translation* siLang_F_DetailGrid5;
    ui::ToolSeparator* Template_Separator1;
    ui::ToolSeparator* Template_Separator2;

    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);
    // Asks when Pergunta, else takes Retorno as the answer; deletes on Yes (6).
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno);
    void Novo();
    void Grava();
    // Runs the pending exit step of the active control once before a save: the
    // OnExit of a data-aware edit is called here (detached while the control is
    // cleared, so it runs once), any other control's runs as the focus leaves it.
    void ExecutaOnExit();
    // Title click of a subclass's grids: sorts the grid's query by the column.
    void CliqueTitulo(ui::GridColumn& Column);

    virtual void B_NovoClick(QObject* sender);
    virtual void B_GravaClick(QObject* sender);
    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormClose(QObject* sender, ui::CloseAction& action);

protected:
    TF_DetailGrid5(QObject* owner, const char* className);
};

}  // namespace C_DetailGrid5
