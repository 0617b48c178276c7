#pragma once
// The dialog that moves the order form's current container to another invoice:
// the container is posted with its new invoice through the container list, so
// every rule of a container post runs (checks, the write, sea freight, products,
// invoice totals); the order's invoices, containers and products are read again.
#include "export_sales/U_ContainerDestino.h"

namespace U_OrdemVendaExportacaoDetalheMoverContainer {

class TF_OrdemVendaExportacaoDetalheMoverContainer : public U_ContainerDestino::TF_ContainerDestino {
public:
    explicit TF_OrdemVendaExportacaoDetalheMoverContainer(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);

    void FormShow(QObject* sender);
    void SpeedButton2Click(QObject* sender) override;
};

}  // namespace U_OrdemVendaExportacaoDetalheMoverContainer
