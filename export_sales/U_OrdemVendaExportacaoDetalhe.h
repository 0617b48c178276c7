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
#include <initializer_list>
#include <memory>
#include <utility>

#include "export_sales/U_PastaTrabalhoOrdem.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace U_InvoiceOrdem {
class TInvoiceOrdem;
}
namespace U_LiberacaoContainer {
class TLiberacaoContainer;
}
namespace U_ContainerOrdem {
class TContainerOrdem;
}
namespace U_IntegracaoOSGT {
class TIntegracaoOSGT;
}
namespace ui {
class PopupMenu;
class MenuItem;
}  // namespace ui
namespace U_OrdemVendaExportacaoProdutos {
class TProdutosOrdem;
}
namespace U_OrdemCompraOrdem {
class TOrdemCompraOrdem;
}
namespace U_OrdemVendaExportacaoDescontos {
class TDescontosOrdem;
}
namespace U_OrdemVendaExportacaoContraMarcas {
class TContraMarcasOrdem;
}
namespace U_OrdemVendaFinanceiro {
class TFinanceiroOrdem;
}
namespace U_OrdemVendaRelatorio {
class TRelatorioOrdemVenda;
}
namespace U_OrdemVendaExportacaoProducao {
class TProducaoOrdem;
}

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
    ui::DBEdit* dbeCodigoCliente;
    ui::SpeedButton* b_cliente;
    ui::DBEdit* dbeCodigoPais;
    ui::SpeedButton* b_pais;
    ui::DBEdit* dbeDestinoAbate;
    ui::SpeedButton* btnDestinoAbate;
    ui::DBEdit* dbeNumeroProforma;
    ui::SpeedButton* btnProforma;
    ui::DBEdit* dbeCodigoMoeda;
    ui::SpeedButton* b_moeda;
    ui::Button* SpeedButton9;
    ui::Button* SpeedButton10;
    ui::Button* SpeedButton11;
    ui::Panel* pnlOSGT;
    ui::DBText* dbtStatusIntegracao;
    ui::DBText* dbtTipoTransacao;
    ui::DBEdit* dbeCodigoFormaPagamento;
    ui::SpeedButton* b_FormaPagamento;
    ui::DBRadioGroup* rgPrePagamento;
    ui::DBEdit* dbePortoDestino;
    ui::SpeedButton* btnPortoDestino;
    ui::DBEdit* dbeCodigoIncoterms;
    ui::SpeedButton* b_incoterms;
    ui::DBComboBox* cmbValidity;
    ui::DBComboBox* cmbTemperature;
    ui::DBComboBox* cmbPacking;
    ui::LevelGrid* DTVProduto;
    ui::LevelGrid* DTV_Desconto;
    ui::LevelGrid* grdContraMarca;
    ui::Button *b_AdicionaDesconto, *b_ModificaDesconto, *b_ExcluiDesconto;
    ui::Button* b_AdicionaProduto;
    ui::Button* SpeedButton8;
    ui::Button* b_ExcluiProduto;
    ui::Button* btnCopiar;
    ui::LevelGrid* grdInvoice;
    ui::Button* b_adiciona;
    ui::Button* b_modifica;
    ui::Button* b_exclui;
    ui::Button* b_LiberarExpedicao;
    ui::Button* b_LiberarFaturamento;
    // The invoice grid's pop-up: add, change, delete and the two releases.
    ui::PopupMenu* PopupMenuInvoice;
    ui::MenuItem *Adiciona2, *Modifica2, *Exclui2, *LiberarExpedicao1, *LiberarFaturamento1;
    // The order's sale total less what exchange contracts cover.
    ui::Edit* edSaldo;
    ui::GroupBox* gbComissao;
    ui::DBEdit* dbeCodigoAgente;
    ui::SpeedButton* b_agente;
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
    db::DataSource DS_TipoExportacao, DS_OrdemLinhaOP, DS_EtqOv, DS_OrdensPagamento, DS_Integracao_OSGT, DS_Invoice,
        DS_Container, DS_ContainerProduto, DS_Produto, DS_Desconto, DS_ContraMarca, DS_OrdemCompra;
    // The read-only lists of "Financeiro" and "Ordens Pagamento".
    db::DataSource DS_ContratoCambio, DS_ResumoFinanceiro, DS_TitulosPagarJurosContrato, DS_MovimentacaoFinanceira,
        DS_OPInvoice, DS_InvoiceContrato, DS_ResumoFinanceiroHistorico;

    // The sub-forms of the order, each made once with this form and released with
    // it. One the library does not hold yet stays null, and the commands that open
    // it stay off.
    ui::Form* F_OrdemVendaExportacaoDetalheInvoice = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheContainer = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheDesconto = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheMoverContainer = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheCopiarContainer = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheProduto = nullptr;
    ui::Form* F_OrdemVendaExportacaoComplemento = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheDocsAnexos = nullptr;
    ui::Form* F_OrdemVendaExportacaoCopia = nullptr;
    ui::Form* F_OrdemVendaExportacaoDetalheContraMarca = nullptr;

    // The invoice level, the container releases and the OSGT queue.
    std::unique_ptr<U_InvoiceOrdem::TInvoiceOrdem> Invoices;
    std::unique_ptr<U_LiberacaoContainer::TLiberacaoContainer> Liberacao;
    std::unique_ptr<U_IntegracaoOSGT::TIntegracaoOSGT> IntegracaoOSGT;
    // The containers of the invoices and their products, with their move and copy.
    std::unique_ptr<U_ContainerOrdem::TContainerOrdem> Containers;
    // The purchase orders of the order ("Ordem Compra").
    std::unique_ptr<U_OrdemCompraOrdem::TOrdemCompraOrdem> OrdensCompra;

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
    // The tab "Produtos": the items, their item form and the copy from another order.
    std::unique_ptr<U_OrdemVendaExportacaoProdutos::TProdutosOrdem> Produtos;
    // The discounts of the tab "Financeiro" and their form.
    std::unique_ptr<U_OrdemVendaExportacaoDescontos::TDescontosOrdem> Descontos;
    // The counter-marks of the tab "Contra Marca".
    std::unique_ptr<U_OrdemVendaExportacaoContraMarcas::TContraMarcasOrdem> ContraMarcas;
    // The money side of the order: "Financeiro" and "Ordens Pagamento".
    std::unique_ptr<U_OrdemVendaFinanceiro::TFinanceiroOrdem> Financeiro;
    // The sales contract in its two layouts, over Q_Relatorio.
    std::unique_ptr<U_OrdemVendaRelatorio::TRelatorioOrdemVenda> Relatorio;
    // The tab "Produção": the plants released, the order's labels and their transfer.
    std::unique_ptr<U_OrdemVendaExportacaoProducao::TProducaoOrdem> Producao;
    void CalculaTotalProdutoOrdem();
    bool ValidaQuantidadeProduzida();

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
    // The category's choice runs the category rule.
    void rgCategoriaClick(QObject* sender);
    // The category rule: the contract tabs ("Financeiro" also only under the
    // financial control of payment orders), then buscaParametrosExp.
    void AtualizaAbasCategoria();
    // The type rule (also when the order's type changes): production is planned
    // only for direct exports under contract.
    void AplicaRegraTipo();
    void TabDadosShow(QObject* sender);
    // The country: its name, and the slaughter destination it settles (the only
    // active one is set and locked, the first of several proposed).
    void dbeCodigoPaisExit(QObject* sender);
    // The slaughter destination of the order's country, with the counter-mark
    // control it demands and its limits.
    void dbeDestinoAbateExit(QObject* sender);
    // The pre-payment choice is open only for an order with a payment form that
    // asks for an advance and without a proforma.
    void HabilitaPrePagamento();
    // The fields a linked proforma fixes are locked while it is linked.
    void HabilitaCamposProforma();
    void gbComissaoEnter(QObject* sender);
    // The current invoice's totals over its containers.
    void RecalculaTotalInvoice();
    // The release buttons' hints and states for a container's values.
    void setaBotaoLiberarExpedicao(const db::Value& vTipoEstufagem, const db::Value& vIniciouExpedicao,
                                   const db::Value& vSequencialPedido, const db::Value& vNumeroNota);
    // The negotiated-rate check of a container row (the container form's too).
    void validaCambio(db::DataSet& container);
    // The container level's row-change step.
    void ContainerAlterado();
    // Reads the order's containers again and goes back to that one.
    void ReabreContainers(const db::Value& idContainer);

    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;

private:
    void LigaInvoices();
    // The value columns follow the company's pricing: on the FOB base, or the
    // sale price typed directly.
    void ConfiguraColunasValor();
    double SomaVendaInvoices();
    // The value columns of the invoices carry the symbols of their currencies.
    void LegendasValorInvoice();
    // The OSGT header controls and the editing the integration allows.
    void ConfiguraOSGT();
    // The suggestions of the validity, temperature and packing texts.
    void PreencheSugestoes();
    // Enables a command when asked and its sub-form is there.
    void Libera(ui::Control& comando, bool ativo);
    // Every command as far as its sub-form allows.
    void HabilitaComandos();
    bool ComContrato() const;
    bool Inserindo() const;
    double IdOrdem();
    // Posts every list row in edit or insert, in the given order.
    static void PostaPendentes(std::initializer_list<db::Query*> listas);
    void HabilitaCategoriaTipo();
    db::DataSource& ordem_;
    db::DataSet& empresas_;
    // The product grid's new-row line, gone while a proforma fixes the items.
    QString novaLinhaProduto_;
};

// Reopens a list of the order's record form with the parameters its statement has;
// a list without a statement yet stays closed.
void Reabre(db::Query& q, std::initializer_list<std::pair<const char*, db::Value>> parametros);

}  // namespace U_OrdemVendaExportacaoDetalhe
