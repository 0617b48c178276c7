/*
 * Finds an export order, invoice or container in one of three result lists and then opens the
 * screen the user chose for it. The search form copies the SQL of the chosen source into
 * Q_Pesquisa, runs it for the list's company and shipping situation, and offers the visible
 * columns as search fields. LocalizaInvoice shows it modally and goes on only after a confirmed
 * row. It then places the order list on that order, points the record form at it and opens the
 * order, invoice or container. The positions in the source and action boxes must stay in step with
 * the arrays indexed by them. The last choice is kept in the user's settings.
 */
#include "export_sales/U_OrdemVendaLocalizaInvoice.h"

#include <QPointer>
#include <QSettings>

#include "export_sales/U_OrdemVendaExportacao.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"

namespace U_OrdemVendaLocalizaInvoice {

namespace {

// The restriction every source shares with the list: the company and the
// shipping situation ("AB" both, "A" open, "F" closed).
#define RESTRICAO_ORDEM                                                                         \
    "   AND O.CODIGO_EMPRESA = :codigo_empresa\n"                                                \
    "   AND (:Situacao = 'AB' OR (:Situacao = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL)\n"    \
    "        OR (:Situacao = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))\n"

// ID_ORDEM_VENDA is selected twice: once under its own name as the hidden key, and once under a
// caption for the grid. The proforma is an outer join, so an order with two proformas gives two
// rows and one with none still gives one. Invoices and containers are counted in subqueries, which
// keeps them from multiplying the rows. The last join, to the company, is not outer.
const char* const SQL_ORDEM_VENDA =
    "SELECT /*PRG #8048*/ O.ID_ORDEM_VENDA,\n"
    "       O.ID_ORDEM_VENDA \"N° OV\", PF.NUMERO_PROFORMA \"N°. Proforma\",\n"
    "       O.NUMERO_REFERENCIA_FRIGORIFICO \"N° Ref. Frigorifico\", O.NUMERO_REFERENCIA_CLIENTE \"N° Ref. Importador\",\n"
    "       O.SHIPPING_MARKS \"Shipping Marks\", O.CODIGO_BANCO \"Cód Banco OV\", O.BANCO_BRASIL \"Dados Bancários OV\",\n"
    "       O.BANCO_EXTERIOR \"Dados Bancários Ext\", O.ID_DESTINO_ABATE \"Cód. Destino Abate\",\n"
    "       O.CODIGO_EMPRESA \"Cód. Empresa OV\", C.RAZAO_SOCIAL \"Razão Social Importador\",\n"
    "       N.RAZAO_SOCIAL \"Razão Social Consignatário\", T.RAZAO_SOCIAL \"Razão Social Notificado\",\n"
    "       P.CODIGO_PAIS \"Código Pais\", P.DESCRICAO \"Descricao Pais\", PO.DESCRICAO \"Descrição Porto\",\n"
    "       I.CODIGO_INCOTERMS \"Cód. Incoterms\", I.DESCRICAO \"Descrição Incoterms\",\n"
    "       F.CODIGO_FORMA_PAGAMENTO \"Cód. Forma Pagto\", F.DESCRICAO \"Descrição Forma Pagto\",\n"
    "       M.DESCRICAO \"Descrição Moeda\", R.RAZAO_SOCIAL \"Razão Social Agente\",\n"
    "       D.RAZAO_SOCIAL \"Razão Social Despachante\",\n"
    "       DECODE(O.TIPO_CONSIGNATARIO, 'N', 'Nominal', 'Ao Portador') \"Tipo Consignatário\",\n"
    "       DECODE(O.TIPO_COMISSAO, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S', 'Sem Comissão',\n"
    "              'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura') \"Tipo Comissão\",\n"
    "       B.NOME_BANCO \"Nome Banco OV\", CB.NUMERO_CONTRATO \"Número Contrato Preferência\",\n"
    "       CB.CODIGO_BANCO \"Cód. Banco Preferência\", BP.NOME_BANCO \"Nome Banco Preferência\",\n"
    "       DEST.DESCRICAO \"Descrição Destino Abate\", DEST.SIGLA \"Sigla Destino Abate\",\n"
    "       (SELECT COUNT(*) FROM TARVO_VEN.INVOICE IV WHERE IV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) \"Qtd Invoices\",\n"
    "       NVL((SELECT COUNT(*) FROM TARVO_VEN.INVOICE IV, TARVO_VEN.CONTAINER CT\n"
    "             WHERE CT.ID_INVOICE = IV.ID_INVOICE AND IV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA), 0) \"Qtd Container\",\n"
    "       E.RAZAO_SOCIAL \"Razão Social Empresa OV\"\n"
    "  FROM TARVO_VEN.ORDEM_VENDA O, TARVO_VEN.ORDEM_VENDA_PROFORMA OP, TARVO_VEN.PROFORMA PF,\n"
    "       TARVO_FIN.CLIENTE C, TARVO_FIN.CLIENTE N, TARVO_FIN.CLIENTE T, TARVO_FIS.PAIS P, TARVO_VEN.PORTO PO,\n"
    "       TARVO_VEN.INCOTERMS I, TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO F, TARVO_FIN.INDICE M,\n"
    "       TARVO_FIN.REPRESENTANTE R, TARVO_MAT.FORNECEDOR D, TARVO_FIN.BANCO B, TARVO_FIN.CONTRATO_CAMBIO CB,\n"
    "       TARVO_FIN.BANCO BP, TARVO_PEC.DESTINO_ABATE DEST, TARVO_FIS.EMPRESA E\n"
    " WHERE OP.ID_ORDEM_VENDA(+) = O.ID_ORDEM_VENDA\n"
    "   AND PF.ID_PROFORMA(+) = OP.ID_PROFORMA\n"
    "   AND C.CODIGO_CLIENTE(+) = O.CODIGO_CLIENTE\n"
    "   AND N.CODIGO_CLIENTE(+) = O.CODIGO_CONSIGNATARIO\n"
    "   AND T.CODIGO_CLIENTE(+) = O.CODIGO_NOTIFICADO\n"
    "   AND P.ID_PAIS(+) = O.PAIS_DESTINO\n"
    "   AND PO.SEQUENCIAL_PORTO(+) = O.PORTO_DESTINO\n"
    "   AND I.ID_INCOTERMS(+) = O.ID_INCOTERMS\n"
    "   AND F.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
    "   AND M.CODIGO_INDICE(+) = O.CODIGO_MOEDA\n"
    "   AND R.CODIGO_REPRESENTANTE(+) = O.CODIGO_AGENTE\n"
    "   AND D.CODIGO_FORNECEDOR(+) = O.CODIGO_DESPACHANTE\n"
    "   AND B.CODIGO_BANCO(+) = O.CODIGO_BANCO\n"
    "   AND CB.ID_CONTRATO_CAMBIO(+) = O.ID_CONTRATO_CAMBIO_PREFERENCIA\n"
    "   AND BP.CODIGO_BANCO(+) = CB.CODIGO_BANCO\n"
    "   AND DEST.ID_DESTINO_ABATE(+) = O.ID_DESTINO_ABATE\n"
    "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n" RESTRICAO_ORDEM
    " ORDER BY PF.NUMERO_PROFORMA, O.ID_ORDEM_VENDA";

// The order's table is called OV here, so the shared restriction, written for the alias O, cannot
// be used and is spelled out again. A change to that restriction must be made in both places. MIN
// picks a single proforma, so an invoice tied to proformas 12 and 15 stays one row and shows 12.
const char* const SQL_INVOICE =
    "SELECT /*PRG #8048*/ OV.ID_ORDEM_VENDA, I.ID_INVOICE,\n"
    "       OV.ID_ORDEM_VENDA \"N° OV\",\n"
    "       (SELECT MIN(PF.NUMERO_PROFORMA) FROM TARVO_VEN.PROFORMA_INVOICE PI, TARVO_VEN.PROFORMA PF\n"
    "         WHERE PI.ID_INVOICE = I.ID_INVOICE AND PF.ID_PROFORMA = PI.ID_PROFORMA) \"Nº Proforma\",\n"
    "       OV.CODIGO_EMPRESA \"Cód. Empresa OV\", I.NUMERO_INVOICE \"N° Invoice\", I.NUMERO_RESERVA \"N° Reserva\",\n"
    "       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário') \"Modo de Transporte\",\n"
    "       I.ID_COMPANHIA_TRANSPORTE \"Cód. Companhia\", CT.DESCRICAO \"Descrição Companhia Transp.\",\n"
    "       I.PORTO_ORIGEM \"Cód. Porto Origem\", PO.DESCRICAO \"Descrição Porto Origem\",\n"
    "       I.PORTO_DESTINO \"Cód. Porto Destino\", PD.DESCRICAO \"Descrição Porto Destino\",\n"
    "       I.CODIGO_EMPRESA_FATURAMENTO \"Empresa Faturamento\", EF.RAZAO_SOCIAL \"Razão Social Emp. Faturamento\",\n"
    "       I.NOME_NAVIO \"Nome Navio\", I.DEAD_LINE_CARGA \"Data Dead Line Carga\", I.DATA_BL \"Data BL\",\n"
    "       I.DATA_EXPECTATIVA_SAIDA \"Data Expectativa Saída\", I.DATA_EXPECTATIVA_CHEGADA \"Data Expectativa Chegada\",\n"
    "       I.DATA_SD \"Data SD\", I.DATA_AVERBACAO_SD \"Data Averbação SD\", I.NUMERO_BL \"N° BL\",\n"
    "       I.NUMERO_SD \"N° SD\", I.NUMERO_RE \"N° RE\", I.CODIGO_DESPACHANTE \"Despachante\",\n"
    "       D.RAZAO_SOCIAL \"Razão Social Despachante\"\n"
    "  FROM TARVO_VEN.INVOICE I, TARVO_VEN.ORDEM_VENDA OV, TARVO_VEN.COMPANHIA_TRANSPORTE CT,\n"
    "       TARVO_VEN.PORTO PO, TARVO_VEN.PORTO PD, TARVO_FIS.EMPRESA EF, TARVO_MAT.FORNECEDOR D\n"
    " WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
    "   AND CT.ID_COMPANHIA_TRANSPORTE(+) = I.ID_COMPANHIA_TRANSPORTE\n"
    "   AND PO.SEQUENCIAL_PORTO(+) = I.PORTO_ORIGEM\n"
    "   AND PD.SEQUENCIAL_PORTO(+) = I.PORTO_DESTINO\n"
    "   AND EF.CODIGO_EMPRESA(+) = I.CODIGO_EMPRESA_FATURAMENTO\n"
    "   AND D.CODIGO_FORNECEDOR(+) = I.CODIGO_DESPACHANTE\n"
    "   AND OV.CODIGO_EMPRESA = :codigo_empresa\n"
    "   AND (:Situacao = 'AB' OR (:Situacao = 'A' AND OV.DATA_CONCLUSAO_EXPEDICAO IS NULL)\n"
    "        OR (:Situacao = 'F' AND OV.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))\n"
    " ORDER BY OV.ID_ORDEM_VENDA, I.NUMERO_INVOICE";

// Brings all three keys, so any of the screens can be opened from this source. SD and RE numbers
// come from the container when SD_RE_DIFERENTE_INVOICE is 1, otherwise from its invoice. The
// exchange value is the container's own rate when CAMBIO is 'N'; in other cases it is the index on
// the billing date, or 0 while the linked sale has no such date.
const char* const SQL_CONTAINER =
    "SELECT /*PRG #8048*/ C.ID_CONTAINER, O.ID_ORDEM_VENDA, I.ID_INVOICE,\n"
    "       O.ID_ORDEM_VENDA \"N° OV\",\n"
    "       (SELECT MIN(PF.NUMERO_PROFORMA) FROM TARVO_VEN.PROFORMA_INVOICE PI, TARVO_VEN.PROFORMA PF\n"
    "         WHERE PI.ID_INVOICE = I.ID_INVOICE AND PF.ID_PROFORMA = PI.ID_PROFORMA) \"N° Proforma\",\n"
    "       O.CODIGO_EMPRESA \"Cód. Empresa OV\", C.NUMERO_CONTAINER \"N° Container\",\n"
    "       C.DATA_CARREGAMENTO \"Data Estufagem\", C.DATA_SAIDA_ARMAZEM \"Data Saída Armazém\",\n"
    "       C.SEQUENCIAL_TRANSPORTADORA \"Cód. Transportadora\", C.PLACA_VEICULO \"Placa Veículo\",\n"
    "       C.LACRE \"N° Lacre\", C.LACRE_SIF \"N° Lacre Sif\",\n"
    "       DECODE(C.SD_RE_DIFERENTE_INVOICE, 1, C.NUMERO_SD, I.NUMERO_SD) \"N° SD\",\n"
    "       DECODE(C.SD_RE_DIFERENTE_INVOICE, 1, C.NUMERO_RE, I.NUMERO_RE) \"N° RE\",\n"
    "       DECODE(C.CAMBIO, 'N', 'Negociado', 'M', 'Movimentação Índice') \"Tipo Câmbio\",\n"
    "       DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,\n"
    "              DECODE(PD.DATA_FATURAMENTO, NULL, 0,\n"
    "                     TARVO_FIN.VALOR_INDICE(O.CODIGO_MOEDA, PD.DATA_FATURAMENTO))) \"Valor Câmbio\",\n"
    "       C.NUMERO_RIEX \"N° RIEX\", C.VALOR_FRETE \"Valor Frete Primário\",\n"
    "       C.FRETE_COMPANHIA \"Valor Frete Companhia\",\n"
    "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,\n"
    "              SUBSTR(TARVO_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) \"N° NF Faturamento\",\n"
    "       AE.NOME \"Descrição Armazém\", NR.NOTA_SAIDA \"N° NF Remessa\",\n"
    "       TR.RAZAO_SOCIAL \"Razão Social Transportadora\",\n"
    "       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'Terceirizado') \"Tipo Estufagem\",\n"
    "       FU.NOME \"Motorista\"\n"
    "  FROM TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I, TARVO_VEN.ORDEM_VENDA O, TARVO_VEN.PEDIDO PD,\n"
    "       TARVO_VEN.ARMAZEM_EXPORTACAO AE, TARVO_MAT.NOTA_SAIDA NR, TARVO_VEN.TRANSPORTADORA TR,\n"
    "       TARVO_VEN.ROMANEIO RO, TARVO_RH.FUNCIONARIO FU\n"
    " WHERE I.ID_INVOICE = C.ID_INVOICE\n"
    "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
    "   AND PD.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO\n"
    "   AND AE.ID_ARMAZEM_EXPORTACAO(+) = C.ID_ARMAZEM_EXPORTACAO\n"
    "   AND NR.SEQUENCIAL_NOTA_SAIDA(+) = C.SEQUENCIAL_NOTA_REMESSA\n"
    "   AND TR.SEQUENCIAL_TRANSPORTADORA(+) = C.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND RO.SEQUENCIAL_ROMANEIO(+) = PD.SEQUENCIAL_ROMANEIO\n"
    "   AND FU.CODIGO_FUNCIONARIO(+) = RO.CODIGO_MOTORISTA\n" RESTRICAO_ORDEM
    " ORDER BY O.ID_ORDEM_VENDA, C.NUMERO_CONTAINER";

// The order of these texts is relied on: position 0, 1 or 2 also selects the query in
// CarregaPesquisa, and the texts themselves are what the stored preference holds.
const QStringList& Origens() {
    static const QStringList o = {QStringLiteral("ORDEM VENDA"), QStringLiteral("INVOICE"), QStringLiteral("CONTAINER")};
    return o;
}

// Same order as the sources, so LePreferencia can give both boxes one index. In upper case these
// texts are what LocalizaInvoice compares, so rewording one here means changing it there too.
const QStringList& Acoes() {
    static const QStringList a = {QStringLiteral("Ordem Venda"), QStringLiteral("Invoice"), QStringLiteral("Container")};
    return a;
}

// The keys that stay out of the grid and of the column box.
bool Chave(const QString& campo) {
    // Keys are matched without regard to case. The captioned copies, such as "N° OV", have other
    // names and therefore stay visible.
    for (const char* c : {"ID_ORDEM_VENDA", "ID_INVOICE", "ID_CONTAINER"})
        if (campo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The preference is stored with a double quote before and after the text.
QString Aspas(const QString& texto) { return u'"' + texto + u'"'; }

// Native format and user scope keep the choice per user, in the registry on Windows. The object is
// returned without a copy, which C++17 allows for a type that cannot be copied.
QSettings Preferencias() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrganizacao),
                     QString::fromLatin1(kAplicacao));
}

// The slash is the QSettings separator between a group and the value inside it.
QString ChavePreferencia() { return QString::fromLatin1(kGrupo) + u'/' + QString::fromLatin1(kValor); }

const char* const kAdvertencia = ".:: Advertência ::.";

void Advertencia(const QString& texto) {
    ui::MessageBoxFlags(texto, QString::fromUtf8(kAdvertencia), ui::MB_OK | ui::MB_ICONWARNING);
}

// Each control names its parent in the table, so pnlPesquisa has to come before the four controls
// placed in it. Both fixed lists are turned into items here, while cbCampo stays empty until
// CarregaPesquisa knows the columns.
ui::FormTable Componentes() {
    auto itens = [](const QStringList& textos) {
        std::vector<ui::ItemDescription> v;
        for (const QString& t : textos) v.push_back({.caption = t});
        return v;
    };
    return {
        Telas::Botao("B_Confirma", "&Confirma"),
        Telas::Botao("B_Localiza", "&Localiza"),
        {.name = "pnlPesquisa", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "cbOrigem", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Origem", .width = 16,
         .items = itens(Origens())},
        {.name = "cbCampo", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Campo", .width = 26},
        {.name = "edtConteudo", .kind = ui::Kind::Edit, .parent = "pnlPesquisa", .caption = "Conteúdo", .width = 30},
        {.name = "cbAcao", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Abrir Tela", .width = 14,
         .items = itens(Acoes())},
        {.name = "DbtvPesquisa", .kind = ui::Kind::DBGrid, .source = "dsPesquisa", .readOnly = true, .stretch = true,
         .lines = 16},
    };
}

std::unique_ptr<db::Query> Consulta(const char* nome, const char* sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    // Q_Pesquisa is created with a null sql and gets its text later from the chosen source.
    if (sql) q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

}  // namespace

// The three source queries are created to hold SQL text, which CarregaPesquisa copies into
// Q_Pesquisa, the one the grid shows. Company and situation are fixed for the life of the form.
// The saved preference must be read before the first load, because the load goes by the position
// of cbOrigem.
TF_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice(QObject* owner, const db::Value& codigoEmpresa,
                                                           const QString& situacao)
    : TF_Single_Form5(owner, "TF_OrdemVendaLocalizaInvoice"),
      Q_OrdemVenda(Consulta("Q_OrdemVenda", SQL_ORDEM_VENDA)),
      Q_Invoice(Consulta("Q_Invoice", SQL_INVOICE)),
      Q_Container(Consulta("Q_Container", SQL_CONTAINER)),
      Q_Pesquisa(Consulta("Q_Pesquisa", nullptr)),
      dsPesquisa(Q_Pesquisa.get()),
      empresa_(codigoEmpresa),
      situacao_(situacao) {
    setObjectName(QStringLiteral("F_OrdemVendaLocalizaInvoice"));
    SetCaption(QStringLiteral("Localizar Invoice"));
    // The data source is registered under its name before Monta, because the grid's entry in the
    // table refers to it by that name.
    Tela.Construtor().Source(QStringLiteral("dsPesquisa"), &dsPesquisa);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    cbOrigem = b.Get<ui::ComboBox>(QStringLiteral("cbOrigem"));
    cbCampo = b.Get<ui::ComboBox>(QStringLiteral("cbCampo"));
    edtConteudo = b.Get<ui::Edit>(QStringLiteral("edtConteudo"));
    DbtvPesquisa = b.Get<ui::DBGrid>(QStringLiteral("DbtvPesquisa"));
    cbAcao = b.Get<ui::ComboBox>(QStringLiteral("cbAcao"));
    B_Confirma = b.Get<ui::SpeedButton>(QStringLiteral("B_Confirma"));
    B_Localiza = b.Get<ui::SpeedButton>(QStringLiteral("B_Localiza"));
    // The fixed-list style allows no free typing, so the text of each box is one of its items or
    // empty.
    for (ui::ComboBox* c : {cbOrigem, cbCampo, cbAcao}) c->SetStyle(ui::ComboStyle::DropDownList);
    DbtvPesquisa->SetDataSource(&dsPesquisa);
    DbtvPesquisa->SetRowSelect(true);
    cbOrigem->OnEnter = [this](QObject*) { cbOrigemEnter(); };
    cbOrigem->OnExit = [this](QObject*) { cbOrigemExit(); };
    edtConteudo->OnChange = [this](QObject*) { edtConteudoChange(); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    B_Confirma->OnClick = [this](QObject* s) { B_ConfirmaClick(s); };
    // A double click on a row confirms it, with the same checks as the button.
    DbtvPesquisa->OnDblClick = [this](QObject* s) { B_ConfirmaClick(s); };
    OnClose = [this](QObject*, ui::CloseAction&) { FormClose(); };
    Tela.Conclui();
    LePreferencia();
    // Both start equal to the source about to be loaded, so merely passing through the box does
    // not run the query again.
    vOrigemVelha = vOrigemNova = cbOrigem->Text();
    CarregaPesquisa();
    Created();
}

// dsPesquisa is a member and is destroyed before the base form, so the grid is taken off it first
// and does not keep a pointer to a dead source.
TF_OrdemVendaLocalizaInvoice::~TF_OrdemVendaLocalizaInvoice() { DbtvPesquisa->SetDataSource(nullptr); }

// A missing or unknown preference is the invoice; the settings' own failures
// leave that default.
void TF_OrdemVendaLocalizaInvoice::LePreferencia() {
    QSettings s = Preferencias();
    // The default is written on first use, so the read below finds a value.
    if (!s.contains(ChavePreferencia())) s.setValue(ChavePreferencia(), Aspas(QStringLiteral("INVOICE")));
    const QString guardada = s.value(ChavePreferencia()).toString();
    int i = 1;
    // The comparison includes the quotes: only "INVOICE" with its quotes matches Invoice. If
    // nothing matches, i keeps its starting value 1, which is the invoice.
    for (int o = 0; o < Origens().size(); ++o)
        if (guardada == Aspas(Origens().at(o))) i = o;
    cbOrigem->SetItemIndex(i);
    cbAcao->SetItemIndex(i);
}

void TF_OrdemVendaLocalizaInvoice::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // The form opens with the focus on the column box, past cbOrigem, since the list for the
    // remembered source is already loaded.
    cbCampo->SetFocus();
}

// Remembers the source on entry so that the exit can tell whether it changed. Going from INVOICE
// to CONTAINER, with any stops between, costs one reload, made when the box is left.
void TF_OrdemVendaLocalizaInvoice::cbOrigemEnter() { vOrigemVelha = cbOrigem->Text(); }

void TF_OrdemVendaLocalizaInvoice::cbOrigemExit() {
    vOrigemNova = cbOrigem->Text();
    if (vOrigemNova != vOrigemVelha) CarregaPesquisa();
}

// Runs the chosen source and rebuilds everything that depends on its columns: hidden keys, grid
// and column box. It is called once from the constructor and then whenever the source changes.
void TF_OrdemVendaLocalizaInvoice::CarregaPesquisa() {
    db::Query* fontes[] = {Q_OrdemVenda.get(), Q_Invoice.get(), Q_Container.get()};
    // An empty selection has index -1 and is raised to 0, so the array is not read outside its
    // three entries.
    const int origem = std::clamp(cbOrigem->ItemIndex(), 0, 2);
    Q_Pesquisa->Close();
    // The text must be set before the parameters, since these belong to the statement now in the
    // query. All three sources use the same two names, so no case by source is needed.
    Q_Pesquisa->SQL().SetText(fontes[origem]->SQL().Text());
    Q_Pesquisa->ParamByName(QStringLiteral("Situacao")).SetAsString(situacao_);
    Q_Pesquisa->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa_);
    Q_Pesquisa->Open();
    QStringList campos;
    for (int i = 0; i < Q_Pesquisa->FieldCount(); ++i) {
        db::Field* f = &Q_Pesquisa->Fields(i);
        // Hiding affects only the grid. The keys stay in the result, where B_ConfirmaClick looks
        // for them and LocalizaInvoice reads them.
        if (Chave(f->FieldName()))
            f->SetVisible(false);
        else
            campos << f->FieldName();
    }
    // Visibility was changed after the query opened, so the grid is told to build its columns
    // again.
    DbtvPesquisa->ColumnsChanged();
    // The items are the field names themselves, which is why the text of cbCampo can be given
    // straight to Locate.
    cbCampo->SetItems(campos);
    if (!campos.isEmpty()) cbCampo->SetItemIndex(0);
}

// Searches on every change of the text. The empty test matters: without it, clearing the box would
// bring up the warning in B_LocalizaClick.
void TF_OrdemVendaLocalizaInvoice::edtConteudoChange() {
    if (!edtConteudo->Text().trimmed().isEmpty()) B_Localiza->Click();
}

void TF_OrdemVendaLocalizaInvoice::B_LocalizaClick(QObject*) {
    const QString conteudo = edtConteudo->Text().trimmed();
    if (cbOrigem->Text().isEmpty() || cbCampo->Text().isEmpty() || conteudo.isEmpty()) {
        Advertencia(QStringLiteral("Informe a Origem, Campo, Operador e conteúdo a ser buscado!"));
        // Abort ends the click without a second message.
        throw Abort();
    }
    if (!Q_Pesquisa->Active() || Q_Pesquisa->IsEmpty()) return;
    try {
        // Case is ignored and the beginning of a value is enough, so typing "mar" can stop at
        // "Maria". Locate moves the cursor and does not filter, so the other rows stay in the
        // grid.
        Q_Pesquisa->Locate(cbCampo->Text(), db::Value(conteudo), {.caseInsensitive = true, .partialKey = true});
    } catch (const std::exception&) {
        // A column that cannot be compared with the text finds nothing.
    }
}

// Closes with yes only if the row can open the chosen screen. An empty result closes with no, and
// LocalizaInvoice then does nothing.
void TF_OrdemVendaLocalizaInvoice::B_ConfirmaClick(QObject*) {
    if (!Q_Pesquisa->Active() || Q_Pesquisa->IsEmpty()) {
        SetModalResult(ui::mrNo);
        return;
    }
    static const struct {
        const char* chave;
        const char* mensagem;
    } exigidas[] = {
        {"ID_ORDEM_VENDA", "Não foi encontrado a referência para a Ordem de Venda com a \"Origem\" escolhida.\r"
                           "Dê preferência a \"Origem\" Ordem de Venda!"},
        {"ID_INVOICE", "Não foi encontrado a referência para a Invoice com a \"Origem\" escolhida.\r"
                       "Dê preferência a \"Origem\" Invoice!"},
        {"ID_CONTAINER", "Não foi encontrado a referência para o Container com a \"Origem\" escolhida.\r"
                         "Dê preferência a \"Origem\" Container!"},
    };
    // The entries follow the order of the action box: 0 order, 1 invoice, 2 container.
    const auto& e = exigidas[std::clamp(cbAcao->ItemIndex(), 0, 2)];
    // The test is for the column, not for its value. An invoice source with the container action
    // has no ID_CONTAINER, so the user is warned and the form stays open to choose another source;
    // the container source passes for all three.
    if (!Q_Pesquisa->FindField(QString::fromLatin1(e.chave))) {
        Advertencia(QString::fromUtf8(e.mensagem));
        throw Abort();
    }
    SetModalResult(ui::mrYes);
}

void TF_OrdemVendaLocalizaInvoice::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

// Saves the screen chosen in cbAcao rather than the source searched, on every way of closing. Next
// time both boxes start there: an order found through Container but opened as Ordem Venda brings
// back ORDEM VENDA in both. An index other than 0 or 2 is stored as the invoice.
void TF_OrdemVendaLocalizaInvoice::FormClose() {
    const int acao = cbAcao->ItemIndex();
    const QString origem = acao == 0 ? Origens().at(0) : acao == 2 ? Origens().at(2) : Origens().at(1);
    Preferencias().setValue(ChavePreferencia(), Aspas(origem));
}

namespace {

using U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// Column captions such as "Cód. Empresa OV" have accents, so the name is decoded as UTF-8; as
// Latin-1 it would not match the field.
db::Value Linha(db::Query& q, const char* campo) { return q.FieldByName(QString::fromUtf8(campo)).Value(); }

// The chosen order as the list's current row, so the record form and its sub-forms
// read that order; the list searches again when the order is not among its rows.
bool OrdemNaLista(TF_OrdemVendaExportacao& lista, const db::Value& ordem) {
    // Locate does the real work here: besides answering, it leaves the list's cursor on the order.
    // False means that even the fresh search does not show it, and the caller then opens nothing.
    db::Query& l = *lista.MainTable;
    const db::LocateOptions sem{.caseInsensitive = true};
    if (l.Active() && l.Locate(QStringLiteral("ID_ORDEM_VENDA"), ordem, sem)) return true;
    lista.B_LocalizaClick(nullptr);
    return l.Active() && l.Locate(QStringLiteral("ID_ORDEM_VENDA"), ordem, sem);
}

// Loads the order form's queries for the chosen invoice and opens its editing form on them,
// without showing the order form itself. LocalizaInvoice must already have set MainTable.
void AbreInvoice(TF_OrdemVendaExportacao& lista, db::Query& escolha) {
    TF_OrdemVendaExportacaoDetalhe& ordem = *lista.F_OrdemVendaExportacaoDetalhe;
    auto* invoice = dynamic_cast<C_DetailGrid5::TF_DetailGrid5*>(ordem.F_OrdemVendaExportacaoDetalheInvoice);
    // dynamic_cast also gives null for a null pointer, so this covers a sub-form that does not
    // exist as well as one of another type.
    if (!invoice) return;
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem.Q_ParametroExportacao, {{"codigo_empresa", Linha(escolha, "Cód. Empresa OV")}});
    // A company without an export parameter row counts as 0 for the FOB base, so the invoice query
    // gets a defined value instead of null.
    const db::Value fob = ordem.Q_ParametroExportacao->IsEmpty()
                              ? db::Value(0)
                              : Linha(*ordem.Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB");
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem.Q_Invoice, {{"id_ordem_venda", Linha(escolha, "ID_ORDEM_VENDA")},
                                                             {"id_invoice", Linha(escolha, "ID_INVOICE")},
                                                             {"utiliza_valor_base_fob", fob}});
    // Only the found record is to be edited, so new records are blocked for this visit. The
    // sub-form belongs to the order form and is used again later, which is why the button must
    // come back.
    invoice->B_Novo->SetEnabled(false);
    // The destructor enables the button on every way out, including an exception from
    // AlteraRegistro.
    struct Reativa {
        ui::Control* novo;
        ~Reativa() { novo->SetEnabled(true); }
    } reativa{invoice->B_Novo};
    invoice->AlteraRegistro(*ordem.Q_Invoice);
}

// Works like AbreInvoice, but loads the containers and their products for the whole order, and
// passes a null id_invoice where that one passes the chosen invoice.
void AbreContainer(TF_OrdemVendaExportacao& lista, db::Query& escolha) {
    TF_OrdemVendaExportacaoDetalhe& ordem = *lista.F_OrdemVendaExportacaoDetalhe;
    auto* container = dynamic_cast<C_DetailGrid5::TF_DetailGrid5*>(ordem.F_OrdemVendaExportacaoDetalheContainer);
    if (!container) return;
    const db::Value idOrdem = Linha(escolha, "ID_ORDEM_VENDA");
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem.Q_ParametroExportacao, {{"codigo_empresa", Linha(escolha, "Cód. Empresa OV")}});
    const db::Value fob = ordem.Q_ParametroExportacao->IsEmpty()
                              ? db::Value(0)
                              : Linha(*ordem.Q_ParametroExportacao, "UTILIZA_VALOR_BASE_FOB");
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem.Q_Invoice, {{"id_ordem_venda", idOrdem}, {"id_invoice", db::Value()},
                                                             {"utiliza_valor_base_fob", fob}});
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem.Q_Container, {{"id_ordem_venda", idOrdem}});
    U_OrdemVendaExportacaoDetalhe::Reabre(*ordem.Q_ContainerProduto, {{"id_ordem_venda", idOrdem}});
    if (!ordem.Q_Container->IsEmpty()) {
        try {
            // Q_Container is opened by order and not by container, so the cursor has to be moved
            // to the chosen one before AlteraRegistro takes the query.
            ordem.Q_Container->Locate(QStringLiteral("ID_CONTAINER"), Linha(escolha, "ID_CONTAINER"));
        } catch (const std::exception&) {
        }
    }
    container->B_Novo->SetEnabled(false);
    struct Reativa {
        ui::Control* novo;
        ~Reativa() { novo->SetEnabled(true); }
    } reativa{container->B_Novo};
    container->AlteraRegistro(*ordem.Q_Container);
}

}  // namespace

// Carries the list's company and situation into the search, waits for a confirmed row and opens
// what was asked. The order list comes first in each case, because the record form and its
// sub-forms read the order from the list's current row.
void LocalizaInvoice(TF_OrdemVendaExportacao& lista) {
    // The codes are those the queries compare with :Situacao: A for open, F for closed, and AB
    // when neither button is checked.
    const QString situacao = lista.rbAbertas->Checked() ? QStringLiteral("A")
                             : lista.rbFechadas->Checked() ? QStringLiteral("F")
                                                           : QStringLiteral("AB");
    // The list owns the form, so the form could be destroyed along with it; the QPointer then
    // turns null and Libera does not free it a second time.
    QPointer<TF_OrdemVendaLocalizaInvoice> localizador =
        new TF_OrdemVendaLocalizaInvoice(&lista, lista.EmpresaSelecionada(), situacao);
    // Frees the form on each return and on exceptions. It has to happen at the end of the function
    // and not right after ShowModal, because escolha is a query of that form and is still read
    // while the chosen screen is being opened.
    struct Libera {
        QPointer<TF_OrdemVendaLocalizaInvoice>& f;
        ~Libera() {
            if (f) f->Free();
        }
    } libera{localizador};
    if (localizador->ShowModal() != ui::mrYes) return;
    db::Query& escolha = *localizador->Q_Pesquisa;
    const QString acao = localizador->cbAcao->Text().toUpper();
    if (!OrdemNaLista(lista, Linha(escolha, "ID_ORDEM_VENDA"))) return;
    // The invoice and container forms read the order through the record form.
    lista.F_OrdemVendaExportacaoDetalhe->MainTable = &*lista.MainTable;
    if (acao == u"ORDEM VENDA") {
        // The button works on the list's current row, which OrdemNaLista has just placed on the
        // chosen order.
        lista.B_Altera->Click();
    } else if (acao == u"INVOICE") {
        AbreInvoice(lista, escolha);
    } else if (acao == u"CONTAINER") {
        AbreContainer(lista, escolha);
    }
}

}  // namespace U_OrdemVendaLocalizaInvoice
