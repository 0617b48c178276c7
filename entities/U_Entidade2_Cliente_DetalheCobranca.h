#pragma once
// What the client's billing kind and billing instruction forms share: each edits
// one row of a list of the client form (its controls show that list's data
// source), its code edit DBEdit3 comes first and F3 in it runs the form's
// search button. Its save applies the list's cached row into the transaction
// the master record keeps open (a failed apply puts the row back into editing);
// "&Novo" saves a row being edited before it inserts the next one; closing a
// row in edit asks "Deseja gravar os dados?", and after "No" the record base's
// own close question still follows.
#include "framework/C_DetailGrid2.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente_DetalheCobranca {

class TF_DetalheCobranca : public C_DetailGrid2::TF_DetailGrid2 {
public:
    ui::DBEdit* DBEdit3 = nullptr;

    void Grava() override;
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormCloseQuery(QObject* sender, bool& canClose);
    // The code's exit step (the row takes what the code refers to).
    virtual void DBEdit3Exit(QObject* sender) = 0;

protected:
    // fonte: the client form's data source of the list, under the name `nomeFonte`
    // the form's table binds; busca: the search button beside DBEdit3.
    TF_DetalheCobranca(QObject* owner, const char* className, const char* nomeFonte, db::DataSource& fonte);
    // Builds the table, finds DBEdit3 and the search button and binds them.
    void Monta(const ui::FormTable& tabela, const char* busca);
    bool Editando() const;
    // The list's query (the data source's data set).
    db::DataSet& Lista() const;
    // A code chosen in the search goes into the row, then the exit step runs.
    void Escolhe(const char* campo, const db::Value& codigo);

private:
    db::DataSource& fonte_;
};

}  // namespace U_Entidade2_Cliente_DetalheCobranca
