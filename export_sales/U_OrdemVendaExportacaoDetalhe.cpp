#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;

ui::ComponentDescription Campo(const char* nome, const char* legenda, const char* campo, int largura) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QStringLiteral("TabDados"),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = largura};
}

ui::ComponentDescription Semana(const char* nome, const char* legenda, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBLookupComboBox, .parent = QStringLiteral("TabDados"),
            .caption = QString::fromUtf8(legenda), .source = QStringLiteral("DS_MainTable"),
            .field = QString::fromLatin1(campo), .width = 10,
            .lookup = {.source = QStringLiteral("dsSemanas"), .keyField = QStringLiteral("NUMERO_SEMANA"),
                       .listFields = {QStringLiteral("SEMANA")}}};
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
        {.name = "TabDados", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Venda",
         .fieldColumns = 2},
        Campo("dbeDescricao", "Descrição", "DESCRICAO", 50),
        Campo("dbeCodigoCliente", "Importador", "CODIGO_CLIENTE", 8),
        Campo("dbeCodigoPais", "País", "CODIGO_PAIS", 8),
        Campo("dbeCodigoIncoterms", "Incoterms", "CODIGO_INCOTERMS", 6),
        Campo("dbeDestinoAbate", "Mercado Destino", "ID_DESTINO_ABATE", 8),
        Campo("dbeNumeroProforma", "Proforma", "NUMERO_PROFORMA", 20),
        Campo("dbeCodigoComprador", "Comprador", "CODIGO_COMPRADOR", 8),
        Campo("dbeCodigoAgente", "Agente", "CODIGO_AGENTE", 8),
        Semana("dbcSemanaInicio", "Shipments Date", "SHIP_SEMANA_INICIO"),
        Campo("dbeAnoInicio", "Ano Inicial", "SHIP_ANO_INICIO", 6),
        Semana("dbcSemanaFinal", "Shipments Date Finish", "SHIP_SEMANA_FINAL"),
        Campo("dbeAnoFinal", "Ano Final", "SHIP_ANO_FINAL", 6),
        {.name = "dbTipoExportacao", .kind = ui::Kind::DBLookupComboBox, .parent = "TabDados",
         .caption = "Tipo Exportação", .source = "DS_MainTable", .field = "TIPO_EXPORTACAO_OSGT", .width = 24,
         .lookup = {.source = "DS_TipoExportacao", .keyField = "COD_TP_EXPORTACAO",
                    .listFields = {"DESC_TP_EXPORTACAO"}}},
        {.name = "TabProducao", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Produção"},
        {.name = "lbProducao", .kind = ui::Kind::Label, .parent = "TabProducao",
         .caption = "Empresas liberadas para a produção da ordem"},
    };
    return t;
}

std::unique_ptr<db::Query> Consulta(const QString& nome, const QStringList& linhas) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().Assign(linhas);
    return q;
}

}  // namespace

TF_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe(QObject* owner, db::DataSource& ordem,
                                                               db::DataSource& semanas)
    : TF_DetailGrid5(owner, "TF_OrdemVendaExportacaoDetalhe"),
      Q_Invoice(Consulta(QStringLiteral("Q_Invoice"),
                         {QStringLiteral("SELECT ID_INVOICE, NUMERO_INVOICE FROM TARVO_VEN.INVOICE"),
                          QStringLiteral(" WHERE ID_ORDEM_VENDA = :id_ordem_venda ORDER BY ID_INVOICE")})),
      Q_Integracao_OSGT(Consulta(QStringLiteral("Q_Integracao_OSGT"),
                                 {QStringLiteral("SELECT * FROM TARVO_VEN.INTEGRACAO_OSGT"),
                                  QStringLiteral(" WHERE CHAVE = :chave AND CODIGO_EMPRESA = :codigo_empresa"),
                                  QStringLiteral("   AND TABELA = 'ORDEM_VENDA' ORDER BY DATA_TRANSACAO DESC")})),
      Q_TipoExportacao(Consulta(QStringLiteral("Q_TipoExportacao"),
                                {QStringLiteral("SELECT OSGT.COD_TP_EXPORTACAO, OSGT.DESC_TP_EXPORTACAO"),
                                 QStringLiteral("  FROM TARVO_VEN.TIPO_EXPORTACAO_OSGT OSGT ORDER BY 1")})),
      DS_TipoExportacao(Q_TipoExportacao.get()),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    SetCaption(QStringLiteral("Detalhes Ordem Venda de Exportação"));
    Tela.Construtor()
        .Source(QStringLiteral("DS_MainTable"), &ordem)
        .Source(QStringLiteral("dsSemanas"), &semanas)
        .Source(QStringLiteral("DS_TipoExportacao"), &DS_TipoExportacao);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    PageControl1 = b.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    TabDados = b.Get<ui::TabSheet>(QStringLiteral("TabDados"));
    TabProducao = b.Get<ui::TabSheet>(QStringLiteral("TabProducao"));
    dbTipoExportacao = b.Get<ui::DBLookupComboBox>(QStringLiteral("dbTipoExportacao"));
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    FirstTabField = b.Get<ui::DBEdit>(QStringLiteral("dbeDescricao"));
    TabProducao->SetTabVisible(false);
    Tela.Conclui();
    Created();
}

// The controls let go of the list's source before the form's own members go.
TF_OrdemVendaExportacaoDetalhe::~TF_OrdemVendaExportacaoDetalhe() {
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) l->SetListSource(nullptr);
}

void TF_OrdemVendaExportacaoDetalhe::reiniciaControlesTela() {
    abriuProdutosInvoice = abriuProducao = abriuInvoice = abriuFinanceiro = false;
    abriuRemessaArmazem = abriuDocumentos = abriuDocsAnexos = false;
}

bool TF_OrdemVendaExportacaoDetalhe::AgentePossuiTipoComissao(double CodigoAgente) {
    return Banco::AgentePossuiTipoComissao(CodigoAgente);
}

bool TF_OrdemVendaExportacaoDetalhe::permiteAlterarProforma() {
    return Banco::PermiteAlterarProforma(Tabela().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat());
}

void TF_OrdemVendaExportacaoDetalhe::PageControl1Change(QObject*) {
    if (PageControl1->ActivePage() == TabProducao && TabProducao->TabVisible()) abriuProducao = true;
}

QWidget* TF_OrdemVendaExportacaoDetalhe::ControleDoCampo(const QString& campo) const {
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c);
            d && d->DataSource() == &ordem_ && d->DataField().compare(campo, Qt::CaseInsensitive) == 0)
            return qobject_cast<QWidget*>(c->Object());
    return nullptr;
}

// The proforma is required for an order under contract of a company that uses
// proformas.
void TF_OrdemVendaExportacaoDetalhe::buscaParametrosExp() {
    db::Query& ordem = Tabela();
    const double empresa = ordem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const bool contrato = ordem.FieldByName(QStringLiteral("CATEGORIA")).AsString() == u"C";
    obrigaInformarProforma = contrato && Banco::ParametroExportacao(empresa, "UTILIZA_PROFORMA").AsInteger() == 1;
    AplicaRegraTipo();
}

void TF_OrdemVendaExportacaoDetalhe::AplicaRegraTipo() {
    db::Query& ordem = Tabela();
    TabProducao->SetTabVisible(ordem.FieldByName(QStringLiteral("CATEGORIA")).AsString() == u"C" &&
                               ordem.FieldByName(QStringLiteral("TIPO")).AsString() == u"ED");
}

void TF_OrdemVendaExportacaoDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    reiniciaControlesTela();
    PageControl1->SetActivePage(TabDados);
    buscaParametrosExp();
    Q_TipoExportacao->Close();
    Q_TipoExportacao->Open();
    Q_Invoice->Close();
    Q_Invoice->ParamByName(QStringLiteral("id_ordem_venda"))
        .SetAsFloat(Tabela().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat());
    Q_Invoice->Open();
}

}  // namespace U_OrdemVendaExportacaoDetalhe
