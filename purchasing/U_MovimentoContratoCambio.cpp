#include "purchasing/U_MovimentoContratoCambio.h"

#include <cmath>

#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_MovimentoContratoCambioBanco.h"

namespace U_MovimentoContratoCambio {

namespace {

namespace Banco = U_MovimentoContratoCambioBanco;
using U_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe;
using Tipo = ui::MsgDlgType;

QString L(const char* s) { return QString::fromUtf8(s); }

ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura) {
    return {.field = L(campo), .title = L(titulo), .width = largura, .readOnly = true};
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlFiltro", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBLookupComboBox1", .kind = ui::Kind::ComboBox, .parent = "pnlFiltro", .caption = "Empresa",
         .width = 40},
        {.name = "cxDateEdit1", .kind = ui::Kind::DateEdit, .parent = "pnlFiltro", .caption = "Movimento", .width = 11},
        {.name = "cxDateEdit2", .kind = ui::Kind::DateEdit, .parent = "pnlFiltro", .width = 11},
        {.name = "cxGrid1DBTableView1", .kind = ui::Kind::LevelGrid, .readOnly = true,
         .columns = {Coluna("DATA_MOVIMENTO", "Data Movimento", 16), Coluna("NUMERO_CONTRATO", "Contrato Cambio", 22),
                     Coluna("ORDEM_VENDA", "Ordem de Venda", 16), Coluna("NUMERO_INVOICE", "Invoice", 14),
                     Coluna("CIFRA", "Moeda", 6),
                     {.field = "VALOR", .title = "Valor", .width = 14, .readOnly = true,
                      .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00"}},
         .levels = {{.source = "DS_MainTable"}},
         .stretch = true, .lines = 12},
    };
    return t;
}

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
double Valor(const db::Field& f) { return f.IsNull() ? 0 : f.AsFloat(); }
// Amounts compared against a free balance count in cents, halves to even.
double Centavos(double v) { return std::nearbyint(v * 100); }

}  // namespace

TF_MovimentoContratoCambio* F_MovimentoContratoCambio = nullptr;

TF_MovimentoContratoCambio::TF_MovimentoContratoCambio(QObject* owner)
    : TF_EntryGrid5(owner, "TF_MovimentoContratoCambio"),
      Q_Empresa(Banco::Consulta(Banco::SQL_Empresa(), QStringLiteral("Q_Empresa"))),
      DS_Empresa(Q_Empresa.get()) {
    setObjectName(QStringLiteral("F_MovimentoContratoCambio"));
    SetCaption(L("Movimento de Contratos de Câmbio"));
    F_MovimentoContratoCambio = this;
    MainTable->SQL().Assign(Banco::SQL_MainTable());
    Banco::ConfiguraAtualizacao(*UPD_MainTable);
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable->BeforeDelete = [this](db::DataSet& d) { MainTableBeforeDelete(d); };

    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    DBLookupComboBox1 = b.Get<ui::ComboBox>(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetStyle(ui::ComboStyle::DropDownList);
    cxDateEdit1 = b.Get<ui::DateEdit>(QStringLiteral("cxDateEdit1"));
    cxDateEdit2 = b.Get<ui::DateEdit>(QStringLiteral("cxDateEdit2"));
    cxGrid1DBTableView1 = b.Get<ui::LevelGrid>(QStringLiteral("cxGrid1DBTableView1"));
    B_Print->SetVisible(false);
    Imprime1->SetVisible(false);

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    DBLookupComboBox1->OnChange = [this](QObject* s) { DBLookupComboBox1CloseUp(s); };
    cxDateEdit2->OnExit = [this](QObject* s) { cxDateEdit2Exit(s); };
    cxGrid1DBTableView1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };

    F_MovimentoContratoCambioDetalhe = new TF_MovimentoContratoCambioDetalhe(this, *this);
    detalhe_ = F_MovimentoContratoCambioDetalhe;
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    Created();
}

TF_MovimentoContratoCambio::~TF_MovimentoContratoCambio() {
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    MainTable->BeforeDelete = nullptr;
    if (detalhe_) detalhe_->Free();
    if (F_MovimentoContratoCambio == this) F_MovimentoContratoCambio = nullptr;
}

db::Value TF_MovimentoContratoCambio::EmpresaSelecionada() const { return empresas_.Selecionada(*DBLookupComboBox1); }

void TF_MovimentoContratoCambio::SelecionaEmpresa(const db::Value& empresa) {
    selecionando_ = true;
    empresas_.Seleciona(*DBLookupComboBox1, empresa);
    selecionando_ = false;
    if (!empresa.IsNull()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa);
}

void TF_MovimentoContratoCambio::AbreEmpresas() {
    selecionando_ = true;
    empresas_.Abre(*Q_Empresa, *DBLookupComboBox1);
    selecionando_ = false;
}

void TF_MovimentoContratoCambio::RestringeInvoice(double idInvoice, const db::Value& idMovimento) {
    MainTable->Close();
    MainTable->SQL().Add(QStringLiteral("WHERE ID_INVOICE = :ID_INVOICE"));
    MainTable->ParamByName(QStringLiteral("ID_INVOICE")).SetAsFloat(idInvoice);
    if (idMovimento.IsNull()) return;
    MainTable->SQL().Add(QStringLiteral("AND ID_MOVIMENTO_CONTRATO_CAMBIO = :ID_MOVIMENTO_CONTRATO_CAMBIO"));
    MainTable->ParamByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO")).SetAsFloat(idMovimento.AsFloat());
}

void TF_MovimentoContratoCambio::InverterCamposInvoiceContratoCambio() {
    F_MovimentoContratoCambioDetalhe->InverteContratoInvoice();
}

void TF_MovimentoContratoCambio::FormShow(QObject* sender) {
    TF_EntryGrid5::FormShow(sender);
    AbreEmpresas();
    SelecionaEmpresa(U_TARVO::EmpresaAtual());
    const QDate hoje = U_TARVO::DataHoraServidor().date();
    cxDateEdit1->SetDate(hoje.addDays(-30));
    cxDateEdit2->SetDate(hoje);
    B_Localiza->Click();
}

// Leaving the final date searches, and the search clears the active control, which
// leaves that date again: one search at a time.
void TF_MovimentoContratoCambio::B_LocalizaClick(QObject* sender) {
    if (localizando_) return;
    localizando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{localizando_};
    TF_EntryGrid5::B_LocalizaClick(sender);
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaSelecionada().AsFloat());
    MainTable->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(QDateTime(cxDateEdit1->Date(), QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(QDateTime(cxDateEdit2->Date(), QTime(0, 0)));
    MainTable->Open();
}

void TF_MovimentoContratoCambio::DBLookupComboBox1CloseUp(QObject*) {
    if (selecionando_) return;
    const db::Value empresa = EmpresaSelecionada();
    if (!empresa.IsNull()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa);
    B_Localiza->Click();
}

void TF_MovimentoContratoCambio::cxDateEdit2Exit(QObject*) { B_Localiza->Click(); }

void TF_MovimentoContratoCambio::B_NovoClick(QObject*) { F_MovimentoContratoCambioDetalhe->NovoRegistro(*MainTable); }

void TF_MovimentoContratoCambio::B_AlteraClick(QObject* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    F_MovimentoContratoCambioDetalhe->AlteraRegistro(*MainTable);
}

void TF_MovimentoContratoCambio::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    F_MovimentoContratoCambioDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_MovimentoContratoCambio::MainTableAfterOpen(db::DataSet& d) {
    TF_EntryGrid5::MainTableAfterOpen(d);
    Campo(d, "TAXA_CONVERSAO").SetDisplayFormat(QStringLiteral(",0.0000"));
    Campo(d, "VALOR").SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_MovimentoContratoCambio::MainTableAfterInsert(db::DataSet& d) {
    Campo(d, "ID_MOVIMENTO_CONTRATO_CAMBIO").SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO")));
    Campo(d, "CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    Campo(d, "DATA_MOVIMENTO").SetAsDateTime(QDateTime(U_TARVO::DataHoraServidor().date(), QTime(0, 0)));
    Campo(d, "ADIANTAMENTO").SetAsFloat(0);
    Campo(d, "VALOR").SetAsFloat(0);
    if (!CadastroInvoice) return;
    Campo(d, "ID_INVOICE").SetAsFloat(vId_Invoice);
    Campo(d, "ADIANTAMENTO").SetAsFloat(vAdiantamentoInvoice);
}

void TF_MovimentoContratoCambio::Recusa(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    SilentAbort();
}

// The checks in their order: the first that fails aborts the post with the row in edit.
void TF_MovimentoContratoCambio::MainTableBeforePost(db::DataSet& d) {
    ConfereContrato(d);
    ConfereLiquidacao(d);
    if (Campo(d, "DATA_MOVIMENTO").IsNull())
        Recusa(L("Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!"), Tipo::Error);
    ConfereSaldos(d);
    if (Valor(Campo(d, "VALOR")) <= 0) Recusa(L("Informe o Valor Maior que 0."), Tipo::Error);
    ConfereNotaFiscal(d);
}

void TF_MovimentoContratoCambio::ConfereContrato(db::DataSet& d) {
    const double contrato = Valor(Campo(d, "ID_CONTRATO_CAMBIO"));
    db::Params p;
    // A row without company (none chosen in the list) binds null, which matches no
    // contract: only company 0 stands for every company.
    p.Add(QStringLiteral("codigo_empresa"), Campo(d, "CODIGO_EMPRESA").Value());
    p.Add(QStringLiteral("ID_CONTRATO_CAMBIO"), contrato);
    if (!Banco::Abre(Banco::SQL_ContratoDaEmpresa(), p)->IsEmpty()) return;
    if (contrato <= 0) Recusa(L("Não Informado um Contrato de Câmbio, por favor verifique!"), Tipo::Error);
    Recusa(L("Este Contrato de Câmbio não pertence à empresa selecionada! "), Tipo::Error);
}

void TF_MovimentoContratoCambio::ConfereLiquidacao(db::DataSet& d) {
    const db::Field& liquidacao = Campo(d, "DATA_LIQUIDACAO");
    if (liquidacao.IsNull()) return;
    const db::Field& vinculacao = Campo(d, "DATA_MOVIMENTO");
    if (!vinculacao.IsNull() && vinculacao.AsFloat() > liquidacao.AsFloat())
        Recusa(L("Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de Movimento. Por favor "
                 "verifique!"),
               Tipo::Error);
    if (Campo(d, "NOTA_SAIDA").IsNull())
        Recusa(L("Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor "
                 "verifique!"),
               Tipo::Error);
}

// A new movement, and a changed one that was open when the record form showed it
// (as long as its liquidation date was not entered since), must fit what the invoice
// and the contract still have free.
void TF_MovimentoContratoCambio::ConfereSaldos(db::DataSet& d) {
    if (d.State() != db::DataSetState::Insert && F_MovimentoContratoCambioDetalhe->oldDataLiquidacao != 0) return;
    F_MovimentoContratoCambioDetalhe->AbreTotal();
    db::Query& total = *F_MovimentoContratoCambioDetalhe->Q_Total;
    if (Valor(Campo(total, "VALOR_SALDO_FINANCEIRO")) <= 0) Recusa(L("A Invoice não possui saldo a ser vinculado."), Tipo::Error);
    const db::Field& saldo = Campo(total, "VALOR_SALDO_CONTRATO");
    if (Valor(saldo) <= 0) Recusa(L("O Contrato Câmbio não possui saldo a ser vinculado."), Tipo::Error);
    const db::Field& valor = Campo(d, "VALOR");
    if (Centavos(Valor(valor)) > Centavos(saldo.AsFloat()))
        Recusa(L("O  valor vinculado (") + valor.AsString() + L(")ultrapassa o Saldo disponível do Contrato (") +
                   saldo.AsString() + L(")."),
               Tipo::Error);
}

// The outgoing invoice must belong to the invoice. An open movement loses a number
// that does not; a liquidated one is refused, since it cannot stand without it.
void TF_MovimentoContratoCambio::ConfereNotaFiscal(db::DataSet& d) {
    if (Campo(d, "NOTA_SAIDA").IsNull()) return;
    if (Campo(d, "ID_INVOICE").IsNull()) Recusa(L("Invoice Precisa ser Informada. Por favor verifique!"), Tipo::Warning);
    db::Params p;
    p.Add(QStringLiteral("ID_INVOICE"), Campo(d, "ID_INVOICE").Value());
    p.Add(QStringLiteral("NOTA_SAIDA"), Campo(d, "NOTA_SAIDA").Value());
    const auto q = Banco::Abre(Banco::SQL_NotasDaInvoice(false), p);
    if (!q->IsEmpty()) {
        Campo(d, "SEQUENCIAL_NOTA_SAIDA").SetValue(Campo(*q, "SEQUENCIAL_NOTA_SAIDA").Value());
        Campo(d, "DESC_NOTA_SAIDA").SetValue(Campo(*q, "DESC_NOTA_SAIDA").Value());
        return;
    }
    const QString naoLocalizada = L("Nota Fiscal não localizada. Por favor verifique.");
    if (!Campo(d, "DATA_LIQUIDACAO").IsNull()) Recusa(naoLocalizada, Tipo::Warning);
    ui::MessageDlg(naoLocalizada, Tipo::Warning, ui::mbOK);
    for (const char* c : {"NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "DESC_NOTA_SAIDA"}) Campo(d, c).Clear();
}

void TF_MovimentoContratoCambio::MainTableBeforeDelete(db::DataSet& d) {
    if (!Campo(d, "DATA_LIQUIDACAO").IsNull())
        Recusa(L("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."), Tipo::Error);
}

}  // namespace U_MovimentoContratoCambio
