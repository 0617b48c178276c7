#pragma once
// The non-visual data-entry components that check a taxpayer number: TCheckCPF
// for a natural person's CPF, TCheckCGC for a legal entity's CNPJ. A screen sets
// the number (masked or not) and reads Valid, which holds whether its check
// digits are right (text/CheckDigits.h: repeated digits pass, an empty number
// does not).
#include <QObject>
#include <QString>

#include "platform/ui/Component.h"

namespace ui {

class TARVO_PLATFORM_API TCheckCPF : public QObject, public Component {
public:
    explicit TCheckCPF(QObject* owner = nullptr, const QString& name = {});
    QString CPF() const { return cpf_; }
    void SetCPF(const QString& cpf);
    bool Valid() const { return valid_; }

private:
    QString cpf_;
    bool valid_ = false;
};

class TARVO_PLATFORM_API TCheckCGC : public QObject, public Component {
public:
    explicit TCheckCGC(QObject* owner = nullptr, const QString& name = {});
    QString CGC() const { return cgc_; }
    void SetCGC(const QString& cgc);
    bool Valid() const { return valid_; }

private:
    QString cgc_;
    bool valid_ = false;
};

}  // namespace ui
