#include "platform/print/PreviewWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/print/PagePainter.h"
#include "platform/print/PrintError.h"

namespace print {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr int kZoomPercents[] = {50, 75, 100, 150, 200};

}  // namespace

PreviewWindow::PreviewWindow(const PreviewRequest& request, QWidget* parent)
    : QDialog(parent),
      request_(request),
      first_(new QPushButton(QStringLiteral("|<"))),
      previous_(new QPushButton(QStringLiteral("<"))),
      next_(new QPushButton(QStringLiteral(">"))),
      last_(new QPushButton(QStringLiteral(">|"))),
      print_(new QPushButton(QStringLiteral("Imprimir"))),
      zoomBox_(new QComboBox),
      pageLabel_(new QLabel),
      sheet_(new QLabel),
      scroll_(new QScrollArea) {
    setWindowTitle(QStringLiteral("Visualização de impressão"));
    for (int percent : kZoomPercents) zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    zoomBox_->setCurrentIndex(zoomBox_->findData(1.0));
    print_->setVisible(request.botaoImprimir != EstadoBotao::Invisivel);
    print_->setEnabled(request.botaoImprimir == EstadoBotao::Ativo);
    auto* close = new QPushButton(QStringLiteral("Fechar"));

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{first_, previous_, pageLabel_, next_, last_, zoomBox_, print_, close})
        bar->addWidget(w);
    bar->addStretch();
    scroll_->setWidget(sheet_);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_);
    resize(1000, 800);

    connect(first_, &QPushButton::clicked, this, [this] { ShowPage(1); });
    connect(previous_, &QPushButton::clicked, this, [this] { ShowPage(PageNumber() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowPage(PageNumber() + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { ShowPage(PageCount()); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this] { SetZoom(zoomBox_->currentData().toDouble()); });
    connect(print_, &QPushButton::clicked, this, &PreviewWindow::Print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    Render();
}

int PreviewWindow::PageCount() const { return static_cast<int>(request_.document.Pages().size()); }

void PreviewWindow::ShowPage(int number) {
    page_ = std::clamp(number, 1, std::max(1, PageCount())) - 1;
    Render();
}

void PreviewWindow::SetZoom(double zoom) {
    zoom_ = zoom;
    Render();
}

void PreviewWindow::Render() {
    const int count = PageCount();
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(count ? PageNumber() : 0).arg(count));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    const double dpi = kScreenDpi * zoom_;
    const QSizeF inches = PagePainter::PageSizeInches(request_.document, request_.setup);
    QImage image(QSize(qRound(inches.width() * dpi), qRound(inches.height() * dpi)), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (count > 0) {
        QPainter painter(&image);
        const Page& page = request_.document.Pages()[static_cast<size_t>(page_)];
        PagePainter::Paint(painter, page, SetupOfPage(request_.setup, page), dpi);
    }
    sheet_->setPixmap(QPixmap::fromImage(image));
    sheet_->resize(image.size());
}

// A document that reached the printer closes the preview; one that didn't stays
// on screen to be printed again (and is kept in the spool folder meanwhile).
void PreviewWindow::Print() {
    if (!request_.imprimir) return;
    try {
        request_.imprimir();
    } catch (const PrintError& e) {
        Dialogs::Current().Error(QString::fromStdString(e.what()));
        return;
    }
    accept();
}

}  // namespace print
