#pragma once
// The credit lists of the client form's "Crédito" tab on the list skeleton of
// U_Entidade2_Cliente_Listas:
//   - the credit requests (Q_Limite, TARVO_FIN.LIMITE_SOLICITACAO), newest first,
//     edited in the long-lived TF_Entidade2_Cliente_Solicitacao_Credito; a new one
//     is pending, filed by the connected user at the server's time; with the
//     credit approval on, a pending request blocks a second one until it is
//     deleted; only a pending request can be deleted;
//   - the documents the credit analysis asks for (Q_Documentacao,
//     TARVO_FIN.CLIENTE_DOCUMENTOS), added in the long-lived
//     TF_Entidade2_Cliente_Documento_Credito; "Registrar" stamps a document's
//     delivery (server time, user) and writes it at once; a delivered document is
//     neither registered again nor deleted.
// "Solicitar Crédito" files a credit-limit change request for the client through
// the request screen.
#include <QObject>
#include <QPointer>

#include "entities/U_Entidade2_Cliente_Listas.h"
#include "platform/db/UpdateSQL.h"

namespace U_Entidade2_Cliente_Solicitacao_Credito {
class TF_Entidade2_Cliente_Solicitacao_Credito;
}
namespace U_Entidade2_Cliente_Documento_Credito {
class TF_Entidade2_Cliente_Documento_Credito;
}

namespace U_Entidade2_Cliente_ListasCredito {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

class TCreditoCliente : public QObject {
public:
    explicit TCreditoCliente(TF_Entidade2_Cliente& form);
    ~TCreditoCliente() override;

    db::UpdateSQL Upd_Limite{QStringLiteral("Upd_Limite")};
    db::UpdateSQL Upd_Documentacao{QStringLiteral("Upd_Documentacao")};
    QPointer<U_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito> Solicitacao;
    QPointer<U_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito> Documento;

    void AdicionaSolicitacao();
    void ModificaSolicitacao();
    void ExcluiSolicitacao();
    void AdicionaDocumento();
    void ExcluiDocumento();
    // Stamps the delivery of the current document.
    void Registrar();
    // "Registrar" and "Exclui" of the documents follow the current document.
    void HabilitaDocumento();
    // The credit-limit change request of the client, origin "ES".
    void SolicitarCredito();

private:
    void Reabre(db::Query& q);
    TF_Entidade2_Cliente& form_;
};

// The holder of the client form (made on first use).
TCreditoCliente& De(TF_Entidade2_Cliente& form);

// The credit requests' row: Q_Limite with its grid and buttons on "Crédito".
U_Entidade2_Cliente_Listas::TLista Solicitacoes(TF_Entidade2_Cliente& form);
// The credit documents' row: Q_Documentacao with its grid, "Registrar" and
// "Exclui"; also binds "Solicitar Crédito".
U_Entidade2_Cliente_Listas::TLista Documentos(TF_Entidade2_Cliente& form);

}  // namespace U_Entidade2_Cliente_ListasCredito
