#pragma once
// The record form of a credit-limit change request: the client with its document
// and names, the limit asked for and the reason, the state of this request, and
// the client's present credit situation (order limit, of the head office too for
// a branch, credit limit, category tolerance, debt, pending orders and the balance
// left). It only files new requests, as pending ones.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Solicita_Alteracao_Limite_Credito {
class TF_Solicita_Alteracao_Limite_Credito;
}

namespace U_Solicita_Alteracao_Limite_Credito_Detalhe {

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(
        U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito& lista);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    std::unique_ptr<db::Query> Q_Situacao_Cliente;
    db::DataSource DS_Situacao_Cliente;

    ui::DBEdit* DBE_Codigo;
    ui::SpeedButton* B_ProcuraCliente;
    ui::Label* LBL_CNPJ;
    ui::DBText* DBT_CNPJ;
    ui::Label* LBL_RazaoSocial;
    ui::DBText* DBT_RazaoSocial;
    ui::DBText* DBT_NomeFantasia;
    ui::DBCurrencyEdit* DBE_LimiteSolicitado;
    ui::DBMemo* DBM_Motivo;
    ui::DBText* DBT_Situacao;
    ui::Label* LBL_Rede;
    // The network column: the head office's order limit.
    ui::DBText* DBT_LimitePedidoRede;

    // Opens a new request of the client with that origin and shows the form
    // modally; returns when it closes.
    void DadosCliente(const QString& AOrigem, double ACodigoCliente);
    // The client's document and names into the request, and the person-type captions.
    void DBE_CodigoExit(QObject* sender);
    void ConfiguraMascaraValorSolicitado();
    void Q_Situacao_ClienteAfterOpen(db::DataSet& d);
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;

private:
    void AplicaTipoPessoa(const QString& tipo);
    U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito& lista_;
};

}  // namespace U_Solicita_Alteracao_Limite_Credito_Detalhe
