#pragma once
// Speed buttons: tool-bar buttons that never take the focus, so clicking one leaves
// the active control (and its pending exit step) where it is. A flat one outside a
// tool bar keeps a thin frame while the style draws no panel for it, so that it
// reads as a button and not as a text; on a tool bar the bar frames its buttons.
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
    bool Flat() const { return autoRaise(); }
    // It draws its own thin frame now (flat, off a tool bar, neither hovered nor down).
    bool DrawsFrame() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

}  // namespace ui
