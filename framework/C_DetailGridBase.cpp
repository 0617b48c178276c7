#include "framework/C_DetailGridBase.h"

#include <stdexcept>

#include "platform/ui/Dialogs.h"

namespace C_DetailGridBase {

void OnCommitVazio(int) {}
void OnCancelVazio() {}

TF_DetailGridBase::TF_DetailGridBase(QObject* owner, const char* className, const TTextosBarra& textos)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Novo1(PopupMenu1->Add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"))),
      Grava1(PopupMenu1->Add(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QStringLiteral("Ctrl+S"))),
      N1(PopupMenu1->Add(QStringLiteral("N1"), QStringLiteral("-"))),
      Sair1(PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Esc"))),
      PopupMenu2(new ui::PopupMenu(this, QStringLiteral("PopupMenu2"))),
      Adiciona1(PopupMenu2->Add(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QStringLiteral("Ins"))),
      Modifica1(PopupMenu2->Add(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), textos.atalhoModifica)),
      Exclui1(PopupMenu2->Add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QStringLiteral("Ctrl+Del"))),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1) {
    Tela.Traducao(textos.traducao);
    Tela.Construtor().Strings({QStringLiteral("Deseja excluir registro?"),
                               QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    QHash<QString, QString> separadores;
    if (textos.separadores)
        separadores = {{QStringLiteral("B_Grava"), QStringLiteral("Template_Separator1")},
                       {QStringLiteral("B_Sair"), QStringLiteral("Template_Separator2")}};
    Tela.MontaBarra({Telas::Botao("B_Novo", "&Novo", textos.dicaNovo), Telas::Botao("B_Grava", "&Grava", textos.dicaGrava),
                     Telas::Botao("B_Sair", "&Sair", textos.dicaSair)},
                    separadores);
    C_ProtocoloRegistro::LigaBotoes(*this, {{&B_Novo, "B_Novo"}, {&B_Grava, "B_Grava"}, {&B_Sair, "B_Sair"}});
    SavedObjects.resize(C_ProtocoloRegistro::SavedObjectsInicial);
    KeyPreview = true;
    SetPopupMenu(PopupMenu1);
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](QObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
}

db::Query& TF_DetailGridBase::Tabela() const {
    if (!MainTable) throw std::runtime_error(QStringLiteral("%1: MainTable não definida").arg(Name()).toStdString());
    return *MainTable;
}

bool TF_DetailGridBase::EmEdicao() const {
    return MainTable &&
           (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert);
}

C_ProtocoloRegistro::TDireitos TF_DetailGridBase::Direitos() { return C_ProtocoloRegistro::LeDireitos(); }

void TF_DetailGridBase::LeDireitos() {
    const C_ProtocoloRegistro::TDireitos d = Direitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGridBase::LiberaBloqueio() {
    C_ProtocoloRegistro::LiberaBloqueio(*this, SavedObjects, SavedObjectsCount);
}

void TF_DetailGridBase::RestauraOnShow() {
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
}

void TF_DetailGridBase::MostraECancelaPendente() {
    ShowModal();
    if (EmEdicao()) MainTable->Cancel();
}

// Both bases change a record alike: a user without the update right gets the
// read-only lock, armed here and applied when the form first activates.
void TF_DetailGridBase::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    LeDireitos();
    RestauraOnShow();
    SaveObjectsNow = NO_Update;
    Altera();
    MostraECancelaPendente();
}

void TF_DetailGridBase::Altera() { Tabela().Edit(); }

void TF_DetailGridBase::Cancela() { Tabela().CancelUpdates(); }

void TF_DetailGridBase::GravaTransacao() {
    C_ProtocoloRegistro::GravaEmTransacao(Tabela(), OnCommit, [this] { Altera(); });
}

void TF_DetailGridBase::ExcluiTransacao() { C_ProtocoloRegistro::ExcluiEmTransacao(Tabela(), OnCommit); }

void TF_DetailGridBase::PerguntaAoFechar(const QString& pergunta, ui::CloseAction& action,
                                         const std::function<void()>& grava) {
    if (!C_ProtocoloRegistro::DadosAlterados(MainTable, NO_Update)) return;
    switch (ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
        case ui::mrYes: grava(); break;
        case ui::mrNo: Cancela(); break;
        default: action = ui::CloseAction::None; break;
    }
}

void TF_DetailGridBase::B_SairClick(QObject*) { Close(); }

void TF_DetailGridBase::Novo1Click(QObject*) { B_Novo->Click(); }

void TF_DetailGridBase::Grava1Click(QObject*) { B_Grava->Click(); }

void TF_DetailGridBase::Sair1Click(QObject*) { B_Sair->Click(); }

void TF_DetailGridBase::FormActivate(QObject*) {
    if (!SaveObjectsNow) return;
    Show();
    C_ProtocoloRegistro::AplicaBloqueio(*this, SavedObjects, SavedObjectsCount, QStringLiteral("B_Sair"),
                                        QStringLiteral("Sair1"));
    SaveObjectsNow = false;
}

void TF_DetailGridBase::FormKeyPress(QObject*, QChar& key) {
    ui::EnterRules regras;
    regras.tableViewKeepsEnter = false;
    EnterToNextControl(key, regras);
}

}  // namespace C_DetailGridBase
