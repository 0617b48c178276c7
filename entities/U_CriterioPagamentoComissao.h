#pragma once
// One commission payment criterion of a sales agent, a row of the agent form's
// Q_PagamentoComissao: the title kind it is paid through, its share, the entity
// that receives it and the company it applies to. The agent form creates one for
// each "Adiciona" or "Modifica" of its list and releases it after.
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_CriterioPagamentoComissao {

class TF_CriterioPagamentoComissao : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // criterios: the agent form's data source of the criteria.
    explicit TF_CriterioPagamentoComissao(db::DataSource& criterios, QObject* owner = nullptr);

    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;

    void DBEdit1Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit4Exit(QObject* sender);

private:
    // A search over `sql`: the chosen first column goes into `campo`, then `saida` runs.
    void Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo,
                  void (TF_CriterioPagamentoComissao::*saida)(QObject*));
    db::DataSet& Criterio() const { return *criterios_.GetDataSet(); }
    db::DataSource& criterios_;
};

}  // namespace U_CriterioPagamentoComissao
