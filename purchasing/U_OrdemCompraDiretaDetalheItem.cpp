/*
 * Edits one item of a direct purchase order and shares its value among cost objects. The item row
 * belongs to the record form's Q_ItemCompra, which this form reaches through detalhe_; the
 * distribution lines live in its own Q_Distrib. Leaving a value control recalculates the item.
 * Before lines are added, changed or generated the item is stored, because the totals and the
 * generating block read it from the database. Each posted line passes the checks of
 * Q_DistribBeforePost, and closing, starting a new item or saving first goes through
 * ValidaDistribuicao, which compares the stored lines with the item's total.
 */
#include "purchasing/U_OrdemCompraDiretaDetalheItem.h"

#include <QColor>
#include <cmath>

#include "framework_xe/C_Global_FormXE.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/sys/Abort.h"
#include "platform/text/Decimal.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"
#include "purchasing/U_OrdemCompraDiretaDetalhe.h"
#include "purchasing/U_OrdemCompraDiretaRegras.h"

namespace U_OrdemCompraDiretaDetalheItem {

using U_OrdemCompraDireta::F_OrdemCompraDireta;
using U_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao;

// Rounds to cents by way of decimal text: the digits of the magnitude are joined as integer, point
// and fraction, an empty integer part is read as "0", and the sign of v is put back at the end. So
// -1.25 passes through "1.25" before it becomes negative again.
double R2(double v) {
    const text::RoundedDecimal r = text::RoundAbsolute(v, 2);
    const double absoluto =
        QString::fromStdString((r.integer.empty() ? std::string("0") : r.integer) + "." + r.fraction).toDouble();
    return v < 0 ? -absoluto : absoluto;
}

// Rounds to cents with ties going to the even cent under the default floating-point rounding mode:
// 0.125 gives 12.5, then 12, so 0.12, while 0.375 gives 0.38. The limit check of a line uses this
// on both sides, not R2.
double CentavosPar(double v) { return std::nearbyint(v * 100) / 100; }

// Fifteen significant digits hide the binary noise of a double, so 0.1 + 0.2 reads "0.3".
// ValidaDistribuicao compares amounts in this form.
QString TextoCurto(double v) { return QString::number(v, 'g', 15); }

// Works from the rounded subtotal, not from the raw product. Quantity 3 at 10.50 gives 31.50; with
// type "P" and IPI 10 the tax is 3.15; an addition of 2.00 and a discount of 1.50 make the total
// 32.00. The IPI is returned beside the total and is not part of it.
TCalculoItem CalculaItem(const TValoresItem& v) {
    TCalculoItem c;
    c.subtotal = R2(v.quantidade * v.valorUnitario);
    if (v.tipoIpi == u"P") {
        c.percentualIpi = v.ipi;
        c.valorIpi = R2(v.ipi * c.subtotal / 100);
    } else {
        // With any type other than "P" the IPI typed is an amount and the percentage is derived:
        // 3.15 on a subtotal of 31.50 gives 10. A zero subtotal gives 0 percent, which avoids the
        // division by zero.
        c.valorIpi = v.ipi;
        c.percentualIpi = c.subtotal != 0 ? R2(v.ipi / c.subtotal * 100) : 0;
    }
    c.valorTotal = R2(c.subtotal + v.acrescimo - v.desconto);
    return c;
}

namespace {

// Literals with accents must be read as UTF-8, which fromUtf8 does whatever the locale of the
// machine is.
QString L(const char* s) { return QString::fromUtf8(s); }

// The name under which the constructor registers the record form's item source. The component
// descriptions refer to the source by this text, so both sides must use the same constant.
const QString kItem = QStringLiteral("dsItemCompra");
const QString kMascara = QStringLiteral("###,###,##0.00");
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

const QString kSqlDistrib = QStringLiteral(
    "SELECT IT.*,\n"
    "       (SELECT O.DESCRICAO FROM TARVO_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = IT.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJ,\n"
    "       (SELECT E.DESCRICAO FROM TARVO_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = IT.CODIGO_EMPENHO) DESCRICAO_EMPENHO\n"
    "  FROM TARVO_MAT.ITEM_COMPRA_CUSTO IT\n"
    " WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA\n"
    " ORDER BY IT.ID_ITEM_COMPRA_CUSTO");

// An aggregate without GROUP BY gives one row even when the item has no lines, and NVL turns the
// empty sum into 0. The item's total comes from the stored ITEM_COMPRA row, not from the row being
// edited: a stored total of 100 with lines of 60 and 15 leaves 25 to distribute.
const QString kSqlTotalDistrib = QStringLiteral(
    "SELECT NVL(SUM(IT.VALOR), 0) VALOR_DISTRIBUIDO,\n"
    "       NVL((SELECT I.VALOR_TOTAL FROM TARVO_MAT.ITEM_COMPRA I WHERE I.ID_ITEM_COMPRA = :ID_ITEM_COMPRA), 0)\n"
    "         - NVL(SUM(IT.VALOR), 0) VALOR_A_DISTRIBUIR\n"
    "  FROM TARVO_MAT.ITEM_COMPRA_CUSTO IT\n"
    " WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA");

// The ordering sits in the inner query because Oracle assigns ROWNUM before an ORDER BY of the
// same level; this way the row kept is the line with the lowest ID_ITEM_COMPRA_CUSTO. It must stay
// below kSqlDistrib, whose text it copies at initialization.
const QString kSqlPrimeiroItem = QStringLiteral(
    "SELECT * FROM (") + kSqlDistrib + QStringLiteral(") WHERE ROWNUM = 1");

// A fixed two-row list for the IPI type combo: the code goes to TIPO_IPI and the sign is what the
// user sees. CalculaItem tests for 'P'.
const QString kSqlTipos = QStringLiteral(
    "SELECT 'P' CODIGO, '%' DESCRICAO FROM DUAL UNION ALL SELECT 'V' CODIGO, '$' DESCRICAO FROM DUAL");

// The materials the item may take: available ones; for direct application only
// those bought directly whose family and group the database user may buy.
QString SqlMaterial(const QString& colunas, const QString& tabelas, const QString& filtros, bool direta) {
    // The extra pieces are pasted in as they come, so tabelas must begin with a comma and filtros
    // with its own AND. The family and group joins are inner joins: a material without a matching
    // family and group is not found.
    QString sql = QStringLiteral("SELECT %1\n  FROM TARVO_MAT.MATERIAL M, TARVO_MAT.FAMILIA F, TARVO_MAT.GRUPO G%2\n"
                                 " WHERE F.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
                                 "   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
                                 "   AND F.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
                                 "   AND M.SITUACAO = 'D'%3\n")
                      .arg(colunas, tabelas, filtros);
    // USER is the user of the database session, so the result depends on who is connected. The
    // search and the look-up both pass through here, hence a code typed by hand meets the same
    // restriction as one picked from the list.
    if (direta)
        sql += QStringLiteral("   AND M.FORMA_COMPRA IN ('DI', 'AM')\n"
                              "   AND EXISTS (SELECT 1 FROM TARVO_MAT.GRUPO_USUARIO GU\n"
                              "                WHERE GU.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
                              "                  AND GU.USUARIO = USER AND GU.PERMITE_COMPRA_DIRETA = 1)\n");
    return sql;
}

ui::ComponentDescription Valor(const char* nome, const char* campo, const char* legenda, bool novaLinha = true) {
    return {.name = L(nome), .kind = ui::Kind::DBCurrencyEdit, .parent = "pnlItem", .caption = L(legenda),
            .source = kItem, .field = L(campo), .width = 14, .newRow = novaLinha};
}
ui::ComponentDescription Botao(const char* nome, const char* legenda, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::Button, .parent = L(pai), .caption = L(legenda)};
}
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura) {
    return {.field = L(campo), .title = L(titulo), .width = largura, .readOnly = true};
}

// Built once, on the first call, and read twice by the constructor: to create the controls and to
// set their widths. The names are the keys by which the constructor fetches the controls, so a
// renamed entry needs the same change there.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "rgAplicacao", .kind = ui::Kind::DBRadioGroup, .caption = L("Aplicação"), .source = kItem,
         .field = "TIPO_APLICACAO",
         .items = {{.caption = "Estoque", .value = "E"}, {.caption = L("Aplicação Direta"), .value = "A"}},
         .fieldColumns = 2},
        {.name = "pnlItem", .kind = ui::Kind::Panel, .fieldColumns = 2},
        {.name = "edtMaterial", .kind = ui::Kind::DBButtonEdit, .parent = "pnlItem", .caption = "Material",
         .source = kItem, .field = "CODIGO_MATERIAL", .width = 10, .newRow = true,
         .beside = {{.name = "txtMaterial", .kind = ui::Kind::DBText, .source = kItem, .field = "DESCRICAO_MATERIAL",
                     .width = 40}}},
        [] {
            // The quantity with its unit beside it.
            ui::ComponentDescription q = Valor("edtQuantidade", "QUANTIDADE", "Quantidade");
            q.beside = {{.name = "txtUnidade", .kind = ui::Kind::DBText, .source = kItem,
                         .field = "CODIGO_UNIDADE_MEDIDA", .width = 6}};
            return q;
        }(),
        Valor("edtValorUnitario", "VALOR_UNITARIO", "Valor Unitário"),
        Valor("edtIPI", "IPI", "IPI"),
        {.name = "cmbTipo", .kind = ui::Kind::DBLookupComboBox, .parent = "pnlItem", .source = kItem,
         .field = "TIPO_IPI", .width = 4,
         .lookup = {.source = "DS_TipoAcrescimoDesconto", .keyField = "CODIGO", .listFields = {"DESCRICAO"}}},
        Valor("edtST", "VALOR_ICMS_ST", "ST"),
        Valor("edtAcrescimo", "ACRESCIMO_VALOR", "Acréscimo"),
        Valor("edtDesconto", "DESCONTO_VALOR", "Desconto"),
        {.name = "txtValorTotal", .kind = ui::Kind::DBText, .parent = "pnlItem", .caption = "Valor Total",
         .source = kItem, .field = "VALOR_TOTAL", .width = 14, .newRow = true},
        {.name = "gbDistribuicao", .kind = ui::Kind::GroupBox, .caption = L("Distribuição Financeira"),
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "pnlTabela", .kind = ui::Kind::Panel, .parent = "gbDistribuicao", .arrange = ui::Arrange::Row},
        {.name = "lblTabela", .kind = ui::Kind::Label, .parent = "pnlTabela", .caption = "Tabela"},
        {.name = "edtTabelaDistribuicao", .kind = ui::Kind::Edit, .parent = "pnlTabela", .width = 8},
        Botao("btnTabelaDistribuicao", "...", "pnlTabela"),
        Botao("btnGerarDistribuicao", "Gerar", "pnlTabela"),
        {.name = "txtTabelaDistribuicao", .kind = ui::Kind::Label, .parent = "pnlTabela", .width = 40},
        {.name = "cxGridItemDBTV", .kind = ui::Kind::DBGrid, .parent = "gbDistribuicao", .source = "DS_Distrib",
         .readOnly = true,
         .columns = {Coluna("CODIGO_OBJETO_CUSTO", "Objeto Custo", 10), Coluna("DESCRICAO_EMPENHO", "Descrição", 30),
                     Coluna("CODIGO_EMPENHO", "Conta Contábil", 12), Coluna("DESCRICAO_OBJ", "Descrição", 30),
                     Coluna("VALOR", "Valor", 14)},
         .stretch = true, .lines = 5},
        {.name = "pnlLinhas", .kind = ui::Kind::Panel, .parent = "gbDistribuicao", .arrange = ui::Arrange::Row},
        Botao("B_Adiciona", "Inclui Itens Pedido", "pnlLinhas"),
        Botao("B_Altera", "Altera Itens Pedido", "pnlLinhas"),
        Botao("B_Exclui", "Exclui Itens Pedido", "pnlLinhas"),
    };
    return t;
}

// Prepares a query without opening it. When the global library does not exist yet the query stays
// without a connection, which lets the form be constructed all the same.
std::unique_ptr<db::Query> Consulta(const char* nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(L(nome));
    if (U_Global_Library::Global_Library) q->SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
    q->SQL().SetText(sql);
    return q;
}

// Writing a field needs the dataset in one of these two states, so the methods that fill the item
// test this first.
bool EmEdicaoDe(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Callers put no return after this or after Erro: they count on SilentAbort to leave the
// operation, which stops the post in progress after one message.
void Advertencia(const char* texto) {
    ui::MessageBoxFlags(L(texto), kAdvertencia, ui::MB_OK | ui::MB_ICONERROR);
    SilentAbort();
}

void Erro(const char* texto) {
    ui::MessageDlg(L(texto), ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// A statement on the library connection with its values bound; true when it
// gives a row.
bool TemLinha(const QString& sql, const std::vector<std::pair<const char*, db::Value>>& valores) {
    // Works on a query of its own, so the row and state of the form's queries are not disturbed. A
    // parameter that occurs several times in the text is bound once, by name.
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(L(nome)).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe& detalhe)
    // Owned by the record form's field, not by its component list: the record
    // form frees it itself.
    : TCF_DetailGridXE(nullptr, "TF_OrdemCompraDiretaDetalheItem"),
      Q_Distrib(Consulta("Q_Distrib", kSqlDistrib)),
      Q_TotalDistrib(Consulta("Q_TotalDistrib", kSqlTotalDistrib)),
      Q_TipoAcrescimoDesconto(Consulta("Q_TipoAcrescimoDesconto", kSqlTipos)),
      Q_DadosPrimeiroItemIncluido(Consulta("Q_DadosPrimeiroItemIncluido", kSqlPrimeiroItem)),
      DS_Distrib(Q_Distrib.get()),
      DS_TotalDistrib(Q_TotalDistrib.get()),
      DS_TipoAcrescimoDesconto(Q_TipoAcrescimoDesconto.get()),
      detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalheItem"));
    SetCaption(QStringLiteral("Detalhes Itens Compra Direta"));
    // Lines are kept as cached updates and written to the table named next. The name has to be
    // given because the select also returns descriptions taken from other tables.
    Q_Distrib->SetCachedUpdates(true);
    Q_Distrib->SetUpdateTableName(QStringLiteral("TARVO_MAT.ITEM_COMPRA_CUSTO"));
    // The sources must be registered before Monta, since the descriptions refer to them by name.
    // The item source belongs to the record form, so this form must not outlive it.
    ui::FormBuilder& b = Tela.Construtor();
    b.Source(kItem, &detalhe.dsItemCompra);
    b.Source(QStringLiteral("DS_Distrib"), &DS_Distrib);
    b.Source(QStringLiteral("DS_TipoAcrescimoDesconto"), &DS_TipoAcrescimoDesconto);
    Tela.Monta(Componentes());
    // Copies each built control into its member; T is deduced from the member's type, so the kind
    // in the table and the type of the member have to agree.
    const auto get = [&b]<class T>(T*& membro, const char* nome) { membro = b.Get<T>(L(nome)); };
    get(rgAplicacao, "rgAplicacao");
    get(edtMaterial, "edtMaterial");
    get(edtQuantidade, "edtQuantidade");
    get(edtValorUnitario, "edtValorUnitario");
    get(edtIPI, "edtIPI");
    get(cmbTipo, "cmbTipo");
    get(edtST, "edtST");
    get(edtAcrescimo, "edtAcrescimo");
    get(edtDesconto, "edtDesconto");
    get(gbDistribuicao, "gbDistribuicao");
    get(edtTabelaDistribuicao, "edtTabelaDistribuicao");
    get(btnTabelaDistribuicao, "btnTabelaDistribuicao");
    get(btnGerarDistribuicao, "btnGerarDistribuicao");
    get(txtTabelaDistribuicao, "txtTabelaDistribuicao");
    get(cxGridItemDBTV, "cxGridItemDBTV");
    get(B_Adiciona, "B_Adiciona");
    get(B_Altera, "B_Altera");
    get(B_Exclui, "B_Exclui");
    // Choosing between stock and direct application takes effect when the focus leaves the group:
    // only then are the distribution area shown or hidden and the line dialog remade.
    rgAplicacao->OnExit = [this](QObject*) { ConfiguraDistribuicao(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{edtQuantidade, edtValorUnitario, edtIPI, edtST,
                                                               edtAcrescimo, edtDesconto, cmbTipo})
        c->OnExit = [this](QObject*) { CalculaValores(); };
    // activated fires on a choice made by the user, not on one set by code, so the values follow
    // the new IPI type without waiting for the focus to leave the combo.
    connect(cmbTipo, &QComboBox::activated, this, [this] { CalculaValores(); });
    edtMaterial->OnExit = [this](QObject* s) { edtMaterialExit(s); };
    edtMaterial->OnButtonClick = [this](QObject* s) { btnMaterialClick(s); };
    edtTabelaDistribuicao->OnExit = [this](QObject* s) { edtTabelaDistribuicaoExit(s); };
    edtTabelaDistribuicao->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) btnTabelaDistribuicaoClick(s);
    };
    btnTabelaDistribuicao->OnClick = [this](QObject* s) { btnTabelaDistribuicaoClick(s); };
    btnGerarDistribuicao->OnClick = [this](QObject* s) { btnGerarDistribuicaoClick(s); };
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    Q_Distrib->AfterOpen = [this](db::DataSet& d) { Q_DistribAfterOpen(d); };
    // What the line already holds of the item's total: nothing for a new line, its former amount
    // for an edited one. Q_DistribBeforePost subtracts it so that just the increase is weighed
    // against what is left.
    Q_Distrib->BeforeInsert = [this](db::DataSet&) { Valor_Antigo_Distrib = 0; };
    Q_Distrib->AfterInsert = [this](db::DataSet& d) { Q_DistribAfterInsert(d); };
    Q_Distrib->BeforeEdit = [this](db::DataSet& d) { Valor_Antigo_Distrib = d.FieldByName(QStringLiteral("VALOR")).AsFloat(); };
    Q_Distrib->BeforePost = [this](db::DataSet& d) { Q_DistribBeforePost(d); };
    Q_TotalDistrib->AfterOpen = [this](db::DataSet& d) { Q_TotalDistribAfterOpen(d); };
    OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    Created();
    // Both heights are measured after the form is complete and while the distribution group is
    // still part of it; ConfiguraDistribuicao derives the two sizes of the form from them. The
    // size hint counts as well because a form not yet shown may not have its final height.
    tamanhoOriginalTela = std::max(height(), sizeHint().height());
    tamanhoOriginalGrupoDistribuicao = std::max(gbDistribuicao->height(), gbDistribuicao->sizeHint().height());
}

TF_OrdemCompraDiretaDetalheItem::~TF_OrdemCompraDiretaDetalheItem() {
    // The dialog goes first because it was given references to this form's sources. The handlers
    // capture this, so they are detached before the members are destroyed and no event can reach a
    // half-destroyed form.
    LiberaDialogo();
    Q_Distrib->AfterOpen = nullptr;
    Q_Distrib->BeforeInsert = nullptr;
    Q_Distrib->AfterInsert = nullptr;
    Q_Distrib->BeforeEdit = nullptr;
    Q_Distrib->BeforePost = nullptr;
    Q_TotalDistrib->AfterOpen = nullptr;
}

// The row is looked up at each call and not kept, so these helpers follow the record form when it
// moves to another item or inserts one.
db::DataSet& TF_OrdemCompraDiretaDetalheItem::Item() const { return *detalhe_.Q_ItemCompra; }
db::Field& TF_OrdemCompraDiretaDetalheItem::Campo(const char* nome) const { return Item().FieldByName(L(nome)); }
bool TF_OrdemCompraDiretaDetalheItem::EmEdicaoItem() const { return EmEdicaoDe(Item()); }
// Index 1 is the second choice of the group, value "A". This reads the control, while other places
// read the field TIPO_APLICACAO.
bool TF_OrdemCompraDiretaDetalheItem::AplicacaoDireta() const { return rgAplicacao->ItemIndex() == 1; }

// Clearing the pointer matters as much as the delete: the line buttons and the checks of a line
// test it for null to know whether a dialog exists. Calling this without a dialog does no harm.
void TF_OrdemCompraDiretaDetalheItem::LiberaDialogo() {
    delete F_OrdemCompraDiretaDetalheItemDistribuicao;
    F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;
}

// The order of the steps counts: the application type is settled before ConfiguraDistribuicao
// reads it from the control, and HabilitaEdicao comes last because it may take back the enabling
// of the group done here.
void TF_OrdemCompraDiretaDetalheItem::FormShow(QObject* sender) {
    FirstTabField = edtMaterial;
    TCF_DetailGridXE::FormShow(sender);
    // An approval refusal sets this flag to let the form close; clearing it at each showing brings
    // the distribution check back for the next item.
    vNaoValidarDistribuicao = false;
    Q_TipoAcrescimoDesconto->Close();
    Q_TipoAcrescimoDesconto->Open();
    const QString aplicacao = F_OrdemCompraDireta->MainTable->FieldByName(QStringLiteral("APLICACAO")).AsString();
    // In the order, "A" leaves the choice to the item, so the group is open. With "E" the item is
    // forced to stock, and with any other value to direct application; the field is written only
    // while the item is in edit or insert.
    rgAplicacao->SetEnabled(aplicacao == u"A");
    if (aplicacao != u"A" && EmEdicaoItem())
        Campo("TIPO_APLICACAO").SetAsString(aplicacao == u"E" ? QStringLiteral("E") : QStringLiteral("A"));
    ConfiguraDistribuicao();
    HabilitaEdicao();
}

// The dialog is bound to the current distribution, so it is dropped and made again each time, and
// exists only for direct application. For stock there is none, and the line buttons then do
// nothing.
void TF_OrdemCompraDiretaDetalheItem::ConfiguraDistribuicao() {
    LiberaDialogo();
    if (AplicacaoDireta()) {
        // A new parameter value is read at the next opening, so the query is closed first. Without
        // this the grid would keep the lines of the item shown before.
        Q_Distrib->Close();
        Q_Distrib->ParamByName(QStringLiteral("ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
        Q_Distrib->Open();
        F_OrdemCompraDiretaDetalheItemDistribuicao = new TF_OrdemCompraDiretaDetalheItemDistribuicao(
            nullptr, DS_TotalDistrib, DS_Distrib, [this]() -> db::DataSet& { return Item(); });
        gbDistribuicao->SetVisible(true);
        resize(width(), tamanhoOriginalTela);
    } else {
        gbDistribuicao->SetVisible(false);
        // Takes the hidden group's height off the form: with 600 for the form and 250 for the
        // group, 350 remain. Both figures are the ones measured at construction, so switching back
        // and forth does not add up.
        resize(width(), tamanhoOriginalTela - tamanhoOriginalGrupoDistribuicao);
    }
    ui::Application::ProcessMessages();
}

// Follows the record form's permiteAlteracao. The edits become read-only rather than disabled and
// take the button colour.
void TF_OrdemCompraDiretaDetalheItem::HabilitaEdicao() {
    const bool pode = detalhe_.permiteAlteracao;
    // This can only close the group. Opening it is left to FormShow, which knows whether the order
    // lets the item choose.
    if (!pode) rgAplicacao->SetEnabled(false);
    const QColor cor = pode ? palette().color(QPalette::Base) : palette().color(QPalette::Button);
    for (ui::Control* c : std::initializer_list<ui::Control*>{edtMaterial, edtQuantidade, edtValorUnitario, edtIPI,
                                                               edtST, cmbTipo, edtAcrescimo, edtDesconto,
                                                               edtTabelaDistribuicao}) {
        c->SetReadOnly(!pode);
        c->SetColor(cor);
    }
    // The state of this button is also what btnMaterialClick and edtMaterialExit test to learn
    // whether the material may be changed. The table's button plays the same part for the
    // distribution table.
    edtMaterial->SearchButton()->setEnabled(pode);
    for (ui::Control* c : std::initializer_list<ui::Control*>{btnTabelaDistribuicao, btnGerarDistribuicao, B_Adiciona,
                                                               B_Altera, B_Exclui, B_Novo, B_Grava})
        c->SetEnabled(pode);
}

// Brings the derived fields of the item up to date from the typed ones. ST is not an input, so
// changing it leaves the three results as they are.
void TF_OrdemCompraDiretaDetalheItem::CalculaValores() {
    if (!detalhe_.permiteAlteracao) return;
    const auto v = [this](const char* c) { return Campo(c).AsFloat(); };
    const TCalculoItem c = CalculaItem({.quantidade = v("QUANTIDADE"),
                                        .valorUnitario = v("VALOR_UNITARIO"),
                                        .ipi = v("IPI"),
                                        .acrescimo = v("ACRESCIMO_VALOR"),
                                        .desconto = v("DESCONTO_VALOR"),
                                        .tipoIpi = Campo("TIPO_IPI").AsString()});
    // Leaving a control of an item that is merely being viewed must not write to it, nor put it
    // into edit.
    if (!EmEdicaoItem()) return;
    Campo("PERCENTUAL_IPI").SetAsFloat(c.percentualIpi);
    Campo("VALOR_IPI").SetAsFloat(c.valorIpi);
    Campo("VALOR_TOTAL").SetAsFloat(c.valorTotal);
}

// Material: search and look-up.

void TF_OrdemCompraDiretaDetalheItem::btnMaterialClick(QObject* s) {
    // The handler can be reached without a click on the button, so it checks the state itself.
    if (!edtMaterial->SearchButton()->isEnabled()) return;
    const QString sql = SqlMaterial(L("M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\", "
                                      "M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\""),
                                    {}, {}, Campo("TIPO_APLICACAO").AsString() == u"A") +
                        QStringLiteral(" ORDER BY M.NOME ASC");
    const db::Value escolhido = U_OrdemCompraDiretaDetalheItemDistribuicao::Pesquisa(sql, {}, 1);
    if (escolhido.IsNull()) return;
    // Picking from the list counts as a change: the item enters edit before the code is written,
    // and the look-up called next needs that state to fill the description and unit.
    if (!EmEdicaoItem()) Item().Edit();
    Campo("CODIGO_MATERIAL").SetValue(escolhido);
    edtMaterialExit(s);
}

void TF_OrdemCompraDiretaDetalheItem::edtMaterialExit(QObject*) {
    if (!edtMaterial->SearchButton()->isEnabled() || !EmEdicaoItem()) return;
    // The order of these names must match the order of the columns selected below, because the
    // values are copied by position.
    static const char* const campos[] = {"DESCRICAO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "ID_TIPO_MATERIAL_BRC",
                                         "DESCRICAO_TIPO_MATERIAL_BRC"};
    const auto limpa = [this] {
        for (const char* c : campos) Campo(c).Clear();
    };
    db::Field& codigo = Campo("CODIGO_MATERIAL");
    // An empty or zero code is accepted here and wipes what was filled from the former material,
    // so no old description or unit stays beside it.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        limpa();
        return;
    }
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    // The (+) outer join keeps materials without a BRC type; they give 0 and '-' instead of
    // dropping out of the result.
    q.SQL().SetText(SqlMaterial(QStringLiteral("M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(BRC.ID_TIPO_MATERIAL_BRC, 0), "
                                               "NVL(BRC.DESCRICAO, '-')"),
                                QStringLiteral(", TARVO_MAT.BRC_TIPO_MATERIAL BRC"),
                                QStringLiteral("\n   AND BRC.ID_TIPO_MATERIAL_BRC(+) = M.ID_TIPO_MATERIAL_BRC"
                                               "\n   AND M.CODIGO_MATERIAL = :1"),
                                Campo("TIPO_APLICACAO").AsString() == u"A"));
    q.ParamByName(QStringLiteral("1")).SetValue(codigo.Value());
    q.Open();
    // No row can also mean that the material exists but is not in situation 'D', or, for direct
    // application, that the user may not buy its group. The filled fields are cleared before the
    // abort; the typed code remains for correction.
    if (q.IsEmpty()) {
        ui::MessageDlg(L("ATENÇÃO! Material não localizada. Por favor verifique."), ui::MsgDlgType::Error, ui::mbOK);
        limpa();
        SilentAbort();
    }
    for (int i = 0; i < 4; ++i) Campo(campos[i]).SetAsString(q.Fields(i).AsString());
}

// Sharing table: search, look-up and generation.

void TF_OrdemCompraDiretaDetalheItem::btnTabelaDistribuicaoClick(QObject* s) {
    if (!btnTabelaDistribuicao->Enabled()) return;
    const db::Value escolhido = U_OrdemCompraDiretaDetalheItemDistribuicao::Pesquisa(
        L("SELECT T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\" FROM TARVO_GER.TABELA_RATEIO T"), {}, 1);
    if (escolhido.IsNull()) return;
    edtTabelaDistribuicao->setText(escolhido.AsString());
    // Setting the text does not run the exit handler, so it is called here to show the chosen
    // table's description.
    edtTabelaDistribuicaoExit(s);
}

// Whatever goes wrong here leaves the label empty and the typed text in place.
void TF_OrdemCompraDiretaDetalheItem::edtTabelaDistribuicaoExit(QObject*) {
    if (!btnTabelaDistribuicao->Enabled()) return;
    // Emptied before anything else, so that each early return below leaves no description of a
    // former table.
    txtTabelaDistribuicao->SetCaption({});
    const QString texto = edtTabelaDistribuicao->text().trimmed();
    if (texto.isEmpty()) return;
    try {
        bool numero = false;
        const double id = texto.toDouble(&numero);
        if (!numero) return;
        const db::Value descricao = U_TARVO7::BuscaCampo(QStringLiteral("TARVO_GER.TABELA_RATEIO"),
                                                         QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("ID_TABELA_RATEIO"), id);
        if (descricao.IsNull()) {
            ui::MessageDlg(L("ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique."), ui::MsgDlgType::Error,
                           ui::mbOK);
            return;
        }
        txtTabelaDistribuicao->SetCaption(descricao.AsString());
    } catch (...) {
        txtTabelaDistribuicao->SetCaption({});
    }
}

// Stores the item and goes back to edit so that the user can carry on. It calls Grava and not
// B_GravaClick, whose distribution check would refuse a direct item that has no lines yet. An item
// not being edited is left alone.
void TF_OrdemCompraDiretaDetalheItem::GravaItem() {
    if (!EmEdicaoItem()) return;
    Grava();
    Altera();
}

// The generated lines are committed by the block itself, whatever becomes of
// the item afterwards.
void TF_OrdemCompraDiretaDetalheItem::btnGerarDistribuicaoClick(QObject*) {
    // Runs before the question, so the item stays stored even if the user answers no. The block
    // works in the database by the item's id and needs the row there.
    GravaItem();
    if (edtTabelaDistribuicao->text().trimmed().isEmpty()) return;
    if (ui::MessageDlg(L("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                           txtTabelaDistribuicao->Caption() + QStringLiteral("?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    db::Query bloco(U_Global_Library::Global_Library->DBXConnection);
    bloco.SQL().SetText(QStringLiteral(
        "BEGIN\n"
        "  TARVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(:P_ID_TABELA_RATEIO, :P_ID_ITEM_COMPRA);\n"
        "  COMMIT;\n"
        "END;"));
    bloco.ParamByName(QStringLiteral("P_ID_TABELA_RATEIO")).SetValue(edtTabelaDistribuicao->text().trimmed().toDouble());
    bloco.ParamByName(QStringLiteral("P_ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
    bloco.ExecSQL();
    // Reopening shows what the block wrote; the parameter still holds the item set in
    // ConfiguraDistribuicao. These lines were not posted through Q_Distrib, so its BeforePost did
    // not see them; their sum is compared with the item's total on closing, new item or save.
    Q_Distrib->Close();
    Q_Distrib->Open();
}

// Lines: the item is stored first, so that the totals read it.

void TF_OrdemCompraDiretaDetalheItem::AtualizaTotalDistribuicao() {
    // Closing first forces a fresh read. The result is both what the dialog is given and the limit
    // Q_DistribBeforePost applies, so it must be renewed after the item is stored and before the
    // dialog opens.
    Q_TotalDistrib->Close();
    Q_TotalDistrib->ParamByName(QStringLiteral("ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
    Q_TotalDistrib->Open();
}

void TF_OrdemCompraDiretaDetalheItem::B_AdicionaClick(QObject*) {
    // Without a dialog, as in a stock item, there is nothing to open, and the item is then not
    // stored either.
    if (!B_Adiciona->Enabled() || !F_OrdemCompraDiretaDetalheItemDistribuicao) return;
    GravaItem();
    AtualizaTotalDistribuicao();
    F_OrdemCompraDiretaDetalheItemDistribuicao->NovoRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_AlteraClick(QObject*) {
    // Besides the conditions for adding, there must be a line to change.
    if (!B_Altera->Enabled() || !F_OrdemCompraDiretaDetalheItemDistribuicao || Q_Distrib->IsEmpty()) return;
    GravaItem();
    AtualizaTotalDistribuicao();
    F_OrdemCompraDiretaDetalheItemDistribuicao->AlteraRegistro(*Q_Distrib);
}

// Deleting cannot exceed the item's total, so neither the item is stored nor the totals are read
// beforehand.
void TF_OrdemCompraDiretaDetalheItem::B_ExcluiClick(QObject*) {
    if (!B_Exclui->Enabled() || !F_OrdemCompraDiretaDetalheItemDistribuicao || Q_Distrib->IsEmpty()) return;
    F_OrdemCompraDiretaDetalheItemDistribuicao->ExcluiRegistro(*Q_Distrib, true, 0);
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribAfterOpen(db::DataSet& d) {
    // The line's own id identifies the row to update. The two descriptions come from subselects
    // and are not columns of ITEM_COMPRA_CUSTO, hence the flag 0 that sets them apart from the
    // stored fields.
    C_Global_FormXE::TCF_Global_FormXE::SetFlagKey(d, {QStringLiteral("ID_ITEM_COMPRA_CUSTO")});
    C_Global_FormXE::TCF_Global_FormXE::SetFlagField(
        d, {QStringLiteral("DESCRICAO_OBJ"), QStringLiteral("DESCRICAO_EMPENHO")}, 0);
    d.FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(kMascara);
}

// Gives the new line its number from the sequence and ties it to the current item. The amount
// starts at 0, which Q_DistribBeforePost refuses, so a line left untouched cannot be posted.
void TF_OrdemCompraDiretaDetalheItem::Q_DistribAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ITEM_COMPRA_CUSTO"))
        .SetAsFloat(U_TARVO7::ProximoSequencial(QStringLiteral("TARVO_MAT.SQ_ITEM_COMPRA_CUSTO")));
    d.FieldByName(QStringLiteral("ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
    d.FieldByName(QStringLiteral("VALOR")).SetAsFloat(0);
}

// The labels bound to the totals were filled before their format was set: they
// are told again.
void TF_OrdemCompraDiretaDetalheItem::Q_TotalDistribAfterOpen(db::DataSet& d) {
    for (const char* c : {"VALOR_DISTRIBUIDO", "VALOR_A_DISTRIBUIR"}) d.FieldByName(L(c)).SetDisplayFormat(kMascara);
    DS_TotalDistrib.DataEvent(db::DataEvent::DataSetChanged, nullptr);
}

// The checks of a line, in order; each refusal leaves the line in edit.
void TF_OrdemCompraDiretaDetalheItem::Q_DistribBeforePost(db::DataSet& linha) {
    const double valor = linha.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // Written as a negation so that a value that is not a number is refused too, along with zero
    // and negatives.
    if (!(valor > 0)) Advertencia("O Valor deve ser maior do que 0 (zero).");
    // Without totals at hand nothing counts as free, so a line may keep or lower its amount but
    // not raise it.
    const double livre = Q_TotalDistrib->Active() && !Q_TotalDistrib->IsEmpty()
                             ? Q_TotalDistrib->FieldByName(QStringLiteral("VALOR_A_DISTRIBUIR")).AsFloat()
                             : 0;
    // Only the increase counts. With 25 left, a line going from 100 to 120 asks for 20 and passes;
    // going to 130 it asks for 30 and is refused. Rounding both sides to cents keeps binary
    // residue from refusing an exact fit.
    if (CentavosPar(valor - Valor_Antigo_Distrib) > CentavosPar(livre))
        Advertencia("Valor a ser distribuído foi ultrapassado !");
    if (F_OrdemCompraDiretaDetalheItemDistribuicao &&
        F_OrdemCompraDiretaDetalheItemDistribuicao->plano_contas_unificado == 1)
        ValidaContaContabil(linha);
    // Comes last because the account check may clear the cost object, and the approval rule must
    // be judged on the line as it will be stored.
    ValidaAlcadas(linha);
}

void TF_OrdemCompraDiretaDetalheItem::ValidaContaContabil(db::DataSet& linha) {
    TF_OrdemCompraDiretaDetalheItemDistribuicao& dialogo = *F_OrdemCompraDiretaDetalheItemDistribuicao;
    db::Field& empenho = linha.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    db::Field& objeto = linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // Loads the dialog's Q_ContaContabil for the line's account; the flags tested below come from
    // that query.
    dialogo.verifica_conta_contabil(empenho.AsFloat());
    db::Query& conta = *dialogo.Q_ContaContabil;
    // An account that was not found counts as having none of the features asked about.
    const auto flag = [&conta](const char* c) { return conta.IsEmpty() ? 0 : conta.FieldByName(L(c)).AsInteger(); };
    // The flag is tested first, so the account's fields are read only when a row exists. A cost
    // object must then be active and linked to the account; an empty one matches no row and is
    // refused as well.
    if (flag("possui_objeto_custo") >= 1 &&
        !TemLinha(QStringLiteral("SELECT /*PRG #1507*/ O.CODIGO_OBJETO_CUSTO\n"
                                 "  FROM TARVO_GER.OBJETO_CUSTO O, TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO C\n"
                                 " WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                                 "   AND O.ATIVO = 1\n"
                                 "   AND C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil\n"
                                 "   AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"),
                  {{"codigo_conta_contabil", conta.FieldByName(QStringLiteral("codigo_conta_contabil")).Value()},
                   {"codigo_objeto_custo", objeto.Value()}}))
        Erro("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    // Changes the line instead of refusing it: an account without cost centre loses the cost
    // object that was typed. An account that was not found has the same effect, since its flag
    // reads 0.
    if (flag("possui_centro_custo") == 0 && !objeto.IsNull()) objeto.Clear();
    // The account must be active, financial, in a group of type D or I, and one for which
    // POSSUI_FILHOS gives 0. It may belong to the company itself or to a company that has this one
    // as a branch. A line without an account skips this test.
    if (!empenho.IsNull() &&
        !TemLinha(QStringLiteral("SELECT /*PRG #1754*/ E.CODIGO_EMPENHO\n"
                                 "  FROM TARVO_GER.EMPENHO E, TARVO_GER.GRUPO_EMPENHO G, TARVO_FIS.CONTA_CONTABIL CC\n"
                                 " WHERE E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO\n"
                                 "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D','I')\n"
                                 "   AND CC.CONTA = E.CODIGO_EMPENHO\n"
                                 "   AND CC.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                                 "   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
                                 "   AND (CC.CODIGO_EMPRESA = :empresa\n"
                                 "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL F\n"
                                 "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n"
                                 "   AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                  {{"CODIGO_EMPENHO", empenho.Value()}, {"empresa", dialogo.Empresa}}))
        Erro("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ");
}

// Every line of an item must fall under one approval rule: the rule of the
// line's cost object must exist and agree with the first line's.
void TF_OrdemCompraDiretaDetalheItem::ValidaAlcadas(db::DataSet& linha) {
    db::Database& banco = U_Global_Library::Global_Library->DBXConnection;
    // Applies only where the company has the approval rules active and the item is for direct
    // application; other lines pass at once.
    if (!U_OrdemCompraDiretaRegras::AlcadasAtivas(
            banco, F_OrdemCompraDireta->qryEmpresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()) ||
        detalhe_.Q_ItemCompra->FieldByName(QStringLiteral("TIPO_APLICACAO")).AsString() != u"A")
        return;
    // The first line is read from the database each time, so lines stored since the last check
    // count. When the only line is edited, it is compared with the cost object it has in store.
    Q_DadosPrimeiroItemIncluido->Close();
    Q_DadosPrimeiroItemIncluido->ParamByName(QStringLiteral("ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
    Q_DadosPrimeiroItemIncluido->Open();
    // 0 stands for no stored line. Unless some rule is registered for object 0, the second half of
    // the union below is then empty and the first line is judged on its own rule.
    const int primeiro = Q_DadosPrimeiroItemIncluido->IsEmpty()
                             ? 0
                             : Q_DadosPrimeiroItemIncluido->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger();
    const db::Value objeto = linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const int empresa = F_OrdemCompraDiretaDetalheItemDistribuicao ? F_OrdemCompraDiretaDetalheItemDistribuicao->Empresa : 0;
    // %1 receives a parameter name, not a value, so the same text serves for the line's object and
    // for the first line's while both stay bound parameters.
    const QString regra = QStringLiteral(
        "SELECT A.ALCADA_VALOR, A.NIVEL_1, A.NIVEL_2, A.NIVEL_3, A.NIVEL_4\n"
        "  FROM TARVO_GER.ALCADA_WF_CUSTO A, TARVO_GER.ALCADA_WF W\n"
        " WHERE W.ID_ALCADA_WF = A.ID_ALCADA_WF AND W.CODIGO_EMPRESA = :EMPRESA\n"
        "   AND A.CODIGO_OBJETO_CUSTO = %1");
    const QString inicio =
        L("Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para o Objeto de "
          "Custo ") +
        objeto.AsString() + QStringLiteral(" - ") + linha.FieldByName(QStringLiteral("DESCRICAO_OBJ")).AsString();
    // Besides refusing, it raises the flag that lets the form close although the distribution does
    // not match the total; otherwise a user whose cost object has no usable rule could not leave
    // the form. The flag holds until the next showing.
    const auto recusa = [this](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        vNaoValidarDistribuicao = true;
        SilentAbort();
    };
    // A missing rule is refused before the comparison, which counts rules and would give 1 when
    // just the first line has one.
    if (!TemLinha(regra.arg(QStringLiteral(":OBJETO")), {{"EMPRESA", empresa}, {"OBJETO", objeto}})) recusa(inicio);
    db::Query q(banco);
    // UNION drops equal rows, so the count is the number of different rules. Two objects whose
    // rules share ALCADA_VALOR 5000 and the same levels give 1 and pass; with 5000 and 8000 the
    // count is 2 and the line is refused. Differing rules registered for one object count in the
    // same way.
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) FROM (SELECT ALCADA_VALOR, NIVEL_1, NIVEL_2, NIVEL_3, NIVEL_4 FROM (") +
                    regra.arg(QStringLiteral(":OBJETO")) + QStringLiteral("\n UNION\n") +
                    regra.arg(QStringLiteral(":PRIMEIRO")) +
                    QStringLiteral(") GROUP BY ALCADA_VALOR, NIVEL_1, NIVEL_2, NIVEL_3, NIVEL_4)"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q.ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
    q.ParamByName(QStringLiteral("PRIMEIRO")).SetValue(primeiro);
    q.Open();
    if (q.Fields(0).AsInteger() > 1) recusa(inicio + L(" diverge da regra dos ítens já incluídos!"));
}

// Closing, new item and save.

bool TF_OrdemCompraDiretaDetalheItem::ValidaDistribuicao() {
    if (AplicacaoDireta()) {
        // A locked order cannot be corrected, so a difference in it must not keep the form from
        // closing.
        if (!detalhe_.permiteAlteracao) return true;
        db::Query q(U_Global_Library::Global_Library->DBXConnection);
        // One sum in two shapes: the rounded number is compared, the text with Brazilian
        // separators goes into the message.
        q.SQL().SetText(QStringLiteral(
            "SELECT TO_CHAR(NVL(SUM(IT.VALOR),0), 'FM999G999G990D00','NLS_NUMERIC_CHARACTERS=,.') VALOR_FORMATADO, "
            "ROUND(NVL(SUM(IT.VALOR),0), 2) VALOR FROM TARVO_MAT.ITEM_COMPRA_CUSTO IT "
            "WHERE IT.ID_ITEM_COMPRA = :ID_ITEM_COMPRA"));
        q.ParamByName(QStringLiteral("ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
        q.Open();
        const double total = Campo("VALOR_TOTAL").AsFloat();
        // Stored lines are set against the total now in the item's row, which may not be saved
        // yet. As text, 100.1 and 100.10000000000001 are equal. An item without lines sums to 0
        // and passes only when its total is 0 as well.
        if (TextoCurto(q.FieldByName(QStringLiteral("VALOR")).AsFloat()) == TextoCurto(total)) return true;
        ui::MessageDlg(L("Valor da distribuição divergente!") + QStringLiteral("\r") + L("Valor do Item: ") +
                           text::FormatFloat(QStringLiteral("##,###,###,##0.00"), total) +
                           L(" , Valor distribuido: ") + q.FieldByName(QStringLiteral("VALOR_FORMATADO")).AsString(),
                       ui::MsgDlgType::Error, ui::mbOK);
        return false;
    }
    // A stock item carries no distribution, so its stored lines are deleted. The block commits at
    // once: lines left from a time as direct application are gone even if the item's change is
    // abandoned afterwards.
    db::Query bloco(U_Global_Library::Global_Library->DBXConnection);
    bloco.SQL().SetText(QStringLiteral(" BEGIN \n   DELETE \n     FROM TARVO_MAT.ITEM_COMPRA_CUSTO IT\n"
                                       "    WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA; \n    COMMIT; \n END; "));
    bloco.ParamByName(QStringLiteral("ID_ITEM_COMPRA")).SetValue(Campo("ID_ITEM_COMPRA").Value());
    bloco.ExecSQL();
    return true;
}

void TF_OrdemCompraDiretaDetalheItem::FormCloseQuery(QObject*, bool& canClose) {
    // When the flag is set the right side is not evaluated, so neither the comparison nor the
    // deletion for stock items takes place.
    canClose = vNaoValidarDistribuicao || ValidaDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::B_NovoClick(QObject* sender) {
    // The check runs before the inherited step because the item's id and total must still be those
    // of the item being left. On a refusal the current item stays.
    if (ValidaDistribuicao()) TCF_DetailGridXE::B_NovoClick(sender);
}

void TF_OrdemCompraDiretaDetalheItem::B_GravaClick(QObject* sender) {
    // On a difference nothing is saved and the message has already been shown by the check. The
    // lines are in the database by then, since adding or generating them stored the item through
    // GravaItem.
    if (ValidaDistribuicao()) TCF_DetailGridXE::B_GravaClick(sender);
}

}  // namespace U_OrdemCompraDiretaDetalheItem
