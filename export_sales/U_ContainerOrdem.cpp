/*
 * Drives the containers of an export order and their products, shown as two levels of one invoice
 * grid on the order form. The constructor hooks the form's queries, grid, buttons and menu to the
 * methods here. Posted rows wait in each query's cache until an after-post or after-delete handler
 * writes them, and the container handlers then refresh the invoice total. Moving to another
 * container recomputes which cells can be edited, their colours and which search buttons respond.
 * Cell searches and typed values both end in look-ups that fill the related fields of the row.
 */
#include "export_sales/U_ContainerOrdem.h"

#include <string_view>

#include "export_sales/U_ContainerOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheMoverContainer.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridEditors.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Menus.h"

namespace U_ContainerOrdem {

namespace {

namespace Banco = U_ContainerOrdemBanco;

// Level numbers inside grdInvoice, used to find columns and to tell which query a cell belongs to.
// They must match the grid's own nesting, since an event passes its level back as one of these
// numbers.
constexpr int kContainer = 1, kProduto = 2;

// Shown when a container of type T is posted with one of its four mandatory fields empty; the text
// names all four, whichever is missing.
const QString kErroObrigatorios = QStringLiteral(
    "Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão "
    "preenchidos! ");

// Gives null when the data set has no such field, so each caller here tests the pointer before
// using it.
db::Field* Campo(db::DataSet& d, const char* nome) { return d.FindField(QString::fromLatin1(nome)); }

// A field that the query does not bring reads as null, the same as an empty one. Handlers can
// therefore ask for optional columns without checking the statement first.
db::Value Valor(db::DataSet& d, const char* nome) {
    db::Field* c = Campo(d, nome);
    return c ? c->Value() : db::Value();
}

// Silently does nothing when the field is absent, so one list of names can serve queries with
// different columns. A misspelt name therefore raises no error.
void Atribui(db::DataSet& d, const char* nome, const db::Value& v) {
    if (db::Field* c = Campo(d, nome)) c->SetValue(v);
}

// Null, an empty text and a text of blanks all count as empty: "   " is trimmed to nothing. A
// numeric zero does not, because its text is "0"; code that treats zero as missing tests the
// number instead.
bool Vazio(const db::Value& v) { return v.IsNull() || v.AsString().trimmed().isEmpty(); }

// The colour of the cells a clerk may fill in.
const QColor kCinza(0xCF, 0xCF, 0xCF);

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Does not return: after the message it throws Abort, which is how a before-post check stops the
// post. Statements after a call run only when the check passed.
void Erro(const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    throw Abort();
}

// Writes the cached changes through the update object, then clears the cache. The order matters:
// committing first would drop the pending rows before they were applied. With no update object, as
// after the destructor has detached it, only the cache is cleared.
void GravaCache(db::Query& q) {
    if (q.UpdateObject()) q.ApplyUpdates();
    q.CommitUpdates();
}

using U_OrdemVendaExportacaoDetalhe::Reabre;

// P is the weight unit; every other value, null included, is described as Unidade.
QString DescricaoUnidade(const db::Value& tipo) {
    return tipo.AsString() == u"P" ? QStringLiteral("Peso") : QStringLiteral("Unidade");
}

// Reads one column of the table row whose key column equals the value; the names are Latin-1
// literals given by the callers.
db::Value Busca(const char* tabela, const char* coluna, const char* chave, const db::Value& valor) {
    return U_TARVO::BuscaCampo(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave), valor);
}

}  // namespace

// Only an exchange of type N is checked. It needs both a date and a rate other than zero: a date
// with rate 0 is refused just as a missing date is. The refusal throws Abort, so a caller in a
// before-post handler stops the post.
void validaCambio(db::DataSet& container) {
    if (Valor(container, "CAMBIO").AsString() != u"N") return;
    if (!Valor(container, "DATA_TAXA_CAMBIO").IsNull() && Valor(container, "VALOR_TAXA_CAMBIO").AsFloat() != 0) return;
    ui::MessageDlg(QStringLiteral("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! "
                                  "Por favor, verifique!"),
                   ui::MsgDlgType::Warning, ui::mbOK);
    throw Abort();
}

// Turns the description shown in the grid into the stored letter. "Local" gives L and "Armazem"
// gives T; the comparison is exact, so "Terceirizado", an empty text or any other wording gives A.
QString TipoEstufagem(const QString& descricao) {
    if (descricao == u"Local") return QStringLiteral("L");
    if (descricao == u"Armazem") return QStringLiteral("T");
    return QStringLiteral("A");
}

// The form must already own its queries, grid, popup menu and the two container buttons, because
// all of them are used here directly. The handlers capture this object, which is why the
// destructor has to detach them from the queries and the grid.
TContainerOrdem::TContainerOrdem(TF_OrdemVendaExportacaoDetalhe& form)
    : f_(form) {
    db::Query& c = *f_.Q_Container;
    c.SQL().Assign(Banco::SQL_Container());
    // With cached updates a post stays in memory until GravaCache runs, so the after-post and
    // after-delete handlers below are what bring a change to the database.
    c.SetCachedUpdates(true);
    Banco::ConfiguraAtualizacaoContainer(Upd_Container);
    c.SetUpdateObject(&Upd_Container);
    c.AfterOpen = [this](db::DataSet& d) { Q_ContainerAfterOpen(d); };
    c.BeforeInsert = [this](db::DataSet& d) { Q_ContainerBeforeInsert(d); };
    c.AfterInsert = [this](db::DataSet& d) { Q_ContainerAfterInsert(d); };
    c.BeforePost = [this](db::DataSet& d) { Q_ContainerBeforePost(d); };
    c.AfterPost = [this](db::DataSet& d) { Q_ContainerAfterPost(d); };
    c.AfterDelete = [this](db::DataSet& d) { Q_ContainerAfterDelete(d); };
    c.AfterScroll = [this](db::DataSet& d) { Q_ContainerAfterScroll(d); };

    db::Query& p = *f_.Q_ContainerProduto;
    p.SQL().Assign(Banco::SQL_ContainerProduto());
    p.SetCachedUpdates(true);
    Banco::ConfiguraAtualizacaoProduto(Upd_ContainerProduto);
    p.SetUpdateObject(&Upd_ContainerProduto);
    p.AfterOpen = [this](db::DataSet& d) { Q_ContainerProdutoAfterOpen(d); };
    // Posting and deleting a product share one handler, since both need nothing more than the
    // cache written.
    p.AfterPost = p.AfterDelete = [this](db::DataSet& d) { Q_ContainerProdutoAfterPost(d); };

    f_.Q_VerificaProduto->SQL().Assign(Banco::SQL_VerificaProduto());
    f_.Q_LocalizaProduto->SQL().Assign(Banco::SQL_LocalizaProduto());
    f_.Q_LocalizaItem->SQL().Assign(Banco::SQL_LocalizaItem());

    ui::LevelGrid& g = *f_.grdInvoice;
    if (ui::LevelColumn* tipo = g.ColumnByField(kContainer, QStringLiteral("DESC_TIPO_ESTUFAGEM")))
        tipo->editor = {.kind = ui::ColumnEditor::Combo, .items = {QStringLiteral("Local"), QStringLiteral("Terceirizado")}};
    // These two combos accept free text: their lists are suggestions filled when the popup opens,
    // and a price outside the list can still be typed.
    for (const char* campo : {"VALOR", "VALOR_UNITARIO_FOB"})
        if (ui::LevelColumn* v = g.ColumnByField(kProduto, QString::fromLatin1(campo)))
            v->editor = {.kind = ui::ColumnEditor::Combo, .freeText = true};
    // Hidden until the product list opens and the parameters tell whether the order uses it;
    // Q_ContainerProdutoAfterOpen then sets the final visibility. The rebuild below makes the grid
    // take up the new editors and the hidden column.
    if (ui::LevelColumn* seq = g.ColumnByField(kProduto, QStringLiteral("SEQUENCIA_EMBARQUE"))) seq->visible = false;
    g.Rebuild();
    g.OnButtonClick = [this](QObject*, ui::LevelColumn& coluna, int nivel) { BotaoCelula(coluna, nivel); };
    g.OnValidate = [this](QObject*, const ui::LevelColumn& coluna, int nivel, QVariant& valor, QString& erro) {
        // ValidaCelula may change the value it is given, so the typed one is kept for comparison.
        // A plate typed as "abc1234" comes back as "ABC1234", differs from the typed text and
        // replaces it in the cell; an unchanged value is left in its original type.
        const db::Value typed = ui::FieldValueOf(valor);
        db::Value v = typed;
        ValidaCelula(coluna, nivel, v, erro);
        // A cell whose value the look-up settled shows that value.
        if (erro.isEmpty() && !(v == typed)) valor = v.IsNull() ? QVariant() : QVariant(v.AsString());
    };
    g.OnChange = [this](QObject*, ui::LevelColumn& coluna, int nivel) {
        if (nivel == kContainer && coluna.field == u"DESC_TIPO_ESTUFAGEM") DTVContainerTIPO_ESTUFAGEMPropertiesChange();
    };
    g.OnInitPopup = [this](QObject*, ui::LevelColumn& coluna, int nivel) {
        if (nivel == kProduto) DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(coluna);
    };
    // F3 opens the same search as the cell's button, for the focused cell. The level and the
    // column must be read together, as the same column position means different fields at
    // different levels.
    g.OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        ui::LevelGrid& grade = *f_.grdInvoice;
        if (const ui::LevelColumn* coluna = grade.ColumnAt(grade.FocusedLevel(), grade.currentIndex().column()))
            BotaoCelula(*coluna, grade.FocusedLevel());
    };

    // Both buttons must be children of the form under exactly these names, since their handlers
    // are assigned at once.
    auto* mover = f_.findChild<ui::Button*>(QStringLiteral("b_MoverContainer"));
    auto* copiar = f_.findChild<ui::Button*>(QStringLiteral("b_CopiarContainer"));
    mover->OnClick = [this](QObject*) { b_MoverContainerClick(); };
    copiar->OnClick = [this](QObject*) { b_CopiarContainerClick(); };
    // Builds a menu item that clicks the matching button, and only while the button is enabled.
    // The menu and its shortcut thus follow the button's state without needing one of their own.
    auto item = [this](const char* nome, const char* legenda, const char* atalho, ui::Button* botao) {
        auto* i = new ui::MenuItem(f_.PopupMenuInvoice, QString::fromLatin1(nome), QString::fromUtf8(legenda),
                                   QString::fromLatin1(atalho));
        i->OnClick = [botao](QObject*) {
            if (botao->Enabled()) botao->Click();
        };
        return i;
    };
    MoverContainer1 = item("MoverContainer1", "Mover Container", "Ctrl+M", mover);
    CopiarContainer1 = item("CopiarContainer1", "Copiar Container", "Ctrl+O", copiar);
    // The three dialogs are created once and kept in the form's pointers, where the move and copy
    // clicks, the product search from a remittance invoice and the quantity column all look for
    // them.
    f_.F_OrdemVendaExportacaoDetalheMoverContainer =
        new U_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(f_);
    f_.F_OrdemVendaExportacaoDetalheCopiarContainer =
        new U_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(f_);
    f_.F_OrdemVendaExportacaoDetalheContainer =
        new U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(f_);
}

// The lists outlive this object: they let go of the handlers and update objects
// that live here.
TContainerOrdem::~TContainerOrdem() {
    for (db::Query* q : {f_.Q_Container.get(), f_.Q_ContainerProduto.get()}) {
        q->SetUpdateObject(nullptr);
        q->AfterOpen = q->BeforeInsert = q->AfterInsert = q->BeforePost = nullptr;
        q->AfterPost = q->AfterDelete = q->AfterScroll = nullptr;
    }
    ui::LevelGrid& g = *f_.grdInvoice;
    g.OnButtonClick = g.OnChange = g.OnInitPopup = nullptr;
    g.OnValidate = nullptr;
    g.OnKeyDown = nullptr;
}

// A closed or empty parameter list and an absent field all give 0. Tests such as "== 1" then read
// as switched off, and "!= 0" as not in use, so a form without parameters behaves as if no option
// were set.
int TContainerOrdem::Parametro(const char* campo) const {
    db::Query& p = *f_.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return 0;
    db::Field* c = Campo(p, campo);
    return c ? c->AsInteger() : 0;
}

void TContainerOrdem::Q_ContainerAfterOpen(db::DataSet& d) {
    for (const char* campo : {"VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "VALOR_FECHAMENTO", "VALOR_SEGURO"})
        if (db::Field* c = Campo(d, campo)) c->SetDisplayFormat(QStringLiteral(",0.00"));
    for (const char* campo : {"VALOR_FRETE", "FRETE_COMPANHIA"})
        if (db::Field* c = Campo(d, campo)) c->SetDisplayFormat(QStringLiteral(",0.000"));
    if (db::Field* c = Campo(d, "VALOR_TAXA_CAMBIO")) c->SetDisplayFormat(QStringLiteral(",0.0000"));
    // The display formats above apply to an empty list too, but the masks are set only when there
    // are rows, so an empty list does not cause the parameters to be loaded here.
    if (d.IsEmpty()) return;
    if (!f_.Q_ParametroExportacao->Active()) f_.buscaParametrosExp();
    db::Query& p = *f_.Q_ParametroExportacao;
    const bool parametros = p.Active() && !p.IsEmpty();
    // Gives an empty text when there are no parameters or the mask is null, which the uses below
    // take as no mask. For the two numbers that clears a mask set earlier; for the container
    // number the existing mask is left alone.
    auto mascara = [&](const char* nome) {
        db::Field* m = parametros ? Campo(p, nome) : nullptr;
        return m && !m->IsNull() ? m->AsString().trimmed() : QString();
    };
    // A mask keeps its literals out of the stored value.
    for (const auto& [campo, nome] : {std::pair{"NUMERO_RE", "MASCARA_NUMERO_RE"}, {"NUMERO_SD", "MASCARA_NUMERO_SD"}})
        if (db::Field* c = Campo(d, campo)) c->SetEditMask(mascara(nome).isEmpty() ? QString() : mascara(nome) + QStringLiteral(";0"));
    if (const QString m = mascara("MASCARA_NUMERO_CONTAINER"); !m.isEmpty())
        if (db::Field* c = Campo(d, "NUMERO_CONTAINER")) c->SetEditMask(m);
}

// The first container of an order still being edited needs the order saved beforehand. Once the
// list has rows this is skipped, and it is skipped as well when the order is not in edit or
// insert.
void TContainerOrdem::Q_ContainerBeforeInsert(db::DataSet& d) {
    if (Editando(*f_.MainTable) && d.IsEmpty()) f_.GravaOrdemEmEdicao();
}

void TContainerOrdem::Q_ContainerAfterInsert(db::DataSet& d) { Padroes(d); }

// Fills a new row with its key, its invoice and its defaults. The key is drawn from the sequence
// before the post, so it is already known when the after-post steps need it. The invoice is the
// current row of Q_Invoice, which must stand on the right one when the insert starts.
void TContainerOrdem::Padroes(db::DataSet& d) {
    Atribui(d, "ID_CONTAINER", U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_CONTAINER")));
    Atribui(d, "ID_INVOICE", Valor(*f_.Q_Invoice, "ID_INVOICE"));
    for (const char* campo : {"VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "INICIOU_EXPEDICAO",
                              "SD_RE_DIFERENTE_INVOICE", "VALOR_FRETE", "VALOR_SEGURO", "DESTACA_FRETE_SEGURO_NOTA",
                              "FATURAMENTO_ANTECIPADO", "EXPORTACAO_INDIRETA"})
        Atribui(d, campo, 0);
    // The letter and its description must agree, because the before-post handler derives the
    // letter again from the description. Exchange M passes validaCambio without a date or rate, so
    // a new row can be posted with rate 0.
    Atribui(d, "TIPO_ESTUFAGEM", QStringLiteral("L"));
    Atribui(d, "DESC_TIPO_ESTUFAGEM", QStringLiteral("Local"));
    Atribui(d, "CAMBIO", QStringLiteral("M"));
}

// Finds the entity behind a carrier or supplier code and stops with the given message when it is
// inactive. A null or zero code means none was chosen and passes unchecked. The stop is the Abort
// thrown by Erro, which ValidaCelula catches to turn into a cell error.
void TContainerOrdem::VerificaEntidade(const db::Value& codigo, const char* tabela, const char* chave,
                                       const QString& mensagem) {
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    const db::Value entidade = Busca(tabela, "ID_ENTIDADE", chave, codigo);
    if (U_TARVO::EntidadeAtiva(entidade.AsFloat()) == 0) Erro(mensagem);
}

// Normalises the row and then checks it; any failed check throws Abort and keeps the row unposted.
// The letter is recomputed from the description, so a change made to the letter alone does not
// survive the post.
void TContainerOrdem::Q_ContainerBeforePost(db::DataSet& d) {
    const QString tipo = TipoEstufagem(Valor(d, "DESC_TIPO_ESTUFAGEM").AsString());
    Atribui(d, "TIPO_ESTUFAGEM", tipo);
    // A local container keeps no warehouse, remittance invoice, carrier or plate. Clearing them
    // before the entity check below matters: the carrier is null by then, so an inactive one left
    // from an earlier type does not block the post.
    if (tipo == u"L")
        for (const char* campo : {"ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM", "NOTA_SAIDA", "SEQUENCIAL_NOTA_REMESSA",
                                  "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "PLACA_VEICULO"})
            Atribui(d, campo, db::Value());
    if (tipo == u"T")
        for (const char* campo : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "LACRE"})
            if (Vazio(Valor(d, campo))) Erro(kErroObrigatorios);
    if (Valor(d, "EXPORTACAO_INDIRETA").AsInteger() == 1 && Vazio(Valor(d, "CODIGO_FORNECEDOR_IND")))
        Erro(QStringLiteral("Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por "
                            "favor, verifique! "));
    VerificaEntidade(Valor(d, "SEQUENCIAL_TRANSPORTADORA"), "TARVO_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
                     QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
                                    "de Entidades! "));
    VerificaEntidade(Valor(d, "CODIGO_FORNECEDOR_IND"), "TARVO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
                     QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                                    "Entidades! "));
    validaCambio(d);
}

// Reopens the counting query for this container each time, so it sees what the database holds and
// not product rows still in a cache.
double TContainerOrdem::ContaProdutos(const db::Value& idContainer) {
    db::Query& v = *f_.Q_VerificaProduto;
    Reabre(v, {{"ID_CONTAINER", idContainer}});
    return Valor(v, "QUANTIDADE").AsFloat();
}

// The row must reach the database first, because the freight apportionment and the product count
// that follow work from its id.
void TContainerOrdem::Q_ContainerAfterPost(db::DataSet& d) {
    GravaCache(*f_.Q_Container);
    const db::Value id = Valor(d, "ID_CONTAINER");
    if (Parametro("ATIVA_CALCULO_FRETE_MARITIMO") == 1 && Parametro("UTILIZA_VALOR_BASE_FOB") == 1)
        Banco::RateioFreteMaritimo(f_.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), id);
    const double produtos = ContaProdutos(id);
    // A type T container that has no products yet but is linked to a remittance invoice gets its
    // products from that invoice. With 3 products already there, or no linked invoice, the product
    // list is just read again, so posting a second time does not add the items twice.
    if (Valor(d, "TIPO_ESTUFAGEM").AsString() == u"T") {
        if (produtos == 0 && !Valor(d, "SEQUENCIAL_NOTA_REMESSA").IsNull())
            BuscaDadosProdutoNFRemessa();
        else
            ReabreProdutos();
    }
    f_.RecalculaTotalInvoice();
}

void TContainerOrdem::Q_ContainerAfterDelete(db::DataSet&) {
    GravaCache(*f_.Q_Container);
    f_.RecalculaTotalInvoice();
}

// Sets one cell column's editing, style and colour together, and notes whether anything changed so
// that AplicaCelulas can repaint once. The search button's state goes to botoesAtivos_, which
// BotaoCelula consults; with comBotao false that set is left untouched.
void TContainerOrdem::Celula(int nivel, const char* campo, bool editavel, bool comBotao) {
    ui::LevelColumn* c = f_.grdInvoice->ColumnByField(nivel, QString::fromLatin1(campo));
    if (!c) return;
    const ui::ColumnStyle estilo = editavel ? ui::ColumnStyle::Editable : ui::ColumnStyle::Content;
    // A change is due when readOnly equals editavel, as the two are opposites: readOnly true with
    // editavel true means the cell is still locked and must be opened. Earlier changes are kept by
    // the first operand until AplicaCelulas clears the flag.
    mudouCelulas_ = mudouCelulas_ || c->readOnly == editavel || c->style != estilo;
    c->readOnly = !editavel;
    c->style = estilo;
    Cinza(nivel, campo, editavel);
    if (!comBotao) return;
    const QString nome = QString::fromLatin1(campo);
    if (editavel)
        botoesAtivos_.insert(nome);
    else
        botoesAtivos_.remove(nome);
}

// Changes the colour alone, so a call made after Celula overrides the colour that Celula gave
// without touching whether the cell can be edited. False restores the default, an invalid colour.
void TContainerOrdem::Cinza(int nivel, const char* campo, bool cinza) {
    ui::LevelColumn* c = f_.grdInvoice->ColumnByField(nivel, QString::fromLatin1(campo));
    if (!c) return;
    const QColor cor = cinza ? kCinza : QColor();
    mudouCelulas_ = mudouCelulas_ || c->color != cor;
    c->color = cor;
}

// Shows or hides the quantity column of the item dialog's grid. It is hidden only for a type L
// container whose current product has a shipped quantity or weight: with a shipped quantity of 10
// and type L it disappears, and with type T it stays.
void TContainerOrdem::QuantidadeContainerAberto(const db::Value& tipoEstufagem) {
    auto* form = static_cast<U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer*>(
        f_.F_OrdemVendaExportacaoDetalheContainer);
    ui::LevelColumn* quantidade = form ? form->grdProdutos->ColumnByField(0, QStringLiteral("QUANTIDADE")) : nullptr;
    if (!quantidade) return;
    db::Query& p = *f_.Q_ContainerProduto;
    auto nada = [&p](const char* campo) { return Valor(p, campo).AsFloat() == 0; };
    const bool semEstufado = p.IsEmpty() || (nada("QUANTIDADE_EXPEDIDO") && nada("PESO_EXPEDIDO"));
    const bool visivel = semEstufado || tipoEstufagem.AsString() != u"L";
    // The grid is rebuilt only when the visibility really changes, since this runs on scrolling.
    if (quantidade->visible == visivel) return;
    quantidade->visible = visivel;
    form->grdProdutos->Rebuild();
}

// One repaint serves all the Celula and Cinza calls made before it; without a change nothing is
// drawn again. Code that calls them must end here for the new look to show.
void TContainerOrdem::AplicaCelulas() {
    if (mudouCelulas_) f_.grdInvoice->viewport()->update();
    mudouCelulas_ = false;
}

// Types T and A open the warehouse, carrier and plate cells; other types lock them. The remittance
// invoice also needs a product count of zero: T with 0 products opens it, T with 2 locks it. The
// plate is typed by hand, so it takes no part in the button set.
void TContainerOrdem::CelulasEstufagem(const QString& tipo, double produtos) {
    const bool armazem = tipo == u"T" || tipo == u"A";
    Celula(kContainer, "ID_ARMAZEM_EXPORTACAO", armazem);
    Celula(kContainer, "NOTA_SAIDA", armazem && produtos == 0);
    Celula(kContainer, "SEQUENCIAL_TRANSPORTADORA", armazem);
    Celula(kContainer, "PLACA_VEICULO", armazem, false);
}

void TContainerOrdem::Q_ContainerAfterScroll(db::DataSet& d) {
    // The flag keeps a scroll raised during this handler from entering it again. The catch below
    // resets it before passing the error on; otherwise one failure would leave the cells frozen
    // for every later container.
    if (aplicando_ || d.IsEmpty()) return;
    aplicando_ = true;
    try {
        // A container counts as invoiced once NUMERO_NOTA is filled; that locks the product cells
        // and the delete button further down.
        const bool faturado = !Vazio(Valor(d, "NUMERO_NOTA"));
        Celula(kContainer, "DATA_CARREGAMENTO", !faturado, false);
        Cinza(kContainer, "DATA_CARREGAMENTO", faturado);
        const QString tipo = Valor(d, "TIPO_ESTUFAGEM").AsString();
        if (tipo != u"T") {
            CelulasEstufagem(QStringLiteral("L"), 0);
        } else {
            const double produtos = ContaProdutos(Valor(d, "ID_CONTAINER"));
            // The zero opens the remittance cell for now; the block below settles it again when
            // products exist. With 3 products and a linked invoice, NOTA_SAIDA stays open and the
            // shipped quantity and weight are locked. With 3 products and no link it is the
            // reverse.
            CelulasEstufagem(tipo, 0);
            if (produtos > 0) {
                const bool comRemessa = !Valor(d, "SEQUENCIAL_NOTA_REMESSA").IsNull();
                Celula(kContainer, "NOTA_SAIDA", comRemessa);
                Celula(kProduto, "QUANTIDADE_EXPEDIDO", !comRemessa, false);
                Celula(kProduto, "PESO_EXPEDIDO", !comRemessa, false);
            }
        }
        for (const char* campo : {"CODIGO_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO_FOB", "VALOR"})
            Celula(kProduto, campo, !faturado, std::string_view(campo) == "CODIGO_PRODUTO");
        // The parameter lets the values be typed freely; it changes only their colour.
        for (const char* campo : {"VALOR_UNITARIO_FOB", "VALOR"})
            Cinza(kProduto, campo, faturado || Parametro("PERMITE_ALTERAR_VLR_CONTAINER") != 1);
        if (faturado && f_.Q_ContainerProduto->Active()) QuantidadeContainerAberto(Valor(d, "TIPO_ESTUFAGEM"));
        // Under the integration, containers are added and deleted only where it lets
        // invoices or containers be edited.
        const bool integracao = Parametro("UTILIZA_INTEGRACAO_OSGT") != 0 && Parametro("OSGT_PERMITE_EDITAR_INVOICE") != 1 &&
                                Parametro("OSGT_PERMITE_EDITAR_CONTAINER") != 1;
        // Adding depends on the level in focus: for an invoiced container it is off while the
        // focus is on the products, but on at the other levels. Deleting is off for an invoiced
        // container at any level.
        f_.b_adiciona->SetEnabled(!integracao && (!faturado || f_.grdInvoice->FocusedLevel() != kProduto));
        f_.b_exclui->SetEnabled(!integracao && !faturado);
        AplicaCelulas();
        f_.setaBotaoLiberarExpedicao(Valor(d, "TIPO_ESTUFAGEM"), Valor(d, "INICIOU_EXPEDICAO"),
                                     Valor(d, "SEQUENCIAL_PEDIDO"), Valor(d, "NUMERO_NOTA"));
    } catch (...) {
        aplicando_ = false;
        throw;
    }
    aplicando_ = false;
}

// Restyles the cells as soon as the type is changed, without waiting for the post. The products
// are counted here, so a container that already has some gets NOTA_SAIDA locked.
void TContainerOrdem::DTVContainerTIPO_ESTUFAGEMPropertiesChange() {
    db::Query& c = *f_.Q_Container;
    if (Valor(c, "DESC_TIPO_ESTUFAGEM").AsString() == u"Armazem") Atribui(c, "TIPO_ESTUFAGEM", QStringLiteral("T"));
    const QString tipo = Valor(c, "TIPO_ESTUFAGEM").AsString();
    CelulasEstufagem(tipo == u"T" || tipo == u"A" ? tipo : QStringLiteral("L"), ContaProdutos(Valor(c, "ID_CONTAINER")));
    AplicaCelulas();
}

void TContainerOrdem::Q_ContainerProdutoAfterOpen(db::DataSet& d) {
    for (const char* campo : {"PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"})
        if (db::Field* c = Campo(d, campo)) c->SetDisplayFormat(QStringLiteral(",0.000"));
    if (!f_.Q_ParametroExportacao->Active()) f_.buscaParametrosExp();
    db::Query& p = *f_.Q_ParametroExportacao;
    // The shipping sequence is shown only for transfer type F; closed or empty parameters leave it
    // hidden.
    const bool sequencia = p.Active() && !p.IsEmpty() && Valor(p, "TIPO_TRANSFERENCIA").AsString() == u"F";
    if (ui::LevelColumn* seq = f_.grdInvoice->ColumnByField(kProduto, QStringLiteral("SEQUENCIA_EMBARQUE"));
        seq && seq->visible != sequencia) {
        seq->visible = sequencia;
        // A frozen grid is not rebuilt here; the new visibility is already set on the column for
        // its next rebuild.
        if (!f_.grdInvoice->Frozen()) f_.grdInvoice->Rebuild();
    }
}

// A product row typed in the grid reaches the database as every other list row of
// the form does.
void TContainerOrdem::Q_ContainerProdutoAfterPost(db::DataSet&) { GravaCache(*f_.Q_ContainerProduto); }

// Fills the popup of the two price columns with the values known for the current product:
// Q_LocalizaProduto serves the FOB price and Q_LocalizaItem the sale price. Other columns leave at
// once.
void TContainerOrdem::DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(ui::LevelColumn& coluna) {
    const bool fob = coluna.field == u"VALOR_UNITARIO_FOB";
    if (!fob && coluna.field != u"VALOR") return;
    db::Query& lista = fob ? *f_.Q_LocalizaProduto : *f_.Q_LocalizaItem;
    const db::Value produto = Valor(*f_.Q_ContainerProduto, "SEQUENCIAL_PRODUTO");
    // The FOB list is read at every opening; the sale values follow the product.
    if (fob || !lista.Active() || lista.ParamByName(QStringLiteral("sequencial_produto")).Value().AsString() != produto.AsString())
        Reabre(lista, {{"id_ordem_venda", Valor(*f_.MainTable, "ID_ORDEM_VENDA")}, {"sequencial_produto", produto}});
    if (fob)
        if (db::Field* c = Campo(lista, "VALOR_UNITARIO_FOB")) c->SetDisplayFormat(QStringLiteral(",#0.000"));
    QStringList itens;
    db::Field& valor = lista.FieldByName(fob ? QStringLiteral("VALOR_UNITARIO_FOB") : QStringLiteral("VALOR"));
    for (int r = 0; r < lista.RecordCount(); ++r) itens << lista.ValueAt(r, valor).AsString();
    coluna.editor.items = itens;
}

namespace {

// The name a picked key stands for, read by that key.
struct Nome {
    const char* tabela = nullptr;
    const char* coluna = nullptr;
    const char* chave = nullptr;
    const char* campo = nullptr;  // where it is shown
};

// A cell's search: its statement (the row's and the order's values bound), the
// result column, the field the pick is written to and the name shown beside it.
struct ConsultaCelula {
    int nivel;
    const char* celula;
    Banco::Pesquisa (*pesquisa)(db::DataSet& linha, const db::Value& ordem);
    int resultado;
    const char* destino;
    Nome nome;
    // Searched only while the cell's button is on.
    bool pedeBotao;
};

// The statements are built when the search opens, so they see the row as it is then; the
// remittance search, for instance, takes the warehouse chosen in the same row.
const ConsultaCelula kConsultas[] = {
    {kContainer, "ID_ARMAZEM_EXPORTACAO", [](db::DataSet&, const db::Value&) { return Banco::PesquisaArmazem(); }, 1,
     "ID_ARMAZEM_EXPORTACAO", {"TARVO_VEN.ARMAZEM_EXPORTACAO", "NOME", "ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM"}, true},
    {kContainer, "NOTA_SAIDA",
     [](db::DataSet& c, const db::Value& ordem) {
         return Banco::PesquisaNotaRemessa(ordem, Valor(c, "ID_ARMAZEM_EXPORTACAO"));
     },
     6, "SEQUENCIAL_NOTA_REMESSA", {"TARVO_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA"}, true},
    {kContainer, "SEQUENCIAL_TRANSPORTADORA", [](db::DataSet&, const db::Value&) { return Banco::PesquisaTransportadora(); },
     1, "SEQUENCIAL_TRANSPORTADORA",
     {"TARVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA"}, true},
    {kProduto, "CODIGO_EMPRESA", [](db::DataSet&, const db::Value&) { return Banco::PesquisaEmpresa(); }, 1,
     "CODIGO_EMPRESA", {}, false},
    {kProduto, "CODIGO_PRODUTO",
     [](db::DataSet&, const db::Value& ordem) { return Banco::PesquisaProdutoOrdem(ordem); }, 1, "CODIGO_PRODUTO", {},
     true},
};

}  // namespace

// The cells' searches, as their table gives them.
void TContainerOrdem::BotaoCelula(const ui::LevelColumn& coluna, int nivel) {
    const QString campo = coluna.field.toUpper();
    for (const ConsultaCelula& c : kConsultas) {
        if (c.nivel != nivel || campo != QLatin1String(c.celula)) continue;
        // Celula keeps this set, so a search opened by F3 obeys the same locks as the button: a
        // cell closed for an invoiced container opens no search.
        if (c.pedeBotao && !botoesAtivos_.contains(campo)) return;
        db::Query& linha = nivel == kContainer ? *f_.Q_Container : *f_.Q_ContainerProduto;
        const Banco::Pesquisa p = c.pesquisa(linha, Valor(*f_.MainTable, "ID_ORDEM_VENDA"));
        const db::Value escolha = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(p.sql, p.parametros, c.resultado, 2, 3,
                                                                             C_PesquisaGlobal5::pgWordSearch, QString());
        // A cancelled search leaves before Edit, so the row is not put into edit for nothing.
        if (escolha.IsNull()) return;
        if (!Editando(linha)) linha.Edit();
        // A product brings its description, key, unit and prices along, so it takes its own path
        // instead of the single write below.
        if (nivel == kProduto && campo == u"CODIGO_PRODUTO") {
            ProdutoEscolhido(escolha);
            return;
        }
        Atribui(linha, c.destino, escolha);
        if (c.nome.tabela) Atribui(linha, c.nome.campo, Busca(c.nome.tabela, c.nome.coluna, c.nome.chave, escolha));
        return;
    }
}

// Shared by the search and by typing the code. The code must be written first, because
// BuscaDadosProduto reads it from the row, and the sale price list is reopened last, with the key
// just looked up. The product row must already be in edit.
void TContainerOrdem::ProdutoEscolhido(const db::Value& codigo) {
    db::Query& p = *f_.Q_ContainerProduto;
    Atribui(p, "CODIGO_PRODUTO", codigo);
    Atribui(p, "DESCRICAO_PRODUTO", Busca("TARVO_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", codigo));
    Atribui(p, "SEQUENCIAL_PRODUTO", Busca("TARVO_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo));
    BuscaDadosProduto();
    Reabre(*f_.Q_LocalizaItem,
           {{"id_ordem_venda", Valor(*f_.MainTable, "ID_ORDEM_VENDA")}, {"sequencial_produto", Valor(p, "SEQUENCIAL_PRODUTO")}});
}

// Checks a typed cell and completes the row. It may replace the value through the reference, and a
// text left in erro refuses the cell. Each level works on its own query, and product cells are
// handled only while their row is in edit or insert.
void TContainerOrdem::ValidaCelula(const ui::LevelColumn& coluna, int nivel, db::Value& valor, QString& erro) {
    const QString campo = coluna.field.toUpper();
    if (nivel == kContainer) {
        db::Query& c = *f_.Q_Container;
        if (campo == u"PLACA_VEICULO" && !valor.IsNull()) {
            valor = valor.AsString().toUpper();
        } else if (campo == u"ID_ARMAZEM_EXPORTACAO" && !valor.IsNull()) {
            Atribui(c, "DESCRICAO_ARMAZEM", Busca("TARVO_VEN.ARMAZEM_EXPORTACAO", "NOME", "ID_ARMAZEM_EXPORTACAO", valor));
        } else if (campo == u"NOTA_SAIDA") {
            // Only the search links a remittance invoice: a typed number shows the
            // linked one's again.
            if (Vazio(valor)) {
                // Clearing the number also unlinks the remittance invoice; otherwise its key would
                // stay in the row behind an empty cell.
                Atribui(c, "SEQUENCIAL_NOTA_REMESSA", db::Value());
                valor = db::Value();
            } else if (const db::Value nota = Valor(c, "SEQUENCIAL_NOTA_REMESSA"); !nota.IsNull()) {
                valor = Busca("TARVO_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", nota);
            }
        } else if (campo == u"SEQUENCIAL_TRANSPORTADORA" && !valor.IsNull()) {
            Atribui(c, "RAZAO_SOCIAL_TRANSPORTADORA",
                    Busca("TARVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", valor));
            // VerificaEntidade has already shown its message when it throws. Catching the Abort
            // turns the stop into a cell error, so the grid refuses the value instead of the
            // exception leaving the handler.
            try {
                VerificaEntidade(valor, "TARVO_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
                                 QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                                "Cadastro de Entidades! "));
            } catch (const Abort&) {
                erro = QStringLiteral("Transportadora inativa");
            }
        }
        return;
    }
    if (nivel != kProduto) return;
    db::Query& p = *f_.Q_ContainerProduto;
    if (!Editando(p)) return;
    if (campo == u"CODIGO_EMPRESA" && !Vazio(valor) &&
        Busca("TARVO_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", valor).IsNull()) {
        ui::MessageBoxFlags(QStringLiteral("Empresa informada não foi localizada!\nInforme uma empresa válida."),
                            QStringLiteral(".:: Advertência ::."), ui::MB_ICONWARNING);
        erro = QStringLiteral("Empresa informada não foi localizada!");
    } else if (campo == u"CODIGO_PRODUTO") {
        ProdutoEscolhido(valor);
    }
}

// Copies unit, prices and freight from the order's item for the product. When the order has no
// such item the row keeps the values it had.
void TContainerOrdem::BuscaDadosProduto() {
    db::Query& p = *f_.Q_ContainerProduto;
    const auto item = Banco::ItemDoProduto(Valor(*f_.MainTable, "ID_ORDEM_VENDA"), Valor(p, "CODIGO_PRODUTO"));
    if (!item) return;
    Atribui(p, "TIPO_UNIDADE", item->tipoUnidade);
    Atribui(p, "VALOR", item->valorUnitario);
    Atribui(p, "VALOR_UNITARIO_FOB", item->valorUnitarioFob);
    Atribui(p, "VALOR_FRETE", item->valorFrete);
    Atribui(p, "DESCRICAO_TIPO_UNIDADE", DescricaoUnidade(item->tipoUnidade));
}

// Creates the container's products from the linked remittance invoice, one posted row per item.
// The items are read before the target list is opened, and rows go through the item dialog's own
// query rather than the grid's, so that dialog must exist.
void TContainerOrdem::BuscaDadosProdutoNFRemessa() {
    db::Query& c = *f_.Q_Container;
    const db::Value container = Valor(c, "ID_CONTAINER");
    const auto itens = Banco::ItensNotaRemessa(Valor(*f_.MainTable, "ID_ORDEM_VENDA"), Valor(c, "SEQUENCIAL_NOTA_REMESSA"));
    db::Query& q = *static_cast<U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer*>(
                        f_.F_OrdemVendaExportacaoDetalheContainer)
                        ->Q_ContainerProduto;
    // The list must be opened for this container first, since its defaults supply the container of
    // each appended row.
    Reabre(q, {{"id_container", container}});
    // The item list's defaults give the id, the container, the zeros and the place.
    for (const Banco::ItemRemessa& i : itens) {
        q.Append();
        Atribui(q, "CODIGO_EMPRESA", i.empresaArmazenagem);
        Atribui(q, "SEQUENCIA_EMBARQUE", 1);
        Atribui(q, "SEQUENCIAL_PRODUTO", i.sequencialProduto);
        Atribui(q, "CODIGO_PRODUTO", i.codigoProduto);
        Atribui(q, "DESCRICAO_PRODUTO", i.descricao);
        Atribui(q, "TIPO_UNIDADE", i.tipoUnidade);
        Atribui(q, "QUANTIDADE", i.quantidadeRemessa);
        Atribui(q, "VALOR", i.valorUnitario);
        Atribui(q, "VALOR_UNITARIO_FOB", i.valorUnitarioFob);
        Atribui(q, "VALOR_FRETE", i.valorFrete);
        Atribui(q, "DESCRICAO_TIPO_UNIDADE", DescricaoUnidade(i.tipoUnidade));
        // The item carries two quantities: the remitted one goes to QUANTIDADE, and the other,
        // with its weight, to the shipped fields. The totals take both and the unit type.
        Atribui(q, "QUANTIDADE_EXPEDIDO", i.quantidade);
        Atribui(q, "PESO_EXPEDIDO", i.peso);
        auto total = [&](double valor) {
            return Banco::TotalProduto(i.tipoUnidade, i.quantidade, i.peso, i.quantidadeRemessa, valor);
        };
        const double desconto = 0;
        Atribui(q, "VALOR_TOTAL", total(i.valorUnitario.AsFloat()));
        Atribui(q, "VALOR_TOTAL_FOB", total(i.valorUnitarioFob.AsFloat()));
        Atribui(q, "VALOR_TOTAL_TRANSFERENCIA", total(i.valorUnitario.AsFloat() - desconto));
        Atribui(q, "VALOR_TOTAL_FOB_TRANSFERENCIA", total(i.valorUnitarioFob.AsFloat() - desconto));
        q.Post();
    }
}

// Reads the products of the whole order, not of one container; the key bound is the order's.
void TContainerOrdem::ReabreProdutos() {
    Reabre(*f_.Q_ContainerProduto, {{"id_ordem_venda", Valor(*f_.MainTable, "ID_ORDEM_VENDA")}});
}

// The current id is read before the reopening, which would lose the position, and is passed on so
// the form can return to it.
void TContainerOrdem::ReabreContainers() {
    const db::Value id = Valor(*f_.Q_Container, "ID_CONTAINER");
    f_.ReabreContainers(id);
    ReabreProdutos();
}

// Reads all three levels again from the top down. The invoice is remembered and located first, so
// that the containers are then reopened under the right one, with idContainer as the row to stand
// on.
void TContainerOrdem::ReabreListas(const db::Value& idContainer) {
    db::Query& invoice = *f_.Q_Invoice;
    const db::Value idInvoice = Valor(invoice, "ID_INVOICE");
    Reabre(invoice, {{"id_ordem_venda", Valor(*f_.MainTable, "ID_ORDEM_VENDA")},
                     {"id_invoice", db::Value()},
                     {"utiliza_valor_base_fob", Parametro("UTILIZA_VALOR_BASE_FOB")}});
    if (invoice.Active()) invoice.Locate(QStringLiteral("ID_INVOICE"), idInvoice);
    f_.ReabreContainers(idContainer);
    ReabreProdutos();
}

// The dialog works on the current container, so a closed or empty list opens nothing.
void TContainerOrdem::b_MoverContainerClick() {
    db::Query& c = *f_.Q_Container;
    if (!c.Active() || c.IsEmpty() || !f_.F_OrdemVendaExportacaoDetalheMoverContainer) return;
    f_.F_OrdemVendaExportacaoDetalheMoverContainer->ShowModal();
}

void TContainerOrdem::b_CopiarContainerClick() {
    db::Query& c = *f_.Q_Container;
    if (!c.Active() || c.IsEmpty() || !f_.F_OrdemVendaExportacaoDetalheCopiarContainer) return;
    f_.F_OrdemVendaExportacaoDetalheCopiarContainer->ShowModal();
}

}  // namespace U_ContainerOrdem
