/*
 * Lists logged field changes of the registry's tables in a read-only grid, filtered by table and
 * period. One list of table names feeds both the query text and the combo, so what the user can
 * pick and what the SQL accepts stay in step. The constructor sets the query, builds the controls
 * from a description table and wires their events. Rows are then fetched by b_executaClick,
 * reached from the button or by leaving the final date: it checks the dates, fills the three
 * parameters and reopens MainTable.
 */
#include "entities/U_Historico_Entidade.h"

#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Historico_Entidade {

namespace {

// The choice that switches the table filter off. SQL_Historico spells the same text out in its
// WHERE clause, so changing it in one place only would make this choice match no row.
const QString kTodas = QStringLiteral("<<TODAS>>");

// The registry's tables whose changes the log lists.
const QStringList& Tabelas() {
    // The order here is the order of the combo, after kTodas: 17 names give 18 choices. Each name
    // is put between apostrophes without escaping, so none may contain one.
    static const QStringList t = {
        "TARVO_PEC.PECUARISTA",        "TARVO_PEC.ASSESSOR_PECUARIO",    "TARVO_FIN.REPRESENTANTE",
        "TARVO_COOP.COOPERADO",        "TARVO_VEN.TRANSPORTADORA",       "TARVO_VEN.ENTIDADE",
        "TARVO_RH.FUNCIONARIO",        "TARVO_FIN.CLIENTE",              "TARVO_MAT.FORNECEDOR",
        "TARVO_VEN.TRANSPORTADORA_SEGURO", "TARVO_FIN.INSTRUCAO_CLIENTE", "TARVO_FIN.ESPECIE_COBRANCA_CLIENTE",
        "TARVO_VEN.LINHA_CLIENTE",     "TARVO_FIN.CLIENTE_ETIQUETA",     "TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE",
        "TARVO_FIN.CLIENTE_TABELA_PRECO", "TARVO_VEN.CNAE_CLIENTE"};
    return t;
}

// The joins are inner: a log row appears only when its key, compared as text, equals the code of a
// client whose entity exists. TRUNC drops the time of the change, so with the 10th as final date a
// change made at 17:45 that day is still listed. The %1 takes the quoted names, and NOME_TABELA
// then narrows them to one table or lets them all through.
QString SQL_Historico() {
    QStringList nomes;
    for (const QString& t : Tabelas()) nomes << QLatin1Char('\'') + t + QLatin1Char('\'');
    return QStringLiteral(R"(SELECT /*PRG# 8419*/ L.DATA_ALTERACAO,
       L.USUARIO,
       L.NOME_TABELA,
       E.CODIGO_ENTIDADE,
       'Campo: ' || L.NOME_CAMPO || ' Valor Anterior: ' || L.VALOR_ANTERIOR || ' Valor Atual: ' || L.VALOR_ATUAL VALORES,
       '' OPERACAO
  FROM TARVO.PARAMETRO_LOG L,
       TARVO_FIN.CLIENTE C,
       TARVO_VEN.ENTIDADE E
 WHERE L.NOME_TABELA IN (%1)
   AND TRUNC(L.DATA_ALTERACAO) BETWEEN :DATA_ALTERACAO_INICIAL AND :DATA_ALTERACAO_FINAL
   AND (L.NOME_TABELA = :NOME_TABELA OR :NOME_TABELA = '<<TODAS>>')
   AND L.CHAVE_TABELA = TO_CHAR(C.CODIGO_CLIENTE)
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY L.DATA_ALTERACAO DESC)")
        .arg(nomes.join(QStringLiteral(", ")));
}

// Built on the first call and kept. The constructor fetches the controls by the names given here,
// so a renamed control must be renamed there too.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = [] {
        QStringList tabelas{kTodas};
        tabelas << Tabelas();
        std::vector<ui::ItemDescription> itens;
        for (const QString& n : tabelas) itens.push_back({.caption = n});
        return ui::FormTable{
            {.name = "pnlFiltro", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
            {.name = "cboTabela", .kind = ui::Kind::ComboBox, .parent = "pnlFiltro", .caption = "Tabela",
             .width = 36, .items = itens},
            {.name = "dtAlteracaoInicial", .kind = ui::Kind::DateEdit, .parent = "pnlFiltro",
             .caption = "Data Inicial", .width = 12, .format = "!99/99/9999;1;_"},
            {.name = "dtAlteracaoFinal", .kind = ui::Kind::DateEdit, .parent = "pnlFiltro", .caption = "Data Final",
             .width = 12, .format = "!99/99/9999;1;_"},
            {.name = "b_executa", .kind = ui::Kind::SpeedButton, .parent = "pnlFiltro", .caption = "Pesquisar",
             .hint = "Pesquisar"},
            {.name = "DBGrid1", .kind = ui::Kind::DBGrid, .source = "DS_MainTable", .readOnly = true,
             .columns = {{.field = "DATA_ALTERACAO", .title = "Data", .width = 18},
                         {.field = "USUARIO", .title = "Usuário", .width = 14},
                         {.field = "NOME_TABELA", .title = "Tabela", .width = 30},
                         {.field = "CODIGO_ENTIDADE", .title = "Código Entidade", .width = 10},
                         {.field = "VALORES", .title = "Valores", .width = 60, .editor = ui::ColumnEditor::Memo},
                         {.field = "OPERACAO", .title = "Operação", .visible = false}},
             .stretch = true, .lines = 12},
        };
    }();
    return t;
}

}  // namespace

TF_Historico_Entidade::TF_Historico_Entidade(QObject* owner) : TF_EntryGrid5(owner, "TF_Historico_Entidade") {
    setObjectName(QStringLiteral("F_Historico_Entidade"));
    SetCaption(QStringLiteral("Histórico de alterações Efetuadas..."));
    MainTable->SQL().SetText(SQL_Historico());
    // The grid's description refers to this source by name, so it is registered before Monta
    // builds the controls. The Get calls below depend on Monta in the same way.
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    cboTabela = b.Get<ui::ComboBox>(QStringLiteral("cboTabela"));
    dtAlteracaoInicial = b.Get<ui::DateEdit>(QStringLiteral("dtAlteracaoInicial"));
    dtAlteracaoFinal = b.Get<ui::DateEdit>(QStringLiteral("dtAlteracaoFinal"));
    b_executa = b.Get<ui::SpeedButton>(QStringLiteral("b_executa"));
    DBGrid1 = b.Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    Grid = DBGrid1;
    // With no free typing, the combo's text is one of its items, which the query compares as it
    // stands.
    cboTabela->SetStyle(ui::ComboStyle::DropDownList);
    b_executa->OnClick = [this](QObject* s) { b_executaClick(s); };
    dtAlteracaoFinal->OnExit = [this](QObject* s) { dtAlteracaoFinalExit(s); };
    // The server's date is taken so that a wrong workstation clock does not shift the starting
    // period, which is the single current day.
    const QDate hoje = U_TARVO::DataHoraServidor().date();
    dtAlteracaoInicial->SetDate(hoje);
    dtAlteracaoFinal->SetDate(hoje);
    cboTabela->SetItemIndex(0);
    Tela.Conclui();
    Created();
}

void TF_Historico_Entidade::FormShow(QObject*) { SetActiveControl(dtAlteracaoInicial); }

// Enter moves on to the next control from the three filter fields. Clearing the key keeps it from
// being processed further as a typed character. Elsewhere, as in the grid, Enter is left alone.
void TF_Historico_Entidade::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(u'\r')) return;
    QWidget* ativo = ActiveControl();
    if (ativo == cboTabela || ativo == dtAlteracaoInicial || ativo == dtAlteracaoFinal) {
        key = QChar();
        SelectNext(ativo);
    }
}

void TF_Historico_Entidade::dtAlteracaoFinalExit(QObject* sender) { b_executaClick(sender); }

void TF_Historico_Entidade::b_executaClick(QObject*) {
    const QDate inicial = dtAlteracaoInicial->Date();
    const QDate final_ = dtAlteracaoFinal->Date();
    if (!inicial.isValid() || !final_.isValid()) {
        ui::MessageDlg(QStringLiteral("Informe uma data inicial e final."), ui::MsgDlgType::Information, ui::mbOK);
        SilentAbort();
    }
    // Equal dates pass and give a period of one day.
    if (final_ < inicial) {
        ui::MessageDlg(QStringLiteral("A data inicial não pode ser maior que a data final."),
                       ui::MsgDlgType::Information, ui::mbOK);
        SilentAbort();
    }
    // Reached only after both checks, so a refused period does not close the rows on show. The
    // parameters are set while the query is closed and take effect at Open. Midnight on both dates
    // fits the SQL, which compares whole days.
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("DATA_ALTERACAO_INICIAL")).SetAsDateTime(QDateTime(inicial, QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("DATA_ALTERACAO_FINAL")).SetAsDateTime(QDateTime(final_, QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("NOME_TABELA")).SetAsString(cboTabela->Text());
    MainTable->Open();
}

}  // namespace U_Historico_Entidade
