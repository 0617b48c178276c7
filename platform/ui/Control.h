#pragma once
// The part every visual control shares: enabled/visible/tab order/tab stop, hint,
// alignment in its parent, the pop-up menu whose short-cuts it offers, its events,
// and its enter and exit steps. A control is a Qt widget that is also a Control.
//
// The exit step runs when the control loses the form's focus (to another control or
// because the form's active control was cleared): data-aware controls first hand
// their text to their field, then OnExit runs. When the step raises, the control
// keeps the focus.
#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"
#include "platform/ui/Screen.h"

namespace ui {

class PopupMenu;
class Form;

enum class Align { None, Top, Bottom, Left, Right, Client };

// What Enter does in a control when the form turns Enter into a move to the next
// control: move on, step the selected column (data grids), or leave the key to the
// control (memos, table views).
enum class EnterRole { NextControl, NextColumn, KeepInMemo, KeepInTableView };

class TARVO_PLATFORM_API Control : public Component {
public:
    Control(QWidget* self, const char* className);
    ~Control() override;

    QWidget* Widget() const { return widget_; }
    Form* ParentForm() const;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    // ReadOnly for the controls that have one; others ignore it.
    virtual bool ReadOnly() const { return false; }
    virtual void SetReadOnly(bool) {}
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop);
    ui::Align GetAlign() const { return align_; }
    void SetAlign(ui::Align align);
    void SetBounds(int left, int top, int width, int height);
    void SetColor(const QColor& background);
    void SetFontColor(const QColor& color);
    void SetFontBold(bool bold);
    // The mouse cursor over the control (a read-only value shows the "no" cursor).
    void SetCursor(ui::Cursor cursor);

    PopupMenu* GetPopupMenu() const { return popup_; }
    void SetPopupMenu(PopupMenu* menu) { popup_ = menu; }

    bool CanFocus() const;
    // Gives the control the focus through its form (the previous control's exit
    // step runs first and may raise).
    void SetFocus();
    // Performs a click as the user would: OnClick runs at the handler boundary, so
    // an error goes to the form's application, unless the click is made from inside
    // another handler, which the error then ends.
    virtual void Click();

    NotifyEvent OnClick, OnDblClick, OnEnter, OnExit, OnChange;
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;

    virtual void DoEnter();
    virtual void DoExit();
    virtual EnterRole GetEnterRole() const { return EnterRole::NextControl; }
    // Enter in a data grid: the selected column moves one to the right, from the
    // last back to the first.
    virtual void StepColumn() {}
    // Controls that hold other controls (panels, group boxes, pages).
    virtual bool IsContainer() const { return false; }
    // Adds the controls of this one that Tab/Enter can reach, in order.
    virtual void CollectTabStops(std::vector<QWidget*>& out) const;

protected:
    // Run the events directly: for values set by code, whose errors reach that code.
    void FireClick();
    void FireChange();
    // Run a step for something the user did: at the handler boundary.
    void UserAction(const std::function<void()>& step);

private:
    QWidget* widget_;
    PopupMenu* popup_ = nullptr;
    bool tabStop_ = true;
    ui::Align align_ = ui::Align::None;
};

// The control a widget belongs to (the widget itself or the nearest control above
// it; the inner line edit of a spin box belongs to the spin box).
TARVO_PLATFORM_API Control* ControlOf(QWidget* widget);
// Tab stops below parent, in tab order (used by forms and containers).
TARVO_PLATFORM_API void CollectTabStopsOf(const QWidget* parent, std::vector<QWidget*>& out);
// Places the aligned children of parent as the VCL does: top, bottom, left, right in
// creation order, then the client one in the space left.
TARVO_PLATFORM_API void AlignChildren(QWidget* parent);

}  // namespace ui
