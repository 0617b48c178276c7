/*
 * Builds the export contract's print screen and runs both of its buttons through one routine,
 * which reloads the report query for the order in the record form's MainTable, picks the
 * configured layout and sends it to the screen or the printer. With the box ticked, the technical
 * sheets follow on the same device. The order form is held by reference and lends its queries and
 * report, so it must outlive this screen. The free function at the end has the order saved before
 * it shows the screen modally.
 */
#include "export_sales/U_OrdemVendaImpressao.h"

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaRelatorio.h"
#include "export_sales/U_RFichaTecnica.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/ui/FormBuilder.h"

namespace U_OrdemVendaImpressao {

namespace {

const ui::FormTable kTela = {
    {.name = "pnOpcoes", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column},
    {.name = "chkFichaTecnica", .kind = ui::Kind::CheckBox, .parent = "pnOpcoes",
     .caption = "Imprimir Ficha Técnica dos Produtos"},
};

}  // namespace

TF_OrdemVendaImpressao::TF_OrdemVendaImpressao(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_Print_Form5(nullptr, "TF_OrdemVendaImpressao"),
      siLang_F_OrdemVendaImpressao(new ui::Translation(this, QStringLiteral("siLang_F_OrdemVendaImpressao"),
                                                       U_DataModule_Library::DespachanteIdioma())),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaImpressao"));
    // The base form's translation holds the caption under the form's key.
    siLang_F_Print_Form5->SetText(QStringLiteral("Caption"), {QStringLiteral("Impressão Ordem Venda Exportação")});
    SetCaption(QStringLiteral("Impressão Ordem Venda Exportação"));
    ui::FormBuilder tela(*this, siLang_F_OrdemVendaImpressao);
    tela.Build(kTela);
    chkFichaTecnica = tela.Get<ui::CheckBox>(QStringLiteral("chkFichaTecnica"));
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    // The screen is as large as its option asks.
    adjustSize();
    Created();
}

void TF_OrdemVendaImpressao::B_VisualizaClick(QObject* sender) { Executa(sender, true); }
void TF_OrdemVendaImpressao::B_ImprimeClick(QObject* sender) { Executa(sender, false); }

void TF_OrdemVendaImpressao::Executa(QObject* sender, bool visualiza) {
    db::Query& dados = *ordem_.Q_Relatorio;
    // An open query would keep the rows of the order it was opened for, so it is closed before the
    // new ID_ORDEM_VENDA is bound.
    dados.Close();
    dados.ParamByName(QStringLiteral("ID_ORDEM_VENDA"))
        .SetValue(ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    dados.Open();
    report::Report& contrato = ordem_.Relatorio->Escolhe(U_TARVO::LeConfiguracao(QStringLiteral("LAYOUT_ORDEM_VENDA")));
    if (visualiza) {
        contrato.SetDevice(report::Device::Screen);
        Preview(sender, contrato);
    } else {
        // It prints at once, without the printer dialog.
        contrato.SetDevice(report::Device::Printer);
        contrato.SetShowPrintDialog(false);
        contrato.Print();
    }
    if (chkFichaTecnica->Checked()) FichaTecnica(visualiza);
}

// The export sheet of every ordered product, driven as its own screen would be:
// the first item's product chosen, the others through the key list 1.
void TF_OrdemVendaImpressao::FichaTecnica(bool visualiza) {
    db::Query& itens = *ordem_.Q_Produto;
    // Rows the order form has already loaded are reused; the query is bound and opened here only
    // when it is closed.
    if (!itens.Active()) {
        itens.ParamByName(QStringLiteral("id_ordem_venda"))
            .SetValue(ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
        itens.Open();
    }
    itens.First();
    auto* ficha = new U_RFichaTecnica::TF_RFichaTecnica();
    try {
        // The key list is kept outside the sheet form, so keys left by earlier use must go before
        // this order's products are added.
        U_TARVO::ApagaClausulaIn(1);
        ficha->edtProduto->SetText(itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        // Setting the text from code does not leave the field, so its exit handler is called by
        // hand. This happens before the loop below moves the cursor off the first item.
        ficha->edtProdutoExit(ficha->edtProduto);
        for (; !itens.Eof(); itens.Next())
            U_TARVO::InsereClausulaIn(1, itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
        ficha->chkComercial->SetChecked(false);
        ficha->chkExportacao->SetChecked(true);
        visualiza ? ficha->B_VisualizaClick(ficha->B_Visualiza) : ficha->B_ImprimeClick(ficha->B_Imprime);
    } catch (...) {
        // The form comes from a plain new, so it is freed on the failing path as well as on the
        // normal one.
        ficha->Free();
        throw;
    }
    ficha->Free();
}

void B_ImprimirClick(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem) {
    ordem.GravaOrdemEmEdicao();
    auto* tela = new TF_OrdemVendaImpressao(ordem);
    try {
        tela->ShowModal();
    } catch (...) {
        tela->Free();
        throw;
    }
    tela->Free();
}

}  // namespace U_OrdemVendaImpressao
