#include "platform/ui/Spin.h"

#include <QSignalBlocker>
#include <limits>

namespace ui {

SpinEdit::SpinEdit(QWidget* parent, const QString& name) : QSpinBox(parent), Control(this, "TSpinEdit") {
    setObjectName(name);
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    connect(this, &QSpinBox::valueChanged, this, [this] { UserAction([this] { FireChange(); }); });
}

void SpinEdit::SetMinValue(int v) {
    QSignalBlocker block(this);
    setMinimum(v);
}

void SpinEdit::SetMaxValue(int v) {
    QSignalBlocker block(this);
    setMaximum(v);
}

void SpinEdit::SetValue(int v) {
    if (v == value()) return;
    {
        QSignalBlocker block(this);
        setValue(v);
    }
    FireChange();
}

}  // namespace ui
