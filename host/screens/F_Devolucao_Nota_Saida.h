#pragma once
// The window of the host's return screen: the clients' returns with their entry
// invoices; a return's number is the one its printing gave it.
#include "host/screens/F_ListaDocumentos.h"

namespace host {

class F_Devolucao_Nota_Saida : public F_ListaDocumentos {
public:
    F_Devolucao_Nota_Saida(QObject* owner, db::Connection& connection, const QString& exportacao);
};

}  // namespace host
