#include "framework/C_PesquisaGlobal2.h"

#include "platform/ui/Dialogs.h"

namespace C_PesquisaGlobal2 {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QObject* owner)
    : TF_PesquisaPalavra(owner, "TF_PesquisaGlobal2",
                         {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"},
                         {{.name = "B_Pesquisa", .kind = ui::Kind::SpeedButton, .parent = "pnlPalavra",
                           .caption = "&Pesquisar"}}),
      B_Pesquisa(Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Pesquisa"))),
      Localizar1(PopupMenu2->Add(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"), QStringLiteral("Enter"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    KeyPreview = true;
    Pesquisar1->SetCaption(QStringLiteral("&Pesquisar"));
    SetPopupMenu(PopupMenu1);
    Panel1->SetPopupMenu(PopupMenu2);
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](QObject* s) { Localizar1Click(s); };
    Word_Search->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { Word_SearchKeyDown(s, k, m); };
    DBGrid1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBGrid1KeyDown(s, k, m); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
    Tela.Conclui();
    Created();
}

db::Value TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style) {
    MontaSQL(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"));
    Query.Open();
    const bool palavra = Style == pgWordSearch;
    B_Pesquisa->SetVisible(palavra);
    Panel1->SetVisible(palavra);
    Pesquisar1->SetEnabled(palavra);
    if (palavra) {
        ComboBox1->SetItems(Query.FieldNames());
        SelecionaPadroes(DefaultField, DefaultOperator);
    }
    db::Value resultado;
    if (ShowModal() == ui::mrOk) resultado = ValorColuna(ResultField);
    Query.Close();
    return resultado;
}

void TF_PesquisaGlobal2::FormShow(QObject*) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*) { LocalizaPalavra(); }

void TF_PesquisaGlobal2::Pesquisar1Click(QObject*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click(QObject*) {
    B_Pesquisa->Click();
    DBGrid1->SetFocus();
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) B_Pesquisa->Click();
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::GridColumn& column) { OrdenaPorColuna(column); }

}  // namespace C_PesquisaGlobal2
