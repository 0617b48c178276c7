#pragma once
// Speed buttons: tool-bar buttons that never take the focus, so clicking one leaves
// the active control (and its pending exit step) where it is.
#include <QToolButton>

#include "platform/ui/Control.h"

namespace ui {

class TARVO_PLATFORM_API SpeedButton : public QToolButton, public Control {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& text) override;
    void SetFlat(bool flat) { setAutoRaise(flat); }

private:
    QString caption_;
};

}  // namespace ui
