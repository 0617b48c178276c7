#pragma once
// The documents screen of an export order: for every invoice of the order and every
// document model attached to it, the model filled with that invoice's data is
// handed to the user for printing or sent by e-mail. A word-processor model has
// its <<MARKS>> filled from the model's query and opens in the word processor; a
// report template stored in the database is filled by its own queries and
// previewed, or written as "relatorio.pdf". Every document printed writes a log
// row for its invoice, so that the invoice starts unmarked the next time.
//
// Stored statements are run only when they read as a single SELECT, with the
// invoice bound as a parameter; stored file names are reduced to a base name in
// the order form's private working folder; the word processor gets the document
// as one argument of an argument vector.
#include <functional>
#include <memory>
#include <vector>

#include "export_sales/U_PastaTrabalhoOrdem.h"
#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/report/Template.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDocumentos {

// Whether an Oracle statement is one SELECT (no second statement, no block, no
// FOR UPDATE), as the dialect's parser reads it.
bool ConsultaUnica(const QString& sql);

class TF_OrdemVendaExportacaoDocumentos : public C_Form5::TF_Single_Form5 {
public:
    // ordens: the order list's main dataset, whose current row is the order;
    // pasta: the order form's working folder.
    TF_OrdemVendaExportacaoDocumentos(QObject* owner, db::DataSet& ordens, U_PastaTrabalhoOrdem::TPastaTrabalho& pasta);
    ~TF_OrdemVendaExportacaoDocumentos() override;

    ui::ComboBox* ComboBox1;
    ui::DBGrid* cxGrid1DBTableView1;
    ui::LevelGrid* cxGrid2DBTableView1;
    ui::Button* B_Enviar;
    ui::Button* B_SelecionaTodos;
    ui::OpenDialog OpenDialog1{this};

    std::unique_ptr<db::Query> Q_Invoices, Q_Documentos, Q_ModeloDocumento, Q_Reports, Q_ModeloDocumentoQuery, Q_Param,
        Q_Temp;
    db::UpdateSQL Upd_Invoices{QStringLiteral("Upd_Invoices")};
    db::UpdateSQL Upd_Documentos{QStringLiteral("Upd_Documentos")};
    db::DataSource DS_Invoices, DS_Documentos;

    QString TempTarvo;    // the working folder, with its trailing separator
    QString NomeArquivo;  // the file produced last
    bool executando = false;
    QString Grid;         // the grid view clicked last
    std::unique_ptr<report::Template> CurrentReport;
    double CurrentReportID = 0;

    // The e-mail destination hands each produced file to this: the e-mail dialog
    // unless replaced; unset, the run produces the files and sends nothing.
    std::function<void(TF_OrdemVendaExportacaoDocumentos& tela, const QString& arquivo)> EnviaEmail;

    void FormShow(QObject* sender) override;
    void ComboBox1Change(QObject* sender);
    void GridCellClick(QObject* sender);
    void B_SelecionaTodosClick(QObject* sender);
    void B_EnviarClick(QObject* sender);

    void PreencheDocumento();
    void AbreDocumento(const QString& documento);
    void ImprimeRelatorio();
    void NewReport();
    void CreateReportDataSource(double modelo);
    void AssignParameters(double modelo);
    void DestroyReportDataSource(double modelo);
    void GravaLogEnvio(const QString& formaEnvio, const db::Value& invoice);

    // The report's data query of a pipeline name ("rbq_" + NOME), or null.
    db::Query* ConsultaRelatorio(const QString& nome) const;

private:
    struct Pipeline {
        QString nome;
        std::unique_ptr<db::Query> rbq;
        std::unique_ptr<db::DataSource> rbds;
    };
    void AbreInvoices();
    void AbreDocumentos();
    void AbreModelo();
    void HabilitaBotoes();
    // Refuses a stored statement that is not a single SELECT, naming the model.
    void ExigeConsulta(const QString& sql, const QString& modelo) const;
    QString Destino() const { return ComboBox1->Text(); }

    db::DataSet& ordens_;
    U_PastaTrabalhoOrdem::TPastaTrabalho& pasta_;
    std::vector<Pipeline> pipelines_;
    std::unique_ptr<QObject> cliqueDocumentos_;
};

}  // namespace U_OrdemVendaExportacaoDocumentos
