#pragma once
// The first search dialog: the caller writes the statement into Query itself
// (with the parameter WordSearch when a word search is offered), sets
// ResultField and WordSearch, and calls Open; every column of the chosen row
// stays available through GetResults.
#include <vector>

#include "framework/C_PesquisaBase.h"

namespace C_PesquisaGlobal {

class TF_PesquisaGlobal : public C_PesquisaBase::TF_PesquisaBase {
public:
    explicit TF_PesquisaGlobal(QObject* owner = nullptr);

    ui::SpeedButton* B_Pesquisa;
    ui::Label* Label1;
    ui::RadioButton* RadioButton1;
    ui::RadioButton* RadioButton2;
    ui::RadioButton* RadioButton3;
    ui::MenuItem* Pesquisar2;

    std::vector<db::Value> Results;
    int ResultField = 1;
    bool WordSearch = false;
    QObject* TableForm = nullptr;

    // Column ResultField of the chosen row; Null when cancelled.
    db::Value Open();
    // Column `index` (from 1) of the row the last confirmed Open chose.
    db::Value GetResults(int index) const;

    void FormShow(QObject* sender);
    void B_PesquisaClick(QObject* sender);
    void Pesquisar1Click(QObject* sender);
    void Pesquisar2Click(QObject* sender);
    void DBGrid1TitleClick(ui::GridColumn& column);

private:
    void DefineWordSearch();
};

// Sorts a grid's query by a column, toggling between ascending and descending;
// a statement that then fails to open is put back after "Erro no filtro!".
void OrdenaGridPorColuna(ui::DBGrid& grid, ui::GridColumn& column);

extern TF_PesquisaGlobal* F_PesquisaGlobal;

}  // namespace C_PesquisaGlobal
