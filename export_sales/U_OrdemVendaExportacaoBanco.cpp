/*
 * Builds and runs the SQL behind the export order: the statement that lists orders, the statements
 * that write one order row, short lookups on clients, contracts, destinations and company
 * parameters, and two PL/SQL blocks that rewrite child rows. The lookups and blocks get their
 * query from Consulta, on the data module's one session, and bind their inputs by name; most
 * lookups then read a single value through Primeiro, while the blocks run through Executa. One
 * column list feeds both the list statement and the update statements, so reading and writing stay
 * in step. Both blocks COMMIT in that shared session, which also makes permanent whatever else is
 * pending there, so the moment they are called matters.
 */
#include "export_sales/U_OrdemVendaExportacaoBanco.h"

#include <memory>

#include "framework/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_OrdemVendaExportacaoBanco {

namespace {

// The order's own columns, in the order the update statements write them.
const QStringList& ColunasGravadas() {
    // A column added here is at once selected by the list and written by the insert and the
    // update. It must therefore exist in TARVO_VEN.ORDEM_VENDA under exactly this name, which also
    // becomes the name of its bound parameter.
    static const QStringList c = {
        "ID_ORDEM_VENDA", "CODIGO_EMPRESA", "DESCRICAO", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
        "CODIGO_CLIENTE", "CODIGO_CONSIGNATARIO", "TIPO_CONSIGNATARIO", "CODIGO_NOTIFICADO", "PAIS_DESTINO",
        "PORTO_DESTINO", "ID_INCOTERMS", "SHIPPING_MARKS", "ID_FORMA_PAGAMENTO_EXPORTACAO", "CODIGO_MOEDA",
        "CODIGO_AGENTE", "PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "DADOS_BANCO", "CODIGO_DESPACHANTE", "CODIGO_BANCO",
        "OBSERVACAO", "BANCO_EXTERIOR", "BANCO_CO_RESPONSAVEL", "OBSERVACAO_INCOTERMS", "VALOR_ADIANTAMENTO",
        "ENDERECO_CLIENTE", "ENDERECO_NOTIFICADO", "ENDERECO_CONSIGNATARIO", "ID_CONTRATO_CAMBIO_PREFERENCIA",
        "ID_DESTINO_ABATE", "TEXTO_ETIQUETA_INTERNA", "BANCO_BRASIL", "SHIPPER_BL", "VALIDITY", "TEMPERATURE",
        "PACKING", "SHIPMENTS_DATE", "INSURANCE", "EXIGENCIA", "REQUER_INSPECAO", "INSPETOR", "LICENCA_IMPORTACAO",
        "OUTRAS_INSTRUCOES", "OBSERVACAO_EXIGENCIA", "OBSERVACAO_CONDICAO", "USUARIO_CRIACAO", "SHIP_ANO_INICIO",
        "SHIP_ANO_FINAL", "SHIP_SEMANA_INICIO", "SHIP_SEMANA_FINAL", "ID_PROFORMA", "ID_IDIOMA", "PRE_PAGAMENTO",
        "CATEGORIA", "MARCA", "TIPO_EXPORTACAO_OSGT", "TIPO", "CODIGO_COMPRADOR", "RTC_AJUSTEPRECOCOTACAO",
        "RTC_ROCORLONGOPZ", "RTC_DESCRATUALIZLP", "RTC_OUTRASINFORMACOES", "RTC_FONTECOMPOSICAOPRECO",
        "DATA_ASSINATURA", "DATA_VIGENCIA_INICIAL", "DATA_VIGENCIA_FINAL", "USUARIO_CONCLUSAO_EXPEDICAO",
        "DATA_CONCLUSAO_EXPEDICAO", "SITUACAO_CONCLUSAO_EXPEDICAO"};
    return c;
}

// Order columns the list reads as stored; TIPO_EXPORTACAO_OSGT and PRE_PAGAMENTO
// are read through their rules instead.
QString ColunasLidas() {
    QStringList c;
    // The two skipped columns come back later in SQL_MainTable as expressions under the same
    // names. Selecting them here as well would give the inner query two columns of one name, which
    // Oracle rejects as ambiguous under the outer SELECT *.
    for (const QString& coluna : ColunasGravadas())
        if (coluna != u"TIPO_EXPORTACAO_OSGT" && coluna != u"PRE_PAGAMENTO") c << QStringLiteral("O.") + coluna;
    // The creation date is read but is not in ColunasGravadas, so neither the insert nor the
    // update of the order names it.
    c << QStringLiteral("O.DATA_CRIACAO");
    return c.join(QStringLiteral(", "));
}

// Makes a query on the shared session with the given lines as its text, neither opened nor
// prepared. The caller owns it and must bind each parameter before opening or executing it; it is
// freed when the caller's pointer goes out of scope.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(linhas);
    return q;
}

// Opens the query and hands back the first column of the first row, or a default db::Value when
// there is no row. Later columns and rows are ignored, so the wanted value must be selected first.
// The value is taken before Close because the fields belong to the open query.
db::Value Primeiro(db::Query& q) {
    q.Open();
    const db::Value v = q.IsEmpty() ? db::Value() : q.Fields(0).Value();
    q.Close();
    return v;
}

// A block is prepared, run and let go each time: the statement holds no state.
void Executa(db::Query& q) {
    q.Prepare();
    q.ExecSQL();
    q.UnPrepare();
}

}  // namespace

// The list of orders, wrapped in an outer SELECT * so that text put at the two closing marks sees
// the result's names, for instance RAZAO_SOCIAL_CLIENTE and not C.RAZAO_SOCIAL. The caller has to
// bind CODIGO_EMPRESA, CHAVE, CATEGORIA, DATA_INI, DATA_FIM and SITUACAO. Lookup tables are outer
// joined, so an order without, say, an agent still shows; EMPRESA and PARAMETRO_EXPORTACAO are
// inner joined, so a company with no parameter row lists no orders.
QStringList SQL_MainTable() {
    // CHAVE 0 lists every order that meets the other conditions, and another value narrows to one
    // id, still within the dates and category. Adding 0.99999 of a day to a midnight DATA_FIM
    // reaches 23:59:59, so orders created on the last day count. SITUACAO 'AB' takes all, 'A'
    // those without a shipping conclusion date, 'F' those with one. STATUS_INTEGRACAO comes from
    // the latest DATA_TRANSACAO of the order, and on a tie from the lowest id.
    return {
        QStringLiteral("/*PROG# 7314*/"),
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT ") + ColunasLidas() + u',',
        QStringLiteral("       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, N.RAZAO_SOCIAL RAZAO_SOCIAL_CONSIGNATARIO,"),
        QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_NOTIFICADO, P.CODIGO_PAIS, P.DESCRICAO DESCRICAO_PAIS,"),
        QStringLiteral("       PO.DESCRICAO DESCRICAO_PORTO, I.CODIGO_INCOTERMS, I.DESCRICAO DESCRICAO_INCOTERMS,"),
        QStringLiteral("       F.CODIGO_FORMA_PAGAMENTO, F.DESCRICAO DESCRICAO_FORMA_PAGAMENTO,"),
        QStringLiteral("       M.DESCRICAO DESCRICAO_MOEDA, M.CIFRA CIFRA_MOEDA, R.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE,"),
        QStringLiteral("       D.RAZAO_SOCIAL RAZAO_SOCIAL_DESPACHANTE, B.NOME_BANCO,"),
        QStringLiteral("       CB.NUMERO_CONTRATO NUMERO_CONTRATO_PREFERENCIA, CB.CODIGO_BANCO CODIGO_BANCO_PREFERENCIA,"),
        QStringLiteral("       BP.NOME_BANCO NOME_BANCO_PREFERENCIA,"),
        QStringLiteral("       DEST.DESCRICAO DESCRICAO_DESTINO_ABATE, DEST.EXIGE_CONTROLE_CONTRA_MARCA,"),
        QStringLiteral("       DEST.VOLUME_MAXIMO_CONTRA_MARCA QUANTIDADE_MAXIMA_VOLUME,"),
        QStringLiteral("       DEST.PESO_MAXIMO_CONTRA_MARCA QUANTIDADE_MAXIMA_PESO,"),
        QStringLiteral("       E.DESC_EMPRESA_FATURAMENTO, E.NOME_FANTASIA,"),
        QStringLiteral("       PF.NUMERO_PROFORMA, PF.CUSTOMERS_NUMBER, NVL(PF.IMPORTADOR, EI.NOME) IMPORTADOR_PROFORMA,"),
        QStringLiteral("       ID.DESCRICAO DESCRICAO_IDIOMA, EC.NOME NOME_COMPRADOR, PE.UTILIZA_INTEGRACAO_OSGT,"),
        QStringLiteral("       (SELECT MN.CIFRA FROM TARVO_FIN.INDICE MN, TARVO.CONFIG_TARVO CF"),
        QStringLiteral("         WHERE MN.CODIGO_INDICE = CF.MOEDA_NACIONAL) CIFRA_MOEDA_NACIONAL,"),
        QStringLiteral("       NVL(O.TIPO_EXPORTACAO_OSGT, '08') TIPO_EXPORTACAO_OSGT,"),
        QStringLiteral("       DECODE(PE.VALIDA_PRE_PAGTO_FATURAMENTO, 1, NVL(O.PRE_PAGAMENTO, 'P'), O.PRE_PAGAMENTO)"
                       " PRE_PAGAMENTO,"),
        QStringLiteral("       DECODE(O.TIPO_CONSIGNATARIO, 'N', 'Nominal', 'Ao Portador') DESCRICAO_TIPO_CONSIGNATARIO,"),
        QStringLiteral("       DECODE(O.TIPO_COMISSAO, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S', 'Sem Comissão',"),
        QStringLiteral("              'P', 'Pago em Território Nacional', 'Deduzido da Fatura') DESCRICAO_TIPO_COMISSAO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM TARVO_VEN.INVOICE IV"),
        QStringLiteral("         WHERE IV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) QTD_INVOICE,"),
        QStringLiteral("       (SELECT COUNT(*) FROM TARVO_VEN.INVOICE IV, TARVO_VEN.CONTAINER CT"),
        QStringLiteral("         WHERE CT.ID_INVOICE = IV.ID_INVOICE AND IV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) CONTAINER,"),
        QStringLiteral("       NVL2(O.DATA_CONCLUSAO_EXPEDICAO, O.USUARIO_CONCLUSAO_EXPEDICAO || ' - ' ||"),
        QStringLiteral("            TO_CHAR(O.DATA_CONCLUSAO_EXPEDICAO, 'DD/MM/YYYY HH24:MI:SS'), NULL) FECHAMENTO,"),
        QStringLiteral("       (SELECT SUBSTR(LISTAGG(PR.DESCRICAO, ', '), 1, 500)"),
        QStringLiteral("          FROM TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO PR"),
        QStringLiteral("         WHERE PR.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO"),
        QStringLiteral("           AND OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) DESCRICAO_PRODUTO,"),
        QStringLiteral("       (SELECT DECODE(Q.STATUS_INTEGRACAO, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO')"),
        QStringLiteral("          FROM TARVO_VEN.INTEGRACAO_OSGT Q"),
        QStringLiteral("         WHERE Q.ID_INTEGRACAO_OSGT = (SELECT MIN(Q2.ID_INTEGRACAO_OSGT)"),
        QStringLiteral("                 FROM TARVO_VEN.INTEGRACAO_OSGT Q2"),
        QStringLiteral("                WHERE Q2.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND Q2.TABELA = 'ORDEM_VENDA'"),
        QStringLiteral("                  AND Q2.CHAVE = O.ID_ORDEM_VENDA"),
        QStringLiteral("                  AND Q2.DATA_TRANSACAO = (SELECT MAX(Q3.DATA_TRANSACAO)"),
        QStringLiteral("                        FROM TARVO_VEN.INTEGRACAO_OSGT Q3"),
        QStringLiteral("                       WHERE Q3.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND Q3.TABELA = 'ORDEM_VENDA'"),
        QStringLiteral("                         AND Q3.CHAVE = O.ID_ORDEM_VENDA))) STATUS_INTEGRACAO"),
        QStringLiteral("  FROM TARVO_VEN.ORDEM_VENDA O, TARVO_FIN.CLIENTE C, TARVO_FIN.CLIENTE N, TARVO_FIN.CLIENTE T,"),
        QStringLiteral("       TARVO_FIS.PAIS P, TARVO_VEN.PORTO PO, TARVO_VEN.INCOTERMS I,"),
        QStringLiteral("       TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO F, TARVO_FIN.INDICE M, TARVO_FIN.REPRESENTANTE R,"),
        QStringLiteral("       TARVO_MAT.FORNECEDOR D, TARVO_FIN.BANCO B, TARVO_FIN.CONTRATO_CAMBIO CB, TARVO_FIN.BANCO BP,"),
        QStringLiteral("       TARVO_PEC.DESTINO_ABATE DEST, TARVO_FIS.EMPRESA E, TARVO_VEN.PROFORMA PF,"),
        QStringLiteral("       TARVO_VEN.ENTIDADE EI, TARVO_PCP.IDIOMA ID, TARVO_VEN.ENTIDADE EC,"),
        QStringLiteral("       TARVO_VEN.PARAMETRO_EXPORTACAO PE"),
        QStringLiteral(" WHERE C.CODIGO_CLIENTE(+) = O.CODIGO_CLIENTE"),
        QStringLiteral("   AND N.CODIGO_CLIENTE(+) = O.CODIGO_CONSIGNATARIO"),
        QStringLiteral("   AND T.CODIGO_CLIENTE(+) = O.CODIGO_NOTIFICADO"),
        QStringLiteral("   AND P.ID_PAIS(+) = O.PAIS_DESTINO"),
        QStringLiteral("   AND PO.SEQUENCIAL_PORTO(+) = O.PORTO_DESTINO"),
        QStringLiteral("   AND I.ID_INCOTERMS(+) = O.ID_INCOTERMS"),
        QStringLiteral("   AND F.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO"),
        QStringLiteral("   AND M.CODIGO_INDICE(+) = O.CODIGO_MOEDA"),
        QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = O.CODIGO_AGENTE"),
        QStringLiteral("   AND D.CODIGO_FORNECEDOR(+) = O.CODIGO_DESPACHANTE"),
        QStringLiteral("   AND B.CODIGO_BANCO(+) = O.CODIGO_BANCO"),
        QStringLiteral("   AND CB.ID_CONTRATO_CAMBIO(+) = O.ID_CONTRATO_CAMBIO_PREFERENCIA"),
        QStringLiteral("   AND BP.CODIGO_BANCO(+) = CB.CODIGO_BANCO"),
        QStringLiteral("   AND DEST.ID_DESTINO_ABATE(+) = O.ID_DESTINO_ABATE"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("   AND PF.ID_PROFORMA(+) = O.ID_PROFORMA"),
        QStringLiteral("   AND EI.ID_ENTIDADE(+) = PF.CODIGO_IMPORTADOR"),
        QStringLiteral("   AND ID.ID_IDIOMA(+) = O.ID_IDIOMA"),
        QStringLiteral("   AND EC.ID_ENTIDADE(+) = O.CODIGO_COMPRADOR"),
        QStringLiteral("   AND PE.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND (O.ID_ORDEM_VENDA = :CHAVE OR :CHAVE = 0)"),
        QStringLiteral("   AND O.CATEGORIA = :CATEGORIA"),
        QStringLiteral("   AND O.DATA_CRIACAO BETWEEN :DATA_INI AND :DATA_FIM + 0.99999"),
        QStringLiteral("   AND (:SITUACAO = 'AB' OR (:SITUACAO = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL)"),
        QStringLiteral("        OR (:SITUACAO = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))"),
        QStringLiteral(" ORDER BY O.ID_ORDEM_VENDA DESC)"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
    };
}

// Fills the three statements for a table with a single key column. For columns A and B of table T
// with key A it gives INSERT INTO T (A, B) VALUES (:A, :B), UPDATE T SET A = :A, B = :B WHERE A =
// :OLD_A, and DELETE FROM T WHERE A = :OLD_A. The names are joined into the text as they stand, so
// they must be identifiers fixed in the code, not data.
void MontaAtualizacao(db::UpdateSQL& upd, const QString& tag, const QString& tabela, const QStringList& colunas,
                      const QString& chave) {
    // Both lists grow in the same pass and order as the columns, which is what pairs each name in
    // the INSERT with its own value.
    QStringList valores, atribuicoes;
    for (const QString& coluna : colunas) {
        valores << u':' + coluna;
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    // The row is found by the key's OLD_ parameter, apart from the new value, because the key may
    // itself be among the columns the update sets. The text starts with a space since the DELETE
    // appends it directly to the table name.
    const QString onde = QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :OLD_") + chave;
    upd.InsertSQL().Assign({tag, QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                                     colunas.join(QStringLiteral(", ")) + u')',
                            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')'});
    // Here the WHERE part is a line of its own, while in the DELETE below it is joined to the same
    // line; the SQL reads the same either way.
    upd.ModifySQL().Assign({tag, QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                                     atribuicoes.join(QStringLiteral(", ")),
                            onde});
    upd.DeleteSQL().Assign({tag, QStringLiteral("DELETE FROM ") + tabela + onde});
}

// Gives the order's update object its statements from the same columns the list reads, keyed by
// ID_ORDEM_VENDA. The key is also in the INSERT, so a new order needs its id before it is written.
void ConfiguraAtualizacao(db::UpdateSQL& upd) {
    MontaAtualizacao(upd, QStringLiteral("/*PRG #7314*/"), QStringLiteral("TARVO_VEN.ORDEM_VENDA"), ColunasGravadas(),
                     QStringLiteral("ID_ORDEM_VENDA"));
}

// Follows the rule of DESCRICAO_TIPO_CONSIGNATARIO in the list: N is nominal and anything else, an
// empty text included, is to bearer. Looking only at the start accepts the stored letter as well
// as a whole word such as "Nominal".
QString DescricaoTipoConsignatario(const QString& tipo) {
    return tipo.startsWith(u'N') ? QStringLiteral("Nominal") : QStringLiteral("Ao Portador");
}

// Turns a commission type into its description by its first letter, upper case only, so both "R"
// and "Remeter" give "Remeter". A text that starts with none of the five letters gives an empty
// string.
QString DescricaoTipoComissao(const QString& tipo) {
    static const struct {
        QChar letra;
        // Kept as plain bytes and decoded with fromUtf8 on return, because some of the texts carry
        // accents that a Latin-1 conversion would garble.
        const char* texto;
    } tipos[] = {{u'D', "Deduzido da Fatura"},
                 {u'G', "Conta Gráfica"},
                 {u'P', "Pago em Território Nacional"},
                 {u'R', "Remeter"},
                 {u'S', "Sem Comissão"}};
    for (const auto& t : tipos)
        if (tipo.startsWith(t.letra)) return QString::fromUtf8(t.texto);
    return {};
}

// The type of the client's most recent block history entry. The innermost query finds the latest
// date and the one around it takes the highest id on that date: with entry 10 on day 5, 11 on day
// 5 and 12 on day 3, entry 11 is chosen, although 12 has the higher id. With no history the result
// is the text of Primeiro's default value.
QString UltimoBloqueioCliente(double codigoCliente) {
    auto q = Consulta({QStringLiteral("/*PRG# 0263*/"),
                       QStringLiteral("SELECT H.TIPO FROM TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H"),
                       QStringLiteral(" WHERE H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)"),
                       QStringLiteral("         FROM TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H2"),
                       QStringLiteral("        WHERE H2.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                       QStringLiteral("          AND H2.DATA = (SELECT MAX(H3.DATA) FROM TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H3"),
                       QStringLiteral("                          WHERE H3.CODIGO_CLIENTE = :CODIGO_CLIENTE))")});
    // The name stands at both inner levels of the statement but is set once here; both must be
    // limited to the client, or the latest date of another client could be compared.
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    return Primeiro(*q).AsString();
}

// Finds an exchange contract's id by its number, within the company and the branches that share a
// parent with it. If parent 1 has branches 2 and 3, a search for company 2 covers 2 and 3; company
// 1 joins only if FILIAL also lists it as a branch. ID_CONTRATO_CAMBIO must stay the first column,
// since that is the one returned.
db::Value ContratoCambioPreferencial(const QString& numero, double empresa, const db::Value& banco) {
    auto q = Consulta({QStringLiteral("/*PRG #7314 */"),
                       QStringLiteral("SELECT ID_CONTRATO_CAMBIO, CODIGO_BANCO, NUMERO_CONTRATO FROM TARVO_FIN.CONTRATO_CAMBIO"),
                       QStringLiteral(" WHERE NUMERO_CONTRATO = :NUMERO_CONTRATO"),
                       QStringLiteral("   AND CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA E"),
                       QStringLiteral("                           WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                       QStringLiteral("                          UNION"),
                       QStringLiteral("                          SELECT F.CODIGO_EMPRESA_FILIAL FROM TARVO_FIS.FILIAL F"),
                       QStringLiteral("                           WHERE F.CODIGO_EMPRESA IN (SELECT G.CODIGO_EMPRESA"),
                       QStringLiteral("                                   FROM TARVO_FIS.FILIAL G"),
                       QStringLiteral("                                  WHERE G.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))")});
    // A null bank means any bank. The condition can simply be appended because the statement ends
    // inside its WHERE clause, with the company subquery already closed; an ORDER BY added above
    // would break this.
    if (!banco.IsNull()) q->SQL().Add(QStringLiteral(" and codigo_banco = :codigo_banco"));
    q->ParamByName(QStringLiteral("NUMERO_CONTRATO")).SetAsString(numero);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    // Bound under the same test as the clause, since without the clause the statement has no such
    // parameter.
    if (!banco.IsNull()) q->ParamByName(QStringLiteral("codigo_banco")).SetAsFloat(banco.AsFloat());
    return Primeiro(*q);
}

// Looks up a proforma's id by number and company together, so a number that exists only in another
// company is not found. The result is then Primeiro's default value.
db::Value IdProforma(const QString& numero, double empresa) {
    // The parameter is really named "1", and the binding below uses that text as a name, not as a
    // position.
    auto q = Consulta({QStringLiteral("SELECT ID_PROFORMA FROM TARVO_VEN.PROFORMA WHERE NUMERO_PROFORMA = :1"),
                       QStringLiteral("AND (codigo_empresa = :CODIGO_EMPRESA)")});
    q->ParamByName(QStringLiteral("1")).SetAsString(numero);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    return Primeiro(*q);
}

// Counts the order's rows in LOTE_ENTRADA. A COUNT without GROUP BY gives exactly one row, so an
// order with none yields 0 rather than an empty result; the same holds for the other counts below.
int EtiquetasProduzidas(double idOrdemVenda) {
    auto q = Consulta({QStringLiteral("SELECT COUNT(*) FROM TARVO_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA")});
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    return Primeiro(*q).AsInteger();
}

// Counts the order's production line rows, not distinct companies: one company entered on two rows
// gives 2 here, while AtualizaDistribuicao counts it once.
int EmpresasProducao(double idOrdemVenda) {
    auto q = Consulta({QStringLiteral("SELECT COUNT(*) FROM TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO"),
                       QStringLiteral(" WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA")});
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    return Primeiro(*q).AsInteger();
}

// The flag is returned as the number stored for the company, without an NVL, so its meaning is
// left to the caller.
int HabilitadoUE(double empresa) {
    auto q = Consulta({QStringLiteral("SELECT HABILITADO_UE FROM TARVO_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    return Primeiro(*q).AsInteger();
}

// The NVL inside the expression turns a null parameter into 0; a company with no parameter row at
// all is a different case, which falls to Primeiro's default value.
int ObrigaComprador(double empresa) {
    return ParametroExportacao(empresa, "NVL(OBRIGA_COMPRADOR_ORDEM_VENDA, 0)").AsInteger();
}

// Reads one export parameter of a company. The text in coluna goes straight into the SELECT, so it
// may be an expression such as NVL(X, 0) as well as a column name, but it must be a literal
// written in the code, never something typed or read from data.
db::Value ParametroExportacao(double empresa, const char* coluna) {
    auto q = Consulta({QStringLiteral("SELECT ") + QString::fromLatin1(coluna) +
                       QStringLiteral(" FROM TARVO_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    return Primeiro(*q);
}

// The same lookup as CIFRA_MOEDA_NACIONAL in the list, for use when no order row is at hand. It
// has no parameters, so nothing is bound before it is read.
db::Value CifraMoedaNacional() {
    auto q = Consulta({QStringLiteral("/*PROG# 7314*/"),
                       QStringLiteral("SELECT I.CIFRA FROM TARVO_FIN.INDICE I, TARVO.CONFIG_TARVO C"),
                       QStringLiteral(" WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL")});
    return Primeiro(*q);
}

// True when the agent exists and has a commission type filled in. The tested column is the agent's
// own; the outer join to the type table does not remove agents without one, they simply come back
// with it empty.
bool AgentePossuiTipoComissao(double codigoAgente) {
    auto q = Consulta({QStringLiteral("SELECT r.razao_social, r.id_tipo_comissao"),
                       QStringLiteral("  FROM TARVO_fin.tipo_comissao t ,TARVO_fin.representante r"),
                       QStringLiteral(" WHERE r.id_tipo_comissao = t.id_tipo_comissao(+)"),
                       QStringLiteral("   AND r.codigo_representante = :codigo_representante")});
    q->ParamByName(QStringLiteral("codigo_representante")).SetAsFloat(codigoAgente);
    q->Open();
    // Read by name instead of through Primeiro because the wanted column is the second. The name
    // is in capitals since Oracle returns unquoted column names that way. IsEmpty is tested first
    // so no field is read when the agent is unknown.
    const bool possui = !q->IsEmpty() && !q->FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).AsString().isEmpty();
    q->Close();
    return possui;
}

// The proforma may be changed only while ITEM_TABELA_PCP has no row for the order; a single row is
// enough to give false.
bool PermiteAlterarProforma(double idOrdemVenda) {
    auto q = Consulta({QStringLiteral("SELECT COUNT(*) FROM TARVO_PCP.ITEM_TABELA_PCP WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA")});
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    return Primeiro(*q).AsInteger() == 0;
}

// The active slaughter destinations of a country, as pairs of id and description in that order.
// The argument is the country's CODIGO_PAIS, not its ID_PAIS; the join to PAIS translates one into
// the other. Only ATIVO = 1 is accepted, so a null there leaves the destination out. An empty
// vector means none was found.
std::vector<std::pair<db::Value, QString>> DestinosAbatePais(const db::Value& codigoPais) {
    auto q = Consulta({QStringLiteral("SELECT D.ID_DESTINO_ABATE, D.DESCRICAO"),
                       QStringLiteral("  FROM TARVO_PEC.DESTINO_ABATE_PAIS DP, TARVO_PEC.DESTINO_ABATE D, TARVO_FIS.PAIS P"),
                       QStringLiteral(" WHERE D.ATIVO = 1 AND D.ID_DESTINO_ABATE = DP.ID_DESTINO_ABATE"),
                       QStringLiteral("   AND P.ID_PAIS = DP.ID_PAIS AND P.CODIGO_PAIS = :CODIGO_PAIS")});
    q->ParamByName(QStringLiteral("CODIGO_PAIS")).SetValue(codigoPais);
    std::vector<std::pair<db::Value, QString>> destinos;
    // Open leaves the cursor on the first row, or at Eof when there is none, so an empty result
    // skips the body.
    for (q->Open(); !q->Eof(); q->Next()) destinos.emplace_back(q->Fields(0).Value(), q->Fields(1).AsString());
    return destinos;
}

// Checks that a destination may be used for a country and brings its control data in the same
// query. It must be of type 'D', linked to the country, and active, where a null ATIVO counts as
// active. The link is tested with EXISTS, so repeated links do not repeat the destination. No
// result means one of these conditions failed, or that a null was given, since equality with null
// is not true in SQL.
std::optional<DestinoAbate> DestinoAbateDoPais(const db::Value& idDestino, const db::Value& codigoPais) {
    auto q = Consulta({QStringLiteral("SELECT D.DESCRICAO, D.EXIGE_CONTROLE_CONTRA_MARCA, D.VOLUME_MAXIMO_CONTRA_MARCA,"),
                       QStringLiteral("       D.PESO_MAXIMO_CONTRA_MARCA"),
                       QStringLiteral("  FROM TARVO_PEC.DESTINO_ABATE D"),
                       QStringLiteral(" WHERE D.ID_DESTINO_ABATE = :ID_DESTINO_ABATE AND D.TIPO_DESTINO = 'D'"),
                       QStringLiteral("   AND NVL(D.ATIVO, 1) = 1"),
                       QStringLiteral("   AND EXISTS (SELECT 1 FROM TARVO_PEC.DESTINO_ABATE_PAIS DP, TARVO_FIS.PAIS P"),
                       QStringLiteral("                WHERE DP.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE"),
                       QStringLiteral("                  AND P.ID_PAIS = DP.ID_PAIS AND P.CODIGO_PAIS = :CODIGO_PAIS)")});
    q->ParamByName(QStringLiteral("ID_DESTINO_ABATE")).SetValue(idDestino);
    q->ParamByName(QStringLiteral("CODIGO_PAIS")).SetValue(codigoPais);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    // The four columns fill the struct by position, so the SELECT and the members of DestinoAbate
    // have to change together.
    return DestinoAbate{q->Fields(0).Value(), q->Fields(1).Value(), q->Fields(2).Value(), q->Fields(3).Value()};
}

// Searches by the payment form's CODIGO_FORMA_PAGAMENTO, not by the ID_FORMA_PAGAMENTO_EXPORTACAO
// the order stores. The percentage is returned as stored, without dividing by 100.
double PercentualAdiantamento(const QString& codigoFormaPagamento) {
    auto q = Consulta({QStringLiteral("SELECT PERCENTUAL_ADIANTAMENTO FROM TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO"),
                       QStringLiteral(" WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO")});
    q->ParamByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetAsString(codigoFormaPagamento);
    return Primeiro(*q).AsFloat();
}

// Texts to offer for a free text column: the company's default from the export parameters first,
// then up to 30 distinct texts from its orders, the latest used first. With default "CIF" and
// orders holding "FOB", "FOB " and "CIF", the result is "CIF", "FOB": trimming merges the two FOBs
// and NOT EXISTS drops the repeated default. The column must exist under the same name in both
// ORDEM_VENDA and PARAMETRO_EXPORTACAO.
QStringList SugestoesTexto(const char* coluna, double empresa) {
    const QString c = QString::fromLatin1(coluna);
    // The sort by latest use sits one level inside the ROWNUM test because Oracle numbers rows
    // before sorting them; on a single level the limit would keep 30 arbitrary texts. The outer
    // ORDER BY is still needed, as UNION ALL promises no order. Where a line has %1 twice, one arg
    // call replaces both.
    auto q = Consulta({
        QStringLiteral("SELECT TEXTO FROM ("),
        QStringLiteral("  SELECT TEXTO, PADRAO, ULTIMA FROM ("),
        QStringLiteral("    SELECT TRIM(O.%1) TEXTO, 0 PADRAO, MAX(O.DATA_CRIACAO) ULTIMA").arg(c),
        QStringLiteral("      FROM TARVO_VEN.ORDEM_VENDA O"),
        QStringLiteral("     WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(O.%1) IS NOT NULL").arg(c),
        QStringLiteral("       AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.PARAMETRO_EXPORTACAO P"),
        QStringLiteral("                        WHERE P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("                          AND P.%1 = TRIM(O.%1))").arg(c),
        QStringLiteral("     GROUP BY TRIM(O.%1)").arg(c),
        QStringLiteral("     ORDER BY MAX(O.DATA_CRIACAO) DESC)"),
        QStringLiteral("   WHERE ROWNUM <= 30"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT P.%1, 1, NULL FROM TARVO_VEN.PARAMETRO_EXPORTACAO P").arg(c),
        QStringLiteral("   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.%1 IS NOT NULL)").arg(c),
        QStringLiteral(" ORDER BY PADRAO DESC, ULTIMA DESC"),
    });
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    QStringList textos;
    for (q->Open(); !q->Eof(); q->Next()) textos << q->Fields(0).AsString();
    return textos;
}

// Counts the order's containers, reached through its invoices, that have both a shipping release
// date and situation 'F'; one condition without the other does not count.
int ContainersLiberadosFaturados(double idOrdemVenda) {
    auto q = Consulta({QStringLiteral("SELECT COUNT(*)"),
                       QStringLiteral("  FROM TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I, TARVO_VEN.ORDEM_VENDA O"),
                       QStringLiteral(" WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA"),
                       QStringLiteral("   AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
                       QStringLiteral("   AND C.DATA_LIBERACAO_EXPEDICAO IS NOT NULL AND C.SITUACAO = 'F'")});
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    return Primeiro(*q).AsInteger();
}

// Only the exact value 1 turns the control on; a null parameter is read as 0 and gives false.
bool ControleFinanceiroOrdemPagamento(double empresa) {
    return ParametroExportacao(empresa, "NVL(ATIVA_CONTROLE_FINANCEIRO_OP, 0)").AsInteger() == 1;
}

// Brings the production distribution in line with the order's items, but only when its production
// lines belong to exactly one company. With none or several the block does nothing, since it could
// not tell how to split the quantities. Items are summed by product first, so lines of 100 and 50
// for one product give a single distribution of 150. A zero or null sum deletes the product's
// distribution row instead.
void AtualizaDistribuicao(double idOrdemVenda) {
    // MIN picks the company and is meaningful only because the distinct count is then tested to be
    // 1. The UPDATE is tried first and the INSERT follows only when SQL%ROWCOUNT is 0, so running
    // the block again does not add duplicates. ROWCOUNT refers to the last statement, so nothing
    // may be put between the two. Each product is committed on its own: an error halfway leaves
    // the earlier products saved.
    auto q = Consulta({
        QStringLiteral("/*PRG #7314*/"),
        QStringLiteral("DECLARE"),
        QStringLiteral("  vEmpresa NUMBER;"),
        QStringLiteral("  vEmpresas NUMBER;"),
        QStringLiteral("BEGIN"),
        QStringLiteral("  SELECT MIN(CODIGO_EMPRESA), COUNT(DISTINCT CODIGO_EMPRESA) INTO vEmpresa, vEmpresas"),
        QStringLiteral("    FROM TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;"),
        QStringLiteral("  IF vEmpresas = 1 THEN"),
        QStringLiteral("    FOR r IN (SELECT SEQUENCIAL_PRODUTO, SUM(QUANTIDADE) QUANTIDADE"),
        QStringLiteral("                FROM TARVO_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        QStringLiteral("               GROUP BY SEQUENCIAL_PRODUTO) LOOP"),
        QStringLiteral("      IF NVL(r.QUANTIDADE, 0) = 0 THEN"),
        QStringLiteral("        DELETE TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO"),
        QStringLiteral("         WHERE CODIGO_EMPRESA = vEmpresa AND ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        QStringLiteral("           AND SEQUENCIAL_PRODUTO = r.SEQUENCIAL_PRODUTO;"),
        QStringLiteral("        COMMIT;"),
        QStringLiteral("      ELSE"),
        QStringLiteral("        UPDATE TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO SET QUANTIDADE = r.QUANTIDADE"),
        QStringLiteral("         WHERE CODIGO_EMPRESA = vEmpresa AND ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        QStringLiteral("           AND SEQUENCIAL_PRODUTO = r.SEQUENCIAL_PRODUTO;"),
        QStringLiteral("        IF SQL%ROWCOUNT = 0 THEN"),
        QStringLiteral("          INSERT INTO TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO"),
        QStringLiteral("            (ID_ITEM_DISTRIBUICAO_PRODUCAO, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA)"),
        QStringLiteral("          VALUES (TARVO_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO.NEXTVAL, :ID_ORDEM_VENDA,"),
        QStringLiteral("                  r.SEQUENCIAL_PRODUTO, r.QUANTIDADE, vEmpresa);"),
        QStringLiteral("        END IF;"),
        QStringLiteral("        COMMIT;"),
        QStringLiteral("      END IF;"),
        QStringLiteral("    END LOOP;"),
        QStringLiteral("  END IF;"),
        QStringLiteral("END;"),
    });
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    Executa(*q);
}

// Compares the order's total item quantity with its total distributed quantity. Each NVL makes a
// missing side 0, so items of 150 with no distribution give 150 and true, and an order with
// neither gives false. Only totals are compared: 100 too many of one product and 100 too few of
// another cancel out.
bool DistribuicaoDesajustada(double idOrdemVenda) {
    auto q = Consulta({QStringLiteral("SELECT NVL((SELECT SUM(I.QUANTIDADE) FROM TARVO_VEN.ORDEM_VENDA_ITEM I"),
                       QStringLiteral("             WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA), 0) -"),
                       QStringLiteral("       NVL((SELECT SUM(D.QUANTIDADE) FROM TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO D"),
                       QStringLiteral("             WHERE D.ID_ORDEM_VENDA = :ID_ORDEM_VENDA), 0) DIFERENCA"),
                       QStringLiteral("  FROM DUAL")});
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    return Primeiro(*q).AsFloat() != 0;
}

// Replaces the order's items that come from a proforma. Items whose product is in the new or the
// old proforma are deleted, then the new proforma's products are inserted; items of products in
// neither one stay. An old number that matches no proforma adds nothing to the delete, so the call
// also serves an order receiving its first one.
void InsereProdutosProforma(const QString& numeroProforma, const QString& numeroProformaOld, double idOrdemVenda,
                            double empresa) {
    // Weight is multiplied by 1000 and price divided by 1000, which keeps the total: a weight of 2
    // at 3000 becomes 2000 at 3, still 6000. Rows are grouped by price and description too, so a
    // product with two prices gives two items; the loop's query sees the data as it was when
    // opened, so the first insert does not hide the second. The single COMMIT at the end keeps
    // delete and inserts together: an error before it saves neither.
    auto q = Consulta({
        QStringLiteral("/*PRG #7314*/"),
        QStringLiteral("BEGIN"),
        QStringLiteral("  DELETE TARVO_VEN.ORDEM_VENDA_ITEM"),
        QStringLiteral("   WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        QStringLiteral("     AND SEQUENCIAL_PRODUTO IN (SELECT PI.SEQUENCIAL_PRODUTO"),
        QStringLiteral("           FROM TARVO_VEN.PROFORMA_ITEM PI, TARVO_VEN.PROFORMA P"),
        QStringLiteral("          WHERE PI.ID_PROFORMA = P.ID_PROFORMA"),
        QStringLiteral("            AND (P.NUMERO_PROFORMA = :NUMERO_PROFORMA OR P.NUMERO_PROFORMA = :NUMERO_PROFORMA_OLD));"),
        QStringLiteral("  FOR r IN (SELECT PI.SEQUENCIAL_PRODUTO, PR.ID_FICHA_TECNICA, PI.VALOR, PI.DESCRICAO,"),
        QStringLiteral("                   SUM(PI.PESO_LIQUIDO) PESO"),
        QStringLiteral("              FROM TARVO_VEN.PROFORMA_ITEM PI, TARVO_VEN.PROFORMA P, TARVO_VEN.PRODUTO PR"),
        QStringLiteral("             WHERE PI.ID_PROFORMA = P.ID_PROFORMA"),
        QStringLiteral("               AND PR.SEQUENCIAL_PRODUTO = PI.SEQUENCIAL_PRODUTO"),
        QStringLiteral("               AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA"),
        QStringLiteral("               AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("               AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA_ITEM OI"),
        QStringLiteral("                                WHERE OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        QStringLiteral("                                  AND OI.SEQUENCIAL_PRODUTO = PI.SEQUENCIAL_PRODUTO)"),
        QStringLiteral("             GROUP BY PI.SEQUENCIAL_PRODUTO, PR.ID_FICHA_TECNICA, PI.VALOR, PI.DESCRICAO"),
        QStringLiteral("             ORDER BY PI.SEQUENCIAL_PRODUTO) LOOP"),
        QStringLiteral("    INSERT INTO TARVO_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"),
        QStringLiteral("           TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME,"),
        QStringLiteral("           ID_FICHA_TECNICA)"),
        QStringLiteral("    VALUES (TARVO_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL, :ID_ORDEM_VENDA, r.SEQUENCIAL_PRODUTO, 'P',"),
        QStringLiteral("            r.PESO * 1000, r.VALOR / 1000, r.VALOR / 1000, 0, 0, r.DESCRICAO, r.ID_FICHA_TECNICA);"),
        QStringLiteral("  END LOOP;"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });
    q->ParamByName(QStringLiteral("NUMERO_PROFORMA")).SetAsString(numeroProforma);
    q->ParamByName(QStringLiteral("NUMERO_PROFORMA_OLD")).SetAsString(numeroProformaOld);
    q->ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(idOrdemVenda);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    Executa(*q);
}

}  // namespace U_OrdemVendaExportacaoBanco
