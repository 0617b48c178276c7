/*
 * Prints an invoice by pairing a fixed table of field positions with shared composing code. The
 * entry function first offers the run to the two plant layouts through DespachaEmpresa, then calls
 * Executa with the page settings and a callback. That callback passes the current Corrida and the
 * table from Formulario() to Compoe. The table in turn holds a pointer to Extenso, the one step
 * here that computes anything: it writes the amount in words and returns the line where the
 * instalments begin. Moving a printed field therefore normally means editing a table row, not
 * code.
 */
#include "U_Impressao_Nota_Saida_Cumbrel.h"

#include "U_Formulario_Cumbrel.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/TExtenso.h"

namespace U_Impressao_Nota_Saida_Cumbrel {

namespace {

using U_Formulario_Cumbrel::Corrida;
using U_Posicoes::Quando;

// Shared by the money rows of the table. The mask and the column width are set separately:
// VALOR_UNITARIO uses this 14-character mask with a width of 10, while the totals use it with a
// width of 0.
const char* const kValor = "###,###,##0.00";

// The amount in words beside the receivables, in up to three lines of 80
// characters; the receivables start on its last line.
int Extenso(Corrida& c) {
    // A reference to the screen's own component, so the value set below stays in it after the
    // invoice is composed.
    text::TExtenso& extenso = c.tela.Extenso1();
    // The value has to be set before Text() is read. It comes from valor_total, the same field the
    // totals and the stub print in figures, so words and figures share one source.
    extenso.SetValue(c.Campo(QStringLiteral("valor_total")).AsFloat());
    // Upper case is applied before the cut, so the offsets 0, 80 and 160 count characters of the
    // stored text. The text also stays on the screen object, and the loop reads it back from
    // there.
    c.tela.Extenso = extenso.Text().toUpper();
    int linha = 25;
    for (int i = 0; i < 3; ++i) {
        // mid gives an empty string once the offset reaches the end of the text. A text of 200
        // characters yields pieces of 80, 80 and 40; whatever lies beyond character 240 is not
        // printed. The cut goes by count alone and can split a word.
        const QString peca = c.tela.Extenso.mid(i * 80, 80);
        if (peca.isEmpty()) continue;
        // Moves only for a printed piece, so it ends on the last line used: 25 for 60 characters,
        // 27 for 200.
        linha = 25 + i;
        // Special characters are removed after the cut, so they still count towards the 80.
        c.rd.Imp(linha, 14, Rotinas::RetiraCaracteresEspeciais(peca));
    }
    // At most 27, which puts the fifth instalment, four lines below, on 31, just above the 32
    // given to the items as linhaAntes. A fourth line of words would break that spacing.
    return linha;
}

const U_Formulario_Cumbrel::Formulario& Formulario() {
    // Built once, on the first call, and shared by later invoices, so nothing belonging to one
    // invoice may be stored in it. The designated members must stay in the order the struct
    // declares them. No linhaParcelas is given because Extenso supplies that line. Row offsets
    // inside itens and resumo are 0, since those blocks take their place from linhaAntes, whereas
    // header and totals rows carry absolute lines such as 56 or 59.
    static const U_Formulario_Cumbrel::Formulario formulario{
        // campo                        linha col larg mascara     corte fonte prefixo
        .cabecalho = {
            {"@NUMERO",                      4,  98, 0, "000000",    0,  8},
            {"",                             6,  98, 0, "",          0,  0, "XX"},
            {"DESCRICAO_NATUREZA_OPERACAO", 12,   1, 0, "",         40, 64},
            {"@NATUREZA",                   12,  51},
            {"NOME_CLIENTE",                16,   1},
            {"@CNPJ",                       16,  96},
            {"DATA_EMISSAO",                16, 140},
            {"ENDERECO_CLIENTE",            19,   1},
            {"BAIRRO_CLIENTE",              19,  83},
            {"CEP_CLIENTE",                 19, 112},
            {"DATA_SAIDA",                  19, 140},
            {"CIDADE_CLIENTE",              21,   1},
            {"FONE_CLIENTE",                21,  61},
            {"UF_CLIENTE",                  21,  89},
            {"@INSCRICAO",                  21,  96},
            {"HORA_SAIDA",                  21, 140},
        },
        .antesDasParcelas = Extenso,
        //            linhas abaixo  numero vencimento valor
        .parcelas = {{0, 101, 123, 145}, {1, 101, 123, 145}, {2, 101, 123, 145}, {3, 101, 123, 145}, {4, 101, 123, 145}},
        .itens = {
            .linhaAntes = 32,
            .produto = {
                {"CODIGO_PRODUTO",             0,   1,  7, "#######"},
                {"DESCRICAO",                  0,  11,  0, "",        40},
                {"QUANTIDADE",                 0,  60,  7, "00#.###",  0, 0, "", Quando::NaoZero},
                {"CODIGO_CLASSIFICACAO",       0,  69,  0, "",         5},
                {"CODIGO_SITUACAO_TRIBUTARIA", 0,  76},
                {"CODIGO_UNIDADE_MEDIDA",      0,  84,  0, "",         3},
                {"PESO_LIQUIDO",               0,  97,  7, "#####.00", 0, 0, "", Quando::SemUnidadeFaturamento},
                {"QUANTIDADE",                 0,  60,  7, "00#.###",  0, 0, "", Quando::ComUnidadeFaturamento},
                {"VALOR_UNITARIO",             0, 113, 10, kValor},
                {"TOTAL_ITEM",                 0, 135, 10, kValor},
                {"ALIQUOTA_ICMS",              0, 149,  0, "#0.0",     0, 0, "", Quando::SemSuframa},
            },
            .descricao = {
                {"DESCRICAO",                  0,  11,  0, "",        50},
                {"TOTAL_ITEM",                 0, 135, 10, kValor,     0, 0, "", Quando::Positivo},
            },
            .colunaTexto = 11,
            .descontoObservacao = {
                {"DESCONTO_SUFRAMA",           0, 135, 10, kValor,     0, 0, "", Quando::NaoZero},
            },
            .pecaObservacao = 143,
        },
        .totais = {
            {"BASE_ICMS",                  56,  19, 0, kValor},
            {"IMPOSTO_ICMS",               56,  50, 0, kValor},
            {"BASE_ICMS_SUBSTITUICAO",     56,  85, 0, kValor},
            {"IMPOSTO_ICMS_SUBSTITUICAO",  56, 115, 0, kValor},
            {"total_produtos",             56, 145, 0, kValor},
            {"@FRETE_TOTAIS",              59,  19, 0, kValor},
            {"",                           59,  50, 0, "",       0,  0, "0,00"},
            {"despesas_acessorias",        59,  85, 0, kValor},
            {"VALOR_TOTAL_IPI",            59, 115, 0, kValor},
            {"valor_total",                59, 145, 0, kValor},
            {"razao_social_transportadora",63,   2},
            {"tipo_frete",                 63,  95},
            {"PLACA_VEICULO",              63, 100, 0, "",       0, 32},
            {"cgc_transportadora",         63, 126},
            {"endereco_transportadora",    65,   2},
            {"cidade_transportadora",      65,  90},
            {"uf_transportadora",          65, 120},
            {"inscricao_estadual_transp",  65, 126},
            {"quantidade_volumes",         68,  11, 0, "",       0,  0, "", Quando::NaoZero},
            {"especie_volumes",            68,  20},
            {"marca",                      68,  51},
            {"peso_bruto",                 68, 120, 0, "###.00"},
            {"peso_liquido",               68, 146, 0, "###.00"},
            {"Numero_Pedido",              70,  23, 0, "",       0,  0, "Pedido No. - "},
        },
        .produtor = {71, 2, 0},
        .suframa = {"SUFRAMA",             73,   2, 0, "",       0,  0, "CADASTRO SUFRAMA Nº "},
        .resumo = {
            .linhaAntes = 71,
            .colunas = {
                {"CODIGO_NATUREZA_OPERACAO", 0,  81,  7},
                {"BASE_CALCULO",             0,  90, 12, "#,###,##0.00"},
                {"OBSERVACAO",               0, 103},
                {"IMPOSTO_DEBITADO",         0, 128, 12, "#,###,##0.00"},
                {"Aliquota",                 0, 145,  0, "##0.00"},
            },
        },
        //         titulo   inicial retorno final  produto preco deslocamento
        .pauta = {72, 2,    73,     73,     77,    2,      11,   24},
        .classificacoes = {77, {84, 100, 116, 132}},
        .motorista = {"@MOTORISTA",        78,   2, 0, "",      80,  0, "Motorista: "},
        .canhoto = {
            {"NOME_CLIENTE",               86,  36, 0, "",      60,  0, "Cliente: "},
            {"valor_total",                86, 104, 0, kValor,   0,  0, "Valor Total: "},
        },
        .rodape = {},
    };
    return formulario;
}

}  // namespace

void impressao_nota_saida_cumbrel(hostabi::TF_Nota_Faturada& tela) {
    // Has to come before Executa, or an invoice of plant 4 or 5 would start on this form. No
    // result is tested here, so control goes on to the next statement whenever this call returns
    // normally.
    U_Impressao_Nota_Saida::DespachaEmpresa(
        tela, {{4, U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro},
               {5, U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno}});
    // The callback captures nothing and gets all invoice data through c. The table is built when
    // the callback first runs, not when these settings are put together.
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {86, 160, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#7780"),
               .programaNaTrava = false,
               .compoe = [](Corrida& c) { U_Formulario_Cumbrel::Compoe(c, Formulario()); }});
}

}  // namespace U_Impressao_Nota_Saida_Cumbrel
