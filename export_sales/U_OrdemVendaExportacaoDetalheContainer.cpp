/*
 * Builds and runs the record form of one container of an export sales order, with its items,
 * certificates, shipping marks and referenced entry notes. The container row belongs to the order
 * form: it is the current row of that form's Q_Container, while the four lists are queries of this
 * form, read by ID_CONTAINER and sent to the database at each row's own post or delete. The
 * constructor wires the controls and handlers once; FormShow reads the lists again and sets the
 * state of the controls, in an order that counts because later steps override earlier ones. A
 * container still in insert is stored before a child row is added, so that the child refers to a
 * stored parent. Posting or deleting an item ends in the order form's RecalculaTotalInvoice, which
 * keeps the invoice in step with its items.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"

#include <QPalette>

#include "export_sales/U_ContainerOrdem.h"
#include "export_sales/U_ContainerOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainerBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace U_OrdemVendaExportacaoDetalheContainer {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
namespace Banco = U_OrdemVendaExportacaoDetalheContainerBanco;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kPergunta = QStringLiteral("Deseja excluir registro?");
const QString kNovaLinha = QStringLiteral("Clique aqui para incluir um novo Registro");

// Captions and hints here carry accents, so the literals are read as UTF-8. Field and component
// names elsewhere go through fromLatin1, which is enough for plain ASCII.
QString L(const char* s) { return QString::fromUtf8(s); }

// The source is the text "DS_Container", which the constructor ties to the order form's own data
// source; what is typed in such an edit goes straight into the row of the order's container list.
ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo, const char* pai, int largura = 12,
                               bool somenteLeitura = false) {
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = "DS_Container",
            .field = L(campo), .width = largura, .readOnly = somenteLeitura};
}

ui::ComponentDescription Data(const char* nome, const char* legenda, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBDateEdit, .parent = L(pai), .caption = L(legenda), .source = "DS_Container",
            .field = L(campo), .width = 10};
}

ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = L(pai), .source = "DS_Container", .field = L(campo),
            .width = 40};
}

// The two items carry values without captions, 1 for ticked and 0 for not. FormShow tests
// EXPORTACAO_INDIRETA against 1 and chkExportacaoIndiretaClick writes 0 to it, so the pair must
// stay in step with them.
ui::ComponentDescription Marca(const char* nome, const char* legenda, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBCheckBox, .parent = L(pai), .caption = L(legenda),
            .source = "DS_Container", .field = L(campo), .items = {{"", "1"}, {"", "0"}}};
}

// A panel that lays its children side by side; the components that go on it name it as their
// parent.
ui::ComponentDescription Linha(const char* nome, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Panel, .parent = L(pai), .arrange = ui::Arrange::Row};
}

ui::ComponentDescription Busca(const char* nome, const char* pai, const char* dica) {
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = "...", .hint = L(dica)};
}

// A look-up: the code with its search and the text it names on one line.
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, const char* botao, const char* dica,
                                  const char* texto, const char* campo) {
    // The button and the text get an empty parent because their place comes from the code's beside
    // list, not from a panel of their own.
    codigo.beside = {Busca(botao, "", dica), Texto(texto, campo, "")};
    return codigo;
}

ui::ComponentDescription Comando(const char* nome, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Button, .parent = L(pai), .caption = L(legenda)};
}

// The parent is fixed: every sheet made here hangs on this form's own PageControl1.
ui::ComponentDescription Aba(const char* nome, const char* legenda) {
    return {.name = L(nome), .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = L(legenda),
            .arrange = ui::Arrange::Column};
}

ui::ComponentDescription Rotulo(const char* nome, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Label, .parent = L(pai), .caption = L(legenda)};
}

// The item grid's bands: the item, what was stuffed, the sale, the sale net of the
// transfer discounts, the criteria.
enum Banda { kItem, kEstufado, kVenda, kTransferencia, kCriterios };

// Columns start read only; ColunasItens opens the ones that may be typed in. The text in soma is
// both switch and format: ",0.00" turns the sum on and formats it, while an empty text gives no
// sum. The band number is the position in the band titles of grdProdutos, so kVenda, which is 2,
// falls under the third title, "Venda".
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int banda, const char* formato = "",
                             const char* soma = "", int largura = 10) {
    return {.field = L(campo), .title = L(titulo), .width = largura, .format = L(formato), .readOnly = true,
            .band = banda, .summary = *soma ? ui::SummaryKind::Sum : ui::SummaryKind::None, .summaryFormat = L(soma)};
}

// The item grid's columns in the order shown. FormShow and AjustaTipoEstufagem find some of them
// by field name to show or hide them, so the fields named there must stay in this list.
std::vector<ui::ColumnDescription> ColunasItens() {
    std::vector<ui::ColumnDescription> c = {
        Coluna("CODIGO_EMPRESA", "Empresa", kItem, "0", "", 7),
        Coluna("SEQUENCIA_EMBARQUE", "Seq.", kItem, "0", "", 5),
        Coluna("CODIGO_PRODUTO", "Produto", kItem, "", "", 8),
        Coluna("DESCRICAO_PRODUTO", "Descrição", kItem, "", "", 30),
        Coluna("DESCRICAO_TIPO_UNIDADE", "Und", kItem, "", "", 8),
        Coluna("QUANTIDADE", "Quantidade", kItem, ",0.000;(,0.000)", ",0.000", 12),
        Coluna("LOCAL_EXPEDICAO", "Expedir", kItem, "", "", 9),
        Coluna("QUANTIDADE_EXPEDIDO", "Und", kEstufado, "0", ",0.000", 10),
        Coluna("PESO_EXPEDIDO", "Peso Liq.", kEstufado, ",0.000;(,0.000)", ",0.000", 13),
        Coluna("PESO_BRUTO_EXPEDIDO", "Peso Bruto", kEstufado, "", ",0.000", 13),
        Coluna("VALOR_UNITARIO_FOB", "Vlr Unitário FOB", kVenda, ",0.00000;(,0.00000)", "", 16),
        Coluna("VALOR", "Vlr Unitário", kVenda, ",0.00000;(,0.00000)", "", 13),
        Coluna("VALOR_TOTAL_FOB", "Vlr Total FOB", kVenda, ",0.00;(,0.00)", ",0.00", 14),
        Coluna("VALOR_FRETE", "Vlr Frete", kVenda, ",0.000;(,0.000)", "", 10),
        Coluna("VALOR_TOTAL", "Vlr Total Venda", kVenda, ",0.00;(,0.00)", ",0.00", 15),
        Coluna("VALOR_DESCONTO_TRANSFERENCIA", "Vlr Desconto", kTransferencia, ",0.00000;(,0.00000)", "", 13),
        Coluna("VALOR_TOTAL_FOB_TRANSFERENCIA", "Vlr  Total Fob", kTransferencia, "", ",0.00", 14),
        Coluna("VALOR_TOTAL_TRANSFERENCIA", "Vlr Total", kTransferencia, "", ",0.00", 14),
        Coluna("CRITERIOS", "Critérios", kCriterios, "", "", 8),
    };
    // The place of shipment and the gross weight are changed in place.
    for (auto& coluna : c)
        if (coluna.field == u"LOCAL_EXPEDICAO" || coluna.field == u"PESO_BRUTO_EXPEDIDO") {
            coluna.readOnly = false;
            coluna.style = ui::ColumnStyle::Editable;
        }
    // Index 6 is LOCAL_EXPEDICAO, counting CODIGO_EMPRESA as 0. A column put in before it would
    // move the look-up editor to the wrong one, so this number must change with the list. The rows
    // the editor offers are set in the constructor, once Q_DescricaoLocal exists.
    c[6].editor = ui::ColumnEditor::Lookup;
    return c;
}

// The whole layout as data, built at the first call and kept from then on. The source texts must
// match names registered with the builder in the constructor, and the component names must match
// those fetched there, so a rename here has to be made in both places.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlCabecalho", .kind = ui::Kind::Panel, .fieldColumns = 3},
        Edita("dbeNumeroContainer", "No. Container", "NUMERO_CONTAINER", "pnlCabecalho", 16),
        Data("dbdDataCarregamento", "Data Estufagem", "DATA_CARREGAMENTO", "pnlCabecalho"),
        Edita("dbePlacaVeiculo", "Placa Veículo", "PLACA_VEICULO", "pnlCabecalho", 10),
        {.name = "rgTipoEstufagem", .kind = ui::Kind::DBRadioGroup, .parent = "pnlCabecalho", .caption = "Tipo Estufagem",
         .source = "DS_Container", .field = "TIPO_ESTUFAGEM", .items = {{"Local", "L"}, {"Armazem", "T"}, {"Ambos", "A"}},
         .fieldColumns = 3},
        Consulta(Edita("dbeArmazem", "", "ID_ARMAZEM_EXPORTACAO", "pnlCabecalho", 6), "btnArmazem",
                 "Pesquisa o armazém", "DBTextArmazem", "DESCRICAO_ARMAZEM"),
        Consulta(Edita("dbeTransportadora", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", "pnlCabecalho", 6),
                 "btnTransportadora", "Pesquisa a transportadora", "DBTextTransportadora", "RAZAO_SOCIAL_TRANSPORTADORA"),
        Edita("dbeLacre", "Lacre", "LACRE", "pnlCabecalho", 16),
        Edita("dbeLacreSif", "Lacre SIF", "LACRE_SIF", "pnlCabecalho", 16),
        Edita("dbeNumeroRiex", "Número RIEX", "NUMERO_RIEX", "pnlCabecalho", 16),
        {.name = "rgCambio", .kind = ui::Kind::DBRadioGroup, .parent = "pnlCabecalho", .caption = "Câmbio",
         .source = "DS_Container", .field = "CAMBIO", .items = {{"Negociado", "N"}, {"Movimentação Índice", "M"}},
         .fieldColumns = 2},
        Linha("pnlCambioFaturamento", "pnlCabecalho"),
        Data("dbdDataTaxaCambio", "Câmbio Faturamento", "DATA_TAXA_CAMBIO", "pnlCambioFaturamento"),
        Edita("dbeValorTaxaCambio", "", "VALOR_TAXA_CAMBIO", "pnlCambioFaturamento"),
        Linha("pnlFrete", "pnlCabecalho"),
        Edita("dbeValorFrete", "Frete", "VALOR_FRETE", "pnlFrete"),
        Edita("dbeValorSeguro", "Valor Seguro", "VALOR_SEGURO", "pnlCabecalho"),
        Edita("dbeMarca", "Health Certificate", "MARCA", "pnlCabecalho", 20),
        Linha("pnlFreteCompanhia", "pnlCabecalho"),
        Rotulo("lblFreteCompanhia", "Frete Companhia", "pnlFreteCompanhia"),
        Edita("dbeFreteCompanhia", "", "FRETE_COMPANHIA", "pnlFreteCompanhia"),
        Rotulo("lblTituloPagar", "Título Pagar", "pnlFreteCompanhia"),
        Edita("dbeNumeroTitulo", "", "NUMERO_TITULO", "pnlFreteCompanhia", 12, true),
        Rotulo("lblVencimento", "Vencimento", "pnlFreteCompanhia"),
        Data("dbdDataVencimento", "", "DATA_VENCIMENTO", "pnlFreteCompanhia"),
        Linha("pnlDatas", "pnlCabecalho"),
        Data("dbdDataAbate", "Data Abate", "DATA_ABATE", "pnlDatas"),
        Data("dbdDataAbateFinal", "à", "DATA_ABATE_FINAL", "pnlDatas"),
        Data("dbdDataProducao", "Data Produção", "DATA_PRODUCAO", "pnlDatas"),
        Data("dbdDataProducaoFinal", "à", "DATA_PRODUCAO_FINAL", "pnlDatas"),
        Data("dbdDataValidade", "Data Validade", "DATA_VALIDADE", "pnlDatas"),
        Data("dbdDataValidadeFinal", "à", "DATA_VALIDADE_FINAL", "pnlDatas"),
        Marca("chkDestacaValores", "Destaca Valores no DANFE", "DESTACA_FRETE_SEGURO_NOTA", "pnlCabecalho"),
        Marca("chkFaturamentoAntecipado", "Faturamento Antecipado", "FATURAMENTO_ANTECIPADO", "pnlCabecalho"),
        {.name = "gbFaturamento", .kind = ui::Kind::GroupBox, .caption = "Faturamento", .fieldColumns = 3},
        Edita("dbeNumeroNota", "No. NF", "NUMERO_NOTA", "gbFaturamento", 16, true),
        Edita("dbeTransportadoraNota", "Transportadora", "RAZAO_TRANSPORTADORA_CONTAINER", "gbFaturamento", 24, true),
        Edita("dbeMotorista", "Motorista", "MOTORISTA", "gbFaturamento", 20, true),
        Edita("dbePlacaVeiculoNota", "Placa Veículo", "PLACA_VEICULO_CONTAINER", "gbFaturamento", 10, true),
        Edita("dbePlacaCarreta", "Placa Carreta", "PLACA_CARRETA", "gbFaturamento", 10, true),
        {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
        Aba("TabProdutos", "Produtos"),
        {.name = "grdProdutos", .kind = ui::Kind::LevelGrid, .parent = "TabProdutos", .columns = ColunasItens(),
         .levels = {{.source = "DS_ContainerProduto",
                     .bands = {"", "Estufado", "Venda", "Venda (Descontos Transferência)", ""}}},
         .stretch = true, .lines = 8},
        Linha("pnlBotoesItem", "TabProdutos"),
        Comando("b_adiciona", "Inclui Item", "pnlBotoesItem"),
        Comando("b_exclui", "Exclui Item", "pnlBotoesItem"),
        Comando("b_altera", "Altera Item", "pnlBotoesItem"),
        Aba("TabObservacao", "Observação Expedição"),
        {.name = "dbmObservacaoExpedicao", .kind = ui::Kind::DBMemo, .parent = "TabObservacao", .source = "DS_Container",
         .field = "OBSERVACAO_EXPEDICAO", .stretch = true, .lines = 6},
        Aba("TabCertificados", "Certificados"),
        {.name = "grdCertificados", .kind = ui::Kind::LevelGrid, .parent = "TabCertificados", .caption = kNovaLinha,
         .columns = {{.field = "DESCRICAO_TIPO", .title = "Tipo", .width = 14, .readOnly = true,
                      .style = ui::ColumnStyle::ReadOnly},
                     {.field = "NUMERO", .title = "Número", .width = 24}},
         .levels = {{.source = "DS_ContainerCertificado"}},
         .stretch = true, .lines = 6},
        Linha("pnlBotoesCertificado", "TabCertificados"),
        Comando("btnAddContainerCertificado", "Adiciona", "pnlBotoesCertificado"),
        Comando("btnExcluiContainerCertificado", "Exclui", "pnlBotoesCertificado"),
        Aba("TabExportacaoIndireta", "Exportação Indireta"),
        Marca("chkExportacaoIndireta", "Exportação Indireta", "EXPORTACAO_INDIRETA", "TabExportacaoIndireta"),
        Consulta(Edita("dbeFornecedorInd", "", "CODIGO_FORNECEDOR_IND", "TabExportacaoIndireta", 8), "btnFornecedorInd",
                 "Pesquisa o fornecedor", "DBTextFornecedorInd", "RAZAO_FORNECEDOR_IND"),
        {.name = "gbNotasReferenciadas", .kind = ui::Kind::GroupBox, .parent = "TabExportacaoIndireta",
         .caption = "Notas Fiscais Referenciadas", .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "grdExportIndireta", .kind = ui::Kind::LevelGrid, .parent = "gbNotasReferenciadas",
         .columns = {{.field = "CODIGO_CLIENTE_FORNECEDOR", .title = "Código", .width = 8, .readOnly = true},
                     {.field = "NOME_CLIENTE_FORNECEDOR", .title = "Fornecedor", .width = 30, .readOnly = true},
                     {.field = "ESPECIE", .title = "Espécie", .width = 6, .readOnly = true},
                     {.field = "SERIE", .title = "Série", .width = 5, .readOnly = true},
                     {.field = "NOTA_ENTRADA", .title = "Documento", .width = 10, .readOnly = true},
                     {.field = "DATA_ENTRADA", .title = "Data Entrada", .width = 10, .readOnly = true}},
         .levels = {{.source = "DS_ExportIndireta"}},
         .stretch = true, .lines = 5},
        Linha("pnlBotoesNota", "gbNotasReferenciadas"),
        Comando("B_IncluiNota", "Adiciona", "pnlBotoesNota"),
        Comando("B_ExcluiNota", "Exclui", "pnlBotoesNota"),
        Aba("TabShipingMarks", "Shipping Marks"),
        {.name = "grdShipingMarks", .kind = ui::Kind::LevelGrid, .parent = "TabShipingMarks",
         .columns = {{.field = "SHIPING_MARK", .title = "Shipping Marks", .width = 50}},
         .levels = {{.source = "DS_ShipingMarks"}},
         .stretch = true, .lines = 6},
        Linha("pnlBotoesShiping", "TabShipingMarks"),
        Comando("btnAddShiping", "Adiciona", "pnlBotoesShiping"),
        Comando("btnExcluirShiping", "Exclui", "pnlBotoesShiping"),
    };
    return t;
}

// Makes a query on the library's session with its text set, and leaves it closed. FormShow opens
// it later, once the container is known.
std::unique_ptr<db::Query> Lista(const char* nome, const QStringList& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QString::fromLatin1(nome));
    q->SQL().Assign(sql);
    return q;
}

// A field the dataset does not have reads as null, just like an empty one. Callers can therefore
// ask for a column without testing for it first, but a misspelt name shows up as a null value and
// not as an error.
db::Value Valor(db::DataSet& d, const char* campo) {
    db::Field* f = d.FindField(QString::fromLatin1(campo));
    return f ? f->Value() : db::Value();
}

// Passes over a field the dataset does not have. The callers see to it that the row is in edit or
// insert before they come here.
void Atribui(db::DataSet& d, const char* campo, const db::Value& v) {
    if (db::Field* f = d.FindField(QString::fromLatin1(campo))) f->SetValue(v);
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Blanks alone count as empty: "  " is empty, "0" is not.
bool Vazio(const db::Value& v) { return v.IsNull() || v.AsString().trimmed().isEmpty(); }

// Never returns: after the message it throws Abort, so the code after a call does not run. Called
// from a BeforePost or BeforeDelete handler, this is what keeps the row from being posted or
// deleted.
void Aviso(const QString& texto, const QString& titulo = kAdvertencia) {
    ui::MessageBoxFlags(texto, titulo, ui::MB_ICONWARNING);
    throw Abort();
}

// Like Aviso it ends in Abort and does not return, but it shows an error dialog.
void Erro(const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    throw Abort();
}

// The write of the certificates, shipping marks and entry notes, hung on both AfterPost and
// AfterDelete. Under cached updates the change is still in memory at that point: ApplyUpdates
// sends it, and CommitUpdates then clears the cache so that the next write does not send it again.
void GravaLinha(db::DataSet& d) {
    // The cast holds because this handler is hung on db::Query objects alone; hanging it on
    // another kind of dataset would break it.
    auto& q = static_cast<db::Query&>(d);
    if (q.UpdateObject()) q.ApplyUpdates();
    q.CommitUpdates();
}

// A field enabled or disabled, greyed when disabled.
void Habilita(ui::Control* c, bool ativo) {
    // The colour comes from the application's palette, Base for an open field and Button for a
    // locked one, so the greying follows the desktop's theme.
    c->SetEnabled(ativo);
    c->SetColor(QPalette().color(ativo ? QPalette::Base : QPalette::Button));
}

}  // namespace

// A look-up of the header: its edit and button, its search, the name field it
// fills from which table and key, and the entity message (none: not checked).
struct TF_OrdemVendaExportacaoDetalheContainer::Consulta {
    ui::DBEdit* edit;
    ui::SpeedButton* botao;
    Banco::Pesquisa (*pesquisa)();
    const char* campo;
    const char* nome;
    const char* tabela;
    const char* coluna;
    const char* chave;
    const char* inativo;
};

// The order form is kept by reference and its queries are used throughout, so it must outlive this
// form. The steps depend on one another: the lists and their sources come first, then the controls
// built over them, then the handlers that need those controls, and last the item form, which is
// given this form.
TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheContainer"),
      Q_ContainerProduto(Lista("Q_ContainerProduto", U_ContainerOrdemBanco::SQL_ItensContainer())),
      Q_ContainerCertificado(Lista("Q_ContainerCertificado", Banco::SQL_ContainerCertificado())),
      Q_ShipingMarks(Lista("Q_ShipingMarks", Banco::SQL_ShipingMarks())),
      Q_ExportIndireta(Lista("Q_ExportIndireta", Banco::SQL_ExportIndireta())),
      Q_TituloPagar(Lista("Q_TituloPagar", Banco::SQL_TituloPagar())),
      Q_Consulta_Pedido(Lista("Q_Consulta_Pedido", Banco::SQL_ConsultaPedido())),
      Q_DescricaoLocal(Lista("Q_DescricaoLocal", {QStringLiteral("SELECT 'L' CODIGO, 'Local' DESCRICAO FROM DUAL"),
                                                  QStringLiteral("UNION ALL SELECT 'A', 'Armazem' FROM DUAL")})),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"));
    U_ContainerOrdemBanco::ConfiguraAtualizacaoItens(Upd_ContainerProduto);
    Banco::ConfiguraAtualizacaoCertificado(Upd_ContainerCertificado);
    Banco::ConfiguraAtualizacaoShiping(Upd_ShipingMarks);
    Banco::ConfiguraAtualizacaoExportIndireta(Upd_ExportIndireta);
    // The lists that are written. Q_TituloPagar, Q_Consulta_Pedido and Q_DescricaoLocal are only
    // read, so they get neither an update object nor a cache.
    const std::pair<db::Query*, db::UpdateSQL*> listas[] = {{Q_ContainerProduto.get(), &Upd_ContainerProduto},
                                                            {Q_ContainerCertificado.get(), &Upd_ContainerCertificado},
                                                            {Q_ShipingMarks.get(), &Upd_ShipingMarks},
                                                            {Q_ExportIndireta.get(), &Upd_ExportIndireta}};
    for (auto [q, upd] : listas) {
        // From here on a Post changes the row in memory only. The AfterPost and AfterDelete
        // handlers set further down send it to the database; a list added here without them would
        // lose its changes.
        q->SetCachedUpdates(true);
        q->SetUpdateObject(upd);
    }
    DS_ContainerProduto.SetDataSet(Q_ContainerProduto.get());
    DS_ContainerCertificado.SetDataSet(Q_ContainerCertificado.get());
    DS_ShipingMarks.SetDataSet(Q_ShipingMarks.get());
    DS_ExportIndireta.SetDataSet(Q_ExportIndireta.get());
    DS_DescricaoLocal.SetDataSet(Q_DescricaoLocal.get());

    // The sources are registered before Monta because the component table refers to them by these
    // names.
    ui::FormBuilder& b = Tela.Construtor();
    // The one source that is not this form's own. The header controls hang on it, which is why the
    // destructor has to release them.
    b.Source(QStringLiteral("DS_Container"), &ordem.DS_Container);
    b.Source(QStringLiteral("DS_ContainerProduto"), &DS_ContainerProduto);
    b.Source(QStringLiteral("DS_ContainerCertificado"), &DS_ContainerCertificado);
    b.Source(QStringLiteral("DS_ShipingMarks"), &DS_ShipingMarks);
    b.Source(QStringLiteral("DS_ExportIndireta"), &DS_ExportIndireta);
    Tela.Monta(Componentes());
    // The control's class is taken from the member it is stored in, so a member and its row in the
    // component table must agree on the kind of control.
    auto get = [&b]<typename T>(T*& c, const char* nome) { c = b.Get<T>(QString::fromLatin1(nome)); };
    get(dbeNumeroContainer, "dbeNumeroContainer");
    get(dbeArmazem, "dbeArmazem");
    get(dbeTransportadora, "dbeTransportadora");
    get(dbePlacaVeiculo, "dbePlacaVeiculo");
    get(dbeValorFrete, "dbeValorFrete");
    get(dbeValorSeguro, "dbeValorSeguro");
    get(dbeFreteCompanhia, "dbeFreteCompanhia");
    get(dbeNumeroTitulo, "dbeNumeroTitulo");
    get(dbeFornecedorInd, "dbeFornecedorInd");
    get(dbeValorTaxaCambio, "dbeValorTaxaCambio");
    get(dbdDataCarregamento, "dbdDataCarregamento");
    get(dbdDataTaxaCambio, "dbdDataTaxaCambio");
    get(dbdDataVencimento, "dbdDataVencimento");
    get(rgTipoEstufagem, "rgTipoEstufagem");
    get(rgCambio, "rgCambio");
    get(btnArmazem, "btnArmazem");
    get(btnTransportadora, "btnTransportadora");
    get(btnFornecedorInd, "btnFornecedorInd");
    get(lblFreteCompanhia, "lblFreteCompanhia");
    get(lblTituloPagar, "lblTituloPagar");
    get(lblVencimento, "lblVencimento");
    get(chkDestacaValores, "chkDestacaValores");
    get(chkExportacaoIndireta, "chkExportacaoIndireta");
    get(PageControl1, "PageControl1");
    get(gbNotasReferenciadas, "gbNotasReferenciadas");
    get(grdProdutos, "grdProdutos");
    get(grdCertificados, "grdCertificados");
    get(grdShipingMarks, "grdShipingMarks");
    get(grdExportIndireta, "grdExportIndireta");
    get(b_adiciona, "b_adiciona");
    get(b_exclui, "b_exclui");
    get(b_altera, "b_altera");
    get(btnAddContainerCertificado, "btnAddContainerCertificado");
    get(btnExcluiContainerCertificado, "btnExcluiContainerCertificado");
    get(btnAddShiping, "btnAddShiping");
    get(btnExcluirShiping, "btnExcluirShiping");
    get(B_IncluiNota, "B_IncluiNota");
    get(B_ExcluiNota, "B_ExcluiNota");
    dbePlacaVeiculo->SetCharCase(ui::CharCase::UpperCase);
    // The slaughter, production and validity dates are for reading here: they are locked and
    // greyed once, and no later step of this form opens them.
    for (const char* data : {"dbdDataAbate", "dbdDataAbateFinal", "dbdDataProducao", "dbdDataProducaoFinal",
                             "dbdDataValidade", "dbdDataValidadeFinal"})
        Habilita(b.Get<ui::DBDateEdit>(QString::fromLatin1(data)), false);
    // This list has codes of its own: L is Local and A is Armazem. In rgTipoEstufagem the
    // warehouse is T and A means Ambos, so the two sets must not be mixed.
    if (ui::LevelColumn* expedir = grdProdutos->ColumnByField(0, QStringLiteral("LOCAL_EXPEDICAO"))) {
        expedir->editor.lookup = Q_DescricaoLocal.get();
        expedir->editor.keyField = QStringLiteral("CODIGO");
        expedir->editor.listField = QStringLiteral("DESCRICAO");
    }
    grdProdutos->Rebuild();

    // The place of shipment chosen in the grid is posted at once.
    grdProdutos->OnChange = [this](QObject*, ui::LevelColumn& coluna, int) {
        // The post runs Q_ContainerProdutoBeforePost in full, so a change of place alone is also
        // refused when the item breaks another rule, such as a company that does not exist.
        if (coluna.field == u"LOCAL_EXPEDICAO" && Editando(*Q_ContainerProduto)) Q_ContainerProduto->Post();
    };
    // Goes through the button, so a double click does nothing while changing an item is disabled.
    grdProdutos->OnDblClick = [this](QObject*) {
        if (b_altera->Enabled()) b_altera->Click();
    };
    grdProdutos->OnExit = [this](QObject*) {
        if (Editando(*ordem_.Q_ContainerProduto)) ordem_.Q_ContainerProduto->Post();
    };
    b_adiciona->OnClick = [this](QObject*) { b_adicionaClick(); };
    b_altera->OnClick = [this](QObject*) { b_alteraClick(); };
    b_exclui->OnClick = [this](QObject*) { b_excluiClick(); };
    btnAddContainerCertificado->OnClick = [this](QObject*) { btnAddContainerCertificadoClick(); };
    btnExcluiContainerCertificado->OnClick = [this](QObject*) { btnExcluiContainerCertificadoClick(); };
    btnAddShiping->OnClick = [this](QObject*) { btnAddShipingClick(); };
    btnExcluirShiping->OnClick = [this](QObject*) { btnExcluirShipingClick(); };
    B_IncluiNota->OnClick = [this](QObject*) { B_IncluiNotaClick(); };
    B_ExcluiNota->OnClick = [this](QObject*) { B_ExcluiNotaClick(); };
    chkExportacaoIndireta->OnClick = [this](QObject*) { chkExportacaoIndiretaClick(); };
    // FormShow sets mostrando_ and calls AjustaTipoEstufagem itself at the right point. Without
    // this test, a click raised while the row is being shown would run it early. The exchange
    // choice below is held back for the same reason.
    rgTipoEstufagem->OnClick = [this](QObject*) {
        if (!mostrando_) AjustaTipoEstufagem();
    };
    rgCambio->OnClick = [this](QObject*) {
        if (!mostrando_) HabilitaCambio();
    };
    LigaMenu(PopupMenuCertificado, "PopupMenuCertificado", *grdCertificados, *btnAddContainerCertificado,
             *btnExcluiContainerCertificado);
    LigaMenu(PopupMenuShiping, "PopupMenuShiping", *grdShipingMarks, *btnAddShiping, *btnExcluirShiping);
    // HabilitaExportIndireta walks through this menu's items, so the menu must exist before the
    // form is first shown.
    LigaMenu(PopupMenuNotas, "PopupMenuNotas", *grdExportIndireta, *B_IncluiNota, *B_ExcluiNota);

    // One table shared by all instances of the form, so its two control pointers stay null and are
    // filled in a copy below. Its rows pair by position with those of controles: both must keep
    // the order warehouse, carrier, supplier. The warehouse has no message, which makes
    // SaiConsulta skip the check of an inactive entity for it.
    static const Consulta consultas[] = {
        {nullptr, nullptr, Banco::PesquisaArmazem, "ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM",
         "tarvo_ven.armazem_exportacao", "nome", "id_armazem_exportacao", nullptr},
        {nullptr, nullptr, Banco::PesquisaTransportadora, "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA",
         "tarvo_ven.transportadora", "razao_social", "sequencial_transportadora",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {nullptr, nullptr, Banco::PesquisaFornecedor, "CODIGO_FORNECEDOR_IND", "RAZAO_FORNECEDOR_IND",
         "tarvo_mat.fornecedor", "razao_social", "codigo_fornecedor",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    const std::pair<ui::DBEdit*, ui::SpeedButton*> controles[] = {
        {dbeArmazem, btnArmazem}, {dbeTransportadora, btnTransportadora}, {dbeFornecedorInd, btnFornecedorInd}};
    for (std::size_t i = 0; i < std::size(consultas); ++i) {
        // A copy, since the handlers capture it by value: each keeps its own control pointers
        // after the loop has ended, and the shared table is left untouched.
        Consulta c = consultas[i];
        c.edit = controles[i].first;
        c.botao = controles[i].second;
        c.botao->OnClick = [this, c](QObject*) { Pesquisar(c); };
        c.edit->OnExit = [this, c](QObject*) { SaiConsulta(c); };
        // F3 in the code does what the search button does, and nothing while that button is
        // disabled.
        c.edit->OnKeyDown = [c](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && c.botao->Enabled()) c.botao->Click();
        };
    }

    db::Query& itens = *Q_ContainerProduto;
    // The formats are given again at each open, as AbreItens closes and opens this query every
    // time. A field the statement does not return is passed over.
    itens.AfterOpen = [](db::DataSet& d) {
        for (const char* campo : {"VALOR_UNITARIO_FOB", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "VALOR_FRETE", "QUANTIDADE"})
            if (db::Field* f = d.FindField(QString::fromLatin1(campo))) f->SetDisplayFormat(QStringLiteral(",0.000"));
        for (const char* campo : {"VALOR", "VALOR_DESCONTO_TRANSFERENCIA"})
            if (db::Field* f = d.FindField(QString::fromLatin1(campo))) f->SetDisplayFormat(QStringLiteral(",0.00000"));
        for (const char* campo : {"VALOR_TOTAL", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
            if (db::Field* f = d.FindField(QString::fromLatin1(campo))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    // The rules of an item hang on the query and not on the buttons. They therefore hold for the
    // place changed in the grid as well as for the item form, which is handed this same query.
    itens.AfterInsert = [this](db::DataSet& d) { Q_ContainerProdutoAfterInsert(d); };
    itens.BeforePost = [this](db::DataSet& d) { Q_ContainerProdutoBeforePost(d); };
    itens.AfterPost = [this](db::DataSet& d) { Q_ContainerProdutoAfterPost(d); };
    itens.BeforeDelete = [this](db::DataSet& d) { Q_ContainerProdutoBeforeDelete(d); };
    itens.AfterDelete = [this](db::DataSet& d) { Q_ContainerProdutoAfterDelete(d); };

    // The key is drawn from its sequence as soon as the row is added, so a row given up leaves a
    // gap in the numbers. The type is settled here: its column in the grid is read only, so a
    // certificate added on this form is of type SA.
    Q_ContainerCertificado->AfterInsert = [this](db::DataSet& d) {
        Atribui(d, "ID_CONTAINER_CERTIFICADO", U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CONTAINER_CERTIFICADO")));
        Atribui(d, "ID_CONTAINER", IdContainer());
        Atribui(d, "TIPO", QStringLiteral("SA"));
        Atribui(d, "DESCRICAO_TIPO", QStringLiteral("Sanitário"));
    };
    Q_ShipingMarks->AfterInsert = [this](db::DataSet& d) {
        Atribui(d, "ID_CONTAINER_SHIPING", U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CONTAINER_SHIPING")));
        Atribui(d, "ID_CONTAINER", IdContainer());
    };
    // Erro throws, so a mark that is empty or made of blanks is not posted.
    Q_ShipingMarks->BeforePost = [](db::DataSet& d) {
        if (Vazio(Valor(d, "SHIPING_MARK"))) Erro(QStringLiteral("Informe o Shiping! "));
    };
    Q_ExportIndireta->AfterInsert = [this](db::DataSet& d) {
        Atribui(d, "ID_CONTAINER_EXPORT_INDIRETA",
                U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CONTAINER_EXPORT_INDIRETA")));
        Atribui(d, "ID_CONTAINER", IdContainer());
    };
    // These lists need no more than their own write. The items have separate handlers because
    // freight and invoice totals depend on them.
    for (db::Query* q : {Q_ContainerCertificado.get(), Q_ShipingMarks.get(), Q_ExportIndireta.get()})
        q->AfterPost = q->AfterDelete = GravaLinha;

    // This form becomes its owner and releases it. The one item form serves all the items, so
    // PreparaFormItem must refresh what it knows of the container before an item is added or
    // changed.
    F_OrdemVendaExportacaoDetalheContainerProduto =
        new U_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(*this, ordem);
    FirstTabField = dbeNumeroContainer;
    SetCaption(QStringLiteral("Detalhes Container"));
    Tela.Conclui();
    Created();
}

// The controls let go of the order form's container source before it goes (the
// item form, owned by this one, has gone already).
TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer() {
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
}

// Makes a list's pop-up with its two commands and puts it on the grid. An item presses the
// matching button instead of doing the work itself, so with the button disabled the menu command
// and its shortcut do nothing either. Item names start with the menu's name, as in
// PopupMenuNotasAdiciona1, which keeps them apart among the three menus.
void TF_OrdemVendaExportacaoDetalheContainer::LigaMenu(ui::PopupMenu*& menu, const char* nome, ui::LevelGrid& grade,
                                                       ui::Button& adiciona, ui::Button& exclui) {
    menu = new ui::PopupMenu(this, QString::fromLatin1(nome));
    for (auto [item, legenda, atalho, botao] : {std::tuple{"Adiciona1", "&Adiciona", "Insert", &adiciona},
                                                 {"Exclui1", "&Exclui", "Ctrl+Del", &exclui}}) {
        ui::MenuItem* i = menu->Add(QString::fromLatin1(nome) + QString::fromLatin1(item), L(legenda), QString::fromLatin1(atalho));
        i->OnClick = [botao](QObject*) {
            if (botao->Enabled()) botao->Click();
        };
    }
    grade.SetPopupMenu(menu);
}

// The order form's query itself, not a copy. Its state is shared: an Edit here puts the order's
// container list into edit.
db::Query& TF_OrdemVendaExportacaoDetalheContainer::Container() const { return *ordem_.Q_Container; }

// Taken from the current row at each call. If the order's container list moved to another row, the
// lists opened and the rows added afterwards would belong to that other container.
db::Value TF_OrdemVendaExportacaoDetalheContainer::IdContainer() const { return Valor(Container(), "ID_CONTAINER"); }

// Gives 0 when the parameters are closed, empty or lack the column, so a missing switch counts as
// off. For PERMITE_ALTERAR_VLR_CONTAINER and OSGT_PERMITE_EDITAR_CONTAINER, 0 is the strict side:
// the price check runs, and the item form can be locked.
int TF_OrdemVendaExportacaoDetalheContainer::Parametro(const char* campo) const {
    db::Query& p = *ordem_.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return 0;
    db::Field* f = p.FindField(QString::fromLatin1(campo));
    return f ? int(f->AsInteger()) : 0;
}

// The container goes into the first parameter by position, so a statement opened through here must
// have it there. Closing first makes the rows be read again for the container now current.
void TF_OrdemVendaExportacaoDetalheContainer::AbreLista(db::Query& q) {
    q.Close();
    q.Params().Items(0).SetValue(IdContainer());
    q.Open();
}

// Reading again loses the row the grid stood on; a caller that needs it keeps the key and looks it
// up afterwards, as b_alteraClick does.
void TF_OrdemVendaExportacaoDetalheContainer::AbreItens() {
    AbreLista(*Q_ContainerProduto);
    grdProdutos->Rebuild();
}

// Brings the form in line with the current container. It runs at every showing, as the same form
// serves one container after another, so what one container hid or locked must be set anew here
// for the next.
void TF_OrdemVendaExportacaoDetalheContainer::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // Sets mostrando_ for the length of this method and clears it on the way out, also when a step
    // throws. If it stayed set, the clicks on the stuffing type and on the exchange choice would
    // do nothing from then on.
    struct Mostrando {
        bool& m;
        ~Mostrando() { m = false; }
    } mostrando{mostrando_ = true};
    db::Query& c = Container();
    db::Query& parametros = *ordem_.Q_ParametroExportacao;
    // Prices, masks and columns depend on the parameters. They may still be missing after this
    // call, as buscaParametrosExp does nothing with the order closed, hence the tests of
    // comParametros below.
    if (!parametros.Active()) ordem_.buscaParametrosExp();
    AbreLista(*Q_ExportIndireta);
    HabilitaExportIndireta(Valor(c, "EXPORTACAO_INDIRETA").AsInteger() == 1);
    AbreItens();
    // Needs the items open, since it reads its count from the list itself.
    CorrigeIdentificadoresItens();
    AbreLista(*Q_ContainerCertificado);
    const bool comParametros = parametros.Active() && !parametros.IsEmpty();
    // Gives an empty text when there are no parameters, or when the mask is null or blank; the
    // field then keeps the mask it already has.
    auto mascara = [&](const char* nome) {
        db::Field* m = comParametros ? parametros.FindField(QString::fromLatin1(nome)) : nullptr;
        return m && !m->IsNull() ? m->AsString().trimmed() : QString();
    };
    if (const QString m = mascara("MASCARA_CERTIFICADO_SANITARIO"); !m.isEmpty())
        Q_ContainerCertificado->FieldByName(QStringLiteral("NUMERO")).SetEditMask(m);
    if (const QString m = mascara("MASCARA_NUMERO_CONTAINER"); !m.isEmpty())
        if (db::Field* f = c.FindField(QStringLiteral("NUMERO_CONTAINER"))) f->SetEditMask(m);
    if (comParametros) {
        // On the FOB base the freight is a value of the items, so the header's freight panel goes
        // and the FOB and freight columns come. With the parameter at 0 it is the other way round:
        // pnlFrete shows and the four columns are hidden.
        const bool fob = Parametro("UTILIZA_VALOR_BASE_FOB") == 1;
        Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlFrete"))->SetVisible(!fob);
        for (const char* campo : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
            grdProdutos->ColumnByField(0, QString::fromLatin1(campo))->visible = fob;
        grdProdutos->ColumnByField(0, QStringLiteral("SEQUENCIA_EMBARQUE"))->visible =
            parametros.FieldByName(QStringLiteral("TIPO_TRANSFERENCIA")).AsString() == u"F";
        // If the marks have not been opened by the time one is added, AdicionaLinha opens them.
        AbreLista(*Q_ShipingMarks);
    }
    // The stuffing date can be changed only until the container has a note number.
    dbdDataCarregamento->SetEnabled(Valor(c, "NUMERO_NOTA").IsNull());
    AjustaTipoEstufagem();
    HabilitaBotoesItem();
    // Must come before HabilitaCambio, which reads the order's SITUACAO from this query.
    AbreLista(*Q_Consulta_Pedido);
    HabilitaCambio();
    // A transport mode other than M, A or R leaves the caption as it stands.
    static const std::pair<const char*, const char*> fretes[] = {
        {"M", "Frete Marítimo"}, {"A", "Frete Aéreo"}, {"R", "Frete Terrestre"}};
    for (auto [modo, legenda] : fretes)
        if (Valor(c, "MODO_TRANSPORTE").AsString() == QLatin1String(modo)) {
            // The caption's key follows it, so that a language switch keeps it.
            Tela.Traducao().SetText(QStringLiteral("lblFreteCompanhia.Caption"), {L(legenda)});
            lblFreteCompanhia->SetCaption(L(legenda));
        }
    // The payable title and its due date belong to the company freight, so without a freight above
    // zero they are hidden and not looked up.
    const bool comFrete = Valor(c, "FRETE_COMPANHIA").AsFloat() > 0;
    for (ui::Control* t : std::initializer_list<ui::Control*>{lblTituloPagar, lblVencimento, dbeNumeroTitulo, dbdDataVencimento})
        t->SetVisible(comFrete);
    if (comFrete) {
        AbreLista(*Q_TituloPagar);
        // The title found is copied into the container row, which can take it only while in edit
        // or insert; otherwise the row shows the values it already has.
        if (!Q_TituloPagar->IsEmpty() && Editando(c)) {
            Atribui(c, "NUMERO_TITULO", Valor(*Q_TituloPagar, "NUMERO_TITULO"));
            Atribui(c, "DATA_VENCIMENTO", Valor(*Q_TituloPagar, "DATA_VENCIMENTO"));
        }
    }
    // With SITUACAO at F the choice itself is closed, whatever HabilitaCambio decided for the two
    // rate fields.
    rgCambio->SetEnabled(Valor(*Q_Consulta_Pedido, "SITUACAO").AsString() != u"F");
    // This query has no parameter, so it cannot go through AbreLista, which always sets the first
    // one.
    Q_DescricaoLocal->Close();
    Q_DescricaoLocal->Open();
    // A place per item is asked for only when the stuffing is split between both places.
    grdProdutos->ColumnByField(0, QStringLiteral("LOCAL_EXPEDICAO"))->visible =
        Valor(c, "DESC_TIPO_ESTUFAGEM").AsString() == u"Ambos";
    // Has to stay after HabilitaBotoesItem, which would open the buttons again for a container
    // without a note. Once SEQUENCIAL_PEDIDO is filled, items can be neither added nor deleted,
    // even with no note issued yet; b_altera is left as it is.
    if (!Valor(c, "SEQUENCIAL_PEDIDO").IsNull()) {
        b_adiciona->SetEnabled(false);
        b_exclui->SetEnabled(false);
    }
    // Every band takes the width of its visible columns again.
    grdProdutos->Rebuild();
}

// When TOTAL_SEM_ID of the current row is above zero, the correction runs in the database and the
// items are read again, so that the grid and the later steps work with the corrected rows. With an
// empty list or a count of 0 nothing is run.
void TF_OrdemVendaExportacaoDetalheContainer::CorrigeIdentificadoresItens() {
    db::Query& itens = *Q_ContainerProduto;
    if (itens.IsEmpty() || Valor(itens, "TOTAL_SEM_ID").AsInteger() <= 0) return;
    Banco::CorrigeIdentificadores(IdContainer());
    AbreItens();
}

// Applies the stuffing type chosen in the radio group, at the showing and at each later click. L
// closes the warehouse, the carrier and the plate with their searches; T, A and no choice at all
// open them.
void TF_OrdemVendaExportacaoDetalheContainer::AjustaTipoEstufagem() {
    db::Query& c = Container();
    const QString tipo = rgTipoEstufagem->Value();
    const bool local = tipo == u"L";
    for (ui::Control* controle :
         std::initializer_list<ui::Control*>{dbeArmazem, dbeTransportadora, dbePlacaVeiculo, btnArmazem, btnTransportadora})
        Habilita(controle, !local);
    if (!local) {
        // This is the order form's query, reopened here for the current container. It stays closed
        // while it has no statement, and a statement without an ID_CONTAINER parameter is opened
        // as it is.
        db::Query& v = *ordem_.Q_VerificaProduto;
        v.Close();
        if (db::Param* p = v.Params().FindParam(QStringLiteral("ID_CONTAINER"))) p->SetValue(IdContainer());
        if (!v.SQL().IsEmpty()) v.Open();
    }
    // L gives Local and T gives Armazem. All else ends as Ambos, A as well as an empty choice.
    const QString descricao = local ? QStringLiteral("Local") : tipo == u"T" ? QStringLiteral("Armazem") : QStringLiteral("Ambos");
    // Written only when the text differs, so that merely showing a container in edit does not
    // touch its row.
    if (Editando(c) && Valor(c, "DESC_TIPO_ESTUFAGEM").AsString() != descricao) Atribui(c, "DESC_TIPO_ESTUFAGEM", descricao);
    const QString nota = Valor(c, "NUMERO_NOTA").AsString();
    // With a type chosen, the quantity shows for L and is hidden for T and A. With none chosen the
    // note decides: number 123 shows the column, while 0 or null hides it.
    grdProdutos->ColumnByField(0, QStringLiteral("QUANTIDADE"))->visible =
        tipo.isEmpty() ? !Valor(c, "NUMERO_NOTA").IsNull() && nota != u"0" : local;
    // Reads the text the step above may just have written, so the two must keep this order. When
    // the container is not in edit, the stored text decides.
    grdProdutos->ColumnByField(0, QStringLiteral("LOCAL_EXPEDICAO"))->visible =
        Valor(c, "DESC_TIPO_ESTUFAGEM").AsString() == u"Ambos";
    grdProdutos->Rebuild();
}

// Items may be added or deleted only while both note fields are null; one of them filled is enough
// to close both buttons. Changing an item is not decided here.
void TF_OrdemVendaExportacaoDetalheContainer::HabilitaBotoesItem() {
    db::Query& c = Container();
    const bool semNota = Valor(c, "NUMERO_NOTA").IsNull() && Valor(c, "NOTA_SAIDA").IsNull();
    b_adiciona->SetEnabled(semNota);
    b_exclui->SetEnabled(semNota);
}

// The rate and its date are open for a negotiated rate (N), until the container is released and
// the order's SITUACAO is F. It takes both to close them: a released container whose order is not
// at F still lets the rate be changed, and so does an order at F whose container is not released.
void TF_OrdemVendaExportacaoDetalheContainer::HabilitaCambio() {
    db::Query& c = Container();
    const bool negociado = rgCambio->Value() == u"N";
    const bool liberado = !Valor(c, "DATA_LIBERACAO_EXPEDICAO").IsNull();
    const bool pedidoFaturado = Valor(*Q_Consulta_Pedido, "SITUACAO").AsString() == u"F";
    const bool ativo = negociado && (!liberado || !pedidoFaturado);
    Habilita(dbdDataTaxaCambio, ativo);
    Habilita(dbeValorTaxaCambio, ativo);
    // Only at the showing, and only for a released container, do the freight, the insurance and
    // the DANFE box follow the same state. A later click on the exchange choice leaves them alone.
    if (mostrando_ && liberado)
        for (ui::Control* controle : std::initializer_list<ui::Control*>{chkDestacaValores, dbeValorFrete, dbeValorSeguro})
            controle->SetEnabled(ativo);
}

// Works out the item's four totals; nothing happens unless the item is in edit or insert. For unit
// P with 1000 stuffed, a price of 2.50, a FOB price of 2.00 and a transfer discount of 0.50, the
// sale total is 2500 and its transfer total 2000. On the FOB base the FOB totals are 2000 and
// 1500; off it both are 0.
void TF_OrdemVendaExportacaoDetalheContainer::CalculaTotalProduto() {
    db::Query& i = *Q_ContainerProduto;
    if (!Editando(i)) return;
    const db::Value expedido = Valor(i, "QUANTIDADE_EXPEDIDO"), peso = Valor(i, "PESO_EXPEDIDO");
    // The base is the planned QUANTIDADE until something has been stuffed. As soon as the stuffed
    // quantity or weight is there, the unit decides: the weight for P, the count for any other.
    const double base = expedido.IsNull() && peso.IsNull() ? Valor(i, "QUANTIDADE").AsFloat()
                        : Valor(i, "TIPO_UNIDADE").AsString() != u"P" ? expedido.AsFloat()
                                                                       : peso.AsFloat();
    const double valor = Valor(i, "VALOR").AsFloat(), fob = Valor(i, "VALOR_UNITARIO_FOB").AsFloat();
    const double desconto = Valor(i, "VALOR_DESCONTO_TRANSFERENCIA").AsFloat();
    const bool baseFob = Parametro("UTILIZA_VALOR_BASE_FOB") == 1;
    // Zero and not null when the company does not price on the FOB base, so that figures from an
    // earlier calculation do not stay in the row.
    Atribui(i, "VALOR_TOTAL_FOB", baseFob ? base * fob : 0.0);
    Atribui(i, "VALOR_TOTAL_FOB_TRANSFERENCIA", baseFob ? (fob - desconto) * base : 0.0);
    Atribui(i, "VALOR_TOTAL", base * valor);
    Atribui(i, "VALOR_TOTAL_TRANSFERENCIA", (valor - desconto) * base);
}

// Proposes a shipment sequence for a new item, or for one whose company was changed. A change from
// company 1 to company 2 asks for a number again; a change of weight alone keeps the present one,
// so a stored sequence does not move without cause.
void TF_OrdemVendaExportacaoDetalheContainer::setaSequenciaEmbarque() {
    db::Query& i = *Q_ContainerProduto;
    if (!i.Active()) return;
    db::Field& empresa = i.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const bool novo = i.State() == db::DataSetState::Insert;
    // OldValue is the company as it was before this edit began, so changing it and then changing
    // it back counts as no change.
    const bool outraEmpresa = i.State() == db::DataSetState::Edit && !(empresa.Value() == empresa.OldValue());
    if (!novo && !outraEmpresa) return;
    Atribui(i, "SEQUENCIA_EMBARQUE",
            SugereSequenciaEmpresa(Valor(i, "ID_CONTAINER").AsFloat(), empresa.AsFloat()));
}

int TF_OrdemVendaExportacaoDetalheContainer::SugereSequenciaEmpresa(double idContainer, double codigoEmpresa) {
    return Banco::SugereSequenciaEmpresa(idContainer, codigoEmpresa);
}

// The defaults of a new item. Its parents come from three places: the current container, the order
// form's MainTable and the current row of Q_Invoice. All three must stand on the right rows when
// an item is added, or it would hang on another order or invoice.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterInsert(db::DataSet& d) {
    Atribui(d, "ID_CONTAINER_PRODUTO", U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CONTAINER_PRODUTO")));
    Atribui(d, "ID_CONTAINER", IdContainer());
    Atribui(d, "ID_ORDEM_VENDA", Valor(*ordem_.MainTable, "ID_ORDEM_VENDA"));
    Atribui(d, "ID_INVOICE", Valor(*ordem_.Q_Invoice, "ID_INVOICE"));
    for (const char* zero : {"QUANTIDADE", "VALOR", "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO",
                             "DESATIVAR_TOLERANCIA_EXPEDICAO"})
        Atribui(d, zero, 0);
    // Code and text go together: Q_ContainerProdutoBeforePost derives the code from the text
    // again, so setting the code alone would not last.
    Atribui(d, "TIPO_UNIDADE", QStringLiteral("P"));
    Atribui(d, "DESCRICAO_TIPO_UNIDADE", QStringLiteral("Peso"));
    bool achou = false;
    // The zero given above stays unless achou comes back true.
    const db::Value desativar = Banco::DesativarContrato(Valor(*ordem_.MainTable, "CODIGO_EMPRESA"), achou);
    if (achou) Atribui(d, "DESATIVAR_CONTRATO", desativar);
    // A first value only: for a new item, Q_ContainerProdutoBeforePost replaces it by what
    // PermiteCarregarProducaoDia gives for the product.
    const bool metodoJ = U_TARVO::LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).AsString() == u"METODO_J";
    Atribui(d, "PERMITE_CARREGAR_PRODUCAO_DIA", metodoJ ? 1 : 0);
    // The sequence is counted per company, so the two are filled together or not at all. Without a
    // company here they must be given before the post, which checks both.
    const db::Value empresa = Banco::EmpresaFaturamento(IdContainer());
    if (!empresa.IsNull()) {
        Atribui(d, "CODIGO_EMPRESA", empresa);
        Atribui(d, "SEQUENCIA_EMBARQUE", SugereSequenciaEmpresa(IdContainer().AsFloat(), empresa.AsFloat()));
    }
    Atribui(d, "LOCAL_EXPEDICAO", QStringLiteral("L"));
}

// All writes of an item pass here, from the grid or from the item form. Values are derived before
// the checks that use them: SEQUENCIAL_PRODUTO comes first because the order check and the
// production flag need it, and the sequence is proposed before it is tested for being empty or
// taken. A failed check throws, and the row is not posted.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoBeforePost(db::DataSet& d) {
    Atribui(d, "SEQUENCIAL_PRODUTO",
            U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.produto"), QStringLiteral("sequencial_produto"),
                                QStringLiteral("codigo_produto"), Valor(d, "CODIGO_PRODUTO")));
    const db::Value expedido = Valor(d, "QUANTIDADE_EXPEDIDO"), peso = Valor(d, "PESO_EXPEDIDO");
    const double valor = Valor(d, "VALOR").AsFloat();
    // The sale total is worked out again by the rule of CalculaTotalProduto, whatever the row held
    // before. With nothing stuffed, a quantity of 200 at 3.00 gives 600; once something is
    // stuffed, that figure takes the quantity's place.
    if (expedido.IsNull() && peso.IsNull())
        Atribui(d, "VALOR_TOTAL", Valor(d, "QUANTIDADE").AsFloat() * valor);
    else
        Atribui(d, "VALOR_TOTAL", (Valor(d, "TIPO_UNIDADE").AsString() != u"P" ? expedido : peso).AsFloat() * valor);
    // Only the exact text "Peso" gives P. Any other description, an empty one included, makes the
    // item count by units.
    Atribui(d, "TIPO_UNIDADE", Valor(d, "DESCRICAO_TIPO_UNIDADE").AsString() == u"Peso" ? QStringLiteral("P")
                                                                                      : QStringLiteral("U"));
    // Looks the code up to get the same code back; a null answer means that there is no such
    // company.
    if (U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                            QStringLiteral("CODIGO_EMPRESA"), Valor(d, "CODIGO_EMPRESA"))
            .IsNull())
        Aviso(QStringLiteral("Informe uma empresa válida !"));
    db::Query& parametros = *ordem_.Q_ParametroExportacao;
    if (parametros.Active() && !parametros.IsEmpty() &&
        parametros.FieldByName(QStringLiteral("TIPO_TRANSFERENCIA")).AsString() == u"I")
        setaSequenciaEmbarque();
    if (Vazio(Valor(d, "SEQUENCIA_EMBARQUE"))) Aviso(QStringLiteral("Informe uma sequência de produção válida !"));
    const db::Value ordem = Valor(d, "ID_ORDEM_VENDA"), produto = Valor(d, "SEQUENCIAL_PRODUTO");
    if (!Banco::ProdutoDaOrdem(ordem, produto)) Erro(QStringLiteral("Produto inexistente nesta ordem de venda !"));
    // With the parameter at 0 or missing, both unit prices must be those of the product in this
    // order. With another value the container may have prices of its own, and neither is checked.
    if (Parametro("PERMITE_ALTERAR_VLR_CONTAINER") == 0) {
        using U_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto;
        const QString codigo = Valor(d, "CODIGO_PRODUTO").AsString();
        if (!TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(
                ordem.AsFloat(), codigo, QStringLiteral("valor_unitario"), Valor(d, "VALOR")))
            Aviso(QStringLiteral("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."));
        if (!TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(
                ordem.AsFloat(), codigo, QStringLiteral("valor_unitario_fob"), Valor(d, "VALOR_UNITARIO_FOB")))
            Aviso(QStringLiteral("Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."));
    }
    // Taken from the product only when the item is new; an item being changed keeps the flag it
    // was stored with.
    if (d.State() == db::DataSetState::Insert)
        Atribui(d, "PERMITE_CARREGAR_PRODUCAO_DIA", Banco::PermiteCarregarProducaoDia(produto));
    // Two companies may not share a sequence within a container. If company 1 already has sequence
    // 1, an item of company 2 with 1 is refused, and EmpresaComSequencia gives the company named
    // in the message; an empty answer means the number is free. It comes last so that a number
    // proposed above is tested too.
    const QString outra = Banco::EmpresaComSequencia(Valor(d, "ID_CONTAINER"), Valor(d, "CODIGO_EMPRESA"),
                                                     Valor(d, "SEQUENCIA_EMBARQUE"));
    if (!outra.isEmpty())
        Aviso(QStringLiteral("A sequência ") + Valor(d, "SEQUENCIA_EMBARQUE").AsString() +
              QStringLiteral(" já foi informada para a empresa ") + outra +
              QStringLiteral("\rInforme uma seqência posterior ainda não usada!"));
}

// The item is sent to the database first, so that the freight shared out and the invoice totals
// that follow start from the stored row.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterPost(db::DataSet& d) {
    Q_ContainerProduto->ApplyUpdates();
    Q_ContainerProduto->CommitUpdates();
    // Needs both switches: the sea freight calculation, and prices on the FOB base, where the
    // freight is held by the items.
    if (Parametro("ATIVA_CALCULO_FRETE_MARITIMO") == 1 && Parametro("UTILIZA_VALOR_BASE_FOB") == 1)
        Banco::RateioFreteMaritimo(Valor(*ordem_.MainTable, "CODIGO_EMPRESA"), IdContainer(),
                                   Valor(d, "ID_CONTAINER_PRODUTO"));
    ordem_.RecalculaTotalInvoice();
}

// An item with shipping criteria cannot be deleted until they are removed. The text is compared in
// capitals, so "Sim" refuses as well as "SIM".
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoBeforeDelete(db::DataSet& d) {
    if (Valor(d, "CRITERIOS").AsString().toUpper() == u"SIM")
        Aviso(QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios para poder "
                             "excluir o Item."),
              QStringLiteral(".:: advertência ::."));
}

// The deletion is sent before the totals are taken, as the item would otherwise still be in the
// database when they are worked out.
void TF_OrdemVendaExportacaoDetalheContainer::Q_ContainerProdutoAfterDelete(db::DataSet&) {
    Q_ContainerProduto->ApplyUpdates();
    Q_ContainerProduto->CommitUpdates();
    ordem_.RecalculaTotalInvoice();
}

// Stores the container so that rows pointing to its ID_CONTAINER have a parent. With false only a
// container in insert is stored; with true one in edit is too, which also saves what was just
// typed in the header. Afterwards the row goes back into edit, so the user can go on typing. A
// save that throws ends the caller's step before any child row is added.
void TF_OrdemVendaExportacaoDetalheContainer::GravaContainer(bool sempre) {
    db::Query& c = Container();
    if (c.State() == db::DataSetState::Insert || (sempre && Editando(c))) {
        Grava();
        c.Edit();
    }
}

// The item form sees whether this container was released and the integration
// switch; a new item takes them from its own container as a changed one does.
void TF_OrdemVendaExportacaoDetalheContainer::PreparaFormItem() {
    auto& item = *F_OrdemVendaExportacaoDetalheContainerProduto;
    // Read from the field by which FormShow closes adding and deleting items, so the item form and
    // this one agree on whether the container is released.
    item.containerLiberadoExpedicao = !Valor(Container(), "SEQUENCIAL_PEDIDO").IsNull();
    item.Parametro_OSGT = Parametro("UTILIZA_INTEGRACAO_OSGT");
}

void TF_OrdemVendaExportacaoDetalheContainer::b_adicionaClick() {
    GravaContainer(false);
    PreparaFormItem();
    F_OrdemVendaExportacaoDetalheContainerProduto->NovoRegistro(*Q_ContainerProduto);
    // Read again so that the grid shows what the database holds, including values set there after
    // the post, such as the freight shared out.
    AbreItens();
}

void TF_OrdemVendaExportacaoDetalheContainer::b_alteraClick() {
    auto& item = *F_OrdemVendaExportacaoDetalheContainerProduto;
    db::Query& itens = *Q_ContainerProduto;
    if (!itens.Active() || itens.IsEmpty()) return;
    // Kept before the item form opens, because AbreItens loses the current row; the Locate at the
    // end goes back to it.
    const db::Value atual = Valor(itens, "ID_CONTAINER_PRODUTO");
    PreparaFormItem();
    // Locked when the integration is on and editing is not allowed: 1 and 0 lock, 1 and 1 do not,
    // and without the integration nothing locks. A missing permission reads as 0, so it locks too.
    // The item can still be opened for reading.
    const bool bloqueado = Parametro("UTILIZA_INTEGRACAO_OSGT") == 1 && Parametro("OSGT_PERMITE_EDITAR_CONTAINER") == 0;
    // Set both ways at each change, since the item form is used again for the next item and would
    // keep the state of the last one.
    item.dbeDescricaoCliente->SetEnabled(!bloqueado);
    item.B_Grava->SetEnabled(!bloqueado);
    for (ui::PopupMenu* menu : {item.PopupMenu1, item.PopupMenu2})
        for (ui::MenuItem* i : menu->Items()) i->SetEnabled(!bloqueado);
    item.AlteraRegistro(itens);
    AbreItens();
    if (!atual.IsNull()) itens.Locate(QStringLiteral("ID_CONTAINER_PRODUTO"), atual);
}

// The item form is handed this form's query, so a delete made there passes the criteria check and
// renews the invoice totals.
void TF_OrdemVendaExportacaoDetalheContainer::b_excluiClick() {
    db::Query& itens = *Q_ContainerProduto;
    if (!itens.Active() || itens.IsEmpty()) return;
    F_OrdemVendaExportacaoDetalheContainerProduto->ExcluiRegistro(itens, true, 0);
}

// The container is stored before the row is appended, since AfterInsert copies its ID_CONTAINER
// into the row. The new row is only in memory until it is posted.
void TF_OrdemVendaExportacaoDetalheContainer::AdicionaLinha(db::Query& q, ui::LevelGrid& grade) {
    GravaContainer(false);
    grade.SetFocus();
    if (!q.Active()) AbreLista(q);
    q.Append();
}

// Deletes the row the grid stands on, once the user agrees. A closed or empty list is left without
// a question. The lists that come here write the deletion at once through GravaLinha, so it does
// not wait for the form's save.
void TF_OrdemVendaExportacaoDetalheContainer::ExcluiLinha(db::Query& q, ui::LevelGrid& grade) {
    grade.SetFocus();
    if (!q.Active() || q.IsEmpty()) return;
    if (ui::MessageDlg(kPergunta, ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) == ui::mrYes) q.Delete();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAddContainerCertificadoClick() {
    AdicionaLinha(*Q_ContainerCertificado, *grdCertificados);
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluiContainerCertificadoClick() {
    ExcluiLinha(*Q_ContainerCertificado, *grdCertificados);
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAddShipingClick() { AdicionaLinha(*Q_ShipingMarks, *grdShipingMarks); }

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluirShipingClick() { ExcluiLinha(*Q_ShipingMarks, *grdShipingMarks); }

// Opens or closes the indirect export as a whole: the supplier, the notes, their buttons and their
// menu. Only the supplier's code is greyed, as it is the one edit among them.
void TF_OrdemVendaExportacaoDetalheContainer::HabilitaExportIndireta(bool ativo) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{gbNotasReferenciadas, grdExportIndireta, dbeFornecedorInd,
                                                               btnFornecedorInd, B_IncluiNota, B_ExcluiNota})
        c->SetEnabled(ativo);
    dbeFornecedorInd->SetColor(QPalette().color(ativo ? QPalette::Base : QPalette::Button));
    for (ui::MenuItem* i : PopupMenuNotas->Items()) i->SetEnabled(ativo);
}

// Ticking the box only opens the controls. Unticking takes the supplier and the entry notes away
// at once, without a question and without waiting for the form's save.
void TF_OrdemVendaExportacaoDetalheContainer::chkExportacaoIndiretaClick() {
    if (chkExportacaoIndireta->Checked()) {
        HabilitaExportIndireta(true);
        return;
    }
    // With the form hidden, a change of the box does not come from the user and must not delete
    // the notes.
    if (!isVisible()) return;
    db::Query& c = Container();
    if (!Editando(c)) c.Edit();
    Atribui(c, "EXPORTACAO_INDIRETA", 0);
    Atribui(c, "CODIGO_FORNECEDOR_IND", db::Value());
    Atribui(c, "RAZAO_FORNECEDOR_IND", db::Value());
    // The container is saved without its supplier before the notes are deleted. If the save
    // throws, the notes are still there.
    Grava();
    c.Edit();
    Banco::ExcluiNotasExportIndireta(IdContainer());
    AbreLista(*Q_ExportIndireta);
    HabilitaExportIndireta(false);
}

void TF_OrdemVendaExportacaoDetalheContainer::HabilitaFornecedor() {
    const bool comNotas = Q_ExportIndireta->Active() && !Q_ExportIndireta->IsEmpty();
    dbeFornecedorInd->SetEnabled(comNotas);
    btnFornecedorInd->SetEnabled(comNotas);
}

void TF_OrdemVendaExportacaoDetalheContainer::B_IncluiNotaClick() {
    // Asks for a container in edit to be stored as well, so that the supplier just typed is saved
    // before a note is tied to the container.
    GravaContainer(true);
    const db::Value fornecedor = Valor(Container(), "CODIGO_FORNECEDOR_IND");
    if (fornecedor.IsNull()) {
        ui::MessageDlg(QStringLiteral("Fornecedor não informado! Por favor, verifique! "), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // The search is limited by the container's supplier, which is why a missing supplier stops the
    // step above.
    const Banco::Pesquisa p = Banco::PesquisaNotasEntrada(fornecedor, IdContainer());
    const db::Value nota =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(p.sql, p.parametros, 5, 3, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    if (!nota.IsNull()) {
        db::Query& q = *Q_ExportIndireta;
        q.Append();
        Atribui(q, "SEQUENCIAL_NOTA_ENTRADA", nota);
        q.Post();
        // Only the note's number was put into the new row; its supplier, series and dates reach
        // the grid by reading the list again.
        AbreLista(q);
    }
    HabilitaFornecedor();
}

void TF_OrdemVendaExportacaoDetalheContainer::B_ExcluiNotaClick() {
    GravaContainer(true);
    ExcluiLinha(*Q_ExportIndireta, *grdExportIndireta);
    HabilitaFornecedor();
}

// Serves the search button and, through it, F3. A chosen code goes the same way as a typed one: it
// is put into the row, and SaiConsulta then fetches the name and checks the entity. Choosing
// nothing leaves the row as it was.
void TF_OrdemVendaExportacaoDetalheContainer::Pesquisar(const Consulta& c) {
    c.edit->SetFocus();
    const Banco::Pesquisa p = c.pesquisa();
    const db::Value escolhido =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(p.sql, p.parametros, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    if (escolhido.IsNull()) return;
    db::Query& container = Container();
    // Needed for the write below and for SaiConsulta, which does nothing when the container is not
    // in edit or insert.
    if (!Editando(container)) container.Edit();
    Atribui(container, c.campo, escolhido);
    SaiConsulta(c);
}

// A code that does not exist leaves the name empty, and its entity is not checked.
void TF_OrdemVendaExportacaoDetalheContainer::SaiConsulta(const Consulta& c) {
    db::Query& container = Container();
    const db::Value codigo = Valor(container, c.campo);
    // With the container only being viewed, passing through the field neither looks anything up
    // nor touches the row.
    if (codigo.IsNull() || !Editando(container)) return;
    const db::Value nome = U_TARVO::BuscaCampo(QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna),
                                               QString::fromLatin1(c.chave), codigo);
    Atribui(container, c.nome, nome);
    if (!c.inativo || codigo.AsFloat() == 0 || Vazio(nome)) return;
    // The entity comes from the same table and key as the name. A look-up that is given a message
    // for inactive entities must therefore name a table that has id_entidade.
    const db::Value entidade = U_TARVO::BuscaCampo(QString::fromLatin1(c.tabela), QStringLiteral("id_entidade"),
                                                   QString::fromLatin1(c.chave), codigo);
    if (U_TARVO::EntidadeAtiva(entidade.AsFloat()) == 0) Erro(L(c.inativo));
}

// A post refused by the item's checks throws, and so ends the save or the close that called it.
void TF_OrdemVendaExportacaoDetalheContainer::PostaItem() {
    if (Q_ContainerProduto->Active() && Editando(*Q_ContainerProduto)) Q_ContainerProduto->Post();
}

void TF_OrdemVendaExportacaoDetalheContainer::B_GravaClick(QObject* sender) {
    // Taking the focus from the control being typed in lets its exit step run first, such as
    // SaiConsulta for a carrier's code, so its result is in the row before anything is posted.
    dbeNumeroContainer->SetFocus();
    // The child rows may go before the container, since a container still in insert was stored
    // when its first child was added.
    if (Q_ShipingMarks->Active() && Editando(*Q_ShipingMarks)) Q_ShipingMarks->Post();
    PostaItem();
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::B_SairClick(QObject* sender) {
    // The exchange rate is checked before the inherited step; if the check throws, the form is not
    // left.
    U_ContainerOrdem::validaCambio(Container());
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::FormClose(QObject* sender, ui::CloseAction& action) {
    PostaItem();
    TF_DetailGrid5::FormClose(sender, action);
    // The inherited step has already refused the close, so there is nothing more to check.
    if (action == ui::CloseAction::None) return;
    // A container marked as indirect export needs at least one entry note, so the form does not
    // close over an empty list. A list that is not open is not judged.
    if (Valor(Container(), "EXPORTACAO_INDIRETA").AsInteger() == 1 && Q_ExportIndireta->Active() &&
        Q_ExportIndireta->IsEmpty()) {
        // Must be set before Erro, which throws: the caller's action keeps this value, and the
        // form stays open.
        action = ui::CloseAction::None;
        Erro(QStringLiteral("Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de "
                            "Entrada! Por favor, verifique!"));
    }
}

}  // namespace U_OrdemVendaExportacaoDetalheContainer
