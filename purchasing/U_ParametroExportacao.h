#pragma once
// The export parameters list: one row per company. The list owns the rows'
// dataset and its record form edits the current row through it, so the values
// of a new row and the checks before a row is saved live here and run on every
// post, whoever posts. A refused save shows its message, focuses the setting at
// fault and leaves the row in edit; every accepted post reaches the table at once.
#include <QPointer>
#include <memory>

#include "framework/C_EntryGrid5.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_ParametroExportacaoDetalhe.h"

namespace U_ParametroExportacao {

class TF_ParametroExportacao : public C_EntryGrid5::TF_EntryGrid5 {
public:
    explicit TF_ParametroExportacao(QObject* owner = nullptr);
    ~TF_ParametroExportacao() override;

    ui::DBGrid* DBGrid1;
    // An account number of a company → its key and whether it has sub-accounts.
    std::unique_ptr<db::Query> Q_ValidaConta;
    // The record form, created with the list and released with it.
    U_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe* F_ParametroExportacaoDetalhe = nullptr;

    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void MainTableAfterOpen(db::DataSet& dataSet) override;
    void MainTableAfterPost(db::DataSet& dataSet) override;
    void MainTableAfterInsert(db::DataSet& dataSet);
    void MainTableBeforePost(db::DataSet& dataSet);

private:
    // A check's refusal: its message, the control focused, the post aborted.
    [[noreturn]] void Recusa(const QString& texto, ui::MsgDlgType tipo, const char* controle = nullptr,
                             bool traz = false);
    void Foca(const char* controle);
    void ValidaControleOrdemPagamento(db::DataSet& d);
    void ValidaEmpenhoObjetoCusto(db::DataSet& d, bool unificado);
    void ValidaInstrucoes(db::DataSet& d);
    void ValidaRateioPlanoUnificado(db::DataSet& d);
    void ValidaTiposBaixa(db::DataSet& d);
    void ValidaContasVariacao(db::DataSet& d);
    void ValidaAceiteWeb(db::DataSet& d);
    void ValidaIntegracaoOSGT(db::DataSet& d);
    void ValidaHistoricosLiberacao(db::DataSet& d);
    QPointer<ui::Form> detalhe_;
};

// The form variable of the library's opener (each opening a new instance).
extern TF_ParametroExportacao* F_ParametroExportacao;

}  // namespace U_ParametroExportacao
