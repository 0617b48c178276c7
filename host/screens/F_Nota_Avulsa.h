#pragma once
// The window of the host's stand-alone invoice screen: the invoices typed by hand
// (origin 'M').
#include "host/screens/F_ListaDocumentos.h"

namespace host {

class F_Nota_Avulsa : public F_ListaDocumentos {
public:
    F_Nota_Avulsa(QObject* owner, db::Connection& connection, const QString& exportacao);
};

}  // namespace host
