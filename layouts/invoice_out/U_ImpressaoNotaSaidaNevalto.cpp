/*
 * Prints an invoice with fixed header and footer places, and between them receivables that flow
 * along the lines and an item area limited to 13. Executa runs the invoices and calls Compoe for
 * each one, which passes the Corrida from block to block. The tables here hold only positions,
 * masks and conditions; U_Formulario_Cumbrel prepares the invoice and prints the items. The
 * freight value is computed between items and footer, because it depends on the type the items
 * return.
 */
#include "U_ImpressaoNotaSaidaNevalto.h"

#include "U_Formulario_Cumbrel.h"
#include "U_Impressao_Nota_Saida.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_ImpressaoNotaSaidaNevalto {

namespace {

using U_Impressao_Nota_Saida::Corrida;
using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";
constexpr int kLimiteItens = 13;

// Receivables: the first on line 18, column 1.
constexpr int kLinhaParcelas = 18;
// A piece goes to the next line once it would end past this column.
constexpr int kColunaMaxima = 146;
// Blanks between two pieces on a line.
constexpr int kIntervalo = 10;

const U_Posicoes::Tabela kCabecalho{
    // campo                        linha col larg mascara   corte fonte prefixo
    {"",                             4,  96, 0, "",         0,  0, "XX"},
    {"@NUMERO",                      4, 128, 0, "000000",   0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO",  9,   1, 0, "",        40, 64},
    {"@NATUREZA",                    9,  52},
    {"NOME_CLIENTE",                12,   1},
    {"@CNPJ",                       12,  96},
    {"DATA_EMISSAO",                12, 138},
    {"ENDERECO_CLIENTE",            14,   1},
    {"BAIRRO_CLIENTE",              14,  83},
    {"CEP_CLIENTE",                 14, 111},
    {"DATA_SAIDA",                  14, 138},
    {"CIDADE_CLIENTE",              16,   1},
    {"FONE_CLIENTE",                16,  68},
    {"UF_CLIENTE",                  16,  90},
    {"@INSCRICAO",                  16,  96},
};

// The tables are built on the first call and shared by later invoices, so they must hold nothing
// that belongs to one invoice. Amounts on description rows and the SUFRAMA discount share column
// 135, while a product row has its total at 127.
const U_Formulario_Cumbrel::Itens& Itens() {
    static const U_Formulario_Cumbrel::Itens itens{
        .linhaAntes = 21,
        .produto = {
            {"CODIGO_PRODUTO",             0,   1,  5, "#####"},
            {"DESCRICAO",                  0,   9,  0, "",        40},
            {"CODIGO_CLASSIFICACAO",       0,  76,  0, "",         5},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0,  84},
            {"CODIGO_UNIDADE_MEDIDA",      0,  93,  0, "",         3},
            {"PESO_LIQUIDO",               0,  97,  7, "#####.00"},
            {"VALOR_UNITARIO",             0, 108, 10, kValor},
            {"TOTAL_ITEM",                 0, 127, 10, kValor},
            {"ALIQUOTA_ICMS",              0, 145,  0, "#0.0",     0, 0, "", Quando::SemSuframa},
        },
        .descricao = {
            {"DESCRICAO",                  0,   9,  0, "",        40},
            {"TOTAL_ITEM",                 0, 135, 10, kValor,     0, 0, "", Quando::Positivo},
        },
        .colunaTexto = 11,
        .descontoObservacao = {
            {"DESCONTO_SUFRAMA",           0, 135, 10, kValor,     0, 0, "", Quando::NaoZero},
        },
        .pecaObservacao = 143,
    };
    return itens;
}

const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                  41,  19, 0, kValor},
    {"IMPOSTO_ICMS",               41,  50, 0, kValor},
    {"",                           41,  85, 0, "",       0,  0, "0,00"},
    {"",                           41, 115, 0, "",       0,  0, "0,00"},
    {"total_produtos",             41, 140, 0, kValor},
    {"@FRETE_TOTAIS",              43,  19, 0, kValor},
    {"",                           43,  50, 0, "",       0,  0, "0,00"},
    {"despesas_acessorias",        43,  85, 0, kValor},
    {"VALOR_TOTAL_IPI",            43, 115, 0, kValor},
    {"valor_total",                43, 140, 0, kValor},
    {"razao_social_transportadora",46,   2},
    {"tipo_frete",                 46,  73},
    {"PLACA_VEICULO",              46,  79, 0, "",       0, 32},
    {"cgc_transportadora",         46, 105},
    {"endereco_transportadora",    48,   2},
    {"cidade_transportadora",      48,  70},
    {"uf_transportadora",          48,  97},
    {"inscricao_estadual_transp",  48, 105},
    {"quantidade_volumes",         50,  11, 0, "",       0,  0, "", Quando::NaoZero},
    {"especie_volumes",            50,  20},
    {"marca",                      50,  51},
    {"peso_bruto",                 50, 105, 0, "###.00"},
    {"peso_liquido",               50, 138, 0, "###.00"},
    {"Numero_Pedido",              51,  23, 0, "",       0,  0, "Pedido No. - "},
};

// The receivables one after another along the lines from kLinhaParcelas: a piece
// never starts a line past kColunaMaxima - its length; the first piece of a line
// always prints, however long.
void ImprimeParcelas(Corrida& c) {
    db::Query& fatura = c.tela.Q_Fatura();
    // The screen's query is closed first so that it reopens with this invoice's key and reads the
    // title numbers as they stand now.
    fatura.Close();
    U_Impressao_Nota_Saida::Define(fatura, "Sequencial_Nota_Saida", c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    fatura.Open();
    c.linha = kLinhaParcelas;
    int coluna = 1;
    for (fatura.First(); !fatura.Eof(); fatura.Next()) {
        const QString peca = fatura.FieldByName(QStringLiteral("numero_titulo")).AsString() + QStringLiteral("  ") +
                             fatura.FieldByName(QStringLiteral("data_vencimento")).AsString() + QStringLiteral("  ") +
                             text::FormatFloat(QString::fromLatin1(kValor), fatura.FieldByName(QStringLiteral("valor")).AsFloat());
        // With pieces of 30 characters the columns run 1, 41, 81; the next would start at 121, and
        // 30 + 121 = 151 exceeds 146, so it moves to column 1 of the following line. A piece of
        // that length still fits when it starts at column 116.
        if (peca.size() + coluna > kColunaMaxima) {
            ++c.linha;
            coluna = 1;
        }
        c.rd.Imp(c.linha, coluna, peca);
        // Only the column moves on here; the line changes in the test above, so the last piece
        // leaves c.linha on its own line.
        coluna += int(peca.size()) + kIntervalo;
    }
    fatura.Close();
}

// Steps follow the page downwards, but two of them are tied by data. AtualizaTitulo must precede
// ImprimeParcelas, which prints numero_titulo from a freshly opened query, and the item area must
// precede the footer, whose freight value needs tipoFrete.
void Compoe(Corrida& c) {
    U_Formulario_Cumbrel::PreparaNota(c);
    c.Imprime(kCabecalho);
    c.AtualizaTitulo();
    ImprimeParcelas(c);
    // The item area gets its starting point from linhaAntes, 21, in the table, so the line where
    // the receivables ended is not passed on.
    const QString tipoFrete = U_Formulario_Cumbrel::ImprimeAreaItens(c, Itens(), kLimiteItens);
    c.valores[QStringLiteral("@FRETE_TOTAIS")] = U_Impressao_Nota_Saida::FreteTotais(c.tela, c.nota, tipoFrete);
    c.Imprime(kRodape);
}

}  // namespace

// The page is 66 lines by 160 columns, and the fixed tables must stay inside it: the footer's last
// line is 51. Compoe is handed over as a callback and handles a single invoice, so anything
// concerning the whole run belongs to Executa.
void ImpressaoNotaSaidaNevalto(hostabi::TF_Nota_Faturada& tela) {
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {66, 160, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, true},
               .programa = QString(),
               .programaNaTrava = false,
               .compoe = Compoe});
}

}  // namespace U_ImpressaoNotaSaidaNevalto
