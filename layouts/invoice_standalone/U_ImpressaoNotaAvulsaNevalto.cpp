/*
 * Places one invoice on its page in a fixed order: the header cells, the instalments, then the
 * items, observations and freight sentence running on down the body, and last the totals. The body
 * routines share two counters in Corrida, the print line and the number of body lines used, so
 * each one starts where the one before it stopped. The shared run in U_Impressao_Nota_Avulsa reads
 * the header, gives the number and writes the mark around this.
 */
#include "U_ImpressaoNotaAvulsaNevalto.h"

#include "U_Formulario_Avulsa_Clostra.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_ImpressaoNotaAvulsaNevalto {

namespace {

using U_Impressao_Nota_Avulsa::Corrida;
using U_Posicoes::Tabela;

constexpr const char* kValor = "###,###,##0.00";
constexpr int kLimite = 13;  // body lines of the form

// The family's header without the departure time and the substitution tax.
QStringList Cabecalho() {
    QStringList sql = U_Impressao_Nota_Avulsa::Cabecalho();
    // Whole lines go, so each matched line must hold nothing but the column to drop. The select
    // list stays valid because its last column, VALOR_TOTAL_IPI, has no comma after it and is not
    // among those removed.
    sql.removeIf([](const QString& linha) { return linha.contains(u"HORA_SAIDA") || linha.contains(u"ICMS_SUBSTITUICAO"); });
    return sql;
}

// clang-format off
// campo                           linha col larg mascara            corte fonte prefixo
const Tabela kCabecalho{
    {"",                              4,  96, 0, "",                  0,  0, "XX"},
    {"@NUMERO",                       4, 128, 0, "000000",            0, 32},
    {"DESCRICAO_NATUREZA_OPERACAO",   9,   1, 0, "",                 40},
    {"@NATUREZA",                     9,  52},
    {"NOME_CLIENTE",                 12,   1},
    {"@CNPJ",                        12,  96},
    {"DATA_EMISSAO",                 12, 138},
    {"ENDERECO_CLIENTE",             14,   1},
    {"BAIRRO_CLIENTE",               14,  83},
    {"CEP_CLIENTE",                  14, 111},
    {"DATA_SAIDA",                   14, 138},
    {"CIDADE_CLIENTE",               16,   1},
    {"FONE_CLIENTE",                 16,  68},
    {"UF_CLIENTE",                   16,  89},
    {"@INSCRICAO",                   16,  96},
};

// Line 0: the item's line. The quantity is not printed; the weight is.
const Tabela kItem{
    {"CODIGO_PRODUTO",                0,   1,  5},
    {"DESCRICAO",                     0,   9},
    {"Codigo_Classificacao",          0,  76,  0, "",                 4},
    {"CODIGO_SITUACAO_TRIBUTARIA",    0,  84},
    {"CODIGO_UNIDADE_MEDIDA",         0,  93,  0, "",                 3},
    {"PESO",                          0,  97,  6, "#####.00"},
    {"VALOR_UNITARIO",                0, 108, 10, "###,###,##0.0000"},
    {"VALOR_TOTAL",                   0, 127, 10, kValor},
    {"ICMS",                          0, 145,  0, "#0.0"},
};

// The header statement of this form has no substitution-tax columns, so no row here may name one.
// Rows without a field print just their fixed text.
const Tabela kTotais{
    {"BASE_ICMS",                    41,  19, 0, kValor},
    {"IMPOSTO_ICMS",                 41,  50, 0, kValor},
    {"",                             41,  85, 0, "",                  0,  0, "0,00"},
    {"",                             41, 115, 0, "",                  0,  0, "0,00"},
    {"TOTAL_PRODUTOS",               41, 140, 0, kValor},
    {"@FRETE",                       43,  19, 0, kValor},
    {"",                             43,  50, 0, "",                  0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",          43,  85, 0, kValor},
    {"VALOR_TOTAL_IPI",              43, 115, 0, kValor},
    {"VALOR_TOTAL",                  43, 140, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA",  46,   2},
    {"TIPO_FRETE",                   46,  73},
    {"PLACA_VEICULO",                46,  79, 0, "",                  0, 32},
    {"CGC_TRANSPORTADORA",           46, 105},
    {"ENDERECO_TRANSPORTADORA",      48,   2},
    {"CIDADE_TRANSPORTADORA",        48,  70},
    {"UF_TRANSPORTADORA",            48,  97},
    {"INSCRICAO_ESTADUAL_TRANSP",    48, 105},
    {"QUANTIDADE_VOLUMES",           50,  11},
    {"ESPECIE_VOLUMES",              50,  20},
    {"PESO_BRUTO",                   50, 105, 0, "###.000"},
    {"PESO_LIQUIDO",                 50, 138, 0, "###.000"},
};
// clang-format on

// The instalments flow along line 18 from column 1, 10 blanks apart; one that
// would pass column 146 starts the next line. They have no line limit of their own.
void ImprimeTitulos(Corrida& c) {
    int linha = 18;
    int coluna = 1;
    c.ParaCada(U_Impressao_Nota_Avulsa::kTitulos, [&](const db::Query& titulo, int) {
        const QString texto = titulo.FieldByName(QStringLiteral("numero_titulo")).AsString() + QStringLiteral("  ") +
                              titulo.FieldByName(QStringLiteral("data_vencimento")).AsString() + QStringLiteral("  ") +
                              text::FormatFloat(QString::fromLatin1(kValor), titulo.FieldByName(QStringLiteral("valor")).AsFloat());
        // A text of 35 characters goes to columns 1, 46 and 91; the fourth would start at 136 and
        // reach 171, past 146, so it opens the next line at column 1.
        if (coluna + texto.size() > 146) {
            ++linha;
            coluna = 1;
        }
        c.rd.Imp(linha, coluna, texto);
        coluna += int(texto.size()) + 10;
    });
}

// The items from line 22, each its own unit, one counted body line each.
void ImprimeItens(Corrida& c) {
    const U_Impressao_Nota_Avulsa::Consulta itens{U_Formulario_Avulsa_Clostra::Itens(false), "SEQ_NOTA"};
    c.ParaCada(itens, [&](const db::Query& item, int) {
        // Moved on before printing: Compoe sets the line to 21, so the first item lands on 22, and
        // afterwards the line is that of the last item.
        ++c.linha;
        ++c.contadas;
        U_Posicoes::Imprime(c.rd, kItem, {&item, &c.valores}, c.linha);
    });
}

// The body observation (two pieces of 150) and the ICMS notes (three of 143 each)
// from the line below the items, a counted body line each.
void ImprimeObservacoes(Corrida& c) {
    const auto peca = [&](const QString& texto) {
        // Printed first and moved on afterwards, the reverse of the items, so the line is the next
        // free one whenever this routine ends.
        c.rd.Imp(c.linha++, 9, texto);
        ++c.contadas;
    };
    // Steps off the last item's line; without it the first observation would print over that item.
    ++c.linha;
    for (const QString& texto : U_Impressao_Nota_Avulsa::Pedacos(c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString(), 150, 2))
        peca(texto);
    c.ParaCada(U_Impressao_Nota_Avulsa::kObservacoesIcms, [&](const db::Query& nota, int) {
        for (const QString& texto : U_Impressao_Nota_Avulsa::Pedacos(nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 143, 3))
            peca(texto);
    });
}

// A blank line before the sentence while the body has room for it.
void ImprimeFrete(Corrida& c) {
    // The blank line is not counted, but the sentence is. With 11 lines used the next free line is
    // 33, so the blank moves the sentence to 34, the last of the 13 body lines from 22. With 12
    // used the free line is already 34 and no blank is added.
    if (c.contadas < 12) ++c.linha;
    const QString frete = U_Impressao_Nota_Avulsa::LinhaFreteCif(c);
    if (frete.isEmpty()) return;
    ++c.contadas;
    c.rd.Imp(c.linha, 11, frete);
}

void Compoe(Corrida& c) {
    c.Imprime(kCabecalho);
    ImprimeTitulos(c);
    c.linha = 21;
    ImprimeItens(c);
    ImprimeObservacoes(c);
    ImprimeFrete(c);
    // Checked after the freight sentence because that is the last to count a line. The mark is
    // written after Compoe returns, so an invoice stopped here is not marked.
    c.VerificaLimite(kLimite);
    // The freight box shows the amount for type "2" and zero otherwise; for type "1" the amount
    // appears in the sentence of the body instead. It must be set before the totals are printed,
    // which look it up by this name.
    c.valores[QStringLiteral("@FRETE")] =
        c.Campo(QStringLiteral("TIPO_FRETE")).AsString() == u"2" ? c.Campo(QStringLiteral("FRETE")) : db::Value(0.0);
    c.Imprime(kTotais);
}

}  // namespace

void ImpressaoNotaAvulsaNevalto(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Built once, on the first call, and shared by later runs. As it brings its own header
    // statement, the run uses that one and not the family's variant.
    static const U_Impressao_Nota_Avulsa::Layout layout{
        .pagina = {66, 160, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, U_Impressao_Nota_Avulsa::Pagina::Chave::Liga},
        .sqlCabecalho = Cabecalho(),
        .compoe = Compoe,
    };
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_ImpressaoNotaAvulsaNevalto
