/*
 * Builds a flat button that sends its clicks through UserAction to Click, and adds a thin frame
 * over the style's own painting whenever DrawsFrame finds that the style shows no panel.
 */
#include "platform/ui/Buttons.h"

#include <QPainter>
#include <QStyleOptionToolButton>

#include "platform/ui/ComCtrls.h"

namespace ui {

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption)
    : QToolButton(parent), Control(this, "TSpeedButton") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetCaption(caption);
    // UserAction wraps the click, so Click is not called straight from Qt's signal.
    connect(this, &QToolButton::clicked, this, [this] { UserAction([this] { Click(); }); });
}

// The caption keeps its accelerator mark ("&Novo"), which the button shows underlined.
void SpeedButton::SetCaption(const QString& text) {
    caption_ = text;
    setText(text);
}

bool SpeedButton::DrawsFrame() const {
    if (!autoRaise() || qobject_cast<const ToolBar*>(parentWidget())) return false;
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // Hovered, pressed or checked, a flat button gets its panel from the style, so a second frame
    // would double it.
    return !(opt.state & (QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On));
}

void SpeedButton::paintEvent(QPaintEvent* e) {
    QToolButton::paintEvent(e);
    if (!DrawsFrame()) return;
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Mid : QPalette::Midlight));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height; the adjustment
    // keeps it inside the button.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui
