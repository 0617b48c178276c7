#include "platform/ui/Buttons.h"

namespace ui {

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption)
    : QToolButton(parent), Control(this, "TSpeedButton") {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetCaption(caption);
    connect(this, &QToolButton::clicked, this, [this] { UserAction([this] { Click(); }); });
}

// The caption keeps its accelerator mark ("&Novo"), which the button shows underlined.
void SpeedButton::SetCaption(const QString& text) {
    caption_ = text;
    setText(text);
}

}  // namespace ui
