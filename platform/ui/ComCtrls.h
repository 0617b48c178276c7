#pragma once
// Page controls with their tab sheets, and tool bars that line their buttons up
// from the left in creation order (a hidden button leaves no gap).
#include <QFrame>
#include <QTabWidget>

#include "platform/ui/Control.h"

namespace ui {

class TabSheet;

class TARVO_PLATFORM_API PageControl : public QTabWidget, public Control {
    Q_OBJECT
public:
    PageControl(QWidget* parent, const QString& name = {});
    int PageCount() const;
    TabSheet* Page(int index) const;
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // Tab and Enter go through the controls of the active page only.
    void CollectTabStops(std::vector<QWidget*>& out) const override;
    bool IsContainer() const override { return true; }

private:
    void PageChanged();
};

class TARVO_PLATFORM_API TabSheet : public QWidget, public Control {
    Q_OBJECT
public:
    TabSheet(PageControl* pageControl, const QString& name = {}, const QString& caption = {});
    PageControl* GetPageControl() const { return pageControl_; }
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& text) override;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    int PageIndex() const;
    bool IsContainer() const override { return true; }
    NotifyEvent OnShow;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    PageControl* pageControl_;
    QString caption_;
    bool tabVisible_ = true;
};

class TARVO_PLATFORM_API ToolBar : public QFrame, public Control {
    Q_OBJECT
public:
    ToolBar(QWidget* parent, const QString& name = {});
    bool IsContainer() const override { return true; }
    void Realign();
    // Puts an item of the bar just after another one, whatever the order they
    // were created in (the bar lines its items up by creation otherwise).
    static void PlaceAfter(Control& item, const Control& anchor);

protected:
    bool event(QEvent* e) override;
    void childEvent(QChildEvent* e) override;
};

// A divider between groups of tool-bar buttons.
class TARVO_PLATFORM_API ToolSeparator : public QFrame, public Control {
    Q_OBJECT
public:
    ToolSeparator(QWidget* parent, const QString& name = {}, const char* className = "TToolButton");
};

}  // namespace ui
