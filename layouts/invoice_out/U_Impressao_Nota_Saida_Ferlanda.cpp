/*
 * Prints outgoing invoices on a form of 72 lines by 83 columns, continuing on further sheets when
 * the items do not fit on one. The shared run calls Compoe, which goes down the form: header,
 * first-page lines, items, tax summary, observations, totals, classifications and stub. While the
 * items print, the shared sheet code calls back into this file to close a full page and to head
 * the next one. Estado carries the current line, the page numbers and the prepared '@' values
 * between the steps, so their order matters: a step may print what an earlier one has stored or
 * start where it stopped.
 */
#include "U_Impressao_Nota_Saida_Ferlanda.h"

#include "U_Formulario_Folhas.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Ferlanda {

namespace {

using U_Formulario_Folhas::Estado;
using U_Formulario_Folhas::Nota;
using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

const char* const kValor = "###,###,##0.00";
const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
// Font codes, for ImpF and for the fonte column of the tables. Rows that leave that column at 0
// ask for no special font.
constexpr int k12 = 32, k17 = 64, kExpandido = 8;

// Turns a plain C string into a QString at run time, which QStringLiteral cannot do for a name
// held in a pointer or picked by a condition, as in ValoresItem. The bytes are read as Latin-1, so
// names and masks passed here should stay plain ASCII.
QString Nome(const char* campo) { return QString::fromLatin1(campo); }
// Prints a table from the invoice's fields and the values in Estado. Rows with a line of their own
// go there whatever e.linha is, which is why the totals can be printed after the observations have
// moved it.
void Imprime(Nota& n, const Estado& e, const Tabela& tabela) { U_Posicoes::Imprime(n.rd, tabela, e.Fonte(n.notas), e.linha); }

// campo                          linha col larg mascara   corte fonte prefixo
const Tabela kCabecalho{
    {"",                             6, 52, 0, "",          0, 0, "XX"},
    {"@NUMERO",                      6, 70, 0, "000000",    0, kExpandido},
    {"DESCRICAO_NATUREZA_OPERACAO", 11,  2, 0, "",         40, k17},
    {"@NATUREZA",                   11, 28, 0, "",          0, 128},
    {"NOME_CLIENTE",                14,  2, 0, "",         94, k17},
    {"@CNPJ",                       14, 53},
    {"DATA_EMISSAO",                14, 73},
    {"ENDERECO_CLIENTE",            16,  2, 0, "",         77, k17},
    {"BAIRRO_CLIENTE",              16, 49, 0, "",         23, k17},
    {"CEP_CLIENTE",                 16, 62},
    {"DATA_SAIDA",                  16, 73},
    {"CIDADE_CLIENTE",              18,  2},
    {"FONE_CLIENTE",                18, 38, 0, "",          0, k17},
    {"UF_CLIENTE",                  18, 49},
    {"@INSCRICAO",                  18, 53},
};

// Printed from two places, FechaPagina for a continued page and Compoe for the last, so each
// sheet's stub can be matched to its invoice. The total shown is that of the whole invoice, on
// continued pages too.
const Tabela kCanhoto{
    {"NOME_CLIENTE",                69, 24, 0, "",         60, k17},
    {"valor_total",                 69, 57, 10, "#0.00"},
    {"@NUMERO",                     69, 71, 0, "000000",    0, kExpandido},
};

// '*' in the boxes of the totals and the carrier of a continued page.
const Tabela& Mascaras() {
    // Each entry starts with the line and column of a box that kTotais fills on the last page;
    // {54, 63, 2} covers the two-letter state printed at 54, 63. A box moved in one table has to
    // be moved in the other.
    static const Tabela mascaras = U_Formulario_Folhas::Mascaras({
        {47, 2, 10},  {47, 20, 10}, {47, 36, 10}, {47, 50, 10}, {47, 67, 10},
        {49, 2, 10},  {49, 20, 10}, {49, 36, 10}, {49, 50, 10}, {49, 67, 10},
        {52, 2, 20},  {52, 53, 10}, {52, 63, 2},  {52, 67, 10},
        {54, 2, 20},  {54, 44, 20}, {54, 63, 2},  {54, 67, 10},
        {56, 2, 2},   {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10},
    });
    return mascaras;
}

// Printed once, on the last page. The '@' entries are not fields of the invoice, so ValoresTotais
// has to run before this table is printed.
const Tabela kTotais{
    {"BASE_ICMS",                   47,  3, 10, kValor},
    {"IMPOSTO_ICMS",                47, 20, 10, kValor},
    {"total_produtos",              47, 70, 10, kValor},
    {"@FRETE_TOTAIS",               49,  3, 10, kValor},
    {"despesas_acessorias",         49, 36, 10, kValor},
    {"VALOR_TOTAL_IPI",             49, 50, 10, kValor},
    {"valor_total",                 49, 70, 10, kValor},
    {"razao_social_transportadora", 52,  2},
    {"tipo_frete",                  52, 50},
    {"PLACA_VEICULO",               52, 53, 0, "",          0, k12},
    {"@CNPJ_TRANSPORTADORA",        52, 65},
    {"endereco_transportadora",     54,  2},
    {"cidade_transportadora",       54, 44},
    {"uf_transportadora",           54, 63},
    {"@IE_TRANSPORTADORA",          54, 66},
    {"quantidade_volumes",          56,  6},
    {"especie_volumes",             56, 19},
    {"marca",                       56, 33},
    {"@PESO_BRUTO",                 56, 56, 10, "###.00"},
    {"peso_liquido",                56, 70, 10, "###.00"},
    {"@VENDEDOR",                   57, 13, 0, "",          0, k17, "Vendedor: "},
    {"Numero_Pedido",               58,  7, 0, "",          0, k17},
    {"codigo_representante",        58, 28, 0, "",          0, k17},
    {"ORDEM_CARREGAMENTO",          58, 35, 0, "000",       0, 0, "Seq."},
};

// A kilogram item prints its quantity beside the description and its net weight
// in the quantity column.
void ValoresItem(const db::DataSet& item, Estado& e) {
    const QString descricao = item.FieldByName(Nome("DESCRICAO")).AsString();
    // The comparison is exact: a unit written in lower case or with a trailing blank takes the
    // other branch.
    const bool kg = item.FieldByName(Nome("CODIGO_UNIDADE_MEDIDA")).AsString() == u"KG";
    // A description of 30 characters loses its last 10 for a kilogram item, where the quantity
    // needs the room, and its last 3 for any other. The result goes under an '@' name that the
    // product table prints in place of the DESCRICAO field.
    e.valores[Nome("@DESCRICAO")] =
        kg ? descricao.left(20) + QStringLiteral(" - ") +
                 text::FormatFloat(Nome("00#.###"), item.FieldByName(Nome("QUANTIDADE")).AsFloat())
           : descricao.left(27);
    // Just the name of the field is chosen here; the value is stored unformatted and gets its mask
    // from the product table. For a kilogram item the quantity is already in the description, so
    // the two figures swap places and neither is lost.
    e.valores[Nome("@QUANTIDADE")] = item.FieldByName(Nome(kg ? "PESO_LIQUIDO" : "QUANTIDADE")).Value();
}

// Called by the shared sheet code when the items go on to another page. It fills the totals boxes
// with stars, since the amounts belong on the last page, and writes the sheet number from
// e.pagina, which must still be the page being closed.
void FechaPagina(Nota& n, Estado& e) {
    n.rd.ImpF(37, 8, kAutorizacao, k12);
    Imprime(n, e, Mascaras());
    n.rd.Imp(65, 13, QStringLiteral("Folha ") + U_Formulario_Folhas::Folha(e.pagina, e.paginas) + QStringLiteral(" - Continua..."));
    Imprime(n, e, kCanhoto);
}

const U_Formulario_Folhas::Folhas& Folhas() {
    static const U_Formulario_Folhas::Folhas folhas{
        .linhaAntes = 24,
        .capacidade = 11,
        .quebraNoUltimo = true,
        .produto = {
            {"CODIGO_PRODUTO",              0,  2,  5, "#####",       0, k12},
            {"@DESCRICAO",                  0,  8,  0, "",            0, k12},
            {"CODIGO_NATUREZA_OPERACAO",    0, 31,  0, "",           25, k12},
            {"CODIGO_CLASSIFICACAO",        0, 36,  0, "",            4, k12},
            {"CODIGO_SITUACAO_TRIBUTARIA",  0, 40,  0, "",            0, k12},
            {"CODIGO_UNIDADE_MEDIDA",       0, 44,  0, "",            3, k12},
            {"@QUANTIDADE",                 0, 45, 12, "##,###.000",  0, k12},
            {"VALOR_UNITARIO",              0, 55,  9, kValor,        0, k12},
            {"TOTAL_ITEM",                  0, 65, 10, kValor,        0, k12},
            {"ALIQUOTA_ICMS",               0, 76,  2, "#0",          0, k12, "", Quando::SemSuframa},
        },
        .descricao = {
            {"DESCRICAO",                   0,  8,  0, "",           40, k12},
            {"TOTAL_ITEM",                  0, 65, 10, kValor,        0, k12, "", Quando::Positivo},
        },
        .selo = {
            {"DESCRICAO",                   0,  8,  0, "",           40, k12},
            {"TOTAL_ITEM",                  0, 65, 10, kValor,        0, k12, "", Quando::Positivo},
        },
        .corpo = {
            {"@CORPO",                      0,  2,  0, "",            0, k17},
            {"DESCONTO_SUFRAMA",            0, 65, 10, kValor,        0, k12, "", Quando::NaoZero},
        },
        .valoresItem = ValoresItem,
        .fechaPagina = FechaPagina,
        .cabecalho = [](Nota& n, Estado& e) { Imprime(n, e, kCabecalho); },
    };
    return folhas;
}

// The first page's own lines: the server's time, the fiscal seal and the receivables.
void PrimeiraPagina(Nota& n) {
    // The time is the server's, so that it does not vary with the clock of the workstation that
    // prints.
    n.rd.Imp(18, 74, U_TARVO::DataHoraServidor().toString(QStringLiteral("HH:mm:ss")));
    const db::Query& parametros = n.tela.Q_Parametros();
    // The order of the tests matters: the field is read once the query is known to be open and to
    // have a row. With no parameters at all, the seal line is simply left out.
    if (parametros.Active() && !parametros.IsEmpty() &&
        parametros.FieldByName(Nome("utiliza_selo_fiscal")).AsFloat() == 1)
        n.rd.Imp(19, 14, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + n.Campo(Nome("SELO_FISCAL")).AsString());
    U_Formulario_Folhas::ImprimeParcelas(n, 21, {{8, 19}, {34, 45}, {60, 71}});
}

// A sale to a public body shows the ICMS it was discounted; any other sale its
// reduced bases, one per rate, on line 59.
void ImprimeResumo(Nota& n) {
    const double sequencial = n.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    db::Query q(Data_Base());
    if (n.Campo(Nome("VENDA_ORGAO_PUBLICO")).AsFloat() != 0) {
        // The tax is worked out per item and rounded to cents before it is added up. An item with
        // a base of 1000.00, a reduction of 10 and a rate of 18 has 100.00 taken off its base, and
        // 900.00 at 18% gives 162.00. The reduction and the rate come from the order's category,
        // the product's tax group and the region of the client's state.
        q.SQL().Assign({
            "SELECT SUM(V.VALOR_ICMS) VALOR_ICMS", "FROM (",
            "SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) * (IG.ALIQUOTA / 100 )),2) VALOR_ICMS",
            "FROM TARVO_VEN.ITEM_GRUPO_ICMS IG,", "TARVO_MAT.ESTADO ES,", "TARVO_VEN.ITEM_SAIDA_PRODUTO IP,",
            "TARVO_MAT.NOTA_SAIDA NS,", "TARVO_VEN.PEDIDO PE,", "TARVO_FIN.CLIENTE CL,", "TARVO_VEN.PRODUTO PR",
            "WHERE IP.SEQUENCIAL_NOTA_SAIDA       = :sequencial_nota_saida",
            "AND PR.SEQUENCIAL_PRODUTO          = IP.SEQUENCIAL_PRODUTO",
            "AND NS.SEQUENCIAL_NOTA_SAIDA       = IP.SEQUENCIAL_NOTA_SAIDA", "AND ES.UF                          = CL.UF",
            "AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO",
            "AND IG.SEQUENCIAL_GRUPO_ICMS       = PR.SEQUENCIAL_GRUPO_ICMS",
            "AND CL.CODIGO_CLIENTE              = NS.CODIGO_CLIENTE",
            "AND IG.DESTINO                     = ES.CODIGO_REGIAO_UF",
            "AND NS.SEQUENCIAL_PEDIDO           = PE.SEQUENCIAL_PEDIDO", "AND IG.ALIQUOTA                     > 0", ")V",
        });
        Define(q, "sequencial_nota_saida", sequencial);
        q.Open();
        const double icms = q.IsEmpty() ? 0 : q.FieldByName(Nome("VALOR_ICMS")).AsFloat();
        // A SUM without GROUP BY returns one row even when no item matches, so an empty result is
        // not what keeps the line off the form; this test is.
        if (icms > 0)
            n.rd.ImpF(59, 2, QStringLiteral("Valor do ICMS descontado R$ ") + text::FormatFloat(Nome("#,###,##0.00"), icms), k12);
        return;
    }
    // The tax rows join to the items just through the invoice, so an invoice with three matching
    // items brings each tax row three times. The DISTINCT inside reduces them to one before the
    // outer query adds the bases per rate; without it the base would come out three times too
    // high. The label with the rate is put together in the query itself.
    q.SQL().Assign({
        "SELECT V.ALIQUOTA,", "'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO,", "SUM(V.BASE_CALCULO) BASE_CALCULO",
        "FROM (", "SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO",
        "FROM TARVO_VEN.ITEM_GRUPO_ICMS,", "TARVO_MAT.ESTADO,", "TARVO_VEN.ITEM_SAIDA_PRODUTO,", "TARVO_MAT.NOTA_SAIDA,",
        "TARVO_VEN.PEDIDO,", "TARVO_FIN.CLIENTE,", "TARVO_VEN.PRODUTO,", "TARVO_FIS.TRIBUTACAO_SAIDA",
        "WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        "AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO",
        "AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA",
        "AND ESTADO.UF                                   = CLIENTE.UF",
        "AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
        "AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
        "AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE",
        "AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF",
        "AND NOTA_SAIDA.SEQUENCIAL_PEDIDO                = PEDIDO.SEQUENCIAL_PEDIDO",
        "AND RTRIM(TRIBUTACAO_SAIDA.OBSERVACOES) IS NOT NULL",
        "AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA",
        "AND TRIBUTACAO_SAIDA.ALIQUOTA > 0", "AND ITEM_GRUPO_ICMS.REDUCAO   > 0", ")V GROUP BY ALIQUOTA",
    });
    Define(q, "sequencial_nota_saida", sequencial);
    q.Open();
    bool primeira = true;
    for (q.First(); !q.Eof(); q.Next(), primeira = false) {
        n.rd.ImpF(59, primeira ? 2 : 27, q.FieldByName(Nome("observacao")).AsString(), k17);
        // The amount is filled on the left to ten characters, so that amounts end at the same
        // column: "1.234,56" has eight and gets two blanks in front.
        n.rd.ImpF(59, primeira ? 15 : 40,
                  CompletaEsquerda(text::FormatFloat(Nome(kValor), q.FieldByName(Nome("base_calculo")).AsFloat()), 10), k17);
    }
}

// Each observation made one line, in up to three pieces of 70 characters.
void ImprimeObservacoes(Nota& n, Estado& e) {
    // Set before anything can return, because ImprimeClassificacoes starts from this line even
    // when no observation is printed.
    e.linha = 60;
    db::Query& observacao = n.tela.Q_Observacao();
    // The screen's own query is reused: it is closed before its statement is replaced by that of
    // Q_Observacao_MetodoC, and the parameter is given after the new text is in place. It stays
    // open on this invoice afterwards.
    observacao.Close();
    observacao.SQL().Clear();
    observacao.SQL().Assign(n.tela.Q_Observacao_MetodoC().SQL().ToStringList());
    Define(observacao, "sequencial_nota_saida", n.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    observacao.Open();
    if (n.Campo(Nome("total_produtos")).AsFloat() == n.Campo(Nome("BASE_ICMS")).AsFloat()) return;
    for (observacao.First(); !observacao.Eof(); observacao.Next()) {
        const QString texto = U_TARVO::JuntaLinhas(observacao.FieldByName(Nome("OBSERVACAO")).AsString());
        // A text of 150 characters gives pieces of 70, 70 and 10; what lies beyond 210 is not
        // printed. Past the end of the text mid returns an empty string, which is skipped without
        // using up a line.
        for (int inicio = 0; inicio < 210; inicio += 70) {
            const QString peca = texto.mid(inicio, 70);
            if (peca.isEmpty()) continue;
            // The line moves on after each piece, so that at the end e.linha is the first free
            // one, where the classifications go.
            n.rd.ImpF(e.linha++, 2, peca, k17);
        }
    }
}

// Four classifications a line, eight at most.
void ImprimeClassificacoes(Nota& n, Estado& e) {
    db::Query classificacao(Data_Base());
    U_Impressao_Nota_Saida::AbreClassificacoes(classificacao, QStringLiteral("PRG#6197"),
                                               n.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // An invoice of several pages leaves one more line free above the classifications.
    if (e.paginas > 1) ++e.linha;
    const int colunas[] = {2, 18, 34, 50};
    // The index gives both places: i / 4 the line and i % 4 the column. The sixth classification,
    // i = 5, goes one line down at column 18. The loop reads from the row on which
    // AbreClassificacoes left the query, with no First of its own.
    for (int i = 0; !classificacao.Eof() && i < 8; classificacao.Next(), ++i)
        n.rd.ImpF(e.linha + i / 4, colunas[i % 4],
                  classificacao.FieldByName(Nome("Codigo_Classificacao")).AsString() + u'-' +
                      classificacao.FieldByName(Nome("Classificacao_Fiscal")).AsString(),
                  k17);
}

void ValoresTotais(Nota& n, Estado& e) {
    U_Formulario_Folhas::PreparaTotais(n, e);
    const db::Value ie = n.Campo(Nome("inscricao_estadual_transp"));
    // A state registration of "0" is replaced by an empty value, so the box stays blank instead of
    // showing a zero.
    e.valores[Nome("@IE_TRANSPORTADORA")] = ie.AsString() == u"0" ? db::Value() : ie;
    // The gross weight is filled in just for clients whose tipo_pessoa is "E"; for the others the
    // box gets an empty value.
    e.valores[Nome("@PESO_BRUTO")] = n.Campo(Nome("tipo_pessoa")).AsString() == u"E" ? n.Campo(Nome("peso_bruto")) : db::Value();
    e.valores[Nome("@VENDEDOR")] = n.Campo(Nome("NOME_FANTASIA_REPRESENTANTE")).AsString().left(30) +
                                   n.Campo(Nome("FONE_REPRESENTANTE")).AsString();
}

// Composes one invoice. The header goes out here for the first page and again through Folhas for
// the following ones; everything after ImprimeItens lands on the last page.
void Compoe(Nota& n) {
    // A new Estado for each invoice, so that page counts, the line and prepared values do not
    // carry over from the one before.
    Estado e;
    U_Formulario_Folhas::PreparaNota(n, e);
    Imprime(n, e, kCabecalho);
    PrimeiraPagina(n);
    U_Formulario_Folhas::ImprimeItens(n, e, Folhas(), n.tela.Q_Item_Nota_Ferlanda());
    ImprimeResumo(n);
    ImprimeObservacoes(n, e);
    if (e.paginas > 1) n.rd.Imp(37, 8, kAutorizacao);
    // Fills the '@' values that kTotais reads in the next step; the two calls cannot change
    // places.
    ValoresTotais(n, e);
    Imprime(n, e, kTotais);
    // The last sheet gets the page total as its own number and no "Continua...", which is what
    // tells it from the sheets closed by FechaPagina.
    if (e.paginas > 1) n.rd.Imp(65, 13, QStringLiteral("Folha ") + U_Formulario_Folhas::Folha(e.paginas, e.paginas));
    // Has to come after ImprimeObservacoes, which leaves in e.linha the line where this list
    // starts.
    ImprimeClassificacoes(n, e);
    Imprime(n, e, kCanhoto);
}

}  // namespace

void impressao_nota_saida_ferlanda(hostabi::TF_Nota_Faturada& tela) {
    // Set on the screen's printer object before the run starts, so that the run opens with the
    // preview on.
    tela.RDprint().OpcoesPreview.Preview = true;
    // At six lines per inch the 72 lines make a 12 inch sheet, so the line count and the pitch go
    // together. Compoe and MarcaImpressa are passed as functions, which leaves it to the run to
    // call them.
    U_Corrida_Nota_Saida::Executa(
        tela, {.pagina = {72, 83, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp, true},
               .programa = QString(),
               .portaPorFaturamento = true,
               .dialogoConfiguracao = true,
               .numera = false,
               .compoe = Compoe,
               .marca = U_Formulario_Folhas::MarcaImpressa});
}

}  // namespace U_Impressao_Nota_Saida_Ferlanda
