/*
 * Shows and edits one entry of an invoice's situation history through controls bound to the
 * invoice form's history data source. A situation code is typed or picked from a search, and both
 * ways end in dbeSituacaoExit, which puts the matching text beside it. SomenteLeitura locks the
 * form for viewing, and the destructor unties the controls from the data source, which belongs to
 * the invoice form.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"

namespace U_OrdemVendaExportacaoDetalheInvoiceHistorico {

namespace {

// Must be the name under which the constructor registers the data source, since the table's
// controls look it up by it.
const QString kFonte = QStringLiteral("DS_OrdemVendaHistorico");

// Made once, on the first call. The situation's text is read-only, as it only follows from the
// code beside it.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlHistorico", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "dbdData", .kind = ui::Kind::DBDateEdit, .parent = "pnlHistorico", .caption = "Data",
         .source = kFonte, .field = "DATA", .width = 10},
        {.name = "pnlSituacao", .kind = ui::Kind::Panel, .parent = "pnlHistorico", .arrange = ui::Arrange::Row},
        {.name = "dbeSituacao", .kind = ui::Kind::DBEdit, .parent = "pnlSituacao", .caption = "Situação",
         .source = kFonte, .field = "ID_SITUACAO_INVOICE", .width = 8},
        {.name = "b_Situacao", .kind = ui::Kind::SpeedButton, .parent = "pnlSituacao", .caption = "...",
         .hint = "Pesquisa a situação"},
        {.name = "dbeDescricaoSituacao", .kind = ui::Kind::DBEdit, .parent = "pnlSituacao", .source = kFonte,
         .field = "DESCRICAO_SITUACAO", .width = 30, .readOnly = true},
        {.name = "dbmDescricao", .kind = ui::Kind::DBMemo, .parent = "pnlHistorico", .caption = "Descrição",
         .source = kFonte, .field = "DESCRICAO", .width = 50, .stretch = true, .lines = 5},
    };
    return t;
}

// Tells whether the current row accepts changes; the handlers below rely on it before they set a
// field.
bool EstaEditando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// The invoice form is needed only for its data source and no reference to it is stored, yet it
// must outlive the bound controls.
TF_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico(
    U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice& invoice)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheInvoiceHistorico") {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceHistorico"));
    SetCaption(QStringLiteral("Histórico"));
    // Has to precede Monta, whose table names this source, just as the Get calls have to follow
    // it.
    Tela.Construtor().Source(kFonte, &invoice.DS_OrdemVendaHistorico);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    dbdData = b.Get<ui::DBDateEdit>(QStringLiteral("dbdData"));
    dbmDescricao = b.Get<ui::DBMemo>(QStringLiteral("dbmDescricao"));
    dbeSituacao = b.Get<ui::DBEdit>(QStringLiteral("dbeSituacao"));
    b_Situacao = b.Get<ui::SpeedButton>(QStringLiteral("b_Situacao"));
    // Limits the typed description to 256 characters.
    dbmDescricao->SetMaxLength(256);
    FirstTabField = dbdData;
    b_Situacao->OnClick = [this](QObject* s) { b_SituacaoClick(s); };
    dbeSituacao->OnExit = [this](QObject* s) { dbeSituacaoExit(s); };
    dbeSituacao->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        // F3 does the same as the search button and does nothing while that button is disabled, as
        // in the read-only form.
        if (key == Qt::Key_F3 && b_Situacao->Enabled()) b_Situacao->Click();
    };
    Tela.Conclui();
    Created();
}

TF_OrdemVendaExportacaoDetalheInvoiceHistorico::~TF_OrdemVendaExportacaoDetalheInvoiceHistorico() {
    // The data source outlives this form, so each data-aware control lets go of it before the base
    // class destroys the controls.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::SomenteLeitura() {
    // Disabling b_Situacao also turns off F3, whose handler checks the button. The menu items need
    // their own step below, as they lead to the same actions as the buttons.
    for (ui::Control* c : std::initializer_list<ui::Control*>{dbdData, dbeSituacao, b_Situacao, dbmDescricao, B_Novo, B_Grava})
        c->SetEnabled(false);
    for (ui::MenuItem* item : {Novo1, Grava1}) item->SetEnabled(false);
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::b_SituacaoClick(QObject*) {
    if (dbeSituacao->CanFocus()) dbeSituacao->SetFocus();
    // The search takes no parameters: situations are not restricted by company or invoice.
    const db::Value valor = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT s.id_situacao_invoice \"Código\", s.descricao \"Descrição\""
                       " FROM TARVO_VEN.SITUACAO_INVOICE s"),
        db::Params(), 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // A cancelled or empty choice leaves the row untouched and out of edit.
    if (valor.IsNull() || valor.AsString().isEmpty() || !MainTable) return;
    // The row must be in edit before the field is set, and dbeSituacaoExit depends on that state
    // as well.
    if (!EstaEditando(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).SetValue(valor);
    // Writing the field in code is no exit from the box, so the text is refreshed by a direct
    // call.
    dbeSituacaoExit(dbeSituacao);
}

void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::dbeSituacaoExit(QObject*) {
    // Leaving the box while the row is only being viewed changes nothing.
    if (!MainTable || !EstaEditando(*MainTable)) return;
    // The text is for display: the history's update statements write the code but not
    // DESCRICAO_SITUACAO.
    MainTable->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.SITUACAO_INVOICE"), QStringLiteral("descricao"),
                                      QStringLiteral("id_situacao_invoice"),
                                      MainTable->FieldByName(QStringLiteral("ID_SITUACAO_INVOICE")).Value()));
}

}  // namespace U_OrdemVendaExportacaoDetalheInvoiceHistorico
