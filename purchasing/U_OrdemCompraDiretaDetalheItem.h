#pragma once
// The record form of one item of a direct purchase order: its application
// (stock or direct), material, quantity and amounts, recomputed as each amount is
// left. An item of direct application is spread over cost objects and
// commitments: lines entered one at a time in the line dialog or generated from a
// sharing table, each line reaching the database in its own transaction. The
// form checks every line before it is posted and refuses to close while the
// distributed sum differs from the item's total; a stock item loses its lines
// when the form closes.
#include <QString>
#include <memory>

#include "framework_xe/C_DetailGridXE.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchasing/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

namespace U_OrdemCompraDiretaDetalhe {
class TF_OrdemCompraDiretaDetalhe;
}

namespace U_OrdemCompraDiretaDetalheItem {

// v rounded to cents, halves away from zero (on the decimal digits v reads as).
double R2(double v);
// v rounded to cents, halves to the even cent.
double CentavosPar(double v);
// A number in its shortest general decimal text (150.5, not 150.50).
QString TextoCurto(double v);

struct TValoresItem {
    double quantidade = 0, valorUnitario = 0, ipi = 0, acrescimo = 0, desconto = 0;
    QString tipoIpi;  // "P": the IPI is a percentage; anything else: a value
};
struct TCalculoItem {
    double subtotal = 0, percentualIpi = 0, valorIpi = 0, valorTotal = 0;
};
// The item's IPI and total. The total holds neither IPI nor ST. An IPI typed as
// a value over a subtotal of 0 has no percentage: it is 0.
TCalculoItem CalculaItem(const TValoresItem& v);

class TF_OrdemCompraDiretaDetalheItem : public C_DetailGridXE::TCF_DetailGridXE {
public:
    explicit TF_OrdemCompraDiretaDetalheItem(U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe& detalhe);
    ~TF_OrdemCompraDiretaDetalheItem() override;

    // True: the form closes without the distribution check. Cleared on every show.
    bool vNaoValidarDistribuicao = false;
    double Valor_Antigo_Distrib = 0;
    int tamanhoOriginalTela = 0;
    int tamanhoOriginalGrupoDistribuicao = 0;

    ui::DBRadioGroup* rgAplicacao;
    ui::DBButtonEdit* edtMaterial;
    ui::DBCurrencyEdit* edtQuantidade;
    ui::DBCurrencyEdit* edtValorUnitario;
    ui::DBCurrencyEdit* edtIPI;
    ui::DBLookupComboBox* cmbTipo;
    ui::DBCurrencyEdit* edtST;
    ui::DBCurrencyEdit* edtAcrescimo;
    ui::DBCurrencyEdit* edtDesconto;
    ui::GroupBox* gbDistribuicao;
    ui::Edit* edtTabelaDistribuicao;
    ui::Button* btnTabelaDistribuicao;
    ui::Button* btnGerarDistribuicao;
    ui::Label* txtTabelaDistribuicao;
    ui::DBGrid* cxGridItemDBTV;
    ui::Button* B_Adiciona;
    ui::Button* B_Altera;
    ui::Button* B_Exclui;
    std::unique_ptr<db::Query> Q_Distrib;
    std::unique_ptr<db::Query> Q_TotalDistrib;
    std::unique_ptr<db::Query> Q_TipoAcrescimoDesconto;
    std::unique_ptr<db::Query> Q_DadosPrimeiroItemIncluido;
    db::DataSource DS_Distrib;
    db::DataSource DS_TotalDistrib;
    db::DataSource DS_TipoAcrescimoDesconto;
    // The line dialog; it exists only while the item is of direct application.
    U_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao*
        F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;

    void ConfiguraDistribuicao();
    void HabilitaEdicao();
    void CalculaValores();
    void AtualizaTotalDistribuicao();
    // Whether the item may be saved or closed; closing a stock item deletes its
    // lines (committed).
    bool ValidaDistribuicao();

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void FormCloseQuery(QObject* sender, bool& canClose);
    void btnMaterialClick(QObject* sender);
    void edtMaterialExit(QObject* sender);
    void btnTabelaDistribuicaoClick(QObject* sender);
    void edtTabelaDistribuicaoExit(QObject* sender);
    void btnGerarDistribuicaoClick(QObject* sender);
    void B_AdicionaClick(QObject* sender);
    void B_AlteraClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void Q_DistribAfterOpen(db::DataSet& d);
    void Q_DistribAfterInsert(db::DataSet& d);
    void Q_DistribBeforePost(db::DataSet& d);
    void Q_TotalDistribAfterOpen(db::DataSet& d);

private:
    db::DataSet& Item() const;
    db::Field& Campo(const char* nome) const;
    bool EmEdicaoItem() const;
    bool AplicacaoDireta() const;
    void LiberaDialogo();
    // The item row stored before its lines are touched.
    void GravaItem();
    void ValidaContaContabil(db::DataSet& linha);
    void ValidaAlcadas(db::DataSet& linha);
    U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe& detalhe_;
};

}  // namespace U_OrdemCompraDiretaDetalheItem
