#pragma once
// The record form of a company's export parameters. It has no parameter query of
// its own: its controls bind to the data source of the list's MainTable, so the
// list's defaults and save checks apply to every save made here. It keeps what
// those checks read: the chart-of-accounts setting read when the form shows, the
// account behind a commitment of a unified chart, and the controls they focus.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"

namespace U_ParametroExportacaoDetalhe {

class TF_ParametroExportacaoDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // parametros: the list's source of the parameter rows.
    TF_ParametroExportacaoDetalhe(QObject* owner, db::DataSource& parametros);
    ~TF_ParametroExportacaoDetalhe() override;

    ui::PageControl* PageControl1;
    ui::DBCheckBox* cxUtilizaIntegracaoOSGT;
    ui::DBEdit* DBEdit4;
    ui::SpeedButton* b_objeto_custo;
    std::unique_ptr<db::Query> Q_ContaContabil;
    std::unique_ptr<db::Query> Q_ProformaUsuario;
    db::DataSource DS_ProformaUsuario;

    // 1: the companies share one chart of accounts (commitments are account
    // numbers). Read at every show.
    int plano_contas_unificado = 0;

    // The account of a unified chart behind the commitment: an account whose
    // apportionment allows one cost object forces it; an account without cost
    // centre clears and locks the cost object.
    void verifica_conta_contabil(double codigo_empenho);
    // A control of the form by its name (nullptr when none).
    QWidget* Controle(const QString& nome) const;

    void FormShow(QObject* sender) override;

private:
    void TravaObjetoCusto(bool trava);
    db::DataSource& parametros_;
};

}  // namespace U_ParametroExportacaoDetalhe
