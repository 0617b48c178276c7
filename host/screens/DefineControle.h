#pragma once
// Setting a control of a host screen by its name, as the clerk would type it: the
// road by which `tarvo-host print --set CONTROL=VALUE` fills the certificate screens.
#include <QString>

namespace ui {
class Form;
}

namespace host {

// An edit's text, a check box ("1"/"0"), a radio group (its item number), a memo's
// text, a number, a date ("dd/mm/yyyy") or a time ("hh:mm"). False, with the
// reason in `erro`, for a name the screen lacks, a read-only control or a value the
// control refuses.
bool DefineControle(ui::Form& tela, const QString& controle, const QString& valor, QString& erro);

}  // namespace host
