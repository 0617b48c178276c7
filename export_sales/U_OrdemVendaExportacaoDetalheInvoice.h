#pragma once
// The record form of one invoice of an export order. It owns no copy of the
// invoice: its main dataset is the order form's invoice list, whose defaults,
// checks and writing are the order form's, and its general, commission and
// history fields are bound to that list. What it adds are the invoice's own
// lists: the order's header, the totals with the advances and applications
// against exchange contracts, the dispatches of documents to the bank, the
// situation history, the sales orders generated for its containers and the
// forecast against realized expenses per account. A dispatch, history or forecast
// row reaches the database at its own post or delete, never through the
// invoice's save.
//
// The order form makes the form once and frees it with itself; it is shown
// modally through the record-form protocol, each showing reading the lists again
// (the generated orders once per showing, when their tab first shows).
#include <functional>
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_InvoiceContratoCambio {
class TContratoCambioInvoice;
}

namespace U_OrdemVendaExportacaoDetalheInvoiceHistorico {
class TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
}

namespace U_OrdemVendaExportacaoDetalheInvoice {

class TF_OrdemVendaExportacaoDetalheInvoice;

// One coded field of the invoice: its edit and button, the column a choice
// writes, the search (its first column comes back, the second is searched
// first), whether F3 waits for the button to be enabled, and what leaving the
// edit does.
struct TCampoInvoice {
    const char* edit;
    const char* botao;
    const char* campo;
    std::function<std::pair<QString, db::Params>(TF_OrdemVendaExportacaoDetalheInvoice&)> consulta;
    bool f3ComBotaoHabilitado;
    std::function<void(TF_OrdemVendaExportacaoDetalheInvoice&, const TCampoInvoice&)> saida;
};

class TF_OrdemVendaExportacaoDetalheInvoice : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheInvoice(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoDetalheInvoice() override;

    // The OSGT integration parameter the invoices grid set when it opened the
    // invoice for change under the integration; 0 until then, and never reset.
    double Parametro_OSGT = 0;

    ui::PageControl* PageControl1;
    ui::TabSheet *TabGeral, *TabComissao, *TabContratoCambio, *TabEnvioDocumentos, *TabHistorico, *TabPedidosGerados,
        *TabDespesas;
    ui::PageControl* PageControl2;
    ui::TabSheet *TabDespesasPrevistas, *TabDespesasRealizadas, *TabResumoDespesas;
    ui::DBEdit* dbeNumeroInvoice;
    ui::DBRadioGroup* cxDBRadioGroup1;  // transport mode
    ui::DBEdit *dbeCompanhiaTransporte, *dbePortoOrigem, *dbePortoDestino, *dbeCodigoDespachante,
        *dbeEmpresaFaturamento, *dbeCodigoAgente, *dbePercentualComissao, *dbeNomeNavio, *dbeNumeroBL;
    ui::SpeedButton *b_CompanhiaTransporte, *b_PortoOrigem, *b_PortoDestino, *b_Despachante, *b_EmpresaFaturamento,
        *b_Agente;
    ui::DBDateEdit *dbdDeadLineCarga, *dbdDataBL;
    ui::Label *lbCompanhiaTransporte, *lbPortoOrigem, *lbPortoDestino, *lbNomeNavio, *lbNumeroBL, *lbDataBL,
        *lbDeadLineCarga, *lbValorMoedaVenda;
    ui::DBRadioGroup* RadioGroupTipoComissao;
    ui::DBMemo* dbmDadosBancoComissao;
    ui::LevelGrid *grdEnvioBanco, *grdHistorico, *grdPedidosGerados, *grdDespesasPrevisao, *grdNotasDespesa,
        *grdDespesas;
    ui::Button *b_adiciona, *b_exclui;                                 // bank dispatch
    ui::Button *b_Add_Documento, *b_Alt_Documento, *b_exl_Documento;  // history
    // The advances and applications of the exchange-contract tab.
    std::unique_ptr<U_InvoiceContratoCambio::TContratoCambioInvoice> ContratoCambio;
    ui::LevelGrid *grdAdiantamento, *grdAplicacao;
    ui::Button *btnIncluirAdiantamentoContrato, *btnAlteraAdiantamentoContrato, *btnExcluirAdiantamentoContrato,
        *btnIncluirAplicacoesContrato, *btnAlteraAplicacoesContrato, *btnExcluirAplicacoesContrato;
    ui::Button *btnInserirDespesasPrevisao, *btnAlterarDespesasPrevisao, *btnExcluirDespesasPrevisao;
    // The history grid's pop-up.
    ui::PopupMenu* PopupMenuHistorico;
    ui::MenuItem *Novo2, *Alterar1, *Excluir1, *Sair2;

    std::unique_ptr<db::Query> Q_OrdemVenda, Q_Total, Q_InvoiceEnvioBanco,
        Q_OrdemVendaHistorico, Q_PedidosGerados, Q_DespesasPrevisao, Q_NotasDespesa, Q_Despesas, Q_TipoExportacao,
        Q_Proforma;
    db::DataSource DS_OrdemVenda, DS_Total, DS_InvoiceEnvioBanco, DS_OrdemVendaHistorico,
        DS_PedidosGerados, DS_DespesasPrevisao, DS_NotasDespesa, DS_Despesas, DS_TipoExportacao;
    db::UpdateSQL Upd_InvoiceEnvioBanco{QStringLiteral("Upd_InvoiceEnvioBanco")},
        Upd_OrdemVendaHistorico{QStringLiteral("Upd_OrdemVendaHistorico")},
        Upd_DespesasPrevisao{QStringLiteral("Upd_DespesasPrevisao")};

    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void PageControl1Change(QObject* sender);

    // The captions of the carrier, ports, vessel and transport document, and the
    // cargo dead line, follow the invoice's transport mode; another mode leaves
    // them as they are.
    void atualiza_labels();
    // The invoice's totals: advances, net value, commission (at the order's
    // percentage), total and the balance still open for applications.
    void AtualizaTotais();
    // The invoice row takes the situation the database holds for it.
    void AtualizaSituacaoInvoice();
    // The default agent of the company's export parameters (0: none).
    int BuscaAgentePadrao(const QString& codigoEmpresa);
    // Every column of the grid editable or read only.
    void HabilitaEdicaoColunas(ui::LevelGrid& grade, bool allow);
    // The exchange-contract lists take new rows, edits and their commands only
    // when the company links contracts to invoices and the grids may be edited;
    // otherwise they are only viewed.
    void PreparaContratoCambio(bool allow);

    void cxDBRadioGroup1Click(QObject* sender);
    void RadioGroupTipoComissaoPropertiesChange(QObject* sender);
    void b_adicionaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    // Include, change and delete of the history (buttons, pop-up, double click).
    void b_Add_DocumentoClick(QObject* sender);
    // Include, change and delete of the expense forecast.
    void btnInserirDespesasPrevisaoClick(QObject* sender);

    // The order row the order form edits and its export parameters.
    db::DataSet& Ordem() const;
    db::Query& Invoice() const;
    int ParametroExportacao(const char* campo) const;
    // The value in the active language of a message or caption of the form.
    QString Texto(int mensagem) const;

    // The look-up handlers: the button's search, the edit's exit (only while the
    // invoice is inserted or edited) and F3.
    void Pesquisa(const TCampoInvoice& c);
    void SaiConsulta(const TCampoInvoice& c);
    void TeclaConsulta(const TCampoInvoice& c, int& key);
    // A party's name beside its code; a code of an entity inactive in the registry
    // is refused with the party's message (IDS_n) and the focus stays in the edit.
    void SaiParte(const TCampoInvoice& c, const char* destino, const char* tabela, const char* chave, int inativo);
    db::Value IdInvoice() const;
    bool Editando() const;
    // Under the integration without invoice editing the sub-lists are only viewed.
    bool SomenteVisualiza() const;

    // The refusal of a history entry without situation, the focus on the dialog's
    // situation when it shows.
    void SituacaoObrigatoria();

private:
    void LigaConsultas();
    void LigaListas();
    void LigaContratoCambio();
    void AgentePadrao();


    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
    ui::Translation* mensagens_;
    // The history dialog of the action under way.
    U_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico* historico_ = nullptr;
};

}  // namespace U_OrdemVendaExportacaoDetalheInvoice
