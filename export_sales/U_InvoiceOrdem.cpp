/*
 * Runs the invoice list of an export order: it fills in new invoices, checks and writes each post,
 * and keeps the shown totals and the grid captions in step with the data. The constructor hooks
 * the handlers onto the host form's invoice query, so they run from the query's own open, insert,
 * edit, post, delete and scroll events. Posts and deletes land in the query's cache and are
 * written from there by the handler that follows them. The flag recalculando_ ties the handlers
 * together: while new totals are put into the row, it switches off the defaults, the checks and
 * the writing. The button handlers choose between invoice and container by the level focused in
 * the grid.
 */
#include "export_sales/U_InvoiceOrdem.h"

#include <QPalette>

#include "export_sales/U_InvoiceOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/C_DetailGrid5.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translation.h"

namespace U_InvoiceOrdem {

namespace {

namespace Banco = U_InvoiceOrdemBanco;
using FormInvoice = U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice;

const char* const kCamposTotais[] = {"VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE"};

// The captions each transport mode gives the vessel, document number and
// document date columns, in the three languages, and whether the dead line shows.
struct LegendaModo {
    // M, A or R, compared with the first character of MODO_TRANSPORTE.
    char modo;
    const char* campo;
    // Portuguese, Spanish and English, in the order in which the constructor hands them to
    // SetText.
    const char* textos[3];
};
const LegendaModo kLegendas[] = {
    {'M', "NOME_NAVIO", {"Navio", "Buque", "Vessel"}},
    {'M', "NUMERO_BL", {"Número BL", "Número BL", "BL Number"}},
    {'M', "DATA_BL", {"Data BL", "Fecha BL", "BL Date"}},
    {'A', "NOME_NAVIO", {"No. Vôo", "No. Vuelo", "Flight No."}},
    {'A', "NUMERO_BL", {"Número AWB", "Número AWB", "AWB Number"}},
    {'A', "DATA_BL", {"Data AWB", "Fecha AWB", "AWB Date"}},
    {'R', "NOME_NAVIO", {"No. Veículo", "No. Vehículo", "Vehicle No."}},
    {'R', "NUMERO_BL", {"Número Doc. Transporte", "Número Doc. Transporte", "Transport Doc. Number"}},
    {'R', "DATA_BL", {"Data Doc. Transporte", "Fecha Doc. Transporte", "Transport Doc. Date"}},
};

// Builds the key under which a caption is stored and later looked up, such as
// Transporte.A.NUMERO_BL for the document number of an air shipment. The constructor and
// LegendasTransporte must both use it, or the lookup would miss the text.
QString ChaveLegenda(char modo, const char* campo) {
    return QStringLiteral("Transporte.%1.%2").arg(QLatin1Char(modo)).arg(QString::fromLatin1(campo));
}

db::Field* Campo(db::DataSet& d, const char* nome) { return d.FindField(QString::fromLatin1(nome)); }

// A column the dataset lacks is skipped silently, so the callers may name columns that are not in
// every statement.
void Atribui(db::DataSet& d, const char* nome, const db::Value& v) {
    if (db::Field* c = Campo(d, nome)) c->SetValue(v);
}

// A missing column reads as a null value, so callers cannot tell it from a column that is empty.
db::Value Valor(db::DataSet& d, const char* nome) {
    db::Field* c = Campo(d, nome);
    return c ? c->Value() : db::Value();
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Null is compared before the text, so going from null to a value, or back, counts as a change
// even if both give the same text. Otherwise two values are equal when their texts are.
bool Mudou(db::Field& c) {
    const db::Value antes = c.OldValue(), agora = c.Value();
    return antes.IsNull() != agora.IsNull() || antes.AsString() != agora.AsString();
}

// Every change of the list reaches the database as soon as it is made; the cache
// is cleared so that no later apply writes it twice.
void GravaCache(db::Query& q) {
    // Without an update object there is nothing to write with, so the cache is only cleared.
    if (q.UpdateObject()) q.ApplyUpdates();
    q.CommitUpdates();
}

C_DetailGrid5::TF_DetailGrid5* Registro(ui::Form* f) { return dynamic_cast<C_DetailGrid5::TF_DetailGrid5*>(f); }

}  // namespace

// Sets up the query before it is used: the statement, the update object and the cache first, then
// the events. The translator is bound to the form's own language component, so the captions added
// at the end become part of that component's texts.
TInvoiceOrdem::TInvoiceOrdem(TF_OrdemVendaExportacaoDetalhe& form)
    : f_(form), traducao_(*form.siLang_F_DetailGrid5) {
    db::Query& q = *f_.Q_Invoice;
    q.SQL().Assign(Banco::SQL_Invoice());
    Banco::ConfiguraAtualizacao(Upd_Invoice);
    q.SetUpdateObject(&Upd_Invoice);
    // With cached updates a post or delete changes only the local rows. The database sees it when
    // GravaCache applies the cache, and RecalculaTotalInvoice relies on this to post a row without
    // writing it.
    q.SetCachedUpdates(true);
    q.AfterOpen = [this](db::DataSet& d) { Q_InvoiceAfterOpen(d); };
    q.BeforeInsert = [this](db::DataSet& d) { Q_InvoiceBeforeInsert(d); };
    q.AfterInsert = [this](db::DataSet& d) { Q_InvoiceAfterInsert(d); };
    q.BeforeEdit = [this](db::DataSet& d) { Q_InvoiceBeforeEdit(d); };
    q.AfterEdit = [this](db::DataSet& d) { Q_InvoiceAfterEdit(d); };
    q.BeforePost = [this](db::DataSet& d) { Q_InvoiceBeforePost(d); };
    // Deletes share the post handler because they too wait in the cache until it is applied.
    q.AfterPost = q.AfterDelete = [this](db::DataSet& d) { Q_InvoiceAfterPost(d); };
    q.AfterScroll = [this](db::DataSet&) { LegendasTransporte(); };
    f_.Q_VerificaPedFaturado->SQL().Assign(Banco::SQL_VerificaPedFaturado());
    for (const LegendaModo& l : kLegendas)
        traducao_.SetText(ChaveLegenda(l.modo, l.campo), {QString::fromUtf8(l.textos[0]), QString::fromUtf8(l.textos[1]),
                                                          QString::fromUtf8(l.textos[2])});
}

// Reads a numeric parameter of the export settings. A closed or empty settings query and a missing
// column all give 0, so the switches tested against 1 count as off.
int TInvoiceOrdem::Parametro(const char* campo) const {
    db::Query& p = *f_.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return 0;
    db::Field* c = Campo(p, campo);
    return c ? c->AsInteger() : 0;
}

// Level 0 holds the invoices and deeper levels the containers. A negative level also counts as
// invoice, so the buttons then act on the invoice list.
bool TInvoiceOrdem::NivelInvoice() const { return f_.grdInvoice->FocusedLevel() <= 0; }

// Runs on each scroll of the invoice list and gives the columns the captions of the current row's
// mode. An invoice with a mode other than M, A or R leaves the captions of the row before it.
void TInvoiceOrdem::LegendasTransporte() {
    db::Query& q = *f_.Q_Invoice;
    if (!q.Active() || q.IsEmpty()) return;
    const QString modo = Valor(q, "MODO_TRANSPORTE").AsString();
    if (modo != u"M" && modo != u"A" && modo != u"R") return;
    // The grid is rebuilt only when a caption or the dead line changes, so moving
    // between invoices of one mode keeps the view as it is.
    bool mudou = false;
    // The width differs from 16 only until it is first set, so this causes a rebuild once and not
    // on later scrolls.
    if (ui::LevelColumn* navio = f_.grdInvoice->ColumnByField(0, QStringLiteral("NOME_NAVIO")); navio && navio->widthChars != 16) {
        navio->widthChars = 16;
        mudou = true;
    }
    for (const LegendaModo& l : kLegendas)
        if (modo.at(0) == QLatin1Char(l.modo))
            if (ui::LevelColumn* c = f_.grdInvoice->ColumnByField(0, QString::fromLatin1(l.campo))) {
                const QString titulo = traducao_.GetText(ChaveLegenda(l.modo, l.campo));
                // The comparison has to come before the assignment, since afterwards the titles
                // would be equal and the change would go unnoticed.
                mudou = mudou || c->title != titulo;
                c->title = titulo;
            }
    if (ui::LevelColumn* deadLine = f_.grdInvoice->ColumnByField(0, QStringLiteral("DEAD_LINE_CARGA"))) {
        // The dead line is hidden for road transport only. Moving from an M invoice to an R one
        // finds the column visible, marks the change and hides it; moving from M to A changes
        // nothing here.
        mudou = mudou || deadLine->visible != (modo != u"R");
        deadLine->visible = modo != u"R";
    }
    if (mudou && !f_.grdInvoice->Frozen()) f_.grdInvoice->Rebuild();
}

void TInvoiceOrdem::Q_InvoiceAfterOpen(db::DataSet& d) {
    for (const char* campo : {"VALOR_FRETE", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "PERCENTUAL_COMISSAO", "VALOR_PREVISTO"})
        if (db::Field* c = Campo(d, campo)) c->SetDisplayFormat(QStringLiteral(",0.00"));
    if (db::Field* c = Campo(d, "VALOR_TAXA_CAMBIO")) c->SetDisplayFormat(QStringLiteral(",0.0000"));
    db::Query& p = *f_.Q_ParametroExportacao;
    const bool parametros = p.Active() && !p.IsEmpty();
    for (const auto& [campo, mascara] : {std::pair{"NUMERO_RE", "MASCARA_NUMERO_RE"}, {"NUMERO_SD", "MASCARA_NUMERO_SD"}})
        if (db::Field* c = Campo(d, campo)) {
            // The masks come from the settings row. A mask 99/999 becomes 99/999;0, and with no
            // settings row or a null mask the edit mask is cleared, so the field accepts free
            // text.
            db::Field* m = parametros ? Campo(p, mascara) : nullptr;
            // A mask keeps its literals out of the stored value.
            c->SetEditMask(m && !m->IsNull() ? (m->AsString().trimmed() + QStringLiteral(";0")) : QString());
        }
}

// Stops the insert before a row exists, so a refused invoice leaves nothing to cancel. The
// recalculation skips it, as it does the other row handlers.
void TInvoiceOrdem::Q_InvoiceBeforeInsert(db::DataSet& d) {
    if (recalculando_) return;
    db::Query& ordem = *f_.MainTable;
    // The first invoice of an order that is still being inserted or edited saves the order
    // beforehand; with invoices already in the list this step is left out.
    if (Editando(ordem) && d.IsEmpty()) f_.GravaOrdemEmEdicao();
    if (ordem.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()) {
        ui::MessageDlg(QStringLiteral("É necessário informar o importador!"), ui::MsgDlgType::Information, ui::mbOK);
        f_.PageControl1->SetActivePage(f_.TabDados);
        if (f_.dbeCodigoCliente->Enabled()) f_.dbeCodigoCliente->SetFocus();
        throw Abort();
    }
}

void TInvoiceOrdem::Q_InvoiceAfterInsert(db::DataSet& d) {
    if (recalculando_) return;
    Padroes(d);
}

// A new invoice takes the order's commission, company and forwarder, and the
// transport of the order's last invoice (or else the ports of its proforma).
void TInvoiceOrdem::Padroes(db::DataSet& d) {
    db::Query& ordem = *f_.MainTable;
    auto daOrdem = [&](const char* campo) { return ordem.FieldByName(QString::fromLatin1(campo)).Value(); };
    Atribui(d, "PERCENTUAL_COMISSAO", daOrdem("PERCENTUAL_COMISSAO"));
    Atribui(d, "TIPO_COMISSAO", daOrdem("TIPO_COMISSAO"));
    Atribui(d, "DADOS_BANCO_COMISSAO", daOrdem("DADOS_BANCO"));
    // The key is drawn at the insert and not at the post, so the row has its ID while it is being
    // filled in. Cancelling the insert does not give the number back.
    Atribui(d, "ID_INVOICE", U_TARVO::ProximoSequencial(QStringLiteral("tarvo_ven.sq_invoice")));
    Atribui(d, "ID_ORDEM_VENDA", daOrdem("ID_ORDEM_VENDA"));
    for (const char* campo : {"VALOR_TAXA_CAMBIO", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE", "TIPO_DECLARACAO_EXP"})
        Atribui(d, campo, 0);
    Atribui(d, "NUMERO_INVOICE", daOrdem("NUMERO_REFERENCIA_FRIGORIFICO"));
    // Sea is the starting mode. The last invoice's transport, copied further down, replaces it.
    Atribui(d, "MODO_TRANSPORTE", QStringLiteral("M"));
    const db::Value empresa = daOrdem("CODIGO_EMPRESA");
    Atribui(d, "CODIGO_EMPRESA_FATURAMENTO", empresa);
    Atribui(d, "DESC_EMPRESA_FATURAMENTO",
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_EMPRESA"), empresa));
    if (!daOrdem("CODIGO_DESPACHANTE").IsNull()) {
        Atribui(d, "CODIGO_DESPACHANTE", daOrdem("CODIGO_DESPACHANTE"));
        Atribui(d, "RAZAO_SOCIAL_DESPACHANTE", daOrdem("RAZAO_SOCIAL_DESPACHANTE"));
    }
    // The copy takes each value as it comes, null included, over the defaults set above. The
    // proforma is consulted only when the order has no earlier invoice to copy from.
    if (const auto t = Banco::TransporteUltimaInvoice(daOrdem("ID_ORDEM_VENDA").AsFloat())) {
        const std::pair<const char*, const db::Value*> copia[] = {
            {"MODO_TRANSPORTE", &t->modo},           {"ID_COMPANHIA_TRANSPORTE", &t->companhia},
            {"PORTO_ORIGEM", &t->portoOrigem},        {"PORTO_DESTINO", &t->portoDestino},
            {"DADOS_BANCO", &t->dadosBanco},          {"BANCO_CO_RESPONSAVEL", &t->bancoCoResponsavel},
            {"DESC_MODO_TRANSPORTE", &t->descricaoModo}, {"COMPANHIA_TRANSPORTE", &t->descricaoCompanhia},
            {"DESC_PORTO_ORIGEM", &t->descricaoOrigem}, {"DESC_PORTO_DESTINO", &t->descricaoDestino}};
        for (const auto& [campo, valor] : copia) Atribui(d, campo, *valor);
    } else if (db::Query& proforma = *f_.Q_Proforma; !proforma.SQL().IsEmpty()) {
        // A proforma that is already open is used as it stands; only a closed one gets the order's
        // keys and is opened.
        if (!proforma.Active()) {
            for (const char* p : {"NUMERO_PROFORMA", "ID_ORDEM_VENDA", "CODIGO_EMPRESA"})
                if (db::Param* param = proforma.Params().FindParam(QString::fromLatin1(p)))
                    param->SetValue(daOrdem(p));
            proforma.Open();
        }
        // The proforma names its ports' descriptions in full.
        const std::pair<const char*, const char*> portos[] = {{"PORTO_ORIGEM", "PORTO_ORIGEM"},
                                                              {"PORTO_DESTINO", "PORTO_DESTINO"},
                                                              {"DESC_PORTO_ORIGEM", "DESCRICAO_PORTO_ORIGEM"},
                                                              {"DESC_PORTO_DESTINO", "DESCRICAO_PORTO_DESTINO"}};
        // An empty proforma leaves the ports unset, and a column it lacks is passed over instead
        // of being copied as null.
        if (!proforma.IsEmpty())
            for (const auto& [campo, origem] : portos)
                if (Campo(proforma, origem)) Atribui(d, campo, Valor(proforma, origem));
    }
    // With automatic numbering the number is given at the post.
    const bool automatico = Parametro("NUMERACAO_AUTOMATICA_INVOICE") == 1;
    // Clears the order's reference number set above, because Q_InvoiceBeforePost draws the real
    // number. The controls bound to the number are made read-only in step with this, and writable
    // again when automatic numbering is off.
    if (automatico) Atribui(d, "NUMERO_INVOICE", db::Value());
    if (ui::Form* invoice = f_.F_OrdemVendaExportacaoDetalheInvoice)
        for (ui::Component* c : ui::ComponentsOf(invoice))
            if (auto* e = dynamic_cast<ui::DataAware*>(c); e && e->DataField().compare(u"NUMERO_INVOICE", Qt::CaseInsensitive) == 0)
                if (auto* controle = dynamic_cast<ui::Control*>(c)) controle->SetReadOnly(automatico);
}

// Keeps the three totals as shown before the edit begins; Q_InvoiceAfterEdit puts them back. The
// two handlers work as a pair, and the members hold the values of one edit at a time.
void TInvoiceOrdem::Q_InvoiceBeforeEdit(db::DataSet& d) {
    if (recalculando_) return;
    ValorMoedaVenda = Valor(d, "VALOR_MOEDA_VENDA");
    ValorMoedaNacional = Valor(d, "VALOR_MOEDA_NACIONAL");
    ValorFrete = Valor(d, "VALOR_FRETE");
}

void TInvoiceOrdem::Q_InvoiceAfterEdit(db::DataSet& d) {
    if (recalculando_) return;
    // Restores the totals, so the edit starts with the figures that were on screen whatever
    // entering the edit did to them.
    Atribui(d, "VALOR_MOEDA_VENDA", ValorMoedaVenda);
    Atribui(d, "VALOR_MOEDA_NACIONAL", ValorMoedaNacional);
    Atribui(d, "VALOR_FRETE", ValorFrete);
    // The billing company of an invoice already billed must not change, so its controls are locked
    // on each edit, or released when the invoice is not billed.
    empresaFaturamentoTravada = Banco::InvoiceFaturada(Valor(d, "ID_INVOICE").AsFloat());
    TravaCampoInvoice("CODIGO_EMPRESA_FATURAMENTO", empresaFaturamentoTravada);
}

// Finds the controls by the column they are bound to, ignoring case, so several controls on one
// column are locked together. Locked ones take the window colour and free ones the input colour.
// Nothing happens while the invoice form does not exist.
void TInvoiceOrdem::TravaCampoInvoice(const char* campo, bool travado) {
    ui::Form* invoice = f_.F_OrdemVendaExportacaoDetalheInvoice;
    if (!invoice) return;
    for (ui::Component* c : ui::ComponentsOf(invoice))
        if (auto* e = dynamic_cast<ui::DataAware*>(c);
            e && e->DataField().compare(QString::fromLatin1(campo), Qt::CaseInsensitive) == 0)
            if (auto* controle = dynamic_cast<ui::Control*>(c)) {
                controle->SetEnabled(!travado);
                controle->SetColor(QPalette().color(travado ? QPalette::Window : QPalette::Base));
            }
}

// Completes the row and then runs the checks. An Abort thrown by a check stops the post, so the
// row never reaches the cache or GravaCache.
void TInvoiceOrdem::Q_InvoiceBeforePost(db::DataSet& d) {
    if (recalculando_) return;
    // The national value is derived again at each post: 10,000.00 in the sale currency at a rate
    // of 5.2500 gives 52,500.00.
    Atribui(d, "VALOR_MOEDA_NACIONAL", Valor(d, "VALOR_MOEDA_VENDA").AsFloat() * Valor(d, "VALOR_TAXA_CAMBIO").AsFloat());
    const QString modo = Valor(d, "DESC_MODO_TRANSPORTE").AsString();
    const std::pair<const char*, const char*> modos[] = {{"Marítimo", "M"}, {"Aéreo", "A"}, {"Rodoviário", "R"}};
    // The description picked on screen decides the stored code: Aéreo stores A. Any other text, an
    // empty one included, leaves the code as it was.
    for (const auto& [texto, codigo] : modos)
        if (modo == QString::fromUtf8(texto)) Atribui(d, "MODO_TRANSPORTE", QString::fromLatin1(codigo));
    // The number is drawn only when a new invoice is posted, so editing an invoice keeps the
    // number it has.
    if (d.State() == db::DataSetState::Insert && Parametro("NUMERACAO_AUTOMATICA_INVOICE") == 1)
        Atribui(d, "NUMERO_INVOICE", Banco::ProximoNumeroInvoice(f_.empresaMatriz));
    if (d.State() == db::DataSetState::Edit) VerificaComissao(d);
    VerificaEntidade(Valor(d, "CODIGO_AGENTE"), "TARVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
                     QStringLiteral("Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de "
                                    "Entidades! "));
    VerificaEntidade(Valor(d, "CODIGO_DESPACHANTE"), "TARVO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
                     QStringLiteral("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro "
                                    "de Entidades! "));
}

// A change of the commission of an invoice whose containers were billed asks
// whether the commission is to be calculated again; No undoes the change.
void TInvoiceOrdem::VerificaComissao(db::DataSet& d) {
    bool mudou = false;
    for (const char* campo : {"ID_INVOICE", "PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "CODIGO_AGENTE"})
        if (db::Field* c = Campo(d, campo)) mudou = mudou || Mudou(*c);
    if (!mudou) return;
    db::Query& v = *f_.Q_VerificaPedFaturado;
    // The query is closed first so that it runs again with this invoice's parameters instead of
    // keeping the rows of an earlier check.
    v.Close();
    v.ParamByName(QStringLiteral("id_invoice")).SetValue(Valor(d, "ID_INVOICE"));
    v.ParamByName(QStringLiteral("codigo_empresa")).SetValue(f_.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    v.Open();
    const bool faturado = !v.IsEmpty();
    v.Close();
    if (!faturado) return;
    if (ui::MessageDlg(QStringLiteral("Deseja calcular comissão?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) ==
        ui::mrYes)
        return;
    ui::MessageDlg(QStringLiteral("Operação cancelada pelo Usuário"), ui::MsgDlgType::Information, ui::mbOK);
    // Cancel drops the whole edit of the invoice, not just the commission columns. Abort must
    // follow it, since the post under way would otherwise go on with a row no longer being edited.
    d.Cancel();
    throw Abort();
}

void TInvoiceOrdem::VerificaEntidade(const db::Value& codigo, const char* tabela, const char* chave,
                                     const QString& mensagem) {
    // Null and 0 both mean that nobody was chosen, and pass unchecked.
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    // Two steps: the code leads to the ID_ENTIDADE in the given table, and that entity is then
    // asked whether it is active. For agent 12 the representative row with code 12 gives the
    // entity; a result of 0 shows the message and stops the post.
    const db::Value entidade = U_TARVO::BuscaCampo(QString::fromLatin1(tabela), QStringLiteral("ID_ENTIDADE"),
                                                   QString::fromLatin1(chave), codigo);
    if (U_TARVO::EntidadeAtiva(entidade.AsFloat()) != 0) return;
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    throw Abort();
}

void TInvoiceOrdem::Q_InvoiceAfterPost(db::DataSet&) {
    if (recalculando_) return;
    GravaCache(*f_.Q_Invoice);
}

// Puts freshly computed totals into the current row without writing to the database. It may be
// called with the row at rest or in the middle of an edit, and leaves the row in the state it
// found it.
void TInvoiceOrdem::RecalculaTotalInvoice() {
    db::Query& q = *f_.Q_Invoice;
    if (!q.Active() || q.IsEmpty()) return;
    const Banco::Totais t = Banco::TotaisInvoice(Valor(q, "ID_INVOICE").AsFloat(), Parametro("UTILIZA_VALOR_BASE_FOB"));
    // The row shows the new totals; they are computed columns, never written. An
    // invoice being edited keeps them in its edit and is posted by its own step.
    const bool emEdicao = Editando(q);
    // Must be set before Edit and stay set until after Post. Otherwise the handlers would restore
    // the old totals, derive the national value again, ask about the commission and write the row.
    recalculando_ = true;
    try {
        if (!emEdicao) q.Edit();
        Atribui(q, "VALOR_MOEDA_VENDA", t.valorTotal);
        // A positive valorTotalNF wins over the converted value. With a total of 1,000.00 and a
        // rate of 5, the row shows 5,000.00 when valorTotalNF is 0, and 5,100.00 when valorTotalNF
        // is 5,100.00.
        Atribui(q, "VALOR_MOEDA_NACIONAL",
                t.valorTotalNF > 0 ? t.valorTotalNF : t.valorTotal * Valor(q, "VALOR_TAXA_CAMBIO").AsFloat());
        Atribui(q, "VALOR_FRETE", t.valorFrete);
        if (!emEdicao) {
            q.Post();
            // Clears the posted change from the cache without applying it, so no later GravaCache
            // sends these totals to the database.
            q.CommitUpdates();
        }
    } catch (...) {
        // The flag is lowered on failure as well; left up, later inserts would get no defaults and
        // later posts would be neither checked nor written.
        recalculando_ = false;
        throw;
    }
    recalculando_ = false;
}

// Enables or disables the named components of a form and the tabs with the given captions. Names
// the form lacks are ignored, and a popup menu passes the setting on to its items. As it also
// enables, each call fully replaces the previous setting of what it names.
void TInvoiceOrdem::LiberaEdicaoOSGT(ui::Form& form, const QStringList& nomes, const QStringList& abas, bool permite) {
    for (const QString& nome : nomes) {
        ui::Component* c = form.FindComponent(nome);
        if (auto* controle = dynamic_cast<ui::Control*>(c)) controle->SetEnabled(permite);
        if (auto* item = dynamic_cast<ui::MenuItem*>(c)) item->SetEnabled(permite);
        if (auto* menu = dynamic_cast<ui::PopupMenu*>(c))
            for (ui::Component* i : ui::ComponentsOf(menu->Object()))
                if (auto* item = dynamic_cast<ui::MenuItem*>(i)) item->SetEnabled(permite);
    }
    // Tabs are matched by their exact caption, so a caption changed on the form must be changed in
    // the callers' lists too.
    for (ui::Component* c : ui::ComponentsOf(&form))
        if (auto* aba = dynamic_cast<ui::TabSheet*>(c); aba && abas.contains(aba->Caption())) aba->SetEnabled(permite);
}

void TInvoiceOrdem::b_adicionaClick() {
    f_.GravaOrdemEmEdicao();
    db::Query& ordem = *f_.MainTable;
    // An agent is required unless the order's commission type is S. The order has already been
    // saved by then, and stays saved when the message ends the click.
    if (ordem.FieldByName(QStringLiteral("TIPO_COMISSAO")).AsString() != u"S" &&
        ordem.FieldByName(QStringLiteral("CODIGO_AGENTE")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para "
                                      "calcular comissão."),
                       ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    f_.grdInvoice->SetFocus();
    // The focused level decides what is added: an invoice at the top, a container below it. If
    // that level's form does not exist, the click adds nothing.
    if (NivelInvoice()) {
        if (auto* invoice = Registro(f_.F_OrdemVendaExportacaoDetalheInvoice)) invoice->NovoRegistro(*f_.Q_Invoice);
    } else if (auto* container = Registro(f_.F_OrdemVendaExportacaoDetalheContainer)) {
        container->NovoRegistro(*f_.Q_Container);
    }
}

void TInvoiceOrdem::b_modificaClick() {
    const bool integra = Parametro("UTILIZA_INTEGRACAO_OSGT") == 1;
    // With the integration on, modifying a container does not save the order; in the other cases
    // it is saved before the form opens.
    if (!integra || NivelInvoice()) f_.GravaOrdemEmEdicao();
    f_.grdInvoice->SetFocus();
    if (NivelInvoice()) {
        auto* invoice = Registro(f_.F_OrdemVendaExportacaoDetalheInvoice);
        if (!invoice) return;
        if (integra) {
            if (auto* detalhe = dynamic_cast<FormInvoice*>(invoice))
                detalhe->Parametro_OSGT = Parametro("UTILIZA_INTEGRACAO_OSGT");
            // The rights are set before AlteraRegistro opens the record, so the form already
            // appears with the right controls enabled. Without the integration they are left
            // untouched.
            LiberaEdicaoOSGT(*invoice,
                             {"B_Novo", "B_Grava", "Grava1", "Novo1", "btnInserirDespesasPrevisao",
                              "btnExcluirDespesasPrevisao", "b_adiciona", "b_exclui", "b_Add_Documento",
                              "b_exl_Documento", "PopupMenu2", "PopupMenuAplicacao"},
                             {QStringLiteral("Geral"), QStringLiteral("Comissão")},
                             Parametro("OSGT_PERMITE_EDITAR_INVOICE") == 1);
            // The contract buttons follow a parameter of their own, so contracts may be open to
            // change while the rest of the invoice is locked, or the reverse.
            LiberaEdicaoOSGT(*invoice,
                             {"btnIncluirAdiantamentoContrato", "btnExcluirAdiantamentoContrato",
                              "btnIncluirAplicacoesContrato", "btnExcluirAplicacoesContrato"},
                             {}, Parametro("OSGT_PERMITE_EDITAR_CONTRATO") == 1);
        }
        invoice->AlteraRegistro(*f_.Q_Invoice);
        return;
    }
    auto* container = Registro(f_.F_OrdemVendaExportacaoDetalheContainer);
    if (!container) return;
    if (integra)
        LiberaEdicaoOSGT(*container, {"B_Novo", "B_Grava", "Novo1", "Grava1", "Panel1", "b_adiciona", "b_exclui"},
                         {QStringLiteral("Observação Expedição"), QStringLiteral("Certificados"),
                          QStringLiteral("Exportação Indireta"), QStringLiteral("Shipping Marks")},
                         Parametro("OSGT_PERMITE_EDITAR_CONTAINER") == 1);
    container->AlteraRegistro(*f_.Q_Container);
    // Closed before the parameter is set, so that the products are read again for this order. A
    // query without a statement stays closed.
    f_.Q_ContainerProduto->Close();
    if (db::Param* p = f_.Q_ContainerProduto->Params().FindParam(QStringLiteral("id_ordem_venda")))
        p->SetValue(f_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    if (!f_.Q_ContainerProduto->SQL().IsEmpty()) f_.Q_ContainerProduto->Open();
}

void TInvoiceOrdem::b_excluiClick() {
    // A container is deleted only by a list that writes it.
    if (!NivelInvoice() && !f_.Q_Container->UpdateObject()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) !=
        ui::mrYes)
        return;
    // The delete goes through the same list the level shows. For an invoice, the handler set on
    // AfterDelete then writes the deletion at once.
    db::Query& lista = NivelInvoice() ? *f_.Q_Invoice : *f_.Q_Container;
    if (!lista.Active() || lista.IsEmpty()) return;
    lista.Delete();
}

}  // namespace U_InvoiceOrdem
