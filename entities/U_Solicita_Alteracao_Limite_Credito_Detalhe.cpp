/*
 * Shows one credit-limit request beside the client's present credit situation, and starts a new
 * request for a given client. The request's row belongs to the list's MainTable; the situation
 * comes from this form's own query, run again by each FormShow. DadosCliente opens the table,
 * inserts a row, fills the client and origin, locks the controls that would change the client and
 * then hands over to the form. FormShow reads that row, so it must be complete by then, and
 * FormClose unlocks the controls because the form is kept and used again.
 */
#include "entities/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "entities/U_Solicita_Alteracao_Limite_Credito.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/Menus.h"

namespace U_Solicita_Alteracao_Limite_Credito_Detalhe {

namespace {

// These two names tie the controls' `source` entries to the data sources registered in the
// constructor; both sides have to use the same text.
constexpr const char* kDS = "DS_MainTable";
constexpr const char* kSituacao = "DS_Situacao_Cliente";
const QColor kVermelho(Qt::red);
const QColor kMarinho(0x00, 0x00, 0x80);

// The client's credit situation; no order category is bound here, so its
// tolerance is 0.
const char* SQL_SITUACAO = R"(SELECT /*PRG#4358*/ X.*,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO
         VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT S.DESCRICAO DESCRICAO_SITUACAO,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM TARVO_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0)
                 VALOR_LIMITE_PEDIDO_REDE,
               NVL(TARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,
               NVL(TARVO_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,
               NVL(TARVO_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) VALOR_DEBITO_PED_EXIBICAO,
               NVL(TARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) *
                 NVL((SELECT CP.TOLERANCIA FROM TARVO_VEN.CATEGORIA_PEDIDO CP
                       WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) / 100
                 VALOR_TOLERANCIA_CTG,
               C.CGC_MATRIZ
          FROM TARVO_FIN.CLIENTE C, TARVO_FIN.SITUACAO_CLIENTE S
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
           AND S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE) X)";

// The columns carry the same names as the fields of the request's row, which lets DBE_CodigoExit
// copy each one by a single name.
const char* SQL_CLIENTE = R"(SELECT /*PRG#4358*/ CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA
  FROM TARVO_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The amounts that take the money format once the situation is open. Each name must be a column of
// SQL_SITUACAO. The last is computed there: a limit of 10000 with no tolerance, a debt of 3000 and
// pending orders of 2500 leave 4500.
const char* const kValores[] = {"VALOR_LIMITE_PEDIDO",     "VALOR_LIMITE_PEDIDO_REDE",  "VALOR_CREDITO_TOTAL",
                                "VALOR_TOLERANCIA_CTG",    "VALOR_DEBITO_FINANCEIRO",   "VALOR_DEBITO_PED_EXIBICAO",
                                "VALOR_DISPONIVEL_EXIBICAO"};

// Describes a display-only text bound to a field. The caption is read as UTF-8 because it can
// carry accents; the names are plain ASCII.
ui::ComponentDescription Texto(const char* nome, const char* pai, const char* legenda, const char* fonte,
                               const char* campo, int largura) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBText, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QString::fromLatin1(fonte),
            .field = QString::fromLatin1(campo), .width = largura};
}

// A line of the client's situation: its caption and the client's value, the
// network's beside it on the first line.
ui::ComponentDescription Valor(const char* nome, const char* legenda, const char* campo) {
    return Texto(nome, "pnlSituacaoValores", legenda, kSituacao, campo, 16);
}

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Each parent stands before its children. In the two-column situation panel the entries marked
    // newRow start a line, while the network's order limit has no such mark and so falls beside
    // the client's, under the "Rede" heading.
    static const ui::FormTable t = {
        {.name = "pnlCliente", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBE_Codigo", .kind = Kind::DBEdit, .parent = "pnlCliente", .caption = "Cliente", .source = kDS,
         .field = "CODIGO_CLIENTE", .width = 10},
        {.name = "B_ProcuraCliente", .kind = Kind::SpeedButton, .parent = "pnlCliente", .caption = "...",
         .hint = "Pesquisa Cliente"},
        {.name = "pnlDocumento", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "LBL_CNPJ", .kind = Kind::Label, .parent = "pnlDocumento", .caption = "CNPJ "},
        Texto("DBT_CNPJ", "pnlDocumento", "", kDS, "CGC", 20),
        {.name = "pnlNome", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "LBL_RazaoSocial", .kind = Kind::Label, .parent = "pnlNome", .caption = "Razão Social "},
        Texto("DBT_RazaoSocial", "pnlNome", "", kDS, "RAZAO_SOCIAL", 40),
        {.name = "pnlSolicitacao", .kind = Kind::Panel},
        Texto("DBT_NomeFantasia", "pnlSolicitacao", "Nome Fantasia", kDS, "NOME_FANTAZIA", 40),
        {.name = "DBE_LimiteSolicitado", .kind = Kind::DBCalcEdit, .parent = "pnlSolicitacao",
         .caption = "Limite Solicitado", .source = kDS, .field = "VALOR_SOLICITADO", .width = 16,
         .format = "###,###,##0.00"},
        {.name = "DBM_Motivo", .kind = Kind::DBMemo, .parent = "pnlSolicitacao", .caption = "Motivo", .source = kDS,
         .field = "MOTIVO", .width = 50, .lines = 3},
        {.name = "pnlGrupos", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "gbEstaSolicitacao", .kind = Kind::GroupBox, .parent = "pnlGrupos", .caption = "Esta Solicitação"},
        [] {
            // The situation with the date it was given.
            ui::ComponentDescription situacao = Texto("DBT_Situacao", "gbEstaSolicitacao", "Situação", kDS, "INFO_SITUACAO", 16);
            // The date has no parent of its own: it is attached to the situation's entry, which is
            // why that entry is built in a lambda and completed before it is returned.
            situacao.beside = {Texto("DBT_DataSituacao", "", "", kDS, "DATA_SITUACAO", 16)};
            return situacao;
        }(),
        Texto("DBT_Usuario", "gbEstaSolicitacao", "Solicitado Por", kDS, "USUARIO", 16),
        Texto("DBT_UsuarioAprovacao", "gbEstaSolicitacao", "Aprovado Por", kDS, "USUARIO_APROVACAO", 16),
        Texto("DBT_Origem", "gbEstaSolicitacao", "Origem", kDS, "ORIGEM_SOLICITACAO", 20),
        {.name = "gbSituacaoCliente", .kind = Kind::GroupBox, .parent = "pnlGrupos", .caption = "Situação do Cliente",
         .arrange = ui::Arrange::Column},
        {.name = "pnlSituacaoValores", .kind = Kind::Panel, .parent = "gbSituacaoCliente", .fieldColumns = 2},
        {.name = "LBL_Cliente", .kind = Kind::Label, .parent = "pnlSituacaoValores", .caption = "Cliente"},
        {.name = "LBL_Rede", .kind = Kind::Label, .parent = "pnlSituacaoValores", .caption = "Rede"},
        {.name = "DBT_LimitePedido", .kind = Kind::DBText, .parent = "pnlSituacaoValores",
         .caption = "Limite p/ Pedido", .source = kSituacao, .field = "VALOR_LIMITE_PEDIDO", .width = 16,
         .newRow = true},
        Valor("DBT_LimitePedidoRede", "", "VALOR_LIMITE_PEDIDO_REDE"),
        {.name = "DBT_LimiteCredito", .kind = Kind::DBText, .parent = "pnlSituacaoValores", .caption = "Limite Crédito",
         .source = kSituacao, .field = "VALOR_CREDITO_TOTAL", .width = 16, .newRow = true},
        {.name = "DBT_Tolerancia", .kind = Kind::DBText, .parent = "pnlSituacaoValores",
         .caption = "Tolerância Categ.", .source = kSituacao, .field = "VALOR_TOLERANCIA_CTG", .width = 16,
         .newRow = true},
        {.name = "DBT_Debito", .kind = Kind::DBText, .parent = "pnlSituacaoValores", .caption = "Débito",
         .source = kSituacao, .field = "VALOR_DEBITO_FINANCEIRO", .width = 16, .newRow = true},
        {.name = "DBT_PedidosPendentes", .kind = Kind::DBText, .parent = "pnlSituacaoValores",
         .caption = "Pedidos Pendentes", .source = kSituacao, .field = "VALOR_DEBITO_PED_EXIBICAO", .width = 16,
         .newRow = true},
        {.name = "DBT_Saldo", .kind = Kind::DBText, .parent = "pnlSituacaoValores", .caption = "Saldo",
         .source = kSituacao, .field = "VALOR_DISPONIVEL_EXIBICAO", .width = 16, .newRow = true},
        {.name = "DBT_DescricaoSituacao", .kind = Kind::DBText, .parent = "gbSituacaoCliente", .source = kSituacao,
         .field = "DESCRICAO_SITUACAO", .width = 30},
    };
    return t;
}

}  // namespace

// The situation query must be declared before its data source in the class: members are
// initialised in the order of declaration, and the source takes the query's pointer. The form is
// made without an owner, so the list releases it, and the list must outlive the use of `lista_`.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito& lista)
    : TF_DetailGrid5(nullptr, "TF_Solicita_Alteracao_Limite_Credito_Detalhe"),
      Q_Situacao_Cliente(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                     QStringLiteral("Q_Situacao_Cliente"))),
      DS_Situacao_Cliente(Q_Situacao_Cliente.get()),
      lista_(lista) {
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    Q_Situacao_Cliente->SQL().SetText(QString::fromUtf8(SQL_SITUACAO));
    Q_Situacao_Cliente->AfterOpen = [this](db::DataSet& d) { Q_Situacao_ClienteAfterOpen(d); };
    // Both sources are registered before Monta, which meets them by name in the table. The
    // request's source is the list's own, so the two forms show the same current row.
    Tela.Construtor().Source(QString::fromLatin1(kDS), lista.DS_MainTable.get());
    Tela.Construtor().Source(QString::fromLatin1(kSituacao), &DS_Situacao_Cliente);
    Tela.Monta(Componentes());
    // The controls exist only from here on; the names must match those in Componentes.
    DBE_Codigo = Find<ui::DBEdit>(QStringLiteral("DBE_Codigo"));
    B_ProcuraCliente = Find<ui::SpeedButton>(QStringLiteral("B_ProcuraCliente"));
    LBL_CNPJ = Find<ui::Label>(QStringLiteral("LBL_CNPJ"));
    DBT_CNPJ = Find<ui::DBText>(QStringLiteral("DBT_CNPJ"));
    LBL_RazaoSocial = Find<ui::Label>(QStringLiteral("LBL_RazaoSocial"));
    DBT_RazaoSocial = Find<ui::DBText>(QStringLiteral("DBT_RazaoSocial"));
    DBT_NomeFantasia = Find<ui::DBText>(QStringLiteral("DBT_NomeFantasia"));
    DBE_LimiteSolicitado = Find<ui::DBCurrencyEdit>(QStringLiteral("DBE_LimiteSolicitado"));
    DBM_Motivo = Find<ui::DBMemo>(QStringLiteral("DBM_Motivo"));
    DBT_Situacao = Find<ui::DBText>(QStringLiteral("DBT_Situacao"));
    LBL_Rede = Find<ui::Label>(QStringLiteral("LBL_Rede"));
    DBT_LimitePedidoRede = Find<ui::DBText>(QStringLiteral("DBT_LimitePedidoRede"));
    // Stops the typed reason at 128 characters.
    DBM_Motivo->SetMaxLength(128);
    // Limits and balance are navy, and the two amounts subtracted from the balance are red. The
    // colours are fixed here and do not follow the values; only the request's state is coloured
    // again, in FormShow.
    for (const char* nome : {"DBT_LimitePedido", "DBT_LimitePedidoRede", "DBT_LimiteCredito", "DBT_Tolerancia",
                             "DBT_Saldo", "DBT_DescricaoSituacao"})
        Find<ui::DBText>(QString::fromLatin1(nome))->SetFontColor(kMarinho);
    for (const char* nome : {"DBT_Debito", "DBT_PedidosPendentes"})
        Find<ui::DBText>(QString::fromLatin1(nome))->SetFontColor(kVermelho);
    SetCaption(QStringLiteral("Detalhes Solicitação de Limite de Crédito"));
    DBE_Codigo->OnExit = [this](QObject* s) { DBE_CodigoExit(s); };
    Tela.Conclui();
    Created();
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe() {
    // The handler captures this form, so it is detached before the query is destroyed with the
    // other members.
    Q_Situacao_Cliente->AfterOpen = nullptr;
}

// Files a request for one client under the given origin. The table is closed and opened again so
// that the insert starts from fresh rows, and MainTable is pointed at the list's query before the
// calls that follow.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente) {
    db::Query& q = *lista_.MainTable;
    MainTable = &q;
    LeDireitos();
    LiberaBloqueio();
    q.Close();
    q.Open();
    try {
        // Insert fires the list's MainTableAfterInsert, which draws the key and sets the defaults;
        // it can fail halfway with the row already in insert state.
        q.Insert();
    } catch (...) {
        // A key that cannot be drawn makes no row.
        if (q.State() == db::DataSetState::Insert) q.Cancel();
        // The caller still gets the error, and nothing after this runs: no control is locked and
        // no form is shown.
        throw;
    }
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(ACodigoCliente);
    // Must follow Insert, whose defaults have just set the origin to "MA".
    U_Solicita_Alteracao_Limite_Credito::DefineOrigem(q, AOrigem);
    // Called directly because the client's code was written to the row, not typed and left; it
    // brings in the client's document, names and person type.
    DBE_CodigoExit(DBE_Codigo);
    // The client is fixed by the caller, so the code, its search and the commands for a new
    // request are closed. FormClose opens them again.
    DBE_Codigo->SetEnabled(false);
    B_ProcuraCliente->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    MostraECancelaPendente();
}

// Fits the captions and the document's mask to the person type: "F" gives a CPF in groups of 3, 3,
// 3 and 2 digits, "J" a CNPJ. Any other value, such as the empty text for an unknown client,
// leaves the captions and the mask as they were.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AplicaTipoPessoa(const QString& tipo) {
    db::Field& cgc = Tabela().FieldByName(QStringLiteral("CGC"));
    // The captions keep their keys, so the translation follows them.
    const auto legenda = [this](ui::Label* label, const QString& texto) {
        // For the document's label the key is "LBL_CNPJ.Caption". The text is stored under it in
        // all three entries and then read back, so the label shows what the translation holds.
        const QString chave = label->Name() + QStringLiteral(".Caption");
        Tela.Traducao().SetText(chave, {texto, texto, texto});
        label->SetCaption(Tela.Traducao().GetText(chave));
    };
    if (tipo == u"F") {
        legenda(LBL_CNPJ, QStringLiteral("CPF "));
        legenda(LBL_RazaoSocial, QStringLiteral("Nome "));
        cgc.SetEditMask(QStringLiteral("999.999.999-99;0;_"));
    } else if (tipo == u"J") {
        legenda(LBL_CNPJ, QStringLiteral("CNPJ "));
        legenda(LBL_RazaoSocial, QStringLiteral("Razão Social "));
        cgc.SetEditMask(U_TARVO::MascaraCNPJ(QStringLiteral("99.999.999/9999-99;0;_")));
    }
}

// Looks the client up by the code in the request's row, not by the text in the control, so it
// works equally after typing and when DadosCliente calls it.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(QObject*) {
    db::DataSet& pedido = Tabela();
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(SQL_CLIENTE));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(pedido.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.Open();
    // The row is written only while it is being edited; otherwise the look-up just sets the
    // captions and the mask.
    if (EmEdicao())
        for (const char* campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA"}) {
            const QString nome = QString::fromLatin1(campo);
            // An unknown code clears the four fields, so the data of a client chosen earlier
            // cannot stay beside the new code.
            if (q.IsEmpty()) pedido.FieldByName(nome).Clear();
            else pedido.FieldByName(nome).SetValue(q.FieldByName(nome).Value());
        }
    AplicaTipoPessoa(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
}

// Writes the amount into the control as formatted text with two decimals, so that 0 shows its
// zeros and 1500 its thousands separator.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado() {
    DBE_LimiteSolicitado->SetText(
        ui::FormatNumber(Tabela().FieldByName(QStringLiteral("VALOR_SOLICITADO")).AsFloat(), QStringLiteral("###,###,##0.00")));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen(db::DataSet& d) {
    for (const char* campo : kValores)
        d.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    // The texts already shown take the formats.
    DS_Situacao_Cliente.DataEvent(db::DataEvent::DataSetChanged, nullptr);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    db::DataSet& pedido = Tabela();
    // The query still holds the client of the previous showing; it is closed before its parameters
    // change and opened again below.
    Q_Situacao_Cliente->Close();
    AplicaTipoPessoa(pedido.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    Q_Situacao_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(pedido.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    // With a null category the tolerance subquery finds no row and NVL makes it 0, so the balance
    // is the limit less the debt and the pending orders.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Clear();
    Q_Situacao_Cliente->Open();
    // Compares the displayed text, not the code "P". The same word is written in the list's query
    // and in its MainTableAfterInsert, so the three must change together.
    DBT_Situacao->SetFontColor(pedido.FieldByName(QStringLiteral("INFO_SITUACAO")).AsString() == u"Pendente" ? kVermelho
                                                                                                             : kMarinho);
    // The network's limit has a meaning only for a client with a CGC_MATRIZ; with no client row,
    // or a null there, its heading and value are hidden.
    const bool rede = !Q_Situacao_Cliente->IsEmpty() && !Q_Situacao_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ")).IsNull();
    LBL_Rede->SetVisible(rede);
    DBT_LimitePedidoRede->SetVisible(rede);
    // After DadosCliente the code is disabled and cannot take the focus, so the focus is moved
    // only when the client can still be chosen.
    if (DBE_Codigo->Enabled() && DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
    ConfiguraMascaraValorSolicitado();
}

// The list keeps a single instance of this form, so whatever one showing disabled must be enabled
// for the next. This undoes the locks of DadosCliente and also resets the amount, the reason and
// the save button.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(QObject* sender, ui::CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    DBE_Codigo->SetEnabled(true);
    B_ProcuraCliente->SetEnabled(true);
    B_ProcuraCliente->SetVisible(true);
    B_Novo->SetEnabled(true);
    Novo1->SetEnabled(true);
    DBE_LimiteSolicitado->SetEnabled(true);
    DBM_Motivo->SetEnabled(true);
    B_Grava->SetEnabled(true);
}

}  // namespace U_Solicita_Alteracao_Limite_Credito_Detalhe
