/*
 * Shows and edits one expense forecast through controls bound to the invoice form's forecast data
 * source. The user types an account number or picks one from a search; both ways end in
 * dbeContaExit, which turns the number into the account key and description of the current row.
 * Both queries share the conditions in kContas, so the search offers the same accounts that a
 * typed number can match. SomenteLeitura locks the form for viewing, and the destructor unties the
 * controls from the data source, which belongs to the invoice form.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"

#include <QPalette>

#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao {

namespace {

// The name that links the table below to the data source registered in the constructor; both sides
// must use the same one.
const QString kFonte = QStringLiteral("DS_DespesasPrevisao");

// Built on the first call and then shared by later instances of the form. CONTA can be typed,
// while the description beside it is read-only because dbeContaExit fills it.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlPrevisao", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Fields},
        {.name = "edEmpresaOrdem", .kind = ui::Kind::Edit, .parent = "pnlPrevisao", .caption = "Empresa Ordem",
         .width = 40, .readOnly = true},
        {.name = "dbeRazaoSocial", .kind = ui::Kind::DBEdit, .parent = "pnlPrevisao", .caption = "Empresa",
         .source = kFonte, .field = "RAZAO_SOCIAL", .width = 40, .readOnly = true},
        {.name = "dbdDataPrevisao", .kind = ui::Kind::DBDateEdit, .parent = "pnlPrevisao", .caption = "Data Prevista",
         .source = kFonte, .field = "DATA_PREVISAO", .width = 10},
        {.name = "pnlConta", .kind = ui::Kind::Panel, .parent = "pnlPrevisao", .arrange = ui::Arrange::Row},
        {.name = "dbeConta", .kind = ui::Kind::DBEdit, .parent = "pnlConta", .caption = "Conta", .source = kFonte,
         .field = "CONTA", .width = 10},
        {.name = "b_Conta", .kind = ui::Kind::SpeedButton, .parent = "pnlConta", .caption = "...",
         .hint = "Pesquisa a conta contábil"},
        {.name = "dbeDescricaoConta", .kind = ui::Kind::DBEdit, .parent = "pnlConta", .source = kFonte,
         .field = "DESCRICAO_CONTA_CONTABIL", .width = 30, .readOnly = true},
        {.name = "dbeValor", .kind = ui::Kind::DBEdit, .parent = "pnlPrevisao", .caption = "Valor", .source = kFonte,
         .field = "VALOR", .width = 14},
    };
    return t;
}

// Fields of the row may be set only in these two states, so the handlers ask here before writing.
bool EstaEditando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// The active leaf accounts of a company and of its head company.
const char* const kContas =
    "  FROM TARVO_FIS.CONTA_CONTABIL c\n"
    " WHERE c.ativa = 1\n"
    "   AND (c.codigo_empresa = :codigo_empresa\n"
    "        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM TARVO_FIS.FILIAL f\n"
    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))\n"
    "   AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(c.codigo_conta_contabil) = 0\n";

}  // namespace

// The form keeps a reference to the invoice form and binds to its data source, so the invoice form
// must outlive it.
TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(
    U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice& invoice)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"), invoice_(invoice) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"));
    SetCaption(QStringLiteral("Detalhe Invoice Despesas Previsão"));
    // The source is registered before Monta, because the table refers to it by name; the controls
    // can be fetched by Get only after Monta has made them.
    Tela.Construtor().Source(kFonte, &invoice.DS_DespesasPrevisao);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    edEmpresaOrdem = b.Get<ui::Edit>(QStringLiteral("edEmpresaOrdem"));
    dbdDataPrevisao = b.Get<ui::DBDateEdit>(QStringLiteral("dbdDataPrevisao"));
    dbeConta = b.Get<ui::DBEdit>(QStringLiteral("dbeConta"));
    b_Conta = b.Get<ui::SpeedButton>(QStringLiteral("b_Conta"));
    dbeDescricaoConta = b.Get<ui::DBEdit>(QStringLiteral("dbeDescricaoConta"));
    dbeValor = b.Get<ui::DBEdit>(QStringLiteral("dbeValor"));
    FirstTabField = dbdDataPrevisao;
    b_Conta->OnClick = [this](QObject* s) { b_ContaClick(s); };
    dbeConta->OnExit = [this](QObject* s) { dbeContaExit(s); };
    dbeConta->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        // F3 works as the search button, and asking for Enabled keeps the key dead too once
        // SomenteLeitura has disabled the button.
        if (key == Qt::Key_F3 && b_Conta->Enabled()) b_Conta->Click();
    };
    Tela.Conclui();
    Created();
}

TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::~TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao() {
    // Runs while the controls still exist, before the base class is torn down, so that none of
    // them stays tied to a data source that lives on. Components that are not data-aware are
    // skipped by the cast.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
}

// The name of the order's company.
void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // This is the company of the order, read from the invoice form, while dbeRazaoSocial shows the
    // company of the forecast row; the two may differ.
    edEmpresaOrdem->SetText(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("razao_social"),
                                                QStringLiteral("codigo_empresa"),
                                                invoice_.Ordem().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
                                .AsString());
}

void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::SomenteLeitura() {
    // New and save are disabled here as buttons and below as menu items, since either one would
    // reach the same action.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{dbdDataPrevisao, dbeConta, b_Conta, dbeValor, B_Novo, B_Grava})
        c->SetEnabled(false);
    for (ui::MenuItem* item : {Novo1, Grava1}) item->SetEnabled(false);
    // The description is read-only from the start, so only its colour changes here.
    dbeDescricaoConta->SetColor(QPalette().color(QPalette::Button));
}

void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::b_ContaClick(QObject*) {
    if (!MainTable) return;
    if (dbeConta->CanFocus()) dbeConta->SetFocus();
    db::Params p;
    // The company comes from the forecast row and not from the order, as in dbeContaExit, so both
    // look at the same set of accounts.
    p.Add(QStringLiteral("codigo_empresa"), MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    const db::Value conta = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT c.Conta \"Conta\", c.Classificacao \"Classificação\", c.Descricao \"Descrição\"\n") +
            QString::fromLatin1(kContas) + QStringLiteral(" ORDER BY c.Classificacao"),
        p, 1, 3, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // A search that yields nothing leaves the row as it was and does not put it into edit.
    if (conta.IsNull() || conta.AsString().isEmpty()) return;
    // Must come before the write, and dbeContaExit also returns without doing anything when the
    // row is not being edited.
    if (!EstaEditando(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CONTA")).SetValue(conta);
    // Called directly, because setting the field in code is not an exit from the box; without it
    // the key and the description would still be those of the former account.
    dbeContaExit(dbeConta);
}

void TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::dbeContaExit(QObject*) {
    // Merely passing through the box while browsing neither runs the query nor changes the row.
    if (!MainTable || !EstaEditando(*MainTable)) return;
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // The number must match an account that is active, has no child accounts and belongs to the
    // row's company or its head company; a parent account's number finds nothing.
    q.SQL().SetText(QStringLiteral("SELECT c.codigo_conta_contabil, c.descricao\n") + QString::fromLatin1(kContas) +
                    QStringLiteral("   AND c.conta = :conta"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q.ParamByName(QStringLiteral("conta")).SetValue(MainTable->FieldByName(QStringLiteral("CONTA")).Value());
    q.Open();
    // CODIGO_CONTA_CONTABIL is the column the forecast's update statements write, CONTA is only
    // its visible number. An unknown or empty number finds no row and sets the key to null, so the
    // former account does not remain behind the new number.
    MainTable->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(q.IsEmpty() ? db::Value() : q.Fields(0).Value());
    MainTable->FieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL"))
        .SetValue(q.IsEmpty() ? db::Value() : q.Fields(1).Value());
}

}  // namespace U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao
