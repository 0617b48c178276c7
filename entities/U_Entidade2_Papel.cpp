/*
 * Carries the common life of a role form, from building the screen and opening the role query for
 * the master's entity to locking and saving it. The constructor wires the query, its update object
 * and its data source; MontaTela lays out header and body, FormCreate opens the query, and
 * FormShow applies the lock. GravaDados writes the role row first and then has
 * TRelacionamentoPapel add the relationship row, both on the shared session. The entity is read
 * through the master form's pointer, so the master must stay open while a role form lives.
 */
#include "entities/U_Entidade2_Papel.h"

#include <stdexcept>

#include "entities/U_Entidade2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Papel {

using U_Entidade2_Detalhe::F_Entidade2_Detalhe;

namespace {

// The query is tied to the shared session, so what it writes lands in the transaction the master
// later commits. It is returned unopened and belongs to the caller.
std::unique_ptr<db::Query> NovaConsulta(const QString& nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().SetText(sql);
    return q;
}

// The statement with the unit's program-number comment after its first word.
QString ComPrograma(const char* sql, const QString& programa) {
    QString texto = QString::fromUtf8(sql);
    if (!programa.isEmpty()) texto.insert(texto.indexOf(QLatin1Char(' ')), QLatin1Char(' ') + programa);
    return texto;
}

const char* SQL_RELAC_ENTIDADE = R"(SELECT ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE
  FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE)";
// Each opening draws a new number from the sequence; Garante reads it under the alias RESULT.
const char* SQL_PROX_RELAC_ENTIDADE = "SELECT TARVO_VEN.SQ_RELACIONAMENTO_ENTIDADE.NEXTVAL RESULT FROM DUAL";
// Serves two users: the query Garante executes and the insert statement of the update object. Both
// depend on these parameter names.
const char* SQL_INS_RELAC_ENTIDADE = R"(INSERT INTO TARVO_VEN.RELACIONAMENTO_ENTIDADE
  (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)
VALUES
  (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE))";
// The row's own key is matched but not in the SET list, so an update can move the row to another
// entity or type without renumbering it.
const char* SQL_MODIFICA_RELAC = R"(UPDATE TARVO_VEN.RELACIONAMENTO_ENTIDADE
   SET ID_ENTIDADE = :ID_ENTIDADE, ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
 WHERE ID_RELACIONAMENTO_ENTIDADE = :OLD_ID_RELACIONAMENTO_ENTIDADE)";
const char* SQL_EXCLUI_RELAC =
    "DELETE FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_RELACIONAMENTO_ENTIDADE = :OLD_ID_RELACIONAMENTO_ENTIDADE";

// Closes the query however the block it guards ends.
struct Fecha {
    // Held by reference, so the query must outlive the guard.
    db::Query& q;
    ~Fecha() { q.Close(); }
};

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// ---- The relationship row ------------------------------------------------------

TRelacionamentoPapel::TRelacionamentoPapel(const QString& programa)
    : qryRelacEntidade(NovaConsulta(QStringLiteral("qryRelacEntidade"), ComPrograma(SQL_RELAC_ENTIDADE, programa))),
      qryProxIdRelacEntidade(
          NovaConsulta(QStringLiteral("qryProxIdRelacEntidade"), ComPrograma(SQL_PROX_RELAC_ENTIDADE, programa))),
      qryInsRelacEntidade(
          NovaConsulta(QStringLiteral("qryInsRelacEntidade"), ComPrograma(SQL_INS_RELAC_ENTIDADE, programa))) {
    // Only the statements are filled in here; the constructor does not attach this object to
    // qryRelacEntidade.
    UpdqryRelacEntidade.InsertSQL().SetText(ComPrograma(SQL_INS_RELAC_ENTIDADE, programa));
    UpdqryRelacEntidade.ModifySQL().SetText(ComPrograma(SQL_MODIFICA_RELAC, programa));
    UpdqryRelacEntidade.DeleteSQL().SetText(ComPrograma(SQL_EXCLUI_RELAC, programa));
}

// Looks the pair up first and inserts only on an empty result, so saving the same role repeatedly
// leaves the existing row alone.
void TRelacionamentoPapel::Garante(qint32 idEntidade, qint32 idTipo) {
    db::Query& relac = *qryRelacEntidade;
    // The guard also covers the early return below and an error raised by a later step.
    const Fecha fechaRelac{relac};
    // Closing first makes Open run the statement again with the new parameter values instead of
    // keeping an earlier result.
    relac.Close();
    relac.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idEntidade);
    relac.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsInteger(idTipo);
    relac.Open();
    if (!relac.IsEmpty()) return;
    db::Query& proximo = *qryProxIdRelacEntidade;
    {
        // The inner block ends the guard's life as soon as the key is copied, so the sequence
        // query is closed before the insert runs.
        const Fecha fechaProximo{proximo};
        proximo.Close();
        proximo.Open();
        qryInsRelacEntidade->ParamByName(QStringLiteral("ID_RELACIONAMENTO_ENTIDADE"))
            .SetAsInteger(proximo.FieldByName(QStringLiteral("RESULT")).AsInteger());
    }
    qryInsRelacEntidade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idEntidade);
    qryInsRelacEntidade->ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsInteger(idTipo);
    qryInsRelacEntidade->ExecSQL();
}

// ---- Shared steps ----------------------------------------------------------------

void PerguntaGravar(bool pendente, const std::function<bool()>& grava, bool& podeFechar) {
    // With nothing pending, podeFechar keeps the value the caller gave it.
    if (!pendente) return;
    const int resposta = ui::MessageBoxFlags(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                             ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    // If grava raises, the assignment does not happen and the error passes to the caller. Any
    // answer other than Yes or No counts as Cancel and gives false.
    if (resposta == ui::IDYES) podeFechar = grava();
    else podeFechar = resposta == ui::IDNO;
}

// The result is a plain table that MontaTela puts ahead of the form's own entries. Panels come
// before the controls that name them as parent.
ui::FormTable Cabecalho(const TCabecalho& c) {
    using ui::Kind;
    ui::FormTable t = {
        {.name = QStringLiteral("pnlCabecalho"), .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = QStringLiteral("lblCabecalho"), .kind = Kind::Label, .parent = QStringLiteral("pnlCabecalho"),
         .caption = c.titulo},
    };
    const auto texto = [&](const char* nome, const char* campo, int largura) {
        t.push_back({.name = QString::fromLatin1(nome), .kind = Kind::DBText, .parent = QStringLiteral("pnlCabecalho"),
                     .source = kFonteEntidade, .field = QString::fromLatin1(campo), .width = largura});
    };
    // The description replaces code and name; the header shows one form or the other, not both.
    if (c.descricao) {
        texto("dbtDescricaoEntidade", "DESCRICAO_ENTIDADE", 60);
    } else {
        texto("dbtCodigoEntidade", "CODIGO_ENTIDADE", 8);
        texto("dbtNomeEntidade", "NOME", 50);
    }
    // These edits read the list's source, not the master's, and so depend on what MontaTela binds
    // to kFonteEntidades.
    if (c.documentos) {
        t.push_back({.name = QStringLiteral("pnlDocumentos"), .kind = Kind::Panel, .arrange = ui::Arrange::Row});
        t.push_back({.name = QStringLiteral("dbeCPFCabecalho"), .kind = Kind::DBEdit,
                     .parent = QStringLiteral("pnlDocumentos"), .caption = c.legendaDocumento,
                     .source = kFonteEntidades, .field = QStringLiteral("CPF_CNPJ"), .width = 20, .readOnly = true});
        t.push_back({.name = QStringLiteral("dbeInscricaoCabecalho"), .kind = Kind::DBEdit,
                     .parent = QStringLiteral("pnlDocumentos"), .caption = c.legendaInscricao,
                     .source = kFonteEntidades, .field = QStringLiteral("RG_INSCRICAO"), .width = 20,
                     .readOnly = true});
    }
    return t;
}

db::Query& EntidadeMestre() {
    // Both the form and its query are tested, so a role form used without its master ends in a
    // readable error instead of a null access.
    if (!F_Entidade2_Detalhe || !F_Entidade2_Detalhe->qryEntidade)
        throw std::runtime_error("O cadastro da entidade não está aberto.");
    return *F_Entidade2_Detalhe->qryEntidade;
}

// Reads through the master's pointer without a test of its own, so the master must be open when it
// is called.
qint32 IdTipoPapel(TPapel papel) { return qint32(F_Entidade2_Detalhe->IdTipo(papel)); }

// ---- The role form -------------------------------------------------------------

template <class TBase>
TF_Entidade2_Papel<TBase>::TF_Entidade2_Papel(QObject* owner, const char* className, const char* instancia,
                                              TDefinicaoPapel definicao, TEntidade& snapshot)
    : TBase(owner, className),
      Relacionamento(definicao.programa),
      FDefinicao(std::move(definicao)),
      FSnapshot(snapshot),
      FAtualizacao(FDefinicao.consulta.atualizacao),
      FConsulta(NovaConsulta(FDefinicao.consulta.nome, FDefinicao.consulta.sql)) {
    // Relacionamento is declared before FDefinicao and is therefore initialised first; it reads
    // definicao.programa before the definition is moved away. Changing the order of the members
    // would break that.
    this->setObjectName(QString::fromLatin1(instancia));
    // Called only for its exception: without an open master the construction stops here, before
    // MontaTela takes the address of the master's data source.
    EntidadeMestre();
    const TConsultaPapel& c = FDefinicao.consulta;
    FAtualizacao.ModifySQL().SetText(c.modifica);
    FAtualizacao.InsertSQL().SetText(c.insere);
    FAtualizacao.DeleteSQL().SetText(c.exclui);
    // Posted changes stay in the query until GravaDados applies them through the update object.
    FConsulta->SetCachedUpdates(true);
    FConsulta->SetUpdateObject(&FAtualizacao);
    FFonte.SetDataSet(FConsulta.get());
    // DataChange reads the query's state, so the notice that the source has gone is left out.
    FFonte.AddListener([this](db::DataEvent e, db::Field*) {
        if (e != db::DataEvent::SourceGone) DataChange();
    });
    // The handlers call virtual methods, so a role form's override runs without being wired again.
    this->OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
    this->OnDestroy = [this](QObject* s) { FormDestroy(s); };
}

template <class TBase>
TF_Entidade2_Papel<TBase>::~TF_Entidade2_Papel() {
    // FormDestroy makes the same call. Running both does no harm, because the function clears the
    // variable only while it still points to this form.
    if (LimpaVariavel) LimpaVariavel();
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::MontaTela(const TCabecalho& cabecalho, const ui::FormTable& corpo,
                                          const QString& legenda) {
    // Sources are registered before Monta because the table entries refer to them by name.
    ui::FormBuilder& b = this->Tela.Construtor();
    b.Source(FDefinicao.consulta.fonte, &FFonte);
    b.Source(kFonteEntidade, &F_Entidade2_Detalhe->dsEntidade);
    // Without an open list form, the header binds to a source that has no data set.
    b.Source(kFonteEntidades, U_Entidade2::F_Entidade2 ? &U_Entidade2::F_Entidade2->dsEntidades : &FSemLista);
    ui::FormTable tabela = Cabecalho(cabecalho);
    tabela.insert(tabela.end(), corpo.begin(), corpo.end());
    this->Tela.Monta(tabela);
    if (cabecalho.documentos)
        for (const char* nome : {"dbeCPFCabecalho", "dbeInscricaoCabecalho"})
            b.template Get<ui::DBEdit>(QString::fromLatin1(nome))->SetEnabled(false);
    this->SetCaption(legenda);
    this->Tela.Conclui();
    this->B_Novo->SetVisible(false);
}

template <class TBase>
bool TF_Entidade2_Papel<TBase>::EmEdicaoPapel() const {
    return EmEdicao(*FConsulta);
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::TravaPorAtiva() {
    // Any value other than zero counts as active.
    const bool ativa = EntidadeMestre().FieldByName(QStringLiteral("ATIVA")).AsFloat() != 0;
    // The blanket switch comes first, since it would otherwise overwrite the setting of the single
    // button below.
    U_TARVO::HabilitaComponentes(this, ativa);
    if (ativa) this->B_Grava->SetEnabled(false);
    else this->B_Sair->SetEnabled(true);
}

template <class TBase>
bool TF_Entidade2_Papel<TBase>::GravaDados() {
    // What is typed in the focused edit belongs to the row being saved.
    this->ExecutaOnExit();
    db::Query& papel = *FConsulta;
    // PegaDadosEntidade has to run before the row is applied, while the Insert state still tells a
    // new row from an existing one.
    if (FDefinicao.snapshotSempre || papel.State() == db::DataSetState::Insert)
        F_Entidade2_Detalhe->PegaDadosEntidade(FSnapshot);
    // Set on every save, even when the rest of the snapshot is not taken, because the relationship
    // row below uses it.
    FSnapshot.ID = EntidadeMestre().FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    // A row in browse state already belongs to the entity it was read for.
    if (EmEdicao(papel)) papel.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(FSnapshot.ID);
    try {
        papel.ApplyUpdates();
        Relacionamento.Garante(FSnapshot.ID, IdTipoPapel(FDefinicao.papel));
    } catch (...) {
        // A refused check or a database error must leave the user's values open for correction.
        // The bare throw then passes the same error on, so the form does not close.
        if (!EmEdicao(papel)) papel.Edit();
        throw;
    }
    // Reached only after both writes succeeded. It settles the query's cached changes and does not
    // commit the transaction.
    papel.CommitUpdates();
    return true;
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::FormCreate(QObject* sender) {
    // Only forms on the TF_DetailGrid5 base run the base's own step; for the other base the call
    // is not even compiled.
    if constexpr (kBase5) TBase::FormCreate(sender);
    this->B_Novo->SetVisible(false);
    db::Query& papel = *FConsulta;
    papel.Close();
    papel.ParamByName(FDefinicao.consulta.parametro)
        .SetValue(EntidadeMestre().FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    papel.Open();
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::FormShow(QObject* sender) {
    if constexpr (kBase5) TBase::FormShow(sender);
    // The role's step runs before the lock, so whatever it enables is still locked for an inactive
    // entity.
    PreparaExibicao();
    TravaPorAtiva();
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::DataChange() {
    // A notice may arrive while the button is not set, hence the test.
    if (this->B_Grava) this->B_Grava->SetEnabled(EmEdicaoPapel() && PermiteGravar());
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::B_GravaClick(QObject*) {
    if (GravaDados()) this->SetModalResult(ui::mrOk);
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::B_SairClick(QObject*) {
    this->SetModalResult(ui::mrCancel);
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::B_NovoClick(QObject*) {}

template <class TBase>
void TF_Entidade2_Papel<TBase>::FormCloseQuery(QObject*, bool& CanClose) {
    PerguntaGravar(EmEdicaoPapel() && PermiteGravar(), [this] { return GravaDados(); }, CanClose);
}

template <class TBase>
void TF_Entidade2_Papel<TBase>::FormDestroy(QObject*) {
    if (LimpaVariavel) LimpaVariavel();
}

// The template bodies live in this file, so another base class needs a line here and a matching
// extern declaration in the header.
template class TF_Entidade2_Papel<C_DetailGrid2::TF_DetailGrid2>;
template class TF_Entidade2_Papel<C_DetailGrid5::TF_DetailGrid5>;

}  // namespace U_Entidade2_Papel
