#include "framework/C_PesquisaBase.h"

#include <QLayout>

#include "framework/U_DataModule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace C_PesquisaBase {

namespace {

// The word-search panel: its rows as panels, so each lines up its own controls.
ui::FormTable TelaDaPesquisa(const ui::FormTable& palavra, const ui::FormTable& abaixo) {
    ui::FormTable t = {
        Telas::Botao("B_OK", "&OK"),
        Telas::Botao("B_Cancela", "&Cancela"),
        Telas::Botao("B_Tabela", "&Tabela"),
        {.name = "Panel1", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column},
        {.name = "pnlPalavra", .kind = ui::Kind::Panel, .parent = "Panel1", .arrange = ui::Arrange::Row},
        {.name = "pnlOpcoes", .kind = ui::Kind::Panel, .parent = "Panel1", .arrange = ui::Arrange::Row},
    };
    t.insert(t.end(), palavra.begin(), palavra.end());
    t.push_back({.name = "DBGrid1", .kind = ui::Kind::DBGrid, .source = "DataSource1", .stretch = true, .lines = 10});
    t.insert(t.end(), abaixo.begin(), abaixo.end());
    return t;
}

}  // namespace

TF_PesquisaBase::TF_PesquisaBase(QObject* owner, const char* className, const ui::FormTable& palavra,
                                 const ui::FormTable& abaixo)
    : TF_Global_Form5(owner, className),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Pesquisar1(PopupMenu1->Add(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QStringLiteral("F3"))),
      OK1(PopupMenu1->Add(QStringLiteral("OK1"), QStringLiteral("OK"), QStringLiteral("Enter"))),
      Cancela1(PopupMenu1->Add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QStringLiteral("Esc"))),
      PopupMenu2(new ui::PopupMenu(this, QStringLiteral("PopupMenu2"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    SetCaption(QStringLiteral("Pesquisa "));
    Query.SetName(QStringLiteral("Query"));
    Tela.Construtor().Source(QStringLiteral("DataSource1"), &DataSource1);
    Tela.Monta(TelaDaPesquisa(palavra, abaixo));
    B_OK = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_OK"));
    B_Cancela = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Cancela"));
    B_Tabela = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Tabela"));
    Panel1 = Tela.Construtor().Get<ui::Panel>(QStringLiteral("Panel1"));
    Word_Search = Tela.Construtor().Get<ui::Edit>(QStringLiteral("Word_Search"));
    DBGrid1 = Tela.Construtor().Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    B_Tabela->SetVisible(false);
    // The rows line up with the panel's edge; the panel keeps the margin.
    for (const QString& linha : {QStringLiteral("pnlPalavra"), QStringLiteral("pnlOpcoes")})
        Tela.Construtor().Get<ui::Panel>(linha)->layout()->setContentsMargins({});
    LigaGrade();

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OK1->OnClick = [this](QObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](QObject* s) { Cancela1Click(s); };
    U_ConsultaPaginada::PaginaNoFim(DataSource1, Query, this);
}

void TF_PesquisaBase::LigaGrade() {
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetRowSelect(true);
    DBGrid1->SetPopupMenu(PopupMenu1);
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
}

void TF_PesquisaBase::NovaGrade() {
    DBGrid1->SetDataSource(nullptr);
    ui::DBGrid* antiga = DBGrid1;
    antiga->setObjectName({});
    DBGrid1 = new ui::DBGrid(antiga->parentWidget(), QStringLiteral("DBGrid1"));
    delete antiga->parentWidget()->layout()->replaceWidget(antiga, DBGrid1);
    delete antiga;
    LigaGrade();
}

// The grid lets go of the data source before the members it reads go.
TF_PesquisaBase::~TF_PesquisaBase() { DBGrid1->SetDataSource(nullptr); }

void TF_PesquisaBase::LigaBanco() {
    if (!U_DataModule_Library::DataModule_Library) throw std::runtime_error("The library's data module does not exist");
    Query.SetDatabaseName(U_DataModule_Library::DataModule_Library->Sessao, QStringLiteral("Data_Base"));
}

db::Value TF_PesquisaBase::ValorColuna(int posicao) {
    if (!Query.Active() || Query.IsEmpty() || posicao < 1 || posicao > Query.FieldCount()) return {};
    return Query.Fields(posicao - 1).Value();
}

void TF_PesquisaBase::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaBase::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaBase::DBGrid1DblClick(QObject*) { B_OK->Click(); }

void TF_PesquisaBase::OK1Click(QObject*) { B_OK->Click(); }

void TF_PesquisaBase::Cancela1Click(QObject*) { B_Cancela->Click(); }

namespace {

// The column and operator lists and the word in the first row, the case options
// in the second, then the subclass's entries of either row.
ui::FormTable PalavraComOperador(const QStringList& operadores, const ui::FormTable& extras) {
    std::vector<ui::ItemDescription> itens;
    for (const QString& o : operadores) itens.push_back({o, {}});
    ui::FormTable t = {
        {.name = "ComboBox1", .kind = ui::Kind::ComboBox, .parent = "pnlPalavra", .width = 20},
        {.name = "ComboBox2", .kind = ui::Kind::ComboBox, .parent = "pnlPalavra", .width = 10, .items = itens},
        {.name = "Word_Search", .kind = ui::Kind::Edit, .parent = "pnlPalavra", .width = 30},
        {.name = "RadioMaiuscula", .kind = ui::Kind::RadioButton, .parent = "pnlOpcoes", .caption = "&Maiúsculas"},
        {.name = "RadioMinuscula", .kind = ui::Kind::RadioButton, .parent = "pnlOpcoes", .caption = "Mi&núsculas"},
        {.name = "RadioIdentico", .kind = ui::Kind::RadioButton, .parent = "pnlOpcoes", .caption = "&Idêntico"},
    };
    t.insert(t.end(), extras.begin(), extras.end());
    return t;
}

}  // namespace

TF_PesquisaPalavra::TF_PesquisaPalavra(QObject* owner, const char* className, const QStringList& operadores,
                                       const ui::FormTable& extras, const ui::FormTable& abaixo)
    : TF_PesquisaBase(owner, className, PalavraComOperador(operadores, extras), abaixo), operadores_(operadores) {
    ComboBox1 = Tela.Construtor().Get<ui::ComboBox>(QStringLiteral("ComboBox1"));
    ComboBox2 = Tela.Construtor().Get<ui::ComboBox>(QStringLiteral("ComboBox2"));
    RadioMaiuscula = Tela.Construtor().Get<ui::RadioButton>(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = Tela.Construtor().Get<ui::RadioButton>(QStringLiteral("RadioMinuscula"));
    RadioIdentico = Tela.Construtor().Get<ui::RadioButton>(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->SetChecked(true);
}

QString TF_PesquisaPalavra::OperadorEscolhido() const { return operadores_.value(ComboBox2->ItemIndex()); }

U_ClausulaPesquisa::Caixa TF_PesquisaPalavra::CaixaEscolhida() const {
    if (RadioMinuscula->Checked()) return U_ClausulaPesquisa::Caixa::Minusculas;
    if (RadioIdentico->Checked()) return U_ClausulaPesquisa::Caixa::Identico;
    return U_ClausulaPesquisa::Caixa::Maiusculas;
}

void TF_PesquisaPalavra::MontaSQL(const QString& abertura, const QString& sql, const QString& fechamento,
                                  const QString& ordem) {
    Query.Close();
    LigaBanco();
    QStringList linhas{abertura, sql, fechamento, U_ClausulaPesquisa::MarcaWhere, U_ClausulaPesquisa::MarcaOrderBy};
    if (!ordem.trimmed().isEmpty()) linhas << QStringLiteral("ORDER BY ") + U_ClausulaPesquisa::Citado(ordem.trimmed());
    Query.SQL().Assign(linhas);
}

void TF_PesquisaPalavra::SelecionaPadroes(int defaultField, int defaultOperator) {
    ComboBox1->SetItemIndex(defaultField - 1);
    ComboBox2->SetItemIndex(defaultOperator - 1);
}

U_ClausulaPesquisa::CondicaoPalavra TF_PesquisaPalavra::CondicaoEscolhida(const QString& operador,
                                                                           const QString& palavra) const {
    return U_ClausulaPesquisa::MontaCondicao(ComboBox1->Text(), operador, CaixaEscolhida(), palavra, LetrasDaCaixa);
}

void TF_PesquisaPalavra::LocalizaPalavra(const QString& linhaFinal) {
    ui::HourGlass ampulheta;
    Query.Close();
    U_ClausulaPesquisa::TrocaCondicao(Query, CondicaoEscolhida(OperadorEscolhido(), Word_Search->Text()));
    if (!linhaFinal.isEmpty()) Query.SQL().Add(linhaFinal);
    Query.Open();
}

void TF_PesquisaPalavra::OrdenaPorColuna(ui::GridColumn& coluna) {
    ui::HourGlass ampulheta;
    const QString campo = coluna.FieldName();  // the grid's columns go when the query closes
    Query.Close();
    U_ClausulaPesquisa::TrocaOrdem(Query, campo);
    Query.Open();
}

}  // namespace C_PesquisaBase
