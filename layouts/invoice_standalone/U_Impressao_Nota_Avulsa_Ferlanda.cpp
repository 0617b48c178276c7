#include "U_Impressao_Nota_Avulsa_Ferlanda.h"

#include "U_Blocos_Avulsa.h"
#include "U_Grades_Avulsa.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Ferlanda {

namespace {

using namespace U_Grades_Avulsa;

// clang-format off
// The header of every form of the invoice.
const Tabela kCabecalho{
    // campo                         linha col larg mascara   corte fonte prefixo
    {"",                               6,  52, 0, "",          0,   0, "XX"},
    {"@NUMERO",                        6,  70, 0, "000000",    0,   8},
    {"DESCRICAO_NATUREZA_OPERACAO",   11,   2, 0, "",         40,  64},
    {"@NATUREZA",                     11,  28, 0, "",          0, 128},
    {"NOME_CLIENTE",                  14,   2, 0, "",         94,  64},
    {"@CNPJ",                         14,  53},
    {"DATA_EMISSAO",                  14,  73},
    {"ENDERECO_CLIENTE",              16,   2, 0, "",         77,  64},
    {"BAIRRO_CLIENTE",                16,  49, 0, "",         23,  64},
    {"CEP_CLIENTE",                   16,  62},
    {"DATA_SAIDA",                    16,  73},
    {"CIDADE_CLIENTE",                18,   2},
    {"FONE_CLIENTE",                  18,  38, 0, "",          0,  64},
    {"UF_CLIENTE",                    18,  49},
    {"@INSCRICAO",                    18,  53},
};

const Tabela kProduto{
    {"CODIGO_PRODUTO",                 0,   2,  5, "#####",    0,  32},
    {"CODIGO_NATUREZA_OPERACAO",       0,  31,  0, "",        25,  32},
    {"Codigo_Classificacao",           0,  36,  0, "",         4,  32},
    {"CODIGO_SITUACAO_TRIBUTARIA",     0,  40,  0, "",         0,  32},
    {"CODIGO_UNIDADE_MEDIDA",          0,  44,  0, "",         3,  32},
    {"QUANTIDADE",                     0,  46,  7, "00#.###",  0,  32},
    {"VALOR_UNITARIO",                 0,  55,  9, kValor,     0,  32},
    {"VALOR_TOTAL",                    0,  65, 10, kValor,     0,  32},
    {"ICMS",                           0,  76,  0, "#0",       0,  32},
};

const Tabela kTransportadora{
    {"RAZAO_SOCIAL_TRANSPORTADORA",   52,   2},
    {"TIPO_FRETE",                    52,  50},
    {"PLACA_VEICULO",                 52,  53, 0, "",          0,  32},
    {"@CGC_TRANSPORTADORA",           52,  65},
    {"ENDERECO_TRANSPORTADORA",       54,   2},
    {"CIDADE_TRANSPORTADORA",         54,  44},
    {"UF_TRANSPORTADORA",             54,  62},
    {"INSCRICAO_ESTADUAL_TRANSP",     54,  66},
    {"QUANTIDADE_VOLUMES",            56,   6},
    {"ESPECIE_VOLUMES",               56,  19},
    {"MARCA",                         56,  33},
    {"NOME_CLIENTE",                  69,  24, 0, "",         60,  64},
};

// The boxes of a continued form: (line, column, asterisks).
const struct { int linha, coluna, asteriscos; } kMascaras[] = {
    {47,  2, 10}, {47, 20, 10}, {47, 36, 10}, {47, 50, 10}, {47, 67, 10},
    {49,  2, 10}, {49, 20, 10}, {49, 36, 10}, {49, 50, 10}, {49, 67, 10},
    {52,  2, 20}, {52, 53, 10}, {52, 63,  2}, {52, 67, 10},
    {54,  2, 20}, {54, 44, 20}, {54, 63,  2}, {54, 67, 10},
    {56,  2,  2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10},
};
// clang-format on

// The ICMS a sale to a public body is discounted: base times rate, rounded and
// divided by 100, over every item for its ICMS (less the base reduction and the
// invoice's discounts), over every item with a value for its IPI when the IPI is
// recovered, and over every item with a service tax for it.
const Consulta kIcmsOrgaoPublico{
    [] {
        // The item's base less its reduction and the invoice's discounts, and the
        // item joined to its tax situation.
        const QString reduzida = QStringLiteral(
            "SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,");
        // The discount subquery is a sum without grouping, so it gives exactly one row, and NVL
        // makes that 0 for an invoice without discounts. Joining it without a condition therefore
        // neither drops nor repeats an item.
        const QStringList descontos{
            QStringLiteral("TARVO_FIS.SITUACAO_TRIBUTARIA S,"),
            QStringLiteral("(SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO"),
            QStringLiteral("FROM TARVO_MAT.NOTA_SAIDA_DESCONTO A"),
            QStringLiteral("WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D"),
        };
        // The join to the tax situation keeps out items whose situation code is not in that table.
        const QStringList doItem{
            QStringLiteral("WHERE I.SEQUENCIAL_NOTA_SAIDA         = :sequencial_nota_saida"),
            QStringLiteral("AND I.CODIGO_SITUACAO_TRIBUTARIA    = S.CODIGO_SITUACAO_TRIBUTARIA"),
        };
        // Rounding the product before dividing by 100 rounds each row to the cent: a base of 33.33
        // at 18 gives 599.94, rounded to 600, thus 6.00. The rows are rounded one by one and then
        // added, so the result can differ from rounding the sum.
        QStringList sql{
            QStringLiteral("SELECT SUM(X.VALOR_ICMS) VALOR_ICMS"),
            QStringLiteral("FROM ("),
            QStringLiteral("SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS"),
            QStringLiteral("FROM ("),
        };
        // Reduction and discount are both taken from the full value, not one after the other: 200
        // with 10 % and 5 % gives 200 - 20 - 10 = 170. The IPI part leaves out the reduction.
        // UNION ALL is needed because a plain UNION would merge two items with equal base and rate
        // and lose one of them.
        sql << reduzida << QStringLiteral("I.ICMS ALIQUOTA") << QStringLiteral("FROM TARVO_MAT.ITEM_NOTA_SERVICO I,") << descontos
            << doItem << QStringLiteral("UNION ALL")
            << QStringLiteral("SELECT (ITEM.VALOR_TOTAL  - (ITEM.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,")
            << QStringLiteral("ITEM.IPI ALIQUOTA") << QStringLiteral("FROM TARVO_MAT.ITEM_NOTA_SERVICO ITEM,")
            << QStringLiteral("TARVO.CONFIG_TARVO,") << descontos
            << QStringLiteral("WHERE ITEM.SEQUENCIAL_NOTA_SAIDA      = :sequencial_nota_saida")
            << QStringLiteral("AND ITEM.VALOR_TOTAL                > 0") << QStringLiteral("AND CONFIG_TARVO.RECUPERA_IPI       = 1")
            << QStringLiteral("AND ITEM.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA") << QStringLiteral("UNION ALL")
            << reduzida << QStringLiteral("I.ISS ALIQUOTA") << QStringLiteral("FROM TARVO_MAT.ITEM_NOTA_SERVICO I,") << descontos
            << doItem << QStringLiteral("AND I.ISS                           > 0") << QStringLiteral(")V") << QStringLiteral(")X");
        return sql;
    }(),
    "sequencial_nota_saida",
};

// One row per tax rate whose base the ICMS group reduces, with its note and summed base.
const Consulta& BaseReduzida() {
    // A static inside a function, so CondicoesNotasIcms is called when the query is first needed
    // and not during program start, as it would be for a constant of the file.
    static const Consulta base{
    [] {
        // The tax rows are joined to the invoice, not to single items, so each comes back once per
        // matching item. DISTINCT removes these copies before the sum; without it an invoice with
        // three reduced items would show three times the base.
        QStringList sql{
            QStringLiteral("SELECT V.ALIQUOTA,"),
            QStringLiteral("'Base Calc.Reduzida' || V.aliquota || '%.R$' OBSERVACAO,"),
            QStringLiteral("SUM(V.BASE_CALCULO) BASE_CALCULO"),
            QStringLiteral("FROM ("),
            QStringLiteral("SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO"),
            QStringLiteral("FROM TARVO_VEN.ITEM_GRUPO_ICMS,"),
            QStringLiteral("TARVO_VEN.GRUPO_ICMS,"),
            QStringLiteral("TARVO_MAT.ESTADO,"),
            QStringLiteral("TARVO_MAT.ITEM_NOTA_SERVICO,"),
            QStringLiteral("TARVO_MAT.NOTA_SAIDA,"),
            QStringLiteral("TARVO_FIN.CLIENTE,"),
            QStringLiteral("TARVO_VEN.PRODUTO,"),
            QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
        };
        sql << CondicoesNotasIcms(QStringLiteral("sequencial_nota"), false)
            << QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral("AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0") << QStringLiteral("AND TRIBUTACAO_SAIDA.ALIQUOTA > 0")
            << QStringLiteral("AND ITEM_GRUPO_ICMS.REDUCAO   > 0") << QStringLiteral(")V GROUP BY ALIQUOTA");
        return sql;
    }(),
    "sequencial_nota",
    };
    return base;
}

// A row when an item of the invoice is a registered product.
const Consulta kProdutosCadastrados{
    {
        QStringLiteral("SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("FROM TARVO_MAT.NOTA_SAIDA,"),
        QStringLiteral("TARVO_MAT.ITEM_NOTA_SERVICO,"),
        QStringLiteral("TARVO_FIN.CLIENTE,"),
        QStringLiteral("TARVO_VEN.PRODUTO"),
        QStringLiteral("WHERE CLIENTE.CODIGO_CLIENTE                  = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("AND PRODUTO.CODIGO_PRODUTO                  = ITEM_NOTA_SERVICO.CODIGO_PRODUTO"),
        QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA        = :sequencial_nota"),
    },
    "sequencial_nota",
};

QString Texto(const Corrida& c, const char* campo) { return c.Campo(QString::fromLatin1(campo)).AsString(); }
double Numero(const Corrida& c, const char* campo) { return c.Campo(QString::fromLatin1(campo)).AsFloat(); }

// Counts by going through all the rows. ImprimeNotas thus reads BaseReduzida() twice when it has
// rows, once to choose the branch and once to print.
int Linhas(const Corrida& c, const Consulta& consulta) {
    int linhas = 0;
    c.ParaCada(consulta, [&](const db::Query&, int) { ++linhas; });
    return linhas;
}

// Four pieces of 70 of the additional notes from `linha`; the line after the last.
int ImprimeAdicionais(Corrida& c, int linha) {
    // At most 280 characters are printed. If there are no pieces, the caller gets its own line
    // back and the next note closes up.
    for (const QString& texto : U_Impressao_Nota_Avulsa::Pedacos(Texto(c, "OBSERVACOES_ADICIONAIS"), 70, 4))
        c.rd.ImpF(linha++, 2, texto, 64);
    return linha;
}

// The notes from line 59: the ICMS discounted on a sale to a public body (and the
// additional notes), else the reduced bases (or, for an invoice without a
// registered product, the additional notes), then the ICMS notes. Each line
// goes below the one before; the notes may reach the stub on line 69.
void ImprimeNotas(Corrida& c) {
    // `linha` is carried through all the branches so that no two notes share a line. Ten lines, 59
    // to 68, lie above the stub: a public sale with its ICMS line and four pieces of additional
    // notes uses 59 to 63, and the ICMS notes start on 64.
    int linha = 59;
    if (Numero(c, "VENDA_ORGAO_PUBLICO") != 0) {
        const double icms = Soma(c, kIcmsOrgaoPublico, "VALOR_ICMS");
        if (icms > 0)
            c.rd.ImpF(linha++, 2, QStringLiteral("Valor do ICMS descontado R$ ") + text::FormatFloat(QStringLiteral("#,###,##0.00"), icms), 32);
        // Printed for a public sale even when the discounted ICMS is zero and has no line of its
        // own; the notes then start on 59.
        linha = ImprimeAdicionais(c, linha);
    } else if (Linhas(c, BaseReduzida()) > 0) {
        c.ParaCada(BaseReduzida(), [&](const db::Query& base, int) {
            c.rd.ImpF(linha, 2, base.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 64);
            // Goes on the same line as the note text just printed, which is why only this second
            // call moves `linha` on.
            c.rd.ImpF(linha++, 29, Valor(base.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat()), 64);
        });
    } else if (Linhas(c, kProdutosCadastrados) == 0) {
        linha = ImprimeAdicionais(c, linha);
    }
    c.ParaCada(U_Impressao_Nota_Avulsa::kObservacoesIcms, [&](const db::Query& nota, int) {
        for (const QString& texto : U_Impressao_Nota_Avulsa::Pedacos(nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 70, 4))
            c.rd.ImpF(linha++, 2, texto, 64);
    });
}

void ImprimeRodape(Corrida& c, bool servicos) {
    const QStringList corpo = U_Impressao_Nota_Avulsa::Pedacos(Texto(c, "OBSERVACOES_CORPO"), 95, 2);
    for (qsizetype i = 0; i < corpo.size(); ++i) c.rd.ImpF(36 + int(i), 2, corpo[i], 32);
    if (servicos) {
        c.rd.Imp(42, 70, Valor(Soma(c, kIss, "VALOR_ISS")));
        c.rd.Imp(44, 70, Valor(Soma(c, kTotalServicos, "VALOR_TOTAL_SERVICO")));
    }
    c.rd.Imp(47, 3, Valor(Numero(c, "BASE_ICMS")));
    c.rd.Imp(47, 20, Valor(Numero(c, "IMPOSTO_ICMS")));
    // Summed by a query over the products, unlike its neighbours, which are read from the
    // invoice's own fields.
    c.rd.Imp(47, 70, Valor(Soma(c, kTotalProdutos, "VALOR_TOTAL_PRODUTO")));
    c.rd.Imp(49, 3, Valor(Numero(c, "FRETE")));
    c.rd.Imp(49, 36, Valor(Numero(c, "DESPESAS_ACESSORIAS")));
    c.rd.Imp(49, 50, Valor(Numero(c, "VALOR_TOTAL_IPI")));
    c.rd.Imp(49, 70, Valor(Numero(c, "VALOR_TOTAL")));
    // Has to be stored before the table is printed, because kTransportadora looks it up under this
    // name.
    c.valores[QStringLiteral("@CGC_TRANSPORTADORA")] = CgcTransportadora(c);
    c.Imprime(kTransportadora);
    c.rd.Imp(56, 56, Valor(Numero(c, "PESO_BRUTO"), "###.00"));
    c.rd.Imp(56, 70, Valor(Numero(c, "PESO_LIQUIDO"), "###.00"));
    ImprimeNotas(c);
    c.rd.Imp(69, 57, Valor(Numero(c, "VALOR_TOTAL"), "#0.00"));
    c.rd.ImpF(69, 71, text::FormatFloat(QStringLiteral("000000"), c.numero), 8);
}

// Closes a form that is continued on another, with stars where the totals would stand, so that
// nobody reads a part as the whole. The service boxes are starred only if there are services, as
// in ImprimeRodape. The invoice number still goes on the stub, which ties each form to its
// invoice. A box moved in the footer has to be moved in kMascaras too.
void FimPagina(Corrida& c, bool servicos) {
    if (servicos) {
        c.rd.Imp(42, 70, QStringLiteral("******"));
        c.rd.Imp(44, 70, QStringLiteral("******"));
    }
    for (const auto& m : kMascaras) c.rd.Imp(m.linha, m.coluna, Rotinas::ReplicaCaractere(u'*', m.asteriscos));
    c.rd.ImpF(69, 71, text::FormatFloat(QStringLiteral("000000"), c.numero), 8);
}

void Compoe(Corrida& c) {
    // A previewed run cannot be printed from the preview: it marks nothing.
    c.rd.OpcoesPreview.BotaoImprimir = c.rd.OpcoesPreview.Preview ? print::EstadoBotao::Inativo : print::EstadoBotao::Ativo;
    c.Imprime(kCabecalho);
    // Three column pairs, each 26 to the right of the one before. The receivables start on 21 and
    // have four lines, 21 to 24, before the first product line.
    ImprimeTitulos(c, 21, {{8, 19}, {34, 45}, {60, 71}});
    // The two callbacks capture by reference `c`, which lives longer than this call. The result is
    // kept because only the grids know whether a service was printed, and the footer needs that.
    const Fim fim = ImprimeGrades(c,
                                  {.primeiraProduto = 25,
                                   .primeiraServico = 39,
                                   .colunaDescricao = 8,
                                   .fonteDescricao = 32,
                                   .produto = kProduto,
                                   .fimPagina = [&](bool servicos) { FimPagina(c, servicos); },
                                   .inicioPagina =
                                       [&] {
                                           c.Imprime(kCabecalho);
                                           // A separate step, since kCabecalho has no box for the
                                           // time; it lands on the header's last line, right of
                                           // the registration.
                                           c.rd.Imp(18, 74, HoraServidor());
                                       }},
                                  U_Blocos_Avulsa::Itens(true));
    ImprimeRodape(c, fim.servicos);
}

}  // namespace

void impressao_nota_avulsa_ferlanda(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    using U_Impressao_Nota_Avulsa::Pagina;
    // Built on the first run and shared by the later ones, so it may hold nothing that belongs to
    // a single invoice; such data reaches Compoe through its Corrida.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {72, 83, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp, Pagina::Chave::Liga, Pagina::Chave::Liga},
        .cabecalho = kVarianteCabecalho,
        .marcaSemPreview = true,
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Ferlanda
