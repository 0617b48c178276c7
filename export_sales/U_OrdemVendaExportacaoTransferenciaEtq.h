#pragma once
// Moves labelled boxes of one export order to another by rewriting the order the
// box names. The user names the destination and, except for the marked boxes, the
// product, and picks how many: a number of boxes, a net weight, the boxes marked
// in the origin's label grid, or reading them one by one with the barcode reader.
// The destination's advance-payment terms must allow production first; a box
// moves only when the plant that made it is released on the destination.
//
// The moves of one run are one transaction (begun by the run when none is
// active; the run commits whatever transaction is active): a run that fails
// leaves every box where it was.
#include <QSet>
#include <functional>
#include <memory>

#include "framework/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace ui {
class LevelGrid;
}

namespace U_OrdemVendaExportacaoTransferenciaEtq {

// The items of "Critério", in order.
enum class Criterio { QuantidadeEtiquetas = 0, PesoLiquido = 1, Selecionadas = 2, LerEtiqueta = 3 };

// What a run moved and turned down.
struct Resultado {
    int transferidas = 0, rejeitadas = 0;
    double pesoTransferido = 0, pesoRejeitado = 0;
};

class TF_OrdemVendaExportacaoTransferenciaEtq : public C_Form5::TF_Single_Form5 {
public:
    // etiquetas: the origin order's label list (its marks included); grade: the
    // grid that shows it, frozen while a run walks the list.
    TF_OrdemVendaExportacaoTransferenciaEtq(QObject* owner, db::Query& etiquetas, ui::LevelGrid& grade);
    ~TF_OrdemVendaExportacaoTransferenciaEtq() override;

    double vIdOrdemVendaOrigem = 0;
    double QuantidadeCaixas = 0;
    double PesoCaixas = 0;

    ui::Edit* edtOrdemVenda;
    ui::SpeedButton* psqOrdemVenda;
    ui::Label* lblOVDestino;
    ui::Edit* edtProduto;
    ui::SpeedButton* psqProduto;
    ui::Label* lblProduto;
    ui::RadioGroup* rgCriterio;
    ui::Panel* pnlQtdEtq;
    ui::Edit* edtQtdEtq;
    ui::Panel* pnlPesoEtq;
    ui::Edit* edtPesoEtq;
    ui::SpeedButton* B_Transferencia;

    std::unique_ptr<db::Query> Q_ExecutaTransferencia, Q_VerificaTransfEmpresa, Q_VerificaOrdemProducaoDestino,
        Q_VerficaProdtoOVDestino, Q_ValidaFormaPgtoOvDestino, Q_ValidaValorAdiantamento, Q_ValidaValorAdPago;

    void FormShow(QObject* sender) override;
    // Enter moves on; landing on the criteria it moves once more.
    void FormKeyPress(QObject* sender, QChar& key) override;
    void rgCriterioClick(QObject* sender);
    void psqOrdemVendaClick(QObject* sender);
    void edtOrdemVendaExit(QObject* sender);
    void psqProdutoClick(QObject* sender);
    void edtProdutoExit(QObject* sender);
    void edtQtdEtqExit(QObject* sender);
    void edtPesoEtqExit(QObject* sender);
    void B_TransferenciaClick(QObject* sender);

private:
    Criterio CriterioAtual() const;
    double Destino() const;
    // The checks before anything moves; each refusal shows its text and aborts.
    void ValidaDestino();
    db::Value ValidaProduto();
    void ValidaQuantidade();
    void ValidaPagamento(const db::Value& sequencialProduto);
    // "Ler Etiqueta": the boxes are read one by one in the label reading window.
    void LeEtiquetas();
    // Walks the labels in one transaction and reports; a failure rolls it back.
    void Transfere();
    Resultado Percorre(Criterio criterio);
    bool EmpresaLiberada(const db::Value& empresa);
    void Move(db::DataSet& etiqueta, Resultado& r);
    void Relata(Criterio criterio, const Resultado& r);
    // Reads the list again, on the label it was on, and lets the grid follow.
    void Restaura(const db::Value& etiqueta, bool congelou);
    // A typed number, or the warning and the focus back in its box.
    bool LeNumero(ui::Edit& caixa, double& valor);

    db::Query& etiquetas_;
    ui::LevelGrid& grade_;
    QSet<QString> produtosDestino_;
    QHash<QString, bool> empresasLiberadas_;
};

}  // namespace U_OrdemVendaExportacaoTransferenciaEtq
