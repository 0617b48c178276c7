#pragma once
// The two lower levels of an export order's "Invoices" grid: the containers of
// each invoice and the products stuffed into each container. A container is
// written as soon as it is posted or deleted, and a posted one spreads its sea
// freight over its products when the company asks for it (FOB base and sea-freight
// switches both on), takes the products of its remittance invoice when it is
// stuffed at a warehouse and has none yet, and recomputes its invoice's totals. A
// product value typed in the grid is written at its post too. The cells open and
// lock by the stuffing type and by whether the container's sales order has been
// invoiced; the look-ups of the cells bind every value they take from the row.
//
// The rules of a container post hold for any post of the container dataset: the
// container record form and the move dialog post through it too.
#include <QSet>
#include <QString>

#include "platform/db/UpdateSQL.h"
#include "platform/db/Value.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class LevelColumn;
class MenuItem;
}  // namespace ui
namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_ContainerOrdem {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// The negotiated-rate check of a container row: a negotiated rate ('N') needs its
// date and a rate other than 0; refused with the warning and a silent abort.
void validaCambio(db::DataSet& container);

// The stuffing type a description stands for: "Local" 'L', "Armazem" 'T', any
// other (the grid's "Terceirizado" among them) 'A'.
QString TipoEstufagem(const QString& descricao);

class TContainerOrdem {
public:
    // Gives the form's container and product lists their statements and update
    // objects, the auxiliary datasets theirs, and binds the grid's two lower levels,
    // the move and copy commands and their menu items.
    explicit TContainerOrdem(TF_OrdemVendaExportacaoDetalhe& form);
    ~TContainerOrdem();
    TContainerOrdem(const TContainerOrdem&) = delete;
    TContainerOrdem& operator=(const TContainerOrdem&) = delete;

    db::UpdateSQL Upd_Container{QStringLiteral("Upd_Container")};
    db::UpdateSQL Upd_ContainerProduto{QStringLiteral("Upd_ContainerProduto")};
    ui::MenuItem *MoverContainer1, *CopiarContainer1;

    void Q_ContainerAfterOpen(db::DataSet& d);
    void Q_ContainerBeforeInsert(db::DataSet& d);
    void Q_ContainerAfterInsert(db::DataSet& d);
    void Q_ContainerBeforePost(db::DataSet& d);
    void Q_ContainerAfterPost(db::DataSet& d);
    void Q_ContainerAfterDelete(db::DataSet& d);
    void Q_ContainerAfterScroll(db::DataSet& d);
    void Q_ContainerProdutoAfterOpen(db::DataSet& d);
    // Writes the posted product row at once.
    void Q_ContainerProdutoAfterPost(db::DataSet& d);

    void DTVContainerTIPO_ESTUFAGEMPropertiesChange();
    void DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(ui::LevelColumn& coluna);
    // The search of a cell (its button or F3) and the typed value of one.
    void BotaoCelula(const ui::LevelColumn& coluna, int nivel);
    void ValidaCelula(const ui::LevelColumn& coluna, int nivel, db::Value& valor, QString& erro);

    // Fills the current product row from the order item of its product; an order
    // without such an item leaves the row as it is.
    void BuscaDadosProduto();
    // Creates the product rows of the current container from its remittance
    // invoice through the container record form's item list, each with the
    // defaults, checks and write of an item posted there.
    void BuscaDadosProdutoNFRemessa();

    void b_MoverContainerClick();
    void b_CopiarContainerClick();
    // Reads the order's invoices, containers and products again, back on that
    // container.
    void ReabreListas(const db::Value& idContainer);
    // Reads the order's containers and products again, back on the current container.
    void ReabreContainers();

    // The search buttons of the grid's cells that are on (by field).
    const QSet<QString>& BotoesAtivos() const { return botoesAtivos_; }

private:
    void Padroes(db::DataSet& d);
    void VerificaEntidade(const db::Value& codigo, const char* tabela, const char* chave, const QString& mensagem);
    int Parametro(const char* campo) const;
    double ContaProdutos(const db::Value& idContainer);
    void ReabreProdutos();
    // A cell opened (grey) or locked (the grid's own colour), with its search
    // button.
    void Celula(int nivel, const char* campo, bool editavel, bool comBotao = true);
    // A cell's colour alone: grey or the grid's own.
    void Cinza(int nivel, const char* campo, bool cinza);
    // The quantity column of the container form's items, when that form is open.
    void QuantidadeContainerAberto(const db::Value& tipoEstufagem);
    // The warehouse cells by the stuffing type.
    void CelulasEstufagem(const QString& tipo, double produtos);
    void AplicaCelulas();
    void ProdutoEscolhido(const db::Value& codigo);
    TF_OrdemVendaExportacaoDetalhe& f_;
    QSet<QString> botoesAtivos_;
    bool mudouCelulas_ = false;
    bool aplicando_ = false;
};

}  // namespace U_ContainerOrdem
