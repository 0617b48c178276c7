#include "platform/report/Viewer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "platform/report/Report.h"
#include "platform/report/SheetPainter.h"

namespace report {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kMmPerInch = 25.4;
constexpr int kMinPercent = 10;
constexpr int kMaxPercent = 400;

}  // namespace

Viewer::Viewer(QWidget* parent) : QScrollArea(parent), sheet_(new QLabel) {
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(sheet_);
}

void Viewer::SetDocument(const Document& document) {
    document_ = document;
    shown_.assign(std::size_t(document_.PageCount()), false);
    page_ = 0;
    Render();
    emit PageChanged(PageNo());
}

void Viewer::SetReport(Report* report) {
    report_ = report;
    drawn_ = report == nullptr;
    SetDocument(Document());
}

// A long report shows its first page as soon as that page is laid out, while the
// rest is: only painting runs meanwhile (no input reaches the window before the
// report is whole), and the page shows again, with its page count, at the end.
void Viewer::Draw() {
    if (drawn_ || !report_) return;
    drawn_ = true;
    bool firstShown = false;
    Document document = report_->Prepare([&](const Document& composing, int finalPages) {
        if (firstShown || finalPages < 1) return;
        firstShown = true;
        Show(SheetPainter::Render(composing, 0, Resolution(composing.SheetSize())));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    SetDocument(document);
}

bool Viewer::Print() {
    Draw();
    if (!report_) return false;
    return report_->PrintToPrinter(document_);
}

void Viewer::ScrollBy(int horizontalSteps, int verticalSteps) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(h->value() + horizontalSteps * h->singleStep());
    v->setValue(v->value() + verticalSteps * v->singleStep());
}

void Viewer::ScrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }

void Viewer::ScrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

bool Viewer::AtTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }

// Qt's maximum already is the range less the page step (the visible height).
bool Viewer::AtBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

int Viewer::VerticalPosition() const { return verticalScrollBar()->value(); }

void Viewer::GotoPage(int number) {
    const int target = std::clamp(number, 1, std::max(1, PageCount())) - 1;
    const bool moved = target != page_;
    page_ = target;
    Render();
    if (moved) emit PageChanged(PageNo());
}

void Viewer::SetZoomMode(ZoomMode mode) {
    mode_ = mode;
    Render();
}

void Viewer::SetZoomPercent(int percent) {
    mode_ = ZoomMode::Percent;
    percent_ = std::clamp(percent, kMinPercent, kMaxPercent);
    Render();
}

// Fitting leaves room for the vertical scroll bar so a fitted page doesn't make
// one appear and shrink the room it was fitted to.
double Viewer::Resolution(const QSizeF& mm) const {
    const double room = std::max(50, viewport()->width() - 4);
    const double widthDpi = room / (mm.width() / kMmPerInch);
    switch (mode_) {
    case ZoomMode::PageWidth:
        return widthDpi;
    case ZoomMode::WholePage:
        return std::min(widthDpi, std::max(50, viewport()->height() - 4) / (mm.height() / kMmPerInch));
    default:
        return kScreenDpi * percent_ / 100.0;
    }
}

QString Viewer::StatusText() const { return QStringLiteral("Página %1 de %2").arg(PageNo()).arg(PageCount()); }

void Viewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (mode_ != ZoomMode::Percent) Render();
}

// A page is produced for the screen the first time it is shown; zooming or
// showing it again draws the same page.
void Viewer::Render() {
    const QImage image = SheetPainter::Render(document_, page_, Resolution(document_.SheetSize()));
    if (page_ < document_.PageCount() && !shown_[std::size_t(page_)]) {
        shown_[std::size_t(page_)] = true;
        document_.Produce(page_, Device::Screen);
    }
    Show(image);
    emit StatusChanged(StatusText());
}

void Viewer::Show(const QImage& image) {
    sheet_->setPixmap(QPixmap::fromImage(image));
    sheet_->resize(image.size());
}

}  // namespace report
