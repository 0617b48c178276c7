#include "framework/U_Preview.h"

#include <QBoxLayout>
#include <QIntValidator>

#include "platform/ui/FormBuilder.h"

namespace U_Preview {

namespace {

using ui::Kind;

// The zoom box's items, in order: the two fitted zooms, then percentages.
constexpr int kLarguraPagina = 0;
constexpr int kPaginaInteira = 1;
constexpr int kTamanhoNormal = 2;
const int kPercentuais[] = {10, 25, 50, 75, 100, 150};

std::vector<ui::ItemDescription> ItensZoom() {
    std::vector<ui::ItemDescription> itens{{"Largura da Página"}, {"Página Inteira"}, {"Tamanho Normal"}};
    for (int p : kPercentuais) itens.push_back({QStringLiteral("%1%").arg(p)});
    return itens;
}

// The window: the tool bar over the viewer, the status line under it. The viewer
// itself is no table entry: it goes into pnViewer after the build.
const ui::FormTable kTela = {
    {.name = "pnBarra", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
    {.name = "B_Sair", .kind = Kind::SpeedButton, .parent = "pnBarra", .caption = "&Sair", .hint = "Fechar a janela"},
    {.name = "B_Imprime", .kind = Kind::SpeedButton, .parent = "pnBarra", .caption = "&Imprime",
     .hint = "Imprimir o relatório"},
    {.name = "B_Primeira", .kind = Kind::SpeedButton, .parent = "pnBarra", .caption = "|<", .hint = "Primeira página"},
    {.name = "B_Anterior", .kind = Kind::SpeedButton, .parent = "pnBarra", .caption = "<", .hint = "Página anterior"},
    {.name = "NumEdit1", .kind = Kind::Edit, .parent = "pnBarra", .width = 5, .hint = "Ir para a página ..."},
    {.name = "B_Proxima", .kind = Kind::SpeedButton, .parent = "pnBarra", .caption = ">", .hint = "Próxima página"},
    {.name = "B_Ultima", .kind = Kind::SpeedButton, .parent = "pnBarra", .caption = ">|", .hint = "Última página"},
    {.name = "AdrockComboBox1", .kind = Kind::ComboBox, .parent = "pnBarra", .width = 18, .items = ItensZoom()},
    {.name = "pnViewer", .kind = Kind::Panel, .arrange = ui::Arrange::Column, .stretch = true},
    {.name = "pnStatus", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
    {.name = "L_Status", .kind = Kind::Label, .parent = "pnStatus", .caption = "..."},
};

}  // namespace

TF_Preview::TF_Preview(QObject* owner) : TF_Preview(owner, "TF_Preview") { Created(); }

TF_Preview::TF_Preview(QObject* owner, const char* className)
    : ui::Form(owner, className),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Imprime1(PopupMenu1->Add(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QStringLiteral("Ctrl+P"))),
      IrParaPagina1(PopupMenu1->Add(QStringLiteral("IrParaPagina1"), QStringLiteral("Ir para página ..."),
                                    QStringLiteral("Ctrl+G"))),
      Zoom1(PopupMenu1->Add(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QStringLiteral("Ctrl+Z"))),
      Sair1(PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("Sair"), QStringLiteral("Esc"))) {
    setObjectName(QStringLiteral("F_Preview"));
    SetCaption(QStringLiteral("Visualização"));
    setWindowState(windowState() | Qt::WindowMaximized);
    SetPopupMenu(PopupMenu1);

    ui::FormBuilder tela(*this);
    tela.Build(kTela, ui::Arrange::Column);
    L_Status = tela.Get<ui::Label>(QStringLiteral("L_Status"));
    B_Sair = tela.Get<ui::SpeedButton>(QStringLiteral("B_Sair"));
    B_Imprime = tela.Get<ui::SpeedButton>(QStringLiteral("B_Imprime"));
    B_Primeira = tela.Get<ui::SpeedButton>(QStringLiteral("B_Primeira"));
    B_Anterior = tela.Get<ui::SpeedButton>(QStringLiteral("B_Anterior"));
    B_Proxima = tela.Get<ui::SpeedButton>(QStringLiteral("B_Proxima"));
    B_Ultima = tela.Get<ui::SpeedButton>(QStringLiteral("B_Ultima"));
    NumEdit1 = tela.Get<ui::Edit>(QStringLiteral("NumEdit1"));
    AdrockComboBox1 = tela.Get<ui::ComboBox>(QStringLiteral("AdrockComboBox1"));

    auto* painel = tela.Get<ui::Panel>(QStringLiteral("pnViewer"));
    ppViewer1 = new report::Viewer(painel);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->SetZoomMode(report::Viewer::ZoomMode::PageWidth);
    // The panel holds only the viewer, which takes all of it: the builder's filler
    // for a panel without a stretching entry goes.
    if (auto* caixa = qobject_cast<QBoxLayout*>(painel->layout())) {
        for (int i = caixa->count() - 1; i >= 0; --i)
            if (caixa->itemAt(i)->spacerItem()) delete caixa->takeAt(i);
        caixa->insertWidget(0, ppViewer1, 1);
    }

    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValidator(new QIntValidator(0, 99999, NumEdit1));

    QObject::connect(ppViewer1, &report::Viewer::PageChanged, NumEdit1,
                     [this] { NumEdit1->SetText(QString::number(ppViewer1->AbsolutePageNo())); });
    QObject::connect(ppViewer1, &report::Viewer::StatusChanged, L_Status,
                     [this](const QString& status) { L_Status->SetCaption(status); });

    tela.On(QStringLiteral("B_Sair"), [this](QObject*) { Close(); });
    tela.On(QStringLiteral("B_Imprime"), [this](QObject*) { ppViewer1->Print(); });
    tela.On(QStringLiteral("B_Primeira"), [this](QObject*) { ppViewer1->FirstPage(); });
    tela.On(QStringLiteral("B_Anterior"), [this](QObject*) { ppViewer1->PriorPage(); });
    tela.On(QStringLiteral("B_Proxima"), [this](QObject*) { ppViewer1->NextPage(); });
    tela.On(QStringLiteral("B_Ultima"), [this](QObject*) { ppViewer1->LastPage(); });
    tela.On(QStringLiteral("NumEdit1"), &ui::Control::OnEnter, [this](QObject* s) { NumEdit1Enter(s); });
    tela.On(QStringLiteral("NumEdit1"), &ui::Control::OnExit, [this](QObject* s) { NumEdit1Exit(s); });
    tela.On(QStringLiteral("AdrockComboBox1"), &ui::Control::OnChange, [this](QObject* s) { AdrockComboBox1Change(s); });
    NumEdit1->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { NumEdit1KeyDown(s, key, shift); };
    Imprime1->OnClick = [this](QObject*) { B_Imprime->Click(); };
    IrParaPagina1->OnClick = [this](QObject*) { NumEdit1->SetFocus(); };
    Zoom1->OnClick = [this](QObject*) { AdrockComboBox1->SetFocus(); };
    Sair1->OnClick = [this](QObject*) { B_Sair->Click(); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_Preview::Execute(report::Report& report) {
    ppViewer1->SetReport(&report);
    ShowModal();
}

void TF_Preview::FormShow(QObject*) {
    Executed = false;
    AdrockComboBox1->SetItemIndex(kLarguraPagina);
}

void TF_Preview::NumEdit1Enter(QObject*) {
    if (Executed) return;
    ppViewer1->Draw();
    Executed = true;
}

void TF_Preview::NumEdit1Exit(QObject*) { ppViewer1->GotoPage(NumEdit1->Text().toInt()); }

void TF_Preview::AdrockComboBox1Change(QObject*) {
    const int item = AdrockComboBox1->ItemIndex();
    if (item == kLarguraPagina)
        ppViewer1->SetZoomMode(report::Viewer::ZoomMode::PageWidth);
    else if (item == kPaginaInteira)
        ppViewer1->SetZoomMode(report::Viewer::ZoomMode::WholePage);
    else if (item == kTamanhoNormal)
        ppViewer1->SetZoomPercent(100);
    else if (item > kTamanhoNormal && item - kTamanhoNormal - 1 < int(std::size(kPercentuais)))
        ppViewer1->SetZoomPercent(kPercentuais[item - kTamanhoNormal - 1]);
    NumEdit1->SetFocus();
}

// Page Up and Page Down scroll ten steps within a page and turn the page at its
// top or bottom edge, so holding either key reads the report through.
void TF_Preview::NumEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
    constexpr int kPasso = 10;
    const bool soCtrl = (shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    report::Viewer& v = *ppViewer1;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            NumEdit1Exit(sender);
            break;
        case Qt::Key_PageUp:
            if (!v.AtTop()) {
                v.ScrollBy(0, -kPasso);
            } else {
                v.PriorPage();
                v.ScrollToBottom();
            }
            break;
        case Qt::Key_PageDown:
            if (!v.AtBottom()) {
                v.ScrollBy(0, kPasso);
            } else {
                v.NextPage();
                v.ScrollToTop();
            }
            break;
        case Qt::Key_End:
            if (soCtrl)
                v.LastPage();
            else
                v.ScrollToBottom();
            break;
        case Qt::Key_Home:
            if (soCtrl)
                v.FirstPage();
            else
                v.ScrollToTop();
            break;
        case Qt::Key_Left: v.ScrollBy(-1, 0); break;
        case Qt::Key_Right: v.ScrollBy(1, 0); break;
        case Qt::Key_Up: v.ScrollBy(0, -1); break;
        case Qt::Key_Down: v.ScrollBy(0, 1); break;
        default: return;
    }
    key = 0;
}

}  // namespace U_Preview
