#include "host/screens/DefineControle.h"

#include "platform/ui/CurrEdit.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace host {

bool DefineControle(ui::Form& tela, const QString& controle, const QString& valor, QString& erro) {
    ui::Component* c = tela.FindComponent(controle);
    bool ok = true;
    if (auto* radio = dynamic_cast<ui::RadioGroup*>(c)) {
        const int item = valor.toInt(&ok);
        ok = ok && item >= 0 && item < radio->Items().size();
        if (ok) radio->SetItemIndex(item);
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(c)) {
        ok = valor == u"1" || valor == u"0";
        if (ok) check->SetChecked(valor == u"1");
    } else if (auto* memo = dynamic_cast<ui::Memo*>(c); memo && !dynamic_cast<ui::DBMemo*>(c)) {
        memo->SetText(valor);
    } else if (auto* numero = dynamic_cast<ui::CurrencyEdit*>(c)) {
        const double n = QString(valor).replace(u',', u'.').toDouble(&ok);
        if (ok) numero->SetValue(n);
    } else if (auto* data = dynamic_cast<ui::DateEdit*>(c)) {
        ok = valor.isEmpty() || ui::TextToDate(valor).isValid();
        if (ok) data->SetDate(ui::TextToDate(valor));
    } else if (auto* hora = dynamic_cast<ui::TimeEdit*>(c)) {
        hora->SetText(valor);
        ok = true;
        try {
            hora->CheckTime();
        } catch (const std::exception&) {
            ok = false;
        }
    } else if (auto* edit = dynamic_cast<ui::Edit*>(c); edit && !edit->ReadOnly()) {
        edit->SetText(valor);
    } else {
        erro = QStringLiteral("the certificate screen has no control %1 to set").arg(controle);
        return false;
    }
    if (!ok) erro = QStringLiteral("%1 does not take the value \"%2\"").arg(controle, valor);
    return ok;
}

}  // namespace host
