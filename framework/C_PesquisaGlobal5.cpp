#include "framework/C_PesquisaGlobal5.h"

#include "platform/ui/Dialogs.h"

namespace C_PesquisaGlobal5 {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

bool EhRowid(const QString& nome) { return nome.toUpper() == u"ROWID"; }

const ui::FormTable& Localiza() {
    static const ui::FormTable t = {
        Telas::Botao("B_Localiza", "&Localizar", "Localiza um registro"),
    };
    return t;
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QObject* owner) : TF_PesquisaGlobal5(owner, "TF_PesquisaGlobal5") {}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QObject* owner, const char* className)
    : TF_PesquisaPalavra(owner, className,
                         {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}, Localiza()),
      Localizar1(PopupMenu2->Add(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QStringLiteral("Enter"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Localiza"));
    B_Localiza->SetEnabled(false);
    Pesquisar1->SetCaption(QStringLiteral("&Localizar"));
    SetPopupMenu(PopupMenu1);
    Word_Search->SetPopupMenu(PopupMenu2);
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](QObject* s) { Localizar1Click(s); };
    Word_Search->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { Word_SearchKeyDown(s, k, m); };
    Word_Search->OnChange = [this](QObject* s) { Word_SearchChange(s); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
    Query.AfterOpen = [this](db::DataSet& d) { QueryAfterOpen(d); };
    Tela.Conclui();
    Created();
}

db::Value TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style, const QString& OrderField) {
    return Open(SQL, db::Params(), ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

// The values survive the word search's rewrites of the statement (parameters
// keep their values by name).
db::Value TF_PesquisaGlobal5::Open(const QString& SQL, const db::Params& Parametros, int ResultField,
                                   int DefaultField, int DefaultOperator, pgStyle Style, const QString& OrderField) {
    MontaSQL(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), OrderField);
    for (const db::Param& p : Parametros) Query.ParamByName(p.Name()).SetValue(p.Value());
    Query.Open();
    const bool palavra = Style == pgWordSearch;
    B_Localiza->SetVisible(palavra);
    Panel1->SetVisible(palavra);
    Pesquisar1->SetEnabled(palavra);
    if (palavra) {
        ComboBox1->SetItems(Query.FieldNames());
        SelecionaPadroes(DefaultField, DefaultOperator);
        // ROWID goes after the default was chosen: positions count over all columns.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (EhRowid(ComboBox1->itemText(i))) ComboBox1->removeItem(i);
    }
    SetTag(palavra ? 1 : 0);
    db::Value resultado;
    if (ShowModal() == ui::mrOk) resultado = ValorColuna(ResultField);
    Query.Close();
    return resultado;
}

void TF_PesquisaGlobal5::FormShow(QObject*) {
    if (Tag() == 1) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*) {
    LocalizaPalavra();
    if (Query.IsEmpty()) return;
    Query.First();
    if (Query.RecordCount() == 1 && !Query.HasMore()) B_OK->Click();
}

void TF_PesquisaGlobal5::Pesquisar1Click(QObject*) { B_Localiza->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(QObject*) {
    B_Localiza->Click();
    if (isVisible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) B_Localiza->Click();
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject*) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::GridColumn& column) { OrdenaPorColuna(column); }

void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet& dataSet) {
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (EhRowid(dataSet.Fields(i).FieldName())) dataSet.Fields(i).SetVisible(false);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (EhRowid(DBGrid1->Column(i).FieldName())) DBGrid1->Column(i).SetVisible(false);
}

}  // namespace C_PesquisaGlobal5
