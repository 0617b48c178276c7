#include "U_ImpressaoNotaDevolucaoNevalto.h"

#include "U_Impressao_Nota_Devolucao.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_ImpressaoNotaDevolucaoNevalto {

namespace {

using namespace U_Impressao_Nota_Devolucao;
using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";
constexpr int kLimiteItens = 13;

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             4,  96, 0, "",                 0,  0, "XX"},
    {"NOTA_ENTRADA",                 4, 128, 0, "000000",           0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO",  9,   1, 0, "",                40, 64},
    {"CODIGO_NATUREZA_OPERACAO",     9,  52},
    {"RAZAO_SOCIAL_CLIENTE",        12,   1},
    {"@CGC",                        12,  96},
    {"DATA_EMISSAO",                12, 138},
    {"ENDERECO_CLIENTE",            14,   1},
    {"BAIRRO_CLIENTE",              14,  83},
    {"CEP_CLIENTE",                 14, 111},
    {"DATA_ENTRADA",                14, 138},
    {"CIDADE_CLIENTE",              16,   1},
    {"FONE_CLIENTE",                16,  68},
    {"UF_CLIENTE",                  16,  89},
    {"INSCRICAO_ESTADUAL_CLIENTE",  16,  96},
};

const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,   1,  5, "#####"},
    {"DESCRICAO_PRODUTO",            0,   9,  0, "",                40},
    {"CLASSIFICACAO_FISCAL",         0,  76,  0, "",                 5},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  84},
    {"CODIGO_UNIDADE_MEDIDA",        0,  93,  0, "",                 3},
    {"PESO",                         0,  97,  7, "#,###,###.000"},
    {"VALOR_UNITARIO",               0, 108, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 127, 10, kValor},
    {"ALIQUOTA_ICMS",                0, 145,  0, "#0.0"},
};

const U_Posicoes::Tabela kDesconto{
    {"DESCRICAO_PRODUTO",            0,  11,  0, "",                40},
    {"VALOR_DESCONTO",               0, 135, 10, "#,0.00;0",         0,  0, "", Quando::Positivo},
};

const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   41,  19, 0, kValor},
    {"IMPOSTO_ICMS",                41,  50, 0, kValor},
    {"",                            41,  85, 0, "",                 0,  0, "0,00"},
    {"",                            41, 115, 0, "",                 0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              41, 140, 0, kValor},
    {"FRETE",                       43,  19, 0, kValor},
    {"",                            43,  50, 0, "",                 0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",         43,  85, 0, kValor},
    {"VALOR_TOTAL_IPI",             43, 115, 0, kValor},
    {"VALOR_TOTAL",                 43, 140, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 46,   2},
    {"TIPO_FRETE",                  46,  73},
    {"PLACA_VEICULO",               46,  79, 0, "",                 0, 32},
    {"CGC_TRANSPORTADORA",          46, 105},
    {"ENDERECO_TRANSPORTADORA",     48,   2},
    {"CIDADE_TRANSPORTADORA",       48,  70},
    {"UF_TRANSPORTADORA",           48,  97},
    {"INSCRICAO_ESTADUAL_TRANSP",   48, 105},
    {"QUANTIDADE_VOLUMES",          50,  11},
    {"ESPECIE_VOLUMES",             50,  20},
    {"PESO_BRUTO",                  50, 105, 9, "#,##0.000"},
    {"PESO_LIQUIDO",                50, 138, 9, "#,##0.000"},
};

// The returned products, then the discounts of the sold invoices it refers to
// (no product code: they sort after every product).
const QStringList kItens{
    QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM,"),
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
    QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACAO,"),
    QStringLiteral("       PRODUTO.EMBALAGEM EMBALAGEM,"),
    QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO,"),
    QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,"),
    QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA NOTA_SAIDA,"),
    QStringLiteral("       0 VALOR_DESCONTO"),
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM,"),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA,"),
    QStringLiteral("       TARVO_VEN.ITEM_SAIDA_PRODUTO,"),
    QStringLiteral("       TARVO_VEN.PRODUTO,"),
    QStringLiteral("       TARVO_FIN.CLIENTE,"),
    QStringLiteral("       TARVO_VEN.ITEM_GRUPO_ICMS,"),
    QStringLiteral("       TARVO_VEN.GRUPO_ICMS,"),
    QStringLiteral("       TARVO_MAT.ESTADO,"),
    QStringLiteral("       TARVO_MAT.NOTA_SAIDA"),
    QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA"),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE      = :ID_DEVOLUCAO_CLIENTE"),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("   AND ESTADO.UF = CLIENTE.UF"),
    QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"),
    QStringLiteral("       NULL CODIGO_PRODUTO,"),
    QStringLiteral("       DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ','CO', 'DESCONTO CONCEDIDO.......:  ')"
                   "||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00'))||'%' DESCRICAO_PRODUTO,"),
    QStringLiteral("       NULL, NULL, NULL,"),
    QStringLiteral("       NULL OBSERVACAO,"),
    QStringLiteral("       NULL, 0, 0, 0,"),
    QStringLiteral("       NSD.VALOR VALOR_DESCONTO"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_DESCONTO NSD,"),
    QStringLiteral("       TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN"),
    QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND NSD.TIPO                  <> 'ES'"),
    QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE"),
    QStringLiteral("ORDER BY 11, 1"),
};

// One line per item row (a text of several lines takes more, counted once).
void Itens(Corrida& corrida) {
    db::Query itens(Data_Base());
    itens.SQL().Assign(kItens);
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++corrida.linha;
        ++corrida.linhasItens;
        const U_Posicoes::Fonte fonte{&itens, &corrida.valores};
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            U_Posicoes::Imprime(corrida.rd, kProduto, fonte, corrida.linha);
        else if (observacao.IsNull())
            U_Posicoes::Imprime(corrida.rd, kDesconto, fonte, corrida.linha);
        else
            ImprimeObservacao(observacao.AsString(), corrida.linha, corrida.rd, 8);
    }
}

// The entry invoice's observations after one empty line, 141 characters a line.
void Observacoes(Corrida& corrida) {
    ++corrida.linha;
    QString texto = U_TARVO::JuntaLinhas(corrida.Campo(QStringLiteral("OBSERVACOES")).AsString()).trimmed();
    while (!texto.isEmpty()) {
        ++corrida.linha;
        ++corrida.linhasItens;
        corrida.rd.Imp(corrida.linha, 11, texto.left(141));
        texto.remove(0, 141);
    }
}

void Compoe(Corrida& corrida) {
    corrida.valores[QStringLiteral("@CGC")] = CgcCliente(corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(),
                                                         corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    corrida.Imprime(kCabecalho);
    corrida.linha = 21;
    corrida.linhasItens = 0;
    Itens(corrida);
    Observacoes(corrida);
    corrida.VerificaLimiteItens(kLimiteItens);
    corrida.Imprime(kRodape);
}

}  // namespace

void ImpressaoNotaDevolucaoNevalto(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    static const Layout layout{
        .pagina = {66, 160, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, true},
        .dialogoSetup = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::DevolucaoIouC,
        .documento = Documento({
            .observacao = QStringLiteral("NOTA_ENTRADA.OBSERVACOES"),
            .volumes = QStringLiteral("(SELECT SUM(DCI.QUANTIDADE) QTDE "
                                      "FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN "
                                      "WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA "
                                      "AND DCN.ID_DEVOLUCAO_CLIENTE      = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE )"),
            .depoisIpi = {},
        }),
        .compoe = Compoe,
    };
    Executa(tela, rd, layout);
}

}  // namespace U_ImpressaoNotaDevolucaoNevalto
