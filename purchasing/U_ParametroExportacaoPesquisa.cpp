/*
 * Runs the coded fields of the export-parameter form from a single table whose entries tie an
 * edit, its button and a row column to a search, an exit lookup and, for some, a special choice. A
 * button click or F3 passes through BotaoClick, which builds the query from the current row, opens
 * the search window, stores the value picked and normally ends in EditExit; leaving an edit enters
 * at EditExit directly. The exits read the code, look it up and write descriptions and internal
 * keys back to the same row. A refused code ends in an abort, so whatever must be cleared is
 * cleared before the refusal. The commitment and cost-object entries also depend on the form's
 * plano_contas_unificado, which must be read before they run.
 */
#include "purchasing/U_ParametroExportacaoPesquisa.h"

#include <QLineEdit>
#include <QTextCursor>
#include <stdexcept>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_ParametroExportacaoBanco.h"

namespace U_ParametroExportacaoPesquisa {

namespace {

namespace Banco = U_ParametroExportacaoBanco;
using F = TF_ParametroExportacaoDetalhe;
using Tipo = ui::MsgDlgType;

// The literals here carry accented Portuguese text, so they are decoded explicitly as UTF-8. The
// result is a copy, which lets callers pass the bytes of a temporary.
QString L(const char* s) { return QString::fromUtf8(s); }

const char* const kNaoEncontrado = "Código não encontrado, por favor verifique!";

// A name that is not on the form and a component that is not a ui::Control both end in the same
// logic_error, because the cast of a null pointer is null too. Callers can therefore use the
// reference without a test; a misspelt name in the table shows up the first time that entry is
// used.
ui::Control& Controle(F& f, const char* nome) {
    auto* c = dynamic_cast<ui::Control*>(f.FindComponent(L(nome)));
    if (!c) throw std::logic_error(std::string("the form has no control ") + nome);
    return *c;
}

// What the user typed in the edit.
QString Texto(F& f, const TCampoCodificado& c) {
    // A control that is not a line edit gives an empty text, which the exits then handle exactly
    // as an edit left empty.
    auto* e = qobject_cast<QLineEdit*>(Controle(f, c.edit).Widget());
    return e ? e->text() : QString();
}

// A typed text read as a number; anything else is the conversion error the
// user sees.
db::Value Numero(const QString& texto) {
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    if (!ok) throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(texto).toStdString());
    return db::Value(n);
}

// An unknown code: its message, the user kept in the edit, the pending action
// (leaving the edit, the save, the button) stopped.
[[noreturn]] void Recusa(F& f, const TCampoCodificado& c, const char* mensagem, Tipo tipo) {
    // The message comes first and the focus second, and focus is only requested when the edit does
    // not already hold it and can take it. Control never comes back from here: callers clear their
    // fields beforehand and rely on the lines after the call running only for an accepted code.
    ui::MessageDlg(L(mensagem), tipo, ui::mbOK);
    ui::Control& edit = Controle(f, c.edit);
    if (f.ActiveControl() != edit.Widget() && edit.CanFocus()) edit.SetFocus();
    SilentAbort();
}

// Empties columns of the row, not the controls. It has to run before Recusa, which does not
// return.
void Limpa(F& f, std::initializer_list<const char*> campos) {
    for (const char* c : campos) f.Campo(c).Clear();
}

// ---------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------

using TMonta = std::function<TConsulta(F&)>;

// The SQL is copied into the closure when the table is built. That copy matters because several
// entries pass constData() of a concatenated QByteArray that dies at the end of the expression.
TMonta Lista(const char* sql) {
    return [texto = L(sql)](F&) { return TConsulta{texto, {}}; };
}

// A search limited by values of the row, each bound under its column's name.
TMonta ListaDaLinha(const char* sql, std::initializer_list<const char*> colunas) {
    // The vector replaces the initializer list, whose own storage would not outlive the call, but
    // it still holds bare pointers, so the column names must be string literals. Values are read
    // when the search opens, not when the table is built: the partner search, for instance, binds
    // whatever INTEGRACAO_API_OSGT the row holds at that click.
    return [texto = L(sql), nomes = std::vector<const char*>(colunas)](F& f) {
        TConsulta c{texto, {}};
        for (const char* n : nomes) c.parametros.Add(L(n), f.Campo(n).Value());
        return c;
    };
}

// The fragment is written for the alias CC. Each query that embeds it must name CONTA_CONTABIL
// that way and bind codigo_empresa, as the three users here do.
QString ContaDaEmpresa() { return Banco::ContaDaEmpresa(QStringLiteral("CC")); }

// Both branches bind the same codigo_empresa and keep the same filters on group type, active flag
// and financial type; they differ in how a commitment is tied to the company. With a unified chart
// its code must be the number of an account without children, otherwise it must have a row in
// EMPENHO_CONTA for the company.
TConsulta Empenhos(F& f) {
    TConsulta c;
    c.parametros.Add(QStringLiteral("codigo_empresa"), f.Campo("CODIGO_EMPRESA").Value());
    // Any non-zero setting takes the chart branch. The other branch needs DISTINCT because a
    // commitment may have several EMPENHO_CONTA rows in one company and would be listed once for
    // each.
    if (f.plano_contas_unificado != 0)
        c.sql = L("/*PRG# 7307*/ SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                  " FROM TARVO_GER.EMPENHO E, TARVO_GER.GRUPO_EMPENHO G"
                  " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D','I')"
                  " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                  " AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM TARVO_FIS.CONTA_CONTABIL CC WHERE ") +
                ContaDaEmpresa() + L(" AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)");
    else
        c.sql = L("/*PRG# 7307*/ SELECT DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código\""
                  " FROM TARVO_GER.EMPENHO_CONTA E, TARVO_GER.EMPENHO P, TARVO_GER.GRUPO_EMPENHO G"
                  " WHERE P.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO"
                  " AND G.TIPO IN ('D','I') AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1"
                  " AND E.CODIGO_EMPRESA = :codigo_empresa");
    return c;
}

// Under a unified chart the account behind the commitment decides: an account
// that apportions to two or more cost objects offers only those.
TConsulta ObjetosCusto(F& f) {
    TConsulta c;
    if (f.plano_contas_unificado != 0) {
        // This call must stay ahead of the reads of Q_ContaContabil below, which expect the
        // account of the row's current commitment. It can also change the form, since it may force
        // or lock the cost object before the search window opens.
        f.verifica_conta_contabil(f.Campo("CODIGO_EMPENHO").AsFloat());
        c.sql = L("/*PRG# 7307*/ SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
                  " FROM TARVO_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
        db::Query& conta = *f.Q_ContaContabil;
        // The count decides the filter. With 3 cost objects on the account the list is cut down to
        // those 3; with 0 or 1 the condition is not added and the active cost objects are all
        // offered.
        if (f.plano_contas_unificado == 1 && conta.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1) {
            c.sql += L(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO"
                       " FROM TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :conta)");
            c.parametros.Add(QStringLiteral("conta"), conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
        }
        return c;
    }
    // Without a unified chart the pair of commitment and company selects the cost objects.
    // DISTINCT is needed because the same object can be reached through more than one
    // EMPENHO_CONTA row.
    c.sql = L("/*PRG# 7307*/ SELECT DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
              " FROM TARVO_GER.OBJETO_CUSTO O, TARVO_GER.EMPENHO_CONTA EC"
              " WHERE O.ATIVO = 1 AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
              " AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    c.parametros.Add(QStringLiteral("CODIGO_EMPENHO"), f.Campo("CODIGO_EMPENHO").Value());
    c.parametros.Add(QStringLiteral("CODIGO_EMPRESA"), f.Campo("CODIGO_EMPRESA").Value());
    return c;
}

// The company typed in the company edit, as a number; a text that is not a
// whole number names no company.
db::Value EmpresaDigitada(F& f) {
    // The edit's text is used here instead of the row's column. "12" gives 12, whereas an empty
    // text or "12,5" gives Null; ok also stays false when the control is not a line edit, so that
    // case gives Null too.
    auto* e = qobject_cast<QLineEdit*>(Controle(f, "DBEdit1").Widget());
    bool ok = false;
    const qlonglong n = e ? e->text().trimmed().toLongLong(&ok) : 0;
    return ok ? db::Value(std::int64_t(n)) : db::Value();
}

// The price tables of the typed company only, when its sales parameters keep
// them per company. Without a company nothing is listed or found.
bool TabelaPorEmpresa(F& f, const db::Value& empresa) {
    // Answering true for a Null company is what makes the search and the exit come up empty: both
    // then add CODIGO_EMPRESA = :empresa with a Null value, and in SQL a comparison with Null
    // matches no row. Answering false would list the price tables of every company.
    if (empresa.IsNull()) return true;
    db::Query& q = *f.Q_Parametro;
    // The query is closed before its parameter changes and opened again, so the setting read
    // belongs to this company and not to the one asked about before. The answer is copied to a
    // local before the final Close because the field cannot be read afterwards.
    q.Close();
    q.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
    q.Open();
    const bool porEmpresa = q.FieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).AsInteger() == 1;
    q.Close();
    return porEmpresa;
}

TConsulta TabelasPreco(F& f) {
    TConsulta c{L("/*PRG# 7307*/ SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Tabela\" FROM TARVO_VEN.TABELA_PRECO T"),
                {}};
    // The company is read once and serves both the decision and the parameter. If company 5 keeps
    // its own tables the query gains WHERE T.CODIGO_EMPRESA = 5; if it does not, the statement
    // runs without a condition.
    const db::Value empresa = EmpresaDigitada(f);
    if (TabelaPorEmpresa(f, empresa)) {
        c.sql += L(" WHERE T.CODIGO_EMPRESA = :empresa");
        c.parametros.Add(QStringLiteral("empresa"), empresa);
    }
    return c;
}

// Lists the accounts of the head company, not of the row's own company. ProvisaoContaExit resolves
// the typed number under the same head company, so the two must change together or a number picked
// here would be refused there.
TConsulta ContasDaMatriz(F& f) {
    TConsulta c{L("SELECT CONTA \"Conta Contábil\", DESCRICAO \"Descrição\", CLASSIFICACAO \"Classificação\""
                  " FROM TARVO_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = :matriz"),
                {}};
    c.parametros.Add(QStringLiteral("matriz"), U_TARVO::EmpresaMatriz(f.Campo("CODIGO_EMPRESA").AsFloat()));
    return c;
}

// Offers only accounts for which POSSUI_FILHOS is 0, within the accounts that the shared company
// condition lets through. The returned value is the account number, the first column.
TConsulta ContasVariacao(F& f) {
    TConsulta c{L("SELECT CC.CONTA \"Conta Contábil\", CC.DESCRICAO \"  Descrição\" FROM TARVO_FIS.CONTA_CONTABIL CC"
                  " WHERE ") +
                    ContaDaEmpresa() + L(" AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                {}};
    c.parametros.Add(QStringLiteral("codigo_empresa"), f.Campo("CODIGO_EMPRESA").Value());
    return c;
}

// Turns the fixed list of marks into a query so that the ordinary search window can show it: eight
// marks become eight one-row selects on DUAL joined by seven UNION ALL. The texts go between
// single quotes without escaping, so neither a mark nor its meaning may contain an apostrophe.
TConsulta Marcas(F&) {
    QStringList linhas;
    for (const TMarca& m : MarcasObservacao())
        linhas << QStringLiteral("SELECT '%1' \"Campo\", '%2' \"Significado\" FROM DUAL").arg(L(m.marca), L(m.significado));
    return {linhas.join(QStringLiteral(" UNION ALL ")), {}};
}

// Ends in an open WHERE, so it is not a statement until a condition is appended; TiposBaixa
// supplies it.
const char* const kTiposBaixa = "SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.TIPO_BAIXA WHERE ";
// Already has its WHERE, so additions must start with a space and then AND or ORDER BY. The EXISTS
// keeps the histories whose movement kind is of type C, and kCondicaoHistorico repeats that test
// for the exits.
const char* const kHistoricosCredito =
    "SELECT H.CODIGO_HISTORICO_BANCARIO \"Código\", H.DESCRICAO \"Descrição\" FROM TARVO_FIN.HISTORICO_BANCARIO H"
    " WHERE EXISTS (SELECT 1 FROM TARVO_FIN.ESPECIE_MOVIMENTO ESP"
    " WHERE ESP.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO AND ESP.TIPO = 'C')";

// The joined bytes are a temporary that lives until the end of this statement, which is long
// enough because Lista takes its copy immediately.
TMonta TiposBaixa(const char* condicao) { return Lista((QByteArray(kTiposBaixa) + condicao).constData()); }

// ---------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------

// destino := coluna of the table's row with the code (Null when none), no message.
// soPreenchido: an empty code leaves the description as it is.
TSaida Descricao(const char* destino, const char* tabela, const char* coluna, const char* chave,
                 const char* condicao = "", bool soPreenchido = false) {
    // The closure copies the pointers, not the texts, so the arguments must be literals. The
    // description is overwritten on each run, which means an unknown code wipes the previous
    // description instead of leaving one that belongs to another code.
    return [=](F& f, const TCampoCodificado& c) {
        const db::Value codigo = f.Campo(c.campo).Value();
        // Used by the order category and the collection kind, whose description survives when the
        // code is emptied.
        if (soPreenchido && codigo.IsNull()) return;
        f.Campo(destino).SetValue(U_TARVO::BuscaCampo(L(tabela), L(coluna), L(chave), codigo, L(condicao)));
    };
}

// Several columns of the row found by the code (all Null when none).
void Preenche(F& f, const QStringList& sql, const db::Params& parametros,
              std::initializer_list<std::pair<const char*, const char*>> destinos) {
    // The columns come from a single query, so the key and the description stored together belong
    // to the same row. When nothing is found each destination is set to Null, which removes the
    // values of the previous code; when several rows match, the first one counts.
    auto q = Banco::Abre(sql, parametros);
    for (const auto& [coluna, destino] : destinos)
        f.Campo(destino).SetValue(q->IsEmpty() ? db::Value() : q->FieldByName(L(coluna)).Value());
}

// An empty commitment changes nothing, neither the description nor the cost object. Otherwise the
// description is refreshed without any message for an unknown code.
void EmpenhoExit(F& f, const TCampoCodificado& c) {
    const db::Value empenho = f.Campo(c.campo).Value();
    if (empenho.IsNull()) return;
    f.Campo("DESCRICAO_EMPENHO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_GER.empenho"), QStringLiteral("descricao"),
                                      QStringLiteral("codigo_empenho"), empenho));
    // Only the value 1 brings in the account behind the commitment, and with it the forcing or
    // locking of the cost object. It runs after the description is written and works on the code
    // just read from the row.
    if (f.plano_contas_unificado == 1) f.verifica_conta_contabil(empenho.AsFloat());
}

// Resolves the typed number to the table's internal key and its description. The company condition
// comes from the same two helpers as in TabelasPreco, so a number offered by the search is also
// found here. An empty number leaves both columns as they are; an unknown one sets them to Null
// without a message.
void TabelaPrecoExit(F& f, const TCampoCodificado& c) {
    const db::Value numero = f.Campo(c.campo).Value();
    if (numero.IsNull()) return;
    QStringList sql{QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO FROM TARVO_VEN.TABELA_PRECO"),
                    QStringLiteral(" WHERE NUMERO_TABELA = :numero")};
    db::Params p;
    p.Add(QStringLiteral("numero"), numero);
    const db::Value empresa = EmpresaDigitada(f);
    if (TabelaPorEmpresa(f, empresa)) {
        sql << QStringLiteral("   AND CODIGO_EMPRESA = :empresa");
        p.Add(QStringLiteral("empresa"), empresa);
    }
    Preenche(f, sql, p, {{"SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO"}, {"DESCRICAO", "DESCRICAO_TABELA_PRECO"}});
}

// Stores the key of the payment condition next to its description, both from one row. An unknown
// code sets the two to Null in silence, while an empty code leaves them untouched.
void CondicaoPagamentoExit(F& f, const TCampoCodificado& c) {
    const db::Value codigo = f.Campo(c.campo).Value();
    if (codigo.IsNull()) return;
    db::Params p;
    p.Add(QStringLiteral("codigo"), codigo);
    Preenche(f,
             {QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM TARVO_VEN.CONDICAO_PAGAMENTO"),
              QStringLiteral(" WHERE CODIGO_CONDICAO_PAGAMENTO = :codigo")},
             p, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"}, {"DESCRICAO", "DESCRICAO_CONDICAO_PAGAMENTO"}});
}

// The row holds the account twice: CONTA_PROVISAO is the number the user types and
// CONTA_CONTABIL_PROVISAO is the key that goes with it. An empty number clears the key and the
// description; a valid one is resolved under the head company and writes both.
void ProvisaoContaExit(F& f, const TCampoCodificado& c) {
    const db::Value numero = f.Campo(c.campo).Value();
    if (numero.IsNull()) {
        Limpa(f, {"CONTA_CONTABIL_PROVISAO", "DESC_CC_PROVISAO"});
        return;
    }
    const double matriz = U_TARVO::EmpresaMatriz(f.Campo("CODIGO_EMPRESA").AsFloat());
    const db::Value descricao = f.RetornaCC(numero.AsFloat(), matriz, QStringLiteral("D"));
    if (descricao.IsNull()) {
        // The typed number is cleared together with the description before the refusal, so the
        // user returns to an empty edit.
        Limpa(f, {"DESC_CC_PROVISAO", "CONTA_PROVISAO"});
        Recusa(f, c, "Conta Contábil não localizada. Por favor, verifique!", Tipo::Error);
    }
    const db::Value conta = f.RetornaCC(numero.AsFloat(), matriz, QStringLiteral("C"));
    // Recusa does not return, so the key written below is never Null. Both lookups are finished
    // before the first write, and the row therefore never gets a key without its description.
    if (conta.IsNull()) Recusa(f, c, "Conta Contábil não encontrada. Por favor, verifique!", Tipo::Error);
    f.Campo("CONTA_CONTABIL_PROVISAO").SetValue(conta);
    f.Campo("DESC_CC_PROVISAO").SetValue(descricao);
}

// Translates the history code that users type into the ID_HISTORICO stored beside it. The exit and
// the button's choice share it so that both store the same identifier.
db::Value IdHistorico(const db::Value& codigo) {
    return U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                               QStringLiteral("CODIGO_HISTORICO"), codigo);
}

// Follows the provision account: the typed code and the stored identifier are separate columns, an
// empty code clears the identifier and the description, and the description lookup doubles as the
// test that the code exists.
void ProvisaoHistoricoExit(F& f, const TCampoCodificado& c) {
    const db::Value codigo = f.Campo(c.campo).Value();
    if (codigo.IsNull()) {
        Limpa(f, {"HISTORICO_PROVISAO", "DESC_HISTORICO_PROVISAO"});
        return;
    }
    const db::Value descricao = U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("CODIGO_HISTORICO"), codigo);
    if (descricao.IsNull()) {
        Limpa(f, {"DESC_HISTORICO_PROVISAO", "COD_HISTORICO_PROVISAO"});
        Recusa(f, c, "Histórico não encontrado. Por favor, verifique!", Tipo::Error);
    }
    f.Campo("HISTORICO_PROVISAO").SetValue(IdHistorico(codigo));
    f.Campo("DESC_HISTORICO_PROVISAO").SetValue(descricao);
}

// A name shown by a text control of its own (not kept in the row): an empty
// edit empties it; an unknown code warns and keeps the user in the edit.
// vazioLimpa: an empty edit empties the text (else it is left alone).
TSaida NomeNoTexto(const char* texto, const char* tabela, const char* coluna, const char* chave, const char* condicao,
                   const char* mensagem, bool vazioLimpa) {
    return [=](F& f, const TCampoCodificado& c) {
        // The cast is to a reference, so a control of that name that is not a label throws instead
        // of being skipped.
        auto& rotulo = dynamic_cast<ui::Label&>(Controle(f, texto));
        // Emptiness is judged by the edit's text, but the lookup below uses the row's column. With
        // vazioLimpa false, as for the API and the partner resource, an emptied edit keeps the
        // name shown before.
        if (Texto(f, c).isEmpty()) {
            if (vazioLimpa) rotulo.SetCaption(QString());
            return;
        }
        const db::Value nome = U_TARVO::BuscaCampo(L(tabela), L(coluna), L(chave), f.Campo(c.campo).Value(), L(condicao));
        if (nome.IsNull()) {
            // The caption goes before the refusal because nothing after Recusa runs; otherwise the
            // name of the previous code would stay beside the unknown one.
            rotulo.SetCaption(QString());
            Recusa(f, c, mensagem, Tipo::Warning);
        }
        rotulo.SetCaption(nome.AsString());
    };
}

// The credit-release histories: the edit's text as a number; the save checks the code.
TSaida HistoricoLiberacao(const char* destino) {
    return [=](F& f, const TCampoCodificado& c) {
        const QString texto = Texto(f, c);
        // Blank text is caught here since Numero would throw on it. From there on, text that is
        // not a number throws, while a number with no history behind it just sets the description
        // to Null and lets the user move on.
        if (texto.trimmed().isEmpty()) {
            f.Campo(destino).Clear();
            return;
        }
        f.Campo(destino).SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.historico_bancario"),
                                                      QStringLiteral("descricao"),
                                                      QStringLiteral("codigo_historico_bancario"), Numero(texto)));
    };
}

// The kind is typed as a text code, but ESPECIE_TITULO_PAGAR stores its sequential key. The key
// lookup is the existence test; the description is fetched only afterwards, by the same code.
void EspecieTituloPagarExit(F& f, const TCampoCodificado& c) {
    const QString codigo = Texto(f, c).trimmed();
    if (codigo.isEmpty()) {
        Limpa(f, {"ESPECIE_TITULO_PAGAR", "DESC_ESP_PAGAR"});
        return;
    }
    const db::Value especie = U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.ESPECIE_TITULO"),
                                                  QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                  QStringLiteral("CODIGO_ESPECIE"), db::Value(codigo));
    if (especie.IsNull()) {
        // Key and description are dropped while the typed code stays in its edit for correction.
        // The save then cannot pair the unknown code with the key of the previous kind.
        Limpa(f, {"ESPECIE_TITULO_PAGAR", "DESC_ESP_PAGAR"});
        Recusa(f, c, kNaoEncontrado, Tipo::Error);
    }
    f.Campo("ESPECIE_TITULO_PAGAR").SetValue(especie);
    f.Campo("DESC_ESP_PAGAR")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_ESPECIE"), db::Value(codigo)));
}

// The exchange-variation accounts only warn: the number stays and the save
// stores a null account for it. An empty edit only clears the description.
TSaida ContaVariacao(const char* destino) {
    return [=](F& f, const TCampoCodificado& c) {
        const db::Value numero = f.Campo(c.campo).Value();
        if (numero.IsNull()) {
            f.Campo(destino).Clear();
            return;
        }
        db::Params p;
        p.Add(QStringLiteral("conta"), numero);
        p.Add(QStringLiteral("codigo_empresa"), f.Campo("CODIGO_EMPRESA").Value());
        // The account must match both the typed number and the company condition, so a number that
        // exists only outside that condition counts as not registered.
        auto q = Banco::Abre({QStringLiteral("SELECT CC.DESCRICAO FROM TARVO_FIS.CONTA_CONTABIL CC"),
                              QStringLiteral(" WHERE CC.CONTA = :conta AND ") + ContaDaEmpresa()},
                             p);
        const db::Value descricao = q->IsEmpty() ? db::Value() : q->FieldByName(QStringLiteral("DESCRICAO")).Value();
        f.Campo(destino).SetValue(descricao);
        // The description is already written when the warning appears and there is no abort, so
        // the user may leave the edit. An account whose description is Null gets the same warning
        // as a missing one.
        if (descricao.IsNull()) ui::MessageDlg(L("Conta não cadastrada para esta empresa!"), Tipo::Warning, ui::mbOK);
    };
}

// The payment-order settlement types: an unknown one is refused and cleared.
TSaida TipoBaixaOrdemPagamento(const char* destino, const char* condicao) {
    return [=](F& f, const TCampoCodificado& c) {
        if (Texto(f, c).trimmed().isEmpty()) {
            Limpa(f, {c.campo, destino});
            return;
        }
        // The condition mirrors the one in the entry's search, so a settlement type that exists
        // but is of the wrong kind is refused like an unknown one. For advances, for example, a
        // type N is turned down although the invoice balance accepts it.
        const db::Value descricao =
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.tipo_baixa"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_tipo_baixa"), f.Campo(c.campo).Value(), L(condicao));
        if (descricao.IsNull()) {
            // The code column is cleared along with the description, so after the refusal the row
            // holds no settlement type at all.
            Limpa(f, {c.campo, destino});
            Recusa(f, c, kNaoEncontrado, Tipo::Error);
        }
        f.Campo(destino).SetValue(descricao);
    };
}

// The payment-order histories bring their movement kind with them.
TSaida HistoricoOrdemPagamento(const char* destino, const char* especie, const QString& condicao) {
    return [=](F& f, const TCampoCodificado& c) {
        const QString texto = Texto(f, c);
        if (texto.trimmed().isEmpty()) {
            f.Campo(especie).Clear();
            return;
        }
        const db::Value codigo = Numero(texto);
        // The table name carries the alias h because the condition passed in refers to
        // H.CODIGO_ESPECIE_MOVIMENTO; without it the lookup would not parse.
        const db::Value descricao =
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.historico_bancario h"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_historico_bancario"), codigo, condicao);
        if (descricao.IsNull()) {
            Limpa(f, {c.campo, especie});
            Recusa(f, c, kNaoEncontrado, Tipo::Error);
        }
        f.Campo(destino).SetValue(descricao);
        // The movement kind is taken from the history itself and not typed. This second lookup
        // needs no condition, since the code has already passed the filtered one.
        f.Campo(especie).SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.HISTORICO_BANCARIO"),
                                                      QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                                                      QStringLiteral("CODIGO_HISTORICO_BANCARIO"), codigo));
    };
}

// Purely a check: it looks the code up against itself among the kinds of type C and writes nothing
// when it is found. An unknown kind is left in the edit with a warning, and an empty edit clears
// the column.
void EspecieOrdemPagamentoExit(F& f, const TCampoCodificado& c) {
    const QString texto = Texto(f, c);
    if (texto.isEmpty()) {
        f.Campo(c.campo).Clear();
        return;
    }
    if (U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.ESPECIE_MOVIMENTO"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                            QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), db::Value(texto), QStringLiteral("TIPO = 'C'"))
            .IsNull())
        Recusa(f, c, kNaoEncontrado, Tipo::Warning);
}

// ---------------------------------------------------------------------------
// Choices that do more than write the code
// ---------------------------------------------------------------------------

void EscolheContaProvisao(F& f, const TCampoCodificado& c, const db::Value& numero) {
    // The key is looked up before anything is written, so a number without an account aborts with
    // the row unchanged. Afterwards the number is stored and EditExit runs the normal exit, which
    // adds the description.
    const db::Value conta = f.RetornaCC(numero.AsFloat(), U_TARVO::EmpresaMatriz(f.Campo("CODIGO_EMPRESA").AsFloat()),
                                        QStringLiteral("C"));
    if (conta.IsNull()) {
        ui::MessageDlg(L("Conta Contábil não encontrada. Por favor, verifique!"), Tipo::Error, ui::mbOK);
        SilentAbort();
    }
    f.Campo("CONTA_CONTABIL_PROVISAO").SetValue(conta);
    f.Campo(c.campo).SetValue(numero);
    EditExit(f, c);
}

// The code has to be in the row before EditExit, because the exit reads it from there. That exit
// fills the description and sets the same identifier again.
void EscolheHistoricoProvisao(F& f, const TCampoCodificado& c, const db::Value& codigo) {
    f.Campo(c.campo).SetValue(codigo);
    f.Campo("HISTORICO_PROVISAO").SetValue(IdHistorico(codigo));
    EditExit(f, c);
}

// Stores the key for the chosen code and then the code itself; the exit that follows confirms the
// kind and brings its description.
void EscolheEspecieTituloPagar(F& f, const TCampoCodificado& c, const db::Value& codigo) {
    f.Campo("ESPECIE_TITULO_PAGAR")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.ESPECIE_TITULO"),
                                      QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                      codigo));
    f.Campo(c.campo).SetValue(codigo);
    EditExit(f, c);
}

// The mark replaces the memo's selection at the caret.
void EscolheMarca(F& f, const TCampoCodificado& c, const db::Value& marca) {
    // The cursor is a copy, but inserting through it changes the memo's document at once. Setting
    // it back moves the visible caret to just after the mark, so a second mark lands behind the
    // first.
    auto* memo = qobject_cast<QPlainTextEdit*>(Controle(f, c.edit).Widget());
    QTextCursor cursor = memo->textCursor();
    cursor.insertText(marca.AsString());
    memo->setTextCursor(cursor);
}

// The kinds come from the histories: their (disabled) buttons write without the exit.
void EscolheSemSaida(F& f, const TCampoCodificado& c, const db::Value& valor) { f.Campo(c.campo).SetValue(valor); }

const char* const kEspeciesCredito =
    "SELECT CODIGO_ESPECIE_MOVIMENTO \"Código Espécie\" FROM TARVO_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'C'";
// The auto-text exits repeat the ID_PROCESSO_NOTIFICACAO = 4 filter in their own condition. If
// only one side changed, a text picked from the list would be refused on the way out.
const char* const kAutoTextos =
    "SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\" FROM TARVO.AUTO_TEXTO"
    " WHERE ID_PROCESSO_NOTIFICACAO = 4 ORDER BY ID_AUTO_TEXTO";
const char* const kHistoricosBancarios =
    "SELECT CODIGO_HISTORICO_BANCARIO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.HISTORICO_BANCARIO"
    " ORDER BY CODIGO_HISTORICO_BANCARIO";
// The spaces at both ends are part of the value: the advance entry appends a further AND directly
// to it. It only works in a query that gives HISTORICO_BANCARIO the alias H.
const char* const kCondicaoHistorico =
    " EXISTS (SELECT 1 FROM TARVO_FIN.ESPECIE_MOVIMENTO ESP WHERE ESP.CODIGO_ESPECIE_MOVIMENTO = "
    "H.CODIGO_ESPECIE_MOVIMENTO AND ESP.TIPO = 'C') ";

// EditKeyDown applies these three: the first needs the entry's button to be enabled, the second
// opens the search even if it is disabled, and the third ignores the key.
constexpr auto Habilitado = TeclaF3::ComBotaoHabilitado;
constexpr auto Sempre = TeclaF3::Sempre;
constexpr auto Nenhuma = TeclaF3::Nenhuma;
// With Edit the button moves the focus to the edit when it can take it; with Mantem the focus
// stays where it is. The remaining rule, SeHabilitado, also keeps the search from opening while
// the edit is disabled.
constexpr auto Edit = FocoBotao::Edit;
constexpr auto Mantem = FocoBotao::Mantem;

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// first text of each pair is what enters the memo; the second only explains it in the search
// window.
const std::vector<TMarca>& MarcasObservacao() {
    static const std::vector<TMarca> m = {
        {"<incoterms>", "Claúsula"},          {"<reserva>", "Reserva"},   {"<referencia>", "Contrato"},
        {"<nome navio>", "Navio"},            {"<numero container>", "Container"},
        {"<numero lacre agencia>", "Lacre"}, {"<numero invoice>", "Invoice"}, {"<taxa>", "Indice"}};
    return m;
}

// One line per coded field: edit, button, column, search, returned column,
// default column and operator, F3, focus, exit, choice.
const std::vector<TCampoCodificado>& CamposCodificados() {
    // The three numbers follow the column order of the entry's SELECT. For the company, 2, 1, 3
    // returns the second column, the code, and searches by default in the first, the name, with
    // operator 3; reordering a SELECT without its numbers would store the wrong column. An empty
    // exit means that leaving the edit does nothing, and an empty choice means the value is simply
    // written to the column. The list is built once and never changes, so references to its
    // entries remain valid.
    static const std::vector<TCampoCodificado> t = {
        {"DBEdit1", "b_empresa", "CODIGO_EMPRESA",
         Lista("/*PRG# 7307*/ SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM TARVO_FIS.EMPRESA"),
         2, 1, 3, Habilitado, Edit, Descricao("RAZAO_SOCIAL_EMPRESA", "TARVO_FIS.empresa", "razao_social", "codigo_empresa"), {}},
        {"DBEdit15", "SpeedButton1", "CODIGO_EQUIPE_VENDA",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", CODIGO_EQUIPE_VENDA \"Código\" FROM TARVO_VEN.EQUIPE_VENDA"),
         2, 1, 3, Habilitado, Edit,
         Descricao("DESCRICAO_EQUIPE_VENDA", "TARVO_VEN.equipe_venda", "descricao", "codigo_equipe_venda"), {}},
        {"DBEdit2", "b_especie", "CODIGO_ESPECIE_TITULO",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM TARVO_FIN.ESPECIE_TITULO"),
         2, 1, 3, Habilitado, Edit,
         Descricao("DESCRICAO_ESPECIE_TITULO", "TARVO_FIN.especie_titulo", "descricao", "codigo_especie"), {}},
        {"DBEdit5", "b_empenho", "CODIGO_EMPENHO", Empenhos, 2, 1, 3, Habilitado, Edit, EmpenhoExit, {}},
        {"DBEdit4", "b_objeto_custo", "CODIGO_OBJETO_CUSTO", ObjetosCusto, 2, 1, 3, Habilitado, Edit,
         Descricao("DESCRICAO_OBJETO_CUSTO", "TARVO_GER.objeto_custo", "descricao", "codigo_objeto_custo"), {}},
        {"DBE_ProvisaoCC", "B_ProvisaoCC", "CONTA_PROVISAO", ContasDaMatriz, 1, 1, 1, Nenhuma, Mantem,
         ProvisaoContaExit, EscolheContaProvisao},
        {"DBE_ProvisaoHistorico", "B_ProvisaoHistorico", "COD_HISTORICO_PROVISAO",
         Lista("SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIS.HISTORICO"), 1, 2, 1, Nenhuma,
         Mantem, ProvisaoHistoricoExit, EscolheHistoricoProvisao},
        {"DBEdit3", "b_instrucao", "INSTRUCAO_PRORROGACAO_BL",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM TARVO_FIN.INSTRUCAO_COBRANCA"
               " WHERE TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = 'D' AND TIPO_MODIFICACAO = 'U'"),
         2, 1, 3, Habilitado, Edit,
         Descricao("DESCRICAO_INSTRUCAO_COBRANCA", "TARVO_FIN.instrucao_cobranca", "descricao", "codigo_instrucao_cobranca"), {}},
        {"DBEdit6", "b_instrucao_desconto", "INSTRUCAO_DESCONTO",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM TARVO_FIN.INSTRUCAO_COBRANCA"
               " WHERE TIPO_COMPLEMENTO = 'N' AND CAMPO_MODIFICACAO = 'A' AND TIPO_MODIFICACAO = 'A'"),
         2, 1, 3, Habilitado, Edit,
         Descricao("DESCRICAO_INSTRUCAO_DESCONTO", "TARVO_FIN.instrucao_cobranca", "descricao", "codigo_instrucao_cobranca"), {}},
        {"DBEdit16", "SpeedButton2", "INSTRUCAO_VENCIMENTO_ORIGINAL",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM TARVO_FIN.INSTRUCAO_COBRANCA"
               " WHERE TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = 'O' AND TIPO_MODIFICACAO = 'U'"),
         2, 1, 3, Sempre, Edit,
         Descricao("DESC_INSTRUCAO_VENC_ORIGINAL", "TARVO_FIN.instrucao_cobranca", "descricao", "codigo_instrucao_cobranca"), {}},
        {"DBMemo1", "b_VariaveisOBS", "MENSAGEM_NOTA_FISCAL", Marcas, 1, 2, 1, Habilitado, Edit, {}, EscolheMarca},
        {"DBEdit7", "b_categoria", "SEQUENCIAL_CATEGORIA_PEDIDO",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria\" FROM TARVO_VEN.CATEGORIA_PEDIDO"
               " WHERE ATIVA = 1"),
         2, 1, 3, Sempre, Edit,
         Descricao("DESCRICAO_CATEGORIA_PEDIDO", "TARVO_VEN.categoria_pedido", "descricao", "sequencial_categoria_pedido",
                   "ativa = 1", true),
         {}},
        {"DBEdit8", "b_tabelaPreco", "NUMERO_TABELA", TabelasPreco, 2, 1, 3, Sempre, Edit, TabelaPrecoExit, {}},
        {"DBEdit9", "b_condicao", "CODIGO_CONDICAO_PAGAMENTO",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Condição Pagamento\""
               " FROM TARVO_VEN.CONDICAO_PAGAMENTO"),
         2, 1, 3, Sempre, Edit, CondicaoPagamentoExit, {}},
        {"DBEdit10", "b_cobranca", "ID_ESPECIE_COBRANCA",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Espécie Cobrança\" FROM TARVO_FIN.ESPECIE_COBRANCA"),
         2, 1, 3, Sempre, Edit,
         Descricao("DESCRICAO_ESPECIE_COBRANCA", "TARVO_FIN.especie_cobranca", "descricao", "id_especie_cobranca", "", true), {}},
        {"DBEdit19", "SpeedButton3", "OCORRENCIA_VENCIMENTO",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\" FROM TARVO_FIN.OCORRENCIA_PAGAR"
               " WHERE TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = 'D' AND TIPO_MODIFICACAO = 'U'"),
         2, 1, 3, Sempre, Edit,
         Descricao("DESC_OCORRENCIA_VENCIMENTO", "TARVO_FIN.ocorrencia_pagar", "descricao", "id_ocorrencia_pagar"), {}},
        {"DBEdit20", "SpeedButton4", "OCORRENCIA_VENCIMENTO_ORIGINAL",
         Lista("/*PRG# 7307*/ SELECT DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\" FROM TARVO_FIN.OCORRENCIA_PAGAR"
               " WHERE TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = 'O' AND TIPO_MODIFICACAO = 'U'"),
         2, 1, 3, Sempre, Edit,
         Descricao("DESC_OCORRENCIA_VENC_ORIGINAL", "TARVO_FIN.ocorrencia_pagar", "descricao", "id_ocorrencia_pagar"), {}},
        {"DBEdit24", "SpeedButton5", "CODIGO_AGENTE_PADRAO",
         Lista("/*PRG#270*/ SELECT CODIGO_REPRESENTANTE \"Código\", RAZAO_SOCIAL \"Nome\" FROM TARVO_FIN.REPRESENTANTE"
               " ORDER BY RAZAO_SOCIAL"),
         1, 2, 1, Sempre, Edit, Descricao("RAZAO_SOCIAL", "TARVO_FIN.representante", "razao_social", "codigo_representante"),
         {}},
        {"edtAutoTexto", "btnAutoTexto", "ID_AUTO_TEXTO", Lista((QByteArray("/*PRG #4773*/ ") + kAutoTextos).constData()), 1,
         2, 2, Sempre, FocoBotao::SeHabilitado,
         NomeNoTexto("txtAutoTexto", "TARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 4",
                     "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", true),
         {}},
        {"edtAutoTextoProcessoWEBProforma", "btnAutoTextoProcessoWEBProforma", "ID_AUTO_TEXTO_PROC_WEB_PROFOR",
         Lista(kAutoTextos), 1, 2, 2, Sempre, FocoBotao::SeHabilitado,
         NomeNoTexto("txtAutoTextoProcessoAceiteWEB", "TARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                     "ID_PROCESSO_NOTIFICACAO = 4", "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", true),
         {}},
        {"edtCodigoAPI", "btnBuscaAPI", "INTEGRACAO_API_OSGT",
         Lista("SELECT ID_INTEGRACAO_API \"Código\", NOME \"Descrição\" FROM TARVO_MAT.INTEGRACAO_API ORDER BY ID_INTEGRACAO_API"),
         1, 2, 2, Nenhuma, Mantem,
         NomeNoTexto("TxtNomeAPI", "TARVO_MAT.integracao_api", "nome", "id_integracao_api", "",
                     "ATENÇÃO! API não localizada. Por favor verifique.", false),
         {}},
        {"edtCodigoParceiros", "btnBuscaParceiros", "ID_INTEGRACAO_RECURSO_PARCEIRO",
         ListaDaLinha("SELECT ID_INTEGRACAO_RECURSO \"ID\", ID_INTEGRACAO_API \"API\", NOME_RECURSO \"Recurso\""
                      " FROM TARVO_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_API = :INTEGRACAO_API_OSGT"
                      " ORDER BY ID_INTEGRACAO_API, ID_INTEGRACAO_RECURSO",
                      {"INTEGRACAO_API_OSGT"}),
         1, 2, 2, Nenhuma, Mantem,
         NomeNoTexto("txtParceiros", "TARVO_MAT.integracao_recurso", "nome_recurso", "id_integracao_recurso", "",
                     "ATENÇÃO! Integração não localizada. Por favor verifique.", false),
         {}},
        {"edtHistoricoPronto", "btnHistorico", "HISTORICO_LIBERACAO_PRONTO", Lista(kHistoricosBancarios), 1, 2, 1, Nenhuma,
         Edit, HistoricoLiberacao("HISTORICO_DESC"), {}},
        {"edtAcc", "btnHistoricoACC", "HISTORICO_LIBERACAO_ACC", Lista(kHistoricosBancarios), 1, 2, 1, Nenhuma, Edit,
         HistoricoLiberacao("HISTORICO_ACC_DESC"), {}},
        {"edtAce", "btnHistoricoACE", "HISTORICO_LIBERACAO_ACE", Lista(kHistoricosBancarios), 1, 2, 1, Nenhuma, Edit,
         HistoricoLiberacao("HISTORICO_ACE_DESC"), {}},
        {"DBEEspecieTitulo", "BTNEspecieTitulo", "COD_ESP_PAGAR",
         Lista("SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.ESPECIE_TITULO"), 1, 2, 1, Nenhuma,
         Mantem, EspecieTituloPagarExit, EscolheEspecieTituloPagar},
        {"edtTipoBaixaInvoice", "btnTipoBaixaInvoice", "TIPO_BAIXA_REC_CONTRATO_CAMBIO", TiposBaixa("RECEBER = 1"), 1, 2, 1,
         Sempre, Edit,
         Descricao("DESC_BAIXA_REC_CONTRATO_CAMBIO", "TARVO_FIN.tipo_baixa", "descricao", "codigo_tipo_baixa", "receber = 1"),
         {}},
        {"edtTipoBaixaContratoCambio", "btnTipoBaixaContratoCambio", "TIPO_BAIXA_PAG_CONTRATO_CAMBIO",
         TiposBaixa("PAGAR = 1"), 1, 2, 1, Sempre, Edit,
         Descricao("DESC_BAIXA_PAG_CONTRATO_CAMBIO", "TARVO_FIN.tipo_baixa", "descricao", "codigo_tipo_baixa", "pagar = 1"),
         {}},
        {"edtVariacaoCambialAtivaInvoice", "btnVariacaoCambialAtivaInvoice", "CONTA_REC_ACRESCIMO", ContasVariacao, 1, 1, 1,
         Sempre, Edit, ContaVariacao("DESCRICAO_REC_ACRESCIMO"), {}},
        {"edtVariacaoCambialPassivaInvoice", "btnVariacaoCambialPassivaInvoice", "CONTA_REC_DESCONTO", ContasVariacao, 1, 1,
         1, Sempre, Edit, ContaVariacao("DESCRICAO_REC_DESCONTO"), {}},
        {"edtVariacaoCambialAtivaCambio", "btnVariacaoCambialAtivaCambio", "CONTA_PAG_ACRESCIMO", ContasVariacao, 1, 1, 1,
         Sempre, Edit, ContaVariacao("DESCRICAO_PAG_ACRESCIMO"), {}},
        {"edtVariacaoCambialPassivaCambio", "btnVariacaoCambialPassivaCambio", "CONTA_PAG_DESCONTO", ContasVariacao, 1, 1, 1,
         Sempre, Edit, ContaVariacao("DESCRICAO_PAG_DESCONTO"), {}},
        {"dbeTipoBaixaInvoiceSaldo", "btnTipoBaixaInvoiceSaldo", "TIPO_BAIXA_INVOICE",
         TiposBaixa("RECEBER = 1 AND TIPO IN ('B','N')"), 1, 2, 1, Sempre, Edit,
         TipoBaixaOrdemPagamento("DESC_BAIXA_OP", "receber = 1 and tipo in ('B','N')"), {}},
        {"dbeHistoricoInvoiceSaldo", "btnHistoricoInvoiceSaldo", "CODIGO_HISTORICO_SALDO",
         Lista((QByteArray(kHistoricosCredito) + " ORDER BY H.CODIGO_HISTORICO_BANCARIO").constData()), 1, 2, 1, Sempre,
         Edit, HistoricoOrdemPagamento("HISTORICO_DESC_OP_SALDO", "ESPECIE_MOVIMENTO_SALDO", L(kCondicaoHistorico)), {}},
        {"dbeHistoricoInvoiceAdiantamento", "btnHistoricoInvoiceAdiantamento", "CODIGO_HISTORICO_ADIANTAMENTO",
         Lista((QByteArray(kHistoricosCredito) + " AND NVL(H.GERA_CREDITO_INDEFINIDO,0) = 0"
                                                 " ORDER BY H.CODIGO_HISTORICO_BANCARIO")
                   .constData()),
         1, 2, 1, Sempre, Edit,
         HistoricoOrdemPagamento("HISTORICO_DESC_OP_ADIANT", "ESPECIE_MOVIMENTO_ADIANTAMENTO",
                                 L(kCondicaoHistorico) + L("AND NVL(H.GERA_CREDITO_INDEFINIDO,0) = 0")),
         {}},
        {"edTipoBaixaAdiantamento", "btnTipoBaixaAdiantamento", "TIPO_BAIXA_ADIANTAMENTO",
         TiposBaixa("RECEBER = 1 AND TIPO IN ('B')"), 1, 2, 1, Sempre, Edit,
         TipoBaixaOrdemPagamento("DESC_BAIXA_ADIANTAMENTO", "receber = 1 and tipo in ('B')"), {}},
        {"dbeEspecieInvoiceSaldo", "btnEspecieInvoiceSaldo", "ESPECIE_MOVIMENTO_SALDO", Lista(kEspeciesCredito), 1, 1, 1,
         Nenhuma, Mantem, EspecieOrdemPagamentoExit, EscolheSemSaida},
        {"dbeEspecieInvoiceAdiantamento", "bntEspecieInvoiceAdiantamento", "ESPECIE_MOVIMENTO_ADIANTAMENTO",
         Lista(kEspeciesCredito), 1, 1, 1, Nenhuma, Mantem, EspecieOrdemPagamentoExit, EscolheSemSaida},
    };
    return t;
}

// Opens the entry's search and takes the value back to the row. It does not test whether the
// button is enabled, which is what allows F3 to run it for a disabled button where the entry
// permits.
void BotaoClick(F& f, const TCampoCodificado& c) {
    ui::Control& edit = Controle(f, c.edit);
    if (c.foco == FocoBotao::SeHabilitado && !edit.Enabled()) return;
    if (c.foco != FocoBotao::Mantem && edit.CanFocus()) edit.SetFocus();
    // The query is built at the moment of the click, so it follows the row as it is now. Building
    // it can have effects or throw: the cost-object search rechecks the account of the commitment
    // first.
    const TConsulta consulta = c.consulta(f);
    const db::Value valor = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        consulta.sql, consulta.parametros, c.retorno, c.coluna, c.operador, C_PesquisaGlobal5::pgWordSearch, QString());
    // Null means nothing was chosen, and the row and its descriptions stay as they were.
    if (valor.IsNull()) return;
    // A special choice replaces the default steps entirely. It has to write the column itself and
    // call EditExit if the exit is wanted, as the provision and title-kind choices do and the
    // movement kinds deliberately do not.
    if (c.escolha) {
        c.escolha(f, c, valor);
        return;
    }
    // The value is stored first because the exit reads it from the row or from the edit bound to
    // it. A picked code thus gets the same descriptions, keys and refusals as a typed one.
    f.Campo(c.campo).SetValue(valor);
    EditExit(f, c);
}

// Only a row being edited is looked up: leaving an edit of a row that is
// shown for reading, or whose edit was just cancelled, changes nothing.
void EditExit(F& f, const TCampoCodificado& c) {
    // The state comes from the data set that owns the entry's column. Without this test an exit in
    // browse state would try to write descriptions into a row that is not being edited. The memo
    // of the invoice message has no exit and stops here as well.
    const db::DataSetState estado = f.Campo(c.campo).GetDataSet().State();
    if (!c.saida || (estado != db::DataSetState::Edit && estado != db::DataSetState::Insert)) return;
    c.saida(f, c);
}

// F3 runs the button's handler (also when the rule lets it run for a disabled button).
void EditKeyDown(F& f, const TCampoCodificado& c, int& key) {
    // Keys other than F3 pass through untouched. On F3, DBEdit1 opens its search only while
    // b_empresa is enabled, DBEdit16 opens it even with SpeedButton2 disabled, and DBE_ProvisaoCC
    // does nothing, so its search is reached by the button alone.
    if (key != Qt::Key_F3 || c.f3 == TeclaF3::Nenhuma) return;
    if (c.f3 == TeclaF3::ComBotaoHabilitado && !Controle(f, c.botao).Enabled()) return;
    BotaoClick(f, c);
}

}  // namespace U_ParametroExportacaoPesquisa
