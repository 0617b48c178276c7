#include "framework/C_DetailGrid2.h"

#include "framework/U_DataModule_Library.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace C_DetailGrid2 {

namespace {

C_DetailGridBase::TTextosBarra Textos() {
    C_DetailGridBase::TTextosBarra t;
    t.dicaNovo = QStringLiteral("Grava e insere um novo registro");
    t.dicaGrava = QStringLiteral("Grava e fecha a tela");
    t.dicaSair = QStringLiteral("Fechar a tela");
    t.atalhoModifica = QStringLiteral("Alt+Enter");
    t.traducao = QStringLiteral("siLang_F_DetailGrid2");
    return t;
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QObject* owner) : TF_DetailGrid2(owner, "TF_DetailGrid2") {
    Tela.Conclui();
    Created();
}

TF_DetailGrid2::TF_DetailGrid2(QObject* owner, const char* className)
    : TF_DetailGridBase(owner, className, Textos()),
      siLang_F_DetailGrid2(&Tela.Traducao()) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](QObject* s) { B_GravaClick(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, ui::CloseAction& a) { FormClose(s, a); };
}

void TF_DetailGrid2::NovoRegistro(db::Query& MTable) {
    LeDireitos();
    LiberaBloqueio();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    MostraECancelaPendente();
}

void TF_DetailGrid2::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    const auto habilita = [this](bool on) {
        B_Grava->SetEnabled(on);
        B_Novo->SetEnabled(on);
        Grava1->SetEnabled(on);
        Novo1->SetEnabled(on);
    };
    habilita(false);
    try {
        ShowModal();
    } catch (...) {
        habilita(true);
        throw;
    }
    habilita(true);
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& MTable) {
    if (ui::MessageDlg(siLang_F_DetailGrid2->Strings(C_DetailGridBase::PerguntaExclui), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) !=
        ui::mrYes)
        return;
    MainTable = &MTable;
    ExcluiTransacao();
}

void TF_DetailGrid2::Novo() { Tabela().Insert(); }

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    GravaTransacao();
}

void TF_DetailGrid2::ExecutaOnExit() {
    QWidget* ativo = ActiveControl();
    QPointer<ui::DBEdit> edit = ativo ? dynamic_cast<ui::DBEdit*>(ui::ControlOf(ativo)) : nullptr;
    if (!edit) return;
    ui::NotifyEvent saida = std::exchange(edit->OnExit, nullptr);
    struct Restaura {
        TF_DetailGrid2& f;
        QPointer<ui::DBEdit> edit;
        ui::NotifyEvent& saida;
        ~Restaura() {
            if (!edit) return;
            edit->OnExit = saida;
            try {
                if (edit->CanFocus()) f.SetActiveControl(edit);
            } catch (...) {
                // The edit's enter step failed: the focus stays cleared.
            }
        }
    } restaura{*this, edit, saida};
    SetActiveControl(nullptr);
    if (saida) saida(edit.data());
}

void TF_DetailGrid2::B_NovoClick(QObject*) {
    Grava();
    Novo();
    if (OnShow) OnShow(B_Novo);
}

void TF_DetailGrid2::B_GravaClick(QObject*) {
    Grava();
    Close();
}

void TF_DetailGrid2::FormCreate(QObject*) {
    OnCommit = C_DetailGridBase::OnCommitVazio;
    OnCancel = C_DetailGridBase::OnCancelVazio;
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(QObject*) {
    try {
        ui::Control* c = FirstTabField ? ui::ControlOf(FirstTabField) : nullptr;
        if (c && c->Enabled() && c->CanFocus()) SetActiveControl(FirstTabField);
    } catch (...) {
        // A field that cannot take the focus leaves it where the form puts it.
    }
}

void TF_DetailGrid2::FormClose(QObject*, ui::CloseAction& action) {
    PerguntaAoFechar(siLang_F_DetailGrid2->Strings(C_DetailGridBase::PerguntaGrava), action, [this] { Grava(); });
}

}  // namespace C_DetailGrid2
