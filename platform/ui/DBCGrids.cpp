#include "platform/ui/DBCGrids.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

DBCtrlGrid::DBCtrlGrid(QWidget* parent, const QString& name)
    : QFrame(parent), Control(this, "TDBCtrlGrid"), panel_(new ui::Panel(this)), scroll_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::StyledPanel);
    panel_->SetBevelOuter(BevelCut::None);
    panel_->installEventFilter(this);
    scroll_->setFocusPolicy(Qt::NoFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int record) {
        if (following_) return;
        db::DataSet* ds = link_.ActiveDataSet();
        if (ds && record != Current()) UserAction([&] { ds->SetRecNo(record + 1); });
    });
}

void DBCtrlGrid::SetRowCount(int rows) {
    rowCount_ = std::max(1, rows);
    updateGeometry();
    Follow();
}

void DBCtrlGrid::AddTitle(QWidget* control, Label* title) {
    titles_.emplace_back(control, title);
    control->installEventFilter(this);
    updateGeometry();
    Follow();
}

void DBCtrlGrid::PlaceTitles() {
    const QRect area = contentsRect();
    for (const auto& [control, title] : titles_)
        if (control)
            title->setGeometry(panel_->x() + control->x(), area.top(),
                               std::max(control->width(), title->sizeHint().width()), TitleHeight());
}

int DBCtrlGrid::TitleHeight() const {
    int h = 0;
    for (const auto& t : titles_) h = std::max(h, t.second->sizeHint().height());
    return h;
}

int DBCtrlGrid::RowHeight() const { return std::max(panel_->sizeHint().height(), fontMetrics().height()); }

int DBCtrlGrid::Current() const {
    db::DataSet* ds = link_.ActiveDataSet();
    return ds && !ds->IsEmpty() ? ds->RecNo() - 1 : -1;
}

QSize DBCtrlGrid::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {panel_->sizeHint().width() + scroll_->sizeHint().width() + frame,
            TitleHeight() + RowHeight() * rowCount_ + frame};
}

QSize DBCtrlGrid::minimumSizeHint() const { return sizeHint(); }

bool DBCtrlGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == panel_ && e->type() == QEvent::LayoutRequest) {
        updateGeometry();
        Follow();
    } else if (watched != panel_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        PlaceTitles();
    }
    return false;
}

void DBCtrlGrid::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Follow();
}

void DBCtrlGrid::Follow() {
    if (following_) return;
    following_ = true;
    db::DataSet* ds = link_.ActiveDataSet();
    const int records = ds ? ds->RecordCount() : 0;
    const int current = Current();
    if (current >= 0) {
        if (current < top_) top_ = current;
        if (current >= top_ + rowCount_) top_ = current - rowCount_ + 1;
    }
    top_ = std::clamp(top_, 0, std::max(0, records - rowCount_));
    const QRect area = contentsRect().adjusted(0, TitleHeight(), 0, 0);
    const int scrollWidth = scroll_->sizeHint().width();
    scroll_->setGeometry(area.right() - scrollWidth + 1, area.top(), scrollWidth, area.height());
    scroll_->setRange(0, std::max(0, records - 1));
    scroll_->setPageStep(rowCount_);
    scroll_->setValue(std::max(0, current));
    panel_->setGeometry(area.left(), area.top() + (std::max(0, current) - top_) * RowHeight(),
                        area.width() - scrollWidth, RowHeight());
    panel_->setVisible(current >= 0);
    if (auto* l = panel_->layout()) l->activate();
    PlaceTitles();
    following_ = false;
    update();
}

// The value a control of the row panel shows for a record: a combo with values
// shows the caption of the record's value.
static QString ShownText(QWidget* control, db::DataSet& ds, int record) {
    auto* aware = dynamic_cast<DataAware*>(control);
    db::Field* field = aware ? ds.FindField(aware->DataField()) : nullptr;
    if (!field) return {};
    const QString value = ds.ValueAt(record, *field).AsString();
    if (auto* combo = dynamic_cast<DBComboBox*>(control); combo && !combo->Values().isEmpty()) {
        const int i = int(combo->Values().indexOf(value));
        return i >= 0 ? combo->itemText(i) : QString();
    }
    return value;
}

void DBCtrlGrid::PaintRecord(QPainter& p, int record, int slot) {
    db::DataSet& ds = *link_.ActiveDataSet();
    const QPoint offset(panel_->x(), contentsRect().top() + TitleHeight() + slot * RowHeight());
    for (QWidget* w : panel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;
        const QRect r = w->geometry().translated(offset);
        if (auto* label = qobject_cast<QLabel*>(w); label && !dynamic_cast<DataAware*>(w)) {
            p.drawText(r, int(label->alignment()), label->text());
            continue;
        }
        const QString text = ShownText(w, ds, record);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(combo);
            o.rect = r;
            o.currentText = text;
            o.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            style()->drawComplexControl(QStyle::CC_ComboBox, &o, &p, combo);
            style()->drawControl(QStyle::CE_ComboBoxLabel, &o, &p, combo);
            continue;
        }
        QStyleOptionFrame o;
        o.initFrom(w);
        o.rect = r;
        o.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, w);
        o.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p, w);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(r.adjusted(o.lineWidth + 3, 0, -o.lineWidth - 3, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void DBCtrlGrid::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    db::DataSet* ds = link_.ActiveDataSet();
    if (!ds) return;
    QPainter p(this);
    const int current = Current();
    const int last = std::min(ds->RecordCount(), top_ + rowCount_);
    for (int record = top_; record < last; ++record) {
        const int slot = record - top_;
        const int y = contentsRect().top() + TitleHeight() + (slot + 1) * RowHeight() - 1;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(contentsRect().left(), y, panel_->geometry().right(), y);
        if (record != current) PaintRecord(p, record, slot);
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* e) {
    QFrame::mousePressEvent(e);
    db::DataSet* ds = link_.ActiveDataSet();
    if (!ds) return;
    const int y = e->position().toPoint().y() - contentsRect().top() - TitleHeight();
    if (y < 0) return;
    const int record = top_ + y / RowHeight();
    if (record >= 0 && record < ds->RecordCount() && record != Current())
        UserAction([&] { ds->SetRecNo(record + 1); });
}

}  // namespace ui
