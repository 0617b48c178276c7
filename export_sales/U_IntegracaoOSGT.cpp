/*
 * Queues an export order for an outside system by inserting rows into one table, and shows how its
 * inclusion stands. A request passes through Enfileira, which sets operacao_ and inserts; the
 * insert handler fills the row from the order, and the post handler writes it at once and then
 * swaps its codes for texts. B_Integrar_OSGTClick queues the inclusion and AtualizaFila the
 * updates. The two coded fields hold raw codes between insert and post and texts afterwards, and
 * the tests here compare texts, so statement and program must draw them from the same tables.
 */
#include "export_sales/U_IntegracaoOSGT.h"

#include <QColor>
#include <exception>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_IntegracaoOSGT {

namespace {

// A code and its text, read by Texto in the program and by Decode for the statement, so a text
// changed here changes in both.
struct Codigo {
    const char* codigo;
    const char* texto;
};
// The same letter differs by table: 'I' is INCLUSÃO as an operation but REALIZADA as a status.
const Codigo kOperacoes[] = {{"I", "INCLUSÃO"}, {"U", "ATUALIZAÇÃO"}, {"D", "REMOÇÃO"}};
const Codigo kStatus[] = {{"P", "PENDENTE"}, {"I", "REALIZADA"}, {"E", "ERRO"}};

template <std::size_t N>
QString Texto(const Codigo (&tabela)[N], const QString& codigo) {
    for (const Codigo& c : tabela)
        if (codigo == QLatin1String(c.codigo)) return QString::fromUtf8(c.texto);
    return {};
}

// DECODE of a code column into its texts.
template <std::size_t N>
QString Decode(const char* coluna, const Codigo (&tabela)[N]) {
    // For the status this gives DECODE(STATUS_INTEGRACAO, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E',
    // 'ERRO'); with no default, another code comes out as NULL. The texts go between quotes as
    // they are, so none may hold an apostrophe.
    QString s = QStringLiteral("DECODE(") + QString::fromLatin1(coluna);
    for (const Codigo& c : tabela)
        s += QStringLiteral(", '%1', '%2'").arg(QString::fromLatin1(c.codigo), QString::fromUtf8(c.texto));
    return s + u')';
}

// The constructor splits this at comma and blank to name the parameters, so a new column needs
// exactly that separator, and a value in Q_Integracao_OSGTAfterInsert.
const char* const kColunas = "ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, TIPO_TRANSACAO, STATUS_INTEGRACAO, "
                             "CODIGO_EMPRESA, USUARIO";

}  // namespace

QString TextoOperacao(const QString& codigo) { return Texto(kOperacoes, codigo); }
QString TextoStatus(const QString& codigo) { return Texto(kStatus, codigo); }

QStringList SQL_Integracao_OSGT() {
    // Two aliases reuse column names, but the WHERE still tests the raw codes, since Oracle does
    // not see select aliases there. The order matters: ColoreStatus and AtualizaFila read only the
    // row the query stands on.
    return {QStringLiteral("SELECT ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA,"),
            QStringLiteral("       TIPO_TRANSACAO TIPO, STATUS_INTEGRACAO STATUS,"),
            QStringLiteral("       ") + Decode("TIPO_TRANSACAO", kOperacoes) + QStringLiteral(" TIPO_TRANSACAO,"),
            QStringLiteral("       ") + Decode("STATUS_INTEGRACAO", kStatus) + QStringLiteral(" STATUS_INTEGRACAO,"),
            QStringLiteral("       CODIGO_EMPRESA, USUARIO"),
            QStringLiteral("  FROM TARVO_VEN.INTEGRACAO_OSGT"),
            QStringLiteral(" WHERE CHAVE = :chave AND CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("   AND TABELA = 'ORDEM_VENDA' AND TIPO_TRANSACAO = 'I'"),
            QStringLiteral(" ORDER BY DATA_TRANSACAO DESC, ID_INTEGRACAO_OSGT DESC")};
}

TIntegracaoOSGT::TIntegracaoOSGT(TF_OrdemVendaExportacaoDetalhe& form) : f_(form) {
    db::Query& q = *f_.Q_Integracao_OSGT;
    q.SQL().Assign(SQL_Integracao_OSGT());
    QStringList valores;
    for (const QString& c : QString::fromLatin1(kColunas).split(QStringLiteral(", "))) valores << u':' + c;
    upd_Integracao_OSGT.InsertSQL().Assign(
        {QStringLiteral("INSERT INTO TARVO_VEN.INTEGRACAO_OSGT (") + QString::fromLatin1(kColunas) + u')',
         QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')'});
    upd_Integracao_OSGT.DeleteSQL().Assign(
        {QStringLiteral("DELETE FROM TARVO_VEN.INTEGRACAO_OSGT WHERE ID_INTEGRACAO_OSGT = :OLD_ID_INTEGRACAO_OSGT")});
    // The query keeps the address of this update object, and its handlers hold this, so the object
    // must stay alive while the query is in use.
    q.SetUpdateObject(&upd_Integracao_OSGT);
    q.SetCachedUpdates(true);
    q.AfterOpen = [this](db::DataSet& d) { Q_Integracao_OSGTAfterOpen(d); };
    q.AfterInsert = [this](db::DataSet& d) { Q_Integracao_OSGTAfterInsert(d); };
    q.AfterPost = [this](db::DataSet& d) { Q_Integracao_OSGTAfterPost(d); };
    f_.Q_VerificaIntegracaoFila->SQL().Assign(
        {QStringLiteral("SELECT 1 FROM TARVO_VEN.INTEGRACAO_OSGT"),
         QStringLiteral(" WHERE TABELA = 'ORDEM_VENDA' AND TIPO_TRANSACAO = 'U' AND STATUS_INTEGRACAO = 'P'"),
         QStringLiteral("   AND CHAVE = :CHAVE")});
    f_.Q_TipoExportacao->SQL().Assign({QStringLiteral("SELECT OSGT.COD_TP_EXPORTACAO, OSGT.DESC_TP_EXPORTACAO"),
                                       QStringLiteral("  FROM TARVO_VEN.V_TIPO_EXPORTACAO_OSGT OSGT")});
}

// Works on the decoded text, not the code. With the query closed or empty, or a text outside the
// three, cor stays invalid and the label keeps the colour it had.
void TIntegracaoOSGT::ColoreStatus() {
    db::Query& q = *f_.Q_Integracao_OSGT;
    db::Field* status = q.Active() && !q.IsEmpty() ? q.FindField(QStringLiteral("STATUS_INTEGRACAO")) : nullptr;
    const QString texto = status ? status->AsString() : QString();
    QColor cor;
    if (texto == u"PENDENTE") cor = QColor(0, 0, 128);
    if (texto == u"REALIZADA") cor = QColor(0, 128, 0);
    if (texto == u"ERRO") cor = QColor(255, 0, 0);
    if (cor.isValid()) f_.dbtStatusIntegracao->SetFontColor(cor);
}

void TIntegracaoOSGT::Q_Integracao_OSGTAfterOpen(db::DataSet&) { ColoreStatus(); }

void TIntegracaoOSGT::Q_Integracao_OSGTAfterInsert(db::DataSet& d) {
    // A failure leaves by exception, so Enfileira does not reach its Post with a half-filled row;
    // an Abort already under way passes without a second message.
    try {
        db::Query& ordem = *f_.MainTable;
        d.FieldByName(QStringLiteral("ID_INTEGRACAO_OSGT"))
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_ven.sq_integracao_osgt")));
        d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        // Whole seconds, as the queue's readers compare them.
        const QDateTime agora = U_TARVO::DataHoraLocal();
        d.FieldByName(QStringLiteral("DATA_TRANSACAO"))
            .SetValue(db::Value(QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()))));
        d.FieldByName(QStringLiteral("USUARIO")).SetAsString(U_TARVO::UsuarioAtual());
        d.FieldByName(QStringLiteral("TABELA")).SetAsString(QStringLiteral("ORDEM_VENDA"));
        d.FieldByName(QStringLiteral("CHAVE")).SetValue(ordem.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
        // Raw codes go into the text fields here because the INSERT binds them under these names.
        // A row inserted before Enfileira has set an operation counts as an inclusion.
        d.FieldByName(QStringLiteral("TIPO_TRANSACAO")).SetAsString(operacao_.isEmpty() ? QStringLiteral("I") : operacao_);
        d.FieldByName(QStringLiteral("STATUS_INTEGRACAO")).SetAsString(QStringLiteral("P"));
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
}

// The row is written at once; the header then shows its texts in place of the
// codes the insert took.
void TIntegracaoOSGT::Q_Integracao_OSGTAfterPost(db::DataSet& d) {
    // The Post further down fires this handler again; the flag stops that second pass from
    // applying the row once more.
    if (gravando_) return;
    db::Query& q = *f_.Q_Integracao_OSGT;
    q.ApplyUpdates();
    q.CommitUpdates();
    // Read before the edit overwrites them: 'U' and 'P' move to TIPO and STATUS while the shown
    // fields become ATUALIZAÇÃO and PENDENTE.
    const QString operacao = d.FieldByName(QStringLiteral("TIPO_TRANSACAO")).AsString();
    const QString status = d.FieldByName(QStringLiteral("STATUS_INTEGRACAO")).AsString();
    gravando_ = true;
    try {
        q.Edit();
        q.FieldByName(QStringLiteral("TIPO")).SetAsString(operacao);
        q.FieldByName(QStringLiteral("STATUS")).SetAsString(status);
        q.FieldByName(QStringLiteral("TIPO_TRANSACAO")).SetAsString(TextoOperacao(operacao));
        q.FieldByName(QStringLiteral("STATUS_INTEGRACAO")).SetAsString(TextoStatus(status));
        q.Post();
        // No ApplyUpdates here: the texts are for display, and the update object is given no
        // statement that could write them.
        q.CommitUpdates();
    } catch (...) {
        // Left true, the flag would keep later rows from being written.
        gravando_ = false;
        throw;
    }
    gravando_ = false;
    ColoreStatus();
}

void TIntegracaoOSGT::Enfileira(const QString& operacao) {
    db::Query& q = *f_.Q_Integracao_OSGT;
    if (!q.Active()) q.Open();
    // Set before Insert, whose handler reads it.
    operacao_ = operacao;
    q.Insert();
    q.Post();
}

void TIntegracaoOSGT::B_Integrar_OSGTClick() {
    if (f_.dbTipoExportacao->KeyValue().AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Informe o tipo exportação!"), ui::MsgDlgType::Error, ui::mbOK);
        for (ui::DBText* t : {f_.dbtStatusIntegracao, f_.dbtTipoTransacao}) t->SetCaption(QString());
        f_.dbTipoExportacao->SetFocus();
        return;
    }
    // The order is saved before a queue row points to it; an exception from Grava leaves before
    // anything is queued.
    f_.Grava();
    f_.MainTable->Edit();
    Enfileira(QStringLiteral("I"));
    f_.B_Integrar_OSGT->SetEnabled(false);
}

bool TIntegracaoOSGT::SemAtualizacaoPendente(double idOrdemVenda) {
    db::Query& v = *f_.Q_VerificaIntegracaoFila;
    v.Close();
    v.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(idOrdemVenda);
    v.Open();
    // Taken while the query is still open, since the Close after it ends the result.
    const bool nenhuma = v.IsEmpty();
    v.Close();
    return nenhuma;
}

// Each failed test returns without queuing. A row of this order showing INCLUSÃO and REALIZADA,
// with no pending 'U' row, gets one 'U'; while the inclusion still shows PENDENTE or ERRO, nothing
// is added.
void TIntegracaoOSGT::AtualizaFila() {
    db::Query& q = *f_.Q_Integracao_OSGT;
    if (!q.Active() || q.IsEmpty()) return;
    if (q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert) return;
    const double id = f_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat();
    if (q.FieldByName(QStringLiteral("CHAVE")).AsFloat() != id) return;
    if (q.FieldByName(QStringLiteral("TABELA")).AsString() != u"ORDEM_VENDA") return;
    if (q.FieldByName(QStringLiteral("TIPO_TRANSACAO")).AsString() != TextoOperacao(QStringLiteral("I"))) return;
    if (q.FieldByName(QStringLiteral("STATUS_INTEGRACAO")).AsString() != TextoStatus(QStringLiteral("I"))) return;
    if (!SemAtualizacaoPendente(id)) return;
    Enfileira(QStringLiteral("U"));
}

}  // namespace U_IntegracaoOSGT
