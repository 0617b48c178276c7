#pragma once
// "Conta Categoria": the ledger account and accounting history of the client's
// orders of one category in one company, one row of the client form's
// Q_CategoriaSaida, its edits bound to the client form's dsCategoriaSaida. The
// client form checks the row before it is posted; this form looks the
// descriptions up as the codes are left and offers the four searches.
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2ClienteContaCategoria {

class TF_Entidade2ClienteContaCategoria : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_Entidade2ClienteContaCategoria(db::DataSource& fonte, QObject* owner = nullptr);

    ui::DBEdit* DBEdit4;  // company
    ui::DBEdit* DBEdit1;  // order category
    ui::DBEdit* DBEdit2;  // account number
    ui::DBEdit* DBEdit3;  // history code
    ui::SpeedButton* b_pesquisaEmpresa;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton3;

    void b_pesquisaEmpresaClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void DBEdit4Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit3Exit();

private:
    db::DataSet& Linha() const { return *fonte_.GetDataSet(); }
    db::Field& Campo(const char* nome) const;
    // The exits act only on a row being edited (leaving an edit as the form
    // closes after a save is no exit).
    bool Editando() const;
    // The row put into edit, if it is not, so that a choice can be written.
    void Edita();
    db::DataSource& fonte_;
};

// Statement parts over an account of alias C: it belongs to company :EMPRESA
// (the company's own accounts and those of the companies that list it as their
// branch), and it may be a client's (active, without child accounts, listed for
// clients).
QString ContaDaEmpresa();
QString ContaDeCliente();

// The usable client accounts of a company (its own and those of the companies
// that list it as their branch); of every company when the code is Null.
int ContasDeCliente(const db::Value& empresa);

}  // namespace U_Entidade2ClienteContaCategoria
