/*
 * Lays out stand-alone invoices at fixed rows and columns of a form and gives that layout to the
 * shared invoice run, which receives Compoe as its drawing callback. For an invoice, Compoe reads
 * the company's parameters, stores derived values under "@" names in c.valores, and then prints
 * header, items, body note, totals, tax block and closing texts. The position tables look fields
 * up by name, so an "@" value has to be stored before the table naming it is printed. Items may
 * run over several forms; the totals and what follows go on the last one. The closing texts share
 * c.linha, each printing below the one before it.
 */
#include "U_Impressao_Nota_Avulsa_Selvono.h"

#include <algorithm>

#include "U_Cabecalho_Avulsa.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Layouts.h"
#include "U_Posicoes.h"
#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Selvono {

namespace {

using U_Impressao_Nota_Avulsa::Consulta;
using U_Impressao_Nota_Avulsa::Corrida;
using U_Impressao_Nota_Avulsa::Data_Base;
using U_Posicoes::Tabela;

const QString kPrograma = QStringLiteral("PRG# 4453");
constexpr const char* kValor = "###,###,##0.00";
// Counts description lines, not items: an item whose description takes three lines uses three of
// the 14.
constexpr int kItensPorPagina = 14;
// Pieces start at column 15, so 53 characters end at column 67, short of the weight at column 70
// in the excise tax table and 77 in the other. Widening this means checking both item tables.
constexpr int kLarguraDescricao = 53;

// A line with unit '0' gets quantity and unit price 0 but keeps its VALOR_TOTAL, so it still adds
// to the running total. ImprimeItens runs this query twice per invoice, once to count lines and
// once to print them; the ORDER BY keeps the items in sequence on the forms.
const Consulta kItens{
    {
        QStringLiteral(" SELECT"),
        QStringLiteral("    TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, "),
        QStringLiteral("    DESCRICAO,"),
        QStringLiteral("    DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("    PESO, "),
        QStringLiteral("    (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
        QStringLiteral("    VALOR_TOTAL,"),
        QStringLiteral("    INSS,"),
        QStringLiteral("    IRRF,"),
        QStringLiteral("    IPI,"),
        QStringLiteral("    ICMS, "),
        QStringLiteral("    CODIGO_SITUACAO_TRIBUTARIA, "),
        QStringLiteral("    CODIGO_UNIDADE_MEDIDA, "),
        QStringLiteral("    IPI_VALOR "),
        QStringLiteral(" FROM TARVO_MAT.ITEM_NOTA_SERVICO"),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"),
    },
    "SEQ_NOTA",
};

// The family's ICMS lines by nature with the operation code truncated.
const Consulta& Tributacao() {
    // Built on the first call instead of at program start, so the copy does not depend on the
    // order in which the globals of different source files are initialised.
    static const Consulta consulta = [] {
        Consulta c = U_Impressao_Nota_Avulsa::kTributacao;
        // Replaces the first line of the family's statement and relies on that line being the one
        // that selects the operation code. With TRUNC, 5.101 and 5.102 both become 5, and DISTINCT
        // then merges rows that agree in all the other selected columns too.
        c.sql[0] = QStringLiteral("SELECT DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, ");
        return c;
    }();
    return consulta;
}

// clang-format off
// campo                           linha col larg mascara corte fonte
const Tabela kCabecalho{
    {"@NUMERO",                       7, 148, 0, "000000", 0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO",  14,   5, 0, "",      40, 64},
    {"CODIGO_NATUREZA_OPERACAO",     14,  48},
    {"NOME_CLIENTE",                 17,   5},
    {"@CNPJ_SELVONO",                17, 115},
    {"DATA_EMISSAO",                 17, 150},
    {"ENDERECO_CLIENTE",             19,   5},
    {"BAIRRO_CLIENTE",               19,  85},
    {"CEP_CLIENTE",                  19, 128},
    {"DATA_SAIDA",                   19, 150},
    {"CIDADE_CLIENTE",               21,   5},
    {"FONE_CLIENTE",                 21,  70},
    {"UF_CLIENTE",                   21,  98},
    {"@INSCRICAO_SELVONO",           21, 120},
};

// The item columns by the company's IMPRIME_IPI_NOTA: the first table without
// the excise tax, the second with it; line 0 is the item's line.
const Tabela kItem[2]{
    {
        {"CODIGO_PRODUTO",             0,   5,  7},
        {"PESO",                       0,  77, 12, "#,###,###.000"},
        {"CODIGO_SITUACAO_TRIBUTARIA", 0,  92},
        {"CODIGO_UNIDADE_MEDIDA",      0,  97,  0, "",               3},
        {"QUANTIDADE",                 0, 105,  7, "00#.###"},
        {"VALOR_UNITARIO",             0, 121, 10, kValor},
        {"VALOR_TOTAL",                0, 147, 10, kValor},
        {"ICMS",                       0, 159,  0, "##0.00"},
    },
    {
        {"CODIGO_PRODUTO",             0,   5,  7},
        {"PESO",                       0,  70, 12, "#,###,###.000"},
        {"CODIGO_SITUACAO_TRIBUTARIA", 0,  86},
        {"CODIGO_UNIDADE_MEDIDA",      0,  92,  0, "",               3},
        {"QUANTIDADE",                 0,  95,  7, "00#.###"},
        {"VALOR_UNITARIO",             0, 103, 10, kValor},
        {"VALOR_TOTAL",                0, 127, 10, kValor},
        {"ICMS",                       0, 142,  0, "##0.00"},
        {"IPI",                        0, 148,  0, "##0.00"},
        {"IPI_VALOR",                  0, 154,  8, "##0.00"},
    },
};

// The substitution tax and the excise tax move left with the excise columns.
const Tabela kTotais[2]{
    {
        {"@BASE_ICMS",                45,  26, 0, kValor},
        {"@IMPOSTO_ICMS",             45,  60, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",    45,  85, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO", 45, 120, 0, kValor},
        {"TOTAL_PRODUTOS",            45, 148, 0, kValor},
        {"FRETE",                     47,  26, 0, kValor},
        {"",                          47,  60, 0, "",     0, 0, "0,00"},
        {"DESPESAS_ACESSORIAS",       47,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",           47, 120, 0, kValor},
        {"VALOR_TOTAL",               47, 148, 0, kValor},
    },
    {
        {"@BASE_ICMS",                45,  26, 0, kValor},
        {"@IMPOSTO_ICMS",             45,  60, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",    45,  85, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO", 45, 116, 0, kValor},
        {"TOTAL_PRODUTOS",            45, 148, 0, kValor},
        {"FRETE",                     47,  26, 0, kValor},
        {"",                          47,  60, 0, "",     0, 0, "0,00"},
        {"DESPESAS_ACESSORIAS",       47,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",           47, 116, 0, kValor},
        {"VALOR_TOTAL",               47, 148, 0, kValor},
    },
};

// Each field here starts at the same row and column as a block in kAsteriscos; moving a field
// means moving its asterisks as well.
const Tabela kTransportador{
    {"RAZAO_SOCIAL_TRANSPORTADORA", 50,   9},
    {"TIPO_FRETE",                  50,  94},
    {"PLACA_VEICULO",               50, 103, 0, "",        0, 32},
    {"CGC_TRANSPORTADORA",          50, 138},
    {"ENDERECO_TRANSPORTADORA",     52,   9},
    {"CIDADE_TRANSPORTADORA",       52,  79},
    {"UF_TRANSPORTADORA",           52, 122},
    {"INSCRICAO_ESTADUAL_TRANSP",   52, 138},
    {"QUANTIDADE_VOLUMES",          54,  20},
    {"ESPECIE_VOLUMES",             54,  34},
    {"PESO_BRUTO",                  54, 130, 0, "###.000"},
    {"PESO_LIQUIDO",                54, 152, 0, "###.000"},
};

// Fills the totals boxes (rows 45 and 47) and the carrier boxes (rows 50 to 54) of a form that is
// continued, where the real values are not printed. One list serves both column sets, so some
// totals blocks start a few columns away from the amounts they stand for.
const std::vector<U_Transporte::Mascara> kAsteriscos{
    {45, 26, "******"}, {45, 60, "******"}, {45, 90, "******"}, {45, 120, "******"}, {45, 148, "******"},
    {47, 26, "******"}, {47, 60, "******"}, {47, 90, "******"}, {47, 120, "******"}, {47, 148, "******"},
    {50, 9, "****************"}, {50, 94, "**"}, {50, 103, "********"}, {50, 138, "********"},
    {52, 9, "****************"}, {52, 79, "****************"}, {52, 122, "***"}, {52, 138, "*********"},
    {54, 20, "***"}, {54, 34, "*****"}, {54, 130, "*******"}, {54, 152, "*******"},
};
// clang-format on

// The invoice number at the foot of every form, expanded.
void ImprimeNumeroRodape(const Corrida& c) {
    // Called from two places: the page break in ImprimeItens for a form being left, and Compoe for
    // the last form. The mask pads to six digits, so 42 prints as 000042.
    c.rd.ImpF(68, 107, text::FormatFloat(QStringLiteral("000000"), c.numero), 8);
}

// A parameter of the company's TARVO_VEN.PARAMETROS row, 0 without one.
struct Parametros {
    int tipoNota = 0;  // IMPRIME_TIPO_NOTA: 1 and 3 print "XX"
    int ipi = 0;       // IMPRIME_IPI_NOTA: 1 prints the excise tax columns
};

// Read once per invoice and passed on, so that items and totals choose their column set from the
// same value. A company without a row gets zeros: no "XX" and the columns without excise tax.
Parametros LeParametros(const Corrida& c) {
    db::Query q(Data_Base());
    q.SQL().Add(QStringLiteral(" SELECT /*%1*/ IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM TARVO_VEN.PARAMETROS ").arg(kPrograma));
    q.SQL().Add(QStringLiteral("  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    q.Open();
    if (q.IsEmpty()) return {};
    return {q.FieldByName(QStringLiteral("IMPRIME_TIPO_NOTA")).AsInteger(), q.FieldByName(QStringLiteral("IMPRIME_IPI_NOTA")).AsInteger()};
}

// Runs again for each continued form, so everything it prints has to come from c and the
// parameters, with the "@" values already stored by Compoe.
void ImprimeCabecalho(const Corrida& c, const Parametros& parametros) {
    if (parametros.tipoNota == 1 || parametros.tipoNota == 3) c.rd.Imp(8, 105, QStringLiteral("XX"));
    c.Imprime(kCabecalho);
}

// Cuts the description into at most four pieces of 53 characters; anything past character 212 is
// not printed. A text of 120 characters gives 53, 53 and 14; one of exactly 106 gives two pieces,
// with no empty third. An empty description gives an empty list, which callers have to allow for.
QStringList PedacosDescricao(const db::Query& item) {
    const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(item);
    QStringList pedacos;
    for (int i = 0; i < 4 && descricao.size() > i * kLarguraDescricao; ++i)
        pedacos << descricao.mid(i * kLarguraDescricao, kLarguraDescricao);
    return pedacos;
}

// The items from line 28; a form is checked after each item line, the last one
// included, so an invoice whose last line fills a continued form still gets a
// further form for its totals. The lines are counted beforehand, so a full form
// always breaks: no line ever runs past the item area into the totals.
void ImprimeItens(Corrida& c, const Parametros& parametros) {
    // Uses the same cutting as the printing pass, so both agree on the number of lines. An item
    // without a description still counts as one, because its columns print anyway: descriptions of
    // 40, 120 and 0 characters give 1 + 3 + 1 = 5.
    int linhas = 0;
    c.ParaCada(kItens, [&](const db::Query& item, int) { linhas += std::max<int>(1, int(PedacosDescricao(item).size())); });
    const U_Transporte::Regras regras{.limite = kItensPorPagina, .linhaAntes = 26, .colunaATransportar = 28,
                                      .colunaDeTransporte = 10, .soTotalPositivo = true, .esperaTotal = true,
                                      .quebraNaUltima = false};
    U_Transporte::Paginas p(c.rd, regras, linhas, c.linha);
    // The asterisks and the foot number belong to the form being left, so they have to be printed
    // before NovaPagina; the header belongs to the new form and comes after it.
    p.continua = [&] {
        U_Transporte::PreencheQuadros(c.rd, kAsteriscos);
        ImprimeNumeroRodape(c);
        c.rd.NovaPagina();
        ImprimeCabecalho(c, parametros);
    };
    // The check comes before the move to the next line, so a full form is closed first and the
    // following text lands on the new one.
    const auto verifica = [&p] {
        if (p.Cheia()) p.Quebra();
        p.ProximaLinha();
    };
    c.linha = 28;
    // Any value other than 1 selects the columns without excise tax; ImprimeTotais makes the same
    // choice, which keeps the two areas of the form consistent.
    const Tabela& colunas = kItem[parametros.ipi == 1 ? 1 : 0];
    c.ParaCada(kItens, [&](const db::Query& item, int) {
        ++p.contagem;
        U_Posicoes::Imprime(c.rd, colunas, {&item, &c.valores}, c.linha);
        // Added before the description is continued, so if the form breaks in the middle of an
        // item, the running total already includes that item's whole value.
        p.total += item.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        const QStringList pedacos = PedacosDescricao(item);
        for (qsizetype i = 0; i < pedacos.size(); ++i) {
            // The first piece shares the line with the item's columns. Each further piece is
            // counted, then checked, then printed, so when that check breaks the form the piece
            // appears on the new form without its columns.
            if (i > 0) {
                ++p.contagem;
                verifica();
            }
            c.rd.Imp(c.linha, 15, pedacos[i]);
        }
        verifica();
    });
}

// Runs once, after the items, and so prints on the last form. Line breaks are joined first,
// because the text is cut by length alone.
void ImprimeObservacaoCorpo(Corrida& c) {
    const QString texto = U_TARVO::JuntaLinhas(c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString());
    c.linha = 41;
    if (texto.isEmpty()) return;
    if (texto.size() <= 120) {
        c.rd.Imp(41, 9, texto);
        return;
    }
    // A text of 200 characters prints 150 on row 41 and 50 on row 42. The second row takes at most
    // 300 characters, so anything past character 450 is dropped.
    c.rd.Imp(41, 9, texto.left(150));
    if (texto.size() > 150) c.rd.Imp(42, 9, texto.mid(150, 300));
}

void ImprimeTotais(Corrida& c, const Parametros& parametros) {
    // Under tax substitution the own ICMS prints as zero, except for a company of
    // the "SOAP" branch.
    const bool zera = c.Campo(QStringLiteral("BASE_ICMS_SUBSTITUICAO")).AsFloat() > 0 &&
                      U_TARVO::RamoAtividadeEmpresa(c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat()) != u"SOAP";
    // The chosen amounts are stored under "@BASE_ICMS" and "@IMPOSTO_ICMS", the names used in
    // kTotais, while the invoice's own fields stay unchanged. This has to happen before the table
    // is printed. With a substitution base of 500 and an own base of 1000, a company outside the
    // "SOAP" branch prints 0 for the own base and its tax.
    for (const char* campo : {"BASE_ICMS", "IMPOSTO_ICMS"})
        c.valores[u'@' + QString::fromLatin1(campo)] = zera ? db::Value(0.0) : c.Campo(QString::fromLatin1(campo));
    c.Imprime(kTotais[parametros.ipi == 1 ? 1 : 0]);
    c.Imprime(kTransportador);
}

QString Valor(double valor) { return Rotinas::PreencheEsquerda(text::FormatFloat(QStringLiteral("#,###,##0.00"), valor), 12); }

// The freight service with the ICMS withheld on it, for a company whose
// parameters ask for it; otherwise the invoice's ICMS lines by nature.
void ImprimeFreteOuIcms(Corrida& c) {
    db::Query parametros(Data_Base());
    parametros.SQL().Add(QStringLiteral(" select /*%1*/ percentual_base, imprime_frete_nota from tarvo_ven.parametros ").arg(kPrograma));
    parametros.SQL().Add(QStringLiteral("  where codigo_empresa = :codigo_empresa "));
    parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    parametros.Open();
    // Without a parameter row both values are 0, which leads to the ICMS lines by nature.
    const double percentual = parametros.IsEmpty() ? 0 : parametros.FieldByName(QStringLiteral("percentual_base")).AsFloat();
    const int imprimeFrete = parametros.IsEmpty() ? 0 : parametros.FieldByName(QStringLiteral("imprime_frete_nota")).AsInteger();
    // Both conditions are needed: a percentage alone, or the flag with a percentage of 0, still
    // prints the ICMS lines.
    if (percentual > 0 && imprimeFrete == 1) {
        const double frete = c.Campo(QStringLiteral("FRETE")).AsFloat();
        // The percentage reduces the freight to the taxable base, and the rate applies to that
        // base. Freight 1000 with 80 percent gives a base of 800; at a rate of 12 the tax withheld
        // is 96.
        const double base = frete * percentual / 100;
        c.rd.Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        c.rd.Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + Valor(frete));
        c.rd.Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + Valor(base));
        c.rd.Imp(60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") +
                             Valor(c.Campo(QStringLiteral("ALIQUOTA_FRETE")).AsFloat() * base / 100));
        c.rd.Imp(61, 10, QStringLiteral("RESPONSAVEL PELO ICMS - ") + sys::Settings::Text(QStringLiteral("Selvono/ResponsavelIcms")));
        return;
    }
    c.rd.Imp(57, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    // One row per nature, its columns placed to match the heading on row 57. The padding widths
    // fit the gaps between the start columns, for example 12 characters from column 19 end at 30,
    // before the remark at 32.
    c.ParaCada(Tributacao(), [&](const db::Query& t, int indice) {
        const int linha = 58 + indice;
        const auto valor = [&](const char* campo) { return t.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
        c.rd.Imp(linha, 10, Rotinas::PreencheEsquerda(t.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7));
        c.rd.Imp(linha, 19, Valor(valor("BASE_CALCULO")));
        c.rd.Imp(linha, 32, Rotinas::PreencheDireita(t.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
        c.rd.Imp(linha, 57, Valor(valor("IMPOSTO_DEBITADO")));
        c.rd.Imp(linha, 74, text::FormatFloat(QStringLiteral("##0.00"), valor("ALIQUOTA")));
    });
}

void ImprimeObservacoesAdicionais(Corrida& c) {
    // Set before the early returns, because the texts that follow continue from c.linha: without
    // additional remarks the next one prints on row 62.
    c.linha = 61;
    const db::Value adicionais = c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS"));
    if (adicionais.IsNull()) return;
    const QString texto = U_TARVO::JuntaLinhas(adicionais.AsString());
    if (texto.isEmpty()) return;
    c.rd.Imp(61, 1, texto.left(80));
    // Prints up to four rows of 80 characters, 61 to 64, and drops the rest. c.linha moves only
    // for rows really printed: 200 characters end on row 63. Even with four rows, the ICMS sum on
    // 65 and the return request on 66 stay above the foot number on row 68.
    for (int i = 1; i < 4 && texto.size() > i * 80; ++i) c.rd.Imp(++c.linha, 1, texto.mid(i * 80, 80));
}

// The ICMS sum of an invoice of company 6 whose debited ICMS is above 0.
void ImprimeSomaIcms(Corrida& c) {
    // A SUM without GROUP BY yields one row even when nothing matches, so the outer WHERE is what
    // leaves the result empty for other companies and for a null or zero tax. The tax serves only
    // as this condition; the line printed shows the base.
    db::Query soma(Data_Base());
    soma.SQL().Assign({
        QStringLiteral("SELECT *"),
        QStringLiteral("  FROM(SELECT SUM(base_calculo) base_calculo,"),
        QStringLiteral("              SUM(t.imposto_debitado) imposto_debitado"),
        QStringLiteral("         FROM tarvo_mat.nota_saida n,"),
        QStringLiteral("              tarvo_fis.tributacao_saida t"),
        QStringLiteral("        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida"),
        QStringLiteral("          AND t.codigo_tipo_imposto   = 1"),
        QStringLiteral("          AND n.codigo_empresa        = 6"),
        QStringLiteral("          AND n.sequencial_nota_saida = :sequencial_nota_saida"),
        QStringLiteral(")WHERE imposto_debitado > 0"),
    });
    soma.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    soma.Open();
    if (soma.IsEmpty()) return;
    // The line advances only when the sum is printed, so the return request leaves no gap when
    // there is none.
    c.rd.Imp(++c.linha, 10,
             QStringLiteral("BASE ICMS(R$ ") +
                 text::FormatFloat(QStringLiteral("##,###,##0.00"), soma.FieldByName(QStringLiteral("base_calculo")).AsFloat()) + u')');
}

void Compoe(Corrida& c) {
    const Parametros parametros = LeParametros(c);
    const QString tipo = c.Campo(QStringLiteral("TIPO_PESSOA")).AsString();
    const QString cgc = c.Campo(QStringLiteral("CGC_CLIENTE")).AsString();
    // Type "J" gets the CNPJ mask and any other type, an empty one included, the CPF mask. Both
    // "@" values have to be stored before ImprimeCabecalho, whose table names them.
    c.valores[QStringLiteral("@CNPJ_SELVONO")] = tipo == u"J" ? U_Layouts::MascaraCnpj(cgc) : U_Layouts::MascaraCpf(cgc);
    // "ISENTO" is for a person of type "F" without a rural property. A type "F" customer with one,
    // like customers of other types, prints the registration from the invoice's data.
    c.valores[QStringLiteral("@INSCRICAO_SELVONO")] =
        tipo == u"F" && c.Campo(QStringLiteral("ID_PROPRIEDADE_RURAL")).IsNull() ? db::Value(QStringLiteral("ISENTO"))
                                                                                 : c.Campo(QStringLiteral("INSCRICAO_CLIENTE"));
    // The order matters: the items may change forms, so whatever belongs on the last form comes
    // after them, and the remarks set the row from which the ICMS sum and the return request
    // continue.
    ImprimeCabecalho(c, parametros);
    ImprimeItens(c, parametros);
    ImprimeObservacaoCorpo(c);
    ImprimeTotais(c, parametros);
    ImprimeFreteOuIcms(c);
    ImprimeObservacoesAdicionais(c);
    ImprimeSomaIcms(c);
    c.rd.Imp(++c.linha, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    ImprimeNumeroRodape(c);
    // Company 60 also gets its order number, one row below the invoice number and on the last form
    // only.
    if (c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat() == 60)
        c.rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + c.Campo(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString());
}

}  // namespace

void impressao_nota_avulsa_selvono(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Static, so the header query and the settings are built once, on the first call, and reused
    // by later runs. Nothing that varies from run to run may be put in here; such values reach
    // Compoe through the Corrida.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {.linhas = 0, .colunas = 0, .lpp = std::nullopt, .fonte = {}, .preview = U_Impressao_Nota_Avulsa::Pagina::Chave::Liga},
        .programa = kPrograma,
        .dialogoImpressao = true,
        .cabecalhoAntesDaPagina = false,
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .numera = true,
        .sqlCabecalho = U_Cabecalho_Avulsa::Cabecalho(kPrograma),
        .marca = {.programa = kPrograma, .numero = true},
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Selvono
