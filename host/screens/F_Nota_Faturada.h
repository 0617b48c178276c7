#pragma once
// The window of the host's invoiced-notes screen: the outgoing invoices of every
// company but the stand-alone ones, with their numbers once printed.
#include "host/screens/F_ListaDocumentos.h"

namespace host {

// The list of outgoing invoices both invoice screens show, those whose origin
// passes `condicaoOrigem` (a condition on N.ORIGEM, the host's own text).
ListaDocumentos ListaNotasSaida(const QString& formName, const QString& caption, const QString& condicaoOrigem);

class F_Nota_Faturada : public F_ListaDocumentos {
public:
    F_Nota_Faturada(QObject* owner, db::Connection& connection, const QString& exportacao);
};

}  // namespace host
