#pragma once
// The older list-form base: a tool bar over the rows of one query, with new,
// change and delete commands that a subclass carries out through a record form,
// a filter built in the filter dialog (remembered between uses), a sort by title
// click that toggles the direction, and a printed listing of the grid. The user's
// rights are read when the form is shown: the new and delete commands follow
// them, and a user who may not change sees "&Visualiza" on the change command.
#include <QStringList>

#include "framework/C_Global_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Menus.h"

namespace C_EntryGrid2 {

class TF_EntryGrid2 : public ui::Form {
    C_Global_Form5::TPainelBarra FBarra;

protected:
    // The form's table and translation: subclasses build their controls with it.
    Telas::TTela Tela{*this};

public:
    explicit TF_EntryGrid2(QObject* owner = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::ToolSeparator* ToolButton5;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::ToolSeparator* ToolButton6;
    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    ui::MenuItem* N1;
    ui::MenuItem* Filtro1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* N2;
    ui::MenuItem* Sair1;
    ui::MenuItem* N3;
    ui::MenuItem* Permisses1;

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    db::Query* MainTableFiltro = nullptr;
    QObject* Report = nullptr;
    ui::DBGrid* Grid = nullptr;
    ui::GridTableView* cxGridTV = nullptr;
    ui::BandedTableView* cxGridBandTV = nullptr;
    db::Query* MainTable = nullptr;
    QStringList ReportFields;
    QString Log_Tarvo;

    void SetMaintableFiltro(db::Query* Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The remembered filter with an extra condition, built without the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Reloads the current row of MainTable from the database, leaving nothing to save.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title click of a subclass's grid: ascending, then descending, then ascending.
    void OnCliqueTitulo(ui::GridColumn& Column);

    virtual void B_SairClick(QObject* sender);
    virtual void B_PrintClick(QObject* sender);
    virtual void B_FiltroClick(QObject* sender);
    virtual void B_AlteraClick(QObject* sender);
    virtual void B_ExcluiClick(QObject* sender);
    virtual void Novo1Click(QObject* sender);
    virtual void Altera1Click(QObject* sender);
    virtual void Exclui1Click(QObject* sender);
    virtual void Filtro1Click(QObject* sender);
    virtual void Imprime1Click(QObject* sender);
    virtual void Sair1Click(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormDestroy(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    TF_EntryGrid2(QObject* owner, const char* className);

private:
    void Filtra(const QString& condicaoExtra, bool oculto);
};

}  // namespace C_EntryGrid2
