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
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente_Enderecos {
class TEnderecosCliente;
}
namespace U_Entidade2_Cliente_Listas {
class TListasCliente;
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

    // The client's lists and its addresses (U_Entidade2_Cliente_Listas,
    // U_Entidade2_Cliente_Enderecos).
    db::UpdateSQL Upd_LocalEntrega{QStringLiteral("Upd_LocalEntrega")};
    std::unique_ptr<db::Query> qryLocalEntrega;
    db::DataSource dsLocalEntrega;
    std::unique_ptr<U_Entidade2_Cliente_Listas::TListasCliente> Listas;
    std::unique_ptr<U_Entidade2_Cliente_Enderecos::TEnderecosCliente> Enderecos;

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
    ui::DBEdit* dbeDescontoVendaECF;
    ui::DBCheckBox* cbExportarModuloPDV;
    ui::DBButtonEdit* dbeArquivoFaturamento;
    ui::DBGrid* grdFilial;
    ui::Panel* panLimiteCredito;
    ui::Button* B_SolicitarCredito;
    ui::DBButtonEdit* DBEditFormaAnaliseCredito;
    ui::DBCheckBox* cbConsumidorFinal;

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

    // Saves the client row inside the master record's transaction (the client
    // code is the entity code); the lists call it before they write a row of
    // their own. False when the row could not be saved.
    bool GravaCliente();
    // The head-office CNPJ of a legal person, when given, must be a valid one.
    bool ValidaCNPJMatriz();
    // Whether the billing postal code is a registered one.
    bool CEPCadastrado();

    // Reopens the delivery places and goes to the client's place CLocal (else to
    // the last one).
    void AtualizaGridLocalEntrega(int CCliente, int CLocal);
    // Brings back the client's link to the agent when it was removed and the agent
    // list is inserting (committing at once, the pending row dropped); false when
    // there is nothing to bring back.
    bool AtualizaDataExclusaoAgente(double p_codigo_cliente, double p_codigo_representante);
    // Reopens the families and groups and goes to that pair (else to the last one).
    void AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo);
    // Billing street and district enabled or locked; city and state always locked.
    void HabilitaEnderecoCobranca(bool Habilitar);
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
    void CriaConsultas();
    // The credit panel and its request button by the company's credit control and
    // the user's right.
    void PainelCredito();
    void ConstroiTela();
    // The document's name for the master's legal form (outside the home country
    // the configured nomenclature); `exterior`: caption for a foreign entity.
    QString NomeDocumento(const QString& exterior) const;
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
