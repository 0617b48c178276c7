#pragma once
// The postal-code register: every postal code of the host's table with the name
// of its city (a code whose city is unknown is listed with none), added, changed
// and deleted through its record form. The key is the postal code itself, so a
// change of its digits updates the row found by the code it had. The national
// table holds about a million codes: the list reads a page at a time, and its
// listing reads the rest before it prints.
#include <QPointer>
#include <memory>

#include "entities/U_CepCadastroDetalhe.h"
#include "framework/C_EntryGrid2.h"
#include "framework/U_ConsultaPaginada.h"
#include "platform/db/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBGrids.h"

namespace U_CepCadastro {

class TF_CepCadastro : public C_EntryGrid2::TF_EntryGrid2 {
public:
    explicit TF_CepCadastro(QObject* owner = nullptr);
    ~TF_CepCadastro() override;

    std::unique_ptr<U_ConsultaPaginada::TQueryPaginada> Q_Cep;
    db::UpdateSQL Upd_Cep{QStringLiteral("Upd_Cep")};
    db::DataSource DS_Cep;
    ui::DBGrid* DBGrid1;
    // The record form, created with the list and released with it.
    QPointer<U_CepCadastroDetalhe::TF_CepCadastroDetalhe> F_CepCadastroDetalhe;

    virtual void FormCreate(QObject* sender);
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void Q_CepAfterOpen(db::DataSet& dataSet);
};

}  // namespace U_CepCadastro
