/*
 * Builds the SQL that loads and writes the export parameters and their per-user proforma rows, and
 * runs the look-ups that tell whether a code may be used in a setting. One column list feeds the
 * SELECT, the INSERT and the UPDATE, so a loaded field and the parameter that writes it share a
 * name. Functions that return SQL leave it to the caller to bind the parameters by the names in
 * the text. The yes/no look-ups bind, open and close their own query and show no message, so
 * refusing a value is up to the caller. The queries run here are all made by Consulta, and nothing
 * but constants survives a call.
 */
#include "purchasing/U_ParametroExportacaoBanco.h"

#include <memory>

#include "framework/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_ParametroExportacaoBanco {

namespace {

// A plain SQL comment that heads several of the statements; it has no effect on their result.
const QString kTag = QStringLiteral("/*PRG# 7306*/");

// Written by its own statement on the record form, never by the row's.
const QString kAssinatura = QStringLiteral("ASSINATURA_PROFORMA");

// Switches that older rows may hold as null; the statements write them as 0.
bool ZeroQuandoNulo(const QString& coluna) {
    // The comparison is case-sensitive, so these names must be spelled exactly as in
    // ColunasGravadas; a mismatch would silently write the null through.
    return coluna == u"ATIVA_VENDA_FINS_EXPORTACAO" || coluna == u"UTILIZA_LIQ_INVOICE_CONTRATO" ||
           coluna == u"PERMITE_INVOICE_OUTRA_EMPRESA";
}

// Gives the value side of a written column: VALIDITY becomes ":VALIDITY", while
// UTILIZA_LIQ_INVOICE_CONTRATO becomes "NVL(:UTILIZA_LIQ_INVOICE_CONTRATO, 0)". The parameter
// keeps the column's name in both cases, which is what ties it to the field of the row.
QString Valor(const QString& coluna) {
    return ZeroQuandoNulo(coluna) ? QStringLiteral("NVL(:%1, 0)").arg(coluna) : u':' + coluna;
}

// Opens the look-up once with its numeric parameters and tells whether it found a row.
bool Existe(const QStringList& linhas, std::initializer_list<std::pair<const char*, db::Value>> params) {
    auto q = Consulta(linhas);
    // Every value is bound as a float, whatever the db::Value holds, so this helper suits numeric
    // codes only; EspecieCredito, whose code is text, binds its own.
    for (const auto& [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor.AsFloat());
    q->Open();
    // The answer is taken before Close, because a closed query no longer has rows to test.
    const bool achou = !q->IsEmpty();
    q->Close();
    return achou;
}

}  // namespace

// Condition that an account belongs to the company itself or to a company that has it as a branch
// in FILIAL. With the FILIAL row (1, 3), an account registered under company 1 is accepted for
// company 3, but one registered under 3 is not accepted for 1. The statement that embeds it must
// have :codigo_empresa bound.
QString ContaDaEmpresa(const QString& alias) {
    // The outer parentheses are needed because callers append this after AND. Without them the OR
    // would split the whole WHERE, and rows of the main company would pass without meeting the
    // other conditions. Both %1 marks are replaced by the single arg call.
    return QStringLiteral("(%1.CODIGO_EMPRESA = :codigo_empresa OR %1.CODIGO_EMPRESA IN"
                          " (SELECT F.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))")
        .arg(alias);
}

// Returns the query already open, and the caller owns it. Unlike Existe, it passes each value on
// as it is, without turning it into a float, so text and date parameters can be used too.
std::unique_ptr<db::Query> Abre(const QStringList& linhas, const db::Params& parametros) {
    auto q = Consulta(linhas);
    for (const db::Param& p : parametros) q->ParamByName(p.Name()).SetValue(p.Value());
    q->Open();
    return q;
}

// Finds an account by its number under exactly the company bound to :MATRIZ. There is no branch
// rule here as in ContaDaEmpresa, so for a branch the caller must bind the company that holds the
// accounts.
QStringList SQL_RetornaCC() {
    return {QStringLiteral("SELECT CODIGO_CONTA_CONTABIL, DESCRICAO FROM TARVO_FIS.CONTA_CONTABIL"),
            QStringLiteral(" WHERE CONTA = :CONTA AND CODIGO_EMPRESA = :MATRIZ")};
}

// Makes a closed query on the library's session and hands its ownership to the caller. The text is
// assigned here, before anyone asks for a parameter, since the parameters are the ones named in
// that text; callers then bind and open.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas, const QString& nome) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().Assign(linhas);
    return q;
}

// The columns of PARAMETRO_EXPORTACAO that are both read and written. Adding a name here is enough
// to load it and to put it in the INSERT and the UPDATE, so it must be a real column of the table.
// ASSINATURA_PROFORMA is the exception: it is loaded from this list but ConfiguraAtualizacao skips
// it.
const QStringList& ColunasGravadas() {
    static const QStringList c = {
        "CODIGO_EMPRESA", "UTILIZA_VALOR_BASE_FOB", "UTILIZA_ESPECIFICACAO_PRODUTO", "DISTRIBUI_PRODUCAO_ENCOMENDADA",
        "OBRIGA_COMPRADOR_ORDEM_VENDA", "INFORMAR_ORDEM_COMPRA", "ID_EQUIPE_VENDA", "VALIDITY", "TEMPERATURE",
        "PACKING", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO", "VALIDA_PRE_PAGTO_FATURAMENTO",
        "DIAS_PREVISAO_SAIDA", "DIAS_GATILHO_PAGAMENTO", "CONTA_CONTABIL_PROVISAO", "HISTORICO_PROVISAO",
        "INSTRUCAO_PRORROGACAO_BL", "INSTRUCAO_DESCONTO", "INSTRUCAO_VENCIMENTO_ORIGINAL", "MENSAGEM_NOTA_FISCAL",
        "UTILIZA_MOEDA_ORDEM_VENDA", "TIPO_TRANSFERENCIA", "IMPRIMI_VALOR_FATURA_DANF_EXP",
        "ATIVA_VENDA_FINS_EXPORTACAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_TABELA_PRECO",
        "SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA", "MASCARA_CERTIFICADO_SANITARIO",
        "MASCARA_NUMERO_CONTAINER", "MASCARA_REFERENCIA_FRIGORIFICO", "MASCARA_NUMERO_INVOICE",
        "MASCARA_CONTRATO_CAMBIO", "MASCARA_NUMERO_RE", "MASCARA_NUMERO_SD", "COMPORTAMENTO_NUMERO_CONTAINER",
        "TIPO_TOLERANCIA_EXPEDICAO", "PERCENT_TOLERANCIA_EXPEDICAO", "PESO_TOLERANCIA_EXPEDICAO",
        "PERMITE_ALTERAR_VLR_CONTAINER", "OCORRENCIA_VENCIMENTO", "OCORRENCIA_VENCIMENTO_ORIGINAL",
        "INCLUI_VALOR_CONTAINER_XML", "VALOR_COBERTURA_CONTAINER", "ATIVA_CALCULO_FRETE_MARITIMO",
        "DESATIVAR_CONTRATO", "UTILIZA_PROFORMA", "UTILIZA_WORKFLOW_PROFORMA", "NUMERACAO_AUTOMATICA_PROFORMA",
        "PREFIXO_NUMERACAO_PROFORMA", "ULTIMO_NUMERO_PROFORMA", "UTILIZA_PROCESSO_WEB_PROFORMA",
        "URL_CRIPTOGRAFIA_PROFORMA", "URL_PROCESSO_WEB_PROFORMA", "ID_AUTO_TEXTO_PROC_WEB_PROFOR", "ID_AUTO_TEXTO",
        "EMAIL_PROFORMA", "DESCRICAO_PRODUTO_PROFORMA", "ASSINATURA_PROFORMA", "CODIGO_AGENTE_PADRAO",
        "NUMERACAO_AUTOMATICA_INVOICE", "ULTIMO_NUMERO_INVOICE", "SUFIXO_NUMERACAO_INVOICE", "ESPECIE_TITULO_PAGAR",
        "TIPO_BAIXA_REC_CONTRATO_CAMBIO", "CONTA_CONTABIL_REC_ACRESCIMO", "CONTA_CONTABIL_REC_DESCONTO",
        "TIPO_BAIXA_PAG_CONTRATO_CAMBIO", "CONTA_CONTABIL_PAG_ACRESCIMO", "CONTA_CONTABIL_PAG_DESCONTO",
        "PERMITE_VINC_CONTRATO_INVOICE", "PERMITE_LIQ_CONTRATO_INVOICE", "HISTORICO_LIBERACAO_PRONTO",
        "HISTORICO_LIBERACAO_ACC", "HISTORICO_LIBERACAO_ACE", "GERAR_TIT_MOEDA_CONTRATO",
        "UTILIZA_LIQ_INVOICE_CONTRATO", "PERMITE_INVOICE_OUTRA_EMPRESA", "UTILIZA_INTEGRACAO_OSGT",
        "INTEGRACAO_API_OSGT", "ID_INTEGRACAO_RECURSO_PARCEIRO", "OSGT_PERMITE_EDITAR_INVOICE",
        "OSGT_PERMITE_EDITAR_CONTAINER", "OSGT_PERMITE_EDITAR_CONTRATO", "OSGT_ENVIO_EXPEDICAO",
        "OSGT_ENVIO_EXPEDICAO_PACOTE", "UTILIZA_ARQUIVO_RTC", "ATIVA_CONTROLE_FINANCEIRO_OP", "TIPO_BAIXA_INVOICE",
        "CODIGO_HISTORICO_SALDO", "ESPECIE_MOVIMENTO_SALDO", "CODIGO_HISTORICO_ADIANTAMENTO",
        "ESPECIE_MOVIMENTO_ADIANTAMENTO", "TIPO_BAIXA_ADIANTAMENTO"};
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    return c;
}

// The company is an inner join: parameters of a company that does not exist are
// not listed. The advance document kind is an outer join like every other
// reference: a row saved without a kind must stay reachable, or the company's
// parameters could never be changed nor entered again (the company is the key).
// The provision history is the accounting history the record form stores.
QStringList SQL_MainTable() {
    QStringList colunas;
    // The prefix is required: CODIGO_EMPRESA, for one, exists in both P and E, and an unqualified
    // name would be ambiguous in the join.
    for (const QString& c : ColunasGravadas()) colunas << QStringLiteral("P.") + c;
    // Each reference has its own alias, even to the same table: C1 to C5 are five separate
    // look-ups in CONTA_CONTABIL. A new reference needs three things: the table in FROM, a join
    // condition carrying (+), and a unique output name. Without the condition, rows multiply;
    // without the (+), companies that leave the setting blank vanish from the list; a repeated
    // name makes V.* ambiguous, which is why the many DESCRICAO columns are renamed.
    return {
        kTag,
        QStringLiteral("SELECT V.* FROM ("),
        QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + u',',
        QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       ET.CODIGO_ESPECIE CODIGO_ESPECIE_TITULO, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       IC.DESCRICAO DESCRICAO_INSTRUCAO_COBRANCA, ID.DESCRICAO DESCRICAO_INSTRUCAO_DESCONTO,"),
        QStringLiteral("       IO.DESCRICAO DESC_INSTRUCAO_VENC_ORIGINAL,"),
        QStringLiteral("       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, EM.DESCRICAO DESCRICAO_EMPENHO,"),
        QStringLiteral("       CP.DESCRICAO DESCRICAO_CATEGORIA_PEDIDO,"),
        QStringLiteral("       TP.DESCRICAO DESCRICAO_TABELA_PRECO, TP.NUMERO_TABELA,"),
        QStringLiteral("       CO.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, CO.CODIGO_CONDICAO_PAGAMENTO,"),
        QStringLiteral("       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("       EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA,"),
        QStringLiteral("       OV.DESCRICAO DESC_OCORRENCIA_VENCIMENTO, OO.DESCRICAO DESC_OCORRENCIA_VENC_ORIGINAL,"),
        QStringLiteral("       R.RAZAO_SOCIAL,"),
        QStringLiteral("       AT.NOME DESC_AUTO_TEXTO, AW.NOME DECR_AUTO_TEXTO_PROC_WEB_PRO,"),
        QStringLiteral("       BR.DESCRICAO DESC_BAIXA_REC_CONTRATO_CAMBIO, BP.DESCRICAO DESC_BAIXA_PAG_CONTRATO_CAMBIO,"),
        QStringLiteral("       BO.DESCRICAO DESC_BAIXA_OP, BA.DESCRICAO DESC_BAIXA_ADIANTAMENTO,"),
        QStringLiteral("       C1.CONTA CONTA_REC_ACRESCIMO, C1.DESCRICAO DESCRICAO_REC_ACRESCIMO,"),
        QStringLiteral("       C2.CONTA CONTA_REC_DESCONTO, C2.DESCRICAO DESCRICAO_REC_DESCONTO,"),
        QStringLiteral("       C3.CONTA CONTA_PAG_ACRESCIMO, C3.DESCRICAO DESCRICAO_PAG_ACRESCIMO,"),
        QStringLiteral("       C4.CONTA CONTA_PAG_DESCONTO, C4.DESCRICAO DESCRICAO_PAG_DESCONTO,"),
        QStringLiteral("       C5.CONTA CONTA_PROVISAO, C5.DESCRICAO DESC_CC_PROVISAO,"),
        QStringLiteral("       HP.CODIGO_HISTORICO COD_HISTORICO_PROVISAO, HP.DESCRICAO DESC_HISTORICO_PROVISAO,"),
        QStringLiteral("       API.NOME DESC_API, RC.NOME_RECURSO,"),
        QStringLiteral("       H1.DESCRICAO HISTORICO_DESC, H2.DESCRICAO HISTORICO_ACC_DESC, H3.DESCRICAO HISTORICO_ACE_DESC,"),
        QStringLiteral("       H4.DESCRICAO HISTORICO_DESC_OP_SALDO, H5.DESCRICAO HISTORICO_DESC_OP_ADIANT,"),
        QStringLiteral("       EP.CODIGO_ESPECIE COD_ESP_PAGAR, EP.DESCRICAO DESC_ESP_PAGAR"),
        QStringLiteral("  FROM TARVO_VEN.PARAMETRO_EXPORTACAO P, TARVO_FIS.EMPRESA E, TARVO_FIN.ESPECIE_TITULO ET,"),
        QStringLiteral("       TARVO_FIN.INSTRUCAO_COBRANCA IC, TARVO_FIN.INSTRUCAO_COBRANCA ID,"),
        QStringLiteral("       TARVO_FIN.INSTRUCAO_COBRANCA IO, TARVO_GER.OBJETO_CUSTO OC, TARVO_GER.EMPENHO EM,"),
        QStringLiteral("       TARVO_VEN.CATEGORIA_PEDIDO CP, TARVO_VEN.TABELA_PRECO TP, TARVO_VEN.CONDICAO_PAGAMENTO CO,"),
        QStringLiteral("       TARVO_FIN.ESPECIE_COBRANCA EC, TARVO_VEN.EQUIPE_VENDA EV, TARVO_FIN.OCORRENCIA_PAGAR OV,"),
        QStringLiteral("       TARVO_FIN.OCORRENCIA_PAGAR OO, TARVO_FIN.REPRESENTANTE R, TARVO.AUTO_TEXTO AT,"),
        QStringLiteral("       TARVO.AUTO_TEXTO AW, TARVO_FIN.TIPO_BAIXA BR, TARVO_FIN.TIPO_BAIXA BP,"),
        QStringLiteral("       TARVO_FIN.TIPO_BAIXA BO, TARVO_FIN.TIPO_BAIXA BA, TARVO_FIS.CONTA_CONTABIL C1,"),
        QStringLiteral("       TARVO_FIS.CONTA_CONTABIL C2, TARVO_FIS.CONTA_CONTABIL C3, TARVO_FIS.CONTA_CONTABIL C4,"),
        QStringLiteral("       TARVO_FIS.CONTA_CONTABIL C5, TARVO_FIS.HISTORICO HP, TARVO_MAT.INTEGRACAO_API API,"),
        QStringLiteral("       TARVO_MAT.INTEGRACAO_RECURSO RC, TARVO_FIN.HISTORICO_BANCARIO H1,"),
        QStringLiteral("       TARVO_FIN.HISTORICO_BANCARIO H2, TARVO_FIN.HISTORICO_BANCARIO H3,"),
        QStringLiteral("       TARVO_FIN.HISTORICO_BANCARIO H4, TARVO_FIN.HISTORICO_BANCARIO H5,"),
        QStringLiteral("       TARVO_FIN.ESPECIE_TITULO EP"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO(+) = P.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("   AND IC.CODIGO_INSTRUCAO_COBRANCA(+) = P.INSTRUCAO_PRORROGACAO_BL"),
        QStringLiteral("   AND ID.CODIGO_INSTRUCAO_COBRANCA(+) = P.INSTRUCAO_DESCONTO"),
        QStringLiteral("   AND IO.CODIGO_INSTRUCAO_COBRANCA(+) = P.INSTRUCAO_VENCIMENTO_ORIGINAL"),
        QStringLiteral("   AND OC.CODIGO_OBJETO_CUSTO(+) = P.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("   AND EM.CODIGO_EMPENHO(+) = P.CODIGO_EMPENHO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("   AND CO.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral("   AND EV.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA"),
        QStringLiteral("   AND OV.ID_OCORRENCIA_PAGAR(+) = P.OCORRENCIA_VENCIMENTO"),
        QStringLiteral("   AND OO.ID_OCORRENCIA_PAGAR(+) = P.OCORRENCIA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_AGENTE_PADRAO"),
        QStringLiteral("   AND AT.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO"),
        QStringLiteral("   AND AW.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO_PROC_WEB_PROFOR"),
        QStringLiteral("   AND BR.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_REC_CONTRATO_CAMBIO"),
        QStringLiteral("   AND BP.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_PAG_CONTRATO_CAMBIO"),
        QStringLiteral("   AND BO.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_INVOICE"),
        QStringLiteral("   AND BA.CODIGO_TIPO_BAIXA(+) = P.TIPO_BAIXA_ADIANTAMENTO"),
        QStringLiteral("   AND C1.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_REC_ACRESCIMO"),
        QStringLiteral("   AND C2.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_REC_DESCONTO"),
        QStringLiteral("   AND C3.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_PAG_ACRESCIMO"),
        QStringLiteral("   AND C4.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_PAG_DESCONTO"),
        QStringLiteral("   AND C5.CODIGO_CONTA_CONTABIL(+) = P.CONTA_CONTABIL_PROVISAO"),
        QStringLiteral("   AND HP.ID_HISTORICO(+) = P.HISTORICO_PROVISAO"),
        QStringLiteral("   AND API.ID_INTEGRACAO_API(+) = P.INTEGRACAO_API_OSGT"),
        QStringLiteral("   AND RC.ID_INTEGRACAO_RECURSO(+) = P.ID_INTEGRACAO_RECURSO_PARCEIRO"),
        QStringLiteral("   AND H1.CODIGO_HISTORICO_BANCARIO(+) = P.HISTORICO_LIBERACAO_PRONTO"),
        QStringLiteral("   AND H2.CODIGO_HISTORICO_BANCARIO(+) = P.HISTORICO_LIBERACAO_ACC"),
        QStringLiteral("   AND H3.CODIGO_HISTORICO_BANCARIO(+) = P.HISTORICO_LIBERACAO_ACE"),
        QStringLiteral("   AND H4.CODIGO_HISTORICO_BANCARIO(+) = P.CODIGO_HISTORICO_SALDO"),
        QStringLiteral("   AND H5.CODIGO_HISTORICO_BANCARIO(+) = P.CODIGO_HISTORICO_ADIANTAMENTO"),
        QStringLiteral("   AND EP.SEQUENCIAL_ESPECIE_TITULO(+) = P.ESPECIE_TITULO_PAGAR"),
        QStringLiteral(") V ORDER BY V.CODIGO_EMPRESA"),
    };
}

// Derives the three write statements from ColunasGravadas. Columns, values and assignments grow in
// the same pass, so the nth name of the INSERT always meets the nth value.
void ConfiguraAtualizacao(db::UpdateSQL& upd) {
    QStringList colunas, valores, atribuicoes;
    for (const QString& c : ColunasGravadas()) {
        // The signature is left out of both statements, so saving a row never touches a stored
        // image; GravaAssinatura is what writes it.
        if (c == kAssinatura) continue;
        colunas << c;
        valores << Valor(c);
        // Produces pieces such as "VALIDITY = :VALIDITY", or "PERMITE_INVOICE_OUTRA_EMPRESA =
        // NVL(:PERMITE_INVOICE_OUTRA_EMPRESA, 0)" for a switch that may be null.
        atribuicoes << c + QStringLiteral(" = ") + Valor(c);
    }
    upd.InsertSQL().Assign({QStringLiteral("INSERT INTO TARVO_VEN.PARAMETRO_EXPORTACAO (") +
                                colunas.join(QStringLiteral(", ")) + u')',
                            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')'});
    // Sets every listed column, changed or not, so the row must hold current values for all of
    // them when it is saved. The company is itself among the assigned columns, so the WHERE uses
    // its old value: a row changed from company 3 to 4 must still be found under 3.
    upd.ModifySQL().Assign({QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET ") +
                                atribuicoes.join(QStringLiteral(", ")),
                            QStringLiteral(" WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA")});
    upd.DeleteSQL().Assign({kTag, QStringLiteral("DELETE FROM TARVO_VEN.PARAMETRO_EXPORTACAO"),
                            QStringLiteral(" WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA")});
}

// Finds the key of an account number within the reach of the company and reports whether it has
// sub-accounts. It does not filter on them: an account with children is still returned, and the
// caller decides from POSSUI_FILHOS. Bind :numero_conta and :codigo_empresa.
QStringList SQL_ValidaConta() {
    return {QStringLiteral("SELECT CC.CODIGO_CONTA_CONTABIL,"),
            QStringLiteral("       TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"),
            QStringLiteral("  FROM TARVO_FIS.CONTA_CONTABIL CC"),
            QStringLiteral(" WHERE CC.CONTA = :numero_conta"),
            QStringLiteral("   AND ") + ContaDaEmpresa(QStringLiteral("CC"))};
}

// Looks up the account whose number equals the EMPENHO code, with the cost object it implies.
// CODIGO_OBJETO_CUSTO is filled only when exactly one is linked: a single link to 40 gives 40,
// while links to 40 and 41 make the count 2 and DECODE gives null. POSSUI_OBJETO_CUSTO, the number
// of links, tells "none" from "several".
QStringList SQL_ContaContabil() {
    // The inner select is needed because the description is joined on the computed
    // CODIGO_OBJETO_CUSTO, which can't be used in the WHERE of the select that computes it. The
    // outer join keeps the account when that code is null.
    return {QStringLiteral("/*PRG# 7307*/"),
            QStringLiteral("SELECT V.*, OC.DESCRICAO FROM ("),
            QStringLiteral("SELECT E.CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL, CC.CONTA,"),
            QStringLiteral("       (SELECT COUNT(*) FROM TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
            QStringLiteral("         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"),
            QStringLiteral("       (SELECT DECODE(COUNT(*), 1, MAX(X.CODIGO_OBJETO_CUSTO))"),
            QStringLiteral("          FROM TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
            QStringLiteral("         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  FROM TARVO_FIS.CONTA_CONTABIL CC, TARVO_GER.EMPENHO E"),
            QStringLiteral(" WHERE E.CODIGO_EMPENHO = CC.CONTA"),
            QStringLiteral("   AND CC.CONTA = :codigo_empenho"),
            QStringLiteral("   AND ") + ContaDaEmpresa(QStringLiteral("CC")),
            QStringLiteral(") V, TARVO_GER.OBJETO_CUSTO OC"),
            QStringLiteral(" WHERE OC.CODIGO_OBJETO_CUSTO(+) = V.CODIGO_OBJETO_CUSTO")};
}

// Lists the proforma rows of one company by user. The fields it loads carry the names that
// ConfiguraProformaUsuario uses as parameters.
QStringList SQL_ProformaUsuario() {
    return {QStringLiteral("SELECT * FROM TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"), QStringLiteral(" ORDER BY USUARIO")};
}

void ConfiguraProformaUsuario(db::UpdateSQL& upd) {
    // The statement takes the row's key as a parameter and does not generate it, so
    // ID_PARAMETRO_EXP_PROFORMA must be filled before the row is posted. A RETIFICAR left null is
    // stored as 0.
    upd.InsertSQL().Assign(
        {QStringLiteral("INSERT INTO TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA"),
         QStringLiteral("  (ID_PARAMETRO_EXP_PROFORMA, CODIGO_EMPRESA, USUARIO, MANUTENCAO, FECHAR, REABRIR, RETIFICAR)"),
         QStringLiteral("VALUES (:ID_PARAMETRO_EXP_PROFORMA, :CODIGO_EMPRESA, :USUARIO, :MANUTENCAO, :FECHAR, :REABRIR,"),
         QStringLiteral("        NVL(:RETIFICAR, 0))")});
    // The key is among the assigned columns, so the row is found by its old value.
    upd.ModifySQL().Assign(
        {QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA"),
         QStringLiteral("   SET ID_PARAMETRO_EXP_PROFORMA = :ID_PARAMETRO_EXP_PROFORMA, CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
         QStringLiteral("       USUARIO = :USUARIO, MANUTENCAO = :MANUTENCAO, FECHAR = :FECHAR, REABRIR = :REABRIR,"),
         QStringLiteral("       RETIFICAR = :RETIFICAR"),
         QStringLiteral(" WHERE ID_PARAMETRO_EXP_PROFORMA = :OLD_ID_PARAMETRO_EXP_PROFORMA")});
    upd.DeleteSQL().Assign({QStringLiteral("DELETE FROM TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA"),
                            QStringLiteral(" WHERE ID_PARAMETRO_EXP_PROFORMA = :OLD_ID_PARAMETRO_EXP_PROFORMA")});
}

// Offers the users that can still be added for the company: those with SITUACAO 'A' and a
// username, and no proforma row yet. The exclusion reads the table, so a user added on screen but
// not yet saved is still offered. The quoted aliases become the column names exactly as written,
// accents and case included.
QString SQL_UsuariosProforma() {
    // The pieces join into one string with nothing between them, so each continuation must keep
    // its leading space.
    return QStringLiteral("SELECT F.USERNAME \"Usuário\", F.NOME \"Nome\" FROM TARVO_RH.FUNCIONARIO F"
                          " WHERE F.SITUACAO = 'A' AND F.USERNAME IS NOT NULL"
                          " AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA P"
                          " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.USUARIO = F.USERNAME)"
                          " ORDER BY F.USERNAME");
}

// Reads from the sales parameters, not the export ones, and its parameter is :empresa, unlike the
// :codigo_empresa of the account look-ups.
QStringList SQL_Parametro() {
    return {QStringLiteral("SELECT TABELA_PRECO_DESCENTRALIZADA FROM TARVO_VEN.PARAMETROS"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa")};
}

// Stores or clears the signature image at once, apart from the row's own save. Being an UPDATE, it
// needs the company's row to exist in the table already, so for a new company it must come after
// the insert.
void GravaAssinatura(const db::Value& imagem, double empresa) {
    auto q = Consulta(
        {imagem.IsNull() ? QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET ASSINATURA_PROFORMA = NULL ")
                         : QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET ASSINATURA_PROFORMA = :ASSINATURA_PROFORMA "),
         QStringLiteral("  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")});
    // When the image is null the text above says NULL outright and has no such parameter, so this
    // test must stay in step with the one that chose the text.
    if (!imagem.IsNull()) q->ParamByName(kAssinatura).SetAsBlob(imagem.AsBytes());
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q->ExecSQL();
}

// Tells whether the company may use the EMPENHO. Both forms require it to be active, financial and
// in a group of type D or I; they differ in how it is tied to the company.
bool EmpenhoValido(bool unificado, double empresa, double empenho) {
    // Under the unified plan the EMPENHO code is itself an account number, so the account must be
    // within the company's reach, branch rule included, and have no sub-accounts.
    if (unificado)
        return Existe({QStringLiteral("/*PRG #7306*/"),
                       QStringLiteral("SELECT 1 FROM TARVO_GER.EMPENHO E, TARVO_FIS.CONTA_CONTABIL CC,"),
                       QStringLiteral("       TARVO_GER.GRUPO_EMPENHO G"),
                       QStringLiteral(" WHERE E.CODIGO_EMPENHO = CC.CONTA"),
                       QStringLiteral("   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
                       QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D','I')"),
                       QStringLiteral("   AND ") + ContaDaEmpresa(QStringLiteral("CC")),
                       QStringLiteral("   AND TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                       QStringLiteral("   AND E.CODIGO_EMPENHO = :codigo_empenho")},
                      {{"codigo_empresa", empresa}, {"codigo_empenho", empenho}});
    // Otherwise the tie is a row in EMPENHO_CONTA for exactly this company. There is no branch
    // rule here: a row registered for company 1 does not serve its branch 3.
    return Existe({kTag, QStringLiteral("SELECT 1 FROM TARVO_GER.EMPENHO_CONTA E, TARVO_GER.EMPENHO P,"),
                   QStringLiteral("       TARVO_GER.GRUPO_EMPENHO G"),
                   QStringLiteral(" WHERE P.CODIGO_EMPENHO = E.CODIGO_EMPENHO"),
                   QStringLiteral("   AND G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO"),
                   QStringLiteral("   AND G.TIPO IN ('D','I') AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1"),
                   QStringLiteral("   AND E.CODIGO_EMPRESA = :codigo_empresa AND E.CODIGO_EMPENHO = :codigo_empenho")},
                  {{"codigo_empresa", empresa}, {"codigo_empenho", empenho}});
}

// Mind the argument order: the company comes last here but before the EMPENHO in EmpenhoValido,
// and as all are doubles a swap compiles without complaint.
bool ObjetoCustoValido(bool unificado, double objeto, double empenho, double empresa) {
    // Under the unified plan only an active cost object is required; empenho and empresa are
    // ignored. Its link to the account is a separate question, answered by ObjetoCustoNoRateio.
    if (unificado)
        return Existe({QStringLiteral("SELECT 1 FROM TARVO_GER.OBJETO_CUSTO"),
                       QStringLiteral(" WHERE CODIGO_OBJETO_CUSTO = :objeto AND ATIVO = 1")},
                      {{"objeto", objeto}});
    // Here a single EMPENHO_CONTA row must join all three codes; the cost object and the EMPENHO
    // each being valid for the company on their own is not enough.
    return Existe({QStringLiteral("SELECT 1 FROM TARVO_GER.OBJETO_CUSTO O, TARVO_GER.EMPENHO_CONTA EC"),
                   QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = :objeto AND O.ATIVO = 1"),
                   QStringLiteral("   AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
                   QStringLiteral("   AND EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa")},
                  {{"objeto", objeto}, {"empenho", empenho}, {"empresa", empresa}});
}

// The instruction must exist and match all three codes at once; one that exists but modifies
// another field gives false, the same answer as an unknown code.
bool InstrucaoValida(double instrucao, const char* tipoComplemento, const char* campo, const char* tipoModificacao) {
    // The three codes are constants of the check, never input: they may be literals.
    return Existe({kTag, QStringLiteral("SELECT 1 FROM TARVO_FIN.INSTRUCAO_COBRANCA"),
                   QStringLiteral(" WHERE CODIGO_INSTRUCAO_COBRANCA = :instrucao"),
                   QStringLiteral("   AND TIPO_COMPLEMENTO = '%1' AND CAMPO_MODIFICACAO = '%2' AND TIPO_MODIFICACAO = '%3'")
                       .arg(QString::fromLatin1(tipoComplemento), QString::fromLatin1(campo),
                            QString::fromLatin1(tipoModificacao))},
                  {{"instrucao", instrucao}});
}

// Takes the account's key, CODIGO_CONTA_CONTABIL, and not its number, CONTA. For an account
// numbered 3101 with key 57, pass 57; SQL_ContaContabil and SQL_ValidaConta both return that key.
bool ObjetoCustoNoRateio(double objeto, double contaContabil) {
    return Existe({kTag, QStringLiteral("SELECT 1 FROM TARVO_GER.OBJETO_CUSTO O, TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
                   QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = :objeto AND O.ATIVO = 1"),
                   QStringLiteral("   AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
                   QStringLiteral("   AND X.CODIGO_CONTA_CONTABIL = :conta")},
                  {{"objeto", objeto}, {"conta", contaContabil}});
}

// The condition is pasted into the statement as SQL over the columns of TIPO_BAIXA, so it must be
// fixed text from the code, never something typed in. False means either that the type does not
// exist or that it fails the condition.
bool TipoBaixaValido(const db::Value& tipo, const char* condicao) {
    // The parentheses keep an OR inside the condition: with "X = 1 OR Y = 1" left bare, any type
    // with Y = 1 would pass, whatever its code.
    return Existe({QStringLiteral("SELECT 1 FROM TARVO_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :tipo"),
                   QStringLiteral("   AND (%1)").arg(QString::fromLatin1(condicao))},
                  {{"tipo", tipo}});
}

// Accepts a bank history only through the movement kind it points to, which must have TIPO 'C'; a
// history without a kind gives false.
bool HistoricoCredito(const db::Value& historico) {
    return Existe({QStringLiteral("SELECT 1 FROM TARVO_FIN.HISTORICO_BANCARIO H"),
                   QStringLiteral(" WHERE H.CODIGO_HISTORICO_BANCARIO = :historico"),
                   QStringLiteral("   AND EXISTS (SELECT 1 FROM TARVO_FIN.ESPECIE_MOVIMENTO ESP"),
                   QStringLiteral("                WHERE ESP.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"),
                   QStringLiteral("                  AND ESP.TIPO = 'C')")},
                  {{"historico", historico}});
}

bool EspecieCredito(const db::Value& especie) {
    auto q = Consulta({QStringLiteral("SELECT 1 FROM TARVO_FIN.ESPECIE_MOVIMENTO"),
                       QStringLiteral(" WHERE CODIGO_ESPECIE_MOVIMENTO = :especie AND TIPO = 'C'")});
    // The kind's code is bound as text, so the query is built here instead of going through
    // Existe, which would turn it into a float.
    q->ParamByName(QStringLiteral("especie")).SetAsString(especie.AsString());
    q->Open();
    return !q->IsEmpty();
}

// Lets the caller tell an unknown history from one without a description: no row gives a default
// value, a row with a null description gives an empty text. Despite its name, the parameter
// :CODIGO_HISTORICO is compared with the key CODIGO_HISTORICO_BANCARIO, not with the
// CODIGO_HISTORICO column.
db::Value DescricaoHistoricoBancario(const db::Value& historico) {
    auto q = Consulta({QStringLiteral("SELECT CODIGO_HISTORICO, CODIGO_HISTORICO_BANCARIO, DESCRICAO"),
                       QStringLiteral("  FROM TARVO_FIN.HISTORICO_BANCARIO"),
                       QStringLiteral(" WHERE CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO")});
    q->ParamByName(QStringLiteral("CODIGO_HISTORICO")).SetAsFloat(historico.AsFloat());
    q->Open();
    if (q->IsEmpty()) return {};
    // An empty description still counts as found.
    const db::Value d = q->FieldByName(QStringLiteral("DESCRICAO")).Value();
    // Oracle stores an empty text as null, so a blank description comes back null and has to be
    // turned into an empty text here, or it would look like a history that was not found.
    return d.IsNull() ? db::Value(QString()) : d;
}

}  // namespace U_ParametroExportacaoBanco
