#include "host/screens/F_ListaDocumentos.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTextStream>
#include <optional>

#include "host/HostLanguage.h"
#include "host/PrintCommand.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Translation.h"

namespace host {

namespace {

using ui::Kind;

ui::ColumnDescription SoLeitura(ui::ColumnDescription coluna) {
    coluna.readOnly = true;
    return coluna;
}

// The screen's table: the buttons over the grid, whose first column is the selection.
ui::FormTable Tela(const ListaDocumentos& lista) {
    const std::vector<ui::ColumnDescription> colunas{
        {.field = QStringLiteral("MARCA"), .title = QStringLiteral("Imprimir"), .editor = ui::ColumnEditor::Check},
        SoLeitura(lista.chave),
        {.field = QStringLiteral("CODIGO_EMPRESA"), .title = QStringLiteral("Empresa"), .width = 4, .readOnly = true},
        SoLeitura(lista.numero),
        {.field = QStringLiteral("NOME_CLIENTE"), .title = QStringLiteral("Cliente"), .width = 30, .readOnly = true},
        SoLeitura(lista.data),
        {.field = QStringLiteral("VALOR_TOTAL"), .title = QStringLiteral("Total"), .width = 12, .readOnly = true},
        {.field = QStringLiteral("IMPRESSA"), .title = QStringLiteral("Impressa"), .editor = ui::ColumnEditor::Check,
         .readOnly = true},
    };
    return {
        {.name = QStringLiteral("pnBotoes"), .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = QStringLiteral("B_Imprimir"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Imprimir"), .hint = QStringLiteral("Imprime os documentos marcados")},
        {.name = QStringLiteral("B_Fechar"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Fechar")},
        {.name = QStringLiteral("grdDocumentos"), .kind = Kind::DBGrid, .source = QStringLiteral("dsDocumentos"),
         .columns = colunas, .stretch = true, .lines = 12},
    };
}

constexpr int kNenhumSelecionado = 0;  // IDS_0

}  // namespace

F_ListaDocumentos::F_ListaDocumentos(QObject* owner, db::Connection& connection, const ListaDocumentos& lista,
                                     const QString& exportacao)
    : ui::Form(owner, "TForm"), lista_(lista), exportacao_(exportacao), database_(lista.formName) {
    setObjectName(lista.formName);
    SetCaption(lista.caption);
    database_.Attach(connection);
    documentos_.SQL().Assign(lista.sql);
    // The selection lives in the grid only: ticks are never written back.
    documentos_.SetCachedUpdates(true);
    // The builder leaves the columns' display formats to the fields.
    documentos_.AfterOpen = [](db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("VALOR_TOTAL")).SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    documentos_.Open();

    ui::Translation* translation = HostTranslation(*this);
    if (!translation->HasText(QStringLiteral("IDS_0")))
        translation->SetText(QStringLiteral("IDS_0"), {lista.nenhumSelecionado});
    ui::FormBuilder builder(*this, translation);
    builder.Source(QStringLiteral("dsDocumentos"), &dsDocumentos_);
    builder.Build(Tela(lista), ui::Arrange::Column);
    // The builder binds data-aware controls to their source, but not grids.
    auto* grade = builder.Get<ui::DBGrid>(QStringLiteral("grdDocumentos"));
    grade->SetDataSource(&dsDocumentos_);
    // Every column shows: the form is as wide as the grid's columns.
    grade->setMinimumWidth(grade->horizontalHeader()->length() + 2 * grade->frameWidth() +
                           grade->verticalScrollBar()->sizeHint().width());
    builder.On(QStringLiteral("B_Imprimir"), [this](QObject*) { Imprime(); });
    builder.On(QStringLiteral("B_Fechar"), [this](QObject*) { Close(); });
    Created();
}

F_ListaDocumentos::~F_ListaDocumentos() { database_.Close(); }

QList<double> F_ListaDocumentos::Selecionados() {
    documentos_.CheckBrowseMode();
    const db::Field& marca = documentos_.FieldByName(QStringLiteral("MARCA"));
    const db::Field& chave = documentos_.FieldByName(lista_.chave.field);
    QList<double> chaves;
    for (int linha = 0; linha < documentos_.RecordCount(); ++linha)
        if (documentos_.ValueAt(linha, marca).AsString() == u"1") chaves << documentos_.ValueAt(linha, chave).AsFloat();
    return chaves;
}

void F_ListaDocumentos::Imprime() {
    const QList<double> chaves = Selecionados();
    auto* translation = Find<ui::Translation>(QStringLiteral("siLang_") + objectName());
    if (chaves.isEmpty()) {
        ui::MessageDlg(translation->Strings(kNenhumSelecionado), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    // The layouts read the screen's current document: the one the user stands on
    // when it is among those ticked.
    std::optional<double> atual;
    if (const double aqui = documentos_.FieldByName(lista_.chave.field).AsFloat(); chaves.contains(aqui)) atual = aqui;
    QString resumo, erro;
    QTextStream out(&resumo), err(&erro);
    PrintFromScreen(exportacao_, chaves, atual, out, err);
    err.flush();
    Atualiza();
    if (!erro.isEmpty())
        ui::MessageDlg(erro.remove(QStringLiteral("tarvo-host: ")).trimmed(), ui::MsgDlgType::Error, ui::mbOK);
}

void F_ListaDocumentos::Atualiza() {
    const db::Value aqui = documentos_.Active() ? documentos_.FieldByName(lista_.chave.field).Value() : db::Value();
    documentos_.Close();
    documentos_.Open();
    if (!aqui.IsNull()) documentos_.Locate(lista_.chave.field, aqui);
}

}  // namespace host
