#pragma once
// How a library's form opener shows the form it has just created, whichever
// connection the server's clock was read on (the caller reads both clocks first,
// whatever `modal` says). Modal: the form is shown only when the clocks agree,
// else a warning is; either way it is freed before the call returns. Not modal:
// the form is shown and stays, owned by the library's application object.
namespace ui {
class Form;
}

namespace U_ExibeFormulario {

void ExibeFormulario(ui::Form* form, bool modal, bool relogiosConferem);

}  // namespace U_ExibeFormulario
