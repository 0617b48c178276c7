#pragma once
// The record form of one direct purchase order. It edits the list's current
// order row: its controls bind to the list's data source, so the list's defaults
// and post checks apply to every save made here. It adds the order's items and
// totals, the checks of a save, and the closing (approval by a user within his
// authority, or release to approval) and reopening of the order, the payment
// condition with the installments it generates (each installment change applied
// at once, outside the order's save), and the checks of an item's post by the
// supplier's BRC homologation and the approval rules of stock purchases. Outside
// "Pendente" the order is locked.
#include <memory>

#include "framework_xe/C_DetailGridXE.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemCompraDiretaDetalheItem {
class TF_OrdemCompraDiretaDetalheItem;
}

namespace U_OrdemCompraDiretaDetalhe {

class TF_OrdemCompraDiretaDetalhe : public C_DetailGridXE::TCF_DetailGridXE {
public:
    // ordem and empresa: the list's sources of the order rows and of its chosen
    // company.
    TF_OrdemCompraDiretaDetalhe(QObject* owner, db::DataSource& ordem, db::DataSource& empresa);
    ~TF_OrdemCompraDiretaDetalhe() override;

    // The order may be changed: exactly while the button reads "&Fechar".
    bool permiteAlteracao = false;
    // BRC-tracked items of the order; -1 without items, with the rule off, or
    // before the items are read.
    int FItensRastreados = -1;
    double condicaoPagamentoCompraOld = 0;
    // The item form, alive as long as this form.
    U_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem = nullptr;

    ui::SpeedButton* B_FecharReabrir;
    ui::PageControl* PageControl1;
    ui::TabSheet* tabItensComprados;
    ui::TabSheet* tabOcorrenciasDivergencias;
    ui::DBButtonEdit* edtFornecedor;
    ui::DBButtonEdit* edtCategoria;
    ui::DBButtonEdit* edtMoeda;
    ui::DBButtonEdit* edtLocalEntrega;
    ui::DBButtonEdit* edtTransportadora;
    ui::DBText* txtSituacao;
    ui::DBCheckBox* DBCkB_Redespacho;
    ui::Label* Destino;
    ui::DBText* DBT_Destino;
    ui::Label* lblOrdemVenda;
    ui::DBText* txtOrdemVenda;
    ui::Image* imgBRCFOOD;
    ui::DBGrid* cxGridItemDBTV;
    ui::DBGrid* cxGridParcelasDBTV;
    ui::DBLookupComboBox* cmbPrazoPagamento;
    ui::Button* btnAlteraParcela;
    ui::Button* btnGeraParcelas;
    ui::PopupMenu* PopupMenu3;
    ui::BandedTableView* cxGridOcorrenciasDBBTV;
    ui::BandedTableView* cxGridHistoricoDBBTV;
    ui::Button* B_Adiciona;
    ui::Button* B_Altera;
    ui::Button* B_Exclui;
    std::unique_ptr<db::Query> Q_ItemCompra;
    std::unique_ptr<db::Query> Q_CondicaoPagamento;
    std::unique_ptr<db::Query> Q_ListaCondicaoPagamento;
    std::unique_ptr<db::Query> Q_TipoAcrescimoDesconto;
    std::unique_ptr<db::Query> Q_ItensOcorencias;
    std::unique_ptr<db::Query> Q_Historico;
    db::DataSource dsItemCompra;
    db::DataSource dsCondicaoPagamento;
    db::DataSource dsListaCondicaoPagamento;
    db::DataSource dsTipoAcrescimoDesconto;
    db::DataSource dsItensOcorencias;
    db::DataSource dsHistorico;

    // Items, commercial discount, payment-condition discount on what remains,
    // addition, IPI and ST; the order's total follows while it may be changed.
    void CalculaTotais();
    void TotaisSemValor();
    int ouvinteItens_ = 0;
    // Every check of a save, each shown; True when all pass (at once when the
    // order is locked).
    bool ValidaOrdemCompra();
    void HabilitaEdicao();
    void CorSituacao();
    // Writes the order's installments from its payment condition (the order row
    // is saved first); refused without a delivery forecast.
    void GeraParcelas();

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_FecharReabrirClick(QObject* sender);
    void B_AdicionaClick(QObject* sender);
    void B_AlteraClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void edtFornecedorExit(QObject* sender);
    void edtCategoriaExit(QObject* sender);
    void edtMoedaExit(QObject* sender);
    void edtLocalEntregaExit(QObject* sender);
    void edtTransportadoraExit(QObject* sender);
    void btnFornecedorClick(QObject* sender);
    void btnCategoriaClick(QObject* sender);
    void btnMoedaClick(QObject* sender);
    void btnLocalEntregaClick(QObject* sender);
    void btnTransportadoraClick(QObject* sender);
    void Q_ItemCompraAfterInsert(db::DataSet& dataSet);
    void Q_ItemCompraAfterOpen(db::DataSet& dataSet);
    void Q_ItemCompraBeforePost(db::DataSet& dataSet);
    void Q_CondicaoPagamentoAfterOpen(db::DataSet& dataSet);
    void Q_CondicaoPagamentoAfterPost(db::DataSet& dataSet);
    void cmbPrazoPagamentoEnter(QObject* sender);
    void cmbPrazoPagamentoCloseUp(QObject* sender);
    void btnGeraParcelasClick(QObject* sender);
    void btnAlteraParcelaClick(QObject* sender);
    void cxGridParcelasDBTVFORMA_PAGAMENTOPropertiesButtonClick(QObject* sender);
    void PageControl1Change(QObject* sender);
    void DBCkB_RedespachoClick(QObject* sender);

private:
    db::DataSet& Ordem() const;
    db::Field& Campo(const char* nome) const;
    bool EmEdicaoOrdem() const;
    void AbreItens(double desconto, double acrescimo);
    void AbreCondicoesPagamento();
    void ComandoDeItem(const std::function<void()>& comando);
    // The current user may approve the order at once.
    bool UsuarioAprova();
    void Fecha();
    void Reabre();
    void ExecutaBloco(const QString& bloco, bool comUsuario);
    void AbreParcelas();
    // The refusals of an item's post, each shown before the silent abort.
    void ValidaBRC(db::DataSet& item);
    void ValidaAlcada(db::DataSet& item);
    void Pesquisa(ui::DBButtonEdit& edit, const QString& sql, const char* campo, const std::function<void()>& saida);
    db::DataSource& ordem_;
};

}  // namespace U_OrdemCompraDiretaDetalhe
