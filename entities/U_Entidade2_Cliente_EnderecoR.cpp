/*
 * Shows a read-only list of clients with the same address and records the user's answer. The rows
 * come from a data source of the open record form, and the answer goes back into that form's
 * cadastraEnderecoCliente flag through Responde; the dialog itself keeps no result. Each of the
 * two buttons stores its answer and then closes the window. Most of the constructor's work is
 * sizing the grid so that its columns fit without scrolling sideways.
 */
#include "entities/U_Entidade2_Cliente_EnderecoR.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include "entities/U_Entidade2_Detalhe.h"
#include "platform/ui/ExtCtrls.h"

namespace U_Entidade2_Cliente_EnderecoR {

namespace {

// The constructor reads the grid's columns back from this table by position, as entry 1, so an
// entry added before DBGrid1 means changing that index.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlAtencao", .kind = ui::Kind::Panel, .caption = "Atenção, clientes cadastrados com o mesmo endereço!"},
        {.name = "DBGrid1", .kind = ui::Kind::DBGrid, .source = "dsLocalizaEnderecoClientes", .readOnly = true,
         .columns = {{.field = "CODIGO_CLIENTE", .title = "Código", .width = 8},
                     {.field = "RAZAO_SOCIAL", .title = "Razão Social", .width = 36},
                     {.field = "CNPJ", .title = "CNPJ", .width = 22},
                     {.field = "CEP", .title = "CEP", .width = 12},
                     {.field = "ENDERECO", .title = "Endereço", .width = 28},
                     {.field = "NUMERO", .title = "Número", .width = 8},
                     {.field = "BAIRRO", .title = "Bairro", .width = 16},
                     {.field = "DATA_CADASTRO", .title = "Data Cadastro", .width = 15}},
         .stretch = true, .lines = 8},
        {.name = "pnlBotoes", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "B_Confirma", .kind = ui::Kind::Button, .parent = "pnlBotoes", .caption = "&Confirmar"},
        {.name = "b_cancelar", .kind = ui::Kind::Button, .parent = "pnlBotoes", .caption = "&Cancelar"},
    };
    return t;
}

void Responde(bool cadastra) {
    // With no record form open there is nobody to answer, and the click just closes the dialog.
    if (U_Entidade2_Detalhe::F_Entidade2_Detalhe)
        U_Entidade2_Detalhe::F_Entidade2_Detalhe->cadastraEnderecoCliente = cadastra;
}

}  // namespace

TF_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(QObject* owner)
    : ui::Form(owner, "TF_Entidade2_Cliente_EnderecoR") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_EnderecoR"));
    SetCaption(QStringLiteral("Entidade - Clientes com mesmo endereço"));
    // The source must be registered before Monta, which builds the grid that names it.
    if (U_Entidade2_Detalhe::F_Entidade2_Detalhe)
        Tela.Construtor().Source(QStringLiteral("dsLocalizaEnderecoClientes"),
                                 &U_Entidade2_Detalhe::F_Entidade2_Detalhe->dsLocalizaEnderecoClientes);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    DBGrid1 = b.Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    B_Confirma = b.Get<ui::Button>(QStringLiteral("B_Confirma"));
    b_cancelar = b.Get<ui::Button>(QStringLiteral("b_cancelar"));
    b.Get<ui::Panel>(QStringLiteral("pnlAtencao"))->SetFontBold(true);
    DBGrid1->SetRowSelect(true);
    if (ui::GridColumn* codigo = DBGrid1->ColumnByField(QStringLiteral("CODIGO_CLIENTE")))
        codigo->SetSort(ui::SortOrder::Descending);
    B_Confirma->OnClick = [this](QObject* s) { B_ConfirmaClick(s); };
    b_cancelar->OnClick = [this](QObject* s) { b_cancelarClick(s); };
    // The clients open with every column in sight: the columns' widths in
    // characters of the grid's font, with the cells' margins.
    const QFontMetrics medida(DBGrid1->font());
    // Starts with what the grid needs besides its columns: the row header, the vertical scroll bar
    // and the frame on both sides.
    int largura = DBGrid1->verticalHeader()->sizeHint().width() + DBGrid1->verticalScrollBar()->sizeHint().width() +
                  2 * DBGrid1->frameWidth();
    // A column of width 8 counts as eight zeros plus two average characters of margin. The eight
    // widths add up to 145, so if a zero and an average character both measure 7 pixels, the
    // columns take 145 * 7 + 16 * 7 = 1127 pixels.
    for (const ui::ColumnDescription& c : Componentes()[1].columns)
        largura += medida.horizontalAdvance(QString(c.width, u'0')) + 2 * medida.averageCharWidth();
    DBGrid1->setMinimumWidth(largura);
    Tela.Conclui();
    Created();
}

void TF_Entidade2_Cliente_EnderecoR::B_ConfirmaClick(QObject*) {
    // The flag is set before Close, so the answer is in place by the time the dialog is gone.
    Responde(true);
    Close();
}

void TF_Entidade2_Cliente_EnderecoR::b_cancelarClick(QObject*) {
    Responde(false);
    Close();
}

}  // namespace U_Entidade2_Cliente_EnderecoR
