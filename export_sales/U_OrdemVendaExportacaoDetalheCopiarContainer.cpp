/*
 * Asks into which invoice, and how many times, the order form's current container is to be copied,
 * and has the copies made in the database. The base dialog supplies the target invoice and the
 * container's fields; this class adds the count, from 1 to 9999. A confirmed copy goes first, and
 * only then is the order form brought up to date, as its totals and lists read what the copy
 * wrote.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheCopiarContainer.h"

#include "export_sales/U_ContainerOrdem.h"
#include "export_sales/U_ContainerOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoDetalheCopiarContainer {

namespace {

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlQuantidade", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "edQuantidade", .kind = ui::Kind::SpinEdit, .parent = "pnlQuantidade",
         .caption = "Quantidade Ocorrências", .width = 6},
    };
    return t;
}

}  // namespace

TF_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_ContainerDestino(ordem, "TF_OrdemVendaExportacaoDetalheCopiarContainer", QStringLiteral("Copiar Container..."),
                          Componentes()) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheCopiarContainer"));
    edQuantidade = Tela.Construtor().Get<ui::SpinEdit>(QStringLiteral("edQuantidade"));
    edQuantidade->SetMinValue(1);
    edQuantidade->SetMaxValue(9999);
    edQuantidade->SetValue(1);
    OnShow = [this](QObject* s) { FormShow(s); };
    Tela.Conclui();
    Created();
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::FormShow(QObject*) {
    edInvoice->SetText(QString());
    // Every showing starts again from one copy and no invoice, so what was typed for an earlier
    // container does not carry over.
    edQuantidade->SetValue(1);
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::SpeedButton2Click(QObject* sender) {
    const db::Value destino = InvoiceDestino();
    U_ContainerOrdemBanco::CopiarContainer(Container("ID_CONTAINER"), destino, edQuantidade->Value());
    // RecalculaTotalInvoice takes no key, so the order's invoice list is put on the target before
    // it is called.
    if (ordem_.Q_Invoice->Active()) ordem_.Q_Invoice->Locate(QStringLiteral("ID_INVOICE"), destino);
    ordem_.RecalculaTotalInvoice();
    ordem_.Containers->ReabreContainers();
    ui::MessageDlg(QStringLiteral("Cópia efetuada com sucesso !"), ui::MsgDlgType::Information, ui::mbOK);
    TF_ContainerDestino::SpeedButton2Click(sender);
}

}  // namespace U_OrdemVendaExportacaoDetalheCopiarContainer
