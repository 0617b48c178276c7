/*
 * Prints the firm's invoices on its own form and names the plants whose runs go to other layouts.
 * Executa gets a layout made of the form table, the hand-over list and Compoe, which prints one
 * invoice from the header down to the last observations. What ends the form depends on the
 * products: ImprimeProdutos reports whether they are batch-validity goods, and Compoe then chooses
 * between the packaging declaration and the additional observations.
 */
#include "U_Impressao_Nota_Avulsa_Caspiro.h"

#include "U_Formulario_Avulsa_Caspiro.h"
#include "U_Impressao_Nota_Avulsa_Agrelta.h"
#include "U_Impressao_Nota_Avulsa_Fendral.h"
#include "U_Layouts.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Nota_Avulsa_Caspiro {

namespace {

using U_Formulario_Avulsa_Caspiro::Corrida;

// clang-format off
// campo                          linha col larg mascara   corte fonte prefixo
const U_Formulario_Avulsa_Caspiro::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Caspiro::Formulario formulario{
        .variante = {.programa = QStringLiteral("PRG #6418"), .enderecoComNome = true},
        .capacidade = 13,
        .primeiraLinha = 22,
        .colunaDeTransporte = 1,
        .colunaDescricao = 7,
        .larguraDescricao = 36,
        .colunaObservacao = 7,
        // The first form carries no number.
        .cabecalho = {
            {"",                             2, 63, 0, "",        0, 0, "XX"},
            {"@DESCRICAO_NATUREZA_OPERACAO", 7,  1, 0, "",       25},
            {"CODIGO_NATUREZA_OPERACAO",     7, 33},
            {"@NOME_CLIENTE",               10,  2},
            {"@CNPJ",                       10, 63},
            {"DATA_EMISSAO",                10, 86},
            {"@ENDERECO_CLIENTE",           12,  2},
            {"@BAIRRO_CLIENTE",             12, 48},
            {"CEP_CLIENTE",                 12, 73},
            {"DATA_SAIDA",                  12, 86},
            {"@CIDADE_CLIENTE",             14,  2},
            {"FONE_CLIENTE",                14, 45},
            {"UF_CLIENTE",                  14, 59},
            {"@RG",                         14, 63},
        },
        .continuacao = {
            {"",                             2, 63, 0, "",        0, 0, "XX"},
            {"@NUMERO",                      2, 86, 0, "000000"},
            {"@NATUREZA_TEXTO",              7,  1},
            {"CODIGO_NATUREZA_OPERACAO",     7, 33},
            {"@NOME_CLIENTE",               10,  2},
            {"@CNPJ",                       10, 63},
            {"DATA_EMISSAO",                10, 86},
            {"@ENDERECO_CLIENTE",           12,  2},
            {"@BAIRRO_CLIENTE",             12, 48},
            {"CEP_CLIENTE",                 12, 73},
            {"DATA_SAIDA",                  12, 86},
            {"@CIDADE_CLIENTE",             14,  2},
            {"FONE_CLIENTE",                14, 45},
            {"UF_CLIENTE",                  14, 59},
        },
        .item = U_Formulario_Avulsa_Caspiro::ItemCaspiro(),
        .asteriscos = U_Formulario_Avulsa_Caspiro::AsteriscosCaspiro(),
        .rodapeNumero = {63, 5},
        .linhaTitulos = 17,
        .observacaoCorpo = {36, 7, 90, 4},
        .totais = U_Formulario_Avulsa_Caspiro::TotaisCaspiro(),
    };
    return formulario;
}
// clang-format on

// The packaging declaration as one print call: pieces of 60 characters (the last
// of 40), each followed by a line break and, but for the last, a blank, so the
// printer runs it down the following lines from column 2.
QString Declaracao() {
    const QString texto = U_Layouts::DeclaracaoEmbalagem();
    QString declaracao;
    // Six rounds take characters 0 to 359; the third, for instance, takes 120 to 179. A position
    // past the end gives an empty piece in Qt, so a shorter text leaves blank lines rather than
    // failing.
    for (int i = 0; i < 6; ++i) declaracao += texto.mid(i * 60, 60) + QStringLiteral("\r\n ");
    return declaracao + texto.mid(360, 40) + QStringLiteral("\r\n");
}

// The order follows the form from top to bottom. Numera comes before any printing, since the
// continued header asks for @NUMERO.
void Compoe(Corrida& c) {
    const auto& f = Formulario();
    U_Formulario_Avulsa_Caspiro::Numera(c, f);
    U_Formulario_Avulsa_Caspiro::ImprimeCabecalho(c, f);
    U_Formulario_Avulsa_Caspiro::ImprimeTitulos(c, f);
    // Kept because the choice it controls comes only after the body notes and the totals, which
    // are printed in both cases.
    const bool lote = U_Formulario_Avulsa_Caspiro::ImprimeProdutos(c, f);
    U_Formulario_Avulsa_Caspiro::ImprimeBloco(c, f, f.observacaoCorpo, c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString());
    U_Formulario_Avulsa_Caspiro::Imprime(c, f, f.totais);
    // Batch-validity products carry the packaging declaration in place of the
    // additional observations.
    if (lote) c.rd.ImpF(54, 2, Declaracao(), 64);
    else U_Formulario_Avulsa_Caspiro::ImprimeAdicionais(c, f, {54, 1, 42, 4}, 42);
}

}  // namespace

void impressao_nota_avulsa_caspiro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Each pair ties a company number to the layout that takes over, 3 for Fendral and 7 for
    // Agrelta; a further plant needs only another pair. The object is static and built once, so it
    // must hold nothing of a single run.
    static const U_Impressao_Nota_Avulsa::Layout layout = U_Formulario_Avulsa_Caspiro::Layout(
        Formulario(),
        {{3, U_Impressao_Nota_Avulsa_Fendral::impressao_nota_avulsa_fendral},
         {7, U_Impressao_Nota_Avulsa_Agrelta::impressao_nota_avulsa_agrelta}},
        Compoe);
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Caspiro
