#pragma once
// The record form of one export sales order. It has no order query of its own:
// its controls are bound to the data source of the order list's MainTable, so the
// list's defaults after insert and its checks before post apply to every save made
// here. So far it holds the header fields the list's checks read and focus, the
// tabs they bring to front and the order-level switches they ask.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {

class TF_OrdemVendaExportacaoDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // ordem: the list's order source; semanas: the list's shipment weeks.
    TF_OrdemVendaExportacaoDetalhe(QObject* owner, db::DataSource& ordem, db::DataSource& semanas);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    ui::PageControl* PageControl1;
    ui::TabSheet* TabDados;
    ui::TabSheet* TabProducao;
    ui::DBLookupComboBox* dbTipoExportacao;
    std::unique_ptr<db::Query> Q_Invoice;
    std::unique_ptr<db::Query> Q_Integracao_OSGT;
    std::unique_ptr<db::Query> Q_TipoExportacao;
    db::DataSource DS_TipoExportacao;

    // A proforma must be given (the company uses proformas and the order is under
    // contract); set each time the form is shown.
    bool obrigaInformarProforma = false;
    // The tabs loaded for the order shown.
    bool abriuProdutosInvoice = false, abriuProducao = false, abriuInvoice = false, abriuFinanceiro = false,
         abriuRemessaArmazem = false, abriuDocumentos = false, abriuDocsAnexos = false;

    // Marks every tab as not loaded.
    void reiniciaControlesTela();
    bool AgentePossuiTipoComissao(double CodigoAgente);
    // False once a production table refers to the order.
    bool permiteAlterarProforma();
    // The page-change step: a tab's lists load the first time it shows.
    void PageControl1Change(QObject* sender);
    // The control bound to a field of the order (nullptr when none).
    QWidget* ControleDoCampo(const QString& campo) const;

    // The type rule (also when the order's type changes): production is planned
    // only for direct exports under contract.
    void AplicaRegraTipo();

    void FormShow(QObject* sender) override;

private:
    void buscaParametrosExp();
    db::DataSource& ordem_;
};

}  // namespace U_OrdemVendaExportacaoDetalhe
