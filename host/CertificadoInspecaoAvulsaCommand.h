#pragma once
// tarvo-host print --lib Ventrel_2 EXPORT [--set CONTROL=VALUE]...
//                  [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]
// prints Ventrel_2's stand-alone certificate from the host's stand-alone
// certificate screen: its product list as the database holds it, its edits and
// memo as --set types them. Every print runs on a new screen.
#include <QString>
#include <QTextStream>

class QObject;
namespace db {
class Connection;
}
namespace ui {
class Form;
}

namespace host {

struct Corrida;

// Whether the export prints from the stand-alone certificate screen.
bool ExportTelaCertificadoAvulsa(const QString& exportacao);

// Runs the road and returns its exit code: 0 printed or silently ended, 1 an
// error or a page not delivered, 2 a control the screen lacks, 3 or 4 a missing
// library or export.
int PrintStandAloneCertificateScreen(const Corrida& corrida, QTextStream& out, QTextStream& err);

// The screen the menu opens: its print button prints through Ventrel_2 and shows
// what went wrong in a message box.
ui::Form* CreateStandAloneCertificateScreenV2(db::Connection& connection, QObject* owner, const QString& exportacao);

}  // namespace host
