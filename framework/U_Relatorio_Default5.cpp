#include "framework/U_Relatorio_Default5.h"

namespace U_Relatorio_Default5 {

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    QuickRep.SetPrintIfEmpty(true);
    QuickRep.SetCaption(QStringLiteral("Visualização"));
    QRLabel4->SetText(QStringLiteral(" TARVO - Sistemas Corporativos"));
    // The footer's line is ShapeRodape here; the header's line is QRShape2.
    ShapeRodape = QRShape2;
    ShapeRodape->SetName(QStringLiteral("ShapeRodape"));
    QRShape2 = QRShape1;
    QRShape2->SetName(QStringLiteral("QRShape2"));
    QRShape1 = nullptr;
    // The logo also loads when the header band prints.
    QRBand2.BeforePrint = [this](bool&) { CarregaLogotipo(); };
}

}  // namespace U_Relatorio_Default5
