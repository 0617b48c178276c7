#pragma once
// The record form of one product stuffed into a container: its billing company,
// the product of the order, the quantities, the stuffed units and weight, the unit
// values, the customer's description and the place of expedition. It has no item
// query of its own: every control is bound to the container form's item list, so
// the item's defaults, checks and writes are that form's. Leaving the product
// field takes the order item's unit type, values and description in the order's
// language, replacing what was typed. An invoiced container locks everything but
// the customer's description and (where the parameters allow) the unit values; a
// released one locks the unit values too. The item's shipping criteria open from
// the tool bar.
#include "framework/C_DetailGrid5.h"
#include "platform/db/Value.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace U_OrdemVendaExportacaoDetalheContainer {
class TF_OrdemVendaExportacaoDetalheContainer;
}

namespace U_OrdemVendaExportacaoDetalheContainerProduto {

class TF_OrdemVendaExportacaoDetalheContainerProduto : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // container: the container form whose item list the form edits; ordem: the
    // order form of its container row and parameters. The container form frees it.
    TF_OrdemVendaExportacaoDetalheContainerProduto(U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer& container,
                                                   U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoDetalheContainerProduto() override;

    ui::DBEdit *dbeEmpresa, *dbeProduto, *dbeQuantidade, *dbeQuantidadeExpedido, *dbePesoExpedido, *dbeValor,
        *dbeSequencia, *dbeDescricaoCliente, *dbeValorDesconto, *dbeValorUnitarioFob, *dbeValorFrete;
    ui::SpeedButton *btnEmpresa, *btnProduto, *btnValor, *btnValorFob, *B_Criterios;
    ui::DBRadioGroup *rgTipoUnidade, *rgLocalExpedicao;
    ui::GroupBox* gbEstufado;
    ui::Panel *pnlSequencia, *pnlFob, *pnlTotalFob, *pnlTotalFobTransferencia;

    // Set by the container form before the form opens: the container has a sales
    // order (it was released for expedition), and the OSGT integration switch.
    bool containerLiberadoExpedicao = false;
    double Parametro_OSGT = 0;

    // The order idOV has an item of the product codProduto whose column campo
    // ("valor_unitario" or "valor_unitario_fob", nothing else) equals valor.
    static bool verificaValorCampoOVItem(double idOV, const QString& codProduto, const QString& campo,
                                         const db::Value& valor);

    void habilitaCampos();
    void desabilitarCampos();
    void FormShow(QObject* sender) override;
    void dbeEmpresaExit(QObject* sender);
    void dbeProdutoExit(QObject* sender);
    // The order item of the product: its key, unit type and values, and the
    // customer's description in the order's language. Nothing changes without one.
    void CarregaDadosItemOrdemVenda(const db::Value& codigoProduto, const db::Value& idOrdemVenda);
    void B_CriteriosClick(QObject* sender);

private:
    struct Consulta;
    void Pesquisar(const Consulta& c);
    db::Query& Item() const;
    db::Query& ContainerRow() const;
    int Parametro(const char* campo) const;

    U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer& container_;
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoDetalheContainerProduto
