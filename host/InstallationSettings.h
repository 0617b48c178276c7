#pragma once
// The installation's settings checked before anything else runs: a settings file
// that can't be read, and a value that is not of its setting's kind (a number, a
// switch, a code page, one of a few values), are told by name, with the value and
// what the setting takes, instead of being read as a default.
#include <QTextStream>

namespace host {

// True when the settings can be used; otherwise says on `err` what is wrong.
bool CheckInstallationSettings(QTextStream& err);

}  // namespace host
