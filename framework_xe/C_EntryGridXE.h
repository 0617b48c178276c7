#pragma once
// The list screen of the newer family: a tool bar over the rows of its cached
// query MainTable on Global_Library's DBXConnection, with commands that follow the
// rights the screen sets (notInsert, notDelete) and whether the list has rows,
// the companies the user may work in (qryEmpresa), the filter panel's commands in
// its menu, and its grid printer (PrintGrid). It opens wide enough for the
// columns of its grids, up to the screen's width. Its queries run
// on DBXConnection, so Global_Library must exist when one is created.
#include <memory>

#include "framework_xe/C_Global_FormXE.h"
#include "framework_xe/U_PrintGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"

namespace C_EntryGridXE {

class TCF_EntryGridXE : public C_Global_FormXE::TCF_Global_FormXE {
public:
    explicit TCF_EntryGridXE(QObject* owner = nullptr);
    ~TCF_EntryGridXE() override;

    ui::SpeedButton* btnNovo;
    ui::SpeedButton* btnAltera;
    ui::SpeedButton* btnExclui;
    ui::SpeedButton* btnLocaliza;
    ui::SpeedButton* btnPesquisa;
    ui::SpeedButton* btnFiltro;
    ui::SpeedButton* btnImprime;
    ui::SpeedButton* btnSair;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    ui::MenuItem* N1;
    ui::MenuItem* Localizar;
    ui::MenuItem* LimparFiltro;
    ui::MenuItem* Imprime1;
    ui::MenuItem* N2;
    ui::MenuItem* Sair1;
    std::unique_ptr<db::Query> MainTable;
    std::unique_ptr<db::DataSource> dsMainTable;
    // The companies the user may work in: codigo_empresa, uf, razao_social
    // ("(09) name"), desc_empresa_faturamento, nome_fantasia; by name.
    std::unique_ptr<db::Query> qryEmpresa;
    std::unique_ptr<db::DataSource> dsEmpresa;

    // The rights, set by the screen.
    bool notInsert = false;
    bool notUpdate = false;
    bool notDelete = false;
    // btnImprime previews its report link under the screen's caption.
    U_PrintGrid::TPrintGrid PrintGrid;

    void Ativa_Desativa_Botoes();

    virtual void btnImprimeClick(QObject* sender);
    virtual void btnSairClick(QObject* sender);
    virtual void Novo1Click(QObject* sender);
    virtual void Altera1Click(QObject* sender);
    virtual void Exclui1Click(QObject* sender);
    virtual void Imprime1Click(QObject* sender);
    virtual void Sair1Click(QObject* sender);
    // Binds "Localizar" and "Limpar Filtro" to the screen's filter panel.
    virtual void FormCreate(QObject* sender);
    virtual void MainTableAfterOpen(db::DataSet& dataSet);
    virtual void MainTableAfterPost(db::DataSet& dataSet);
    virtual void MainTableAfterDelete(db::DataSet& dataSet);

protected:
    TCF_EntryGridXE(QObject* owner, const char* className);
};

extern const QString SQL_EMPRESAS;

}  // namespace C_EntryGridXE
