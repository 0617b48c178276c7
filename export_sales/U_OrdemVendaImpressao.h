#pragma once
// The print screen of the export sales contract: "&Visualiza" previews and
// "&Imprime" prints the contract of the record form's current order, in the
// layout the configuration chooses, optionally followed by the export
// technical sheets of the ordered products.
#include "framework/C_Print_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaImpressao {

class TF_OrdemVendaImpressao : public C_Print_Form5::TF_Print_Form5 {
public:
    explicit TF_OrdemVendaImpressao(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);

    ui::CheckBox* chkFichaTecnica;
    ui::Translation* siLang_F_OrdemVendaImpressao;

    void B_VisualizaClick(QObject* sender);
    void B_ImprimeClick(QObject* sender);

private:
    void Executa(QObject* sender, bool visualiza);
    void FichaTecnica(bool visualiza);

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

// The record form's print command: an order being edited is saved first (and
// put back into edit), so that the contract reads it as stored.
void B_ImprimirClick(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);

}  // namespace U_OrdemVendaImpressao
