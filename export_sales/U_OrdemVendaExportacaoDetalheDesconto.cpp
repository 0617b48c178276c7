/*
 * Shows one discount of an export order for editing, on the row the order form holds. The two
 * searches, started by button or by F3, bring a value from TDescontosOrdem, and EscreveEscolha
 * puts it into the row. Leaving the value or the exchange rate has TDescontosOrdem work out the
 * national amount again. The order form and TDescontosOrdem are held by reference, so both must
 * outlive this form.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheDesconto.h"

#include "export_sales/U_OrdemVendaExportacaoDescontos.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"

namespace U_OrdemVendaExportacaoDetalheDesconto {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

const QString kFonte = QStringLiteral("DS_Desconto");

QString L(const char* s) { return QString::fromUtf8(s); }

// One line of the form inside pnlDesconto. What names it as parent is laid side by side, such as
// the invoice edit and its search button.
ui::ComponentDescription Linha(const char* nome) {
    return {.name = L(nome), .kind = ui::Kind::Panel, .parent = QStringLiteral("pnlDesconto"),
            .arrange = ui::Arrange::Row};
}

ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo, const char* pai,
                               int largura = 14) {
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = largura};
}

ui::ComponentDescription Botao(const char* nome, const char* pai, const char* dica) {
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = QStringLiteral("..."),
            .hint = L(dica)};
}

ui::ComponentDescription Cifra(const char* nome, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Label, .parent = L(pai)};
}

// Built at the first use and shared by every instance, so it may hold nothing of a particular
// order. The constructor fetches the controls by these names; one renamed here must be renamed
// there too.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlDesconto", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column},
        Linha("pnlInvoice"),
        Edita("DBEdit1", "Invoice", "NUMERO_INVOICE", "pnlInvoice"),
        Botao("b_invoice", "pnlInvoice", "Pesquisa a invoice"),
        Linha("pnlTitulo"),
        Edita("DBEdit2", "Título", "NUMERO_TITULO", "pnlTitulo"),
        Botao("b_titulo", "pnlTitulo", "Pesquisa o título"),
        Linha("pnlValor"),
        Edita("DBEdit3", "Valor", "VALOR", "pnlValor"),
        Cifra("lbCifraMoeda", "pnlValor"),
        Linha("pnlCambio"),
        Edita("DBEdit4", "Câmbio", "VALOR_TAXA_CAMBIO", "pnlCambio"),
        {.name = "DBDateEdit1", .kind = ui::Kind::DBDateEdit, .parent = "pnlCambio", .caption = "Data Câmbio",
         .source = kFonte, .field = "DATA_TAXA_CAMBIO", .width = 10},
        Linha("pnlNacional"),
        {.name = "DBEdit5", .kind = ui::Kind::DBEdit, .parent = "pnlNacional", .caption = "Valor Nacional",
         .source = kFonte, .field = "VALOR_MOEDA_NACIONAL", .width = 14, .readOnly = true},
        Cifra("lbCifraMoedaNacional", "pnlNacional"),
        {.name = "DBMemo1", .kind = ui::Kind::DBMemo, .parent = "pnlDesconto", .caption = "Motivo", .source = kFonte,
         .field = "MOTIVO", .width = 40, .stretch = true, .lines = 4},
    };
    return t;
}

}  // namespace

TF_OrdemVendaExportacaoDetalheDesconto::TF_OrdemVendaExportacaoDetalheDesconto(
    TF_OrdemVendaExportacaoDetalhe& ordem, U_OrdemVendaExportacaoDescontos::TDescontosOrdem& descontos)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheDesconto"), ordem_(ordem), descontos_(descontos) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheDesconto"));
    SetCaption(QStringLiteral("Detalhes Desconto"));
    // The table knows its data source only by the name in kFonte, so that name is tied to the
    // order form's source before Monta creates the bound controls.
    Tela.Construtor().Source(kFonte, &ordem.DS_Desconto);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    DBEdit1 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBEdit2 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit3"));
    DBEdit4 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit4"));
    b_invoice = b.Get<ui::SpeedButton>(QStringLiteral("b_invoice"));
    b_titulo = b.Get<ui::SpeedButton>(QStringLiteral("b_titulo"));
    lbCifraMoeda = b.Get<ui::Label>(QStringLiteral("lbCifraMoeda"));
    lbCifraMoedaNacional = b.Get<ui::Label>(QStringLiteral("lbCifraMoedaNacional"));
    FirstTabField = DBEdit1;
    b_invoice->OnClick = [this](QObject* s) { b_invoiceClick(s); };
    b_titulo->OnClick = [this](QObject* s) { b_tituloClick(s); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    DBEdit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    Tela.Conclui();
    Created();
}

// The symbols of the order's currency and of the national one.
void TF_OrdemVendaExportacaoDetalheDesconto::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // An order without a table, or whose table lacks the column, gives an empty symbol instead of
    // an error.
    auto cifra = [this](const char* campo) {
        const db::Field* f = ordem_.MainTable ? ordem_.MainTable->FindField(QString::fromLatin1(campo)) : nullptr;
        return f ? f->AsString() : QString();
    };
    lbCifraMoeda->SetCaption(cifra("CIFRA_MOEDA"));
    lbCifraMoedaNacional->SetCaption(cifra("CIFRA_MOEDA_NACIONAL"));
}

// A null pick leaves the row and its state untouched. A row at rest goes into edit before the
// write; one already in edit or insert is written as it stands, so what was typed earlier in it
// stays.
void TF_OrdemVendaExportacaoDetalheDesconto::EscreveEscolha(const char* campo, const db::Value& valor) {
    if (valor.IsNull() || !MainTable) return;
    if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert)
        MainTable->Edit();
    MainTable->FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_invoiceClick(QObject*) {
    // The focus is placed before the search opens, so the edit that receives the pick is the
    // current one when the search returns.
    DBEdit1->SetFocus();
    EscreveEscolha("NUMERO_INVOICE", descontos_.PesquisaInvoice());
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_tituloClick(QObject*) {
    DBEdit2->SetFocus();
    EscreveEscolha("NUMERO_TITULO", descontos_.PesquisaTitulo());
}

// F3 goes through the button's own click, so a disabled button also turns the key off. Other keys
// pass through unchanged.
void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit1KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3 && b_invoice->Enabled()) b_invoice->Click();
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit2KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3 && b_titulo->Enabled()) b_titulo->Click();
}

// Value and rate lead to the same computation, so leaving either one runs it; typing alone does
// not.
void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit3Exit(QObject*) { ValorMoedaNacional(); }

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit4Exit(QObject*) { ValorMoedaNacional(); }

// The result lands in VALOR_MOEDA_NACIONAL, which DBEdit5 shows read-only, so the user cannot type
// an amount that disagrees with value and rate.
void TF_OrdemVendaExportacaoDetalheDesconto::ValorMoedaNacional() { descontos_.ValorMoedaNacional(); }

}  // namespace U_OrdemVendaExportacaoDetalheDesconto
