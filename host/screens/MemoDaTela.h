#pragma once
// A memo of a host screen as the certificate layouts read it: its text with the
// typed lines joined by CR LF, its lines as the control wraps them.
#include "host/abi/TF_CertificadoInspecao.h"

namespace ui {
class Memo;
}

namespace host {

class MemoDaTela : public hostabi::MemoTela {
public:
    explicit MemoDaTela(ui::Memo& memo) : memo_(memo) {}
    QString Text() const override;
    QStringList Lines() const override;
    void SetText(const QString& text) override;
    void DeleteLine(int index) override;

private:
    ui::Memo& memo_;
};

}  // namespace host
