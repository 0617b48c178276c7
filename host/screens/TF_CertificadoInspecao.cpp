/*
 * Builds the certificate screen from a table of controls and keeps a chain of queries in step with
 * it: company and period select the loads, and the current load selects its orders. The orders
 * ticked in DBGrid2 are the run's selection, but the report and SIF statements read the key list
 * under key 0, not the grid, so that list must hold the selection before they are opened. The
 * constructor only assigns their text. Layouts read the controls through getters that look them up
 * by name, so the names in the table and in the getters must agree.
 */
#include "host/screens/TF_CertificadoInspecao.h"

#include <QDate>

#include "host/HostLanguage.h"
#include "host/screens/DefineControle.h"
#include "host/screens/ImpressaoCertificado.h"
#include "host/screens/MemoDaTela.h"
#include "platform/db/Field.h"
#include "platform/db/Value.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace host {

namespace {

using ui::Kind;

// Limits a statement to the orders of the run. Key 0 is apart from the bank slips' key 2, so
// neither selection overwrites the other. This constant has to stay above kSif, whose initial
// value is built from it: objects at namespace scope are initialized in the order they are defined
// in the file.
const QString kKeyList = QStringLiteral("(SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0)");

// The companies the session user may work in.
const QStringList kEmpresa{
    QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE, E.SIF"),
    QStringLiteral("  FROM TARVO_FIS.EMPRESA E"),
    QStringLiteral(" WHERE TARVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
    QStringLiteral(" ORDER BY E.CODIGO_EMPRESA"),
};

// TRUNC drops the time of day, so both ends of the period count as whole days: a load stamped
// 14:30 on the last day still matches a DATA_FINAL at midnight. A first day after the last one
// gives no rows.
const QStringList kRomaneio{
    QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_ROMANEIO, R.PLACA_VEICULO, R.NOME_MOTORISTA"),
    QStringLiteral("  FROM TARVO_VEN.ROMANEIO R"),
    QStringLiteral(" WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral("   AND TRUNC(R.DATA_ROMANEIO) BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
    QStringLiteral(" ORDER BY R.DATA_ROMANEIO, R.SEQUENCIAL_ROMANEIO"),
};

// The outer join keeps an order whose client isn't found; its name is then null and its DESTINO
// just ' - '. OBSERVACAO_CERTIFICADO is not a grid column: it is selected for DBMemo1, which shows
// the current order's text.
const QStringList kPedidos{
    QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE,"),
    QStringLiteral("       C.CIDADE || ' - ' || C.UF DESTINO, P.OBSERVACAO_CERTIFICADO"),
    QStringLiteral("  FROM TARVO_VEN.V_PEDIDO P, TARVO_FIN.CLIENTE C"),
    QStringLiteral(" WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE"),
    QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
    QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO"),
};

// NVL covers an option left unset in an existing row. A company without a row in PARAMETROS still
// gives an empty dataset.
const QStringList kVerificaImprimeDados{
    QStringLiteral("SELECT NVL(IMPRIME_DADOS_CERTIFICADO, 0) IMPRIME_DADOS_CERTIFICADO, NVL(SOMA_FRETE_NOTA, 0) SOMA_FRETE_NOTA"),
    QStringLiteral("  FROM TARVO_VEN.PARAMETROS"),
    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

// The plants that produced the batches of the run's orders; the ordering
// company's for an item without batches.
const QStringList kSif{
    QStringLiteral("SELECT DISTINCT NVL(LE.CODIGO_SIF, TO_CHAR(E.SIF)) SIF"),
    QStringLiteral("  FROM TARVO_VEN.PEDIDO P, TARVO_FIS.EMPRESA E, TARVO_VEN.ITEM_PEDIDO IP,"),
    QStringLiteral("       TARVO_VEN.ITEM_PEDIDO_LOTE IPL, TARVO_PCP.LOTE_ENTRADA LE"),
    QStringLiteral(" WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
    QStringLiteral("   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND IPL.SEQUENCIAL_ITEM_PEDIDO(+) = IP.SEQUENCIAL_ITEM_PEDIDO"),
    QStringLiteral("   AND LE.ID_ITEM_PEDIDO_LOTE(+) = IPL.ID_ITEM_PEDIDO_LOTE"),
    QStringLiteral("   AND P.SEQUENCIAL_PEDIDO IN ") + kKeyList,
    QStringLiteral(" ORDER BY 1"),
};

// The report rows of the run: the invoiced products of the orders under key 0,
// with the shipment's common values on every row. Consignee and destination are
// the clients' when the run has one, else "DIVERSOS"; the invoice numbers one
// number or the first and the last. The variants differ in the row's inspection
// number and in whether a product's rows are summed per order or for the run.
QStringList Relatorio(const QString& sif, bool porPedido) {
    // Grouped by order, the order number can be selected as it is; summed over the run it has to
    // be an aggregate, and the lowest order stands for the row. A product with 10 units in order
    // 12 and 5 in order 15 gives two rows with `porPedido`, and otherwise one row of 15 under
    // order 12.
    const QString pedido = porPedido ? QStringLiteral("NOTA.SEQUENCIAL_PEDIDO") : QStringLiteral("MIN(NOTA.SEQUENCIAL_PEDIDO)");
    // Gives the lines of a subquery over the clients of the run's orders: one distinct value
    // yields that value, several yield 'DIVERSOS'. COUNT(DISTINCT) skips nulls, so a run without a
    // value counts 0 and also yields 'DIVERSOS'. The parenthesis is left open on purpose; the
    // caller adds the closing one together with the column's alias.
    const auto daCorrida = [](const QString& coluna) {
        return QStringList{
            QStringLiteral("       (SELECT DECODE(COUNT(DISTINCT %1), 1, MAX(%1), 'DIVERSOS')").arg(coluna),
            QStringLiteral("          FROM TARVO_VEN.PEDIDO P2, TARVO_FIN.CLIENTE C2"),
            QStringLiteral("         WHERE C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE"),
            QStringLiteral("           AND P2.SEQUENCIAL_PEDIDO IN ") + kKeyList,
        };
    };
    // A column added here must be an aggregate or also stand in the GROUP BY at the end, which is
    // why the load's columns go through MAX. The three quantity names carry the same sum. The
    // weight is chosen item by item, PESO filling in where PESO_LIQUIDO is null. The seal number
    // stays a parameter, P_NUMERO_LACRE, to be set before the statement is opened.
    QStringList sql{
        QStringLiteral("SELECT %1 SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO,").arg(pedido),
        QStringLiteral("       NVL(PROD.DESCRICAO_FATURAMENTO, PROD.DESCRICAO) DESCRICAO,"),
        QStringLiteral("       PROD.EMBALAGEM NATUREZA_VOLUME, PROD.EMBALAGEM,"),
        QStringLiteral("       SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.QUANTIDADE) NUMERO_VOLUMES,"),
        QStringLiteral("       SUM(ITEM.QUANTIDADE) QTDE_ITEM_NOTA, SUM(NVL(ITEM.PESO_LIQUIDO, ITEM.PESO)) PESO,"),
        QStringLiteral("       MIN(NOTA.DATA_EMISSAO) DATA_EMISSAO, MAX(NOTA.MARCA) MARCA, MAX(P.OBSERVACAO_CERTIFICADO) OBSERVACAO_CERTIFICADO,"),
        QStringLiteral("       E.CODIGO_EMPRESA, E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL EMBARCADOR,"),
        QStringLiteral("       E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE, E.CIDADE, E.NOME_FANTASIA, E.ESTABELECIMENTO_ORIGEM,"),
        QStringLiteral("       %1 SIF, E.SIF SIF_EMPRESA,").arg(sif),
        QStringLiteral("       MAX(R.PLACA_VEICULO) PLACA_VEICULO,"),
        QStringLiteral("       MAX(R.PLACA_VEICULO || DECODE(R.PLACA_CARRETA, NULL, NULL, '/' || R.PLACA_CARRETA)) PLACAS,"),
        QStringLiteral("       MAX('RODOVIARIO - PLACA: ' || R.PLACA_VEICULO) MEIO_TRANSPORTE,"),
        QStringLiteral("       MAX(TO_CHAR(R.DATA_SAIDA, 'HH24:MI')) HORA_LACRE, :P_NUMERO_LACRE NUMERO_LACRE,"),
    };
    // The product's production (its batches' earliest) and validity dates, when
    // both are known.
    sql << QStringList{
        QStringLiteral("       (SELECT NVL2(MIN(LE3.DATA_PRODUCAO) + MAX(P3.DIAS_VALIDADE),"),
        QStringLiteral("                    'PRODUCAO ' || TO_CHAR(MIN(LE3.DATA_PRODUCAO), 'DD/MM/YYYY') || ' VALIDADE ' ||"),
        QStringLiteral("                    TO_CHAR(MIN(LE3.DATA_PRODUCAO) + MAX(P3.DIAS_VALIDADE), 'DD/MM/YYYY'), NULL)"),
        QStringLiteral("          FROM TARVO_VEN.ITEM_PEDIDO IP3, TARVO_VEN.ITEM_PEDIDO_LOTE IPL3, TARVO_PCP.LOTE_ENTRADA LE3,"),
        QStringLiteral("               TARVO_VEN.PRODUTO P3"),
        QStringLiteral("         WHERE IP3.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("           AND IPL3.SEQUENCIAL_ITEM_PEDIDO = IP3.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("           AND LE3.ID_ITEM_PEDIDO_LOTE = IPL3.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("           AND P3.SEQUENCIAL_PRODUTO = IP3.SEQUENCIAL_PRODUTO"),
        QStringLiteral("           AND IP3.SEQUENCIAL_PEDIDO IN ") + kKeyList + QStringLiteral(") PRODUCAO_VALIDADE_PRODUTO,"),
    };
    // Compared by name, not by client code: two client records with the same name count as one
    // consignee.
    sql << daCorrida(QStringLiteral("C2.RAZAO_SOCIAL")) << QStringLiteral("       ) CONSIGNATARIO,");
    // City and state are compared as one text, so two clients in one town still show that town,
    // while two towns of the same state give 'DIVERSOS'.
    sql << daCorrida(QStringLiteral("C2.CIDADE || ' - ' || C2.UF")) << QStringLiteral("       ) DESTINO,");
    // With equal lowest and highest numbers NOTAS is that number; with invoices 1041 and 1043 it
    // is '1041 a 1043', and gaps don't show. The outer join keeps orders that have no load. The
    // GROUP BY takes the order number only with `porPedido`, to match the first column. ORDER BY
    // goes by position, 1 being the order and 3 the description, so a column inserted ahead of the
    // description changes the sorting.
    sql << QStringList{
        QStringLiteral("       (SELECT DECODE(MIN(N2.NOTA_SAIDA), MAX(N2.NOTA_SAIDA), TO_CHAR(MIN(N2.NOTA_SAIDA)),"),
        QStringLiteral("                      MIN(N2.NOTA_SAIDA) || ' a ' || MAX(N2.NOTA_SAIDA))"),
        QStringLiteral("          FROM TARVO_MAT.NOTA_SAIDA N2"),
        QStringLiteral("         WHERE N2.SEQUENCIAL_PEDIDO IN ") + kKeyList + QStringLiteral(") NOTAS"),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NOTA, TARVO_VEN.ITEM_SAIDA_PRODUTO ITEM, TARVO_VEN.PRODUTO PROD,"),
        QStringLiteral("       TARVO_VEN.PEDIDO P, TARVO_FIS.EMPRESA E, TARVO_VEN.ROMANEIO R"),
        QStringLiteral(" WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA"),
        QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO(+) = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO IN ") + kKeyList,
        QStringLiteral(" GROUP BY %1PROD.SEQUENCIAL_PRODUTO, PROD.DESCRICAO_FATURAMENTO, PROD.DESCRICAO, PROD.EMBALAGEM,")
            .arg(porPedido ? QStringLiteral("NOTA.SEQUENCIAL_PEDIDO, ") : QString()),
        QStringLiteral("          E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.CIDADE, E.UF, E.NOME_FANTASIA, E.ESTABELECIMENTO_ORIGEM, E.SIF"),
        QStringLiteral(" ORDER BY 1, 3"),
    };
    return sql;
}

// The inspection number of the plant that produced the row's batches (the
// lowest, when several), else the company's.
const QString kSifDoLote = QStringLiteral(
    "NVL((SELECT MIN(LE.CODIGO_SIF) FROM TARVO_VEN.ITEM_PEDIDO IP, TARVO_VEN.ITEM_PEDIDO_LOTE IPL, TARVO_PCP.LOTE_ENTRADA LE"
    " WHERE IP.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"
    " AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE),"
    " TO_CHAR(E.SIF))");

// Short form for the fields that need no more than a name, a caption, a parent, a width and a
// kind. `nome` and `pagina` are read as Latin-1 and so should stay plain ASCII, while `rotulo` is
// read as UTF-8 to keep the accents of the captions.
ui::ComponentDescription Campo(const char* nome, const char* rotulo, const char* pagina, int largura = 20,
                               Kind tipo = Kind::Edit) {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(pagina),
            .caption = QString::fromUtf8(rotulo), .width = largura};
}

// The names given here are the ones Find, Texto, Marcado and the button handlers ask for later,
// and each `source` has to be a name the constructor registers with the builder. Every parent is
// listed ahead of the controls that name it.
ui::FormTable Tela() {
    std::vector<ui::ItemDescription> layouts;
    // The export's name serves as the caption, so the text selected in the list is already the
    // name LayoutEscolhido returns and no mapping is needed.
    for (const QString& l : ExportsCertificado()) layouts.push_back({.caption = l});
    return {
        {.name = QStringLiteral("pnSelecao"), .kind = Kind::Panel, .fieldColumns = 3},
        {.name = QStringLiteral("DBLookupComboBox1"), .kind = Kind::DBLookupComboBox, .parent = QStringLiteral("pnSelecao"),
         .caption = QStringLiteral("Empresa"), .width = 30,
         .lookup = {.source = QStringLiteral("dsEmpresa"), .keyField = QStringLiteral("CODIGO_EMPRESA"),
                    .listFields = {QStringLiteral("NOME_EMPRESA")}}},
        Campo("edDataInicial", "Período de", "pnSelecao", 10, Kind::DateEdit),
        Campo("edDataFinal", "até", "pnSelecao", 10, Kind::DateEdit),
        {.name = QStringLiteral("AdrockRadioGroup1"), .kind = Kind::RadioGroup, .parent = QStringLiteral("pnSelecao"),
         .caption = QStringLiteral("Documento"),
         .items = {{.caption = QStringLiteral("Guia de Trânsito")}, {.caption = QStringLiteral("Certificado Sanitário")},
                   {.caption = QStringLiteral("Certificado Adicional")}},
         .fieldColumns = 3, .newRow = true},
        Campo("edCertificado", "Certificado Nº", "pnSelecao", 10),
        {.name = QStringLiteral("lbLayouts"), .kind = Kind::ListBox, .parent = QStringLiteral("pnSelecao"),
         .caption = QStringLiteral("Layout"), .width = 50, .items = layouts, .lines = 4},
        {.name = QStringLiteral("cbLayoutAlternativo"), .kind = Kind::CheckBox, .parent = QStringLiteral("pnSelecao"),
         .caption = QStringLiteral("Layout Alternativo")},
        {.name = QStringLiteral("DBGrid1"), .kind = Kind::DBGrid, .caption = QStringLiteral("Romaneios"),
         .source = QStringLiteral("dsRomaneio"), .readOnly = true,
         .columns = {{.field = QStringLiteral("SEQUENCIAL_ROMANEIO"), .title = QStringLiteral("Romaneio"), .width = 9},
                     {.field = QStringLiteral("DATA_ROMANEIO"), .title = QStringLiteral("Data"), .width = 10},
                     {.field = QStringLiteral("PLACA_VEICULO"), .title = QStringLiteral("Placa"), .width = 8},
                     {.field = QStringLiteral("NOME_MOTORISTA"), .title = QStringLiteral("Motorista"), .width = 30}},
         .lines = 4},
        {.name = QStringLiteral("DBGrid2"), .kind = Kind::DBGrid, .caption = QStringLiteral("Pedidos"),
         .source = QStringLiteral("dsPedidos"), .readOnly = true,
         .columns = {{.field = QStringLiteral("SEQUENCIAL_PEDIDO"), .title = QStringLiteral("Pedido"), .width = 9},
                     {.field = QStringLiteral("NUMERO_PEDIDO"), .title = QStringLiteral("Número"), .width = 8},
                     {.field = QStringLiteral("NOME_CLIENTE"), .title = QStringLiteral("Cliente"), .width = 30},
                     {.field = QStringLiteral("DESTINO"), .title = QStringLiteral("Destino"), .width = 20}},
         .multiSelect = true, .lines = 5},
        {.name = QStringLiteral("PageControl1"), .kind = Kind::PageControl, .stretch = true},
        {.name = QStringLiteral("tsParametros"), .kind = Kind::TabSheet, .parent = QStringLiteral("PageControl1"),
         .caption = QStringLiteral("Parâmetros Impressão"), .fieldColumns = 2},
        Campo("edSerie", "Série", "tsParametros", 4),
        Campo("edVias", "Vias", "tsParametros", 4, Kind::CurrencyEdit),
        Campo("edGrau1", "Graus", "tsParametros", 6),
        Campo("edGrau2", "", "tsParametros", 10),
        Campo("edit_notas", "Notas", "tsParametros"),
        Campo("edit_consignatario", "Consignatário", "tsParametros", 40),
        Campo("edit_destino", "Destino", "tsParametros", 30),
        Campo("edit_endereco", "Endereço", "tsParametros", 40),
        Campo("edit_remetente", "Remetente", "tsParametros", 40),
        Campo("edit_embarcador", "Embarcador", "tsParametros", 40),
        Campo("edit_data_emissao", "Data Emissão", "tsParametros", 10, Kind::DateEdit),
        Campo("AdrockDateTimeEdit3", "Hora Lacre", "tsParametros", 5, Kind::TimeEdit),
        Campo("edtNLacre", "Nº Lacre", "tsParametros", 15),
        Campo("EdtSIF", "SIF", "tsParametros", 6),
        Campo("edObsGeral", "Observação Geral", "tsParametros", 60),
        {.name = QStringLiteral("CheckBox1"), .kind = Kind::CheckBox, .parent = QStringLiteral("tsParametros"),
         .caption = QStringLiteral("Imprime Data de Validade")},
        {.name = QStringLiteral("tsObservacoes"), .kind = Kind::TabSheet, .parent = QStringLiteral("PageControl1"),
         .caption = QStringLiteral("Obserações"), .arrange = ui::Arrange::Column},
        {.name = QStringLiteral("Memo1"), .kind = Kind::Memo, .parent = QStringLiteral("tsObservacoes"),
         .caption = QStringLiteral("Observações Corpo"), .width = 80, .stretch = true, .lines = 4},
        {.name = QStringLiteral("DBMemo1"), .kind = Kind::DBMemo, .parent = QStringLiteral("tsObservacoes"),
         .caption = QStringLiteral("Observação do Pedido"), .source = QStringLiteral("dsPedidos"),
         .field = QStringLiteral("OBSERVACAO_CERTIFICADO"), .width = 80, .readOnly = true, .lines = 3},
        {.name = QStringLiteral("tsTransferencia"), .kind = Kind::TabSheet, .parent = QStringLiteral("PageControl1"),
         .caption = QStringLiteral("Desdobramento de Transferência")},
        {.name = QStringLiteral("CheckBox2"), .kind = Kind::CheckBox, .parent = QStringLiteral("tsTransferencia"),
         .caption = QStringLiteral("Com Desdobramento de Transferência")},
        Campo("edtPontoEmbarque", "Ponto Embarque", "tsTransferencia", 40),
        Campo("edtMarca", "Marca ou Letreiro", "tsTransferencia", 40),
        Campo("edtEstabelecimentoOrigem", "Estabelecimento de Origem", "tsTransferencia", 40),
        Campo("edtRemetente", "Remetente", "tsTransferencia", 40),
        Campo("edtEmbarcador", "Embarcador", "tsTransferencia", 40),
        {.name = QStringLiteral("pnBotoes"), .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = QStringLiteral("B_Imprime"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Imprimir")},
        {.name = QStringLiteral("B_Visualiza"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Visualizar")},
        {.name = QStringLiteral("B_Fechar"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Fechar")},
    };
}

}  // namespace

// Lets a layout walk the ticked orders by index without knowing the grid: it asks for the count,
// then moves the orders dataset onto one after another and reads the fields there. Moving changes
// the current record of q_Pedidos for everyone who uses it, so a caller that needs the old
// position has to keep a bookmark, as PedidosSelecionados does.
class TF_CertificadoInspecao::Grade : public hostabi::GradeSelecao {
public:
    explicit Grade(ui::DBGrid& grade) : grade_(grade) {}
    int SelectedCount() const override { return int(grade_.SelectedRows().size()); }
    void GotoSelected(int index) override {
        // An index outside the selection leaves the dataset where it stands. The test for negative
        // values has to come before the cast, which would turn -1 into a huge index.
        if (index >= 0 && index < SelectedCount()) grade_.DataSet()->GotoBookmark(grade_.SelectedRows()[size_t(index)]);
    }

private:
    // Refers to a control of the form and doesn't own it, so the grid has to outlive this object.
    ui::DBGrid& grade_;
};

const QString TF_CertificadoInspecao::kCaption = QStringLiteral("Certificado de Inspeção");

// Turns a name into the two choices that tell the statements apart: whose inspection number a row
// shows and whether rows are split by order. Every name other than the two tested, a misspelt one
// included, gets the Q_Relatorio statement and no error.
QStringList TF_CertificadoInspecao::Relatorio(const QString& nome) {
    // kSifDoLote refers to NOTA.SEQUENCIAL_PEDIDO, which is in the GROUP BY only when rows are
    // split by order, so it has to go with true.
    if (nome == u"Q_RelatorioFrig") return host::Relatorio(kSifDoLote, true);
    if (nome == u"Q_RelatorioHexando") return host::Relatorio(QStringLiteral("E.SIF"), false);
    // The host:: prefix is needed to reach the free function, which this member of the same name
    // would otherwise hide.
    return host::Relatorio(QStringLiteral("E.SIF"), true);
}

// The order of the steps matters. Statements get their text before anything is opened, the
// controls are built before Find looks for them, and the initial values are set before the
// handlers are attached, so setting the period here doesn't query the loads.
TF_CertificadoInspecao::TF_CertificadoInspecao(QObject* owner, db::Connection& connection)
    : ui::Form(owner, "TF_CertificadoInspecao"), database(QStringLiteral("TF_CertificadoInspecao")) {
    setObjectName(QStringLiteral("F_CertificadoInspecao"));
    SetCaption(kCaption);
    database.Attach(connection);
    q_Empresa.SQL().Assign(kEmpresa);
    q_Romaneio.SQL().Assign(kRomaneio);
    q_Pedidos.SQL().Assign(kPedidos);
    // Only the starting variant: Q_Relatorio() hands out the query itself, so a caller can assign
    // it the text of another one from Relatorio.
    q_Relatorio.SQL().Assign(Relatorio(QStringLiteral("Q_Relatorio")));
    q_Verifica_Imprime_Dados.SQL().Assign(kVerificaImprimeDados);
    q_SIF.SQL().Assign(kSif);

    ui::FormBuilder builder(*this, HostTranslation(*this));
    // These names are what the lookup, the two grids and DBMemo1 use in the table to say where
    // their data comes from, so they are registered before Build reads it.
    builder.Source(QStringLiteral("dsEmpresa"), &dsEmpresa);
    builder.Source(QStringLiteral("dsRomaneio"), &dsRomaneio);
    builder.Source(QStringLiteral("dsPedidos"), &dsPedidos);
    builder.Build(Tela(), ui::Arrange::Column);
    // The adapters keep references to controls that Build has just made, so these three lines
    // can't move above it.
    memo1_ = std::make_unique<MemoDaTela>(*Find<ui::Memo>(QStringLiteral("Memo1")));
    dbMemo1_ = std::make_unique<MemoDaTela>(*Find<ui::Memo>(QStringLiteral("DBMemo1")));
    grade_ = std::make_unique<Grade>(*Find<ui::DBGrid>(QStringLiteral("DBGrid2")));
    // The design values of the screen's controls.
    Find<ui::Edit>(QStringLiteral("edSerie"))->SetText(QStringLiteral("0"));
    Find<ui::Edit>(QStringLiteral("edGrau1"))->SetText(QStringLiteral("0"));
    Find<ui::Edit>(QStringLiteral("edGrau2"))->SetText(QStringLiteral("GRAUS"));
    Find<ui::CurrencyEdit>(QStringLiteral("edVias"))->SetDisplayFormat(QStringLiteral("0"));
    Find<ui::CurrencyEdit>(QStringLiteral("edVias"))->SetValue(3);
    // Item 1 is Certificado Sanitário, the kind that goes with the layout chosen below.
    Find<ui::RadioGroup>(QStringLiteral("AdrockRadioGroup1"))->SetItemIndex(1);
    Find<ui::CheckBox>(QStringLiteral("CheckBox1"))->SetChecked(true);
    // Read once, so both ends of the period come from the same day even around midnight. As both
    // ends count, the period covers eight days: on the 15th it runs from the 8th to the 15th.
    const QDate hoje = QDate::currentDate();
    Find<ui::DateEdit>(QStringLiteral("edDataInicial"))->SetDate(hoje.addDays(-7));
    Find<ui::DateEdit>(QStringLiteral("edDataFinal"))->SetDate(hoje);
    EscolheLayout(QStringLiteral("ex_impressao_certificado_sanitario_quelvar"));
    RestauraImpressoras();

    q_Empresa.Open();
    // Attached before the loads are first opened; from then on, moving to another load reopens the
    // orders to match.
    q_Romaneio.AfterScroll = [this](db::DataSet&) { AbrePedidos(); };
    AbreRomaneios();
    auto* empresa = Find<ui::DBLookupComboBox>(QStringLiteral("DBLookupComboBox1"));
    // AbreRomaneios takes the company from the current record of q_Empresa, not from the combo
    // box, so the dataset is moved to the chosen key first.
    empresa->OnClick = [this, empresa](QObject*) {
        q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), empresa->KeyValue());
        AbreRomaneios();
    };
    // Either date queries the loads again at once, without waiting for the other one.
    for (const char* periodo : {"edDataInicial", "edDataFinal"})
        Find<ui::DateEdit>(QString::fromLatin1(periodo))->OnChange = [this](QObject*) { AbreRomaneios(); };
    // Both buttons share one callback and differ only in its flag. It is tested at each click, so
    // it can be set after the screen is built; until then the buttons do nothing, where calling an
    // empty std::function would throw.
    builder.On(QStringLiteral("B_Imprime"), [this](QObject*) { if (OnImprime) OnImprime(false); });
    builder.On(QStringLiteral("B_Visualiza"), [this](QObject*) { if (OnImprime) OnImprime(true); });
    builder.On(QStringLiteral("B_Fechar"), [this](QObject*) { Close(); });
    // Comes last, when the controls, their data and the handlers are in place.
    Created();
}

TF_CertificadoInspecao::~TF_CertificadoInspecao() {
    // Detached first, so that a scroll raised while the datasets close can't run AbrePedidos on a
    // form that is being destroyed.
    q_Romaneio.AfterScroll = nullptr;
    database.Close();
}

// Rows written to the key list through this connection are seen by the screen's statements even
// before a commit, since both use the same session.
db::Connection& TF_CertificadoInspecao::Conexao() { return database.GetConnection(); }

// Queries the loads again for the current company and period. q_Empresa must be open and standing
// on the wanted company, which is why callers move it first.
void TF_CertificadoInspecao::AbreRomaneios() {
    q_Romaneio.Close();
    q_Romaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // A null QTime makes QDateTime start at midnight, so the parameter is a plain day, as the
    // TRUNC comparison in kRomaneio expects.
    q_Romaneio.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(
        QDateTime(Find<ui::DateEdit>(QStringLiteral("edDataInicial"))->Date(), QTime()));
    q_Romaneio.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(
        QDateTime(Find<ui::DateEdit>(QStringLiteral("edDataFinal"))->Date(), QTime()));
    q_Romaneio.Open();
    // Called directly as well as through AfterScroll, so the orders are brought up to date even
    // when opening the loads raises no scroll.
    AbrePedidos();
}

// Queries the orders of the current load again. Without a load the parameter is null, and since
// nothing equals null in SQL the dataset comes out empty, where skipping the query would leave the
// orders of the load shown before.
void TF_CertificadoInspecao::AbrePedidos() {
    q_Pedidos.Close();
    q_Pedidos.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetValue(q_Romaneio.IsEmpty() ? db::Value() : q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    q_Pedidos.Open();
}

// Only the first order decides the company, the day and the load; the others are just looked for
// among that load's orders. Given 10, 11 and 40, with 40 on another load, it ticks 10 and 11 and
// returns 40.
QList<double> TF_CertificadoInspecao::SelecionaPedidos(const QList<double>& pedidos) {
    // An empty list leaves the screen as it is, including the ticks already made.
    if (pedidos.isEmpty()) return {};
    db::Query onde(database, QStringLiteral("Q_Onde"));
    onde.SQL().Assign({QStringLiteral("SELECT P.CODIGO_EMPRESA, P.SEQUENCIAL_ROMANEIO, R.DATA_ROMANEIO"),
                       QStringLiteral("  FROM TARVO_VEN.PEDIDO P, TARVO_VEN.ROMANEIO R"),
                       QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO(+) = P.SEQUENCIAL_ROMANEIO"),
                       QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = :PEDIDO")});
    onde.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedidos.first());
    onde.Open();
    // If the first order doesn't exist, the screen stays on its present load and the whole list is
    // tried against the orders shown there.
    if (!onde.IsEmpty()) {
        // Company and period have to be in place before AbreRomaneios reads them, and the load can
        // be located only once the loads are open. Landing on that load then reopens q_Pedidos
        // through AfterScroll, so the search below runs on its orders.
        q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), onde.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        const QDate dia = onde.FieldByName(QStringLiteral("DATA_ROMANEIO")).AsDateTime().date();
        // One day is enough for both ends, because kRomaneio compares loads by day and this is the
        // day of the load wanted.
        Find<ui::DateEdit>(QStringLiteral("edDataInicial"))->SetDate(dia);
        Find<ui::DateEdit>(QStringLiteral("edDataFinal"))->SetDate(dia);
        AbreRomaneios();
        q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), onde.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    }
    auto* grade = Find<ui::DBGrid>(QStringLiteral("DBGrid2"));
    // Earlier ticks have to go first: the toggle below flips a row, so it would untick one that
    // was still selected.
    grade->ClearSelectedRows();
    QList<double> fora;
    for (double pedido : pedidos) {
        // Locate makes the order the current record, and the toggle acts on the current row, so
        // the two calls have to stay in this sequence. An order that isn't found moves on to the
        // returned list and ticks nothing.
        if (q_Pedidos.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)) grade->ToggleCurrentRow();
        else fora << pedido;
    }
    return fora;
}

// Collects the keys by moving q_Pedidos over each ticked row in turn, then goes back to the record
// that was current, so the clerk's place in the grid is kept. Without ticks the list is empty.
QList<double> TF_CertificadoInspecao::PedidosSelecionados() {
    QList<double> pedidos;
    // A bookmark needs a record to stand on. The 0 used for an empty dataset is never gone to,
    // because the same test guards the way back.
    const db::Bookmark aqui = q_Pedidos.IsEmpty() ? 0 : q_Pedidos.GetBookmark();
    for (int i = 0; i < grade_->SelectedCount(); ++i) {
        grade_->GotoSelected(i);
        pedidos << q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    }
    if (!q_Pedidos.IsEmpty()) q_Pedidos.GotoBookmark(aqui);
    return pedidos;
}

bool TF_CertificadoInspecao::Define(const QString& controle, const QString& valor, QString& erro) {
    return DefineControle(*this, controle, valor, erro);
}

QString TF_CertificadoInspecao::LayoutEscolhido() const { return Find<ui::ListBox>(QStringLiteral("lbLayouts"))->Selected(); }

void TF_CertificadoInspecao::EscolheLayout(const QString& exportacao) {
    Find<ui::ListBox>(QStringLiteral("lbLayouts"))->Select(exportacao);
}

// The components as the screen is designed; their port, queue and output come
// from the settings.
void TF_CertificadoInspecao::RestauraImpressoras() {
    // At six lines to the inch 44 lines take about 7.3 inches, and 136 columns at 17 to the inch
    // take 8. RDprint1() and RDprint2() hand out the components themselves, so a layout's changes
    // to these values last until this runs again.
    rdPrint1.TamanhoQteLinhas = 44;
    rdPrint1.TamanhoQteColunas = 136;
    rdPrint1.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rdPrint1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
    // Here 50 lines take about 8.3 inches and 92 columns at 10 to the inch take 9.2.
    rdPrint2.TamanhoQteLinhas = 50;
    rdPrint2.TamanhoQteColunas = 92;
    rdPrint2.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rdPrint2.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
}

QString TF_CertificadoInspecao::edCertificado() const { return Texto("edCertificado"); }
QString TF_CertificadoInspecao::edtNLacre() const { return Texto("edtNLacre"); }

// Hands out the adapter, not the grid, so a layout can count and visit the ticked orders but not
// change the ticks.
hostabi::GradeSelecao& TF_CertificadoInspecao::DBGrid2() { return *grade_; }

// The result is the item's position in the table: 0 Guia de Trânsito, 1 Certificado Sanitário, 2
// Certificado Adicional. Reordering the items would change what callers read.
int TF_CertificadoInspecao::AdrockRadioGroup1() const {
    return Find<ui::RadioGroup>(QStringLiteral("AdrockRadioGroup1"))->ItemIndex();
}

double TF_CertificadoInspecao::edVias() const { return Find<ui::CurrencyEdit>(QStringLiteral("edVias"))->Value(); }

// Gives the date as a count of days, taken at midnight. A control without a valid date gives 0, so
// callers have to read 0 as no date.
double TF_CertificadoInspecao::edit_data_emissao() const {
    const QDate data = Find<ui::DateEdit>(QStringLiteral("edit_data_emissao"))->Date();
    return data.isValid() ? db::Value::DateTimeToDays(QDateTime(data, QTime())) : 0;
}

double TF_CertificadoInspecao::AdrockDateTimeEdit3() const {
    return Find<ui::TimeEdit>(QStringLiteral("AdrockDateTimeEdit3"))->Time();
}

// The form owns the adapter behind this reference, which is therefore good only while the form
// exists.
hostabi::MemoTela& TF_CertificadoInspecao::Memo1() { return *memo1_; }
hostabi::MemoTela& TF_CertificadoInspecao::DBMemo1() { return *dbMemo1_; }

// Reads the control anew at each call, so the text getters return what is typed at that moment.
// `nome` has to belong to an entry of Tela that is a plain edit, since Find is asked for that
// type.
QString TF_CertificadoInspecao::Texto(const char* nome) const {
    return Find<ui::Edit>(QString::fromLatin1(nome))->Text();
}

// The same lookup for check boxes: `nome` has to be an entry of kind CheckBox.
bool TF_CertificadoInspecao::Marcado(const char* nome) const {
    return Find<ui::CheckBox>(QString::fromLatin1(nome))->Checked();
}

}  // namespace host
