#pragma once
// The sales-agent role of an entity: its TARVO_FIN.REPRESENTANTE row, whose code
// is the entity's code and which carries a copy of the entity's data taken at
// every save; the agent type, manager, accounting account, pocket access and
// financial settings; the commission settings (commission and closing types,
// team commission) and the commission payment criteria per company, whose
// shares must add up to 100 % before the form closes.
#include "entities/U_Entidade2_Papel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Representante {

class TF_Entidade2_Representante;

// The open agent form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_Representante* F_Entidade2_Representante;
// The entity as the last save took it.
extern U_Entidade2_Detalhe::TEntidade Entidade;

// Registers the form as the sales-agent role's form of the master record.
void RegistraFormulario();

class TF_Entidade2_Representante : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2> {
public:
    explicit TF_Entidade2_Representante(QObject* owner = nullptr);
    ~TF_Entidade2_Representante() override;

    db::Query& qryRepresentante;
    db::UpdateSQL& usqlRepresentante;
    db::DataSource& dsRepresentante;

    std::unique_ptr<db::Query> Q_Tipo_Comissao, Q_Tipo_Comissao_Variavel, Q_Bloqueio;
    db::DataSource DS_Tipo_Comissao, DS_Tipo_Comissao_Variavel, DS_Bloqueio;
    db::UpdateSQL Upd_PagamentoComissao{QStringLiteral("Upd_PagamentoComissao")};
    std::unique_ptr<db::Query> Q_PagamentoComissao;
    db::DataSource DS_PagamentoComissao;

    ui::DBRadioGroup* dbrgTipoAgente;
    ui::DBEdit *DBEdit1, *DBEdit5, *DBEdit7, *DBEdit19, *DBEdit6, *dbObjCusto, *dbdtCODIGO_GERENTE, *dbeSenhaPocket;
    ui::SpeedButton *SpeedButton3, *SpeedButton4, *btnTipoComissaoEquipe, *b_conta, *b_objCusto, *B_gerente;
    ui::DBCheckBox* adrRecebe_comissao_equipe;
    ui::Control *gbComissaoEquipe, *PnlBaseCalculo, *Pn_BaseCalculo;
    ui::Label* lblGerente;
    ui::Button *b_AddPagamentoComissao, *b_ExcPagamentoComissao, *b_ModPagamentoComissao;

    // A sales region was deleted during this showing.
    bool Excluiu_Regiao_Representante = false;
    // ID_TIPO_COMISSAO as it was when the form was shown.
    db::Value tipoComissaoAnterior;

    bool GravaDados() override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void HabilitaComissaoEquipe(double x);

    void qryRepresentanteNewRecord(db::DataSet& d);
    void qryRepresentanteAfterInsert(db::DataSet& d);
    void qryRepresentanteBeforePost(db::DataSet& d);
    void dbrgTipoAgenteChange(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void DBEdit5Exit(QObject* sender);
    void btnTipoComissaoEquipeClick(QObject* sender);
    void DBEdit7Exit(QObject* sender);
    void b_contaClick(QObject* sender);
    void DBEdit19Exit(QObject* sender);
    void b_objCustoClick(QObject* sender);
    void dbObjCustoExit(QObject* sender);
    void B_gerenteClick(QObject* sender);
    void dbdtCODIGO_GERENTEExit(QObject* sender);
    void b_AddPagamentoComissaoClick(QObject* sender);
    void Q_PagamentoComissaoAfterInsert(db::DataSet& d);
    void Q_PagamentoComissaoBeforePost(db::DataSet& d);

protected:
    void PreparaExibicao() override;
    void DataChange() override;

private:
    // A search whose chosen value goes into `campo` of the role row, then `saida` runs.
    void Pesquisa(ui::DBEdit* edit, const QString& sql, int padrao, const char* campo,
                  void (TF_Entidade2_Representante::*saida)(QObject*));
    void AbreListas();
    void MostraGrupoEquipe(const QString& tipo);
    // The close checks; false when the form must stay open.
    bool PodeFechar();
    QString tipoAgenteMostrado_;
    bool grupoEquipeVisivel_ = false;
};

}  // namespace U_Entidade2_Representante
