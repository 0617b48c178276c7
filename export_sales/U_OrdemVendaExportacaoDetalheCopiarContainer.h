#pragma once
// The dialog that copies the order form's current container, with its products,
// one or more times into an invoice (its own one included) through the database's
// container package; the target invoice's totals are recomputed and the order's
// containers and products read again.
#include "export_sales/U_ContainerDestino.h"
#include "platform/ui/Spin.h"

namespace U_OrdemVendaExportacaoDetalheCopiarContainer {

class TF_OrdemVendaExportacaoDetalheCopiarContainer : public U_ContainerDestino::TF_ContainerDestino {
public:
    explicit TF_OrdemVendaExportacaoDetalheCopiarContainer(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);

    // "Quantidade Ocorrências": the number of copies.
    ui::SpinEdit* edQuantidade;

    void FormShow(QObject* sender);
    void SpeedButton2Click(QObject* sender) override;
};

}  // namespace U_OrdemVendaExportacaoDetalheCopiarContainer
