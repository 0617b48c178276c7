#include "platform/ui/DocumentChecks.h"

#include "platform/text/CheckDigits.h"

namespace ui {

TCheckCPF::TCheckCPF(QObject* owner, const QString& name) : QObject(owner), Component(this, "TCheckCPF") {
    SetName(name);
}

void TCheckCPF::SetCPF(const QString& cpf) {
    cpf_ = cpf;
    valid_ = text::CpfValid(cpf);
}

TCheckCGC::TCheckCGC(QObject* owner, const QString& name) : QObject(owner), Component(this, "TCheckCGC") {
    SetName(name);
}

void TCheckCGC::SetCGC(const QString& cgc) {
    cgc_ = cgc;
    valid_ = text::CnpjValid(cgc);
}

}  // namespace ui
