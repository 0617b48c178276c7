/*
 * Reads the credit-limit requests, prepares the defaults of a new one and holds the statement that
 * stores it. Opening MainTable runs the joined query; inserting a row fires MainTableAfterInsert,
 * which fills the key, time, user, state and origin. The record form works on this same MainTable,
 * so those defaults also serve the requests it files. The table of origins feeds both the query
 * and TextoOrigem, which keeps stored and new rows showing the same texts.
 */
#include "entities/U_Solicita_Alteracao_Limite_Credito.h"

#include "entities/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "framework/U_TARVO.h"

namespace U_Solicita_Alteracao_Limite_Credito {

namespace {

// A client code of 0 lists every client. The + 1 on the final date lets in the times of that day:
// a request made at 15:30 on the last day is still listed. SQL_Solicitacoes replaces %1, so the
// text must hold no other numbered marker.
const char* SQL_SOLICITACOES = R"(SELECT /*PRG#4358*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO,
       L.VALOR_SOLICITADO, L.SITUACAO, L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.MOTIVO, L.VALOR_APROVADO,
       L.VALOR_RECOMENDADO, L.OBSERVACAO, L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO,
       L.USUARIO_APROVACAO, L.ORIGEM, C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,
       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,
       %1 ORIGEM_SOLICITACAO
  FROM TARVO_FIN.LIMITE_SOLICITACAO L, TARVO_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND (:CODIGO_CLIENTE = 0 OR L.CODIGO_CLIENTE = :CODIGO_CLIENTE)
   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1
 ORDER BY L.DATA)";

struct TOrigem {
    const char* codigo;
    const char* texto;
};
// A new origin needs only a new entry here; the query and TextoOrigem both walk the table.
const TOrigem kOrigens[] = {{"MA", "Manual"},         {"TE", "Telemarketing"},        {"EN", "Entidade Novo"},
                            {"ES", "Entidade Solicitação"}, {"PD", "Pedido Desktop"}, {"PW", "Pedido Web"},
                            {"FC", "Perfil Cliente"}};

// Builds DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', ...) with no default, so an
// unlisted code comes back null. The texts go in as SQL literals without escaping: none may
// contain an apostrophe.
QString SQL_Solicitacoes() {
    QString decode = QStringLiteral("DECODE(L.ORIGEM");
    for (const TOrigem& o : kOrigens)
        decode += QStringLiteral(", '%1', '%2'").arg(QString::fromLatin1(o.codigo), QString::fromUtf8(o.texto));
    return QString::fromUtf8(SQL_SOLICITACOES).arg(decode + QLatin1Char(')'));
}

// Only the request's own columns are stored. The client's names and the state and origin texts
// come from the join and the DECODEs, and are in the row for display alone.
const char* SQL_INSERE = R"(INSERT /*PRG#4358*/ INTO TARVO_FIN.LIMITE_SOLICITACAO
  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)
VALUES
  (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM))";

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "DBGrid1", .kind = ui::Kind::DBGrid, .source = "DS_MainTable", .readOnly = true,
         .columns = {{.field = "DATA", .title = "Data", .width = 16},
                     {.field = "CODIGO_CLIENTE", .title = "Cliente", .width = 8},
                     {.field = "RAZAO_SOCIAL", .title = "Razão Social", .width = 30},
                     {.field = "VALOR_SOLICITADO", .title = "Vlr Solicitado", .width = 14},
                     {.field = "INFO_SITUACAO", .title = "Situação", .width = 12},
                     {.field = "ORIGEM_SOLICITACAO", .title = "Origem", .width = 18},
                     {.field = "USUARIO", .title = "Usuário", .width = 12}},
         .stretch = true, .lines = 10},
    };
    return t;
}

}  // namespace

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QObject* owner)
    : TF_EntryGrid5(owner, "TF_Solicita_Alteracao_Limite_Credito") {
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    SetCaption(QStringLiteral("Solicitação de Limite de Crédito"));
    MainTable->SQL().SetText(SQL_Solicitacoes());
    UPD_MainTable->InsertSQL().SetText(QString::fromUtf8(SQL_INSERE));
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    // The grid names its source as text, so the source must be registered before Monta builds it.
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    Tela.Monta(Componentes());
    DBGrid1 = Tela.Construtor().Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    Tela.Conclui();
    FormCreate(this);
    Created();
}

// The handler captures this list, so it is removed first. The record form has no owner and uses
// the list's data set, hence its release here, while that set still exists; the QPointer is null
// if the form has already gone.
TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
    MainTable->AfterInsert = nullptr;
    if (Detalhe) Detalhe->Free();
}

void TF_Solicita_Alteracao_Limite_Credito::FormCreate(QObject*) {
    Detalhe = new U_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(*this);
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen(db::DataSet& d) {
    TF_EntryGrid5::MainTableAfterOpen(d);
    for (const char* campo : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
        d.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(db::DataSet& d) {
    // The key is drawn first, and a failure there leaves the insert unfinished; DadosCliente
    // catches it and cancels the row.
    d.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_LIMITE_SOLICITACAO")));
    d.FieldByName(QStringLiteral("DATA")).SetAsDateTime(U_TARVO::DataHoraServidor());
    d.FieldByName(QStringLiteral("USUARIO")).SetAsString(U_TARVO::UsuarioAtual());
    d.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
    // The query computes this text only for rows it reads, so a new row has to be given it by
    // hand, matching state "P".
    d.FieldByName(QStringLiteral("INFO_SITUACAO")).SetAsString(QStringLiteral("Pendente"));
    DefineOrigem(d, QStringLiteral("MA"));
}

QString TextoOrigem(const QString& codigo) {
    for (const TOrigem& o : kOrigens)
        if (codigo == QLatin1String(o.codigo)) return QString::fromUtf8(o.texto);
    return {};
}

// Code and text are set together because the text is a query column that would not follow a change
// of code. It is used on a row being inserted.
void DefineOrigem(db::DataSet& d, const QString& codigo) {
    d.FieldByName(QStringLiteral("ORIGEM")).SetAsString(codigo);
    d.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).SetAsString(TextoOrigem(codigo));
}

}  // namespace U_Solicita_Alteracao_Limite_Credito
