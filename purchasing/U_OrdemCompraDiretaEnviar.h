#pragma once
// The dialog that sends approved direct purchase orders to their suppliers. The
// order list hands the selected orders over in key lists 20 (numbers) and 21
// (years); the dialog lists their suppliers with each one's channel and send
// mark (edits kept in memory, never written), and on "Enviar" files the marked
// orders under key 1 (paper) and key 2 (e-mail or web). Each e-mailed order is
// written as a PDF of its own in a private folder and queued as a notification
// with that file attached; it is marked sent once the queue took it. The paper
// orders are shown in the preview, and each is marked sent when it is printed.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "framework_xe/C_Single_FormXE.h"
#include "framework_xe/U_NotifyXE.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Translation.h"
#include "purchasing/U_OrdemCompraDiretaRelatorio.h"

namespace U_OrdemCompraDiretaEnviar {

class TF_OrdemCompraDiretaEnviar : public C_Single_FormXE::TCF_Single_FormXE {
public:
    explicit TF_OrdemCompraDiretaEnviar(QObject* owner = nullptr);
    ~TF_OrdemCompraDiretaEnviar() override;

    ui::Translation* siLang_F_OrdemCompraDiretaEnviar;
    std::unique_ptr<U_OrdemCompraDiretaRelatorio::TRelatorioOrdemCompra> Relatorio;
    report::Report& ppReport1;
    db::Query& Q_Relatorio;

    // One row per supplier of the selection (shown) and one per selected order.
    db::Query Q_FornecedorGrid{QStringLiteral("Q_FornecedorGrid")};
    db::Query Q_Fornecedor{QStringLiteral("Q_Fornecedor")};
    db::Query qryRemetente{QStringLiteral("qryRemetente")};
    db::Query qryEntidade{QStringLiteral("qryEntidade")};
    db::Query qryDadosEmail{QStringLiteral("qryDadosEmail")};
    db::Query Q_Dados_Empresa{QStringLiteral("Q_Dados_Empresa")};
    db::DataSource DS_FornecedorGrid{&Q_FornecedorGrid};

    ui::SpeedButton* b_Enviar;
    ui::SpeedButton* b_SelecionarTodos;
    ui::ComboBox* cmbRemetente;
    ui::DBGrid* DBTVFornecedor;
    ui::MenuItem* Enviar1;
    ui::MenuItem* SelecionarTodos1;

    void FormShow(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_EnviarClick(QObject* sender);
    // Copy the supplier's send mark (1 ticked, 0 not) or channel to its orders.
    void DBTVFornecedorENVIAR_ORDEMPropertiesValidate(const QVariant& valor);
    void DBTVFornecedorFORMATO_ENVIOPropertiesValidate(const QVariant& valor);
    void Q_FornecedorGridAfterOpen(db::DataSet& dataSet);
    // Checks the e-mail data of the current order of Q_Fornecedor and queues its
    // notification with the file attached when it fits the limit; aborts (after
    // its message) when the data are missing. True when the queue took it.
    bool GerarNotificacao(U_NotifyXE::TEntidade& entidade, const QString& arquivo);
    // The entity's 'CP' addresses joined by ";" (empty when it has none).
    QString EmailsFornecedor(const db::Value& idEntidade);
    // Marks the order sent, and the list's current order as waiting for its goods.
    void AtualizarOrdemCompra(double Numero, double Ano);

private:
    void CriaConsultas();
    void PassaEmail();
    void PassaImpressa();
    // Writes the current order of Q_Fornecedor as a PDF in a folder of its own.
    QString GravaPdf();
    void CausaSemDados();
    void CopiaParaOrdens(const QString& campo, const db::Value& valor);
    // The sender chosen in cmbRemetente (the current row of qryRemetente).
    QString Remetente();

    std::unique_ptr<QTemporaryDir> pasta_;
};

// The dialog while it is open, or null.
extern TF_OrdemCompraDiretaEnviar* F_OrdemCompraDiretaEnviar;

}  // namespace U_OrdemCompraDiretaEnviar
