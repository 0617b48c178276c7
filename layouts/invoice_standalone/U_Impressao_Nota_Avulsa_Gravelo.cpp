/*
 * Composes one stand-alone invoice on the Gravelo form through Compoe, which Executa receives in
 * the layout as its callback. Compoe first puts derived values under names starting with @ into
 * c.valores, because the position tables look them up there while printing. Header, instalments,
 * items, totals, foot and tax observations then follow in that order. The item step may break into
 * several pages: its hooks star the boxes of a page that continues and print the header again on
 * the next, so the real totals are written after it, on the last page. Corrida c carries the
 * current invoice, its values and the printer through all the steps.
 */
#include "U_Impressao_Nota_Avulsa_Gravelo.h"

#include "U_Blocos_Avulsa.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Layouts.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Gravelo {

namespace {

using U_Impressao_Nota_Avulsa::Consulta;
using U_Impressao_Nota_Avulsa::Corrida;
using U_Posicoes::Tabela;

constexpr const char* kValor = "###,###,##0.00";

// clang-format off
const Tabela kCabecalho{
    // campo                         linha col larg mascara   corte fonte prefixo
    {"@NUMERO",                        3,  86, 0, "000000"},
    {"",                               4,  63, 0, "",          0,  0, "XX"},
    {"CODIGO_NATUREZA_OPERACAO",      11,  33},
    {"NOME_CLIENTE",                  14,   2},
    {"@CPF_CNPJ",                     14,  63},
    {"DATA_EMISSAO",                  14,  86},
    {"ENDERECO_CLIENTE",              16,   2},
    {"BAIRRO_CLIENTE",                16,  49},
    {"CEP_CLIENTE",                   16,  73},
    {"DATA_SAIDA",                    16,  86},
    {"CIDADE_CLIENTE",                18,   2},
    {"FONE_CLIENTE",                  18,  45},
    {"UF_CLIENTE",                    18,  59},
    {"@INSCRICAO_ESTADUAL",           18,  63},
};

const Tabela kProduto{
    {"CODIGO_PRODUTO",                 0,   1,  6, "######"},
    {"CODIGO_SITUACAO_TRIBUTARIA",     0,  57},
    {"CODIGO_UNIDADE_MEDIDA",          0,  62,  0, "",          3},
    {"QUANTIDADE",                     0,  65,  7, "00#.###"},
    {"VALOR_UNITARIO",                 0,  74, 10, "###,##0.0000"},
    {"VALOR_TOTAL",                    0,  84, 10, kValor},
    {"ICMS",                           0,  95,  2, "#0"},
};

// Same relative lines as kProduto, but with the unit price at 65 and the total at 74. The service
// discounts in ImprimeItens use these two columns as well, so a column moved here must be moved
// there.
const Tabela kServico{
    {"QUANTIDADE",                     0,  50,  7, "00#.###"},
    {"VALOR_UNITARIO",                 0,  65, 10, "###,##0.0000"},
    {"VALOR_TOTAL",                    0,  74, 10, kValor},
};

// Entries without a field name print the fixed text of their last column, here "0,00". Each place
// has its counterpart in kMascaras, 22 in both, so a box moved here must be moved there too or a
// continued page stars the wrong spot. @TOTAL_PRODUTOS is no column of the header query; Compoe
// has to set it before this table prints.
const Tabela kRodape{
    {"BASE_ICMS",                     58,   8, 0, kValor},
    {"IMPOSTO_ICMS",                  58,  24, 0, kValor},
    {"",                              58,  50, 0, "",          0,  0, "0,00"},
    {"",                              58,  70, 0, "",          0,  0, "0,00"},
    {"@TOTAL_PRODUTOS",               58,  82, 0, kValor},
    {"FRETE",                         60,   8, 0, kValor},
    {"",                              60,  24, 0, "",          0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",           60,  50, 0, kValor},
    {"VALOR_TOTAL_IPI",               60,  70, 0, kValor},
    {"VALOR_TOTAL",                   60,  82, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA",   63,   4},
    {"TIPO_FRETE",                    63,  56},
    {"PLACA_VEICULO",                 63,  60},
    {"CGC_TRANSPORTADORA",            63,  75},
    {"ENDERECO_TRANSPORTADORA",       65,   4},
    {"CIDADE_TRANSPORTADORA",         65,  48},
    {"UF_TRANSPORTADORA",             65,  70},
    {"INSCRICAO_ESTADUAL_TRANSP",     65,  75},
    {"QUANTIDADE_VOLUMES",            67,  10},
    {"ESPECIE_VOLUMES",               67,  20},
    {"PESO_BRUTO",                    67,  72, 0, "###.000"},
    {"PESO_LIQUIDO",                  67,  85, 0, "###.000"},
};

// The total boxes a page that is not the invoice's last fills with asterisks.
const struct { int linha, coluna; const char* texto; } kMascaras[] = {
    {58,  8, "******"}, {58, 24, "******"}, {58, 50, "******"}, {58, 70, "******"}, {58, 82, "******"},
    {60,  8, "******"}, {60, 24, "******"}, {60, 50, "******"}, {60, 70, "******"}, {60, 82, "******"},
    {63,  4, "****************"}, {63, 56, "*"}, {63, 60, "********"}, {63, 75, "********"},
    {65,  4, "****************"}, {65, 48, "****************"}, {65, 70, "**"}, {65, 75, "*********"},
    {67, 10, "***"}, {67, 20, "*****"}, {67, 72, "*******"}, {67, 85, "*******"},
};

// The instalments' places: (line, column of the due date, column of the value).
const struct { int linha, vencimento, valor; } kParcelas[] = {
    {21, 28, 36}, {22, 28, 36}, {21, 51, 59}, {22, 51, 59}, {21, 74, 82}, {22, 74, 82},
};
// clang-format on

// The items of one kind and, last, the invoice's discounts when it has items of
// that kind; sorted by the text of the item's sequence.
QStringList Lista(bool produtos) {
    // The kind goes into the SQL as a quoted literal, which can only be 'P' or 'S' because it is
    // chosen from a bool.
    const QString tipo = produtos ? QStringLiteral("'P'") : QStringLiteral("'S'");
    // TO_CHAR makes the sequence a text so that it can stand in a UNION with the '' of the
    // discount rows. Oracle treats '' as null and sorts nulls last in ascending order, which puts
    // the discounts at the end. The price of it is text order: item 10 comes before item 2. TIPO
    // tells the rows apart, 'I' for an item and 'D' for a discount. Unit '0' gives quantity 0, and
    // for products unit price 0 too.
    QStringList sql{
        QStringLiteral("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO,"),
        QStringLiteral("       'I' TIPO,"),
        QStringLiteral("       NS.CODIGO_PRODUTO,"),
        produtos ? QStringLiteral("       LTRIM(NS.DESCRICAO) DESCRICAO,") : QStringLiteral("       NS.DESCRICAO,"),
        QStringLiteral("       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("       NS.PESO,"),
        produtos ? QStringLiteral("       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,")
                 : QStringLiteral("       NS.VALOR_UNITARIO,"),
        QStringLiteral("       NS.VALOR_TOTAL,"),
        QStringLiteral("       NS.INSS, NS.IRRF, NS.ISS, NS.IPI,"),
    };
    // Both halves of the UNION need the same columns in the same order, so the two extra product
    // columns are switched here and again in the discount half. A discount row carries its
    // percentage as VALOR_UNITARIO and its amount as VALOR_TOTAL. The join with the items repeats
    // a discount once per item of the kind, and DISTINCT folds that back: one discount on an
    // invoice with 3 products joins to 3 equal rows and comes out as 1. Without an item of the
    // kind there is no discount row at all.
    sql << (produtos ? QStringLiteral("       NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA")
                     : QStringLiteral("       NS.ICMS"))
        << QStringLiteral("  FROM TARVO_MAT.ITEM_NOTA_SERVICO NS")
        << QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
        << QStringLiteral("   AND NS.TIPO = ") + tipo
        << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT DISTINCT '' SEQUENCIAL_ITEM_NOTA_SERVICO,")
        << QStringLiteral("       'D' TIPO,")
        << QStringLiteral("       '' CODIGO_PRODUTO,")
        << QStringLiteral("       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', "
                          "'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,")
        << QStringLiteral("       0 QUANTIDADE,")
        << QStringLiteral("       0 PESO,")
        << QStringLiteral("       D.PERCENTUAL VALOR_UNITARIO,")
        << QStringLiteral("       D.VALOR VALOR_TOTAL,")
        << QStringLiteral("       0 INSS, 0 IRRF, 0 ISS, 0 IPI,")
        << (produtos ? QStringLiteral("       0 ICMS, '' CODIGO_SITUACAO_TRIBUTARIA, '' CODIGO_UNIDADE_MEDIDA")
                     : QStringLiteral("       0 ICMS"))
        << QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA_DESCONTO D, TARVO_MAT.ITEM_NOTA_SERVICO I")
        << QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA")
        << QStringLiteral("   AND D.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND I.TIPO = ") + tipo
        << QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
    return sql;
}

// The family's header without the company, with the entity's name alone as the
// customer's and the invoice's payment condition and collection kind.
QStringList Cabecalho() {
    // The shared header is adapted by finding lines by their exact text, leading blank and commas
    // included. A change of wording in U_Impressao_Nota_Avulsa::Cabecalho must be repeated here,
    // since indexOf gives -1 for a line it does not find.
    QStringList sql = U_Impressao_Nota_Avulsa::Cabecalho({.semEmpresa = true});
    sql.replace(sql.indexOf(QStringLiteral(" ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME NOME_CLIENTE,")),
                QStringLiteral(" ENTIDADE.NOME NOME_CLIENTE,"));
    // The new columns go right behind the category, at +1 and +2 to keep their order. Each ends in
    // a comma, so another column has to follow them in the select list.
    const qsizetype categoria = sql.indexOf(QStringLiteral(" CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"));
    sql.insert(categoria + 1, QStringLiteral(" CP.DESCRICAO DESCRICAO_PAGAMENTO,"));
    sql.insert(categoria + 2, QStringLiteral(" EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"));
    // Looked up only now, since the inserts above have shifted the later lines. CIDADE C is
    // matched without a comma, as the last table of the FROM list; it gains one here, and EC
    // becomes the last table without one.
    const qsizetype cidade = sql.indexOf(QStringLiteral(" TARVO_FIN.CIDADE C"));
    sql[cidade] += u',';
    sql.insert(cidade + 1, QStringLiteral(" TARVO_VEN.CONDICAO_PAGAMENTO CP,"));
    sql.insert(cidade + 2, QStringLiteral(" TARVO_FIN.ESPECIE_COBRANCA EC"));
    // The (+) outer joins keep an invoice that has no payment condition or collection kind; a
    // plain join would drop it from the run. Both lines start with AND, so the shared text must
    // end inside its WHERE clause.
    sql << QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+)")
        << QStringLiteral(" AND NOTA_SAIDA.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA(+)");
    return sql;
}

// The order by due date, then title number, decides which place of kParcelas an instalment gets.
// The string after the SQL is the parameter's name and must match the placeholder.
const Consulta kParcelasSql{
    {
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
        QStringLiteral("  FROM TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TARVO_FIN.TITULO_RECEBER T"),
        QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"),
    },
    "SEQUENCIAL_NOTA_SAIDA",
};

// A SUM without GROUP BY brings exactly one row, even for an invoice without services, which is
// what Soma relies on. The lower-case alias is read as VALOR_TOTAL_SERVICO because Oracle folds
// unquoted names to upper case.
const Consulta kTotalServicos{
    {QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico FROM TARVO_MAT.ITEM_NOTA_SERVICO I "
                    "WHERE I.sequencial_nota_saida = :Sequencial AND tipo = 'S'")},
    "Sequencial",
};
const Consulta kTotalProdutos{
    {QStringLiteral("SELECT SUM(I.valor_total) valor_total_produto FROM TARVO_MAT.ITEM_NOTA_SERVICO I "
                    "WHERE I.sequencial_nota_saida = :Sequencial AND tipo = 'P'")},
    "Sequencial",
};

// The groups are matched by the invoice's category alone. The items table adds no column, only the
// condition that the invoice has an item, and DISTINCT removes the repeats that this join makes.
const Consulta kObservacoesGrupo{
    {
        QStringLiteral("SELECT DISTINCT ig.observacao observacao"),
        QStringLiteral("  FROM tarvo_ven.item_grupo_icms ig,"),
        QStringLiteral("       tarvo_mat.item_nota_servico i,"),
        QStringLiteral("       tarvo_mat.nota_saida n"),
        QStringLiteral(" WHERE n.sequencial_nota_saida = :p_sequencial_nota_saida"),
        QStringLiteral("   AND i.sequencial_nota_saida = n.sequencial_nota_saida"),
        QStringLiteral("   AND n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido"),
    },
    "p_sequencial_nota_saida",
};

// DISTINCT works on the pair of nature and observation, so the same text held under two natures
// comes back twice and is printed twice.
const Consulta kObservacoesImposto{
    {
        QStringLiteral("SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao"),
        QStringLiteral("  FROM tarvo_mat.observacao_imposto o,"),
        QStringLiteral("       tarvo_fis.tributacao_saida  trib"),
        QStringLiteral(" WHERE o.codigo_natureza_operacao = trib.codigo_natureza_operacao"),
        QStringLiteral("   AND o.codigo_tipo_imposto = trib.codigo_tipo_imposto"),
        QStringLiteral("   AND trib.sequencial_nota_saida = :sequencial_nota_saida"),
    },
    "sequencial_nota_saida",
};

QString Texto(const Corrida& c, const char* campo) { return c.Campo(QString::fromLatin1(campo)).AsString(); }
QString Campo(const db::Query& linha, const char* campo) { return linha.FieldByName(QString::fromLatin1(campo)).AsString(); }
double Numero(const db::Query& linha, const char* campo) { return linha.FieldByName(QString::fromLatin1(campo)).AsFloat(); }
// Pads in front but does not cut: an amount formatted to 8 characters gets 5 blanks at width 13,
// while one wider than `largura` runs on to the right of its column.
QString Direita(double valor, const char* mascara, int largura) {
    return AlinhaTexto(text::FormatFloat(QString::fromLatin1(mascara), valor), largura, QStringLiteral("D"));
}
// Accents go before the padding, so the width is counted on the text that is really printed. A
// piece longer than 38 stays whole.
QString Esquerda38(const QString& texto) { return AlinhaTexto(Rotinas::RetiraAcentos(texto), 38, QStringLiteral("E")); }
// Nine places and the sign make 10 characters: in the product area it starts at column 74 and ends
// at 83, just before the discount's amount at 84.
QString Percentual(double valor) { return Direita(valor, "##0.00", 9) + u'%'; }

// Takes the field from the last row instead of adding rows up, as the summing is done in the SQL.
// A query that brings no row gives 0.
double Soma(const Corrida& c, const Consulta& consulta, const char* campo) {
    double soma = 0;
    c.ParaCada(consulta, [&](const db::Query& linha, int) { soma = Numero(linha, campo); });
    return soma;
}

// The page header; the nature text is cut to `natureza` characters.
void ImprimeCabecalho(Corrida& c, int natureza) {
    // The operation's code is printed twice: alone at column 33 by the table, and in front of its
    // description from column 1. A cut of 30 ends at column 30, clear of the lone code; with a
    // code of 4 characters, 25 remain for the description.
    c.Imprime(kCabecalho);
    c.rd.Imp(11, 1, (Texto(c, "CODIGO_NATUREZA_OPERACAO") + u'-' + Texto(c, "DESCRICAO_NATUREZA_OPERACAO")).left(natureza));
}

// The body observation at `linha`, which moves on 1 line for a text of up to 90
// characters and 4 for a longer one.
void ImprimeObservacaoCorpo(Corrida& c, int& linha) {
    // Lines are joined first, so both the pieces and the length test below work on one running
    // text.
    const QString texto = U_TARVO::JuntaLinhas(Texto(c, "OBSERVACOES_CORPO"));
    const QStringList pecas = U_Impressao_Nota_Avulsa::Pedacos(texto, 90, 4);
    for (qsizetype i = 0; i < pecas.size(); ++i) c.rd.Imp(linha + int(i), 7, pecas[i]);
    // The step depends on the length, not on the pieces printed: an empty text still takes 1 line,
    // and one of 100 characters takes 4. `linha` is the caller's variable, so whatever it prints
    // next starts below.
    linha += texto.size() <= 90 ? 1 : 4;
}

// The foot observation from line 70: whole in the default type up to 48
// characters, else pieces of 45 in compressed type up to the 177th. The line
// after the last printed, or 70 when nothing printed.
int ImprimeObservacaoRodape(Corrida& c, const QString& texto) {
    // Returning 70 lets the tax observations start on the foot's first line when there is no foot
    // text.
    if (texto.isEmpty()) return 70;
    if (texto.size() <= 48) {
        c.rd.Imp(70, 7, texto);
        return 71;
    }
    int linha = 70;
    for (const QString& peca : U_Impressao_Nota_Avulsa::Pedacos(texto.left(177), 45, 4)) c.rd.ImpF(linha++, 7, peca, 32);
    return linha;
}

// One tax observation: pieces of 46 (the fifth of 25) at column 7, a line each.
void ImprimeObservacaoImposto(Corrida& c, int& linha, const QString& observacao) {
    const QString texto = U_TARVO::JuntaLinhas(observacao);
    // The pieces join without gaps up to 184 + 25 = 209 characters; anything after that is not
    // printed. A text of 100 characters gives pieces of 46, 46 and 8, and the two empty ones use
    // no line. The first element is spelled std::pair to give the list its type, which the bare
    // braces need.
    for (const auto& [inicio, tamanho] : {std::pair{0, 46}, {46, 46}, {92, 46}, {138, 46}, {184, 25}}) {
        const QString peca = texto.mid(inicio, tamanho);
        if (!peca.isEmpty()) c.rd.Imp(linha++, 7, peca);
    }
}

// The payment condition prints along with the first instalment, so an invoice without instalments
// shows neither. Its label takes 10 columns, which leaves 17 for the description before the first
// due date at column 28.
void ImprimeParcelas(Corrida& c) {
    c.ParaCada(kParcelasSql, [&](const db::Query& parcela, int indice) {
        if (indice == 0) c.rd.Imp(21, 1, QStringLiteral("Condicao.:") + Texto(c, "DESCRICAO_PAGAMENTO"));
        // kParcelas has six places, so a seventh instalment must stop here or it would index past
        // the array. The return skips only this row.
        if (indice >= 6) return;
        const auto& lugar = kParcelas[indice];
        c.rd.Imp(lugar.linha, lugar.vencimento, Campo(parcela, "DATA_VENCIMENTO"));
        // Thirteen characters from column 36 end at 48, before the next due date at 51; from 59
        // they end at 71, before 74.
        c.rd.Imp(lugar.linha, lugar.valor, Direita(Numero(parcela, "VALOR"), kValor, 13));
    });
}

// The end of a page the invoice goes on from: the boxes starred, the number at
// the foot as its last six digits.
void FimPagina(Corrida& c, bool servicos) {
    // These two boxes belong to the service totals that Compoe prints on the last page at the same
    // lines, so they are starred only when the page's service count is above zero.
    if (servicos) {
        c.rd.Imp(48, 86, QStringLiteral("******"));
        c.rd.Imp(53, 86, QStringLiteral("******"));
    }
    for (const auto& m : kMascaras) c.rd.Imp(m.linha, m.coluna, QString::fromLatin1(m.texto));
    // 1234567 prints as 234567 and 42 as plain 42. The last page gets its number at the same place
    // from Compoe, filled with zeros.
    c.rd.Imp(84, 87, QString::number(qint64(c.numero)).right(6));
}

// What ImprimeItens hands back to Compoe: the product line after the body observation, and whether
// the invoice has services, which decides if the service totals print.
struct Areas {
    int linhaProduto;
    bool servicos;
};

// Prints both item areas over as many pages as they need. Blocos runs the lists under `regras` and
// calls the hooks for whatever is particular to this form; the hooks hold references to locals of
// this function, so they must not outlive it.
Areas ImprimeItens(Corrida& c) {
    static const U_Blocos_Avulsa::Regras regras{
        .pedacoOrcamento = 45,
        .primeiraLinhaProduto = 26,
        .linhaProdutoContinuacao = 26,
        .limiteProdutos = 12,
        .colunaDescricao = 8,
        .larguras = {45, 45, 45, 45, 45},
        .primeiraLinhaServico = 42,
        .passosServico = 13,
        .colunaServico = 5,
        .larguraServico = 45,
        .paraNoUltimoPasso = false,
        .colunaDeTransporteProduto = 2,
    };
    const double nota = c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    db::Query produtos(U_Impressao_Nota_Avulsa::Data_Base());
    db::Query servicos(U_Impressao_Nota_Avulsa::Data_Base());
    U_Blocos_Avulsa::AbreLista(produtos, Lista(true), nota);
    U_Blocos_Avulsa::AbreLista(servicos, Lista(false), nota);
    // Where the body observation goes: after the products, or after the
    // services of every page when the invoice has services only.
    const bool comProdutos = !produtos.Eof();
    // These flags have to be read before Imprime moves through the lists, when Eof still means an
    // empty list. Discount rows need an item of their kind, so a list with rows proves that the
    // invoice has such items.
    const bool soServicos = !comProdutos && !servicos.Eof();
    const bool temServicos = !servicos.Eof();
    const U_Blocos_Avulsa::Ganchos ganchos{
        .produto = [&](const db::Query& p, int linha) { U_Posicoes::Imprime(c.rd, kProduto, {&p, &c.valores}, linha); },
        // The discounts print once: in the service area when the invoice has services.
        .outroProduto =
            [&](const db::Query& d, U_Blocos_Avulsa::Blocos& b) {
                // With both products and services, each of the two lists brings the same
                // discounts, and without this return they would appear in both areas.
                if (temServicos) return;
                c.rd.Imp(b.linhaProduto, 8, Rotinas::RetiraAcentos(U_TARVO::JuntaLinhas(Campo(d, "DESCRICAO"))));
                // In a discount row the unit price holds the percentage, hence the % format in
                // that column.
                c.rd.Imp(b.linhaProduto, 74, Percentual(Numero(d, "VALOR_UNITARIO")));
                c.rd.Imp(b.linhaProduto, 84, Direita(Numero(d, "VALOR_TOTAL"), kValor, 10));
            },
        .servico = [&](const db::Query& s, int linha) { U_Posicoes::Imprime(c.rd, kServico, {&s, &c.valores}, linha); },
        .outroServico =
            [&](const db::Query& d, U_Blocos_Avulsa::Blocos& b) {
                // One line below the current service line, unlike a product discount, which prints
                // on the current line itself.
                const int linha = b.linhaServico + 1;
                // Cut to 36 and padded to 38, the text covers columns 8 to 45 with at least two
                // blanks at its end, well before the percentage at 65.
                c.rd.Imp(linha, 8, AlinhaTexto(Rotinas::RetiraAcentos(U_TARVO::JuntaLinhas(Campo(d, "DESCRICAO"))).left(36), 38,
                                               QStringLiteral("E")));
                c.rd.Imp(linha, 65, Percentual(Numero(d, "VALOR_UNITARIO")));
                c.rd.Imp(linha, 74, Direita(Numero(d, "VALOR_TOTAL"), kValor, 10));
            },
        .textoProduto = Esquerda38,
        .textoServico = [](const QString& pedaco, bool) { return Esquerda38(pedaco); },
        .aposServicos =
            [&](U_Blocos_Avulsa::Blocos& b) {
                // b.linhaServico is passed by reference, so the observation also moves the block's
                // own service line on by 1 or 4.
                if (soServicos) ImprimeObservacaoCorpo(c, b.linhaServico);
            },
        .fimPagina = [&](U_Blocos_Avulsa::Blocos& b) { FimPagina(c, b.quantidadeServicos > 0); },
        .inicioPagina = [&](U_Blocos_Avulsa::Blocos&) { ImprimeCabecalho(c, 25); },
    };
    U_Blocos_Avulsa::Blocos blocos(c.rd, regras, ganchos, produtos, servicos);
    blocos.Imprime();
    int linha = blocos.linhaProduto;
    // Runs once, after the last page's products. An invoice with both kinds therefore has its
    // observation here and not under the services.
    if (comProdutos) ImprimeObservacaoCorpo(c, linha);
    return {linha, temServicos};
}

// The foot observation: the ICMS groups' observations of the invoice's category
// joined by "/", else the additional observations. The line after it.
int ImprimeRodape(Corrida& c) {
    QString observacao;
    c.ParaCada(kObservacoesGrupo, [&](const db::Query& grupo, int) {
        const QString texto = U_TARVO::JuntaLinhas(Campo(grupo, "OBSERVACAO"));
        // The slash depends on what is already collected: an empty first text followed by A and B
        // gives A/B.
        observacao += (observacao.isEmpty() ? QString() : QStringLiteral("/")) + texto;
    });
    // The fallback also applies when groups were found but all their texts were empty.
    if (observacao.isEmpty() && !c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS")).IsNull())
        observacao = U_TARVO::JuntaLinhas(Texto(c, "OBSERVACOES_ADICIONAIS"));
    return ImprimeObservacaoRodape(c, observacao);
}

// The tax observations of the invoice's tax lines; a failure of theirs leaves
// the invoice to go on without them.
void ImprimeObservacoesImposto(Corrida& c, int linha) {
    // `linha` is a copy of the start line, and the lambda shares it by reference, so each
    // observation continues below the one before. Lines printed before a failure stay on the page.
    // Abort has its own handler, placed first, so that the general one cannot swallow it and the
    // run really stops.
    try {
        c.ParaCada(kObservacoesImposto,
                   [&](const db::Query& o, int) { ImprimeObservacaoImposto(c, linha, Campo(o, "OBSERVACAO")); });
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
    }
}

void Compoe(Corrida& c) {
    const QString tipo = Texto(c, "TIPO_PESSOA");
    const QString cgc = Texto(c, "CGC_CLIENTE");
    // Only "J" gets the CNPJ mask; any other person type, an empty one included, is formatted as a
    // CPF.
    c.valores[QStringLiteral("@CPF_CNPJ")] = tipo == u"J" ? U_Layouts::MascaraCnpj(cgc) : U_Layouts::MascaraCpf(cgc);
    {
        db::Query inscricao(U_Impressao_Nota_Avulsa::Data_Base());
        inscricao.SQL().Add(QStringLiteral(
            "Select tarvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL"));
        inscricao.ParamByName(QStringLiteral("inscricao")).SetValue(c.Campo(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
        inscricao.ParamByName(QStringLiteral("tipo_pessoa")).SetValue(c.Campo(QStringLiteral("TIPO_PESSOA")));
        inscricao.ParamByName(QStringLiteral("uf")).SetValue(c.Campo(QStringLiteral("UF_CLIENTE")));
        inscricao.Open();
        c.valores[QStringLiteral("@INSCRICAO_ESTADUAL")] = inscricao.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).Value();
    }
    c.valores[QStringLiteral("@TOTAL_PRODUTOS")] = Soma(c, kTotalProdutos, "VALOR_TOTAL_PRODUTO");
    ImprimeCabecalho(c, 30);
    ImprimeParcelas(c);
    // After this call the printer stands on the invoice's last page, so everything below prints
    // once, in the boxes that earlier pages starred.
    const Areas areas = ImprimeItens(c);
    if (areas.servicos) {
        c.rd.Imp(53, 84, Direita(Soma(c, kTotalServicos, "VALOR_TOTAL_SERVICO"), kValor, 10));
        c.rd.Imp(48, 84, Direita(Soma(c, U_Blocos_Avulsa::kIss, "VALOR_ISS"), kValor, 10));
    }
    c.Imprime(kRodape);
    ImprimeObservacoesImposto(c, ImprimeRodape(c));
    c.rd.Imp(84, 87, text::FormatFloat(QStringLiteral("000000"), c.numero));
}

}  // namespace

// The lower bound of 0 matters for a text longer than `largura`, where the difference is negative;
// the text then comes back unchanged. Any side but "D" pads behind.
QString AlinhaTexto(const QString& texto, int largura, const QString& lado) {
    const QString brancos(std::max<qsizetype>(0, largura - texto.size()), u' ');
    return lado == u"D" ? brancos + texto : texto + brancos;
}

// The number printed and stored is the invoice's own; the number table is left
// as it is.
void impressao_nota_avulsa_gravelo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    using U_Impressao_Nota_Avulsa::Pagina;
    // Built at the first call and kept for later ones, the edited header SQL included, so nothing
    // in it may depend on the screen or on a single invoice.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {88, 166, print::TamanhoLPP::Oito, print::FonteTamanho::S12cpp, Pagina::Chave::Mantem, Pagina::Chave::Liga},
        .dialogoImpressao = true,
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .sqlCabecalho = Cabecalho(),
        .marca = {.numero = true, .sequencia = false},
        .zeraTag = true,
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Gravelo
