#pragma once
// What the two multiple-selection search dialogs share: the caller's parameters
// and their reset, the tick column bound to the statement's first column SEL, the
// three marking commands, the active/inactive panel with its condition line, the
// double click that ticks and confirms, and the row colours. Each dialog says
// where its rows live (the grid's dataset, where the ticks are kept and never
// written back), how its statement is opened and what Open returns.
//
// The caller fills parametrosPesquisa before each Open; it is reset after every
// use, whatever the outcome.
#include <QStringList>
#include <memory>

#include "framework/C_PesquisaBase.h"
#include "framework/C_PesquisaGlobal5.h"

namespace C_PesquisaMultipla {

using C_PesquisaGlobal5::pgStyle;

struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;      // from 0: the field returned per ticked row (where the dialog reads it)
    int DefaultField = 2;     // from 1
    int DefaultOperator = 3;  // from 1
    QString nomeCampoAtivo;   // the active-flag column (1 = active); empty: none
    pgStyle Style = C_PesquisaGlobal5::pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaMultipla : public C_PesquisaBase::TF_PesquisaPalavra {
public:
    static constexpr int ColunasDados = 9;

    ui::SpeedButton* B_Localiza;
    ui::Panel* pnlAtivo;
    ui::CheckBox* chkAtivos;
    ui::CheckBox* chkInativos;
    ui::Panel* pnlMultiplasSelecao;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    ui::MenuItem* Localizar1;
    // The grid's columns as the last Open bound them: the tick (with multiple
    // selection), up to nine data columns, the hidden active flag (when there is
    // one); null or empty when absent.
    ui::GridColumn* grdColunSelecionado = nullptr;
    std::vector<ui::GridColumn*> ColunasGrade;
    ui::GridColumn* grdAtivo = nullptr;

    TParametrosPesquisa parametrosPesquisa;

    // The chosen keys (a new list for the caller), or nothing when cancelled or
    // anything failed; a failure shows nothing.
    std::unique_ptr<QStringList> Open();
    void LimpaParametros();

    void FormShow(QObject* sender);
    void B_LocalizaClick(QObject* sender);
    void Word_SearchChange(QObject* sender);
    void DBGrid1DblClick(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    void CustomDrawCell(const ui::GridCell& cell, QColor& background, QColor& font);

protected:
    TF_PesquisaMultipla(QObject* owner, const char* className);

    // The rows the grid shows and the ticks are kept in.
    virtual db::DataSet& Linhas() = 0;
    // Opens all rows of the caller's statement (Open's first reading).
    virtual void AbreConsulta() = 0;
    // After a search opened the query: the rows shown follow it.
    virtual void AbreLinhas() {}
    virtual void FechaLinhas() { Query.Close(); }
    // The keys on OK.
    virtual std::unique_ptr<QStringList> Resultado() = 0;
    // Where the cursor waits when the dialog shows.
    virtual void FocaAoMostrar();
    // A click on "Ativos" or "Inativos".
    virtual void SituacaoClick(QObject* sender) { B_LocalizaClick(sender); }

    // The five lines: "SELECT T.*  FROM (", the caller's statement, ") T " and the
    // two marker lines.
    void MontaTexto();
    // While set, a search that finds one row does not confirm it.
    bool vAtualizandoCheck = false;
    bool AtivoVisivel() const { return !pnlAtivo->isHidden(); }

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void MarcaLinhas(Marca marca);
    void LigaColunas();
    void LigaGrade() override;
};

}  // namespace C_PesquisaMultipla
