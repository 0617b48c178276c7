#pragma once
// The small modal forms that add or change one row that depends on a role row
// (a supplier's groups, materials and account categories; an employee's
// dependants, companies and subordinates). Each owns a cached query that selects
// just the row it edits. The parent role form creates it, prepares it with the
// row's keys (the member's PreparaDetalhe), shows it modally and releases it;
// after every save the sub-form asks the parent to reopen its list on the saved
// row. A save starts and commits nothing: it writes in whatever transaction the
// shared connection holds.
//
// A member derives from TF_Entidade2_Subformulario and adds its screen table, its
// PreparaDetalhe with its keys, its defaults, look-ups and checks, and the
// parent's refresh (AtualizaPai).
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/FormDescription.h"

namespace U_Entidade2_Subformulario {

// What a member states of its row query, its key and its errors.
struct TDefinicaoSubformulario {
    QString consulta{};     // the row query's name
    QString atualizacao{};  // its update object
    QString fonte{};        // its data source, the name the screen table uses
    QString sql{}, modifica{}, insere{}, exclui{};
    // The query that reads the next key of the table's sequence ("" none) and
    // its statement (a RESULT column).
    QString sequencia{}, sqlSequencia{};
    // The key field that takes a new number at every save ("" the key is drawn
    // elsewhere or not at all): a save retried after a failure uses a new number.
    QString chaveAoGravar{};
    // A refused duplicate: the constraint's name as the database message holds it
    // and the member's sentence; any other error shows `mensagemErro` ("" the
    // database text). Without a constraint the errors are not mapped and reach
    // the application's error handler.
    QString restricao{}, mensagemDuplicada{}, mensagemErro{};
};

// The parameter values of the row's keys, by parameter name.
using TChaves = std::vector<std::pair<QString, db::Value>>;

class TF_Entidade2_Subformulario : public C_DetailGrid2::TF_DetailGrid2 {
public:
    ~TF_Entidade2_Subformulario() override;

    db::Query& ConsultaLinha() const { return *FConsulta; }
    db::UpdateSQL& AtualizacaoLinha() { return FAtualizacao; }
    db::DataSource& FonteLinha() { return FFonte; }
    // The sequence query, none when the member has no sequence.
    db::Query* ConsultaSequencia() const { return FSequencia.get(); }
    // The sequence's next value; the query is closed also when reading fails.
    qint32 ProximaChave();

    // Writes the row (its before-post checks run) without a commit, then the
    // parent's list follows; true when written. A failure leaves the row in edit
    // state with the user's values and raises again.
    virtual bool GravaDados();
    // The row query is in edit or insert state.
    bool EmEdicaoLinha() const;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    // Saves a row being edited (stopping when that fails), then starts the next one.
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    virtual void FormCloseQuery(QObject* sender, bool& CanClose);
    virtual void FormDestroy(QObject* sender);
    // Any change of the row query: B_Grava follows its state and every
    // description follows the row.
    virtual void DataChange();
    // The member's message for a refused row; the update ends silently after it.
    virtual void UpdateError(const std::exception& e, db::UpdateAction& action);

    // Set by Cria: clears the unit's form variable when the form goes.
    std::function<void()> LimpaVariavel;

protected:
    TF_Entidade2_Subformulario(QObject* owner, const char* className, const char* instancia,
                               TDefinicaoSubformulario definicao);

    // The shared part of every member's PreparaDetalhe: the keys into the row
    // query's parameters, the query opened (an open one stays open), and with
    // Insere a new row appended (the member's defaults run).
    void Prepara(const TChaves& chaves, bool Insere);
    // Builds the member's table on its body and sets the caption.
    void MontaTela(const ui::FormTable& corpo, const QString& legenda);
    // The next row of Novo: a plain insert, unless the member prepares again.
    virtual void IniciaNovaLinha();
    // The parent's refresh with the saved row's keys.
    virtual void AtualizaPai() = 0;
    // The exit handlers of the member's coded edits (the descriptions).
    virtual void AtualizaDescricoes() {}

    const TDefinicaoSubformulario FDefinicao;

private:
    db::UpdateSQL FAtualizacao;
    std::unique_ptr<db::Query> FConsulta;
    db::DataSource FFonte;
    std::unique_ptr<db::Query> FSequencia;
};

// Creates a member with its owner (the parent form) into the unit's form variable,
// which the form clears when it goes.
template <class TForm, class... TArgs>
TForm* Cria(TForm*& variavel, QObject* dono, TArgs&&... args) {
    auto* f = new TForm(dono, std::forward<TArgs>(args)...);
    variavel = f;
    f->LimpaVariavel = [&variavel, f] {
        if (variavel == f) variavel = nullptr;
    };
    return f;
}

}  // namespace U_Entidade2_Subformulario
