#pragma once
// Menu items and pop-up menus. A pop-up menu belongs to a control or to a form; the
// short-cuts of its items work while the focus is in that control (or anywhere in
// the form for the form's menu): the menus of the focused control and of its parents
// are asked first, the form's last. A disabled or hidden item lets its key pass on.
#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

class QMenu;

namespace ui {

// A short-cut as the system writes it ("Ins", "Alt+Enter", "Ctrl+Del", "F3");
// Enter and Return are one key.
TARVO_PLATFORM_API QKeyCombination TextToShortCut(const QString& text);
TARVO_PLATFORM_API QKeyCombination NormalizeKey(QKeyCombination key);

class PopupMenu;

class TARVO_PLATFORM_API MenuItem : public QAction, public Component {
    Q_OBJECT
public:
    // A caption of "-" makes a separator.
    MenuItem(PopupMenu* menu, const QString& name, const QString& caption,
             const QString& shortCut = {});
    ~MenuItem() override;

    QString Caption() const override { return text(); }
    void SetCaption(const QString& text) override;
    QString Hint() const override { return toolTip(); }
    void SetHint(const QString& text) override { setToolTip(text); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    QKeyCombination ShortCut() const { return shortCut_; }
    void SetShortCut(QKeyCombination key);
    bool IsSeparator() const { return isSeparator(); }

    NotifyEvent OnClick;
    // Runs OnClick as choosing the item does (at the handler boundary, see Control::Click).
    void Click();

private:
    QKeyCombination shortCut_;
};

class TARVO_PLATFORM_API PopupMenu : public QObject, public Component {
    Q_OBJECT
public:
    explicit PopupMenu(QObject* owner, const QString& name = {});
    ~PopupMenu() override;

    std::vector<MenuItem*> Items() const;
    MenuItem* Add(const QString& name, const QString& caption, const QString& shortCut = {});
    // Clicks the enabled, visible item with this short-cut; false when none.
    bool IsShortCut(QKeyCombination key);
    // Shows the menu at a screen position (the user's right click).
    void Popup(const QPoint& at);

private:
    std::vector<QPointer<MenuItem>> items_;
};

}  // namespace ui
