/*
 * Lets the user type or search for the number of a destination invoice and turns it into the
 * invoice's id. The search covers the invoices of the order open in ordem_, and its result only
 * fills the edit; InvoiceDestino looks the id up when it is called. Subclasses add their own
 * controls below through extra.
 */
#include "export_sales/U_ContainerDestino.h"

#include "export_sales/U_ContainerOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_ContainerDestino {

namespace {

ui::FormTable Componentes(const ui::FormTable& extra) {
    ui::FormTable t = {
        {.name = "pnlInvoice", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "edInvoice", .kind = ui::Kind::Edit, .parent = "pnlInvoice", .caption = "Invoice Destino", .width = 20},
        {.name = "b_invoice", .kind = ui::Kind::SpeedButton, .parent = "pnlInvoice", .caption = "...",
         .hint = "Pesquisa a invoice de destino"},
    };
    t.insert(t.end(), extra.begin(), extra.end());
    return t;
}

}  // namespace

// The form has no owner, so its creator must release it, and ordem_ must outlive it.
TF_ContainerDestino::TF_ContainerDestino(TF_OrdemVendaExportacaoDetalhe& ordem, const char* className,
                                         const QString& caption, const ui::FormTable& extra)
    : TFilter5(nullptr, className), ordem_(ordem) {
    Tela.Monta(Componentes(extra));
    SetCaption(caption);
    const ui::FormBuilder& b = Tela.Construtor();
    edInvoice = b.Get<ui::Edit>(QStringLiteral("edInvoice"));
    b_invoice = b.Get<ui::SpeedButton>(QStringLiteral("b_invoice"));
    b_invoice->OnClick = [this](QObject* s) { b_invoiceClick(s); };
    edInvoice->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { edInvoiceKeyDown(s, key, shift); };
}

void TF_ContainerDestino::b_invoiceClick(QObject*) {
    edInvoice->SetFocus();
    // The order's key is bound, never written into the statement.
    const auto p = U_ContainerOrdemBanco::PesquisaInvoices(
        ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    const db::Value numero =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(p.sql, p.parametros, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // A null answer leaves the typed text as it was.
    if (!numero.IsNull()) edInvoice->SetText(numero.AsString());
}

void TF_ContainerDestino::edInvoiceKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // The test keeps F3 from working while the button is disabled.
    if (key == Qt::Key_F3 && b_invoice->Enabled()) b_invoice->Click();
}

db::Value TF_ContainerDestino::InvoiceDestino() const {
    const db::Value id = U_ContainerOrdemBanco::IdInvoicePorNumero(edInvoice->Text());
    // The caller never receives a null id: a number without an invoice shows the message and then
    // leaves by Abort, so call this before changing any data.
    if (id.IsNull()) {
        ui::MessageDlg(QStringLiteral("Invoice inválida !"), ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    return id;
}

// Reads the row of Q_Container that is current at the time of the call, so moving the query
// changes the answer.
db::Value TF_ContainerDestino::Container(const char* campo) const {
    return ordem_.Q_Container->FieldByName(QString::fromLatin1(campo)).Value();
}

}  // namespace U_ContainerDestino
