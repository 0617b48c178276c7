#include "platform/ui/Control.h"

#include <QFont>
#include <QPalette>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Form.h"

namespace ui {

Control::Control(QWidget* self, const char* className) : Component(self, className), widget_(self) {}

Control::~Control() = default;

Form* Control::ParentForm() const { return FormOf(widget_); }

bool Control::Enabled() const { return widget_->isEnabled(); }

void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

bool Control::Visible() const { return !widget_->isHidden(); }

void Control::SetVisible(bool visible) {
    widget_->setVisible(visible);
    QWidget* parent = widget_->parentWidget();
    if (!parent) return;
    AlignChildren(parent);
    if (auto* bar = dynamic_cast<ToolBar*>(parent)) bar->Realign();
}

int Control::TabOrder() const { return widget_->property("ui_tabOrder").isValid() ? widget_->property("ui_tabOrder").toInt() : -1; }

void Control::SetTabOrder(int order) { widget_->setProperty("ui_tabOrder", order); }

void Control::SetTabStop(bool stop) { tabStop_ = stop; }

void Control::SetAlign(ui::Align align) {
    align_ = align;
    if (widget_->parentWidget()) AlignChildren(widget_->parentWidget());
}

void Control::SetBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }

void Control::SetColor(const QColor& background) {
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

// The colour of the enabled text only: a disabled control keeps the style's grey,
// so that a button that does nothing now does not read as one that works.
void Control::SetFontColor(const QColor& color) {
    QPalette p = widget_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(group, role, color);
    widget_->setPalette(p);
}

void Control::SetFontBold(bool bold) {
    QFont f = widget_->font();
    f.setBold(bold);
    widget_->setFont(f);
}

void Control::SetCursor(ui::Cursor cursor) {
    if (cursor == ui::Cursor::Default)
        widget_->unsetCursor();
    else
        widget_->setCursor(Screen::ShapeOf(cursor));
}

bool Control::CanFocus() const {
    if (!widget_->isEnabled() || widget_->focusPolicy() == Qt::NoFocus) return false;
    const QWidget* window = widget_->window();
    return widget_ == window || widget_->isVisibleTo(window);
}

void Control::SetFocus() {
    if (Form* f = ParentForm())
        f->FocusControl(widget_);
    else
        widget_->setFocus();
}

void Control::Click() { Guard(widget_, [this] { FireClick(); }); }

void Control::DoEnter() { Fire(OnEnter, widget_); }

void Control::DoExit() { Fire(OnExit, widget_); }

void Control::CollectTabStops(std::vector<QWidget*>& out) const {
    if (IsContainer()) {
        CollectTabStopsOf(widget_, out);
        return;
    }
    if (tabStop_ && widget_->isEnabled() && (widget_->focusPolicy() & Qt::TabFocus)) out.push_back(widget_);
}

void Control::FireClick() { Fire(OnClick, widget_); }

void Control::FireChange() { Fire(OnChange, widget_); }

void Control::UserAction(const std::function<void()>& step) { Guard(widget_, step); }

Control* ControlOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* c = dynamic_cast<Control*>(w)) return c;
    return nullptr;
}

namespace {
// Direct child widgets in tab order: an explicit TabOrder places a control at that
// position among its siblings, the others keep their creation order.
std::vector<QWidget*> ChildrenInTabOrder(const QWidget* parent) {
    struct Keyed {
        int position;
        bool explicitOrder;
        QWidget* widget;
    };
    std::vector<Keyed> keyed;
    int index = 0;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        const QVariant order = w->property("ui_tabOrder");
        keyed.push_back({order.isValid() ? order.toInt() : index, order.isValid(), w});
        ++index;
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.position != b.position ? a.position < b.position : a.explicitOrder > b.explicitOrder;
    });
    std::vector<QWidget*> out;
    for (auto& k : keyed) out.push_back(k.widget);
    return out;
}
}  // namespace

void CollectTabStopsOf(const QWidget* parent, std::vector<QWidget*>& out) {
    for (QWidget* w : ChildrenInTabOrder(parent)) {
        if (w->isHidden() || !w->isEnabled()) continue;
        if (auto* c = dynamic_cast<Control*>(w))
            c->CollectTabStops(out);
        else if (w->focusPolicy() & Qt::TabFocus)
            out.push_back(w);
        else
            CollectTabStopsOf(w, out);
    }
}

void AlignChildren(QWidget* parent) {
    std::vector<Control*> aligned;
    for (QObject* o : parent->children()) {
        auto* c = dynamic_cast<Control*>(o);
        if (c && c->GetAlign() != ui::Align::None && !c->Widget()->isHidden() && !c->Widget()->isWindow())
            aligned.push_back(c);
    }
    std::sort(aligned.begin(), aligned.end(),
              [](Control* a, Control* b) { return a->CreationOrder() < b->CreationOrder(); });
    QRect r = parent->contentsRect();
    auto place = [&](ui::Align which) {
        for (Control* c : aligned) {
            if (c->GetAlign() != which) continue;
            QWidget* w = c->Widget();
            switch (which) {
                case ui::Align::Top:
                    w->setGeometry(r.left(), r.top(), r.width(), w->height());
                    r.setTop(r.top() + w->height());
                    break;
                case ui::Align::Bottom:
                    w->setGeometry(r.left(), r.bottom() - w->height() + 1, r.width(), w->height());
                    r.setBottom(r.bottom() - w->height());
                    break;
                case ui::Align::Left:
                    w->setGeometry(r.left(), r.top(), w->width(), r.height());
                    r.setLeft(r.left() + w->width());
                    break;
                case ui::Align::Right:
                    w->setGeometry(r.right() - w->width() + 1, r.top(), w->width(), r.height());
                    r.setRight(r.right() - w->width());
                    break;
                case ui::Align::Client: w->setGeometry(r); break;
                case ui::Align::None: break;
            }
        }
    };
    for (auto a : {ui::Align::Top, ui::Align::Bottom, ui::Align::Left, ui::Align::Right, ui::Align::Client}) place(a);
}

}  // namespace ui
