/*
 * Prints outgoing invoices on a form of 96 lines by 175 columns, starting in preview. The entry
 * point hands page settings and two callbacks to U_Corrida_Nota_Saida::Executa: Compoe lays out an
 * invoice and Marca records it as printed. Compoe leaves the page breaks to
 * U_Formulario_Folhas::ImprimeItens, which works from the tables and page callbacks in Folhas().
 * Estado carries the computed '@' values, the current row and the page numbers between these
 * steps, so a value has to be stored there before the table that names it is printed.
 */
#include "U_Impressao_Nota_Saida_Trovesa.h"

#include "U_Formulario_Folhas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Nota_Saida_Trovesa {

namespace {

using U_Formulario_Folhas::Estado;
using U_Formulario_Folhas::Nota;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

const char* const kValor = "###,###,##0.00";

// Takes the computed values and the row from Estado. The tables here that go through it give their
// own rows, unlike the item tables in Folhas(), whose rows are 0.
void Imprime(Nota& n, const Estado& e, const Tabela& tabela) { U_Posicoes::Imprime(n.rd, tabela, e.Fonte(n.notas), e.linha); }

// campo                          linha col larg mascara   corte fonte prefixo quando
const Tabela kCabecalho{
    {"",                             4, 110, 0, "",         0, 0, "XX"},
    {"@NUMERO",                      4, 155, 0, "000000"},
    {"DESCRICAO_NATUREZA_OPERACAO", 11,   2, 0, "",        40},
    {"@NATUREZA",                   11,  62},
    {"NOME_CLIENTE",                15,   2},
    {"@CNPJ",                       15, 110},
    {"DATA_EMISSAO",                15, 151},
    {"ENDERECO_CLIENTE",            17,   2},
    {"BAIRRO_CLIENTE",              17,  90},
    {"CEP_CLIENTE",                 17, 130},
    {"DATA_SAIDA",                  17, 151},
    {"CIDADE_CLIENTE",              20,   2},
    {"FONE_CLIENTE",                20,  75},
    {"UF_CLIENTE",                  20, 103},
    {"@INSCRICAO",                  20, 115},
    {"@HORA",                       20, 152},
};

// Used for continued pages by fechaPagina and for the last page by Compoe. It sits on row 90,
// directly below the sheet number on 89.
const Tabela kRodape{
    {"nome_fantazia",               90,  80},
    {"PLACA_VEICULO",               90, 132},
    {"@NUMERO",                     90, 151, 0, "000000"},
};

// '*' in the boxes of the totals and the carrier of a continued page.
const Tabela& Mascaras() {
    // The first two numbers are row and column, the third how many asterisks. The boxes belong to
    // kTotais, but some that it leaves blank, such as row 60 at column 77, are masked too.
    static const Tabela mascaras = U_Formulario_Folhas::Mascaras({
        {60, 3, 10}, {60, 40, 10}, {60, 77, 10}, {60, 115, 10}, {60, 145, 10},
        {63, 3, 10}, {63, 40, 10}, {63, 77, 10}, {63, 115, 10}, {63, 145, 10},
        {67, 3, 20}, {67, 89, 2},  {67, 105, 10}, {67, 124, 2}, {67, 135, 10},
        {69, 3, 20}, {69, 75, 20}, {69, 124, 2},  {69, 135, 10},
        {72, 3, 2},  {72, 30, 10}, {72, 45, 10},  {72, 75, 10}, {72, 105, 10}, {72, 150, 10},
    });
    return mascaras;
}

// Printed only on the last page. Compoe must first run PreparaTotais and then set
// @IE_TRANSPORTADORA and @PESO_BRUTO, which this table reads.
const Tabela kTotais{
    {"BASE_ICMS",                   60,   3, 10, kValor},
    {"IMPOSTO_ICMS",                60,  40, 10, kValor},
    {"total_produtos",              60, 145, 10, kValor},
    {"@FRETE_TOTAIS",               63,   3, 10, kValor},
    {"despesas_acessorias",         63,  40, 10, kValor},
    {"VALOR_TOTAL_IPI",             63, 110, 10, kValor},
    {"valor_total",                 63, 145, 10, kValor},
    {"razao_social_transportadora", 67,   2},
    {"tipo_frete",                  67,  89},
    {"PLACA_VEICULO",               67, 105},
    {"@CNPJ_TRANSPORTADORA",        67, 135},
    {"endereco_transportadora",     69,   2},
    {"cidade_transportadora",       69,  75},
    {"uf_transportadora",           69, 124},
    {"@IE_TRANSPORTADORA",          69, 135},
    {"quantidade_volumes",          72,   6},
    {"especie_volumes",             72,  30},
    {"marca",                       72,  50},
    {"@PESO_BRUTO",                 72,  90, 10, "###.00"},
    {"peso_liquido",                72, 150, 10, "###.00"},
};

// Describes the item area to the shared paging code: 20 lines a page, one table for each kind of
// item row, and two callbacks for a page change. fechaPagina masks the totals and adds sheet
// number and foot; cabecalho repeats the header on the new page. Both get the invoice's Estado, so
// the repeated header shows the values of the first.
const U_Formulario_Folhas::Folhas& Folhas() {
    static const U_Formulario_Folhas::Folhas folhas{
        .linhaAntes = 31,
        .capacidade = 20,
        .quebraNoUltimo = false,
        .produto = {
            {"CODIGO_PRODUTO",              0,   1,  5, "#####"},
            {"DESCRICAO",                   0,  11,  0, "",            27},
            {"PESO_LIQUIDO",                0,  69, 12, "##,###.000"},
            {"CODIGO_CLASSIFICACAO",        0,  87,  0, "",             4},
            {"CODIGO_SITUACAO_TRIBUTARIA",  0,  93},
            {"CODIGO_UNIDADE_MEDIDA",       0, 100,  0, "",             3},
            {"QUANTIDADE",                  0, 103, 12, "##,###.000"},
            {"VALOR_UNITARIO",              0, 122,  9, kValor},
            {"TOTAL_ITEM",                  0, 145, 10, kValor},
            {"ALIQUOTA_ICMS",               0, 160,  2, "#0",           0, 0, "", Quando::SemSuframa},
        },
        .descricao = {
            {"DESCRICAO",                   0,   2,  0, "",            40},
            {"TOTAL_ITEM",                  0,  65, 10, kValor,         0, 0, "", Quando::Positivo},
        },
        .selo = {
            {"DESCRICAO",                   0,  11,  0, "",            40},
            {"TOTAL_ITEM",                  0,  65, 10, kValor,         0, 0, "", Quando::Positivo},
        },
        .corpo = {
            {"@CORPO",                      0,   2,  0, "",             0, 128},
            {"DESCONTO_SUFRAMA",            0,  65, 10, kValor,         0, 0, "", Quando::NaoZero},
        },
        .valoresItem = {},
        .fechaPagina = [](Nota& n, Estado& e) {
            Imprime(n, e, Mascaras());
            n.rd.Imp(89, 153, U_Formulario_Folhas::Folha(e.pagina, e.paginas));
            Imprime(n, e, kRodape);
        },
        .cabecalho = [](Nota& n, Estado& e) { Imprime(n, e, kCabecalho); },
    };
    return folhas;
}

// The classifications one a line, eight at most.
void ImprimeClassificacoes(Nota& n, int linha) {
    // The query is local to the call, and the loop does not rewind it, so it counts on
    // AbreClassificacoes leaving it at the first row.
    db::Query classificacao(U_Impressao_Nota_Saida::Data_Base());
    U_Impressao_Nota_Saida::AbreClassificacoes(classificacao, QStringLiteral("PRG#6197"),
                                               n.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // Eight rows from 77 end at 84, and from 78 at 85, so the list stays above the sheet number on
    // row 89.
    for (int i = 0; !classificacao.Eof() && i < 8; classificacao.Next(), ++i)
        n.rd.Imp(linha + i, 2, classificacao.FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + u'-' +
                                   classificacao.FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString());
}

// The order is fixed by Estado: PreparaNota before the header, the items before the totals, and
// e.paginas is read only after ImprimeItens has run.
void Compoe(Nota& n) {
    Estado e;
    U_Formulario_Folhas::PreparaNota(n, e);
    // Read once for each invoice, when it is composed, so all its pages show the same time and a
    // later print shows a new one.
    e.valores[QStringLiteral("@HORA")] = U_TARVO::DataHoraServidor().toString(QStringLiteral("HH:mm:ss"));
    Imprime(n, e, kCabecalho);
    U_Formulario_Folhas::ImprimeParcelas(n, 25, {{90, 52}, {149, 120}});
    U_Formulario_Folhas::ImprimeItens(n, e, Folhas(), n.tela.Q_Item_Nota_Geral());

    U_Formulario_Folhas::PreparaTotais(n, e);
    const db::Value ie = n.Campo(QStringLiteral("inscricao_estadual_transp"));
    // A stored "0" becomes an empty value, so the box stays blank instead of showing a zero.
    e.valores[QStringLiteral("@IE_TRANSPORTADORA")] = ie.AsString() == u"0" ? db::Value() : ie;
    // The gross weight is printed only for a client of type "E"; for the others the box stays
    // empty.
    e.valores[QStringLiteral("@PESO_BRUTO")] =
        n.Campo(QStringLiteral("tipo_pessoa")).AsString() == u"E" ? n.Campo(QStringLiteral("peso_bruto")) : db::Value();
    Imprime(n, e, kTotais);
    // The last page is not closed by fechaPagina, so it gets its number here. With three pages
    // this is Folha(3, 3); a single page carries none.
    if (e.paginas > 1) n.rd.Imp(89, 153, U_Formulario_Folhas::Folha(e.paginas, e.paginas));
    // An invoice of several pages starts its classifications one row lower, at 78 instead of 77.
    ImprimeClassificacoes(n, e.paginas > 1 ? 78 : 77);
    Imprime(n, e, kRodape);
}

// A previewed invoice has not reached the paper: it stays unprinted.
void Marca(Nota& n) {
    // The entry point switches preview on, so an invoice is marked only if that option is off
    // again by the time this runs.
    if (n.rd.OpcoesPreview.Preview) return;
    U_Formulario_Folhas::MarcaImpressa(n);
}

}  // namespace

void impressao_nota_saida_trovesa(hostabi::TF_Nota_Faturada& tela) {
    // Set before Executa so that the run begins in preview; Marca reads the same option later.
    tela.RDprint().OpcoesPreview.Preview = true;
    // 96 lines at eight to the inch make a page of 12 inches, and the rows used here, down to the
    // foot at 90, must stay within it.
    U_Corrida_Nota_Saida::Executa(
        tela, {.pagina = {96, 175, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QString(),
               .portaPorFaturamento = false,
               .dialogoConfiguracao = true,
               .numera = false,
               .compoe = Compoe,
               .marca = Marca});
}

}  // namespace U_Impressao_Nota_Saida_Trovesa
