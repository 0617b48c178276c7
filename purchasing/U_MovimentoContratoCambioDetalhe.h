#pragma once
// The record form of one exchange-contract movement. Its controls bind to the list's
// movement row, so the list's defaults and save checks hold for every save made
// here. It looks the contract, the invoice and the outgoing invoice up, shows what
// the contract and the invoice still have free to link (and proposes the largest
// value both allow while the value is still 0), takes the liquidation rate from the
// contract or from the currency index of the liquidation day, and undoes a
// liquidation at once. A company whose export parameters lock the contracts for the
// OSGT integration gets every change disabled.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_MovimentoContratoCambio {
class TF_MovimentoContratoCambio;
}

namespace U_MovimentoContratoCambioDetalhe {

// The date a date editor holds when it is empty.
constexpr double kDataNula = -700000;

class TF_MovimentoContratoCambioDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // lista: the list whose movement row, company and invoice mode the form uses.
    TF_MovimentoContratoCambioDetalhe(QObject* owner, U_MovimentoContratoCambio::TF_MovimentoContratoCambio& lista);
    ~TF_MovimentoContratoCambioDetalhe() override;

    ui::DBText* DBText1;
    ui::DBText* DBText2;
    ui::Label* Label3;
    ui::DBEdit* DBEdit1;
    ui::SpeedButton* SpeedButton1;
    ui::DBText* DBText3;
    ui::Label* lblSaldoVincular;
    ui::DBEdit* edtSaldoVincular;
    ui::Label* Label4;
    ui::DBEdit* DBEdit2;
    ui::SpeedButton* SpeedButton2;
    ui::DBText* DBText4;
    ui::Panel* pnlTop2;
    ui::DBText* DBText6;
    ui::Label* lblSaldoFinanceiroInvoice;
    ui::DBEdit* edtSaldoFinanceiroInvoice;
    ui::DBDateEdit* cxDBDateEdit1;
    ui::DBEdit* edtNotaFiscal;
    ui::SpeedButton* btnNotaFiscal;
    ui::DBText* DBText5;
    ui::DBDateEdit* cxDBDateEdit2;
    ui::DBCurrencyEdit* edtCotacao;
    ui::Label* Label6;
    ui::DBEdit* DBEdit3;
    ui::DBCheckBox* DBCheckBox1;
    ui::Button* B_DesfazLiquidacao;

    // The company's export parameters that rule the form.
    std::unique_ptr<db::Query> Q_Parametro;
    // What the invoice and the contract still have free to link.
    std::unique_ptr<db::Query> Q_Total;
    db::DataSource DS_Total;
    std::unique_ptr<db::Query> Q_Invoice;
    std::unique_ptr<db::Query> Q_Cotacao;

    // The liquidation date when the form was shown (0: none), replaced by the
    // editor's date (kDataNula when empty) whenever the liquidation-date editor gets
    // the focus; the list's save check reads it.
    double oldDataLiquidacao = 0;
    // The liquidation date last entered.
    double newDataLiquidacao = 0;
    // The currency index of the contract last looked up (0 until then).
    double codigo_indice = 0;

    void FormShow(QObject* sender) override;
    void DBEdit1Exit(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void edtNotaFiscalExit(QObject* sender);
    void btnNotaFiscalClick(QObject* sender);
    void cxDBDateEdit1Exit(QObject* sender);
    void cxDBDateEdit2Enter(QObject* sender);
    void cxDBDateEdit2Exit(QObject* sender);
    void B_DesfazLiquidacaoClick(QObject* sender);
    void DesfazLiquidacao();

    // Reopens Q_Total for the row.
    void AbreTotal();
    // Invoice mode: the invoice row above the contract row, the financial balance
    // above the contract balance; the invoice cannot be changed.
    void InverteContratoInvoice();

private:
    db::Field& Campo(const char* nome) const;
    bool Inserindo() const;
    bool EmEdicaoDaLinha() const;
    // A date editor's date in days (kDataNula when empty).
    static double DataDoEditor(const ui::DBDateEdit& editor);
    void Editavel(ui::Control& c, bool editavel);
    void LegendaValor(const QString& cifra);
    void MostraEmpresaInvoice();
    // Proposes as value the smaller of two balances, on a new row whose value is
    // still 0 or empty, when both are above 0.
    void PropoeValor(const char* saldo);
    void RegrasNovo();
    void RegrasAlteracao();
    void TravaIntegracao();
    void LigaCodificado(ui::DBEdit* edit, ui::SpeedButton* botao, void (TF_MovimentoContratoCambioDetalhe::*saida)(QObject*),
                        void (TF_MovimentoContratoCambioDetalhe::*busca)(QObject*));
    U_MovimentoContratoCambio::TF_MovimentoContratoCambio& lista_;
};

}  // namespace U_MovimentoContratoCambioDetalhe
