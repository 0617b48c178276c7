/*
 * Runs the coded fields of the client form from one table of rows, each tying an edit to its key
 * column, description and search. Liga points the exits of the edits at Saida and their buttons at
 * Pesquisa, which stores the chosen key and then calls Saida as well, so typed and picked codes
 * take the same path. The exits share the current row of qryCliente and the form's remembered old
 * values, which tell a changed code from an unchanged one. ComPesquisas supplies the entries for
 * the controls, and those controls must exist before Liga runs, because it looks them up by name
 * and throws when one is missing.
 */
#include "entities/U_Entidade2_Cliente_Pesquisas.h"

#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Tipo_Tabela.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translation.h"

namespace U_Entidade2_Cliente_Pesquisas {

namespace {

using F = TF_Entidade2_Cliente;
using Tipo = TTipoSaida;
using ui::MsgDlgType;

const QColor kJanela(Qt::white);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);

QString L(const char* s) { return QString::fromUtf8(s); }

db::Field& Campo(F& f, const char* nome) { return f.qryCliente->FieldByName(L(nome)); }

// A row being inserted counts as editing too, so GaranteEdicao does not call Edit on a new client
// and the row keeps its Insert state.
bool EmEdicao(F& f) {
    const db::DataSetState s = f.qryCliente->State();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

void GaranteEdicao(F& f) {
    if (!EmEdicao(f)) f.qryCliente->Edit();
}

// Text made of blanks counts as empty. A key of 0 is not empty here but fails Informado, and the
// exits differ in which of the two tests they use: SaidaSimples looks up a 0, SaidaConfere treats
// it as no code.
bool Vazio(const db::Value& v) { return v.IsNull() || v.AsString().trimmed().isEmpty(); }
// A code that names something: neither empty nor 0.
bool Informado(const db::Value& v) { return !Vazio(v) && v.AsFloat() != 0; }

// Throws instead of returning null, so callers use the result unchecked and a misspelt edit name
// in the table shows up as soon as Liga runs.
ui::Control& Controle(F& f, const char* nome) {
    auto* c = dynamic_cast<ui::Control*>(f.FindComponent(L(nome)));
    if (!c) throw std::logic_error(std::string("the client form has no control ") + nome);
    return *c;
}

// Asks CanFocus first because the target may be disabled at that moment, as
// HabilitaLayoutExpedicao does with the layout edit; the focus then stays where it is.
void Foca(F& f, const char* nome) {
    ui::Control& c = Controle(f, nome);
    if (c.CanFocus()) c.SetFocus();
}

// A refused exit: its message, the user kept in the field, the action stopped.
[[noreturn]] void Recusa(F& f, const char* edit, const char* mensagem, MsgDlgType tipo = MsgDlgType::Warning) {
    // Callers count on this not returning: after a refusal they go straight on to use the row or
    // description they asked for. The message and the focus must therefore come before
    // SilentAbort, since nothing after it runs.
    ui::MessageDlg(L(mensagem), tipo, ui::mbOK);
    Foca(f, edit);
    SilentAbort();
}

// A statement's parameters from the client row: :CHAVE the given key, :USUARIO the
// session user, any other the client's column of that name.
void Vincula(F& f, db::Params& parametros, const db::Value& chave) {
    // Parameter names are matched without regard to case. In the metering statement, :CHAVE
    // receives the typed metering code while :ID_TIPO_ATENDIMENTO is read from the client row. A
    // new parameter in one of these statements must therefore be CHAVE, USUARIO or the name of a
    // column of qryCliente.
    for (db::Param& p : parametros) {
        if (p.Name().compare(u"CHAVE", Qt::CaseInsensitive) == 0) p.SetValue(chave);
        else if (p.Name().compare(u"USUARIO", Qt::CaseInsensitive) == 0) p.SetValue(db::Value(U_TARVO::UsuarioAtual()));
        else p.SetValue(f.qryCliente->FieldByName(p.Name()).Value());
    }
}

// The text is set before Vincula because the parameters come from the statement. The query is
// handed back closed: the exits open it, while AbreDialogo takes just its text and bound
// parameters. Without a key, :CHAVE would be bound to an empty value.
std::unique_ptr<db::Query> Consulta(F& f, const QString& sql, const db::Value& chave = {}) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    Vincula(f, q->Params(), chave);
    return q;
}

// Null stands both for no row found and for a row whose first column is null, so a caller cannot
// tell the two apart. The value is returned on its own because the query ends with this function.
db::Value PrimeiroValor(F& f, const char* sql, const db::Value& chave) {
    auto q = Consulta(f, L(sql), chave);
    q->Open();
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// Meant for rows of the Simples and Confere kinds; those with their own exit have no description
// statement and do not come through here.
db::Value Descricao(F& f, const TCampoPesquisa& c) {
    return PrimeiroValor(f, c.sqlDescricao, Campo(f, c.chave).Value());
}

// Called before the search opens and again on exit, because the metering and employee statements
// filter by the attendance type of the client row and would find nothing without one. An
// attendance type of 0 is refused like an empty one.
void ConfereAtendimento(F& f, const TCampoPesquisa& c) {
    if (c.precisaAtendimento && !Informado(Campo(f, "ID_TIPO_ATENDIMENTO").Value()))
        Recusa(f, c.edit, "É Necessário Informar o Tipo de Atendimento!");
}

// ---------------------------------------------------------------------------
// The two kinds of look-up
// ---------------------------------------------------------------------------

void SaidaSimples(F& f, const TCampoPesquisa& c) {
    // Does nothing while the row is merely being browsed, whereas SaidaConfere puts it in edit. A
    // code that is not found is not refused: the description simply becomes null. A blank key
    // leaves the description alone unless the row sets vazioLimpa.
    if (!EmEdicao(f)) return;
    if (Vazio(Campo(f, c.chave).Value())) {
        if (c.vazioLimpa) Campo(f, c.descricao).Clear();
        return;
    }
    Campo(f, c.descricao).SetValue(Descricao(f, c));
}

void SaidaConfere(F& f, const TCampoPesquisa& c) {
    // Must come first, since even the path for an empty key writes to the row by clearing its
    // description.
    GaranteEdicao(f);
    db::Field& chave = Campo(f, c.chave);
    if (!Informado(chave.Value())) {
        Campo(f, c.descricao).Clear();
        // With zeroSoDescricao a typed 0 stays in the key and just the description goes; without
        // it the 0 is cleared to null. For edtPublico a key of 0 therefore remains 0, while for
        // edtTamanho it becomes null.
        if (!(c.zeroSoDescricao && !chave.IsNull())) chave.Clear();
        return;
    }
    // Comes after the empty-key return, so leaving a dependent field blank never asks for an
    // attendance type. TipoAtendimentoExit relies on this when it clears the three fields and then
    // runs their exits.
    ConfereAtendimento(f, c);
    const db::Value descricao = Descricao(f, c);
    // The refusal leaves before the write below, so the previous description stays in the row
    // while the user corrects the code.
    if (descricao.IsNull()) Recusa(f, c.edit, c.mensagem);
    Campo(f, c.descricao).SetValue(descricao);
}

// ---------------------------------------------------------------------------
// Own exits
// ---------------------------------------------------------------------------

const char* const SQL_ROTA = R"(SELECT /*PRG#4358*/ CD.DESCRICAO || ' - ' || CD.UF || ' - ' || 'Km Rota ' || CR.KM_ROTA
  FROM TARVO_FIN.CIDADE_REGIAO CR, TARVO_FIN.CIDADE CD
 WHERE CR.ID_CIDADE_REGIAO = :CHAVE
   AND CR.ID_CIDADE = CD.ID_CIDADE)";

// The route's city, state and kilometre; an unknown route is reported, not refused.
void RotaExit(F& f, const TCampoPesquisa&) {
    if (!EmEdicao(f)) return;
    db::Field& descricao = Campo(f, "DESCRICAO_CIDADE_REGIAO");
    if (!Informado(Campo(f, "ID_CIDADE_REGIAO").Value())) {
        descricao.Clear();
        return;
    }
    // The statement builds the whole text: city X in state SP with a route kilometre of 35 gives
    // "X - SP - Km Rota 35".
    const db::Value texto = PrimeiroValor(f, SQL_ROTA, Campo(f, "ID_CIDADE_REGIAO").Value());
    // The code itself stays in the row and nothing is aborted, so the user can move on after the
    // message with the description blank.
    if (texto.IsNull()) {
        descricao.Clear();
        ui::MessageDlg(L("ATENÇÃO! Rota não localizado, por favor verifique!"), MsgDlgType::Warning, ui::mbOK);
        return;
    }
    descricao.SetAsString(texto.AsString());
}

// NVL turns a missing price-table flag into 0, so the value copied to the client row can be read
// as a plain 0 or 1. The type is looked up by its code, but the channel link and the price-table
// procedure use SEQUENCIAL_TIPO_CLIENTE, which is why that column is fetched as well.
const char* const SQL_TIPO_CLIENTE = R"(SELECT /*PRG#4358*/ DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES,
       NVL(UTILIZA_TABELA_PRECO_PADRAO, 0) UTILIZA_TABELA_PRECO_PADRAO, SEQUENCIAL_TABELA_PRECO
  FROM TARVO_FIN.TIPO_CLIENTE
 WHERE CODIGO_TIPO_CLIENTE = :CHAVE)";

// The client type: its description, detail and standard price table, and the
// sales channel; a type with a standard price table replaces the client's price
// tables at once. Leaving the field with the type it had does nothing.
void TipoClienteExit(F& f, const TCampoPesquisa& c) {
    GaranteEdicao(f);
    const db::Value codigo = Campo(f, "CODIGO_TIPO_CLIENTE").Value();
    if (Informado(codigo)) {
        // Guards the look-up and the copies, so moving through the field with the same type
        // neither queries again nor rewrites the copied columns. The price-table check further
        // down still runs, with its own remembered value.
        if (codigo.AsFloat() != f.vCodigoTipoClienteOld) {
            f.vCodigoTipoClienteOld = codigo.AsFloat();
            auto q = Consulta(f, L(SQL_TIPO_CLIENTE), codigo);
            q->Open();
            if (q->IsEmpty()) Recusa(f, c.edit, "Tipo Cliente não Cadastrado!");
            const auto copia = [&](const char* destino, const char* origem) {
                Campo(f, destino).SetValue(q->FieldByName(L(origem)).Value());
            };
            copia("DESCRICAO_TIPO_CLIENTE", "DESCRICAO");
            copia("DETALHE_TIPO_CLIENTE", "DETALHES");
            copia("SEQUENCIAL_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE");
            copia("UTILIZA_TABELA_PRECO_PADRAO", "UTILIZA_TABELA_PRECO_PADRAO");
            copia("TIPO_CLIENTE_SEQ_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO");
            // The channel depends on both the client type and the attendance type. While the
            // attendance type is missing it is left for TipoAtendimentoExit, which looks it up
            // once that field is filled.
            if (Informado(Campo(f, "ID_TIPO_ATENDIMENTO").Value())) BuscaCanalVendas(f);
        }
    } else {
        for (const char* coluna : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE",
                                   "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            Campo(f, coluna).Clear();
        // Forgetting the old code makes the next exit look the type up again even if the user
        // types the same code as before.
        f.vCodigoTipoClienteOld = 0;
        // An explicit 0 rather than null, because the line after this block reads the column as an
        // integer to set the form's flag, whichever branch ran.
        Campo(f, "UTILIZA_TABELA_PRECO_PADRAO").SetAsInteger(0);
    }
    f.V_UtilizaTabelaPrecoPadrao = Campo(f, "UTILIZA_TABELA_PRECO_PADRAO").AsInteger() == 1;
    const double sequencial = Campo(f, "SEQUENCIAL_TIPO_CLIENTE").AsFloat();
    // Compares the sequence number, not the code, and needs the columns already copied. Going from
    // sequence 3 to 7 with the flag at 1 replaces the price tables; staying at 7, or having the
    // flag at 0, does not.
    if (sequencial != f.V_SequencialTipoCliente_OLD && f.V_UtilizaTabelaPrecoPadrao)
        AtualizaTabelaPrecoTipoCliente(f, Campo(f, "CODIGO_CLIENTE").Value(), Campo(f, "SEQUENCIAL_TIPO_CLIENTE").Value());
    // Remembered even when no price table was replaced, so the next exit compares against the type
    // now in the row and not against an older one.
    f.V_SequencialTipoCliente_OLD = sequencial;
}

// Only the first row is read by the exit, so the ORDER BY decides which item supplies the
// defaults: the one with the lowest ID_TIPO_ATENDIMENTO_ITEM.
const char* const SQL_ITENS_ATENDIMENTO = R"(SELECT /*PRG#4358*/ ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS,
       ID_CLIENTE_NIVEIS, BANDEJADO
  FROM TARVO_VEN.TIPO_ATENDIMENTO_ITEM
 WHERE ID_TIPO_ATENDIMENTO = :CHAVE
 ORDER BY ID_TIPO_ATENDIMENTO_ITEM)";

const char* const kDependentes[] = {"edtMetragem", "edtFuncionarios", "edtNivel"};

// Runs the exits directly because the keys of these three edits were just written by code, not
// typed, and their descriptions must be brought in line with them.
void DependentesDoAtendimento(F& f) {
    for (const char* edit : kDependentes) SaidaDoEdit(f, edit);
}

// The attendance type: its first item brings metering, employee band, level and
// "Bandejado", and the channel follows; clearing it clears the three.
void TipoAtendimentoExit(F& f, const TCampoPesquisa& c) {
    GaranteEdicao(f);
    const db::Value atendimento = Campo(f, "ID_TIPO_ATENDIMENTO").Value();
    if (!Informado(atendimento)) {
        Campo(f, "DESCRICAO_TIPO_ATENDIMENTO").Clear();
        // The attendance type is in the list too because it may hold 0, which counts as not given
        // and is turned into null here.
        for (const char* coluna : {"ID_CLIENTE_NIVEIS", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_TIPO_ATENDIMENTO"})
            Campo(f, coluna).Clear();
        f.vIdTipoAtendimentoOld = 0;
        // With no attendance type to match, the channel falls back to the client type's own one,
        // or is cleared when that type has none.
        BuscaCanalVendas(f);
        // The three keys are empty by now, so each exit clears its description and returns before
        // it could demand an attendance type.
        DependentesDoAtendimento(f);
        return;
    }
    // The client type must be known first, as the channel query starts from it. The focus goes to
    // that edit and not back to this one, because that is where the user has to act.
    if (!Informado(Campo(f, "CODIGO_TIPO_CLIENTE").Value())) {
        ui::MessageDlg(L("É Necessário informar o Tipo de Cliente!"), MsgDlgType::Warning, ui::mbOK);
        Foca(f, "edtTipoCliente");
        SilentAbort();
    }
    // Without this return, simply passing through the field would overwrite a metering, employee
    // band, level or "Bandejado" that the user had chosen by hand with those of the first item.
    if (atendimento.AsFloat() == f.vIdTipoAtendimentoOld) return;
    f.vIdTipoAtendimentoOld = atendimento.AsFloat();
    const db::Value descricao = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.TIPO_ATENDIMENTO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("ID_TIPO_ATENDIMENTO"), atendimento);
    if (descricao.IsNull()) return;
    Campo(f, "DESCRICAO_TIPO_ATENDIMENTO").SetValue(descricao);
    auto itens = Consulta(f, L(SQL_ITENS_ATENDIMENTO), atendimento);
    itens->Open();
    if (itens->IsEmpty()) Recusa(f, c.edit, "Itens do Tipo de Atendimento não Cadastrado!");
    for (const char* coluna : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
        Campo(f, coluna).SetValue(itens->FieldByName(L(coluna)).Value());
    // Must follow the copying above, since the exits read the new keys from the row. Their
    // attendance check passes because the type is filled at this point.
    DependentesDoAtendimento(f);
    BuscaCanalVendas(f);
}

// No row means the layout is acceptable. The two halves exclude each other: an inactive layout
// gives 'A' whatever its kind, and an active one that is not for shipping gives 'B'. With ATIVO 0
// and EXPEDICAO 0 only 'A' comes back; with ATIVO 1 and EXPEDICAO null, 'B'. A null ATIVO counts
// as inactive.
const char* const SQL_LAYOUT_RECUSADO = R"(SELECT /*PRG#4358*/ 'A' MOTIVO
  FROM TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC
 WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :id_layout_parameto AND NVL(ATIVO, 0) = 0
UNION
SELECT 'B' MOTIVO
  FROM TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC
 WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :id_layout_parameto AND ATIVO = 1 AND NVL(EXPEDICAO, 0) = 0)";

// The shipping-file layout must exist, be active and be of the shipping kind; a
// refused one is cleared.
void LayoutExpedicaoExit(F& f, const TCampoPesquisa& c) {
    if (!EmEdicao(f)) return;
    db::Field& descricao = Campo(f, "DESCRICAO_LAYOUT");
    db::Field& layout = Campo(f, "ID_LAYOUT_ARQUIVO_EXP_REC");
    if (Vazio(layout.Value())) {
        descricao.Clear();
        return;
    }
    // The result is written to the row first and tested afterwards, so for an unknown layout the
    // description is already blank and only the code remains to be cleared.
    descricao.SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"), layout.Value()));
    if (Vazio(descricao.Value())) {
        Foca(f, c.edit);
        ui::MessageDlg(L("O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!"), MsgDlgType::Error, ui::mbOK);
        layout.Clear();
        SilentAbort();
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(L(SQL_LAYOUT_RECUSADO));
    // Bound by hand rather than through Consulta, because Vincula would take this parameter name
    // for a column of the client row.
    q.ParamByName(QStringLiteral("id_layout_parameto")).SetValue(layout.Value());
    q.Open();
    if (q.IsEmpty()) return;
    Foca(f, c.edit);
    ui::MessageDlg(q.Fields(0).AsString() == QLatin1String("A")
                       ? L("O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout "
                           "Arquivo Expedição/Recepção!")
                       : L("O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro "
                           "de Layout Arquivo Expedição/Recepção!"),
                   MsgDlgType::Error, ui::mbOK);
    // Both columns are cleared before SilentAbort, as nothing after it runs. The user is thus back
    // in an empty field instead of one holding a refused layout.
    layout.Clear();
    descricao.Clear();
    SilentAbort();
}

}  // namespace

// One line per coded field: edit, key, description, its statement, kind and
// message, the search with its result column, preselected column and operator,
// F3, and the row's particulars.
const std::vector<TCampoPesquisa>& Campos() {
    using D = TDialogo;
    using T = TTeclaF3;
    // Static so that the rows keep their addresses: the handlers set by Liga hold references to
    // them. The result column counts from 1 and must point at the key. The region search selects
    // name then code, hence 2; the size search selects code then description, hence 1. Rows of the
    // Global dialog carry :WordSearch in their statement, those of Global5 do not. A row of kind
    // Propria needs its own exit function, and its description and statement stay null.
    static const std::vector<TCampoPesquisa> t = {
        {.edit = "dbeRegiaoVenda", .chave = "SEQUENCIAL_REGIAO_VENDA", .descricao = "DESCRICAO_REGIAO",
         .sqlDescricao = "SELECT NOME FROM TARVO_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global,
         .sqlPesquisa = "SELECT NOME \"Nome\", SEQUENCIAL_REGIAO_VENDA \"Código\" FROM TARVO_FIN.REGIAO_VENDA"
                        " WHERE UPPER(NOME) LIKE :WordSearch",
         .resultado = 2, .campoPadrao = 0, .operadorPadrao = 0, .f3 = T::ComBotaoHabilitado},
        {.edit = "DBESITUACAO", .chave = "CODIGO_SITUACAO", .descricao = "DESCRICAO_SITUACAO",
         .sqlDescricao = "SELECT Descricao FROM TARVO_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global,
         .sqlPesquisa = "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO \"Código\" FROM TARVO_FIN.SITUACAO_CLIENTE"
                        " WHERE UPPER(DESCRICAO) LIKE :WordSearch",
         .resultado = 2, .campoPadrao = 0, .operadorPadrao = 0, .f3 = T::ComBotaoHabilitado},
        {.edit = "DBEdit19", .chave = "CODIGO_SETOR_ENTREGA", .descricao = "DESCRICAO_SETOR_ENTREGA",
         .sqlDescricao = "SELECT Descricao FROM TARVO_VEN.SETOR_ENTREGA WHERE Codigo_Setor_Entrega = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT Descricao \"Descrição\", Codigo_Setor_Entrega \"Código\" FROM TARVO_VEN.Setor_Entrega",
         .resultado = 2, .campoPadrao = 1, .operadorPadrao = Iniciado, .f3 = T::ComBotaoHabilitado},
        {.edit = "dbeJanelaEntrega", .chave = "ID_JANELA_ENTREGA", .descricao = "DESCRICAO_JANELA_ENTREGA",
         .sqlDescricao = "SELECT Descricao FROM TARVO_VEN.JANELA_ENTREGA WHERE ID_JANELA_ENTREGA = :CHAVE"
                         " AND NVL(ATIVO, 0) = 1",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT Descricao \"Descrição\", ID_JANELA_ENTREGA \"Código\" FROM TARVO_VEN.JANELA_ENTREGA"
                        " WHERE NVL(ATIVO, 0) = 1",
         .resultado = 2, .campoPadrao = 1, .operadorPadrao = Iniciado, .f3 = T::ComBotaoHabilitado,
         .vazioLimpa = true},
        {.edit = "DBEdit20", .chave = "CODIGO_TIPO_CADASTRO", .descricao = "DESCRICAO_TIPO_CADASTRO",
         .sqlDescricao = "SELECT Descricao FROM TARVO_FIN.TIPO_CADASTRO WHERE Codigo = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT DISTINCT T.Descricao \"Descrição\", T.Codigo \"Código\""
                        " FROM TARVO_FIN.Tipo_Cadastro T, TARVO_FIN.tipo_cadastro_usuario U"
                        " WHERE U.id_tipo_cadastro = T.id_tipo_cadastro AND U.usuario = :USUARIO",
         .resultado = 2, .campoPadrao = 1, .operadorPadrao = Iniciado, .f3 = T::Sempre},
        {.edit = "DBETIPOTAB", .chave = "ID_TIPO_TABELA", .descricao = "DESCRICAO_TIPO_TABELA",
         .sqlDescricao = "SELECT Descricao FROM TARVO_VEN.Tipo_Tabela WHERE ID_TIPO_TABELA = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global,
         .sqlPesquisa = "SELECT Descricao \"Descrição\", Id_Tipo_Tabela \"Código\" FROM TARVO_VEN.Tipo_Tabela"
                        " WHERE UPPER(Descricao) LIKE :WordSearch",
         .resultado = 2, .campoPadrao = 0, .operadorPadrao = 0, .f3 = T::ComBotaoHabilitado},
        {.edit = "dbeTipoFaturamento", .chave = "ID_TIPO_FATURAMENTO", .descricao = "DESCRICAO_TIPO_FATURAMENTO",
         .sqlDescricao = "SELECT Descricao FROM TARVO_VEN.Tipo_Faturamento WHERE Id_Tipo_Faturamento = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global,
         .sqlPesquisa = "SELECT Descricao \"Descrição\", Id_Tipo_Faturamento \"Código\" FROM TARVO_VEN.Tipo_Faturamento"
                        " WHERE UPPER(Descricao) LIKE :WordSearch",
         .resultado = 2, .campoPadrao = 0, .operadorPadrao = 0, .f3 = T::Sempre},
        {.edit = "DBEditFormaAnaliseCredito", .chave = "FORMA_ANALISE_CREDITO", .descricao = "DESC_FORMA_ANALISE_CREDITO",
         .sqlDescricao = "SELECT DESCRICAO FROM TARVO_FIN.TIPO_ANALISE_CREDITO WHERE ID_TIPO_ANALISE_CREDITO = :CHAVE",
         .tipo = Tipo::Simples, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT ID_TIPO_ANALISE_CREDITO \"Código\", DESCRICAO \"Descrição\""
                        " FROM TARVO_FIN.TIPO_ANALISE_CREDITO ORDER BY ID_TIPO_ANALISE_CREDITO",
         .resultado = 1, .campoPadrao = 1, .operadorPadrao = Finalizado, .f3 = T::Sempre, .vazioLimpa = true},
        {.edit = "edtTamanho", .chave = "ID_CLIENTE_TAMANHO", .descricao = "DESCRICAO_CLIENTE_TAMANHO",
         .sqlDescricao = "SELECT DESCRICAO FROM TARVO_FIN.CLIENTE_TAMANHO WHERE ID_CLIENTE_TAMANHO = :CHAVE",
         .tipo = Tipo::Confere, .mensagem = "Tamanho Cliente não Cadastrado!", .dialogo = D::Global5,
         .sqlPesquisa = "SELECT ID_CLIENTE_TAMANHO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.CLIENTE_TAMANHO"
                        " ORDER BY ID_CLIENTE_TAMANHO",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre},
        {.edit = "edtMetragem", .chave = "ID_CLIENTE_METRAGEM", .descricao = "DESCRICAO_CLIENTE_METRAGEM",
         .sqlDescricao = "SELECT M.DESCRICAO FROM TARVO_FIN.CLIENTE_METRAGEM M WHERE M.ID_CLIENTE_METRAGEM = :CHAVE"
                         " AND EXISTS (SELECT 1 FROM TARVO_VEN.TIPO_ATENDIMENTO_ITEM I"
                         " WHERE I.ID_CLIENTE_METRAGEM = M.ID_CLIENTE_METRAGEM"
                         " AND I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO)",
         .tipo = Tipo::Confere, .mensagem = "Metragem Cliente não Cadastrada para este Tipo de Atendimento!",
         .dialogo = D::Global5,
         .sqlPesquisa = "SELECT M.ID_CLIENTE_METRAGEM \"Código\", M.DESCRICAO \"Descrição\""
                        " FROM TARVO_FIN.CLIENTE_METRAGEM M WHERE EXISTS (SELECT 1 FROM TARVO_VEN.TIPO_ATENDIMENTO_ITEM I"
                        " WHERE I.ID_CLIENTE_METRAGEM = M.ID_CLIENTE_METRAGEM"
                        " AND I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO) ORDER BY M.ID_CLIENTE_METRAGEM",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .precisaAtendimento = true},
        {.edit = "edtFuncionarios", .chave = "ID_CLIENTE_FUNCIONARIOS", .descricao = "DESCRICAO_CLIENTE_FUNCIONARIO",
         .sqlDescricao = "SELECT M.DESCRICAO FROM TARVO_FIN.CLIENTE_FUNCIONARIOS M"
                         " WHERE M.ID_CLIENTE_FUNCIONARIOS = :CHAVE"
                         " AND EXISTS (SELECT 1 FROM TARVO_VEN.TIPO_ATENDIMENTO_ITEM I"
                         " WHERE I.ID_CLIENTE_FUNCIONARIOS = M.ID_CLIENTE_FUNCIONARIOS"
                         " AND I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO)",
         .tipo = Tipo::Confere, .mensagem = "Funcionário Cliente não Cadastrado!", .dialogo = D::Global5,
         .sqlPesquisa = "SELECT M.ID_CLIENTE_FUNCIONARIOS \"Código\", M.DESCRICAO \"Descrição\""
                        " FROM TARVO_FIN.CLIENTE_FUNCIONARIOS M WHERE EXISTS (SELECT 1"
                        " FROM TARVO_VEN.TIPO_ATENDIMENTO_ITEM I"
                        " WHERE I.ID_CLIENTE_FUNCIONARIOS = M.ID_CLIENTE_FUNCIONARIOS"
                        " AND I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO) ORDER BY M.ID_CLIENTE_FUNCIONARIOS",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .precisaAtendimento = true},
        {.edit = "edtPublico", .chave = "ID_PUBLICO_VENDAS", .descricao = "DESCRICAO_PUBLICO_VENDAS",
         .sqlDescricao = "SELECT DESCRICAO FROM TARVO_VEN.PUBLICO_VENDAS WHERE ID_PUBLICO_VENDAS = :CHAVE",
         .tipo = Tipo::Confere, .mensagem = "Publico Vendas não Cadastrado!", .dialogo = D::Global5,
         .sqlPesquisa = "SELECT ID_PUBLICO_VENDAS \"Código\", DESCRICAO \"Descrição\" FROM TARVO_VEN.PUBLICO_VENDAS"
                        " ORDER BY ID_PUBLICO_VENDAS",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .zeroSoDescricao = true},
        {.edit = "edtNivel", .chave = "ID_CLIENTE_NIVEIS", .descricao = "NIVEL",
         .sqlDescricao = "SELECT DESCRICAO FROM TARVO_FIN.CLIENTE_NIVEIS WHERE ID_CLIENTE_NIVEIS = :CHAVE",
         .tipo = Tipo::Confere, .mensagem = "Níveis Cliente não Cadastrado!", .dialogo = D::Global5,
         .sqlPesquisa = "SELECT ID_CLIENTE_NIVEIS \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.CLIENTE_NIVEIS"
                        " ORDER BY ID_CLIENTE_NIVEIS",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .precisaAtendimento = true},
        {.edit = "edtRota", .chave = "ID_CIDADE_REGIAO", .descricao = nullptr, .sqlDescricao = nullptr,
         .tipo = Tipo::Propria, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT CR.ID_CIDADE_REGIAO \"Código\", CD.DESCRICAO \"Cidade\", CD.UF \"UF\","
                        " CR.KM_ROTA \"Km Rota\" FROM TARVO_FIN.CIDADE_REGIAO CR, TARVO_FIN.CIDADE CD"
                        " WHERE CD.ID_CIDADE = CR.ID_CIDADE",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .soComBotao = true,
         .saida = RotaExit},
        {.edit = "edtTipoCliente", .chave = "CODIGO_TIPO_CLIENTE", .descricao = nullptr, .sqlDescricao = nullptr,
         .tipo = Tipo::Propria, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT CODIGO_TIPO_CLIENTE \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.TIPO_CLIENTE"
                        " ORDER BY CODIGO_TIPO_CLIENTE",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .saida = TipoClienteExit},
        {.edit = "edtTipoAtendimento", .chave = "ID_TIPO_ATENDIMENTO", .descricao = nullptr, .sqlDescricao = nullptr,
         .tipo = Tipo::Propria, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT ID_TIPO_ATENDIMENTO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_VEN.TIPO_ATENDIMENTO"
                        " ORDER BY ID_TIPO_ATENDIMENTO",
         .resultado = 1, .campoPadrao = 2, .operadorPadrao = Contendo, .f3 = T::Sempre, .saida = TipoAtendimentoExit},
        {.edit = "DBEdit_LayoutExpedicao", .chave = "ID_LAYOUT_ARQUIVO_EXP_REC", .descricao = nullptr,
         .sqlDescricao = nullptr, .tipo = Tipo::Propria, .mensagem = nullptr, .dialogo = D::Global5,
         .sqlPesquisa = "SELECT id_layout_arquivo_exp_rec \"Código\", descricao \"Descrição\""
                        " FROM TARVO_ven.layout_arquivo_exp_rec WHERE expedicao = 1 AND ativo = 1",
         .resultado = 1, .campoPadrao = 1, .operadorPadrao = Finalizado, .f3 = T::Sempre,
         .saida = LayoutExpedicaoExit},
    };
    return t;
}

// Ignores case, and returns null when no row has that edit; SaidaDoEdit turns that null into an
// exception. The pointer stays valid because the table is static.
const TCampoPesquisa* CampoDoEdit(const char* edit) {
    for (const TCampoPesquisa& c : Campos())
        if (QString::fromLatin1(c.edit).compare(QString::fromLatin1(edit), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

namespace {

// Both the edit and its search button must be enabled. A control that is not a button edit has no
// button to ask, so its own state decides.
bool BotaoHabilitado(F& f, const TCampoPesquisa& c) {
    auto* edit = dynamic_cast<ui::DBButtonEdit*>(&Controle(f, c.edit));
    return Controle(f, c.edit).Enabled() && (!edit || edit->SearchButton()->isEnabled());
}

// A null result tells Pesquisa that nothing was chosen. In the Global5 branch the local query is
// never opened: it serves to bind the client's values, such as the attendance type, before its
// text and parameters are passed on.
db::Value AbreDialogo(F& f, const TCampoPesquisa& c) {
    if (c.dialogo == TDialogo::Global5) {
        auto consulta = Consulta(f, L(c.sqlPesquisa));
        return C_PesquisaGlobal5::F_PesquisaGlobal5->Open(consulta->SQL().Text(), consulta->Params(), c.resultado,
                                                          c.campoPadrao, c.operadorPadrao, C_PesquisaGlobal5::pgWordSearch,
                                                          QString());
    }
    // This dialog is one shared object, so its query is closed before another statement replaces
    // the text of the last search. The preselected column and operator of the row are not used on
    // this path, and the statement bypasses Vincula, which would look for a client column called
    // WordSearch.
    C_PesquisaGlobal::TF_PesquisaGlobal& dialogo = *C_PesquisaGlobal::F_PesquisaGlobal;
    dialogo.Query.Close();
    dialogo.Query.SQL().SetText(L(c.sqlPesquisa));
    dialogo.ResultField = c.resultado;
    dialogo.WordSearch = true;
    return dialogo.Open();
}

}  // namespace

void Pesquisa(F& f, const TCampoPesquisa& c) {
    // Applies to rows marked soComBotao, such as edtRota: the search is then silently skipped
    // while the edit or its button is disabled.
    if (c.soComBotao && !BotaoHabilitado(f, c)) return;
    ConfereAtendimento(f, c);
    Foca(f, c.edit);
    const db::Value escolha = AbreDialogo(f, c);
    // Returns before the row is touched, so closing the dialog without a choice does not put a
    // browsed client into edit.
    if (escolha.IsNull()) return;
    // Has to be read before GaranteEdicao changes the state; it is what later tells whether this
    // search started the editing.
    const bool jaEditava = EmEdicao(f);
    GaranteEdicao(f);
    Campo(f, c.chave).SetValue(escolha);
    // The same exit as for a typed code, so the description and dependent columns follow and a
    // picked value can still be refused. The row is already in edit here, without which the
    // Simples exits would return at once.
    Saida(f, c);
    // Applies to the sales region alone, and only when this search itself moved the row from
    // browsing to editing. The entity's key comes from the detail form's query, not from the
    // client row.
    if (QString::fromLatin1(c.edit) == QLatin1String("dbeRegiaoVenda") && !jaEditava)
        f.HabilitaSituacao(U_Entidade2_Detalhe::F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE"))
                               .AsFloat());
}

void Saida(F& f, const TCampoPesquisa& c) {
    switch (c.tipo) {
        case Tipo::Simples: SaidaSimples(f, c); break;
        case Tipo::Confere: SaidaConfere(f, c); break;
        // Called without a null check, so a table row of this kind has to name its exit function.
        case Tipo::Propria: c.saida(f, c); break;
    }
}

// For exits that must be run from code. An unknown name is a programming error and throws, rather
// than leaving a description out of date unnoticed.
void SaidaDoEdit(F& f, const char* edit) {
    const TCampoPesquisa* c = CampoDoEdit(edit);
    if (!c) throw std::logic_error(std::string("no look-up for ") + edit);
    Saida(f, *c);
}

// The channel tied to the pair of client type and attendance type wins over the type's own. With 8
// for the pair and 5 for the type the result is 8; without a row for the pair it is 5; with
// neither there is no row. The attendance condition stands in the ON clause because in the WHERE
// it would drop types that have no matching pair.
const char* const SQL_CANAL_VENDAS = R"(SELECT /*PRG#4358*/ COALESCE(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS) ID_CANAL_VENDAS,
       CV.DESCRICAO DESCRICAO_CANAL_VENDAS
  FROM TARVO_FIN.TIPO_CLIENTE TP
  LEFT JOIN TARVO_FIN.TIPO_CLIENTE_CANAL IC
    ON IC.SEQUENCIAL_TIPO_CLIENTE = TP.SEQUENCIAL_TIPO_CLIENTE AND IC.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO
  LEFT JOIN TARVO_VEN.CANAL_VENDAS CV ON CV.ID_CANAL_VENDAS = COALESCE(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS)
 WHERE TP.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE
   AND COALESCE(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS) IS NOT NULL)";

void BuscaCanalVendas(F& f) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_BuscaCanalVendas"));
    q.SQL().SetText(L(SQL_CANAL_VENDAS));
    q.ParamByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).SetValue(Campo(f, "CODIGO_TIPO_CLIENTE").Value());
    q.ParamByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).SetAsFloat(Campo(f, "ID_TIPO_ATENDIMENTO").AsFloat());
    q.Open();
    // When nothing is found both columns are cleared, so the channel of an earlier type or
    // attendance does not linger in the row.
    for (const char* coluna : {"ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"}) {
        if (q.IsEmpty()) Campo(f, coluna).Clear();
        else Campo(f, coluna).SetValue(q.FieldByName(L(coluna)).Value());
    }
}

namespace {

// What Liga keeps for the form: the price-table list to read again.
class TEstado : public QObject {
public:
    // A child of the form, so it is destroyed with it. The class has no Q_OBJECT macro, so
    // findChild tells it apart by this object name, which no other direct child of the form may
    // use. The query pointer is merely borrowed and must stay valid as long as the form uses it.
    TEstado(QObject* dono, db::Query* tabelaPreco) : QObject(dono), tabelaPreco(tabelaPreco) {
        setObjectName(QStringLiteral("PesquisasCliente"));
    }
    db::Query* tabelaPreco;
};

// Null before Liga has run, or when Liga was given no list; AtualizaTabelaPrecoTipoCliente then
// skips the rereading.
db::Query* TabelaPreco(F& f) {
    auto* e = f.findChild<TEstado*>(QStringLiteral("PesquisasCliente"), Qt::FindDirectChildrenOnly);
    return e ? e->tabelaPreco : nullptr;
}

}  // namespace

// Closes the price-table list, lets the database procedure rewrite the client's tables and opens
// the list again, so that it shows the new rows instead of those fetched before.
void AtualizaTabelaPrecoTipoCliente(F& f, const db::Value& CodigoCliente, const db::Value& SequencialTipoCliente) {
    db::Query* tabelas = TabelaPreco(f);
    if (tabelas) tabelas->Close();
    db::Query bloco(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // The block commits by itself, so the new price tables remain even if the user later cancels
    // the edit of the client. The COMMIT covers whatever else is pending in the same session as
    // well.
    bloco.SQL().Assign({QStringLiteral("BEGIN"),
                        QStringLiteral("  TARVO_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(:SEQUENCIAL_TIPO_CLIENTE, "
                                       ":CODIGO_CLIENTE);"),
                        QStringLiteral("  COMMIT;"), QStringLiteral("END;")});
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).SetValue(SequencialTipoCliente);
    bloco.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente);
    bloco.ExecSQL();
    if (!tabelas) return;
    // The parameter is optional in the list's statement. Where it exists it is set to the client
    // just updated, before the list opens.
    if (db::Param* p = tabelas->Params().FindParam(QStringLiteral("CODIGO_CLIENTE"))) p->SetValue(CodigoCliente);
    tabelas->Open();
}

namespace {

// Searches by column and not by control name, so a box the form already had for this column is
// found whatever it is called. Callers must allow for null.
ui::DBCheckBox* CaixaEnviaArquivo(F& f) {
    for (auto* caixa : f.findChildren<ui::DBCheckBox*>())
        if (caixa->DataField().compare(u"ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", Qt::CaseInsensitive) == 0) return caixa;
    return nullptr;
}

}  // namespace

// The layout can be entered only while the box for sending the shipping file is ticked; without
// such a box the edit is disabled. The colour is set along with the state so that a locked field
// looks locked.
void HabilitaLayoutExpedicao(F& f) {
    ui::DBCheckBox* caixa = CaixaEnviaArquivo(f);
    const bool habilita = caixa && caixa->Checked();
    ui::Control& edit = Controle(f, "DBEdit_LayoutExpedicao");
    edit.SetEnabled(habilita);
    edit.SetColor(habilita ? kJanela : kFaceBotao);
}

namespace {

// A control of the look-ups and the entry it follows ("" : the end of its
// container).
struct TControle {
    // Never null: ComPesquisas tests its first character, so a control with no predecessor needs
    // the empty string.
    const char* depois;
    ui::ComponentDescription d;
};

constexpr const char* kDS = "dsCliente";

TControle Nome(const char* depois, const char* nome, const char* pai, const char* campo, int largura = 30) {
    return {depois, {.name = nome, .kind = ui::Kind::DBText, .parent = pai, .source = kDS, .field = campo, .width = largura}};
}

TControle Codigo(const char* depois, const char* nome, const char* pai, const char* titulo, const char* campo,
                 bool novaLinha = false) {
    return {depois, {.name = nome, .kind = ui::Kind::DBButtonEdit, .parent = pai, .caption = QString::fromUtf8(titulo),
                     .source = kDS, .field = campo, .width = 8, .newRow = novaLinha}};
}

TControle Botao(const char* depois, const char* nome, const char* pai, const char* titulo) {
    return {depois, {.name = nome, .kind = ui::Kind::Button, .parent = pai, .caption = QString::fromUtf8(titulo)}};
}

// The order matters, because ComPesquisas handles the entries one after the other. A panel comes
// before the controls inside it, and a description before the button that follows it.
// dbtSetorEntrega is first placed beside DBEdit19, and btnCadastroSetorEntrega then finds it
// there. Some predecessors, such as dbtRegiao, are not created here and have to come from the
// form's own table.
const std::vector<TControle>& Controles() {
    static const std::vector<TControle> t = {
        // Dados pessoais: descriptions and the register buttons beside the codes
        Botao("dbtRegiao", "btnCadastroRegiao", "pnlDados", "..."),
        Nome("DBEdit19", "dbtSetorEntrega", "pnlDados", "DESCRICAO_SETOR_ENTREGA"),
        Botao("dbtSetorEntrega", "btnCadastroSetorEntrega", "pnlDados", "..."),
        Nome("dbeJanelaEntrega", "dbtJanelaEntrega", "pnlDados", "DESCRICAO_JANELA_ENTREGA"),
        Botao("dbtJanelaEntrega", "btnCadastroJanelaEntrega", "pnlDados", "..."),
        Botao("dbtSituacao", "btnCadastroSituacao", "pnlDados", "..."),
        Nome("DBEdit20", "dbtTipoCadastro", "PNL_LimiteCredHidden", "DESCRICAO_TIPO_CADASTRO"),
        // Preferências
        Nome("DBETIPOTAB", "dbtTipoTabela", "pnlPreferencias", "DESCRICAO_TIPO_TABELA"),
        Botao("dbtTipoTabela", "btnCadastrarTipoTabela", "pnlPreferencias", "Cadastrar Tipo de Tabela"),
        Nome("dbeTipoFaturamento", "dbtTipoFaturamento", "pnlPreferencias", "DESCRICAO_TIPO_FATURAMENTO"),
        Nome("DBEditFormaAnaliseCredito", "dbtFormaAnaliseCredito", "pnlPreferencias", "DESC_FORMA_ANALISE_CREDITO"),
        Nome("DBEdit_LayoutExpedicao", "dbtLayoutExpedicao", "pnlPreferencias", "DESCRICAO_LAYOUT"),
        {"", {.name = "cbEnviarArquivoExpedicao", .kind = ui::Kind::DBCheckBox, .parent = "pnlMarcas",
              .caption = QString::fromUtf8("Enviar Arquivo Da Expedição por e-mail no Faturamento"), .source = kDS,
              .field = "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", .items = {{{}, QStringLiteral("1")}, {{}, QStringLiteral("0")}}}},
        // Informações Comerciais
        {"", {.name = "pnlInfoComerciais", .kind = ui::Kind::Panel, .parent = "TabInfoComerciais", .fieldColumns = 2}},
        Codigo("", "edtTipoCliente", "pnlInfoComerciais", "Tipo Cliente", "CODIGO_TIPO_CLIENTE"),
        Nome("edtTipoCliente", "dbtTipoCliente", "pnlInfoComerciais", "DESCRICAO_TIPO_CLIENTE"),
        {"", {.name = "dbtDetalheTipoCliente", .kind = ui::Kind::DBText, .parent = "pnlInfoComerciais",
              .caption = "Detalhe", .source = kDS, .field = "DETALHE_TIPO_CLIENTE", .width = 40}},
        {"", {.name = "dbtCanalVendas", .kind = ui::Kind::DBText, .parent = "pnlInfoComerciais",
              .caption = "Canal Vendas", .source = kDS, .field = "DESCRICAO_CANAL_VENDAS", .width = 30}},
        Codigo("", "edtTamanho", "pnlInfoComerciais", "Tamanho", "ID_CLIENTE_TAMANHO"),
        Nome("edtTamanho", "dbtTamanho", "pnlInfoComerciais", "DESCRICAO_CLIENTE_TAMANHO"),
        Codigo("", "edtTipoAtendimento", "pnlInfoComerciais", "Tipo Atendimento", "ID_TIPO_ATENDIMENTO"),
        Nome("edtTipoAtendimento", "dbtTipoAtendimento", "pnlInfoComerciais", "DESCRICAO_TIPO_ATENDIMENTO"),
        Codigo("", "edtMetragem", "pnlInfoComerciais", "Metragem", "ID_CLIENTE_METRAGEM"),
        Nome("edtMetragem", "dbtMetragem", "pnlInfoComerciais", "DESCRICAO_CLIENTE_METRAGEM"),
        Codigo("", "edtFuncionarios", "pnlInfoComerciais", "Funcionários", "ID_CLIENTE_FUNCIONARIOS"),
        Nome("edtFuncionarios", "dbtFuncionarios", "pnlInfoComerciais", "DESCRICAO_CLIENTE_FUNCIONARIO"),
        {"", {.name = "dbcbBandejado", .kind = ui::Kind::DBComboBox, .parent = "pnlInfoComerciais",
              .caption = "Bandejado", .source = kDS, .field = "BANDEJADO", .width = 8,
              .items = {{QStringLiteral("Não"), QStringLiteral("0")},
                        {QStringLiteral("Sim"), QStringLiteral("1")},
                        {QStringLiteral("N/A"), QStringLiteral("2")}},
              .newRow = true}},
        Codigo("", "edtPublico", "pnlInfoComerciais", "Público Vendas", "ID_PUBLICO_VENDAS", true),
        Nome("edtPublico", "dbtPublico", "pnlInfoComerciais", "DESCRICAO_PUBLICO_VENDAS"),
        Codigo("", "edtNivel", "pnlInfoComerciais", "Nível", "ID_CLIENTE_NIVEIS"),
        Nome("edtNivel", "dbtNivel", "pnlInfoComerciais", "NIVEL"),
    };
    return t;
}

bool MesmoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Kinds that hold other controls. ComPesquisas does not hang a description or button beside one of
// these, but gives it an entry of its own.
bool Recipiente(ui::Kind k) {
    using K = ui::Kind;
    return k == K::PageControl || k == K::TabSheet || k == K::GroupBox || k == K::Panel || k == K::Splitter ||
           k == K::DBCtrlGrid;
}

// Whether the entry sits in the container, directly or through containers of the
// table.
bool Dentro(const ui::FormTable& t, const ui::ComponentDescription& d, const QString& container) {
    // Climbs from parent to parent. The name is compared before the parent's entry is looked up,
    // so the container itself need not be in the table. The climb ends at an empty parent or one
    // without an entry, which means the parents must not form a circle.
    for (QString pai = d.parent; !pai.isEmpty();) {
        if (MesmoNome(pai, container)) return true;
        auto acima = std::find_if(t.begin(), t.end(), [&](const ui::ComponentDescription& e) { return MesmoNome(e.name, pai); });
        pai = acima == t.end() ? QString() : acima->parent;
    }
    return false;
}

// The look-ups' words in Portuguese, Spanish and English, under their keys.
struct TTexto {
    // Keys join the control's name and the property. The caption beside an edit belongs to a label
    // named after it with "_Label" added, and the items of a combo box are numbered from 0.
    const char* chave;
    const char16_t* pt;
    const char16_t* es;
    const char16_t* en;
};
constexpr TTexto kTextos[] = {
    {"btnCadastroRegiao.Caption", u"...", u"...", u"..."},
    {"btnCadastroSetorEntrega.Caption", u"...", u"...", u"..."},
    {"btnCadastroJanelaEntrega.Caption", u"...", u"...", u"..."},
    {"btnCadastroSituacao.Caption", u"...", u"...", u"..."},
    {"btnCadastrarTipoTabela.Caption", u"Cadastrar Tipo de Tabela", u"Registrar Tipo de Tabla", u"Register Table Type"},
    {"cbEnviarArquivoExpedicao.Caption", u"Enviar Arquivo Da Expedição por e-mail no Faturamento",
     u"Enviar Archivo de la Expedición por e-mail en la Facturación", u"Send the Shipping File by e-mail on Billing"},
    {"edtTipoCliente_Label.Caption", u"Tipo Cliente", u"Tipo Cliente", u"Client Type"},
    {"dbtDetalheTipoCliente_Label.Caption", u"Detalhe", u"Detalle", u"Detail"},
    {"dbtCanalVendas_Label.Caption", u"Canal Vendas", u"Canal de Ventas", u"Sales Channel"},
    {"edtTamanho_Label.Caption", u"Tamanho", u"Tamaño", u"Size"},
    {"edtTipoAtendimento_Label.Caption", u"Tipo Atendimento", u"Tipo de Atención", u"Attendance Type"},
    {"edtMetragem_Label.Caption", u"Metragem", u"Metraje", u"Floor Area"},
    {"edtFuncionarios_Label.Caption", u"Funcionários", u"Empleados", u"Employees"},
    {"dbcbBandejado_Label.Caption", u"Bandejado", u"En Bandeja", u"Trayed"},
    {"dbcbBandejado.Items.0", u"Não", u"No", u"No"},
    {"dbcbBandejado.Items.1", u"Sim", u"Sí", u"Yes"},
    {"dbcbBandejado.Items.2", u"N/A", u"N/A", u"N/A"},
    {"edtPublico_Label.Caption", u"Público Vendas", u"Público de Ventas", u"Sales Public"},
    {"edtNivel_Label.Caption", u"Nível", u"Nivel", u"Level"},
};

// These buttons are part of the control table, but Liga hides them and gives them no action.
const char* const kRegistros[] = {"btnCadastroRegiao", "btnCadastroSituacao", "btnCadastroSetorEntrega",
                                  "btnCadastroJanelaEntrega"};

void CadastrarTipoTabela(F& f) {
    auto* tela = new U_Tipo_Tabela::TF_Tipo_Tabela(&f);
    // Frees the window when the function is left, also when ShowModal throws. Otherwise it would
    // live on as a child of the client form, one more for each click.
    struct Libera {
        U_Tipo_Tabela::TF_Tipo_Tabela* t;
        ~Libera() { t->Free(); }
    } libera{tela};
    tela->ShowModal();
}

}  // namespace

ui::FormTable ComPesquisas(F& f, const ui::FormTable& tabela) {
    // Texts are registered only if the form directly owns a translation object; without one the
    // captions written in the control table stand.
    if (auto* traducao = f.findChild<ui::Translation*>(QString(), Qt::FindDirectChildrenOnly))
        for (const TTexto& x : kTextos)
            traducao->SetText(QString::fromLatin1(x.chave),
                              {QString::fromUtf16(x.pt), QString::fromUtf16(x.es), QString::fromUtf16(x.en)});
    // Works on a copy, so the caller's table stays as it was and the completed one is the return
    // value.
    ui::FormTable t = tabela;
    // The entry that holds a control of that name, itself or as a part beside it.
    const auto dono = [&](const QString& nome) {
        return std::find_if(t.begin(), t.end(), [&](const ui::ComponentDescription& e) {
            return MesmoNome(e.name, nome) || std::any_of(e.beside.begin(), e.beside.end(), [&](const auto& p) {
                       return MesmoNome(p.name, nome);
                   });
        });
    };
    for (const TControle& c : Controles()) {
        // A control the form already defines, as an entry or as a part beside one, keeps its own
        // definition and place; the one listed here is then ignored.
        if (dono(c.d.name) != t.end()) continue;
        // A description or button after a code of its container stands on the
        // code's line.
        if (*c.depois) {
            auto codigo = dono(QString::fromLatin1(c.depois));
            // Joining the line requires the same container. The predecessor may itself be a part:
            // its host entry is what was found, so a button after a description ends up on the
            // line of the code edit.
            if (codigo != t.end() && MesmoNome(codigo->parent, c.d.parent) && !Recipiente(codigo->kind)) {
                ui::ComponentDescription parte = c.d;
                // The part is placed by its host entry, so it carries no container name of its
                // own.
                parte.parent.clear();
                codigo->beside.push_back(parte);
                continue;
            }
        }
        auto depois = t.end();
        if (*c.depois) {
            depois = std::find_if(t.begin(), t.end(), [&](const ui::ComponentDescription& e) {
                return MesmoNome(e.name, QString::fromLatin1(c.depois));
            });
            if (depois != t.end()) ++depois;
        }
        // Reached without a predecessor, when it has no entry of its own, or when it is the last
        // entry. The control then goes after the last entry of its container. In a table of panel
        // A, an edit in A and panel B, a new control for A lands between the edit and B. If the
        // container is not found it goes to the end.
        if (!*c.depois || depois == t.end()) {
            depois = t.end();
            for (auto i = t.begin(); i != t.end(); ++i)
                if (MesmoNome(i->name, c.d.parent) || Dentro(t, *i, c.d.parent)) depois = i + 1;
        }
        // Inserting invalidates iterators into the vector, which is why each pass of the loop
        // searches for its positions afresh.
        t.insert(depois, c.d);
    }
    return t;
}

void Liga(F& f, db::Query* tabelaPreco) {
    // A later call just replaces the stored list, so the form does not gather a second state
    // object under the same name.
    if (auto* e = f.findChild<TEstado*>(QStringLiteral("PesquisasCliente"), Qt::FindDirectChildrenOnly))
        e->tabelaPreco = tabelaPreco;
    else
        new TEstado(&f, tabelaPreco);
    for (const TCampoPesquisa& c : Campos()) {
        // The cast is to a reference, so a control of another kind throws here instead of staying
        // silently without handlers.
        auto& edit = dynamic_cast<ui::DBButtonEdit&>(Controle(f, c.edit));
        // The handlers keep references to the form and to the table row. The row lives in a static
        // table; the form must outlive the handlers.
        edit.OnExit = [&f, &c](QObject*) { Saida(f, c); };
        edit.OnButtonClick = [&f, &c](QObject*) { Pesquisa(f, c); };
        // The edit's F3 presses its button; a row searched only with the button
        // enabled takes the key away while the button is disabled.
        if (c.f3 == TTeclaF3::ComBotaoHabilitado)
            edit.OnKeyDown = [&f, &c](QObject*, int& key, Qt::KeyboardModifiers) {
                // Setting the key to 0 consumes it, so F3 cannot open the search while the button
                // is disabled. Other keys pass through untouched.
                if (key == Qt::Key_F3 && !BotaoHabilitado(f, c)) key = 0;
            };
    }
    for (const char* nome : kRegistros) Controle(f, nome).SetVisible(false);
    Controle(f, "btnCadastrarTipoTabela").OnClick = [&f](QObject*) { CadastrarTipoTabela(f); };
    if (ui::DBCheckBox* caixa = CaixaEnviaArquivo(f)) {
        // The handler the box already had is kept and called first, so the layout edit is adjusted
        // after the earlier action has run.
        ui::NotifyEvent anterior = caixa->OnClick;
        caixa->OnClick = [&f, anterior](QObject* s) {
            if (anterior) anterior(s);
            HabilitaLayoutExpedicao(f);
        };
    }
}

// Brings the layout edit in line with the box without a click, since the click handler alone would
// not cover the state the box has when the form appears.
void Mostra(F& f) { HabilitaLayoutExpedicao(f); }

}  // namespace U_Entidade2_Cliente_Pesquisas
