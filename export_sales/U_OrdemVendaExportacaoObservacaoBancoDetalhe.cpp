/*
 * Edits one bank observation in a form that the base class receives as a component table. The
 * constructor picks the controls by name and ties their events together: the button and F3 open
 * the same bank search, and a bank chosen there goes through the same exit handler as a typed
 * code, which looks up the bank's name. Code and name are written to the fields of MainTable, to
 * which the controls are bound.
 */
#include "export_sales/U_OrdemVendaExportacaoObservacaoBancoDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"

namespace U_OrdemVendaExportacaoObservacaoBancoDetalhe {

namespace {

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlBanco", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "dbeCodigoBanco", .kind = ui::Kind::DBEdit, .parent = "pnlBanco", .caption = "Banco",
         .source = "DS_MainTable", .field = "CODIGO_BANCO", .width = 8},
        {.name = "btnBanco", .kind = ui::Kind::SpeedButton, .parent = "pnlBanco", .caption = "...",
         .hint = "Pesquisa o banco"},
        {.name = "dbeNomeBanco", .kind = ui::Kind::DBEdit, .parent = "pnlBanco", .source = "DS_MainTable",
         .field = "NOME_BANCO", .width = 40, .readOnly = true},
        {.name = "dbmObservacao", .kind = ui::Kind::DBMemo, .caption = "Observação", .source = "DS_MainTable",
         .field = "OBSERVACAO", .width = 60, .stretch = true, .lines = 8},
    };
    return t;
}

}  // namespace

TF_OrdemVendaExportacaoObservacaoBancoDetalhe::TF_OrdemVendaExportacaoObservacaoBancoDetalhe(
    U_CatalogoTextoOrdem::TF_CatalogoTexto& lista)
    : TF_CatalogoTextoDetalhe(lista, "TF_OrdemVendaExportacaoObservacaoBancoDetalhe",
                              QStringLiteral("Detalhes Observação Banco Exportação"), Componentes()) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoObservacaoBancoDetalhe"));
    // The controls are found by text, so these names must stay equal to those in Componentes;
    // compiling does not reveal a difference.
    const ui::FormBuilder& b = Tela.Construtor();
    dbeCodigoBanco = b.Get<ui::DBEdit>(QStringLiteral("dbeCodigoBanco"));
    btnBanco = b.Get<ui::SpeedButton>(QStringLiteral("btnBanco"));
    dbmObservacao = b.Get<ui::DBMemo>(QStringLiteral("dbmObservacao"));
    FirstTabField = dbeCodigoBanco;
    btnBanco->OnClick = [this](QObject* s) { btnBancoClick(s); };
    dbeCodigoBanco->OnExit = [this](QObject* s) { dbeCodigoBancoExit(s); };
    dbeCodigoBanco->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { dbeCodigoBancoKeyDown(s, k, m); };
    Tela.Conclui();
    Created();
}

void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::btnBancoClick(QObject*) {
    dbeCodigoBanco->SetFocus();
    const db::Value banco = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo_banco \"Código\", nome \"Nome\" FROM TARVO_fin.banco"), 1, 2, 3,
        C_PesquisaGlobal5::pgWordSearch, QString());
    // Null means that no bank was picked, and the code already there stays. A field can take a
    // value only while the record is being edited, hence the second test.
    if (banco.IsNull() || !EmEdicao()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    // Setting the field from code does not fire the edit's exit, so the handler is called here;
    // otherwise the previous bank's name would stand beside the new code until the edit was left.
    dbeCodigoBancoExit(dbeCodigoBanco);
}

void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::dbeCodigoBancoExit(QObject*) {
    // Passing through the edit of a record that is only being viewed must not try to change it.
    if (!EmEdicao()) return;
    db::DataSet& d = *MainTable;
    // The result is written even when it is null: going from a known code to an unknown one
    // empties the name.
    d.FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.BANCO"), QStringLiteral("nome"),
                                      QStringLiteral("codigo_banco"), d.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
}

void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::dbeCodigoBancoKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // Pressing the button from here keeps one search for both ways in; the key itself is left
    // unchanged.
    if (key == Qt::Key_F3) btnBanco->Click();
}

}  // namespace U_OrdemVendaExportacaoObservacaoBancoDetalhe
