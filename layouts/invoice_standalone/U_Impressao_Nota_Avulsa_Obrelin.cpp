/*
 * Prints stand-alone invoices that may run over several forms. Executa gets the header statement
 * and two callbacks: Compoe, which lays out an invoice, and Marca, which updates its row. Corrida
 * carries the state between them: the header row, the number and `valores`, the computed fields
 * that the position tables name with an "@". Such a value must be set before a table that names it
 * is printed. Notas::CorridaNumera decides both where the number comes from and which update marks
 * the invoice.
 */
#include "U_Impressao_Nota_Avulsa_Obrelin.h"

#include "U_Formulario_Avulsa_Notas_Icms.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Layouts.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Obrelin {

namespace {

using U_Impressao_Nota_Avulsa::Corrida;
using U_Impressao_Nota_Avulsa::Data_Base;
namespace Notas = U_Formulario_Avulsa_Notas_Icms;

const char* const kValor = "###,###,##0.00";

// The column list ends without a comma because Notas::TabelasCabecalho has to go on with the FROM
// clause. The aliases are the names that Campo and the position tables look up, so renaming one
// here means renaming it there.
QStringList Cabecalho() {
    QStringList sql{QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, ")};
    for (const char* coluna : {"NOTA_SAIDA", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES",
                               "DESCONTO", "FRETE", "DESPESAS_ACESSORIAS", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS",
                               "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA"})
        sql << QStringLiteral("       NOTA_SAIDA.%1, ").arg(QLatin1String(coluna));
    // DECODE falls to its last argument when nothing matches: 'C' prints as 1, another value or
    // null as 2.
    sql << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, ");
    // The company: the run that numbers its invoices draws from the company's row.
    for (const char* coluna : {"PESO_BRUTO", "PESO_LIQUIDO", "VALOR_IPI", "CODIGO_EMPRESA"})
        sql << QStringLiteral("       NOTA_SAIDA.%1, ").arg(QLatin1String(coluna));
    // For a customer whose UF is 'EX' the document, state registration, telephone, postcode and UF
    // come back empty, since Oracle treats '' as null; name, street, district and city are still
    // given.
    sql << QStringLiteral("       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE, ")
        << QStringLiteral("       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE, ")
        << QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE, ")
        << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE, ")
        << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, ")
        << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE) FONE_CLIENTE, ")
        << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, ")
        << QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE, ")
        << QStringLiteral("       CLIENTE.TIPO_PESSOA, ")
        << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE, ")
        << QStringLiteral("       CLIENTE.SUFRAMA, ")
        << Notas::ColunasTransportadora()
        << QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, ")
        << QStringLiteral("       TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO, ")
        << QStringLiteral("       TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO, ")
        << QStringLiteral("       TARVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,")
        << QStringLiteral("       TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS, ")
        << QStringLiteral("       TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS, ")
        << QStringLiteral("       TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI, ")
        << QStringLiteral("       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA ")
        << Notas::TabelasCabecalho();
    return sql;
}

// The product rows by product code, then the notes, which have none.
QStringList Itens() {
    // Both halves of the UNION ALL must give the same 13 columns in the same order, so a column
    // added to one needs its counterpart in the other. The notes come last because Oracle sorts
    // nulls after values in ascending order. The other columns of the notes' half are constants,
    // so DISTINCT leaves one row per different text. The outer joins keep an item whose product or
    // classification is not on file.
    return QStringList{
               QStringLiteral(" SELECT V.* FROM ( "),
               QStringLiteral(" SELECT NULL OBSERVACAO, "),
               QStringLiteral("        I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, "),
               QStringLiteral("        I.CODIGO_SITUACAO_TRIBUTARIA, "),
               QStringLiteral("        I.CODIGO_UNIDADE_MEDIDA, "),
               QStringLiteral("        I.QUANTIDADE, "),
               QStringLiteral("        I.VALOR_UNITARIO, "),
               QStringLiteral("        I.DESCRICAO NOME_PRODUTO, "),
               QStringLiteral("        I.ICMS ALIQUOTA_ICMS, "),
               QStringLiteral("        I.IPI  ALIQUOTA_IPI,  "),
               QStringLiteral("        I.IPI_VALOR  VALOR_IPI,  "),
               QStringLiteral("        I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, "),
               QStringLiteral("        C.CODIGO_CLASSIFICACAO, "),
               QStringLiteral("        I.CODIGO_PRODUTO "),
               QStringLiteral("   FROM TARVO_MAT.ITEM_NOTA_SERVICO I, TARVO_VEN.PRODUTO P, TARVO_FIS.CLASSIFICACAO_FISCAL C "),
               QStringLiteral("  WHERE I.SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota "),
               QStringLiteral("    AND I.CODIGO_PRODUTO = P.CODIGO_PRODUTO (+) "),
               QStringLiteral("    AND P.ID_CLASSIFICACAO_FISCAL = C.ID_CLASSIFICACAO_FISCAL (+) "),
               QStringLiteral(" UNION ALL "),
               QStringLiteral(" SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, "),
               QStringLiteral("        0 ID_ITEM_SAIDA_PRODUTO,"),
               QStringLiteral("        NULL CODIGO_SITUACAO_TRIBUTARIA,"),
               QStringLiteral("        NULL CODIGO_UNIDADE_MEDIDA, "),
               QStringLiteral("        0 QUANTIDADE, "),
               QStringLiteral("        0 VALOR_UNITARIO,"),
               QStringLiteral("        NULL NOME_PRODUTO,"),
               QStringLiteral("        0 ALIQUOTA_ICMS,"),
               QStringLiteral("        0 ALIQUOTA_IPI,"),
               QStringLiteral("        0 VALOR_IPI,"),
               QStringLiteral("        0 VALOR_TOTAL_PRODUTO,"),
               QStringLiteral("        to_number(null) CODIGO_CLASSIFICACAO,"),
               QStringLiteral("        NULL CODIGO_PRODUTO"),
           } +
           Notas::TabelasNotas(false) + QStringList{QStringLiteral("   ) V "), QStringLiteral(" ORDER BY V.CODIGO_PRODUTO ")};
}

// Ordered by the due date's text, as the form always had them.
const QStringList kTitulos{
    QStringLiteral("SELECT V.* FROM ("),
    QStringLiteral(" SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,"),
    QStringLiteral(" T.NUMERO_TITULO,"),
    QStringLiteral(" T.VALOR VALOR_PARCELA,"),
    QStringLiteral(" decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) "
                   "VENCIMENTO"),
    QStringLiteral(" FROM TARVO_MAT.NOTA_SAIDA N, "),
    QStringLiteral(" TARVO_FIN.TITULO_RECEBER T, "),
    QStringLiteral(" TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, "),
    QStringLiteral(" TARVO.CONFIG_TARVO C"),
    QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral(" AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral(" AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral(" ) V"),
    QStringLiteral("ORDER BY V.VENCIMENTO"),
};

const QStringList kMarca{
    QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA "),
    QStringLiteral("   SET SITUACAO = 'I' "),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 "),
};
// For invoices numbered by the run. It takes the same single parameter as kMarca, which lets Marca
// choose between the two without further changes.
const QStringList kMarcaSerie{
    QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA "),
    QStringLiteral("   SET SITUACAO = 'I' ,"),
    QStringLiteral("       SERIE = 'U' "),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 "),
};

// clang-format off
// campo                           linha col larg mascara  corte fonte prefixo
// Lines 7 to 14 repeat on every form, the nature's text ("@NATUREZA") cut per form.
const U_Posicoes::Tabela kCabecalho{
    {"",                               2,  90, 0, "",       0,  0, "X"},
    {"@NUMERO",                        3, 124},
    {"@NATUREZA",                      7,   2},
    {"CODIGO_NATUREZA_OPERACAO",       7,  47},
    {"RAZAO_SOCIAL_CLIENTE",          10,   2},
    {"@CNPJ",                         10,  90},
    {"DATA_EMISSAO",                  10, 125},
    {"ENDERECO_CLIENTE",              12,   2},
    {"BAIRRO_CLIENTE",                12,  65},
    {"CEP_CLIENTE",                   12, 104},
    {"DATA_SAIDA",                    12, 125, 0, "",      10},
    {"CIDADE_CLIENTE",                14,   2},
    {"UF_CLIENTE",                    14,  84},
    {"INSCRICAO_ESTADUAL_CLIENTE",    14,  90},
    {"@HORA",                         14, 126},
};

const U_Posicoes::Tabela kAsteriscos{
    {"", 42,  14, 0, "", 0, 0, "******"}, {"", 42,  40, 0, "", 0, 0, "******"}, {"", 42,  63, 0, "", 0, 0, "******"},
    {"", 42,  93, 0, "", 0, 0, "******"}, {"", 42, 123, 0, "", 0, 0, "******"},
    {"", 44,  14, 0, "", 0, 0, "******"}, {"", 44,  40, 0, "", 0, 0, "******"}, {"", 44,  63, 0, "", 0, 0, "******"},
    {"", 44,  93, 0, "", 0, 0, "******"}, {"", 44, 123, 0, "", 0, 0, "******"},
    {"", 47,   6, 0, "", 0, 0, "****************"}, {"", 47,  82, 0, "", 0, 0, "***"},
    {"", 47,  87, 0, "", 0, 0, "********"}, {"", 47, 102, 0, "", 0, 0, "***"}, {"", 47, 114, 0, "", 0, 0, "********"},
    {"", 49,   6, 0, "", 0, 0, "****************"}, {"", 49,  65, 0, "", 0, 0, "****************"},
    {"", 49, 102, 0, "", 0, 0, "***"}, {"", 49, 114, 0, "", 0, 0, "*********"},
    {"", 51,   6, 0, "", 0, 0, "***"}, {"", 51,  28, 0, "", 0, 0, "*****"}, {"", 51, 103, 0, "", 0, 0, "*******"},
    {"", 51, 127, 0, "", 0, 0, "*******"},
    {"@NUMERO",                       63, 124},
};

const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",                 0,   1,  8},
    {"CODIGO_CLASSIFICACAO",           0,  62},
    {"CODIGO_SITUACAO_TRIBUTARIA",     0,  67},
    {"CODIGO_UNIDADE_MEDIDA",          0,  74},
    {"QUANTIDADE",                     0,  84,  6, ",0.00"},
    {"VALOR_UNITARIO",                 0,  95, 12, "#,##0.00####"},
    {"VALOR_TOTAL_PRODUTO",            0, 115, 14, kValor},
    {"@ALIQUOTA_ICMS",                 0, 132,  5},
};

// The receivables of a line: the first of a pair at the left, the second at the right.
// campo                           linha col larg mascara
const U_Posicoes::Tabela kParDeTitulos[2]{
    {
        {"NUMERO_TITULO",              0,   2},
        {"VENCIMENTO",                 0,  24},
        {"VALOR_PARCELA",              0,  44, 21, kValor},
    },
    {
        {"NUMERO_TITULO",              0,  70},
        {"VENCIMENTO",                 0,  89},
        {"VALOR_PARCELA",              0, 108, 21, kValor},
    },
};

// Rows without a field print "0,00" whatever the invoice holds. VALOR_IPI is the invoice row's own
// column, not the function result that the statement calls VALOR_TOTAL_IPI.
const U_Posicoes::Tabela kTotais{
    {"BASE_ICMS",                     42,  10, 15, kValor},
    {"IMPOSTO_ICMS",                  42,  35, 15, kValor},
    {"",                              42,  72,  0, "",      0,  0, "0,00"},
    {"",                              42,  99,  0, "",      0,  0, "0,00"},
    {"TOTAL_PRODUTOS",                42, 114, 21, kValor},
    {"FRETE",                         44,  10, 15, kValor},
    {"",                              44,  72,  0, "",      0,  0, "0,00"},
    {"VALOR_IPI",                     44,  91, 12, kValor},
    {"VALOR_TOTAL",                   44, 114, 21, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA",   47,   2},
    {"TIPO_FRETE",                    47,  81},
    {"PLACA_VEICULO",                 47,  85},
    {"CGC_TRANSPORTADORA",            47, 107},
    {"ENDERECO_TRANSPORTADORA",       49,   2},
    {"CIDADE_TRANSPORTADORA",         49,  64},
    {"UF_TRANSPORTADORA",             49, 101},
    {"INSCRICAO_ESTADUAL_TRANSP",     49, 107},
    {"QUANTIDADE_VOLUMES",            51,   4},
    {"ESPECIE_VOLUMES",               51,  21},
    {"PESO_BRUTO",                    51, 103,  9, "#,##0.000"},
    {"PESO_LIQUIDO",                  51, 126,  9, "#,##0.000"},
    {"@NUMERO",                       63, 124},
};
// clang-format on

QString Campo(const Corrida& c, const char* campo) { return c.Campo(QLatin1String(campo)).AsString(); }

// The header lines of a form: the nature's text cut to `natureza` characters, the
// workstation's time of day read as the lines print.
void ImprimeCabecalho(Corrida& c, int natureza) {
    // Set afresh for each form, replacing the previous cut. A text of 28 characters loses its last
    // three on the first form, cut at 25, and prints whole on a continued one, cut at 30.
    c.valores[QStringLiteral("@NATUREZA")] = Campo(c, "DESCRICAO_NATUREZA_OPERACAO").left(natureza);
    // Read again for each form, so the forms of one long invoice can show different times.
    c.valores[QStringLiteral("@HORA")] = U_TARVO::DataHoraLocal().toString(QStringLiteral("hh:mm:ss"));
    c.Imprime(kCabecalho);
}

// Two receivables a line from line 17, the first of each pair at the left.
void ImprimeTitulos(const Corrida& c) {
    db::Query titulos(Data_Base());
    titulos.SQL().Assign(kTitulos);
    titulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    titulos.Open();
    int indice = 0;
    for (titulos.First(); !titulos.Eof(); titulos.Next(), ++indice)
        U_Posicoes::Imprime(c.rd, kParDeTitulos[indice % 2], {&titulos, &c.valores}, 17 + indice / 2);
}

// With the forms numbered by the invoices, an invoice prints its own number;
// otherwise the run gives each one the company's next number.
double Numero(const Corrida& c) {
    // The company's code is needed on the second path only, which is why the header statement
    // selects CODIGO_EMPRESA.
    if (!Notas::CorridaNumera()) return c.Campo(QStringLiteral("NOTA_SAIDA")).AsFloat();
    return Notas::NumeroDaCorrida(c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), false);
}

// Lays out one whole invoice. The number and the document come first because the header names
// them; the note and the totals come last because they belong on whichever form the items ended
// on.
void Compoe(Corrida& c) {
    // Asked for once per invoice and kept in the run, since on a numbering run a further call to
    // Numero would ask for another number.
    c.numero = Numero(c);
    c.valores[QStringLiteral("@NUMERO")] = Notas::SeisUltimos(c.numero);
    const QString cgc = Campo(c, "CGC_CLIENTE");
    // Type 'J' takes the CNPJ mask; any other, an empty one included, takes the CPF mask.
    c.valores[QStringLiteral("@CNPJ")] =
        Campo(c, "TIPO_PESSOA") == u"J" ? U_Layouts::MascaraCnpj(cgc) : U_Layouts::MascaraCpf(cgc);
    ImprimeCabecalho(c, 25);
    ImprimeTitulos(c);

    static const Notas::Grade grade{
        .primeiraLinha = 21,
        .linhaContinua = 20,
        .item = kItem,
        .aliquotas = {"ALIQUOTA_ICMS"},
        .colunaDescricao = 10,
        .larguraDescricao = 50,
        .pecasDescricao = 4,
        .colunaNota = 7,
        .colunaATransportar = 28,
        .colunaDeTransporte = 10,
        .soTotalPositivo = true,
    };
    db::Query itens(Data_Base());
    Notas::AbreItens(c, itens, Itens());
    // The page change that ImprimeItens calls for. The asterisks must come before NovaPagina,
    // while the full form is still the current page, and the header after it; in another order
    // they would land on the wrong form. The header is repeated from the same row and number, and
    // no new number is drawn.
    Notas::ImprimeItens(c, itens, grade, [&c] {
        c.Imprime(kAsteriscos);
        c.rd.NovaPagina();
        ImprimeCabecalho(c, 30);
    });

    const QStringList corpo = U_Impressao_Nota_Avulsa::Pedacos(Campo(c, "OBSERVACOES_CORPO"), 90, 4);
    for (int i = 0; i < corpo.size(); ++i) c.rd.Imp(36 + i, 7, corpo[i]);
    c.Imprime(kTotais);
}

// Every printed invoice, reprints included; of series 'U' when the run numbered it.
void Marca(const Corrida& c) {
    db::Query marca(Data_Base());
    // The same question that Numero asks, so that series 'U' goes to the invoices whose number
    // came from the run.
    marca.SQL().Assign(Notas::CorridaNumera() ? kMarcaSerie : kMarca);
    // The parameter's name is the digit in the statement's :1; the key limits the update to this
    // invoice.
    marca.ParamByName(QStringLiteral("1")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    marca.ExecSQL();
}

}  // namespace

void impressao_nota_avulsa_obrelin(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // The callbacks run while Executa does, so the layout can be a temporary. The header statement
    // is built anew for each print. Within the 140 columns the last item field, ALIQUOTA_ICMS at
    // 132 with a width of 5, ends at 136.
    U_Impressao_Nota_Avulsa::Executa(tela, rd,
                                     {
                                         .pagina = {66, 140, print::TamanhoLPP::Seis, print::FonteTamanho::S17cpp},
                                         .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
                                         .sqlCabecalho = Cabecalho(),
                                         .compoe = Compoe,
                                         .marcaPropria = Marca,
                                     });
}

}  // namespace U_Impressao_Nota_Avulsa_Obrelin
