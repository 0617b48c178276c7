/*
 * Prints the selected client returns as invoices, one document row at a time. Executa prepares the
 * printer, opens the layout's statement and takes each row through number, page and mark; a return
 * that will be marked first has its number checked against the other printed ones. Corrida carries
 * one return's state between these steps and the layout, while TravaNumero keeps the number table
 * locked from the draw until the mark is committed. The remaining functions build the SQL and the
 * text pieces that layouts combine.
 */
#include "U_Impressao_Nota_Devolucao.h"

#include <algorithm>

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Devolucao_Nota_Saida.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Devolucao {

namespace {

void Define(db::Query& query, const QString& parametro, const db::Value& valor) {
    query.ParamByName(parametro).SetValue(valor);
}

// Each column falls back to the text '0' when it is NULL, so a property that exists yields a value
// for all six. When no row is found, Enderecos uses the client's address instead.
const QStringList kPropriedade{
    QStringLiteral("select nvl(endereco,'0') endereco, nvl(bairro,'0') bairro, nvl(cidade,'0') cidade, nvl(cep,'0') cep, "
                   "nvl(uf,'0') uf, nvl(inscricao_produtor,'0') inscricao_produtor  from tarvo_coop.propriedade_rural"),
    QStringLiteral(" where id_propriedade_rural  = :propriedade"),
};

// These lines replace the kEnderecos marker in the middle of a select list, hence the comma
// closing each one. For the state 'EX' the state registration, postal code and state come out
// empty, while street, district and city are still printed.
const QStringList kEnderecoCliente{
    QStringLiteral("       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,"),
    QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,"),
    QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,"),
};

const QStringList kMarca{
    QStringLiteral(" BEGIN  "),
    QStringLiteral("  UPDATE TARVO_VEN.DEVOLUCAO_CLIENTE  "),
    QStringLiteral("         SET SITUACAO = 'I', "),
    QStringLiteral("             NUMERO_NOTA_ENTRADA = :nota "),
    QStringLiteral("   WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE; "),
    QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA "),
    QStringLiteral("    SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), :nota) "),
    QStringLiteral("  WHERE CODIGO_EMPRESA = :empresa; "),
    QStringLiteral(" IF SQL%ROWCOUNT = 0 THEN "),
    QStringLiteral("   INSERT INTO TARVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:empresa, :nota); "),
    QStringLiteral(" END IF; "),
    QStringLiteral(" COMMIT;       "),
    QStringLiteral(" END;          "),
};

const QStringList kReferencias{
    QStringLiteral(" SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NS,"),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
    QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
};

// Gives one row per sold invoice of the return. EmpresaDaDevolucao reads only the first, which
// relies on all of them belonging to the same company.
const QStringList kEmpresa{
    QStringLiteral(" SELECT codigo_empresa"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NS,"),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
    QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
};

// The statement with the tag in its first line.
QStringList ComTag(QStringList sql, const QString& programa) {
    // The qualified name selects the QString overload of the enclosing namespace, which this
    // function's own name would otherwise hide. The list must have at least one line.
    sql[0] = U_Impressao_Nota_Devolucao::ComTag(sql[0], programa);
    return sql;
}

// Counts other printed returns of the company that hold the number. The return's own row is left
// out, otherwise a number it had already recorded would count against itself.
const QStringList kNumeroUtilizado{
    QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE D, TARVO_MAT.NOTA_ENTRADA NE"),
    QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral("   AND NE.CODIGO_EMPRESA = :empresa"),
    QStringLiteral("   AND D.NUMERO_NOTA_ENTRADA = :nota"),
    QStringLiteral("   AND D.SITUACAO = 'I'"),
    QStringLiteral("   AND D.ID_DEVOLUCAO_CLIENTE <> :ID_DEVOLUCAO_CLIENTE"),
};

// The exclusive lock of the number table for one return. It is taken in a
// transaction of the run's own (unless the host has one open), so it holds from
// the number drawn to the printed mark's commit: no other workstation draws in
// between. A return that ends without its mark gives the lock back at once.
class TravaNumero {
public:
    // Construction takes no lock; that happens only when a number is really drawn, so returns that
    // keep their own number do not hold up other workstations.
    TravaNumero() : conexao_(Data_Base().GetConnection()) {}
    // The destructor covers the error paths: an exception while composing the page unwinds through
    // here, the transaction is rolled back and the drawn number is free for the next attempt.
    ~TravaNumero() { Libera(); }
    // A copy would carry propria_ along, and two objects would then both believe the transaction
    // is theirs to roll back.
    TravaNumero(const TravaNumero&) = delete;
    TravaNumero& operator=(const TravaNumero&) = delete;

    void Trava() {
        // With a transaction of the host already open, the lock joins it and propria_ stays false,
        // so Libera will not roll back work that the host has pending.
        if (!conexao_.InTransaction()) {
            conexao_.StartTransaction();
            propria_ = true;
        }
        // Without a NOWAIT clause Oracle waits here until another session's lock ends. The lock
        // has no release of its own: it lasts until the transaction is committed or rolled back.
        db::Query trava(Data_Base());
        trava.SQL().Add(QStringLiteral("Begin "));
        trava.SQL().Add(QStringLiteral("lock table tarvo_mat.nota_saida_sequencia in exclusive mode; "));
        trava.SQL().Add(QStringLiteral("End; "));
        trava.ExecSQL();
    }
    // Nothing was written under the run's own transaction but the mark, which
    // commits it: a transaction still open holds the lock alone.
    void Libera() {
        // Both conditions matter: propria_ keeps the host's transaction untouched, and
        // InTransaction skips the rollback when the transaction has already ended. Clearing
        // propria_ afterwards makes a second call do nothing.
        if (propria_ && conexao_.InTransaction()) conexao_.Rollback();
        propria_ = false;
    }

private:
    // Only a reference is held, so the connection has to outlive the lock.
    db::Connection& conexao_;
    // True only between this object starting a transaction and Libera.
    bool propria_ = false;
};

// The next number of a company under the lock: its last number + 1, 1 for a
// company without a number row.
double ProximaNota(double empresa, TravaNumero& trava) {
    // The lock has to come before the read. Two workstations reading first would both see 41 as
    // the last number and both draw 42.
    trava.Trava();
    db::Query proxima(Data_Base());
    proxima.SQL().Add(QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota "));
    proxima.SQL().Add(QStringLiteral("  from tarvo_mat.nota_saida_sequencia "));
    proxima.SQL().Add(QStringLiteral(" where codigo_empresa = :empresa "));
    Define(proxima, QStringLiteral("empresa"), empresa);
    proxima.Open();
    // An aggregate without GROUP BY returns one row even when nothing matches, so there is no test
    // for an empty result; a missing company shows up as NULL, and NULL + 1 stays NULL.
    const db::Value numero = proxima.FieldByName(QStringLiteral("proxima_nota")).Value();
    return numero.IsNull() ? 1 : numero.AsFloat();
}

// The numbers of the company's series 6 "NF" taken so far, the numbers that
// printed returns of that series recorded among them: two returns of one run, or
// of two workstations under the lock, never get the same one.
const QStringList kSerieNF{
    QStringLiteral("SELECT MAX(nota_entrada)+1 numero_nota"),
    QStringLiteral("FROM ("),
    QStringLiteral("SELECT MAX(nota_entrada) nota_entrada"),
    QStringLiteral("FROM tarvo_mat.nota_entrada"),
    QStringLiteral("WHERE codigo_empresa = :codigo_empresa"),
    QStringLiteral("AND serie = '6'"),
    QStringLiteral("AND especie = 'NF'"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT MAX(nota_saida) nota_entrada"),
    QStringLiteral("FROM tarvo_mat.nota_saida"),
    QStringLiteral("WHERE codigo_empresa = :codigo_empresa"),
    QStringLiteral("AND serie = '6'"),
    QStringLiteral("AND especie = 'NF'"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT MAX(D.NUMERO_NOTA_ENTRADA) nota_entrada"),
    QStringLiteral("FROM TARVO_VEN.DEVOLUCAO_CLIENTE D, TARVO_MAT.NOTA_ENTRADA NE"),
    QStringLiteral("WHERE NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral("AND NE.CODIGO_EMPRESA = :codigo_empresa"),
    QStringLiteral("AND NE.SERIE = '6'"),
    QStringLiteral("AND NE.ESPECIE = 'NF'"),
    QStringLiteral("AND D.SITUACAO = 'I' )"),
};

// The next series 6 number of a company under the lock; 1 for its first.
double ProximaSerieNF(double empresa, TravaNumero& trava) {
    // Takes the same lock as ProximaNota although the statement reads other tables: the number
    // table serves as the common gate for both ways of numbering.
    trava.Trava();
    db::Query proxima(Data_Base());
    proxima.SQL().Assign(kSerieNF);
    Define(proxima, QStringLiteral("codigo_empresa"), empresa);
    proxima.Open();
    // The outer MAX ignores branches that came back NULL. With 120 in the entry invoices, none in
    // the sold ones and 125 recorded by printed returns, the result is 126; only when all three
    // are NULL does numbering start at 1.
    const db::Value numero = proxima.FieldByName(QStringLiteral("numero_nota")).Value();
    return numero.IsNull() ? 1 : numero.AsFloat();
}

// True only when the setting exists and is 0. A missing setting or another value gives false, and
// Numera then keeps the entry invoice's own number.
bool ControlaFormulario() {
    const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
    return !controla.IsNull() && controla.AsFloat() == 0;
}

// Sets corrida.numero. The entry invoice's number is stored first, so each path that draws nothing
// leaves it in place. The lock is passed in, not created here, because it has to survive until the
// caller has recorded the mark.
void Numera(Corrida& corrida, Numeracao numeracao, TravaNumero& trava) {
    const double entrada = corrida.Campo(QStringLiteral("NOTA_ENTRADA")).AsFloat();
    const double empresa = corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    corrida.numero = entrada;
    switch (numeracao) {
    case Numeracao::Entrada: return;
    case Numeracao::ControlaFormulario:
        // The entry invoice's own status decides here, while SerieNF looks at the status of the
        // return. An entry already at 'I' keeps its number, so printing it again uses up no new
        // one.
        if (ControlaFormulario() && !Situacao(corrida, "SITUACAO", {"I"})) corrida.numero = ProximaNota(empresa, trava);
        return;
    case Numeracao::SerieNF:
        if (!ControlaFormulario()) return;
        if (!Situacao(corrida, "SITUACAO_DEVOLUCAO", {"I"})) {
            corrida.numero = ProximaSerieNF(empresa, trava);
            return;
        }
        // A reprint shows the number its first print recorded.
        const db::Value gravado = corrida.Campo(QStringLiteral("NUMERO_NOTA_ENTRADA"));
        // A missing or zero recorded number leaves the entry invoice's number set above.
        if (!gravado.IsNull() && gravado.AsFloat() != 0) corrida.numero = gravado.AsFloat();
        return;
    }
}

// Tells whether this print still has to record its mark. The layout's rule names the status field
// to look at and the values that count as done, so a reprint normally yields false and is neither
// checked nor marked. With EntradaOuDevolucaoIouC either status is enough to suppress the mark.
// Propria yields false for each return, so ImprimeDevolucao records nothing for it.
bool Marcada(const Corrida& corrida, Marca marca) {
    switch (marca) {
    case Marca::DevolucaoIouC: return !Situacao(corrida, "SITUACAO_DEVOLUCAO", {"I", "C"});
    case Marca::EntradaIouC: return !Situacao(corrida, "SITUACAO", {"I", "C"});
    case Marca::EntradaI: return !Situacao(corrida, "SITUACAO", {"I"});
    case Marca::EntradaOuDevolucaoIouC:
        return !Situacao(corrida, "SITUACAO", {"I", "C"}) && !Situacao(corrida, "SITUACAO_DEVOLUCAO", {"I", "C"});
    case Marca::Propria: return false;
    }
    // Reached only by a value outside the enumeration, which is treated as not to be marked.
    return false;
}

// kNumeroUtilizado and kMarca use the same three parameter names, so one routine binds both.
// Renaming a parameter in one statement means renaming it in the other as well.
void DefineMarca(db::Query& query, const Corrida& corrida) {
    Define(query, QStringLiteral("nota"), corrida.numero);
    Define(query, QStringLiteral("empresa"), corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    Define(query, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), corrida.Id());
}

// A number may go to one printed return of a company only.
void VerificaNumero(const Corrida& corrida) {
    // Runs while the lock of a drawn number is still held, and before the page is begun, so a
    // refusal leaves neither a page nor a mark behind.
    db::Query outra(Data_Base());
    outra.SQL().Assign(kNumeroUtilizado);
    DefineMarca(outra, corrida);
    outra.Open();
    if (outra.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() == 0) return;
    throw NumeroUtilizado(QStringLiteral("O número %1 já está em outra nota de devolução impressa da empresa %2. "
                                         "A devolução %3 não foi impressa nem marcada.")
                              .arg(TextoNumero(corrida.numero), corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsString(),
                                   TextoNumero(corrida.Id()))
                              .toStdString());
}

// Has to come after the page is composed, since the block commits: an error during composition
// then leaves the return unmarked and its number unrecorded. It records the number held in
// corrida.numero at that moment.
void MarcaImpressa(const Corrida& corrida) {
    db::Query marca(Data_Base());
    marca.SQL().Assign(ComTag(kMarca, corrida.programa));
    DefineMarca(marca, corrida);
    marca.ExecSQL();
}

// The six address columns: the chosen property's values (bound, never spliced
// into the text) when it exists, else the client's.
QStringList Enderecos(hostabi::TF_Devolucao_Nota_Saida& tela, const QString& programa,
                      QList<std::pair<QString, db::Value>>& valores) {
    db::Query propriedade(Data_Base());
    propriedade.SQL().Assign(ComTag(kPropriedade, programa));
    Define(propriedade, QStringLiteral("propriedade"), tela.PropriedadeRural);
    propriedade.Open();
    // valores stays empty on this path, so AbreDocumento has nothing further to bind.
    if (propriedade.IsEmpty()) return kEnderecoCliente;
    return U_Layouts::ColunasPropriedade(propriedade, valores);
}

void AbreDocumento(hostabi::TF_Devolucao_Nota_Saida& tela, const Layout& layout, db::Query& documento) {
    QList<std::pair<QString, db::Value>> valores;
    // A layout that does not use the property chosen on the screen skips the extra query and takes
    // the client's columns directly.
    const QStringList enderecos =
        layout.propriedadeTela ? Enderecos(tela, layout.programa, valores) : kEnderecoCliente;
    QStringList sql;
    for (const QString& linha : layout.documento) {
        // The marker must stand as a line of its own in the layout's statement, because the
        // comparison is with the whole line. Text joined to it would reach the database
        // unreplaced.
        if (linha == kEnderecos) sql << enderecos;
        else sql << linha;
    }
    documento.SQL().Assign(sql);
    // Bound only after the text is assigned, as the property's parameters exist only in the
    // columns just inserted.
    for (const auto& [parametro, valor] : valores) Define(documento, parametro, valor);
    documento.Open();
    // An empty selection leaves the query at its end, and the loop in Executa then prints nothing.
    documento.First();
}

// Must run before rd.Abrir, which starts the document with these sizes. The spooler and preview
// switches are only turned on here and never off, so a choice already made on the printer object
// stays when the layout does not ask for it.
void PreparaPagina(print::TextPrinter& rd, const Pagina& pagina) {
    rd.FonteTamanhoPadrao = pagina.fonte;
    rd.TamanhoQteLPP = pagina.lpp;
    rd.TamanhoQteLinhas = pagina.linhas;
    rd.TamanhoQteColunas = pagina.colunas;
    if (pagina.spooler) rd.UsaGerenciadorImpr = true;
    if (pagina.preview) rd.OpcoesPreview.Preview = true;
}

// One return: number, page and mark. A number found taken stops the run before
// the return's page is begun.
void ImprimeDevolucao(Corrida& corrida, const Layout& layout, bool primeira) {
    // Declared first so that it is destroyed last: the lock spans the number, the check, the page
    // and the mark.
    TravaNumero trava;
    Numera(corrida, layout.numeracao, trava);
    // Decided once and used twice, so the check and the mark always concern the same returns.
    const bool marca = Marcada(corrida, layout.marca);
    if (marca) VerificaNumero(corrida);
    // The first return uses the page that comes with opening the document. Starting a new one
    // there would put a blank page in front.
    if (!primeira) corrida.rd.NovaPagina();
    layout.compoe(corrida);
    if (marca) MarcaImpressa(corrida);
}

}  // namespace

// --- One return -------------------------------------------------------------------

Corrida::Corrida(hostabi::TF_Devolucao_Nota_Saida& tela_, print::TextPrinter& rd_, db::Query& devolucao_)
    : tela(tela_), rd(rd_), devolucao(devolucao_) {}

// Reads the current row of the document query, so a Corrida is valid only until the query moves
// on; Executa creates a new one for each row.
db::Value Corrida::Campo(const QString& campo) const { return devolucao.FieldByName(campo).Value(); }

double Corrida::Id() const { return Campo(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsFloat(); }

// Offers the document row and the layout's extra values together as sources, at the current line.
void Corrida::Imprime(const U_Posicoes::Tabela& tabela) const {
    U_Posicoes::Imprime(rd, tabela, {&devolucao, &valores}, linha);
}

// Prints one table line per row of a query that has a single parameter. With linha at 20 and three
// rows, avancaAntes prints on 21, 22 and 23, otherwise on 20, 21 and 22; in both cases linha ends
// at 23. That is the last line used in the first case and the next free one in the second.
void Corrida::ImprimeLinhas(const QStringList& sql, const QString& parametro, const db::Value& valor,
                            const U_Posicoes::Tabela& tabela, bool avancaAntes,
                            const std::function<void(const db::Query&)>& porLinha) {
    db::Query linhas(Data_Base());
    linhas.SQL().Assign(sql);
    Define(linhas, parametro, valor);
    linhas.Open();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        if (avancaAntes) ++linha;
        // Called after the advance and before printing, so the callback can put values for this
        // very row into valores. An empty function is allowed.
        if (porLinha) porLinha(linhas);
        U_Posicoes::Imprime(rd, tabela, {&linhas, &valores}, linha);
        if (!avancaAntes) ++linha;
    }
}

void Corrida::VerificaLimiteItens(int limite) const {
    if (linhasItens <= limite) return;
    U_Layouts::ParaNoLimiteItens();
}

int Corrida::ImprimeReferencias(int primeira, int ultima, int coluna) const {
    db::Query referencias(Data_Base());
    referencias.SQL().Assign(ComTag(kReferencias, programa));
    Define(referencias, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), Id());
    referencias.Open();
    referencias.First();
    if (referencias.Eof()) return 0;
    rd.Imp(primeira, coluna, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    int linhaReferencia = primeira;
    for (; linhaReferencia < ultima && !referencias.Eof(); referencias.Next()) {
        ++linhaReferencia;
        rd.Imp(linhaReferencia, coluna,
               QStringLiteral("NOTA FISCAL Nro. ") + referencias.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() +
                   QStringLiteral(" EMITIDA EM: ") + referencias.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString());
    }
    return linhaReferencia;
}

// --- The run ---------------------------------------------------------------------------

double EmpresaDaDevolucao(hostabi::TF_Devolucao_Nota_Saida& tela, bool avisa, const QString& programa) {
    // With avisa, a failure becomes a warning and the result 0, the same result as for a return
    // without sold invoices; the caller cannot tell the two apart. Without avisa the exception
    // goes on to the caller.
    try {
        db::Query empresa(Data_Base());
        empresa.SQL().Assign(ComTag(kEmpresa, programa));
        Define(empresa, QStringLiteral("ID_DEVOLUCAO_CLIENTE"),
               tela.Q_Devolucao().FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsFloat());
        empresa.Open();
        return empresa.IsEmpty() ? 0 : empresa.FieldByName(QStringLiteral("codigo_empresa")).AsFloat();
    } catch (const std::exception&) {
        if (!avisa) throw;
        ui::MessageBoxFlags(kNaoEncontrada, QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        return 0;
    }
}


void Executa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Layout& layout) {
    // Cancelling this dialog ends the run before a document is opened, so there is nothing to
    // close.
    if (layout.dialogoImpressao && !tela.PrintDialog1().Execute()) return;
    PreparaPagina(rd, layout.pagina);
    rd.Abrir();
    // The set-up comes before the query is opened, so at this point no number has been drawn and
    // no return marked.
    if (layout.dialogoSetup && !rd.Setup()) SilentAbort();
    db::Query documento(Data_Base());
    // A run stopped half-way (item limit, a taken number, an error) still hands
    // the pages of the returns before it to the printer: they are marked and must
    // not go unprinted, and the next run must find no document left open. The
    // return that stopped it has its pages dropped: its mark did not commit.
    try {
        AbreDocumento(tela, layout, documento);
        for (bool primeira = true; !documento.Eof(); primeira = false) {
            // A fresh object per row keeps the number, line and extra values of one return out of
            // the next.
            Corrida corrida(tela, rd, documento);
            corrida.programa = layout.programa;
            // The second argument is the number of pages that belong to earlier returns, the ones
            // to keep if this return fails. It is 0 for the first return, which begins no page of
            // its own.
            U_Layouts::NotaDoDocumento(rd, primeira ? 0 : rd.PaginasAbertas(),
                                       [&] { ImprimeDevolucao(corrida, layout, primeira); });
            // Moves on only after the return is printed and marked, because corrida reads its
            // fields from the current row.
            documento.Next();
        }
    } catch (...) {
        rd.Fechar();
        throw;
    }
    documento.Close();
    rd.Fechar();
}

// --- Statements and routines of the family ------------------------------------------------

QStringList Documento(const VarianteDocumento& variante) {
    // Builds the document statement shared by the family. A variant supplies the observation and
    // volume expressions, extra columns after the IPI total, extra tables and extra conditions.
    // The kEnderecos line is only a marker and has to be replaced, as AbreDocumento does, before
    // the text is run. In the fixed part, freight type 'C' prints as 1 and anything else, NULL
    // included, as 2; a missing carrier prints as 'O PROPRIO'.
    const QStringList& depoisIpi = variante.depoisIpi;
    QStringList sql{
        QStringLiteral("SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,"),
        QStringLiteral("       %1,").arg(variante.observacao),
        QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,"),
        QStringLiteral("       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,"),
        QStringLiteral("       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,"),
        QStringLiteral("       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE,"),
        QStringLiteral("       NOTA_ENTRADA.DESPESAS_ACESSORIAS,"),
        QStringLiteral("       %1 QUANTIDADE_VOLUMES,").arg(variante.volumes),
        QStringLiteral("       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,"),
        QStringLiteral("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
        QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,"),
        QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,"),
        QStringLiteral("       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       CLIENTE.NOME_FANTAZIA,"),
        kEnderecos,
        QStringLiteral("       (CASE WHEN CONFIG_TARVO.CALCULO_FATURAMENTO IN ('METODO_C')"),
        QStringLiteral("THEN  DECODE(ENTIDADE.UF,'EX','',TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789'))"),
        QStringLiteral("ELSE  DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) END) CGC_CLIENTE,"),
        QStringLiteral("       CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,"),
        QStringLiteral("       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,"),
        QStringLiteral("       CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA  ENDERECO_COBRANCA,"),
        QStringLiteral("       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA,"),
        QStringLiteral("       CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,"),
        QStringLiteral("       CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA,"),
        QStringLiteral("       CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE, CLIENTE.PONTO_REFERENCIA,"),
        QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,"),
        QStringLiteral("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral("       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO'"
                       " ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO  ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.BAIRRO  BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral("       TRANSPORTADORA.TELEFONE  FONE_TRANSPORTADORA, TRANSPORTADORA.FAX  FAX_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.PLACA_VEICULO,"),
        QStringLiteral("       TARVO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       TARVO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,"),
        QStringLiteral("       TARVO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,"),
        QStringLiteral("       TARVO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,"),
    };
    // The last column before FROM must carry no comma. With two extra columns, the IPI total and
    // the first extra end in a comma and the second does not; with none, the IPI total itself
    // closes the list.
    if (depoisIpi.isEmpty()) {
        sql << QStringLiteral("       TARVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI");
    } else {
        sql << QStringLiteral("       TARVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,");
        for (int i = 0; i < depoisIpi.size(); ++i)
            sql << QStringLiteral("       ") + depoisIpi[i] + (i + 1 < depoisIpi.size() ? QStringLiteral(",") : QString());
    }
    // A client without an entity row still prints (its name is blank): every
    // return selected must reach the page.
    sql << QStringLiteral("  FROM TARVO_MAT.NOTA_ENTRADA,")
        << QStringLiteral("       TARVO_FIN.CLIENTE,")
        << QStringLiteral("       TARVO_VEN.TRANSPORTADORA,")
        << QStringLiteral("       TARVO_FIN.TIPO_CLIENTE,")
        << QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE,")
        << QStringLiteral("       TARVO.CONFIG_TARVO,")
        << QStringLiteral("       TARVO_VEN.ENTIDADE,")
        << QStringLiteral("       TARVO_MAT.NATUREZA_OPERACAO") + (variante.tabelas.isEmpty() ? QString() : QStringLiteral(","));
    // The same comma rule for the table list: the line of NATUREZA_OPERACAO gets its comma above
    // only when extra tables follow.
    for (int i = 0; i < variante.tabelas.size(); ++i)
        sql << QStringLiteral("       ") + variante.tabelas[i] + (i + 1 < variante.tabelas.size() ? QStringLiteral(",") : QString());
    // The returns to print are read from tarvo.clausula_in under key 0, so the caller must fill
    // that table before Executa. The (+) joins keep a return whose carrier, client type, operation
    // or entity is missing. CONFIG_TARVO has no join condition here, so it must hold a single row:
    // two rows would print each return twice.
    sql << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_ENTRADA.CODIGO_CLIENTE")
        << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA")
        << QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)")
        << QStringLiteral("   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = "
                          "TARVO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)")
        << QStringLiteral("   AND ENTIDADE.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE")
        << QStringLiteral("   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from tarvo.clausula_in where chave = 0)");
    // Appended as they stand, so each condition brings its own AND. Nothing follows them, which
    // also leaves room for an ORDER BY.
    sql << variante.condicoes;
    return sql;
}

// Links a returned item to the sold item of the same invoice and product, and finds its ICMS entry
// through the product's group, the region of the client's state and the invoice's order category.
// These are inner joins: an item that lacks one of the links drops out. The enclosing statement
// must list all these tables under their own names.
const QStringList& JuncaoItemVendido() {
    // Created at the first call, which lets kItens below use it while the file's constants are
    // still being initialised.
    static const QStringList juncao{
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO "),
        QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE "),
        QStringLiteral("   AND ESTADO.UF = CLIENTE.UF "),
        QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS "),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS "),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF "),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO "),
    };
    return juncao;
}

// Goods measured in 'KG' are valued by weight and the others by quantity: 12.5 kg at 4.00 gives
// 50.00, whatever the quantity says. The line that selects NOTA_SAIDA is the last column and so
// has no comma; a column added after it would need one.
const QStringList kItens = QStringList{
    QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.*, "),
    QStringLiteral("DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, "
                   "DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO, "),
    QStringLiteral("PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA, "),
    QStringLiteral("PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, "),
    QStringLiteral("PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, "),
    QStringLiteral("NOTA_SAIDA.NOTA_SAIDA "),
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM, "),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA, TARVO_VEN.ITEM_SAIDA_PRODUTO, TARVO_VEN.PRODUTO, TARVO_FIN.CLIENTE, "),
    QStringLiteral("       TARVO_VEN.ITEM_GRUPO_ICMS, TARVO_VEN.GRUPO_ICMS, TARVO_MAT.ESTADO, TARVO_MAT.NOTA_SAIDA "),
    QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO "),
} + JuncaoItemVendido() + QStringList{
    QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO "),
};

// A bracketed subquery for use as a single column expression. It refers to DEVOLUCAO_CLIENTE of
// the statement around it, so it works only where that table appears under that name. A return
// without items gives NULL, not 0.
const QString kSomaQuantidades =
    QStringLiteral("(SELECT SUM(DCI.QUANTIDADE) QTDE "
                   "FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN "
                   "WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA "
                   "AND DCN.ID_DEVOLUCAO_CLIENTE      = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE )");

namespace {

// A row without product: zeros and NULLs in the item columns (the IPI pair too
// where asked), its description, observation and discount.
QStringList LinhaSemProduto(const VarianteItens& v, const QString& descricao, const QString& observacao,
                            const QString& desconto) {
    // The columns must match the product select of ItensComDescontos in number and order: ten
    // numbers, the product code, the description, three texts, the observation, packaging,
    // discount and ICMS rate, the optional IPI pair, the invoice number and the discount value.
    // That makes 21 columns, or 23 with IPI. The NULL product code is what tells ImprimeLinhaItem
    // that the row is no product.
    return {
        QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"),
        QStringLiteral("       NULL CODIGO_PRODUTO,"),
        QStringLiteral("       %1 DESCRICAO_PRODUTO,").arg(descricao),
        QStringLiteral("       NULL, NULL, NULL,"),
        QStringLiteral("       %1 OBSERVACAO,").arg(observacao),
        QStringLiteral("       NULL, 0, 0,%1 0,").arg(v.ipi ? QStringLiteral(" 0, 0,") : QString()),
        QStringLiteral("       %1 VALOR_DESCONTO").arg(desconto),
    };
}

// One row per sold invoice with 130 characters of its body observation, starting at inicio.
QStringList ObservacaoNota(const VarianteItens& v, int inicio) {
    QStringList sql = LinhaSemProduto(v, QStringLiteral("NULL"),
                                      QStringLiteral("SUBSTR(N.OBSERVACOES_CORPO,%1,130)").arg(inicio), QStringLiteral("0"));
    sql << QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N,")
        << QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE")
        << QStringLiteral("   AND N.OBSERVACOES_CORPO IS NOT NULL");
    // Keeps short notes from giving blank rows. A note of 130 characters has no slice at 131,
    // since 130 > 130 is false, while one of 131 characters gives a second row with its last
    // character.
    if (inicio > 1) sql << QStringLiteral("   AND LENGTH(N.OBSERVACOES_CORPO) > %1").arg(inicio - 1);
    return sql;
}

}  // namespace

// Joins products, invoice discounts and, on request, invoice observations into one result, so a
// layout can print them all in a single loop. UNION ALL is needed because plain UNION would merge
// two equal discounts into one. A discount's description ends in its percentage: 5.5 becomes
// "5.50%", with TRIM removing the padding that TO_CHAR adds. The same return parameter occurs in
// each branch.
QStringList ItensComDescontos(const VarianteItens& v) {
        QStringList sql{
        ComTag(QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM,"), v.programa),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA ID_DEVOLUCAO_CLIENTE_NOTA,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE QUANTIDADE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_UNITARIO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.PESO PESO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC SEQUENCIAL_CONTA_CORRENTE_CANC,"),
        QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,"
                       " DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO CODIGO_PRODUTO,"),
        QStringLiteral("       PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       PRODUTO.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("       %1 OBSERVACAO,").arg(v.observacao),
        QStringLiteral("       PRODUTO.EMBALAGEM EMBALAGEM,"),
        QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,"),
    };
    // The pair must stay in step with the two extra zeros that LinhaSemProduto adds under the same
    // flag, or the branches of the union no longer match.
    if (v.ipi) sql << QStringLiteral("       ITEM_SAIDA_PRODUTO.VALOR_IPI,") << QStringLiteral("       PRODUTO.ALIQUOTA_IPI,");
    sql << QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA NOTA_SAIDA,")
        << QStringLiteral("       0 VALOR_DESCONTO")
        << QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM,")
        << QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA,")
        << QStringLiteral("       TARVO_VEN.ITEM_SAIDA_PRODUTO,")
        << QStringLiteral("       TARVO_VEN.PRODUTO,")
        << QStringLiteral("       TARVO_FIN.CLIENTE,")
        << QStringLiteral("       TARVO_VEN.ITEM_GRUPO_ICMS,")
        << QStringLiteral("       TARVO_VEN.GRUPO_ICMS,")
        << QStringLiteral("       TARVO_MAT.ESTADO,")
        << QStringLiteral("       TARVO_MAT.NOTA_SAIDA")
        << QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA")
        << QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE      = :ID_DEVOLUCAO_CLIENTE")
        << QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO")
        << JuncaoItemVendido()
        << QStringLiteral("UNION ALL")
        << LinhaSemProduto(v,
                           QStringLiteral("DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ','CO', 'DESCONTO CONCEDIDO.......:  ')"
                                          "||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00'))||'%'"),
                           QStringLiteral("NULL"), QStringLiteral("NSD.VALOR"))
        << QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_DESCONTO NSD,")
        << QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND NSD.TIPO                  <> 'ES'")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE");
    // The three starts cover characters 1 to 390 of an observation; later text is not selected.
    if (v.observacoesNota)
        for (int inicio : {1, 131, 261}) sql << QStringLiteral("UNION ALL") << ObservacaoNota(v, inicio);
    // Position 11 is the product code and position 1 the item's id. Oracle sorts NULL last in
    // ascending order, so discounts and observations follow the products. A column added before
    // the code would shift the position.
    if (v.ordena) sql << QStringLiteral("ORDER BY 11, 1");
    return sql;
}

// The observation is cut to 20 characters before DISTINCT applies, so rows that differ only after
// the twentieth character merge into one.
const QStringList kResumoTributacao{
    QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, "),
    QStringLiteral("BASE_CALCULO, "),
    QStringLiteral("ALIQUOTA,   "),
    QStringLiteral("IMPOSTO_CREDITADO, "),
    QStringLiteral("SUBSTR(OBSERVACOES,1,20) OBSERVACAO "),
    QStringLiteral("  FROM TARVO_MAT.TRIBUTACAO_ENTRADA "),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "),
    QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1 "),
    QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 3"),
};

// Splits by character count, not at word ends: 300 characters at a width of 141 give pieces of
// 141, 141 and 18. Text that is empty after trimming gives an empty list. The width must be above
// zero, since each pass removes that many characters and the loop ends only when none are left.
QStringList PartesObservacao(const QString& texto, int largura) {
    QString resto = U_TARVO::JuntaLinhas(texto).trimmed();
    QStringList partes;
    while (!resto.isEmpty()) {
        partes << resto.left(largura);
        resto.remove(0, largura);
    }
    return partes;
}

// A lone "." is passed through as it stands, and text without a single digit becomes empty, so the
// mask is not applied to a missing number.
QString CgcTransportadora(const QString& cgc, QString (*formata)(QString&)) {
    if (cgc == u".") return cgc;
    if (!std::any_of(cgc.begin(), cgc.end(), [](QChar c) { return c.isDigit(); })) return QString();
    // formata takes a reference that it may change, so it gets a copy and the caller's text stays
    // as it was.
    QString valor = cgc;
    return formata(valor);
}

// Expects the bare digits. Type "J" turns 12345678000190 into 12.345.678/0001-90, and any other
// type turns 12345678901 into 123.456.789-01. The pieces are cut by position, so an empty number
// leaves only the punctuation.
QString CgcCliente(const QString& tipoPessoa, const QString& cgc) {
    if (tipoPessoa == u"J")
        return cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
    return cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
}

// Two digits at least, so page 3 of 12 reads "03 / 12"; a number with three digits is shown in
// full.
QString PaginaDe(int pagina, int paginas) {
    const auto dois = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return dois(pagina) + QStringLiteral(" / ") + dois(paginas);
}

QString Folha(int pagina, int paginas) { return QStringLiteral("Folha ") + PaginaDe(pagina, paginas); }

// Prints one row of ItensComDescontos and returns what it adds to the product total: the value of
// a product, and 0 for a discount or an observation. It does not move corrida.linha itself, so
// advancing stays with the caller and the observation callback.
double ImprimeLinhaItem(Corrida& corrida, const db::Query& itens, const U_Posicoes::Tabela& produto,
                        const U_Posicoes::Tabela& desconto, const std::function<void(const QString&)>& observacao) {
    const U_Posicoes::Fonte fonte{&itens, &corrida.valores};
    // The product code is the test, not a zero value, because a real product may be worth 0.
    if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
        U_Posicoes::Imprime(corrida.rd, produto, fonte, corrida.linha);
        return itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
    }
    const db::Value texto = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
    if (texto.IsNull())
        U_Posicoes::Imprime(corrida.rd, desconto, fonte, corrida.linha);
    else
        observacao(texto.AsString());
    return 0;
}

void ImprimeObservacao(const QString& texto, int& linha, print::TextPrinter& rd, int coluna) {
    QString limpo = Rotinas::RetiraCaracteresEspeciais(texto);
    if (!limpo.contains(u'\r')) {
        rd.Imp(linha, coluna, limpo);
        return;
    }
    limpo = U_TARVO::SubstituiTexto(limpo, QStringLiteral("\n"), QString());
    const QStringList partes = limpo.split(u'\r');
    for (int i = 0; i < partes.size(); ++i) {
        rd.Imp(linha, coluna, partes[i]);
        if (i + 1 < partes.size()) ++linha;
    }
}

QString ComTag(const QString& linha, const QString& programa) {
    if (programa.isEmpty()) return linha;
    const QString corpo = linha.trimmed();
    const int inicio = int(linha.indexOf(corpo));
    const int espaco = int(corpo.indexOf(u' '));
    const int fim = inicio + (espaco < 0 ? int(corpo.size()) : espaco);
    return linha.left(fim) + QStringLiteral(" /*%1*/").arg(programa) + linha.mid(fim);
}

// Fifteen significant digits keep invoice numbers and ids out of exponent form: Qt's default of
// six would show 1234567 as 1.23457e+06.
QString TextoNumero(double numero) { return QString::number(numero, 'g', 15); }

// The comparison is exact and case-sensitive. The field must be one that the document statement
// selects.
bool Situacao(const Corrida& corrida, const char* campo, std::initializer_list<const char*> situacoes) {
    const QString situacao = corrida.Campo(QString::fromLatin1(campo)).AsString();
    for (const char* s : situacoes)
        if (situacao == QLatin1String(s)) return true;
    return false;
}

const QStringList kVolumes{
    QStringLiteral(" SELECT SUM(ns.quantidade_volumes) volumes "),
    QStringLiteral(" FROM tarvo_mat.nota_saida ns, "),
    QStringLiteral("      tarvo_ven.devolucao_cliente_nota dcn "),
    QStringLiteral(" WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente "),
    QStringLiteral(" AND ns.sequencial_nota_saida =  dcn.sequencial_nota_saida "),
};

// SUM returns one row even for a return without sold invoices, with NULL in it. The caller
// therefore has to expect a NULL value and not just a number.
db::Value VolumesReferidos(const Corrida& corrida) {
    db::Query volumes(Data_Base());
    volumes.SQL().Assign(ComTag(kVolumes, corrida.programa));
    Define(volumes, QStringLiteral("id_devolucao_cliente"), corrida.Id());
    volumes.Open();
    return volumes.IsEmpty() ? db::Value() : volumes.FieldByName(QStringLiteral("volumes")).Value();
}

// Takes the eight bare digits: 12345678 becomes 12345-678.
QString CepPartido(const QString& cep) { return cep.mid(0, 5) + u'-' + cep.mid(5, 3); }

// Prints at most fatias pieces on consecutive lines. A text of 200 characters at width 80 fills
// 80, 80 and 40 with three slices; with two, the last 40 are not printed. The test against the
// text's size ends the loop early, so an empty text prints nothing.
void ImprimeFatias(print::TextPrinter& rd, const QString& texto, int linha, int coluna, int largura, int fatias,
                   int fonte) {
    for (int i = 0; i < fatias && i * largura < texto.size(); ++i)
        U_Posicoes::Escreve(rd, linha + i, coluna, texto.mid(largura * i, largura), fonte);
}

// The two masks keep a missing rate apart from a rate of zero: "#" demands no digit while "0"
// does, so a real zero reads 0%. Neither mask has decimals.
QString Aliquota(const db::Value& aliquota) {
    return aliquota.IsNull() ? text::FormatFloat(QStringLiteral("###%"), 0)
                             : text::FormatFloat(QStringLiteral("0%"), aliquota.AsFloat());
}

// For forms with six places: 1234567 gives 234567, while 123 stays 123 without padding.
QString SeisUltimos(double numero) {
    const QString texto = TextoNumero(numero);
    return texto.size() > 6 ? texto.right(6) : texto;
}

// Draws a number and commits it at once, before any page depends on it, so a later failure leaves
// a gap instead of a number used twice. With marca the return is marked in the same block; without
// it only the company's sequence moves. The number is returned and not stored in corrida, so the
// caller has to do that.
double NumeroRegistrado(const Corrida& corrida, bool marca) {
    db::Connection& conexao = Data_Base().GetConnection();
    try {
        TravaNumero trava;
        const double empresa = corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
        double numero = ProximaNota(empresa, trava);
        const QString texto = TextoNumero(numero);
        // Numbers past six digits are shown by SeisUltimos through their last six. 1000000 would
        // read 000000 there, so it is skipped and 1000001 is used.
        if (texto.size() > 6 && texto.endsWith(QStringLiteral("000000"))) numero += 1;
        db::Query bloco(Data_Base());
        // Without the mark, the sequence row alone: the block less its update of the return.
        bloco.SQL().Assign(marca ? ComTag(kMarca, corrida.programa) : kMarca.mid(0, 1) + kMarca.mid(5));
        Define(bloco, QStringLiteral("nota"), numero);
        Define(bloco, QStringLiteral("empresa"), empresa);
        // Without the mark the text has no such parameter, since the lines that use it were cut
        // out.
        if (marca) Define(bloco, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), corrida.Id());
        bloco.ExecSQL();
        // Closes a transaction that the connection still reports as open, one of the host
        // included, so the lock does not outlast this call.
        if (conexao.InTransaction()) conexao.Commit();
        return numero;
    } catch (...) {
        // The lock object has already been destroyed here and has rolled back a transaction of its
        // own, so what can still be open is the host's.
        if (conexao.InTransaction()) conexao.Rollback();
        throw;
    }
}

}  // namespace U_Impressao_Nota_Devolucao
