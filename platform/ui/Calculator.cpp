/*
 * A pop-up calculator for a numeric edit field. CalculatorButton adds an action to the edit that
 * opens a Calculator with the field's current value; clicks and keys all go through Click into
 * CalculatorEngine, whose Display is shown after each one. The engine works strictly from left to
 * right, without operator precedence. "OK" finishes the pending operation, closes the popup and
 * hands the result to the callback.
 */
#include "platform/ui/Calculator.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "platform/text/FormatSettings.h"

namespace ui {

namespace {

QChar Separador() { return text::FormatSettings::Current().DecimalSeparator; }

// Up to ten significant digits, without trailing zeros.
QString Texto(double v) {
    // Ten digits hide binary noise, so 0.1 + 0.2 shows as "0,3". A value that would need an
    // exponent is shown with two decimals instead: 12345678901 becomes "12345678901,00".
    QString s = QString::number(v, 'g', 10);
    if (s.contains(QLatin1Char('e'))) s = QString::number(v, 'f', 2);
    return s.replace(QLatin1Char('.'), Separador());
}

// The pad, row by row.
const char* const kTeclas[5][4] = {
    {"C", "←", "±", "/"},
    {"7", "8", "9", "*"},
    {"4", "5", "6", "-"},
    {"1", "2", "3", "+"},
    {"0", ",", "=", "OK"},
};

}  // namespace

CalculatorEngine::CalculatorEngine(double start) : accumulator_(start), shown_(start) {}

void CalculatorEngine::Press(const char* keys) {
    // The text is decoded before it is split, so "←" and "±" arrive as one key each although they
    // take several bytes.
    for (const QChar c : QString::fromUtf8(keys)) Press(QString(c));
}

void CalculatorEngine::Press(const QString& key) {
    if (key == u"C") {
        *this = CalculatorEngine();
        return;
    }
    // After a failed division "C" alone is still accepted, as it is handled above by replacing the
    // whole engine.
    if (failed_ || key.size() != 1) return;
    const QChar k = key.at(0);
    if (k.isDigit()) {
        // fresh_ means that no number is being typed, so the first digit starts a new entry
        // instead of extending the old text.
        if (fresh_) entry_.clear();
        fresh_ = false;
        // Drops a leading zero: "0" then "5" gives "5", while "0" then the separator keeps "0.".
        if (entry_ == u"0") entry_.clear();
        entry_ += k;
    } else if (k == u',' || k == u'.') {
        if (fresh_) entry_ = QStringLiteral("0");
        fresh_ = false;
        if (!entry_.contains(QLatin1Char('.'))) entry_ += QLatin1Char('.');
    } else if (k == u'←') {
        if (!fresh_ && !entry_.isEmpty()) entry_.chop(1);
    } else if (k == u'±') {
        if (!fresh_ && !entry_.isEmpty()) entry_ = entry_.startsWith(u'-') ? entry_.mid(1) : u'-' + entry_;
        else {
            shown_ = -shown_;
            // The accumulator follows the shown value, so the next operator starts from the
            // changed sign: 5 + 3 = ± + 2 = gives -6.
            accumulator_ = shown_;
        }
    } else if (k == u'+' || k == u'-' || k == u'*' || k == u'/') {
        Operate(k);
    } else if (k == u'=') {
        Equals();
    }
}

void CalculatorEngine::Equals() {
    // "5 + =" drops the unfinished operator and shows 5; a further "=" changes nothing.
    if (!fresh_ || !pending_.isNull()) Operate(QChar());
}

// Applies the operator that was waiting and leaves the new one waiting in its place: 2 + 3 * 4 =
// goes through 5 to 20. With nothing typed since the last operator the new one just replaces it,
// so "5 + *" multiplies. A null op, from "=", leaves none waiting.
void CalculatorEngine::Operate(QChar op) {
    if (!fresh_) {
        // Backspacing "-5" leaves "-", which counts as 0, as does an entry erased to nothing.
        const double typed = entry_.isEmpty() || entry_ == u"-" ? 0 : entry_.toDouble();
        if (pending_.isNull()) accumulator_ = typed;
        else if (pending_ == u'+') accumulator_ += typed;
        else if (pending_ == u'-') accumulator_ -= typed;
        else if (pending_ == u'*') accumulator_ *= typed;
        else if (typed == 0) failed_ = true;
        else accumulator_ /= typed;
        entry_.clear();
        fresh_ = true;
    }
    pending_ = op;
    shown_ = accumulator_;
}

// While a number is being typed this is that number alone: after "2 + 3" it is 3 until "=" is
// pressed. A failure also gives 0, so a caller has to ask Failed to tell the two apart.
double CalculatorEngine::Value() const {
    if (failed_) return 0;
    if (!fresh_) return entry_.isEmpty() || entry_ == u"-" ? 0 : entry_.toDouble();
    return shown_;
}

QString CalculatorEngine::Display() const {
    if (failed_) return QStringLiteral("Erro");
    // The typed text is shown as it stands, so "1," and "1,50" keep their separator and zeros
    // while being entered.
    if (!fresh_) return entry_.isEmpty() ? QStringLiteral("0") : QString(entry_).replace(QLatin1Char('.'), Separador());
    return Texto(shown_);
}

Calculator::Calculator(QWidget* parent, double start, std::function<void(double)> chosen)
    : QFrame(parent), engine_(start), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("Calculadora"));
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* coluna = new QVBoxLayout(this);
    display_ = new QLabel(this);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::Panel);
    display_->setFrameShadow(QFrame::Sunken);
    coluna->addWidget(display_);
    auto* grade = new QGridLayout;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            QString tecla = QString::fromUtf8(kTeclas[r][c]);
            // The label follows the settings' separator, and the same text is sent to the engine,
            // which takes either a comma or a point.
            if (tecla == u",") tecla = QString(Separador());
            auto* b = new QPushButton(tecla, this);
            b->setObjectName(QStringLiteral("Tecla_") + QString::number(r * 4 + c));
            // Keeps the keyboard with the popup itself, so keyPressEvent goes on receiving keys
            // after a button is clicked.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, tecla] { Click(tecla); });
            grade->addWidget(b, r, c);
        }
    coluna->addLayout(grade);
    Refresh();
}

void Calculator::Click(const QString& key) {
    if (key == u"OK") {
        // Finishes a pending operation first, so "2 + 3 OK" hands over 5.
        engine_.Press(QStringLiteral("="));
        const double v = engine_.Value();
        const bool falhou = engine_.Failed();
        // Closing marks the popup for deletion, so the callback and the result are copied out
        // first and no member is used afterwards. After a failure the popup closes without calling
        // back.
        auto chosen = chosen_;
        close();
        if (!falhou && chosen) chosen(v);
        return;
    }
    engine_.Press(key);
    Refresh();
}

void Calculator::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Click(QStringLiteral("OK")); return;
        case Qt::Key_Escape: close(); return;
        case Qt::Key_Backspace: Click(QStringLiteral("←")); return;
        case Qt::Key_Delete: Click(QStringLiteral("C")); return;
        default: break;
    }
    // Any typed text is passed on, since the engine ignores keys it doesn't know; keys without
    // text go to the base class.
    if (!e->text().isEmpty()) {
        Click(e->text());
        return;
    }
    QFrame::keyPressEvent(e);
}

void Calculator::Refresh() { display_->setText(engine_.Display()); }

CalculatorButton::CalculatorButton(QLineEdit* edit, std::function<double()> current, std::function<void(double)> chosen)
    : edit_(edit), current_(std::move(current)), chosen_(std::move(chosen)) {
    QAction* button = edit->addAction(edit->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    button->setObjectName(QStringLiteral("BotaoCalculadora"));
    button->setToolTip(QStringLiteral("Calculadora"));
    // The connection lasts as long as the edit, and the lambda uses this object, so the object
    // must live as long as the edit does.
    QObject::connect(button, &QAction::triggered, edit, [this] { Open(); });
}

// Returns null when the edit can't be changed. The popup deletes itself on closing, so the
// returned pointer holds only while it is open.
Calculator* CalculatorButton::Open() {
    if (edit_->isReadOnly() || !edit_->isEnabled()) return nullptr;
    auto* calc = new Calculator(edit_, current_(), chosen_);
    calc->move(edit_->mapToGlobal(QPoint(0, edit_->height())));
    calc->show();
    return calc;
}

}  // namespace ui
