/*
 * Edits the name and observation of one document attached to an export order and stores the chosen
 * file in the database. The texts travel through the order form's dataset, while the bytes take a
 * separate UPDATE that bypasses it. The two meet only in the row's keys, so the attach command has
 * to save through the dataset before it runs the UPDATE.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheDocsAnexos.h"

#include <QFile>
#include <QFileInfo>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/U_DataModule_Library.h"

namespace U_OrdemVendaExportacaoDetalheDocsAnexos {

namespace {

const QString kFonte = QStringLiteral("DS_DocsAnexos");

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlArquivo", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "dbeNomeArquivo", .kind = ui::Kind::DBEdit, .parent = "pnlArquivo", .caption = "Nome Arquivo",
         .source = kFonte, .field = "NOME_ARQUIVO", .width = 40, .readOnly = true},
        {.name = "btnAnexarDocumento", .kind = ui::Kind::Button, .parent = "pnlArquivo", .caption = "...",
         .hint = "Anexar Documento"},
        {.name = "dbmObservacao", .kind = ui::Kind::DBMemo, .caption = "Observação", .source = kFonte,
         .field = "OBSERVACAO", .width = 60, .stretch = true, .lines = 6},
    };
    return t;
}

}  // namespace

TF_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos(
    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheDocsAnexos"),
      qryInserirAnexo(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                  QStringLiteral("qryInserirAnexo"))) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"));
    SetCaption(QStringLiteral("Documentos Anexos"));
    // Both keys stand in the condition, and btnAnexarDocumentoClick reads them from the current
    // row just before the statement runs. An UPDATE creates nothing: without a stored row it would
    // change no record.
    qryInserirAnexo->SQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO SET ANEXO = :ANEXO\n"
        " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
        "   AND ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID_ORDEM_VENDA_DOCUMENTO_ANEXO"));
    Tela.Construtor().Source(kFonte, &ordem.DS_DocsAnexos);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    dbeNomeArquivo = b.Get<ui::DBEdit>(QStringLiteral("dbeNomeArquivo"));
    dbmObservacao = b.Get<ui::DBMemo>(QStringLiteral("dbmObservacao"));
    btnAnexarDocumento = b.Get<ui::Button>(QStringLiteral("btnAnexarDocumento"));
    FirstTabField = dbmObservacao;
    OpenDialog1.Filter = QStringLiteral("Todos os Arquivos (*.*)|*.*");
    btnAnexarDocumento->OnClick = [this](QObject* s) { btnAnexarDocumentoClick(s); };
    Tela.Conclui();
    Created();
}

TF_OrdemVendaExportacaoDetalheDocsAnexos::~TF_OrdemVendaExportacaoDetalheDocsAnexos() {
    // The source belongs to the order form, so the two bound controls drop it here instead of
    // keeping a pointer into another form.
    for (ui::DataAware* d : std::initializer_list<ui::DataAware*>{dbeNomeArquivo, dbmObservacao}) d->SetDataSource(nullptr);
}

// A row being changed keeps its file.
void TF_OrdemVendaExportacaoDetalheDocsAnexos::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // The state is looked at only when the form shows: a row in insert leaves the button enabled,
    // one in edit disables it. The Edit that btnAnexarDocumentoClick makes after saving does not
    // pass here, so the button keeps its state for the rest of that showing.
    btnAnexarDocumento->SetEnabled(!MainTable || MainTable->State() != db::DataSetState::Edit);
}

// The row is saved with the file's name first, so that the statement storing the
// bytes finds it; a failure of that statement is shown and ends only this command.
void TF_OrdemVendaExportacaoDetalheDocsAnexos::btnAnexarDocumentoClick(QObject*) {
    if (!OpenDialog1.Execute()) return;
    const QString arquivo = OpenDialog1.FileName;
    // A folder is refused like a missing path, since isFile holds only for an existing file.
    if (!QFileInfo(arquivo).isFile()) {
        ui::MessageDlg(QStringLiteral("O arquivo não foi encontrado!"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    db::Query& d = Tabela();
    if (d.State() == db::DataSetState::Browse) d.Edit();
    // Only the last part of the path is kept: /docs/draft.pdf is stored as draft.pdf.
    d.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(arquivo).fileName());
    Grava();
    // Saving ends the edit, so the row is opened again and the observation can still be typed.
    d.Edit();
    try {
        // A file that cannot be opened is turned into an exception, so it ends in the same message
        // as a failing statement.
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(f.errorString().toStdString());
        qryInserirAnexo->ParamByName(QStringLiteral("ANEXO")).SetAsBlob(f.readAll());
        qryInserirAnexo->ParamByName(QStringLiteral("ID_ORDEM_VENDA"))
            .SetValue(d.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
        qryInserirAnexo->ParamByName(QStringLiteral("ID_ORDEM_VENDA_DOCUMENTO_ANEXO"))
            .SetValue(d.FieldByName(QStringLiteral("ID_ORDEM_VENDA_DOCUMENTO_ANEXO")).Value());
        qryInserirAnexo->ExecSQL();
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Erro ao anexar o documento. Erro: ") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

}  // namespace U_OrdemVendaExportacaoDetalheDocsAnexos
