/*
 * Edits the link between a client and an agent: who the agent is, and how often and on which days
 * the visits happen. Agents are restricted to the sales region of the client open in
 * F_Entidade2_Cliente, and F_Entidade2_Detalhe tells whether the entity is active, so both forms
 * must exist while this one is used. An agent code, typed or searched, is checked in DBEdit1Exit,
 * while the periodicity decides which day fields are shown and kept. Saving, starting a new link
 * and closing first ask Revive, whose answer decides whether the base form's own step runs.
 */
#include "entities/U_Entidade2_Cliente_Agente.h"

#include <QScopedValueRollback>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Agente {

using U_Entidade2_Cliente::F_Entidade2_Cliente;
using U_Entidade2_Detalhe::F_Entidade2_Detalhe;

namespace {

constexpr const char* kDS = "DS_ClienteRepresentante";
const QColor kJanela(Qt::white);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);

const char* const kDias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// The periodicities in the order of the radio group, and the days each keeps.
struct TPeriodicidade {
    const char* codigo;
    const char* texto;
    bool dia, dia2, diaMes;
};
// The position here is the item index of the radio group, and ItensPeriodicidade builds the group
// from this same array. The click handler also checks the index against a literal 5, so adding an
// entry means changing that bound too. The flags say which day fields have a meaning: "B" keeps
// two week days, "M" the month day, "D" none.
const TPeriodicidade kPeriodicidades[] = {
    {"S", "Semanal", true, false, false},   {"B", "Bi-Semanal", true, true, false},
    {"Q", "Quinzenal", true, false, false}, {"M", "Mensal", false, false, true},
    {"D", "Diário", false, false, false},
};

// Returns a pointer into the static array, or null for an empty or unknown code. Callers must test
// it; ValidaVisita treats null as a periodicity that keeps no day.
const TPeriodicidade* Periodicidade(const QString& codigo) {
    for (const TPeriodicidade& p : kPeriodicidades)
        if (codigo == QLatin1String(p.codigo)) return &p;
    return nullptr;
}

std::vector<ui::ItemDescription> ItensDias() {
    std::vector<ui::ItemDescription> itens;
    // Text and value are both the day's name, because the combos are bound to the DESC_DIA_VISITA
    // fields and not to DIA_VISITA and DIA_VISITA2.
    for (const char* d : kDias) itens.push_back({QString::fromUtf8(d), QString::fromUtf8(d)});
    return itens;
}

std::vector<ui::ItemDescription> ItensMes() {
    std::vector<ui::ItemDescription> itens;
    for (int i = 1; i <= 31; ++i) itens.push_back({QString::number(i), QString::number(i)});
    return itens;
}

std::vector<ui::ItemDescription> ItensPeriodicidade() {
    std::vector<ui::ItemDescription> itens;
    for (const TPeriodicidade& p : kPeriodicidades)
        itens.push_back({QString::fromUtf8(p.texto), QString::fromLatin1(p.codigo)});
    return itens;
}

// Shortens the entries of the bound edits, which share the link's data source. The caption is read
// as UTF-8 because it may carry accents, as in "Média Compra"; component and field names are plain
// ASCII.
ui::ComponentDescription Edita(const char* nome, const char* titulo, const char* campo, int largura,
                               const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = largura};
}

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlAgente", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Edita("DBEdit1", "Agente", "CODIGO_REPRESENTANTE", 8, "pnlAgente"),
        {.name = "b_agente", .kind = Kind::SpeedButton, .parent = "pnlAgente", .caption = "...",
         .hint = "Pesquisa Agente"},
        {.name = "DBText2", .kind = Kind::DBText, .parent = "pnlAgente", .source = kDS, .field = "FANTASIA",
         .width = 40},
        {.name = "AdrockDBRadioGroup1", .kind = Kind::DBRadioGroup, .caption = "Periodicidade", .source = kDS,
         .field = "PERIODICIDADE_VISITA", .items = ItensPeriodicidade(), .fieldColumns = 5},
        {.name = "pnlVisita", .kind = Kind::Panel, .fieldColumns = 2},
        Edita("DBEdit2", "Rota", "ROTA_VISITA", 10, "pnlVisita"),
        Edita("DBEdit3", "Sequencia Visita", "SEQUENCIA_VISITA", 8, "pnlVisita"),
        Edita("DBEdit4", "Média Compra", "MEDIA_COMPRA", 14, "pnlVisita"),
        Edita("DBEdit5", "Limite Pedido", "LIMITE_PEDIDO", 14, "pnlVisita"),
        // The month day takes the place of the week days when those are hidden.
        {.name = "pnlDias", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "lblDiaSemana", .kind = Kind::Label, .parent = "pnlDias", .caption = "Dia Semana"},
        {.name = "DBComboBox1", .kind = Kind::DBComboBox, .parent = "pnlDias", .source = kDS,
         .field = "DESC_DIA_VISITA", .width = 12, .items = ItensDias()},
        {.name = "DBComboBoxDias2", .kind = Kind::DBComboBox, .parent = "pnlDias", .source = kDS,
         .field = "DESC_DIA_VISITA2", .width = 12, .items = ItensDias()},
        {.name = "lblDiaMes", .kind = Kind::Label, .parent = "pnlDias", .caption = "Dia do Mês"},
        {.name = "DBComboBoxDiaMes", .kind = Kind::DBComboBox, .parent = "pnlDias", .source = kDS,
         .field = "DIA_MES_VISITA", .width = 6, .items = ItensMes()},
    };
    return t;
}

void Foca(ui::DBEdit* e) {
    if (e->CanFocus()) e->SetFocus();
}

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

db::Value RegiaoCliente() {
    // The region is read from the client's row at the time of the call, so a change made there
    // counts at the next check. It is null until the client has a region.
    return F_Entidade2_Cliente->qryCliente->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value();
}

// The agents of a sales region.
constexpr const char* SQL_AGENTES_REGIAO =
    "FROM TARVO_FIN.REPRESENTANTE R, TARVO_FIN.REGIAO_REPRESENTANTE RR\n"
    " WHERE RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
    "   AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0\n";

// The latest history record decides, and older ones do not count. If record 10 is "B" and record
// 11 has another type, the descending order puts 11 first and the agent is not blocked. An agent
// without history is not blocked either.
bool Bloqueado(const db::Value& agente) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ TIPO FROM TARVO_FIN.HIST_BLOQUEIO_REPRESENTANTE\n"
        " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY ID_HISTORICO_BLOQUEIO DESC"));
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(agente);
    q.Open();
    return !q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("B");
}

}  // namespace

TF_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(QObject* owner, db::DataSource& agentes)
    : TF_DetailGrid2(owner, "TF_Entidade2_Cliente_Agente") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Agente"));
    Tela.Construtor().Source(QString::fromLatin1(kDS), &agentes);
    Tela.Monta(Componentes());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    b_agente = Find<ui::SpeedButton>(QStringLiteral("b_agente"));
    DBText2 = Find<ui::DBText>(QStringLiteral("DBText2"));
    AdrockDBRadioGroup1 = Find<ui::DBRadioGroup>(QStringLiteral("AdrockDBRadioGroup1"));
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    DBEdit4 = Find<ui::DBEdit>(QStringLiteral("DBEdit4"));
    DBEdit5 = Find<ui::DBEdit>(QStringLiteral("DBEdit5"));
    lblDiaSemana = Find<ui::Label>(QStringLiteral("lblDiaSemana"));
    DBComboBox1 = Find<ui::DBComboBox>(QStringLiteral("DBComboBox1"));
    DBComboBoxDias2 = Find<ui::DBComboBox>(QStringLiteral("DBComboBoxDias2"));
    lblDiaMes = Find<ui::Label>(QStringLiteral("lblDiaMes"));
    DBComboBoxDiaMes = Find<ui::DBComboBox>(QStringLiteral("DBComboBoxDiaMes"));
    SetCaption(QStringLiteral("Detalhes Agente"));
    Tela.Conclui();
    FirstTabField = DBEdit1;
    AdrockDBRadioGroup1->OnClick = [this](QObject* s) { AdrockDBRadioGroup1Click(s); };
    b_agente->OnClick = [this](QObject* s) { b_agenteClick(s); };
    // The five edits share the agent check and the F3 search, so leaving the route or the purchase
    // average also validates the agent code again.
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
        e->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
        e->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    }
    Created();
}

db::DataSet& TF_Entidade2_Cliente_Agente::Link() const { return Tabela(); }

bool TF_Entidade2_Cliente_Agente::Editando() const { return EmEdicao(); }

void TF_Entidade2_Cliente_Agente::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    db::Query& entidade = *F_Entidade2_Detalhe->qryEntidade;
    const bool ativa = entidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    // This switch covers the whole form, so the exceptions below must come after it or they would
    // be overwritten.
    U_TARVO::HabilitaComponentes(this, ativa);
    if (!ativa) {
        // With an inactive entity the form is for viewing, but the user still needs the button to
        // leave it.
        B_Sair->SetEnabled(true);
        return;
    }
    // A link that already exists keeps its agent: the code and its search are locked in Edit and
    // open in other states, such as Insert. The grey background shows the lock.
    const bool alterando = Link().State() == db::DataSetState::Edit;
    DBEdit1->SetEnabled(!alterando);
    b_agente->SetEnabled(!alterando);
    DBEdit1->SetColor(alterando ? kFaceBotao : kJanela);
}

void TF_Entidade2_Cliente_Agente::FormActivate(QObject* sender) {
    TF_DetailGrid2::FormActivate(sender);
    // No click happens when a row is loaded, so the handler is called here to make the visible day
    // fields match the periodicity of that row.
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
}

void TF_Entidade2_Cliente_Agente::AdrockDBRadioGroup1Click(QObject*) {
    const int item = AdrockDBRadioGroup1->ItemIndex();
    // An index outside 0 to 4, such as the one for no selection, gives null, and then the day
    // fields and their labels are hidden.
    const TPeriodicidade* p = item >= 0 && item < 5 ? &kPeriodicidades[item] : nullptr;
    // The description is written only while the row is being edited, since this handler also runs
    // on activation, when the user may be just viewing.
    if (p && MainTable && Editando()) Campo(Link(), "DESCRICAO_PERIODICIDADE").SetAsString(QString::fromUtf8(p->texto));
    // Index 1, "Bi-Semanal", sets dia and dia2, so both week day combos appear under their label
    // and the month day stays hidden. Index 3, "Mensal", shows the month day alone.
    const bool dia = p && p->dia, dia2 = p && p->dia2, diaMes = p && p->diaMes;
    lblDiaSemana->SetVisible(dia || dia2);
    DBComboBox1->SetVisible(dia);
    DBComboBoxDias2->SetVisible(dia2);
    lblDiaMes->SetVisible(diaMes);
    DBComboBoxDiaMes->SetVisible(diaMes);
}

void TF_Entidade2_Cliente_Agente::DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_agenteClick(sender);
}

void TF_Entidade2_Cliente_Agente::b_agenteClick(QObject* sender) {
    const db::Value regiao = RegiaoCliente();
    if (regiao.IsNull()) {
        ui::MessageDlg(QStringLiteral("Informe a Região de Venda para o Cliente!"), ui::MsgDlgType::Error, ui::mbOK);
        // SilentAbort must not return: the code below turns the region into a number and relies on
        // it not being null.
        SilentAbort();
    }
    // The search takes no parameters: the region is the client row's number.
    const QString sql = QStringLiteral(
                            "SELECT R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Fantasia\",\n"
                            "       R.CGC_CPF \"CPF/CNPJ\"\n  ") +
                        QString::fromLatin1(SQL_AGENTES_REGIAO) + QStringLiteral("   AND RR.SEQUENCIAL_REGIAO_VENDA = ") +
                        QString::number(qint64(regiao.AsFloat()));
    const db::Value escolhido = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(sql, 1, 2, 1, C_PesquisaGlobal2::pgWordSearch);
    if (escolhido.IsNull()) return;
    // Editing has to start before the code is written, and DBEdit1Exit fills the trade name only
    // on a row being edited.
    if (!Editando()) Link().Edit();
    Campo(Link(), "CODIGO_REPRESENTANTE").SetValue(escolhido);
    DBEdit1Exit(sender);
    Foca(DBEdit2);
}

void TF_Entidade2_Cliente_Agente::DBEdit1Exit(QObject*) {
    // Moving the focus or showing a message inside this handler can make an edit lose focus and
    // call it again. The flag makes that nested call return at once, so the user does not get
    // repeated messages.
    if (saindo_) return;
    // The rollback object restores the flag on each way out, early returns included, so the next
    // real exit is checked again.
    QScopedValueRollback<bool> saindo(saindo_, true);
    db::DataSet& link = Link();
    const db::Value agente = Campo(link, "CODIGO_REPRESENTANTE").Value();
    if (agente.IsNull() || agente.AsString().trimmed().isEmpty()) {
        // Without an agent the focus returns to the code, whichever of the five edits was left.
        Foca(DBEdit1);
        return;
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG#4358*/ R.NOME_FANTASIA\n  ") + QString::fromLatin1(SQL_AGENTES_REGIAO) +
                    QStringLiteral("   AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO\n"
                                   "   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"));
    // The search's SQL fragment is reused with the region as a parameter, so a typed code has to
    // meet the same region rule as a picked one.
    q.ParamByName(QStringLiteral("REGIAO")).SetValue(RegiaoCliente());
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(agente);
    q.Open();
    const bool editando = Editando();
    if (q.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("O agente não pertence a região desse cliente!"), ui::MsgDlgType::Error,
                       ui::mbOK);
        // The name is cleared so that the one of an earlier agent does not stand beside the
        // refused code. The code itself stays for the user to correct.
        if (editando) Campo(link, "FANTASIA").Clear();
        Foca(DBEdit1);
        return;
    }
    // The name is filled before the block check, so a blocked agent is refused with its name on
    // screen.
    if (editando) Campo(link, "FANTASIA").SetValue(q.Fields(0).Value());
    if (Bloqueado(agente)) {
        ui::MessageDlg(QStringLiteral("Não é possível realizar esta operação com um agente bloqueado !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        Foca(DBEdit1);
    }
}

// Brings the day fields into line with the periodicity before saving. With "M", a leftover
// DIA_VISITA of 3 and a month day of 15, both week days and their names are cleared, 15 is kept,
// and LimpaDadosVisita receives null, null and "15". An empty or unknown periodicity clears the
// three days.
void TF_Entidade2_Cliente_Agente::ValidaVisita() {
    db::DataSet& link = Link();
    if (!Editando()) link.Edit();
    const TPeriodicidade* p = Periodicidade(Campo(link, "PERIODICIDADE_VISITA").AsString());
    // A day the periodicity does not use goes with its day name.
    const auto limpa = [&](bool mantem, const char* campo, const char* nome) -> db::Value {
        // A kept day is passed on as text, but a null stays null instead of becoming an empty
        // string.
        if (mantem) return Campo(link, campo).IsNull() ? db::Value() : db::Value(Campo(link, campo).AsString());
        Campo(link, campo).Clear();
        if (nome) Campo(link, nome).Clear();
        return {};
    };
    const db::Value dia = limpa(p && p->dia, "DIA_VISITA", "DESC_DIA_VISITA");
    const db::Value dia2 = limpa(p && p->dia2, "DIA_VISITA2", "DESC_DIA_VISITA2");
    // The month day has no name field beside it, hence the null name.
    const db::Value diaMes = limpa(p && p->diaMes, "DIA_MES_VISITA", nullptr);
    LimpaDadosVisita(dia, dia2, diaMes);
}

// Writes the three days straight to the stored link, apart from the dataset's own save. A null
// argument empties its column, so the values must come already filtered by periodicity. If no
// stored row has this key, the update changes nothing.
void TF_Entidade2_Cliente_Agente::LimpaDadosVisita(const db::Value& dia, const db::Value& dia2,
                                                   const db::Value& diaMes) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "UPDATE /*PRG#4358*/ TARVO_FIN.CLIENTE_REPRESENTANTE\n"
        "   SET DIA_VISITA = :DIA_VISITA, DIA_VISITA2 = :DIA_VISITA2, DIA_MES_VISITA = :DIA_MES_VISITA\n"
        " WHERE ID_CLIENTE_REPRESENTANTE = :ID_CLIENTE_REPRESENTANTE"));
    q.ParamByName(QStringLiteral("DIA_VISITA")).SetValue(dia);
    q.ParamByName(QStringLiteral("DIA_VISITA2")).SetValue(dia2);
    q.ParamByName(QStringLiteral("DIA_MES_VISITA")).SetValue(diaMes);
    q.ParamByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE")).SetValue(Campo(Link(), "ID_CLIENTE_REPRESENTANTE").Value());
    q.ExecSQL();
}

bool TF_Entidade2_Cliente_Agente::Revive() {
    // Without an open table there is no link to look at, and false lets the caller go on with the
    // base form's step.
    if (!MainTable || !MainTable->Active()) return false;
    db::DataSet& link = Link();
    // Client and agent together identify the link that the client form is asked about. True means
    // it dealt with the link itself, and callers then skip the base form's step.
    return F_Entidade2_Cliente->AtualizaDataExclusaoAgente(Campo(link, "CODIGO_CLIENTE").AsFloat(),
                                                           Campo(link, "CODIGO_REPRESENTANTE").AsFloat());
}

void TF_Entidade2_Cliente_Agente::B_GravaClick(QObject* sender) {
    // The days are adjusted before Revive is asked, so they are consistent whether the form just
    // closes or the base form saves.
    ValidaVisita();
    if (Revive()) Close();
    else TF_DetailGrid2::B_GravaClick(sender);
}

void TF_Entidade2_Cliente_Agente::B_NovoClick(QObject* sender) {
    // When Revive answers true, the base's step for a new record is skipped, so the insertion is
    // started here directly.
    if (Revive()) Link().Insert();
    else TF_DetailGrid2::B_NovoClick(sender);
}

void TF_Entidade2_Cliente_Agente::FormClose(QObject* sender, ui::CloseAction& action) {
    // When Revive answers true, the base's closing step does not run and the action keeps the
    // value it came in with.
    if (!Revive()) TF_DetailGrid2::FormClose(sender, action);
}

}  // namespace U_Entidade2_Cliente_Agente
