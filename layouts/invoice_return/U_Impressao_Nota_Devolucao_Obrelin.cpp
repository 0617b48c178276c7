/*
 * Prints a customer return on a fixed text form and settles its number and printed mark itself.
 * Compoe runs the steps: Numera picks the number and tells whether a mark is still due, Cabecalho
 * and Itens print the pages, Fecho prints totals and references, and MarcaImpressa writes the mark
 * last. Values that are not plain fields pass through c.valores under "@" names, which must be set
 * before the table that uses them is printed. The running amount carried between pages is kept in
 * the Transporte object inside Itens.
 */
#include "U_Impressao_Nota_Devolucao_Obrelin.h"

#include <QTime>

#include "U_Documento_Devolucao_Cliente.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Transporte_Devolucao.h"
#include "framework/U_TARVO.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Nota_Devolucao_Obrelin {

namespace {

using namespace U_Impressao_Nota_Devolucao;

const char* const kValor = "###,###,##0.00";
constexpr int kLinhaItens = 20;
constexpr int kItensPorPagina = 18;

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             2, 109, 0, "",                 0,  0, "X"},
    {"@NUMERO",                      3, 124},
    {"DESCRICAO_NATUREZA_OPERACAO",  7,   2, 0, "",                25},
    {"CODIGO_NATUREZA_OPERACAO",     7,  47},
    {"RAZAO_SOCIAL_CLIENTE",        10,   2},
    {"@CGC",                        10,  90},
    {"DATA_EMISSAO",                10, 125},
    {"ENDERECO_CLIENTE",            12,   2},
    {"BAIRRO_CLIENTE",              12,  65},
    {"@CEP",                        12, 104},
    {"DATA_ENTRADA",                12, 125, 0, "",                10},
    {"CIDADE_CLIENTE",              14,   2},
    {"UF_CLIENTE",                  14,  84},
    {"INSCRICAO_ESTADUAL_CLIENTE",  14,  90},
    {"@HORA",                       14, 126},
};

const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",               0,   1,  8},
    {"DESCRICAO_PRODUTO",            0,  10,  0, "",                50},
    {"CODIGO_CLASSIFICACAO",         0,  62},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  67},
    {"CODIGO_UNIDADE_MEDIDA",        0,  74},
    {"QUANTIDADE",                   0,  84, 10, "##0.000#"},
    {"VALOR_UNITARIO",               0,  95, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 115, 11, kValor},
    {"@ALIQUOTA_ICMS",               0, 132,  5},
};

const U_Posicoes::Tabela kContinua{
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
    {"@NUMERO",                     63, 124},
};

// The rows without a field name print a literal 0,00, already written with its decimal comma since
// no mask is applied to it.
const U_Posicoes::Tabela kFecho{
    {"BASE_ICMS",                   42,  10, 15, kValor},
    {"IMPOSTO_ICMS",                42,  35, 15, kValor},
    {"",                            42,  72,  0, "",                0,  0, "0,00"},
    {"",                            42,  99,  0, "",                0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              42, 114, 21, kValor},
    {"FRETE",                       44,  10, 15, kValor},
    {"",                            44,  72,  0, "",                0,  0, "0,00"},
    {"VALOR_TOTAL_IPI",             44,  91, 15, kValor},
    {"VALOR_TOTAL",                 44, 114, 21, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   2},
    {"TIPO_FRETE",                  47,  81},
    {"PLACA_VEICULO",               47,  85},
    {"CGC_TRANSPORTADORA",          47, 107},
    {"ENDERECO_TRANSPORTADORA",     49,   2},
    {"CIDADE_TRANSPORTADORA",       49,  64},
    {"UF_TRANSPORTADORA",           49, 101},
    {"INSCRICAO_ESTADUAL_TRANSP",   49, 107},
    {"@VOLUMES",                    51,   4},
    {"ESPECIE_VOLUMES",             51,  21},
    {"PESO_BRUTO",                  51, 103,  9, "#,##0.000"},
    {"PESO_LIQUIDO",                51, 126,  9, "#,##0.000"},
    {"@NUMERO",                     62, 124},
};

// The row total is worked out here, so 3 units at 12.50 give 37.50. Only the fiscal classification
// is an outer join: a product without one still prints, with that column empty. The remaining
// joins are inner, so an item whose ICMS group has no entry for the customer's region and the
// invoice's order category yields no row. The order by product code makes a reprint list the items
// alike.
const QStringList kItens{
    QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.*, "),
    QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, "),
    QStringLiteral("       PRODUTO.CODIGO_PRODUTO, "),
    QStringLiteral("       PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, "),
    QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA, "),
    QStringLiteral("       PRODUTO.ALIQUOTA_IPI, "),
    QStringLiteral("       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, "),
    QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, "),
    QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO, "),
    QStringLiteral("       PRODUTO.EMBALAGEM, "),
    QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO, "),
    QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, "),
    QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA "),
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM, TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA, TARVO_VEN.ITEM_SAIDA_PRODUTO, "),
    QStringLiteral("       TARVO_VEN.PRODUTO, TARVO_FIS.CLASSIFICACAO_FISCAL, TARVO_FIN.CLIENTE, TARVO_VEN.ITEM_GRUPO_ICMS, "),
    QStringLiteral("       TARVO_VEN.GRUPO_ICMS, TARVO_MAT.ESTADO, TARVO_MAT.NOTA_SAIDA "),
    QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO "),
    QStringLiteral("   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO.ID_CLASSIFICACAO_FISCAL "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE "),
    QStringLiteral("   AND ESTADO.UF = CLIENTE.UF "),
    QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO "),
    QStringLiteral(" ORDER BY PRODUTO.CODIGO_PRODUTO"),
};

const QStringList kMarcaImpressa{
    QStringLiteral("UPDATE tarvo_ven.devolucao_cliente "),
    QStringLiteral("   SET situacao = 'I' "),
    QStringLiteral(" WHERE id_devolucao_cliente = :id_devolucao_cliente "),
};

// Printed mark of a return whose entry invoice is not cancelled, made permanent
// at once: a mark left to the host's next commit could be lost with its session.
void MarcaImpressa(const Corrida& c) {
    if (Situacao(c, "SITUACAO", {"C"})) return;
    db::Query marca(Data_Base());
    marca.SQL().Assign(kMarcaImpressa);
    marca.ParamByName(QStringLiteral("id_devolucao_cliente")).SetValue(c.Id());
    marca.ExecSQL();
    // Commit ends the whole transaction open on this connection, so earlier pending changes on it
    // become permanent together with the mark. Without an open transaction the step is skipped.
    db::Connection& conexao = Data_Base().GetConnection();
    if (conexao.InTransaction()) conexao.Commit();
}

// Under form control (controla_formulario 0) the entry invoice's number; without
// it, the number this return was printed with before, else a number drawn and
// recorded with the mark, so the form never shows 0 and no number goes twice.
// True when the return still takes the printed mark after its page.
bool Numera(Corrida& c) {
    const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
    const db::Value anterior = c.Campo(QStringLiteral("NUMERO_NOTA_ENTRADA"));
    bool marca = true;
    // A missing setting counts the same as a non-zero one. With the setting at 0 this block is
    // skipped, and c.numero stays as it was on entry.
    if (controla.IsNull() || controla.AsFloat() != 0) {
        if (Situacao(c, "SITUACAO_DEVOLUCAO", {"I"}) && !anterior.IsNull()) {
            c.numero = anterior.AsFloat();
        } else {
            // The second argument is false for a cancelled entry invoice. Returning false
            // afterwards keeps Compoe from writing the mark a second time.
            c.numero = NumeroRegistrado(c, !Situacao(c, "SITUACAO", {"C"}));
            marca = false;
        }
    }
    // Must be set before any page is printed, as the header, kContinua and kFecho all read
    // @NUMERO.
    c.valores[QStringLiteral("@NUMERO")] = SeisUltimos(c.numero);
    return marca;
}

void Cabecalho(Corrida& c, bool primeira) {
    const QString cep = c.Campo(QStringLiteral("CEP_CLIENTE")).AsString();
    c.valores[QStringLiteral("@CEP")] = primeira ? cep : CepPartido(cep);
    // The first page shows the clock at the moment of printing; later pages take the time from
    // DATA_ENTRADA instead.
    c.valores[QStringLiteral("@HORA")] = primeira ? QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
                                                  : c.Campo(QStringLiteral("DATA_ENTRADA")).AsString().mid(10, 8);
    c.Imprime(kCabecalho);
}

// The items with carry-over: a page ends once it holds 18 item and observation
// lines (17 after an amount brought forward), in a return of more than 17 rows.
void Itens(Corrida& c) {
    db::Query itens(Data_Base());
    itens.SQL().Assign(kItens);
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(c.Id());
    itens.Open();
    const int n = itens.RecordCount();
    // Rounds up to whole pages: 18 rows give 1, 19 give 2, 36 give 2. It counts rows and not
    // observation lines, and it limits how many page changes the loop may make.
    int restantes = (n + kItensPorPagina - 1) / kItensPorPagina;
    U_Transporte_Devolucao::Transporte transporte(c.rd, 10, 28);
    int linha = kLinhaItens, naPagina = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        // Comes before the item is printed, so an amount brought forward stands above the first
        // item of the new page.
        transporte.Traz(linha);
        ++naPagina;
        c.valores[QStringLiteral("@ALIQUOTA_ICMS")] = Aliquota(itens.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).Value());
        U_Posicoes::Imprime(c.rd, kItem, {&itens, &c.valores}, linha);
        const QString observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
        // An observation takes a line of its own and counts towards the page. An item is never
        // split from it: one that starts with 17 lines used brings the page to 19 before the check
        // below.
        if (!observacao.isEmpty()) {
            ++naPagina;
            ++linha;
            c.rd.Imp(linha, 15, U_TARVO::JuntaLinhas(observacao).left(80));
        }
        // Added before the page check, so the amount that Leva carries includes the row just
        // printed.
        transporte.total += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        // For 20 rows without observations, the first page goes on while naPagina is 17 or less
        // and ends after the 18th row; the other 2 rows go to the second page.
        if (naPagina <= kItensPorPagina - 1 - transporte.ajuste || n <= kItensPorPagina - 1) continue;
        transporte.Leva(linha);
        if (restantes <= 0) continue;
        // The asterisks belong to the page being left, so they go out before NovaPagina. The new
        // page then needs its header and a fresh line and count, while transporte keeps its total.
        c.Imprime(kContinua);
        c.rd.NovaPagina();
        Cabecalho(c, false);
        linha = kLinhaItens;
        --restantes;
        naPagina = 0;
    }
}

void Fecho(Corrida& c) {
    ImprimeFatias(c.rd, U_TARVO::JuntaLinhas(c.Campo(QStringLiteral("OBSERVACAO")).AsString()), 36, 30, 80, 3);
    // Worked out just before kFecho prints, the one table that reads @VOLUMES.
    c.valores[QStringLiteral("@VOLUMES")] = VolumesReferidos(c);
    c.Imprime(kFecho);
    c.ImprimeReferencias(53, 57, 23);
}

void Compoe(Corrida& c) {
    // Has to run first, since the header already shows the number.
    const bool marca = Numera(c);
    c.valores[QStringLiteral("@CGC")] =
        CgcCliente(c.Campo(QStringLiteral("TIPO_PESSOA")).AsString(), c.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    Cabecalho(c, true);
    Itens(c);
    Fecho(c);
    // Left to the end so that an exception while printing leaves the return unmarked. When Numera
    // drew a new number, the mark was recorded with it and nothing remains to do here.
    if (marca) MarcaImpressa(c);
}

// Within this namespace the name hides a Documento brought in by the using directive, so the
// layout below gets this one. The added column NUMERO_NOTA_ENTRADA is what Numera reads to find
// the number of an earlier printing.
QStringList Documento() {
    U_Documento_Devolucao_Cliente::Variante v;
    v.devolucao = {QStringLiteral("DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA")};
    v.enderecos = {kEnderecos};
    return U_Documento_Devolucao_Cliente::Documento(v);
}

}  // namespace

void impressao_nota_devolucao_obrelin(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Built once and shared by later calls, so it holds no state of a run. Marca::Propria goes
    // with Compoe, which writes the printed mark itself.
    static const Layout layout{
        .pagina = {66, 140, print::TamanhoLPP::Seis, print::FonteTamanho::S12cpp},
        .marca = Marca::Propria,
        .documento = Documento(),
        .compoe = Compoe,
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_Obrelin
