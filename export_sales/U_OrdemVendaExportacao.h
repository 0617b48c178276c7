#pragma once
// The export sales order list: the orders of one company filtered by situation,
// category and creation period, newest first. The list owns the orders' dataset
// and its record form edits the current row through it, so the defaults of a new
// order and the checks before an order is saved live here and run on every save
// the record form makes. A refused save shows its message, leaves the order in
// edit and writes nothing of the order row.
#include <QDate>
#include <QPointer>
#include <memory>
#include <vector>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_ComboEmpresa.h"
#include "framework/U_ConsultaPaginada.h"
#include "platform/db/ClientDataSet.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace U_OrdemVendaExportacao {

class TF_OrdemVendaExportacao : public C_EntryGrid5::TF_EntryGrid5 {
public:
    explicit TF_OrdemVendaExportacao(QObject* owner = nullptr);
    ~TF_OrdemVendaExportacao() override;

    std::unique_ptr<db::Query> Q_Empresa;
    db::ClientDataSet cdsSemanas;
    db::DataSource dsSemanas;
    ui::ComboBox* DBLookupComboBox1;
    ui::RadioButton* rbAbertas;
    ui::RadioButton* rbFechadas;
    ui::RadioButton* rbAmbas;
    ui::RadioButton* rbComContrato;
    ui::RadioButton* rbSemContrato;
    ui::DateEdit* edtDataInicial;
    ui::DateEdit* edtDataFinal;
    ui::SpeedButton* B_LocalizaInvoice;
    ui::DBGrid* cxGrid1;
    // MainTable, which reads its orders a page at a time.
    U_ConsultaPaginada::TQueryPaginada* Paginada = nullptr;
    // The messages of the checks and the proforma question (IDS_n).
    ui::Translation* siLang_Mensagens;
    // The record form, created with the list and released with it.
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe* F_OrdemVendaExportacaoDetalhe = nullptr;
    // The order's stored proforma number, from the checks to the step after the post.
    QString vNumeroProformaOld;

    // The company chosen in the company box (Null when none).
    db::Value EmpresaSelecionada() const;
    void SelecionaEmpresa(const db::Value& empresa);

    void FormShow(QObject* sender) override;
    void B_LocalizaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void MainTableAfterOpen(db::DataSet& dataSet) override;
    void MainTableAfterPost(db::DataSet& dataSet) override;
    void MainTableAfterInsert(db::DataSet& dataSet);
    void MainTableBeforePost(db::DataSet& dataSet);

private:
    void UsaPaginas();
    void PreencheSemanas();
    void AbreEmpresas();
    void ConfiguraCampos();
    // A check's refusal: its message, the field brought into view, the post aborted.
    [[noreturn]] void Recusa(const QString& texto, int tipo, const QString& campo = {});
    void FocaCampo(const QString& campo);
    void AtivaAba(ui::TabSheet* aba);
    U_ComboEmpresa::TComboEmpresa empresas_;
    int ouvintePaginas_ = 0;
    QPointer<ui::Form> detalhe_;
};

// The form variable of the library's opener (each opening a new instance).
extern TF_OrdemVendaExportacao* F_OrdemVendaExportacao;

}  // namespace U_OrdemVendaExportacao
