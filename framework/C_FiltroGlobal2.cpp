#include "framework/C_FiltroGlobal2.h"

#include <algorithm>

#include "framework/U_ClausulaPesquisa.h"
#include "framework/U_CriterioSeguro.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Screen.h"

namespace C_FiltroGlobal2 {

namespace {

struct Operador {
    const char* nome;
    const char* sql;
};
constexpr Operador kOperadores[] = {
    {"IGUAL", "="},        {"MAIOR", ">"},         {"MAIOR IGUAL", ">="},     {"MENOR", "<"},
    {"MENOR IGUAL", "<="}, {"DIFERENTE", "<>"},    {"ENTRE", "BETWEEN"},      {"INICIADO", "LIKE"},
    {"FINALIZADO", "LIKE"}, {"CONTENDO", "LIKE"},  {"NULO", "IS NULL"},       {"DENTRO", "IN"},
};

QString SqlDoOperador(const QString& nome) {
    for (const Operador& o : kOperadores)
        if (nome == QLatin1String(o.nome)) return QString::fromLatin1(o.sql);
    throw std::runtime_error("Operador desconhecido: " + nome.toStdString());
}

}  // namespace

namespace {

// The operators in alphabetical order, as the operator list offers them.
std::vector<ui::ItemDescription> ItensOperador() {
    std::vector<ui::ItemDescription> itens;
    for (const Operador& o : kOperadores) itens.push_back({QString::fromLatin1(o.nome), {}});
    std::sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) { return a.caption < b.caption; });
    return itens;
}

// The dialog's messages, by their string item.
enum Texto { ErroCriterio, DataInvalida };
const QStringList& Textos() {
    static const QStringList t = {
        QStringLiteral("Erro no Critério de Seleção!"),
        QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"),
    };
    return t;
}

// The screen: the criteria rows in a control grid of eight rows, the titles over
// its columns, the navigator that adds and removes rows.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "lbCriterio", .kind = ui::Kind::Label, .caption = "Critério de Seleção"},
        {.name = "DBCtrlGrid1", .kind = ui::Kind::DBCtrlGrid, .source = "DS_Criterio", .arrange = ui::Arrange::Row,
         .lines = 8},
        {.name = "DBComboBox3", .kind = ui::Kind::DBComboBox, .parent = "DBCtrlGrid1", .source = "DS_Criterio",
         .field = "CONECTOR", .width = 4, .items = {{"E"}, {"OU"}}},
        {.name = "DBComboBox1", .kind = ui::Kind::DBComboBox, .parent = "DBCtrlGrid1", .caption = "Campo",
         .source = "DS_Criterio", .field = "CAMPO", .width = 24},
        {.name = "DBComboBox2", .kind = ui::Kind::DBComboBox, .parent = "DBCtrlGrid1", .caption = "Operador",
         .source = "DS_Criterio", .field = "OPERADOR", .width = 13,
         .items = ItensOperador()},
        {.name = "DBEdit1", .kind = ui::Kind::DBEdit, .parent = "DBCtrlGrid1", .caption = "Valor",
         .source = "DS_Criterio", .field = "VALOR1", .width = 20},
        {.name = "DBEdit2", .kind = ui::Kind::DBEdit, .parent = "DBCtrlGrid1", .source = "DS_Criterio",
         .field = "VALOR2", .width = 20},
        {.name = "DBNavigator1", .kind = ui::Kind::DBNavigator, .source = "DS_Criterio",
         .items = {{"nbInsert"}, {"nbDelete"}}},
        {.name = "B_OK", .kind = ui::Kind::SpeedButton, .parent = "ToolBar1", .caption = "&OK"},
        {.name = "B_Cancela", .kind = ui::Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Cancela"},
    };
    return t;
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QObject* owner)
    : TF_Global_Form5(owner, "TF_FiltroGlobal2"),
      siLang_F_FiltroGlobal2(new ui::Translation(this, QStringLiteral("siLang_F_FiltroGlobal2"),
                                                 U_DataModule_Library::DespachanteIdioma())) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    SetCaption(QStringLiteral("Filtro"));
    SetBorderStyle(ui::BorderStyle::Single);
    Q_Criterio.SetName(QStringLiteral("Q_Criterio"));
    QryTeste.SetName(QStringLiteral("QryTeste"));
    const struct {
        const char* nome;
        int tamanho;
    } colunas[] = {{"CONECTOR", 2}, {"CAMPO", 30}, {"OPERADOR", 15}, {"VALOR1", 40}, {"VALOR2", 40}};
    for (const auto& c : colunas) Q_Criterio.AddField(QString::fromLatin1(c.nome), db::FieldType::Text).SetSize(c.tamanho);
    Q_Criterio.SQL().Assign({QStringLiteral("select rpad(' ',2) conector, rpad(' ',30) campo, rpad(' ',15) operador,"),
                             QStringLiteral("       rpad(' ',40) valor1, rpad(' ',40) valor2"),
                             QStringLiteral("  from dual where 1 = 0")});
    Upd_Criterio.ModifySQL().SetText(QStringLiteral("/* inserido para permitir alterar */"));
    Upd_Criterio.InsertSQL().SetText(QStringLiteral("/* inserido para permitir inserir */"));
    Upd_Criterio.DeleteSQL().SetText(QStringLiteral("/* inserido para permitir excluir */"));
    Q_Criterio.SetUpdateObject(&Upd_Criterio);
    Q_Criterio.SetCachedUpdates(true);
    AbreCriterio();
    Q_Criterio.AfterInsert = [this](db::DataSet& d) { Q_CriterioAfterInsert(d); };

    ui::FormBuilder tela(*this, siLang_F_FiltroGlobal2);
    tela.Strings(Textos()).Source(QStringLiteral("DS_Criterio"), &DS_Criterio);
    tela.Build(Componentes(), ui::Arrange::Column);
    DBCtrlGrid1 = tela.Get<ui::DBCtrlGrid>(QStringLiteral("DBCtrlGrid1"));
    DBComboBox3 = tela.Get<ui::DBComboBox>(QStringLiteral("DBComboBox3"));
    DBComboBox1 = tela.Get<ui::DBComboBox>(QStringLiteral("DBComboBox1"));
    DBComboBox2 = tela.Get<ui::DBComboBox>(QStringLiteral("DBComboBox2"));
    DBEdit1 = tela.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBEdit2 = tela.Get<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBNavigator1 = tela.Get<ui::DBNavigator>(QStringLiteral("DBNavigator1"));
    DBNavigator1->ConfirmDelete = false;
    B_OK = tela.Get<ui::SpeedButton>(QStringLiteral("B_OK"));
    B_Cancela = tela.Get<ui::SpeedButton>(QStringLiteral("B_Cancela"));

    tela.On(QStringLiteral("B_OK"), [this](QObject*) {
        Q_Criterio.CheckBrowseMode();
        SetModalResult(ui::mrOk);
    });
    tela.On(QStringLiteral("B_Cancela"), [this](QObject*) { SetModalResult(ui::mrCancel); });
    tela.On(QStringLiteral("DBEdit1"), [this](QObject* s) { DBEdit1Click(s); });
    for (auto evento : {&ui::Control::OnClick, &ui::Control::OnDblClick, &ui::Control::OnEnter})
        tela.On(QStringLiteral("DBEdit2"), evento, [this](QObject* s) { DBEdit2Click(s); });
    tela.On(QStringLiteral("DBComboBox2"), &ui::Control::OnChange, [this](QObject* s) { DBComboBox2Change(s); });
    Created();
}

// The controls let go of the data source before the members they read go.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    DBCtrlGrid1->SetDataSource(nullptr);
    DBNavigator1->SetDataSource(nullptr);
    for (ui::DataAware* c : std::initializer_list<ui::DataAware*>{DBComboBox3, DBComboBox1, DBComboBox2, DBEdit1, DBEdit2})
        c->SetDataSource(nullptr);
}

void TF_FiltroGlobal2::AbreCriterio() {
    if (Q_Criterio.Active() || !U_DataModule_Library::DataModule_Library ||
        !U_DataModule_Library::DataModule_Library->Database1.Connected())
        return;
    Q_Criterio.SetDatabaseName(U_DataModule_Library::DataModule_Library->Sessao, QStringLiteral("Data_base"));
    Q_Criterio.Open();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    d.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->ItemIndex() < 0) d.FieldByName(QStringLiteral("CAMPO")).SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(QObject*) {
    const bool nulo = Q_Criterio.Active() && Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString() == u"NULO";
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject*) {
    const bool entre = Q_Criterio.Active() && Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString() == u"ENTRE";
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject*) {
    if (!Q_Criterio.Active() || Q_Criterio.IsEmpty()) return;
    const QString op = DBComboBox2->Value();
    if (Q_Criterio.State() == db::DataSetState::Browse) Q_Criterio.Edit();
    if (op == u"NULO") Q_Criterio.FieldByName(QStringLiteral("VALOR1")).Clear();
    if (op != u"ENTRE") Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
}

QString TF_FiltroGlobal2::ParteValor(const db::Field& campo, const QString& operador, std::vector<Parametro>& parametros,
                                     QStringList& usados) {
    auto novo = [&](const db::Value& valor, db::ValueKind tipo) {
        const QString nome = U_CriterioSeguro::NomeLivre(usados);
        usados << nome;
        parametros.push_back({nome, valor, tipo});
        return u':' + nome;
    };
    // A number is converted when bound: a text that is none fails the trial.
    auto tipado = [&](const QString& texto) {
        const db::ValueKind tipo = U_CriterioSeguro::TipoDoCampo(campo);
        if (tipo != db::ValueKind::DateTime) return novo(texto, tipo);
        return novo(U_CriterioSeguro::ValorParaCampo(campo, texto, siLang_F_FiltroGlobal2->Strings(DataInvalida)),
                    tipo);
    };
    const QString valor1 = Q_Criterio.FieldByName(QStringLiteral("VALOR1")).AsString().trimmed();
    const QString valor2 = Q_Criterio.FieldByName(QStringLiteral("VALOR2")).AsString().trimmed();
    if (operador == u"INICIADO") return novo(valor1 + u'%', db::ValueKind::Text);
    if (operador == u"FINALIZADO") return novo(u'%' + valor1, db::ValueKind::Text);
    if (operador == u"CONTENDO") return novo(u'%' + valor1 + u'%', db::ValueKind::Text);
    if (operador == u"ENTRE") return tipado(valor1) + QStringLiteral(" AND ") + tipado(valor2);
    if (operador == u"NULO") return {};
    if (operador == u"DENTRO") {
        QStringList itens;
        for (const QString& v : valor1.split(u',')) itens << tipado(v.trimmed());
        return u'(' + itens.join(u',') + u')';
    }
    return tipado(valor1);
}

QStringList TF_FiltroGlobal2::LinhasCriterio(db::Query& MTable, std::vector<Parametro>& parametros) {
    QStringList usados = MTable.Params().Names();
    QStringList linhas;
    bool primeira = true;
    for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next()) {
        if (primeira) linhas << U_ClausulaPesquisa::MarcaWhere << QStringLiteral("WHERE ");
        const QString conector = primeira ? QString()
                                 : Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).AsString() == u"OU" ? QStringLiteral("OR")
                                                                                                         : QStringLiteral("AND");
        const QString nome = Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
        // The column must be one of the list's own: its name comes from that list.
        const db::Field& campo = MTable.FieldByName(nome);
        const QString operador = Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString();
        linhas << conector + QStringLiteral("  ") + U_ClausulaPesquisa::Citado(campo.FieldName()) + u' ' +
                      SqlDoOperador(operador) + u' ' + ParteValor(campo, operador, parametros, usados);
        primeira = false;
    }
    return linhas;
}

void TF_FiltroGlobal2::Atribui(db::Query& alvo, db::Query& MTable, const std::vector<Parametro>& parametros) {
    for (std::size_t i = 0; i < std::size_t(nomesProprios_.size()) && i < ParametersValues.size(); ++i)
        if (db::Param* p = alvo.Params().FindParam(nomesProprios_[qsizetype(i)])) {
            if (const db::Param* original = MTable.Params().FindParam(p->Name())) p->SetDataType(original->DataType());
            p->SetValue(ParametersValues[i]);
        }
    for (const Parametro& p : parametros)
        if (db::Param* destino = alvo.Params().FindParam(p.nome)) {
            destino->SetDataType(p.tipo);
            destino->SetValue(p.valor);
        }
}

bool TF_FiltroGlobal2::TestaCriterio(const QStringList& linhas, db::Query& MTable, const std::vector<Parametro>& parametros) {
    QryTeste.Close();
    QryTeste.SetDatabase(&MTable.GetDatabase());
    QryTeste.SQL().Assign(linhas + QStringList{Q_Criterio.IsEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0")});
    try {
        Atribui(QryTeste, MTable, parametros);
        QryTeste.Open();
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
    }
    const bool passou = QryTeste.Active();
    QryTeste.Close();
    return passou;
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    DBComboBox1->SetItems(MTable.FieldNames());
    CampoDefault = MTable.FieldCount() > 0 ? MTable.Fields(0).FieldName() : QString();
    // The list query's own parameters stand outside the criterion lines.
    const db::Lines& sql = MTable.SQL();
    const int where = U_ClausulaPesquisa::UltimaLinha(sql, U_ClausulaPesquisa::MarcaWhere);
    const int orderBy = U_ClausulaPesquisa::UltimaLinha(sql, U_ClausulaPesquisa::MarcaOrderBy);
    QString fora;
    for (int i = 0; i < sql.Count(); ++i)
        if (where <= 0 || i < where || (orderBy > 0 && i >= orderBy)) fora += sql[i] + u'\n';
    nomesProprios_ = U_CriterioSeguro::ParametrosUsados(fora);
    ParametersValues.clear();
    for (const QString& nome : nomesProprios_) {
        const db::Param* p = MTable.Params().FindParam(nome);
        ParametersValues.push_back(p ? p->Value() : db::Value());
    }
    QStringList trabalho = sql.ToStringList();
    AbreCriterio();
    if (Q_Criterio.Active()) Q_Criterio.First();
    OK = false;
    if (ShowModal() != ui::mrOk) return;

    QStringList ordem;
    const int w = where > 0 ? where : -1;
    const int o = orderBy > 0 ? orderBy : -1;
    if (o >= 0) {
        ordem = trabalho.mid(o);
        trabalho = trabalho.mid(0, o);
    }
    if (w >= 0 && w < trabalho.size()) trabalho = trabalho.mid(0, w);
    std::vector<Parametro> parametros;
    trabalho += LinhasCriterio(MTable, parametros);
    if (TestaCriterio(trabalho, MTable, parametros)) {
        MTable.Close();
        MTable.SQL().Assign(trabalho + ordem);
        Atribui(MTable, MTable, parametros);
        MTable.Open();
        OK = true;
    } else {
        ui::MessageDlg(siLang_F_FiltroGlobal2->Strings(ErroCriterio), ui::MsgDlgType::Error, ui::mbOK);
    }
    ParametersValues.clear();
}

}  // namespace C_FiltroGlobal2
