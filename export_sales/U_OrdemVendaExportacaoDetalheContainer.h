#pragma once
// The record form of one container of an export order. Its header is the order
// form's container row (every header control is bound to the order form's
// container source, and the container's own checks are the order form's); below
// it are the products stuffed into the container, with one shipment sequence per
// billing company, the sanitary certificates, the shipping marks and, for an
// indirect export, the supplier's entry invoices whose goods the container carries.
//
// Certificates, shipping marks and entry invoices are written row by row as they
// are posted or deleted, whatever becomes of the container's own save; an item is
// written as it is posted and committed with the save that holds it. Items stored
// without an id get one (and their shipping criteria follow) when the form shows,
// and that repair commits what the connection holds. An invoiced or released
// container takes no new items and loses none.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoDetalheContainerProduto {
class TF_OrdemVendaExportacaoDetalheContainerProduto;
}

namespace U_OrdemVendaExportacaoDetalheContainer {

class TF_OrdemVendaExportacaoDetalheContainer : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // ordem: the order form whose container row, parameters, invoice and lists the
    // form uses; it frees the form when it goes.
    explicit TF_OrdemVendaExportacaoDetalheContainer(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoDetalheContainer() override;

    ui::DBEdit *dbeNumeroContainer, *dbeArmazem, *dbeTransportadora, *dbePlacaVeiculo, *dbeValorFrete, *dbeValorSeguro,
        *dbeFreteCompanhia, *dbeNumeroTitulo, *dbeFornecedorInd;
    ui::DBDateEdit *dbdDataCarregamento, *dbdDataTaxaCambio, *dbdDataVencimento;
    ui::DBEdit* dbeValorTaxaCambio;
    ui::DBRadioGroup *rgTipoEstufagem, *rgCambio;
    ui::SpeedButton *btnArmazem, *btnTransportadora, *btnFornecedorInd;
    ui::Label *lblFreteCompanhia, *lblTituloPagar, *lblVencimento;
    ui::DBCheckBox *chkDestacaValores, *chkExportacaoIndireta;
    ui::PageControl* PageControl1;
    ui::GroupBox* gbNotasReferenciadas;
    ui::LevelGrid *grdProdutos, *grdCertificados, *grdShipingMarks, *grdExportIndireta;
    ui::Button *b_adiciona, *b_exclui, *b_altera, *btnAddContainerCertificado, *btnExcluiContainerCertificado,
        *btnAddShiping, *btnExcluirShiping, *B_IncluiNota, *B_ExcluiNota;
    ui::PopupMenu *PopupMenuCertificado, *PopupMenuShiping, *PopupMenuNotas;

    std::unique_ptr<db::Query> Q_ContainerProduto, Q_ContainerCertificado, Q_ShipingMarks, Q_ExportIndireta,
        Q_TituloPagar, Q_Consulta_Pedido, Q_DescricaoLocal;
    db::UpdateSQL Upd_ContainerProduto{QStringLiteral("Upd_ContainerProduto")},
        Upd_ContainerCertificado{QStringLiteral("Upd_ContainerCertificado")},
        Upd_ShipingMarks{QStringLiteral("Upd_ShipingMarks")}, Upd_ExportIndireta{QStringLiteral("Upd_ExportIndireta")};
    db::DataSource DS_ContainerProduto, DS_ContainerCertificado, DS_ShipingMarks, DS_ExportIndireta, DS_DescricaoLocal;

    // The container item form, made with this form and freed with it.
    U_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto*
        F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;

    // The four totals of the item row being edited.
    void CalculaTotalProduto();
    // The shipment sequence of an item being inserted, or edited with another company.
    void setaSequenciaEmbarque();
    int SugereSequenciaEmpresa(double idContainer, double codigoEmpresa);

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;

    void AjustaTipoEstufagem();
    void HabilitaBotoesItem();
    void HabilitaCambio();
    void CorrigeIdentificadoresItens();

    void b_adicionaClick();
    void b_alteraClick();
    void b_excluiClick();
    void btnAddContainerCertificadoClick();
    void btnExcluiContainerCertificadoClick();
    void btnAddShipingClick();
    void btnExcluirShipingClick();
    void chkExportacaoIndiretaClick();
    void B_IncluiNotaClick();
    void B_ExcluiNotaClick();

    void Q_ContainerProdutoAfterInsert(db::DataSet& d);
    void Q_ContainerProdutoBeforePost(db::DataSet& d);
    void Q_ContainerProdutoAfterPost(db::DataSet& d);
    void Q_ContainerProdutoBeforeDelete(db::DataSet& d);
    void Q_ContainerProdutoAfterDelete(db::DataSet& d);

private:
    struct Consulta;
    void Pesquisar(const Consulta& c);
    void SaiConsulta(const Consulta& c);
    void AbreItens();
    void AbreLista(db::Query& q);
    void HabilitaExportIndireta(bool ativo);
    void HabilitaFornecedor();
    // Saves a container still being inserted (or, with `sempre`, one in edit) and
    // puts it back into edit.
    void GravaContainer(bool sempre);
    void AdicionaLinha(db::Query& q, ui::LevelGrid& grade);
    void ExcluiLinha(db::Query& q, ui::LevelGrid& grade);
    void PreparaFormItem();
    // A pending in-place change of an item is posted.
    void PostaItem();
    int Parametro(const char* campo) const;
    db::Query& Container() const;
    db::Value IdContainer() const;
    void LigaMenu(ui::PopupMenu*& menu, const char* nome, ui::LevelGrid& grade, ui::Button& adiciona, ui::Button& exclui);

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
    bool mostrando_ = false;
};

}  // namespace U_OrdemVendaExportacaoDetalheContainer
