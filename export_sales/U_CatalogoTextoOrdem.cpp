/*
 * Runs a catalogue's list and record form on one dataset: the list's constructor loads the
 * statements of its TCatalogo into MainTable and UPD_MainTable, and the record form binds to the
 * same DS_MainTable, so both act on one current row. The subclass must call Liga before Novo,
 * Altera or Exclui is used, because these commands go through Detalhe.
 */
#include "export_sales/U_CatalogoTextoOrdem.h"

#include "framework/U_TARVO.h"

namespace U_CatalogoTextoOrdem {

namespace {

const ui::FormTable Componentes(const std::vector<ui::ColumnDescription>& colunas) {
    return {{.name = "cxGrid1DBTableView1", .kind = ui::Kind::LevelGrid, .readOnly = true, .columns = colunas,
             .levels = {{.source = "DS_MainTable"}}, .stretch = true, .lines = 12}};
}

}  // namespace

TF_CatalogoTexto::TF_CatalogoTexto(QObject* owner, const char* className, const QString& legenda, TCatalogo catalogo)
    : TF_EntryGrid5(owner, className), catalogo_(std::move(catalogo)) {
    SetCaption(legenda);
    MainTable->SQL().SetText(catalogo_.sqlLista);
    UPD_MainTable->InsertSQL().SetText(catalogo_.sqlInsere);
    UPD_MainTable->ModifySQL().SetText(catalogo_.sqlAltera);
    UPD_MainTable->DeleteSQL().SetText(catalogo_.sqlExclui);
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    // Registered before Monta, because the grid's level refers to this source by name.
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    const ui::FormTable tabela = Componentes(catalogo_.colunas);
    Tela.Monta(tabela);
    cxGrid1DBTableView1 = Tela.Construtor().Get<ui::LevelGrid>(QStringLiteral("cxGrid1DBTableView1"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print})
        c->SetVisible(false);
    // One separator is left between the record commands and Sair.
    for (ui::ToolSeparator* s : {Template_Separator2, Template_Separator3}) s->SetVisible(false);
    Filtro1->SetVisible(false);
    Imprime1->SetVisible(false);
    // B_NovoClick is no override, unlike B_AlteraClick and B_ExcluiClick, so the button has to be
    // pointed at it here.
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    cxGrid1DBTableView1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    Telas::LargurasEmCaracteres(*this, tabela);
}

TF_CatalogoTexto::~TF_CatalogoTexto() {
    // The handler captures this, while MainTable belongs to the base form and outlasts this body;
    // a late insert must not reach a destroyed object.
    MainTable->AfterInsert = nullptr;
    // The QPointer reads null if the form was already destroyed, so it is not freed twice.
    if (Detalhe) Detalhe->Free();
}

void TF_CatalogoTexto::Liga(C_DetailGrid5::TF_DetailGrid5* detalhe) { Detalhe = detalhe; }

void TF_CatalogoTexto::FormShow(QObject* sender) {
    TF_EntryGrid5::FormShow(sender);
    MainTable->Close();
    MainTable->Open();
}

void TF_CatalogoTexto::B_NovoClick(QObject*) { Detalhe->NovoRegistro(*MainTable); }

void TF_CatalogoTexto::B_AlteraClick(QObject* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    if (MainTable->Active() && !MainTable->IsEmpty()) Detalhe->AlteraRegistro(*MainTable);
}

void TF_CatalogoTexto::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    if (MainTable->Active() && !MainTable->IsEmpty()) Detalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_CatalogoTexto::MainTableAfterInsert(db::DataSet& d) {
    d.FieldByName(catalogo_.chave).SetAsFloat(U_TARVO::ProximoSequencial(catalogo_.sequencia));
}

// The list is the owner and lends its data source, so its base part must be built before this
// runs.
TF_CatalogoTextoDetalhe::TF_CatalogoTextoDetalhe(TF_CatalogoTexto& lista, const char* className,
                                                 const QString& legenda, const ui::FormTable& tabela)
    : TF_DetailGrid5(&lista, className) {
    SetCaption(legenda);
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), lista.DS_MainTable.get());
    Tela.Monta(tabela);
}

}  // namespace U_CatalogoTextoOrdem
