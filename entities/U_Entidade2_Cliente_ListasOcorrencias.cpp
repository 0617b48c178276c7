/*
 * Sets up the client form's lists of occurrences, owners, dependants, supplier information and
 * certificates, and opens occurrence attachments. De makes one holder per form: its constructor
 * gives each query its statements, defaults and checks, and De then adds the long-lived record
 * forms. The list functions describe grid, buttons and menu and send a command to a record form,
 * whose post passes through the query's BeforePost check where there is one. The owner steps must
 * set old_percentual before their form opens, because the share check subtracts it from the stored
 * total.
 */
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"

#include <QFile>
#include <QUrl>
#include <cmath>
#include <stdexcept>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Anexo.h"
#include "entities/U_Entidade2_Cliente_CND.h"
#include "entities/U_Entidade2_Cliente_Dependente.h"
#include "entities/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/U_Entidade2_Cliente_Informacao.h"
#include "entities/U_Entidade2_Cliente_Proprietario.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_PastaTrabalho.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/sys/Desktop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DocumentChecks.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_ListasOcorrencias {

using U_Entidade2_Cliente_Listas::TDuploClique;
using U_Entidade2_Cliente_Listas::TGravacao;
using U_Entidade2_Cliente_Listas::TItemMenu;
using U_Entidade2_Cliente_Listas::TLista;
using U_Entidade2_Cliente_Listas::TOperacao;

namespace {

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Insert counts as editing, so a client not yet written is also saved before an occurrence
// command.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

db::Value CodigoCliente(TF_Entidade2_Cliente& f) { return Campo(*f.qryCliente, "CODIGO_CLIENTE").Value(); }

int Configuracao(const char* coluna) { return U_TARVO::LeConfiguracao(QString::fromLatin1(coluna)).AsInteger(); }

// The parameter name is passed in because the queries differ: CLIENTE for the credit lists,
// CODIGO_CLIENTE for the suppliers.
void Reabre(db::Query& q, const char* parametro, const db::Value& valor) {
    q.Close();
    q.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q.Open();
}

// Written through the list's own statement right after the post or delete.
void GravaJa(db::Query& q) {
    // If the write throws, CommitUpdates is not reached and the change stays in the cache.
    q.ApplyUpdates();
    q.CommitUpdates();
}

// Returns the query unopened: the caller sets the parameters, opens it, and the pointer releases
// it at the end of the scope.
std::unique_ptr<db::Query> Consulta(const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// A list's statements: the insert of `colunas`, the change of `alteradas` and the
// delete, by the key's old value.
void Comandos(db::UpdateSQL& u, const char* tabela, const char* chave, const QStringList& colunas,
              const QStringList& alteradas, const QHash<QString, QString>& expressoes = {}) {
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(chave);
    QStringList valores, sets;
    // A column is bound to its own parameter unless `expressoes` has an entry for it: NOME gives
    // ":NOME", while DATA_NASCIMENTO with an entry gives "TRUNC(:DATA_NASCIMENTO)". The update
    // below uses the same entries.
    for (const QString& c : colunas) valores << expressoes.value(c, QLatin1Char(':') + c);
    for (const QString& c : alteradas) sets << c + QStringLiteral(" = ") + expressoes.value(c, QLatin1Char(':') + c);
    // Names and values come from the same list, one value per column, so they match by position.
    u.InsertSQL().SetText(QStringLiteral("INSERT /*PRG#4358*/ INTO %1\n  (%2)\nVALUES\n  (%3)")
                              .arg(t, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    u.ModifySQL().SetText(QStringLiteral("UPDATE /*PRG#4358*/ %1 SET\n  %2\nWHERE %3 = :OLD_%3")
                              .arg(t, sets.join(QStringLiteral(",\n  ")), k));
    u.DeleteSQL().SetText(QStringLiteral("DELETE /*PRG#4358*/ FROM %1 WHERE %2 = :OLD_%2").arg(t, k));
}

QStringList Colunas(std::initializer_list<const char*> nomes) {
    QStringList c;
    for (const char* n : nomes) c << QString::fromLatin1(n);
    return c;
}

// The query gets the address of the update object, so it has to be a member of the holder and not
// a local of the Prepara function.
void Cacheada(db::Query& q, db::UpdateSQL& u) {
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&u);
}

// Shared by all lists here but the certificates, which have captions and a modify key of their
// own.
std::vector<TItemMenu> MenuPadrao() {
    return {{TOperacao::Adiciona, QStringLiteral("Adiciona"), QStringLiteral("Ins")},
            {TOperacao::Modifica, QStringLiteral("Modifica"), QStringLiteral("Enter")},
            {TOperacao::Exclui, QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del")}};
}

// "Ocorrencia" gives B_AdicionaOcorrencia, B_ModificaOcorrencia and B_ExcluiOcorrencia. The order
// add, modify, delete is that of the list's steps, and the form's buttons must bear these names.
std::array<QString, 3> Botoes(const char* sufixo) {
    const QString s = QString::fromLatin1(sufixo);
    return {QStringLiteral("B_Adiciona") + s, QStringLiteral("B_Modifica") + s, QStringLiteral("B_Exclui") + s};
}

// ---- occurrences

const char* const kTiposConsulta[][2] = {{"E", "Serasa"}, {"S", "SCI"},           {"P", "SPC"},
                                         {"Z", "Sefaz"},  {"B", "SCPC Boa Vista"}, {"O", "Outras"}};

void PreparaOcorrencias(TF_Entidade2_Cliente& f, TListasOcorrencias& h) {
    db::Query& q = *f.Q_Ocorrencia;
    // Key, client, USUARIO and ARQUIVO are written by the insert only; a later change does not
    // touch them. ARQUIVO goes in as a fixed expression and not from the row.
    Comandos(h.Upd_Ocorrencia, "TARVO_FIN.OCORRENCIA_CLIENTE", "SEQUENCIAL_OCORRENCIA_CLIENTE",
             Colunas({"SEQUENCIAL_OCORRENCIA_CLIENTE", "CODIGO_CLIENTE", "DATA", "USUARIO", "TIPO_OCORRENCIA",
                      "TIPO_CONSULTA", "HISTORICO", "BV_MOTIVO_OCORRENCIA", "DATA_AGENDA", "ARQUIVO"}),
             Colunas({"DATA", "TIPO_OCORRENCIA", "TIPO_CONSULTA", "HISTORICO", "BV_MOTIVO_OCORRENCIA",
                      "DATA_AGENDA"}),
             {{QStringLiteral("ARQUIVO"), QStringLiteral("''")}});
    Cacheada(q, h.Upd_Ocorrencia);
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "SEQUENCIAL_OCORRENCIA_CLIENTE")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.sq_ocorrencia_cliente")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
        Campo(d, "DATA").SetAsDateTime(U_TARVO::DataHoraServidor());
        // These defaults pass the check in BeforePost: type "O" needs no motive, and 0 stands for
        // none.
        Campo(d, "TIPO_OCORRENCIA").SetAsInteger(0);
        Campo(d, "TIPO_CONSULTA").SetAsString(QStringLiteral("O"));
        Campo(d, "BV_MOTIVO_OCORRENCIA").SetAsInteger(0);
    };
    q.BeforePost = [](db::DataSet& d) {
        // This field and the two descriptions below are in neither statement. They are filled by
        // hand so that the row in the list agrees with what is being posted.
        Campo(d, "HISTORICO_REDUZIDO").SetValue(Campo(d, "HISTORICO").Value());
        const QString tipo = Campo(d, "TIPO_CONSULTA").AsString();
        // A code that is not in the table leaves the description as it was.
        for (const auto& [codigo, texto] : kTiposConsulta)
            if (tipo == QLatin1String(codigo)) Campo(d, "DESC_TIPO_CONSULTA").SetAsString(QString::fromUtf8(texto));
        const int motivo = Campo(d, "BV_MOTIVO_OCORRENCIA").AsInteger();
        // Type "B" is the one that needs a motive, and 0 counts as not informed. The message has
        // already told the user, so the post is stopped by a silent abort.
        if (tipo == u"B") {
            if (motivo == 0) {
                ui::MessageDlg(QStringLiteral("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo "
                                              "Ocorrência deve ser informado."),
                               ui::MsgDlgType::Warning, ui::mbOK);
                SilentAbort();
            }
            // The text the motive combo shows for the code.
            Campo(d, "DESCRICAO_MOTIVO_OCORRENCIA")
                .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV"),
                                              QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA"),
                                              QStringLiteral("CODIGO_MOTIVO_OCORRENCIA"), db::Value(motivo)));
        } else if (motivo > 0) {
            // A motive left over from type "B" is dropped when the type changes: "P" with motive 7
            // is posted with motive 0 and no description.
            Campo(d, "BV_MOTIVO_OCORRENCIA").SetAsInteger(0);
            Campo(d, "DESCRICAO_MOTIVO_OCORRENCIA").Clear();
        }
    };
}

// Reads the current row, so callers first make sure that there is one.
bool Sefaz(TF_Entidade2_Cliente& f) { return Campo(*f.Q_Ocorrencia, "TIPO_CONSULTA").AsString() == u"Z"; }

// One handler for the three commands: the client is written first when its
// postal code and head office pass, whatever that save reports.
void AcaoOcorrencia(TF_Entidade2_Cliente& f, TOperacao op) {
    // The command is refused only when all three buttons exist and are disabled; a missing button
    // counts as enabled.
    const std::array<QString, 3> botoes = Botoes("Ocorrencia");
    bool algum = false;
    for (const QString& nome : botoes)
        if (ui::Control* b = f.Find<ui::Control>(nome); !b || b->Enabled()) algum = true;
    if (!algum) return;
    // Evaluated left to right: the postal code and head office are checked only while the client
    // is being edited, and the save runs only if both pass. A failed check skips the save, but the
    // occurrence command still goes on.
    if (Editando(*f.qryCliente) && f.CEPCadastrado() && f.ValidaCNPJMatriz()) f.GravaCliente();
    db::Query& q = *f.Q_Ocorrencia;
    // A new form for each command. The guard below releases it on every return and on an
    // exception, and does nothing if the form is already gone, since it refers to the guarded
    // pointer itself.
    QPointer<U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>
        detalhe = new U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(f);
    struct Libera {
        QPointer<U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>& d;
        ~Libera() {
            if (d) d->Free();
        }
    } libera{detalhe};
    switch (op) {
        case TOperacao::Adiciona:
            detalhe->memHistorico->SetReadOnly(false);
            detalhe->NovoRegistro(q);
            break;
        case TOperacao::Modifica:
            if (!q.Active() || q.IsEmpty()) return;
            // The history of a "Z" occurrence can be read but not changed. This is set before the
            // record opens, as is the opposite in the add case.
            detalhe->memHistorico->SetReadOnly(Sefaz(f));
            detalhe->AlteraRegistro(q);
            break;
        case TOperacao::Exclui:
            if (!q.Active() || q.IsEmpty()) return;
            // Tested before the question, so the user is not asked to confirm a deletion that
            // would be refused.
            if (Sefaz(f)) {
                ui::MessageDlg(QStringLiteral("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo "
                                              "Ocorrência Sefaz."),
                               ui::MsgDlgType::Error, ui::mbOK);
                return;
            }
            if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation,
                               ui::mbYesNo) != ui::mrYes)
                return;
            // The delete only reaches the cache; GravaJa sends it to the table at once.
            q.Delete();
            GravaJa(q);
            break;
    }
}

// ---- owners

// A share in hundredths, so that the sum of the shares compares exactly.
qint64 Centesimos(double v) { return std::llround(v * 100.0); }

void ValidaDocumento(U_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario& p, db::DataSet& d) {
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    // An open transaction is committed before the checks, so earlier work in it stays even when
    // the document is refused below.
    if (banco.InTransaction()) banco.Commit();
    const QString texto = p.DBEdit3->Text();
    // The length of the typed text decides the kind: 11 characters are checked as a CPF and 14 as
    // a CNPJ. With 12 or 13 it is refused as a CNPJ, with fewer than 11, or none, as a CPF. The
    // check digits are then tested on the field's value.
    const int l = int(texto.length());
    if (l > 11 && l < 14) throw std::runtime_error("CNPJ inválido !");
    if (l < 11) throw std::runtime_error("CPF inválido !");
    if (l == 11) {
        p.CheckCPF1->SetCPF(Campo(d, "CPF").AsString());
        if (!p.CheckCPF1->Valid()) throw std::runtime_error("CPF inválido !");
    } else if (l == 14) {
        p.CheckCGC1->SetCGC(Campo(d, "CPF").AsString());
        if (!p.CheckCGC1->Valid()) throw std::runtime_error("CNPJ inválido !");
    }
}

void ValidaParticipacao(TF_Entidade2_Cliente& f, TListasOcorrencias& h, double novo) {
    // NVL makes the total 0 for a client that has no owners yet.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#4358*/ NVL(SUM(PERCENTUAL), 0) FROM tarvo_fin.cliente_proprietario\n"
        " WHERE codigo_cliente = :codigo_cliente"));
    q->ParamByName(QStringLiteral("codigo_cliente")).SetValue(CodigoCliente(f));
    q->Open();
    // The stored total still includes the old share of the row being edited, so that is taken out
    // before the new one is added. With 60 and 40 stored, changing 40 to 45 gives 10000 - 4000 +
    // 4500 = 10500, which is refused; changing it to 30 gives 9000, which only warns. Exactly
    // 10000 passes without a message.
    const qint64 total = Centesimos(q->Fields(0).AsFloat()) - Centesimos(h.old_percentual) + Centesimos(novo);
    if (total > 10000) throw std::runtime_error("Percentual sobre participação Excede 100%");
    // Less than 100% does not stop the post, as the remaining owners may still be entered one by
    // one.
    if (total < 10000)
        ui::MessageDlg(QStringLiteral("Percentual sobre participação não Excedeu 100%"), ui::MsgDlgType::Warning,
                       ui::mbOK);
}

void PerguntaOutrosClientes(U_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario& p) {
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#4358*/ CODIGO_CLIENTE FROM TARVO_FIN.CLIENTE_PROPRIETARIO WHERE CPF = :CPF"));
    q->ParamByName(QStringLiteral("CPF")).SetAsString(p.DBEdit3->Text());
    q->Open();
    QStringList codigos;
    // Collects the codes for the question below; with none found there is nothing to ask.
    for (q->First(); !q->Eof(); q->Next()) codigos << q->Fields(0).AsString();
    if (codigos.isEmpty()) return;
    const QString pergunta = QStringLiteral("O sócio ") + p.DBEdit2->Text() +
                             QStringLiteral(" é também sócio do(s) seguinte(s) cliente(s): ") +
                             codigos.join(QStringLiteral(", ")) + QStringLiteral(".") +
                             QStringLiteral(" Deseja continuar o Cadastramento do mesmo?");
    // An answer other than Yes throws, which keeps the owner from being posted.
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::Information, ui::mbYesNo) != ui::mrYes) throw std::runtime_error("");
}

U_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario& FormProprietario(TF_Entidade2_Cliente& f) {
    TListasOcorrencias& h = De(f);
    // The form is made on first use and again if it was released meanwhile. De also calls this
    // function, but only once the holder bears its name, so the call to De above finds it and the
    // two do not recurse.
    if (!h.Proprietario)
        h.Proprietario = new U_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario(
            &f, f.dsEntidade2_Proprietario);
    return *h.Proprietario;
}

void PreparaProprietarios(TF_Entidade2_Cliente& f, TListasOcorrencias& h) {
    db::Query& q = *f.Q_Entidade2_Proprietario;
    const QStringList c = Colunas({"ID_CLIENTE_PROPRIETARIO", "CODIGO_CLIENTE", "NOME", "CPF", "PERCENTUAL",
                                   "DATA_ENTRADA"});
    // The insert and the update write the same columns.
    Comandos(h.Upd_Entidade2_Proprietario, "TARVO_FIN.CLIENTE_PROPRIETARIO", "ID_CLIENTE_PROPRIETARIO", c, c);
    Cacheada(q, h.Upd_Entidade2_Proprietario);
    q.AfterOpen = [](db::DataSet& d) { Campo(d, "PERCENTUAL").SetDisplayFormat(QStringLiteral("##0.00")); };
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_CLIENTE_PROPRIETARIO")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_fin.sq_cliente_Proprietario")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
        // The share starts at 0, so an owner entered without one adds nothing to the total.
        Campo(d, "PERCENTUAL").SetAsFloat(0);
    };
    // An exception from the checks leaves this handler and stops the post.
    q.BeforePost = [&f](db::DataSet& d) { VerificaProprietario(f, d); };
}

// ---- dependants, information, certificates

void PreparaDependentes(TF_Entidade2_Cliente& f, TListasOcorrencias& h) {
    db::Query& q = *f.Q_Dependentes;
    const QStringList c = Colunas({"SEQUENCIAL_DEPENDENTES", "CODIGO_CLIENTE", "NOME", "DATA_NASCIMENTO", "SEXO",
                                   "GRAU_PARENTESCO", "RG", "CPF", "INATIVO"});
    // TRUNC drops the time of day in Oracle, so a birth date is stored as a plain date by the
    // insert and the update alike.
    Comandos(h.Upd_Dependentes, "TARVO_FIN.DEPENDENTES", "SEQUENCIAL_DEPENDENTES", c, c,
             {{QStringLiteral("DATA_NASCIMENTO"), QStringLiteral("TRUNC(:DATA_NASCIMENTO)")}});
    Cacheada(q, h.Upd_Dependentes);
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "SEQUENCIAL_DEPENDENTES")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_DEPENDENTES")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
        // Starting values for the record form; 0 in INATIVO makes the new dependant active.
        Campo(d, "SEXO").SetAsString(QStringLiteral("M"));
        Campo(d, "GRAU_PARENTESCO").SetAsInteger(1);
        Campo(d, "INATIVO").SetAsInteger(0);
    };
}

// The supplier list is a query of its own and does not see a change in the information until it is
// reopened.
void ReabreFornecedores(TF_Entidade2_Cliente& f) { Reabre(*f.Q_Entidade2_Fornecedor, "CODIGO_CLIENTE", CodigoCliente(f)); }

void PreparaInformacoes(TF_Entidade2_Cliente& f, TListasOcorrencias& h) {
    db::Query& q = *f.Q_Entidade2_Informacao;
    // Only VALOR can change later. Client, supplier and information type are fixed by the insert,
    // which is why Informacoes locks the key fields when modifying.
    Comandos(h.Upd_Entidade2_Informacao, "TARVO_FIN.CLIENTE_FORNECEDOR", "ID_CLIENTE_FORNECEDOR",
             Colunas({"ID_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE", "CODIGO_FORNECEDOR", "ID_TIPO_INFORMACAO", "VALOR"}),
             Colunas({"VALOR"}));
    Cacheada(q, h.Upd_Entidade2_Informacao);
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_CLIENTE_FORNECEDOR")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_fin.sq_cliente_Fornecedor")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
    };
    // Which values fit depends on the information type, so both fields go to the check. A refused
    // value is reported and the post silently aborted.
    q.BeforePost = [](db::DataSet& d) {
        if (U_Entidade2_Cliente_Informacao::ValorPermitido(Campo(d, "ID_TIPO_INFORMACAO").Value(),
                                                          Campo(d, "VALOR").Value()))
            return;
        ui::MessageDlg(QStringLiteral("Valor inválido para este tipo de informação !"), ui::MsgDlgType::Error,
                       ui::mbOK);
        SilentAbort();
    };
    // The write comes first, so that the reopened supplier list already reads the new state. The
    // cast holds because the handler is only hooked to Q_Entidade2_Informacao, a db::Query.
    const auto grava = [&f](db::DataSet& d) {
        GravaJa(static_cast<db::Query&>(d));
        ReabreFornecedores(f);
    };
    q.AfterPost = grava;
    q.AfterDelete = grava;
}

// A failed certificate check: its warning, the focus on its field, a silent abort.
[[noreturn]] void RecusaCertidao(const char* mensagem, ui::Control* campo) {
    ui::MessageDlg(QString::fromUtf8(mensagem), ui::MsgDlgType::Warning, ui::mbOK);
    // The focus moves only if there is a field, it does not have the focus yet and it can take it.
    if (campo && !campo->Widget()->hasFocus() && campo->CanFocus()) campo->SetFocus();
    SilentAbort();
}

void PreparaCertidoes(TF_Entidade2_Cliente& f, TListasOcorrencias& h) {
    db::Query& q = *f.qryCND;
    const QStringList c = Colunas({"ID_CLIENTE_CND", "CODIGO_CLIENTE", "NUMERO", "PROTOCOLO", "DATA_VALIDADE"});
    // Only the insert from here stays in use; the update and the delete are replaced below.
    Comandos(h.Upd_CND, "TARVO_FIN.CLIENTE_CND", "ID_CLIENTE_CND", c, c);
    // The row is found by the old values of all its columns.
    QStringList onde;
    // Gives "ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE" and so
    // on, so a row that someone else has changed meanwhile is not matched. In SQL an equals test
    // does not match a null; BeforePost requires number, protocol and date.
    for (const QString& coluna : c) onde << coluna + QStringLiteral(" = :OLD_") + coluna;
    const QString where = QStringLiteral("\nWHERE ") + onde.join(QStringLiteral("\n  AND "));
    QStringList sets;
    for (const QString& coluna : c) sets << coluna + QStringLiteral(" = :") + coluna;
    h.Upd_CND.ModifySQL().SetText(QStringLiteral("UPDATE /*PRG#4358*/ TARVO_FIN.CLIENTE_CND SET\n  ") +
                                  sets.join(QStringLiteral(",\n  ")) + where);
    h.Upd_CND.DeleteSQL().SetText(QStringLiteral("DELETE /*PRG#4358*/ FROM TARVO_FIN.CLIENTE_CND") + where);
    Cacheada(q, h.Upd_CND);
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_CLIENTE_CND").SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_CLIENTE_CND")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
        // Proposes a validity of 30 days from the server's date, at midnight: on 10 March it gives
        // 9 April.
        Campo(d, "DATA_VALIDADE").SetAsDateTime(QDateTime(U_TARVO::DataHoraServidor().date().addDays(30), QTime(0, 0)));
    };
    q.BeforePost = [&h](db::DataSet& d) {
        // Null while the record form does not exist; the checks still refuse the row then, but
        // have no field to focus.
        U_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND* cnd = h.CND;
        // Number, protocol and date are checked in this order and the first failure ends the post,
        // so the user sees one message at a time. Blanks alone count as empty.
        if (Campo(d, "NUMERO").AsString().trimmed().isEmpty())
            RecusaCertidao("ATENÇÃO! É necessário informar o Número da CND, por favor verifique.",
                           cnd ? cnd->edtNumero : nullptr);
        if (Campo(d, "PROTOCOLO").AsString().trimmed().isEmpty())
            RecusaCertidao("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.",
                           cnd ? cnd->edtProtocolo : nullptr);
        const db::Field& validade = Campo(d, "DATA_VALIDADE");
        // 30 December 1899 is day zero of the TDateTime calendar, so a date left at zero counts as
        // not informed, just like a null.
        if (validade.IsNull() || validade.AsDateTime().date() <= QDate(1899, 12, 30))
            RecusaCertidao("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.",
                           cnd ? cnd->edtDataValidade : nullptr);
    };
}


}  // namespace

// Only statements and events are set here. The record forms are made by De afterwards, because
// making the owner form looks up the holder, which must be complete by then.
TListasOcorrencias::TListasOcorrencias(TF_Entidade2_Cliente& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("ListasOcorrencias"));
    // Made only if the form does not have the component yet.
    if (!form.CheckCPF1) form.CheckCPF1 = new ui::TCheckCPF(&form, QStringLiteral("CheckCPF1"));
    PreparaOcorrencias(form, *this);
    PreparaProprietarios(form, *this);
    PreparaDependentes(form, *this);
    PreparaInformacoes(form, *this);
    PreparaCertidoes(form, *this);
}

TListasOcorrencias::~TListasOcorrencias() {
    // Guarded pointers are used because some of these forms belong to the client form: one that is
    // already gone, or goes while another is released, reads as null and is skipped.
    for (QPointer<ui::Form> f : std::initializer_list<QPointer<ui::Form>>{Dependente.data(), Proprietario.data(),
                                                                          Informacao.data(), CND.data()})
        if (f) f->Free();
}

TListasOcorrencias& De(TF_Entidade2_Cliente& form) {
    if (auto* h = form.findChild<TListasOcorrencias*>(QStringLiteral("ListasOcorrencias"), Qt::FindDirectChildrenOnly))
        return *h;
    // The constructor makes the holder a named child of the form, so calls to De made while the
    // record forms are created find it instead of making a second one.
    auto* h = new TListasOcorrencias(form);
    h->Dependente = new U_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente(form);
    h->Informacao = new U_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao(form);
    h->CND = new U_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(&form, form.dsCND);
    FormProprietario(form);
    return *h;
}

void VerificaProprietario(TF_Entidade2_Cliente& f, db::DataSet& d) {
    TListasOcorrencias& h = De(f);
    auto& p = FormProprietario(f);
    // The two settings work independently: this one turns on the document check, while the checks
    // below run only with the credit approval at 1.
    if (Configuracao("validar_cnpj_cpf") == 1) ValidaDocumento(p, d);
    if (Configuracao("APROVACAO_LIMITE_CREDITO") != 1) return;
    const QString proprio =
        U_Entidade2_Detalhe::F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    // A client cannot be its own owner: the number is compared with the CPF_CNPJ of the entity
    // open in the detail form.
    if (Campo(d, "CPF").AsString() == proprio) throw std::runtime_error("CPF/CNPJ Inválido !");
    // The new share comes from the record form, not from the data set. The question about other
    // clients comes last, so it is asked only once the share has been accepted.
    ValidaParticipacao(f, h, p.percentual);
    PerguntaOutrosClientes(p);
}

TLista Ocorrencias(TF_Entidade2_Cliente& f) {
    // Called for its effect only: it puts the query's statements and events in place.
    De(f);
    TLista l{.nome = QStringLiteral("Ocorrencias"), .consulta = f.Q_Ocorrencia.get(),
             .grade = QStringLiteral("grdOcorrencia"), .botoes = Botoes("Ocorrencia")};
    // The operation doubles as the step's index, so its values must follow the order add, modify,
    // delete. It is captured by value because the loop variable is gone when the step runs.
    for (TOperacao op : {TOperacao::Adiciona, TOperacao::Modifica, TOperacao::Exclui})
        l.passos[std::size_t(op)] = {.portao = false, .propria = [&f, op] { AcaoOcorrencia(f, op); }};
    l.menu = MenuPadrao();
    l.duploClique = TDuploClique::ModificaHabilitado;
    return l;
}

TLista Proprietarios(TF_Entidade2_Cliente& f) {
    TListasOcorrencias& h = De(f);
    TLista l{.nome = QStringLiteral("Proprietarios"), .consulta = f.Q_Entidade2_Proprietario.get(),
             .grade = QStringLiteral("grdProprietario"), .botoes = Botoes("Proprietario")};
    l.passos[0] = {.portao = false, .gravacao = TGravacao::Para, .propria = [&f, &h] {
                       // A new owner has no stored share, so nothing is to be taken out of the
                       // total in ValidaParticipacao.
                       h.old_percentual = 0;
                       FormProprietario(f).NovoRegistro(*f.Q_Entidade2_Proprietario);
                       // Without a registration type the credit lists are left alone; otherwise
                       // both are reopened to show what the database now holds for the client.
                       if (Campo(*f.qryCliente, "ID_TIPO_CADASTRO").IsNull()) return;
                       Reabre(*f.Q_Limite, "CLIENTE", CodigoCliente(f));
                       Reabre(*f.Q_Documentacao, "CLIENTE", CodigoCliente(f));
                   }};
    l.passos[1] = {.portao = false, .propria = [&f, &h] {
                       db::Query& q = *f.Q_Entidade2_Proprietario;
                       if (!q.Active() || q.IsEmpty()) return;
                       // Taken before the form opens, while the field still holds the stored
                       // share: if 40 is changed to 30, the check has to subtract 40.
                       h.old_percentual = Campo(q, "PERCENTUAL").AsFloat();
                       FormProprietario(f).AlteraRegistro(q);
                   }};
    // No step of its own here: the delete is left to the common list code.
    l.passos[2] = {.portao = false};
    l.subFormulario = {.permanente = [&f] { return static_cast<ui::Form*>(&FormProprietario(f)); }};
    l.menu = MenuPadrao();
    l.duploClique = TDuploClique::ModificaHabilitado;
    l.ordenaPorTitulo = true;
    return l;
}

TLista Dependentes(TF_Entidade2_Cliente& f) {
    TListasOcorrencias& h = De(f);
    TLista l{.nome = QStringLiteral("Dependentes"), .consulta = f.Q_Dependentes.get(),
             .grade = QStringLiteral("grdDependentes"), .botoes = Botoes("Dependente")};
    // Only the modify step is replaced, to do nothing when there is no row.
    l.passos[1] = {.propria = [&f, &h] {
                       db::Query& q = *f.Q_Dependentes;
                       if (q.Active() && !q.IsEmpty()) h.Dependente->AlteraRegistro(q);
                   }};
    // The pointer is read when the function is called, not when the list is built.
    l.subFormulario = {.permanente = [&h] { return static_cast<ui::Form*>(h.Dependente.data()); }};
    l.menu = MenuPadrao();
    l.duploClique = TDuploClique::ModificaHabilitado;
    return l;
}

TLista Informacoes(TF_Entidade2_Cliente& f) {
    TListasOcorrencias& h = De(f);
    TLista l{.nome = QStringLiteral("Informacoes"), .consulta = f.Q_Entidade2_Informacao.get(),
             .grade = QStringLiteral("grdInformacao"), .botoes = Botoes("Informacao")};
    l.passos[0] = {.propria = [&f, &h] {
                       // Supplier and information type can be chosen only for a new row.
                       h.Informacao->HabilitaChaves(true);
                       h.Informacao->NovoRegistro(*f.Q_Entidade2_Informacao);
                   }};
    l.passos[1] = {.propria = [&f, &h] {
                       db::Query& q = *f.Q_Entidade2_Informacao;
                       if (!q.Active() || q.IsEmpty()) return;
                       // The update statement writes VALOR alone, so a key changed here would show
                       // on screen without being saved.
                       h.Informacao->HabilitaChaves(false);
                       h.Informacao->AlteraRegistro(q);
                   }};
    l.subFormulario = {.permanente = [&h] { return static_cast<ui::Form*>(h.Informacao.data()); }};
    l.menu = MenuPadrao();
    l.duploClique = TDuploClique::ModificaHabilitado;
    l.ordenaPorTitulo = true;
    return l;
}

TLista Certidoes(TF_Entidade2_Cliente& f) {
    TListasOcorrencias& h = De(f);
    TLista l{.nome = QStringLiteral("CND"), .consulta = f.qryCND.get(), .grade = QStringLiteral("grdCND"),
             .botoes = Botoes("CND")};
    // Sets one member on all three steps. The steps below therefore assign only `propria`; giving
    // them a whole new value in braces would reset this one.
    for (auto& p : l.passos) p.gravacao = TGravacao::Para;
    l.passos[1].propria = [&f, &h] {
        if (f.qryCND->Active() && !f.qryCND->IsEmpty()) h.CND->AlteraRegistro(*f.qryCND);
    };
    l.passos[2].propria = [&f, &h] {
        if (f.qryCND->Active() && !f.qryCND->IsEmpty()) h.CND->ExcluiRegistro(*f.qryCND, true, 0);
    };
    l.subFormulario = {.permanente = [&h] { return static_cast<ui::Form*>(h.CND.data()); }};
    // Differs from MenuPadrao in the caption accelerators and in Alt+Enter for modify.
    l.menu = {{TOperacao::Adiciona, QStringLiteral("&Adiciona"), QStringLiteral("Ins")},
              {TOperacao::Modifica, QStringLiteral("&Modifica"), QStringLiteral("Alt+Enter")},
              {TOperacao::Exclui, QStringLiteral("&Exclui"), QStringLiteral("Ctrl+Del")}};
    l.menuDireto = true;
    l.duploClique = TDuploClique::ModificaComLinhas;
    return l;
}

// A button the form does not have is skipped.
void LigaBotoes(TF_Entidade2_Cliente& f) {
    if (auto* b = f.Find<ui::Control>(QStringLiteral("B_AbrirAnexo")))
        b->OnClick = [&f](QObject*) { AbreAnexoOcorrencia(f); };
    if (auto* b = f.Find<ui::Control>(QStringLiteral("B_AnexarArquivo")))
        b->OnClick = [&f](QObject*) {
            // Made anew for each click and without an owner, so the guard releases it after the
            // dialog closes, also when an exception ends it.
            QPointer<U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo> anexos =
                new U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(nullptr, f);
            struct Libera {
                QPointer<U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo>& a;
                ~Libera() {
                    if (a) a->Free();
                }
            } libera{anexos};
            anexos->ShowModal();
        };
}

void AbreAnexoOcorrencia(TF_Entidade2_Cliente& f) {
    db::Query& o = *f.Q_Ocorrencia;
    if (!o.Active() || o.IsEmpty()) return;
    // The attachment is fetched by the occurrence's key only when it is to be opened.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#4358*/ NOME_ARQUIVO, ARQUIVO, ARQUIVO_OCORRENCIA FROM TARVO_FIN.OCORRENCIA_CLIENTE\n"
        " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL_OCORRENCIA_CLIENTE"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"))
        .SetValue(Campo(o, "SEQUENCIAL_OCORRENCIA_CLIENTE").Value());
    q->Open();
    // The file name decides whether there is an attachment: a row that no longer exists and a row
    // without a name give the same message.
    const QString nome = q->IsEmpty() ? QString() : Campo(*q, "NOME_ARQUIVO").AsString();
    if (nome.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há aquivo em anexo! Verifique."), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    const db::Field& bytes = Campo(*q, "ARQUIVO_OCORRENCIA");
    // The bytes in ARQUIVO_OCORRENCIA take precedence; only when they are null is the text in
    // ARQUIVO used, as UTF-8.
    AbreNoDesktop(nome, bytes.IsNull() ? Campo(*q, "ARQUIVO").AsString().toUtf8() : bytes.AsBytes());
}

// Pairs of caption and pattern, here with the same text, so each extension is a separate choice.
QString FiltroArquivos() { return QStringLiteral("*.txt|*.txt|*.pdf|*.pdf|*.doc|*.doc|*.xls|*.xls"); }

// A file that cannot be opened throws with its path and the system's reason, so it is not mistaken
// for an empty file, which gives an empty array. The whole content is held in memory.
QByteArray LeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    return arquivo.readAll();
}

QString AbreNoDesktop(const QString& nomeGuardado, const QByteArray& conteudo) {
    // One folder object serves all calls and lives until the program ends, so it is not destroyed
    // while another program still has the file open.
    static U_PastaTrabalho::TPastaTrabalho pasta(QStringLiteral("tarvo-anexos"));
    // A stored name that leaves no base name is refused before anything is written, and the empty
    // result tells the caller that nothing was opened.
    if (U_PastaTrabalho::NomeBase(nomeGuardado).isEmpty()) {
        ui::MessageDlg(QStringLiteral("O nome do arquivo anexo \"%1\" não é válido; o arquivo não foi aberto.")
                           .arg(nomeGuardado),
                       ui::MsgDlgType::Error, ui::mbOK);
        return {};
    }
    // The file is opened by the path GravaArquivo returns, not by the stored name.
    const QString caminho = pasta.GravaArquivo(nomeGuardado, conteudo);
    sys::OpenWithDesktop(QUrl::fromLocalFile(caminho));
    return caminho;
}

}  // namespace U_Entidade2_Cliente_ListasOcorrencias
