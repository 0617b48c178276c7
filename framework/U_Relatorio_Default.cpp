#include "framework/U_Relatorio_Default.h"

#include "framework/U_TARVO.h"

namespace U_Relatorio_Default {

double Milimetros(double pixels) { return pixels * 25.4 / 96.0; }

TF_Relatorio_Default::TF_Relatorio_Default()
    : QRBand2(QuickRep.PageHeader().SetHeight(22)), QRBand4(QuickRep.PageFooter().SetHeight(9)) {
    const double largura = QuickRep.BandWidth();
    QuickRep.SetPrintIfEmpty(false);
    QRImage1 = &QRBand2.AddImage({0, 1, 40, 18}).SetName(QStringLiteral("QRImage1"));
    QRImage1->SetKeepAspect(false);
    QRLabel1 = &QRBand2.AddLabel(QStringLiteral("Título do Relatório"), {45, 6, largura - 45, 9})
                    .SetName(QStringLiteral("QRLabel1"))
                    .SetAlignment(report::Align::Right)
                    .SetFontSize(14)
                    .SetBold(true);
    QRShape1 = &QRBand2.AddLine({0, 20.5, largura, 0}).SetName(QStringLiteral("QRShape1"));
    QRShape2 = &QRBand4.AddLine({0, 0.5, largura, 0}).SetName(QStringLiteral("QRShape2"));
    QRLabel4 = &QRBand4.AddLabel(QStringLiteral("TARVO - Sistemas Corporativos"), {0, 2, 70, 5})
                    .SetName(QStringLiteral("QRLabel4"))
                    .SetFontSize(8);
    QRLabel5 = &QRBand4.AddLabel(QStringLiteral("Emissão:"), {largura - 95, 2, 16, 5}).SetName(QStringLiteral("QRLabel5")).SetFontSize(8);
    QRSysData1 = &QRBand4.AddSystem(report::SysValue::DateTime, {largura - 79, 2, 36, 5})
                      .SetName(QStringLiteral("QRSysData1"))
                      .SetFontSize(8);
    QRLabel6 = &QRBand4.AddLabel(QStringLiteral("Página:"), {largura - 38, 2, 14, 5}).SetName(QStringLiteral("QRLabel6")).SetFontSize(8);
    QRSysData2 = &QRBand4.AddSystem(report::SysValue::PageNumber, {largura - 24, 2, 24, 5})
                      .SetName(QStringLiteral("QRSysData2"))
                      .SetAlignment(report::Align::Right)
                      .SetFontSize(8);
    QuickRep.BeforePrint = [this] { CarregaLogotipo(); };
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::CarregaLogotipo() {
    if (!QRImage1->Visible() || TagLogo != 0) return;
    TagLogo = 1;
    if (const auto logo = U_TARVO::LogotipoEmpresa()) QRImage1->SetImage(*logo);
}

void TF_Relatorio_Default::Deita() {
    if (QuickRep.Landscape()) return;
    const double antes = QuickRep.BandWidth();
    QuickRep.SetLandscape(true);
    const double desvio = QuickRep.BandWidth() - antes;
    for (report::Element* e : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) e->SetLeft(e->GetBox().left + desvio);
    // The title and the lines span the band, whatever its width.
    QRLabel1->SetWidth(QRLabel1->GetBox().width + desvio);
    for (report::Band* banda : {&QRBand2, &QRBand4})
        for (const auto& e : banda->Elements())
            if (e->GetKind() == report::Element::Kind::Shape) e->SetWidth(e->GetBox().width + desvio);
}

}  // namespace U_Relatorio_Default
