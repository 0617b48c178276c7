#pragma once
// The skeleton every role form of the entity registry follows. The master record
// (F_Entidade2_Detalhe) creates the form, shows it modally and releases it; the
// form takes no argument and reaches the entity only through the master. It
// opens its role query for the master's entity, locks itself for an inactive
// entity, and saves its role row together with the entity's relationship row for
// the role inside the transaction the master keeps open: it never commits, and
// the master commits after the form has closed.
//
// A role form derives from TF_Entidade2_Papel<TF_DetailGrid2> or
// TF_Entidade2_Papel<TF_DetailGrid5> and adds only what differs: its screen table
// (the header and the hidden B_Novo are the skeleton's), its role query and
// defaults, its checks and extra steps. No record protocol is used: no MainTable
// is bound, so the base's own close question is never asked.
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>

#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/FormDescription.h"

namespace U_Entidade2_Papel {

using U_Entidade2_Detalhe::TEntidade;
using U_Entidade2_Detalhe::TFormularioPapel;
using U_Entidade2_Detalhe::TPapel;

// The entity's relationship row for a role (TARVO_VEN.RELACIONAMENTO_ENTIDADE).
// After a save the entity holds one row for the role type; the row is inserted
// only when none exists and never updated or deleted here.
class TRelacionamentoPapel {
public:
    // `programa`: the program-number comment the unit's statements carry ("" none).
    explicit TRelacionamentoPapel(const QString& programa = {});

    // Not used by the save; kept for the forms that read the row through it.
    db::UpdateSQL UpdqryRelacEntidade{QStringLiteral("UpdqryRelacEntidade")};
    std::unique_ptr<db::Query> qryRelacEntidade;
    std::unique_ptr<db::Query> qryProxIdRelacEntidade;
    std::unique_ptr<db::Query> qryInsRelacEntidade;

    // Inserts the row of (entity, role type) with a key of the relationship
    // sequence unless the entity already holds one. Every query is left closed.
    void Garante(qint32 idEntidade, qint32 idTipo);
};

// The close question of the role forms and the own-query sub-forms: asked only
// while `pendente`; Yes saves with `grava` (the form closes when it returns true,
// an error leaves it open and goes on), No closes and leaves the changes to be
// dropped with the form, Cancel keeps it open.
void PerguntaGravar(bool pendente, const std::function<bool()>& grava, bool& podeFechar);

// The role query of a role form: its component names, its statement with the
// entity parameter, and the statements of its update object keyed on the role
// row's own id.
struct TConsultaPapel {
    QString nome{};         // the query ("Q_AssessorPecuario")
    QString atualizacao{};  // its update object
    QString fonte{};        // its data source, the name the screen table uses
    QString parametro{};    // the parameter holding ID_ENTIDADE
    QString sql{}, modifica{}, insere{}, exclui{};
};

// What differs between the role forms in the skeleton's own steps.
struct TDefinicaoPapel {
    TPapel papel{};          // the column of the master's Q_Parametro_Setup
    TConsultaPapel consulta{};
    // The snapshot is taken on every save (else only when the role row is new).
    bool snapshotSempre = false;
    QString programa{};        // program-number comment of the unit's statements
};

// The header over a role form's body: a caption and the entity of the master's
// dsEntidade (its DESCRICAO_ENTIDADE, or CODIGO_ENTIDADE and NOME), and where
// asked the document and state registration of the list's dsEntidades in
// disabled edits.
struct TCabecalho {
    QString titulo{};
    bool descricao = true;
    bool documentos = false;
    QString legendaDocumento = QStringLiteral("CPF");
    QString legendaInscricao = QStringLiteral("Insc. Estadual");
};

// The source names the header binds to, for the form's own table as well.
inline const QString kFonteEntidade = QStringLiteral("dsEntidade");
inline const QString kFonteEntidades = QStringLiteral("dsEntidades");

// The header's entries, placed first in the body of the form.
ui::FormTable Cabecalho(const TCabecalho& cabecalho);

// The master record's entity row (an error when no master is open).
db::Query& EntidadeMestre();
// The role type id of a role, from the master's Q_Parametro_Setup.
qint32 IdTipoPapel(TPapel papel);

template <class TBase>
class TF_Entidade2_Papel : public TBase {
    static_assert(std::is_base_of_v<C_DetailGrid2::TF_DetailGrid2, TBase> ||
                      std::is_base_of_v<C_DetailGrid5::TF_DetailGrid5, TBase>,
                  "a role form is a record form of either base");
    static constexpr bool kBase5 = std::is_base_of_v<C_DetailGrid5::TF_DetailGrid5, TBase>;

public:
    ~TF_Entidade2_Papel() override;

    // The role query with its update object and data source.
    db::Query& ConsultaPapel() const { return *FConsulta; }
    db::UpdateSQL& AtualizacaoPapel() { return FAtualizacao; }
    db::DataSource& FontePapel() { return FFonte; }
    TRelacionamentoPapel Relacionamento;

    // Writes the role row (its before-post checks run) and the relationship row
    // into the open transaction, without a commit; true when both were written.
    // Any failure puts the role query back into edit state with the user's values
    // and raises again.
    virtual bool GravaDados();
    // The role query is in edit or insert state.
    bool EmEdicaoPapel() const;
    // Active entity: everything editable and enabled, B_Grava off until the role
    // query is edited; inactive entity: everything locked but B_Sair.
    void TravaPorAtiva();

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    virtual void FormCloseQuery(QObject* sender, bool& CanClose);
    virtual void FormDestroy(QObject* sender);
    // The role data source's data change: B_Grava follows the role query's state.
    virtual void DataChange();

    // Set by RegistraFormulario: clears the unit's form variable when the form goes.
    std::function<void()> LimpaVariavel;

protected:
    TF_Entidade2_Papel(QObject* owner, const char* className, const char* instancia, TDefinicaoPapel definicao,
                       TEntidade& snapshot);

    // Builds the header and the form's own table on its body, sets the caption
    // and hides B_Novo. The role data source and the header's sources are known
    // to the builder; a form registers its other sources before.
    void MontaTela(const TCabecalho& cabecalho, const ui::FormTable& corpo, const QString& legenda);
    // The role's own step of FormShow, before the lock.
    virtual void PreparaExibicao() {}
    // The extra condition of the close question and of B_Grava (the employee's:
    // not dismissed).
    virtual bool PermiteGravar() const { return true; }

    const TDefinicaoPapel FDefinicao;
    TEntidade& FSnapshot;

private:
    db::UpdateSQL FAtualizacao;
    std::unique_ptr<db::Query> FConsulta;
    db::DataSource FFonte;
    // Bound in place of the list's data source when no list form is open.
    db::DataSource FSemLista;
};

extern template class TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2>;
extern template class TF_Entidade2_Papel<C_DetailGrid5::TF_DetailGrid5>;

// Registers a role form's factory with the master record: the form is made with
// the owner given, kept in the unit's form variable while it lives.
template <class TForm>
void RegistraFormulario(TFormularioPapel papel, TForm*& variavel) {
    U_Entidade2_Detalhe::RegistraFormularioPapel(papel, [&variavel](QObject* dono) -> ui::Form* {
        auto* f = new TForm(dono);
        variavel = f;
        f->LimpaVariavel = [&variavel, f] {
            if (variavel == f) variavel = nullptr;
        };
        return f;
    });
}

}  // namespace U_Entidade2_Papel
