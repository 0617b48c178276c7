#pragma once
// The "Ordem Compra" tab of an export order: the purchase orders tied to the
// order with their purchase situation, and the three commands that create,
// change and delete them through the direct purchase-order screen or, when the
// company's export parameters say the purchase orders are entered elsewhere,
// tie an existing one to the order and untie it.
#include <QString>
#include <QStringList>

#include "platform/db/Value.h"
#include "platform/ui/FormBuilder.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemCompraOrdem {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// One rule of the purchase situation: the first whose condition holds names it.
struct RegraSituacao {
    int codigo;
    const char* condicao;  // over the purchase order O, in the list's SQL
    const char* texto;
};
const std::vector<RegraSituacao>& RegrasSituacao();
// The text when no rule holds.
extern const char* const kSemRegra;

// The list of the purchase orders of :ID_ORDEM_VENDA, newest year and number first.
QStringList SqlOrdemCompra();
// The purchase orders tied to no sales order, for the tie search; the result is
// column 10, the document number.
QString SqlPesquisaVinculo();

// The record form's table with the tab's grid and command row placed in it.
ui::FormTable ComOrdemCompra(const ui::FormTable& tabela);

// Ties (idOrdem) or unties (null) every purchase order row with that document
// number; runs on the shared connection and commits nothing of its own.
void VinculaOrdemCompra(const QString& numeroOrdem, const db::Value& idOrdem);

class TOrdemCompraOrdem {
public:
    // Binds the tab's buttons and the grid's double click.
    explicit TOrdemCompraOrdem(TF_OrdemVendaExportacaoDetalhe& form);
    TOrdemCompraOrdem(const TOrdemCompraOrdem&) = delete;
    TOrdemCompraOrdem& operator=(const TOrdemCompraOrdem&) = delete;

    void b_IncluirOrdemCompraClick();
    void b_AlteraOrdemCompraClick();
    void B_ExcluirOrdemCompraClick();

private:
    enum class Acao { Incluir, Alterar, Excluir };
    bool InformaOrdemCompra() const;
    // Saves the order in insert or edit and puts it back into edit; false when
    // the command needs a current purchase order and the list has none.
    bool PrimeiroPasso(bool precisaLinha);
    void AbreTelaOrdemCompra(Acao acao);
    void Reabre();
    TF_OrdemVendaExportacaoDetalhe& f_;
};

}  // namespace U_OrdemCompraOrdem
