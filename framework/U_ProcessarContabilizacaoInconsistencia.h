#pragma once
// The list of the accounting inconsistencies recorded for a failed online
// posting, with a printed report of them. The error handler opens it when such a
// posting fails and the database recorded at least one inconsistency.
#include <QStringList>

#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/report/Report.h"
#include "platform/ui/StdCtrls.h"

namespace U_ProcessarContabilizacaoInconsistencia {

class TF_ProcessarContabilizacaoInconsistencia : public C_Form5::TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QObject* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query Q_Inconsistencia;
    db::DataSource DS_Inconsistencia{&Q_Inconsistencia};
    ui::DBGrid* cxGrid1;
    ui::Label* lbTotal;
    ui::SpeedButton* B_Imprime;
    // The printed list: company and period in the header, one detail per row
    // with the full description, the footer on every page.
    report::Report Relatorio;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void B_ImprimeClick(QObject* sender);
    void RelatorioBeforePrint();

    // Lays out the report over Q_Inconsistencia.
    void DefineRelatorio();
    // Counts the rows of Q_Inconsistencia in the grid's footer.
    void CarregaGrade();
};

}  // namespace U_ProcessarContabilizacaoInconsistencia
