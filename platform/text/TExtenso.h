#pragma once
// The amount-in-words component: a value in reais, its Brazilian Portuguese words
// out ("um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"),
// lower case. Invoices print it upper-cased beside the receivables.
#include <QObject>
#include <QString>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace text {

// A value the component can't write in words (a negative amount).
class TARVO_PLATFORM_API ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~ConvertError() override;
};

class TARVO_PLATFORM_API TExtenso : public QObject {
    Q_OBJECT
public:
    explicit TExtenso(QObject* owner = nullptr);
    ~TExtenso() override;

    double Value() const { return value_; }
    // Recomputes the text; throws ConvertError for a negative amount (the text and
    // value stay as they were).
    void SetValue(double value);
    const QString& Text() const { return text_; }

    // The words of an amount: empty for 0 and from one trillion on.
    static QString Words(double amount);

private:
    double value_ = 0;
    QString text_;
};

}  // namespace text
