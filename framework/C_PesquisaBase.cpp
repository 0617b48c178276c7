#include "framework/C_PesquisaBase.h"

#include <QTimer>

#include "framework/U_DataModule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace C_PesquisaBase {

TF_PesquisaBase::TF_PesquisaBase(QObject* owner, const char* className)
    : TF_Global_Form5(owner, className),
      B_OK(new ui::SpeedButton(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"))),
      B_Cancela(new ui::SpeedButton(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"))),
      B_Tabela(new ui::SpeedButton(ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"))),
      Panel1(new ui::Panel(this, QStringLiteral("Panel1"))),
      Word_Search(new ui::Edit(Panel1, QStringLiteral("Word_Search"))),
      DBGrid1(new ui::DBGrid(this, QStringLiteral("DBGrid1"))),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Pesquisar1(PopupMenu1->Add(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QStringLiteral("F3"))),
      OK1(PopupMenu1->Add(QStringLiteral("OK1"), QStringLiteral("OK"), QStringLiteral("Enter"))),
      Cancela1(PopupMenu1->Add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QStringLiteral("Esc"))),
      PopupMenu2(new ui::PopupMenu(this, QStringLiteral("PopupMenu2"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    SetCaption(QStringLiteral("Pesquisa "));
    Query.SetName(QStringLiteral("Query"));
    B_Tabela->SetVisible(false);
    Panel1->SetAlign(ui::Align::Top);
    Panel1->setFixedHeight(64);
    Panel1->SetBevelOuter(ui::BevelCut::None);
    Word_Search->SetBounds(8, 8, 260, 22);
    LigaGrade();
    resize(620, 440);

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OK1->OnClick = [this](QObject* s) { OK1Click(s); };
    Cancela1->OnClick = [this](QObject* s) { Cancela1Click(s); };
    // Scrolling onto the last row read brings the next page, once the scroll
    // itself has finished.
    DataSource1.AddListener([this](db::DataEvent e, db::Field*) {
        if (e == db::DataEvent::Scrolled && Query.HasMore() && Query.RecNo() == Query.RecordCount())
            QTimer::singleShot(0, this, [this] { PaginaSeguinte(); });
    });
}

void TF_PesquisaBase::LigaGrade() {
    DBGrid1->SetAlign(ui::Align::Client);
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetRowSelect(true);
    DBGrid1->SetPopupMenu(PopupMenu1);
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
}

void TF_PesquisaBase::NovaGrade() {
    DBGrid1->SetDataSource(nullptr);
    delete DBGrid1;
    DBGrid1 = new ui::DBGrid(this, QStringLiteral("DBGrid1"));
    LigaGrade();
    ui::AlignChildren(this);
}

// The grid lets go of the data source before the members it reads go.
TF_PesquisaBase::~TF_PesquisaBase() { DBGrid1->SetDataSource(nullptr); }

void TF_PesquisaBase::PaginaSeguinte() {
    ui::Guard(this, [this] {
        if (Query.Active() && Query.HasMore() && Query.RecNo() == Query.RecordCount()) Query.FetchMore();
    });
}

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

TF_PesquisaPalavra::TF_PesquisaPalavra(QObject* owner, const char* className, const QStringList& operadores)
    : TF_PesquisaBase(owner, className),
      ComboBox1(new ui::ComboBox(Panel1, QStringLiteral("ComboBox1"), ui::ComboStyle::DropDownList)),
      ComboBox2(new ui::ComboBox(Panel1, QStringLiteral("ComboBox2"), ui::ComboStyle::DropDownList)),
      RadioMaiuscula(new ui::RadioButton(Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"))),
      RadioMinuscula(new ui::RadioButton(Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"))),
      RadioIdentico(new ui::RadioButton(Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"))) {
    ComboBox1->SetBounds(8, 8, 150, 22);
    ComboBox2->SetBounds(164, 8, 100, 22);
    Word_Search->SetBounds(270, 8, 200, 22);
    RadioMaiuscula->SetBounds(8, 36, 100, 20);
    RadioMinuscula->SetBounds(112, 36, 100, 20);
    RadioIdentico->SetBounds(216, 36, 100, 20);
    ComboBox2->SetItems(operadores);
    RadioMaiuscula->SetChecked(true);
}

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

void TF_PesquisaPalavra::LocalizaPalavra(const QString& linhaFinal) {
    ui::HourGlass ampulheta;
    Query.Close();
    U_ClausulaPesquisa::TrocaCondicao(
        Query, U_ClausulaPesquisa::MontaCondicao(ComboBox1->Text(), ComboBox2->Text(), CaixaEscolhida(), Word_Search->Text()));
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
