/*
 * Builds four lists of the client form (agents, family/group pairs, contacts and commercial
 * sections) with their statements, defaults, row checks and actions. One TListasComerciais per
 * form holds the queries, update objects and data sources; De finds it among the form's children
 * or creates it on first use. Its constructor hooks the client query's AfterOpen, so the four
 * lists are reopened with the client's code when that query opens. The builders take their query
 * from the holder and return a table row whose actions run later through TListasCliente. Contacts
 * and sections are written to the database by their own post and delete events, while family/group
 * rows are changed through a form or a direct statement and then read again.
 */
#include "entities/U_Entidade2_Cliente_ListasComerciais.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Agente.h"
#include "entities/U_Entidade2_Cliente_Grupo.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_ListasComerciais {

using U_Entidade2_Cliente_Listas::TGravacao;
using U_Entidade2_Cliente_Listas::TLista;
using U_Entidade2_Cliente_Listas::TOperacao;
using U_Entidade2_Detalhe::F_Entidade2_Detalhe;

namespace {

// The position plus one is the stored day number: Domingo is 1, Sábado is 7. DecodeDia,
// DiaDaSemana and NomeDoDia share this table, so the order is fixed by the stored data, and a
// changed name changes both the text shown and the text recognised.
const char* const kDias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// For DIA_VISITA this gives DECODE(CR.DIA_VISITA, 1, 'Domingo', 2, 'Segunda', and so on up to 7,
// 'Sábado'). There is no default value, so a null or another number comes out as null.
QString DecodeDia(const char* coluna) {
    QString s = QStringLiteral("DECODE(CR.%1").arg(QString::fromLatin1(coluna));
    for (int i = 0; i < 7; ++i) s += QStringLiteral(", %1, '%2'").arg(i + 1).arg(QString::fromUtf8(kDias[i]));
    return s + QLatin1Char(')');
}

// The outer join keeps a link whose representative has no entity row; its name and ID_ENTIDADE are
// then null. Links with a removal date are left out, which is what makes a removed agent disappear
// from the list once it is reopened.
QString SQL_Agentes() {
    return QStringLiteral(
               "SELECT /*PRG#4358*/ CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE,\n"
               "       E.FANTASIA, E.ID_ENTIDADE, CR.ROTA_VISITA, CR.SEQUENCIA_VISITA, CR.PERIODICIDADE_VISITA,\n"
               "       DECODE(CR.PERIODICIDADE_VISITA, 'S', 'Semanal', 'B', 'Bi-Semanal', 'Q', 'Quinzenal',\n"
               "              'M', 'Mensal', 'D', 'Diário') DESCRICAO_PERIODICIDADE,\n"
               "       CR.DIA_VISITA, ") +
           DecodeDia("DIA_VISITA") + QStringLiteral(" DESC_DIA_VISITA, CR.DIA_VISITA2, ") + DecodeDia("DIA_VISITA2") +
           QStringLiteral(
               " DESC_DIA_VISITA2,\n"
               "       CR.DIA_MES_VISITA, CR.MEDIA_COMPRA, CR.LIMITE_PEDIDO, CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO\n"
               "  FROM TARVO_FIN.CLIENTE_REPRESENTANTE CR, TARVO_VEN.ENTIDADE E\n"
               " WHERE E.CODIGO_ENTIDADE(+) = CR.CODIGO_REPRESENTANTE\n"
               "   AND CR.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
               "   AND CR.DATA_EXCLUSAO IS NULL\n"
               " ORDER BY CR.ID_CLIENTE_REPRESENTANTE");
}

// The link's own columns (the insert leaves the removal out).
const char* const kColunasAgente[] = {"ID_CLIENTE_REPRESENTANTE", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
                                      "ROTA_VISITA",              "SEQUENCIA_VISITA", "PERIODICIDADE_VISITA",
                                      "DIA_VISITA",               "DIA_VISITA2",    "DIA_MES_VISITA",
                                      "MEDIA_COMPRA",             "LIMITE_PEDIDO"};

// The update asks for the two removal columns because ExcluiAgente removes a link by editing them;
// the insert goes without them, so a new link carries no removal mark.
QStringList ColunasAgente(bool comExclusao) {
    QStringList c;
    for (const char* nome : kColunasAgente) c << QString::fromLatin1(nome);
    if (comExclusao) c << QStringLiteral("DATA_EXCLUSAO") << QStringLiteral("USUARIO_EXCLUSAO");
    return c;
}

QString SQL_InsereAgente() {
    const QStringList c = ColunasAgente(false);
    return QStringLiteral("INSERT /*PRG#4358*/ INTO TARVO_FIN.CLIENTE_REPRESENTANTE\n  (") +
           c.join(QStringLiteral(", ")) + QStringLiteral(")\nVALUES\n  (:") + c.join(QStringLiteral(", :")) +
           QStringLiteral(")");
}

// This statement also writes the removal mark. The key is among the columns set, hence the OLD_
// parameter in the WHERE.
QString SQL_AlteraAgente() {
    QStringList sets;
    for (const QString& c : ColunasAgente(true)) sets << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE /*PRG#4358*/ TARVO_FIN.CLIENTE_REPRESENTANTE SET\n  ") +
           sets.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\nWHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE");
}

// Inner joins: a pair whose family or group no longer exists is not listed. The group is matched
// on family and group code together, as its code alone does not identify it here.
QString SQL_FamiliaGrupo() {
    return QStringLiteral(
        "SELECT /*PRG#4358*/ GC.CODIGO_CLIENTE, GC.CODIGO_FAMILIA, F.NOME DESCRICAO_FAMILIA, GC.CODIGO_GRUPO,\n"
        "       G.NOME DESCRICAO_GRUPO\n"
        "  FROM TARVO_FIN.GRUPO_CLIENTE GC, TARVO_MAT.FAMILIA F, TARVO_MAT.GRUPO G\n"
        " WHERE GC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   AND F.CODIGO_FAMILIA = GC.CODIGO_FAMILIA\n"
        "   AND G.CODIGO_FAMILIA = GC.CODIGO_FAMILIA\n"
        "   AND G.CODIGO_GRUPO = GC.CODIGO_GRUPO\n"
        " ORDER BY GC.CODIGO_FAMILIA, GC.CODIGO_GRUPO");
}

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

db::Value CodigoCliente(TF_Entidade2_Cliente& f) { return Campo(*f.qryCliente, "CODIGO_CLIENTE").Value(); }

// The parameter is bound between Close and Open, so the rows belong to the client given. A client
// without a code binds null, and as a comparison with null is not true in SQL the list then opens
// empty.
void Reabre(db::Query& q, const db::Value& cliente) {
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    q.Open();
}

// Written through the list's own statement right after the post or delete.
void GravaJa(db::Query& q) {
    // The order matters: ApplyUpdates sends the cached change to the database and CommitUpdates
    // then clears the cache. The other way round there would be nothing left to send.
    q.ApplyUpdates();
    q.CommitUpdates();
}

// LigaGrade numbers the items in this order, so for grdAgentes they are named grdAgentes1 to
// grdAgentes3.
std::vector<U_Entidade2_Cliente_Listas::TItemMenu> MenuPadrao() {
    return {{TOperacao::Adiciona, QStringLiteral("Adiciona"), QStringLiteral("Ins")},
            {TOperacao::Modifica, QStringLiteral("Modifica"), QStringLiteral("Enter")},
            {TOperacao::Exclui, QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del")}};
}

void PreparaAgentes(TF_Entidade2_Cliente& f, TListasComerciais& h) {
    h.Q_ClienteRepresentante = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                           QStringLiteral("Q_ClienteRepresentante"));
    db::Query& q = *h.Q_ClienteRepresentante;
    q.SQL().SetText(SQL_Agentes());
    h.Upd_ClienteRepresentante.InsertSQL().SetText(SQL_InsereAgente());
    h.Upd_ClienteRepresentante.ModifySQL().SetText(SQL_AlteraAgente());
    h.Upd_ClienteRepresentante.DeleteSQL().SetText(
        QStringLiteral("DELETE /*PRG#4358*/ FROM TARVO_FIN.CLIENTE_REPRESENTANTE\n"
                       " WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE"));
    // Unlike contacts and sections, this query has no AfterPost that writes. Whoever posts an
    // agent row must also apply it, as ExcluiAgente does through GravaJa.
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&h.Upd_ClienteRepresentante);
    // Set at each opening, when the fields of the result are there to be formatted.
    q.AfterOpen = [](db::DataSet& d) {
        Campo(d, "LIMITE_PEDIDO").SetDisplayFormat(QStringLiteral("###,###,##0.00"));
        Campo(d, "MEDIA_COMPRA").SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    // "S" and "Semanal" have to be set as a pair: the description is computed by the select's
    // DECODE, which does not run for a row that exists only in the client. The client's code is
    // read at the moment of the insert, so the client row must have one by then.
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_CLIENTE_REPRESENTANTE")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_CLIENTE_REPRESENTANTE")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
        Campo(d, "PERIODICIDADE_VISITA").SetAsString(QStringLiteral("S"));
        Campo(d, "DESCRICAO_PERIODICIDADE").SetAsString(QStringLiteral("Semanal"));
        Campo(d, "MEDIA_COMPRA").SetAsFloat(0);
        Campo(d, "LIMITE_PEDIDO").SetAsFloat(0);
    };
    // The day is handled as text in the row but stored as a number. "Terça" in DESC_DIA_VISITA
    // sets DIA_VISITA to 3; text that names no weekday gives 0 and leaves the number untouched.
    q.BeforePost = [](db::DataSet& d) {
        for (const auto& [nome, numero] : {std::pair{"DESC_DIA_VISITA", "DIA_VISITA"},
                                           std::pair{"DESC_DIA_VISITA2", "DIA_VISITA2"}}) {
            const int dia = DiaDaSemana(Campo(d, nome).AsString());
            if (dia > 0) Campo(d, numero).SetAsInteger(dia);
        }
    };
    h.DS_ClienteRepresentante.SetDataSet(&q);
}

// No update object here: the list is only read. Its rows are changed by the family/group form or
// by the DELETE in ExcluiFamiliaGrupo, and a change shows after the next reopening.
void PreparaFamiliaGrupo(TListasComerciais& h) {
    h.qryGrupoCliente = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                    QStringLiteral("qryGrupoCliente"));
    h.qryGrupoCliente->SQL().SetText(SQL_FamiliaGrupo());
    h.dsGrupoCliente.SetDataSet(h.qryGrupoCliente.get());
}

void PreparaContatos(TF_Entidade2_Cliente& f, TListasComerciais& h) {
    h.qryContatoCliente = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                      QStringLiteral("qryContatoCliente"));
    db::Query& q = *h.qryContatoCliente;
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ C.ID_CLIENTE_CONTATO, C.CODIGO_CLIENTE, C.NOME, C.TELEFONE, C.E_MAIL, C.DATA_ANIVERSARIO\n"
        "  FROM TARVO_FIN.CLIENTE_CONTATO C\n WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n ORDER BY C.ID_CLIENTE_CONTATO"));
    h.Upd_ContatoCliente.InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG#4358*/ INTO TARVO_FIN.CLIENTE_CONTATO\n"
        "  (ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, TELEFONE, E_MAIL, DATA_ANIVERSARIO)\nVALUES\n"
        "  (:ID_CLIENTE_CONTATO, :CODIGO_CLIENTE, :NOME, :TELEFONE, :E_MAIL, :DATA_ANIVERSARIO)"));
    // The key and the client's code are not in the SET list, so an edit cannot move a contact to
    // another client.
    h.Upd_ContatoCliente.ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG#4358*/ TARVO_FIN.CLIENTE_CONTATO\n"
        "   SET nome = :nome, telefone = :telefone, e_mail = :e_mail, data_aniversario = :data_aniversario\n"
        " WHERE id_cliente_contato = :OLD_id_cliente_contato"));
    h.Upd_ContatoCliente.DeleteSQL().SetText(QStringLiteral(
        "DELETE /*PRG#4358*/ FROM TARVO_FIN.CLIENTE_CONTATO WHERE id_cliente_contato = :OLD_id_cliente_contato"));
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&h.Upd_ContatoCliente);
    // One missing value of the three is enough to make a contact incomplete; the e-mail may stay
    // empty.
    const auto incompleta = [](db::DataSet& d) {
        return Campo(d, "NOME").IsNull() || Campo(d, "DATA_ANIVERSARIO").IsNull() || Campo(d, "TELEFONE").IsNull();
    };
    // No second blank row.
    q.BeforeInsert = [](db::DataSet& d) {
        // Here all three must be empty, unlike the test above. IsEmpty comes first because an
        // empty list has no current row to judge, and the first contact must be allowed in.
        if (!d.IsEmpty() && Campo(d, "NOME").IsNull() && Campo(d, "DATA_ANIVERSARIO").IsNull() &&
            Campo(d, "TELEFONE").IsNull())
            SilentAbort();
    };
    // The list's "Adiciona" saves the client before appending, which is how a new client has a
    // code to copy here.
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_CLIENTE_CONTATO").SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_fin.sq_cliente_contato")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
    };
    // An incomplete contact is not posted and no message is shown.
    q.BeforePost = [incompleta](db::DataSet& d) {
        if (incompleta(d)) SilentAbort();
    };
    // Each post or delete goes to the database at once, so the cache does not pile up changes that
    // a reopening would lose. The handler's reference to q holds because the handler is stored in
    // that same query.
    q.AfterPost = [&q](db::DataSet&) { GravaJa(q); };
    q.AfterDelete = [&q](db::DataSet&) { GravaJa(q); };
    h.dsContatoCliente.SetDataSet(&q);
}

// The cast to qint64 prints a whole number: company 12 gives "codigo_empresa = 12", and a large
// code is not turned into exponent form.
QString CondicaoEmpresa() {
    return QStringLiteral("codigo_empresa = ") + QString::number(qint64(U_TARVO::EmpresaAtual().AsFloat()));
}

void PreparaSecoes(TF_Entidade2_Cliente& f, TListasComerciais& h) {
    h.Q_Secao = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                            QStringLiteral("Q_Secao"));
    db::Query& q = *h.Q_Secao;
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ S.ID_SECAO_COMERCIAL_CLIENTE, S.CODIGO_CLIENTE, S.ID_SECAO_COMERCIAL,\n"
        "       SC.DESCRICAO DESCRICAO_SECAO, S.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA\n"
        "  FROM TARVO_VEN.SECAO_COMERCIAL_CLIENTE S, TARVO_VEN.SECAO_COMERCIAL SC, TARVO_VEN.TABELA_PRECO T\n"
        " WHERE S.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   AND SC.ID_SECAO_COMERCIAL(+) = S.ID_SECAO_COMERCIAL\n"
        "   AND T.SEQUENCIAL_TABELA_PRECO(+) = S.SEQUENCIAL_TABELA_PRECO\n"
        " ORDER BY S.ID_SECAO_COMERCIAL_CLIENTE"));
    // Only the link's own four columns are written. The descriptions and NUMERO_TABELA come from
    // the joined tables and serve for display and typing.
    h.Upd_Secao.InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG#4358*/ INTO TARVO_VEN.SECAO_COMERCIAL_CLIENTE\n"
        "  (ID_SECAO_COMERCIAL_CLIENTE, CODIGO_CLIENTE, ID_SECAO_COMERCIAL, SEQUENCIAL_TABELA_PRECO)\nVALUES\n"
        "  (:ID_SECAO_COMERCIAL_CLIENTE, :CODIGO_CLIENTE, :ID_SECAO_COMERCIAL, :SEQUENCIAL_TABELA_PRECO)"));
    h.Upd_Secao.ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG#4358*/ TARVO_VEN.SECAO_COMERCIAL_CLIENTE\n"
        "   SET ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
        " WHERE ID_SECAO_COMERCIAL_CLIENTE = :OLD_ID_SECAO_COMERCIAL_CLIENTE"));
    h.Upd_Secao.DeleteSQL().SetText(QStringLiteral(
        "DELETE /*PRG#4358*/ FROM TARVO_VEN.SECAO_COMERCIAL_CLIENTE\n"
        " WHERE ID_SECAO_COMERCIAL_CLIENTE = :OLD_ID_SECAO_COMERCIAL_CLIENTE"));
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&h.Upd_Secao);
    // A row with neither section nor table number counts as blank, and a second one is refused
    // without a message while it is current.
    q.BeforeInsert = [](db::DataSet& d) {
        if (!d.IsEmpty() && Campo(d, "ID_SECAO_COMERCIAL").IsNull() && Campo(d, "NUMERO_TABELA").IsNull())
            SilentAbort();
    };
    q.AfterInsert = [&f](db::DataSet& d) {
        Campo(d, "ID_SECAO_COMERCIAL_CLIENTE")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("tarvo_ven.sq_secao_comercial_cliente")));
        Campo(d, "CODIGO_CLIENTE").SetValue(CodigoCliente(f));
    };
    // The user enters the table's number, but the link stores SEQUENCIAL_TABELA_PRECO. It is
    // therefore looked up again at each post, within the current company, so that it follows a
    // changed number. The null test comes first, so the lookup has a number to work with.
    q.BeforePost = [](db::DataSet& d) {
        if (Campo(d, "ID_SECAO_COMERCIAL").IsNull() || Campo(d, "NUMERO_TABELA").IsNull()) SilentAbort();
        Campo(d, "SEQUENCIAL_TABELA_PRECO")
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.tabela_preco"),
                                          QStringLiteral("sequencial_tabela_preco"), QStringLiteral("numero_tabela"),
                                          db::Value(Campo(d, "NUMERO_TABELA").AsString()), CondicaoEmpresa()));
    };
    q.AfterPost = [&q](db::DataSet&) { GravaJa(q); };
    q.AfterDelete = [&q](db::DataSet&) { GravaJa(q); };
    h.dsSecao.SetDataSet(&q);
}

// The joined description is only fetched by the select, so after a new section code it must be
// looked up by hand. Writes into the row: the query must be in edit or insert, which both callers
// see to.
void DescricaoSecao(db::DataSet& d) {
    Campo(d, "DESCRICAO_SECAO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.secao_comercial"), QStringLiteral("descricao"),
                                      QStringLiteral("id_secao_comercial"), Campo(d, "ID_SECAO_COMERCIAL").Value()));
}

// As for the section, but limited to the current company, the same condition under which
// BeforePost finds the table's key.
void DescricaoTabela(db::DataSet& d) {
    Campo(d, "DESCRICAO_TABELA")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.tabela_preco"), QStringLiteral("descricao"),
                                      QStringLiteral("numero_tabela"), Campo(d, "NUMERO_TABELA").Value(),
                                      CondicaoEmpresa()));
}

// F3 in the section or price-table column: the chosen code goes into the row.
void PesquisaSecao(db::Query& q, int coluna) {
    // Column 0 is the section and column 2 the table number; F3 in another column does nothing.
    const bool secao = coluna == 0;
    if (!secao && coluna != 2) return;
    const QString sql = secao ? QStringLiteral("SELECT  Descricao \"Descrição\" , id_secao_comercial \"Código\"  FROM "
                                               "tarvo_ven.secao_comercial ")
                              : QStringLiteral("SELECT  Descricao \"Descrição\" , numero_tabela \"Número\"  FROM "
                                               "tarvo_ven.tabela_preco ");
    const db::Value escolha =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(sql, 2, 1, 1, C_PesquisaGlobal5::pgWordSearch, QString());
    // Leaving the search without a choice returns before Edit, so the row is not put into edit for
    // nothing.
    if (escolha.IsNull()) return;
    // A row already being inserted or edited keeps its state; only a browsed one is switched to
    // edit.
    if (!Editando(q)) q.Edit();
    Campo(q, secao ? "ID_SECAO_COMERCIAL" : "NUMERO_TABELA").SetValue(escolha);
    if (secao) DescricaoSecao(q);
    else DescricaoTabela(q);
}

// The agent right of the master record; it shows its own message.
bool PodeManterAgentes() { return F_Entidade2_Detalhe && F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente(); }

// False when a client row being edited could not be saved.
bool GravaClienteAntes(TF_Entidade2_Cliente& f) {
    return !Editando(*f.qryCliente) || f.GravaCliente();
}

// Removes by marking: the row stays in the table with the date and user of the removal, and the
// list's select skips it from the next reopening on. The delete statement of the update object
// plays no part in this.
void ExcluiAgente(TListasComerciais& h) {
    db::Query& q = *h.Q_ClienteRepresentante;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    q.Edit();
    // Date and user come from the database, not from the workstation, so removals made on
    // different machines share one clock and carry the session's database user.
    db::Query agora(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    agora.SQL().SetText(QStringLiteral("Select SYSDATE, USER From Dual"));
    agora.Open();
    Campo(q, "DATA_EXCLUSAO").SetValue(agora.Fields(0).Value());
    Campo(q, "USUARIO_EXCLUSAO").SetValue(agora.Fields(1).Value());
    q.Post();
    GravaJa(q);
}

// The family/group form for one action, released after it (also after an error).
void NoGrupo(TF_Entidade2_Cliente& f, int cliente, int familia, int grupo, bool insere) {
    // The QPointer turns null if the form is destroyed while shown, for instance by its own
    // closing, and Libera then has nothing left to free.
    QPointer<U_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo> g =
        new U_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo(&f);
    struct Libera {
        QPointer<U_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo>& g;
        ~Libera() {
            if (g) g->Free();
        }
    } libera{g};
    // The form is loaded before it is shown. For a new pair the caller passes -1 for family and
    // group with insere true; for an existing one it passes the row's codes and false.
    g->PreparaDetalhe(cliente, familia, grupo, insere);
    g->ShowModal();
}

int Inteiro(db::DataSet& d, const char* nome) { return Campo(d, nome).AsInteger(); }

// A closed or empty list ends the action before the question. The row is deleted by its three
// codes with a separate statement, so it remains in the open list until that is read again; the
// list's "Exclui" asks for the reopening.
void ExcluiFamiliaGrupo(db::Query& q) {
    if (!q.Active() || q.IsEmpty()) return;
    const QString pergunta = QStringLiteral("Deseja excluir esta linha (família %1 e grupo %2)?")
                                 .arg(Campo(q, "DESCRICAO_FAMILIA").AsString(), Campo(q, "DESCRICAO_GRUPO").AsString());
    if (ui::MessageDlgCaption(QStringLiteral("Mensagem"), pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    db::Query exclui(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    exclui.SQL().SetText(QStringLiteral(
        "DELETE /*PRG#4358*/ FROM TARVO_FIN.GRUPO_CLIENTE\n"
        " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = :CODIGO_GRUPO"));
    // The names serve both as fields of the list and as parameters of the statement, so they must
    // match on both sides.
    for (const char* c : {"CODIGO_CLIENTE", "CODIGO_FAMILIA", "CODIGO_GRUPO"})
        exclui.ParamByName(QString::fromLatin1(c)).SetValue(db::Value(Inteiro(q, c)));
    exclui.ExecSQL();
}

}  // namespace

// The comparison is exact, with case and accents: "Terça" gives 3, "terça" gives 0. Callers take 0
// as "no weekday".
int DiaDaSemana(const QString& nome) {
    for (int i = 0; i < 7; ++i)
        if (nome == QString::fromUtf8(kDias[i])) return i + 1;
    return 0;
}

// The inverse of DiaDaSemana: 1 gives "Domingo", 7 gives "Sábado", and a number outside 1 to 7,
// such as 0 for no day, gives an empty string.
QString NomeDoDia(int dia) { return dia >= 1 && dia <= 7 ? QString::fromUtf8(kDias[dia - 1]) : QString(); }

// As a child of the form the holder is deleted along with it. The object name is what De searches
// for, so both must use the same text. The four queries are prepared before the hook and the agent
// form, which rely on them.
TListasComerciais::TListasComerciais(TF_Entidade2_Cliente& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("ListasComerciais"));
    PreparaAgentes(form, *this);
    PreparaFamiliaGrupo(*this);
    PreparaContatos(form, *this);
    PreparaSecoes(form, *this);
    // The lists follow the client row: a new client's code comes with its first save.
    auto anterior = form.qryCliente->AfterOpen;
    // The handler found on the query is kept and runs first, so earlier work on opening is not
    // lost. A handler assigned later has to chain in the same way, or the four lists stop
    // following the client. Nothing is opened here; the lists open with the next opening of the
    // client query.
    form.qryCliente->AfterOpen = [this, anterior](db::DataSet& d) {
        if (anterior) anterior(d);
        Abre();
    };
    // Built once and kept for the holder's lifetime, not per action. Its data source must already
    // point at the agents' query, which PreparaAgentes has done.
    Agente = new U_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(&form, DS_ClienteRepresentante);
}

// The agent form's controls show the holder's data source: it goes first.
TListasComerciais::~TListasComerciais() { delete Agente; }

void TListasComerciais::Abre() {
    AbreAgentes();
    AbreFamiliaGrupo();
    AbreContatos();
    AbreSecoes();
}

void TListasComerciais::AbreSecoes() { Reabre(*Q_Secao, CodigoCliente(form_)); }

void TListasComerciais::AbreContatos() { Reabre(*qryContatoCliente, CodigoCliente(form_)); }

void TListasComerciais::AbreAgentes() { Reabre(*Q_ClienteRepresentante, CodigoCliente(form_)); }

void TListasComerciais::AbreFamiliaGrupo() { Reabre(*qryGrupoCliente, CodigoCliente(form_)); }

// Callers may ask in whatever order: the first call builds the holder and later ones find it by
// name among the form's direct children. The form owns it, so the reference is valid for as long
// as the form lives.
TListasComerciais& De(TF_Entidade2_Cliente& form) {
    if (auto* h = form.findChild<TListasComerciais*>(QStringLiteral("ListasComerciais"), Qt::FindDirectChildrenOnly))
        return *h;
    return *new TListasComerciais(form);
}

// Shows the representative's record for reading only. The detail form is shared, so it is loaded
// with the agent's entity for the time of the display and then with the client's again.
void DetalhesAgente(TF_Entidade2_Cliente& f) {
    db::Query& q = *De(f).Q_ClienteRepresentante;
    if (!q.Active() || q.IsEmpty() || !F_Entidade2_Detalhe) return;
    // Kept before the detail form is loaded with another entity, as it is needed to switch back
    // afterwards.
    const double cliente = Campo(*f.qryCliente, "ID_ENTIDADE").AsFloat();
    F_Entidade2_Detalhe->PreparaDetalhe(Campo(q, "ID_ENTIDADE").AsFloat(), false);
    {
        // The block makes the temporary form go away before the detail form is loaded with the
        // client again, so it does not live to see the change of entity.
        U_Entidade2_Detalhe::TFormularioTemporario representante(U_Entidade2_Detalhe::TFormularioPapel::Representante,
                                                                 &f);
        if (ui::Form* r = representante.Formulario()) {
            // The order counts: everything is disabled first and only then the exit button
            // enabled, otherwise the user could not leave by it.
            U_TARVO::HabilitaComponentes(r, false);
            if (auto* sair = r->Find<ui::SpeedButton>(QStringLiteral("B_Sair"))) sair->SetEnabled(true);
            r->ShowModal();
        }
    }
    F_Entidade2_Detalhe->PreparaDetalhe(cliente, false);
}

TLista Agentes(TF_Entidade2_Cliente& f) {
    TListasComerciais& h = De(f);
    // The details button is not one of the three that Registra binds, so it gets its handler here.
    if (auto* detalhes = f.Find<ui::SpeedButton>(QStringLiteral("B_DetalhesAgente")))
        detalhes->OnClick = [&f](QObject*) { DetalhesAgente(f); };
    TLista l{.nome = QStringLiteral("Agentes"),
             .consulta = h.Q_ClienteRepresentante.get(),
             .grade = QStringLiteral("grdAgentes"),
             .botoes = {QStringLiteral("B_AdicionaAgente"), QStringLiteral("B_ModificaAgente"),
                        QStringLiteral("B_ExcluiAgente")}};
    TListasComerciais* hp = &h;
    // The client is saved inside the action and not through gravacao, because Acao saves before it
    // calls propria: this way a user without the right is turned away before the client row is
    // written.
    l.passos[0] = {.reabre = true, .propria = [&f, hp] {
                       if (!PodeManterAgentes() || !GravaClienteAntes(f)) return;
                       hp->Agente->NovoRegistro(*hp->Q_ClienteRepresentante);
                   }};
    // Works on the row already in the list, so neither the client's save nor a reopening is asked
    // for.
    l.passos[1] = {.propria = [hp] {
                       if (!PodeManterAgentes()) return;
                       hp->Agente->AlteraRegistro(*hp->Q_ClienteRepresentante);
                   }};
    // The removal only marks the link; the reopening is what takes it out of the grid.
    l.passos[2] = {.reabre = true, .propria = [hp] {
                       if (!PodeManterAgentes()) return;
                       ExcluiAgente(*hp);
                   }};
    l.menu = MenuPadrao();
    l.duploClique = U_Entidade2_Cliente_Listas::TDuploClique::ModificaHabilitado;
    return l;
}

TLista FamiliaGrupo(TF_Entidade2_Cliente& f) {
    TListasComerciais& h = De(f);
    TLista l{.nome = QStringLiteral("FamiliaGrupo"),
             .consulta = h.qryGrupoCliente.get(),
             .grade = QStringLiteral("grdFamiliaGrupo"),
             .botoes = {QStringLiteral("B_AdicionaFamilia"), QStringLiteral("B_ModificaFamilia"),
                        QStringLiteral("B_ExcluiFamilia")}};
    db::Query* q = h.qryGrupoCliente.get();
    TListasComerciais* hp = &h;
    // The buttons act without the gate; their menu items test it.
    l.passos[0] = {.portao = false, .gravacao = TGravacao::Para, .editaDepois = true, .reabre = true,
                   .propria = [&f] { NoGrupo(f, CodigoCliente(f).AsInteger(), -1, -1, true); }};
    // reabre stays off because the action reopens the list itself: it has to find its place again
    // afterwards, which Acao's reopening would not do.
    l.passos[1] = {.portao = false, .propria = [&f, q, hp] {
                       if (!q->Active() || q->IsEmpty()) return;
                       // The remembered row is its place in the list.
                       const int linha = q->RecNo();
                       // The place is kept by position because the form may have changed the
                       // pair's codes. With row 5 of 5 remembered and 4 rows left, 5 <= 4 fails
                       // and the list stays where the reopening put it.
                       const auto volta = [&] {
                           hp->AbreFamiliaGrupo();
                           if (linha <= q->RecordCount()) q->SetRecNo(linha);
                       };
                       // The list is read again after an error as well, and the error then goes on
                       // to the caller.
                       try {
                           NoGrupo(f, Inteiro(*q, "CODIGO_CLIENTE"), Inteiro(*q, "CODIGO_FAMILIA"),
                                   Inteiro(*q, "CODIGO_GRUPO"), false);
                       } catch (...) {
                           volta();
                           throw;
                       }
                       volta();
                   }};
    l.passos[2] = {.portao = false, .reabre = true, .propria = [q] { ExcluiFamiliaGrupo(*q); }};
    l.menu = MenuPadrao();
    l.duploClique = U_Entidade2_Cliente_Listas::TDuploClique::ModificaHabilitado;
    return l;
}

TLista Contatos(TF_Entidade2_Cliente& f) {
    TListasComerciais& h = De(f);
    auto* grade = f.Find<ui::DBGrid>(QStringLiteral("grdContatos"));
    db::Query* q = h.qryContatoCliente.get();
    if (grade) {
        // Up and Down write the row being edited.
        grade->OnKeyDown = [q](QObject*, int& key, Qt::KeyboardModifiers) {
            // The post runs the query's checks, so leaving an incomplete contact with these keys
            // ends in the silent abort of BeforePost.
            if ((key == Qt::Key_Up || key == Qt::Key_Down) && Editando(*q)) q->Post();
        };
    }
    TLista l{.nome = QStringLiteral("Contatos"),
             .consulta = q,
             .grade = QStringLiteral("grdContatos"),
             .botoes = {QStringLiteral("B_AdicionaContato"), QStringLiteral("B_ModificaContato"),
                        QStringLiteral("B_ExcluiContato")}};
    // Append sets off BeforeInsert, which refuses a second blank row, and AfterInsert, which fills
    // the key and the client's code. The client goes back into edit after its save, so the user
    // can carry on with it.
    l.passos[0] = {.gravacao = TGravacao::Ignora, .editaDepois = true, .propria = [q] { q->Append(); }};
    // Only a browsed row is put into edit; a row already being inserted or edited keeps its state.
    // The cursor then goes to the first column, provided the grid exists and can take the focus.
    l.passos[1] = {.propria = [q, grade] {
                       if (q->State() == db::DataSetState::Browse) q->Edit();
                       if (!grade) return;
                       if (grade->CanFocus()) grade->SetFocus();
                       grade->SetSelectedIndex(0);
                   }};
    // The deletion reaches the database through AfterDelete, so nothing has to be applied here.
    l.passos[2] = {.propria = [q] {
                       if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), ui::MsgDlgType::Confirmation,
                                          ui::mbYesNo) == ui::mrYes)
                           q->Delete();
                   }};
    l.menu = MenuPadrao();
    l.duploClique = U_Entidade2_Cliente_Listas::TDuploClique::Modifica;
    return l;
}

// Called with the column just left: 0 and 2 look up their description, and 3 ends the row.
void SaiColunaSecao(TF_Entidade2_Cliente& f, int coluna) {
    TListasComerciais& h = De(f);
    // Moving to the first column below changes the current column again, and that signal leads
    // back here. The flag stops the nested call, and the rollback object clears it on each way
    // out, an error included.
    if (h.saindoSecao) return;
    QScopedValueRollback<bool> saindo(h.saindoSecao, true);
    db::Query& q = *h.Q_Secao;
    // Taken once, before the cursor is moved, so the later decisions go by the state in which the
    // column was left.
    const bool editando = Editando(q);
    if (coluna == 0 && editando) DescricaoSecao(q);
    if (coluna == 2 && editando) DescricaoTabela(q);
    if (coluna != 3) return;
    if (auto* grade = f.Find<ui::DBGrid>(QStringLiteral("grdSecoes"))) {
        if (grade->CanFocus()) grade->SetFocus();
        grade->SetSelectedIndex(0);
    }
    // Leaving column 3 of a browsed row starts a new one. A row being edited is posted if it has
    // section and table number; otherwise it stays in edit for the user to complete.
    if (!editando) q.Append();
    else if (!Campo(q, "ID_SECAO_COMERCIAL").IsNull() && !Campo(q, "NUMERO_TABELA").IsNull()) q.Post();
}

TLista Secoes(TF_Entidade2_Cliente& f) {
    TListasComerciais& h = De(f);
    auto* grade = f.Find<ui::DBGrid>(QStringLiteral("grdSecoes"));
    db::Query* q = h.Q_Secao.get();
    if (grade) {
        grade->OnKeyDown = [q, grade](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) PesquisaSecao(*q, grade->SelectedIndex());
        };
        // The grid is the connection's context, so the link ends with it. With no cell current
        // before, as on the first move into the grid, the previous index is invalid and no column
        // was left.
        QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentColumnChanged, grade,
                         [&f](const QModelIndex&, const QModelIndex& anterior) {
                             if (anterior.isValid()) SaiColunaSecao(f, anterior.column());
                         });
    }
    // There is no "Modifica" button: rows are edited directly in the grid. The menu below leaves
    // it out and no double click is set, so neither of them starts that action.
    TLista l{.nome = QStringLiteral("Secoes"),
             .consulta = q,
             .grade = QStringLiteral("grdSecoes"),
             .botoes = {QStringLiteral("B_AdicionaSecao"), QString(), QStringLiteral("B_ExcluiSecao")}};
    l.passos[0] = {.gravacao = TGravacao::Ignora, .editaDepois = true, .propria = [q] { q->Append(); }};
    l.passos[2] = {.propria = [q] {
                       if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), ui::MsgDlgType::Confirmation,
                                          ui::mbYesNo) == ui::mrYes &&
                           q->Active() && !q->IsEmpty())
                           q->Delete();
                   }};
    l.menu = {{TOperacao::Adiciona, QStringLiteral("Adiciona"), QStringLiteral("Ins")},
              {TOperacao::Exclui, QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del")}};
    l.ordenaPorTitulo = true;
    return l;
}

}  // namespace U_Entidade2_Cliente_ListasComerciais

namespace U_Entidade2_Cliente {

// Reads the pairs again and goes to the one given by its three codes; if it is not there, to the
// last row.
void TF_Entidade2_Cliente::AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo) {
    using namespace U_Entidade2_Cliente_ListasComerciais;
    De(*this).AbreFamiliaGrupo();
    db::Query& q = *De(*this).qryGrupoCliente;
    if (!q.Locate(QStringLiteral("CODIGO_CLIENTE;CODIGO_FAMILIA;CODIGO_GRUPO"),
                  {db::Value(double(CCliente)), db::Value(double(CFamilia)), db::Value(double(CGrupo))}))
        q.Last();
}

// Brings a removed link back in place of adding a second one for the same client and
// representative. True means the pending new row was dropped and the list reopened with the old
// link; false means nothing was changed and the insert may go on.
bool TF_Entidade2_Cliente::AtualizaDataExclusaoAgente(double p_codigo_cliente, double p_codigo_representante) {
    using namespace U_Entidade2_Cliente_ListasComerciais;
    db::Query& agentes = *De(*this).Q_ClienteRepresentante;
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ id_cliente_representante FROM tarvo_fin.CLIENTE_REPRESENTANTE\n"
        " WHERE codigo_cliente = :codigo_cliente AND codigo_representante = :codigo_representante\n"
        "   AND data_exclusao IS NOT NULL"));
    q.ParamByName(QStringLiteral("codigo_cliente")).SetValue(db::Value(p_codigo_cliente));
    q.ParamByName(QStringLiteral("codigo_representante")).SetValue(db::Value(p_codigo_representante));
    q.Open();
    // Both conditions are needed: a removed link to revive, and an agent row being inserted that
    // it replaces. While an existing link is being modified the answer is false.
    if (q.IsEmpty() || agentes.State() != db::DataSetState::Insert) return false;
    const db::Value id = q.Fields(0).Value();
    db::Query revive(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // The removal test is repeated in the update, so a link revived elsewhere since the query
    // above is not touched again.
    revive.SQL().SetText(QStringLiteral(
        "UPDATE /*PRG#4358*/ tarvo_fin.CLIENTE_REPRESENTANTE SET Data_Exclusao = NULL, Usuario_Exclusao = NULL\n"
        " WHERE id_cliente_representante = :id AND data_exclusao IS NOT NULL"));
    revive.ParamByName(QStringLiteral("id")).SetValue(id);
    revive.ExecSQL();
    revive.GetDatabase().Commit();
    // Reopening drops the pending new row.
    agentes.Cancel();
    // Cancel only drops the row still being typed; CancelUpdates also empties the cache, so no
    // insert for the same agent is left to be applied later.
    agentes.CancelUpdates();
    De(*this).AbreAgentes();
    return true;
}

}  // namespace U_Entidade2_Cliente
