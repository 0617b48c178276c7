#include "framework/C_DetailGrid5.h"

#include "framework/C_ClausulaSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace C_DetailGrid5 {

namespace {

C_DetailGridBase::TTextosBarra Textos() {
    C_DetailGridBase::TTextosBarra t;
    t.dicaNovo = QStringLiteral("Gravar e inserir um registro");
    t.dicaGrava = QStringLiteral("Gravar e fechar a tela");
    t.dicaSair = QStringLiteral("Fechar a janela");
    t.atalhoModifica = QStringLiteral("Enter");
    t.separadores = true;
    t.traducao = QStringLiteral("siLang_F_DetailGrid5");
    return t;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QObject* owner) : TF_DetailGrid5(owner, "TF_DetailGrid5") {
    Tela.Conclui();
    Created();
}

TF_DetailGrid5::TF_DetailGrid5(QObject* owner, const char* className)
    : TF_DetailGridBase(owner, className, Textos()),
      siLang_F_DetailGrid5(&Tela.Traducao()),
      Template_Separator1(Find<ui::ToolSeparator>(QStringLiteral("Template_Separator1"))),
      Template_Separator2(Find<ui::ToolSeparator>(QStringLiteral("Template_Separator2"))) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](QObject* s) { B_GravaClick(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, ui::CloseAction& a) { FormClose(s, a); };
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    LeDireitos();
    LiberaBloqueio();
    SaveObjectsNow = false;
    TF_DetailGrid5::Novo();
    MostraECancelaPendente();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    // Each command gets back the state it had, also when showing fails.
    struct Devolve {
        TF_DetailGrid5& f;
        bool estados[4];
        ~Devolve() {
            f.B_Grava->SetEnabled(estados[0]);
            f.B_Novo->SetEnabled(estados[1]);
            f.Grava1->SetEnabled(estados[2]);
            f.Novo1->SetEnabled(estados[3]);
        }
    } devolve{*this, {B_Grava->Enabled(), B_Novo->Enabled(), Grava1->Enabled(), Novo1->Enabled()}};
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    ShowModal();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->Strings(C_DetailGridBase::PerguntaExclui),
                                 ui::MsgDlgType::Confirmation, ui::mbYesNo);
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    ExcluiTransacao();
}

void TF_DetailGrid5::Novo() { Tabela().Insert(); }

void TF_DetailGrid5::Grava() { GravaTransacao(); }

void TF_DetailGrid5::ExecutaOnExit() {
    QPointer<QWidget> ativo = ActiveControl();
    ui::Control* controle = ativo ? ui::ControlOf(ativo) : nullptr;
    QPointer<ui::DBEdit> edit = dynamic_cast<ui::DBEdit*>(controle);
    ui::NotifyEvent saida;
    if (edit) saida = std::exchange(edit->OnExit, nullptr);
    struct Restaura {
        TF_DetailGrid5& f;
        QPointer<QWidget> ativo;
        QPointer<ui::DBEdit> edit;
        ui::NotifyEvent& saida;
        ~Restaura() {
            if (edit) edit->OnExit = saida;
            ui::Control* c = ativo ? ui::ControlOf(ativo) : nullptr;
            try {
                if (c && c->CanFocus()) f.SetActiveControl(ativo);
            } catch (...) {
                // The control's enter step failed: the focus stays cleared.
            }
        }
    } restaura{*this, ativo, edit, saida};
    SetActiveControl(nullptr);
    if (saida) saida(edit.data());
}

void TF_DetailGrid5::CliqueTitulo(ui::GridColumn& Column) {
    C_ProtocoloRegistro::ReordenaPelaColuna(Column, [&](db::Lines& sql) {
        C_ClausulaSQL::OrdenaPorCampo(sql, Column.FieldName(), {}, C_ClausulaSQL::MarcaWhere::SemOrderBy);
    });
}

void TF_DetailGrid5::B_NovoClick(QObject*) {
    ExecutaOnExit();
    TF_DetailGrid5::Grava();
    TF_DetailGrid5::Novo();
    if (OnShow) OnShow(B_Novo);
}

void TF_DetailGrid5::B_GravaClick(QObject*) {
    ExecutaOnExit();
    TF_DetailGrid5::Grava();
    Close();
}

void TF_DetailGrid5::FormCreate(QObject*) {
    OnCommit = C_DetailGridBase::OnCommitVazio;
    OnCancel = C_DetailGridBase::OnCancelVazio;
    // A subclass that named its first field in its constructor keeps it; the
    // designed active control is only the default.
    if (!FirstTabField) FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(QObject*) {
    ui::Control* c = FirstTabField ? ui::ControlOf(FirstTabField) : nullptr;
    if (c && c->CanFocus()) SetActiveControl(FirstTabField);
}

void TF_DetailGrid5::FormClose(QObject*, ui::CloseAction& action) {
    if (!NO_Update && EmEdicao()) ExecutaOnExit();
    PerguntaAoFechar(siLang_F_DetailGrid5->Strings(C_DetailGridBase::PerguntaGrava), action,
                     [this] { TF_DetailGrid5::Grava(); });
}

}  // namespace C_DetailGrid5
