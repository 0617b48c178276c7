/*
 * Prints one stand-alone invoice with a product grid, a service grid, totals, carrier data and a
 * receipt stub. The shared Executa run gets Compoe as its callback, which prints the header and
 * titles and hands the rows of Produtos to ImprimeGrades, along with two callbacks that close a
 * full form and open the next. The line where the products ended comes back from the grids, and
 * ImprimeRodape goes on from there with the notes before it fills the fixed boxes.
 */
#include "U_Impressao_Nota_Avulsa_Trovesa.h"

#include "U_Blocos_Avulsa.h"
#include "U_Grades_Avulsa.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Trovesa {

namespace {

using namespace U_Grades_Avulsa;

// clang-format off
// The header of every form of the invoice.
const Tabela kCabecalho{
    // campo                         linha col larg mascara   corte fonte prefixo
    {"",                               4, 110, 0, "",          0,  0, "XX"},
    {"@NUMERO",                        4, 155, 0, "000000"},
    {"DESCRICAO_NATUREZA_OPERACAO",   11,   2, 0, "",         40},
    {"@NATUREZA",                     11,  62},
    {"NOME_CLIENTE",                  15,   2},
    {"@CNPJ",                         15, 110},
    {"DATA_EMISSAO",                  15, 151},
    {"ENDERECO_CLIENTE",              17,   2},
    {"BAIRRO_CLIENTE",                17,  90},
    {"CEP_CLIENTE",                   17, 130},
    {"DATA_SAIDA",                    17, 151},
    {"CIDADE_CLIENTE",                20,   2},
    {"FONE_CLIENTE",                  20,  75},
    {"UF_CLIENTE",                    20, 103},
    {"@INSCRICAO",                    20, 115},
};

const Tabela kProduto{
    {"CODIGO_PRODUTO",                 0,   1,  5, "#####"},
    {"PESO",                           0,  69, 12, "##,###.000"},
    {"Codigo_Classificacao",           0,  87,  0, "",         4},
    {"CODIGO_SITUACAO_TRIBUTARIA",     0,  93},
    {"CODIGO_UNIDADE_MEDIDA",          0, 100,  0, "",         3},
    {"QUANTIDADE",                     0, 103,  7, "00#.###"},
    {"VALOR_UNITARIO",                 0, 122,  9, kValor},
    {"VALOR_TOTAL",                    0, 145, 10, kValor},
    {"ICMS",                           0, 160,  0, "#0"},
};

// Printed on the last form, while continued forms get asterisks in these boxes from FimPagina.
// @CGC_TRANSPORTADORA is a computed value that ImprimeRodape has to set before printing this
// table.
const Tabela kTransportadora{
    {"RAZAO_SOCIAL_TRANSPORTADORA",   67,   2},
    {"TIPO_FRETE",                    67,  89},
    {"PLACA_VEICULO",                 67, 105},
    {"@CGC_TRANSPORTADORA",           67, 135},
    {"ENDERECO_TRANSPORTADORA",       69,   2},
    {"CIDADE_TRANSPORTADORA",         69,  75},
    {"UF_TRANSPORTADORA",             69, 124},
    {"INSCRICAO_ESTADUAL_TRANSP",     69, 135},
    {"QUANTIDADE_VOLUMES",            72,   6},
    {"ESPECIE_VOLUMES",               72,  30},
    {"MARCA",                         72,  50},
};

// The receipt stub, on every form of the invoice.
const Tabela kCanhoto{
    {"NOME_FANTAZIA",                 90,  80},
    {"PLACA_VEICULO",                 90, 132},
    {"@NUMERO",                       90, 151, 0, "000000"},
};

// The boxes of a continued form: (line, column, asterisks).
const struct { int linha, coluna, asteriscos; } kMascaras[] = {
    {60,   3, 10}, {60,  40, 10}, {60,  77, 10}, {60, 115, 10}, {60, 145, 10},
    {63,   3, 10}, {63,  40, 10}, {63,  77, 10}, {63, 115, 10}, {63, 145, 10},
    {67,   3, 20}, {67,  89,  2}, {67, 105, 10}, {67, 124,  2}, {67, 135, 10},
    {69,   3, 20}, {69,  75, 20}, {69, 124,  2}, {69, 135, 10},
    {72,   3,  2}, {72,  30, 10}, {72,  45, 10}, {72,  75, 10}, {72, 105, 10}, {72, 150, 10},
};
// clang-format on

// The products, then a row with a null TIPO for each ICMS note of the invoice,
// in the order the database returns them: a note row takes an empty grid line.
QStringList Produtos() {
    QStringList sql = U_Blocos_Avulsa::Itens(true);
    // An ORDER BY may not stand in front of UNION ALL.
    sql.removeLast();  // the ordering
    // The search is for the exact text, leading blanks included, so it depends on Itens keeping
    // that line as it is. The line ends the select list there, hence the comma added for the new
    // column.
    const qsizetype classificacao = sql.indexOf(QStringLiteral("    P.Classificacao_Fiscal"));
    sql[classificacao] += u',';
    sql.insert(classificacao + 1, QStringLiteral("    NULL OBSERVACOES_CORPO"));
    // UNION ALL pairs columns by position, so these 19 must follow the order of Itens plus the
    // column added above. The inner DISTINCT gives a single row to a note shared by several items.
    sql << QStringLiteral("UNION ALL") << QStringLiteral("SELECT") << QStringLiteral("NULL SEQUENCIAL_ITEM_NOTA_SERVICO,")
        << QStringLiteral("NULL TIPO,") << QStringLiteral("NULL CODIGO_PRODUTO,") << QStringLiteral("NULL DESCRICAO,")
        << QStringLiteral("0 QUANTIDADE,") << QStringLiteral("NULL CODIGO_NATUREZA_OPERACAO,") << QStringLiteral("0 PESO,")
        << QStringLiteral("0 VALOR_UNITARIO,") << QStringLiteral("0 VALOR_TOTAL,") << QStringLiteral("0 INSS,")
        << QStringLiteral("0 IRRF,") << QStringLiteral("0 IPI,") << QStringLiteral("0 IPI_VALOR,") << QStringLiteral("0 ICMS,")
        << QStringLiteral("NULL CODIGO_SITUACAO_TRIBUTARIA,") << QStringLiteral("NULL CODIGO_UNIDADE_MEDIDA,")
        << QStringLiteral("NULL Codigo_Classificacao,") << QStringLiteral("NULL Classificacao_Fiscal,")
        << QStringLiteral("V.OBSERVACOES_CORPO") << QStringLiteral("FROM (")
        << QStringLiteral("SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACOES_CORPO");
    const QStringList& notas = U_Impressao_Nota_Avulsa::kObservacoesIcms.sql;
    // The lines are picked by their exact leading blanks. The rest of that statement is left
    // behind, and CondicoesNotasIcms supplies the conditions instead.
    for (const QString& linha : notas)  // the tables of the ICMS notes statement
        if (linha.startsWith(QStringLiteral("   FROM ")) || linha.startsWith(QStringLiteral("        TARVO_"))) sql << linha;
    sql << CondicoesNotasIcms(QStringLiteral("seq_nota"), true) << QStringLiteral(") V");
    return sql;
}

const Consulta& NotasIcms() {
    static const Consulta notas{
        [] {
            // Works on a copy, so the shared statement keeps its own first line while this one
            // carries another tag.
            QStringList sql = U_Impressao_Nota_Avulsa::kObservacoesIcms.sql;
            sql[0] = U_Impressao_Nota_Avulsa::ComTag(sql[0], QStringLiteral("PRG#7962"));
            return sql;
        }(),
        U_Impressao_Nota_Avulsa::kObservacoesIcms.parametro,
    };
    return notas;
}

QString Texto(const Corrida& c, const char* campo) { return c.Campo(QString::fromLatin1(campo)).AsString(); }
double Numero(const Corrida& c, const char* campo) { return c.Campo(QString::fromLatin1(campo)).AsFloat(); }

// A joined text in pieces of `largura` at column 1 from `linha`, while what is
// left of it is not blank; the line after the last.
int ImprimeEmPedacos(Corrida& c, int linha, const QString& texto, int largura) {
    // With a width of 150, a text of 320 characters takes three lines, of 150, 150 and 20, and the
    // result is linha + 3. A blank text prints nothing and gives linha back unchanged, so it
    // leaves no gap.
    for (QString resto = U_TARVO::JuntaLinhas(texto); !resto.trimmed().isEmpty(); resto.remove(0, largura))
        c.rd.Imp(linha++, 1, resto.left(largura));
    return linha;
}

void ImprimeRodape(Corrida& c, int linha) {
    // linha is passed on from the body observation to each ICMS note, so the texts follow one
    // another without gaps. The notes get their wording here, while their rows in the product grid
    // took empty lines.
    linha = ImprimeEmPedacos(c, linha, Texto(c, "OBSERVACOES_CORPO"), 150);
    c.ParaCada(NotasIcms(), [&](const db::Query& nota, int) {
        linha = ImprimeEmPedacos(c, linha, nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 145);
    });
    c.rd.Imp(60, 3, Valor(Numero(c, "BASE_ICMS")));
    c.rd.Imp(60, 40, Valor(Numero(c, "IMPOSTO_ICMS")));
    // Comes from kTotalProdutos, unlike the amounts around it, which are fields of the invoice
    // header.
    c.rd.Imp(60, 145, Valor(Soma(c, kTotalProdutos, "VALOR_TOTAL_PRODUTO")));
    c.rd.Imp(63, 3, Valor(Numero(c, "FRETE")));
    c.rd.Imp(63, 60, Valor(Numero(c, "DESPESAS_ACESSORIAS")));
    c.rd.Imp(63, 110, Valor(Numero(c, "VALOR_TOTAL_IPI")));
    c.rd.Imp(63, 145, Valor(Numero(c, "VALOR_TOTAL")));
    c.valores[QStringLiteral("@CGC_TRANSPORTADORA")] = CgcTransportadora(c);
    c.Imprime(kTransportadora);
    c.rd.Imp(72, 90, Valor(Numero(c, "PESO_BRUTO"), "###.00"));
    c.rd.Imp(72, 150, Valor(Numero(c, "PESO_LIQUIDO"), "###.00"));
    const QStringList adicionais = U_Impressao_Nota_Avulsa::Pedacos(Texto(c, "OBSERVACOES_ADICIONAIS"), 60, 2);
    for (qsizetype i = 0; i < adicionais.size(); ++i) c.rd.Imp(82 + int(i), 26, adicionais[i]);
    c.Imprime(kCanhoto);
}

void FimPagina(Corrida& c) {
    // Covers the amounts, the carrier and the volumes, which ImprimeRodape fills on the last form.
    // A box moved there has to be moved in kMascaras too.
    for (const auto& m : kMascaras) c.rd.Imp(m.linha, m.coluna, Rotinas::ReplicaCaractere(u'*', m.asteriscos));
    c.Imprime(kCanhoto);
}

void Compoe(Corrida& c) {
    c.rd.OpcoesPreview.BotaoImprimir = print::EstadoBotao::Ativo;
    c.Imprime(kCabecalho);
    ImprimeTitulos(c, 25, {{90, 52}, {149, 120}});
    // The callbacks hold c by reference. The returned fim gives the line from which ImprimeRodape
    // prints the notes, so the footer has to wait for the grids to finish.
    const Fim fim = ImprimeGrades(c,
                                  {.primeiraProduto = 31,
                                   .primeiraServico = 45,
                                   .colunaDescricao = 11,
                                   .fonteDescricao = 0,
                                   .produto = kProduto,
                                   .fimPagina = [&](bool) { FimPagina(c); },
                                   .inicioPagina =
                                       [&] {
                                           c.Imprime(kCabecalho);
                                           c.rd.Imp(20, 152, HoraServidor());
                                       }},
                                  Produtos());
    ImprimeRodape(c, fim.linhaProduto);
}

}  // namespace

void impressao_nota_avulsa_trovesa(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    using U_Impressao_Nota_Avulsa::Pagina;
    // Built once and reused by later runs, so it holds settings and no data of an invoice.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {96, 175, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, Pagina::Chave::Liga, Pagina::Chave::Liga},
        .dialogoImpressao = true,
        .cabecalho = kVarianteCabecalho,
        .marcaSemPreview = true,
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Trovesa
