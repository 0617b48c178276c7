/*
 * Gives detail forms a shared base for editing rows of one query with cached updates, driven by a
 * definition holding the SQL, names and error messages. The constructor wires query, update object
 * and data source; MontaTela then builds the screen, and Prepara binds the keys and opens the
 * query. Saving goes through GravaDados, whether from the save button, the new-row button or the
 * close question, and ends by refreshing the parent.
 */
#include "entities/U_Entidade2_Subformulario.h"

#include "entities/U_Entidade2_Papel.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Subformulario {

namespace {

std::unique_ptr<db::Query> NovaConsulta(const QString& nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().SetText(sql);
    return q;
}

}  // namespace

TF_Entidade2_Subformulario::TF_Entidade2_Subformulario(QObject* owner, const char* className, const char* instancia,
                                                       TDefinicaoSubformulario definicao)
    : TF_DetailGrid2(owner, className),
      FDefinicao(std::move(definicao)),
      FAtualizacao(FDefinicao.atualizacao),
      FConsulta(NovaConsulta(FDefinicao.consulta, FDefinicao.sql)) {
    // The parameter `definicao` was moved from in the initialiser list, so everything from here on
    // reads FDefinicao.
    setObjectName(QString::fromLatin1(instancia));
    FAtualizacao.ModifySQL().SetText(FDefinicao.modifica);
    FAtualizacao.InsertSQL().SetText(FDefinicao.insere);
    FAtualizacao.DeleteSQL().SetText(FDefinicao.exclui);
    FConsulta->SetCachedUpdates(true);
    FConsulta->SetUpdateObject(&FAtualizacao);
    // An empty constraint name would match every error text in UpdateError and report each failure
    // as a duplicate, so the handler is attached only when a name is given.
    if (!FDefinicao.restricao.isEmpty())
        FConsulta->OnUpdateError = [this](db::DataSet&, const std::exception& e, db::UpdateKind, db::UpdateAction& a) {
            UpdateError(e, a);
        };
    if (!FDefinicao.sequencia.isEmpty()) FSequencia = NovaConsulta(FDefinicao.sequencia, FDefinicao.sqlSequencia);
    FFonte.SetDataSet(FConsulta.get());
    // SourceGone is skipped because DataChange reads the state of the query behind the source.
    FFonte.AddListener([this](db::DataEvent e, db::Field*) {
        if (e != db::DataEvent::SourceGone) DataChange();
    });
    OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
}

TF_Entidade2_Subformulario::~TF_Entidade2_Subformulario() {
    if (LimpaVariavel) LimpaVariavel();
}

void TF_Entidade2_Subformulario::MontaTela(const ui::FormTable& corpo, const QString& legenda) {
    Tela.Construtor().Source(FDefinicao.fonte, &FFonte);
    Tela.Monta(corpo);
    SetCaption(legenda);
    Tela.Conclui();
}

// Closing first makes Open run the sequence query again instead of keeping an earlier result.
// Fecha closes it on every way out, exceptions included, after RESULT has been read. FSequencia
// exists only if the definition names a sequence, so callers depend on that.
qint32 TF_Entidade2_Subformulario::ProximaChave() {
    db::Query& q = *FSequencia;
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    q.Close();
    q.Open();
    return q.FieldByName(QStringLiteral("RESULT")).AsInteger();
}

bool TF_Entidade2_Subformulario::EmEdicaoLinha() const {
    return FConsulta->State() == db::DataSetState::Edit || FConsulta->State() == db::DataSetState::Insert;
}

// Parameters are set before Open, which is skipped while the query is active; FormClose closes it,
// so the next showing reads with its own keys.
void TF_Entidade2_Subformulario::Prepara(const TChaves& chaves, bool Insere) {
    for (const auto& [parametro, valor] : chaves) FConsulta->ParamByName(parametro).SetValue(valor);
    if (!FConsulta->Active()) FConsulta->Open();
    if (Insere) FConsulta->Append();
}

bool TF_Entidade2_Subformulario::GravaDados() {
    // What is typed in the focused edit belongs to the row being saved.
    ExecutaOnExit();
    db::Query& linha = *FConsulta;
    // With chaveAoGravar set, each save takes a new key, for edited rows as well as new ones, and
    // a failed save still uses one up.
    if (!FDefinicao.chaveAoGravar.isEmpty()) {
        const qint32 chave = ProximaChave();
        if (!EmEdicaoLinha()) linha.Edit();
        linha.FieldByName(FDefinicao.chaveAoGravar).SetAsInteger(chave);
    }
    try {
        linha.ApplyUpdates();
    } catch (...) {
        // Puts the row back into editing after a failure, so the save button stays enabled and
        // closing still asks; the exception then goes on to the caller.
        if (!EmEdicaoLinha()) linha.Edit();
        throw;
    }
    // The cached changes are dropped only once ApplyUpdates has succeeded.
    linha.CommitUpdates();
    AtualizaPai();
    return true;
}

void TF_Entidade2_Subformulario::UpdateError(const std::exception& e, db::UpdateAction& action) {
    const QString texto = QString::fromUtf8(e.what());
    QString mensagem = FDefinicao.mensagemErro.isEmpty() ? texto : FDefinicao.mensagemErro;
    // The constraint name found in the error text selects the duplicate message; otherwise
    // mensagemErro is shown, or the raw text if that is empty.
    if (texto.contains(FDefinicao.restricao)) mensagem = FDefinicao.mensagemDuplicada;
    ui::MessageBoxFlags(mensagem, QStringLiteral("Mensagem"), ui::MB_ICONWARNING);
    action = db::UpdateAction::Abort;
}

void TF_Entidade2_Subformulario::FormCreate(QObject*) {}

void TF_Entidade2_Subformulario::FormShow(QObject*) {}

void TF_Entidade2_Subformulario::FormClose(QObject*, ui::CloseAction&) { FConsulta->Close(); }

void TF_Entidade2_Subformulario::IniciaNovaLinha() { FConsulta->Insert(); }

void TF_Entidade2_Subformulario::B_NovoClick(QObject*) {
    // An exception from the save leaves before IniciaNovaLinha, so the unsaved row stays current.
    if (EmEdicaoLinha()) GravaDados();
    IniciaNovaLinha();
}

void TF_Entidade2_Subformulario::B_GravaClick(QObject*) {
    if (GravaDados()) SetModalResult(ui::mrOk);
}

void TF_Entidade2_Subformulario::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Subformulario::FormCloseQuery(QObject*, bool& CanClose) {
    U_Entidade2_Papel::PerguntaGravar(EmEdicaoLinha(), [this] { return GravaDados(); }, CanClose);
}

void TF_Entidade2_Subformulario::FormDestroy(QObject*) {
    if (LimpaVariavel) LimpaVariavel();
}

void TF_Entidade2_Subformulario::DataChange() {
    if (B_Grava) B_Grava->SetEnabled(EmEdicaoLinha());
    AtualizaDescricoes();
}

}  // namespace U_Entidade2_Subformulario
