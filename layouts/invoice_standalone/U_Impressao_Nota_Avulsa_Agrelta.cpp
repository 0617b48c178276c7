/*
 * Prints one stand-alone invoice on a plant's own form, from a fixed position table and a fixed
 * sequence of steps. The entry point wraps the table and Compoe into a layout and gives it to
 * Executa together with the screen and the printer. Compoe passes one Corrida through the shared
 * Caspiro routines, so current fields, computed values and printing all meet in that object.
 * Imposto adds two computed values to it, and the totals table asks for them by name, so the tax
 * step has to come before the totals are printed.
 */
#include "U_Impressao_Nota_Avulsa_Agrelta.h"

#include "U_Formulario_Avulsa_Caspiro.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Agrelta {

namespace {

using U_Formulario_Avulsa_Caspiro::Corrida;

// Shared by the item total and the amounts in the totals, so they keep one format. In the usual
// FormatFloat notation the 0 before the point holds a digit, so half a unit shows a zero in front
// and two decimals.
constexpr const char* kValor = "###,###,##0.00";

// Every form repeats the whole header, the registration and the time read again.
const U_Posicoes::Tabela& Cabecalho() {
    // clang-format off
    static const U_Posicoes::Tabela tabela{
        {"@DESCRICAO_NATUREZA_OPERACAO",  9,  2, 0, "", 25},
        {"CODIGO_NATUREZA_OPERACAO",      9, 30},
        {"@NOME_CLIENTE",                12,  2},
        {"@CNPJ",                        12, 62},
        {"DATA_EMISSAO",                 12, 85},
        {"@ENDERECO_CLIENTE",            14,  2},
        {"@BAIRRO_CLIENTE",              14, 53},
        {"CEP_CLIENTE",                  14, 71},
        {"DATA_SAIDA",                   14, 85},
        {"@CIDADE_CLIENTE",              16,  2},
        {"FONE_CLIENTE",                 16, 39},
        {"UF_CLIENTE",                   16, 58},
        {"@RG",                          16, 63},
        {"@HORA",                        16, 86},
    };
    // clang-format on
    return tabela;
}

// Form lines; printed one line higher. No number and no receivables on this form.
// clang-format off
// campo                          linha col larg mascara   corte fonte prefixo
const U_Formulario_Avulsa_Caspiro::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Caspiro::Formulario formulario{
        .variante = {.programa = QString()},
        .deslocamento = -1,
        .sempreNumera = true,
        .dobra = true,
        .capacidade = 19,
        .primeiraLinha = 19,
        .colunaDeTransporte = 28,
        .colunaDescricao = 14,
        .larguraDescricao = 40,
        .colunaObservacao = 5,
        .cabecalho = Cabecalho(),
        .continuacao = Cabecalho(),
        .registroNaContinuacao = true,
        .item = {
            {"QUANTIDADE",                0, 57,  7, "00#.###"},
            {"VALOR_UNITARIO",            0, 69,  8, "###,##0.0000"},
            {"VALOR_TOTAL",               0, 81, 10, kValor},
        },
        .asteriscos = {
            {"", 44,  2, 0, "", 0, 0, "**********"}, {"", 44, 19, 0, "", 0, 0, "**********"},
            {"", 44, 72, 0, "", 0, 0, "*******************"},
            {"", 47,  2, 0, "", 0, 0, "****************************************"}, {"", 47, 56, 0, "", 0, 0, "*"},
            {"", 47, 59, 0, "", 0, 0, "**********"}, {"", 47, 76, 0, "", 0, 0, "************"},
            {"", 49,  2, 0, "", 0, 0, "****************************************"},
            {"", 49, 50, 0, "", 0, 0, "*********************"}, {"", 49, 73, 0, "", 0, 0, "**"},
            {"", 49, 76, 0, "", 0, 0, "*************"},
            {"", 51,  2, 0, "", 0, 0, "*******"}, {"", 51, 12, 0, "", 0, 0, "*******"},
            {"", 51, 70, 0, "", 0, 0, "**********"}, {"", 51, 85, 0, "", 0, 0, "**********"},
        },
        .observacaoCorpo = {39, 5, 90, 4},
        .totais = {
            {"@BASE_IMPOSTO",                44,  6, 0, kValor},
            {"@IMPOSTO_DEBITADO",            44, 21, 0, kValor},
            {"VALOR_TOTAL",                  44, 75, 0, kValor},
            {"@RAZAO_SOCIAL_TRANSPORTADORA", 47,  2},
            {"TIPO_FRETE",                   47, 56},
            {"PLACA_VEICULO",                47, 59},
            {"CGC_TRANSPORTADORA",           47, 77},
            {"@ENDERECO_TRANSPORTADORA",     49,  2},
            {"@CIDADE_TRANSPORTADORA",       49, 50},
            {"UF_TRANSPORTADORA",            49, 73},
            {"INSCRICAO_ESTADUAL_TRANSP",    49, 77},
            {"QUANTIDADE_VOLUMES",           51,  6},
            {"ESPECIE_VOLUMES",              51, 15},
            {"PESO_BRUTO",                   51, 71, 0, "###.000"},
            {"PESO_LIQUIDO",                 51, 86, 0, "###.000"},
        },
    };
    return formulario;
}
// clang-format on

// The form's tax box: the first line of tax type 11, zeros without one.
void Imposto(Corrida& c) {
    // A fresh query for each call, so the statement and its parameter belong to the invoice now in
    // c.
    db::Query imposto(U_Impressao_Nota_Avulsa::Data_Base());
    imposto.SQL().Assign({
        QStringLiteral("SELECT ts.base_calculo,"),
        QStringLiteral("ts.imposto_debitado"),
        QStringLiteral("FROM tarvo_fis.tributacao_saida ts"),
        QStringLiteral("WHERE ts.sequencial_nota_saida = :sequencial_nota_saida"),
        QStringLiteral("AND ts.codigo_tipo_imposto = 11"),
    });
    // The statement names this parameter, so it has to be bound before Open; the key comes from
    // the invoice's own row in c.
    imposto.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    imposto.Open();
    // Reads a column only when a row came back. With no row there is nothing for FieldByName to
    // read, so both boxes get 0.0 instead.
    const auto valor = [&](const char* campo) {
        return imposto.IsEmpty() ? 0.0 : imposto.FieldByName(QString::fromLatin1(campo)).AsFloat();
    };
    // The keys must match the names in the totals table, at sign included. Both are assigned
    // whether or not a row was found, so nothing stored earlier under these keys reaches the form.
    // A row with base 200 and tax 10 puts exactly those two numbers there.
    c.valores[QStringLiteral("@BASE_IMPOSTO")] = valor("base_calculo");
    c.valores[QStringLiteral("@IMPOSTO_DEBITADO")] = valor("imposto_debitado");
}

// Numera runs first although no table of this form has an entry for the number. The products come
// before everything below them, because their result decides at the end whether the additional
// observations are printed.
void Compoe(Corrida& c) {
    const auto& f = Formulario();
    U_Formulario_Avulsa_Caspiro::Numera(c, f);
    U_Formulario_Avulsa_Caspiro::ImprimeCabecalho(c, f);
    // The flag is kept until the last step; the notes, the tax box and the totals are printed
    // whatever it says.
    const bool lote = U_Formulario_Avulsa_Caspiro::ImprimeProdutos(c, f);
    U_Formulario_Avulsa_Caspiro::ImprimeBloco(c, f, f.observacaoCorpo, c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString());
    Imposto(c);
    U_Formulario_Avulsa_Caspiro::Imprime(c, f, f.totais);
    // Batch-validity products leave the additional observations out.
    if (!lote) U_Formulario_Avulsa_Caspiro::ImprimeAdicionais(c, f, {53, 2, 42, 4}, 41);
}

}  // namespace

void impressao_nota_avulsa_agrelta(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Built on the first call and kept, which works because it holds nothing of a particular run:
    // screen and printer go to Executa separately. The empty list is where the Caspiro layout
    // names the plants it hands over to, so this form passes nothing on.
    static const U_Impressao_Nota_Avulsa::Layout layout = U_Formulario_Avulsa_Caspiro::Layout(Formulario(), {}, Compoe);
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Agrelta
