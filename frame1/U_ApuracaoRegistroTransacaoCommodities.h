#pragma once
// The export of the commodities transaction register (RTC): for a company and a
// period the clerk checks the data, previews the conference report and writes
// the register file (see U_ArquivoRTC) of the company's export sales orders whose
// earliest active electronic invoice falls in the period. Every query runs on
// Global_Library's connection.
//
// A check that fails shows its message and ends the command with a silent
// abort; an export that fails writes no file and leaves an earlier one as it was.
#include <QPointer>
#include <functional>
#include <memory>

#include "framework_xe/C_Global_FormXE.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

class QAction;
class QProgressBar;

namespace U_RelatorioConferenciaRTC {
struct TRelatorioConferencia;
}
namespace report {
class Report;
}

namespace U_ApuracaoRegistroTransacaoCommodities {

class TF_ApuracaoRegistroTransacaoCommodities : public C_Global_FormXE::TCF_Global_FormXE {
public:
    explicit TF_ApuracaoRegistroTransacaoCommodities(QObject* owner = nullptr);
    ~TF_ApuracaoRegistroTransacaoCommodities() override;

    db::Query qryEmpresa;
    db::DataSource dsEmpresa{&qryEmpresa};
    db::Query Q_1000;
    db::Query Q_2000_3000;
    db::Query Q_4000;
    db::Query Q_Relatorio;

    ui::ComboBox* DBLookupComboBox1;
    ui::DateEdit* cxDataInicial;
    ui::DateEdit* cxDataFinal;
    ui::Edit* cxbtneditSalvar;
    QAction* cxbtneditSalvarBotao;  // the edit's one button
    ui::SpeedButton* btnVisualizar;
    ui::SpeedButton* btnExportar;
    ui::SpeedButton* btnSair;
    ui::Panel* pnlGerandoArquivo;
    QProgressBar* ProgressBar1;
    ui::SaveDialog* SaveDialog1;
    std::unique_ptr<U_RelatorioConferenciaRTC::TRelatorioConferencia> Relatorio;
    report::Report& RB_Relatorio();

    // The export's pauses (500 ms each, pending messages let run); a benchmark
    // or a test replaces it.
    std::function<void(int milissegundos)> Pausa;
    // How the conference report is shown (the preview window unless replaced).
    std::function<void(report::Report&)> MostraRelatorio;

    void FormShow(QObject* sender);
    void cxbtneditSalvarPropertiesButtonClick(QObject* sender);
    void btnExportarClick(QObject* sender);
    void btnSairClick(QObject* sender);
    void RB_RelatorioBeforePrint();

private:
    void ChecagensComuns(bool exportar);
    void ChecaPeriodo();
    void Visualiza();
    void Exporta();
    // False, after the message, when a data check fails.
    bool ValidaDados();
    void GravaArquivo();
    void MostraPainel(const QString& texto);
    void AbreQ_1000();
    void AbreQ_2000_3000();
    void AbreQ_4000();
    db::Value EmpresaSelecionada() const;
    void MostraEmpresas();
    bool logoCarregado_ = false;
};

// The form of the latest opening (empty once it is freed).
extern QPointer<TF_ApuracaoRegistroTransacaoCommodities> F_ApuracaoRegistroTransacaoCommodities;

}  // namespace U_ApuracaoRegistroTransacaoCommodities
