/*
 * Builds the Oracle SQL text for exchange-contract movements and creates the query objects that
 * run it. The statement functions return text alone and touch no database; Consulta turns lines
 * into a query on the library module's session, and Abre goes on to bind and open it. The detail
 * form holds some statements in long-lived queries that it closes, rebinds and reopens, and sends
 * single lookups through Abre. Parameter names and column aliases tie this text to its callers, so
 * a rename here has to be made there too. Statements assembled from fragments also depend on fixed
 * table aliases.
 */
#include "purchasing/U_MovimentoContratoCambioBanco.h"

#include "framework/U_DataModule_Library.h"
#include "platform/db/UpdateSQL.h"

namespace U_MovimentoContratoCambioBanco {

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

// Each literal becomes one line of SQL. Neighbouring literals without a comma between them are
// joined by the language into a single line with nothing in between, which is how the long
// expressions below are split, so commas and leading blanks matter here.
QStringList Linhas(std::initializer_list<const char*> linhas) {
    QStringList l;
    for (const char* s : linhas) l << L(s);
    return l;
}

// Tied to the alias C, so a statement that embeds it must name CONTRATO_CAMBIO C. Operation 'C'
// with number 123 gives 'ACC - 123'. A code outside the three makes DECODE return NULL, which
// Oracle concatenates as empty text, leaving ' - 123'.
const char* const kContrato = "DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO";

// The description of an outgoing invoice of the alias, total plain or formatted.
QString Descricao(const char* ns, bool formatado) {
    const QString n = L(ns);
    // In the mask, G and D take the session's group and decimal separators, and fm drops the
    // padding blanks.
    const QString total = formatado ? QStringLiteral("TO_CHAR(%1.VALOR_TOTAL, 'fm9G999G999G999D99')").arg(n)
                                    : QStringLiteral("%1.VALOR_TOTAL").arg(n);
    // The surrounding statement must join INDICE as IND for the currency symbol. The two-argument
    // arg fills both markers in one pass, so the already expanded total is not searched for
    // markers again.
    return QStringLiteral("'NF: '||%1.NOTA_SAIDA||' Serie: '||%1.SERIE||' Valor: '||IND.CIFRA||' '||%2").arg(n, total);
}

}  // namespace

// The query comes back closed so that the owner can set parameters first, and can close and reopen
// it with other values. The caller owns it; a data source made over its raw pointer must not
// outlive it.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas, const QString& nome) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().Assign(linhas);
    return q;
}

std::unique_ptr<db::Query> Abre(const QStringList& linhas, const db::Params& parametros) {
    auto q = Consulta(linhas);
    // Values are matched by name, so the order of the list does not matter, but they must be in
    // place before Open runs the statement.
    for (const db::Param& p : parametros) q->ParamByName(p.Name()).SetValue(p.Value());
    q->Open();
    return q;
}

QStringList SQL_MainTable() {
    // Invoice, contract and sales order are inner joins, so a movement lacking one of them is not
    // listed. Currency, rate, outgoing invoice and company are outer joins, marked (+), and leave
    // their columns empty instead of dropping the row.
    QStringList l = Linhas({
        "SELECT * FROM(",
        "SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE, M.CODIGO_EMPRESA,",
        "       M.DATA_CRIACAO, M.USUARIO_CRIACAO, M.VALOR, M.ADIANTAMENTO, M.OBSERVACAO,",
        "       M.DATA_LIQUIDACAO, M.SEQUENCIAL_NOTA_SAIDA,",
        "       NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) DATA_MOVIMENTO,",
        "       I.NUMERO_INVOICE, IND.CIFRA, IND.CODIGO_INDICE,",
    });
    // Added apart from the literal lines because the contract text has to be filled in; it relies
    // on the alias C given in the FROM clause below.
    l << QStringLiteral("       %1 NUMERO_CONTRATO,").arg(L(kContrato));
    // A stored rate wins; otherwise the index's rate of exactly the liquidation date is shown. The
    // date filter repeats the NVL of the select list, so a movement without its own date is
    // filtered by the creation day it displays. With :CODIGO_EMPRESA at 0 the DECODE compares the
    // column with itself and each company passes; with 5 it becomes M.CODIGO_EMPRESA = 5.
    l << Linhas({
        "       O.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA,",
        "       NVL(M.TAXA_CONVERSAO, MI.VALOR) TAXA_CONVERSAO,",
        "       NS.NOTA_SAIDA,",
        "       decode(nvl(NS.NOTA_SAIDA,0),0,'','NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||INDN.CIFRA||' '||"
        "TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')) DESC_NOTA_SAIDA,",
        "       '('||O.CODIGO_EMPRESA||') '||EMP.RAZAO_SOCIAL EMPRESA_INVOICE_ORDEM,",
        "       O.CODIGO_EMPRESA CODIGO_EMPRESA_INVOICE",
        "  FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO M, TARVO_VEN.INVOICE I, TARVO_FIN.CONTRATO_CAMBIO C,",
        "       TARVO_FIN.INDICE IND, TARVO_VEN.ORDEM_VENDA O, TARVO_FIN.MOVIMENTO_INDICE MI,",
        "       TARVO_MAT.NOTA_SAIDA NS, TARVO_FIN.INDICE INDN, TARVO_FIS.EMPRESA EMP",
        " WHERE I.ID_INVOICE = M.ID_INVOICE",
        "   AND C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO",
        "   AND IND.CODIGO_INDICE(+) = C.MOEDA",
        "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
        "   AND MI.CODIGO_INDICE(+) = IND.CODIGO_INDICE",
        "   AND MI.DATA(+) = M.DATA_LIQUIDACAO",
        "   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = M.SEQUENCIAL_NOTA_SAIDA",
        "   AND INDN.CODIGO_INDICE(+) = NS.CODIGO_INDICE",
        "   AND EMP.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA",
        "   AND M.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, M.CODIGO_EMPRESA, :CODIGO_EMPRESA)",
        "   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) BETWEEN :DATA_INICIAL AND :DATA_FINAL",
        ")",
    });
    return l;
}

// Writes back to the movement table alone: the joined columns of SQL_MainTable, such as CIFRA or
// DESC_NOTA_SAIDA, are for display. A further stored column has to be added to both the insert and
// the update. The outgoing invoice is stored by its SEQUENCIAL_NOTA_SAIDA, not by the visible
// number.
void ConfiguraAtualizacao(db::UpdateSQL& upd) {
    upd.InsertSQL().Assign(Linhas({
        "INSERT /*PROG# 7548*/ INTO TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO",
        "  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR,",
        "   ADIANTAMENTO, DATA_LIQUIDACAO, TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA)",
        "VALUES",
        "  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, :DATA_MOVIMENTO, :VALOR,",
        "   :ADIANTAMENTO, :DATA_LIQUIDACAO, :TAXA_CONVERSAO, :SEQUENCIAL_NOTA_SAIDA)",
    }));
    // CODIGO_EMPRESA is missing from the SET list on purpose of the key rules: a movement keeps
    // the company it was inserted with. The row is found by the :OLD_ form of its id, separate
    // from the values being set.
    upd.ModifySQL().Assign(Linhas({
        "UPDATE /*PROG# 7548*/ TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO",
        "   SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, ID_INVOICE = :ID_INVOICE, DATA_MOVIMENTO = :DATA_MOVIMENTO,",
        "       VALOR = :VALOR, ADIANTAMENTO = :ADIANTAMENTO, DATA_LIQUIDACAO = :DATA_LIQUIDACAO,",
        "       TAXA_CONVERSAO = :TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO",
    }));
    upd.DeleteSQL().Assign(Linhas({
        "DELETE /*PROG# 7548*/ FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO",
        " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO",
    }));
}

// Lists the companies for which the database's permission function returns 1. The select alias
// razao_social hides the column of that name in ORDER BY, so the sort runs on the composed text,
// which starts with the code: code 5 becomes '( 05) ' and the name, the blank being the place
// TO_CHAR keeps for a sign.
QStringList SQL_Empresa() {
    return Linhas({
        "select codigo_empresa, uf, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social",
        "  from tarvo_fis.empresa",
        " where tarvo.permissao_empresa(empresa.codigo_empresa) = 1",
        " order by razao_social",
    });
}

QStringList SQL_ContratoDaEmpresa() {
    QStringList l;
    // The quoted aliases keep their case and accents in Oracle, where unquoted names are turned to
    // upper case.
    l << QStringLiteral("SELECT /*PRG# 7548*/ c.ID_CONTRATO_CAMBIO \"Código\", %1 \"Contrato\"").arg(L(kContrato));
    l << Linhas({"  FROM TARVO_FIN.Contrato_Cambio c",
                 "  where c.codigo_empresa = decode(:codigo_empresa, 0, c.codigo_empresa, :codigo_empresa) and "
                 "c.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO"});
    return l;
}

// Joins two routes with UNION ALL: the notes of the orders in the invoice's containers, then the
// notes of the orders that replaced them. Both halves must keep the same columns in the same
// order, and both use :ID_INVOICE and :NOTA_SAIDA. Duplicates are kept, so an order spread over
// several containers can repeat its note.
QStringList SQL_NotasDaInvoice(bool totalFormatado) {
    QStringList l;
    l << QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, %1 DESC_NOTA_SAIDA, NS.VALOR_TOTAL, "
                        "C.VALOR_TAXA_CAMBIO")
             .arg(Descricao("NS", totalFormatado));
    l << Linhas({
        "  FROM TARVO_VEN.INVOICE I, TARVO_VEN.CONTAINER C, TARVO_VEN.PEDIDO P, TARVO_MAT.NOTA_SAIDA NS,",
        "       TARVO_FIN.INDICE IND",
        " WHERE I.ID_INVOICE = C.ID_INVOICE",
        "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
        "   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
        "   AND IND.CODIGO_INDICE(+) = NS.CODIGO_INDICE",
        "   AND I.ID_INVOICE  = :ID_INVOICE",
        "   AND NS.NOTA_SAIDA = :NOTA_SAIDA",
        "UNION ALL",
    });
    // The second half describes the replacing note, so the alias changes to NSR while IND stays,
    // joined below to NSR's currency.
    l << QStringLiteral("SELECT NSR.SEQUENCIAL_NOTA_SAIDA, NSR.NOTA_SAIDA, %1 DESC_NOTA_SAIDA, NSR.VALOR_TOTAL, "
                        "C.VALOR_TAXA_CAMBIO")
             .arg(Descricao("NSR", totalFormatado));
    // NS is still joined here, so the original order must have a note of its own. The path then
    // runs from that order through its BO and RA rows to the order holding NSR.
    l << Linhas({
        "  FROM TARVO_VEN.INVOICE I, TARVO_VEN.CONTAINER C, TARVO_VEN.PEDIDO P, TARVO_MAT.NOTA_SAIDA NS,",
        "       TARVO_VEN.BOLETIM_OCORRENCIA_DEV BO, TARVO_VEN.BOLETIM_PEDIDO_REFATURADO RA,",
        "       TARVO_MAT.NOTA_SAIDA NSR, TARVO_FIN.INDICE IND",
        " WHERE I.ID_INVOICE = C.ID_INVOICE",
        "   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
        "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
        "   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO",
        "   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV",
        "   AND RA.Sequencial_Pedido  = NSR.Sequencial_Pedido",
        "   AND IND.CODIGO_INDICE(+) = NSR.CODIGO_INDICE",
        "   AND I.ID_INVOICE  = :ID_INVOICE",
        "   AND NSR.NOTA_SAIDA = :NOTA_SAIDA",
    });
    return l;
}

// The two OSGT columns can come back null, unlike the two wrapped in NVL; the detail form reads
// them through Valor, which turns null into 0.
QStringList SQL_Parametro() {
    return Linhas({
        "SELECT P.utiliza_integracao_osgt, P.OSGT_PERMITE_EDITAR_CONTRATO,",
        "       NVL(P.UTILIZA_LIQ_INVOICE_CONTRATO,0) UTILIZA_LIQ_INVOICE_CONTRATO,",
        "       NVL(P.PERMITE_INVOICE_OUTRA_EMPRESA,0) PERMITE_INVOICE_OUTRA_EMPRESA",
        "  FROM tarvo_ven.parametro_exportacao P",
        " WHERE P.codigo_empresa = :codigo_empresa",
    });
}

// Selecting from DUAL gives one row whose columns are computed by the database package. Mind the
// argument order: the movement id comes first in two of the functions but second in
// RETORNA_SALDO_APLICACAO.
QStringList SQL_Total() {
    return Linhas({
        "SELECT TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(:ID_MOVIMENTO_CONTRATO_CAMBIO, "
        ":ID_INVOICE, :DATA_MOVIMENTO) VALOR_SALDO_FINANCEIRO,",
        "       TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO_CONTRATO_CAMBIO, "
        ":ID_CONTRATO_CAMBIO) VALOR_SALDO_CONTRATO,",
        "       TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(:ID_INVOICE, "
        ":ID_MOVIMENTO_CONTRATO_CAMBIO) VALOR_SALDO_APLICACAO",
        "  FROM DUAL",
    });
}

// With :CADASTRO_INVOICE at 1 the balance is the constant 1, so the form's test for a balance of 0
// or less lets the invoice through. Otherwise it is rounded to cents: 0.004 becomes 0 and counts
// as no balance. The form binds :OPERCAO under this same spelling.
QStringList SQL_Invoice() {
    return Linhas({
        "SELECT I.NUMERO_INVOICE,",
        "       CASE WHEN :CADASTRO_INVOICE = 1 THEN 1 ELSE ROUND("
        "TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(:ID_MOVIMENTO_CONTRATO_CAMBIO, I.ID_INVOICE, "
        ":DATA, :OPERCAO),2) END SALDO,",
        "       '('||O.CODIGO_EMPRESA||') '||EMP.RAZAO_SOCIAL EMPRESA_INVOICE_ORDEM,",
        "       O.CODIGO_EMPRESA CODIGO_EMPRESA_INVOICE",
        "  FROM TARVO_VEN.INVOICE I, TARVO_VEN.ORDEM_VENDA O, TARVO_FIS.EMPRESA EMP",
        " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
        "   AND EMP.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA",
        "   AND I.ID_INVOICE = :ID_INVOICE",
    });
}

QStringList SQL_Cotacao() { return Linhas({"SELECT TARVO_FIN.VALOR_INDICE(:INDICE, :DATA_LIQUIDACAO) VALOR FROM DUAL"}); }

// Spells the contract text out under the alias CC, so a change to the operation names must be made
// here and in kContrato. The company must match exactly; 0 has no special meaning. The outer join
// keeps a contract without a known currency, with CIFRA empty.
QStringList SQL_Contrato() {
    return Linhas({
        "SELECT DECODE(CC.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || CC.NUMERO_CONTRATO NUMERO_CONTRATO,",
        "       I.CIFRA, I.CODIGO_INDICE",
        "  FROM TARVO_FIN.CONTRATO_CAMBIO CC, TARVO_FIN.INDICE I",
        " WHERE I.CODIGO_INDICE(+) = CC.MOEDA",
        "   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO",
    });
}

QStringList SQL_CambioContrato() {
    return Linhas({
        "SELECT CC.VALOR_CAMBIO, CC.ID_CONTRATO_CAMBIO",
        "  FROM TARVO_FIN.CONTRATO_CAMBIO CC",
        " WHERE CC.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO",
    });
}

// The inner select names the balance so that the outer one can both filter and format it. The
// filter sees the full value while the display truncates: 10.009 shows as 10.00.
QString SQL_PesquisaContrato() {
    return QStringLiteral(
               "SELECT /*PRG# 7549*/ T.ID_CONTRATO_CAMBIO \"Código\", T.CONTRATO \"Contrato\",\n"
               "       TO_CHAR(TRUNC(T.SALDO,2),'FM9999999999999990.00') \"Saldo\"\n"
               "  FROM (SELECT C.ID_CONTRATO_CAMBIO, %1 CONTRATO,\n"
               "               TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO("
               ":ID_MOVIMENTO_CONTRATO_CAMBIO, C.ID_CONTRATO_CAMBIO) SALDO\n"
               "          FROM TARVO_FIN.CONTRATO_CAMBIO C\n"
               "         WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA) T\n"
               " WHERE T.SALDO > 0")
        .arg(L(kContrato));
}

// The caller must bind CODIGO_EMPRESA exactly when somenteDaEmpresa is true, since the text holds
// that parameter in no other case.
QString SQL_PesquisaInvoice(bool somenteDaEmpresa, bool cadastroInvoice) {
    QString sql = QStringLiteral(
        "SELECT /*PRG# 7549*/ I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Invoice\", O.CODIGO_EMPRESA \"Empresa\",\n"
        "       EMP.RAZAO_SOCIAL \"Razao Social\"\n"
        "  FROM TARVO_VEN.INVOICE I, TARVO_VEN.ORDEM_VENDA O, TARVO_FIS.EMPRESA EMP\n"
        " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
        "   AND EMP.CODIGO_EMPRESA = O.CODIGO_EMPRESA");
    // Continues the open WHERE clause, so it has to be appended before the text is wrapped below.
    // The UNION adds the company itself to its branches.
    if (somenteDaEmpresa)
        sql += QStringLiteral(
            "\nAND  O.CODIGO_EMPRESA IN ( SELECT E.CODIGO_EMPRESA_FILIAL FROM TARVO_FIS.FILIAL E"
            " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "  UNION SELECT E.CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA )");
    // Wrapping comes last and sorts by the quoted alias, which must match the select list letter
    // for letter.
    if (!cadastroInvoice) sql = QStringLiteral("SELECT * FROM (\n%1\n) ORDER BY \"Invoice\"").arg(sql);
    return sql;
}

QString SQL_PesquisaNotas() {
    // The same CASE serves as test and as result: DECODE turns a null or zero rate into 1. A
    // container with CAMBIO 'N' supplies its own rate, an order in the company's own currency
    // gives 1, and the rest take the index of the note's issue date. So 'N' with 5.2 gives 5.2,
    // and 'N' with null gives 1.
    const QString taxa = QStringLiteral(
        "DECODE(NVL(CASE WHEN C.CAMBIO = 'N' THEN C.VALOR_TAXA_CAMBIO"
        " WHEN O.CODIGO_MOEDA = E.CODIGO_INDICE THEN 1"
        " ELSE tarvo_fin.valor_indice(o.codigo_moeda, %1.DATA_EMISSAO) END, 0), 0, 1,"
        " CASE WHEN C.CAMBIO = 'N' THEN C.VALOR_TAXA_CAMBIO"
        " WHEN O.CODIGO_MOEDA = E.CODIGO_INDICE THEN 1"
        " ELSE tarvo_fin.valor_indice(o.codigo_moeda, %1.DATA_EMISSAO) END) \"Valor Taxa Cambio\"");
    const QString colunas = QStringLiteral(
        "SELECT %1.NOTA_SAIDA \"Número\", %1.SERIE \"Série\", %1.DATA_EMISSAO \"Data Emissão\", IND.CIFRA \"Moeda\",\n"
        "       %1.VALOR_TOTAL \"Valor Nota\", ");
    // Both fragments are filled once per half, with NS and then NSR, which keeps the columns of
    // the two halves equal as UNION ALL requires. The routes are those of SQL_NotasDaInvoice,
    // without the filter on the note number.
    return colunas.arg(QStringLiteral("NS")) + taxa.arg(QStringLiteral("NS")) +
           QStringLiteral(
               "\n  FROM TARVO_VEN.INVOICE I, TARVO_VEN.CONTAINER C, TARVO_VEN.PEDIDO P, TARVO_MAT.NOTA_SAIDA NS,\n"
               "       TARVO_FIN.INDICE IND, TARVO_VEN.ORDEM_VENDA O, TARVO_FIS.EMPRESA E\n"
               " WHERE I.ID_INVOICE = C.ID_INVOICE\n"
               "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
               "   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "   AND IND.CODIGO_INDICE(+) = NS.CODIGO_INDICE\n"
               "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
               "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
               "   AND I.ID_INVOICE = :ID_INVOICE\n"
               "UNION ALL\n") +
           colunas.arg(QStringLiteral("NSR")) + taxa.arg(QStringLiteral("NSR")) +
           QStringLiteral(
               "\n  FROM TARVO_VEN.INVOICE I, TARVO_VEN.CONTAINER C, TARVO_VEN.PEDIDO P, TARVO_MAT.NOTA_SAIDA NS,\n"
               "       TARVO_VEN.BOLETIM_OCORRENCIA_DEV BO, TARVO_VEN.BOLETIM_PEDIDO_REFATURADO RA,\n"
               "       TARVO_MAT.NOTA_SAIDA NSR, TARVO_FIN.INDICE IND, TARVO_VEN.ORDEM_VENDA O, TARVO_FIS.EMPRESA E\n"
               " WHERE I.ID_INVOICE = C.ID_INVOICE\n"
               "   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
               "   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO\n"
               "   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV\n"
               "   AND RA.Sequencial_Pedido  = NSR.Sequencial_Pedido\n"
               "   AND IND.CODIGO_INDICE(+) = NSR.CODIGO_INDICE\n"
               "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
               "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
               "   AND I.ID_INVOICE = :ID_INVOICE");
}

}  // namespace U_MovimentoContratoCambioBanco
