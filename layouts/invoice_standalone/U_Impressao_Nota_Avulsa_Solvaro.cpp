/*
 * Prints one stand-alone invoice by handing the shared Executa run a layout with this form's
 * header query and the Compoe callback. Compoe prints the header, lets Grade place the items and
 * observation pieces and break to further forms when the grid fills, then completes the last form
 * with notes, totals, taxes and footer. The tables fix lines and columns, while Corrida carries
 * the printer, the computed values and the current line. That line is shared: the additional notes
 * start where the tax block leaves it, so the steps must keep their order.
 */
#include "U_Impressao_Nota_Avulsa_Solvaro.h"

#include <algorithm>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Layouts.h"
#include "U_Posicoes.h"
#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Solvaro {

namespace {

using U_Impressao_Nota_Avulsa::Consulta;
using U_Impressao_Nota_Avulsa::Corrida;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

const QString kPrograma = QStringLiteral("PRG#7593");
constexpr const char* kValor = "###,###,##0.00";
constexpr int kGrade = 17;  // grid lines of a form

// The family's header without the departure time, the issuing company and the
// substitution tax, with the person type of the carrier's entity.
QStringList Cabecalho() {
    // Edits the shared statement line by line and relies on its exact text, blanks included. The
    // company's columns, table and join have to go together, since any one left behind would name
    // an alias that no longer exists. The carrier's entity takes over the table line and the join
    // line, and its outer join keeps an invoice whose carrier has no entity.
    QStringList sql;
    for (const QString& linha : U_Impressao_Nota_Avulsa::Cabecalho({.programa = kPrograma})) {
        if (linha.contains(u"HORA_SAIDA") || linha.startsWith(u" E.") || linha.contains(u"ICMS_SUBSTITUICAO")) continue;
        if (linha == u" TARVO_FIS.EMPRESA E")
            sql << QStringLiteral("       TARVO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA                                              ");
        else if (linha == u" AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA")
            sql << QStringLiteral("   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)                    ");
        else sql << linha;
        if (linha.contains(u" RAMO_ATIVIDADE,"))
            sql << QStringLiteral("       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,    ");
    }
    return sql;
}

// One note row of the body observation: the piece from `inicio`, present only
// when the observation reaches it.
QStringList LinhaDeObservacao(int inicio) {
    // UNION ALL pairs columns by position and takes their names from the first select, so these 17
    // must keep the number and order of the item select. That is why the text is read back as
    // OBSERVACAO_CORPO despite the alias used here.
    QStringList sql{
        QStringLiteral("UNION ALL "),
        QStringLiteral(" SELECT"),
        QStringLiteral("      NULL CODIGO_PRODUTO, "),
        QStringLiteral("      NULL DESCRICAO,      "),
        QStringLiteral("      0 QUANTIDADE,        "),
        QStringLiteral("      NULL PESO,           "),
        QStringLiteral("      0 VALOR_UNITARIO,    "),
        QStringLiteral("      0 VALOR_TOTAL,       "),
        QStringLiteral("      0 INSS,              "),
        QStringLiteral("      0 IRRF,              "),
        QStringLiteral("      0 IPI,               "),
        QStringLiteral("      0 IPI_VALOR,         "),
        QStringLiteral("      0 ICMS,              "),
        QStringLiteral("      NULL CODIGO_SITUACAO_TRIBUTARIA,  "),
        QStringLiteral("      NULL CODIGO_UNIDADE_MEDIDA,       "),
        QStringLiteral("      NULL Codigo_Classificacao,        "),
        QStringLiteral("      NULL Classificacao_Fiscal,        "),
        QStringLiteral("      SUBSTR(NOTA_SAIDA.OBSERVACOES_CORPO,%1,130) OBSERVACOES_CORPO, ").arg(inicio),
        QStringLiteral("      NULL SEQUENCIAL_ITEM_NOTA_SERVICO "),
        QStringLiteral(" FROM TARVO_MAT.NOTA_SAIDA              "),
        QStringLiteral("WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA "),
        QStringLiteral("  AND NOTA_SAIDA.OBSERVACOES_CORPO IS NOT NULL     "),
    };
    // For inicio 131 the length must exceed 130, so a text of exactly 130 characters gives one row
    // and one of 131 gives two.
    if (inicio > 1) sql << QStringLiteral("  AND LENGTH(NOTA_SAIDA.OBSERVACOES_CORPO) > %1   ").arg(inicio - 1);
    return sql;
}

// The items in their order and after them (nulls sort last) up to three pieces
// of 130 characters of the body observation, in OBSERVACAO_CORPO.
const Consulta& ItensENotas() {
    // Built on the first call and used by both passes of ImprimeGrade. An item of unit '0' comes
    // back with quantity 0 and unit price 0; one with a null unit keeps its quantity but also gets
    // unit price 0, as a comparison with null is not true. The outer joins keep items whose
    // product or classification is not found.
    static const Consulta consulta = [] {
        QStringList sql{
            QStringLiteral(" SELECT TMP.* "),
            QStringLiteral("   FROM ( "),
            QStringLiteral(" SELECT   "),
            QStringLiteral("      NS.CODIGO_PRODUTO,   "),
            QStringLiteral("      NS.DESCRICAO,"),
            QStringLiteral("      DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
            QStringLiteral("      NS.PESO,"),
            QStringLiteral("      (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
            QStringLiteral("      NS.VALOR_TOTAL,"),
            QStringLiteral("      NS.INSS,"),
            QStringLiteral("      NS.IRRF,"),
            QStringLiteral("      NS.IPI,"),
            QStringLiteral("      NS.IPI_VALOR,"),
            QStringLiteral("      NS.ICMS,"),
            QStringLiteral("      NS.CODIGO_SITUACAO_TRIBUTARIA,   "),
            QStringLiteral("      NS.CODIGO_UNIDADE_MEDIDA,        "),
            QStringLiteral("      CF.Codigo_Classificacao Codigo_Classificacao,"),
            QStringLiteral("      P.Classificacao_Fiscal,          "),
            QStringLiteral("      NULL OBSERVACAO_CORPO,           "),
            QStringLiteral("      NS.SEQUENCIAL_ITEM_NOTA_SERVICO  "),
            QStringLiteral(" FROM TARVO_MAT.ITEM_NOTA_SERVICO NS,  "),
            QStringLiteral("      TARVO_VEN.PRODUTO P,"),
            QStringLiteral("      TARVO_FIS.CLASSIFICACAO_FISCAL CF"),
            QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA                 "),
            QStringLiteral("  AND  P.Codigo_Produto (+)         = NS.Codigo_Produto         "),
            QStringLiteral("  AND CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal"),
        };
        // The starts lie 130 apart to match the SUBSTR length: 1 to 130, 131 to 260, 261 to 390.
        // Text past 390 is not fetched.
        for (int inicio : {1, 131, 261}) sql << LinhaDeObservacao(inicio);
        sql << QStringLiteral(" ) TMP ") << QStringLiteral("ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO   ");
        return Consulta{sql, "SEQ_NOTA"};
    }();
    return consulta;
}

// clang-format off
// campo                           linha col larg mascara corte fonte prefixo
const Tabela kCabecalho{
    {"",                              3, 103, 0, "",       0, 32, "XX"},
    {"@NUMERO",                       3, 144, 0, "000000", 0, 32},
    {"DESCRICAO_NATUREZA_OPERACAO",   8,   1, 0, "",      40},
    {"@NATUREZA",                     8,  56},
    {"NOME_CLIENTE",                 11,   1},
    {"@CNPJ",                        11, 104},
    {"DATA_EMISSAO",                 11, 146},
    {"ENDERECO_CLIENTE",             13,   1},
    {"BAIRRO_CLIENTE",               13,  80},
    {"CEP_CLIENTE",                  13, 124},
    {"DATA_SAIDA",                   13, 146},
    {"CIDADE_CLIENTE",               15,   1},
    {"FONE_CLIENTE",                 15,  66},
    {"UF_CLIENTE",                   15,  97},
    {"@INSCRICAO",                   15, 106},
};

// Line 0: the item's line. The quantity and weight of an item in "KG" and of one
// in another unit go to the tables after this one.
const Tabela kItem{
    {"CODIGO_PRODUTO",               0,   2, 7},
    {"Codigo_Classificacao",         0,  70, 0, "",                  4},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  77},
    {"CODIGO_UNIDADE_MEDIDA",        0,  85, 0, "",                  3},
    {"VALOR_UNITARIO",               0, 106, 10, "###,###,##0.0000"},
    {"VALOR_TOTAL",                  0, 126, 10, kValor},
    {"ICMS",                         0, 140, 0, "#0.0"},
    {"IPI",                          0, 146, 0, "#0.0"},
    {"IPI_VALOR",                    0, 150, 8, kValor},
};
const Tabela kItemQuilo{
    {"QUANTIDADE",                   0,  58, 7, "00#.###"},
    {"PESO",                         0,  91, 12, "#,###,###.000"},
};
// The quantity goes into the area where the KG table puts the weight, so Item must print one table
// or the other, and the weight is left out. The NaoZero condition concerns items of unit '0',
// whose quantity the query turns into 0.
const Tabela kItemOutraUnidade{
    {"QUANTIDADE",                   0,  94, 7, "00#.###", 0, 0, "", Quando::NaoZero},
};

// Printed by Compoe after the grid, so the amounts land on the last form. Rows without a field
// name print just their fixed text.
const Tabela kTotais{
    {"BASE_ICMS",                   42,  12, 0, kValor},
    {"IMPOSTO_ICMS",                42,  44, 0, kValor},
    {"",                            42,  80, 0, "",        0, 0, "0,00"},
    {"",                            42, 110, 0, "",        0, 0, "0,00"},
    {"TOTAL_PRODUTOS",              42, 138, 0, kValor},
    {"FRETE",                       44,  12, 0, kValor},
    {"",                            44,  44, 0, "",        0, 0, "0,00"},
    {"DESPESAS_ACESSORIAS",         44,  80, 0, kValor},
    {"VALOR_TOTAL_IPI",             44, 110, 0, kValor},
    {"VALOR_TOTAL",                 44, 138, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   1},
    {"TIPO_FRETE",                  47,  94},
    {"PLACA_VEICULO",               47, 102, 0, "",        0, 32},
    {"@CNPJ_TRANSPORTADORA",        47, 128},
    {"ENDERECO_TRANSPORTADORA",     49,   1},
    {"CIDADE_TRANSPORTADORA",       49,  82},
    {"UF_TRANSPORTADORA",           49, 120},
    {"INSCRICAO_ESTADUAL_TRANSP",   49, 128},
    {"QUANTIDADE_VOLUMES",          51,   5},
    {"ESPECIE_VOLUMES",             51,  20},
    {"PESO_BRUTO",                  51, 116, 0, "###.000"},
    {"PESO_LIQUIDO",                51, 142, 0, "###.000"},
};

const Tabela kRodape{
    {"NOME_CLIENTE",                63,  40, 0, "",       60},
    {"VALOR_TOTAL",                 63, 105, 0, kValor,    0, 0, "Valor Total: "},
    {"@NUMERO",                     63, 144, 0, "000000",  0, 8},
};

// One entry for each of the 22 boxes of kTotais, so a box moved there has to be moved here too.
const std::vector<U_Transporte::Mascara> kAsteriscos{
    {42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"}, {42, 138, "******"},
    {44, 12, "******"}, {44, 44, "******"}, {44, 80, "******"}, {44, 110, "******"}, {44, 138, "******"},
    {47, 2, "****************"}, {47, 94, "**"}, {47, 102, "********"}, {47, 128, "********"},
    {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
    {51, 5, "***"}, {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"},
};
// clang-format on

bool EhObservacao(const db::Query& linha) {
    // The second test matters because an item may lack a product code as well. With both fields
    // null, the row becomes an empty grid line in Grade::Linha.
    return linha.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() &&
           !linha.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull();
}

QStringList PedacosDescricao(const db::Query& item) {
    const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(item);
    QStringList pedacos;
    // A description of 90 characters gives pieces of 40, 40 and 10, and anything past 200 is cut
    // off. An empty one gives no pieces, which LinhasDaGrade raises to one line.
    for (int i = 0; i < 5 && descricao.size() > i * 40; ++i) pedacos << descricao.mid(i * 40, 40);
    return pedacos;
}

// The grid lines a row takes: an item one per piece of its description, a piece
// of the observation one per carriage return besides its own row.
int LinhasDaGrade(const db::Query& linha) {
    // A text with one carriage return between two words counts as two lines. This must stay in
    // step with how Grade::Item and Grade::Observacao use up lines.
    if (EhObservacao(linha)) return 1 + int(linha.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).AsString().count(u'\r'));
    return std::max<int>(1, int(PedacosDescricao(linha).size()));
}

// The grid of one invoice. Its lines are counted beforehand, so a full form
// breaks before any further grid line, however many forms the query's rows alone
// would have needed: no line ever runs below the grid into the notes and totals.
class Grade {
public:
    // The callback captures this, so a Grade has to stay where it was built: a copy would still
    // call back into the first object.
    Grade(Corrida& c, int linhas) : c_(c), p_(c.rd, Regras(), linhas, c.linha) {
        p_.continua = [this] { Continua(); };
    }

    void Linha(const db::Query& linha) {
        Avanca();
        if (EhObservacao(linha)) Observacao(linha.FieldByName(QStringLiteral("OBSERVACAO_CORPO")).AsString());
        else if (linha.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) ++p_.contagem;  // an empty grid line
        else Item(linha);
    }

private:
    static U_Transporte::Regras Regras() {
        // linhaAntes is the line above the grid, because Avanca steps down before anything is
        // printed. The 17 lines thus run from 19 to 35, clear of the ICMS notes that start at 37.
        return {.limite = kGrade, .linhaAntes = 18, .colunaATransportar = 28, .colunaDeTransporte = 10,
                .soTotalPositivo = true, .esperaTotal = true, .quebraNaUltima = false};
    }

    void Avanca() {
        if (p_.Cheia()) p_.Quebra();
        p_.ProximaLinha();
    }

    // A form the invoice goes on from: its boxes starred, its footer, and the next
    // form's header.
    void Continua() {
        // The stars and the footer belong to the form being left, so they must go out before
        // NovaPagina.
        U_Transporte::PreencheQuadros(c_.rd, kAsteriscos);
        c_.Imprime(kRodape);
        c_.rd.NovaPagina();
        c_.Imprime(kCabecalho);
    }

    // A description line beyond the first is counted on the form it follows, and
    // goes to the next form when that one is full.
    void Item(const db::Query& item) {
        ++p_.contagem;
        const U_Posicoes::Fonte fonte{&item, &c_.valores};
        U_Posicoes::Imprime(c_.rd, kItem, fonte, p_.linha);
        const bool quilo = item.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == u"KG";
        U_Posicoes::Imprime(c_.rd, quilo ? kItemQuilo : kItemOutraUnidade, fonte, p_.linha);
        // Added before the rest of the description, because a later piece may break the form. The
        // value is already printed on the form being left, so the total carried from it has to
        // include this item.
        p_.total += item.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        const QStringList pedacos = PedacosDescricao(item);
        for (qsizetype i = 0; i < pedacos.size(); ++i) {
            if (i > 0) {
                ++p_.contagem;
                Avanca();
            }
            c_.rd.Imp(p_.linha, 14, pedacos[i]);
        }
    }

    // A piece of the body observation, one grid line per carriage return, line
    // feeds dropped. Its last text takes a grid line like any other, so a full
    // form breaks before it too.
    void Observacao(const QString& peca) {
        --p_.linha;  // the row's own advance is the first line's
        QString texto;
        // An empty text still takes its line, so two returns in a row leave a blank one: a word,
        // two returns and another word use three lines, as LinhasDaGrade counts them.
        const auto coloca = [&] {
            Avanca();
            ++p_.contagem;
            if (!texto.isEmpty()) c_.rd.Imp(p_.linha, 1, texto);
            texto.clear();
        };
        for (QChar ch : peca) {
            if (ch == u'\r') coloca();
            else if (ch != u'\n') texto += ch;
        }
        // Text after the last return has nothing else to place it. As each piece starts with an
        // empty text, an observation line that crosses character 130 goes on in a new grid line.
        if (!texto.isEmpty()) coloca();
    }

    Corrida& c_;
    U_Transporte::Paginas p_;
};

void ImprimeGrade(Corrida& c) {
    // The same query runs twice, first to sum the grid lines and then to print them, because the
    // paging inside Grade takes the sum in its constructor.
    int linhas = 0;
    c.ParaCada(ItensENotas(), [&](const db::Query& linha, int) { linhas += LinhasDaGrade(linha); });
    Grade grade(c, linhas);
    c.ParaCada(ItensENotas(), [&](const db::Query& linha, int) { grade.Linha(linha); });
}

void ImprimeObservacoesIcms(Corrida& c) {
    // The line runs on from note to note, so a second note starts right under the last piece of
    // the first.
    c.linha = 37;
    c.ParaCada(U_Impressao_Nota_Avulsa::kObservacoesIcms, [&](const db::Query& nota, int) {
        for (const QString& pedaco : U_Impressao_Nota_Avulsa::Pedacos(nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 152, 3))
            c.rd.Imp(c.linha++, 1, pedaco);
    });
}

void ImprimeTributacao(Corrida& c) {
    c.linha = 54;
    c.ParaCada(U_Impressao_Nota_Avulsa::kTributacao, [&](const db::Query& t, int indice) {
        if (indice == 0) c.rd.Imp(54, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        ++c.linha;
        const auto valor = [&](const char* campo, const char* mascara) {
            return text::FormatFloat(QString::fromLatin1(mascara), t.FieldByName(QString::fromLatin1(campo)).AsFloat());
        };
        // The padded widths keep the columns apart: the code fills 2 to 8, the base 11 to 22, the
        // text 24 to 45 and the tax 49 to 60, ahead of the rate at 66.
        c.rd.Imp(c.linha, 2, Rotinas::PreencheEsquerda(t.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7));
        c.rd.Imp(c.linha, 11, Rotinas::PreencheEsquerda(valor("BASE_CALCULO", "#,###,##0.00"), 12));
        c.rd.Imp(c.linha, 24, Rotinas::PreencheDireita(t.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
        c.rd.Imp(c.linha, 49, Rotinas::PreencheEsquerda(valor("IMPOSTO_DEBITADO", "#,###,##0.00"), 12));
        c.rd.Imp(c.linha, 66, valor("ALIQUOTA", "##0.00"));
    });
    if (c.linha != 54) ++c.linha;
}

// Up to five lines of 79 characters from the current line; the fifth only while
// the line is above the classifications.
void ImprimeObservacoesAdicionais(Corrida& c) {
    const db::Value adicionais = c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS"));
    if (adicionais.IsNull()) return;
    const QString texto = U_TARVO::JuntaLinhas(Rotinas::RetiraCaracteresEspeciais(adicionais.AsString()));
    if (texto.size() <= 78) {
        c.rd.Imp(c.linha, 1, texto);
        return;
    }
    c.rd.Imp(c.linha, 1, texto.left(79));
    // A text of 200 characters gives pieces of 79, 79 and 42. One of exactly 79 gets past the
    // short case above but prints no second line.
    for (int i = 1; i < 5 && texto.size() > i * 79; ++i) {
        if (i == 4 && c.linha >= 59) break;
        c.rd.Imp(++c.linha, 1, texto.mid(i * 79, 79));
    }
}

void ImprimeClassificacoes(Corrida& c) {
    c.ParaCada(U_Impressao_Nota_Avulsa::kClassificacoes, [&](const db::Query& cf, int indice) {
        if (indice >= 8) return;
        static constexpr int kColunas[] = {1, 18, 34, 50};
        c.rd.Imp(59 + indice / 4, kColunas[indice % 4],
                 cf.FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + u'-' +
                     cf.FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString());
    });
}

void Compoe(Corrida& c) {
    // Must be set before kTotais is printed, which looks it up by this key. It reads
    // TIPO_PESSOA_TRANSP, the column that Cabecalho adds to the header statement.
    c.valores[QStringLiteral("@CNPJ_TRANSPORTADORA")] = U_Layouts::CnpjTransportadora(
        c.Campo(QStringLiteral("TIPO_PESSOA_TRANSP")).AsString(), c.Campo(QStringLiteral("CGC_TRANSPORTADORA")).AsString());
    c.Imprime(kCabecalho);
    ImprimeGrade(c);
    ImprimeObservacoesIcms(c);
    c.Imprime(kTotais);
    ImprimeTributacao(c);
    ImprimeObservacoesAdicionais(c);
    ImprimeClassificacoes(c);
    c.Imprime(kRodape);
}

}  // namespace

void impressao_nota_avulsa_solvaro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Being static, it is built on the first call, with the header statement edited once, and
    // reused by later runs. It may therefore hold nothing that differs between invoices.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {66, 160, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp},
        .programa = kPrograma,
        .dialogoImpressao = true,
        .sqlCabecalho = Cabecalho(),
        .marca = {.programa = kPrograma},
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Solvaro
