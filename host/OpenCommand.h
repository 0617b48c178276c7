#pragma once
// tarvo-host open EXPORT: what the host does when the user chooses an export in its
// menu. An opener is called directly (its library bound to the host's session for
// the call); a print export opens the screen it prints from.
#include <QStringList>
#include <QTextStream>
#include <functional>

class QObject;

namespace db {
class Connection;
}
namespace ui {
class Form;
}

namespace host {

struct MenuExport;
class HostDatabase;

// The calling screen of a print export over the host's `connection`, owned by
// `owner` (not shown); nullptr for an opener.
ui::Form* CreateScreen(const MenuExport& entry, db::Connection& connection, QObject* owner);

// Binds the opener's library to the session of `database`, calls the opener with
// the modal flag, runs `whileOpen` (a non-modal form lives while it runs) and
// releases the library.
void CallOpener(HostDatabase& database, const MenuExport& entry, bool modal,
                const std::function<void()>& whileOpen = {});

// Runs "open EXPORT [--modeless] [--png FILE]" (the arguments after the command
// name): 0 when the form was shown and closed, 1 when the PNG could not be saved or
// no form was shown, 2 for a usage error or an export the menu does not offer, 3 or
// 4 for a missing library or export. Without a display it needs --png.
int OpenMain(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace host
