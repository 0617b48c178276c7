#pragma once
// How the host binds Ventrel, which opens a connection of its own instead of
// borrowing the host's: DBSyncXE with the connection text built from the session
// settings, SetEmpresa with the current company, and LibExit at the end.
#include <QByteArray>
#include <QString>
#include <functional>

#include "host/HandOver.h"

namespace host {

class Library;

// "SERVER NAME", "USER NAME", "PASSWORD" and "DEFAULT COMPANY", one NAME=VALUE a
// line (CR LF between them), zero-terminated, in the workstation's code page (the
// setting Ventrel/CodePage, Windows-1252 unless set). It carries the password:
// never logged, shown or put into an error text.
QByteArray VentrelConnectionText(const HandOver& handOver);

struct VentrelReport {
    QString library;
    QString company;
};

// Loads `file` (libVentrel.so) from `folder`, binds it with DBSyncXE, makes the
// hand-over's company current with SetEmpresa, runs `work` and releases it with
// LibExit (also when a step fails; the failure is raised again).
VentrelReport BindVentrel(const QString& folder, const HandOver& handOver,
                          const std::function<void(Library&)>& work = {},
                          const QString& file = QStringLiteral("libVentrel.so"));

}  // namespace host
