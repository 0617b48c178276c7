#pragma once
// The base of the listing reports: A4 portrait under a page header with the
// company's logo and a title, above a page footer with the issue date and the
// page number. The logo is read once per report, when it first prints; a logo
// that cannot be read leaves the picture empty and the report still prints.
#include <QString>

#include "platform/report/Report.h"

namespace U_Relatorio_Default {

// Screen units of the report designer (pixels at 96 dpi) in millimetres.
double Milimetros(double pixels);

class TF_Relatorio_Default {
public:
    TF_Relatorio_Default();
    virtual ~TF_Relatorio_Default();
    TF_Relatorio_Default(const TF_Relatorio_Default&) = delete;
    TF_Relatorio_Default& operator=(const TF_Relatorio_Default&) = delete;

    report::Report QuickRep;
    report::Band& QRBand2;  // page header
    report::Element* QRImage1;
    report::Element* QRLabel1;
    report::Element* QRShape1;
    report::Band& QRBand4;  // page footer
    report::Element* QRShape2;
    report::Element* QRLabel4;
    report::Element* QRLabel5;
    report::Element* QRSysData1;
    report::Element* QRLabel6;
    report::Element* QRSysData2;
    // 1 once the logo was loaded into QRImage1.
    int TagLogo = 0;

    void Preview() { QuickRep.Preview(); }
    bool Print() { return QuickRep.PrintToPrinter(); }
    int ExportPdf(const QString& path) { return QuickRep.ExportPdf(path); }

    // Turns the sheet to landscape and moves the footer's right-hand texts along.
    void Deita();

protected:
    void CarregaLogotipo();
};

}  // namespace U_Relatorio_Default
