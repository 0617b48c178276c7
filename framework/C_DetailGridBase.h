#pragma once
// What the two record-form bases share: the tool bar and menus, the fields of the
// record protocol (the bound MainTable, the user's rights, the read-only lock, the
// commit hooks) and the steps that do not differ between them. TF_DetailGrid2 and
// TF_DetailGrid5 build their own protocol on it.
#include <QPointer>
#include <functional>
#include <memory>

#include "framework/C_Global_Form5.h"
#include "framework/C_ProtocoloRegistro.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

namespace C_DetailGridBase {

// The hints of the three tool-bar buttons and the short cut of Modifica1, which
// differ between the two bases.
struct TTextosBarra {
    QString dicaNovo, dicaGrava, dicaSair, atalhoModifica;
    bool separadores = false;
    QString traducao;  // the name of the form's translation
};

// The record protocol's questions, the string items of the form's translation.
enum TPergunta { PerguntaExclui, PerguntaGrava };

class TF_DetailGridBase : public ui::Form {
    C_Global_Form5::TPainelBarra FBarra;

protected:
    // The form's table and translation: subclasses build their controls with it.
    Telas::TTela Tela{*this};

public:
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    ui::MenuItem* N1;
    ui::MenuItem* Sair1;
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Adiciona1;
    ui::MenuItem* Modifica1;
    ui::MenuItem* Exclui1;
    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::SpeedButton* B_Sair;

    QString LogTarvo;
    C_ProtocoloRegistro::TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    db::Query* MainTable = nullptr;
    int ButtonResult = 0;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Called inside every save (0) and delete (1) transaction, just before the commit.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;

    // Binds MTable and shows the form modally on its current row in edit state.
    void AlteraRegistro(db::Query& MTable);
    void Altera();
    // Discards every cached change of MainTable.
    void Cancela();

    virtual void B_SairClick(QObject* sender);
    virtual void Novo1Click(QObject* sender);
    virtual void Grava1Click(QObject* sender);
    virtual void Sair1Click(QObject* sender);
    // The read-only lock, applied at the first activation after it was armed.
    virtual void FormActivate(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    TF_DetailGridBase(QObject* owner, const char* className, const TTextosBarra& textos);

    // MainTable, or an error naming the form when no protocol call bound one.
    db::Query& Tabela() const;
    // MainTable is bound and in edit or insert state.
    bool EmEdicao() const;
    void LeDireitos();
    // The user's rights as read on "Data_Base" (the newer family reads them on its own connection).
    virtual C_ProtocoloRegistro::TDireitos Direitos();
    // Lifts the read-only lock: every parked state comes back.
    void LiberaBloqueio();
    // Re-attaches the OnShow that a lock parked, nothing else.
    void RestauraOnShow();
    // Shows the form modally, then leaves MainTable out of edit and insert.
    void MostraECancelaPendente();
    // The save and delete transactions of the protocol, each calling OnCommit
    // before its commit (the newer family's calls no hook).
    virtual void GravaTransacao();
    virtual void ExcluiTransacao();
    // The close question: Cancel keeps the form open, Yes saves with grava, No
    // discards the changes.
    void PerguntaAoFechar(const QString& pergunta, ui::CloseAction& action, const std::function<void()>& grava);
};

// The hooks a record form starts with: they do nothing.
void OnCommitVazio(int);
void OnCancelVazio();

}  // namespace C_DetailGridBase
