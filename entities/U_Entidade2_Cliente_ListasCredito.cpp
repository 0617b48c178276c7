/*
 * Binds the credit requests and credit documents of the client form to their SQL, defaults and
 * buttons. De makes one holder per form; its constructor writes the statements, hooks the query
 * events and creates the two record forms. The list functions at the end only describe grid and
 * buttons and route the clicks to the holder's methods. Adding, deleting or registering closes and
 * reopens the query for the client code in qryCliente, so the grid shows what the database holds.
 * The buttons follow the current row: its SITUACAO for requests, its DATA_ENTREGA for documents.
 */
#include "entities/U_Entidade2_Cliente_ListasCredito.h"

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/U_Solicita_Alteracao_Limite_Credito.h"
#include "entities/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_ListasCredito {

using U_Entidade2_Cliente_Listas::TGravacao;
using U_Entidade2_Cliente_Listas::TLista;

namespace {

// A request's own columns as the list writes them (the decision columns are the
// credit analysis's).
const char* const kColunasLimite[] = {"DATA",          "USUARIO", "VALOR_SOLICITADO", "SITUACAO",
                                      "DATA_SITUACAO", "VALOR_ANTERIOR", "MOTIVO",   "CODIGO_CLIENTE",
                                      "OBSERVACAO",    "SEQUENCIAL_SITUACAO_CLIENTE"};

// Puts the leading names before the array's columns and keeps their order. The length comes as n
// because the array arrives as a bare pointer.
QStringList Nomes(std::initializer_list<const char*> primeiros, const char* const* colunas, std::size_t n) {
    QStringList c;
    for (const char* p : primeiros) c << QString::fromLatin1(p);
    for (std::size_t i = 0; i < n; ++i) c << QString::fromLatin1(colunas[i]);
    return c;
}

// The same list fills the columns and the parameters, so they pair up by position: A and B give
// "(A, B)" and "(:A, :B)". The template holds the first colon and the separator the others, so the
// list must not be empty.
QString Insere(const char* tabela, const QStringList& c) {
    return QStringLiteral("INSERT /*PRG#4358*/ INTO %1\n  (%2)\nVALUES\n  (:%3)")
        .arg(QString::fromLatin1(tabela), c.join(QStringLiteral(", ")), c.join(QStringLiteral(", :")));
}

// Columns A and B with key K give "A = :A, B = :B WHERE K = :OLD_K". The key is matched by its
// value before the edit.
QString Altera(const char* tabela, const QStringList& c, const char* chave) {
    QStringList sets;
    for (const QString& n : c) sets << n + QStringLiteral(" = :") + n;
    return QStringLiteral("UPDATE /*PRG#4358*/ %1 SET\n  %2\nWHERE %3 = :OLD_%3")
        .arg(QString::fromLatin1(tabela), sets.join(QStringLiteral(",\n  ")), QString::fromLatin1(chave));
}

// The row is found by the key alone, by its value before the edit.
QString Exclui(const char* tabela, const char* chave) {
    return QStringLiteral("DELETE /*PRG#4358*/ FROM %1 WHERE %2 = :OLD_%2")
        .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave));
}

// The document columns that can still change after the insert; key, client and document type are
// written once. Registrar relies on DATA_ENTREGA and USUARIO being here: a column left out would
// be set in the row but not reach the table.
const char* const kColunasDocumentoAltera[] = {"DATA_VENCIMENTO", "DATA_ENTREGA", "USUARIO"};

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

ui::Control* Botao(TF_Entidade2_Cliente& f, const char* nome) { return f.Find<ui::Control>(QString::fromLatin1(nome)); }

// A button the form does not have counts as enabled, so its absence does not block the command.
bool Habilitado(TF_Entidade2_Cliente& f, const char* nome) {
    ui::Control* b = Botao(f, nome);
    return !b || b->Enabled();
}

// The messages carry accents, so the text is read as UTF-8 and not as Latin-1 like the column
// names.
void Aviso(const char* texto) {
    ui::MessageDlg(QString::fromUtf8(texto), ui::MsgDlgType::Warning, ui::mbOK);
}

// Active is tested first: a closed query counts as one without rows.
bool ComLinha(const db::DataSet& q) { return q.Active() && !q.IsEmpty(); }

}  // namespace

TCreditoCliente::TCreditoCliente(TF_Entidade2_Cliente& f) : QObject(&f), form_(f) {
    // De finds the holder by this name; if the two literals differ, each call would build another
    // holder and hook the queries again.
    setObjectName(QStringLiteral("ListasCredito"));
    db::Query& limite = *f.Q_Limite;
    const QStringList colunasLimite = Nomes({}, kColunasLimite, std::size(kColunasLimite));
    Upd_Limite.InsertSQL().SetText(
        Insere("TARVO_FIN.LIMITE_SOLICITACAO", QStringList{QStringLiteral("ID_LIMITE_SOLICITACAO")} + colunasLimite));
    Upd_Limite.ModifySQL().SetText(Altera("TARVO_FIN.LIMITE_SOLICITACAO", colunasLimite, "ID_LIMITE_SOLICITACAO"));
    Upd_Limite.DeleteSQL().SetText(Exclui("TARVO_FIN.LIMITE_SOLICITACAO", "ID_LIMITE_SOLICITACAO"));
    // With cached updates a post stays in memory until ApplyUpdates sends it through the update
    // object's statements.
    limite.SetCachedUpdates(true);
    limite.SetUpdateObject(&Upd_Limite);
    limite.AfterOpen = [](db::DataSet& d) {
        for (const char* campo : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
            Campo(d, campo).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    limite.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_LIMITE_SOLICITACAO")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_LIMITE_SOLICITACAO")));
        // The same client code that Reabre filters by, so the new row is among those read back.
        Campo(d, "CODIGO_CLIENTE").SetValue(Campo(*f.qryCliente, "CODIGO_CLIENTE").Value());
        // The server time is read once, so the request date and the situation date of a new row
        // are equal.
        const QDateTime agora = U_TARVO::DataHoraServidor();
        Campo(d, "DATA").SetAsDateTime(agora);
        Campo(d, "DATA_SITUACAO").SetAsDateTime(agora);
        Campo(d, "USUARIO").SetAsString(U_TARVO::UsuarioAtual());
        Campo(d, "SITUACAO").SetAsString(QStringLiteral("P"));
    };
    // The situation asked for is stored by its key; a code that is not registered
    // refuses the save.
    limite.BeforePost = [this](db::DataSet& d) {
        // The code is typed in an edit of the record form, not in a field of the query, so it is
        // read from there. Without the form, or with a blank code, the row is posted with its
        // situation key as it stands.
        const QString codigo = Solicitacao ? Solicitacao->DBEdit2->Text().trimmed() : QString();
        if (codigo.isEmpty()) return;
        const db::Value chave =
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.SITUACAO_CLIENTE"), QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE"),
                                QStringLiteral("CODIGO_SITUACAO"), db::Value(codigo));
        if (chave.IsNull())
            throw std::runtime_error(
                QStringLiteral("Situação de cliente %1 não cadastrada!").arg(codigo).toStdString());
        Campo(d, "SEQUENCIAL_SITUACAO_CLIENTE").SetAsFloat(chave.AsString().toDouble());
    };

    db::Query& documentos = *f.Q_Documentacao;
    Upd_Documentacao.InsertSQL().SetText(
        Insere("TARVO_FIN.CLIENTE_DOCUMENTOS",
               Nomes({"ID_CLIENTE_DOCUMENTO", "CODIGO_CLIENTE", "ID_TIPO_CADASTRO_DOCUMENTO"}, kColunasDocumentoAltera,
                     std::size(kColunasDocumentoAltera))));
    Upd_Documentacao.ModifySQL().SetText(Altera("TARVO_FIN.CLIENTE_DOCUMENTOS",
                                                Nomes({}, kColunasDocumentoAltera, std::size(kColunasDocumentoAltera)),
                                                "ID_CLIENTE_DOCUMENTO"));
    Upd_Documentacao.DeleteSQL().SetText(Exclui("TARVO_FIN.CLIENTE_DOCUMENTOS", "ID_CLIENTE_DOCUMENTO"));
    documentos.SetCachedUpdates(true);
    documentos.SetUpdateObject(&Upd_Documentacao);
    documentos.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_CLIENTE_DOCUMENTO")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_CLIENTE_DOCUMENTOS")));
        Campo(d, "CODIGO_CLIENTE").SetValue(Campo(*f.qryCliente, "CODIGO_CLIENTE").Value());
    };
    // The same handler serves scroll and open, so the buttons are also set right after a reopen.
    documentos.AfterScroll = [this](db::DataSet&) { HabilitaDocumento(); };
    documentos.AfterOpen = documentos.AfterScroll;

    Solicitacao = new U_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(nullptr,
                                                                                                        f.dsLimite);
    // Client code and registration type are handed over as functions: the form lives on while the
    // client changes, and so reads the values current at the time of the call.
    Documento = new U_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(
        nullptr, f.dsDocumentacao,
        {.codigo = [&f] { return Campo(*f.qryCliente, "CODIGO_CLIENTE").Value(); },
         .tipoCadastro = [&f] { return Campo(*f.qryCliente, "ID_TIPO_CADASTRO").Value(); }});
}

// The client form's queries are gone by now (the holder goes with the form's
// children); only the record forms are left to release.
TCreditoCliente::~TCreditoCliente() {
    // Both forms were made without an owner, so they are released here; the guarded pointers are
    // null if a form is already gone.
    if (Solicitacao) Solicitacao->Free();
    if (Documento) Documento->Free();
}

// The class declares no Q_OBJECT, so findChild cannot tell it from another QObject: the name
// identifies it and must stay unique among the form's direct children.
TCreditoCliente& De(TF_Entidade2_Cliente& f) {
    if (auto* h = f.findChild<TCreditoCliente*>(QStringLiteral("ListasCredito"), Qt::FindDirectChildrenOnly)) return *h;
    return *new TCreditoCliente(f);
}

// Both queries must have a CLIENTE parameter. The row that was current is not sought again after
// the open.
void TCreditoCliente::Reabre(db::Query& q) {
    q.Close();
    q.ParamByName(QStringLiteral("CLIENTE")).SetValue(Campo(*form_.qryCliente, "CODIGO_CLIENTE").Value());
    q.Open();
}

// With the credit approval on, a pending newest request is the one request
// open: no second one until it is deleted.
void TCreditoCliente::AdicionaSolicitacao() {
    db::Query& limite = *form_.Q_Limite;
    Solicitacao->NovoRegistro(limite);
    Reabre(limite);
    // The newest request comes first, so the test below looks at that one. With the setting at 1
    // and SITUACAO "P", adding is switched off and deleting on; otherwise the buttons stay as they
    // are.
    limite.First();
    if (U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1 && ComLinha(limite) &&
        Campo(limite, "SITUACAO").AsString() == u"P") {
        Botao(form_, "B_AdicionaLimite")->SetEnabled(false);
        Botao(form_, "B_ExcluiLimite")->SetEnabled(true);
    }
}

void TCreditoCliente::ModificaSolicitacao() {
    if (ComLinha(*form_.Q_Limite)) Solicitacao->AlteraRegistro(*form_.Q_Limite);
}

void TCreditoCliente::ExcluiSolicitacao() {
    db::Query& limite = *form_.Q_Limite;
    if (!ComLinha(limite)) return;
    // Only "P", the value AfterInsert gives a new request, may go; a decided request stays on
    // record.
    if (Campo(limite, "SITUACAO").AsString() != u"P") {
        Aviso("Solicitação não está pendente, não pode ser excluída!");
        return;
    }
    Solicitacao->ExcluiRegistro(limite);
    Reabre(limite);
    Botao(form_, "B_AdicionaLimite")->SetEnabled(true);
}

void TCreditoCliente::AdicionaDocumento() {
    Documento->NovoRegistro(*form_.Q_Documentacao);
    // Reopened whatever the form did, as its outcome is not looked at here.
    Reabre(*form_.Q_Documentacao);
}

void TCreditoCliente::ExcluiDocumento() {
    db::Query& documentos = *form_.Q_Documentacao;
    if (!ComLinha(documentos)) return;
    // A null DATA_ENTREGA is what marks a document as not yet delivered; HabilitaDocumento reads
    // it the same way.
    if (!Campo(documentos, "DATA_ENTREGA").IsNull()) {
        Aviso("Documentação já foi entregue, não pode ser excluída!");
        return;
    }
    Documento->ExcluiRegistro(documentos);
    Reabre(documentos);
}

void TCreditoCliente::Registrar() {
    db::Query& documentos = *form_.Q_Documentacao;
    // HabilitaDocumento disables the button on a delivered document, so testing it keeps the first
    // delivery date from being overwritten.
    if (!Habilitado(form_, "B_RegistrarDocumento") || !ComLinha(documentos)) return;
    documentos.Edit();
    Campo(documentos, "DATA_ENTREGA").SetAsDateTime(U_TARVO::DataHoraServidor());
    Campo(documentos, "USUARIO").SetAsString(U_TARVO::UsuarioAtual());
    documentos.Post();
    // Apply writes the row and commit then clears the cache. If the write throws, the commit is
    // not reached and the change stays pending.
    documentos.ApplyUpdates();
    documentos.CommitUpdates();
    Botao(form_, "B_RegistrarDocumento")->SetEnabled(false);
    Reabre(documentos);
}

void TCreditoCliente::HabilitaDocumento() {
    db::Query& documentos = *form_.Q_Documentacao;
    // With no row both buttons are enabled; the commands themselves then return without doing
    // anything. On a row with a delivery date both go off, and moving to an undelivered one turns
    // them on again.
    const bool aberto = !ComLinha(documentos) || Campo(documentos, "DATA_ENTREGA").IsNull();
    for (const char* nome : {"B_RegistrarDocumento", "B_ExcluiDocumento"})
        if (ui::Control* b = Botao(form_, nome)) b->SetEnabled(aberto);
}

void TCreditoCliente::SolicitarCredito() {
    auto* lista = new U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(
        &ui::ApplicationOf(&form_));
    // Releases the request form on every way out, also when DadosCliente throws.
    struct Libera {
        U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito* f;
        ~Libera() { f->Free(); }
    } libera{lista};
    lista->Detalhe->DadosCliente(QStringLiteral("ES"), Campo(*form_.qryCliente, "CODIGO_CLIENTE").AsFloat());
}

TLista Solicitacoes(TF_Entidade2_Cliente& f) {
    // Getting the holder first makes sure the statements and events are in place before the list
    // uses the query.
    TCreditoCliente& h = De(f);
    TLista l{.nome = QStringLiteral("Solicitacoes"),
             .consulta = f.Q_Limite.get(),
             .grade = QStringLiteral("grdLimite"),
             .botoes = {QStringLiteral("B_AdicionaLimite"), QStringLiteral("B_ModificaLimite"),
                        QStringLiteral("B_ExcluiLimite")}};
    // The step indexes follow the order of the button names above: 0 adds, 1 modifies, 2 deletes.
    l.passos[0] = {.gravacao = TGravacao::Para, .propria = [&h] { h.AdicionaSolicitacao(); }};
    l.passos[1] = {.propria = [&h] { h.ModificaSolicitacao(); }};
    l.passos[2] = {.propria = [&h] { h.ExcluiSolicitacao(); }};
    return l;
}

TLista Documentos(TF_Entidade2_Cliente& f) {
    TCreditoCliente& h = De(f);
    TLista l{.nome = QStringLiteral("Documentos"),
             .consulta = f.Q_Documentacao.get(),
             .grade = QStringLiteral("grdDocumentacao"),
             .botoes = {QStringLiteral("B_AdicionaDocumento"), QString(), QStringLiteral("B_ExcluiDocumento")}};
    // Step 1 is left unset and its button name empty: this list offers no modify.
    l.passos[0] = {.propria = [&h] { h.AdicionaDocumento(); }};
    l.passos[2] = {.propria = [&h] { h.ExcluiDocumento(); }};
    if (ui::Control* b = Botao(f, "B_RegistrarDocumento")) b->OnClick = [&h](QObject*) { h.Registrar(); };
    if (ui::Control* b = Botao(f, "B_SolicitarCredito")) b->OnClick = [&h](QObject*) { h.SolicitarCredito(); };
    return l;
}

}  // namespace U_Entidade2_Cliente_ListasCredito
