#include "platform/report/PreviewWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/report/Devices.h"
#include "platform/report/SheetPainter.h"
#include "platform/ui/Dialogs.h"

namespace report {

namespace {

// Zoom choices in the order of the box; 0 stands for a fitting mode.
struct ZoomChoice {
    const char16_t* caption;
    Viewer::ZoomMode mode;
    int percent;
};
constexpr ZoomChoice kZooms[] = {
    {u"Largura da Página", Viewer::ZoomMode::PageWidth, 0},
    {u"Página Inteira", Viewer::ZoomMode::WholePage, 0},
    {u"Tamanho Normal", Viewer::ZoomMode::Percent, 100},
    {u"10%", Viewer::ZoomMode::Percent, 10},
    {u"25%", Viewer::ZoomMode::Percent, 25},
    {u"50%", Viewer::ZoomMode::Percent, 50},
    {u"75%", Viewer::ZoomMode::Percent, 75},
    {u"100%", Viewer::ZoomMode::Percent, 100},
    {u"150%", Viewer::ZoomMode::Percent, 150},
};

QPushButton* ToolButton(const QString& text, const QString& hint) {
    auto* button = new QPushButton(text);
    button->setToolTip(hint);
    return button;
}

}  // namespace

PreviewWindow::PreviewWindow(const Document& document, QWidget* parent)
    : QDialog(parent),
      viewer_(new Viewer),
      first_(ToolButton(QStringLiteral("|<"), QStringLiteral("Primeira página"))),
      prior_(ToolButton(QStringLiteral("<"), QStringLiteral("Página anterior"))),
      next_(ToolButton(QStringLiteral(">"), QStringLiteral("Próxima página"))),
      last_(ToolButton(QStringLiteral(">|"), QStringLiteral("Última página"))),
      pageBox_(new QSpinBox),
      zoomBox_(new QComboBox),
      print_(ToolButton(QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"))),
      pdf_(ToolButton(QStringLiteral("&PDF"), QStringLiteral("Salvar o relatório em PDF"))),
      status_(new QLabel(QStringLiteral("..."))) {
    setWindowTitle(QStringLiteral("Visualização"));
    pageBox_->setToolTip(QStringLiteral("Ir para a página ..."));
    pageBox_->setAlignment(Qt::AlignCenter);
    pageBox_->setKeyboardTracking(false);
    for (const ZoomChoice& z : kZooms) zoomBox_->addItem(QString::fromUtf16(z.caption));
    auto* close = ToolButton(QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prior_, pageBox_, next_, last_, zoomBox_, print_, pdf_, close})
        bar->addWidget(w);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(viewer_, 1);
    layout->addWidget(status_);
    resize(1000, 800);

    connect(first_, &QPushButton::clicked, viewer_, &Viewer::FirstPage);
    connect(prior_, &QPushButton::clicked, viewer_, &Viewer::PriorPage);
    connect(next_, &QPushButton::clicked, viewer_, &Viewer::NextPage);
    connect(last_, &QPushButton::clicked, viewer_, &Viewer::LastPage);
    connect(pageBox_, &QSpinBox::valueChanged, viewer_, &Viewer::GotoPage);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &PreviewWindow::ApplyZoom);
    connect(print_, &QPushButton::clicked, this, &PreviewWindow::Print);
    connect(pdf_, &QPushButton::clicked, this, &PreviewWindow::SavePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(viewer_, &Viewer::PageChanged, this, &PreviewWindow::PageShown);
    connect(viewer_, &Viewer::StatusChanged, status_, &QLabel::setText);

    pageBox_->setRange(document.PageCount() ? 1 : 0, document.PageCount());
    viewer_->SetDocument(document);
    ApplyZoom(0);
}

void PreviewWindow::Load(Report& report) {
    viewer_->SetReport(&report);
    viewer_->Draw();
    pageBox_->setRange(viewer_->PageCount() ? 1 : 0, viewer_->PageCount());
    PageShown(viewer_->PageNo());
}

void PreviewWindow::ApplyZoom(int index) {
    if (index < 0 || index >= int(std::size(kZooms))) return;
    const ZoomChoice& z = kZooms[index];
    if (z.mode == Viewer::ZoomMode::Percent)
        viewer_->SetZoomPercent(z.percent);
    else
        viewer_->SetZoomMode(z.mode);
}

void PreviewWindow::PageShown(int page) {
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(page);
    const int count = viewer_->PageCount();
    first_->setEnabled(page > 1);
    prior_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    last_->setEnabled(page < count);
}

void PreviewWindow::Print() {
    Devices::Current().Print(viewer_->GetDocument(), PrintOptions{.showDialog = true, .jobName = windowTitle()});
}

// A file that can't be written is told in an error box; the preview stays open.
void PreviewWindow::SavePdf() {
    ui::DialogRequest request;
    request.kind = ui::DialogKind::SaveFile;
    request.caption = QStringLiteral("Salvar PDF");
    request.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    request.defaultExt = QStringLiteral("pdf");
    QString path;
    if (!ui::Dialogs::Current().File(request, path) || path.isEmpty()) return;
    try {
        SheetPainter::WritePdf(viewer_->GetDocument(), path);
    } catch (const std::exception& e) {
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
    }
}

}  // namespace report
