#include "host/screens/F_Nota_Avulsa.h"

#include "host/screens/F_Nota_Faturada.h"
#include "host/screens/TF_Nota_Avulsa.h"

namespace host {

F_Nota_Avulsa::F_Nota_Avulsa(QObject* owner, db::Connection& connection, const QString& exportacao)
    : F_ListaDocumentos(owner, connection,
                        ListaNotasSaida(QStringLiteral("F_Nota_Avulsa"), TF_Nota_Avulsa::kCaption,
                                        QStringLiteral("N.ORIGEM = 'M'")),
                        exportacao) {}

}  // namespace host
