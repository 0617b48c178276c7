#pragma once
// The record form of a company's export parameters. It has no parameter query of
// its own: its controls bind to the data source of the list's MainTable, so the
// list's defaults and save checks apply to every save made here. It keeps what
// those checks read: the chart-of-accounts setting read when the form shows, the
// account behind a commitment of a unified chart, and the controls they focus.
// The proforma users and the signature are its own: both are written to their
// tables at once, whether or not the parameter row is saved afterwards.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

namespace U_ParametroExportacaoDetalhe {

class TF_ParametroExportacaoDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // parametros: the list's source of the parameter rows.
    TF_ParametroExportacaoDetalhe(QObject* owner, db::DataSource& parametros);
    ~TF_ParametroExportacaoDetalhe() override;

    ui::PageControl* PageControl1;
    ui::Label* Label5;
    ui::DBCheckBox* cxUtilizaIntegracaoOSGT;
    ui::DBCheckBox* ckbUtilizaProforma;
    ui::DBCheckBox* chkUtilizaWorkflowProforma;
    ui::DBCheckBox* ckbUtilizaProcessoAceiteWeb;
    ui::DBCheckBox* dbcAutoProforma;
    ui::DBCheckBox* dbcAutoInvoice;
    ui::DBCheckBox* cbIncluiValorCoberturaContainer;
    ui::DBCheckBox* cbAtivaContorleOrdemPagamento;
    ui::DBRadioGroup* cxDBRadioGroup2;
    ui::DBRadioGroup* cxDBRadioGroupThomsonExpedicaoProcesso;
    ui::GroupBox* gbUtilizaProforma;
    ui::GroupBox* GroupBox7;
    ui::GroupBox* GroupBox3;
    ui::GroupBox* gbThomson;
    ui::GroupBox* gbLiquidacaoInvoiceSaldoOrdemPagamento;
    ui::GroupBox* gbLiquidacaoInvoiceAdiantamentosOrdemPagamento;
    ui::DBEdit* DBEdit4;
    ui::DBEdit* DBEdit17;
    ui::DBEdit* DBEdit18;
    ui::Label* lblValorCoberturaContainer;
    ui::DBEdit* dbeValorCoberturaContainer;
    ui::SpeedButton* b_objeto_custo;
    ui::DBGrid* cxGrid2;
    std::unique_ptr<db::Query> Q_ContaContabil;
    // The company's sales parameters: whether it keeps its own price tables.
    std::unique_ptr<db::Query> Q_Parametro;
    // The users allowed to maintain, close, reopen and rectify proformas. Every
    // change reaches the table at once, whatever becomes of the parameter row.
    std::unique_ptr<db::Query> Q_ProformaUsuario;
    db::UpdateSQL UPD_ProformaUsuario;
    db::DataSource DS_ProformaUsuario;
    ui::OpenDialog* OpenImageAssinatura;

    // 1: the companies share one chart of accounts (commitments are account
    // numbers). Read at every show.
    int plano_contas_unificado = 0;

    // The account of a unified chart behind the commitment: an account whose
    // apportionment allows one cost object forces it; an account without cost
    // centre clears and locks the cost object.
    void verifica_conta_contabil(double codigo_empenho);
    // A control of the form by its name (nullptr when none).
    QWidget* Controle(const QString& nome) const;
    // A field of the parameter row being edited.
    db::Field& Campo(const char* nome) const;
    // An account of the head company by its number: its key ("C") or its
    // description ("D"); Null when there is none or for any other letter.
    db::Value RetornaCC(double AConta, double AMatriz, const QString& ATpRetorno);

    void FormShow(QObject* sender) override;

    // The settings that depend on a switch follow it.
    void HabilitaProforma();
    void HabilitaValorCobertura(bool habilita);
    void HabilitaControleOrdemPagamento(bool habilita);

    void ckbUtilizaProformaClick(QObject* sender);
    void cbIncluiValorCoberturaContainerClick(QObject* sender);
    void cbAtivaContorleOrdemPagamentoClick(QObject* sender);
    void cxUtilizaIntegracaoOSGTClick(QObject* sender);
    void dbcAutoProformaClick(QObject* sender);
    void dbcAutoInvoiceClick(QObject* sender);
    void cxDBRadioGroup2Click(QObject* sender);
    void cxDBRadioGroupThomsonExpedicaoProcessoClick(QObject* sender);

    void Q_ProformaUsuarioAfterInsert(db::DataSet& dataSet);
    void b_addUsuarioClick(QObject* sender);
    void b_excUsuarioClick(QObject* sender);
    void cxGrid2DBTableView1ColumnManutencaoPropertiesChange(QObject* sender);
    void cxGrid2DBTableView1ColumnFecharPropertiesChange(QObject* sender);
    void cxGrid2DBTableView1ColumnReabrirPropertiesChange(QObject* sender);
    void cxGrid2DBTableView1RETIFICARPropertiesChange(QObject* sender);

    void btnAdicionaAssinaturaClick(QObject* sender);
    void btnExcluiAssinaturaClick(QObject* sender);

private:
    void TravaObjetoCusto(bool trava);
    // Writes the posted user row to the table and leaves it in edit.
    void AplicaUsuario();
    // A tick of a right: applied, then the rights that depend on it follow.
    void MudaDireito(const QString& coluna);
    // Stores the signature (bytes, or Null to remove it) with its own statement,
    // then posts the row and puts it back into edit.
    void GravaAssinatura(const db::Value& imagem);
    // Every coded field's edit and button to the shared handlers of their table.
    void LigaCamposCodificados();
    db::DataSource& parametros_;
};

}  // namespace U_ParametroExportacaoDetalhe
