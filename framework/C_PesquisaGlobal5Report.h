#pragma once
// The search dialog that can return several keys: the user ticks rows (the
// statement's first column SEL holds the tick) and gets back the result column of
// every ticked row; rows can also be narrowed by an active/inactive flag column.
// The ticks live in the query's cached rows. A single row found returns every
// field of that row.
#include "framework/C_PesquisaMultipla.h"

namespace C_PesquisaGlobal5Report {

using C_PesquisaMultipla::TParametrosPesquisa;
using C_PesquisaGlobal5::pgStyle;

class TF_PesquisaGlobal5Report : public C_PesquisaMultipla::TF_PesquisaMultipla {
public:
    explicit TF_PesquisaGlobal5Report(QObject* owner = nullptr);

    // Rebuilds the statement from Sql and opens it.
    void MontaSQL();

protected:
    db::DataSet& Linhas() override { return Query; }
    void AbreConsulta() override { MontaSQL(); }
    std::unique_ptr<QStringList> Resultado() override;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace C_PesquisaGlobal5Report
