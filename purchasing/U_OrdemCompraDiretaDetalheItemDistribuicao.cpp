/*
 * Lets the user fill in one distribution line, its value, commitment and cost object, directly in
 * the caller's line data set, with the running totals shown beside it. Showing the form loads the
 * company and the chart-of-accounts setting, and nearly every later decision depends on these two.
 * A commitment, typed or picked in a search, is checked against one of three SQL statements chosen
 * by the item's application and that setting. Under the unified chart, the commitment's account
 * also decides whether the cost object is filled in, left to the user or cleared. Handlers put the
 * line into edit state before they write to it.
 */
#include "purchasing/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

#include "framework_xe/C_PesquisaGlobalXE.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"

namespace U_OrdemCompraDiretaDetalheItemDistribuicao {

namespace {

using U_OrdemCompraDireta::F_OrdemCompraDireta;

// Decodes a narrow literal as UTF-8, so accented captions and messages survive, and lets control
// and field names held as const char* be used where a QString is wanted.
QString L(const char* s) { return QString::fromUtf8(s); }

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The account of the commitment code in the company or a company it is a branch
// of, with its cost-centre flag and its cost objects (the one object and its
// description when there is exactly one).
const QString kSqlContaContabil = QStringLiteral(
    "SELECT /*PRG #7575*/ E.CODIGO_EMPENHO codigo_empenho, C.POSSUI_CENTRO_CUSTO possui_centro_custo,\n"
    "       (SELECT COUNT(*) FROM TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
    "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) possui_objeto_custo,\n"
    "       (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
    "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL HAVING COUNT(*) = 1) codigo_objeto_custo,\n"
    "       C.CODIGO_CONTA_CONTABIL codigo_conta_contabil, C.CONTA conta,\n"
    "       (SELECT O.DESCRICAO FROM TARVO_GER.OBJETO_CUSTO O\n"
    "         WHERE O.CODIGO_OBJETO_CUSTO = (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
    "                                         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
    "                                        HAVING COUNT(*) = 1)) descricao\n"
    "  FROM TARVO_FIS.CONTA_CONTABIL C, TARVO_GER.EMPENHO E\n"
    " WHERE C.CONTA = E.CODIGO_EMPENHO\n"
    "   AND E.CODIGO_EMPENHO = :codigo_empenho\n"
    "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL F\n"
    "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");

// The three cases of a direct-application item's commitment, for its material:
// the group's own commitment, one listed for a group without its own, or any when
// the group allows every consumption account. `filtro` closes each select.
QString CasosAplicacaoDireta(const QString& colunas, const QString& filtro) {
    // %1 takes the column list, %2 the condition of one case and %3 the closing filter. The filter
    // follows the last condition directly, so it has to be empty or bring its own leading AND.
    const QString base = QStringLiteral(
        "SELECT %1\n"
        "  FROM TARVO_MAT.GRUPO g, TARVO_MAT.MATERIAL m, TARVO_GER.EMPENHO p\n"
        " WHERE m.codigo_material = :codigo_material\n"
        "   AND g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
        "   AND p.ativo = 1\n"
        "   AND %2%3\n");
    // The cases exclude one another for a given group: the first two need
    // permite_todas_contas_consumo = 0 and differ in whether the group has a commitment, the third
    // needs the flag at 1. For example, a group with the flag at 0 and no commitment of its own
    // gets only those listed in GRUPO_OBJETO_EMPENHO.
    const QStringList casos = {
        QStringLiteral("g.codigo_empenho = p.codigo_empenho AND g.permite_todas_contas_consumo = 0"),
        QStringLiteral("g.codigo_empenho IS NULL AND g.permite_todas_contas_consumo = 0\n"
                       "   AND EXISTS (SELECT 1 FROM TARVO_MAT.GRUPO_OBJETO_EMPENHO o WHERE o.codigo_familia = g.codigo_familia\n"
                       "                  AND o.codigo_grupo = g.codigo_grupo AND o.codigo_empenho = p.codigo_empenho)"),
        QStringLiteral("g.permite_todas_contas_consumo = 1")};
    QStringList selects;
    for (const QString& caso : casos) selects << base.arg(colunas, caso, filtro);
    // UNION also drops repeated rows. Each select carries the same named parameters, so callers
    // set codigo_material, and empenho when filtered, once by name for the whole statement.
    return selects.join(QStringLiteral(" UNION\n"));
}

QString ContaUnificada(const QString& colunas, const QString& filtro) {
    return QStringLiteral(
               "SELECT %1\n"
               "  FROM TARVO_GER.EMPENHO p, TARVO_GER.GRUPO_EMPENHO g, TARVO_FIS.CONTA_CONTABIL cc\n"
               " WHERE p.codigo_grupo_empenho = g.codigo_grupo_empenho\n"
               "   AND cc.codigo_grupo_empenho = g.codigo_grupo_empenho\n"
               "   AND cc.conta = p.codigo_empenho\n"
               "   AND g.tipo IN ('D','I') AND p.ativo = 1 AND p.tipo_empenho_financeiro = 1\n"
               "   AND (cc.codigo_empresa = :empresa\n"
               "        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM TARVO_FIS.FILIAL f\n"
               "                                  WHERE f.codigo_empresa_filial = :empresa))\n"
               "   AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(cc.codigo_conta_contabil) = 0%2")
        .arg(colunas, filtro);
}

// Builds the statement for stock items without the unified chart: the commitments tied, in this
// company, to the cost objects of the employee whose username is the database session's USER. The
// result therefore depends on the login of the connection. A commitment reached through two of the
// employee's cost objects comes back twice unless the column list says DISTINCT.
QString EmpenhoDoUsuario(const QString& colunas, const QString& filtro) {
    return QStringLiteral(
               "SELECT %1\n"
               "  FROM TARVO_GER.OBJETO_CUSTO_FUNCIONARIO o, TARVO_GER.EMPENHO_CONTA e, TARVO_GER.EMPENHO p,\n"
               "       TARVO_GER.GRUPO_EMPENHO g, TARVO_RH.FUNCIONARIO f\n"
               " WHERE f.username = USER\n"
               "   AND o.codigo_funcionario = f.codigo_funcionario\n"
               "   AND e.codigo_objeto_custo = o.codigo_objeto_custo\n"
               "   AND e.codigo_empenho = p.codigo_empenho\n"
               "   AND e.codigo_empresa = :empresa\n"
               "   AND g.codigo_grupo_empenho = p.codigo_grupo_empenho AND g.tipo IN ('D','I')\n"
               "   AND p.ativo = 1 AND p.tipo_empenho_financeiro = 1%2")
        .arg(colunas, filtro);
}

// Narrows a statement to one typed code. It works with all three builders because each of them
// gives TARVO_GER.EMPENHO the alias p; renaming that alias in one would break its check.
const QString kFiltroEmpenho = QStringLiteral("\n   AND p.codigo_empenho = :empenho");

// The layout is built once and shared by every instance of the dialog. Its names are looked up as
// text: source must match a name registered in the constructor, parent a container in this table,
// and the control names those the constructor fetches. A renamed entry has to be changed in those
// places too.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlTotais", .kind = ui::Kind::Panel, .fieldColumns = 2},
        {.name = "dbLbl_Distribuido", .kind = ui::Kind::DBText, .parent = "pnlTotais", .caption = L("Distribuído"),
         .source = "DS_TotalDistrib", .field = "VALOR_DISTRIBUIDO", .width = 14},
        {.name = "dbLbl_ADistribuir", .kind = ui::Kind::DBText, .parent = "pnlTotais", .caption = "A Distribuir",
         .source = "DS_TotalDistrib", .field = "VALOR_A_DISTRIBUIR", .width = 14},
        {.name = "pnlValor", .kind = ui::Kind::Panel},
        {.name = "dbValor", .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlValor", .caption = "Valor",
         .source = "DS_Distrib", .field = "VALOR", .width = 14},
        {.name = "GroupBox1", .kind = ui::Kind::GroupBox, .caption = "Destino", .arrange = ui::Arrange::Column},
        {.name = "pnlEmpenho", .kind = ui::Kind::Panel, .parent = "GroupBox1", .arrange = ui::Arrange::Row},
        {.name = "Label4", .kind = ui::Kind::Label, .parent = "pnlEmpenho", .caption = "Empenho", .width = 14},
        {.name = "dbEmpenho", .kind = ui::Kind::DBButtonEdit, .parent = "pnlEmpenho", .source = "DS_Distrib",
         .field = "CODIGO_EMPENHO", .width = 10},
        {.name = "dbLbl_Empenho", .kind = ui::Kind::DBText, .parent = "pnlEmpenho", .source = "DS_Distrib",
         .field = "DESCRICAO_EMPENHO", .width = 40},
        {.name = "pnlObjeto", .kind = ui::Kind::Panel, .parent = "GroupBox1", .arrange = ui::Arrange::Row},
        {.name = "Label5", .kind = ui::Kind::Label, .parent = "pnlObjeto", .caption = "Objeto Custo", .width = 14},
        {.name = "dbObjCusto", .kind = ui::Kind::DBButtonEdit, .parent = "pnlObjeto", .source = "DS_Distrib",
         .field = "CODIGO_OBJETO_CUSTO", .width = 10},
        {.name = "dbLbl_Objeto", .kind = ui::Kind::DBText, .parent = "pnlObjeto", .source = "DS_Distrib",
         .field = "DESCRICAO_OBJ", .width = 40},
    };
    return t;
}

}  // namespace

// Runs a search and returns the value of the column numbered resultado, counted from 1: the
// commitment search passes 2 because its code is the second column, the cost-object search passes
// 1. Callers take a null result as nothing chosen and leave the line as it was.
db::Value Pesquisa(const QString& sql, const db::Params& valores, int resultado) {
    // Declared outside the if so that a dialog created here lives until Open has returned. When
    // the shared search dialog exists it is used instead, and this pointer stays empty and
    // destroys nothing.
    std::unique_ptr<C_PesquisaGlobalXE::TF_PesquisaGlobalXE> propria;
    C_PesquisaGlobalXE::TF_PesquisaGlobalXE* dialogo = C_PesquisaGlobalXE::F_PesquisaGlobalXE;
    if (!dialogo) {
        propria = std::make_unique<C_PesquisaGlobalXE::TF_PesquisaGlobalXE>();
        dialogo = propria.get();
    }
    return dialogo->Open(sql, valores, resultado, 2, 1, C_PesquisaGlobalXE::pgWordSearch, QString());
}

// Both data sources are kept by reference and belong to the caller, so they must outlive the
// dialog. The item is reached through a function, called anew by each handler that needs it, so
// the handlers work on whatever data set it returns at that moment.
TF_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao(
    QObject* owner, db::DataSource& totais, db::DataSource& linhas, std::function<db::DataSet&()> item)
    : TCF_DetailGridXE(owner, "TF_OrdemCompraDiretaDetalheItemDistribuicao"),
      Q_ContaContabil(std::make_unique<db::Query>(QStringLiteral("Q_ContaContabil"))),
      totais_(totais),
      linhas_(linhas),
      item_(std::move(item)) {
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItemDistribuicao"));
    SetCaption(L("Distribuição Financeira"));
    if (U_Global_Library::Global_Library) Q_ContaContabil->SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
    Q_ContaContabil->SQL().SetText(kSqlContaContabil);
    ui::FormBuilder& b = Tela.Construtor();
    // The layout table refers to the two sources by these names, so they are registered before
    // Monta builds the bound controls.
    b.Source(QStringLiteral("DS_TotalDistrib"), &totais_);
    b.Source(QStringLiteral("DS_Distrib"), &linhas_);
    Tela.Monta(Componentes());
    // The control type is deduced from the member pointer, so each call needs only the member and
    // its name in the table.
    const auto get = [&b]<class T>(T*& membro, const char* nome) { membro = b.Get<T>(L(nome)); };
    get(dbLbl_Distribuido, "dbLbl_Distribuido");
    get(dbLbl_ADistribuir, "dbLbl_ADistribuir");
    get(dbValor, "dbValor");
    get(Label4, "Label4");
    get(dbEmpenho, "dbEmpenho");
    get(dbLbl_Empenho, "dbLbl_Empenho");
    get(dbObjCusto, "dbObjCusto");
    get(dbLbl_Objeto, "dbLbl_Objeto");
    // The handlers are attached only after the lookups above, which fill the pointers used here.
    dbEmpenho->OnExit = [this](QObject* s) { dbEmpenhoExit(s); };
    dbEmpenho->OnButtonClick = [this](QObject* s) { b_EmpenhoClick(s); };
    dbObjCusto->OnExit = [this](QObject* s) { dbObjCustoExit(s); };
    dbObjCusto->OnButtonClick = [this](QObject* s) { b_ObjCustoClick(s); };
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    Created();
    SetActiveControl(dbValor);
}

TF_OrdemCompraDiretaDetalheItemDistribuicao::~TF_OrdemCompraDiretaDetalheItemDistribuicao() = default;

// The line source must have a data set attached whenever this is called, since the pointer is
// dereferenced directly.
db::DataSet& TF_OrdemCompraDiretaDetalheItemDistribuicao::Linha() const { return *linhas_.GetDataSet(); }
db::Field& TF_OrdemCompraDiretaDetalheItemDistribuicao::Campo(const char* nome) const {
    return Linha().FieldByName(L(nome));
}

// Called before fields are written. A row already in Edit or Insert is left alone, so a line being
// inserted stays an insert.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::EditaLinha() {
    const db::DataSetState s = Linha().State();
    if (s != db::DataSetState::Edit && s != db::DataSetState::Insert) Linha().Edit();
}

// Locks or frees typing and searching together. The button's enabled state also serves as the
// record of the lock, which the cost-object search tests before it opens.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::TravaObjeto(bool travado) {
    dbObjCusto->SearchButton()->setEnabled(!travado);
    dbObjCusto->SetReadOnly(travado);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::FormShow(QObject* sender) {
    FirstTabField = dbValor;
    TCF_DetailGridXE::FormShow(sender);
    // The company and the setting are read before the account check below, which binds Empresa; in
    // another order it would look up the account for a stale company.
    Empresa = F_OrdemCompraDireta->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    plano_contas_unificado = U_TARVO7::LeConfiguracao(QStringLiteral("plano_contas_unificado")).AsInteger();
    // An existing line gets its cost-object lock back according to its stored commitment. A line
    // in Insert is not checked here; its check comes when the commitment field is left.
    if (Linha().State() == db::DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").AsFloat());
    Label4->SetCaption(plano_contas_unificado == 1 ? L("Conta Contábil") : QStringLiteral("Empenho"));
}

// Looks up the account behind a commitment and adjusts the cost object to it. The query is left
// open on purpose, because the cost-object search reads the account code and the object count from
// it afterwards.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::verifica_conta_contabil(double codigo_empenho) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetValue(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa);
    Q_ContaContabil->Open();
    // The row enters edit state in every case, even when only the lock changes below.
    EditaLinha();
    // With no account found both numbers count as 0, which leads to the last branch: the cost
    // object is cleared and locked.
    const bool achada = !Q_ContaContabil->IsEmpty();
    const int centro = achada ? Q_ContaContabil->FieldByName(QStringLiteral("possui_centro_custo")).AsInteger() : 0;
    const int objetos = achada ? Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo")).AsInteger() : 0;
    // Cost-centre flag 1 with exactly one object fills that object in and locks it. Flag 1 with
    // three objects, or with none, keeps the present object and frees the field. Flag 0 clears and
    // locks it, even if the account lists two objects.
    if (centro == 1 && objetos == 1) {
        Campo("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName(QStringLiteral("codigo_objeto_custo")).Value());
        Campo("DESCRICAO_OBJ").SetValue(Q_ContaContabil->FieldByName(QStringLiteral("descricao")).Value());
        TravaObjeto(true);
    } else if (centro != 0) {
        TravaObjeto(false);
    } else {
        Campo("CODIGO_OBJETO_CUSTO").Clear();
        Campo("DESCRICAO_OBJ").Clear();
        TravaObjeto(true);
    }
}

// Checks the commitment when its field is left, and ends by refreshing its description. The search
// handler calls it too, so picked and typed codes pass the same test.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbEmpenhoExit(QObject*) {
    db::Field& codigo = Campo("CODIGO_EMPENHO");
    // A blank code is accepted here: only its description is cleared, and neither the cost object
    // nor its lock is touched.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        EditaLinha();
        Campo("DESCRICAO_EMPENHO").Clear();
        return;
    }
    // This runs before the code is validated, so the cost object and its lock already follow the
    // typed commitment when the query below refuses it.
    if (plano_contas_unificado == 1) verifica_conta_contabil(codigo.AsFloat());
    db::DataSet& item = item_();
    const bool estoque = item.FieldByName(QStringLiteral("TIPO_APLICACAO")).AsString() == u"E";
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    const QString um = QStringLiteral("/*PRG# 5049*/ 1");
    QString aviso;
    // The item's application decides first. A direct item is checked by its material whatever the
    // chart setting; a stock item is checked by the company's accounts under the unified chart,
    // and otherwise by the user's own commitments. Each branch sets the one parameter its
    // statement needs and the warning that fits it.
    if (!estoque) {
        q.SQL().SetText(CasosAplicacaoDireta(um, kFiltroEmpenho));
        q.ParamByName(QStringLiteral("codigo_material")).SetValue(item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
        aviso = L("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila "
                  "deste material! Verifique o cadastro de Conta Contábil!");
    } else if (plano_contas_unificado == 1) {
        q.SQL().SetText(ContaUnificada(um, kFiltroEmpenho));
        q.ParamByName(QStringLiteral("empresa")).SetValue(Empresa);
        aviso = L("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
                  "para o módulo financeiro! Verifique o cadastro de Conta Contábil!");
    } else {
        q.SQL().SetText(EmpenhoDoUsuario(um, kFiltroEmpenho));
        q.ParamByName(QStringLiteral("empresa")).SetValue(Empresa);
        aviso = L("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                  "não ser um empenho financeiro! Verifique no cadastro de empenho!");
    }
    q.ParamByName(QStringLiteral("empenho")).SetValue(codigo.Value());
    q.Open();
    // One row is enough to accept the code, which is why the statements select a constant. On
    // refusal the focus is moved back before SilentAbort, as that call ends the handler and the
    // description below is not updated.
    if (q.IsEmpty()) {
        ui::MessageDlg(aviso, ui::MsgDlgType::Warning, ui::mbOK);
        SetActiveControl(dbEmpenho);
        SilentAbort();
    }
    // Needed here as well: without the unified chart, nothing earlier in this handler has put the
    // row into edit state.
    EditaLinha();
    Campo("DESCRICAO_EMPENHO").SetValue(
        U_TARVO7::BuscaCampo(QStringLiteral("TARVO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_EMPENHO"), codigo.Value()));
}

// The material and the company reach the statement as bound values.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_EmpenhoClick(QObject* s) {
    db::DataSet& item = item_();
    const bool estoque = item.FieldByName(QStringLiteral("TIPO_APLICACAO")).AsString() == u"E";
    db::Params valores;
    QString sql;
    if (!estoque) {
        // The inner selects use plain column names, and the outer select gives them the headings
        // shown in the search. The added filter keeps only commitments whose group is of type D or
        // I.
        sql = QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_EMPENHO \"Conta Contábil\" FROM (\n") +
              CasosAplicacaoDireta(QStringLiteral("p.descricao DESCRICAO, p.codigo_empenho CODIGO_EMPENHO"),
                                   QStringLiteral("\n   AND EXISTS (SELECT 1 FROM TARVO_GER.GRUPO_EMPENHO ge\n"
                                                  "                WHERE ge.codigo_grupo_empenho = p.codigo_grupo_empenho\n"
                                                  "                  AND ge.tipo IN ('D','I'))")) +
              QStringLiteral(")");
        valores.Add(QStringLiteral("codigo_material"), item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    } else {
        const bool unificado = plano_contas_unificado == 1;
        // DISTINCT keeps a commitment from being listed once for each of the user's cost objects
        // that lead to it. The code stays in second place, as in the direct-application statement,
        // because the search below returns column 2 for every route.
        const QString colunas = QStringLiteral("DISTINCT p.descricao \"Descrição\", p.codigo_empenho ") +
                                (unificado ? L("\"Conta Contábil\"") : L("\"Código Empenho\""));
        sql = unificado ? ContaUnificada(colunas, {}) : EmpenhoDoUsuario(colunas, {});
        valores.Add(QStringLiteral("empresa"), Empresa);
    }
    const db::Value escolhido = Pesquisa(sql, valores, 2);
    if (escolhido.IsNull()) return;
    EditaLinha();
    // The code must be in the field before dbEmpenhoExit is called, since that handler reads it
    // from there and not from an argument.
    Campo("CODIGO_EMPENHO").SetValue(escolhido);
    Campo("DESCRICAO_EMPENHO").SetValue(U_TARVO7::BuscaCampo(QStringLiteral("TARVO_GER.EMPENHO"),
                                                             QStringLiteral("DESCRICAO"),
                                                             QStringLiteral("CODIGO_EMPENHO"), escolhido,
                                                             QStringLiteral("ATIVO = 1")));
    // Puts the picked code through the same check as a typed one, which also settles the cost
    // object under the unified chart and looks the description up again.
    dbEmpenhoExit(s);
}

// An unknown or inactive cost object is only pointed out: the code stays, and
// the checks of the post judge it.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoExit(QObject*) {
    db::Field& codigo = Campo("CODIGO_OBJETO_CUSTO");
    // Emptying the cost object also empties its description, so no text stays behind for a code
    // that is gone.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        EditaLinha();
        Campo("DESCRICAO_OBJ").Clear();
        return;
    }
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText(QStringLiteral("SELECT /*PRG #7575*/ T.CODIGO_OBJETO_CUSTO, T.DESCRICAO, T.ATIVO\n"
                                   "  FROM TARVO_GER.OBJETO_CUSTO T\n"
                                   " WHERE T.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"));
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(codigo.Value());
    q.Open();
    // The empty result is tested first, so ATIVO is read only when there is a row. Unlike the
    // commitment check, this one returns normally after the warning.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
        ui::MessageBoxFlags(q.IsEmpty() ? L("\"Objeto de Custo\" não encontrado!") : L("\"Objeto de Custo\" não ativado!"),
                            kAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
        SetActiveControl(dbObjCusto);
        return;
    }
    EditaLinha();
    Campo("DESCRICAO_OBJ").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_ObjCustoClick(QObject*) {
    // A click is ignored while the field is locked, so an object dictated by the account cannot be
    // replaced through the search.
    if (!dbObjCusto->SearchButton()->isEnabled()) return;
    QString sql = QStringLiteral(
        "SELECT /*PRG #7575*/ T.CODIGO_OBJETO_CUSTO \"Código\", T.DESCRICAO \"Descrição\"\n"
        "  FROM TARVO_GER.OBJETO_CUSTO T WHERE T.ATIVO = 1 ORDER BY 1");
    db::Params valores;
    if (plano_contas_unificado == 1) {
        // Run again so that the open account query belongs to the commitment now in the line,
        // because the tests below read from it.
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").AsFloat());
        // An account with several objects limits the list to its own active ones: with three
        // linked objects, at most those three are offered. With fewer than two, or no account, the
        // full list of active cost objects stays in use and no parameter is bound.
        if (!Q_ContaContabil->IsEmpty() &&
            Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo")).AsInteger() > 1) {
            sql = QStringLiteral(
                "SELECT /*PRG #7575*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\"\n"
                "  FROM TARVO_GER.OBJETO_CUSTO O, TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO C\n"
                " WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                "   AND C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil\n"
                "   AND O.ATIVO = 1");
            valores.Add(QStringLiteral("codigo_conta_contabil"),
                        Q_ContaContabil->FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
        }
    }
    // The code is the first column in both statements, hence result column 1; a changed column
    // order would store the description as the code.
    const db::Value escolhido = Pesquisa(sql, valores, 1);
    if (escolhido.IsNull()) return;
    EditaLinha();
    Campo("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    Campo("DESCRICAO_OBJ").SetValue(U_TARVO7::BuscaCampo(QStringLiteral("TARVO_GER.OBJETO_CUSTO"),
                                                         QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("CODIGO_OBJETO_CUSTO"), escolhido,
                                                         QStringLiteral(" ATIVO = 1 ")));
}

// Saving with "Novo" shows the amounts with the saved line.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::B_NovoClick(QObject* sender) {
    // The inherited step comes first, so that reopening the totals runs their query after the line
    // has been saved and the distributed and remaining amounts include it.
    TCF_DetailGridXE::B_NovoClick(sender);
    db::DataSet& totais = *totais_.GetDataSet();
    totais.Close();
    totais.Open();
}

}  // namespace U_OrdemCompraDiretaDetalheItemDistribuicao
