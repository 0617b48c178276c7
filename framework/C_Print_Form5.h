#pragma once
// The base of the report-parameter screens: a tool bar whose "&Visualiza" and
// "&Imprime" cannot run twice at once, Enter to the next field, the report
// preview, and the exports of a dataset to a spreadsheet or of a report to PDF.
//
// A descendant assigns its preview and print actions as the OnClick of
// B_Visualiza and B_Imprime before Created(); the creation step wraps them.
#include "framework/C_Global_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/report/PrintDialog.h"
#include "platform/report/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Translation.h"

namespace C_Print_Form5 {

class TF_Print_Form5 : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TF_Print_Form5(QObject* owner = nullptr);

    ui::SpeedButton* B_Visualiza;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_Exportar;
    ui::SpeedButton* B_Envia;
    ui::SpeedButton* B_Sair;
    // The printer set-up of descendants that carry a set-up button.
    report::PrintDialog* PrintDialog1;
    ui::Translation* siLang_F_Print_Form5;

    // The handlers the descendant assigned to B_Visualiza and B_Imprime.
    ui::NotifyEvent EventoVisualizaFilho;
    ui::NotifyEvent EventoImprimeFilho;
    // True while one of them runs.
    bool BotaoClicado = false;

    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    void B_SairClick(QObject* sender);
    // For descendants with a printer set-up button and a close tool button.
    void B_ConfiguraClick(QObject* sender);
    void ToolButton6Click(QObject* sender);

    // Shows the report in the preview window, modally.
    void Preview(QObject* sender, report::Report& relatorio);
    // The report as a PDF file at caminho, without any dialog.
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    // The dataset as an XLSX file with typed cells; offers to open it.
    void exportar_excel2(db::DataSet& Q_Registro, const QString& caminho);
    // The dataset as an XLSX file whose cells take their type from their text;
    // NumeroTotalColunas 0: every field.
    void exportar_excel(db::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // The export dialog over the dataset and the report.
    void exportar_relatorio(db::DataSet& Q_Registro, report::Report& ppRelatorio, int NumeroTotalColunas);
    // Opens a spreadsheet file with the desktop's program for it.
    void AbrePlanilha(const QString& caminho);

protected:
    TF_Print_Form5(QObject* owner, const char* className);

private:
    void CliqueProtegido(QObject* sender, const ui::NotifyEvent& evento);
    // False when the file exists and the user declined to replace it.
    bool PodeGravar(const QString& caminho);
};

}  // namespace C_Print_Form5
