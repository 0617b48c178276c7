#pragma once
// The search dialog that wraps the caller's statement: the user narrows the rows
// with a word compared against a column and operator of the user's choice, and
// sorts by a title click; Open returns one column of the chosen row.
#include "framework/C_PesquisaBase.h"

namespace C_PesquisaGlobal2 {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal2 : public C_PesquisaBase::TF_PesquisaPalavra {
public:
    explicit TF_PesquisaGlobal2(QObject* owner = nullptr);

    ui::SpeedButton* B_Pesquisa;
    ui::MenuItem* Localizar1;

    int ResultField = 1;
    bool WordSearch = false;
    QObject* TableForm = nullptr;

    // `sql` must carry no parameters of its own. Positions count from 1.
    db::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void FormShow(QObject* sender);
    void B_PesquisaClick(QObject* sender);
    void Pesquisar1Click(QObject* sender);
    void Localizar1Click(QObject* sender);
    void Word_SearchKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void DBGrid1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void DBGrid1TitleClick(ui::GridColumn& column);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace C_PesquisaGlobal2
