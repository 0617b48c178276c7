#pragma once
// The supplier role of an entity: the one TARVO_MAT.FORNECEDOR row of the entity
// open in the master record, keyed by ID_ENTIDADE, whose supplier code is the
// entity's code. The form keeps the general, payment, fiscal, performance,
// accounting and receiving data of the row on its tabs; the entity's own data
// (person type, tax numbers, names, address, contacts) are copied into the row
// from the master at every save. Before a tab opens a sub-form on a row that
// depends on the supplier, SalvaAntes stores the supplier first.
#include "entities/U_Entidade2_Papel.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Fornecedor {

class TF_Entidade2_Fornecedor;

// The open supplier form (set by the role factory, cleared when the form goes).
extern TF_Entidade2_Fornecedor* F_Entidade2_Fornecedor;
// The entity as the last save took it.
extern U_Entidade2_Detalhe::TEntidade Entidade;

// Registers the form as the supplier role's form of the master record.
void RegistraFormulario();

class TF_Entidade2_Fornecedor : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2> {
public:
    explicit TF_Entidade2_Fornecedor(QObject* owner = nullptr);
    ~TF_Entidade2_Fornecedor() override;

    db::Query& qryFornecedor;
    db::UpdateSQL& usqlFornecedor;
    db::DataSource& dsFornecedor;
    std::unique_ptr<db::Query> Q_NaturezaEstabelecimento, Q_Orgao_Sanitario, Qry_FormaRecepcao;
    db::DataSource dsNaturezaEstabelecimento, dsOrgaoSanitario, dsFormaRecepcao;

    // Edit mask of CNPJ numbers, from the configuration.
    QString MASK_CNPJ;
    // The material sub-form is open to modify a material (false: to add one).
    bool modifica = false;

    ui::PageControl* PageControl1;
    ui::TabSheet *tsInformacoes, *tbsRecebimento, *TabFiscal, *tsDesenpenho, *tsFornecimento, *tsContabilidade,
        *tsHistBloqueio, *tsOcorrencia, *tsArmazem, *TabSheet1;
    ui::Panel* Panel8;
    ui::GroupBox* gbSEFIP;
    ui::DBEdit *DBEdit26, *DBEdit31, *dbeBanco, *dbeAgencia, *DBEdit1, *dbeContaCorrente, *DBEdit2, *dbeContaContabil,
        *DBEdit3, *DBEditCodigoInspecao, *DBE_RecModeloArquivoFornecedor, *DBE_RecModeloEtiquetaFornecedor;
    ui::DBRadioGroup *rdgFormaLancamento, *rdgTipoChavePix;
    ui::DBMemo* memChavePix;
    ui::DBLookupComboBox* DBLkCB_Orgao_Sanitario;
    ui::SpeedButton *b_layout, *b_Tipo;

    // The supplier's version of the skeleton's save: the code on insert and the
    // entity's data copied in first.
    bool GravaDados() override;
    // Stores the supplier before a dependent row is edited: a missing row is
    // inserted, a row being edited saved; false when the save did not succeed.
    bool SalvaAntes();

    void FormCreate(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void qryFornecedorNewRecord(db::DataSet& d);
    void qryFornecedorAfterInsert(db::DataSet& d);
    void qryFornecedorAfterOpen(db::DataSet& d);
    void qryFornecedorBeforePost(db::DataSet& d);
    void qryFornecedorUpdateError(const std::exception& e, db::UpdateAction& action);
    void b_layoutClick(QObject* sender);
    void b_TipoClick(QObject* sender);
    void DBEdit26Exit(QObject* sender);
    void DBEdit31Exit(QObject* sender);

protected:
    // The lists, the warehouse tab by the company's line of business, the natural
    // person's panels.
    void PreparaExibicao() override;

private:
    db::Field& Campo(const char* nome) const;
    // Shows a refusal with `aba` in front and `foco` focused, and ends the post.
    [[noreturn]] void Recusa(const QString& texto, ui::TabSheet* aba, ui::Control* foco);
    void VerificaModelos();
    void VerificaConta();
    void VerificaTipo();
    void VerificaOrgaoSanitario();
    void VerificaPagamento();
    void VerificaChavePix();
    // A code's search: the result goes into the row and the edit's exit follows.
    void Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo, void (TF_Entidade2_Fornecedor::*saida)(QObject*));
    // The description of a code while the row is edited (empty for an unknown one).
    void Descreve(const char* codigo, const char* descricao, const char* tabela, const char* chave);
};

}  // namespace U_Entidade2_Fornecedor
