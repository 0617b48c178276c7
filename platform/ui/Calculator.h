#pragma once
// The calculator drop-down of the currency edits: a pocket calculator that opens
// below the edit on the edit's value; "=" works the pending operation out, "OK"
// (or Enter) hands the value shown to the edit, Esc closes it without a change.
// The keys work as on a pocket calculator: operations are taken in the order they
// are typed, "C" starts again, "←" takes back the last digit.
#include <QFrame>
#include <QString>
#include <functional>

#include "platform/sys/Abort.h"

class QLabel;
class QLineEdit;

namespace ui {

// What the calculator's keys do, without a screen.
class TARVO_PLATFORM_API CalculatorEngine {
public:
    explicit CalculatorEngine(double start = 0);
    // A key of the pad: "0" to "9", the decimal separator ("," or "."), "+", "-",
    // "*", "/", "=", "C", "←" (back space), "±" (sign); anything else is ignored.
    void Press(const QString& key);
    void Press(const char* keys);  // several keys, one character each
    // The value on the display (the pending operation not yet worked out).
    double Value() const;
    // The display text with the workstation's decimal separator.
    QString Display() const;
    // A division by zero shows "Erro" and takes no further keys but "C".
    bool Failed() const { return failed_; }

private:
    void Operate(QChar op);
    void Equals();
    double accumulator_ = 0;
    QChar pending_;
    QString entry_;       // the number being typed ("" : the display shows accumulator_)
    bool fresh_ = true;   // the next digit starts a new number
    bool failed_ = false;
    double shown_ = 0;
};

class TARVO_PLATFORM_API Calculator : public QFrame {
    Q_OBJECT
public:
    Calculator(QWidget* parent, double start, std::function<void(double)> chosen);
    CalculatorEngine& Engine() { return engine_; }
    // A key pressed as the user would press its button ("OK" hands the value over).
    void Click(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Refresh();
    CalculatorEngine engine_;
    std::function<void(double)> chosen_;
    QLabel* display_;
};

// The drop-down button of an edit: it opens the calculator below the edit on the
// value `current` gives; the value accepted goes to `chosen`. A read-only edit
// opens none.
class TARVO_PLATFORM_API CalculatorButton {
public:
    CalculatorButton(QLineEdit* edit, std::function<double()> current, std::function<void(double)> chosen);
    Calculator* Open();

private:
    QLineEdit* edit_;
    std::function<double()> current_;
    std::function<void(double)> chosen_;
};

}  // namespace ui
