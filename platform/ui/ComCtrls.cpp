#include "platform/ui/ComCtrls.h"

#include <QChildEvent>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <tuple>

#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

namespace {

// When the tabs do not fit, the bar's scroll arrows are as wide as their buttons
// ask (the toolkit's own width cuts their arrows).
class TabBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        int m = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_TabBarScrollButtonWidth && widget)
            for (const QToolButton* b : widget->findChildren<const QToolButton*>(Qt::FindDirectChildrenOnly))
                m = std::max(m, b->minimumSizeHint().width());
        return m;
    }
};

}  // namespace

PageControl::PageControl(QWidget* parent, const QString& name) : QTabWidget(parent), Control(this, "TPageControl") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* style = new TabBarStyle;
    style->setParent(tabBar());
    tabBar()->setStyle(style);
    connect(this, &QTabWidget::currentChanged, this, [this] { UserAction([this] { PageChanged(); }); });
}

int PageControl::PageCount() const { return count(); }

TabSheet* PageControl::Page(int index) const { return dynamic_cast<TabSheet*>(widget(index)); }

TabSheet* PageControl::ActivePage() const { return dynamic_cast<TabSheet*>(currentWidget()); }

void PageControl::SetActivePage(TabSheet* page) {
    if (!page || page == currentWidget()) return;
    {
        QSignalBlocker block(this);
        setCurrentWidget(page);
    }
    PageChanged();
}

void PageControl::PageChanged() {
    if (TabSheet* p = ActivePage()) Fire(p->OnShow, p);
    FireChange();
}

int PageControl::ActivePageIndex() const { return currentIndex(); }

void PageControl::SetActivePageIndex(int index) { SetActivePage(Page(index)); }

void PageControl::CollectTabStops(std::vector<QWidget*>& out) const {
    if (TabSheet* p = ActivePage()) CollectTabStopsOf(p, out);
}

TabSheet::TabSheet(PageControl* pageControl, const QString& name, const QString& caption)
    : QWidget(pageControl), Control(this, "TTabSheet"), pageControl_(pageControl), caption_(caption) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    pageControl->addTab(this, caption);
}

void TabSheet::SetCaption(const QString& text) {
    caption_ = text;
    const int i = pageControl_->indexOf(this);
    if (i >= 0) pageControl_->setTabText(i, text);
}

void TabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    const int i = pageControl_->indexOf(this);
    if (i >= 0) pageControl_->setTabVisible(i, visible);
}

int TabSheet::PageIndex() const { return pageControl_->indexOf(const_cast<TabSheet*>(this)); }

void TabSheet::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    AlignChildren(this);
}

ToolBar::ToolBar(QWidget* parent, const QString& name) : QFrame(parent), Control(this, "TToolBar") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void ToolBar::Realign() {
    std::vector<Control*> items;
    for (QObject* o : children())
        if (auto* c = dynamic_cast<Control*>(o); c && !c->Widget()->isHidden()) items.push_back(c);
    // An item placed after another sorts between it and whatever was created next.
    const auto posicao = [](Control* c) {
        const QVariant depois = c->Widget()->property("ui_barAfter");
        return depois.isValid() ? std::tuple(depois.toULongLong(), 1, c->CreationOrder())
                                : std::tuple(c->CreationOrder(), 0, quint64(0));
    };
    std::sort(items.begin(), items.end(), [&](Control* a, Control* b) { return posicao(a) < posicao(b); });
    // A separator with no button between it and the bar's start, another separator
    // or the bar's end would frame an empty gap: it takes no room while so.
    const auto separator = [](const Control* c) { return dynamic_cast<const ToolSeparator*>(c) != nullptr; };
    std::vector<bool> gap(items.size(), false);
    for (std::size_t i = 0, last = 0; i < items.size(); ++i) {
        if (!separator(items[i])) {
            last = i + 1;
            continue;
        }
        gap[i] = last == 0 || separator(items[last - 1]);
        if (!gap[i]) last = i + 1;
    }
    for (std::size_t i = items.size(); i-- > 0 && separator(items[i]);) gap[i] = true;
    int x = contentsRect().left();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QWidget* w = items[i]->Widget();
        if (gap[i]) {
            w->setGeometry(x, contentsRect().top(), 0, contentsRect().height());
            w->setProperty("ui_barWidth", 0);
            continue;
        }
        // A button nobody sized takes the width its caption needs, also after its
        // caption changed (another language): the width the bar gave is not kept.
        const bool sized = w->testAttribute(Qt::WA_Resized) && w->width() != w->property("ui_barWidth").toInt();
        const int width = sized ? w->width() : std::max(8, w->sizeHint().width());
        w->setGeometry(x, contentsRect().top(), width, contentsRect().height());
        w->setProperty("ui_barWidth", width);
        x += width;
    }
}

bool ToolBar::event(QEvent* e) {
    const bool r = QFrame::event(e);
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) Realign();
    return r;
}

void ToolBar::PlaceAfter(Control& item, const Control& anchor) {
    item.Widget()->setProperty("ui_barAfter", QVariant::fromValue(anchor.CreationOrder()));
    if (auto* bar = dynamic_cast<ToolBar*>(item.Widget()->parentWidget())) bar->Realign();
}

void ToolBar::childEvent(QChildEvent* e) {
    QFrame::childEvent(e);
    if (e->added() || e->removed()) QTimer::singleShot(0, this, [this] { Realign(); });
}

ToolSeparator::ToolSeparator(QWidget* parent, const QString& name, const char* className)
    : QFrame(parent), Control(this, className) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
    resize(8, 22);
}

}  // namespace ui
