#pragma once
// Ventrel's search dialog that can return several keys, on the library's own
// connection (Global_Library's DBXConnection). The query's rows are copied into
// the client dataset cdsMain, which the grid shows and where the ticks are kept;
// nothing is written back. Open returns the result column of the chosen row, or
// with multiple selection of every ticked row; a single row found is returned
// ticked or not. Clicking "Ativos" or "Inativos" searches again without taking a
// single row found as the choice.
#include "framework/C_PesquisaMultipla.h"
#include "platform/db/ClientDataSet.h"

namespace C_PesquisaGlobal7Report {

using C_PesquisaMultipla::TParametrosPesquisa;
using C_PesquisaGlobal5::pgStyle;

class TF_PesquisaGlobal7Report : public C_PesquisaMultipla::TF_PesquisaMultipla {
public:
    explicit TF_PesquisaGlobal7Report(QObject* owner = nullptr);
    ~TF_PesquisaGlobal7Report() override;

    // From 0 among the caller's data columns (after SEL with multiple
    // selection): the column returned. The dialog never changes it.
    int ResultField = 0;
    bool WordSearch = false;     // kept for the caller
    ui::Form* TableForm = nullptr;  // kept for the caller

    db::ClientDataSet cdsMain{QStringLiteral("cdsMain")};

    // Rebuilds the five-line statement from Sql and reopens cdsMain with all its rows.
    void PreparaConsulta();
    // The condition of one search on the chosen column and case option: the
    // "WHERE" line, whose value is always the bound parameter, and that value.
    U_ClausulaPesquisa::CondicaoPalavra Predicado(const QString& operador, const QString& valor) const;

protected:
    void LigaBanco() override;
    db::DataSet& Linhas() override { return cdsMain; }
    void AbreConsulta() override;
    void AbreLinhas() override;
    void FechaLinhas() override;
    std::unique_ptr<QStringList> Resultado() override;
    void FocaAoMostrar() override;
    void SituacaoClick(QObject* sender) override;
};

extern TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report;

}  // namespace C_PesquisaGlobal7Report
