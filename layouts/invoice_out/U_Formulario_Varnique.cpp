/*
 * Prints a run of outgoing invoices on a pre-printed form, at fixed lines and columns. Executa has
 * the invoice query restricted with the SELECT that Instrucao builds, sets up the text printer and
 * hands ImprimeNota a new Corrida per invoice. ImprimeNota numbers and marks the invoice, opens
 * its items, fills the "@" values and prints header, receivable, item rows, totals and foot. The
 * positions are held in tables, and the "@" names in them are looked up among the run values, so
 * numbering and ValoresDaNota must come before the first table prints. A long invoice goes on
 * through Continua, which closes one page and heads the next.
 */
#include "U_Formulario_Varnique.h"

#include <QStringList>

#include "U_Impressao_Nota_Saida.h"
#include "U_Transporte.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Varnique {

namespace {

using U_Impressao_Nota_Saida::Corrida;
using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

const QString kPrograma = QStringLiteral("PRG#4492");
// The zeros in the mask force one whole digit and two decimals, so an amount of 0 still prints as
// a number, while the # places stay empty when unused.
const char* const kValor = "###,###,##0.00";
constexpr int kUltimaLinhaItens = 38;  // the totals area starts on the next line

// A brought-forward line only at the top of a page, for a total that is not 0;
// a page ends only when a further row follows.
const U_Transporte::Regras kRegras{.limite = 20, .linhaAntes = 18, .colunaATransportar = 32,
                                   .colunaDeTransporte = 32, .soTotalPositivo = false, .esperaTotal = false,
                                   .quebraNaUltima = false};

// For field names, masks and SQL in plain ASCII. Text with accents or signs such as "Nº" has to be
// a QStringLiteral instead, because decoding its UTF-8 bytes as Latin-1 would turn one character
// into two.
QString Nome(const char* campo) { return QString::fromLatin1(campo); }

// The client's address columns prefer the rural property named on the invoice;
// a client abroad (UF 'EX') has no tax id, registration, telephone or postal code.
const QStringList kSelectAntesDoCnpj{
    QStringLiteral("SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,"),
    QStringLiteral("       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,"),
    QStringLiteral("       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,"),
    QStringLiteral("       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,"),
    QStringLiteral("       NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,"),
    QStringLiteral("       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,"),
    QStringLiteral("       NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,"),
    QStringLiteral("       NOTA_SAIDA.VALOR_ICMS_FRETE, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO,"),
    QStringLiteral("       NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.SELO_FISCAL, NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,"),
    QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA,"),
    QStringLiteral("       PEDIDO.CODIGO_EMPRESA, PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.CODIGO_REPRESENTANTE,"),
    QStringLiteral("       PEDIDO.OBSERVACAO_NOTA, PEDIDO.OBSERVACAO_CORPO_NOTA, PEDIDO.DESCONTO_PROMOCIONAL,"),
    QStringLiteral("       PEDIDO.DESCONTO_CONCEDIDO, PEDIDO.SEQUENCIAL_REDESPACHO, PEDIDO.VALOR_FRETE, PEDIDO.DESCONTO_DUPLICATA,"),
    QStringLiteral("       PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.DATA_EMISSAO DATA_PEDIDO,"),
    QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO,"),
    QStringLiteral("       CLIENTE.SEQUENCIAL_REGIAO_VENDA SEQUENCIAL_REGIAO_VENDA_CLIENTE,"),
    QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL, CLIENTE.FAX FAX_CLIENTE,"),
    QStringLiteral("       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,"),
    QStringLiteral("       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,"),
    QStringLiteral("       CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA,"),
    QStringLiteral("       CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,"),
    QStringLiteral("       CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,"),
    QStringLiteral("       NVL(PROPRIEDADE_RURAL.ENDERECO, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_CLIENTE,"),
    QStringLiteral("       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,"),
    QStringLiteral("       NVL(PROPRIEDADE_RURAL.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CGC, CLIENTE.CGC)) CGC_CLIENTE,"),
};

// Goes on right after the optional CNPJ_PR column, so the lines on both sides of the gap must keep
// their commas. NVL works column by column: a rural property without a telephone shows the
// client's. A carrier's address is never null, since joining its parts with ' ' leaves at least a
// blank when there is no carrier. V_PARCELA_CONDICAO sums the days per payment condition before
// the join; joining the instalments directly would repeat the invoice once per instalment.
const QStringList kSelectDepoisDoCnpj{
    QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL, CLIENTE.INSCRICAO_ESTADUAL))"),
    QStringLiteral("         INSCRICAO_ESTADUAL_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.TELEFONE, CLIENTE.FONE)) FONE_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CEP, CLIENTE.CEP)) CEP_CLIENTE,"),
    QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.UF, CLIENTE.UF)) UF_CLIENTE,"),
    QStringLiteral("       ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE, ENTIDADE.NOME NOME_ENTIDADE_CLIENTE,"),
    QStringLiteral("       ENTIDADE.TIPO_ENTIDADE, ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,"),
    QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, CONDICAO_PAGAMENTO.DESCRICAO PRAZO_PAGAMENTO, V_PARCELA_CONDICAO.DIAS,"),
    QStringLiteral("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
    QStringLiteral("       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"),
    QStringLiteral("         RAZAO_SOCIAL_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
    QStringLiteral("       ROMANEIO.PLACA_VEICULO, ROMANEIO.FRETE FRETE_ROMANEIO, ROMANEIO.EMBARCACAO, ROMANEIO.TIPO_TRANSPORTE,"),
    QStringLiteral("       REPRESENTANTE.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, REPRESENTANTE.FONE FONE_REPRESENTANTE,"),
    QStringLiteral("       PEDIDO.CODIGO_REPRESENTANTE || '-' || REPRESENTANTE.NOME_FANTASIA REPRESENTANTE_FANTASIA,"),
    QStringLiteral("       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM TARVO_VEN.PEDIDO P2"),
    QStringLiteral("         WHERE P2.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,"),
    QStringLiteral("       TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("       TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
    QStringLiteral("       TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
    QStringLiteral("       TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
    QStringLiteral("       TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,"),
    QStringLiteral("       TARVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"),
    QStringLiteral("       TARVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,"),
    QStringLiteral("       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CATEGORIA_PEDIDO.DESTACA_ICMS,"),
    QStringLiteral("       CATEGORIA_PEDIDO.calcula_frete, CATEGORIA_PEDIDO.CATEGORIA_SEROSA,"),
    QStringLiteral("       CATEGORIA_PEDIDO.CALCULA_ICMS_SOBRE_FRETE, CATEGORIA_PEDIDO.SERIE SERIE_CATEGORIA,"),
    QStringLiteral("       CATEGORIA_PEDIDO.ESPECIE ESPECIE_CATEGORIA, CATEGORIA_PEDIDO.VALIDA_SUFRAMA,"),
    QStringLiteral("       CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO, ESPECIE_COBRANCA.TIPO,"),
    QStringLiteral("       LOCAL_ENTREGA.RAZAO_SOCIAL FILIAL_LOCAL_ENTREGA"),
    QStringLiteral("  FROM TARVO_VEN.CATEGORIA_PEDIDO, TARVO_VEN.CONDICAO_PAGAMENTO, TARVO_FIN.TIPO_CLIENTE,"),
    QStringLiteral("       TARVO_FIN.ESPECIE_COBRANCA, TARVO.CONFIG_TARVO, TARVO_VEN.TRANSPORTADORA, TARVO_VEN.PEDIDO,"),
    QStringLiteral("       TARVO_FIN.REPRESENTANTE, TARVO_FIN.CLIENTE, TARVO_COOP.PROPRIEDADE_RURAL, TARVO_VEN.ENTIDADE,"),
    QStringLiteral("       TARVO_VEN.ROMANEIO, TARVO_MAT.NOTA_SAIDA, TARVO_FIN.LOCAL_ENTREGA,"),
    QStringLiteral("       TARVO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA,"),
    QStringLiteral("       (SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, SUM(QUANTIDADE_DIAS) DIAS"),
    QStringLiteral("          FROM TARVO_VEN.PARCELA_CONDICAO GROUP BY SEQUENCIAL_CONDICAO_PAGAMENTO) V_PARCELA_CONDICAO"),
    QStringLiteral(" WHERE PEDIDO.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("   AND ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("   AND REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE"),
    QStringLiteral("   AND CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO"),
    QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
    QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE"),
    QStringLiteral("   AND V_PARCELA_CONDICAO.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO"),
    QStringLiteral("   AND LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA(+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA"),
    QStringLiteral("   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA"),
    QStringLiteral("   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE"),
    QStringLiteral("   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL"),
    QStringLiteral("   AND ENTIDADE_TRANSPORTADORA.ID_ENTIDADE(+) = TRANSPORTADORA.ID_ENTIDADE"),
};

// --- Header ---------------------------------------------------------------------------

const Tabela& Cabecalho() {
    // Names with "@" come from the run values set by ValoresDaNota, the others from the invoice
    // query; an entry without a name carries fixed text in its last column. The operation's
    // description is cut at 25 characters because it starts at column 24 and its code at column
    // 50: it ends at column 48 at the latest and leaves a blank between them.
    static const Tabela tabela{
        // campo                        linha col larg mascara corte fonte prefixo
        {"@NUMERO",                       3, 130},
        {"",                              3, 104, 0, "",      0,  0,   "X"},
        {"DESCRICAO_NATUREZA_OPERACAO",   8,  24, 0, "",     25},
        {"CODIGO_NATUREZA_OPERACAO",      8,  50},
        {"@CLIENTE",                     11,  24},
        {"@CNPJ",                        11, 101},
        {"DATA_EMISSAO",                 11, 126},
        {"ENDERECO_CLIENTE",             13,  24},
        {"BAIRRO_CLIENTE",               13,  81},
        {"CEP_CLIENTE",                  13, 109},
        {"@DATA_SAIDA",                  13, 126},
        {"CIDADE_CLIENTE",               15,  24},
        {"FONE_CLIENTE",                 15,  75},
        {"UF_CLIENTE",                   15,  92},
        {"INSCRICAO_ESTADUAL_CLIENTE",   15, 102},
        {"@HORA_SAIDA",                  15, 126},
    };
    return tabela;
}

// What every page's foot carries, the last one and the continuation pages alike.
const Tabela& RodapeComum() {
    static const Tabela tabela{
        {"",                             50,  64, 0, "",      0,  0,   "DIVERSAS"},
        {"Numero_Pedido",                50,  83},
        {"@REFERENCIA",                  51,  55, 0, "",      0,  0,   ""},
        {"@POSTO_FISCAL",                53,  78, 0, "",      0,  0,   "CODIGO DO POSTO FISCAL: "},
        {"Representante_Fantasia",       59,  78},
        {"@NUMERO",                      64, 124},
    };
    return tabela;
}

// Printed once per invoice, on its last page, after the item rows; the earlier pages get Mascaras
// in these boxes.
const Tabela& Totais() {
    static const Tabela tabela{
        {"OBSERVACOES",                  39,  45},
        {"base_icms",                    41,  24, 15, kValor},
        {"imposto_icms",                 41,  41, 15, kValor},
        {"base_icms_substituicao",       41,  72, 15, kValor},
        {"imposto_icms_substituicao",    41,  94, 15, kValor},
        {"total_produtos",               41, 105, 21, kValor},
        {"frete",                        43,  24, 15, kValor},
        {"",                             43,  52, 0, "",      0,  0,   "0,00"},
        {"",                             43,  94, 0, "",      0,  0,   "0,00"},
        {"valor_total",                  43, 105, 21, kValor},
        {"@CARGA_PROPRIA",               44,  65},
        {"razao_social_transportadora",  46,  24},
        {"@TIPO_FRETE",                  46,  91},
        {"placa_veiculo",                46,  95},
        {"uf_transportadora",            46, 109},
        {"cgc_transportadora",           46, 114},
        {"endereco_transportadora",      48,  24},
        {"cidade_transportadora",        48,  81},
        {"inscricao_estadual_transp",    48, 114},
        {"quantidade_volumes",           50,  30},
        {"especie_volumes",              50,  46},
        {"Peso_Bruto",                   50, 102,  9, "#,##0.000"},
        {"Peso_Liquido",                 50, 119,  9, "#,##0.000"},
        {"@ICMS_FRETE",                  58,  24},
        {"@GRAFICA",                     59,  24},
    };
    return tabela;
}

// Masks in every total and carrier box of a continuation page, so that nothing
// can be written into them.
const Tabela& Mascaras() {
    // Each entry is fixed text without a field, so nothing here depends on the invoice. A box
    // added to the amounts or carrier data of Totais needs its mask here as well, or it stays open
    // on continuation pages.
    static const Tabela tabela{
        {"", 41,  24, 0, "", 0, 0, "******"},   {"", 41,  52, 0, "", 0, 0, "******"},
        {"", 41,  72, 0, "", 0, 0, "******"},   {"", 41,  94, 0, "", 0, 0, "******"},
        {"", 41, 115, 0, "", 0, 0, "******"},   {"", 43,  24, 0, "", 0, 0, "******"},
        {"", 43,  52, 0, "", 0, 0, "******"},   {"", 43,  94, 0, "", 0, 0, "******"},
        {"", 43, 115, 0, "", 0, 0, "******"},
        {"", 46,  24, 0, "", 0, 0, "****************"}, {"", 48,  24, 0, "", 0, 0, "****************"},
        {"", 46,  95, 0, "", 0, 0, "*******"},  {"", 48,  81, 0, "", 0, 0, "*******"},
        {"", 50, 102, 0, "", 0, 0, "*******"},  {"", 50, 119, 0, "", 0, 0, "*******"},
        {"", 46, 114, 0, "", 0, 0, "********"}, {"", 48, 114, 0, "", 0, 0, "*********"},
        {"", 50,  30, 0, "", 0, 0, "***"},      {"", 50,  46, 0, "", 0, 0, "*****"},
    };
    return tabela;
}

// Layout of an item row that has neither a product nor an observation: a name and its amount,
// without quantity or rates.
const Tabela& Desconto() {
    static const Tabela tabela{
        {"NOME_PRODUTO",                  0,  33, 0, "",     35},
        {"VALOR_TOTAL_PRODUTO",           0, 101, 11, kValor},
    };
    return tabela;
}

// Turns an empty text into a null value, so that the tables see "no value" rather than a text of
// length zero.
db::Value TextoOuNulo(const QString& texto) { return texto.isEmpty() ? db::Value() : db::Value(texto); }

// The client's person type, read from the client register itself.
QString TipoPessoa(const Corrida& c) {
    // Runs once per invoice from ValoresDaNota. A client code that is not found gives an empty
    // text, which then counts as not being 'J'.
    db::Query tipo(Data_Base());
    tipo.SQL().Add(QStringLiteral("select tipo_pessoa from tarvo_fin.cliente where codigo_cliente = :codigo_cliente"));
    Define(tipo, "codigo_cliente", c.Campo(Nome("CODIGO_CLIENTE")).AsFloat());
    tipo.Open();
    return tipo.Eof() ? QString() : tipo.FieldByName(Nome("tipo_pessoa")).AsString();
}

// Needs the number already settled in tela.NumeroAtual and the invoice query on the current
// invoice. The values are set once and serve all pages of the invoice, continuation headers and
// feet included.
void ValoresDaNota(Corrida& c, const Formulario& f) {
    auto& v = c.valores;
    const QString cgc = c.Campo(Nome("CGC_CLIENTE")).AsString();
    // CNPJ_PR exists in the query only when Instrucao was asked for it, so the flag has to be
    // tested before the field is read. With the flag on, a client of type 'F' whose rural property
    // has a CNPJ still gets the CNPJ mask.
    const bool cnpj = TipoPessoa(c) == u"J" || (f.cnpjDaPropriedade && !c.Campo(Nome("CNPJ_PR")).AsString().isEmpty());
    v[Nome("@NUMERO")] = NumeroNoFormulario(c.tela.NumeroAtual);
    v[Nome("@CNPJ")] = cnpj ? U_Impressao_Nota_Saida::MascaraCnpj(cgc) : U_Impressao_Nota_Saida::MascaraCpf(cgc);
    v[Nome("@CLIENTE")] = c.Campo(Nome("CODIGO_CLIENTE")).AsString() + QStringLiteral("- ") +
                          c.Campo(Nome("RAZAO_SOCIAL_CLIENTE")).AsString();
    // Splits the departure date at position 10: "05/03/2020 14:30:00" gives "05/03/2020" and "
    // 14:30:00", the blank included. A date without a time leaves the second part empty, so the
    // hour becomes null. The hour printed is thus the stored one, not the query's HORA_SAIDA,
    // which is the database clock.
    const QString saida = c.Campo(Nome("DATA_SAIDA")).AsString();
    v[Nome("@DATA_SAIDA")] = TextoOuNulo(saida.mid(0, 10));
    v[Nome("@HORA_SAIDA")] = TextoOuNulo(saida.mid(10, 20));
    // An order reference of "S/N" or "-" counts as none, just like an empty one. The comparison is
    // exact, so "s/n" would print.
    const QString referencia = c.Campo(Nome("PEDIDO_cliente")).AsString();
    v[Nome("@REFERENCIA")] = referencia.isEmpty() || referencia == u"S/N" || referencia == u"-"
                                 ? db::Value()
                                 : db::Value(QStringLiteral("Ref. Pedido Nº ") + referencia);
    v[Nome("@POSTO_FISCAL")] = kPostoFiscal;
    // With transport type 'PR' the text CARGA PROPRIA takes the place of the freight type; the two
    // are never set together.
    const bool propria = c.Campo(Nome("tipo_transporte")).AsString() == u"PR";
    v[Nome("@CARGA_PROPRIA")] = propria ? db::Value(QStringLiteral("CARGA PROPRIA")) : db::Value();
    v[Nome("@TIPO_FRETE")] = propria ? db::Value() : c.Campo(Nome("tipo_frete"));
    const double icmsFrete = c.Campo(Nome("valor_icms_frete")).AsFloat();
    v[Nome("@ICMS_FRETE")] = icmsFrete == 0 ? db::Value()
                                            : db::Value(QStringLiteral("ICMS do Frete R$ ") +
                                                        text::FormatFloat(Nome(kValor), icmsFrete) +
                                                        QStringLiteral(" , a ser recolhido em conta"));
    v[Nome("@GRAFICA")] = icmsFrete == 0 ? db::Value() : db::Value(QStringLiteral(" grafica."));
}

// --- Numbering --------------------------------------------------------------------------

void ExecutaMarca(const Corrida& c) {
    // The update query belongs to the form and is used again for the next invoice, so it is closed
    // and all four parameters are set anew; one left out would keep the previous invoice's value.
    // It stores tela.NumeroAtual, so it may run only after the number has been drawn.
    db::Query& marca = c.tela.Q_Atualiza_Nota();
    marca.Close();
    Define(marca, "nota", c.tela.NumeroAtual);
    Define(marca, "empresa", c.Campo(Nome("codigo_empresa")).AsFloat());
    Define(marca, "sequencial_pedido", c.Campo(Nome("sequencial_pedido")).AsFloat());
    Define(marca, "sequencial_nota_saida", c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    marca.ExecSQL();
}

// Numbers and marks an invoice not yet printed in one transaction under the
// number lock: the number is drawn, checked against the company's printed
// invoices and stored by the mark before the lock goes, so no other workstation
// can draw it in between; on any failure nothing of it stays.
void NumeraEMarca(Corrida& c) {
    hostabi::TF_Nota_Faturada& tela = c.tela;
    // With a number given beforehand nothing is drawn and nothing is marked; NumeroAtual is used
    // as it stands.
    if (tela.NumeroInformado != 0) return;
    // A reprint keeps the number stored with the invoice and leaves the number table alone.
    if (c.JaImpressa()) {
        tela.NumeroAtual = c.Campo(Nome("NOTA_SAIDA")).AsFloat();
        return;
    }
    U_Impressao_Nota_Saida::EmTransacao([&] {
        U_Impressao_Nota_Saida::Numera(c, {}, U_Impressao_Nota_Saida::PulaMilhao);
        // Leaves just the lambda, so the transaction ends in the normal way, without a mark, and
        // printing goes on.
        if (c.JaImpressa()) return;  // printed by another workstation since the run began
        // The mark is handed over as a function so that the check for a duplicate number of the
        // company and the update form one step inside the transaction.
        U_Impressao_Nota_Saida::MarcaSemDuplicar(c.Campo(Nome("Codigo_Empresa")).AsFloat(), tela.NumeroAtual,
                                                 c.Campo(Nome("sequencial_nota_saida")).AsFloat(),
                                                 [&] { ExecutaMarca(c); });
    });
}

// --- Blocks -------------------------------------------------------------------------------

// The first receivable of the invoice's order, numbered with the invoice.
void ImprimeTitulo(const Corrida& c) {
    // The date shown is the original due date when the configuration says 'O', otherwise the
    // current one; the sorting goes by the current one in both cases, because ORDER BY names the
    // table's column and not the alias. Only the first row is read.
    db::Query titulo(Data_Base());
    for (const char* linha :
         {" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO, decode(C.IMPRESSAO_VENCIMENTO_FAT, 'O', "
          "T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, ",
          "         T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA",
          " FROM TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TARVO_FIN.TITULO_RECEBER T, TARVO.CONFIG_TARVO C ",
          " WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER ",
          " AND   R.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO ", " ORDER BY T.DATA_VENCIMENTO  "})
        titulo.SQL().Add(Nome(linha));
    Define(titulo, "SEQUENCIAL_PEDIDO", c.Campo(Nome("SEQUENCIAL_PEDIDO")).AsFloat());
    titulo.Open();
    if (titulo.Eof()) return;
    const QString numero = titulo.FieldByName(Nome("numero_titulo")).AsString();
    // The receivable's own number is replaced by the invoice's, and just the part after the first
    // dash is kept: "8812-2" on invoice 5678 prints as "5678-2". Without a dash the whole
    // receivable number follows, as "5678-8812". The invoice number is printed in full here, not
    // cut to six digits.
    const int traco = numero.indexOf(u'-');
    c.rd.Imp(16, 45,
             QStringLiteral("Titulo : ") + U_Impressao_Nota_Saida::Digitos(c.tela.NumeroAtual) + u'-' +
                 (traco < 0 ? numero : numero.mid(traco + 1)) + QStringLiteral("  VENC : ") +
                 titulo.FieldByName(Nome("Data_Vencimento")).AsString() + QStringLiteral(" Valor : ") +
                 titulo.FieldByName(Nome("Valor")).AsString());
}

// The foot of a page the invoice goes on from, then the next page's header.
void Continua(const Corrida& c) {
    // Masks and foot belong to the page being left, so they must be printed before NovaPagina; the
    // header must come after it. The run values are still those of the same invoice, so the new
    // header repeats the first one.
    U_Posicoes::Imprime(c.rd, Mascaras(), c.FonteNota());
    c.Imprime(RodapeComum());
    c.rd.NovaPagina();
    c.Imprime(Cabecalho());
}

// The rates as "12%"; a missing rate prints the sign alone.
void Percentuais(Corrida& c, const db::Query& itens) {
    // Stores the texts as @ALIQUOTA_ICMS and @ALIQUOTA_IPI, overwriting those of the previous row,
    // so it has to run before the row's table is printed.
    for (const char* campo : {"ALIQUOTA_ICMS", "ALIQUOTA_IPI"}) {
        const db::Field* aliquota = itens.FindField(Nome(campo));
        // A form's item query may lack a rate column; its "@" value is then not set here.
        if (!aliquota) continue;
        c.valores[u'@' + Nome(campo)] =
            aliquota->IsNull() ? Nome("%") : text::FormatFloat(Nome("0%"), aliquota->AsFloat());
    }
}

// Item area. A page ends when its counts reach the limit and a further row
// follows, or before a row whose line would reach into the totals area; an
// invoice of more than 20 rows, or one whose rows do not fit, therefore always
// gets the pages it needs, and no row prints over the totals.
void ImprimeItens(Corrida& c, const Formulario& f, U_Transporte::Paginas& p) {
    // The query is already open on this invoice's items, through AbreItens.
    db::Query& itens = c.tela.Q_Item_Nota_Varnique();
    // Holds pointers to the query and to the run values, not copies, so each row printed sees the
    // current record and the rates Percentuais has just stored.
    U_Posicoes::Fonte fonte{&itens, &c.valores, false};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (p.Cheia() || p.linha + 1 > kUltimaLinhaItens) p.Quebra();
        p.ProximaLinha();
        // Each row counts one here; discount and observation rows add a second one below. Toward
        // the limit of 20, eighteen products and one observation fill a page.
        ++p.contagem;
        Percentuais(c, itens);
        if (itens.FieldByName(Nome("Id_Item_Saida_Produto")).AsFloat() != 0) {
            U_Posicoes::Imprime(c.rd, f.produto, fonte, p.linha);
            // Product rows alone add to the total carried between pages; a discount row prints its
            // amount without changing it.
            p.total += itens.FieldByName(Nome("VALOR_TOTAL_PRODUTO")).AsFloat();
        } else if (itens.FieldByName(Nome("Observacao")).IsNull()) {
            U_Posicoes::Imprime(c.rd, Desconto(), fonte, p.linha);
            ++p.contagem;
        } else {
            // An observation row has no product but a text of its own, printed from the first item
            // column. The extra step of p.linha leaves a blank line below it, so it takes two
            // lines as well as two counts.
            c.rd.Imp(p.linha, 24, U_TARVO::JuntaLinhas(itens.FieldByName(Nome("Observacao")).AsString()));
            ++p.contagem;
            ++p.linha;
        }
    }
    // The order's note for the invoice follows the last item row.
    const QString observacao = c.Campo(Nome("Observacao_Nota")).AsString();
    if (observacao.isEmpty()) return;
    // Here only the room on the page matters, not the row count: after 20 product rows the note
    // still goes on the same page if a line up to 38 is free. If none is, it opens a page of its
    // own, with the totals below it.
    if (p.linha + 1 > kUltimaLinhaItens) p.Quebra();
    p.ProximaLinha();
    c.rd.Imp(p.linha, 24, U_TARVO::JuntaLinhas(observacao));
    ++p.linha;
}

// The item query is shared by the whole run, so it is closed before the parameter changes and
// opened again for the current invoice.
void AbreItens(const Corrida& c) {
    db::Query& itens = c.tela.Q_Item_Nota_Varnique();
    itens.Close();
    Define(itens, "seq_nota", c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    itens.Open();
    itens.First();
}

// The order of these calls is fixed: the number must exist before ValoresDaNota turns it into
// text, and the values must be there before the header prints.
void ImprimeNota(Corrida& c, const Formulario& f) {
    // Comes before any printing, outside the block that prints: an error while numbering leaves
    // this function before a line of the invoice is printed.
    NumeraEMarca(c);
    AbreItens(c);
    ValoresDaNota(c, f);
    c.Imprime(Cabecalho());
    ImprimeTitulo(c);
    U_Transporte::Paginas paginas(c.rd, kRegras, c.tela.Q_Item_Nota_Varnique().RecordCount(), c.linha);
    // Called when a page ends. The lambda holds c by reference, which is sound because paginas is
    // local and ends before c does.
    paginas.continua = [&c] { Continua(c); };
    ImprimeItens(c, f, paginas);
    // By now the printer is on the invoice's last page, whether ImprimeItens changed pages or not,
    // so the totals appear there alone.
    c.Imprime(Totais());
    c.Imprime(RodapeComum());
}

}  // namespace

// Works on a copy of the first list, so the constants stay unchanged from one call to the next.
// The flag must be the same one ValoresDaNota sees in the Formulario, because it decides whether
// CNPJ_PR may be read.
QString Instrucao(bool cnpjDaPropriedade) {
    QStringList linhas = kSelectAntesDoCnpj;
    // The added line brings its own comma, as it stands in the middle of the select list.
    if (cnpjDaPropriedade) linhas << QStringLiteral("       PROPRIEDADE_RURAL.CNPJ CNPJ_PR,");
    linhas << kSelectDepoisDoCnpj;
    return linhas.join(u'\n');
}

// A shorter number prints whole, without leading zeros: 5678 gives "5678", 1234567 gives "234567".
// A multiple of 1 000 000 would come out as "000000".
QString NumeroNoFormulario(double numero) { return U_Impressao_Nota_Saida::Digitos(numero).right(6); }

void Executa(hostabi::TF_Nota_Faturada& tela, const Formulario& formulario) {
    // The query must be restricted and open before the test of Eof below, which decides whether
    // the printer is opened at all.
    U_Impressao_Nota_Saida::RestringeNotas(tela, Instrucao(formulario.cnpjDaPropriedade));
    db::Query& notas = tela.Q_Imprime_Nota();
    print::TextPrinter& rd = tela.RDprint1();
    rd.TamanhoQteLinhas = 68;
    rd.TamanhoQteColunas = 137;
    rd.TamanhoQteLPP = print::TamanhoLPP::Oito;
    rd.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
    // Only ever switched on here; with the flag off the component keeps the setting it already
    // has.
    if (formulario.spooler) rd.UsaGerenciadorImpr = true;
    // No invoice selected: no form is fed through the printer.
    if (notas.Eof()) {
        notas.Close();
        return;
    }
    rd.Abrir();
    U_Impressao_Nota_Saida::ImprimeCadaNota(rd, notas, [&] {
        // A new Corrida for each invoice, so that "@" values set for one are not carried into the
        // next.
        Corrida corrida(tela, kPrograma, &rd);
        ImprimeNota(corrida, formulario);
    });
}

}  // namespace U_Formulario_Varnique
