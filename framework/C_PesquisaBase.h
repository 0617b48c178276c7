#pragma once
// What the search dialogs share: the tool bar with OK and Cancel (and the hidden
// "Tabela" button), the word-search panel, the read-only grid over the dialog's
// query on "Data_Base", and the pop-up menus (F3 searches, Enter confirms, Esc
// cancels). The query reads its rows a page at a time, so a search over a large
// table shows its first rows without reading the rest; scrolling to the last row
// read brings the next page.
//
// TF_PesquisaPalavra adds what the newer dialogs have: the column and operator
// lists, the case options and the word search that rewrites the statement between
// its marker lines, the word always a bound parameter named WordSearch.
#include <QStringList>

#include "framework/C_Global_Form5.h"
#include "framework/U_ClausulaPesquisa.h"
#include "framework/U_ConsultaPaginada.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace C_PesquisaBase {

class TF_PesquisaBase : public C_Global_Form5::TF_Global_Form5 {
public:
    ~TF_PesquisaBase() override;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Tabela;
    ui::Panel* Panel1;
    ui::Edit* Word_Search;
    ui::DBGrid* DBGrid1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Pesquisar1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    ui::PopupMenu* PopupMenu2;
    U_ConsultaPaginada::TQueryPaginada Query;
    db::DataSource DataSource1{&Query};

    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1DblClick(QObject* sender);
    void OK1Click(QObject* sender);
    void Cancela1Click(QObject* sender);

protected:
    // palavra: the word-search panel's rows, "pnlPalavra" (Word_Search among
    // them) and "pnlOpcoes" (parents of the entries); abaixo: entries under the grid.
    TF_PesquisaBase(QObject* owner, const char* className, const ui::FormTable& palavra,
                    const ui::FormTable& abaixo = {});
    // Points the query at the library's "Data_Base" (the data module exists only
    // once the library has started); a dialog on another connection says which.
    virtual void LigaBanco();
    // Replaces the grid by a new one without columns (a grid's columns keep the
    // fields they were made for); the subclass binds its own handlers again.
    void NovaGrade();
    virtual void LigaGrade();
    // Column `posicao` (from 1) of the current row; Null when there is none.
    db::Value ValorColuna(int posicao);
};

class TF_PesquisaPalavra : public TF_PesquisaBase {
public:
    ui::ComboBox* ComboBox1;
    ui::ComboBox* ComboBox2;
    ui::RadioButton* RadioMaiuscula;
    ui::RadioButton* RadioMinuscula;
    ui::RadioButton* RadioIdentico;

    U_ClausulaPesquisa::Caixa CaixaEscolhida() const;

protected:
    // The operators in the order of the list (its captions are translated; the
    // condition takes the operator, not the caption). extras: entries after the
    // word in "pnlPalavra" and after the case options in "pnlOpcoes"; abaixo: as
    // for the base.
    TF_PesquisaPalavra(QObject* owner, const char* className, const QStringList& operadores,
                       const ui::FormTable& extras = {}, const ui::FormTable& abaixo = {});
    // The condition of one search on the chosen column with the chosen case option.
    U_ClausulaPesquisa::CondicaoPalavra CondicaoEscolhida(const QString& operador, const QString& palavra) const;
    // Replaces the statement's condition by the word condition and opens the query
    // (under the hourglass); `linhaFinal`, when given, is added at the end.
    void LocalizaPalavra(const QString& linhaFinal = {});
    // Sorts by the clicked column, keeping the condition and its word.
    void OrdenaPorColuna(ui::GridColumn& coluna);
    // "SELECT * FROM (", sql, ")", the two markers (and `ordem` when given).
    void MontaSQL(const QString& abertura, const QString& sql, const QString& fechamento, const QString& ordem = {});
    // Selects the default column and operator (positions from 1).
    void SelecionaPadroes(int defaultField, int defaultOperator);
    // The operator chosen, as the condition takes it.
    QString OperadorEscolhido() const;
    // Which letters of the word the case options change.
    U_ClausulaPesquisa::Letras LetrasDaCaixa = U_ClausulaPesquisa::Letras::AZ;

private:
    QStringList operadores_;
};


}  // namespace C_PesquisaBase
