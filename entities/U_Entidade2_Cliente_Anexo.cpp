/*
 * Lists the attachments of the client open in the client form and edits them through a record form
 * built anew for each command. The constructor sets the SQL, builds the controls and wires the
 * events; FormShow then binds the client's code, and the insert hook gives a new row its key and
 * client. New, change, delete and the grid's double click meet in one handler, which tells them
 * apart by sender. The record form works on this list's own MainTable, so both share one current
 * row. Opening a file reads its bytes by key in a separate query.
 */
#include "entities/U_Entidade2_Cliente_Anexo.h"

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Anexo_Detalhe.h"
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"
#include "framework/U_TARVO.h"

namespace U_Entidade2_Cliente_Anexo {

namespace {

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Static, so the table is built on the first call and the reference returned stays valid
    // afterwards.
    static const ui::FormTable t = {
        {.name = "SpeedButton1", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Abrir",
         .hint = "Abrir o arquivo anexo"},
        {.name = "DBGrid1", .kind = Kind::DBGrid, .source = "DS_MainTable", .readOnly = true,
         .columns = {{.field = "DATA", .title = "Data", .width = 16},
                     {.field = "USUARIO", .title = "Usuário", .width = 14},
                     {.field = "NOME_ANEXO", .title = "Anexo", .width = 30},
                     {.field = "OBSERVACAO", .title = "Comentário", .width = 40}},
         .stretch = true, .lines = 10},
    };
    return t;
}

}  // namespace

TF_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(QObject* owner, U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente)
    : TF_EntryGrid5(owner, "TF_Entidade2_Cliente_Anexo"), cliente_(cliente) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Anexo"));
    SetCaption(QStringLiteral("Anexos"));
    MainTable->SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ A.* FROM TARVO_FIN.ANEXO_CLIENTE A\n WHERE A.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        " ORDER BY A.ID_ANEXO"));
    // ANEXO and NOME_ANEXO are left out here and in the update below: a new row is stored without
    // a file, and the record form adds both with its own UPDATE once the row exists.
    UPD_MainTable->InsertSQL().SetText(QStringLiteral(
        "INSERT /*PRG#4358*/ INTO TARVO_FIN.ANEXO_CLIENTE (ID_ANEXO, CODIGO_CLIENTE, OBSERVACAO)\n"
        "VALUES (:ID_ANEXO, :CODIGO_CLIENTE, :OBSERVACAO)"));
    UPD_MainTable->ModifySQL().SetText(QStringLiteral(
        "UPDATE /*PRG#4358*/ TARVO_FIN.ANEXO_CLIENTE\n"
        "   SET ID_ANEXO = :ID_ANEXO, CODIGO_CLIENTE = :CODIGO_CLIENTE, OBSERVACAO = :OBSERVACAO\n"
        " WHERE ID_ANEXO = :OLD_ID_ANEXO"));
    UPD_MainTable->DeleteSQL().SetText(
        QStringLiteral("DELETE /*PRG#4358*/ FROM TARVO_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :OLD_ID_ANEXO"));
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    // The component table refers to its source by this name, so it is registered before Monta
    // builds the controls.
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    Tela.Monta(Componentes());
    DBGrid1 = Find<ui::DBGrid>(QStringLiteral("DBGrid1"));
    SpeedButton1 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    Grid = DBGrid1;
    // The sender is the grid, neither B_Novo nor B_Exclui, so a double click ends in the change
    // branch.
    DBGrid1->OnDblClick = [this](QObject* s) { B_NovoClick(s); };
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Tela.Conclui();
    Created();
}

// The old client's rows are dropped and the new code is bound before the base class's FormShow
// runs; the query is not opened here.
void TF_Entidade2_Cliente_Anexo::FormShow(QObject* sender) {
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(cliente_.qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    TF_EntryGrid5::FormShow(sender);
}

// The key is drawn when the insert starts, not when it is written, so the record form can already
// rely on ID_ANEXO.
void TF_Entidade2_Cliente_Anexo::MainTableAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ANEXO"))
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_ANEXO_CLIENTE")));
    d.FieldByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(cliente_.qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
}

void TF_Entidade2_Cliente_Anexo::B_NovoClick(QObject* sender) {
    auto* detalhe = new U_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(*this);
    // Frees the record form however the handler is left, even by an exception from one of the
    // record commands.
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{detalhe};
    if (sender == B_Novo) detalhe->NovoRegistro(*MainTable);
    else if (sender == B_Exclui) detalhe->ExcluiRegistro(*MainTable, true, 0);
    else detalhe->AlteraRegistro(*MainTable);
}

void TF_Entidade2_Cliente_Anexo::B_AlteraClick(QObject* sender) { B_NovoClick(sender); }

// The sender must be B_Exclui itself: with another one the shared handler would start a change or
// a new record.
void TF_Entidade2_Cliente_Anexo::B_ExcluiClick(QObject* sender) { B_NovoClick(sender); }

void TF_Entidade2_Cliente_Anexo::SpeedButton1Click(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ NOME_ANEXO, ANEXO FROM TARVO_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :ID_ANEXO"));
    q.ParamByName(QStringLiteral("ID_ANEXO")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ANEXO")).Value());
    q.Open();
    // The row may have been deleted since the list was read; then there is nothing to open.
    if (q.IsEmpty()) return;
    U_Entidade2_Cliente_ListasOcorrencias::AbreNoDesktop(q.FieldByName(QStringLiteral("NOME_ANEXO")).AsString(),
                                                         q.FieldByName(QStringLiteral("ANEXO")).AsBytes());
}

}  // namespace U_Entidade2_Cliente_Anexo
