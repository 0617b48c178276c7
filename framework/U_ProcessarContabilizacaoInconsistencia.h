#pragma once
// The list of the accounting inconsistencies recorded for a failed online
// posting, with a printed report of them. The error handler opens it when such a
// posting fails and the database recorded at least one inconsistency.
#include <QDateTime>
#include <QStringList>
#include <functional>

#include "framework/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

class QTableWidget;

namespace U_ProcessarContabilizacaoInconsistencia {

// The printed list: a header with the company and period, one block per
// inconsistency with its full description, and a footer on every page.
class TRelatorio {
public:
    explicit TRelatorio(db::Query& dados) : FDados(dados) {}
    QString pplbEmpresa;
    QString pplbPeriodo;
    // "Printer" sends it to the workstation's default printer.
    QString DeviceType = QStringLiteral("Printer");
    std::function<void()> BeforePrint;
    // The report as a document (after BeforePrint ran); the footer is drawn per page.
    QString Html() const;
    QString Rodape(const QDateTime& emissao, int pagina) const;
    void Print();

private:
    db::Query& FDados;
};

class TF_ProcessarContabilizacaoInconsistencia : public C_Form5::TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QObject* owner = nullptr);

    db::Query Q_Inconsistencia;
    QTableWidget* cxGrid1;
    ui::Label* lbTotal;
    ui::SpeedButton* B_Imprime;
    TRelatorio Relatorio{Q_Inconsistencia};
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void B_ImprimeClick(QObject* sender);
    void RelatorioBeforePrint();

    // Shows the rows of Q_Inconsistencia in the grid and counts them in its footer.
    void CarregaGrade();

    // The grid's columns: caption and field.
    static const QList<QPair<QString, QString>>& Colunas();
};

}  // namespace U_ProcessarContabilizacaoInconsistencia
