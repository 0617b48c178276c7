#pragma once
// The client role of an entity: the one TARVO_FIN.CLIENTE row of the entity open in
// the master record (F_Entidade2_Detalhe), created with the entity's data when the
// entity has none yet. The form takes no argument: it reads the entity, its legal
// form and the configuration from the master record and writes into the
// transaction the master record keeps open; it starts, commits and rolls back
// nothing itself.
#include <memory>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DocumentChecks.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente_Enderecos {
class TEnderecosCliente;
}
namespace U_Entidade2_Cliente_Propriedades {
class TPropriedadesCliente;
}
namespace U_Entidade2_Cliente_Listas {
class TListasCliente;
struct TLista;
}

namespace U_Entidade2_Cliente {

class TF_Entidade2_Cliente;

// The open client form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_Cliente* F_Entidade2_Cliente;

// Registers the form as the client role's form of the master record.
void RegistraFormulario();

class TF_Entidade2_Cliente : public C_DetailGrid2::TF_DetailGrid2 {
public:
    explicit TF_Entidade2_Cliente(QObject* owner = nullptr);
    ~TF_Entidade2_Cliente() override;

    db::UpdateSQL upd_Cliente{QStringLiteral("upd_Cliente")};
    std::unique_ptr<db::Query> qryCliente;
    db::DataSource dsCliente;
    std::unique_ptr<db::Query> qryMatriz;
    db::DataSource dsMatriz;
    std::unique_ptr<db::Query> qryFilial;
    db::DataSource dsFilial;
    std::unique_ptr<db::Query> Q_ValidaPanel;
    std::unique_ptr<db::Query> Q_ParametrosVenda;
    std::unique_ptr<db::Query> Q_Parametros;
    std::unique_ptr<db::Query> Q_Tipo_Entidade;
    std::unique_ptr<db::Query> Q_ModalidadeFrete;
    db::DataSource dsModalidadeFrete;
    std::unique_ptr<db::Query> Q_Bloqueio;
    db::DataSource dsBloqueio;

    // The client's lists, read with the client's code (rural properties with the
    // entity); each list's own unit adds its buttons, statements and sub-form
    // (U_Entidade2_Cliente_Listas), the addresses theirs (U_Entidade2_Cliente_Enderecos).
    // The agents, families and groups, contacts and sections keep their queries in
    // their own holder (U_Entidade2_Cliente_ListasComerciais::De).
    db::UpdateSQL Upd_LocalEntrega{QStringLiteral("Upd_LocalEntrega")};
    std::unique_ptr<db::Query> qryLocalEntrega, Q_Ocorrencia,
        Q_Dependentes, Q_Entidade2_Proprietario, Q_Entidade2_Fornecedor, Q_Entidade2_Informacao,
        qryCND, Q_Especie_Cobranca, Q_Instrucao_Cliente, Q_Cliente_Linha,
        Q_RestricaoSIFCliente, Q_Modelo_Etiqueta, Q_Categoria_Pedido_Cliente, Q_TabelaPreco, Q_CNAECliente,
        Q_Limite, Q_Documentacao, Q_ParametroConta, Q_CategoriaSaida;
    db::DataSource dsLocalEntrega, dsOcorrencia, dsDependentes,
        dsEntidade2_Proprietario, dsEntidade2_Fornecedor, dsEntidade2_Informacao, dsCND,
        dsEspecie_Cobranca, dsInstrucao_Cliente, dsCliente_Linha, dsRestricaoSIFCliente,
        dsModelo_Etiqueta, dsCategoria_Pedido_Cliente, dsTabelaPreco, dsCNAECliente, dsLimite, dsDocumentacao,
        dsParametroConta, dsCategoriaSaida;
    // Q_HorarioRecebimento: the receiving times the clients hold.
    std::unique_ptr<db::Query> Q_HorarioRecebimento;
    // The CPF checker the dependant form uses.
    ui::TCheckCPF* CheckCPF1 = nullptr;
    std::unique_ptr<U_Entidade2_Cliente_Listas::TListasCliente> Listas;
    std::unique_ptr<U_Entidade2_Cliente_Enderecos::TEnderecosCliente> Enderecos;
    // The rural properties with their record form (U_Entidade2_Cliente_Propriedades).
    std::unique_ptr<U_Entidade2_Cliente_Propriedades::TPropriedadesCliente> Propriedades;

    ui::PageControl* PageControl1;
    ui::TabSheet* tsDadosPessoais;
    ui::TabSheet* TbSCredito;
    ui::TabSheet* TsDependentes;
    ui::TabSheet* TsInformacoes;
    ui::TabSheet* TabPropriedade;
    ui::TabSheet* tsFamiliaGrupo;
    ui::TabSheet* tabECF;
    ui::Label* Label5;
    ui::DBEdit* dbeCNPJMatriz;
    ui::DBButtonEdit* dbeRegiaoVenda;
    ui::DBButtonEdit* DBESITUACAO;
    ui::Label* lblSituacao;
    ui::Label* lblInscricaoMunicipal;
    ui::DBEdit* dbeInscricaoMunicipal;
    ui::DBEdit* dbeSuframa;
    ui::DBButtonEdit* edtRota;
    ui::DBCheckBox* cbIncluirTaxaAdicional;
    ui::DBCheckBox* cbIncluirTelemarketing;
    ui::DBCurrencyEdit* dbeDescontoVendaECF;
    ui::DBCheckBox* cbExportarModuloPDV;
    ui::DBButtonEdit* dbeArquivoFaturamento;
    ui::DBGrid* grdFilial;
    ui::Panel* panLimiteCredito;
    ui::Button* B_SolicitarCredito;
    ui::DBButtonEdit* DBEditFormaAnaliseCredito;
    ui::DBCheckBox* cbConsumidorFinal;
    // Addresses, preferences, the Suframa tab and the lists' grids.
    ui::TabSheet* tsEnderecoCobranca;
    ui::TabSheet* tsPreferencias;
    ui::TabSheet* tabSuframa;
    ui::TabSheet* TbsContabilidade;
    ui::TabSheet* TbsCliente_Repres;
    ui::PageControl* PgCtrl_Preferencias;
    ui::TabSheet* tsEspecieCobranca;
    ui::TabSheet* tsTabelaPreco;
    ui::DBEdit* dbeCEPCobranca;
    ui::DBEdit* dbeEnderecoCobranca;
    ui::DBEdit* dbeBairroCobranca;
    ui::DBEdit* dbeCidadeCobranca;
    ui::DBEdit* dbeUFCobranca;
    ui::DBEdit* dbeEmailCobranca;
    ui::DBEdit* dbeLimiteCreditoAjustado;
    ui::DBComboBox* cxDBCB_HorarioRecebimento;
    ui::DBButtonEdit* DBEdit_LayoutExpedicao;
    ui::DBCheckBox* cbEnviarArquivoExpedicao;
    ui::DBCheckBox* cbCalculaICMSSTAntecipado;
    ui::DBRadioGroup* rgMotivoICMSST;
    ui::DBCheckBox* cbBeneficioPisCofins;
    ui::DBCheckBox* cbObsPisCofins;
    ui::DBEdit* dbeAliquotaPis;
    ui::DBEdit* dbeAliquotaCofins;
    ui::DBCheckBox* cbUtilizaDiasFixos;
    ui::GroupBox* gbDiasFixos;
    ui::DBRadioGroup* rgTipoDiasPermitidos;
    ui::DBEdit* dbeDiasVencimento;
    std::vector<ui::CheckBox*> cbDiasSemana;  // Sunday first
    ui::DBGrid* grdDependentes;
    ui::DBGrid* grdTabelaPreco;

    // Enables the head-office CNPJ for a legal person ("J") only.
    void PreparaDetalhe(QChar FormaJuridica);
    // Whether the session user may change the sales region (or the row is new);
    // the region field and its search follow the answer.
    bool PermiteAlterarRegiaoVenda();
    // Locks the situation of an entity that already holds the client role.
    void HabilitaSituacao(double IdEntidade);
    // The point-of-sale discount is editable only while the export mark is on;
    // turning it off while editing an existing client resets the discount.
    void habilitaDesabilitaECF(bool habilitar);
    // Whether the export mark may change now: never once the point of sale
    // integrated the client; otherwise the client's pending exports are cancelled.
    bool permiteDesabilitarECF();
    // Billing street and district editable or not; billing city and state never.
    void HabilitaEnderecoCobranca(bool Habilitar);
    void HabilitaMotivoAntecipacaoICMSST(bool Habilitar);
    // The receiving-time list: the times the clients hold, or one empty item.
    void P_HorarioRecebimento();
    void PageControl1Change();
    void PgCtrl_PreferenciasChange();
    void cbCalculaICMSSTAntecipadoClick();
    void PisCofinsClick();
    // The fixed-due-days group and its month-days edit or week-day boxes follow
    // the switch and the kind of days.
    void DiasFixosVencimento();
    void dbeDiasVencimentoKeyPress(QChar& Key);
    // The week-day boxes show and write DIAS_SEMANA_PERMITIDOS: the checked days'
    // numbers, 1 = Sunday, separated by commas.
    void MostraDiasSemana();
    void GravaDiasSemana();
    // Run when "Contabilidade" becomes the active tab (the accounting panel's unit
    // binds it).
    ui::NotifyEvent OnContabilidadeShow;
    void grdDependentesCellColor(const ui::GridCell& celula, QColor& fundo, QColor& fonte);

    // Saves the client row inside the master record's transaction (the client
    // code is the entity code); the lists call it before they write a row of
    // their own. False when the row could not be saved.
    bool GravaCliente();
    // The head-office CNPJ of a legal person, when given, must be a valid one.
    bool ValidaCNPJMatriz();
    // Whether a postal code is a registered one (a foreign client's always is;
    // an empty one never); without argument the billing postal code.
    bool CEPCadastrado();
    bool CEPCadastrado(const QString& CEP);
    // Files a pending initial credit request with the adjusted limit of the client
    // row of AQuery, inside the open transaction.
    void InsereLimiteCredito(db::DataSet& AQuery);
    bool SolicitouAlteracaoCredito() const { return FSolicitouAlteracaoCredito; }
    void SetSolicitouAlteracaoCredito(bool v) { FSolicitouAlteracaoCredito = v; }
    const QString& GuardaValorCredito() const { return FGuardaValorCredito; }
    void SetGuardaValorCredito(const QString& v) { FGuardaValorCredito = v; }
    void qryClienteBeforePost(db::DataSet& d);
    void qryClienteUpdateError(const std::exception& e, db::UpdateAction& action);
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void FormCloseQuery(bool& CanClose);
    void FormClose(QObject* sender, ui::CloseAction& action) override;

    // The client's ledger account on "Contabilidade" (U_Entidade2_Cliente_Contabil.cpp).
    ui::DBButtonEdit* dbeContaContabil;
    ui::Panel* Pnl_ContaAnaliticaAutomatica;
    ui::Edit* Edt_ContaSintetica;
    ui::SpeedButton* SpB_ContaSintetica;
    ui::Label* Lbl_ContaAnalitica;
    ui::SpeedButton* SpB_ConfirmaContaAnalitica;
    // Warns when no account can be chosen for clients (of the company; 0: any).
    void VerificaPermissaoContaCliente(double CodigoEmpresa);
    // The client row takes the account the database holds for the client.
    void RecarregaContaCliente(double CodigoCliente);
    void AtualizaPainelContaAnalitica();
    void b_conta_contabilClick();
    void dbeContaContabilExit();
    void TbsContabilidadeShow();
    void SpB_ContaSinteticaClick();
    void Edt_ContaSinteticaExit();
    void SpB_ConfirmaContaAnaliticaClick();

    // Reopens the delivery places and goes to the client's place CLocal (else to
    // the last one).
    void AtualizaGridLocalEntrega(int CCliente, int CLocal);
    // Brings back the client's link to the agent when it was removed and the agent
    // list is inserting (committing at once, the pending row dropped); false when
    // there is nothing to bring back.
    bool AtualizaDataExclusaoAgente(double p_codigo_cliente, double p_codigo_representante);
    // A text of a control a list adds, under its key, as the table's texts are.
    void RegistraTexto(const QString& chave, const QString& texto) { Tela.Traducao().SetText(chave, {texto, texto, texto}); }
    // Reopens the families and groups and goes to that pair (else to the last one).
    void AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo);
    const QString& MascaraCNPJ() const { return MASK_CNPJ; }
    const QString& MascaraCPF() const { return MASK_CPF; }

    void FormShow(QObject* sender) override;
    void qryClienteAfterOpen(db::DataSet& d);
    void qryClienteAfterInsert(db::DataSet& d);
    void dsClienteDataChange();
    void dbeArquivoFaturamentoButtonClick();
    void dbeArquivoFaturamentoExit();
    void edtRotaExit();
    void DBESITUACAOExit();

    // The last attendance type, client type code and client type key the look-ups
    // saw (they act only on a change), and whether the client type uses a standard
    // price table (the price-table list is then read-only).
    double vIdTipoAtendimentoOld = 0;
    double vCodigoTipoClienteOld = 0;
    double V_SequencialTipoCliente_OLD = 0;
    bool V_UtilizaTabelaPrecoPadrao = false;

private:
    // Saving (U_Entidade2_Cliente_Grava.cpp): the handlers of the row and the form.
    void LigaGravacao();
    void VerificaRegiaoETipo();
    void VerificaSituacaoECidades();
    void VerificaTipoCadastro();
    void VerificaEntregaEConta();
    void VerificaComercial();
    void VerificaDiasFixos();
    void GravaIgnorarConsultaSefaz();
    void AplicaCliente();
    bool RegraCEP();
    QString TextoLimiteCredito() const;
    // The control of the client form that edits a column of the row.
    ui::Control* ControleDoCampo(const QString& campo) const;
    void FocaCampo(const char* campo);
    void MostraAba(const char* aba, const char* controle);
    void LigaContabilidade();
    void GravaEEdita();

    void CriaConsultas();
    U_Entidade2_Cliente_Listas::TLista PropriedadesRurais();
    // The lists' queries, and their opening with the client's code.
    void CriaListas();
    void AbreLista(db::Query& q, const char* parametro, const db::Value& valor);
    void AbreListasDaCriacao();
    void AbreListasDaExibicao();
    // The credit panel and its request button by the company's credit control and
    // the user's right.
    void PainelCredito();
    void ConstroiTela();
    // The document's name for the master's legal form (outside the home country
    // the configured nomenclature); `exterior`: caption for a foreign entity.
    QString NomeDocumento(const QString& exterior) const;
    void MostraNomeDocumento(const QString& nome);
    // The master record's entity row.
    db::Query& Entidade() const;
    bool ClienteEmEdicao() const;
    db::Field& Campo(const char* nome) const;
    double CodigoCliente() const;

    QString MASK_CNPJ;
    QString MASK_CPF;
    bool inserindoNovo = false;
    bool FSolicitouAlteracaoCredito = false;
    QString FGuardaValorCredito;
};

}  // namespace U_Entidade2_Cliente
