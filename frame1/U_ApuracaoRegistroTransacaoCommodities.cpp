/*
 * Prepares an export file of commodity transactions and a checking report for one company and
 * period, from the form that asks for them. Both commands pass through the same checks, then part:
 * viewing opens one report query, while exporting validates the data and writes the records. The
 * SQL texts are joined from shared fragments, so an order is in the file's period by the same test
 * as in the report's. The company box and qryEmpresa share one position, from which later queries
 * take the company. The order query drives the product query: its current row supplies the order
 * number, so it has to be open and positioned first.
 */
#include "frame1/U_ApuracaoRegistroTransacaoCommodities.h"

#include <QAction>
#include <QLayout>
#include <QProgressBar>
#include <QThread>

#include "frame1/U_ArquivoRTC.h"
#include "frame1/U_RelatorioConferenciaRTC.h"
#include "frame1/Ventrel.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_PreviewXE.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"

namespace U_ApuracaoRegistroTransacaoCommodities {

// A QPointer turns null by itself when the form is deleted, so code that tests it does not meet a
// dangling pointer.
QPointer<TF_ApuracaoRegistroTransacaoCommodities> F_ApuracaoRegistroTransacaoCommodities;

namespace {

// The chain from an export sales order to its active electronic invoices, its
// client's entity and country, shared by the register's queries and the report.
const QString kTabelas = QStringLiteral(
    "  from tarvo_ven.ordem_venda o, tarvo_ven.invoice i, tarvo_ven.container c, tarvo_ven.pedido p,\n"
    "       tarvo_mat.nota_saida n, tarvo_nfe.nota_fiscal nfe, tarvo_fin.cliente cl, tarvo_ven.entidade e,\n"
    "       tarvo_fis.pais pa");
// Holds the statement's one "where", so whatever is appended after it has to start with "and". The
// joins repeat an order for each container and invoice it has, which is why the statements built
// on it group their rows.
const QString kLigacoes = QStringLiteral(
    " where i.id_ordem_venda = o.id_ordem_venda\n"
    "   and c.id_invoice = i.id_invoice\n"
    "   and c.sequencial_pedido = p.sequencial_pedido\n"
    "   and n.sequencial_pedido = p.sequencial_pedido\n"
    "   and nfe.id_nota_fiscal = n.id_nota_fiscal\n"
    "   and o.codigo_cliente = cl.codigo_cliente\n"
    "   and e.id_entidade = cl.id_entidade\n"
    "   and e.id_pais = pa.id_pais");
// The product lines' tables and links, added to the chain above.
const QString kTabelasItens = QStringLiteral(
    ", tarvo_ven.ordem_venda_item ovi, tarvo_ven.produto pr, tarvo_fis.classificacao_fiscal cf,\n"
    "       tarvo_fin.indice idc, tarvo_ven.incoterms ict");
// Follows kLigacoes directly and continues its "where". It needs kTabelasItens in the "from" part,
// since it names the aliases ovi, pr, cf, idc and ict.
const QString kLigacoesItens = QStringLiteral(
    "   and ovi.id_ordem_venda = o.id_ordem_venda\n"
    "   and ovi.sequencial_produto = pr.sequencial_produto\n"
    "   and pr.id_classificacao_fiscal = cf.id_classificacao_fiscal\n"
    "   and o.codigo_moeda = idc.codigo_indice\n"
    "   and o.id_incoterms = ict.id_incoterms");
// Limits the invoices before grouping, so the minimums taken over nfe ignore other companies'
// invoices and those whose situation is not 'A'.
const QString kPeriodo = QStringLiteral(
    "   and nfe.codigo_empresa = :codigo_empresa\n"
    "   and nfe.situacao = 'A'");
// Tests the earliest issue date of the group, not each invoice. An order invoiced on 28 January
// and 5 February belongs to January: a February search lets it through kCandidatas because of the
// second invoice, but the minimum, 28 January, fails here. An order is therefore not reported
// again in a later month.
const QString kNoPeriodo = QStringLiteral("having min(nfe.data_emissao) between :data_inicial and :data_final");
// The orders with an active electronic invoice in the period: every order whose
// earliest one falls in it is among them, so the grouping above reads only their
// invoices (on the issue-date index) instead of the company's whole history.
const QString kCandidatas = QStringLiteral(
    "   and o.id_ordem_venda in (select i2.id_ordem_venda\n"
    "                              from tarvo_ven.invoice i2, tarvo_ven.container c2, tarvo_mat.nota_saida n2,\n"
    "                                   tarvo_nfe.nota_fiscal f2\n"
    "                             where c2.id_invoice = i2.id_invoice\n"
    "                               and n2.sequencial_pedido = c2.sequencial_pedido\n"
    "                               and f2.id_nota_fiscal = n2.id_nota_fiscal\n"
    "                               and f2.codigo_empresa = :codigo_empresa\n"
    "                               and f2.situacao = 'A'\n"
    "                               and f2.data_emissao between :data_inicial and :data_final)");

// A text column with CR and LF each made a blank: a record is one line.
QString UmaLinha(const QString& coluna) {
    // The argument is pasted in as an SQL expression, so it has to be a column or expression
    // written in the code. A CR LF pair becomes two blanks, not one.
    return QStringLiteral("replace(replace(%1, chr(13), ' '), chr(10), ' ')").arg(coluna);
}

// Lists the companies that have export parameters and that the permission function grants. The
// inner join drops a company without a parameter row, so it does not appear in the box at all.
QString SqlEmpresa() {
    // The mask '09' pads to two digits and keeps a leading blank for the sign, so company 5 reads
    // "( 05) " followed by its name. The bare name stays available as desc_empresa_faturamento,
    // and utiliza_arquivo_rtc is the switch that ChecagensComuns reads.
    return QStringLiteral(
        "select e.codigo_empresa, e.uf,\n"
        "       '('||to_char(e.codigo_empresa,'09')||') '||e.razao_social razao_social,\n"
        "       e.razao_social desc_empresa_faturamento, e.nome_fantasia, e.cgc, p.utiliza_arquivo_rtc\n"
        "  from tarvo_fis.empresa e, tarvo_ven.parametro_exportacao p\n"
        " where p.codigo_empresa = e.codigo_empresa\n"
        "   and tarvo.permissao_empresa(e.codigo_empresa) = 1\n"
        " order by razao_social");
}

// Supplies both the first record's company number and the file name proposed in the save dialog.
QString Sql1000() {
    // The name takes its month from the initial date alone: a period starting on 15 March 2024
    // gives "202403", a blank, the company number and ".TXT". The parameter has to be bound as a
    // date for the YYYYMM mask to apply.
    return QStringLiteral(
        "select 1000 registro, tarvo.so_numero(e.cgc) CNPJ,\n"
        "       to_char(:data_inicial,'YYYYMM')||' '||tarvo.so_numero(e.cgc)||'.TXT' NOME_ARQUIVO\n"
        "  from tarvo_fis.empresa e\n"
        " where e.codigo_empresa = :codigo_empresa");
}

// Returns one row per order, carrying the fields of both record 2000 and record 3000. The extra
// columns at the end are not written to the file: they feed the validation messages and the
// product query.
QString Sql2000_3000() {
    // The signature date falls back to the creation date, and the start of validity to the
    // earliest invoice's issue date. Without a final date the term flag is 'N' and the end date
    // empty; with one, 31 December 2024 gives 'S' and 31122024. The arguments fill this first
    // literal alone, before the fragments are joined on.
    return QStringLiteral(
               "select 2000 registro, 1 TipoNovoRepactuacao, o.numero_referencia_frigorifico contrato,\n"
               "       '' recibo_rt_original, 2 tipo_contrato,\n"
               "       to_char(NVL(O.DATA_ASSINATURA,O.DATA_CRIACAO),'DDMMYYYY') data_assintatura,\n"
               "       to_char(NVL(O.DATA_VIGENCIA_INICIAL,min(nfe.data_emissao)),'DDMMYYYY') data_inicio_vigencia,\n"
               "       decode(O.DATA_VIGENCIA_FINAL, null, 'N', 'S') prazo_determinado,\n"
               "       decode(O.DATA_VIGENCIA_FINAL, null, '', to_char(O.DATA_VIGENCIA_FINAL,'DDMMYYYY')) data_terminoVigencia,\n"
               "       3000 registro_3000, %1 nome_contraparte, nvl(e.inscricao_municipal,0) NIF,\n"
               "       %2 correio_eletronico, pa.codigo_siscomex contraparte_pais_codigo,\n"
               "       e.codigo_entidade, pa.codigo_pais, pa.descricao descricao_pais, o.id_ordem_venda\n")
               .arg(UmaLinha(QStringLiteral("e.nome")), UmaLinha(QStringLiteral("e.e_mail"))) +
           kTabelas + u'\n' + kLigacoes + u'\n' + kPeriodo + u'\n' + kCandidatas +
           QStringLiteral(
               "\n group by o.id_ordem_venda, o.numero_referencia_frigorifico, o.data_assinatura, o.data_criacao,\n"
               "          o.data_vigencia_inicial, o.data_vigencia_final, e.nome, e.inscricao_municipal, e.e_mail,\n"
               "          pa.codigo_siscomex, e.codigo_entidade, pa.codigo_pais, pa.descricao\n") +
           kNoPeriodo;
}

// Returns the product lines of a single order, the one bound to :id_ordem_venda. The grouping
// folds together the rows that several invoices of the order would otherwise repeat.
QString Sql4000() {
    // Numbers leave the database as text with a decimal comma: 1234.5 becomes "1234,5000" as a
    // quantity and "1234,50" as a unit value. The masks leave room for seven and nine integer
    // digits. The point in the mask does not depend on the session's settings, so the replace
    // finds it. Free-text columns go through UmaLinha because users may have typed line breaks in
    // them.
    return QStringLiteral(
               "select 4000 registro, cf.codigo_ncm, %1 descricao_produto,\n"
               "       replace(to_char(ovi.quantidade,'FM9999999.0000'),'.',',') quantidade,\n"
               "       pr.codigo_unidade_medida, 1 data_preco_fix_ref,\n"
               "       to_char(min(nfe.data_emissao),'ddmmyyyy') data_fixa, '' data_referencial,\n"
               "       replace(to_char(ovi.valor_unitario,'FM999999999.00'),'.',',') valor_unitario,\n"
               "       '' criterio_preco, idc.codigo_moeda moeda_comercializacao, ict.codigo_incoterms incoterms,\n"
               "       %2 ajuste_preco_cotacao, nvl(o.rtc_rocorlongopz,'N') recor_longo_prazo,\n"
               "       %3 descr_atualizacao_longo_prazo, %4 outras_informacoes, %5 fonte_preco,\n"
               "       idc.codigo_indice||' - '||idc.descricao moeda\n")
               .arg(UmaLinha(QStringLiteral("pr.descricao")), UmaLinha(QStringLiteral("o.rtc_ajusteprecocotacao")),
                    UmaLinha(QStringLiteral("o.rtc_descratualizlp")), UmaLinha(QStringLiteral("o.rtc_outrasinformacoes")),
                    UmaLinha(QStringLiteral("o.rtc_fontecomposicaopreco"))) +
           kTabelas + kTabelasItens + u'\n' + kLigacoes + u'\n' + kLigacoesItens +
           QStringLiteral(
               "\n   and ovi.id_ordem_venda = :id_ordem_venda\n"
               " group by cf.codigo_ncm, pr.descricao, ovi.quantidade, pr.codigo_unidade_medida, ovi.valor_unitario,\n"
               "          idc.codigo_moeda, idc.codigo_indice, idc.descricao, ict.codigo_incoterms,\n"
               "          o.rtc_ajusteprecocotacao, o.rtc_rocorlongopz, o.rtc_descratualizlp,\n"
               "          o.rtc_outrasinformacoes, o.rtc_fontecomposicaopreco");
}

// One row per product line of the period's orders; the order's own columns only
// on its first line.
QString SqlRelatorio() {
    // The inner query numbers each order's lines and the outer one blanks the repeated order
    // columns where linha is not 1. Product codes are compared as numbers, so 20 comes before 100;
    // a code that is not numeric makes to_number fail. The outer ordering ends on the same product
    // key, which puts the line carrying the order's data first in its group.
    return QStringLiteral(
               "select codigo_empresa, razao_social, codigo_entidade, nome_cliente, nif, id_ordem_venda,\n"
               "       decode(linha, 1, data_contrato) data_contrato, decode(linha, 1, numero_contrato) numero_contrato,\n"
               "       codigo_indice, descricao_moeda, decode(linha, 1, codigo_moeda) codigo_moeda,\n"
               "       decode(linha, 1, codigo_incoterms) codigo_incoterms, codigo_pais,\n"
               "       decode(linha, 1, nome_pais) nome_pais, codigo_siscomex,\n"
               "       decode(linha, 1, data_faturamento) data_faturamento, decode(linha, 1, especie_nfe) especie_nfe,\n"
               "       decode(linha, 1, numero_nota_fiscal) numero_nota_fiscal, decode(linha, 1, serie) serie, chave_acesso,\n"
               "       codigo_produto, descricao_produto, codigo_ncm, quantidade, codigo_unidade_medida,\n"
               "       valor_unitario, valor_total, usuario, linha\n"
               "  from (select ep.codigo_empresa, ep.razao_social, e.codigo_entidade, e.nome nome_cliente,\n"
               "               e.inscricao_municipal nif, o.id_ordem_venda,\n"
               "               nvl(o.data_assinatura,o.data_criacao) data_contrato, o.numero_referencia_frigorifico numero_contrato,\n"
               "               idc.codigo_indice, idc.descricao descricao_moeda, idc.codigo_moeda, ict.codigo_incoterms,\n"
               "               pa.codigo_pais, pa.descricao nome_pais, pa.codigo_siscomex,\n"
               "               min(nfe.data_emissao) data_faturamento, min(nfe.especie) especie_nfe,\n"
               "               min(nfe.numero_documento) numero_nota_fiscal, min(nfe.serie) serie,\n"
               "               min(nfe.chave_acesso) chave_acesso, pr.codigo_produto, pr.descricao descricao_produto,\n"
               "               cf.codigo_ncm, ovi.quantidade, pr.codigo_unidade_medida, ovi.valor_unitario,\n"
               "               ovi.quantidade * ovi.valor_unitario valor_total, user usuario,\n"
               "               row_number() over (partition by o.id_ordem_venda order by e.nome, min(nfe.numero_documento),\n"
               "                   o.numero_referencia_frigorifico, o.id_ordem_venda, to_number(pr.codigo_produto)) linha,\n"
               "               min(nfe.numero_documento) ordem_nota, o.numero_referencia_frigorifico ordem_contrato,\n"
               "               to_number(pr.codigo_produto) ordem_produto\n") +
           kTabelas + kTabelasItens + QStringLiteral(", tarvo_fis.empresa ep\n") + kLigacoes + u'\n' + kLigacoesItens +
           QStringLiteral("\n   and o.codigo_empresa = ep.codigo_empresa\n") + kPeriodo + u'\n' + kCandidatas +
           QStringLiteral(
               "\n         group by ep.codigo_empresa, ep.razao_social, e.codigo_entidade, e.nome, e.inscricao_municipal,\n"
               "                  o.id_ordem_venda, o.data_assinatura, o.data_criacao, o.numero_referencia_frigorifico,\n"
               "                  idc.codigo_indice, idc.descricao, idc.codigo_moeda, ict.codigo_incoterms,\n"
               "                  pa.codigo_pais, pa.descricao, pa.codigo_siscomex, ovi.id_ordem_venda_item,\n"
               "                  pr.codigo_produto, pr.descricao, cf.codigo_ncm, ovi.quantidade,\n"
               "                  pr.codigo_unidade_medida, ovi.valor_unitario\n         ") +
           kNoPeriodo +
           QStringLiteral(
               ")\n order by nome_cliente, ordem_nota, ordem_contrato, id_ordem_venda, ordem_produto");
}

// The form: the company, the period and the file on the body, the commands on
// the tool bar, the progress panel (hidden until an export runs).
const ui::FormTable& Componentes() {
    // Built on the first call and reused afterwards. The constructor fetches the controls by these
    // names, so a name changed here has to change there too.
    static const ui::FormTable t = {
        {.name = "DBLookupComboBox1", .kind = ui::Kind::ComboBox, .caption = "Empresa", .width = 50},
        {.name = "pnlPeriodo", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "lblPeriodo", .kind = ui::Kind::Label, .parent = "pnlPeriodo", .caption = "Período"},
        {.name = "cxDataInicial", .kind = ui::Kind::DateEdit, .parent = "pnlPeriodo", .width = 11},
        {.name = "cxDataFinal", .kind = ui::Kind::DateEdit, .parent = "pnlPeriodo", .caption = "a", .width = 11},
        {.name = "cxbtneditSalvar", .kind = ui::Kind::Edit, .caption = "Salvar em", .width = 50},
        {.name = "pnlGerandoArquivo", .kind = ui::Kind::Panel, .width = 40},
        Telas::Botao("btnVisualizar", "&Visualizar", QStringLiteral("Imprimir os dados da consulta")),
        Telas::Botao("btnExportar", "&Exportar", QStringLiteral("Imprimir os dados da consulta")),
        Telas::Botao("btnSair", "&Sair", QStringLiteral("Fechar a janela")),
    };
    // Returning a reference is fine because the table is static and outlives the call.
    return t;
}

const QString kPeriodoInvalido = QStringLiteral("Periodo não preenchido corretamente!");
const QString kPeriodoInvertido = QStringLiteral("Data final não pode ser maior que a data inicial!");

// Shows the message and nothing more; stopping the operation is left to the caller, by SilentAbort
// or by returning false.
void Aviso(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

// A date edit holds a usable date only when it is filled and after day 0.
bool DataPreenchida(const ui::DateEdit& edit) {
    // Day 0 itself counts as unfilled: 30 December 1899 is refused, while 31 December 1899 would
    // pass.
    const QDate data = edit.Date();
    return data.isValid() && data > QDate(1899, 12, 30);
}

}  // namespace

namespace {

// Used by the constructor's initialisers, so a missing library stops the form's creation before
// any control is built.
db::Database& Conexao() {
    if (!U_Global_Library::Global_Library)
        throw std::runtime_error("Global_Library does not exist: the library is not started");
    // A reference to the library's own connection: the form shares it and does not own it.
    return U_Global_Library::Global_Library->DBXConnection;
}

// The columns of each record, in the order the register defines them.
const QStringList k2000 = {"registro", "TipoNovoRepactuacao", "contrato", "recibo_rt_original", "tipo_contrato",
                           "data_assintatura", "data_inicio_vigencia", "prazo_determinado", "data_terminoVigencia"};
// Read from the same row as record 2000, hence the alias registro_3000 beside registro. The names
// in these lists have to match the query aliases letter for letter, odd spellings such as
// data_assintatura included.
const QStringList k3000 = {"registro_3000", "nome_contraparte", "NIF", "correio_eletronico", "contraparte_pais_codigo"};
// Here "registro" is Q_4000's own column. Columns the query selects as empty, such as
// data_referencial and criterio_preco, are still listed so that the later fields keep their
// positions.
const QStringList k4000 = {"registro", "codigo_ncm", "descricao_produto", "quantidade", "codigo_unidade_medida",
                           "data_preco_fix_ref", "data_fixa", "data_referencial", "valor_unitario", "criterio_preco",
                           "moeda_comercializacao", "incoterms", "ajuste_preco_cotacao", "recor_longo_prazo",
                           "descr_atualizacao_longo_prazo", "outras_informacoes", "fonte_preco"};

// The current row's fields as the dataset renders them.
QStringList Campos(const db::DataSet& dados, const QStringList& colunas) {
    QStringList campos;
    campos.reserve(colunas.size());
    // The list's order, not the query's, decides the order of the fields in the record.
    for (const QString& coluna : colunas) campos << dados.FieldByName(coluna).AsString();
    return campos;
}

// A column of the current row; empty on an empty dataset (the first order of a
// period without orders).
QString Coluna(const db::DataSet& dados, const QString& coluna) {
    return dados.IsEmpty() ? QString() : dados.FieldByName(coluna).AsString();
}

// Opens a dataset and reads it to the end, so that its row count is known.
void AbreInteiro(db::Query& query) {
    query.Open();
    // Going to the last row makes the dataset fetch everything; returning to the first lets
    // callers start their loops without positioning it themselves, as those over Q_4000 do.
    query.Last();
    query.First();
}

// The default for the replaceable Pausa. Pending events are handled before the sleep, because the
// thread that paints the window is blocked during it.
void PausaPadrao(int milissegundos) {
    ui::Application::ProcessMessages();
    QThread::msleep(static_cast<unsigned long>(milissegundos));
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order written here,
// so Q_Relatorio has to be declared before Relatorio, which receives it.
TF_ApuracaoRegistroTransacaoCommodities::TF_ApuracaoRegistroTransacaoCommodities(QObject* owner)
    : TCF_Global_FormXE(owner, "TF_ApuracaoRegistroTransacaoCommodities"),
      qryEmpresa(Conexao(), QStringLiteral("qryEmpresa")),
      Q_1000(Conexao(), QStringLiteral("Q_1000")),
      Q_2000_3000(Conexao(), QStringLiteral("Q_2000_3000")),
      Q_4000(Conexao(), QStringLiteral("Q_4000")),
      Q_Relatorio(Conexao(), QStringLiteral("Q_Relatorio")),
      Relatorio(std::make_unique<U_RelatorioConferenciaRTC::TRelatorioConferencia>(Q_Relatorio)),
      Pausa(PausaPadrao) {
    setObjectName(QStringLiteral("F_ApuracaoRegistroTransacaoCommodities"));
    // The texts are only assigned here. FormShow opens the company list, and the other queries
    // open once their parameters are bound.
    qryEmpresa.SQL().SetText(SqlEmpresa());
    Q_1000.SQL().SetText(Sql1000());
    Q_2000_3000.SQL().SetText(Sql2000_3000());
    Q_4000.SQL().SetText(Sql4000());
    Q_Relatorio.SQL().SetText(SqlRelatorio());

    Tela.Monta(Componentes());
    // Get finds controls by name, so it has to come after Monta has created them.
    ui::FormBuilder& b = Tela.Construtor();
    DBLookupComboBox1 = b.Get<ui::ComboBox>(QStringLiteral("DBLookupComboBox1"));
    cxDataInicial = b.Get<ui::DateEdit>(QStringLiteral("cxDataInicial"));
    cxDataFinal = b.Get<ui::DateEdit>(QStringLiteral("cxDataFinal"));
    cxbtneditSalvar = b.Get<ui::Edit>(QStringLiteral("cxbtneditSalvar"));
    pnlGerandoArquivo = b.Get<ui::Panel>(QStringLiteral("pnlGerandoArquivo"));
    btnVisualizar = b.Get<ui::SpeedButton>(QStringLiteral("btnVisualizar"));
    btnExportar = b.Get<ui::SpeedButton>(QStringLiteral("btnExportar"));
    btnSair = b.Get<ui::SpeedButton>(QStringLiteral("btnSair"));
    SetCaption(QStringLiteral("Exportação Registro Transação Commodities (RTC)"));

    // What the table cannot say: the path edit's button, the progress bar at the
    // bottom, the save dialog.
    cxbtneditSalvarBotao = cxbtneditSalvar->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                                      QLineEdit::TrailingPosition);
    cxbtneditSalvarBotao->setObjectName(QStringLiteral("cxbtneditSalvarBotao"));
    // The edit is the connection's context object, so Qt drops the connection when the edit is
    // destroyed and the lambda is not run on a dead control.
    QObject::connect(cxbtneditSalvarBotao, &QAction::triggered, cxbtneditSalvar,
                     [this] { ui::Guard(cxbtneditSalvar, [this] { cxbtneditSalvarPropertiesButtonClick(cxbtneditSalvar); }); });
    ProgressBar1 = new QProgressBar(b.Body());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // Added after the table's controls, which places the bar below them; the body's layout has to
    // exist already, so this too follows Monta.
    b.Body()->layout()->addWidget(ProgressBar1);
    pnlGerandoArquivo->setVisible(false);
    SaveDialog1 = new ui::SaveDialog(this);
    SaveDialog1->Filter = QStringLiteral("*.txt|*.txt");
    SaveDialog1->DefaultExt = QStringLiteral("txt");

    // The heading texts are filled when printing starts, so they show the company and period as
    // they stand at that moment.
    RB_Relatorio().BeforePrint = [this] { RB_RelatorioBeforePrint(); };
    // Kept as a replaceable function, so the report can be shown some other way without changing
    // Visualiza.
    MostraRelatorio = [this](report::Report& relatorio) {
        auto* preview = new U_PreviewXE::TCF_PreviewXE(this);
        // Frees the preview form on leaving the scope, even when Execute throws.
        struct Libera {
            ui::Form* form;
            ~Libera() { form->Free(); }
        } libera{preview};
        preview->Execute(relatorio);
    };

    OnShow = [this](QObject* s) { FormShow(s); };
    // Keeps the dataset on the company shown in the box: choosing item 2 moves to row 3. An index
    // of -1 is ignored and leaves the row where it was, so EmpresaSelecionada tests the index as
    // well.
    DBLookupComboBox1->OnChange = [this](QObject*) {
        if (DBLookupComboBox1->ItemIndex() >= 0) qryEmpresa.SetRecNo(DBLookupComboBox1->ItemIndex() + 1);
    };
    // Both buttons share one handler, which tells them apart by the sender.
    btnVisualizar->OnClick = [this](QObject* s) { btnExportarClick(s); };
    btnExportar->OnClick = [this](QObject* s) { btnExportarClick(s); };
    btnSair->OnClick = [this](QObject* s) { btnSairClick(s); };
    // The closing steps of the construction, run once the controls, handlers and query texts are
    // in place.
    Tela.Conclui();
    Created();
}

// Defined here, where the report's header is included, because deleting the object behind a
// unique_ptr needs its complete type.
TF_ApuracaoRegistroTransacaoCommodities::~TF_ApuracaoRegistroTransacaoCommodities() = default;

// The report belongs to Relatorio, so the reference is good only as long as the form lives.
report::Report& TF_ApuracaoRegistroTransacaoCommodities::RB_Relatorio() { return Relatorio->RB_Relatorio; }

// Reopens the list at each showing, which brings in companies and switches changed meanwhile, then
// selects the current company. MostraEmpresas has to come before Locate, since it walks the
// dataset and clears the selection. When the company is not in the list, the box stays without a
// choice.
void TF_ApuracaoRegistroTransacaoCommodities::FormShow(QObject*) {
    qryEmpresa.Close();
    qryEmpresa.Open();
    MostraEmpresas();
    const db::Value atual = U_TARVO7::EmpresaAtual();
    if (qryEmpresa.Locate(QStringLiteral("CODIGO_EMPRESA"), atual)) DBLookupComboBox1->SetItemIndex(qryEmpresa.RecNo() - 1);
}

// The box lists qryEmpresa's rows in its order: item n is row n + 1.
void TF_ApuracaoRegistroTransacaoCommodities::MostraEmpresas() {
    QStringList nomes;
    for (qryEmpresa.First(); !qryEmpresa.Eof(); qryEmpresa.Next()) nomes << qryEmpresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    DBLookupComboBox1->SetItems(nomes);
    DBLookupComboBox1->SetItemIndex(-1);
    // The loop leaves the dataset at its end; this puts it back on a real row.
    qryEmpresa.First();
}

// Gives an empty value when nothing is chosen, although the dataset still stands on some row.
// Otherwise it reads the current row, relying on the box's OnChange to have moved it.
db::Value TF_ApuracaoRegistroTransacaoCommodities::EmpresaSelecionada() const {
    if (DBLookupComboBox1->ItemIndex() < 0 || qryEmpresa.IsEmpty()) return {};
    return qryEmpresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

// Callers carry on as if the period were good, so the checks rely on SilentAbort not returning.
void TF_ApuracaoRegistroTransacaoCommodities::ChecaPeriodo() {
    if (!DataPreenchida(*cxDataFinal) || !DataPreenchida(*cxDataInicial)) {
        Aviso(kPeriodoInvalido);
        SetActiveControl(cxDataInicial);
        SilentAbort();
    }
    // Equal dates pass, giving a period of one day; 2 March to 1 March is stopped.
    if (cxDataInicial->Date() > cxDataFinal->Date()) {
        Aviso(kPeriodoInvertido);
        SetActiveControl(cxDataInicial);
        SilentAbort();
    }
}

void TF_ApuracaoRegistroTransacaoCommodities::cxbtneditSalvarPropertiesButtonClick(QObject*) {
    // Cleared first, so a refused period or a cancelled dialog leaves no earlier path behind, and
    // an export then asks for one.
    cxbtneditSalvar->SetText(QString());
    ChecaPeriodo();
    AbreQ_1000();
    SaveDialog1->FileName = Q_1000.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    // The dialog's FileName holds the proposed name before Execute and the user's choice after it.
    if (SaveDialog1->Execute()) cxbtneditSalvar->SetText(SaveDialog1->FileName);
}

// Runs the checks both commands need, in order: the period, the path when exporting, and the
// company's switch. No query on orders is opened until they have passed.
void TF_ApuracaoRegistroTransacaoCommodities::ChecagensComuns(bool exportar) {
    // Leaving the date being typed takes its text.
    if (ActiveControl() == cxDataInicial) SetActiveControl(cxDataFinal);
    else if (ActiveControl() == cxDataFinal) SetActiveControl(cxDataInicial);
    // Has to follow the change of focus above, or a date still being typed would be judged by its
    // old value.
    ChecaPeriodo();
    // A path made of blanks counts as missing. Viewing writes no file and skips this check.
    if (exportar && cxbtneditSalvar->Text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("Diretório onde deve ser salvo o arquivo de exportação deve ser informado"));
        SetActiveControl(cxbtneditSalvar);
        SilentAbort();
    }
    // The switch of the company list's current row, which the box moves but does not
    // leave when nothing is chosen in it (an empty list reads as switched off).
    if (qryEmpresa.IsEmpty() || qryEmpresa.FieldByName(QStringLiteral("UTILIZA_ARQUIVO_RTC")).AsInteger() == 0) {
        Aviso(QStringLiteral("Atenção! Empresa não Parametrizada para Gerar arquivo RTC, Verifique nos parãmtros de "
                             "Exportação Aba Integração - Registro de Transações com Commodities"));
        SilentAbort();
    }
}

void TF_ApuracaoRegistroTransacaoCommodities::btnExportarClick(QObject* sender) {
    // Any sender other than the export button leads to the preview.
    const bool exportar = sender == btnExportar;
    ChecagensComuns(exportar);
    if (exportar) Exporta();
    else Visualiza();
}

void TF_ApuracaoRegistroTransacaoCommodities::btnSairClick(QObject*) { Close(); }

// Closes the query before binding, so that viewing again reads the rows for the new company and
// period.
void TF_ApuracaoRegistroTransacaoCommodities::Visualiza() {
    Q_Relatorio.Close();
    Q_Relatorio.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    Q_Relatorio.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(cxDataInicial->Date().startOfDay());
    Q_Relatorio.ParamByName(QStringLiteral("data_final")).SetAsDateTime(cxDataFinal->Date().startOfDay());
    Q_Relatorio.Open();
    RB_Relatorio().SetDevice(report::Device::Screen);
    MostraRelatorio(RB_Relatorio());
}

// Runs at each print, but looks for the logo once.
void TF_ApuracaoRegistroTransacaoCommodities::RB_RelatorioBeforePrint() {
    report::Element* logo = Relatorio->ppImage1;
    if (!logoCarregado_ && logo->Visible()) {
        // Set before the attempt, so a company without a logo, or a load that throws, is not tried
        // again on later prints.
        logoCarregado_ = true;
        if (const auto imagem = U_TARVO7::LogotipoEmpresa()) logo->SetImage(*imagem);
    }
    // Through Coluna, an empty company list gives an empty heading instead of a field read without
    // a row.
    Relatorio->ppLbEmpresa->SetText(Coluna(qryEmpresa, QStringLiteral("RAZAO_SOCIAL")));
    Relatorio->ppLbl_Periodo->SetText(cxDataInicial->Text() + QStringLiteral(" à ") + cxDataFinal->Text());
}

void TF_ApuracaoRegistroTransacaoCommodities::MostraPainel(const QString& texto) {
    pnlGerandoArquivo->SetCaption(texto);
    pnlGerandoArquivo->setVisible(true);
    // Paints at once. An ordinary update would wait for the event loop, which the queries that
    // follow keep busy.
    pnlGerandoArquivo->repaint();
}

// Needs the initial date and the company alone. The path button uses it for the file name, the
// export for the first record.
void TF_ApuracaoRegistroTransacaoCommodities::AbreQ_1000() {
    Q_1000.Close();
    Q_1000.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(cxDataInicial->Date().startOfDay());
    Q_1000.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    Q_1000.Open();
}

void TF_ApuracaoRegistroTransacaoCommodities::AbreQ_2000_3000() {
    Q_2000_3000.Close();
    Q_2000_3000.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    Q_2000_3000.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(cxDataInicial->Date().startOfDay());
    Q_2000_3000.ParamByName(QStringLiteral("data_final")).SetAsDateTime(cxDataFinal->Date().startOfDay());
    // Read to the end because the progress bars take their range from the row count.
    AbreInteiro(Q_2000_3000);
}

// Works on the order where Q_2000_3000 stands, so it is called again after each move of that
// dataset and leaves Q_4000 on its first product line.
void TF_ApuracaoRegistroTransacaoCommodities::AbreQ_4000() {
    Q_4000.Close();
    Q_4000.ParamByName(QStringLiteral("id_ordem_venda")).SetValue(Q_2000_3000.FieldByName(QStringLiteral("id_ordem_venda")).Value());
    AbreInteiro(Q_4000);
}

// Only the period's first order is checked for its e-mail and country code;
// every product line of every order for its currency's ISO code.
bool TF_ApuracaoRegistroTransacaoCommodities::ValidaDados() {
    AbreQ_1000();
    AbreQ_2000_3000();
    // An empty period also stops here, since Coluna gives an empty text when there is no row; the
    // message then ends without an entity code.
    if (Coluna(Q_2000_3000, QStringLiteral("correio_eletronico")).isEmpty()) {
        Aviso(QStringLiteral("Atenção! O campo CorreioEletronico é obrigátório! Informe o campo e-mail no cadastro de "
                             "entidades: Código Entidade: ") +
              Coluna(Q_2000_3000, QStringLiteral("codigo_entidade")));
        return false;
    }
    if (Coluna(Q_2000_3000, QStringLiteral("contraparte_pais_codigo")).isEmpty()) {
        Aviso(QStringLiteral("Atenção! O campo contrapartePaisCodigo é obrigátório! Informe o campo Código SISCOMEX no "
                             "cadastro de País: ") +
              Coluna(Q_2000_3000, QStringLiteral("codigo_pais")) + QStringLiteral(" - ") +
              Coluna(Q_2000_3000, QStringLiteral("descricao_pais")));
        return false;
    }
    // At least one order exists by now, so the range is not 0 to 0, which Qt would draw as a busy
    // bar. With 40 orders it runs to 40 and RecNo moves it one step per order.
    ProgressBar1->setRange(0, Q_2000_3000.RecordCount());
    ProgressBar1->setValue(0);
    for (Q_2000_3000.First(); !Q_2000_3000.Eof(); Q_2000_3000.Next()) {
        AbreQ_4000();
        for (; !Q_4000.Eof(); Q_4000.Next()) {
            // Lines with a currency code are passed over; the first one without it ends the whole
            // validation, so the user sees one warning at a time.
            if (!Q_4000.FieldByName(QStringLiteral("moeda_comercializacao")).AsString().isEmpty()) continue;
            Aviso(QStringLiteral("Atenção! O campo moeda_comercializacao é obrigátório! Informe o campo Código "
                                 "Internacional(ISO) no cadastro de Índices (Moedas): ") +
                  Q_4000.FieldByName(QStringLiteral("moeda")).AsString());
            return false;
        }
        ProgressBar1->setValue(Q_2000_3000.RecNo());
    }
    return true;
}

// The register is complete under its name or not there at all: the success
// message comes only after the file is in place.
void TF_ApuracaoRegistroTransacaoCommodities::Exporta() {
    // Asked before the panel appears, so a refusal leaves the form as it was.
    if (ui::MessageDlg(QStringLiteral("Confirma a geração do Arquivo RTC?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        SilentAbort();
    MostraPainel(QStringLiteral("Aguarde! Validando dados..."));
    // Hides the panel however the function is left, including by an exception from the validation
    // or the writing.
    struct EscondePainel {
        ui::Panel* painel;
        ~EscondePainel() { painel->setVisible(false); }
    } esconde{pnlGerandoArquivo};
    // ValidaDados has already shown its warning, so the stop adds no message. No file object
    // exists yet at this point.
    if (!ValidaDados()) SilentAbort();
    Pausa(500);
    ui::Application::ProcessMessages();
    MostraPainel(QStringLiteral("Iniciando geração dos arquivos..."));
    Pausa(500);
    GravaArquivo();
    // The guard above would act only after the message box is closed, so the panel is hidden by
    // hand first.
    pnlGerandoArquivo->setVisible(false);
    ui::MessageDlg(QStringLiteral("Arquivos gerados com sucesso!"), ui::MsgDlgType::Information, ui::mbOK);
}

// Writes one 1000 record, then for each order a 2000, a 3000 and one 4000 per product line. Two
// orders with three and one products give 1 + (2 + 3) + (2 + 1) = 9 records.
void TF_ApuracaoRegistroTransacaoCommodities::GravaArquivo() {
    U_ArquivoRTC::TArquivoRTC arquivo(cxbtneditSalvar->Text(), Ventrel::PaginaDeCodigo());
    AbreQ_1000();
    arquivo.Escreve({QStringLiteral("1000"), Q_1000.FieldByName(QStringLiteral("CNPJ")).AsString()});
    // The validation left this query at its end; opening it again reads the orders afresh for the
    // file.
    AbreQ_2000_3000();
    ProgressBar1->setRange(0, Q_2000_3000.RecordCount());
    ProgressBar1->setValue(0);
    ui::Application::ProcessMessages();
    Pausa(500);
    for (Q_2000_3000.First(); !Q_2000_3000.Eof(); Q_2000_3000.Next()) {
        // This record and the next come from the same row, so the dataset must not move between
        // them.
        arquivo.Escreve(Campos(Q_2000_3000, k2000));
        arquivo.Escreve(Campos(Q_2000_3000, k3000));
        AbreQ_4000();
        // Q_4000 already stands on its first line. An order without product lines adds no 4000
        // record.
        for (; !Q_4000.Eof(); Q_4000.Next()) arquivo.Escreve(Campos(Q_4000, k4000));
        ProgressBar1->setValue(Q_2000_3000.RecNo());
    }
    // Reached once every record has been written; an exception earlier in the loop skips it, and
    // Exporta's success message as well.
    arquivo.Conclui();
}

}  // namespace U_ApuracaoRegistroTransacaoCommodities
