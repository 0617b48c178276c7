#pragma once
// The export dialog: a file path and a format ("Excel" or "PDF"); "&Salvar" runs
// the matching export of the print base form and leaves the dialog open.
#include "framework/C_Consult_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Translation.h"

namespace C_Print_Form5 {
class TF_Print_Form5;
}

namespace U_RelatorioExportar {

class TF_RelatorioExportar : public C_Consult_Form5::TF_Consult_Form5 {
public:
    explicit TF_RelatorioExportar(QObject* owner = nullptr);

    // What to export; the caller keeps both.
    db::DataSet* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    ui::Edit* caminho;
    ui::Button* b_arquivo;
    ui::ComboBox* cxComboFormaExportar;
    ui::SaveDialog* SaveDialog1;
    ui::Translation* siLang_F_RelatorioExportar;
    // The print form whose exports run; it lives as long as the dialog.
    C_Print_Form5::TF_Print_Form5* F_Print_Form5;

    void FormShow(QObject* sender) override;
    void B_LocalizaClick(QObject* sender) override;
    void b_arquivoClick(QObject* sender);
};

}  // namespace U_RelatorioExportar
