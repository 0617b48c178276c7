/*
 * Keeps the exchange-contract movements of an invoice in two lists over one table: advances
 * (ADIANTAMENTO 1) and applications (ADIANTAMENTO 0). Abre loads both for the host's invoice; the
 * handlers fill a new row, find its contract by bank and number before the post, and write each
 * post or deletion at once, then have the host renew its totals. While a row is edited, the Valida
 * and Pesquisa methods preview rate, amount in reais and bank name. The buttons hand the work to
 * the movement screen and reload the list afterwards. The order and the callbacks in h_ may be
 * absent.
 */
#include "export_sales/U_InvoiceContratoCambio.h"

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "purchasing/U_MovimentoContratoCambio.h"

namespace U_InvoiceContratoCambio {

namespace {

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Shows the text and throws Abort, so the code after a call does not run; thrown from BeforePost,
// it stops the post.
[[noreturn]] void Recusa(const QString& texto, ui::MsgDlgType tipo = ui::MsgDlgType::Error) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw Abort();
}

// The company group of :CODIGO_EMPRESA: itself, its head company and every branch
// of that head company.
#define GRUPO_EMPRESA                                                                                  \
    "(C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"                                                            \
    "  OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL F\n"                      \
    "                           WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"                    \
    "  OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM TARVO_FIS.FILIAL F\n"               \
    "                           WHERE F.CODIGO_EMPRESA IN (SELECT G.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL G\n" \
    "                                                    WHERE G.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))"

// Both lists share these statements. The update leaves ID_INVOICE, CODIGO_EMPRESA and ADIANTAMENTO
// as inserted, so a movement cannot change invoice or list by an edit. Bank and contract number
// are joined columns: they reach the table only through ID_CONTRATO_CAMBIO, which BeforePost sets.
void DefineAtualizacao(db::UpdateSQL& upd) {
    upd.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
        " (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR,\n"
        "  ADIANTAMENTO, OBSERVACAO)\n"
        "VALUES (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, :DATA_MOVIMENTO,\n"
        "        :VALOR, :ADIANTAMENTO, :OBSERVACAO)"));
    upd.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO,\n"
        "       DATA_MOVIMENTO = :DATA_MOVIMENTO, VALOR = :VALOR, OBSERVACAO = :OBSERVACAO\n"
        " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO"));
    upd.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
        " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO"));
}

// Gives back a query that is still closed and belongs to the caller; parameters have to be bound
// before it is opened.
std::unique_ptr<db::Query> Consulta(const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// The first row of a look-up with its parameters bound; closed when none.
struct Contrato {
    // When existe is false the other members keep their defaults, so callers test it before using
    // the rate.
    db::Value id, taxa, nomeBanco;
    bool existe = false;
};

// The statement must select ID_CONTRATO_CAMBIO, VALOR_CAMBIO and NOME. Only the first row counts,
// even when several contracts match.
Contrato LeContrato(const QString& sql, std::initializer_list<std::pair<const char*, db::Value>> parametros) {
    auto q = Consulta(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    Contrato c;
    if (q->IsEmpty()) return c;
    c.existe = true;
    c.id = q->FieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).Value();
    c.taxa = q->FieldByName(QStringLiteral("VALOR_CAMBIO")).Value();
    c.nomeBanco = q->FieldByName(QStringLiteral("NOME")).Value();
    return c;
}

// The search's operator "Contendo".
constexpr int kContendo = 3;

// 1,000.00 at a rate of 5.2500 gives 5,250.00. Callers set the amount or the rate first, and only
// the applications list has these two fields.
void ValorEmReais(db::DataSet& d) {
    Campo(d, "VALOR_REAIS").SetAsFloat(Campo(d, "VALOR").AsFloat() * Campo(d, "VALOR_TAXA").AsFloat());
}

ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura,
                             ui::ColumnEditor editor = ui::ColumnEditor::Default) {
    return {.field = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura, .editor = editor};
}

// Adds a footer total to an amount column; the second part of the format shows negative amounts in
// parentheses.
ui::ColumnDescription Soma(ui::ColumnDescription c) {
    c.format = QStringLiteral(",0.00;(,0.00)");
    c.summary = ui::SummaryKind::Sum;
    c.summaryFormat = QStringLiteral(",0.00");
    return c;
}

ui::ColumnDescription SoLeitura(ui::ColumnDescription c) {
    c.readOnly = true;
    c.style = ui::ColumnStyle::ReadOnly;
    return c;
}

// Adds one list to the form table: a group box holding the grid and a row of three buttons.
// Parents go in before the controls that name them.
void Lista(ui::FormTable& t, const QString& aba, const char* grupo, const char* legenda, const char* grade,
           const char* fonte, const char* sufixo, std::vector<ui::ColumnDescription> colunas) {
    // The suffix keeps the two lists' controls apart: "AdiantamentoContrato" gives
    // pnlBotoesAdiantamentoContrato and btnIncluirAdiantamentoContrato.
    const QString g = QString::fromLatin1(grupo), painel = QStringLiteral("pnlBotoes") + QString::fromLatin1(sufixo);
    t.push_back({.name = g, .kind = ui::Kind::GroupBox, .parent = aba, .caption = QString::fromUtf8(legenda),
                 .arrange = ui::Arrange::Column, .stretch = true});
    t.push_back({.name = QString::fromLatin1(grade), .kind = ui::Kind::LevelGrid, .parent = g,
                 .caption = QStringLiteral("Clique aqui para incluir um novo Registro"), .columns = std::move(colunas),
                 .levels = {{.source = QString::fromLatin1(fonte)}}, .stretch = true, .lines = 5});
    t.push_back({.name = painel, .kind = ui::Kind::Panel, .parent = g, .arrange = ui::Arrange::Row});
    for (const auto& [nome, texto] : {std::pair{"btnIncluir", "Inclui Item"}, std::pair{"btnExcluir", "Exclui Item"},
                                      std::pair{"btnAltera", "Altera Item"}})
        t.push_back({.name = QString::fromLatin1(nome) + QString::fromLatin1(sufixo), .kind = ui::Kind::Button,
                     .parent = painel, .caption = QString::fromUtf8(texto)});
}

}  // namespace

// The rate and the amount in reais are columns of the applications only, as SQL_Movimentos selects
// them only there. They are read-only like the bank name, because the code fills them from the
// contract, the amount and the bank.
ui::FormTable Componentes(const QString& aba) {
    ui::FormTable t;
    Lista(t, aba, "gbAdiantamentos", "A&diantamentos Contrato Câmbio", "grdAdiantamento", "DS_Adiantamento",
          "AdiantamentoContrato",
          {Coluna("DATA_MOVIMENTO", "Data", 10, ui::ColumnEditor::Date),
           Coluna("CODIGO_BANCO", "Banco", 8, ui::ColumnEditor::ButtonEdit), SoLeitura(Coluna("NOME_BANCO", "Nome", 20)),
           Coluna("NUMERO_CONTRATO", "Contrato Câmbio", 14, ui::ColumnEditor::ButtonEdit),
           Soma(Coluna("VALOR", "Valor", 12)), Coluna("OBSERVACAO", "Observação", 30, ui::ColumnEditor::Memo)});
    Lista(t, aba, "gbAplicacoes", "&Aplicações Contrato Câmbio", "grdAplicacao", "DS_Aplicacao", "AplicacoesContrato",
          {Coluna("DATA_MOVIMENTO", "Data", 10, ui::ColumnEditor::Date),
           Coluna("CODIGO_BANCO", "Banco", 8, ui::ColumnEditor::ButtonEdit), SoLeitura(Coluna("NOME_BANCO", "Nome", 20)),
           Coluna("NUMERO_CONTRATO", "Contrato Câmbio", 14, ui::ColumnEditor::ButtonEdit),
           SoLeitura(Coluna("VALOR_TAXA", "Taxa", 10)), Soma(Coluna("VALOR", "Valor", 12)),
           SoLeitura(Soma(Coluna("VALOR_REAIS", "Valor (R$)", 14))),
           Coluna("OBSERVACAO", "Observação", 30, ui::ColumnEditor::Memo)});
    return t;
}

// The argument is also the value the ADIANTAMENTO filter compares, so it has to be 0 or 1.
QString SQL_Movimentos(int adiantamento) {
    // The leading comma belongs to the added columns, so that an empty text leaves the advances'
    // select list valid.
    const QString aplicacao = adiantamento ? QString()
                                           : QStringLiteral(",\n       C.VALOR_CAMBIO VALOR_TAXA,"
                                                            " T.VALOR * C.VALOR_CAMBIO VALOR_REAIS");
    // A movement without a date counts on its creation day. MIN and MAX with OVER () put the
    // list's first and last day on every row: movements of 3, 10 and 20 May all carry 3 and 20, so
    // AbreMovimentoContratoCambio can read the period from whichever row is current.
    return QStringLiteral(
               "SELECT T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE, T.CODIGO_EMPRESA,\n"
               "       T.DATA_CRIACAO, T.USUARIO_CRIACAO, T.VALOR, T.ADIANTAMENTO, T.OBSERVACAO, T.DATA_LIQUIDACAO,\n"
               "       TRUNC(NVL(T.DATA_MOVIMENTO, T.DATA_CRIACAO)) DATA_MOVIMENTO, C.NUMERO_CONTRATO,\n"
               "       B.CODIGO_BANCO, B.NOME NOME_BANCO,\n"
               "       MIN(TRUNC(NVL(T.DATA_MOVIMENTO, T.DATA_CRIACAO))) OVER () MENOR_DATA_MOVIMENTO,\n"
               "       MAX(TRUNC(NVL(T.DATA_MOVIMENTO, T.DATA_CRIACAO))) OVER () MAIOR_DATA_MOVIMENTO%1\n"
               "  FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO T, TARVO_FIN.CONTRATO_CAMBIO C, TARVO_FIN.BANCO B\n"
               " WHERE C.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO\n"
               "   AND B.CODIGO_BANCO = C.CODIGO_BANCO\n"
               "   AND T.ID_INVOICE = :ID_INVOICE\n"
               "   AND T.ADIANTAMENTO = %2\n"
               " ORDER BY T.ID_MOVIMENTO_CONTRATO_CAMBIO")
        .arg(aplicacao)
        .arg(adiantamento);
}

// The look-up that decides at the post: bank and number must both match, within the whole company
// group. The company parameter occurs several times in the text but is bound once by name.
QString SQL_ContratoDoGrupo() {
    return QStringLiteral("SELECT C.ID_CONTRATO_CAMBIO, C.VALOR_CAMBIO, B.NOME\n"
                          "  FROM TARVO_FIN.CONTRATO_CAMBIO C, TARVO_FIN.BANCO B\n"
                          " WHERE B.CODIGO_BANCO = C.CODIGO_BANCO\n"
                          "   AND C.CODIGO_BANCO = :CODIGO_BANCO\n"
                          "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
                          "   AND " GRUPO_EMPRESA);
}

// Serves the preview while a number is typed. It takes no bank and leaves out the head company,
// unless that is the company asked for, so it can find nothing where BeforePost, with the wider
// statement, later finds the contract and sets its rate.
QString SQL_ContratoDoGrupoEstreito() {
    return QStringLiteral(
        "SELECT C.ID_CONTRATO_CAMBIO, C.VALOR_CAMBIO, B.NOME\n"
        "  FROM TARVO_FIN.CONTRATO_CAMBIO C, TARVO_FIN.BANCO B\n"
        " WHERE B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
        "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM TARVO_FIS.FILIAL F\n"
        "                                 WHERE F.CODIGO_EMPRESA IN (SELECT G.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL G\n"
        "                                                          WHERE G.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))");
}

// The data sources take the addresses of the queries, so the class has to declare the queries
// before them. The host's callbacks are moved into h_.
TContratoCambioInvoice::TContratoCambioInvoice(ui::Form& dono, THospedeiro hospedeiro)
    : Q_Adiantamento(Consulta(SQL_Movimentos(1))),
      Q_Aplicacao(Consulta(SQL_Movimentos(0))),
      DS_Adiantamento(Q_Adiantamento.get()),
      DS_Aplicacao(Q_Aplicacao.get()),
      dono_(dono),
      h_(std::move(hospedeiro)) {
    Q_Adiantamento->SetName(QStringLiteral("Q_Adiantamento"));
    Q_Aplicacao->SetName(QStringLiteral("Q_Aplicacao"));
    // Both queries get the same handlers. The flag is captured by value where the two lists
    // differ, in filling a new row and in checking it.
    for (bool adiantamento : {true, false}) {
        db::Query& q = Lista(adiantamento);
        db::UpdateSQL& upd = adiantamento ? Upd_Adiantamento : Upd_Aplicacao;
        DefineAtualizacao(upd);
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&upd);
        q.AfterOpen = [this](db::DataSet& d) { AfterOpen(d); };
        q.AfterInsert = [this, adiantamento](db::DataSet& d) { AfterInsert(d, adiantamento); };
        q.BeforePost = [this, adiantamento](db::DataSet& d) { BeforePost(d, adiantamento); };
        q.AfterPost = [this](db::DataSet& d) { Grava(d); };
        q.AfterDelete = [this](db::DataSet& d) { Grava(d); };
    }
}

TContratoCambioInvoice::~TContratoCambioInvoice() {
    // Detaches the update objects before the members are destroyed, so that no query is left
    // pointing at one already gone, whatever the order of destruction.
    for (db::Query* q : {Q_Adiantamento.get(), Q_Aplicacao.get()}) q->SetUpdateObject(nullptr);
}

// 0 when the host gives no order.
double TContratoCambioInvoice::Empresa() const {
    return h_.ordem ? h_.ordem->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : 0;
}

// Reads the key of the host's current invoice, so it has to run again when another invoice becomes
// current. Closing first lets both queries run anew with the new key.
void TContratoCambioInvoice::Abre() {
    const db::Value invoice = h_.invoice->FieldByName(QStringLiteral("ID_INVOICE")).Value();
    for (db::Query* q : {Q_Adiantamento.get(), Q_Aplicacao.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_INVOICE")).SetValue(invoice);
        q->Open();
    }
}

void TContratoCambioInvoice::AfterOpen(db::DataSet& d) {
    Campo(d, "VALOR").SetDisplayFormat(QStringLiteral(",0.00"));
    // Looked up with FindField because this handler also runs for the advances, whose statement
    // has neither column.
    if (db::Field* f = d.FindField(QStringLiteral("VALOR_TAXA"))) f->SetDisplayFormat(QStringLiteral(",0.0000"));
    if (db::Field* f = d.FindField(QStringLiteral("VALOR_REAIS"))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    // The mask is a parameter of the order's company, so without an order the number stays
    // unmasked.
    if (h_.ordem)
        Campo(d, "NUMERO_CONTRATO")
            .SetEditMask(U_OrdemVendaExportacaoBanco::ParametroExportacao(Empresa(), "MASCARA_CONTRATO_CAMBIO").AsString().trimmed());
}

// Fills what the operator does not type. ID_CONTRATO_CAMBIO stays open until BeforePost, which
// finds it by bank and number.
void TContratoCambioInvoice::AfterInsert(db::DataSet& d, bool adiantamento) {
    Campo(d, "ID_MOVIMENTO_CONTRATO_CAMBIO")
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO")));
    Campo(d, "CODIGO_EMPRESA").SetAsFloat(Empresa());
    Campo(d, "ADIANTAMENTO").SetAsInteger(adiantamento ? 1 : 0);
    Campo(d, "ID_INVOICE").SetValue(h_.invoice->FieldByName(QStringLiteral("ID_INVOICE")).Value());
    Campo(d, "VALOR").SetAsFloat(0);
    // Only an advance starts with the order's preferred contract, and only when that has a number;
    // an application leaves bank and contract to the operator.
    if (!adiantamento || !h_.ordem) return;
    db::Field* preferido = h_.ordem->FindField(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA"));
    if (!preferido || preferido->AsString().trimmed().isEmpty()) return;
    Campo(d, "CODIGO_BANCO").SetValue(Campo(*h_.ordem, "CODIGO_BANCO_PREFERENCIA").Value());
    Campo(d, "NOME_BANCO").SetValue(Campo(*h_.ordem, "NOME_BANCO_PREFERENCIA").Value());
    Campo(d, "NUMERO_CONTRATO").SetAsString(preferido->AsString().trimmed());
}

void TContratoCambioInvoice::BeforePost(db::DataSet& d, bool adiantamento) {
    // A new invoice is saved first, so that the movement does not refer to an invoice not yet
    // stored.
    if (h_.invoice->State() == db::DataSetState::Insert && h_.gravaInvoice) h_.gravaInvoice();
    // An advance looks in the group of its own company, an application in the
    // group of the order's company.
    const db::Value empresa = adiantamento ? Campo(d, "CODIGO_EMPRESA").Value() : db::Value(Empresa());
    const Contrato c = LeContrato(SQL_ContratoDoGrupo(), {{"CODIGO_BANCO", Campo(d, "CODIGO_BANCO").Value()},
                                                          {"NUMERO_CONTRATO", Campo(d, "NUMERO_CONTRATO").Value()},
                                                          {"CODIGO_EMPRESA", empresa}});
    // Bank and number decide the contract here, even on a changed row: whatever ID the row held is
    // replaced.
    Campo(d, "ID_CONTRATO_CAMBIO").SetValue(c.id);
    if (!adiantamento && c.existe) {
        // The rate found here overrides the preview, and the amount in reais is worked out again
        // from it. Advances have no such fields.
        Campo(d, "VALOR_TAXA").SetValue(c.taxa);
        ValorEmReais(d);
    }
    if (!c.existe) Recusa(QStringLiteral("Contrato Câmbio inexistente !"));
}

// Runs after a post and after a deletion. The change is applied before the totals callback, so
// that the host can count it.
void TContratoCambioInvoice::Grava(db::DataSet& d) {
    d.ApplyUpdates();
    d.CommitUpdates();
    if (h_.atualizaTotais) h_.atualizaTotais();
}

// Keeps the amount in reais in step while an application is edited; outside an edit it does
// nothing.
void TContratoCambioInvoice::ValidaValor(const db::Value& valor) {
    db::Query& q = *Q_Aplicacao;
    if (!Editando(q)) return;
    Campo(q, "VALOR").SetValue(valor);
    ValorEmReais(q);
}

// Previews the contract of a typed number and refuses nothing; the refusal waits for BeforePost.
// With an amount of 100.00, a contract at 5.2500 shows 525.00, and an unknown number shows rate 0
// and 0.00.
void TContratoCambioInvoice::ValidaContrato(const db::Value& numero) {
    db::Query& q = *Q_Aplicacao;
    if (!Editando(q)) return;
    const Contrato c = LeContrato(SQL_ContratoDoGrupoEstreito(), {{"NUMERO_CONTRATO", numero},
                                                                  {"CODIGO_EMPRESA", Empresa()}});
    Campo(q, "NUMERO_CONTRATO").SetValue(numero);
    Campo(q, "VALOR_TAXA").SetAsFloat(c.existe ? c.taxa.AsFloat() : 0);
    ValorEmReais(q);
    Campo(q, "NOME_BANCO").SetValue(c.nomeBanco);
}

// Sets code and name together, since the name column is read-only in the grid and would otherwise
// keep the former bank's name. The dataset must already be in edit or insert state.
void TContratoCambioInvoice::BancoEscolhido(db::DataSet& d, const db::Value& codigo) {
    Campo(d, "CODIGO_BANCO").SetValue(codigo);
    Campo(d, "NOME_BANCO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.BANCO"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_BANCO"), codigo));
}

void TContratoCambioInvoice::PesquisaBanco(bool adiantamento) {
    const db::Value codigo = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT B.CODIGO_BANCO \"Código\", B.NOME \"Nome\" FROM TARVO_FIN.BANCO B"), db::Params(), 1, 1,
        kContendo, C_PesquisaGlobal5::pgWordSearch, QString());
    // Null means nothing was chosen; returning before Edit leaves the row untouched.
    if (codigo.IsNull()) return;
    db::Query& q = Lista(adiantamento);
    if (!Editando(q)) q.Edit();
    BancoEscolhido(q, codigo);
}

void TContratoCambioInvoice::ValidaBanco(bool adiantamento, const db::Value& codigo) {
    db::Query& q = Lista(adiantamento);
    if (Editando(q)) BancoEscolhido(q, codigo);
}

// Needs a bank on the current row, because the search lists only that bank's contracts; a closed
// or empty list counts as having none and is refused.
void TContratoCambioInvoice::PesquisaContrato(bool adiantamento) {
    db::Query& q = Lista(adiantamento);
    const db::Value banco = q.Active() && !q.IsEmpty() ? Campo(q, "CODIGO_BANCO").Value() : db::Value();
    if (banco.IsNull() || banco.AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Informe o Banco do Contrato de Câmbio!"), ui::MsgDlgType::Warning);
    db::Params p;
    p.Add(QStringLiteral("CODIGO_BANCO"), banco);
    // For an application this is the same company group that BeforePost searches, so a number
    // chosen here can be found again at the post.
    p.Add(QStringLiteral("CODIGO_EMPRESA"), Empresa());
    const db::Value numero = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT C.NUMERO_CONTRATO \"Número\",\n"
                       "       DECODE(C.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') \"Operação\"\n"
                       "  FROM TARVO_FIN.CONTRATO_CAMBIO C\n"
                       " WHERE C.CODIGO_BANCO = :CODIGO_BANCO\n"
                       "   AND " GRUPO_EMPRESA),
        p, 1, 1, kContendo, C_PesquisaGlobal5::pgWordSearch, QString());
    if (numero.IsNull()) return;
    if (!Editando(q)) q.Edit();
    Campo(q, "NUMERO_CONTRATO").SetValue(numero);
    // An advance needs only the number, as its list has no rate or amount in reais to fill.
    if (adiantamento) return;
    // The rate of the contract with that number and bank, of whichever company.
    auto c = Consulta(QStringLiteral("SELECT C.VALOR_CAMBIO, B.NOME FROM TARVO_FIN.CONTRATO_CAMBIO C, TARVO_FIN.BANCO B\n"
                                     " WHERE B.CODIGO_BANCO = C.CODIGO_BANCO AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
                                     "   AND C.CODIGO_BANCO = :CODIGO_BANCO"));
    c->ParamByName(QStringLiteral("NUMERO_CONTRATO")).SetValue(numero);
    c->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    c->Open();
    // A preview again: 2,000.00 at 5.1000 shows 10,200.00, and a contract not found gives rate 0.
    // BeforePost sets the final rate from the company group's contract.
    Campo(q, "VALOR_TAXA").SetAsFloat(c->IsEmpty() ? 0 : c->FieldByName(QStringLiteral("VALOR_CAMBIO")).AsFloat());
    ValorEmReais(q);
    if (!c->IsEmpty()) Campo(q, "NOME_BANCO").SetValue(c->FieldByName(QStringLiteral("NOME")).Value());
}

// Refuses a new movement of either list when the invoice's balance is zero or less. Without a
// saldoAplicar callback there is no such test.
void TContratoCambioInvoice::btnIncluirClick(bool adiantamento) {
    if (h_.saldoAplicar && h_.saldoAplicar() <= 0) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! A Invoice não possui Saldo."), ui::MsgDlgType::Error,
                       ui::mbOK);
        return;
    }
    AbreMovimentoContratoCambio(0, adiantamento, Lista(adiantamento));
}

// Does nothing on a closed or empty list, as there is no row for the screen to open on.
void TContratoCambioInvoice::btnAlteraClick(bool adiantamento) {
    db::Query& lista = Lista(adiantamento);
    if (lista.Active() && !lista.IsEmpty()) AbreMovimentoContratoCambio(1, adiantamento, lista);
}

// A movement with a settlement date is refused before the screen opens; an empty list is simply
// ignored.
void TContratoCambioInvoice::btnExcluirClick(bool adiantamento) {
    db::Query& lista = Lista(adiantamento);
    if (lista.Active() && !lista.IsEmpty() && !Campo(lista, "DATA_LIQUIDACAO").IsNull())
        Recusa(QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."));
    if (lista.Active() && !lista.IsEmpty()) AbreMovimentoContratoCambio(2, adiantamento, lista);
}

// The screen's list is restricted through its bound keys, never by pasting the
// keys into its statement.
void TContratoCambioInvoice::AbreMovimentoContratoCambio(int modo, bool adiantamento, db::Query& lista) {
    // Saves an invoice being typed or changed first, since the movement screen works from its key.
    if (Editando(*h_.invoice) && h_.gravaInvoice) h_.gravaInvoice();
    auto* tela = new U_MovimentoContratoCambio::TF_MovimentoContratoCambio(&dono_);
    // Its destructor runs however the method ends, also on an Abort from the screen: the screen is
    // freed and the list read again, so the grid shows what was changed there.
    struct Fim {
        U_MovimentoContratoCambio::TF_MovimentoContratoCambio* tela;
        db::Query& lista;
        ~Fim() {
            tela->Free();
            lista.Close();
            lista.Open();
        }
    } fim{tela, lista};
    tela->CadastroInvoice = true;
    tela->vId_Invoice = h_.invoice->FieldByName(QStringLiteral("ID_INVOICE")).AsFloat();
    tela->vAdiantamentoInvoice = adiantamento ? 1 : 0;
    tela->vPermitirLiquidar = U_OrdemVendaExportacaoBanco::ParametroExportacao(Empresa(), "PERMITE_LIQ_CONTRATO_INVOICE").AsInteger() == 1;
    const bool temLinhas = lista.Active() && !lista.IsEmpty();
    // The movement under the cursor goes along as the row to work on; an empty list passes a
    // default value instead.
    tela->RestringeInvoice(tela->vId_Invoice,
                           temLinhas ? Campo(lista, "ID_MOVIMENTO_CONTRATO_CAMBIO").Value() : db::Value());
    tela->AbreEmpresas();
    tela->SelecionaEmpresa(Empresa());
    QDate inicio, fim_;
    db::Query& movimentos = *tela->MainTable;
    // With rows, the period spans the list's first to last day, so the current movement falls
    // inside it, and the company parameter is 0 instead of the order's company.
    if (temLinhas) {
        inicio = Campo(lista, "MENOR_DATA_MOVIMENTO").AsDateTime().date();
        fim_ = Campo(lista, "MAIOR_DATA_MOVIMENTO").AsDateTime().date();
        movimentos.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(0);
    } else {
        // An empty list has no dates to take, so the period is the 30 days up to the server's
        // date: on 31 May it starts on 1 May.
        fim_ = U_TARVO::DataHoraServidor().date();
        inicio = fim_.addDays(-30);
        movimentos.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    }
    // The date boxes and the query's parameters get the same days, so that the screen shows the
    // period it was opened with.
    tela->cxDateEdit1->SetDate(inicio);
    tela->cxDateEdit2->SetDate(fim_);
    movimentos.ParamByName(QStringLiteral("DATA_INICIAL")).SetValue(QDateTime(inicio, QTime(0, 0)));
    movimentos.ParamByName(QStringLiteral("DATA_FINAL")).SetValue(QDateTime(fim_, QTime(0, 0)));
    movimentos.Open();
    tela->InverterCamposInvoiceContratoCambio();
    // 0 includes, 1 changes, 2 deletes, as if the screen's own button had been pressed. This comes
    // last because the buttons need the query open. The screen is freed when this method returns,
    // so its work has to end within these calls.
    if (modo == 0) tela->B_NovoClick(tela);
    if (modo == 1) tela->B_AlteraClick(tela);
    if (modo == 2) tela->B_ExcluiClick(tela);
}

}  // namespace U_InvoiceContratoCambio
