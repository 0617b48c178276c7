/*
 * Moves the order form's current container to another invoice. The destination comes from the base
 * dialog; the handler refuses the container's present invoice, posts the new ID_INVOICE through
 * the order form's own container query, reloads the lists and then hands over to the base handler.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheMoverContainer.h"

#include "export_sales/U_ContainerOrdem.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoDetalheMoverContainer {

TF_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_ContainerDestino(ordem, "TF_OrdemVendaExportacaoDetalheMoverContainer", QStringLiteral("Mover Container..."), {}) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheMoverContainer"));
    OnShow = [this](QObject* s) { FormShow(s); };
    Tela.Conclui();
    Created();
}

// Empties the destination on each showing, so an earlier choice is not carried over to another
// container.
void TF_OrdemVendaExportacaoDetalheMoverContainer::FormShow(QObject*) { edInvoice->SetText(QString()); }

void TF_OrdemVendaExportacaoDetalheMoverContainer::SpeedButton2Click(QObject* sender) {
    const db::Value destino = InvoiceDestino();
    // Both identifiers are compared as text. On a match the Abort leaves the handler before the
    // container row is put into edit.
    if (destino.AsString() == Container("ID_INVOICE").AsString()) {
        ui::MessageDlg(QStringLiteral("Este container já pertence a esta invoice !"), ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    // The post runs every rule of a container post.
    db::Query& c = *ordem_.Q_Container;
    c.Edit();
    c.FieldByName(QStringLiteral("ID_INVOICE")).SetValue(destino);
    c.Post();
    // Reloaded after the post, so that the lists reflect the move.
    ordem_.Containers->ReabreListas(Container("ID_CONTAINER"));
    ui::MessageDlg(QStringLiteral("Container movido de invoice com sucesso !"), ui::MsgDlgType::Information, ui::mbOK);
    // Comes last, so it is reached only if the post raised no exception.
    TF_ContainerDestino::SpeedButton2Click(sender);
}

}  // namespace U_OrdemVendaExportacaoDetalheMoverContainer
