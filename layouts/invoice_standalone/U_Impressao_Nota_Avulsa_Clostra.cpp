/*
 * Prints an invoice that can hold both products and services on one form. Compoe prints the header
 * and titles, lets ImprimeItens run the two item blocks, and then adds totals, additional data,
 * taxes and classifications. The blocks call back through hooks for each line and page change, so
 * a long list can close one form and open the next in the middle of the items. A Corrida carries
 * the current line, the number and the computed values between these steps, which is why their
 * order matters.
 */
#include "U_Impressao_Nota_Avulsa_Clostra.h"

#include "U_Blocos_Avulsa.h"
#include "U_Formulario_Avulsa_Clostra.h"
#include "U_Transporte.h"

#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Clostra {

namespace {

using namespace U_Formulario_Avulsa_Clostra;

// clang-format off
const Tabela kCabecalho{
    // campo                         linha col larg mascara   corte fonte prefixo
    {"@NUMERO",                        5, 100, 0, "000000",    0,  8},
    {"",                               7, 102, 0, "",          0,  0, "XX"},
    {"DESCRICAO_NATUREZA_OPERACAO",   12,  12, 0, "",         40},
    {"@NATUREZA",                     12,  58},
    {"NOME_CLIENTE",                  15,  12},
    {"@CNPJ",                         15, 110},
    {"DATA_EMISSAO",                  15, 144},
    {"ENDERECO_CLIENTE",              17,  12},
    {"BAIRRO_CLIENTE",                17,  86},
    {"CEP_CLIENTE",                   17, 120},
    {"DATA_SAIDA",                    17, 144},
    {"CIDADE_CLIENTE",                19,  12},
    {"FONE_CLIENTE",                  19,  80},
    {"UF_CLIENTE",                    19,  97},
    {"@INSCRICAO",                    19, 104},
};

// The lines are 0 because the product hook supplies the actual line. The description is not
// listed: kRegras puts it at column 16, and a piece of 45 characters ends at 60, clear of the
// quantity at 64.
const Tabela kProduto{
    {"CODIGO_PRODUTO",                 0,   7,  7, "#####"},
    {"QUANTIDADE",                     0,  64,  7, "00#.###"},
    {"Codigo_Classificacao",           0,  73,  0, "",          4},
    {"CODIGO_SITUACAO_TRIBUTARIA",     0,  78},
    {"CODIGO_UNIDADE_MEDIDA",          0,  84,  0, "",          3},
    {"PESO",                           0,  91,  6, "#####.00"},
    {"VALOR_UNITARIO",                 0, 104,  9, kValor},
    {"VALOR_TOTAL",                    0, 125, 10, kValor},
    {"ICMS",                           0, 139,  0, "#0"},
    {"IPI",                            0, 144,  0, "#0.0"},
};

// A service description may be 80 characters from column 20, ending at 99, so the unit price
// starts only at 108. The total shares column 125 with the products.
const Tabela kServico{
    {"QUANTIDADE",                     0,   8,  7, "00#.###"},
    {"VALOR_UNITARIO",                 0, 108,  9, kValor},
    {"VALOR_TOTAL",                    0, 125, 10, kValor},
};

// These lines and columns are repeated in kMascaras, which voids the same boxes on a continued
// page. Moving one, say the plate at 71/98, means changing both.
const Totais kTotais{
    .impostos = 66, .frete = 68, .transportadora = 71, .endereco = 73, .volumes = 75,
    .colunaTipoFrete = 93, .colunaPlaca = 98, .colunaCgc = 130, .colunaUf = 114, .colunaInscricao = 133,
    .colunaEspecie = 30, .colunaPesoBruto = 116,
};

// The boxes a continued page voids: its totals and its carrier.
const std::vector<U_Transporte::Mascara> kMascaras{
    {66, 23}, {66, 52}, {66, 83}, {66, 111}, {66, 141},
    {68, 23}, {68, 52}, {68, 83}, {68, 111}, {68, 141},
    {71, 12, "****************"}, {71, 93, "*"}, {71, 98}, {71, 130},
    {73, 12, "****************"}, {73, 87, "****************"}, {73, 114, "**"}, {73, 133, "*********"},
    {75, 15, "***"}, {75, 30, "*****"}, {75, 116, "*******"}, {75, 141, "*******"},
};

// Printed without a line argument, so these lines are absolute: rate at 56 and service total at
// 62, with the ISS amount between them at 59.
const Tabela kServicoTotal{
    {"ALIQUOTA_ISS",                  56, 144, 10, "#0.0"},
    {"VALOR_TOTAL_SERVICO",           62, 144, 10, kValor},
};
// A table of its own because the amount comes from a different query than the rate and the total.
const Tabela kValorIss{
    {"VALOR_ISS",                     59, 144, 10, kValor},
};
// clang-format on

const U_Blocos_Avulsa::Regras kRegras{
    .pedacoOrcamento = 45,
    .primeiraLinhaProduto = 30,
    .linhaProdutoContinuacao = 26,
    .limiteProdutos = 10,
    .colunaDescricao = 16,
    .larguras = {45, 45, 45, 45},
    .primeiraLinhaServico = 52,
    .passosServico = 5,
    .colunaServico = 20,
    .larguraServico = 80,
};

const QStringList kServicos{
    QStringLiteral(" SELECT"),
    QStringLiteral("      TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO,"),
    QStringLiteral("      'I' TIPO, "),
    QStringLiteral("      NS.CODIGO_PRODUTO, "),
    QStringLiteral("      NS.DESCRICAO,"),
    QStringLiteral("      DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
    QStringLiteral("      DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO),1),0,"
                   "TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999')"),
    QStringLiteral("                                                                  "
                   ",TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("      NS.PESO, "),
    QStringLiteral("      (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
    QStringLiteral("      NS.VALOR_TOTAL,"),
    QStringLiteral("      NS.INSS,"),
    QStringLiteral("      NS.IRRF,"),
    QStringLiteral("      NS.IPI,"),
    QStringLiteral("      NS.IPI_VALOR,"),
    QStringLiteral("      NS.ICMS,"),
    QStringLiteral("      NS.CODIGO_SITUACAO_TRIBUTARIA,"),
    QStringLiteral("      NS.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("      0 Codigo_Classificacao,"),
    QStringLiteral("      '' Classificacao_Fiscal"),
    QStringLiteral(" FROM TARVO_MAT.ITEM_NOTA_SERVICO NS"),
    QStringLiteral("WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
    QStringLiteral("  AND NS.TIPO = 'S' "),
    QStringLiteral("ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO"),
};

// Sums and maxima without a GROUP BY give one row even when no service matches, so an empty result
// cannot be used to skip the boxes. Services of 100 and 250 at rates 2 and 5 give a total of 350
// and a rate of 5. The last member must repeat the parameter name used in the statement.
const U_Impressao_Nota_Avulsa::Consulta kTotalServicos{
    {QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico,       MAX(I.iss) aliquota_iss                  "
                    "FROM TARVO_MAT.ITEM_NOTA_SERVICO I           WHERE I.sequencial_nota_saida = :Sequencial     "
                    "AND tipo = 'S'")},
    "Sequencial",
};
// NVL counts a missing amount as zero, so rows of 30 and null add up to 30. All rows of tax type
// 11 are added together.
const U_Impressao_Nota_Avulsa::Consulta kIss{
    {
        QStringLiteral("Select"),
        QStringLiteral("SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS"),
        QStringLiteral("FROM TARVO_FIS.TRIBUTACAO_SAIDA"),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("AND CODIGO_TIPO_IMPOSTO = 11"),
    },
    "SEQUENCIAL_NOTA_SAIDA",
};

// The rate is read from the service row, but the withheld amount arrives already worked out by the
// caller; nothing is calculated here.
void ImprimeRetencao(print::TextPrinter& rd, const db::Query& servico, double retido, int linha) {
    rd.ImpF(linha, 8,
            QStringLiteral("Imposto de Renda Retido na Fonte ") +
                text::FormatFloat(QStringLiteral("#0"), servico.FieldByName(QStringLiteral("IRRF")).AsFloat()) +
                QStringLiteral("% : ") + text::FormatFloat(QString::fromLatin1(kValor), retido),
            32);
}

// The item area over the two blocks; the notes follow the last product line.
void ImprimeItens(Corrida& c) {
    // One key for both lists, so products and services belong to the same invoice.
    const double nota = c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    db::Query produtos(U_Impressao_Nota_Avulsa::Data_Base());
    db::Query servicos(U_Impressao_Nota_Avulsa::Data_Base());
    // Both lists are opened before the block printer is built on them.
    U_Blocos_Avulsa::AbreLista(produtos, Itens(true), nota);
    U_Blocos_Avulsa::AbreLista(servicos, kServicos, nota);
    // The hooks capture c by reference and are used only while this function runs; they must not
    // be kept beyond it. Each line hook offers the row and c.valores as sources, so a table may
    // name either kind of value.
    const U_Blocos_Avulsa::Ganchos ganchos{
        .produto = [&](const db::Query& p, int linha) { U_Posicoes::Imprime(c.rd, kProduto, {&p, &c.valores}, linha); },
        .servico = [&](const db::Query& s, int linha) { U_Posicoes::Imprime(c.rd, kServico, {&s, &c.valores}, linha); },
        .retencao = [&](const db::Query& s, double retido, int linha) { ImprimeRetencao(c.rd, s, retido, linha); },
        .fimPagina =
            [&] {
                // The page being left is not the last, so its totals and carrier boxes are filled
                // with marks; the real figures are printed once, after the items. The number is
                // added so that the sheet can still be matched, with 123 shown as 000123.
                U_Transporte::PreencheQuadros(c.rd, kMascaras);
                c.rd.ImpF(69, 71, text::FormatFloat(QStringLiteral("000000"), c.numero), 8);
            },
        .inicioPagina =
            [&] {
                // Repeats the whole header on the new page. The hour is read from the server
                // whenever the hook runs, so it is the time of that page and not of the invoice.
                c.Imprime(kCabecalho);
                c.rd.Imp(19, 114, U_TARVO::DataHoraServidor().toString(QStringLiteral("hh:mm:ss")));
            },
    };
    U_Blocos_Avulsa::Blocos blocos(c.rd, kRegras, ganchos, produtos, servicos);
    blocos.Imprime();
    // Hands the line where the products stopped back to the shared state, from which the notes go
    // on. Without it they would start from an older position.
    c.linha = blocos.linhaProduto;
    ImprimeNotas(c, 16);
    c.VerificaLimite(20);
    // Needed because both queries below are aggregates and return a row even for an invoice
    // without services, which would send values to the service boxes.
    if (blocos.quantidadeServicos == 0) return;
    c.ParaCada(kTotalServicos, [&](const db::Query& total, int) { U_Posicoes::Imprime(c.rd, kServicoTotal, {&total, &c.valores}); });
    c.ParaCada(kIss, [&](const db::Query& iss, int) { U_Posicoes::Imprime(c.rd, kValorIss, {&iss, &c.valores}); });
}

// Totals and everything after them wait until the items are done, so that they land on the last
// form and not on one that was continued.
void Compoe(Corrida& c) {
    c.Imprime(kCabecalho);
    ImprimeTitulos(c, 26);
    ImprimeItens(c);
    ImprimeTotais(c, kTotais);
    ImprimeAdicionais(c, 78);
    ImprimeTributacao(c, 79, {93, 97, 111, 129, 146}, 80, 92);
    ImprimeClassificacoes(c, 85);
}

}  // namespace

// The preview switch stays on on the host's component after the run, so a
// layout that leaves it alone previews too when it runs next on that screen.
void impressao_nota_avulsa_clostra(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // The extra column text must keep its leading blank and trailing comma, as it is a fragment of
    // a select list and not a full statement. Page measures come from the shared kPagina, so they
    // are not to be changed here.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {kPagina.linhas, kPagina.colunas, kPagina.lpp, kPagina.fonte, U_Impressao_Nota_Avulsa::Pagina::Chave::Mantem,
                   U_Impressao_Nota_Avulsa::Pagina::Chave::Liga},
        .dialogoImpressao = true,
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .cabecalho = {.semEmpresa = true, .aposCategoria = QStringLiteral(" CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")},
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Clostra
