/*
 * Prints a return invoice on a fixed text grid: constant tables say which field goes to which line
 * and column, and code works out the values that are not plain fields. The entry function gives
 * Executa a layout whose compoe routine is Compoe, which prints header, items with page breaks,
 * totals, referred invoices, tax observations and stub, in that order. Derived values travel
 * through corrida.valores under names starting with "@", so each one must be stored there before
 * the table that reads it is printed.
 */
#include "U_Impressao_Nota_Devolucao_Ferlanda.h"

#include "U_Formulario_Devolucao_Transporte.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Devolucao_Ferlanda {

namespace {

using namespace U_Impressao_Nota_Devolucao;
using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";
const char* const kMedida = "##,###.000";
constexpr int kPorPagina = 11;

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             6,  61, 0, "",                 0,   0, "XX"},
    {"NOTA_ENTRADA",                 6,  70, 0, "000000",           0,   8},
    {"DESCRICAO_NATUREZA_OPERACAO", 11,   2, 0, "",                40,  64},
    {"@NATUREZA",                   11,  28, 0, "",                 0, 128},
    {"RAZAO_SOCIAL_CLIENTE",        14,   2, 0, "",                94,  64},
    {"@CGC",                        14,  53},
    {"DATA_EMISSAO",                14,  73},
    {"ENDERECO_CLIENTE",            16,   2, 0, "",                77,  64},
    {"BAIRRO_CLIENTE",              16,  49, 0, "",                23,  64},
    {"CEP_CLIENTE",                 16,  62},
    {"DATA_ENTRADA",                16,  73},
    {"CIDADE_CLIENTE",              18,   2},
    {"FONE_CLIENTE",                18,  38, 0, "",                 0,  64},
    {"UF_CLIENTE",                  18,  49},
    {"@INSCRICAO",                  18,  53},
};

// Every item row; "@DESCRICAO" and "@MEDIDA" follow the row's unit.
const U_Posicoes::Tabela kItem{
    {"@DESCRICAO",                   0,   8, 0, "",                 0,  32},
    {"CODIGO_NATUREZA_OPERACAO",     0,  31, 0, "",                25,  32},
    {"CLASSIFICACAO_FISCAL",         0,  36, 0, "",                 4,  32},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  40, 0, "",                 0,  32},
    {"CODIGO_UNIDADE_MEDIDA",        0,  44, 0, "",                 2,  32},
    {"VALOR_TOTAL_PRODUTO",          0,  65, 10, kValor,            0,  32},
};

// Second part of a product row, printed on the same line as kItem. It is left out for rows without
// a product code, for which @MEDIDA is not refreshed. The ICMS rate is the one conditional entry,
// tied to the suframa flag that ImprimeItem puts in the Fonte.
const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,   2,  5, "#####",           0,  32},
    {"@MEDIDA",                      0,  45, 12, kMedida,           0,  32},
    {"VALOR_UNITARIO",               0,  55,  9, kValor,            0,  32},
    {"ALIQUOTA_ICMS",                0,  76,  0, "#0",              0,  32, "", Quando::SemSuframa},
};

const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   47,   3, 10, kValor},
    {"IMPOSTO_ICMS",                47,  20, 10, kValor},
    {"TOTAL_PRODUTOS",              47,  70, 10, kValor},
    {"FRETE",                       49,   3, 10, kValor},
    {"DESPESAS_ACESSORIAS",         49,  36, 10, kValor},
    {"VALOR_TOTAL_IPI",             49,  50, 10, kValor},
    {"VALOR_TOTAL",                 49,  70, 10, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 52,   2},
    {"TIPO_FRETE",                  52,  50},
    {"PLACA_VEICULO",               52,  53, 0, "",                 0,  32},
    {"@CGC_TRANSPORTADORA",         52,  65},
    {"ENDERECO_TRANSPORTADORA",     54,   2},
    {"CIDADE_TRANSPORTADORA",       54,  44},
    {"UF_TRANSPORTADORA",           54,  63},
    {"INSCRICAO_ESTADUAL_TRANSP",   54,  66},
    {"QUANTIDADE_VOLUMES",          56,   6},
    {"ESPECIE_VOLUMES",             56,  19},
    {"@PESO_BRUTO",                 56,  56, 10, "###.00"},
    {"PESO_LIQUIDO",                56,  70, 10, "###.00"},
};

// Printed both by the continua callback and at the end of Compoe, which is how each page gets its
// stub.
const U_Posicoes::Tabela kCanhoto{
    {"RAZAO_SOCIAL_CLIENTE",        69,  24, 0, "",                60,  64},
    {"VALOR_TOTAL",                 69,  57, 10, "#0.00"},
    {"NOTA_ENTRADA",                69,  71, 0, "000000",           0,   8},
};

// The boxes of a page that continues.
const U_Posicoes::Tabela kContinua{
    {"", 37,  8, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
    {"", 47,  2, 0, "", 0, 0, "**********"}, {"", 47, 20, 0, "", 0, 0, "**********"},
    {"", 47, 36, 0, "", 0, 0, "**********"}, {"", 47, 50, 0, "", 0, 0, "**********"},
    {"", 47, 67, 0, "", 0, 0, "**********"},
    {"", 49,  2, 0, "", 0, 0, "**********"}, {"", 49, 20, 0, "", 0, 0, "**********"},
    {"", 49, 36, 0, "", 0, 0, "**********"}, {"", 49, 50, 0, "", 0, 0, "**********"},
    {"", 49, 67, 0, "", 0, 0, "**********"},
    {"", 52,  2, 0, "", 0, 0, "********************"}, {"", 52, 53, 0, "", 0, 0, "**********"},
    {"", 52, 63, 0, "", 0, 0, "**"}, {"", 52, 67, 0, "", 0, 0, "**********"},
    {"", 54,  2, 0, "", 0, 0, "********************"}, {"", 54, 44, 0, "", 0, 0, "********************"},
    {"", 54, 63, 0, "", 0, 0, "**"}, {"", 54, 67, 0, "", 0, 0, "**********"},
    {"", 56,  2, 0, "", 0, 0, "**"}, {"", 56, 15, 0, "", 0, 0, "**********"},
    {"", 56, 33, 0, "", 0, 0, "**********"}, {"", 56, 44, 0, "", 0, 0, "**********"},
    {"", 56, 57, 0, "", 0, 0, "**********"}, {"", 56, 71, 0, "", 0, 0, "**********"},
};

// The distinct tax observations of the ICMS groups of one sold invoice's products.
const QStringList kObservacoes{
    QStringLiteral("SELECT DISTINCT"),
    QStringLiteral("(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'')) OBSERVACAO"),
    QStringLiteral("FROM TARVO_VEN.ITEM_GRUPO_ICMS,"),
    QStringLiteral("TARVO_MAT.ESTADO,"),
    QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO,"),
    QStringLiteral("TARVO_MAT.NOTA_SAIDA,"),
    QStringLiteral("TARVO_VEN.PEDIDO,"),
    QStringLiteral("TARVO_FIN.CLIENTE,"),
    QStringLiteral("TARVO_VEN.PRODUTO"),
    QStringLiteral("WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA    = :SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
    QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("AND ESTADO.UF                                   = CLIENTE.UF"),
    QStringLiteral("AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
    QStringLiteral("AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
    QStringLiteral("AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF"),
    QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_PEDIDO                = PEDIDO.SEQUENCIAL_PEDIDO"),
    QStringLiteral("AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO)           IS NOT NULL"),
};

QString Folha(int pagina, int paginas) {
    return QStringLiteral("Folha ") + U_Formulario_Devolucao_Transporte::PaginaDe(pagina, paginas);
}

// A product sold by the kilogram shows its quantity after a shorter description
// and its weight in the quantity column.
void ImprimeItem(Corrida& corrida, bool suframa, const db::Query& item, int linha) {
    // Takes the address of corrida.valores, so the "@" values stored further down are seen when
    // the tables print.
    const U_Posicoes::Fonte fonte{&item, &corrida.valores, suframa};
    const QString descricao = item.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString();
    // Without a product code the description keeps up to 50 characters instead of 27, and the row
    // stops after kItem: no code, measure, unit price or rate.
    if (item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
        corrida.valores[QStringLiteral("@DESCRICAO")] = descricao.left(50);
        U_Posicoes::Imprime(corrida.rd, kItem, fonte, linha);
        return;
    }
    const bool kg = item.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == u"KG";
    const db::Value quantidade = item.FieldByName(QStringLiteral("QUANTIDADE")).Value();
    // The kilogram form keeps 20 characters of the name to make room for the separator and the
    // figure. A 30-character name therefore loses 10 characters here and 3 in the other case.
    corrida.valores[QStringLiteral("@DESCRICAO")] =
        kg ? descricao.left(20) + QStringLiteral(" - ") + text::FormatFloat(QStringLiteral("00#.###"), quantidade.AsFloat())
           : descricao.left(27);
    corrida.valores[QStringLiteral("@MEDIDA")] = kg ? item.FieldByName(QStringLiteral("PESO")).Value() : quantidade;
    U_Posicoes::Imprime(corrida.rd, kItem, fonte, linha);
    U_Posicoes::Imprime(corrida.rd, kProduto, fonte, linha);
}

// Each piece of 70 characters of the joined text, in seventeen characters per inch.
void ImprimeLinhasObservacao(const QString& texto, int& linha, print::TextPrinter& rd) {
    // At most 210 characters reach the form. A joined text of 150 prints as 70, 70 and 10 and
    // moves linha by 3; one of exactly 70 moves it by 1, because mid past the end gives an empty
    // piece. An empty text leaves linha where it was.
    const QString junto = U_TARVO::JuntaLinhas(texto);
    for (int inicio : {0, 70, 140}) {
        const QString parte = junto.mid(inicio, 70);
        if (parte.isEmpty()) continue;
        rd.ImpF(linha, 2, parte, 64);
        ++linha;
    }
}

// The tax observations of the first item row's sold invoice, only when the
// products' total differs from the ICMS base.
void Observacoes(Corrida& corrida, double notaSaida) {
    // Compares the two amounts exactly, as doubles: 100.00 against 100.00 ends here without a
    // query, 100.00 against 90.00 goes on.
    if (corrida.Campo(QStringLiteral("TOTAL_PRODUTOS")).AsFloat() == corrida.Campo(QStringLiteral("BASE_ICMS")).AsFloat())
        return;
    db::Query observacoes(Data_Base());
    observacoes.SQL().Assign(kObservacoes);
    observacoes.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(notaSaida);
    observacoes.Open();
    for (observacoes.First(); !observacoes.Eof(); observacoes.Next())
        ImprimeLinhasObservacao(observacoes.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), corrida.linha, corrida.rd);
}

void Compoe(Corrida& corrida) {
    U_Formulario_Devolucao_Transporte::ValoresPorPessoa(corrida);
    corrida.Imprime(kCabecalho);
    // Only emptiness counts: any text in the field sets the flag, and it then holds for all rows
    // of the return.
    const bool suframa = !corrida.Campo(QStringLiteral("SUFRAMA")).AsString().isEmpty();
    db::Query itens(Data_Base());
    U_Formulario_Devolucao_Transporte::AbreItens(itens, corrida, true);
    itens.First();
    // Read while the query stands on its first row, before ImprimeItens works through it. An empty
    // item list gives 0 without reading a field, and that 0 is what Observacoes would bind.
    const double notaSaida = itens.IsEmpty() ? 0 : itens.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    const U_Formulario_Devolucao_Transporte::Transporte transporte{
        .linhaItens = 24,
        .porPagina = kPorPagina,
        .imprimeItem = [&corrida, suframa](const db::Query& item, int linha) { ImprimeItem(corrida, suframa, item, linha); },
        .continua =
            [&corrida](int pagina, int paginas) {
                // Asterisks stand in the total boxes here, because the real totals are printed
                // only once ImprimeItens has returned.
                corrida.Imprime(kContinua);
                corrida.rd.Imp(65, 13, Folha(pagina, paginas) + QStringLiteral(" - Continua..."));
                corrida.Imprime(kCanhoto);
            },
        .cabecalho = [&corrida] { corrida.Imprime(kCabecalho); },
    };
    const int paginas = U_Formulario_Devolucao_Transporte::ImprimeItens(corrida, itens, transporte);
    corrida.Imprime(kRodape);
    // The last page gets its sheet number here, without the "Continua..." suffix; a return that
    // fits on one page shows none.
    if (paginas > 1) corrida.rd.Imp(65, 13, Folha(paginas, paginas));
    const int ultima = corrida.ImprimeReferencias(59, 62, 2);
    corrida.linha = (ultima > 0 ? ultima : 58) + 2;
    Observacoes(corrida, notaSaida);
    corrida.Imprime(kCanhoto);
}

}  // namespace

void impressao_nota_devolucao_ferlanda(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Built on the first call and reused by later ones, so it must hold nothing that belongs to
    // one run; tela and rd go to Executa separately. At six lines per inch, 72 lines make a
    // 12-inch form, and the lowest line the tables use is 69.
    static const Layout layout{
        .pagina = {72, 83, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp},
        .dialogoImpressao = true,
        .dialogoSetup = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::EntradaOuDevolucaoIouC,
        .documento = Documento({
            .volumes = kSomaQuantidades,
            .depoisIpi = {QStringLiteral("CLIENTE.DATA_VALIDADE_SUFRAMA")},
        }),
        .compoe = Compoe,
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_Ferlanda
