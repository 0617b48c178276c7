/*
 * Edits one item of an export container on a row that belongs to the container form. The controls
 * are bound to that form's item source, so typed values land directly in its Q_ContainerProduto,
 * and it also works out the totals and the shipment sequence. Leaving the company or product
 * field, or choosing either in a search, runs the same step, which fills the names and, for a
 * product, the unit values from the order. FormShow decides what may be edited from the
 * container's invoice numbers, the export parameters and the release flag, so these must be in
 * place before the form shows.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include <QPalette>
#include <memory>
#include <stdexcept>

#include "export_sales/U_ContainerOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoDetalheContainerProduto {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer;
using Pesquisa = U_ContainerOrdemBanco::Pesquisa;

namespace {

// The table's controls refer to the data source by this name, and the constructor registers the
// container form's source under it.
const QString kFonte = QStringLiteral("DS_ContainerProduto");
const QString kAdvertencia = QStringLiteral(".:: advertência ::.");

QString L(const char* s) { return QString::fromUtf8(s); }

ui::ComponentDescription Linha(const char* nome, const char* pai = "") {
    return {.name = L(nome), .kind = ui::Kind::Panel, .parent = L(pai), .arrange = ui::Arrange::Row};
}

// Read-only edits are used for the totals, which are calculated and never typed.
ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo, const char* pai,
                               int largura = 12, bool somenteLeitura = false) {
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = largura, .readOnly = somenteLeitura};
}

// The button has no field of its own; the constructor pairs it with an edit through a Consulta.
ui::ComponentDescription Busca(const char* nome, const char* pai, const char* dica) {
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = "...", .hint = L(dica)};
}

ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = L(pai), .source = kFonte, .field = L(campo), .width = 36};
}

// Built once and shared by every instance, so it can hold nothing that depends on a container or
// item. Parents are named by text and stand before their children. The constructor fetches
// controls by these same names, so a renamed control must be changed in both places. The FOB edits
// sit in panels of their own so that FormShow can hide them by hiding the panel.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlItem", .kind = ui::Kind::Panel, .fieldColumns = 1},
        Linha("pnlEmpresa", "pnlItem"),
        Edita("dbeEmpresa", "Empresa", "CODIGO_EMPRESA", "pnlEmpresa", 6),
        Busca("btnEmpresa", "pnlEmpresa", "Pesquisa a empresa"),
        Texto("DBTextEmpresa", "RAZAO_SOCIAL_EMPRESA", "pnlEmpresa"),
        {.name = "pnlSequencia", .kind = ui::Kind::Panel, .parent = "pnlItem"},
        Edita("dbeSequencia", "Sequência", "SEQUENCIAL_ITEM_PEDIDO", "pnlSequencia", 8),
        Linha("pnlProduto", "pnlItem"),
        Edita("dbeProduto", "Produto", "CODIGO_PRODUTO", "pnlProduto", 8),
        Busca("btnProduto", "pnlProduto", "Pesquisa o produto da ordem"),
        Texto("DBTextProduto", "DESCRICAO_PRODUTO", "pnlProduto"),
        Linha("pnlQuantidade", "pnlItem"),
        Edita("dbeQuantidade", "Quantidade", "QUANTIDADE", "pnlQuantidade"),
        {.name = "rgTipoUnidade", .kind = ui::Kind::DBRadioGroup, .parent = "pnlQuantidade", .caption = "Unidade",
         .source = kFonte, .field = "TIPO_UNIDADE", .items = {{"Peso", "P"}, {"Unidade", "U"}}, .fieldColumns = 2},
        {.name = "gbEstufado", .kind = ui::Kind::GroupBox, .parent = "pnlItem", .caption = "Estufado",
         .arrange = ui::Arrange::Row},
        Edita("dbeQuantidadeExpedido", "Und", "QUANTIDADE_EXPEDIDO", "gbEstufado"),
        Edita("dbePesoExpedido", "Peso", "PESO_EXPEDIDO", "gbEstufado"),
        Linha("pnlValor", "pnlItem"),
        Edita("dbeValor", "Vlr Venda Unitário", "VALOR", "pnlValor"),
        Busca("btnValor", "pnlValor", "Pesquisa o valor unitário do item da ordem"),
        Edita("dbeValorDesconto", "Vlr Desconto Unitário", "VALOR_DESCONTO_TRANSFERENCIA", "pnlValor"),
        Linha("pnlFob", "pnlItem"),
        Edita("dbeValorUnitarioFob", "Vlr FOB Unitário", "VALOR_UNITARIO_FOB", "pnlFob"),
        Busca("btnValorFob", "pnlFob", "Pesquisa o valor FOB unitário do item da ordem"),
        Edita("dbeValorFrete", "Vlr Frete", "VALOR_FRETE", "pnlFob"),
        Edita("dbeDescricaoCliente", "Descrição do Produto no Cliente", "DESCRICAO_CLIENTE", "pnlItem", 40),
        {.name = "rgLocalExpedicao", .kind = ui::Kind::DBRadioGroup, .parent = "pnlItem", .caption = "Local Expedição",
         .source = kFonte, .field = "LOCAL_EXPEDICAO", .items = {{"Local", "L"}, {"Armazem", "A"}}, .fieldColumns = 2},
        Linha("pnlTotais"),
        {.name = "gbVenda", .kind = ui::Kind::GroupBox, .parent = "pnlTotais", .caption = "Venda"},
        Edita("dbeValorTotal", "Valor Total", "VALOR_TOTAL", "gbVenda", 14, true),
        {.name = "pnlTotalFob", .kind = ui::Kind::Panel, .parent = "gbVenda"},
        Edita("dbeValorTotalFob", "Valor Total(FOB)", "VALOR_TOTAL_FOB", "pnlTotalFob", 14, true),
        {.name = "gbVendaTransferencia", .kind = ui::Kind::GroupBox, .parent = "pnlTotais",
         .caption = "Venda (Descontos Transferência)"},
        Edita("dbeValorTotalTransferencia", "Valor Total", "VALOR_TOTAL_TRANSFERENCIA", "gbVendaTransferencia", 14, true),
        {.name = "pnlTotalFobTransferencia", .kind = ui::Kind::Panel, .parent = "gbVendaTransferencia"},
        Edita("dbeValorTotalFobTransferencia", "Valor Total(FOB)", "VALOR_TOTAL_FOB_TRANSFERENCIA",
              "pnlTotalFobTransferencia", 14, true),
    };
    return t;
}

// A dataset accepts field values only in these two states, so the exit handlers test this before
// they write.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Text made only of blanks counts as empty, the same as null.
bool Vazio(const db::Value& v) { return v.IsNull() || v.AsString().trimmed().isEmpty(); }

// The colour has to be set with the state, so a locked edit takes the button colour. Plain
// SetEnabled calls elsewhere leave the colour as it was.
void Habilita(ui::Control* c, bool ativo) {
    c->SetEnabled(ativo);
    c->SetColor(QPalette().color(ativo ? QPalette::Base : QPalette::Button));
}

// Does not return: the exception unwinds the caller, so the lines after a call run only when the
// check has passed.
void Aviso(const QString& texto) {
    ui::MessageBoxFlags(texto, kAdvertencia, ui::MB_ICONWARNING);
    throw Abort();
}

// The query is separate from the form's datasets, so a lookup does not move the item row being
// edited. The caller owns it and reads it before it goes out of scope.
std::unique_ptr<db::Query> Abre(const QString& sql, const std::vector<std::pair<QString, db::Value>>& parametros) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// Without values the search has no parameters, as for the companies.
Pesquisa Com(const QString& sql, std::initializer_list<std::pair<const char*, db::Value>> valores = {}) {
    Pesquisa p{sql, {}};
    for (const auto& [nome, valor] : valores) p.parametros.Add(QString::fromLatin1(nome), valor);
    return p;
}

// The order's items of one product, with the unit value column given.
QString ValoresDoProduto(const char* coluna) {
    // A column name cannot be a bound value, so it is joined into the text; the callers pass one
    // of two literals. The unit value comes first, as in the form's other searches the first
    // column holds what goes into the target field.
    return QStringLiteral("SELECT /*PRG #8209*/ OI.") + QString::fromLatin1(coluna) +
           QStringLiteral(" \"Valor Unitário\", P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\""
                          " FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO P"
                          " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO AND OI.ID_ORDEM_VENDA = :id_ordem_venda"
                          " AND P.CODIGO_PRODUTO = :codigo_produto");
}

}  // namespace

// A look-up of the form: its edit and button, the field the choice goes into, the
// search over the current item, and the step that follows the choice.
struct TF_OrdemVendaExportacaoDetalheContainerProduto::Consulta {
    ui::DBEdit* edit;
    ui::SpeedButton* botao;
    // A field of the item row, not a column of the search.
    const char* campo;
    // Kept as a function so that the parameters are read from the item when the search opens, not
    // when the form is built.
    std::function<Pesquisa()> pesquisa;
    // Null for the two unit values, which need no further step; Pesquisar tests it before calling.
    std::function<void()> depois;
};

TF_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(
    TF_OrdemVendaExportacaoDetalheContainer& container, TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(&container, "TF_OrdemVendaExportacaoDetalheContainerProduto"), container_(container), ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"));
    Tela.MontaBarra({Telas::Botao("B_Criterios", "&Critérios Expedição", QStringLiteral("Critérios de expedição do item"))},
                    {});
    ui::FormBuilder& b = Tela.Construtor();
    // Must come before Monta, because the table refers to the source by name when its controls are
    // built.
    b.Source(kFonte, &container.DS_ContainerProduto);
    Tela.Monta(Componentes());
    // The control type is deduced from the member passed in, so the member's declared type must
    // agree with the kind given in the table.
    auto get = [&b]<typename T>(T*& c, const char* nome) { c = b.Get<T>(QString::fromLatin1(nome)); };
    get(dbeEmpresa, "dbeEmpresa");
    get(dbeProduto, "dbeProduto");
    get(dbeQuantidade, "dbeQuantidade");
    get(dbeQuantidadeExpedido, "dbeQuantidadeExpedido");
    get(dbePesoExpedido, "dbePesoExpedido");
    get(dbeValor, "dbeValor");
    get(dbeSequencia, "dbeSequencia");
    get(dbeDescricaoCliente, "dbeDescricaoCliente");
    get(dbeValorDesconto, "dbeValorDesconto");
    get(dbeValorUnitarioFob, "dbeValorUnitarioFob");
    get(dbeValorFrete, "dbeValorFrete");
    get(btnEmpresa, "btnEmpresa");
    get(btnProduto, "btnProduto");
    get(btnValor, "btnValor");
    get(btnValorFob, "btnValorFob");
    get(B_Criterios, "B_Criterios");
    get(rgTipoUnidade, "rgTipoUnidade");
    get(rgLocalExpedicao, "rgLocalExpedicao");
    get(gbEstufado, "gbEstufado");
    get(pnlSequencia, "pnlSequencia");
    get(pnlFob, "pnlFob");
    get(pnlTotalFob, "pnlTotalFob");
    get(pnlTotalFobTransferencia, "pnlTotalFobTransferencia");
    // The unit is shown but not chosen here: CarregaDadosItemOrdemVenda copies it from the order
    // item.
    Habilita(rgTipoUnidade, false);

    dbeEmpresa->OnExit = [this](QObject* s) { dbeEmpresaExit(s); };
    dbeProduto->OnExit = [this](QObject* s) { dbeProdutoExit(s); };
    // The totals are fields of the container form's item row, so the calculation stays there and
    // this form only triggers it.
    for (ui::DBEdit* e : {dbeQuantidade, dbeValorDesconto}) e->OnExit = [this](QObject*) { container_.CalculaTotalProduto(); };
    B_Criterios->OnClick = [this](QObject* s) { B_CriteriosClick(s); };

    // Both helpers read the row each time they run. The form serves many items, and a value
    // captured here would stay that of the first one.
    auto ordemDoItem = [this] { return Item().FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value(); };
    auto produtoDoItem = [this] { return Item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value(); };
    const std::vector<Consulta> consultas = {
        {dbeEmpresa, btnEmpresa, "CODIGO_EMPRESA",
         [] {
             return Com(QStringLiteral("SELECT /*PRG #8209*/ codigo_empresa \"Código\", razao_social \"Razão Social\" FROM "
                                       "tarvo_fis.Empresa E"));
         },
         [this] { dbeEmpresaExit(dbeEmpresa); }},
        {dbeProduto, btnProduto, "CODIGO_PRODUTO",
         [ordemDoItem] {
             // EXISTS instead of a join lists a product once even when the order has it on several
             // lines: three lines of one product give a single row.
             return Com(QStringLiteral("SELECT /*PRG #8209*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\""
                                       " FROM TARVO_VEN.PRODUTO P WHERE EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA_ITEM OI"
                                       " WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                                       " AND OI.ID_ORDEM_VENDA = :id_ordem_venda)"),
                        {{"id_ordem_venda", ordemDoItem()}});
         },
         [this] { dbeProdutoExit(dbeProduto); }},
        {dbeValor, btnValor, "VALOR",
         [ordemDoItem, produtoDoItem] {
             // The list depends on the product already in the row. While the code is null the
             // comparison matches nothing and the search comes up empty.
             return Com(ValoresDoProduto("VALOR_UNITARIO"),
                        {{"id_ordem_venda", ordemDoItem()}, {"codigo_produto", produtoDoItem()}});
         },
         nullptr},
        {dbeValorUnitarioFob, btnValorFob, "VALOR_UNITARIO_FOB",
         [ordemDoItem, produtoDoItem] {
             return Com(ValoresDoProduto("VALOR_UNITARIO_FOB"),
                        {{"id_ordem_venda", ordemDoItem()}, {"codigo_produto", produtoDoItem()}});
         },
         nullptr},
    };
    for (const Consulta& c : consultas) {
        // The entry is captured by copy because the vector is local to the constructor and gone by
        // the time a button is clicked.
        c.botao->OnClick = [this, c](QObject*) { Pesquisar(c); };
        c.edit->OnKeyDown = [c](QObject*, int& key, Qt::KeyboardModifiers) {
            // F3 goes through the button, so a search locked by disabling its button is locked for
            // the keyboard too.
            if (key == Qt::Key_F3 && c.botao->Enabled()) c.botao->Click();
        };
    }
    FirstTabField = dbeEmpresa;
    SetCaption(QStringLiteral("Item do Container"));
    Tela.Conclui();
    Created();
}

// The controls let go of the container form's item source before it goes.
TF_OrdemVendaExportacaoDetalheContainerProduto::~TF_OrdemVendaExportacaoDetalheContainerProduto() {
    // Walks over the form's components instead of a fixed list, and the cast skips those not bound
    // to data, so a new bound control needs no extra line here.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
}

// The row is owned by the container form; a change made through this reference shows there at
// once.
db::Query& TF_OrdemVendaExportacaoDetalheContainerProduto::Item() const { return *container_.Q_ContainerProduto; }

// The container's header row lives in the order form, where its invoice numbers and stuffing type
// are read from.
db::Query& TF_OrdemVendaExportacaoDetalheContainerProduto::ContainerRow() const { return *ordem_.Q_Container; }

int TF_OrdemVendaExportacaoDetalheContainerProduto::Parametro(const char* campo) const {
    db::Query& p = *ordem_.Q_ParametroExportacao;
    // A closed query, an empty one and a missing column all read as 0, so a parameter that cannot
    // be found counts as switched off and callers need no test of their own.
    if (!p.Active() || p.IsEmpty()) return 0;
    db::Field* f = p.FindField(QString::fromLatin1(campo));
    return f ? int(f->AsInteger()) : 0;
}

// The column is one of the two unit values, never a name from outside.
bool TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(double idOV, const QString& codProduto,
                                                                              const QString& campo,
                                                                              const db::Value& valor) {
    // Lower case lets callers write the column either way. The check guards text that is joined
    // into the statement below, so a further column has to be admitted here first.
    const QString coluna = campo.toLower();
    if (coluna != u"valor_unitario" && coluna != u"valor_unitario_fob")
        throw std::invalid_argument("verificaValorCampoOVItem: coluna não permitida");
    // The column name doubles as the parameter name: VALOR_UNITARIO ends as "OI.valor_unitario =
    // :valor_unitario". The match is exact, with no tolerance for rounding.
    auto q = Abre(QStringLiteral("SELECT /*PRG #8209*/ 1 FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO P"
                                     " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO"
                                     " AND OI.ID_ORDEM_VENDA = :id_ordem_venda AND P.CODIGO_PRODUTO = :codigo_produto"
                                     " AND OI.") +
                          coluna + QStringLiteral(" = :") + coluna,
                      {{QStringLiteral("id_ordem_venda"), idOV},
                       {QStringLiteral("codigo_produto"), codProduto},
                       {coluna, valor.AsFloat()}});
    // One matching line is enough. If the order has the product at 10 and at 12, either value is
    // accepted and 11 is not.
    return !q->IsEmpty();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::habilitaCampos() {
    db::Query& c = ContainerRow();
    // Either number alone is enough to lock the item; both have to be null for it to stay
    // editable.
    const bool semNota = c.FieldByName(QStringLiteral("NUMERO_NOTA")).IsNull() &&
                         c.FieldByName(QStringLiteral("NOTA_SAIDA")).IsNull();
    B_Novo->SetEnabled(semNota);
    Novo1->SetEnabled(semNota);
    for (ui::Control* controle : std::initializer_list<ui::Control*>{
             B_Criterios, dbeEmpresa, btnEmpresa, dbeSequencia, dbeProduto, btnProduto, gbEstufado, dbeQuantidade, dbeValor,
             btnValor, dbeValorUnitarioFob, dbeValorFrete, dbeValorDesconto})
        controle->SetEnabled(semNota);
    // The place is a choice only when the container allows both; for the stuffing types L and T,
    // FormShow sets it.
    rgLocalExpedicao->SetEnabled(semNota && c.FieldByName(QStringLiteral("DESC_TIPO_ESTUFAGEM")).AsString() == u"Ambos");
    // Has to follow the loop, which may just have disabled the button: with this setting the
    // criteria stay reachable on an invoiced container.
    if (Parametro_OSGT == 1) B_Criterios->SetEnabled(true);
}

// B_Criterios and dbeDescricaoCliente are not in the list, so they keep the state they had. Unlike
// habilitaCampos this looks at no data; the caller decides when the lock applies.
void TF_OrdemVendaExportacaoDetalheContainerProduto::desabilitarCampos() {
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    for (ui::Control* controle : std::initializer_list<ui::Control*>{
             dbeEmpresa, btnEmpresa, dbeSequencia, dbeProduto, btnProduto, gbEstufado, dbeQuantidade, dbeValor, btnValor,
             dbeValorUnitarioFob, dbeValorFrete, dbeValorDesconto, rgLocalExpedicao})
        controle->SetEnabled(false);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    habilitaCampos();
    // The order form may not have read its parameters yet. Even after this call the query can be
    // without a row, which comParametros covers for the text values below.
    if (!ordem_.Q_ParametroExportacao->Active()) ordem_.buscaParametrosExp();
    db::Query& parametros = *ordem_.Q_ParametroExportacao;
    const bool comParametros = parametros.Active() && !parametros.IsEmpty();
    auto texto = [&](const char* campo) {
        return comParametros ? parametros.FieldByName(QString::fromLatin1(campo)).AsString() : QString();
    };
    // The sequence field is shown for transfer type 'F' alone; any other value, or no parameter
    // row, hides it.
    pnlSequencia->SetVisible(texto("TIPO_TRANSFERENCIA") == u"F");
    // Without this permission the two unit values cannot be typed; they come from the order's item
    // when the product is filled in.
    const bool alteraValores = Parametro("PERMITE_ALTERAR_VLR_CONTAINER") == 1;
    Habilita(dbeValor, alteraValores);
    Habilita(dbeValorUnitarioFob, alteraValores);
    const bool fob = Parametro("UTILIZA_VALOR_BASE_FOB") == 1;
    for (ui::Panel* p : {pnlFob, pnlTotalFob, pnlTotalFobTransferencia}) p->SetVisible(fob);
    db::Query& c = ContainerRow();
    // Stuffed quantity and weight are typed by hand only for stuffing type 'T' and only while the
    // container has neither invoice number.
    const bool estufaArmazem = c.FieldByName(QStringLiteral("NUMERO_NOTA")).IsNull() &&
                               c.FieldByName(QStringLiteral("NOTA_SAIDA")).IsNull() &&
                               c.FieldByName(QStringLiteral("TIPO_ESTUFAGEM")).AsString() == u"T";
    Habilita(dbeQuantidadeExpedido, estufaArmazem);
    Habilita(dbePesoExpedido, estufaArmazem);
    // Only the initial focus depends on this here. With the integration at 1 and the edit
    // permission at 0 no control is focused; with the integration at 0 the second parameter makes
    // no difference.
    const bool osgtBloqueia = Parametro("UTILIZA_INTEGRACAO_OSGT") != 0 && Parametro("OSGT_PERMITE_EDITAR_CONTAINER") != 1;
    if (!osgtBloqueia) {
        // On an invoiced container the company edit is disabled, so the focus goes to the client
        // description, which habilitaCampos leaves alone.
        ui::Control* foco = dbeEmpresa->Enabled() ? static_cast<ui::Control*>(dbeEmpresa) : dbeDescricaoCliente;
        if (foco->CanFocus()) foco->SetFocus();
    }
    db::Query& item = Item();
    // The mask is set on the field of the shared item query, not on a control, so it is set again
    // at each show from the current parameters.
    item.FieldByName(QStringLiteral("NUMERO_RE")).SetEditMask(texto("MASCARA_NUMERO_RE").trimmed());
    const QString estufagem = c.FieldByName(QStringLiteral("TIPO_ESTUFAGEM")).AsString();
    // Stuffing 'L' dictates place 'L' and stuffing 'T' dictates place 'A'. Any other type gives an
    // empty text, which leaves the user's choice as it is.
    const QString local = estufagem == u"L" ? QStringLiteral("L") : estufagem == u"T" ? QStringLiteral("A") : QString();
    db::Field& localExpedicao = item.FieldByName(QStringLiteral("LOCAL_EXPEDICAO"));
    // Written only when the value differs and the row is already being edited: showing the form
    // must neither start an edit nor mark an unchanged row as modified.
    if (!local.isEmpty() && Editando(item) && localExpedicao.AsString() != local) localExpedicao.SetAsString(local);
    // Comes last because the steps above may have enabled fields that a released container has to
    // keep locked.
    if (containerLiberadoExpedicao) desabilitarCampos();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::dbeEmpresaExit(QObject*) {
    db::Query& item = Item();
    // The exit event also fires while someone only browses, when the row cannot be written.
    if (!Editando(item)) return;
    const db::Value empresa = item.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // The name is stored in the row for display and must follow the code, so an empty code clears
    // it instead of leaving the previous company's name.
    item.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(Vazio(empresa) ? db::Value()
                                 : U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                       QStringLiteral("CODIGO_EMPRESA"), empresa));
    // An item already stored keeps its shipment sequence at this point. For a new one the sequence
    // belongs to the company, so it is cleared together with the company or asked anew from the
    // container form.
    if (item.State() != db::DataSetState::Insert) return;
    if (Vazio(empresa))
        item.FieldByName(QStringLiteral("SEQUENCIA_EMBARQUE")).Clear();
    else
        container_.setaSequenciaEmbarque();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::dbeProdutoExit(QObject*) {
    db::Query& item = Item();
    if (!Editando(item)) return;
    db::Field& codigo = item.FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // Criteria are tied to the product, so a stored item that has them may not change its code. An
    // unchanged code passes: with old value 100, leaving the field at 100 goes on, while 200 stops
    // here with the typed code still in the row.
    if (item.State() == db::DataSetState::Edit &&
        item.FieldByName(QStringLiteral("CRITERIOS")).AsString().toUpper() == u"SIM" &&
        codigo.AsString() != codigo.OldValue().AsString())
        Aviso(QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios para poder "
                             "alterar o produto ou a empresa."));
    db::Field& descricao = item.FieldByName(QStringLiteral("DESCRICAO_PRODUTO"));
    // An empty code is not an error, so it only clears the description; the load at the end then
    // finds no order item for a null code.
    if (Vazio(codigo.Value())) {
        descricao.Clear();
    } else {
        const db::Value d = U_TARVO::BuscaCampo(QStringLiteral("tarvo_ven.produto"), QStringLiteral("descricao"),
                                                QStringLiteral("codigo_produto"), codigo.Value());
        if (d.IsNull()) {
            // The focus is moved before the warning because Aviso throws and nothing after it
            // would run.
            dbeProduto->SetFocus();
            Aviso(QStringLiteral("Produto não localizado."));
        }
        descricao.SetValue(d);
    }
    // Runs also when the code did not change, so the values come from the order's item again each
    // time this point is reached.
    CarregaDadosItemOrdemVenda(codigo.Value(), item.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::CarregaDadosItemOrdemVenda(const db::Value& codigoProduto,
                                                                                 const db::Value& idOrdemVenda) {
    // Without the order's main table the language is null, the description subquery finds nothing
    // and DESCRICAO_CLIENTE is set to null.
    const db::Value idioma = ordem_.MainTable ? ordem_.MainTable->FieldByName(QStringLiteral("ID_IDIOMA")).Value() : db::Value();
    // The order of the rows decides when a product stands on several lines: with item ids 5 at
    // 10.00 and 9 at 12.00, the row read is id 5 and the value is 10.00. The description is a
    // scalar subquery, which Oracle accepts only while product and language give at most one row.
    auto q = Abre(QStringLiteral("SELECT /*PRG #8209*/ OI.SEQUENCIAL_PRODUTO, OI.TIPO_UNIDADE, OI.VALOR_UNITARIO,"
                                     " OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE,"
                                     " (SELECT PP.DESCRICAO FROM TARVO_VEN.PRODUTO_PCP PP"
                                     " WHERE PP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND PP.ID_IDIOMA = :id_idioma)"
                                     " DESCRICAO_PRODUTO_IDIOMA"
                                     " FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO P"
                                     " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO"
                                     " AND OI.ID_ORDEM_VENDA = :id_ordem_venda AND P.CODIGO_PRODUTO = :codigo_produto"
                                     " ORDER BY OI.ID_ORDEM_VENDA_ITEM"),
                      {{QStringLiteral("id_idioma"), idioma},
                       {QStringLiteral("id_ordem_venda"), idOrdemVenda},
                       {QStringLiteral("codigo_produto"), codigoProduto}});
    // Tested before the edit starts, so a product that is not in the order leaves the row as it
    // was.
    if (q->IsEmpty()) return;
    db::Query& item = Item();
    if (!Editando(item)) item.Edit();
    // Nulls are copied as well, so a value missing in the order's item replaces what the row held.
    auto copia = [&](const char* destino, const char* origem) {
        item.FieldByName(QString::fromLatin1(destino)).SetValue(q->FieldByName(QString::fromLatin1(origem)).Value());
    };
    // The user types the product code, while the order's items refer to this internal key, so the
    // two are brought into line here.
    copia("SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO");
    copia("TIPO_UNIDADE", "TIPO_UNIDADE");
    copia("VALOR", "VALOR_UNITARIO");
    copia("VALOR_UNITARIO_FOB", "VALOR_UNITARIO_FOB");
    copia("VALOR_FRETE", "VALOR_FRETE");
    copia("DESCRICAO_CLIENTE", "DESCRICAO_PRODUTO_IDIOMA");
    // This text is not recalculated by the query during an edit, so it is set beside the code it
    // describes: 'P' reads Peso and any other value Unidade.
    item.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))
        .SetAsString(q->FieldByName(QStringLiteral("TIPO_UNIDADE")).AsString() == u"P" ? QStringLiteral("Peso")
                                                                                     : QStringLiteral("Unidade"));
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::Pesquisar(const Consulta& c) {
    // The focus moves first so that the exit step of the field being left has updated the row
    // before the search reads its parameters from it.
    c.edit->SetFocus();
    const Pesquisa p = c.pesquisa();
    const db::Value escolhido =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(p.sql, p.parametros, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // A cancelled search ends here, before Edit, so it neither changes the row nor opens it for
    // editing.
    if (escolhido.IsNull()) return;
    db::Query& item = Item();
    if (!Editando(item)) item.Edit();
    item.FieldByName(QString::fromLatin1(c.campo)).SetValue(escolhido);
    // The value was set by code and not by leaving the field, so the exit step is called
    // explicitly to fill in what depends on the choice.
    if (c.depois) c.depois();
}

// The item is saved before its criteria open, and left in edit afterwards, also
// when the dialog fails.
void TF_OrdemVendaExportacaoDetalheContainerProduto::B_CriteriosClick(QObject*) {
    db::Query& item = Item();
    if (Editando(item)) {
        ExecutaOnExit();
        // If the save throws, neither the guard below nor the dialog is created, and the criteria
        // do not open for an unsaved item.
        Grava();
        item.Edit();
    }
    // The destructor runs on a normal close and on an exception alike. It swallows its own errors
    // because one escaping from a destructor would end the program. It is declared before the
    // dialog and so destroyed after it: the dialog is gone when the row returns to edit.
    struct VoltaEdicao {
        db::Query& item;
        ~VoltaEdicao() {
            try {
                if (!Editando(item) && item.Active()) item.Edit();
            } catch (...) {
                // The row cannot go back into edit: the form shows it as it is.
            }
        }
    } volta{item};
    // The custom deleter releases the dialog through Free instead of delete, and does so also when
    // ShowModal throws.
    std::unique_ptr<U_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer,
                    void (*)(ui::Form*)>
        criterios(new U_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
                      this, container_),
                  [](ui::Form* f) { f->Free(); });
    criterios->ShowModal();
}

}  // namespace U_OrdemVendaExportacaoDetalheContainerProduto
