#pragma once
// The credit-limit change requests: the list owns the request rows
// (TARVO_FIN.LIMITE_SOLICITACAO with the client's document and names, the state
// and origin texts) and the request record form; the system never shows the list,
// it hands a client to the record form (DadosCliente), which files one pending
// request. A new request takes its key from the sequence, the server's time, the
// connected user, state "P" and origin "MA" until the caller names another.
#include <QPointer>

#include "framework/C_EntryGrid5.h"
#include "platform/ui/DBGrids.h"

namespace U_Solicita_Alteracao_Limite_Credito_Detalhe {
class TF_Solicita_Alteracao_Limite_Credito_Detalhe;
}

namespace U_Solicita_Alteracao_Limite_Credito {

class TF_Solicita_Alteracao_Limite_Credito : public C_EntryGrid5::TF_EntryGrid5 {
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QObject* owner = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    ui::DBGrid* DBGrid1;
    // The record form, made with the list and released with it.
    QPointer<U_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe> Detalhe;

    void FormCreate(QObject* sender);
    void MainTableAfterOpen(db::DataSet& d) override;
    void MainTableAfterInsert(db::DataSet& d);
};

// The text of an origin code ("ES": "Entidade Solicitação"; "" for an unknown one),
// and a request's origin set with its text.
QString TextoOrigem(const QString& codigo);
void DefineOrigem(db::DataSet& d, const QString& codigo);

}  // namespace U_Solicita_Alteracao_Limite_Credito
