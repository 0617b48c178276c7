#pragma once
// The window of the host's bank slips: the receivables, each with its slip number
// once printed, to tick and print with the export the window was opened for.
#include "host/screens/F_ListaDocumentos.h"

namespace host {

class F_Boletos : public F_ListaDocumentos {
public:
    F_Boletos(QObject* owner, db::Connection& connection, const QString& exportacao);
};

}  // namespace host
