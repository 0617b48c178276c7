/*
 * Composes an invoice from tables of fixed positions and a few blocks placed as they are printed.
 * The entry function gives Executa the page, the layouts of two companies and Compoe, which prints
 * from the header down to the stub. A Corrida passes through all the steps and carries the fields,
 * the computed values, the printer and the current line. Two steps depend on earlier ones: the
 * receivables need the line left by Extenso, and the totals need the @FRETE value.
 */
#include "U_Impressao_Nota_Avulsa_Cumbrel.h"

#include "U_Formulario_Avulsa_Cumbrel.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Monsaro.h"
#include "framework/Rotinas.h"
#include "framework/U_ClausulaPesquisa.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/TExtenso.h"

namespace U_Impressao_Nota_Avulsa_Cumbrel {

namespace {

using namespace U_Formulario_Avulsa_Cumbrel;

// campo                        linha col larg mascara   corte fonte prefixo
const Tabela kCabecalho{
    {"@NUMERO",                      4,  98, 0, "000000",   0, 32},
    {"",                             6,  98, 0, "",         0,  0, "XX"},
    {"DESCRICAO_NATUREZA_OPERACAO", 12,   1, 0, "",        40},
    {"@NATUREZA",                   12,  52},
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
};

//                  abaixo numero vencimento valor
const std::vector<Titulo> kTitulos{{0, 101, 123, 145}, {1, 101, 123, 145}, {2, 101, 123, 145},
                                   {3, 101, 123, 145}, {4, 101, 123, 145}};

// An observation piece of 150 from column 11 reaches column 160, the page width given to Executa,
// so neither number can grow alone.
const Corpo kCorpo{
    .linhaAntes = 32,
    .item = {
        {"CODIGO_PRODUTO",               0,   1,  7},
        {"QUANTIDADE",                   0,  60,  7, "00#.###"},
        {"Codigo_Classificacao",         0,  70,  0, "",         4},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  76},
        {"CODIGO_UNIDADE_MEDIDA",        0,  84,  0, "",         3},
        {"PESO",                         0,  97,  6, "#####.00"},
        {"VALOR_UNITARIO",               0, 113, 10, "###,###,##0.0000"},
        {"VALOR_TOTAL",                  0, 135, 10, kValor},
        {"ICMS",                         0, 149,  0, "#0.0"},
        {"IPI",                          0, 155,  0, "#0.0"},
    },
    .colunaDescricao = 11,
    .pecaObservacao = 150,
    .colunaObservacao = 11,
    .pecaNota = 143,
    .colunasNota = {11, 11, 11},
};

// These lines are absolute: a body that starts from 32 has to stay above 56. The row without a
// field name carries its text, "0,00", in the prefix.
const Tabela kTotais{
    {"BASE_ICMS",                   56,  19, 0, kValor},
    {"IMPOSTO_ICMS",                56,  50, 0, kValor},
    {"BASE_ICMS_SUBSTITUICAO",      56,  85, 0, kValor},
    {"VALOR_ICMS_SUBSTITUICAO",     56, 115, 0, kValor},
    {"TOTAL_PRODUTOS",              56, 145, 0, kValor},
    {"@FRETE",                      59,  19, 0, kValor},
    {"",                            59,  50, 0, "",       0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",         59,  85, 0, kValor},
    {"VALOR_TOTAL_IPI",             59, 115, 0, kValor},
    {"VALOR_TOTAL",                 59, 145, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 63,   2},
    {"TIPO_FRETE",                  63,  95},
    {"PLACA_VEICULO",               63, 100, 0, "",       0, 32},
    {"CGC_TRANSPORTADORA",          63, 126},
    {"ENDERECO_TRANSPORTADORA",     65,   2},
    {"CIDADE_TRANSPORTADORA",       65,  90},
    {"UF_TRANSPORTADORA",           65, 120},
    {"INSCRICAO_ESTADUAL_TRANSP",   65, 126},
    {"QUANTIDADE_VOLUMES",          68,  11},
    {"ESPECIE_VOLUMES",             68,  20},
    {"PESO_BRUTO",                  68, 120, 0, "###.00"},
    {"PESO_LIQUIDO",                68, 146, 0, "###.00"},
};

const Tabela kCanhoto{
    {"NOME_CLIENTE",                86,  36, 0, "",      60,  0, "Cliente: "},
    {"VALOR_TOTAL",                 86, 104, 0, kValor,   0,  0, "Valor Total: "},
};

// The amount in words in pieces of 80 from line 25; the receivables start on the
// line of its last piece.
void Extenso(Corrida& c) {
    text::TExtenso extenso;
    extenso.SetValue(c.Campo(QStringLiteral("VALOR_TOTAL")).AsFloat());
    const QString palavras = U_ClausulaPesquisa::MaiusculasAZ(extenso.Text());
    // Set before the loop, so an empty text prints nothing and still leaves the receivables a
    // starting line, 25.
    c.linha = 25;
    // At most three pieces: 80 characters give one, 81 give two, and what lies beyond 240 is left
    // out.
    for (int i = 0; i < 3 && i * 80 < palavras.size(); ++i) {
        // Moves only between pieces, so the line stays on the last one. With 200 characters that
        // is 27, and the five receivables take 27 to 31, just above the 32 in kCorpo.
        if (i > 0) ++c.linha;
        c.rd.Imp(c.linha, 14, Rotinas::RetiraCaracteresEspeciais(palavras.mid(i * 80, 80)));
    }
}

void Compoe(Corrida& c) {
    // Must come before kTotais is printed. The test is on text and exact: type "2" shows the
    // invoice's freight, while a freight of 350.00 under type "1" prints as zero.
    c.valores[QStringLiteral("@FRETE")] =
        c.Campo(QStringLiteral("TIPO_FRETE")).AsString() == u"2" ? c.Campo(QStringLiteral("FRETE")) : db::Value(0.0);
    c.Imprime(kCabecalho);
    Extenso(c);
    ImprimeTitulos(c, kTitulos);
    ImprimeCorpo(c, kCorpo);
    c.Imprime(kTotais);
    if (c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat() != 15) {
        const QString produtor = U_Impressao_Nota_Avulsa::Produtor(c);
        if (!produtor.isEmpty()) c.rd.Imp(71, 2, produtor);
    }
    // The returned line is where the additional observations start. They sit at column 2 in pieces
    // of 70, so they end at column 71, left of the tax columns that begin at 81.
    const int linha = ImprimeTributacao(c, 72, {81, 90, 103, 128, 145});
    const QStringList adicionais =
        U_Impressao_Nota_Avulsa::Pedacos(c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString(), 70, 2);
    for (qsizetype i = 0; i < adicionais.size(); ++i) c.rd.Imp(linha + int(i), 2, adicionais[i]);
    ImprimeClassificacoes(c, 77, {84, 100, 116, 132});
    c.Imprime(kCanhoto);
}

}  // namespace

// Each pair in irmas couples a company number with a function of this same signature, so a sister
// layout can take the run with the same screen and printer.
void impressao_nota_avulsa_cumbrel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Impressao_Nota_Avulsa::Executa(
        tela, rd,
        {.pagina = {86, 160, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp},
         .irmas = {{4, U_Impressao_Nota_Avulsa_Cumbrel_Monsaro::impressao_nota_avulsa_cumbrel_monsaro},
                   {5, U_Impressao_Nota_Avulsa_Cumbrel_Calveno::impressao_nota_avulsa_cumbrel_calveno}},
         .compoe = Compoe});
}

}  // namespace U_Impressao_Nota_Avulsa_Cumbrel
