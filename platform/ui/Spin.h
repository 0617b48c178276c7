#pragma once
// The spin edit: a whole number between MinValue and MaxValue.
#include <QSpinBox>

#include "platform/ui/Control.h"

namespace ui {

class TARVO_PLATFORM_API SpinEdit : public QSpinBox, public Control {
    Q_OBJECT
public:
    SpinEdit(QWidget* parent, const QString& name = {});
    int Value() const { return value(); }
    // Runs OnChange when the value changes.
    void SetValue(int v);
    // Changing the limits moves the value into them without OnChange.
    void SetMinValue(int v);
    void SetMaxValue(int v);
    void SetIncrement(int v) { setSingleStep(v); }
    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool r) override { setReadOnly(r); }
};

}  // namespace ui
