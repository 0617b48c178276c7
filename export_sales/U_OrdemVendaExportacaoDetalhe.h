#pragma once
// The record form of one export sales order. It has no order query of its own:
// its controls are bound to the data source of the order list's MainTable, so the
// list's defaults after insert and its checks before post apply to every save made
// here. It owns the datasets of every list that hangs off the order; a tab's lists
// are read the first time the tab shows for the order shown (the payment orders at
// every visit), and showing the form again clears those marks. List rows reach the
// database at their own post, never through the order's save, which writes the
// order row alone in one transaction.
//
// A list whose statement has not been given yet stays closed: reopening it does
// nothing, so the frame works before every list is in place.
#include <memory>

#include "export_sales/U_PastaTrabalhoOrdem.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {

class TF_OrdemVendaExportacaoDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // ordem: the list's order source; semanas: the list's shipment weeks;
    // empresas: the list's companies (NOME_FANTASIA becomes a new order's mark).
    TF_OrdemVendaExportacaoDetalhe(QObject* owner, db::DataSource& ordem, db::DataSource& semanas,
                                   db::DataSet& empresas);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    ui::PageControl* PageControl1;
    ui::TabSheet* TabDados;
    ui::TabSheet* TabProdutos;
    ui::TabSheet* TabContraMarca;
    ui::TabSheet* TabProducao;
    ui::TabSheet* TabOrdemCompra;
    ui::TabSheet* TabInvoices;
    ui::TabSheet* TabFinanceiro;
    ui::TabSheet* TabDocumentos;
    ui::TabSheet* TabDocsAnexos;
    ui::TabSheet* TabOrdensPagamento;
    ui::TabSheet* TabSheetrtc;
    ui::PageControl* PageControl2;
    ui::TabSheet* TabNegociacao;
    ui::DBRadioGroup* rgCategoria;
    ui::Panel* pnlTipo;
    ui::DBRadioGroup* rdgTipo;
    ui::DBEdit* dbeDescricao;
    ui::DBEdit* dbeNumeroProforma;
    ui::SpeedButton* btnProforma;
    ui::DBEdit* dbeCodigoMoeda;
    ui::SpeedButton* btnMoeda;
    ui::GroupBox* gbComissao;
    ui::DBEdit* dbeCodigoAgente;
    ui::SpeedButton* btnAgente;
    ui::DBEdit* dbePercentualComissao;
    ui::DBEdit* dbeDadosBanco;
    ui::DBComboBox* dbcTipoComissao;
    ui::DBLookupComboBox* dbTipoExportacao;
    ui::Button* btnEncerrarExpedicao;
    ui::Button* btnImprimirDocumento;
    ui::DBGrid* grdLinhaOP;
    ui::Panel* pnlResumoOP;
    ui::DBGrid* grdOrdensPagamento;
    ui::Label* lbAdiantamentos;
    ui::Label* lbSaldo;
    ui::Label* lbDebito;
    ui::Label* lbCredito;
    ui::Label* lbTotalLiquido;
    ui::SpeedButton* B_Imprimir;
    ui::SpeedButton* B_Integrar_OSGT;

    std::unique_ptr<db::Query> Q_ParametroExportacao, Q_ParametroMatriz, Q_Invoice, Q_Container, Q_ContainerProduto,
        Q_Produto, Q_LocalizaProduto, Q_LocalizaItem, Q_VerificaProduto, Q_LookupProduto, Q_Desconto, Q_ContraMarca,
        Q_Anexos, Q_LocalizaAnexo, Q_OrdemVendaDocumento, qryDocsAnexos, Q_OrdemLinhaOP, Q_EtqOv, Q_OrdemCompra,
        Q_ContratoCambio, Q_ResumoFinanceiro, Q_TitulosPagarJurosContrato, Q_OrdensPagamento,
        qryResumoFinanceiroHistorico, qryMovimentacaoFinanceira, qryOPInvoice, qryInvoiceContrato, Q_Proforma,
        Q_TotalAdiantamento, Q_AtualizaEmpresaProducaoProforma, Q_VerificaOrdemProducao, Q_Integracao_OSGT,
        Q_VerificaIntegracaoFila, Q_TipoExportacao, Q_VerificaPedFaturado, Q_Relatorio;
    db::DataSource DS_TipoExportacao, DS_OrdemLinhaOP, DS_OrdensPagamento;

    // NUMERO_PROFORMA as it was when the form was shown.
    QString numeroProformaOld;
    // The head company of the order's company.
    double empresaMatriz = 0;
    // The company's parameters keep a financial control of payment orders.
    bool vAtivaControleFinanceiroNaOrdemPagamento = false;
    // A proforma must be given (the company uses proformas and the order is under
    // contract); read by the list's checks.
    bool obrigaInformarProforma = false;
    // The tabs loaded for the order shown.
    bool abriuProdutosInvoice = false, abriuProducao = false, abriuInvoice = false, abriuFinanceiro = false,
         abriuRemessaArmazem = false, abriuDocumentos = false, abriuDocsAnexos = false;
    // Where files taken out of the database are written.
    U_PastaTrabalhoOrdem::TPastaTrabalho TempTarvo;

    // Marks every tab as not loaded.
    void reiniciaControlesTela();
    bool AgentePossuiTipoComissao(double CodigoAgente);
    // False once a production table refers to the order.
    bool permiteAlterarProforma();
    // The page-change step: a tab's lists load the first time it shows.
    void PageControl1Change(QObject* sender);
    // The control bound to a field of the order (nullptr when none).
    QWidget* ControleDoCampo(const QString& campo) const;

    // The interim save: an order in edit or insert is written in its own
    // transaction (the list's checks run; a refusal rolls back, leaves it in edit
    // and ends the caller's step) and put back into edit, so that the list rows
    // about to be written refer to a stored order.
    void GravaOrdemEmEdicao();
    // The export parameters of the order's company, the proforma requirement and
    // the RTC tab; nothing when the order dataset is closed.
    void buscaParametrosExp();
    // The currency is locked once a container of the order is released for
    // shipping and billed.
    void HabilitaMoeda(double vIdOrdemVenda);
    // The commission fields are editable only while the order has no invoice.
    void ConfiguraCamposComissao(bool OnOff);
    // The category rule: the contract tabs, then buscaParametrosExp.
    void rgCategoriaClick(QObject* sender);
    // The type rule (also when the order's type changes): production is planned
    // only for direct exports under contract.
    void AplicaRegraTipo();
    void TabDadosShow(QObject* sender);
    void gbComissaoEnter(QObject* sender);

    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;

private:
    bool ComContrato() const;
    bool Inserindo() const;
    double IdOrdem();
    // Posts every list row in edit or insert, in the given order.
    static void PostaPendentes(std::initializer_list<db::Query*> listas);
    void HabilitaCategoriaTipo();
    db::DataSource& ordem_;
    db::DataSet& empresas_;
};

}  // namespace U_OrdemVendaExportacaoDetalhe
