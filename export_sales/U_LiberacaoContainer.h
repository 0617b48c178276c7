#pragma once
// The release of a container of an export order for shipping (stuffed at the
// plant, or both) or for billing (stuffed at a warehouse, or both), and its undo,
// both done by the database's container package; and the rule that labels and
// enables the two release buttons of the "Invoices" tab for the container in
// focus. A release gives the container a sales order; the undo takes it away.
#include <QString>

#include "platform/db/Value.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_LiberacaoContainer {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// What the buttons show for a container.
struct EstadoBotoes {
    QString dicaExpedicao, dicaFaturamento;
    bool expedicao = false, faturamento = false;
};
// Release hints while the container has no sales order, undo hints once it has;
// shipping is offered for local ('L') or mixed ('A') stuffing until shipping has
// started, billing for warehouse ('T') or mixed stuffing until the sales order has
// an outgoing invoice; neither while the container list is closed.
EstadoBotoes Estado(const db::Value& tipoEstufagem, const db::Value& iniciouExpedicao,
                    const db::Value& sequencialPedido, const db::Value& numeroNota, bool containersAbertos);

class TLiberacaoContainer {
public:
    explicit TLiberacaoContainer(TF_OrdemVendaExportacaoDetalhe& form);

    void setaBotaoLiberarExpedicao(const db::Value& vTipoEstufagem, const db::Value& vIniciouExpedicao,
                                   const db::Value& vSequencialPedido, const db::Value& vNumeroNota);
    // A container row about to get the focus sets the buttons with its values; a
    // product row, or a row that cannot be read, turns both off.
    void RegistroEmFoco(int nivel, int registro);
    // The current container row sets the buttons (after a release or its undo).
    void ContainerEmFoco();
    void b_LiberarExpedicaoClick();
    void b_LiberarFaturamentoClick();

private:
    // Saves an order being changed and keeps it in edit (the question comes after).
    void GravaOrdem();
    // Runs the undo and clears the row's sales order.
    void Desfaz();
    // Runs the release of that kind (1 shipping, 0 billing) and reads the
    // containers again.
    void Libera(int tipo);
    db::Value Campo(const char* nome) const;
    TF_OrdemVendaExportacaoDetalhe& f_;
};

}  // namespace U_LiberacaoContainer
