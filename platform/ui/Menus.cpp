/*
 * Provides pop-up menus whose items can be chosen by mouse or by key. TextToShortCut and
 * IsShortCut both pass keys through NormalizeKey, so an item's key and a pressed key compare
 * equal. Either way of choosing ends in Click, which fires OnClick under Guard if the item is
 * enabled.
 */
#include "platform/ui/Menus.h"

#include <QMenu>

#include "platform/ui/Application.h"

namespace ui {

QKeyCombination NormalizeKey(QKeyCombination key) {
    // The keypad's Enter arrives as Key_Enter with the keypad modifier; dropping both differences
    // makes it match "Enter" in a short-cut text.
    Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
    Qt::Key k = key.key();
    if (k == Qt::Key_Enter) k = Qt::Key_Return;
    return QKeyCombination(mods, k);
}

QKeyCombination TextToShortCut(const QString& text) {
    if (text.isEmpty()) return QKeyCombination();
    const QKeySequence seq = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (seq.isEmpty()) return QKeyCombination();
    // Only the first key combination of a sequence is kept.
    return NormalizeKey(seq[0]);
}

MenuItem::MenuItem(PopupMenu* menu, const QString& name, const QString& caption, const QString& shortCut)
    : QAction(menu), Component(this, "TMenuItem") {
    setObjectName(name);
    SetCaption(caption);
    SetShortCut(TextToShortCut(shortCut));
    connect(this, &QAction::triggered, this, [this] { Guard(parent(), [this] { Click(); }); });
}

MenuItem::~MenuItem() = default;

void MenuItem::SetCaption(const QString& text) {
    setSeparator(text == QLatin1String("-"));
    setText(text);
}

void MenuItem::SetChecked(bool checked) {
    // QAction reports itself checked only while it is checkable. The item stays checkable after
    // being unchecked.
    setCheckable(true);
    setChecked(checked);
}

// The short-cut is shown in the menu but dispatched by the form, so that the key
// reaches it only from the focused control's scope and in the system's order.
void MenuItem::SetShortCut(QKeyCombination key) {
    // The key is stored as given and compared with a normalized one in IsShortCut, so pass it
    // normalized.
    shortCut_ = key;
    setShortcut(key.key() == Qt::Key_unknown ? QKeySequence() : QKeySequence(key));
    setShortcutContext(Qt::WidgetShortcut);
}

void MenuItem::Click() {
    if (isEnabled()) Guard(parent(), [this] { Fire(OnClick, this); });
}

PopupMenu::PopupMenu(QObject* owner, const QString& name) : QObject(owner), Component(this, "TPopupMenu") {
    setObjectName(name);
}

PopupMenu::~PopupMenu() = default;

std::vector<MenuItem*> PopupMenu::Items() const {
    std::vector<MenuItem*> out;
    // The QPointer turns null when an item is deleted elsewhere; such entries are skipped.
    for (const auto& i : items_)
        if (i) out.push_back(i);
    return out;
}

MenuItem* PopupMenu::Add(const QString& name, const QString& caption, const QString& shortCut) {
    auto* item = new MenuItem(this, name, caption, shortCut);
    items_.emplace_back(item);
    return item;
}

bool PopupMenu::IsShortCut(QKeyCombination key) {
    key = NormalizeKey(key);
    for (MenuItem* item : Items()) {
        if (item->IsSeparator() || item->ShortCut() != key) continue;
        // The first item with the key decides: if it is disabled or hidden, later items with the
        // same key are not tried.
        if (!item->isEnabled() || !item->isVisible()) return false;
        item->Click();
        return true;
    }
    return false;
}

void PopupMenu::Popup(const QPoint& at) {
    QMenu menu;
    // addAction does not take ownership, so the items outlive this temporary menu.
    for (MenuItem* item : Items()) menu.addAction(item);
    menu.exec(at);
}

}  // namespace ui
