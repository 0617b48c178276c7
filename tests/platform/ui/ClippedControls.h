#pragma once
// Finds the controls of a shown form whose content does not fit them.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

namespace uitest {

// A part of a scrolled view (header, scroll bar, viewport): the view sizes it.
inline bool InsideView(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// The visible widgets below root whose content does not fit the room they were
// given: a text (label, button, box title) its size hint, any other its minimum.
inline QStringList Clipped(QWidget* root) {
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || InsideView(w)) continue;
        const bool showsText = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
        const QSize need = showsText ? w->sizeHint() : w->minimumSizeHint();
        if (w->width() < need.width() || w->height() < need.height())
            cut << QStringLiteral("%1 (%2) %3x%4 < %5x%6")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(need.height());
    }
    return cut;
}

}  // namespace uitest
