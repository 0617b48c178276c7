#pragma once
// The host's main window: a menu of the libraries' exports, grouped by what they
// do (the table of ExportMenu.h). Choosing a print export opens its calling screen
// over the host's database; choosing an opener calls it.
#include "platform/ui/Form.h"

namespace host {

class HostDatabase;
struct MenuExport;

class MainWindow : public ui::Form {
public:
    explicit MainWindow(HostDatabase& database, QObject* owner = nullptr);

    // What choosing the export's menu item does; returns the screen opened (nullptr
    // for an opener, whose form has closed when it returns).
    ui::Form* Open(const MenuExport& entry);

private:
    void BuildMenu(QWidget* body);
    HostDatabase& database_;
};

// tarvo-host without arguments on a display: the main window until it is closed.
int MainWindowMain();

}  // namespace host
