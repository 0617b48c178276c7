#include "framework_xe/U_PainelFiltro.h"

#include <QPointer>

#include "platform/ui/Form.h"

namespace U_PainelFiltro {

TPainelFiltro::TPainelFiltro(QWidget* parent, const QString& name)
    : ui::Panel(parent, name),
      btnPesquisar(new ui::SpeedButton(this, QStringLiteral("btnPesquisar"))),
      btnLimparFiltro(new ui::SpeedButton(this, QStringLiteral("btnLimparFiltro"))) {
    btnPesquisar->SetCaption(QStringLiteral("&Pesquisar"));
    btnLimparFiltro->SetCaption(QStringLiteral("&Limpar Filtro"));
}

TPainelFiltro* PrimeiroPainel(const ui::Form& form) {
    for (ui::Component* c : form.Components())
        if (auto* painel = dynamic_cast<TPainelFiltro*>(c)) return painel;
    return nullptr;
}

namespace {

void Repassa(ui::MenuItem& item, ui::SpeedButton* botao) {
    item.OnClick = [alvo = QPointer<ui::SpeedButton>(botao)](QObject*) {
        if (alvo && alvo->OnClick) alvo->OnClick(alvo.data());
    };
}

}  // namespace

void LigaMenu(const ui::Form& form, ui::MenuItem& localizar, ui::MenuItem& limparFiltro) {
    TPainelFiltro* painel = PrimeiroPainel(form);
    localizar.SetVisible(painel != nullptr);
    limparFiltro.SetVisible(painel != nullptr);
    if (!painel) return;
    Repassa(localizar, painel->btnPesquisar);
    Repassa(limparFiltro, painel->btnLimparFiltro);
}

}  // namespace U_PainelFiltro
