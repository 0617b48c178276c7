#pragma once
// The newer list-form base: a tool bar over the rows of its own cached query
// MainTable, with new, change and delete commands that a subclass carries out
// through a record form, a filter built from criteria rows (the list remembers the
// rows last applied while it is open), title sorting, a printed listing, and
// commands that follow the user's rights and whether the list has rows. Its texts
// follow the library's active language. Its queries run on "Data_Base", so one is
// created only while the library's data module exists.
#include <memory>

#include "framework/C_Global_Form5.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Menus.h"

namespace C_EntryGrid5 {

class TF_EntryGrid5 : public ui::Form {
    ui::Panel* FTemplate;  // built first: the tool-bar panel sits in it
    C_Global_Form5::TPainelBarra FBarra;

protected:
    // The form's table and translation: subclasses build their controls with it.
    Telas::TTela Tela{*this};

public:
    explicit TF_EntryGrid5(QObject* owner = nullptr);
    ~TF_EntryGrid5() override;

    ui::Panel* Template_Panel1;
    ui::Panel* Panel_ToolBar;
    ui::Bevel* Bevel_Panel;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::ToolSeparator* Template_Separator1;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Pesquisa_Principal;
    ui::ToolSeparator* Template_Separator2;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::ToolSeparator* Template_Separator3;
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
    std::unique_ptr<db::Query> MainTable;
    std::unique_ptr<db::DataSource> DS_MainTable;
    std::unique_ptr<db::UpdateSQL> UPD_MainTable;
    std::unique_ptr<db::Query> Q_Criterio_Filtro2;
    std::unique_ptr<db::UpdateSQL> Upd_Criterio;
    // IDS_0: the listing title's prefix.
    ui::Translation* siLang_F_EntryGrid5;

    C_FiltroGlobal2::TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QObject* Report = nullptr;
    ui::DBGrid* Grid = nullptr;
    ui::GridTableView* cxGridTV = nullptr;
    ui::BandedTableView* cxGridBandTV = nullptr;
    QStringList ReportFields;
    QString Log_Tarvo;

    // New follows the insert right; change, delete and print need rows (delete
    // also the delete right); the menu items follow their buttons.
    void Ativa_Desativa_Botoes();
    // Title click of a data grid: always ascending.
    void CliqueTitulo(ui::GridColumn& Column);
    // Header click of a table view: toggles the clicked column between ascending
    // and descending.
    void CliqueTituloCxGrid(ui::GridTableView& pGrid, ui::GridColumn& Column);

    virtual void B_LocalizaClick(QObject* sender);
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
    virtual void MainTableAfterOpen(db::DataSet& dataSet);
    virtual void MainTableAfterPost(db::DataSet& dataSet);
    virtual void MainTableAfterDelete(db::DataSet& dataSet);
    virtual void FormShow(QObject* sender);
    virtual void FormClose(QObject* sender, ui::CloseAction& action);
    virtual void FormDestroy(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    TF_EntryGrid5(QObject* owner, const char* className);
};

// Replaces the rows of destino by copies of the rows of origem (field by position);
// destino's statement returns no rows, so only the copies stay in its cache.
void CopiaCriterios(db::DataSet& destino, db::DataSet& origem);

}  // namespace C_EntryGrid5
