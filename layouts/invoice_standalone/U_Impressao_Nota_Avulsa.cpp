/*
 * Runs a stand-alone invoice print from start to finish for the layouts that call it, and builds
 * the SQL they share. Executa gives way to a sister layout if one fits the company, opens the page
 * and the header statement, then takes its rows one invoice at a time. For each, a Corrida carries
 * the row, the number and the derived "@" values; the layout's own routine places the text, and
 * the mark normally follows. Statements are lists of lines that other code edits by text or
 * position, so their wording and line breaks matter.
 */
#include "U_Impressao_Nota_Avulsa.h"

#include "U_Numeracao.h"

#include <algorithm>

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Avulsa.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa {

// --- The family's statements ------------------------------------------------------

namespace {

// The header statement without the issuing company: its columns, the table and
// its join go, and with them the server time (HORA_SAIDA); `semSubstituicao`
// drops the substitution-tax columns too.
void SemEmpresa(QStringList& sql, bool semSubstituicao) {
    // These are the beginnings of lines of the header statement, compared character for character,
    // leading blank included. The time entry stops before the column's name, so it matches both
    // spellings that Cabecalho can add.
    static const QStringList empresa{
        QStringLiteral(" TO_CHAR(SYSDATE,'HH24:MI:SS')"), QStringLiteral(" E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral(" E.SIF,"), QStringLiteral(" TARVO_FIS.EMPRESA E"),
        QStringLiteral(" AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
    };
    static const QStringList substituicao{
        QStringLiteral(" TARVO_FIS.BASE_ICMS_SUBSTITUICAO("), QStringLiteral(" TARVO_FIS.VALOR_ICMS_SUBSTITUICAO("),
    };
    const auto inicia = [](const QString& linha, const QStringList& inicios) {
        return std::any_of(inicios.begin(), inicios.end(), [&](const QString& inicio) { return linha.startsWith(inicio); });
    };
    sql.removeIf([&](const QString& linha) {
        return inicia(linha, empresa) || (semSubstituicao && inicia(linha, substituicao));
    });
    // With the company table gone, the city is the last table before WHERE and must lose its
    // comma. The search needs the exact text of that line, as its result is used as an index
    // unchecked.
    sql.replace(sql.indexOf(QStringLiteral(" TARVO_FIN.CIDADE C,")), QStringLiteral(" TARVO_FIN.CIDADE C"));
}

}  // namespace

// Builds one statement for the whole list of invoices, one row each. The variants only add, drop
// or swap lines of the same text, so a new column belongs on a line of its own with its comma at
// the end.
QStringList Cabecalho(const VarianteCabecalho& v) {
    const QString hora = QStringLiteral(" TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,");
    QStringList sql{
        ComTag(QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,"), v.programa),
        QStringLiteral(" NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_FORNECEDOR,"),
        QStringLiteral(" NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,"),
    };
    // The server time goes in at one of two places, before or after the issue date, and under the
    // same column name either way.
    if (v.horaAposSaida) sql << QStringLiteral(" TO_CHAR(SYSDATE,'HH24:MI:SS')HORA_SAIDA, ");
    sql << QStringLiteral(" NOTA_SAIDA.DATA_EMISSAO,");
    if (!v.horaAposSaida) sql << hora;
    // An invoice that names a rural property takes its address, postcode and registration from the
    // property, its city and state through the property's postcode, and has no district; otherwise
    // they come from the customer's entity. For a customer in state 'EX' the document and
    // telephone come out empty. The freight type becomes '1' for 'C' and '2' for anything else,
    // null included. CONFIG_TARVO is joined to nothing, so the statement counts on it having one
    // row; an invoice without a carrier still appears, as 'O PROPRIO'.
    sql << QStringLiteral(" NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO,")
        << QStringLiteral(" NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,")
        << QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,")
        << QStringLiteral(" NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,")
        << QStringLiteral(" NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,")
        << QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
        << QStringLiteral(" NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,")
        << QStringLiteral(" E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,")
        << QStringLiteral(" E.SIF,")
        << QStringLiteral(" ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME NOME_CLIENTE,")
        << QStringLiteral(" CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,")
        << QStringLiteral(" CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,")
        << QStringLiteral(" CLIENTE.NOME_FANTAZIA,")
        << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO, "
                          "PROPRIEDADE_RURAL.ENDERECO ||' '|| PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE, ")
        << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.BAIRRO, '') BAIRRO_CLIENTE,")
        << QStringLiteral(" (CASE WHEN CONFIG_TARVO.CALCULO_FATURAMENTO IN ('METODO_C')")
        << QStringLiteral("        THEN  DECODE(ENTIDADE.UF,'EX','',TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789'))")
        << QStringLiteral("        ELSE  DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) END) CGC_CLIENTE,")
        << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL, DECODE(ENTIDADE.UF,'EX','',ENTIDADE.RG_INSCRICAO), "
                          "PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR)  INSCRICAO_ESTADUAL_CLIENTE, ")
        << QStringLiteral(" CLIENTE.E_MAIL,")
        << QStringLiteral(" DECODE(ENTIDADE.UF,'EX','',ENTIDADE.FONE) FONE_CLIENTE, ")
        << QStringLiteral(" CLIENTE.FAX FAX_CLIENTE,")
        << QStringLiteral(" CLIENTE.CEP_COBRANCA,")
        << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.CIDADE, C.DESCRICAO) CIDADE_CLIENTE, ")
        << QStringLiteral(" CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,")
        << QStringLiteral(" CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA  ENDERECO_COBRANCA,")
        << QStringLiteral(" CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,")
        << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL, DECODE(ENTIDADE.UF,'EX','',ENTIDADE.CEP), "
                          "PROPRIEDADE_RURAL.CEP)  CEP_CLIENTE, ")
        << QStringLiteral(" CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,")
        << QStringLiteral(" CLIENTE.TIPO_PESSOA,")
        << QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,DECODE(ENTIDADE.UF,'EX','',ENTIDADE.UF), C.UF)  UF_CLIENTE,")
        << QStringLiteral(" CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,")
        << QStringLiteral(" CLIENTE.PONTO_REFERENCIA,")
        << QStringLiteral(" TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, ")
        << QStringLiteral(" TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, ")
        << QStringLiteral(" (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' "
                          "ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA, ")
        << QStringLiteral(" TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO  ENDERECO_TRANSPORTADORA,")
        << QStringLiteral(" TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,")
        << QStringLiteral(" TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
        << QStringLiteral(" TRANSPORTADORA.CGC CGC_TRANSPORTADORA,")
        << QStringLiteral(" TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
        << QStringLiteral(" TRANSPORTADORA.TELEFONE  FONE_TRANSPORTADORA,")
        << QStringLiteral(" TRANSPORTADORA.FAX FAX_TRANSPORTADORA,")
        << QStringLiteral(" NOTA_SAIDA.PLACA_VEICULO,")
        << QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,")
        << QStringLiteral(" CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
        << QStringLiteral(" TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,")
        << QStringLiteral(" TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,")
        << QStringLiteral(" TARVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,")
        << QStringLiteral(" TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,")
        << QStringLiteral(" TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,")
        << QStringLiteral(" TARVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,")
        << QStringLiteral(" TARVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) %1,").arg(v.substituicao)
        << QStringLiteral(" DECODE(TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,NOTA_SAIDA.VALOR_IPI,"
                          "TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI ")
        << QStringLiteral(" FROM TARVO_MAT.NOTA_SAIDA,")
        << QStringLiteral(" TARVO_FIN.CLIENTE,")
        << QStringLiteral(" TARVO_VEN.TRANSPORTADORA,")
        << QStringLiteral(" TARVO_VEN.CATEGORIA_PEDIDO,")
        << QStringLiteral(" TARVO.CONFIG_TARVO,")
        << QStringLiteral(" TARVO_VEN.ENTIDADE,")
        << QStringLiteral(" TARVO_FIN.TIPO_CLIENTE,")
        << QStringLiteral(" TARVO_PEC.PROPRIEDADE_RURAL,")
        << QStringLiteral(" TARVO_FIN.CEP CEP,")
        << QStringLiteral(" TARVO_FIN.CIDADE C,")
        << QStringLiteral(" TARVO_FIS.EMPRESA E")
        << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE")
        << QStringLiteral(" AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
        << QStringLiteral(" AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)")
        << QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO")
        << QStringLiteral(" AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)")
        << QStringLiteral(" AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE")
        << QStringLiteral(" AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)")
        << QStringLiteral(" AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)")
        << QStringLiteral(" AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA")
        << QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA ") + kListaChaves
        << QStringLiteral(" AND NOTA_SAIDA.ORIGEM = 'M'");
    // Both variants drop the company. Only `semEmpresa` drops the substitution tax as well, and it
    // decides when both are set.
    if (v.semEmpresa || v.semEmpresaComSubstituicao) SemEmpresa(sql, v.semEmpresa);
    // The extra text goes in right below the category's description, in the middle of the select
    // list, so it must end with a comma.
    if (!v.aposCategoria.isEmpty())
        sql.insert(sql.indexOf(QStringLiteral(" CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")) + 1, v.aposCategoria);
    return sql;
}

// Builds one PL/SQL block that marks the invoice, renames its receivables and, as the variant
// asks, moves the company's sequence on and commits. MarcaImpressa binds the parameters under the
// same conditions, so a parameter added to a branch here needs its binding there.
QStringList Marca(const VarianteMarca& v) {
    QStringList sql{
        ComTag(QStringLiteral(" BEGIN  "), v.programa),
        QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA  "),
    };
    // Without `numero` and `uf` only the status changes. Asking for the state alone still stores
    // the number, because both go through the second branch.
    if (!v.numero && !v.uf) {
        sql << QStringLiteral("        SET SITUACAO = 'I' ");
    } else {
        sql << QStringLiteral("        SET SITUACAO = 'I', ");
        if (v.uf) sql << QStringLiteral("            UF = :UF, ");
        sql << QStringLiteral("        NOTA_SAIDA = :nota ");
    }
    // Receivables keep their suffix from the '-' on and take the invoice's number in front:
    // "1200-2" becomes "1345-2" for invoice 1345. This loop is in every variant, so :nota is
    // needed even when the number itself is not stored.
    sql << QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ")
        << QStringLiteral("  FOR REG IN (SELECT R.SEQUENCIAL_TITULO_RECEBER,  ")
        << QStringLiteral("                     TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TARVO.POS(T.NUMERO_TITULO,'-'),"
                          "LENGTH(T.NUMERO_TITULO)) NUMERO_TITULO ")
        << QStringLiteral("                FROM TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,                ")
        << QStringLiteral("                     TARVO_FIN.TITULO_RECEBER T                                ")
        << QStringLiteral("               WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER ")
        << QStringLiteral("                 AND R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) LOOP ")
        << QStringLiteral("              UPDATE TARVO_FIN.TITULO_RECEBER                                   ")
        << QStringLiteral("                 SET NUMERO_TITULO = REG.NUMERO_TITULO                          ")
        << QStringLiteral("               WHERE SEQUENCIAL_TITULO_RECEBER = REG.SEQUENCIAL_TITULO_RECEBER; ")
        << QStringLiteral("   END LOOP;                           ");
    if (v.sequencia)
        sql << QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA ")
            // The greater of the two: a reprint numbered by hand or an older invoice
            // must not let the numbering layouts draw a number already used.
            << QStringLiteral("    SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), :nota) ")
            << QStringLiteral("  WHERE CODIGO_EMPRESA = :empresa; ");
    // Committing inside the block makes the status, the receivables and the sequence permanent
    // together, and ends the transaction that holds the number table's lock.
    if (v.commit) sql << QStringLiteral(" COMMIT;       ");
    sql << QStringLiteral(" END;          ");
    return sql;
}

// An item whose unit is '0' gets quantity and unit price 0 but keeps its total. The outer joins
// keep items whose product or classification is not found. The unit printed is the product's
// weight unit when there is one. The name after the lines is the parameter, without its colon,
// that ParaCada binds to the invoice's key.
const Consulta kItens{
    {
        QStringLiteral(" SELECT"),
        QStringLiteral("    NS.CODIGO_PRODUTO, "),
        QStringLiteral("    NS.DESCRICAO,"),
        QStringLiteral("    DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("    NS.PESO,"),
        QStringLiteral("    (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
        QStringLiteral("    NS.VALOR_TOTAL,"),
        QStringLiteral("    NS.INSS,"),
        QStringLiteral("    NS.IRRF,"),
        QStringLiteral("    NS.IPI,"),
        QStringLiteral("    NS.IPI_VALOR,"),
        QStringLiteral("    NS.ICMS,"),
        QStringLiteral("    NS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("    NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("    CF.Codigo_Classificacao Codigo_Classificacao,"),
        QStringLiteral("    P.Classificacao_Fiscal"),
        QStringLiteral(" FROM TARVO_MAT.ITEM_NOTA_SERVICO NS,"),
        QStringLiteral("      TARVO_VEN.PRODUTO P,"),
        QStringLiteral("      TARVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA"),
        QStringLiteral("  AND  P.Codigo_Produto (+)         = NS.Codigo_Produto"),
        QStringLiteral("  AND CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal"),
        QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"),
    },
    "SEQ_NOTA",
};

// With the setting at 'O' the original due date is what prints, yet the rows are still ordered by
// the current one, so printed dates can be out of order. The value must stay on the second line,
// which U_Grades_Avulsa replaces by its position.
const Consulta kTitulos{
    {
        QStringLiteral(" SELECT decode(c.impressao_vencimento_fat, 'O', t.data_vencimento_original, t.data_vencimento) "
                       "data_vencimento, "),
        QStringLiteral("        T.VALOR VALOR, T.numero_titulo "),
        QStringLiteral("   FROM TARVO.CONFIG_TARVO C, TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, "),
        QStringLiteral("        TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.ESPECIE_TITULO ESP_TIT "),
        QStringLiteral("  WHERE N.SEQUENCIAL_NOTA_SAIDA            = :SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral("    AND R.SEQUENCIAL_NOTA_SAIDA            = N.SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral("    AND T.SEQUENCIAL_TITULO_RECEBER        = R.SEQUENCIAL_TITULO_RECEBER "),
        QStringLiteral("    AND ESP_TIT.SEQUENCIAL_ESPECIE_TITULO  = T.SEQUENCIAL_ESPECIE_TITULO "),
        QStringLiteral("  ORDER BY T.DATA_VENCIMENTO "),
    },
    "SEQUENCIAL_NOTA_SAIDA",
};

// Gives each distinct note once, however many items lead to it, for the customer's region, the
// order category and the item's tax situation. U_Grades_Avulsa cuts its conditions out of these
// lines by looking for the WHERE, the RTRIM test, the closing bracket and the parameter's name, so
// each of them has to keep its line and spelling.
const Consulta kObservacoesIcms{
    {
        QStringLiteral(" SELECT V.OBSERVACAO FROM ( "),
        QStringLiteral(" SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO "),
        QStringLiteral("   FROM TARVO_VEN.ITEM_GRUPO_ICMS,"),
        QStringLiteral("        TARVO_VEN.GRUPO_ICMS,"),
        QStringLiteral("        TARVO_MAT.ESTADO,"),
        QStringLiteral("        TARVO_MAT.NOTA_SAIDA,"),
        QStringLiteral("        TARVO_MAT.ITEM_NOTA_SERVICO,"),
        QStringLiteral("        TARVO_FIN.CLIENTE,"),
        QStringLiteral("        TARVO_VEN.PRODUTO"),
        QStringLiteral(" WHERE ESTADO.UF = CLIENTE.UF"),
        QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS            = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = :sequencial_nota"),
        QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO      = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA     = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND PRODUTO.CODIGO_PRODUTO                      = ITEM_NOTA_SERVICO.CODIGO_PRODUTO"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA  = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"),
        QStringLiteral("   ) V "),
    },
    "sequencial_nota",
};

// DISTINCT works on the columns as selected, so rows that differ only after the 20th character of
// the observation come out as one.
const Consulta kTributacao{
    {
        QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, "),
        QStringLiteral("       BASE_CALCULO, "),
        QStringLiteral("       ALIQUOTA,   "),
        QStringLiteral("       IMPOSTO_DEBITADO, "),
        QStringLiteral("       SUBSTR(OBSERVACOES,1,20) OBSERVACAO "),
        QStringLiteral("  FROM TARVO_FIS.TRIBUTACAO_SAIDA "),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1 "),
        QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 1           "),
    },
    "SEQUENCIAL_NOTA_SAIDA",
};

// Because of the outer joins, items without a product or a classification add one row of nulls,
// which DISTINCT reduces to a single one.
const Consulta kClassificacoes{
    {
        QStringLiteral(" SELECT DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
        QStringLiteral("        CF.codigo_ncm Classificacao_Fiscal "),
        QStringLiteral("   FROM Tarvo_Fis.Classificacao_Fiscal CF, "),
        QStringLiteral("        TARVO_VEN.PRODUTO P, "),
        QStringLiteral("        TARVO_MAT.ITEM_NOTA_SERVICO NS "),
        QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal(+)       = P.Id_Classificacao_Fiscal "),
        QStringLiteral("    AND P.Codigo_Produto(+)                 = NS.Codigo_Produto "),
        QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "),
    },
    "SEQ_NOTA",
};

namespace {

// Reads the run's invoices from the shared key table under key 0. MAX gives one row even for an
// empty list, with null in it.
const QStringList kEmpresaDaLista{
    QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa"),
    QStringLiteral("   FROM tarvo_mat.nota_saida"),
    QStringLiteral("  WHERE sequencial_nota_saida in (select numero from tarvo.clausula_in where chave = 0)"),
};

// The statement with the tag in its first line.
QStringList ComTagNaPrimeira(QStringList sql, const QString& programa) {
    // `sql` is a copy, so the tag does not stay in the shared statements.
    if (!sql.isEmpty()) sql[0] = ComTag(sql[0], programa);
    return sql;
}

// Must run before the document is opened. With no line count the printer keeps its page size,
// pitch and font; the spooler and preview switches are set apart from that and `Mantem` leaves
// each as it was.
void PreparaPagina(print::TextPrinter& rd, const Pagina& p) {
    if (p.linhas > 0) {
        rd.TamanhoQteLinhas = p.linhas;
        rd.TamanhoQteColunas = p.colunas;
        if (p.lpp) rd.TamanhoQteLPP = *p.lpp;
        rd.FonteTamanhoPadrao = p.fonte;
    }
    if (p.spooler != Pagina::Chave::Mantem) rd.UsaGerenciadorImpr = p.spooler == Pagina::Chave::Liga;
    if (p.preview != Pagina::Chave::Mantem) rd.OpcoesPreview.Preview = p.preview == Pagina::Chave::Liga;
}

// A hand-over ends the run silently once the plant's layout returns, whatever it
// printed: the highest company of the list decides for every invoice.
void EntregaAIrma(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Layout& layout) {
    // A layout without sisters is spared the query for the company.
    if (layout.irmas.empty()) return;
    const double empresa = EmpresaDaLista();
    for (const Irma& irma : layout.irmas) {
        if (empresa != irma.empresa) continue;
        irma.layout(tela, rd);
        SilentAbort();
    }
}

// The numbering rule: with controla_formulario 0, an invoice not yet printed takes
// the company's next number under the number table's lock, which holds until its
// marking block commits (a company without a row there draws 1); otherwise it
// keeps its own number. Opens a transaction of the run's own for the lock when
// none is open, so the lock outlasts the statement. Under the lock the invoice is
// read again: one another workstation printed since the run read its list keeps
// the number it was given and is not marked again.
double Numero(Corrida& corrida, const Layout& layout) {
    const double propria = corrida.Campo(QStringLiteral("NOTA_SAIDA")).AsFloat();
    // A layout that does not number, and an invoice already printed, keep the stored number
    // without touching the lock or the configuration.
    if (!layout.numera || corrida.JaImpressa()) return propria;
    const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
    if (controla.IsNull() || controla.AsFloat() != 0) return propria;
    db::Connection& conexao = Data_Base().GetConnection();
    if (!conexao.InTransaction()) conexao.StartTransaction();
    // The lock comes before the second reading of the invoice. In the other order a workstation
    // could print it between the two, and both would draw a number.
    U_Numeracao::TravaSequencia(layout.programa);
    const U_Numeracao::Gravado gravado =
        U_Numeracao::NotaGravada(corrida.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // From here JaImpressa answers from this reading and not from the header row. Say two runs
    // list the same invoice and the other commits it as 1345: this run then gets the lock, prints
    // 1345 and leaves the mark alone.
    corrida.impressaGravada = gravado.impresso;
    if (gravado.impresso) return gravado.numero;
    const double proxima = U_Numeracao::ProximaNota(corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), layout.programa);
    return layout.pulaMilhao ? U_Numeracao::PulaMilhao(proxima) : proxima;
}

// Stores the mark with the number the page was printed with. The company and state parameters are
// bound only when the variant puts them in the block, since the text has no such names otherwise.
void MarcaImpressa(const Corrida& corrida, const Layout& layout) {
    db::Query marca(Data_Base());
    marca.SQL().Assign(Marca(layout.marca));
    marca.ParamByName(QStringLiteral("nota")).SetValue(corrida.numero);
    marca.ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetValue(corrida.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    if (layout.marca.sequencia)
        marca.ParamByName(QStringLiteral("empresa")).SetValue(corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    if (layout.marca.uf) marca.ParamByName(QStringLiteral("UF")).SetValue(corrida.Campo(QStringLiteral("UF_CLIENTE")));
    // Without numbering the block runs as it is, with no check for duplicates and no row made for
    // the company.
    if (!layout.numera) {
        marca.ExecSQL();
        return;
    }
    // A layout that numbers stores only a number no other printed invoice of the
    // company carries, and leaves the company a row to hold its last number.
    const double empresa = corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    U_Numeracao::MarcaSemDuplicar(empresa, corrida.numero, corrida.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(),
                                  [&] {
                                      // The block's UPDATE changes nothing for a company with no
                                      // sequence row, so the row has to exist before the block
                                      // runs.
                                      U_Numeracao::GaranteSequencia(empresa);
                                      marca.ExecSQL();
                                  });
}

// Works out the values that the position tables name with "@". It needs the invoice's number set
// already, and has to run before the layout places its text.
void ValoresDaNota(Corrida& corrida) {
    const QString tipo = corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString();
    corrida.valores[QStringLiteral("@NUMERO")] = corrida.numero;
    corrida.valores[QStringLiteral("@CNPJ")] = CnpjCliente(tipo, corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    // The header statements that read the registration as INSCRICAO_CLIENTE print
    // it their own way.
    const db::Field* inscricao = corrida.nota.FindField(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
    // Type "E" prints ISENTO whatever the registration holds. For the others a header statement
    // without that column gives an empty value, and no error.
    corrida.valores[QStringLiteral("@INSCRICAO")] = tipo == u"E" ? db::Value(QStringLiteral("ISENTO"))
                                                    : inscricao ? inscricao->Value()
                                                                : db::Value();
    corrida.valores[QStringLiteral("@NATUREZA")] =
        U_Layouts::CodigoNatureza(corrida.Campo(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
}

// One invoice: its number, its page and, unless already printed, its mark. A
// failure rolls back the transaction the numbering opened, releasing the lock.
void ImprimeNota(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, db::Query& nota, const Layout& layout) {
    db::Connection& conexao = Data_Base().GetConnection();
    // Remembers whether a transaction was open before this invoice, so that a failure here undoes
    // only one that began with it.
    const bool havia = conexao.InTransaction();
    try {
        Corrida corrida(tela, rd, nota, layout.programa);
        // The order matters: the number first, then the values that contain it, then the text,
        // then the mark. A failure while the text is being placed therefore comes before the
        // default mark is written.
        corrida.numero = Numero(corrida, layout);
        ValoresDaNota(corrida);
        layout.compoe(corrida);
        // Only a layout with `marcaSemPreview` lets the preview hold back the mark; for the others
        // a previewed run marks as well.
        const bool previa = layout.marcaSemPreview && rd.OpcoesPreview.Preview;
        // A layout's own marking takes the place of the default one and is called for reprints
        // too, so the test for an invoice already printed is left to it.
        if (!previa && layout.marcaPropria) layout.marcaPropria(corrida);
        else if (!previa && !corrida.JaImpressa()) MarcaImpressa(corrida, layout);
    } catch (...) {
        if (!havia && conexao.InTransaction()) conexao.Rollback();
        // Passed on so that Executa can drop this invoice's pages and end the run.
        throw;
    }
}

void AbreCabecalho(db::Query& nota, const Layout& layout) {
    // A complete statement from the layout wins over the variant, which is then not looked at.
    nota.SQL().Assign(layout.sqlCabecalho.isEmpty() ? Cabecalho(layout.cabecalho) : layout.sqlCabecalho);
    for (const auto& [parametro, valor] : layout.parametrosCabecalho) nota.ParamByName(parametro).SetValue(valor);
    nota.Open();
    nota.First();
}

}  // namespace

// --- One invoice -----------------------------------------------------------------

Corrida::Corrida(hostabi::TF_Nota_Avulsa& tela_, print::TextPrinter& rd_, db::Query& nota_, const QString& programa_)
    : tela(tela_), rd(rd_), nota(nota_), programa(programa_) {}

// Reads from the header row the run stands on, so a Corrida is good only until the query moves to
// the next invoice.
db::Value Corrida::Campo(const QString& campo) const { return nota.FieldByName(campo).Value(); }

bool Corrida::JaImpressa() const {
    // The status read under the number table's lock counts for more than the header row, which was
    // read when the run began. Without numbering there is no such reading and the header row
    // decides.
    return impressaGravada ? *impressaGravada : Campo(QStringLiteral("SITUACAO")).AsString() == u"I";
}

void Corrida::Imprime(const U_Posicoes::Tabela& tabela) const {
    // The tables may name both columns of the header row and the derived "@" values. The current
    // line goes along for positions that are relative to it.
    U_Posicoes::Imprime(rd, tabela, {&nota, &valores}, linha);
}

// Runs a statement for the current invoice and calls `porLinha` once a row, with an index from 0;
// with no rows it is not called. The query handed over is the live one, so a callback must read
// what it needs before returning.
void Corrida::ParaCada(const Consulta& consulta, const std::function<void(const db::Query&, int)>& porLinha) const {
    db::Query linhas(Data_Base());
    linhas.SQL().Assign(ComTagNaPrimeira(consulta.sql, programa));
    linhas.ParamByName(QString::fromLatin1(consulta.parametro))
        .SetValue(Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    linhas.Open();
    int indice = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) porLinha(linhas, indice++);
}

void Corrida::VerificaLimite(int limite) const {
    // The limit itself is allowed: with 13, an invoice of 13 counted lines passes and one of 14
    // stops.
    if (contadas > limite) U_Layouts::ParaNoLimiteItens();
}

// --- The run ---------------------------------------------------------------------

void Executa(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Layout& layout) {
    // The plant's layout asks its own dialog: one run never asks twice.
    EntregaAIrma(tela, rd, layout);
    db::Query nota(Data_Base());
    // Some layouts need the header read before the dialog and the page set-up; the rest read it
    // once the document is open. Exactly one of the two places runs.
    if (layout.cabecalhoAntesDaPagina) AbreCabecalho(nota, layout);
    // Declining the dialog ends the run before the document is opened, so there is nothing to
    // close.
    if (layout.dialogoImpressao && !tela.PrintDialog1().Execute()) return;
    PreparaPagina(rd, layout.pagina);
    rd.Abrir();
    // A cancelled set-up has already discarded the document.
    if (layout.setup != Setup::Nenhum && !rd.Setup() && layout.setup == Setup::Testado) SilentAbort();
    // Each invoice is committed before the next one starts, so a run that stops
    // half-way still hands the marked invoices to the printer and leaves no
    // document open for the next run; the invoice that stopped it did not commit
    // its mark, and its pages never reach paper.
    int anteriores = 0;
    try {
        if (!layout.cabecalhoAntesDaPagina) AbreCabecalho(nota, layout);
        while (!nota.Eof()) {
            ImprimeNota(tela, rd, nota, layout);
            nota.Next();
            // Taken before the next page is opened, so it counts finished invoices only. If the
            // first invoice filled 2 pages and the second fails, everything after page 2 is
            // dropped and the first still prints.
            anteriores = rd.PaginasAbertas();
            if (!nota.Eof()) rd.NovaPagina();
        }
    } catch (...) {
        // The unfinished pages must go before the document is closed, as closing is what sends the
        // remaining ones on.
        rd.DescartaPaginasApos(anteriores);
        rd.Fechar();
        throw;
    }
    nota.Close();
    if (layout.zeraTag) rd.Tag = 0;
    rd.Fechar();
}

// --- Routines of the family ----------------------------------------------------------

double EmpresaDaLista(const QString& programa) {
    db::Query empresa(Data_Base());
    empresa.SQL().Assign(ComTagNaPrimeira(kEmpresaDaLista, programa));
    empresa.Open();
    // An empty list gives 0, through the null that MAX returns.
    return empresa.IsEmpty() ? 0 : empresa.FieldByName(QStringLiteral("codigo_empresa")).AsFloat();
}

// Type "E" gets a fixed document of zeros and `cgc` is ignored. Only "J" takes the company mask;
// anything else, an empty type included, is masked as a person's.
QString CnpjCliente(const QString& tipoPessoa, const QString& cgc) {
    if (tipoPessoa == u"E") return QStringLiteral("00.000.000/0000-00");
    return tipoPessoa == u"J" ? U_Layouts::MascaraCnpj(cgc) : U_Layouts::MascaraCpf(cgc);
}

QStringList Pedacos(const QString& texto, int largura, int maximo) {
    // The line breaks go first, so the pieces are cut by width alone and words may be split
    // between them.
    const QString junto = U_TARVO::JuntaLinhas(texto);
    QStringList pedacos;
    // A text of 320 characters at width 150 and at most 2 pieces gives characters 0 to 149 and 150
    // to 299; the last 20 are dropped. One of 200 gives 150 and 50, and an empty one gives no
    // piece, so callers print no blank lines for it.
    for (int i = 0; i < maximo; ++i) {
        const QString pedaco = junto.mid(i * largura, largura);
        if (!pedaco.isEmpty()) pedacos << pedaco;
    }
    return pedacos;
}

QString ComTag(const QString& linha, const QString& programa) {
    if (programa.isEmpty()) return linha;
    qsizetype fim = 0;
    while (fim < linha.size() && linha[fim] == u' ') ++fim;
    while (fim < linha.size() && linha[fim] != u' ') ++fim;
    return linha.left(fim) + QStringLiteral(" /*%1*/").arg(programa) + linha.mid(fim);
}

QString DescricaoItem(const db::Query& itens) {
    // Joined into one line so that the caller can cut the description by width.
    return U_TARVO::JuntaLinhas(Rotinas::RetiraCaracteresEspeciais(itens.FieldByName(QStringLiteral("DESCRICAO")).AsString()));
}

QString Produtor(const Corrida& corrida, const std::vector<std::pair<int, QString>>& outros) {
    const db::Value sif = corrida.Campo(QStringLiteral("SIF"));
    // Without a SIF there is no sentence at all, and the caller gets an empty text.
    if (sif.IsNull()) return QString();
    const double empresa = corrida.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    QString produtor = empresa == 2   ? QStringLiteral("FRIGORIFICO VESPRAL S/A")
                       : empresa == 6 ? QStringLiteral("IND. COM. ALIM. TORMINA LTDA")
                                      : corrida.Campo(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString();
    // The layout's own names are applied last, so they replace the fixed ones for companies 2 and
    // 6 as well as the registered name. If a code is listed twice, the later entry wins.
    for (const auto& [codigo, nome] : outros)
        if (empresa == codigo) produtor = nome;
    return QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif.AsString();
}

QString LinhaFreteCif(const Corrida& corrida) {
    const double frete = corrida.Campo(QStringLiteral("FRETE")).AsFloat();
    // "1" is what the header statement makes of freight type 'C'. A freight of zero, or a negative
    // one, gives no sentence either, and callers test for the empty text.
    if (corrida.Campo(QStringLiteral("TIPO_FRETE")).AsString() != u"1" || frete <= 0) return QString();
    return QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
           text::FormatFloat(QStringLiteral("#,###,##0.00"), frete);
}

}  // namespace U_Impressao_Nota_Avulsa
