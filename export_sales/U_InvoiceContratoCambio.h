#pragma once
// The exchange contracts of an export invoice: its advances (money received
// against a contract before shipment) and its applications (the open amount
// covered by a contract, worth the amount times the contract's rate in national
// currency). Both lists are edited in place, each post and delete written at once
// and followed by the invoice totals, or through the exchange-contract movement
// screen opened on the invoice. The lists live with the form that hosts them; the
// host tells them the invoice, the order and how to save and total the invoice.
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/FormBuilder.h"

namespace ui {
class Form;
}

namespace U_InvoiceContratoCambio {

// What the lists need of their host.
struct THospedeiro {
    // The invoice row (ID_INVOICE) and the order row (CODIGO_EMPRESA, and the
    // preferred contract CODIGO_BANCO_PREFERENCIA, NOME_BANCO_PREFERENCIA,
    // NUMERO_CONTRATO_PREFERENCIA when the order has them).
    db::DataSet* invoice = nullptr;
    db::DataSet* ordem = nullptr;
    // Saves the invoice in insert or edit and puts it back into edit.
    std::function<void()> gravaInvoice;
    // Recomputes the invoice totals.
    std::function<void()> atualizaTotais;
    // "Saldo a Aplicar" of the invoice totals.
    std::function<double()> saldoAplicar;
};

// The statement of a list: 1 advances, 0 applications.
QString SQL_Movimentos(int adiantamento);
// The contract with the number and bank whose company belongs to the group of
// :CODIGO_EMPRESA (the company, its head company and the head's branches).
QString SQL_ContratoDoGrupo();
// The contract with the typed number of the order's company or of a branch of its
// head company; the bank takes no part.
QString SQL_ContratoDoGrupoEstreito();

// The two group boxes of the tab `aba` (its name in the host's table): each list's
// grid over DS_Adiantamento or DS_Aplicacao, with its footer sums and new-row line,
// over its row of commands.
ui::FormTable Componentes(const QString& aba);

class TContratoCambioInvoice {
public:
    TContratoCambioInvoice(ui::Form& dono, THospedeiro hospedeiro);
    ~TContratoCambioInvoice();
    TContratoCambioInvoice(const TContratoCambioInvoice&) = delete;
    TContratoCambioInvoice& operator=(const TContratoCambioInvoice&) = delete;

    std::unique_ptr<db::Query> Q_Adiantamento, Q_Aplicacao;
    db::DataSource DS_Adiantamento, DS_Aplicacao;
    db::UpdateSQL Upd_Adiantamento{QStringLiteral("Upd_Adiantamento")}, Upd_Aplicacao{QStringLiteral("Upd_Aplicacao")};

    // Reopens both lists for the invoice.
    void Abre();

    // The movement screen on the invoice: mode 0 new, 1 change, 2 delete.
    void AbreMovimentoContratoCambio(int modo, bool adiantamento, db::Query& lista);
    void btnIncluirClick(bool adiantamento);
    void btnAlteraClick(bool adiantamento);
    void btnExcluirClick(bool adiantamento);

    // While the application is inserted or edited: the typed value, then the value
    // in national currency at the row's rate, unrounded.
    void ValidaValor(const db::Value& valor);
    // While the application is inserted or edited: the typed number with the rate
    // and bank name of that contract in the narrow group (rate 0 when none).
    void ValidaContrato(const db::Value& numero);

    // The bank and contract cells' searches (their buttons and F3): the bank of
    // the bank list, the contract of the row's bank in the order's company group;
    // an application's contract brings its rate.
    void PesquisaBanco(bool adiantamento);
    void PesquisaContrato(bool adiantamento);
    // While the row is inserted or edited: the typed bank with its name.
    void ValidaBanco(bool adiantamento, const db::Value& codigo);

    void AfterInsert(db::DataSet& d, bool adiantamento);
    void BeforePost(db::DataSet& d, bool adiantamento);
    void Grava(db::DataSet& d);
    void AfterOpen(db::DataSet& d);

private:
    db::Query& Lista(bool adiantamento) { return adiantamento ? *Q_Adiantamento : *Q_Aplicacao; }
    void BancoEscolhido(db::DataSet& d, const db::Value& codigo);
    double Empresa() const;
    ui::Form& dono_;
    THospedeiro h_;
};

}  // namespace U_InvoiceContratoCambio
