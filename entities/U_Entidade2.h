#pragma once
// The entity list: the entities of TARVO_VEN.ENTIDADE narrowed by role, by active
// or inactive state and by one searched column, with new, change and delete
// through the entity record form, a printed listing and the pending client
// pre-registrations. The list reads no rights: its delete is open to every user
// and the database refuses an entity that other rows depend on. A new or changed
// entity shows in the list only after the next refresh, search or sort.
#include <array>
#include <memory>

#include <QPointer>

#include "framework/C_EntryGrid2.h"
#include "framework/U_ConsultaPaginada.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2 {

class TF_Entidade2 : public C_EntryGrid2::TF_EntryGrid2 {
public:
    explicit TF_Entidade2(QObject* owner = nullptr);
    ~TF_Entidade2() override;

    // Read a page at a time; a command that needs every row reads the rest first.
    std::unique_ptr<U_ConsultaPaginada::TQueryPaginada> qryEntidades;
    db::DataSource dsEntidades;
    std::unique_ptr<db::Query> Q_Tipo_Entidade;
    std::unique_ptr<db::Query> qryExcluiEntidade;
    std::unique_ptr<db::Query> Q_PermissaoUsuario;

    ui::DBGrid* ListaEntidades;
    ui::GroupBox* GroupBox1;
    // The role boxes in the order of the list parameters tipo1 ... tipo9.
    std::array<ui::CheckBox*, 9> CaixasPapel{};
    ui::CheckBox* ckTodas;
    ui::RadioGroup* cxRGAtivas;
    ui::ComboBox* ComboBox1;
    ui::ComboBox* ComboBox2;
    ui::Edit* Word_Search;
    ui::RadioButton* RadioMaiuscula;
    ui::RadioButton* RadioMinuscula;
    ui::RadioButton* RadioIdentico;
    ui::Button* B_Pesquisa;
    ui::SpeedButton* B_PreCadastro;
    ui::ToolSeparator* ToolButton7;  // the divider before B_PreCadastro
    ui::SpeedButton* SpeedButton1;
    ui::MenuItem* PrCadastros1;

    // The statement as designed, kept by FormCreate.
    QString SQL_INICIAL;

    // Closes the list, sets the role and state parameters from the boxes and
    // opens it again; the current search condition and sort stay.
    void Atualiza_Grid();
    void B_PesquisaClick(QObject* sender);
    void ListaEntidadesTitleClick(ui::GridColumn& column);
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void B_PreCadastroClick(QObject* sender);
    void FormCreate(QObject* sender);
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;

    // Opens the record form on the other-party role for a vehicle's driver and
    // writes the chosen driver's employee code into dataSet's CODIGO_FUNCIONARIO.
    void entidadeTerceiroPeloCadastroVeiculo(const QString& operacao, db::DataSet& dataSet);

    // The role selection (created with the list, owned by the application).
    QPointer<ui::Form> F_Pesquisa_Entidade2;
    void SpeedButton1Click(QObject* sender);

    // The column of Q_Tipo_Entidade that holds the id of the role of list
    // parameter tipo(i + 1).
    static QString ColunaPapel(int i);

private:
    void DefineParametros();
    void AbreTipos();
    void CaixaClick(QObject* sender);
    double IdTipo(int papel) const;
    bool atualizando_ = false;
};

// The open list (set by the opener, cleared by FormDestroy).
extern TF_Entidade2* F_Entidade2;

}  // namespace U_Entidade2
