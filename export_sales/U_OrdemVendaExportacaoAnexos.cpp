/*
 * Gives the export sales order's record form its three attachment lists: document models, attached
 * documents and pictures. ComAnexos first puts the grids and buttons into the form's component
 * table; once the form is built from it, TAnexosOrdem finds them by name and wires them to the
 * queries the form owns. A row posted or deleted in a list raises an event that ends in
 * GravaLista, which writes it to the database at once instead of waiting for the order to be
 * saved. New rows take their order id from the form's MainTable. File contents live in database
 * columns and are opened through a temporary copy.
 */
#include "export_sales/U_OrdemVendaExportacaoAnexos.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "export_sales/U_OrdemVendaConsultas.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "export_sales/U_OrdemVendaExportacaoDocumentos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/GridEditors.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Menus.h"

namespace U_OrdemVendaExportacaoAnexos {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

// Captions and messages here hold accented letters such as "Código", so the literals must be read
// as UTF-8; Campo can use Latin-1 because column names are plain ASCII.
QString L(const char* s) { return QString::fromUtf8(s); }

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Insert counts as editing too, so callers that call Edit() when this is false leave a newly
// inserted row in its insert state.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Active is tested first, so a closed dataset is never asked whether it is empty.
bool TemLinha(const db::DataSet& d) { return d.Active() && !d.IsEmpty(); }

ui::ComponentDescription Linha(const char* nome, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Panel, .parent = L(pai), .arrange = ui::Arrange::Row};
}

ui::ComponentDescription Comando(const char* nome, const char* legenda, const char* pai, const char* dica = "") {
    return {.name = L(nome), .kind = ui::Kind::Button, .parent = L(pai), .caption = L(legenda), .hint = L(dica)};
}

// The names given here are the keys the TAnexosOrdem constructor looks up, and the DS_ names tie
// each grid to its data source, so a rename must be made on both sides. The parents TabDocumentos,
// TabDocsAnexos and TabProdutos are not created here and must come from the form's own table.
ui::FormTable Componentes() {
    using C = ui::ColumnDescription;
    // MODELO and TIPO are read-only because they describe the chosen model and are not columns of
    // the order's document row; the user changes them by changing the code.
    return {
        {.name = "grdDocumentos", .kind = ui::Kind::LevelGrid, .parent = "TabDocumentos",
         .columns = {C{.field = "ID_MODELO_DOCUMENTO", .title = "Código", .width = 8,
                       .editor = ui::ColumnEditor::ButtonEdit},
                     C{.field = "MODELO", .title = "Modelo", .width = 40, .readOnly = true},
                     C{.field = "TIPO", .title = "Tipo", .width = 12, .readOnly = true}},
         .levels = {{.source = "DS_OrdemVendaDocumento"}}, .stretch = true, .lines = 8},
        Linha("pnlBotoesDocumento", "TabDocumentos"),
        Comando("B_ImprimeDocumento", "Imprime Documento", "pnlBotoesDocumento", "Visualizar o Anexo"),
        Comando("B_AdicionaDocumento", "Adiciona", "pnlBotoesDocumento", "Inclui Anexo"),
        Comando("B_ExcluiDocumento", "Exclui", "pnlBotoesDocumento", "Exclui Anexo"),
        {.name = "grdDocsAnexos", .kind = ui::Kind::LevelGrid, .parent = "TabDocsAnexos", .readOnly = true,
         .columns = {C{.field = "NOME_ARQUIVO", .title = "Nome Arquivo", .width = 40, .readOnly = true},
                     C{.field = "OBSERVACAO", .title = "Observação", .width = 50, .editor = ui::ColumnEditor::Memo,
                       .readOnly = true}},
         .levels = {{.source = "DS_DocsAnexos"}}, .stretch = true, .lines = 8},
        Linha("pnlBotoesDocsAnexos", "TabDocsAnexos"),
        Comando("btnAdicionarDoc", "Adicionar Documento", "pnlBotoesDocsAnexos"),
        Comando("btnExcluirDoc", "Excluir Documento", "pnlBotoesDocsAnexos"),
        Comando("btnAlterarDoc", "Alterar Documento", "pnlBotoesDocsAnexos"),
        {.name = "gbAnexos", .kind = ui::Kind::GroupBox, .parent = "TabProdutos", .caption = "Anexos",
         .arrange = ui::Arrange::Column},
        {.name = "grdAnexos", .kind = ui::Kind::LevelGrid, .parent = "gbAnexos",
         .caption = "Clique aqui para incluir um novo anexo",
         .columns = {C{.field = "DESCRICAO", .title = "Descrição", .width = 40},
                     C{.field = "NOME_ARQUIVO", .title = "Nome Arquivo", .width = 30,
                       .editor = ui::ColumnEditor::ButtonEdit}},
         .levels = {{.source = "DS_Anexos"}}, .lines = 4},
        Linha("pnlBotoesAnexos", "gbAnexos"),
        Comando("SpeedButton5", "Visualizar", "pnlBotoesAnexos", "Visualizar o Anexo"),
        Comando("SpeedButton6", "Inclui", "pnlBotoesAnexos", "Inclui Anexo"),
        Comando("SpeedButton7", "Exclui", "pnlBotoesAnexos", "Exclui Anexo"),
    };
}

// The ids of the statements' values are bound; the update objects write each
// list's own columns by the key read.
void DefineAtualizacoes(TAnexosOrdem& a) {
    // The list's SELECT also brings MODELO and TIPO from the joined model table; they are left out
    // of these statements, so setting them on a row changes the display alone.
    a.Upd_OrdemVendaDocumento.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, ID_MODELO_DOCUMENTO)\n"
        "VALUES (:ID_ORDEM_VENDA_DOCUMENTO, :ID_ORDEM_VENDA, :ID_MODELO_DOCUMENTO)"));
    a.Upd_OrdemVendaDocumento.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_DOCUMENTO SET ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
        " WHERE ID_ORDEM_VENDA_DOCUMENTO = :OLD_ID_ORDEM_VENDA_DOCUMENTO"));
    a.Upd_OrdemVendaDocumento.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO WHERE ID_ORDEM_VENDA_DOCUMENTO = :OLD_ID_ORDEM_VENDA_DOCUMENTO"));
    // ANEXO, the column AbreDocumentoAnexo reads the contents from, is not carried by this update
    // object: applying a row of this list stores its ids, note and file name.
    a.updDocsAnexos.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO\n"
        "  (ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA, OBSERVACAO, NOME_ARQUIVO)\n"
        "VALUES (:ID_ORDEM_VENDA_DOCUMENTO_ANEXO, :ID_ORDEM_VENDA, :OBSERVACAO, :NOME_ARQUIVO)"));
    a.updDocsAnexos.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO\n"
        "   SET ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA = :ID_ORDEM_VENDA,\n"
        "       OBSERVACAO = :OBSERVACAO\n"
        " WHERE ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :OLD_ID_ORDEM_VENDA_DOCUMENTO_ANEXO"));
    a.updDocsAnexos.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO\n"
        " WHERE ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :OLD_ID_ORDEM_VENDA_DOCUMENTO_ANEXO"));
    // ARQUIVO, the picture itself, is absent here and in the modify statement;
    // NomeArquivoButtonClick stores it with a separate UPDATE once the row exists.
    a.Upd_Anexos.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.ORDEM_VENDA_ANEXO (ID_ORDEM_VENDA_ANEXO, ID_ORDEM_VENDA, DESCRICAO, NOME_ARQUIVO)\n"
        "VALUES (:ID_ORDEM_VENDA_ANEXO, :ID_ORDEM_VENDA, :DESCRICAO, :NOME_ARQUIVO)"));
    a.Upd_Anexos.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_ANEXO SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
        " WHERE ID_ORDEM_VENDA_ANEXO = :OLD_ID_ORDEM_VENDA_ANEXO"));
    a.Upd_Anexos.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA_ANEXO = :OLD_ID_ORDEM_VENDA_ANEXO"));
}

}  // namespace

// Builds a changed copy and leaves the given table as it was. Whatever sits directly in the two
// document tabs is dropped and replaced by this unit's grids and buttons, while the tabs
// themselves stay and become columns, so the grid stands above its button row. A table with
// TabDocumentos, a button inside it and TabProdutos comes back with both tabs, without that
// button, followed by the new components. Only the direct parent is compared.
ui::FormTable ComAnexos(const ui::FormTable& tabela) {
    ui::FormTable t;
    for (ui::ComponentDescription d : tabela) {
        // The commands of the two tabs sit under their grids.
        if (d.parent == u"TabDocumentos" || d.parent == u"TabDocsAnexos") continue;
        if (d.name == u"TabDocumentos" || d.name == u"TabDocsAnexos") d.arrange = ui::Arrange::Column;
        t.push_back(d);
    }
    return U_OrdemVendaConsultas::Acrescenta(t, Componentes());
}

// The order form must already have its components and queries, since they are looked up and
// dereferenced here, and it must outlive this object, which keeps a reference to it. The grids and
// buttons are found before the Liga methods run because those assign handlers to them.
TAnexosOrdem::TAnexosOrdem(TF_OrdemVendaExportacaoDetalhe& ordem) : OpenPictureDialog1(&ordem), ordem_(ordem) {
    DefineAtualizacoes(*this);
    grdDocumentos = ordem.Find<ui::LevelGrid>(QStringLiteral("grdDocumentos"));
    grdDocsAnexos = ordem.Find<ui::LevelGrid>(QStringLiteral("grdDocsAnexos"));
    grdAnexos = ordem.Find<ui::LevelGrid>(QStringLiteral("grdAnexos"));
    auto botao = [&](const char* nome) { return ordem.Find<ui::Button>(QString::fromLatin1(nome)); };
    B_ImprimeDocumento = botao("B_ImprimeDocumento");
    B_AdicionaDocumento = botao("B_AdicionaDocumento");
    B_ExcluiDocumento = botao("B_ExcluiDocumento");
    btnAdicionarDoc = botao("btnAdicionarDoc");
    btnExcluirDoc = botao("btnExcluirDoc");
    btnAlterarDoc = botao("btnAlterarDoc");
    SpeedButton5 = botao("SpeedButton5");
    SpeedButton6 = botao("SpeedButton6");
    SpeedButton7 = botao("SpeedButton7");
    LigaModelos();
    LigaDocsAnexos();
    LigaAnexos();
    // The record form of the attached documents is reachable through two pointers to the same
    // object, one here and one on the order form.
    F_DocsAnexos = new U_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos(ordem);
    ordem.F_OrdemVendaExportacaoDetalheDocsAnexos = F_DocsAnexos;
}

// The lists outlive this object: they let go of what lives here.
TAnexosOrdem::~TAnexosOrdem() {
    // The update objects are members of this object and the handlers capture it, so a query that
    // kept either would reach into freed memory on its next open or post. BeforePost was set on
    // qryDocsAnexos alone; clearing it on the other two changes nothing set here.
    for (db::Query* q : {ordem_.Q_OrdemVendaDocumento.get(), ordem_.qryDocsAnexos.get(), ordem_.Q_Anexos.get()}) {
        q->SetUpdateObject(nullptr);
        q->AfterOpen = q->AfterInsert = q->BeforePost = q->AfterPost = q->AfterDelete = nullptr;
    }
    for (ui::LevelGrid* g : {grdDocumentos, grdDocsAnexos, grdAnexos}) {
        g->OnButtonClick = nullptr;
        g->OnValidate = nullptr;
        g->OnKeyDown = nullptr;
        g->OnDblClick = nullptr;
        // The click connection of grdDocsAnexos was made without a context object, so Qt would not
        // drop it when this object goes. This call removes every connection made from the grid's
        // signals, including those made elsewhere.
        QObject::disconnect(g, nullptr, nullptr, nullptr);
    }
}

// Wires the list of document models: its SELECT, its write path, the code column's search and
// check, the buttons and the popup menu that mirrors them.
void TAnexosOrdem::LigaModelos() {
    db::Query& q = *ordem_.Q_OrdemVendaDocumento;
    // DECODE has no default, so a model type other than R or D shows an empty TIPO.
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PROG# 7313*/ O.*, M.DESCRICAO MODELO, DECODE(M.TIPO, 'R', 'Relatório', 'D', 'Documento') TIPO\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO O, TARVO.MODELO_DOCUMENTO M\n"
        " WHERE O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
        "   AND O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO\n"
        " ORDER BY O.ID_ORDEM_VENDA_DOCUMENTO"));
    // With cached updates a post or delete stays in memory until GravaLista applies it through the
    // update object set on the next line.
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&Upd_OrdemVendaDocumento);
    q.AfterOpen = [this](db::DataSet& d) { B_ImprimeDocumento->SetEnabled(TemLinha(d)); };
    // Both ids are filled as soon as the row is inserted, so the insert statement has its key and
    // its order at post time whether the row came from the button or from the grid.
    q.AfterInsert = [this](db::DataSet& d) {
        Campo(d, "ID_ORDEM_VENDA_DOCUMENTO")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_DOCUMENTO")));
        Campo(d, "ID_ORDEM_VENDA").SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    };
    // One handler serves both events, so a deletion reaches the database the same way as an
    // insertion or a change.
    q.AfterPost = q.AfterDelete = [this](db::DataSet& d) { GravaLista(d); };
    // The grid presses the code's search button on F3 too.
    grdDocumentos->OnButtonClick = [this](QObject*, ui::LevelColumn& coluna, int) {
        if (coluna.field == u"ID_MODELO_DOCUMENTO") PesquisaModelo();
    };
    grdDocumentos->OnValidate = [this](QObject*, const ui::LevelColumn& coluna, int, QVariant& valor, QString&) {
        if (coluna.field == u"ID_MODELO_DOCUMENTO") ValidaCodigoModelo(valor);
    };
    B_AdicionaDocumento->OnClick = [this](QObject*) { B_AdicionaDocumentoClick(); };
    B_ExcluiDocumento->OnClick = [this](QObject*) { B_ExcluiDocumentoClick(); };
    B_ImprimeDocumento->OnClick = [this](QObject*) { B_ImprimeDocumentoClick(); };
    PopupMenuDocumento = new ui::PopupMenu(&ordem_, QStringLiteral("PopupMenuDocumento"));
    // A menu item presses its button instead of calling the method, so the button's enabled state
    // governs the shortcut as well: Ctrl+Del does nothing while B_ExcluiDocumento is disabled. The
    // button pointer is captured by value because the parameter is gone by the time the item is
    // clicked.
    auto item = [this](const char* nome, const char* legenda, const char* atalho, ui::Button* botao) {
        ui::MenuItem* i = PopupMenuDocumento->Add(QString::fromLatin1(nome), L(legenda), QString::fromLatin1(atalho));
        i->OnClick = [botao](QObject*) {
            if (botao->Enabled()) botao->Click();
        };
        return i;
    };
    Adiciona4 = item("Adiciona4", "Adiciona", "Ins", B_AdicionaDocumento);
    Exclui4 = item("Exclui4", "Exclui", "Ctrl+Del", B_ExcluiDocumento);
    // The item does what the print button does.
    ImprimeDocumento1 = item("ImprimeDocumento1", "Imprime Documento", "", B_ImprimeDocumento);
    grdDocumentos->SetPopupMenu(PopupMenuDocumento);
    // The menu's items came after the form's table: its translation takes them in.
    for (ui::Component* c : ui::ComponentsOf(&ordem_))
        if (auto* t = dynamic_cast<ui::Translation*>(c); t && t->Name() == u"siLang_F_OrdemVendaExportacaoDetalhe")
            Telas::Traduz(ordem_, *t);
}

void TAnexosOrdem::LigaDocsAnexos() {
    db::Query& q = *ordem_.qryDocsAnexos;
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PROG# 7313*/ * FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO\n"
        " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
        " ORDER BY ID_ORDEM_VENDA_DOCUMENTO_ANEXO"));
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&updDocsAnexos);
    q.AfterInsert = [this](db::DataSet& d) {
        Campo(d, "ID_ORDEM_VENDA_DOCUMENTO_ANEXO")
            .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO")));
        Campo(d, "ID_ORDEM_VENDA").SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    };
    // Refuses a row without a file, whichever code posts it. The name is trimmed first, so one
    // made of spaces counts as missing. The exception stops the post before AfterPost, and with it
    // GravaLista, can run.
    q.BeforePost = [](db::DataSet& d) {
        if (!Campo(d, "NOME_ARQUIVO").AsString().trimmed().isEmpty()) return;
        ui::MessageDlg(L("É necessário anexar um arquivo! Por favor verifique!"), ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    };
    q.AfterPost = q.AfterDelete = [this](db::DataSet& d) { GravaLista(d); };
    // A double click follows the change button, including its enabled state.
    grdDocsAnexos->OnDblClick = [this](QObject*) {
        if (btnAlterarDoc->Enabled()) btnAlterarDocClick();
    };
    // The file name is a link: one click opens the file.
    QObject::connect(grdDocsAnexos, &QAbstractItemView::clicked, [this](const QModelIndex& i) {
        // The column may be missing, hence the null test; clicks on the note column open nothing.
        const ui::LevelColumn* c = grdDocsAnexos->ColumnAt(0, i.column());
        if (c && c->field == u"NOME_ARQUIVO") AbreDocumentoAnexo();
    });
    btnAdicionarDoc->OnClick = [this](QObject*) { btnAdicionarDocClick(); };
    btnAlterarDoc->OnClick = [this](QObject*) { btnAlterarDocClick(); };
    btnExcluirDoc->OnClick = [this](QObject*) { btnExcluirDocClick(); };
}

void TAnexosOrdem::LigaAnexos() {
    db::Query& q = *ordem_.Q_Anexos;
    q.SQL().SetText(QStringLiteral("SELECT * FROM TARVO_VEN.ORDEM_VENDA_ANEXO A WHERE A.ID_ORDEM_VENDA = :ID_ORDEM_VENDA"));
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&Upd_Anexos);
    // This query reads a single picture by its key and is opened by SpeedButton5Click when the
    // user asks to view it.
    ordem_.Q_LocalizaAnexo->SQL().SetText(
        QStringLiteral("SELECT A.* FROM TARVO_VEN.ORDEM_VENDA_ANEXO A WHERE A.ID_ORDEM_VENDA_ANEXO = :ID_ORDEM_VENDA_ANEXO"));
    q.AfterInsert = [this](db::DataSet& d) {
        Campo(d, "ID_ORDEM_VENDA_ANEXO").SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_ANEXO")));
        Campo(d, "ID_ORDEM_VENDA").SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    };
    q.AfterPost = q.AfterDelete = [this](db::DataSet& d) { GravaLista(d); };
    grdAnexos->OnButtonClick = [this](QObject*, ui::LevelColumn& coluna, int) {
        if (coluna.field == u"NOME_ARQUIVO") NomeArquivoButtonClick();
    };
    // The name comes from the chosen file alone: a typed one gives way to it.
    grdAnexos->OnValidate = [this](QObject*, const ui::LevelColumn& coluna, int, QVariant& valor, QString&) {
        // Writing to valor replaces what was typed: with "a.jpg" stored, typing "b.jpg" brings
        // "a.jpg" back.
        if (coluna.field == u"NOME_ARQUIVO") valor = Campo(*ordem_.Q_Anexos, "NOME_ARQUIVO").AsString();
    };
    // The filter holds pairs of label and mask, here two pairs. It narrows what the dialog lists;
    // NomeArquivoButtonClick still tests the extension of the file returned.
    OpenPictureDialog1.Filter = QStringLiteral("*.bmp|*.bmp|*.jpg|*.jpg");
    SpeedButton5->OnClick = [this](QObject*) { SpeedButton5Click(); };
    SpeedButton6->OnClick = [this](QObject*) { SpeedButton6Click(); };
    SpeedButton7->OnClick = [this](QObject*) { SpeedButton7Click(); };
}

// ApplyUpdates sends the pending changes to the database and CommitUpdates then clears them from
// the cache, so the next post does not send them again. If applying raises an exception, the
// clearing is not reached and the changes remain pending. The print button is refreshed here
// because a post or delete does not fire AfterOpen.
void TAnexosOrdem::GravaLista(db::DataSet& d) {
    d.ApplyUpdates();
    d.CommitUpdates();
    if (&d == ordem_.Q_OrdemVendaDocumento.get()) B_ImprimeDocumento->SetEnabled(TemLinha(d));
}

// Without a current row no question is asked. On a yes, Delete fires AfterDelete, so GravaLista
// removes the row from the database right away and cancelling the order's edit does not bring it
// back.
void TAnexosOrdem::ExcluiComPergunta(db::DataSet& d) {
    if (!TemLinha(d)) return;
    if (ui::MessageDlg(L("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes)
        d.Delete();
}

// GravaArquivo writes the bytes under the given name and returns the path, which the desktop opens
// with the program registered for that kind of file; the name must therefore keep its extension.
void TAnexosOrdem::AbreArquivoGuardado(const QString& nome, const QByteArray& conteudo) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(ordem_.TempTarvo.GravaArquivo(nome, conteudo)));
}

void TAnexosOrdem::B_AdicionaDocumentoClick() {
    grdDocumentos->SetFocus();
    ordem_.Q_OrdemVendaDocumento->Insert();
}

void TAnexosOrdem::B_ExcluiDocumentoClick() { ExcluiComPergunta(*ordem_.Q_OrdemVendaDocumento); }

void TAnexosOrdem::B_ImprimeDocumentoClick() {
    auto* tela = new U_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos(&ordem_, *ordem_.MainTable,
                                                                                       ordem_.TempTarvo);
    // Frees the form on leaving the method, even when ShowModal ends with an exception.
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{tela};
    tela->ShowModal();
}

// Lets the user pick a model and puts it in the current row, changing the model of an existing row
// or starting a row when the list is empty. The row is left in edit; posting it is what stores the
// choice.
void TAnexosOrdem::PesquisaModelo() {
    db::Params p;
    p.Add(QStringLiteral("ID_ORDEM_VENDA"), Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    // The search offers models whose folder belongs to a document group of the connected database
    // user, and leaves out those already stored for this order: an order holding models 5 and 9 is
    // not offered either of them again.
    const db::Value codigo = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        L("SELECT M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Modelo\",\n"
          "       DECODE(M.TIPO, 'R', 'Relatório', 'D', 'Documento') \"Tipo\"\n"
          "  FROM TARVO.MODELO_DOCUMENTO M, TARVO.GRUPO_DOCUMENTO_PASTA P\n"
          " WHERE M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA\n"
          "   AND EXISTS (SELECT 1 FROM TARVO.GRUPO_DOCUMENTO_USUARIO U\n"
          "                WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO AND U.USUARIO = TRIM(USER))\n"
          "   AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO O\n"
          "                    WHERE O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO\n"
          "                      AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)"),
        p, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // A null code means nothing was chosen, and the row keeps its state and its values.
    if (codigo.IsNull()) return;
    db::Query& d = *ordem_.Q_OrdemVendaDocumento;
    // A row already being typed is reused as it is. Otherwise an empty list gets a new row, whose
    // ids AfterInsert fills, and a list with rows has its current one edited.
    if (!Editando(d)) {
        if (d.IsEmpty())
            d.Insert();
        else
            d.Edit();
    }
    auto modelo = [&](const char* coluna) {
        return U_TARVO::BuscaCampo(QStringLiteral("TARVO.MODELO_DOCUMENTO"), QString::fromLatin1(coluna),
                                   QStringLiteral("ID_MODELO_DOCUMENTO"), codigo);
    };
    Campo(d, "ID_MODELO_DOCUMENTO").SetValue(codigo);
    Campo(d, "MODELO").SetValue(modelo("DESCRICAO"));
    // The row is not read again from the database, so the stored letter is translated here as the
    // SELECT would do it: R becomes "Relatório", and D becomes "Documento".
    Campo(d, "TIPO").SetAsString(modelo("TIPO").AsString() == u"R" ? L("Relatório") : QStringLiteral("Documento"));
}

// Handles a code typed in the grid, where PesquisaModelo handles one picked from the search. The
// model's description is looked up by the code so that the row shows it before being posted;
// outside an edit nothing is touched.
void TAnexosOrdem::ValidaCodigoModelo(QVariant& valor) {
    db::Query& d = *ordem_.Q_OrdemVendaDocumento;
    if (!Editando(d)) return;
    const db::Value codigo = ui::FieldValueOf(valor);
    Campo(d, "ID_MODELO_DOCUMENTO").SetValue(codigo);
    Campo(d, "MODELO").SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO.MODELO_DOCUMENTO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("ID_MODELO_DOCUMENTO"), codigo));
}

void TAnexosOrdem::btnAdicionarDocClick() {
    F_DocsAnexos->NovoRegistro(*ordem_.qryDocsAnexos);
    // The list is read again for the same order after the record form returns, so that it shows
    // the rows as stored.
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem_.qryDocsAnexos, {{"ID_ORDEM_VENDA", Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value()}});
}

void TAnexosOrdem::btnAlterarDocClick() {
    if (!TemLinha(*ordem_.qryDocsAnexos)) return;
    F_DocsAnexos->AlteraRegistro(*ordem_.qryDocsAnexos);
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem_.qryDocsAnexos, {{"ID_ORDEM_VENDA", Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value()}});
}

// The deletion goes through the record form instead of ExcluiComPergunta, which serves the other
// two lists.
void TAnexosOrdem::btnExcluirDocClick() {
    if (TemLinha(*ordem_.qryDocsAnexos)) F_DocsAnexos->ExcluiRegistro(*ordem_.qryDocsAnexos, true, 0);
}

void TAnexosOrdem::AbreDocumentoAnexo() {
    db::Query& d = *ordem_.qryDocsAnexos;
    if (!TemLinha(d)) return;
    // The contents come from the row already loaded, since the list's SELECT brings every column;
    // pictures are fetched again by key instead.
    AbreArquivoGuardado(Campo(d, "NOME_ARQUIVO").AsString(), Campo(d, "ANEXO").AsBytes());
}

// The order is saved first, so that the picture refers to a stored order.
void TAnexosOrdem::SpeedButton6Click() {
    grdAnexos->SetFocus();
    // When the save is refused with an exception, Insert is not reached, so no picture row is
    // started for an order that was not stored.
    ordem_.GravaOrdemEmEdicao();
    ordem_.Q_Anexos->Insert();
}

void TAnexosOrdem::SpeedButton7Click() { ExcluiComPergunta(*ordem_.Q_Anexos); }

void TAnexosOrdem::SpeedButton5Click() {
    db::Query& anexos = *ordem_.Q_Anexos;
    if (!TemLinha(anexos)) return;
    // The picture is read from the database by its key because NomeArquivoButtonClick writes
    // ARQUIVO outside the list, whose loaded row does not receive those bytes.
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem_.Q_LocalizaAnexo,
                                          {{"ID_ORDEM_VENDA_ANEXO", Campo(anexos, "ID_ORDEM_VENDA_ANEXO").Value()}});
    db::Query& q = *ordem_.Q_LocalizaAnexo;
    // A row not stored yet, or one deleted by another session, finds nothing here, and nothing is
    // opened.
    if (q.IsEmpty()) return;
    AbreArquivoGuardado(Campo(q, "NOME_ARQUIVO").AsString(), Campo(q, "ARQUIVO").AsBytes());
}

// Only these four spellings of the two extensions are pictures; whatever the
// outcome, the row is left in edit.
void TAnexosOrdem::NomeArquivoButtonClick() {
    db::Query& d = *ordem_.Q_Anexos;
    // A closed list or a cancelled dialog returns before the guard below exists, so the row's
    // state is not changed.
    if (!d.Active() || !OpenPictureDialog1.Execute()) return;
    const QString arquivo = OpenPictureDialog1.FileName;
    // The suffix is the part after the last dot: "foto.v2.jpg" gives ".jpg", and a name without a
    // dot gives ".", which the list below refuses.
    const QString extensao = u'.' + QFileInfo(arquivo).suffix();
    // The destructor runs on each exit from here on: a refused extension, an unreadable file and
    // the normal end. It is needed even on success, because Post takes the row out of edit. An
    // empty list is left alone.
    struct Edita {
        db::Query& d;
        ~Edita() {
            if (!Editando(d) && !d.IsEmpty()) d.Edit();
        }
    } edita{d};
    if (!QStringList{".bmp", ".jpg", ".BMP", ".JPG"}.contains(extensao)) {
        ui::MessageDlg(L(" Tipo de Arquivo inválido! "), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // The file is read completely before the row is touched, so one that cannot be opened leaves
    // the name and the stored picture as they were.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1: %2").arg(arquivo, f.errorString()).toStdString());
    const QByteArray conteudo = f.readAll();
    if (!Editando(d)) d.Edit();
    // The name is kept without its folder; it later names the temporary copy when the picture is
    // viewed.
    Campo(d, "NOME_ARQUIVO").SetAsString(QFileInfo(arquivo).fileName());
    // The post must come before the UPDATE below. It fires AfterPost, and GravaLista inserts a new
    // row into the table; without it, the UPDATE for a new key, say 120, would match no row and
    // the picture would not be stored.
    d.Post();
    db::Query grava(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    grava.SQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_ANEXO SET ARQUIVO = :ARQUIVO WHERE ID_ORDEM_VENDA_ANEXO = :ID_ORDEM_VENDA_ANEXO"));
    grava.ParamByName(QStringLiteral("ARQUIVO")).SetAsBlob(conteudo);
    grava.ParamByName(QStringLiteral("ID_ORDEM_VENDA_ANEXO")).SetValue(Campo(d, "ID_ORDEM_VENDA_ANEXO").Value());
    grava.ExecSQL();
}

}  // namespace U_OrdemVendaExportacaoAnexos
