/*
 * Sets up the client form's preference lists and its shipping label layout field: which query,
 * grid and buttons a list has, how its new rows are filled, what is checked before a post and when
 * changes reach the database. Registra starts it: it creates the state object owned by the form,
 * attaches handlers to the form's queries and registers one TLista per list. From then on control
 * arrives through those handlers and the list steps, which run searches, checks and writes.
 * Prepara has to run before MaisPadroes on the same query, because it replaces the after-insert
 * handler that MaisPadroes wraps.
 */
#include "entities/U_Entidade2_Cliente_ListasPreferencias.h"

#include <QPointer>
#include <cstdint>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_ClienteCateg.h"
#include "entities/U_Entidade2_ClienteLinha.h"
#include "entities/U_Entidade2_Cliente_Detalhe_Especie_Cobranca.h"
#include "entities/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Params.h"
#include "platform/db/UpdateSQL.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_ListasPreferencias {

using U_Entidade2_Cliente_Listas::TDuploClique;
using U_Entidade2_Cliente_Listas::TGravacao;
using U_Entidade2_Cliente_Listas::TLista;
using U_Entidade2_Cliente_Listas::TOperacao;

namespace {

// Message texts hold accented letters and are read as UTF-8; the column and component names below
// are plain ASCII, so Latin-1 is enough for them.
QString U(const char* s) { return QString::fromUtf8(s); }

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// A row being inserted counts as editing too; callers that care only about a new client test for
// Insert themselves.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

db::Value CodigoCliente(TF_Entidade2_Cliente& f) { return Campo(*f.qryCliente, "CODIGO_CLIENTE").Value(); }

// Drops the fraction on the way to a 64-bit integer, so 12.0 is bound as 12. Null stays null
// instead of turning into 0, which would look like a real code.
db::Value Inteiro(const db::Value& v) { return v.IsNull() ? db::Value() : db::Value(std::int64_t(v.AsFloat())); }

// Written through the list's own statement right after the post or delete.
void GravaJa(db::Query& q) {
    // The queries set up by Prepara cache their updates, so a post or delete alone stays in the
    // query. ApplyUpdates sends the pending changes through the update object's statements, and
    // CommitUpdates then closes that batch.
    q.ApplyUpdates();
    q.CommitUpdates();
}

void Erro(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }
void Aviso(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

bool Confirma(const char* pergunta) {
    return ui::MessageDlg(U(pergunta), ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes;
}

// On Yes to the question the current row is deleted and written at once.
void ExcluiJa(db::Query& q, const char* pergunta = "Deseja excluir registro?") {
    // The tests run from left to right, so the question appears only when there is a row to
    // delete. A closed or empty list ends quietly, as does an answer other than Yes.
    if (!q.Active() || q.IsEmpty() || !Confirma(pergunta)) return;
    q.Delete();
    GravaJa(q);
}

// A list's statements: the insert and modify columns (the first is the key) of
// its own table.
struct TTabela {
    const char* nome;
    // Must not be empty: Configura and Prepara both take the first entry as the key column.
    std::vector<const char*> insere;
    std::vector<const char*> altera;  // empty: the list modifies nothing
};

QString Coluna(const char* c) { return QString::fromLatin1(c); }

// Builds the three statements from the column lists, with parameters named after their columns.
// For kCNAEs the insert lists ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE with the values
// :ID_CNAE_CLIENTE, :CODIGO_CLIENTE, :ID_CNAE, and the delete ends in WHERE ID_CNAE_CLIENTE =
// :OLD_ID_CNAE_CLIENTE.
void Configura(db::UpdateSQL& u, const TTabela& t) {
    QStringList colunas, valores, sets;
    for (const char* c : t.insere) {
        colunas << Coluna(c);
        valores << QLatin1Char(':') + Coluna(c);
    }
    for (const char* c : t.altera) sets << Coluna(c) + QStringLiteral(" = :") + Coluna(c);
    const QString tabela = QString::fromLatin1(t.nome);
    const QString chave = Coluna(t.insere.front());
    // The row is found by the key's old value, because several tables also list the key among the
    // columns they set, and there :KEY stands for the new value.
    const QString onde = QStringLiteral("\n WHERE ") + chave + QStringLiteral(" = :OLD_") + chave;
    u.InsertSQL().SetText(QStringLiteral("INSERT /*PRG#4358*/ INTO %1\n  (%2)\nVALUES\n  (%3)")
                              .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // With no modify columns an UPDATE would have an empty SET clause, so the modify statement is
    // left unset.
    if (!sets.isEmpty())
        u.ModifySQL().SetText(QStringLiteral("UPDATE /*PRG#4358*/ %1\n   SET ").arg(tabela) +
                              sets.join(QStringLiteral(",\n       ")) + onde);
    u.DeleteSQL().SetText(QStringLiteral("DELETE /*PRG#4358*/ FROM %1").arg(tabela) + onde);
}

// DESCRICAO_PADRAO, which the before-post step fills, is absent here: it is text for display and
// is not written to the table.
const TTabela kEspecies = {"TARVO_FIN.ESPECIE_COBRANCA_CLIENTE",
                           {"ID_ESPECIE_COBRANCA_CLIENTE", "CODIGO_CLIENTE", "ID_ESPECIE_COBRANCA", "PADRAO"},
                           {"ID_ESPECIE_COBRANCA", "PADRAO"}};
const TTabela kInstrucoes = {"TARVO_FIN.INSTRUCAO_CLIENTE",
                             {"ID_INSTRUCAO_CLIENTE", "CODIGO_CLIENTE", "CODIGO_INSTRUCAO_COBRANCA", "COMPLEMENTO"},
                             {"CODIGO_INSTRUCAO_COBRANCA", "COMPLEMENTO"}};
const TTabela kLinhas = {"TARVO_VEN.LINHA_CLIENTE",
                         {"ID_LINHA_CLIENTE", "SEQUENCIAL_LINHA", "CODIGO_CLIENTE", "LIMITE_DATA_PRODUCAO"},
                         {"ID_LINHA_CLIENTE", "SEQUENCIAL_LINHA", "CODIGO_CLIENTE", "LIMITE_DATA_PRODUCAO"}};
// Only the inspection number can be modified. The client and the product line of a restriction are
// fixed when the row is inserted.
const TTabela kRestricoes = {"TARVO_VEN.RESTRICAO_SIF_CLIENTE",
                             {"ID_RESTRICAO_SIF_CLIENTE", "CODIGO_CLIENTE", "CODIGO_SIF", "ID_LINHA_CLIENTE"},
                             {"CODIGO_SIF"}};
const TTabela kEtiquetas = {"TARVO_FIN.CLIENTE_ETIQUETA",
                            {"ID_CLIENTE_ETIQUETA", "CODIGO_CLIENTE", "ID_LAYOUT_EXP"},
                            {"CODIGO_CLIENTE", "ID_LAYOUT_EXP"}};
// DEFAULT is a reserved word in Oracle, so the column name carries its own double quotes, which
// also end up in the parameter name. The dataset's field is addressed without them.
const TTabela kCategorias = {
    "TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE",
    {"ID_CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", "SEQUENCIAL_CATEGORIA_PEDIDO", "\"DEFAULT\""},
    {"ID_CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", "SEQUENCIAL_CATEGORIA_PEDIDO", "\"DEFAULT\""}};
const TTabela kTabelas = {"TARVO_FIN.CLIENTE_TABELA_PRECO",
                          {"ID_CLIENTE_TABELA_PRECO", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "PADRAO"},
                          {"ID_CLIENTE_TABELA_PRECO", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "PADRAO"}};
const TTabela kCNAEs = {"TARVO_VEN.CNAE_CLIENTE", {"ID_CNAE_CLIENTE", "CODIGO_CLIENTE", "ID_CNAE"}, {}};

// What the lists keep beside the form's queries: their update objects and the
// categories' record form while one is open.
class TEstado : public QObject {
public:
    // Being a child of the form, this object is deleted with it. The queries are given the
    // addresses of the update objects below, so it has to stay alive as long as they may apply
    // changes.
    explicit TEstado(QObject* dono) : QObject(dono) { setObjectName(QStringLiteral("ListasPreferencias")); }
    db::UpdateSQL Upd_Especie_Cobranca{QStringLiteral("Upd_Especie_Cobranca")};
    db::UpdateSQL Upd_Instrucao_Cliente{QStringLiteral("Upd_Instrucao_Cliente")};
    db::UpdateSQL Upd_Cliente_Linha{QStringLiteral("Upd_Cliente_Linha")};
    db::UpdateSQL Upd_RestricaoSIFCliente{QStringLiteral("Upd_RestricaoSIFCliente")};
    db::UpdateSQL Upd_Modelo_Etiqueta{QStringLiteral("Upd_Modelo_Etiqueta")};
    db::UpdateSQL Upd_Categoria_Pedido_Cliente{QStringLiteral("Upd_Categoria_Pedido_Cliente")};
    db::UpdateSQL Upd_TabelaPreco{QStringLiteral("Upd_TabelaPreco")};
    db::UpdateSQL Upd_CNAECliente{QStringLiteral("Upd_CNAECliente")};
    // Turns null by itself when the record form is destroyed, so the before-post check can tell
    // whether there is a field to move the focus to.
    QPointer<U_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg> categoria;
};

// The list's update object, and its new rows' key from the sequence with the
// client's code.
void Prepara(TF_Entidade2_Cliente& f, db::Query& q, db::UpdateSQL& u, const TTabela& t, const char* sequencia) {
    Configura(u, t);
    q.SetCachedUpdates(true);
    // The query receives the address and not a copy, so `u` must be a member of something
    // long-lived; here it belongs to TEstado.
    q.SetUpdateObject(&u);
    const QString chave = Coluna(t.insere.front());
    // The handler runs long after this call has returned, so the key and sequence names are copied
    // into it, while the form is held by reference. The client's code is read at the moment of the
    // insert, which ties the new row to the client then loaded.
    q.AfterInsert = [&f, chave, seq = QString::fromLatin1(sequencia)](db::DataSet& d) {
        d.FieldByName(chave).SetAsFloat(U_TARVO::ProximoSequencial(seq));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
    };
}

// The same after-insert step followed by more defaults.
void MaisPadroes(db::Query& q, std::function<void(db::DataSet&)> padroes) {
    // The capture takes the old handler before the assignment replaces it. The old one runs first,
    // so the extra defaults find the key and the client's code already filled. It is called
    // without a test, so a handler must already be set.
    q.AfterInsert = [antes = q.AfterInsert, padroes = std::move(padroes)](db::DataSet& d) {
        antes(d);
        padroes(d);
    };
}

// ---- Billing kinds -------------------------------------------------------

void EspecieAntesDePostar(db::DataSet& d) {
    db::Field& padrao = Campo(d, "PADRAO");
    // Only a non-null 1 counts as default. Null or another number is stored as 0 by the next line,
    // so the column ends up holding 0 or 1.
    const bool eh = padrao.AsInteger() == 1 && !padrao.IsNull();
    if (!eh) padrao.SetAsInteger(0);
    Campo(d, "DESCRICAO_PADRAO").SetAsString(eh ? QStringLiteral("Sim") : QStringLiteral("Não"));
    db::Query k(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    k.SQL().SetText(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO, PERMITE_PADRAO FROM TARVO_FIN.ESPECIE_COBRANCA "
                                   "WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    k.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(Campo(d, "ID_ESPECIE_COBRANCA").Value());
    k.Open();
    // The post is refused only if the kind exists, the row is marked as default and PERMITE_PADRAO
    // is an explicit 0. A null PERMITE_PADRAO lets it through, as does a row that is not the
    // default.
    if (k.IsEmpty() || !eh || k.Fields(1).AsInteger() != 0 || k.Fields(1).IsNull()) return;
    Erro(U("A Espécie de cobrança ") + Campo(d, "ID_ESPECIE_COBRANCA").AsString() + QStringLiteral(" - ") +
         k.Fields(0).AsString() + U(", não possui permissão para ser utilizada como padrão! Por favor, verifique!"));
    // Raised inside the before-post handler, this stops the post, and the message above has
    // already told the user why.
    SilentAbort();
}

// At most one default kind: a second one is refused and the row stays in editing.
void EspecieDepoisDePostar(db::Query& q) {
    // The scan below moves the cursor, so the kind just posted is remembered in order to come back
    // to its row.
    const db::Value especie = Campo(q, "ID_ESPECIE_COBRANCA").Value();
    int padroes = 0;
    bool falhou = false;
    // Counts over the rows in the query, which include the one just posted. With PADRAO 1, 0, 1
    // the third row brings the count to 2, the warning is shown once and the scan stops.
    for (q.First(); !q.Eof(); q.Next()) {
        if (Campo(q, "PADRAO").AsInteger() == 1) ++padroes;
        if (padroes > 1) {
            Aviso(U("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor verifique."));
            falhou = true;
            break;
        }
    }
    // Must come before Edit below, otherwise the row reopened for correction would be the one
    // where the scan stopped.
    q.Locate(QStringLiteral("ID_ESPECIE_COBRANCA"), especie);
    if (!falhou) return;
    q.Edit();
    SilentAbort();
}

// An empty name (a list without that command) or a control the form does not have is passed over.
// If no enabled button is found the answer is true, and AcaoCobranca then does nothing.
bool TodosDesabilitados(TF_Entidade2_Cliente& f, const TLista& l) {
    for (const QString& nome : l.botoes) {
        auto* b = nome.isEmpty() ? nullptr : f.Find<ui::Control>(nome);
        if (b && b->Enabled()) return false;
    }
    return true;
}

// The billing kinds' save before an action: with a registered billing postal
// code (or for a foreign entity's new client) after the head-office check.
bool GravaAntesDaEspecie(TF_Entidade2_Cliente& f) {
    db::Query& c = *f.qryCliente;
    if (!Editando(c)) return true;
    // The detail form is reached through a global pointer that may be null; in that case the
    // entity is not treated as foreign.
    const bool exterior = U_Entidade2_Detalhe::F_Entidade2_Detalhe &&
                          U_Entidade2_Detalhe::F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("TIPO_ENTIDADE"))
                                  .AsString() == u"E";
    // For a foreign entity the postal code is waived only while its client is being inserted. In
    // both cases the head-office check has to pass before the save is tried.
    if (f.CEPCadastrado() || (exterior && c.State() == db::DataSetState::Insert))
        if (f.ValidaCNPJMatriz()) f.GravaCliente();
    // A save can take the client row out of editing, so it is put back. The function returns true
    // on both of its paths, so a save that did not happen does not stop the action;
    // GravaAntesDaInstrucao differs in this.
    if (!Editando(c)) c.Edit();
    return true;
}

// The billing instructions' save before an action; the action ends when it fails.
bool GravaAntesDaInstrucao(TF_Entidade2_Cliente& f) {
    db::Query& c = *f.qryCliente;
    // A client that is not being edited has nothing to save and counts as saved. Otherwise the
    // result of the save decides whether the action goes on.
    const bool gravou = !Editando(c) || f.GravaCliente();
    // Done whether or not the save worked, so the client form is left in editing in both cases.
    if (!Editando(c)) c.Edit();
    return gravou;
}

// The record form of one action, released after it.
template <class T, class Uso>
void ComFormulario(T* criado, Uso uso) {
    // Release happens in a destructor, so the form is freed even when `uso` leaves by an exception
    // such as a silent abort. The QPointer covers a form that was already destroyed during its
    // use: it is null by then and is not freed twice.
    QPointer<T> f = criado;
    struct Libera {
        QPointer<T>& f;
        ~Libera() {
            if (f) f->Free();
        }
    } libera{f};
    uso(*f);
}

template <class T>
void NoRegistro(T& d, TOperacao op, db::Query& q) {
    // An addition needs no current row. Modifying does, so on a closed or empty query it ends
    // without opening the record.
    if (op == TOperacao::Adiciona) d.NovoRegistro(q);
    else if (q.Active() && !q.IsEmpty()) d.AlteraRegistro(q);
}

std::vector<U_Entidade2_Cliente_Listas::TItemMenu> Menu(bool modifica = true) {
    // Lists whose "Modifica" button name is cleared pass false, so the menu does not offer a
    // command they lack.
    std::vector<U_Entidade2_Cliente_Listas::TItemMenu> m = {{TOperacao::Adiciona, QStringLiteral("Adiciona")}};
    if (modifica) m.push_back({TOperacao::Modifica, QStringLiteral("Modifica")});
    m.push_back({TOperacao::Exclui, QStringLiteral("Exclui")});
    return m;
}

TLista Lista(const char* nome, db::Query* q, const char* grade, const char* botao) {
    // The suffix completes the three button names: "Especie" gives B_AdicionaEspecie,
    // B_ModificaEspecie and B_ExcluiEspecie. Their order is add, modify, delete, the same as the
    // indexes 0, 1 and 2 used for `passos`.
    const QString b = QString::fromLatin1(botao);
    return {.nome = QString::fromLatin1(nome), .consulta = q, .grade = QString::fromLatin1(grade),
            .botoes = {QStringLiteral("B_Adiciona") + b, QStringLiteral("B_Modifica") + b, QStringLiteral("B_Exclui") + b}};
}

// The billing lists' one handler of their three commands: nothing while all
// three buttons are off; the list's own save first; "Exclui" asks and deletes
// here, "Adiciona" and "Modifica" go to the list's record form made for the
// action (owned by the client form).
template <class T>
void AcaoCobranca(TF_Entidade2_Cliente& f, const TLista& l, db::DataSource& fonte, bool (*gravaAntes)(TF_Entidade2_Cliente&),
                  TOperacao op) {
    // The buttons are tested before the save, so a command on a disabled list does not store the
    // client as a side effect.
    if (TodosDesabilitados(f, l) || !gravaAntes(f)) return;
    db::Query& q = *l.consulta;
    if (op == TOperacao::Exclui) return ExcluiJa(q);
    ComFormulario(new T(fonte, &f), [&](T& d) { NoRegistro(d, op, q); });
}

template <class T>
TLista Cobranca(TF_Entidade2_Cliente& f, TLista l, db::DataSource& fonte, bool (*gravaAntes)(TF_Entidade2_Cliente&)) {
    // The three commands get the same handler, differing only in `op`. It keeps the list's name
    // and not the TLista, which is a local value here, and looks the list up when the command
    // runs; the list must therefore be registered under that same name.
    for (TOperacao op : {TOperacao::Adiciona, TOperacao::Modifica, TOperacao::Exclui})
        l.passos[std::size_t(op)] = {.portao = false, .propria = [&f, &fonte, gravaAntes, op, nome = l.nome] {
                                         AcaoCobranca<T>(f, *f.Listas->Lista(nome), fonte, gravaAntes, op);
                                     }};
    l.menu = Menu();
    l.duploClique = TDuploClique::ModificaHabilitado;
    return l;
}

TLista Especies(TF_Entidade2_Cliente& f) {
    return Cobranca<U_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca>(
        f, Lista("EspeciesCobranca", f.Q_Especie_Cobranca.get(), "grdEspecieCobranca", "Especie"), f.dsEspecie_Cobranca,
        GravaAntesDaEspecie);
}

// ---- Billing instructions ------------------------------------------------

TLista Instrucoes(TF_Entidade2_Cliente& f) {
    return Cobranca<U_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca>(
        f, Lista("InstrucoesCobranca", f.Q_Instrucao_Cliente.get(), "grdInstrucaoCliente", "Instrucao"),
        f.dsInstrucao_Cliente, GravaAntesDaInstrucao);
}

// ---- Product lines and their refused inspection numbers ------------------

void PreparaLinhas(TF_Entidade2_Cliente& f, TEstado& e) {
    Prepara(f, *f.Q_Cliente_Linha, e.Upd_Cliente_Linha, kLinhas, "TARVO_VEN.SQ_LINHA_CLIENTE");
    // The row is identified on screen by CODIGO_LINHA, but the table stores SEQUENCIAL_LINHA, so
    // the code is translated before the post.
    f.Q_Cliente_Linha->BeforePost = [](db::DataSet& d) {
        const db::Value sequencial =
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_ven.linha"), QStringLiteral("sequencial_linha"),
                                QStringLiteral("Codigo_linha"), Campo(d, "CODIGO_LINHA").Value());
        if (!sequencial.IsNull()) Campo(d, "SEQUENCIAL_LINHA").SetValue(sequencial);
    };
    db::Query& r = *f.Q_RestricaoSIFCliente;
    Prepara(f, r, e.Upd_RestricaoSIFCliente, kRestricoes, "TARVO_VEN.SQ_RESTRICAO_SIF_CLIENTE");
    // A new restriction belongs to the product line that is current at the moment of the insert,
    // so the cursor of the lines query decides its parent.
    MaisPadroes(r, [&f](db::DataSet& d) {
        Campo(d, "ID_LINHA_CLIENTE").SetValue(Campo(*f.Q_Cliente_Linha, "ID_LINHA_CLIENTE").Value());
    });
    r.BeforePost = [](db::DataSet& d) {
        // A number made only of spaces counts as missing.
        if (!Campo(d, "CODIGO_SIF").AsString().trimmed().isEmpty()) return;
        Erro(U("Atenção! É necessário informar o Código SIF."));
        SilentAbort();
    };
    // Restrictions are written as soon as they are posted, without waiting for a save of the
    // product line or the client.
    r.AfterPost = [&r](db::DataSet&) { GravaJa(r); };
}

TLista Linhas(TF_Entidade2_Cliente& f) {
    TLista l = Lista("LinhasProduto", f.Q_Cliente_Linha.get(), "grdClienteLinha", "Linha");
    l.passos[0] = {.gravacao = TGravacao::Ignora, .reabre = true};
    l.passos[1] = {.gravacao = TGravacao::Ignora, .reabre = true};
    l.passos[2] = {.propria = [&f] { ExcluiJa(*f.Q_Cliente_Linha); }};
    l.subFormulario = {.cria =
                           [&f]() -> ui::Form* {
                               // The record form gets both data sources, so a line and its refused
                               // inspection numbers are handled in one window. It has no parent,
                               // so the client form does not own it.
                               return new U_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(
                                   f.dsCliente_Linha, f.dsRestricaoSIFCliente, nullptr);
                           },
                       .engoleErros = true};
    l.menu = Menu();
    l.duploClique = TDuploClique::ModificaHabilitado;
    return l;
}

// ---- Label models --------------------------------------------------------

const char* SQL_PESQUISA_ETIQUETA = R"(SELECT /*PRG#4358*/ la.Id_layout_exp "Código", la.descricao "Descrição"
  FROM tarvo_ven.layout_exp la
 WHERE la.descricao LIKE :WordSearch
   AND la.destino = 'ET'
   AND la.ativo = 1
   AND NOT EXISTS (SELECT 1
                     FROM tarvo_fin.cliente_etiqueta ce
                    WHERE ce.id_layout_exp = la.id_layout_exp
                      AND ce.codigo_cliente = :CODIGO_CLIENTE))";

void AdicionaEtiqueta(TF_Entidade2_Cliente& f) {
    db::Query& c = *f.qryCliente;
    // A label row carries the client's code, so a client still being inserted is saved first and
    // then put back in editing. For an existing client under change no save is made here.
    if (c.State() == db::DataSetState::Insert) {
        f.GravaCliente();
        if (!Editando(c)) c.Edit();
    }
    if (auto* g = f.Find<ui::DBGrid>(QStringLiteral("grdModeloEtiqueta")); g && g->CanFocus()) g->SetFocus();
    // The search form is shared through a global pointer, so its statement, parameter and options
    // are set again before it is opened. The statement leaves out models the client already has,
    // which keeps duplicates out of the choice.
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().SetText(QString::fromUtf8(SQL_PESQUISA_ETIQUETA));
    p.Query.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Inteiro(CodigoCliente(f)));
    p.ResultField = 1;
    p.WordSearch = true;
    const db::Value escolha = p.Open();
    // Null means nothing was chosen, and no row has been inserted yet at this point.
    if (escolha.IsNull()) return;
    db::Query& q = *f.Q_Modelo_Etiqueta;
    // Insert fires the handler from Prepara, which gives the key and the client's code; Post fires
    // the one that looks up the description. Only the layout is left to set here.
    q.Insert();
    Campo(q, "ID_LAYOUT_EXP").SetValue(escolha);
    q.Post();
    GravaJa(q);
}

TLista Etiquetas(TF_Entidade2_Cliente& f, TEstado& e) {
    db::Query& q = *f.Q_Modelo_Etiqueta;
    Prepara(f, q, e.Upd_Modelo_Etiqueta, kEtiquetas, "TARVO_FIN.SQ_CLIENTE_ETIQUETA");
    q.BeforePost = [](db::DataSet& d) {
        // DESCRICAO is not among the columns of kEtiquetas: it is looked up so that the grid can
        // show it for a row just added.
        Campo(d, "DESCRICAO")
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_ven.Layout_exp"), QStringLiteral("descricao"),
                                          QStringLiteral("id_layout_exp"), Campo(d, "ID_LAYOUT_EXP").Value()));
    };
    TLista l = Lista("ModelosEtiqueta", &q, "grdModeloEtiqueta", "Etiqueta");
    // The name is emptied and not removed from the list, so that the delete button keeps index 2.
    l.botoes[1].clear();
    l.passos[0] = {.propria = [&f] { AdicionaEtiqueta(f); }};
    l.passos[2] = {.propria = [&f] { ExcluiJa(*f.Q_Modelo_Etiqueta); }};
    l.menu = Menu(false);
    return l;
}

// ---- Order categories ----------------------------------------------------

void CategoriaAntesDePostar(TEstado& e, db::DataSet& d) {
    db::Field& categoria = Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO");
    // An existing row is checked only when its category changes, so a row whose category has
    // become inactive since can still have its other fields modified. For an insert there is no
    // old value worth comparing.
    const bool mudou = d.State() == db::DataSetState::Insert || !(categoria.Value() == categoria.OldValue());
    if (mudou && !U_TARVO::CategoriaPedidoAtiva(categoria.AsFloat())) {
        // The post can happen without the record form being open, so the pointer is tested before
        // the focus goes back to the category field. The abort below then keeps the row from being
        // posted.
        if (e.categoria && e.categoria->dbSequencialCateg->CanFocus()) e.categoria->dbSequencialCateg->SetFocus();
        SilentAbort();
    }
    Campo(d, "DESCRICAO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_ven.Categoria_Pedido"), QStringLiteral("descricao"),
                                      QStringLiteral("sequencial_categoria_pedido"), categoria.Value()));
    db::Field& padrao = Campo(d, "DEFAULT");
    // The text follows the flag: 1 shows "Sim" and 0 shows nothing. With a null flag the text is
    // left as it is.
    if (padrao.IsNull()) return;
    if (padrao.AsInteger() == 1) Campo(d, "DESCRICAO_DEFAULT").SetAsString(QStringLiteral("Sim"));
    else if (padrao.AsInteger() == 0) Campo(d, "DESCRICAO_DEFAULT").Clear();
}

TLista Categorias(TF_Entidade2_Cliente& f, TEstado& e) {
    db::Query& q = *f.Q_Categoria_Pedido_Cliente;
    Prepara(f, q, e.Upd_Categoria_Pedido_Cliente, kCategorias, "TARVO_VEN.SQ_CATEGORIA_PEDIDO_CLIENTE");
    // Without this default the flag of a new row would stay null, and the before-post step skips
    // the description for null.
    MaisPadroes(q, [](db::DataSet& d) { Campo(d, "DEFAULT").SetAsInteger(0); });
    q.BeforePost = [&e](db::DataSet& d) { CategoriaAntesDePostar(e, d); };
    TLista l = Lista("CategoriasPedido", &q, "grdCategoriaPedido", "Categoria");
    l.passos[0] = {.gravacao = TGravacao::Ignora};
    l.passos[1] = {.gravacao = TGravacao::Ignora};
    l.passos[2] = {.exigeLinha = true};
    l.subFormulario = {.cria =
                           [&f, &e]() -> ui::Form* {
                               // The new form is also remembered in the state object, which lets
                               // CategoriaAntesDePostar return the focus to it when a category is
                               // refused.
                               e.categoria = new U_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg(
                                   f.dsCategoria_Pedido_Cliente, nullptr);
                               return e.categoria.data();
                           },
                       .engoleErros = true};
    l.menu = Menu();
    l.duploClique = TDuploClique::ModificaHabilitado;
    return l;
}

// ---- Price tables --------------------------------------------------------

bool TabelaDescentralizada(TF_Entidade2_Cliente& f) {
    db::Query& p = *f.Q_ParametrosVenda;
    // A parameters query that is closed or empty counts as not decentralised, so the price tables
    // are then not limited to a company.
    return p.Active() && !p.IsEmpty() && Campo(p, "TABELA_PRECO_DESCENTRALIZADA").AsInteger() == 1;
}

// A client whose type imposes its price table keeps the type's tables.
void TipoImpoeTabela(TF_Entidade2_Cliente& f) {
    if (!f.V_UtilizaTabelaPrecoPadrao) return;
    Aviso(U("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção no Tipo de "
            "Cliente  ") +
          Campo(*f.qryCliente, "CODIGO_TIPO_CLIENTE").AsString() + QStringLiteral(" - ") +
          Campo(*f.qryCliente, "DESCRICAO_TIPO_CLIENTE").AsString());
    // Ends the whole command, not just this check, so callers place it before their first question
    // or change.
    SilentAbort();
}

void AdicionaTabela(TF_Entidade2_Cliente& f) {
    TipoImpoeTabela(f);
    const bool descentralizada = TabelaDescentralizada(f);
    const db::Value empresa = U_TARVO::EmpresaAtual();
    // A null Cancelado counts as not cancelled. Tables already linked to the client are left out,
    // so the same one cannot be picked twice.
    QString sql = QStringLiteral(
        "SELECT /*PRG#4358*/ TP.Numero_Tabela \"Código\", TP.Descricao \"Descrição\", "
        "TP.Sequencial_Tabela_Preco \"Sequencial Tabela\"\n"
        "  FROM TARVO_VEN.Tabela_Preco TP\n"
        " WHERE NVL(TP.Cancelado, 0) <> 1\n"
        "   AND NOT EXISTS (SELECT 1 FROM tarvo_fin.cliente_tabela_preco CT\n"
        "                    WHERE CT.sequencial_tabela_preco = TP.sequencial_tabela_preco\n"
        "                      AND CT.codigo_cliente = :CODIGO_CLIENTE)");
    db::Params p;
    p.Add(QStringLiteral("CODIGO_CLIENTE"), Inteiro(CodigoCliente(f)));
    if (descentralizada) {
        // With decentralised tables the search shows those of the current company. The lookup of
        // the sequential further down has to use the same limit, or the chosen number could be
        // matched to another company's table.
        sql += QStringLiteral("\n   AND TP.Codigo_empresa = :CODIGO_EMPRESA");
        p.Add(QStringLiteral("CODIGO_EMPRESA"), empresa);
    }
    const db::Value numero =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(sql, p, 1, 2, 1, C_PesquisaGlobal5::pgWordSearch, QString());
    if (numero.IsNull()) return;
    db::Query& q = *f.Q_TabelaPreco;
    // The client's first table becomes the default and later ones start as 0. This is worked out
    // before Insert, since the query is no longer empty once the new row exists.
    const int padrao = q.IsEmpty() ? 1 : 0;
    q.Insert();
    Campo(q, "PADRAO").SetAsInteger(padrao);
    Campo(q, "NUMERO_TABELA").SetValue(numero);
    // The search returns the table's number while the link stores its sequential. For company 3
    // with decentralised tables the extra condition reads CODIGO_EMPRESA = 3; otherwise it is
    // empty.
    Campo(q, "SEQUENCIAL_TABELA_PRECO")
        .SetValue(U_TARVO::BuscaCampo(
            QStringLiteral("TARVO_VEN.TABELA_PRECO"), QStringLiteral("SEQUENCIAL_TABELA_PRECO"),
            QStringLiteral("NUMERO_TABELA"), numero,
            descentralizada ? QStringLiteral("CODIGO_EMPRESA = ") + QString::number(std::int64_t(empresa.AsFloat()))
                            : QString()));
    // No write follows here because the query's after-post handler, set in Tabelas, sends the row
    // to the database at once.
    q.Post();
}

// At most one default table: checked against what the database holds.
void TabelaAntesDePostar(TF_Entidade2_Cliente& f, db::DataSet& d) {
    if (Campo(d, "PADRAO").AsInteger() != 1) return;
    db::Query k(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    k.SQL().SetText(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM TARVO_FIN.CLIENTE_TABELA_PRECO\n"
                                   " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND PADRAO = 1\n"
                                   "   AND ID_CLIENTE_TABELA_PRECO <> :ID_CLIENTE_TABELA_PRECO"));
    k.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente(f));
    // The row's own key is excluded so that posting the current default again does not count
    // against itself. A new row already has its key from the after-insert step; a null here would
    // make the comparison match nothing and hide an existing default.
    k.ParamByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO")).SetValue(Campo(d, "ID_CLIENTE_TABELA_PRECO").Value());
    k.Open();
    if (k.Fields(0).AsInteger() == 0) return;
    Aviso(U("Atenção! Marque somente uma tabela de preço como padrão!"));
    SilentAbort();
}

TLista Tabelas(TF_Entidade2_Cliente& f, TEstado& e) {
    db::Query& q = *f.Q_TabelaPreco;
    Prepara(f, q, e.Upd_TabelaPreco, kTabelas, "TARVO_FIN.SQ_CLIENTE_TABELA_PRECO");
    q.BeforePost = [&f](db::DataSet& d) { TabelaAntesDePostar(f, d); };
    // Writing right after the post matters to the default check above, which counts rows in the
    // database and would not see one still waiting in the cache.
    q.AfterPost = [&q](db::DataSet&) { GravaJa(q); };
    TLista l = Lista("TabelasPreco", &q, "grdTabelaPreco", "TabelaPreco");
    l.botoes[1].clear();
    l.passos[0] = {.portao = false, .reabre = true, .propria = [&f] { AdicionaTabela(f); }};
    l.passos[2] = {.portao = false, .reabre = true, .propria = [&f] {
                       // Checked before the delete question, so a client bound to its type's
                       // tables gets the warning and is not asked to confirm.
                       TipoImpoeTabela(f);
                       ExcluiJa(*f.Q_TabelaPreco);
                   }};
    l.menu = Menu(false);
    return l;
}

// ---- Economic activities -------------------------------------------------

// A change of the codes may change the client row in the database: the row is
// read again and left in editing.
void RecarregaCliente(TF_Entidade2_Cliente& f) {
    db::Query& c = *f.qryCliente;
    // Taken before Close, since the value comes from the row that Close discards and is needed to
    // find the same client again.
    const db::Value entidade = Campo(c, "ID_ENTIDADE").Value();
    c.Close();
    c.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    c.Open();
    c.Edit();
}

// Called after a code was written. The list is read again first, then the final-consumer flag is
// recomputed in the database, and last the client row is reloaded; reloading earlier would leave
// the old flag on the form.
void DepoisDaMudancaCNAE(TF_Entidade2_Cliente& f) {
    db::Query& q = *f.Q_CNAECliente;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente(f));
    q.Open();
    AtualizaConsumidorFinal(f);
    RecarregaCliente(f);
}

// The reload after a change of the codes would drop what the clerk typed on the
// other tabs (and a client not stored yet): the row is saved first.
void GravaAntesDoCNAE(TF_Entidade2_Cliente& f) {
    // A client not in editing has nothing to lose and passes. A failed save aborts here, before
    // the caller has inserted or deleted a code.
    if (Editando(*f.qryCliente) && !f.GravaCliente()) SilentAbort();
}

const char* SQL_PESQUISA_CNAE = R"(SELECT /*PRG#4358*/ C.CODIGO_CNAE "Código", SUBSTR(C.DESCRICAO, 1, 250) "Descrição",
       DECODE(C.REVENDA, 1, 'Sim', 'Não') "Revenda"
  FROM TARVO_VEN.CNAE C
 WHERE NOT EXISTS (SELECT 1
                     FROM TARVO_VEN.CNAE_CLIENTE CC
                    WHERE CC.ID_CNAE = C.ID_CNAE
                      AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE)
 ORDER BY C.ID_CNAE)";

void AdicionaCNAE(TF_Entidade2_Cliente& f) {
    db::Params p;
    p.Add(QStringLiteral("CODIGO_CLIENTE"), Inteiro(CodigoCliente(f)));
    const db::Value codigo = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(U(SQL_PESQUISA_CNAE), p, 1, 2, 1,
                                                                        C_PesquisaGlobal5::pgWordSearch, QString());
    if (codigo.IsNull()) return;
    // The search returns the visible code, but the link table stores ID_CNAE, so the code is
    // translated first. This comes before the save, so a code that is not found leaves the client
    // untouched.
    const db::Value id = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.CNAE"), QStringLiteral("ID_CNAE"),
                                             QStringLiteral("CODIGO_CNAE"), codigo);
    if (id.IsNull()) {
        Erro(U("Código CNAE não encontrado! Por favor, verifique."));
        SilentAbort();
    }
    // The client is saved only after a code was chosen, so closing the search changes nothing. It
    // must come before the insert because DepoisDaMudancaCNAE reloads the client row.
    GravaAntesDoCNAE(f);
    db::Query& q = *f.Q_CNAECliente;
    q.Insert();
    Campo(q, "ID_CNAE").SetValue(id);
    q.Post();
    GravaJa(q);
    DepoisDaMudancaCNAE(f);
}

void ExcluiCNAE(TF_Entidade2_Cliente& f) {
    db::Query& q = *f.Q_CNAECliente;
    // Unlike in ExcluiJa, the question comes before the test for a current row, and a refusal
    // aborts the command instead of returning.
    if (ui::MessageDlg(U("Deseja excluir o registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        SilentAbort();
    if (!q.Active() || q.IsEmpty()) return;
    GravaAntesDoCNAE(f);
    q.Delete();
    GravaJa(q);
    DepoisDaMudancaCNAE(f);
}

TLista CNAEs(TF_Entidade2_Cliente& f, TEstado& e) {
    Prepara(f, *f.Q_CNAECliente, e.Upd_CNAECliente, kCNAEs, "TARVO_VEN.SQ_CNAE_CLIENTE");
    TLista l = Lista("CNAE", f.Q_CNAECliente.get(), "grdCNAE", "CNAE");
    // These links are added or removed, not modified, which matches the empty modify columns of
    // kCNAEs.
    l.botoes[1].clear();
    l.passos[0] = {.portao = false, .propria = [&f] { AdicionaCNAE(f); }};
    l.passos[2] = {.portao = false, .propria = [&f] { ExcluiCNAE(f); }};
    l.menu = Menu(false);
    return l;
}

// ---- Label layout for shipping -------------------------------------------

ui::DBButtonEdit& LayoutEtiqueta(TF_Entidade2_Cliente& f) {
    // The result of the search is used without a test, so the form must contain a control with
    // exactly this name.
    return *f.Find<ui::DBButtonEdit>(QStringLiteral("dbeLayoutEtiqueta"));
}

}  // namespace

void AtualizaConsumidorFinal(TF_Entidade2_Cliente& f) {
    // The flag is left alone unless the setting is exactly 1.
    if (U_TARVO::LeConfiguracao(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")).AsInteger() != 1) return;
    db::Query codigos(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // SUM over no rows gives null, so NVL turns it into 0 for a client without codes. DECODE
    // counts a code as resale only when REVENDA is 1.
    codigos.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ COUNT(*) QTDE, NVL(SUM(DECODE(C.REVENDA, 1, 1, 0)), 0) REVENDA\n"
        "  FROM TARVO_VEN.CNAE_CLIENTE CC, TARVO_VEN.CNAE C\n"
        " WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n   AND C.ID_CNAE = CC.ID_CNAE"));
    codigos.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente(f));
    codigos.Open();
    // A client is a final consumer when it has at least one code and none is for resale. Three
    // codes with no resale give 1; three codes with one resale give 0; no codes also give 0.
    const bool consumidor = codigos.Fields(0).AsInteger() > 0 && codigos.Fields(1).AsInteger() == 0;
    db::Query bloco(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // The update and its COMMIT go to the server as one block. The COMMIT ends the session's
    // current transaction, so other work pending in that session is made permanent with it.
    bloco.SQL().Assign({QStringLiteral("BEGIN"),
                        QStringLiteral("  UPDATE TARVO_FIN.CLIENTE SET CONSUMIDOR_FINAL = :CONSUMIDOR_FINAL"),
                        QStringLiteral("   WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE;"), QStringLiteral("  COMMIT;"),
                        QStringLiteral("END;")});
    bloco.ParamByName(QStringLiteral("CONSUMIDOR_FINAL")).SetValue(db::Value(consumidor ? 1 : 0));
    bloco.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente(f));
    bloco.ExecSQL();
}

void PesquisaLayoutEtiqueta(TF_Entidade2_Cliente& f) {
    ui::DBButtonEdit& edit = LayoutEtiqueta(f);
    if (edit.CanFocus()) edit.SetFocus();
    const db::Value layout = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG#4358*/ id_layout_exp \"Código\"  ,     descricao \"Descrição\"                "
                       "FROM tarvo_ven.layout_exp                 WHERE ativo = 1                            "),
        1, 1, 2, C_PesquisaGlobal5::pgWordSearch, QString());
    if (layout.IsNull()) return;
    db::Query& c = *f.qryCliente;
    // Needed before the field is set, and also because SaiLayoutEtiqueta skips its check when the
    // client is not in editing.
    if (!Editando(c)) c.Edit();
    Campo(c, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").SetValue(layout);
    // Setting the field from code does not make the user leave the control, so the exit check is
    // called directly to fill the description and verify the layout.
    SaiLayoutEtiqueta(f);
}

void SaiLayoutEtiqueta(TF_Entidade2_Cliente& f) {
    db::Query& c = *f.qryCliente;
    // Passing through the field while only viewing a client triggers no lookup and no message.
    if (!Editando(c)) return;
    ui::DBButtonEdit& edit = LayoutEtiqueta(f);
    db::Field& descricao = Campo(c, "LAYOUT_ETQ_CLIENTE_DESCRICAO");
    db::Field& layout = Campo(c, "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    const QString texto = layout.AsString().trimmed();
    // The layout is optional: a blank one is accepted, and the old description is cleared so that
    // it does not stay beside an empty code.
    if (texto.isEmpty()) {
        descricao.Clear();
        return;
    }
    const db::Value achada = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("ID_LAYOUT_EXP"), layout.Value());
    QString erro;
    // The two refusals are told apart: a lookup without a description is reported as nonexistent,
    // and a layout found but with activity 0 as inactive. The activity is asked only when the
    // lookup found something.
    if (achada.IsNull()) erro = QStringLiteral("Layout (") + texto + QStringLiteral(") inexistente! Por favor, verifique!");
    else if (U_TARVO::LayoutExportacaoAtivo(layout.AsFloat()) == 0)
        erro = QStringLiteral("O Layout (") + texto + QStringLiteral(") encontra-se inativo! Por favor, verifique! ");
    if (erro.isEmpty()) {
        descricao.SetValue(achada);
        return;
    }
    Erro(erro);
    // The refused code stays in its field for correction and only the description is cleared. The
    // focus goes back before the abort, because nothing after the abort runs.
    descricao.Clear();
    if (edit.CanFocus()) edit.SetFocus();
    SilentAbort();
}

void Registra(TF_Entidade2_Cliente& f) {
    // No delete is needed: the form, passed as parent, owns the object. The queries and handlers
    // set up below refer to its members.
    auto* e = new TEstado(&f);
    Prepara(f, *f.Q_Especie_Cobranca, e->Upd_Especie_Cobranca, kEspecies, "TARVO_FIN.sq_especie_cobranca_cliente");
    // Has to follow Prepara, whose handler it extends with a starting PADRAO of 0.
    MaisPadroes(*f.Q_Especie_Cobranca, [](db::DataSet& d) { Campo(d, "PADRAO").SetAsInteger(0); });
    f.Q_Especie_Cobranca->BeforePost = EspecieAntesDePostar;
    f.Q_Especie_Cobranca->AfterPost = [&f](db::DataSet&) { EspecieDepoisDePostar(*f.Q_Especie_Cobranca); };
    Prepara(f, *f.Q_Instrucao_Cliente, e->Upd_Instrucao_Cliente, kInstrucoes, "TARVO_FIN.SQ_INSTRUCAO_CLIENTE");
    PreparaLinhas(f, *e);
    // The queries of the first three lists were prepared above; the other four list functions
    // prepare their own query while building the list.
    f.Listas->Registra(Especies(f));
    f.Listas->Registra(Instrucoes(f));
    f.Listas->Registra(Linhas(f));
    f.Listas->Registra(Etiquetas(f, *e));
    f.Listas->Registra(Categorias(f, *e));
    f.Listas->Registra(Tabelas(f, *e));
    f.Listas->Registra(CNAEs(f, *e));
    ui::DBButtonEdit& layout = LayoutEtiqueta(f);
    layout.OnButtonClick = [&f](QObject*) { PesquisaLayoutEtiqueta(f); };
    layout.OnExit = [&f](QObject*) { SaiLayoutEtiqueta(f); };
    // F3 does the same as the button inside the field, so the search can be opened from the
    // keyboard.
    layout.OnKeyDown = [&f](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) PesquisaLayoutEtiqueta(f);
    };
}

}  // namespace U_Entidade2_Cliente_ListasPreferencias
