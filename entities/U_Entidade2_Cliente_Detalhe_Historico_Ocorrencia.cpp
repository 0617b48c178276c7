/*
 * Edits one occurrence row that lives in the client form's own dataset, so this form and the
 * client form see the same record and the same edit state. Besides the bound controls it runs a
 * query of its own for the motive list and an UPDATE that stores an attached file directly in the
 * table. FormShow sets the button and the motive combo from the current row, and the click
 * handlers adjust them afterwards. Pending changes are written before a new row is started or a
 * file is attached.
 */
#include "entities/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

#include <QFile>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_PastaTrabalho.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia {

namespace {

constexpr const char* kDS = "dsOcorrencia";
// The item of the SCPC Boa Vista occurrences in the type's radio group.
constexpr int kItemBoaVista = 4;

// The order counts: the items are numbered from 0, so Serasa is 0, SCI 1, SPC 2, Sefaz 3 and SCPC
// Boa Vista 4, the value of kItemBoaVista. Moving an item means changing that constant too. The
// letters are what TIPO_CONSULTA stores, and FormShow tests for "B".
std::vector<ui::ItemDescription> Tipos() {
    return {{QStringLiteral("Serasa"), QStringLiteral("E")},        {QStringLiteral("SCI"), QStringLiteral("S")},
            {QStringLiteral("SPC"), QStringLiteral("P")},           {QStringLiteral("Sefaz"), QStringLiteral("Z")},
            {QStringLiteral("SCPC Boa Vista"), QStringLiteral("B")}, {QStringLiteral("Outras"), QStringLiteral("O")}};
}

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlOcorrencia", .kind = Kind::Panel, .fieldColumns = 1},
        {.name = "dedtData", .kind = Kind::DBDateEdit, .parent = "pnlOcorrencia", .caption = "Data", .source = kDS,
         .field = "DATA", .width = 18, .format = "dd/mm/yyyy hh:nn:ss"},
        {.name = "rgTipoOcorrencia", .kind = Kind::DBRadioGroup, .caption = "Tipo Ocorrência", .source = kDS,
         .field = "TIPO_CONSULTA", .items = Tipos(), .fieldColumns = 3},
        {.name = "LkC_MotivoOcorrencia", .kind = Kind::DBLookupComboBox, .caption = "Motivo Ocorrência",
         .source = kDS, .field = "BV_MOTIVO_OCORRENCIA", .width = 40,
         .lookup = {.source = "DS_Motivo", .keyField = "CODIGO_MOTIVO_OCORRENCIA",
                    .listFields = {"DESCRICAO_MOTIVO_OCORRENCIA"}}},
        {.name = "memHistorico", .kind = Kind::DBMemo, .caption = "Histórico", .source = kDS, .field = "HISTORICO",
         .width = 60, .stretch = true, .lines = 8},
        {.name = "pnlArquivo", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "edtArquivo", .kind = Kind::DBEdit, .parent = "pnlArquivo", .caption = "Arquivo", .source = kDS,
         .field = "NOME_ARQUIVO", .width = 40, .readOnly = true},
        {.name = "btnArquivo", .kind = Kind::Button, .parent = "pnlArquivo", .caption = "&Anexar Arquivo"},
    };
    return t;
}

// A new row counts as being edited just like an existing one, as both hold changes not yet
// written.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// Q_Motivo is declared before DS_Motivo in the class, so the query exists when the data source is
// given its pointer. The client form is kept by reference and must outlive this one.
TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(
    U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente)
    : TF_DetailGrid2(&cliente, "TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"),
      Q_Motivo(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                           QStringLiteral("Q_Motivo"))),
      DS_Motivo(Q_Motivo.get()),
      cliente_(cliente) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"));
    Q_Motivo->SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4358*/ CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA\n"
        "  FROM TARVO_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV\n ORDER BY DESCRICAO_MOTIVO_OCORRENCIA"));
    // Both sources are registered before Monta, because the control table refers to them by name.
    Tela.Construtor().Source(QString::fromLatin1(kDS), &cliente.dsOcorrencia);
    Tela.Construtor().Source(QStringLiteral("DS_Motivo"), &DS_Motivo);
    Tela.Monta(Componentes());
    dedtData = Find<ui::DBDateEdit>(QStringLiteral("dedtData"));
    rgTipoOcorrencia = Find<ui::DBRadioGroup>(QStringLiteral("rgTipoOcorrencia"));
    memHistorico = Find<ui::DBMemo>(QStringLiteral("memHistorico"));
    LkC_MotivoOcorrencia = Find<ui::DBLookupComboBox>(QStringLiteral("LkC_MotivoOcorrencia"));
    edtArquivo = Find<ui::DBEdit>(QStringLiteral("edtArquivo"));
    btnArquivo = Find<ui::Button>(QStringLiteral("btnArquivo"));
    SetCaption(QStringLiteral("Detalhes Ocorrência"));
    Tela.Conclui();
    FirstTabField = dedtData;
    rgTipoOcorrencia->OnClick = [this](QObject* s) { rgTipoOcorrenciaClick(s); };
    btnArquivo->OnClick = [this](QObject* s) { btnArquivoClick(s); };
    Created();
}

TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() {
    // The combo belongs to the form and outlives this class's members, which are destroyed right
    // after this body. Detaching it first keeps it from pointing at a DS_Motivo that is gone.
    LkC_MotivoOcorrencia->SetListSource(nullptr);
}

db::Query& TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::Ocorrencia() const { return *cliente_.Q_Ocorrencia; }

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    db::Query& o = Ocorrencia();
    // A row that already has a file name gets no second attachment, so the button is open only
    // while NOME_ARQUIVO is null.
    btnArquivo->SetEnabled(o.FieldByName(QStringLiteral("NOME_ARQUIVO")).IsNull());
    // Closing and reopening reads the motives anew at each showing; the combo's list is then
    // refreshed from the open query.
    Q_Motivo->Close();
    Q_Motivo->Open();
    LkC_MotivoOcorrencia->RefreshList();
    // At showing time the type comes from the stored letter; later changes come from the radio
    // group's index in rgTipoOcorrenciaClick.
    LkC_MotivoOcorrencia->SetEnabled(o.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString() == u"B");
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::rgTipoOcorrenciaClick(QObject*) {
    LkC_MotivoOcorrencia->SetEnabled(rgTipoOcorrencia->ItemIndex() == kItemBoaVista);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::GravaPendentes() {
    U_Entidade2_Cliente_Listas::GravaLinha(Ocorrencia());
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::B_NovoClick(QObject*) {
    // Insert moves the dataset to another row, so changes to the present one are written first.
    if (Editando(Ocorrencia())) GravaPendentes();
    Ocorrencia().Insert();
    // The new row has no file yet, so the button is opened again even if the previous row had
    // closed it.
    btnArquivo->SetEnabled(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{dedtData, rgTipoOcorrencia, memHistorico})
        c->SetReadOnly(false);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::btnArquivoClick(QObject*) {
    if (!btnArquivo->Enabled()) return;
    // The UPDATE below finds its record by SEQUENCIAL_OCORRENCIA_CLIENTE in the table, so a newly
    // typed occurrence must be written first; otherwise no record would match.
    GravaPendentes();
    db::Query& o = Ocorrencia();
    ui::OpenDialog dialogo(this);
    dialogo.Filter = U_Entidade2_Cliente_ListasOcorrencias::FiltroArquivos();
    QString nome;
    if (dialogo.Execute()) {
        const QByteArray conteudo = U_Entidade2_Cliente_ListasOcorrencias::LeArquivo(dialogo.FileName);
        // The base name of the chosen file is stored, without the folder it came from.
        nome = U_PastaTrabalho::NomeBase(dialogo.FileName);
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(
            "UPDATE /*PRG#4358*/ TARVO_FIN.OCORRENCIA_CLIENTE\n"
            "   SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO, ARQUIVO_OCORRENCIA = :ARQUIVO_OCORRENCIA\n"
            " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL_OCORRENCIA_CLIENTE"));
        // The same content goes to two columns: ARQUIVO takes it as text decoded from UTF-8,
        // ARQUIVO_OCORRENCIA takes the bytes as a blob.
        q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(QString::fromUtf8(conteudo));
        q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
        q.ParamByName(QStringLiteral("ARQUIVO_OCORRENCIA")).SetValue(db::Value::Blob(conteudo));
        q.ParamByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"))
            .SetValue(o.FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).Value());
        q.ExecSQL();
    }
    // The UPDATE bypasses the dataset, so the name is also put in the current row, where the
    // read-only edtArquivo shows it. The row must be in edit state before a field can be set.
    o.Edit();
    o.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
}

}  // namespace U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia
