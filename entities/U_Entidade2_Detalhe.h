#pragma once
// The entity master record: one row of TARVO_VEN.ENTIDADE with the roles it
// holds. While it is open it is the registry's entity context: the role forms
// reach it through F_Entidade2_Detalhe and read its row, the role type ids
// (Q_Parametro_Setup) and the configuration row (Q_ConfigTarvo); they write their
// own rows into the one transaction the form keeps open on "Data_Base" from
// loading to closing.
//
// The form is not driven through the record protocol's NovoRegistro or
// AlteraRegistro: its caller creates it, stores it in F_Entidade2_Detalhe, calls
// PreparaDetalhe, sets `situacao` and shows it modally.
#include <QDateTime>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DocumentChecks.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_CEP {
struct TDadosCEP;
}
namespace U_SEFAZ {
class TF_SEFAZ;
}

namespace U_Historico_Entidade {
class TF_Historico_Entidade;
}

namespace U_Entidade2_Detalhe {

// Snapshot of the current entity row, as the role forms take it.
struct TEntidade {
    qint32 ID = 0;
    qint32 CodigoEntidade = 0;
    QString Aprovacao;
    QString TipoPessoa;
    QString CGC;
    QString IE;
    QString Nome;
    QDateTime DataNascimento;
    QString Fantasia;
    QString CEP;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString CaixaPostal;
    QString EMail;
    QString Fone;
    QString FAX;
    QString Obs;
    QString Celular;
    QDateTime DataValidade;
};

// The nine roles, in the order of their bits in TiposPermitidos.
enum class TPapel { Assessor, Cliente, Fornecedor, Funcionario, Pecuarista, Representante, Transportadora, Cooperado,
                    Terceiro };
constexpr int kPapeis = 9;
unsigned BitDoPapel(TPapel papel);

// The role forms are owned by the units that build them; each registers its
// factory here when the library starts and the table is emptied when it stops.
// The employee role has a second form, the list of the companies the entity is
// employed in, shown before the employee form.
enum class TFormularioPapel { Assessor, Cliente, Fornecedor, Funcionario, FuncionarioEmpresas, Pecuarista,
                              Representante, Transportadora, Cooperado, Terceiro };
using TFabricaFormulario = std::function<ui::Form*(QObject* owner)>;
void RegistraFormularioPapel(TFormularioPapel papel, TFabricaFormulario fabrica);
void EsqueceFormulariosPapel();
bool FormularioPapelRegistrado(TFormularioPapel papel);

// A role form created by its factory for one use and released after it, also
// when that use fails; none when no factory is registered for the role.
class TFormularioTemporario {
public:
    TFormularioTemporario(TFormularioPapel papel, QObject* dono);
    ~TFormularioTemporario();
    TFormularioTemporario(const TFormularioTemporario&) = delete;
    TFormularioTemporario& operator=(const TFormularioTemporario&) = delete;
    ui::Form* Formulario() const { return formulario_; }

private:
    QPointer<ui::Form> formulario_;
};

// What the record form uses of the rancher role form when it drives it without
// showing it, while a rancher's changed document is posted: the rancher row
// (TARVO_PEC.PECUARISTA of the entity) that the form opened when it was created,
// in edit when the rancher has one and in insert otherwise. The form's save
// button, B_Grava, is pressed by name.
class IFormularioPecuarista {
public:
    virtual db::DataSet& RegistroPecuarista() = 0;

protected:
    ~IFormularioPecuarista() = default;
};

// What the record form uses of the list of the companies an entity is employed
// in, before the employee form: its main query, which takes the parameter
// id_entidade.
class IFormularioFuncionarioEmpresas {
public:
    virtual db::Query& MainTableEmpresas() = 0;

protected:
    ~IFormularioFuncionarioEmpresas() = default;
};

// The taxpayer-registry consultation the form keeps for its lifetime, created by
// this factory (the "Consulta Cadastro" dialog; tests put their own or nullptr: none).
extern TFabricaFormulario CriaConsultaSefaz;

// What ConsultarDadosSefaz does with the registry's answer: fill a new legal
// entity (Cadastro), record it for a client (Consulta), nothing (Pesquisa), or
// offer it as an update of the open row (ConsultaParcial).
enum class TTipoConsulta { Cadastro, Consulta, Pesquisa, ConsultaParcial };

class TF_Entidade2_Detalhe;
class TContatosEntidade;

// The open record form (set by whoever creates it, cleared by FormDestroy).
extern TF_Entidade2_Detalhe* F_Entidade2_Detalhe;
// Roles the connected database user may register (bits of BitDoPapel).
extern unsigned TiposPermitidos;
// Snapshot taken while the entity row is written.
extern TEntidade EntidadeGravada;

class TF_Entidade2_Detalhe : public C_DetailGrid2::TF_DetailGrid2 {
    friend class TContatosEntidade;

public:
    explicit TF_Entidade2_Detalhe(QObject* owner = nullptr);
    ~TF_Entidade2_Detalhe() override;

    // "N": opened for a new entity, "A": for an existing one; set by the caller.
    QString situacao;
    bool cadastraEnderecoCliente = false;
    bool ativandoDaTelaVeiculos = false;
    double codigoFuncionarioVeiculo = 0;
    QString MASK_CPF;
    QString MASK_CNPJ;
    QString cnpj;

    db::UpdateSQL usqlEntidade{QStringLiteral("usqlEntidade")};
    std::unique_ptr<db::Query> qryEntidade;
    db::DataSource dsEntidade;

    db::UpdateSQL usqlAssessorPecuario{QStringLiteral("usqlAssessorPecuario")};
    db::UpdateSQL usqlCliente{QStringLiteral("usqlCliente")};
    db::UpdateSQL usqlFornecedor{QStringLiteral("usqlFornecedor")};
    db::UpdateSQL usqlFuncionario{QStringLiteral("usqlFuncionario")};
    db::UpdateSQL usqlPecuarista{QStringLiteral("usqlPecuarista")};
    db::UpdateSQL usqlRepresentante{QStringLiteral("usqlRepresentante")};
    db::UpdateSQL usqlTransportadora{QStringLiteral("usqlTransportadora")};
    db::UpdateSQL UsqlCooperado{QStringLiteral("UsqlCooperado")};
    db::UpdateSQL usqlTerceiro{QStringLiteral("usqlTerceiro")};
    std::unique_ptr<db::Query> qryAssessorPecuario;
    std::unique_ptr<db::Query> qryCliente;
    std::unique_ptr<db::Query> qryFornecedor;
    std::unique_ptr<db::Query> qryFuncionario;
    std::unique_ptr<db::Query> qryPecuarista;
    std::unique_ptr<db::Query> qryRepresentante;
    std::unique_ptr<db::Query> qryTransportadora;
    std::unique_ptr<db::Query> qry_Cooperado;
    std::unique_ptr<db::Query> qryTerceiro;

    std::unique_ptr<db::Query> Q_Parametro_Setup;
    std::unique_ptr<db::Query> Q_ConfigTarvo;
    std::unique_ptr<db::Query> qryProximoIdEntidade;
    // The telephone and e-mail lists with their pages (U_Entidade2_Detalhe_Contatos).
    std::unique_ptr<TContatosEntidade> Contatos;

    ui::PageControl* PageControl1;
    ui::TabSheet* tsDados;
    ui::TabSheet* tsEmail;
    ui::TabSheet* tsTelefones;
    ui::DBRadioGroup* dbrgFormaJuridica;
    ui::DBEdit* dbeEntidade;
    ui::DBEdit* dbeCPF_CNPJ;
    ui::DBEdit* dbeInscricaoEstadual;
    ui::DBCheckBox* CB_DocumentoTemporario;
    ui::SpeedButton* sbCadastroCep;
    ui::Panel* pnlRegimeEspecial;
    ui::GroupBox* gbTiposEntidade;
    ui::SpeedButton* B_Historico;
    ui::SpeedButton* B_Bloquear;
    // The radio button and the check box of each role, in TPapel order.
    std::array<ui::RadioButton*, kPapeis> RadiosPapel{};
    std::array<ui::CheckBox*, kPapeis> CaixasPapel{};
    ui::RadioButton *rbAssessorPecuario, *rbCliente, *rbFornecedor, *rbFuncionario, *rbPecuarista, *rbRepresentante,
        *rbTransportadora, *rbCooperado, *rbTerceiro;
    ui::CheckBox *cbAssessorPecuario, *cbCliente, *cbFornecedor, *cbFuncionario, *cbPecuarista, *cbRepresentante,
        *cbTransportadora, *cbCooperado, *cbTerceiro;

    // The change history of the registry, one per record form.
    U_Historico_Entidade::TF_Historico_Entidade* F_Historico_Entidade = nullptr;
    // The taxpayer-registry consultation kept for the form's lifetime (none when
    // no factory is registered).
    QPointer<ui::Form> F_SEFAZ;

    // Loads entity IDEnt (0 with Insere true: a new entity) with its roles and
    // starts a transaction on the connection unless one is already active.
    void PreparaDetalhe(int IDEnt, bool Insere);
    // Copies the current row into Entidade; Aprovacao and DataValidade keep
    // what they held.
    void PegaDadosEntidade(TEntidade& Entidade) const;
    // false: closes the nine role queries; true: opens them for the current row.
    void AbreConsultasTipos(bool abre);
    // Ticks the box of every role whose query returned a row.
    void MarcaTiposEntidade();
    // The role query of a role, and whether the entity holds the role.
    db::Query& ConsultaPapel(TPapel papel) const;
    bool PossuiPapel(TPapel papel) const;
    // The role type id of a role, from Q_Parametro_Setup's first row.
    double IdTipo(TPapel papel) const;
    // Creates the role form with the application as owner, shows it modally and
    // releases it, also when an error leaves the modal loop; nothing when no
    // form is registered for the role.
    void AbreFormularioPapel(TFormularioPapel papel);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void qryEntidadeNewRecord(db::DataSet& dataSet);
    void qryEntidadeAfterInsert(db::DataSet& dataSet);

    // ---- Roles held and permitted, opening and deleting a role ----
    // The set-up items of the connected user; the relationship row a role
    // deletion removes; the clients at the row's address (the same-address dialog
    // lists them).
    std::unique_ptr<db::Query> qrySetupEntidade;
    std::unique_ptr<db::Query> qryDelRelacEntidade;
    std::unique_ptr<db::Query> qryLocalizaEnderecoClientes;
    db::DataSource dsLocalizaEnderecoClientes;
    ui::Button* bbEditTipoEntidade;
    ui::Button* bbDelTipoEntidade;

    // TiposPermitidos from the set-up items that grant registering (or all) of a role.
    void CarregaPermissoesCadastro();
    // The role radio buttons: on an active entity the permitted roles, on an
    // inactive one the permitted roles it holds; then the role buttons.
    void HabilitaTiposEntidade();
    // Shared by the nine radio buttons: "&Detalhe" needs a selected role,
    // "&Excluir" a held one on an active entity (not a client from elsewhere nor
    // a dismissed employee).
    void rbAssessorPecuarioClick(QObject* sender);
    // The role whose radio button is selected, or none.
    std::optional<TPapel> PapelSelecionado() const;
    // Whether the connected user may maintain the clients' sales agents (told when not).
    bool Verifica_Permissao_Manutencao_Agente();
    // The codes of the held roles, "0" for none.
    QString ListaCodigosTipos() const;
    // Mode "A": the document edit is locked when the set-up of a held role forbids changing it.
    void TravaCPFCNPJ();
    // Saves the row, opens the selected role's form, reloads the entity and
    // commits when it holds a role.
    void bbEditTipoEntidadeClick(QObject* sender);
    // Deletes the selected role after its question; committed with the form's next commit.
    void bbDelTipoEntidadeClick(QObject* sender);

    // ---- Activation and inactivation ----
    std::unique_ptr<db::Query> Q_BloqueioDesbloqueio;
    ui::Panel* pnlInativada;
    // Inactivates or reactivates the entity for a user who re-enters a name and
    // password holding the right; recorded under the connected user, in the form's transaction.
    void B_BloquearClick(QObject* sender);
    void B_HistoricoClick(QObject* sender);
    // The presentation of an active or an inactive entity (banner, caption, read-only lock).
    void ApresentaAtivacao(bool ativa);

    // ---- Saving, closing and the form's transaction ----
    // The vehicle owners with the row's document; the billing e-mails.
    std::unique_ptr<db::Query> Q_Proprietario;
    std::unique_ptr<db::Query> qryEmailFaturamento;
    // The row's document and the edit's text are not empty and no other entity
    // holds the same text (aborts with the message otherwise).
    bool VerificaCPFCNPJExistente();
    // The postal-code check, then the cached row is applied into the open
    // transaction; false when the postal code was refused.
    bool GravaEntidade();
    void qryEntidadeBeforePost(db::DataSet& dataSet);
    void qryEntidadeUpdateRecord(db::DataSet& dataSet, db::UpdateKind kind, db::UpdateAction& action);
    void qryEntidadeUpdateError(db::DataSet& dataSet, const std::exception& e, db::UpdateKind kind,
                                db::UpdateAction& action);
    void qryEntidadeAfterPost(db::DataSet& dataSet);
    void FormCloseQuery(QObject* sender, bool& canClose);
    // A telephone number of the entity's fields (Origem 0) or of the telephone
    // grid (Origem 1), as "T" (telephone), "F" (fax) or "C" (mobile): at least
    // eight characters, and not eight or more of them equal to the first one.
    void ValidaTelefone(int Origem, const QString& Numero, const QString& Campo);
    // A client registered from the configured date on needs a billing e-mail; an
    // e-mail row being typed is posted first, as the rule counts written rows.
    void VerificaEmailFaturamento();
    // A natural person registered as a vehicle owner and held as an other party
    // needs a birth date.
    void VerificaProprietarioVeiculo(db::DataSet& dataSet);
    // A rancher's changed document goes into the rancher row through the rancher
    // form, driven without being shown, when that row still has the old document.
    void AtualizaDocumentoPecuarista(db::DataSet& dataSet);
    // Commits the form's transaction; a failed commit is rolled back, told and aborted.
    void ConfirmaTransacao();

    // ---- Document, address and registry checks while the entity is typed ----
    // The CPF check of the data-entry pack.
    ui::TCheckCPF* CheckCPF1;
    // Other entities with the same document; the postal code in TARVO_FIN.CEP;
    // its city.
    std::unique_ptr<db::Query> qryCPF_CNPJ;
    std::unique_ptr<db::Query> qryCEP;
    std::unique_ptr<db::Query> qryCidade;
    ui::DBEdit* dbeNome;
    ui::DBEdit* dbeNumeroRG;
    ui::DBEdit* dbeNumero;
    ui::DBEdit* dbeComplemento;
    ui::DBEdit* dbeCidade;
    ui::DBEdit* dbeUF;
    ui::DBEdit* dbeCEP;
    ui::DBEdit* DBEPais;
    ui::DBEdit* dbeInscricaoMunicipal;
    ui::DBEdit* dbeCNAE;
    ui::DBDateEdit* dbeDataNascimento;
    ui::DBCheckBox* dbcbSimplesNacional;
    ui::SpeedButton* sbPesquisaCPF_CNPJ;
    ui::SpeedButton* sbPesquisaCEP;
    ui::SpeedButton* b_pais;
    ui::SpeedButton* SpeedButton1;  // "Obter dados na SEFAZ e atualizar"
    ui::Panel* pnlConsultaSefaz;
    // The captions the legal form changes: document, state registration, name,
    // municipal registration.
    ui::Label* Label13;
    ui::Label* Label14;
    ui::Label* Label2;
    ui::Label* Label23;

    // Whether the company keeping the registry is in Brazil (CODIGO_PAIS_EMPRESA 55).
    bool EmpresaNoBrasil() const;
    // The document check: false when the document was refused (the message shown).
    bool ValidaCPFCNPJ();
    // Consults the state taxpayer registry for a document (Cadastro, Consulta,
    // ConsultaParcial); nothing without the consultation form.
    void ConsultarDadosSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa, double codigoCliente,
                             TTipoConsulta tipo);
    // Into the open transaction, without a commit: the consultation's occurrence
    // of a client, and the client's block for an inactive registration.
    void GravaOcorrenciaConsulta(double codigoCliente, const QString& CNPJ, const QString& xml);
    void GravaBloqueioSefaz(double codigoCliente);
    // Opens qryCEP for a postal code; whether TARVO_FIN.CEP holds it.
    bool CEPCadastrado(const QString& cep);

    void dbrgFormaJuridicaClick(QObject* sender);
    void dbrgFormaJuridicaExit(QObject* sender);
    void dbeCPF_CNPJExit(QObject* sender);
    void dbeRG_IEExit(QObject* sender);
    void dbeRG_IEKeyPress(QObject* sender, QChar& key);
    void dbeRazaoSocialExit(QObject* sender);
    void sbPesquisaCPF_CNPJClick(QObject* sender);
    void dbeCEPExit(QObject* sender);
    void sbPesquisaCEPClick(QObject* sender);
    void dbeCEPKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void sbCadastroCepClick(QObject* sender);
    void b_paisClick(QObject* sender);
    void DBEPaisExit(QObject* sender);
    void DBEPaisKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QObject* sender);
    void qryEntidadeAfterOpen(db::DataSet& dataSet);

private:
    void LigaVerificacoes();
    void AplicaFormaJuridica(int item);
    void ValoresFormaJuridica(int item);
    void Legenda(ui::Component* label, const QStringList& textos);
    void AplicaMascaras(int item);
    QString MascaraDocumento(int item) const;
    void ConsultaDocumentoDuplicado(QObject* sender);
    void CEPPelaTabela();
    void CEPPeloServico();
    void PreencheComCEP(const U_CEP::TDadosCEP& dados, bool comCEP);
    U_SEFAZ::TF_SEFAZ* Sefaz() const;
    // Runs an exit handler bound to a control unless one is running already: a
    // refusal that sends the focus to another control leaves the control being
    // left once more while its exit runs, and that is not checked twice.
    void Saida(const std::function<void()>& handler);
    bool saindo_ = false;
    void CadastroSefaz(const QString& CNPJ, double codigoEmpresa);
    void ConsultaSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa, double codigoCliente);
    void ConsultaParcialSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa);

    void CriaConsultas();
    void ConstroiTela();
    void LigaPapeis();
    // The row is open and active (ATIVA 1).
    bool Ativa() const;
    // Opens the form of a role, or tells that the role has none yet.
    void AbrePapel(TPapel papel);
    // The state-registration check and the selected role's form; false when a
    // refusal ends it before the entity is reloaded.
    bool AbrePapelSelecionado();
    // The same-address dialog, when other clients have the row's address.
    void ConfirmaMesmoEndereco();
    // The list of the employee's companies (with the payroll), else the employee form.
    void AbreFuncionario();
    // The code edit: editable for a new entity only.
    void MostraCodigo();
    // B_Bloquear activates (the entity is inactive) rather than inactivates.
    bool ativarAoClicar_ = false;
    // The form is locked read-only for an inactive entity.
    bool bloqueada_ = false;
    // Writes the snapshot's common data into the rows of the ticked roles.
    void CopiaParaPapeis(db::UpdateKind kind);
    bool NenhumPapel() const;
    QString TextoConfig(const char* campo) const;
    void AbreParametroSetup();
    void AtualizaBotaoGrava();
    int ouvinteEntidade_ = 0;
};

}  // namespace U_Entidade2_Detalhe
