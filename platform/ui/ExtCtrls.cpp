#include "platform/ui/ExtCtrls.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/ui/StdCtrls.h"

namespace ui {

Panel::Panel(QWidget* parent, const QString& name, const QString& caption) : QFrame(parent), Control(this, "TPanel") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    SetBevelOuter(BevelCut::Raised);
    SetCaption(caption);
}

void Panel::SetCaption(const QString& text) {
    caption_ = text;
    update();
}

void Panel::SetBevelOuter(BevelCut cut) {
    setFrameShape(cut == BevelCut::None ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(cut == BevelCut::Lowered ? QFrame::Sunken : QFrame::Raised);
}

void Panel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter, CaptionWithoutAccelerator(caption_));
}

void Panel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    AlignChildren(this);
}

void Panel::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    UserAction([this] { FireClick(); });
}

Image::Image(QWidget* parent, const QString& name) : QLabel(parent), Control(this, "TImage") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setScaledContents(true);
}

bool Image::LoadFromFile(const QString& path) {
    QPixmap p;
    if (!p.load(path)) return false;
    setPixmap(p);
    return true;
}

bool Image::LoadFromBytes(const QByteArray& bytes) {
    QPixmap p;
    if (!p.loadFromData(bytes)) return false;
    setPixmap(p);
    return true;
}

bool Image::Empty() const { return pixmap().isNull(); }

Bevel::Bevel(QWidget* parent, const QString& name) : QFrame(parent), Control(this, "TBevel") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QString& caption, const char* className)
    : QGroupBox(caption, parent), Control(this, className) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    new QGridLayout(this);
    connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) UserAction([this] { IndexChanged(); });
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    Rebuild();
    ItemsChanged();
}

void RadioGroup::SetItemCaption(int index, const QString& caption) {
    if (index < 0 || index >= items_.size()) return;
    items_[index] = caption;
    group_.button(index)->setText(CaptionWithoutAccelerator(caption));
    FitContent();
}

void RadioGroup::SetCaption(const QString& t) {
    setTitle(t);
    FitContent();
}

void RadioGroup::FitContent() {
    setMinimumSize(0, 0);
    layout()->invalidate();
    setMinimumSize(minimumSizeHint());
}

void RadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    Rebuild();
}

// The buttons are laid out column by column, as the system's radio group does.
void RadioGroup::Rebuild() {
    const int keep = ItemIndex();
    for (QAbstractButton* b : group_.buttons()) {
        group_.removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    const int perColumn = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(CaptionWithoutAccelerator(items_[i]), this);
        b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly_);
        group_.addButton(b, i);
        grid->addWidget(b, perColumn ? i % perColumn : 0, perColumn ? i / perColumn : 0);
    }
    QSignalBlocker block(&group_);
    if (keep >= 0 && keep < items_.size()) group_.button(keep)->setChecked(true);
    FitContent();
}

int RadioGroup::ItemIndex() const { return group_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (index == ItemIndex()) return;
    {
        QSignalBlocker block(&group_);
        if (index < 0 || index >= items_.size()) {
            group_.setExclusive(false);
            for (QAbstractButton* b : group_.buttons()) b->setChecked(false);
            group_.setExclusive(true);
        } else {
            group_.button(index)->setChecked(true);
        }
    }
    IndexChanged();
}

void RadioGroup::SetReadOnly(bool r) {
    readOnly_ = r;
    for (QAbstractButton* b : group_.buttons()) b->setAttribute(Qt::WA_TransparentForMouseEvents, r);
}

void RadioGroup::CollectTabStops(std::vector<QWidget*>& out) const {
    if (!TabStop() || !isEnabled() || group_.buttons().isEmpty()) return;
    QAbstractButton* checked = group_.checkedButton();
    out.push_back(checked ? checked : group_.buttons().first());
}

Splitter::Splitter(QWidget* parent, const QString& name, Qt::Orientation orientation)
    : QSplitter(orientation, parent), Control(this, "TSplitter") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setChildrenCollapsible(false);
}

}  // namespace ui
