#pragma once
// The queue of an outside export system (TARVO_VEN.INTEGRACAO_OSGT): an export
// order is queued once for inclusion by "Integrar OSGT", and every later save of
// the order once taken over queues one update while none is pending. This program
// writes only pending rows; the outside system marks a row taken over ('I') or
// failed ('E'). The order's header shows the inclusion row's status and
// operation.
#include <QString>
#include <QStringList>

#include "platform/db/UpdateSQL.h"

namespace db {
class DataSet;
}
namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_IntegracaoOSGT {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// The texts of the codes: operation 'I', 'U', 'D'; status 'P', 'I', 'E'. Another
// code gives an empty text.
QString TextoOperacao(const QString& codigo);
QString TextoStatus(const QString& codigo);

// The order's inclusion row (:chave, :codigo_empresa), newest first, with the raw
// codes as TIPO and STATUS and their texts as TIPO_TRANSACAO and
// STATUS_INTEGRACAO. The header shows it and the update rule tests it.
QStringList SQL_Integracao_OSGT();

class TIntegracaoOSGT {
public:
    // Binds the queue, its pending-update test and the export types to the form.
    explicit TIntegracaoOSGT(TF_OrdemVendaExportacaoDetalhe& form);
    TIntegracaoOSGT(const TIntegracaoOSGT&) = delete;
    TIntegracaoOSGT& operator=(const TIntegracaoOSGT&) = delete;

    // Inserts and deletes only: a queue row is never changed here.
    db::UpdateSQL upd_Integracao_OSGT{QStringLiteral("upd_Integracao_OSGT")};

    // "Integrar OSGT": the order is saved and queued for inclusion.
    void B_Integrar_OSGTClick();
    // At the save of an order being changed: one update is queued when the order's
    // inclusion was taken over and no update is pending.
    void AtualizaFila();
    // True when no update of the order is pending.
    bool SemAtualizacaoPendente(double idOrdemVenda);

    void Q_Integracao_OSGTAfterOpen(db::DataSet& d);
    void Q_Integracao_OSGTAfterInsert(db::DataSet& d);
    void Q_Integracao_OSGTAfterPost(db::DataSet& d);

private:
    // Inserts a pending row of that operation and posts it (written at once).
    void Enfileira(const QString& operacao);
    // The status text's colour: navy pending, green done, red failed.
    void ColoreStatus();
    TF_OrdemVendaExportacaoDetalhe& f_;
    QString operacao_;
    bool gravando_ = false;
};

}  // namespace U_IntegracaoOSGT
