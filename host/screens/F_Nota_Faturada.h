#pragma once
// The window of the host's invoiced-notes screen: the outgoing invoices of every company (not the
// stand-alone ones), with their numbers once printed.
#include "host/screens/F_ListaDocumentos.h"

namespace host {

class F_Nota_Faturada : public F_ListaDocumentos {
public:
    F_Nota_Faturada(QObject* owner, db::Connection& connection, const QString& exportacao);
};

}  // namespace host
