/*
 * Edits one exchange-contract movement on the current row of the list form's MainTable. The
 * constructor builds the controls from a table of descriptions and ties them to their handlers;
 * FormShow then reads the company's parameters and decides what may be edited. Leaving the
 * contract, invoice or note field looks its value up and copies the results into the row, and the
 * search buttons end in those same exit handlers. Balances come from Q_Total, which holds the
 * values of its last opening, so AbreTotal has to run again after a change to contract, invoice or
 * date. Liquidation has its own rate lookup and an undo that writes directly to the database.
 */
#include "purchasing/U_MovimentoContratoCambioDetalhe.h"

#include <QBoxLayout>
#include <QPalette>
#include <algorithm>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_MovimentoContratoCambio.h"
#include "purchasing/U_MovimentoContratoCambioBanco.h"

namespace U_MovimentoContratoCambioDetalhe {

namespace {

namespace Banco = U_MovimentoContratoCambioBanco;
using Tipo = ui::MsgDlgType;

QString L(const char* s) { return QString::fromUtf8(s); }

// Must equal the name under which the constructor registers the list's data source, since the
// descriptions refer to sources by name.
const char* const kFonte = "DS_MainTable";

// A row panel without a parent of its own; the controls that belong on it name it as theirs.
ui::ComponentDescription Linha(const char* nome) {
    return {.name = L(nome), .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row};
}
ui::ComponentDescription Rotulo(const char* nome, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Label, .parent = L(pai), .caption = L(legenda)};
}
// The source defaults to the movement row, so only a field from another query needs to name one.
ui::ComponentDescription Edita(const char* nome, const char* campo, const char* pai, int largura,
                               const char* legenda = "", const char* fonte = kFonte) {
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = L(fonte),
            .field = L(campo), .width = largura};
}
ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai, int largura,
                               const char* legenda = "", const char* fonte = kFonte) {
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = L(pai), .caption = L(legenda), .source = L(fonte),
            .field = L(campo), .width = largura};
}
ui::ComponentDescription Busca(const char* nome, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = L("...")};
}
ui::ComponentDescription Data(const char* nome, const char* campo, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBDateEdit, .parent = L(pai), .caption = L(legenda), .source = L(kFonte),
            .field = L(campo), .width = 11};
}

// Built on the first call and shared afterwards. The names are looked up again in the constructor
// and in InverteContratoInvoice, so a control renamed here must be renamed there. Entries written
// out in full need a property that the helpers do not set, such as readOnly, format or hint.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Linha("pnlCodigo"),
        Texto("DBText1", "ID_MOVIMENTO_CONTRATO_CAMBIO", "pnlCodigo", 10, "Código"),
        Texto("DBText2", "RAZAO_SOCIAL", "pnlCodigo", 40, "Empresa", "DS_Empresa"),
        Linha("pnlContrato"),
        Rotulo("Label3", "Contrato Cambio", "pnlContrato"),
        Edita("DBEdit1", "ID_CONTRATO_CAMBIO", "pnlContrato", 10),
        Busca("SpeedButton1", "pnlContrato"),
        Texto("DBText3", "NUMERO_CONTRATO", "pnlContrato", 30),
        Linha("pnlSaldoVincular"),
        Rotulo("lblSaldoVincular", "Saldo do Contrato a Vincular", "pnlSaldoVincular"),
        {.name = "edtSaldoVincular", .kind = ui::Kind::DBEdit, .parent = "pnlSaldoVincular", .source = "DS_Total",
         .field = "VALOR_SALDO_CONTRATO", .width = 14, .readOnly = true},
        Linha("pnlInvoice"),
        Rotulo("Label4", "Invoice", "pnlInvoice"),
        Edita("DBEdit2", "ID_INVOICE", "pnlInvoice", 10),
        Busca("SpeedButton2", "pnlInvoice"),
        Texto("DBText4", "NUMERO_INVOICE", "pnlInvoice", 30),
        Linha("pnlTop2"),
        Texto("DBText6", "EMPRESA_INVOICE_ORDEM", "pnlTop2", 40, "Empresa da Invoice"),
        Linha("pnlSaldoFinanceiro"),
        Rotulo("lblSaldoFinanceiroInvoice", "Saldo Financeiro Invoice", "pnlSaldoFinanceiro"),
        {.name = "edtSaldoFinanceiroInvoice", .kind = ui::Kind::DBEdit, .parent = "pnlSaldoFinanceiro",
         .source = "DS_Total", .field = "VALOR_SALDO_APLICACAO", .width = 14, .readOnly = true},
        Linha("pnlVinculacao"),
        Data("cxDBDateEdit1", "DATA_MOVIMENTO", "Data Vinculação", "pnlVinculacao"),
        Linha("pnlNotaFiscal"),
        Edita("edtNotaFiscal", "NOTA_SAIDA", "pnlNotaFiscal", 10, "Nota Fiscal"),
        Busca("btnNotaFiscal", "pnlNotaFiscal"),
        Texto("DBText5", "DESC_NOTA_SAIDA", "pnlNotaFiscal", 45),
        Linha("pnlLiquidacao"),
        Data("cxDBDateEdit2", "DATA_LIQUIDACAO", "Data Liquidação", "pnlLiquidacao"),
        {.name = "edtCotacao", .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlLiquidacao", .caption = "Cotação",
         .source = kFonte, .field = "TAXA_CONVERSAO", .width = 12, .format = ",0.0000"},
        Linha("pnlValor"),
        Rotulo("Label6", "Valor", "pnlValor"),
        Edita("DBEdit3", "VALOR", "pnlValor", 14),
        {.name = "DBCheckBox1", .kind = ui::Kind::DBCheckBox, .parent = "pnlValor", .caption = "Adiantamento",
         .source = kFonte, .field = "ADIANTAMENTO"},
        {.name = "B_DesfazLiquidacao", .kind = ui::Kind::Button, .caption = "&Desfaz Liquidação",
         .hint = "Desfazer a Liquidação"},
    };
    return t;
}

const QString kInvoiceObrigatoria = L("Invoice Precisa ser Informada. Por favor verifique!");
const QString kNotaNaoLocalizada = L("Nota Fiscal não localizada. Por favor verifique.");

// Reads null as 0, so the comparisons below treat a field never filled in like one holding zero.
double Valor(const db::Field& f) { return f.IsNull() ? 0 : f.AsFloat(); }

// Swaps the places of two rows of one column of rows, and their tab order.
void TrocaLinhas(ui::Panel* a, ui::Panel* b) {
    // Both rows are expected under the same parent. Without a box layout, or with a row missing
    // from it, nothing is moved.
    auto* layout = qobject_cast<QBoxLayout*>(a->parentWidget()->layout());
    if (!layout) return;
    int ia = layout->indexOf(a), ib = layout->indexOf(b);
    if (ia < 0 || ib < 0) return;
    // Puts the earlier row in a, so that ia is the lower index whichever order the caller used.
    if (ia > ib) {
        std::swap(a, b);
        std::swap(ia, ib);
    }
    // The lower place must be refilled first so that ib is right again. From [X, a, Y, b] with ia
    // 1 and ib 3, removal leaves [X, Y]; b at 1 gives [X, b, Y], and a at 3 gives [X, b, Y, a].
    // Removing a widget from a Qt layout does not delete it.
    layout->removeWidget(b);
    layout->removeWidget(a);
    layout->insertWidget(ia, b);
    layout->insertWidget(ib, a);
    // Saved first, because the next call overwrites a's tab order, which b still needs.
    const int ordem = a->TabOrder();
    a->SetTabOrder(b->TabOrder());
    b->SetTabOrder(ordem);
}

}  // namespace

// The queries are created closed and are opened by the handlers that know their parameters.
// DS_Total takes Q_Total's pointer, so Q_Total must be declared before it in the class: members
// are initialised in declaration order. The list is held by reference and has to outlive this
// form.
TF_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe(
    QObject* owner, U_MovimentoContratoCambio::TF_MovimentoContratoCambio& lista)
    : TF_DetailGrid5(owner, "TF_MovimentoContratoCambioDetalhe"),
      Q_Parametro(Banco::Consulta(Banco::SQL_Parametro(), QStringLiteral("Q_Parametro"))),
      Q_Total(Banco::Consulta(Banco::SQL_Total(), QStringLiteral("Q_Total"))),
      DS_Total(Q_Total.get()),
      Q_Invoice(Banco::Consulta(Banco::SQL_Invoice(), QStringLiteral("Q_Invoice"))),
      Q_Cotacao(Banco::Consulta(Banco::SQL_Cotacao(), QStringLiteral("Q_Cotacao"))),
      lista_(lista) {
    setObjectName(QStringLiteral("F_MovimentoContratoCambioDetalhe"));
    SetCaption(L("Detalhes Movimento de Contratos de Câmbio"));
    // The sources are registered before Monta because the descriptions name them.
    Tela.Construtor()
        .Source(QStringLiteral("DS_MainTable"), lista.DS_MainTable.get())
        .Source(QStringLiteral("DS_Empresa"), &lista.DS_Empresa)
        .Source(QStringLiteral("DS_Total"), &DS_Total);
    Tela.Monta(Componentes());
    // The controls can be fetched by name only now that Monta has built them; the members are
    // shortcuts for the handlers.
    const ui::FormBuilder& b = Tela.Construtor();
    auto texto = [&b](const char* n) { return b.Get<ui::DBText>(L(n)); };
    auto edit = [&b](const char* n) { return b.Get<ui::DBEdit>(L(n)); };
    auto rotulo = [&b](const char* n) { return b.Get<ui::Label>(L(n)); };
    auto botao = [&b](const char* n) { return b.Get<ui::SpeedButton>(L(n)); };
    DBText1 = texto("DBText1");
    DBText2 = texto("DBText2");
    Label3 = rotulo("Label3");
    DBEdit1 = edit("DBEdit1");
    SpeedButton1 = botao("SpeedButton1");
    DBText3 = texto("DBText3");
    lblSaldoVincular = rotulo("lblSaldoVincular");
    edtSaldoVincular = edit("edtSaldoVincular");
    Label4 = rotulo("Label4");
    DBEdit2 = edit("DBEdit2");
    SpeedButton2 = botao("SpeedButton2");
    DBText4 = texto("DBText4");
    pnlTop2 = b.Get<ui::Panel>(QStringLiteral("pnlTop2"));
    DBText6 = texto("DBText6");
    lblSaldoFinanceiroInvoice = rotulo("lblSaldoFinanceiroInvoice");
    edtSaldoFinanceiroInvoice = edit("edtSaldoFinanceiroInvoice");
    cxDBDateEdit1 = b.Get<ui::DBDateEdit>(QStringLiteral("cxDBDateEdit1"));
    edtNotaFiscal = edit("edtNotaFiscal");
    btnNotaFiscal = botao("btnNotaFiscal");
    DBText5 = texto("DBText5");
    cxDBDateEdit2 = b.Get<ui::DBDateEdit>(QStringLiteral("cxDBDateEdit2"));
    edtCotacao = b.Get<ui::DBCurrencyEdit>(QStringLiteral("edtCotacao"));
    Label6 = rotulo("Label6");
    DBEdit3 = edit("DBEdit3");
    DBCheckBox1 = b.Get<ui::DBCheckBox>(QStringLiteral("DBCheckBox1"));
    B_DesfazLiquidacao = b.Get<ui::Button>(QStringLiteral("B_DesfazLiquidacao"));
    FirstTabField = DBEdit1;
    // Hidden until MostraEmpresaInvoice finds an invoice of another company to show.
    pnlTop2->SetVisible(false);

    LigaCodificado(DBEdit1, SpeedButton1, &TF_MovimentoContratoCambioDetalhe::DBEdit1Exit,
                   &TF_MovimentoContratoCambioDetalhe::SpeedButton1Click);
    LigaCodificado(DBEdit2, SpeedButton2, &TF_MovimentoContratoCambioDetalhe::DBEdit2Exit,
                   &TF_MovimentoContratoCambioDetalhe::SpeedButton2Click);
    LigaCodificado(edtNotaFiscal, btnNotaFiscal, &TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit,
                   &TF_MovimentoContratoCambioDetalhe::btnNotaFiscalClick);
    cxDBDateEdit1->OnExit = [this](QObject* s) { cxDBDateEdit1Exit(s); };
    cxDBDateEdit2->OnEnter = [this](QObject* s) { cxDBDateEdit2Enter(s); };
    cxDBDateEdit2->OnExit = [this](QObject* s) { cxDBDateEdit2Exit(s); };
    B_DesfazLiquidacao->OnClick = [this](QObject* s) { B_DesfazLiquidacaoClick(s); };
    Tela.Conclui();
    Created();
}

TF_MovimentoContratoCambioDetalhe::~TF_MovimentoContratoCambioDetalhe() = default;

// The edit's exit looks its value up; F3 in it runs the search button's handler,
// enabled or not.
void TF_MovimentoContratoCambioDetalhe::LigaCodificado(ui::DBEdit* edit, ui::SpeedButton* botao,
                                                       void (TF_MovimentoContratoCambioDetalhe::*saida)(QObject*),
                                                       void (TF_MovimentoContratoCambioDetalhe::*busca)(QObject*)) {
    // The lambdas run long after this method has returned, so they copy the member pointers and
    // the button pointer instead of referring to the parameters.
    edit->OnExit = [this, saida](QObject* s) { (this->*saida)(s); };
    botao->OnClick = [this, busca](QObject* s) { (this->*busca)(s); };
    edit->OnKeyDown = [this, busca, botao](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) (this->*busca)(botao);
    };
}

// Gives the live field of the list's current row, so a value set through it changes the row that
// the list form shares.
db::Field& TF_MovimentoContratoCambioDetalhe::Campo(const char* nome) const {
    return lista_.MainTable->FieldByName(QString::fromLatin1(nome));
}

bool TF_MovimentoContratoCambioDetalhe::Inserindo() const {
    return lista_.MainTable->State() == db::DataSetState::Insert;
}

// Guards the exit handlers: a row that is only being viewed must not have looked-up values written
// into it.
bool TF_MovimentoContratoCambioDetalhe::EmEdicaoDaLinha() const {
    const db::DataSetState e = lista_.MainTable->State();
    return e == db::DataSetState::Insert || e == db::DataSetState::Edit;
}

// Gives midnight of the day as a number of days. An empty or invalid editor gives kDataNula, which
// RegrasAlteracao tests together with other values of 0 or less as not liquidated.
double TF_MovimentoContratoCambioDetalhe::DataDoEditor(const ui::DBDateEdit& editor) {
    const QDate d = editor.Date();
    return d.isValid() ? db::Value::DateTimeToDays(QDateTime(d, QTime(0, 0))) : kDataNula;
}

// Changes read-only state and colour but leaves Enabled alone. A control accepts typing only when
// it is both enabled and not read-only, which is why some callers set both.
void TF_MovimentoContratoCambioDetalhe::Editavel(ui::Control& c, bool editavel) {
    c.SetReadOnly(!editavel);
    c.SetColor(QPalette().color(editavel ? QPalette::Base : QPalette::Button));
}

// The symbol 'US$' gives 'Valor (US$)'; an empty one leaves the plain caption.
void TF_MovimentoContratoCambioDetalhe::LegendaValor(const QString& cifra) {
    Label6->SetCaption(cifra.isEmpty() ? QStringLiteral("Valor") : QStringLiteral("Valor (%1)").arg(cifra));
}

// Closes first so that the balances are computed afresh for the row's present values. Two of the
// three results feed the read-only edits through DS_Total; PropoeValor reads them too.
void TF_MovimentoContratoCambioDetalhe::AbreTotal() {
    Q_Total->Close();
    Q_Total->ParamByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).SetValue(Campo("ID_MOVIMENTO_CONTRATO_CAMBIO").Value());
    Q_Total->ParamByName(QStringLiteral("ID_INVOICE")).SetValue(Campo("ID_INVOICE").Value());
    Q_Total->ParamByName(QStringLiteral("ID_CONTRATO_CAMBIO")).SetValue(Campo("ID_CONTRATO_CAMBIO").Value());
    // A missing or non-positive link date is replaced by the server's time, so the balance
    // function receives a real date.
    const db::Field& vinculacao = Campo("DATA_MOVIMENTO");
    Q_Total->ParamByName(QStringLiteral("DATA_MOVIMENTO"))
        .SetAsDateTime(!vinculacao.IsNull() && vinculacao.AsFloat() > 0 ? vinculacao.AsDateTime()
                                                                         : U_TARVO::DataHoraServidor());
    Q_Total->Open();
    for (const char* c : {"VALOR_SALDO_FINANCEIRO", "VALOR_SALDO_CONTRATO", "VALOR_SALDO_APLICACAO"})
        Q_Total->FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// Needs Q_Total freshly opened by AbreTotal. It fills VALOR only on a new row where it is still
// null or 0, so a typed amount, or an earlier proposal, is not replaced. The smaller balance wins:
// 1000 on the invoice and 750 on the contract propose 750. If either is 0 or less, nothing is
// proposed.
void TF_MovimentoContratoCambioDetalhe::PropoeValor(const char* saldo) {
    if (!Inserindo() || Valor(Campo("VALOR")) != 0) return;
    const db::Field& invoice = Q_Total->FieldByName(QString::fromLatin1(saldo));
    const db::Field& contrato = Q_Total->FieldByName(QStringLiteral("VALOR_SALDO_CONTRATO"));
    if (Valor(invoice) > 0 && Valor(contrato) > 0) Campo("VALOR").SetAsFloat(std::min(invoice.AsFloat(), contrato.AsFloat()));
}

// Shows the invoice's company only when the parameter allows foreign invoices and that company is
// known and differs from the selected one. Q_Parametro must be open by then.
void TF_MovimentoContratoCambioDetalhe::MostraEmpresaInvoice() {
    const double empresaInvoice = Valor(Campo("CODIGO_EMPRESA_INVOICE"));
    pnlTop2->SetVisible(Valor(Q_Parametro->FieldByName(QStringLiteral("PERMITE_INVOICE_OUTRA_EMPRESA"))) == 1 &&
                        empresaInvoice > 0 && empresaInvoice != lista_.EmpresaSelecionada().AsFloat());
}

// The order matters. Q_Parametro opens first because the later steps read it, including
// DBEdit2Exit when RegrasNovo calls it. TravaIntegracao runs after the rules and sets Enabled anew
// on the controls it lists, so its decision there replaces theirs, while read-only flags remain
// except on the two dates.
void TF_MovimentoContratoCambioDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Campo("CODIGO_EMPRESA").Value());
    Q_Parametro->Open();
    oldDataLiquidacao = newDataLiquidacao = Valor(Campo("DATA_LIQUIDACAO"));
    LegendaValor(Campo("CIFRA").AsString());
    if (Inserindo())
        RegrasNovo();
    else
        RegrasAlteracao();
    AbreTotal();
    TravaIntegracao();
    MostraEmpresaInvoice();
}

// Sets the starting state for a new movement. The read-only flag put on the liquidation date is
// provisional: with no DATA_LIQUIDACAO in the row, and integration allowing edits, TravaIntegracao
// decides it again.
void TF_MovimentoContratoCambioDetalhe::RegrasNovo() {
    Editavel(*DBEdit1, true);
    SpeedButton1->SetEnabled(true);
    Editavel(*DBEdit2, true);
    Editavel(*cxDBDateEdit1, true);
    Editavel(*cxDBDateEdit2, false);
    Editavel(*DBEdit3, true);
    if (lista_.CadastroInvoice) {
        SpeedButton1->SetEnabled(true);
        // Coming from the invoice screen the invoice is already in the row, so its lookup is run
        // by hand before the field is locked. In this mode SQL_Invoice reports a balance of 1, so
        // the no-balance message cannot stop the form from opening.
        DBEdit2Exit(DBEdit2);
        Editavel(*DBEdit2, false);
        SpeedButton2->SetEnabled(false);
    } else {
        SpeedButton2->SetEnabled(true);
    }
    DBCheckBox1->SetEnabled(true);
    B_DesfazLiquidacao->SetEnabled(false);
    B_Grava->SetEnabled(true);
}

// Sets the state for an existing movement: contract, invoice and link date become read-only, and
// the rest depends on whether a liquidation date is present.
void TF_MovimentoContratoCambioDetalhe::RegrasAlteracao() {
    Editavel(*DBEdit1, false);
    Editavel(*DBEdit2, false);
    Editavel(*cxDBDateEdit1, false);
    if (DataDoEditor(*cxDBDateEdit2) <= 0) {
        // The list's own user may liquidate; one coming from the invoice screen needs
        // vPermitirLiquidar.
        const bool liquida = !lista_.CadastroInvoice || lista_.vPermitirLiquidar;
        Editavel(*cxDBDateEdit2, liquida);
        Editavel(*DBEdit3, liquida);
        B_DesfazLiquidacao->SetEnabled(false);
        B_Grava->SetEnabled(true);
        edtCotacao->SetEnabled(true);
    } else {
        Editavel(*cxDBDateEdit2, false);
        Editavel(*DBEdit3, false);
        Editavel(*edtCotacao, false);
        // A liquidated row can be undone from the list freely, but from the invoice screen only
        // with the right to liquidate.
        if (lista_.CadastroInvoice) {
            B_DesfazLiquidacao->SetEnabled(lista_.vPermitirLiquidar);
        } else {
            B_DesfazLiquidacao->SetEnabled(true);
            B_Grava->SetEnabled(false);
            edtCotacao->SetEnabled(false);
        }
    }
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    DBCheckBox1->SetEnabled(false);
}

// A company integrated with OSGT edits its contracts there unless its parameters
// allow it here; the undo of a liquidation is a change like any other.
void TF_MovimentoContratoCambioDetalhe::TravaIntegracao() {
    // Editing is refused only when integration is on and the permission is not 1. Integration 1
    // with a null permission locks the form; a null integration flag leaves it open. The
    // upper-case names match because Oracle returns unquoted column names in upper case.
    const bool permite = !(Valor(Q_Parametro->FieldByName(QStringLiteral("UTILIZA_INTEGRACAO_OSGT"))) != 0 &&
                           Valor(Q_Parametro->FieldByName(QStringLiteral("OSGT_PERMITE_EDITAR_CONTRATO"))) != 1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit1, DBEdit2, DBEdit3, cxDBDateEdit1, cxDBDateEdit2,
                                                              SpeedButton1, SpeedButton2, DBCheckBox1, B_Novo, B_Grava,
                                                              edtCotacao})
        c->SetEnabled(permite);
    Novo1->SetEnabled(permite);
    Grava1->SetEnabled(permite);
    if (!permite) {
        B_DesfazLiquidacao->SetEnabled(false);
        return;
    }
    // Both dates are closed first and reopened only while the row has no liquidation date, so a
    // liquidated movement keeps them disabled.
    cxDBDateEdit1->SetEnabled(false);
    cxDBDateEdit2->SetEnabled(false);
    if (Campo("DATA_LIQUIDACAO").IsNull()) {
        for (ui::DBDateEdit* e : {cxDBDateEdit1, cxDBDateEdit2}) e->SetEnabled(true);
        Editavel(*cxDBDateEdit1, true);
        // The invoice screen's user without the right to liquidate keeps the
        // liquidation date closed.
        Editavel(*cxDBDateEdit2, !lista_.CadastroInvoice || lista_.vPermitirLiquidar);
    }
}

// Refreshes everything that depends on the contract. An empty contract skips the lookup, but the
// balances are still read again.
void TF_MovimentoContratoCambioDetalhe::DBEdit1Exit(QObject*) {
    if (!EmEdicaoDaLinha()) return;
    if (!Campo("ID_CONTRATO_CAMBIO").IsNull()) {
        db::Params p;
        p.Add(QStringLiteral("CODIGO_EMPRESA"), lista_.EmpresaSelecionada());
        p.Add(QStringLiteral("ID_CONTRATO_CAMBIO"), Campo("ID_CONTRATO_CAMBIO").Value());
        const auto q = Banco::Abre(Banco::SQL_Contrato(), p);
        // SQL_Contrato also filters by the selected company, so another company's contract counts
        // as not found. SilentAbort is relied on to leave the handler, since the lines below read
        // a row that would not exist.
        if (q->IsEmpty()) {
            ui::MessageDlg(L("Contrato Câmbio não localizado. Por favor verifique."), Tipo::Warning, ui::mbOK);
            Campo("NUMERO_CONTRATO").Clear();
            LegendaValor({});
            SilentAbort();
        }
        Campo("NUMERO_CONTRATO").SetValue(q->FieldByName(QStringLiteral("NUMERO_CONTRATO")).Value());
        LegendaValor(q->FieldByName(QStringLiteral("CIFRA")).AsString());
        // Kept for cxDBDateEdit2Exit, which passes it as the index whose rate is wanted.
        codigo_indice = Valor(q->FieldByName(QStringLiteral("CODIGO_INDICE")));
    }
    AbreTotal();
    PropoeValor("VALOR_SALDO_FINANCEIRO");
}

void TF_MovimentoContratoCambioDetalhe::SpeedButton1Click(QObject*) {
    U_TARVO::FocaCampo(DBEdit1);
    db::Params p;
    // A row without an id yet sends 0 instead of null.
    p.Add(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO"), Valor(Campo("ID_MOVIMENTO_CONTRATO_CAMBIO")));
    p.Add(QStringLiteral("CODIGO_EMPRESA"), lista_.EmpresaSelecionada().AsFloat());
    const db::Value escolhido = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(Banco::SQL_PesquisaContrato(), p, 1, 2, 3,
                                                                           C_PesquisaGlobal5::pgWordSearch, {});
    // Null means that nothing was chosen, and the row stays as it was.
    if (escolhido.IsNull()) return;
    Campo("ID_CONTRATO_CAMBIO").SetValue(escolhido);
    // Called by hand so that the chosen code gets the same checks and fills as a typed one.
    DBEdit1Exit(DBEdit1);
}

// Looks the invoice up with its balance, then updates what depends on it: the company panel, the
// balances and the proposed amount.
void TF_MovimentoContratoCambioDetalhe::DBEdit2Exit(QObject*) {
    if (!EmEdicaoDaLinha()) return;
    const db::Field& vinculacao = Campo("DATA_MOVIMENTO");
    const QDateTime base = vinculacao.IsNull() ? U_TARVO::DataHoraServidor() : vinculacao.AsDateTime();
    Q_Invoice->Close();
    Q_Invoice->ParamByName(QStringLiteral("ID_INVOICE")).SetValue(Campo("ID_INVOICE").Value());
    Q_Invoice->ParamByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).SetValue(Campo("ID_MOVIMENTO_CONTRATO_CAMBIO").Value());
    // Only the day counts, so the time is cut off whether the date came from the row or from the
    // server.
    Q_Invoice->ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(base.date(), QTime(0, 0)));
    Q_Invoice->ParamByName(QStringLiteral("OPERCAO")).SetAsString(lista_.OperacaoContrato);
    Q_Invoice->ParamByName(QStringLiteral("CADASTRO_INVOICE")).SetAsFloat(lista_.CadastroInvoice ? 1 : 0);
    Q_Invoice->Open();
    if (!Q_Invoice->IsEmpty()) {
        // Refuses an invoice whose rounded balance is 0 or less and clears the shown number.
        // SilentAbort keeps the company fields and the proposal below from being touched.
        if (Valor(Q_Invoice->FieldByName(QStringLiteral("SALDO"))) <= 0) {
            ui::MessageDlg(L("A Invoice informada não possui saldo. Por favor verifique."), Tipo::Warning, ui::mbOK);
            Campo("NUMERO_INVOICE").Clear();
            SilentAbort();
        }
        Campo("EMPRESA_INVOICE_ORDEM").SetValue(Q_Invoice->FieldByName(QStringLiteral("EMPRESA_INVOICE_ORDEM")).Value());
        Campo("CODIGO_EMPRESA_INVOICE").SetValue(Q_Invoice->FieldByName(QStringLiteral("CODIGO_EMPRESA_INVOICE")).Value());
    } else {
        Campo("EMPRESA_INVOICE_ORDEM").Clear();
        Campo("CODIGO_EMPRESA_INVOICE").Clear();
    }
    // An id that finds no invoice empties the shown number without a message. With no id at all
    // the number is left alone.
    if (!Campo("ID_INVOICE").IsNull())
        Campo("NUMERO_INVOICE").SetValue(Q_Invoice->IsEmpty() ? db::Value()
                                                               : Q_Invoice->FieldByName(QStringLiteral("NUMERO_INVOICE")).Value());
    MostraEmpresaInvoice();
    AbreTotal();
    // Follows AbreTotal because it reads the balances just opened.
    PropoeValor("VALOR_SALDO_APLICACAO");
}

void TF_MovimentoContratoCambioDetalhe::SpeedButton2Click(QObject*) {
    U_TARVO::FocaCampo(DBEdit2);
    const bool somenteDaEmpresa = Valor(Q_Parametro->FieldByName(QStringLiteral("PERMITE_INVOICE_OUTRA_EMPRESA"))) == 0;
    db::Params p;
    // Bound only in the case where SQL_PesquisaInvoice puts the parameter into the text; both
    // depend on the same flag.
    if (somenteDaEmpresa) p.Add(QStringLiteral("CODIGO_EMPRESA"), lista_.EmpresaSelecionada().AsFloat());
    const db::Value escolhido =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(Banco::SQL_PesquisaInvoice(somenteDaEmpresa, lista_.CadastroInvoice), p,
                                                   1, 2, 3, C_PesquisaGlobal5::pgWordSearch, {});
    if (escolhido.IsNull()) return;
    Campo("ID_INVOICE").SetValue(escolhido);
    DBEdit2Exit(DBEdit2);
}

void TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit(QObject*) {
    if (!EmEdicaoDaLinha()) return;
    // The number and its description are cleared together so that a description never stands
    // beside an empty or rejected number.
    auto limpa = [this] {
        Campo("NOTA_SAIDA").Clear();
        Campo("DESC_NOTA_SAIDA").Clear();
    };
    if (Campo("NOTA_SAIDA").IsNull()) return limpa();
    // Notes are searched within the invoice, so without one there is nothing to search in.
    if (Campo("ID_INVOICE").IsNull()) {
        ui::MessageDlg(kInvoiceObrigatoria, Tipo::Warning, ui::mbOK);
        return limpa();
    }
    db::Params p;
    p.Add(QStringLiteral("ID_INVOICE"), Campo("ID_INVOICE").Value());
    p.Add(QStringLiteral("NOTA_SAIDA"), Campo("NOTA_SAIDA").Value());
    const auto q = Banco::Abre(Banco::SQL_NotasDaInvoice(true), p);
    if (q->IsEmpty()) {
        ui::MessageDlg(kNotaNaoLocalizada, Tipo::Warning, ui::mbOK);
        return limpa();
    }
    // Takes the first row when the statement returns several, and asked for the total formatted
    // with thousands, as SQL_MainTable shows it.
    Campo("NOTA_SAIDA").SetValue(q->FieldByName(QStringLiteral("NOTA_SAIDA")).Value());
    Campo("DESC_NOTA_SAIDA").SetValue(q->FieldByName(QStringLiteral("DESC_NOTA_SAIDA")).Value());
}

void TF_MovimentoContratoCambioDetalhe::btnNotaFiscalClick(QObject*) {
    U_TARVO::FocaCampo(edtNotaFiscal);
    // Covers both a null and a zero invoice, because Valor reads null as 0.
    if (Valor(Campo("ID_INVOICE")) <= 0) {
        ui::MessageDlg(kInvoiceObrigatoria, Tipo::Warning, ui::mbOK);
        Campo("NOTA_SAIDA").Clear();
        Campo("DESC_NOTA_SAIDA").Clear();
        return;
    }
    db::Params p;
    p.Add(QStringLiteral("ID_INVOICE"), Campo("ID_INVOICE").AsFloat());
    const db::Value escolhido = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(Banco::SQL_PesquisaNotas(), p, 1, 2, 3,
                                                                           C_PesquisaGlobal5::pgWordSearch, {});
    if (escolhido.IsNull()) return;
    Campo("NOTA_SAIDA").SetValue(escolhido);
    // The lookup by number then fills the description and confirms that the note belongs to the
    // invoice.
    edtNotaFiscalExit(edtNotaFiscal);
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit1Exit(QObject*) {
    // The link date is a parameter of the financial balance, so a new date needs a new reading.
    // The amount is not proposed again here.
    if (EmEdicaoDaLinha()) AbreTotal();
}

// Remembers the date as it stood before the user changes it.
void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Enter(QObject*) { oldDataLiquidacao = DataDoEditor(*cxDBDateEdit2); }

// "00/00/0000" and "31/12/2000" are the texts of a date that was never set: the
// rate stays.
void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Exit(QObject*) {
    // Taken before the checks, so the member follows the editor even when no rate is looked up.
    newDataLiquidacao = DataDoEditor(*cxDBDateEdit2);
    const QString texto = cxDBDateEdit2->Text().trimmed();
    if (!EmEdicaoDaLinha() || texto.isEmpty() || texto == QStringLiteral("00/00/0000") ||
        texto == QStringLiteral("31/12/2000"))
        return;
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName(QStringLiteral("INDICE")).SetAsFloat(codigo_indice);
    Q_Cotacao->ParamByName(QStringLiteral("DATA_LIQUIDACAO")).SetAsDateTime(db::Value::DaysToDateTime(newDataLiquidacao));
    Q_Cotacao->Open();
    // Chooses the source of the rate. With the parameter at 0, the index's rate for the
    // liquidation date is used. Otherwise the contract's own VALOR_CAMBIO is used, and if the row
    // has no contract, or it is not found, the present rate stays.
    const double contratoDaLiquidacao = Valor(Q_Parametro->FieldByName(QStringLiteral("UTILIZA_LIQ_INVOICE_CONTRATO")));
    if (contratoDaLiquidacao != 0 && !Campo("ID_CONTRATO_CAMBIO").IsNull()) {
        db::Params p;
        p.Add(QStringLiteral("CODIGO_EMPRESA"), lista_.EmpresaSelecionada());
        p.Add(QStringLiteral("ID_CONTRATO_CAMBIO"), Campo("ID_CONTRATO_CAMBIO").Value());
        const auto q = Banco::Abre(Banco::SQL_CambioContrato(), p);
        if (!q->IsEmpty()) Campo("TAXA_CONVERSAO").SetValue(q->FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    } else if (contratoDaLiquidacao == 0) {
        Campo("TAXA_CONVERSAO").SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR")).Value());
    }
}

void TF_MovimentoContratoCambioDetalhe::B_DesfazLiquidacaoClick(QObject*) {
    if (B_DesfazLiquidacao->Enabled()) DesfazLiquidacao();
}

// The return to open reaches the database at once, outside any transaction of this
// form, and leaves the row in edit for a new liquidation.
void TF_MovimentoContratoCambioDetalhe::DesfazLiquidacao() {
    if (ui::MessageDlg(L("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?"), Tipo::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    try {
        db::Query& m = *lista_.MainTable;
        // The row must be in edit before its fields are changed. If it already was, its other
        // pending changes are posted along with the undo.
        if (!EmEdicaoDaLinha()) m.Edit();
        Campo("DATA_LIQUIDACAO").Clear();
        // Stores 0, not null, so the NVL in SQL_MainTable keeps 0 and does not fall back to the
        // index's rate.
        Campo("TAXA_CONVERSAO").SetAsFloat(0);
        // Post closes the edit, ApplyUpdates sends the change and CommitUpdates settles the
        // pending updates; Edit then opens the row again.
        m.Post();
        m.ApplyUpdates();
        m.CommitUpdates();
        m.Edit();
        newDataLiquidacao = oldDataLiquidacao = 0;
        // Reached only when the database steps raised no exception. The dates need both calls,
        // because TravaIntegracao disables them on a liquidated row and RegrasAlteracao makes them
        // read-only.
        for (ui::DBDateEdit* e : {cxDBDateEdit1, cxDBDateEdit2}) {
            e->SetEnabled(true);
            Editavel(*e, true);
        }
        Editavel(*DBEdit3, true);
        Editavel(*edtCotacao, true);
        B_DesfazLiquidacao->SetEnabled(false);
    } catch (const std::exception& e) {
        ui::MessageDlg(L("Falha ao Desfazer a Liquidação! ") + QStringLiteral("\r\nErro: ") + QString::fromUtf8(e.what()),
                       Tipo::Error, ui::mbOK);
    }
}

// Puts the invoice before the contract. From the order in Componentes, the rows become pnlInvoice,
// pnlSaldoFinanceiro, pnlContrato, pnlTop2 and pnlSaldoVincular, so each balance stays below its
// own field. A second call would swap the rows back but leave the invoice locked.
void TF_MovimentoContratoCambioDetalhe::InverteContratoInvoice() {
    TrocaLinhas(Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlContrato")),
                Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlInvoice")));
    TrocaLinhas(Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlSaldoFinanceiro")),
                Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlSaldoVincular")));
    Editavel(*DBEdit2, false);
    SpeedButton2->SetEnabled(false);
}

}  // namespace U_MovimentoContratoCambioDetalhe
