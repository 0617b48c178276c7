#pragma once
// The exchange-contract movements of a company and period. The list owns the
// movements' dataset, and its record form edits the current row through it, so the
// defaults of a new movement and every check before a movement is saved or deleted
// live here: a refused save shows its message and leaves the row in edit.
//
// The export invoice screen uses the list without showing it, for one invoice:
// it creates the list, sets the invoice-mode fields, restricts the dataset to the
// invoice (RestringeInvoice, whose keys are bound), reopens the companies and
// chooses the order's company, opens the dataset, calls
// InverterCamposInvoiceContratoCambio and one of the commands, and releases the list.
#include <QPointer>
#include <memory>

#include "framework/C_EntryGrid5.h"
#include "framework/U_ComboEmpresa.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"
#include "purchasing/U_MovimentoContratoCambioDetalhe.h"

namespace U_MovimentoContratoCambio {

class TF_MovimentoContratoCambio : public C_EntryGrid5::TF_EntryGrid5 {
public:
    explicit TF_MovimentoContratoCambio(QObject* owner = nullptr);
    ~TF_MovimentoContratoCambio() override;

    // The companies the user may see.
    std::unique_ptr<db::Query> Q_Empresa;
    db::DataSource DS_Empresa;
    ui::ComboBox* DBLookupComboBox1;
    ui::DateEdit* cxDateEdit1;
    ui::DateEdit* cxDateEdit2;
    // The movements, their values summed in the footer.
    ui::LevelGrid* cxGrid1DBTableView1;
    // The record form, created with the list and released with it.
    U_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe* F_MovimentoContratoCambioDetalhe = nullptr;

    // Invoice mode: the list was opened for the invoice vId_Invoice.
    bool CadastroInvoice = false;
    // The operation handed to the invoice balance outside invoice mode.
    QString OperacaoContrato = QStringLiteral("C");
    double vId_Invoice = 0;
    // 1 when the caller's command is for an advance.
    int vAdiantamentoInvoice = 0;
    // Invoice mode: the user may liquidate and undo liquidations.
    bool vPermitirLiquidar = false;

    // The company chosen in the company box (Null when none).
    db::Value EmpresaSelecionada() const;
    // Chooses the company by code (no search follows).
    void SelecionaEmpresa(const db::Value& empresa);
    // Reopens the companies and lists them in the box.
    void AbreEmpresas();
    // Appends the invoice condition (and the movement's, when given) after the
    // wrapped statement, with the keys bound.
    void RestringeInvoice(double idInvoice, const db::Value& idMovimento = {});

    void InverterCamposInvoiceContratoCambio();
    void FormShow(QObject* sender) override;
    void B_LocalizaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void DBLookupComboBox1CloseUp(QObject* sender);
    void cxDateEdit2Exit(QObject* sender);
    void MainTableAfterOpen(db::DataSet& dataSet) override;
    void MainTableAfterInsert(db::DataSet& dataSet);
    void MainTableBeforePost(db::DataSet& dataSet);
    void MainTableBeforeDelete(db::DataSet& dataSet);

private:
    [[noreturn]] void Recusa(const QString& texto, ui::MsgDlgType tipo);
    void ConfereContrato(db::DataSet& d);
    void ConfereLiquidacao(db::DataSet& d);
    void ConfereSaldos(db::DataSet& d);
    void ConfereNotaFiscal(db::DataSet& d);
    U_ComboEmpresa::TComboEmpresa empresas_;
    bool selecionando_ = false;
    bool localizando_ = false;
    QPointer<ui::Form> detalhe_;
};

// The list the export invoice screen created last.
extern TF_MovimentoContratoCambio* F_MovimentoContratoCambio;

}  // namespace U_MovimentoContratoCambio
