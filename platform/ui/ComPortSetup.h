#pragma once
// The set-up dialog of a serial port: device, rate, data bits, stop bits, parity
// and flow control. It is a modal form (F_ComPortSetup), so that the dialogs of a
// test drive it like any other.
#include "platform/sys/ComPort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Translation.h"

namespace ui {

class TARVO_PLATFORM_API ComPortSetup : public Form {
public:
    // idioma: the dispatcher of the library's language (nullptr: Portuguese).
    explicit ComPortSetup(const sys::ComPortSettings& settings, QObject* owner = nullptr,
                          LangDispatcher* idioma = nullptr);

    Translation* siLang_ComPortSetup;

    Edit* edtPorta;
    ComboBox* cbxVelocidade;
    ComboBox* cbxBitsDados;
    ComboBox* cbxBitsParada;
    ComboBox* cbxParidade;
    ComboBox* cbxFluxo;
    Button* btnOK;
    Button* btnCancelar;

    // What the dialog shows now.
    sys::ComPortSettings Settings() const;
};

// Shows the dialog on `settings`; OK writes the choices back and returns true.
TARVO_PLATFORM_API bool SetupComPort(sys::ComPortSettings& settings, QObject* owner = nullptr,
                                     LangDispatcher* idioma = nullptr);

}  // namespace ui
