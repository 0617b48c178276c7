#include "platform/print/Dialogs.h"

#include "platform/print/PrintError.h"
#include "platform/print/QtDialogs.h"

namespace print {

namespace {

Dialogs*& Installed() {
    static Dialogs* installed = nullptr;
    return installed;
}

}  // namespace

Dialogs::~Dialogs() = default;

void Dialogs::Undelivered(const DeliveryError& error) { Error(QString::fromStdString(error.what())); }

Dialogs& Dialogs::Current() {
    static QtDialogs qt;
    return Installed() ? *Installed() : qt;
}

void Dialogs::SetCurrent(Dialogs* dialogs) { Installed() = dialogs; }

ScopedDialogs::ScopedDialogs(Dialogs& dialogs) : previous_(Installed()) { Installed() = &dialogs; }

ScopedDialogs::~ScopedDialogs() { Installed() = previous_; }

}  // namespace print
