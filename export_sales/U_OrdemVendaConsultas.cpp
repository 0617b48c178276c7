/*
 * Runs the coded fields of the export order's header: each has an edit, a search button and an
 * exit that checks the code and fills in its description. One table, CamposCabecalho, describes
 * them, and Liga binds the generic handlers to every row of it. A button click or F3 runs the
 * row's check, moves the focus, opens the search, writes the chosen code and calls the row's exit;
 * leaving the edit calls the same exit if the order is being edited. Values live in the current
 * record of the order's dataset. The form must be built with the controls ComCabecalho adds before
 * Liga runs, or Controle throws.
 */
#include "export_sales/U_OrdemVendaConsultas.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Translation.h"

namespace U_OrdemVendaConsultas {

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;
using F = TF_OrdemVendaExportacaoDetalhe;
using Tipo = ui::MsgDlgType;

QString L(const char* s) { return QString::fromUtf8(s); }

// The position of a text is its Mensagem number: Texto hands the enum to Strings, and Traducao
// registers position 8, "Informe um País", as IDS_8. A text put in the middle shifts the ones
// after it, so the enum must change with it.
const QStringList& Textos() {
    static const QStringList t = {
        L("Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
        L("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\r"
          "Somente agentes com Tipo de Comissão serão aceitos!"),
        L(".:: Advertência ::."),
        L("Informe um País"),
        L("Idioma não cadastrado no Sistema!"),
        L("Informe o País de Origem!"),
        L("Porto não cadastrado no Sistema ou não corresponte ao país informado!"),
        L("Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a "
          "uma Ordem de Produção."),
        L("Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!"),
        L("Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de "
          "prosseguir."),
        L("Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir."),
        L("Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da "
          "Proforma antes de prosseguir."),
        L("Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma "
          "antes de prosseguir."),
        L("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por "
          "favor, verifique!"),
        L("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada pelo "
          "Cliente (Proforma Aceita)! Por favor, verifique!"),
        L("A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! "
          "Por favor, verifique!"),
    };
    return t;
}

const QString kTraducao = QStringLiteral("siLang_F_OrdemVendaExportacaoDetalhe_Cabecalho");

// The first call creates the component under the form and loads the texts; later calls find it
// there by name, so the texts are registered once per form.
ui::Translation& Traducao(F& f) {
    if (auto* t = dynamic_cast<ui::Translation*>(f.FindComponent(kTraducao))) return *t;
    auto* t = new ui::Translation(&f, kTraducao, U_DataModule_Library::DespachanteIdioma());
    for (int i = 0; i < Textos().size(); ++i) t->SetText(QStringLiteral("IDS_%1").arg(i), {Textos()[i]});
    return *t;
}

// A missing control is a mismatch between the field table and the form's table, so it is thrown as
// a logic error instead of being skipped. Liga asks for every edit and button, which brings it out
// when the form is wired.
ui::Control& Controle(F& f, const char* nome) {
    auto* c = dynamic_cast<ui::Control*>(f.FindComponent(L(nome)));
    if (!c) throw std::logic_error(std::string("the order form has no control ") + nome);
    return *c;
}

db::Field& Campo(F& f, const char* nome) { return Ordem(f).FieldByName(L(nome)); }

// Writes a value only when it changes the order, so that settling what is already
// there leaves the order unchanged.
void Atribui(F& f, const char* campo, const db::Value& valor) {
    db::Field& c = Campo(f, campo);
    // The null test is needed beside the text one because a null and an empty string can both read
    // as "". With 12 stored and 12 looked up nothing is written; with 12 stored and null looked up
    // the field is cleared.
    if (c.IsNull() != valor.IsNull() || c.AsString() != valor.AsString()) c.SetValue(valor);
}

// A refused exit: its message, the user kept in the edit, the pending action
// stopped.
[[noreturn]] void Recusa(F& f, const TCampoCabecalho& c, Mensagem m, Tipo tipo) {
    // The message comes first and SilentAbort last, as it ends the call by throwing. Callers must
    // finish their own writes before they refuse.
    Avisa(f, m, tipo);
    ui::Control& edit = Controle(f, c.edit);
    // The edit may already have the focus. It may also have lost it: the port's button moves the
    // focus to the payment form, and a refusal brings it back to the port.
    if (f.ActiveControl() != edit.Widget() && edit.CanFocus()) edit.SetFocus();
    SilentAbort();
}

// The caller owns the query, which comes back open on its first row or empty. Each parameter given
// must appear in the SQL under the same name.
std::unique_ptr<db::Query> Abre(const QStringList& sql, const db::Params& parametros) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(sql);
    for (const db::Param& p : parametros) q->ParamByName(p.Name()).SetValue(p.Value());
    q->Open();
    return q;
}

db::Params Parametros(std::initializer_list<std::pair<const char*, db::Value>> valores) {
    db::Params p;
    for (const auto& [nome, valor] : valores) p.Add(L(nome), valor);
    return p;
}

// A code that names something: not null and not 0.
bool Informado(const db::Value& v) { return !v.IsNull() && v.AsFloat() != 0; }

// ---------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------

using TMonta = std::function<TConsulta(F&)>;

// For searches that don't depend on the order: the text is converted once, when the table is
// built, and the form is ignored.
TMonta Lista(const char* sql) {
    return [texto = L(sql)](F&) { return TConsulta{texto, {}}; };
}

// Shared by importer, consignee and notified party. The join leaves out clients whose entity is
// not in v_entidade.
const char* const kClientes =
    "SELECT C.codigo_cliente \"Código\", C.razao_social \"Razão Social\" FROM TARVO_fin.cliente C, TARVO_ven.v_entidade e"
    " WHERE c.id_entidade = e.id_entidade";

// A form with TODAS_EMPRESAS empty or 1 is open to every company; another needs a row for the
// order's company. FormaPagamentoExit repeats this condition, and the two must change together, or
// a form picked here could end up without its description.
TConsulta FormasPagamento(F& f) {
    return {L("SELECT f.codigo_forma_pagamento \"Código\", f.descricao \"Descrição\""
              " FROM TARVO_ven.forma_pagamento_exportacao f"
              " WHERE NVL(F.TODAS_EMPRESAS,1) = 1 OR EXISTS (SELECT 1 FROM TARVO_ven.forma_pagamento_exportacao_emp x"
              " WHERE x.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao"
              " AND x.codigo_empresa = :codigo_empresa)"),
            Parametros({{"codigo_empresa", Campo(f, "CODIGO_EMPRESA").Value()}})};
}

bool PaisVazio(F& f) {
    const db::Value pais = Campo(f, "CODIGO_PAIS").Value();
    return pais.AsString().isEmpty();
}

// Runs before the search, whose SQL filters by country: without one the list would have nothing to
// match. Aborting here stops BotaoClick before it moves the focus.
void ConferePaisDoDestino(F& f) {
    if (PaisVazio(f) || Campo(f, "CODIGO_PAIS").AsFloat() == 0) {
        Avisa(f, InformeUmPais, Tipo::Warning);
        SilentAbort();
    }
}

// The port's counterpart of the check above, with its own text and shown as an error.
void ConferePaisDoPorto(F& f) {
    if (!PaisVazio(f)) return;
    Avisa(f, InformePaisOrigem, Tipo::Error);
    SilentAbort();
}

// Offers destinations of type 'D' that are active, with an empty flag counting as active, and that
// are linked to the order's country. The order holds the country's code and the link table its id,
// hence the join with pais.
TConsulta Destinos(F& f) {
    return {L("SELECT d.id_destino_abate \"Código\", d.descricao \"Descrição\", d.sigla \"Sigla\""
              " FROM TARVO_pec.destino_abate d WHERE d.tipo_destino = 'D' AND nvl(d.ativo,1) = 1"
              " AND EXISTS (SELECT 1 FROM TARVO_pec.destino_abate_pais dp, TARVO_fis.pais p"
              " WHERE dp.id_destino_abate = d.id_destino_abate AND p.id_pais = dp.id_pais"
              " AND p.codigo_pais = :codigo_pais)"),
            Parametros({{"codigo_pais", Campo(f, "CODIGO_PAIS").Value()}})};
}

// ---------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------

// destino := coluna of the table's row with the code (Null when none).
TSaida Descricao(const char* destino, const char* tabela, const char* coluna, const char* chave) {
    // The lambda keeps the pointers and not copies of the texts, so the arguments must be string
    // literals or live as long. A code without a row gives Null, which clears the old description.
    return [=](F& f, const TCampoCabecalho& c) {
        Atribui(f, destino, U_TARVO::BuscaCampo(L(tabela), L(coluna), L(chave), Campo(f, c.campo).Value()));
    };
}

// A party: its name beside the code; a code that names an entity inactive in the
// registry is refused naming the party's role. A code that is not found, or 0,
// is left to the order's checks.
struct TParte {
    // Order column that receives the name; the next three say in which table, column and key it is
    // found.
    const char* destino;
    const char* tabela;
    const char* coluna;
    const char* chave;
    // Shown when the entity is inactive; it names the role, because the same client may be
    // importer in one field and consignee in another.
    Mensagem inativo;
};

// The party's entity, once its name is found for a code that names someone; Null
// otherwise.
db::Value EntidadeDaParte(F& f, const TCampoCabecalho& c, const TParte& p) {
    // The name is written before any test, so a code that is not found also wipes the name of the
    // previous one.
    const db::Value codigo = Campo(f, c.campo).Value();
    const db::Value nome = U_TARVO::BuscaCampo(L(p.tabela), L(p.coluna), L(p.chave), codigo);
    Atribui(f, p.destino, nome);
    // Null tells the callers there is no one to check: ConfereAtiva then lets the code pass and
    // ImportadorExit stops.
    if (!Informado(codigo) || nome.AsString().isEmpty()) return {};
    // Client, agent and broker codes are not entity ids, so the id is read from the same row. For
    // the buyer the key already is id_entidade and the look-up gives the code back.
    return U_TARVO::BuscaCampo(L(p.tabela), QStringLiteral("id_entidade"), L(p.chave), codigo);
}

void ConfereAtiva(F& f, const TCampoCabecalho& c, const TParte& p, const db::Value& entidade) {
    // Only an answer of 0 refuses. The code and the name stay in the order, so the user sees what
    // was refused.
    if (!entidade.IsNull() && U_TARVO::EntidadeAtiva(entidade.AsFloat()) == 0) Recusa(f, c, p.inativo, Tipo::Error);
}

TSaida Parte(TParte p) {
    // The lambda holds its own copy of the party, so a temporary can be passed, as the field table
    // does.
    return [p](F& f, const TCampoCabecalho& c) { ConfereAtiva(f, c, p, EntidadeDaParte(f, c, p)); };
}

// Named, unlike the other parties, because their exits have work to do between finding the entity
// and checking it, or after both.
const TParte kImportador{"RAZAO_SOCIAL_CLIENTE", "TARVO_FIN.CLIENTE", "razao_social", "codigo_cliente", ImportadorInativo};
const TParte kAgente{"RAZAO_SOCIAL_AGENTE", "TARVO_FIN.REPRESENTANTE", "razao_social", "codigo_representante",
                     AgenteInativo};

// The importer; a company that demands a buyer gets the importer's entity as buyer
// when none is set.
void ImportadorExit(F& f, const TCampoCabecalho& c) {
    // The inactive check comes before the buyer is filled in, so a refused importer is never
    // copied as buyer.
    const db::Value entidade = EntidadeDaParte(f, c, kImportador);
    if (entidade.IsNull()) return;
    ConfereAtiva(f, c, kImportador, entidade);
    // A buyer already set is kept, even when the importer changes.
    if (!Campo(f, "CODIGO_COMPRADOR").IsNull() || Banco::ObrigaComprador(Campo(f, "CODIGO_EMPRESA").AsFloat()) != 1)
        return;
    // The buyer's code is an entity id, not a client code: a client 50 whose entity is 900 gives
    // buyer 900. The name needs no look-up, as EntidadeDaParte has just put it in
    // RAZAO_SOCIAL_CLIENTE.
    Campo(f, "CODIGO_COMPRADOR").SetValue(entidade);
    Campo(f, "NOME_COMPRADOR").SetValue(Campo(f, "RAZAO_SOCIAL_CLIENTE").Value());
}

// An agent without a commission type is only warned of here: the order's checks
// refuse the save.
void AgenteExit(F& f, const TCampoCabecalho& c) {
    // Must come first: it fills RAZAO_SOCIAL_AGENTE, which the next test reads to know whether the
    // agent exists.
    const db::Value entidade = EntidadeDaParte(f, c, kAgente);
    // The warning needs an agent that was found, an order whose TIPO_COMISSAO is not 'S', and an
    // agent without the type.
    if (!Campo(f, "RAZAO_SOCIAL_AGENTE").AsString().isEmpty() && Campo(f, "TIPO_COMISSAO").AsString() != u"S" &&
        !f.AgentePossuiTipoComissao(Campo(f, c.campo).AsFloat()))
        ui::MessageBoxFlags(Texto(f, AgenteSemTipoComissao), Texto(f, TituloAdvertencia), ui::MB_OK | ui::MB_ICONWARNING);
    // Checked after the warning because a refusal ends the exit; an inactive agent without a
    // commission type gets both messages.
    ConfereAtiva(f, c, kAgente, entidade);
}

// The sale value column of the invoices carries the order's currency symbol.
void LegendaValorVenda(F& f) {
    // Looks in level 0 of the grid and does nothing if the column is not there. A symbol of US$
    // gives the title "Valor US$"; the grid is rebuilt to show it.
    if (ui::LevelColumn* coluna = f.grdInvoice->ColumnByField(0, QStringLiteral("VALOR_MOEDA_VENDA"))) {
        coluna->title = QStringLiteral("Valor ") + Campo(f, "CIFRA_MOEDA").AsString();
        f.grdInvoice->Rebuild();
    }
}

// One query brings name and symbol together. An unknown currency clears both without a refusal,
// and the title is set last because it reads CIFRA_MOEDA back from the order.
void MoedaExit(F& f, const TCampoCabecalho& c) {
    auto q = Abre({QStringLiteral("select descricao, cifra from tarvo_fin.indice where codigo_indice = :codigo_indice")},
                  Parametros({{"codigo_indice", Campo(f, c.campo).Value()}}));
    Atribui(f, "DESCRICAO_MOEDA", q->IsEmpty() ? db::Value() : q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    Atribui(f, "CIFRA_MOEDA", q->IsEmpty() ? db::Value() : q->FieldByName(QStringLiteral("CIFRA")).Value());
    LegendaValorVenda(f);
}

// A payment form not offered to the order's company keeps its code and shows no
// description.
void FormaPagamentoExit(F& f, const TCampoCabecalho& c) {
    const db::Value codigo = Campo(f, c.campo).Value();
    if (!codigo.AsString().isEmpty()) {
        // The order stores the form's code, but the companies are linked to its id, so the code is
        // turned into the id first.
        const db::Value id = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO"),
                                                 QStringLiteral("id_forma_pagamento_exportacao"),
                                                 QStringLiteral("codigo_forma_pagamento"), codigo);
        if (id.AsFloat() > 0) {
            auto q = Abre({QStringLiteral("SELECT f.codigo_forma_pagamento, f.descricao"),
                           QStringLiteral("  FROM TARVO_ven.forma_pagamento_exportacao f"),
                           QStringLiteral(" WHERE f.id_forma_pagamento_exportacao = :id"),
                           QStringLiteral("   AND (NVL(F.TODAS_EMPRESAS,1) = 1 OR EXISTS (SELECT 1"),
                           QStringLiteral("        FROM TARVO_ven.forma_pagamento_exportacao_emp x"),
                           QStringLiteral("       WHERE x.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao"),
                           QStringLiteral("         AND x.codigo_empresa = :codigo_empresa))")},
                          Parametros({{"id", id}, {"codigo_empresa", Campo(f, "CODIGO_EMPRESA").Value()}}));
            // No row means the form exists but is not offered to this company, so the description
            // is cleared.
            Atribui(f, "DESCRICAO_FORMA_PAGAMENTO",
                    q->IsEmpty() ? db::Value() : q->FieldByName(QStringLiteral("DESCRICAO")).Value());
            LegendaValorVenda(f);
        }
    }
    // Runs on every path, also for an empty or unknown code, so that the prepayment controls
    // follow whatever the field now holds.
    f.HabilitaPrePagamento();
}

void IdiomaExit(F& f, const TCampoCabecalho& c) {
    const db::Value idioma = Campo(f, c.campo).Value();
    // Null and 0 both mean no language, which is accepted; only the description is cleared.
    if (!Informado(idioma)) {
        Atribui(f, "DESCRICAO_IDIOMA", db::Value());
        return;
    }
    const db::Value nome = U_TARVO::BuscaCampo(QStringLiteral("TARVO_PCP.IDIOMA"), QStringLiteral("descricao"),
                                               QStringLiteral("id_idioma"), idioma);
    if (nome.IsNull()) {
        // Both fields are cleared before the refusal, since Recusa doesn't return. With the code
        // gone, the next exit takes the empty path above and the user can leave the field.
        Atribui(f, "DESCRICAO_IDIOMA", db::Value());
        Atribui(f, c.campo, db::Value());
        Recusa(f, c, IdiomaNaoCadastrado, Tipo::Error);
    }
    Atribui(f, "DESCRICAO_IDIOMA", nome);
}

// An empty port is no port to check: refusing it would keep the user in the edit
// for good, and F3 there, which moves the focus, could never search.
void PortoExit(F& f, const TCampoCabecalho& c) {
    if (Campo(f, c.campo).AsString().isEmpty()) {
        Atribui(f, "DESCRICAO_PORTO", db::Value());
        return;
    }
    // The country comes first because the port is looked up within it.
    if (PaisVazio(f)) Recusa(f, c, InformePaisOrigem, Tipo::Error);
    // A port that exists in another country comes back Null here, just like an unknown one, and
    // gets the same message. Unlike the language, the refused code stays in the field.
    const db::Value nome = DescricaoPorto(Campo(f, c.campo).Value(), Campo(f, "CODIGO_PAIS").Value());
    if (nome.IsNull()) Recusa(f, c, PortoNaoCadastrado, Tipo::Error);
    Atribui(f, "DESCRICAO_PORTO", nome);
}

// Short name for the F3 mode most rows use: the key works only while the row's button is enabled.
constexpr auto Habilitado = TeclaF3::ComBotaoHabilitado;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

ui::ComponentDescription Codigo(const char* nome, const char* legenda, const char* campo, const char* pai) {
    // Bound to the order's source, so what is typed goes to the same record that Campo reads and
    // writes.
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda),
            .source = QStringLiteral("DS_MainTable"), .field = L(campo), .width = 8};
}

ui::ComponentDescription Nome(const char* nome, const char* campo, const char* pai, int largura = 30) {
    // Read-only, since the name is filled by the code's exit; typing here would part it from the
    // code.
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .source = QStringLiteral("DS_MainTable"),
            .field = L(campo), .width = largura, .readOnly = true};
}

// A look-up of its own: the code with its button and description beside it.
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, std::vector<ui::ComponentDescription> partes) {
    // The parts go inside the code's own entry, so they need no parent and are given an empty one.
    codigo.beside = std::move(partes);
    return codigo;
}

// A part of a look-up: "pai" names the code it stands beside.
ui::ComponentDescription Botao(const char* nome, const char* pai, const char* dica) {
    // An empty parent is for a button nested by Consulta. With a code's name, the button is an
    // entry of its own and Acrescenta moves it beside that code.
    ui::ComponentDescription b = ui::SearchButton(L(nome), L(dica));
    b.parent = L(pai);
    return b;
}

}  // namespace

// Relies on dbeDescricao being built and bound to a source with a dataset, so nothing that uses
// Campo may run before that.
db::DataSet& Ordem(F& f) {
    // Every header control is bound to the order list's source.
    return *f.dbeDescricao->DataSource()->GetDataSet();
}

QString Texto(F& f, Mensagem m) { return Traducao(f).Strings(m); }

void Avisa(F& f, Mensagem m, Tipo tipo) { ui::MessageDlg(Texto(f, m), tipo, ui::mbOK); }

// The order keeps the country's code and the port its id, so pais translates between them. An
// empty country matches no row, which is why ConferePaisDoPorto runs first.
TConsulta PortosDoPais(const db::Value& codigoPais) {
    return {L("SELECT /*PGR# 8564*/ p.sequencial_porto \"Código\", p.descricao \"Porto\""
              " FROM TARVO_ven.porto p , TARVO_fis.pais pais"
              " where pais.id_pais = p.id_pais and pais.codigo_pais = :codigo_pais"),
            Parametros({{"codigo_pais", codigoPais}})};
}

// Same join as PortosDoPais, so the search and the exit agree on which ports belong to the
// country. Null stands for no such port there.
db::Value DescricaoPorto(const db::Value& porto, const db::Value& codigoPais) {
    auto q = Abre({QStringLiteral("SELECT p.descricao FROM TARVO_ven.porto p, TARVO_fis.pais pais"),
                   QStringLiteral(" WHERE p.sequencial_porto = :porto"),
                   QStringLiteral("   AND p.id_pais = pais.id_pais and pais.codigo_pais = :codigo_pais")},
                  Parametros({{"porto", porto}, {"codigo_pais", codigoPais}}));
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

const ui::FormTable& Componentes() {
    // Entries are placed one by one in this order. pnlPartes must come before the three look-ups
    // inside it, or Acrescenta would not find the panel and would put them at the end of the
    // table; a button listed before its name also stands before it on the form.
    static const ui::FormTable t = {
        // Beside the codes of the order's table.
        Nome("dbeRazaoSocialCliente", "RAZAO_SOCIAL_CLIENTE", "dbeCodigoCliente"),
        Nome("dbeDescricaoMoeda", "DESCRICAO_MOEDA", "dbeCodigoMoeda"),
        Nome("dbeImportadorProforma", "IMPORTADOR_PROFORMA", "dbeNumeroProforma"),
        Botao("b_Comprador", "dbeCodigoComprador", "Pesquisa o comprador"),
        Nome("dbeNomeComprador", "NOME_COMPRADOR", "dbeCodigoComprador"),
        Consulta(Codigo("dbeIdioma", "Idioma", "ID_IDIOMA", "pnlVenda"),
                 {Botao("btnIdioma", "", "Pesquisa o idioma"), Nome("dbeDescricaoIdioma", "DESCRICAO_IDIOMA", "", 20)}),
        {.name = "pnlPartes", .kind = ui::Kind::Panel, .parent = "TabNegociacao"},
        Consulta(Codigo("dbeCodigoDespachante", "Despachante Padrão", "CODIGO_DESPACHANTE", "pnlPartes"),
                 {Botao("b_despachante", "", "Pesquisa o despachante"),
                  Nome("dbeRazaoSocialDespachante", "RAZAO_SOCIAL_DESPACHANTE", "")}),
        Consulta(Codigo("dbeCodigoNotificado", "Notificado", "CODIGO_NOTIFICADO", "pnlPartes"),
                 {Botao("b_notificado", "", "Pesquisa o notificado"),
                  Nome("dbeRazaoSocialNotificado", "RAZAO_SOCIAL_NOTIFICADO", "")}),
        Consulta(Codigo("dbeCodigoConsignatario", "Consignatário", "CODIGO_CONSIGNATARIO", "pnlPartes"),
                 {Botao("b_consignatario", "", "Pesquisa o consignatário"),
                  Nome("dbeRazaoSocialConsignatario", "RAZAO_SOCIAL_CONSIGNATARIO", "")}),
        Nome("dbeRazaoSocialAgente", "RAZAO_SOCIAL_AGENTE", "dbeCodigoAgente"),
        Nome("dbeDescricaoFormaPagamento", "DESCRICAO_FORMA_PAGAMENTO", "dbeCodigoFormaPagamento", 24),
        Nome("dbeDescricaoPorto", "DESCRICAO_PORTO", "dbePortoDestino", 20),
        Nome("dbeDescricaoIncoterms", "DESCRICAO_INCOTERMS", "dbeCodigoIncoterms", 20),
        Botao("b_banco", "dbeCodigoBanco", "Pesquisa o banco beneficiário"),
        Nome("dbeNomeBanco", "NOME_BANCO", "dbeCodigoBanco"),
        Consulta({.name = "dbmBancoExterior", .kind = ui::Kind::DBMemo, .parent = "TabDadosBancarios",
                  .caption = "Banco Exterior", .source = "DS_MainTable", .field = "BANCO_EXTERIOR", .width = 50,
                  .newRow = true, .lines = 3},
                 {Botao("btnBancoCliente", "", "Pesquisa Observação")}),
    };
    return t;
}

namespace {

// Decides how Acrescenta reads a parent: one of these kinds holds entries, any other is taken for
// a look-up's code. A container kind left out of this list would have its children put beside it
// instead of inside.
bool Recipiente(ui::Kind k) {
    using K = ui::Kind;
    return k == K::PageControl || k == K::TabSheet || k == K::GroupBox || k == K::Panel || k == K::Splitter ||
           k == K::DBCtrlGrid;
}

// Whether the entry sits in the container, directly or through containers of
// the table.
bool Dentro(const ui::FormTable& t, const ui::ComponentDescription& d, const QString& container) {
    // Climbs from parent to parent: dbeCodigoDespachante is in pnlPartes, which is in
    // TabNegociacao, so it counts as inside both. The climb ends at an empty parent or one the
    // table doesn't have; parents that form a circle would keep it going.
    for (QString pai = d.parent; !pai.isEmpty();) {
        if (pai.compare(container, Qt::CaseInsensitive) == 0) return true;
        auto acima = std::find_if(t.begin(), t.end(), [&](const ui::ComponentDescription& e) {
            return e.name.compare(pai, Qt::CaseInsensitive) == 0;
        });
        pai = acima == t.end() ? QString() : acima->parent;
    }
    return false;
}

}  // namespace

// Each control goes after the last entry of its container, so that the tab order
// reaches it with its neighbours.
ui::FormTable ComCabecalho(const ui::FormTable& tabela) { return Acrescenta(tabela, Componentes()); }

ui::FormTable Acrescenta(const ui::FormTable& tabela, const ui::FormTable& extra) {
    // Works on a copy that grows with each entry, so an entry can name as parent one that was
    // placed just before it.
    ui::FormTable t = tabela;
    for (const ui::ComponentDescription& d : extra) {
        // A part of a look-up goes beside its code.
        auto codigo = std::find_if(t.begin(), t.end(), [&](const ui::ComponentDescription& e) {
            return e.name.compare(d.parent, Qt::CaseInsensitive) == 0;
        });
        if (codigo != t.end() && !Recipiente(codigo->kind)) {
            ui::ComponentDescription parte = d;
            // Cleared because the part now hangs from the code's entry and no longer stands in the
            // table by itself.
            parte.parent.clear();
            codigo->beside.push_back(parte);
            continue;
        }
        // Stays at the end of the table when the container is not in it.
        auto depois = t.end();
        // Goes through the whole table and keeps the last match; the container's own entry counts
        // too, so an empty one gets its first child right after itself. With a tab at position 3
        // and its fields at 4 and 5, the new entry goes in at 6.
        for (auto i = t.begin(); i != t.end(); ++i)
            if (i->name.compare(d.parent, Qt::CaseInsensitive) == 0 || Dentro(t, *i, d.parent)) depois = i + 1;
        // The insert may invalidate the iterators, so both are searched anew for each entry.
        t.insert(depois, d);
    }
    return t;
}

// One line per coded field: edit, button, column, search, F3, exit (and the
// button's own check and focus where it has them).
const std::vector<TCampoCabecalho>& CamposCabecalho() {
    // Liga's handlers keep references to these rows, so the vector must stay as built. After the
    // exit come two optional members: the check made before the search and the control that takes
    // the focus in place of the edit. Country and destination use the form's own exits.
    static const std::vector<TCampoCabecalho> t = {
        {"dbeCodigoCliente", "b_cliente", "CODIGO_CLIENTE", Lista(kClientes), Habilitado, ImportadorExit},
        {"dbeCodigoComprador", "b_Comprador", "CODIGO_COMPRADOR",
         Lista("SELECT e.id_entidade \"Código\", e.nome \"Nome\" FROM TARVO_ven.v_entidade e"), Habilitado,
         Parte({"NOME_COMPRADOR", "TARVO_VEN.ENTIDADE", "nome", "id_entidade", CompradorInativo})},
        {"dbeCodigoConsignatario", "b_consignatario", "CODIGO_CONSIGNATARIO", Lista(kClientes), Habilitado,
         Parte({"RAZAO_SOCIAL_CONSIGNATARIO", "TARVO_FIN.CLIENTE", "razao_social", "codigo_cliente",
                ConsignatarioInativo})},
        {"dbeCodigoNotificado", "b_notificado", "CODIGO_NOTIFICADO", Lista(kClientes), Habilitado,
         Parte({"RAZAO_SOCIAL_NOTIFICADO", "TARVO_FIN.CLIENTE", "razao_social", "codigo_cliente", NotificadorInativo})},
        {"dbeCodigoDespachante", "b_despachante", "CODIGO_DESPACHANTE",
         Lista("SELECT F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\""
               " FROM TARVO_mat.fornecedor F, TARVO_ven.v_entidade e WHERE F.id_entidade = e.id_entidade"),
         Habilitado,
         Parte({"RAZAO_SOCIAL_DESPACHANTE", "TARVO_MAT.FORNECEDOR", "razao_social", "codigo_fornecedor",
                DespachanteInativo})},
        {"dbeCodigoAgente", "b_agente", "CODIGO_AGENTE",
         Lista("SELECT R.codigo_representante \"Código\", R.razao_social \"Razão Social\""
               " FROM TARVO_fin.representante R, TARVO_ven.v_entidade e WHERE r.id_entidade = e.id_entidade"
               " ORDER BY R.razao_social"),
         Habilitado, AgenteExit},
        {"dbeCodigoPais", "b_pais", "CODIGO_PAIS",
         Lista("SELECT codigo_pais \"Código\", descricao \"Nome\" FROM TARVO_fis.pais"), Habilitado,
         [](F& f, const TCampoCabecalho&) { f.dbeCodigoPaisExit(f.dbeCodigoPais); }},
        {"dbeCodigoMoeda", "b_moeda", "CODIGO_MOEDA",
         Lista("SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM TARVO_fin.indice"), Habilitado, MoedaExit},
        {"dbeCodigoIncoterms", "b_incoterms", "CODIGO_INCOTERMS",
         Lista("SELECT codigo_incoterms \"Código\", descricao \"Descrição\" FROM TARVO_ven.incoterms"), Habilitado,
         Descricao("DESCRICAO_INCOTERMS", "TARVO_VEN.INCOTERMS", "descricao", "codigo_incoterms")},
        {"dbeCodigoFormaPagamento", "b_FormaPagamento", "CODIGO_FORMA_PAGAMENTO", FormasPagamento, Habilitado,
         FormaPagamentoExit},
        {"dbeCodigoBanco", "b_banco", "CODIGO_BANCO",
         Lista("SELECT codigo_banco \"Código\", nome \"Nome\" FROM TARVO_fin.banco"), Habilitado,
         Descricao("NOME_BANCO", "TARVO_FIN.BANCO", "nome", "codigo_banco")},
        {"dbeIdioma", "btnIdioma", "ID_IDIOMA",
         Lista("SELECT id_idioma \"Código\", descricao \"Descrição\" FROM TARVO_pcp.idioma i"), TeclaF3::Nenhuma,
         IdiomaExit},
        {"dbePortoDestino", "btnPortoDestino", "PORTO_DESTINO",
         [](F& f) { return PortosDoPais(Campo(f, "CODIGO_PAIS").Value()); }, TeclaF3::Sempre, PortoExit,
         ConferePaisDoPorto, "dbeCodigoFormaPagamento"},
        {"dbeDestinoAbate", "btnDestinoAbate", "ID_DESTINO_ABATE", Destinos, Habilitado,
         [](F& f, const TCampoCabecalho&) { f.dbeDestinoAbateExit(f.dbeDestinoAbate); }, ConferePaisDoDestino},
    };
    return t;
}

// The pointer leads into the static table and stays valid; null means the column is not a coded
// field.
const TCampoCabecalho* CampoDaColuna(const char* campo) {
    for (const TCampoCabecalho& c : CamposCabecalho())
        if (QString::fromLatin1(c.campo).compare(QString::fromLatin1(campo), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

void BotaoClick(F& f, const TCampoCabecalho& c) {
    // A failed check aborts here, before the focus moves or the search opens.
    if (c.confere) c.confere(f);
    ui::Control& edit = Controle(f, c.foco ? c.foco : c.edit);
    // Moving the focus can run the exit of the edit being left, which may change the order or
    // refuse. The search is built only after that, so its parameters take the values as they then
    // stand.
    if (edit.CanFocus()) edit.SetFocus();
    const TConsulta consulta = c.consulta(f);
    const db::Value valor = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(consulta.sql, consulta.parametros, 1, 2, 3,
                                                                       C_PesquisaGlobal5::pgWordSearch, QString());
    // Nothing chosen: the order keeps its code and no exit runs.
    if (valor.IsNull()) return;
    Campo(f, c.campo).SetValue(valor);
    // Called directly so that the description is filled and the code checked at once, without
    // waiting for the user to leave the edit.
    c.saida(f, c);
}

// Only an order being edited is looked up: leaving an edit of an order shown for
// reading changes nothing.
void EditExit(F& f, const TCampoCabecalho& c) {
    const db::DataSetState estado = Ordem(f).State();
    if (estado != db::DataSetState::Edit && estado != db::DataSetState::Insert) return;
    c.saida(f, c);
}

void EditKeyDown(F& f, const TCampoCabecalho& c, int& key) {
    // F3 does all that the button does, its check included. A row without F3 never gets this
    // handler from Liga; the test also covers a direct call.
    if (key != Qt::Key_F3 || c.f3 == TeclaF3::Nenhuma) return;
    // Keeps the key from opening a search the form has switched off; with TeclaF3::Sempre the
    // button's state doesn't matter.
    if (c.f3 == TeclaF3::ComBotaoHabilitado && !Controle(f, c.botao).Enabled()) return;
    BotaoClick(f, c);
}

void SaidaDaColuna(F& f, const char* campo) {
    // Goes through EditExit, so it too leaves an order that is not in edit or insert alone; an
    // unknown column is ignored.
    if (const TCampoCabecalho* c = CampoDaColuna(campo)) EditExit(f, *c);
}

void BancoClienteClick(F& f) {
    ui::Control& memo = Controle(f, "dbmBancoExterior");
    if (memo.CanFocus()) memo.SetFocus();
    // The list shows only the first 250 characters of each note, so the search returns the bank's
    // code and the whole text is read by it afterwards.
    const db::Value banco = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        L("SELECT /*PRG #7313*/ o.codigo_banco \"Banco\", substr(o.observacao,1,250) \"Observação\""
          " FROM TARVO_ven.ordem_venda_obs_banco o"),
        1, 1, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    if (banco.IsNull()) return;
    // The note replaces what the memo held and is not added to it. This comes after the null test,
    // so a cancelled search keeps the text.
    Campo(f, "BANCO_EXTERIOR").Clear();
    Campo(f, "BANCO_EXTERIOR")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA_OBS_BANCO"), QStringLiteral("observacao"),
                                      QStringLiteral("codigo_banco"), banco));
}

void Liga(F& f) {
    // Creates the message component now, so it is already on the form before the first message is
    // needed.
    Traducao(f);
    // The handlers hold the row and the form by reference: the row is in the static table, and the
    // form must outlive its controls' events.
    for (const TCampoCabecalho& c : CamposCabecalho()) {
        ui::Control& edit = Controle(f, c.edit);
        edit.OnExit = [&f, &c](QObject*) { EditExit(f, c); };
        if (c.f3 != TeclaF3::Nenhuma)
            edit.OnKeyDown = [&f, &c](QObject*, int& key, Qt::KeyboardModifiers) { EditKeyDown(f, c, key); };
        Controle(f, c.botao).OnClick = [&f, &c](QObject*) { BotaoClick(f, c); };
    }
    // Bound apart from the table because this search fills a memo with text and has no code, exit
    // or F3.
    Controle(f, "btnBancoCliente").OnClick = [&f](QObject*) { BancoClienteClick(f); };
}

}  // namespace U_OrdemVendaConsultas
