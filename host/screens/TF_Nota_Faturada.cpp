/*
 * Holds the SQL behind the printing of invoices and trade bills, and hands it out through queries
 * whose text the constructor assigns once. Seleciona records the chosen invoices, and PosicionaEm
 * stands on one of them and opens the load counts and company parameters that belong to it. Item,
 * tax, receivable and bill queries wait for their parameters, while the two Atualiza_Nota blocks
 * write the printed number back and commit. The printer components share the choices of the set-up
 * dialog through EscolhaAtual and AplicaEscolha, apart from the bills' printer, which has its own
 * settings.
 */
#include "host/screens/TF_Nota_Faturada.h"

#include <QStringList>

#include "host/screens/ListaChaves.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "host/screens/DialogoImpressao.h"

namespace host {

namespace {

// The invoices with everything a printed invoice shows: client, category (series,
// kind, SUFRAMA rule), operation, carrier, load list and order. Outer joins keep
// an invoice whose client, carrier or load list is missing.
const QStringList kBaseNotaFiscal{
    QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.CODIGO_EMPRESA,"),
    QStringLiteral("       CAT.DESTACA_ICMS, CAT.CATEGORIA_SEROSA, CAT.CALCULA_ICMS_SOBRE_FRETE,"),
    QStringLiteral("       PED.DATA_EMISSAO DATA_PEDIDO, CLI.SEQUENCIAL_REGIAO_VENDA,"),
    QStringLiteral("       (SELECT MAX(D.PERCENTUAL) FROM TARVO_MAT.NOTA_SAIDA_DESCONTO D"),
    QStringLiteral("         WHERE D.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'PR') DESCONTO_PROMOCIONAL,"),
    QStringLiteral("       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,"),
    QStringLiteral("       NAT.DESCRICAO DESCRICAO_NATUREZA_OPERACAO, NOTA_SAIDA.CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("       CLI.RAZAO_SOCIAL NOME_CLIENTE, CLI.TIPO_PESSOA, CLI.CGC CGC_CLIENTE,"),
    QStringLiteral("       CLI.ENDERECO ENDERECO_CLIENTE, CLI.BAIRRO BAIRRO_CLIENTE, CLI.CEP CEP_CLIENTE,"),
    QStringLiteral("       CLI.CIDADE CIDADE_CLIENTE, CLI.FONE FONE_CLIENTE, CLI.UF UF_CLIENTE,"),
    QStringLiteral("       CLI.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLI.SUFRAMA, CLI.DATA_VALIDADE_SUFRAMA,"),
    QStringLiteral("       CAT.VALIDA_SUFRAMA, CAT.SERIE SERIE_CATEGORIA, CAT.ESPECIE ESPECIE_CATEGORIA,"),
    QStringLiteral("       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.HORA_SAIDA,"),
    QStringLiteral("       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.FRETE, NOTA_SAIDA.BASE_ICMS, NOTA_SAIDA.IMPOSTO_ICMS,"),
    QStringLiteral("       NOTA_SAIDA.BASE_ICMS_SUBSTITUICAO, NOTA_SAIDA.IMPOSTO_ICMS_SUBSTITUICAO,"),
    QStringLiteral("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.VALOR_TOTAL_IPI,"),
    QStringLiteral("       NOTA_SAIDA.TIPO_FRETE, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,"),
    QStringLiteral("       NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,"),
    QStringLiteral("       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TR.CGC CGC_TRANSPORTADORA,"),
    QStringLiteral("       TR.ENDERECO ENDERECO_TRANSPORTADORA, TR.CIDADE CIDADE_TRANSPORTADORA,"),
    QStringLiteral("       TR.UF UF_TRANSPORTADORA, TR.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
    QStringLiteral("       ROM.PLACA_VEICULO, PED.NUMERO_PEDIDO,"),
    QStringLiteral("       NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,"),
    QStringLiteral("       NOTA_SAIDA.SELO_FISCAL, NOTA_SAIDA.OBSERVACOES, LE.RAZAO_SOCIAL FILIAL_LOCAL_ENTREGA,"),
    QStringLiteral("       CLI.RAZAO_SOCIAL NOME_ENTIDADE_CLIENTE, NOTA_SAIDA.OBSERVACOES_CORPO,"),
    QStringLiteral("       CAT.VENDA_ORGAO_PUBLICO, ENT_TR.TIPO_ENTIDADE TIPO_PESSOA_TRANSP, PED.ORDEM_CARREGAMENTO,"),
    QStringLiteral("       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM TARVO_VEN.PEDIDO P2"),
    QStringLiteral("         WHERE P2.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,"),
    QStringLiteral("       PED.CODIGO_REPRESENTANTE, REP.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,"),
    QStringLiteral("       REP.NOME_FANTASIA NOME_FANTAZIA, REP.FONE FONE_REPRESENTANTE"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA, TARVO_FIN.CLIENTE CLI, TARVO_VEN.CATEGORIA_PEDIDO CAT,"),
    QStringLiteral("       TARVO_FIS.NATUREZA_OPERACAO NAT, TARVO_VEN.TRANSPORTADORA TR, TARVO_VEN.ROMANEIO ROM,"),
    QStringLiteral("       TARVO_VEN.PEDIDO PED, TARVO_FIN.LOCAL_ENTREGA LE, TARVO_VEN.ENTIDADE ENT_TR,"),
    QStringLiteral("       TARVO_FIN.REPRESENTANTE REP"),
    QStringLiteral(" WHERE CLI.CODIGO_CLIENTE(+) = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
    QStringLiteral("   AND NAT.CODIGO_NATUREZA_OPERACAO(+) = NOTA_SAIDA.CODIGO_NATUREZA_OPERACAO"),
    QStringLiteral("   AND TR.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("   AND ROM.SEQUENCIAL_ROMANEIO(+) = NOTA_SAIDA.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND PED.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PED.SEQUENCIAL_LOCAL_ENTREGA"),
    QStringLiteral("   AND ENT_TR.ID_ENTIDADE(+) = TR.ID_ENTIDADE"),
    QStringLiteral("   AND REP.CODIGO_REPRESENTANTE(+) = PED.CODIGO_REPRESENTANTE"),
};

// This is the list PosicionaEm searches. It has no filter by selection, and the company is an
// inner join, so an invoice whose company has no row is not in the list and cannot be stood on.
// SEQUENCIAL_ROMANEIO and CODIGO_EMPRESA must stay among the columns, since PosicionaEm feeds them
// to the dependent queries.
const QStringList kNotaFiscal{
    QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,"),
    QStringLiteral("       N.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA, N.SITUACAO, N.TIPO_FRETE"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N, TARVO_FIS.EMPRESA E"),
    QStringLiteral(" WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
    QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
};

// Product rows, then description and body-observation rows, in the invoice's order.
// The products' total of the invoice an item row belongs to.
const QString kTotalProdutos = QStringLiteral(
    "(SELECT SUM(TP.TOTAL_ITEM) FROM TARVO_VEN.ITEM_SAIDA_PRODUTO TP WHERE TP.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA)");

// Both halves of the union must keep the same 20 columns in the same places, because names come
// from the first half and the sort is by position: 16 is ORDEM. A text row with ORDEM 2 thus falls
// between products 1 and 3. Text rows have a null product code, and UNION ALL keeps two identical
// lines where UNION would merge them. The %1 takes kTotalProdutos, which must be defined above
// this list, since objects at namespace scope in one file are initialised in order, and which
// relies on the alias I.
const QStringList kItemNotaAstomar{
    QStringLiteral("SELECT P.CODIGO_PRODUTO, I.SEQUENCIAL_PRODUTO, P.DESCRICAO, I.QUANTIDADE,"),
    QStringLiteral("       CF.CODIGO_CLASSIFICACAO, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA_FATURAM, I.PESO_LIQUIDO, I.VALOR_UNITARIO, I.TOTAL_ITEM,"),
    QStringLiteral("       I.ALIQUOTA_ICMS, NULL OBSERVACAO_CORPO, I.DESCONTO_SUFRAMA, I.TIPO_FRETE, I.ORDEM,"),
    QStringLiteral("       I.ALIQUOTA_IPI, I.VALOR_IPI, CF.CODIGO_NCM, %1 TOTAL_PRODUTOS").arg(kTotalProdutos),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I, TARVO_VEN.PRODUTO P, TARVO_FIS.CLASSIFICACAO_FISCAL CF"),
    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT NULL, NULL, T.DESCRICAO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, T.TOTAL_ITEM,"),
    QStringLiteral("       NULL, T.OBSERVACAO_CORPO, T.DESCONTO_SUFRAMA, NULL, T.ORDEM, NULL, NULL, NULL, NULL"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_TEXTO T"),
    QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral(" ORDER BY 16"),
};

// Product rows (kind 1), then text rows by their kind (2 a discount or other
// description, 3 the load's seal numbers, or a body observation), in the
// invoice's order: the general statement and the Ferlanda firm's.
const QStringList kItemNotaGeral{
    QStringLiteral("SELECT 1 TIPO, P.CODIGO_PRODUTO, I.SEQUENCIAL_PRODUTO, P.DESCRICAO, I.QUANTIDADE,"),
    QStringLiteral("       CF.CODIGO_CLASSIFICACAO, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       I.PESO_LIQUIDO, I.VALOR_UNITARIO, I.TOTAL_ITEM, I.ALIQUOTA_ICMS, NULL OBSERVACAO_CORPO,"),
    QStringLiteral("       I.DESCONTO_SUFRAMA, I.TIPO_FRETE, N.CODIGO_NATUREZA_OPERACAO, I.ORDEM"),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I, TARVO_VEN.PRODUTO P, TARVO_FIS.CLASSIFICACAO_FISCAL CF,"),
    QStringLiteral("       TARVO_MAT.NOTA_SAIDA N"),
    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT NVL(T.TIPO, 2), NULL, NULL, T.DESCRICAO, NULL, NULL, NULL, NULL, NULL, NULL, T.TOTAL_ITEM,"),
    QStringLiteral("       NULL, T.OBSERVACAO_CORPO, T.DESCONTO_SUFRAMA, NULL, NULL, T.ORDEM"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_TEXTO T"),
    QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral(" ORDER BY 17, 1"),
};

// Product rows, then the invoice's discount rows (text rows without a body
// observation) and its observation rows, in the invoice's order.
const QStringList kItemNotaVarnique{
    QStringLiteral("SELECT I.ID_ITEM_SAIDA_PRODUTO Id_Item_Saida_Produto, NULL CODIGO_GRUPO, P.CODIGO_PRODUTO,"),
    QStringLiteral("       P.DESCRICAO NOME_PRODUTO, I.QUANTIDADE, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       I.PESO_LIQUIDO, I.VALOR_UNITARIO, I.TOTAL_ITEM VALOR_TOTAL_PRODUTO, I.ALIQUOTA_ICMS,"),
    QStringLiteral("       NULL Observacao, I.ALIQUOTA_IPI, I.VALOR_IPI, I.ORDEM"),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I, TARVO_VEN.PRODUTO P"),
    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT 0, NULL, NULL, T.DESCRICAO, NULL, NULL, NULL, NULL, NULL, T.TOTAL_ITEM, NULL,"),
    QStringLiteral("       T.OBSERVACAO_CORPO, NULL, NULL, T.ORDEM"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_TEXTO T WHERE T.SEQUENCIAL_NOTA_SAIDA = :seq_nota"),
    QStringLiteral(" ORDER BY 15"),
};

// The product rows alone, by the items' order.
const QStringList kItemNotaMetodoC{
    QStringLiteral("SELECT P.CODIGO_PRODUTO, I.SEQUENCIAL_PRODUTO, P.DESCRICAO, I.QUANTIDADE,"),
    QStringLiteral("       CF.CODIGO_CLASSIFICACAO, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA_FATURAM, I.PESO_LIQUIDO, I.VALOR_UNITARIO, I.TOTAL_ITEM,"),
    QStringLiteral("       I.ALIQUOTA_ICMS, NULL OBSERVACAO_CORPO, I.DESCONTO_SUFRAMA, I.TIPO_FRETE, I.ORDEM,"),
    QStringLiteral("       I.ALIQUOTA_IPI, I.VALOR_IPI, CF.CODIGO_NCM, %1 TOTAL_PRODUTOS").arg(kTotalProdutos),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I, TARVO_VEN.PRODUTO P, TARVO_FIS.CLASSIFICACAO_FISCAL CF"),
    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL"),
    QStringLiteral(" ORDER BY I.ORDEM"),
};

// An aggregate without GROUP BY gives one row even for an invoice without product rows; both sums
// are then null rather than 0.
const QStringList kPesoNota{
    QStringLiteral("SELECT SUM(PESO_LIQUIDO) peso_liquido, SUM(PESO_BRUTO) peso_bruto"),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
};

// Company and invoice are not joined to each other: each is fixed by its own parameter, so the row
// pairs the state of the given company with the state of the invoice's client. The outer join
// keeps that row, with a null uf_nota, when the client is missing.
const QStringList kPesquisaEmpresa{
    QStringLiteral("SELECT E.UF uf_empresa, C.UF uf_nota"),
    QStringLiteral("  FROM TARVO_FIS.EMPRESA E, TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.CLIENTE C"),
    QStringLiteral(" WHERE E.CODIGO_EMPRESA = :codigo_empresa AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
};

// The invoice's own observations (all states), in their order.
const QStringList kObservacaoCaspiro{
    QStringLiteral("SELECT OBSERVACAO Observacao FROM TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :seq_nota ORDER BY ORDEM"),
};

// The relation table ties a receivable to its invoice. Instalments come by due date, and the
// receivable's key settles the order of two that fall due on the same day.
const QStringList kFatura{
    QStringLiteral("SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
    QStringLiteral("  FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
    QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("   AND R.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida"),
    QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
};

// The ICMS observations for the state of the invoice's client.
const QStringList kObservacaoMetodoC{
    QStringLiteral("SELECT SUBSTR(O.OBSERVACAO, 1, 450) OBSERVACAO"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_OBSERVACAO O, TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.CLIENTE C"),
    QStringLiteral(" WHERE O.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = O.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND O.UF = C.UF"),
    QStringLiteral(" ORDER BY O.ORDEM"),
};

// The same for the state of the order's client.
const QStringList kObservacaoRorovade{
    QStringLiteral("SELECT SUBSTR(O.OBSERVACAO, 1, 145) OBSERVACAO"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_OBSERVACAO O, TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.PEDIDO P,"),
    QStringLiteral("       TARVO_FIN.CLIENTE C"),
    QStringLiteral(" WHERE O.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = O.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND O.UF = C.UF"),
    QStringLiteral(" ORDER BY O.ORDEM"),
};

// Counts the orders of a load whose representative has commission type 3. Both joins are inner, so
// an order without representative does not count. COUNT(*) gives a row even when nothing matches,
// so the reader can take quantidade without testing for an empty result.
const QStringList kVerificaRorovade{
    QStringLiteral("SELECT COUNT(*) quantidade FROM TARVO_VEN.PEDIDO P, TARVO_FIN.REPRESENTANTE R"),
    QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND R.TIPO_COMISSAO = 3"),
};

// Also a count, for the same reason: a load that does not exist, or has another DISTRIBUIR, reads
// as 0 and not as an empty query.
const QStringList kVerificaDistribuicao{
    QStringLiteral("SELECT COUNT(*) Quantidade FROM TARVO_VEN.ROMANEIO"),
    QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND DISTRIBUIR = 'C'"),
};

// The ICMS figures are read as stored, not summed from the items. The rows are sorted by operation
// code.
const QStringList kResumo{
    QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA Aliquota, IMPOSTO_DEBITADO, OBSERVACAO"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_ICMS WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial_nota_saida"),
    QStringLiteral(" ORDER BY CODIGO_NATUREZA_OPERACAO"),
};

// Takes the highest ICMS rate among the invoice's items that have the freight type asked for:
// rates 7 and 12 give 12. Because of the GROUP BY there is no row at all when no item matches,
// unlike kPesoNota, so the reader has to allow for an empty result. The TIPO_FRETE returned is the
// invoice's own and is not compared with the parameter.
const QStringList kFrete{
    QStringLiteral("SELECT N.TIPO_FRETE, MAX(I.ALIQUOTA_ICMS) ALIQUOTA_ICMS"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.ITEM_SAIDA_PRODUTO I"),
    QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND I.TIPO_FRETE = :TIPO_FRETE"),
    QStringLiteral(" GROUP BY N.TIPO_FRETE"),
};

// PosicionaEm binds the company and leaves this query open. A company without a parameter row
// gives an empty result, not default values.
const QStringList kParametros{
    QStringLiteral("SELECT IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE, IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA"),
    QStringLiteral("  FROM TARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

// The price of one product in one price table; the result is empty when that table has no price
// for the product.
const QStringList kVerificaPauta{
    QStringLiteral("SELECT PRECO FROM TARVO_VEN.TABELA_PRECO_PRODUTO"),
    QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :Sequencial_Produto AND SEQUENCIAL_TABELA_PRECO = :Sequencial_Tabela_Preco"),
};

// A product's ICMS base reduction and rate as the order's invoices carry them.
const QStringList kVerificaReducao{
    QStringLiteral("SELECT I.REDUCAO_BASE_ICMS reducao, I.ALIQUOTA_ICMS aliquota"),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I, TARVO_MAT.NOTA_SAIDA N"),
    QStringLiteral(" WHERE N.SEQUENCIAL_PEDIDO = :Sequencial_Pedido"),
    QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND I.SEQUENCIAL_PRODUTO = :Sequencial_Produto"),
    QStringLiteral(" ORDER BY I.ORDEM"),
};

// Product rows with their own identifier, text rows with identifier 0.
const QStringList kItemPedido{
    QStringLiteral("SELECT I.ID_ITEM_SAIDA_PRODUTO Id_Item_Saida_Produto, P.CODIGO_PRODUTO, P.DESCRICAO NOME_PRODUTO,"),
    QStringLiteral("       CF.CODIGO_NCM classificacao_fiscal, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("       I.QUANTIDADE, I.VALOR_UNITARIO, I.TOTAL_ITEM VALOR_TOTAL_PRODUTO, I.ALIQUOTA_ICMS,"),
    QStringLiteral("       NULL Observacao, I.OBSERVACAO OBSERVACAO_PRODUTO, I.ORDEM,"),
    QStringLiteral("       (SELECT L.DESCRICAO FROM TARVO_MAT.MATERIAL M, TARVO_MAT.GRUPO G, TARVO_VEN.LINHA L"),
    QStringLiteral("         WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA"),
    QStringLiteral("           AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND L.SEQUENCIAL_LINHA = G.SEQUENCIAL_LINHA) NOME_LINHA"),
    QStringLiteral("  FROM TARVO_VEN.ITEM_SAIDA_PRODUTO I, TARVO_VEN.PRODUTO P, TARVO_FIS.CLASSIFICACAO_FISCAL CF"),
    QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota"),
    QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT 0, NULL, T.DESCRICAO, NULL, NULL, NULL, NULL, NULL, T.TOTAL_ITEM, NULL,"),
    QStringLiteral("       NVL(T.OBSERVACAO_CORPO, T.DESCRICAO), T.OBSERVACAO_CORPO, T.ORDEM, NULL"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_TEXTO T"),
    QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :seq_nota"),
    QStringLiteral(" ORDER BY 13"),
};

// The same receivables in the same order as kFatura, with the due date already turned into text.
// The sort uses the date column and not the text, which would put 05/02/2024 before 31/01/2024.
const QStringList kTituloNota{
    QStringLiteral("SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') vencimento, T.VALOR valor_parcela"),
    QStringLiteral("  FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
    QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("   AND R.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida"),
    QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
};

// The receivables of the invoice's order (and of the invoice) take the invoice
// number, each keeping its instalment suffix from its first "-".
const QString kRenumeraTitulos = QStringLiteral(
    "  UPDATE TARVO_FIN.TITULO_RECEBER T"
    "     SET T.NUMERO_TITULO = TO_CHAR(:nota) ||"
    "         DECODE(INSTR(T.NUMERO_TITULO, '-'), 0, NULL, SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-')))"
    "   WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"
    "                                           FROM TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    "                                          WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido"
    "                                             OR R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);");

// The columns of a trade bill, for every firm's form: the receivable (tit),
// its invoice (nf) and the invoice's client (cli), with the collection address
// falling back to the client's own.
const QStringList kColunasDuplicata{
    QStringLiteral("SELECT tit.sequencial_titulo_receber, nf.sequencial_nota_saida,"),
    QStringLiteral("       NVL(tit.data_emissao, nf.data_emissao) data_emissao, tit.numero_titulo, tit.data_vencimento,"),
    QStringLiteral("       tit.valor, tit.valor valor_duplicata, tit.desconto, tit.data_desconto, tit.mora_diaria,"),
    QStringLiteral("       nf.nota_saida, nf.valor_total valor_nota_saida,"),
    QStringLiteral("       cli.razao_social, cli.endereco, cli.bairro, cli.cidade descricao, cli.uf, cli.cep, cli.cgc,"),
    QStringLiteral("       cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral("       NVL(cli.endereco_cobranca, cli.endereco) endereco_cobranca,"),
    QStringLiteral("       NVL(cli.cidade_cobranca, cli.cidade) praca_pagamento,"),
    QStringLiteral("       NVL(cli.uf_cobranca, cli.uf) uf_cobranca, NVL(cli.cep_cobranca, cli.cep) cep_cobranca"),
    QStringLiteral("  FROM tarvo_fin.titulo_receber tit, tarvo_fin.relacionamento_titulo_receber r,"),
    QStringLiteral("       tarvo_mat.nota_saida nf, tarvo_fin.cliente cli"),
    QStringLiteral(" WHERE r.sequencial_titulo_receber = tit.sequencial_titulo_receber"),
    QStringLiteral("   AND cli.codigo_cliente = nf.codigo_cliente"),
};

// The bills the invoice itself carries.
QStringList DuplicataBase() {
    // kColunasDuplicata joins receivable to relation and invoice to client, but leaves the
    // relation and the invoice unconnected. The line added here closes that gap; without it each
    // receivable would be paired with each invoice that has a client. The copy keeps the shared
    // constant unchanged, and the text ends inside the WHERE clause, so more conditions can
    // follow.
    return QStringList(kColunasDuplicata) << QStringLiteral("   AND r.sequencial_nota_saida = nf.sequencial_nota_saida");
}

// The bills of the invoice's order that name this invoice or none: a load whose
// representative is paid by commission bills the order, not the invoice.
QStringList DuplicataRorovade() {
    // Joins through the order instead of the invoice. The NVL lets a relation that names no
    // invoice pass, as a plain comparison with null would drop it: for invoice 50, a relation with
    // null or 50 is kept and one with 51 is not.
    return QStringList(kColunasDuplicata)
           << QStringLiteral("   AND r.sequencial_pedido = nf.sequencial_pedido")
           << QStringLiteral("   AND NVL(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida");
}

QStringList DuplicataCaspiro() {
    // The invoices come from key 1 of the key list, a different list from key 0 that Seleciona
    // writes, so key 1 has to be filled before this query is opened. The ORDER BY must stay the
    // last piece, after all conditions, and puts the bills of one invoice together by due date.
    return DuplicataBase() << QStringLiteral("   AND nf.sequencial_nota_saida IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1)")
                           << QStringLiteral(" ORDER BY nf.nota_saida, tit.data_vencimento, tit.sequencial_titulo_receber");
}

// Belongs to one receivable of a bill query, whose sequencial_titulo_receber is the value to bind.
// A receivable without observations gives no row.
const QStringList kTituloObservacao{
    QStringLiteral("SELECT t.observacao1, t.observacao2, t.observacao3, t.observacao4"),
    QStringLiteral("  FROM tarvo_fin.titulo_receber_observacao t"),
    QStringLiteral(" WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber"),
};

// Wraps statements in a PL/SQL block so that they travel to the server as one call. Each statement
// in corpo must bring its own semicolon, as the lines are joined without adding any. With commit
// false the changes stay in the transaction of whoever runs the block.
QStringList Bloco(const QStringList& corpo, bool commit = true) {
    QStringList linhas{QStringLiteral("BEGIN")};
    linhas << corpo;
    // The COMMIT comes after the whole body, so an error raised by one of the statements leaves
    // the block before reaching it.
    if (commit) linhas << QStringLiteral("  COMMIT;");
    // A PL/SQL block has to end in a semicolon, unlike the plain queries above, which carry none.
    linhas << QStringLiteral("END;");
    return linhas;
}

// The printed mark: invoice, order print date, receivables, the company's last
// number, and (with a kind) the entity account movements.
QStringList Marca(bool comEspecie) {
    // With comEspecie the caller also binds :serie and :especie; without it the series is fixed at
    // '1' and the kind is left untouched, so the two forms have different parameter lists. In
    // both, :nota becomes the invoice's number and the stem of its receivables: with 5678, the
    // title "1234-02" turns into "5678-02" and "1234" into "5678". For the number table, a stored
    // 120 stays 120 when 118 is marked and becomes 121 when 121 is. The NVL is needed because
    // GREATEST gives null when one argument is null.
    QStringList corpo{
        comEspecie ? QStringLiteral("  UPDATE TARVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie,")
                   : QStringLiteral("  UPDATE TARVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1',"),
        QStringLiteral("         NOTA_SAIDA = :nota WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
        QStringLiteral("  UPDATE TARVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"),
        kRenumeraTitulos,
        // The table keeps the greatest number recorded: a mark of a smaller number
        // (given by hand, or one that waited for the lock) never moves it back.
        QStringLiteral("  UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), :nota)"
                       " WHERE CODIGO_EMPRESA = :empresa;"),
        // A company's first printed invoice starts its row of the number table.
        QStringLiteral("  IF SQL%ROWCOUNT = 0 THEN"),
        QStringLiteral("    INSERT INTO TARVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:empresa, :nota);"),
        QStringLiteral("  END IF;"),
    };
    // Added at the end on purpose of order: SQL%ROWCOUNT reports on the latest statement, so
    // nothing may come between the UPDATE of the number table and the IF that tests it.
    if (comEspecie)
        corpo << QStringLiteral("  UPDATE TARVO_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = :nota"
                                " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;");
    // Bloco is called with its default commit, so running a mark also ends the transaction the
    // session has open, including the changes made before it.
    return Bloco(corpo);
}

}  // namespace

const QString TF_Nota_Faturada::kCaption = QStringLiteral("Notas Faturadas");

// The dialog gets two callbacks: one reads the current printer choice when it is needed, the other
// spreads the new choice over the printers. Both capture this, so the dialog must not be used
// after the screen is gone.
TF_Nota_Faturada::TF_Nota_Faturada(db::Connection& connection)
    : database(QStringLiteral("TF_Nota_Faturada")), printDialog1(std::make_unique<DialogoImpressao>([this] { return EscolhaAtual(); },
                                                      [this](const print::SetupChoices& escolha) { AplicaEscolha(escolha); })) {
    // Only the texts are assigned below, and no query is opened here; PosicionaEm opens the
    // invoice list, the two load counts and the parameters, and the rest need their parameters
    // bound first.
    database.Attach(connection);
    // The form the screen's printer is loaded with holds the widest of the forms
    // that print with the component's own page settings.
    rdPrint.TamanhoQteLinhas = 72;
    rdPrint.TamanhoQteColunas = 170;
    // Kept as text and not as a query. It ends inside the WHERE clause and has no ORDER BY, so a
    // condition or a sort can be added at the end. The line break used to join keeps the last word
    // of one line apart from the first word of the next.
    BaseNotaFiscal = kBaseNotaFiscal.join(u'\n');
    q_Nota_Fiscal.SQL().Assign(kNotaFiscal);
    // The general item query and the Astomar one start from the same statement but are separate
    // queries, so each has its own parameter, position and open state.
    q_Item_Nota.SQL().Assign(kItemNotaAstomar);
    q_Item_Nota_Astomar.SQL().Assign(kItemNotaAstomar);
    // This statement names its parameter :seq_nota, as do kItemPedido and kObservacaoCaspiro,
    // while the other item statements use :sequencial_nota_saida; code that binds by name has to
    // follow the query it uses.
    q_Item_Nota_Varnique.SQL().Assign(kItemNotaVarnique);
    // Has no text rows, so a layout that prints from it gets descriptions and observations from
    // other queries.
    q_Item_Nota_MetodoC.SQL().Assign(kItemNotaMetodoC);
    q_PesoNota.SQL().Assign(kPesoNota);
    q_Fatura.SQL().Assign(kFatura);
    q_Observacao_MetodoC.SQL().Assign(kObservacaoMetodoC);
    q_ObservacaoRorovade.SQL().Assign(kObservacaoRorovade);
    q_VerificaRorovade.SQL().Assign(kVerificaRorovade);
    q_VerificaDistribuicao.SQL().Assign(kVerificaDistribuicao);
    q_Resumo.SQL().Assign(kResumo);
    q_Frete.SQL().Assign(kFrete);
    q_Parametros.SQL().Assign(kParametros);
    q_VerificaPauta.SQL().Assign(kVerificaPauta);
    // No commit of its own: run alone it is its own transaction, and inside the
    // transaction of an invoice's number it must not end it (and its lock) before
    // the mark stores the number.
    q_Atualiza_Titulo.SQL().Assign(Bloco({kRenumeraTitulos}, false));
    // This form needs :serie and :especie bound besides the number, invoice, order and company,
    // and also moves the number into the entity's account rows.
    q_Atualiza_NotaC.SQL().Assign(Marca(true));
    // The form without a kind: binding :serie or :especie here would name parameters the block
    // does not have.
    q_Atualiza_Nota.SQL().Assign(Marca(false));
    q_VerificaReducao.SQL().Assign(kVerificaReducao);
    q_Item_Pedido.SQL().Assign(kItemPedido);
    q_TituloNota.SQL().Assign(kTituloNota);
    q_Item_Nota_Geral.SQL().Assign(kItemNotaGeral);
    // Shares the general statement, text and parameter alike, so a change to kItemNotaGeral
    // reaches both queries.
    q_Item_Nota_Ferlanda.SQL().Assign(kItemNotaGeral);
    q_PesquisaEmpresa.SQL().Assign(kPesquisaEmpresa);
    q_Observacao_Caspiro.SQL().Assign(kObservacaoCaspiro);
    // Text again, like BaseNotaFiscal: it holds the joins but neither an invoice filter nor an
    // order, and opened as it stands it would cover the bills of all invoices.
    BaseDuplicata = DuplicataBase().join(u'\n');
    q_Duplicata_Rorovade.SQL().Assign(DuplicataRorovade());
    // Unlike the other two bill statements this one is complete, with its selection by key list
    // and its order.
    q_Impressao_Duplicata_Caspiro.SQL().Assign(DuplicataCaspiro());
    q_Titulo_Observacao.SQL().Assign(kTituloObservacao);
    // The bill form is 36 lines at six per inch, which is 6 inches, and 80 columns at 10
    // characters per inch, which is 8 inches.
    rdPrintDup.TamanhoQteLinhas = 36;
    rdPrintDup.TamanhoQteColunas = 80;
    rdPrintDup.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rdPrintDup.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
    // AplicaEscolha does not touch rdPrintDup, so a choice made in the set-up dialog leaves this
    // setting as it is.
    rdPrintDup.UsaGerenciadorImpr = true;
}

// Runs before the members go, so the queries still exist when their database is closed.
TF_Nota_Faturada::~TF_Nota_Faturada() { database.Close(); }

// The selection is kept in two forms that must agree: rows under key 0 for statements that read
// the key list, and Selecao as comma-separated text, such as "101,102". An empty selection gives
// an empty text.
void TF_Nota_Faturada::Seleciona(const QList<double>& chaves) {
    GravaListaChaves(database.GetConnection(), 0, chaves);
    QStringList lista;
    // The 'f' format with no decimals writes the whole key. The default format keeps six
    // significant digits and would turn 1234567 into "1.23457e+06", which is no longer the key.
    for (double chave : chaves) lista << QString::number(chave, 'f', 0);
    Selecao = lista.join(u',');
}

// Reads rdPrint alone and lets it speak for the group, which holds as long as the others are
// changed through AplicaEscolha.
print::SetupChoices TF_Nota_Faturada::EscolhaAtual() const {
    // The values are given by position, so their order must follow the fields of
    // print::SetupChoices.
    return {rdPrint.Impressora, rdPrint.PortaComunicacao, rdPrint.UsaGerenciadorImpr, 1, {}, rdPrint.OpcoesPreview.Preview};
}

void TF_Nota_Faturada::AplicaEscolha(const print::SetupChoices& escolha) {
    // The list includes rdPrint itself, so the next EscolhaAtual starts from the choice just made.
    // A printer component added to the screen follows the dialog only if it is added here.
    for (print::TextPrinter* rd : {&rdPrint, &rdPrint1, &rdPrint4, &rdPrintObrelin, &rdPrintCaspiro}) {
        // Just these four settings are copied. Page length, width and font are left out because
        // they belong to the form each component prints.
        rd->Impressora = escolha.impressora;
        rd->PortaComunicacao = escolha.porta;
        rd->UsaGerenciadorImpr = escolha.usaGerenciador;
        rd->OpcoesPreview.Preview = escolha.preview;
    }
}

// Returns whether the invoice exists, and leaves the dependent queries open in either case, so a
// caller has to check the result and not whether they are open.
bool TF_Nota_Faturada::PosicionaEm(double chave) {
    // Opening again reads the table afresh, so an invoice stored or changed since the last call is
    // found with its present values.
    q_Nota_Fiscal.Close();
    q_Nota_Fiscal.Open();
    const bool achou = q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), db::Value(chave));
    // Closing keeps later code from reading whatever row the list stands on after a failed search.
    // The fields cannot be read from here on, which is why both lookups below test achou first.
    if (!achou) q_Nota_Fiscal.Close();
    const db::Value romaneio =
        achou ? q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value() : db::Value();
    // Both counts take the same load. An invoice without a load binds null, which equals nothing
    // in SQL, so both give one row with 0.
    for (db::Query* contagem : {&q_VerificaRorovade, &q_VerificaDistribuicao}) {
        // Each count is closed before its parameter changes and then opened, so that its result
        // belongs to the new load and not to the previous invoice's.
        contagem->Close();
        contagem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(romaneio);
        contagem->Open();
    }
    // The sales parameters of the invoice's company stay open, as the layouts that
    // read them before opening them expect.
    q_Parametros.Close();
    // The company is the one of the invoice just found, so the parameters change with it when the
    // next invoice belongs to another company.
    q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(achou ? q_Nota_Fiscal.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() : db::Value());
    q_Parametros.Open();
    return achou;
}

}  // namespace host
