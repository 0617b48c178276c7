#pragma once
// The list of price-table types. The list owns the rows and their cached
// changes; its record form edits the current row in place, so the defaults of a
// new type and the "Sim"/"Não" texts the grid shows are kept here, for every
// save the record form makes.
#include <memory>

#include "framework/C_EntryGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBGrids.h"

namespace U_Tipo_Tabela {

class TF_Tipo_Tabela : public C_EntryGrid2::TF_EntryGrid2 {
public:
    explicit TF_Tipo_Tabela(QObject* owner = nullptr);
    ~TF_Tipo_Tabela() override;

    std::unique_ptr<db::Query> Q_Tipo_Tabela;
    db::UpdateSQL Upd_Tipo_Tabela{QStringLiteral("Upd_Tipo_Tabela")};
    db::DataSource DS_Tipo_Tabela;
    ui::DBGrid* G_Tipo_Tabela;

    virtual void FormCreate(QObject* sender);
    // New, change (also the grid's double click) and delete, each through a
    // record form made for that command and released after it.
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void Q_Tipo_TabelaAfterInsert(db::DataSet& dataSet);
    void Q_Tipo_TabelaBeforePost(db::DataSet& dataSet);
};

}  // namespace U_Tipo_Tabela
