#pragma once
// The conference report of the commodities transaction register: A4 landscape,
// one line per product line of the period's orders, grouped by client and, kept
// on one page, by order, each group with the sums of quantity and total, and the
// grand total. Its header names the company and the period, which the screen
// sets before every print; the logo is the screen's to load. Its field texts
// after the first page are read from Q_Relatorio when their page is shown.
#include "platform/report/Report.h"

namespace db {
class DataSet;
}

namespace U_RelatorioConferenciaRTC {

struct TRelatorioConferencia {
    explicit TRelatorioConferencia(db::DataSet& Q_Relatorio);
    TRelatorioConferencia(const TRelatorioConferencia&) = delete;
    TRelatorioConferencia& operator=(const TRelatorioConferencia&) = delete;

    report::Report RB_Relatorio;
    report::Element* ppImage1 = nullptr;
    report::Element* ppLbEmpresa = nullptr;
    report::Element* ppLbl_Periodo = nullptr;
};

}  // namespace U_RelatorioConferenciaRTC
