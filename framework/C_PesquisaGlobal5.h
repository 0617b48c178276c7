#pragma once
// The search dialog of the newer screens: as TF_PesquisaGlobal2, plus an initial
// sort column, a ROWID column that is neither shown nor searched (but may be
// returned), and a search that finds exactly one row chooses it at once.
#include "framework/C_PesquisaBase.h"

namespace C_PesquisaGlobal5 {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal5 : public C_PesquisaBase::TF_PesquisaPalavra {
public:
    explicit TF_PesquisaGlobal5(QObject* owner = nullptr);

    ui::SpeedButton* B_Localiza;
    ui::MenuItem* Localizar1;

    int ResultField = 1;
    bool WordSearch = false;
    QObject* TableForm = nullptr;

    db::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                   const QString& OrderField);
    // As Open, with values for the named parameters of the caller's statement: a
    // value a screen takes from a row or an edit is bound, never written into it.
    db::Value Open(const QString& SQL, const db::Params& Parametros, int ResultField, int DefaultField,
                   int DefaultOperator, pgStyle Style, const QString& OrderField);

    void FormShow(QObject* sender);
    void B_LocalizaClick(QObject* sender);
    void Pesquisar1Click(QObject* sender);
    void Localizar1Click(QObject* sender);
    void Word_SearchKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void Word_SearchChange(QObject* sender);
    void DBGrid1TitleClick(ui::GridColumn& column);
    void QueryAfterOpen(db::DataSet& dataSet);

protected:
    // A dialog of the same behaviour under another class name.
    TF_PesquisaGlobal5(QObject* owner, const char* className);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace C_PesquisaGlobal5
