#pragma once
// The older record-form base: the record protocol of the newer one with fixed
// Portuguese questions, an always-asked delete, and Novo and Grava as virtual
// operations its subclasses may replace (its own handlers call them through the
// virtual table). The save runs the pending exit step of a focused data-aware edit
// itself.
#include "framework/C_DetailGridBase.h"
#include "platform/ui/Translation.h"

namespace C_DetailGrid2 {

class TF_DetailGrid2 : public C_DetailGridBase::TF_DetailGridBase {
public:
    explicit TF_DetailGrid2(QObject* owner = nullptr);

    // Follows the library's language; this base's own texts are fixed Portuguese.
    ui::Translation* siLang_F_DetailGrid2;
    QPointer<QWidget> CurrentComponent;

    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);
    // Asks "Deseja excluir registro?" and deletes the current row on Yes.
    void ExcluiRegistro(db::Query& MTable);
    virtual void Novo();
    virtual void Grava();
    // Only for a focused data-aware edit: its pending OnExit runs once.
    void ExecutaOnExit();

    virtual void B_NovoClick(QObject* sender);
    virtual void B_GravaClick(QObject* sender);
    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormClose(QObject* sender, ui::CloseAction& action);

protected:
    TF_DetailGrid2(QObject* owner, const char* className);
};

}  // namespace C_DetailGrid2
