#pragma once
// The search dialog that can return several keys: the user ticks rows (the
// statement's first column SEL holds the tick) and gets back the result column of
// every ticked row; rows can also be narrowed by an active/inactive flag column.
// The caller fills parametrosPesquisa before each Open; it is reset after every
// use, whatever the outcome.
#include <QStringList>
#include <memory>
#include <optional>

#include "framework/C_PesquisaBase.h"
#include "framework/C_PesquisaGlobal5.h"

namespace C_PesquisaGlobal5Report {

using C_PesquisaGlobal5::pgStyle;

struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;      // from 0: the field returned per ticked row
    int DefaultField = 2;     // from 1
    int DefaultOperator = 3;  // from 1
    QString nomeCampoAtivo;   // the active-flag column (1 = active); empty: none
    pgStyle Style = C_PesquisaGlobal5::pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public C_PesquisaBase::TF_PesquisaPalavra {
public:
    explicit TF_PesquisaGlobal5Report(QObject* owner = nullptr);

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
    // anything failed.
    std::unique_ptr<QStringList> Open();

    void MontaSQL();
    void LimpaParametros();

    void FormShow(QObject* sender);
    void B_LocalizaClick(QObject* sender);
    void Word_SearchChange(QObject* sender);
    void DBGrid1DblClick(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    void CustomDrawCell(const ui::GridCell& cell, QColor& background, QColor& font);

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void MarcaLinhas(Marca marca);
    void MontaTexto();
    void LigaColunas();
    void LigaGrade() override;
    std::unique_ptr<QStringList> Resultado();
    bool AtivoVisivel() const { return !pnlAtivo->isHidden(); }
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace C_PesquisaGlobal5Report
