/*
 * Prints customer return invoices on a form of 66 lines by 140 columns, composing each return
 * through a callback given to Executa. For a return, Compoe settles the address and the number,
 * fills the computed values (the names with '@'), prints the header, the item pages and the
 * closing block, and marks the return as printed last. Position tables say where things go, and
 * the SQL lists say what is read. The Corrida carries number and values between the steps, so a
 * value must be set before the table that names it prints. The property's address is read once and
 * kept for the run.
 */
#include "U_Impressao_Nota_Devolucao_Caspiro.h"

#include "U_Documento_Devolucao_Cliente.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Transporte_Devolucao.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Devolucao_Caspiro {

namespace {

using namespace U_Impressao_Nota_Devolucao;

// Two decimals and at least one digit before the decimal point, so a zero amount still prints as a
// number and not as a blank.
const char* const kValor = "###,###,##0.00";
// Goes to the layout and to the document query. The SQL texts below spell the same tag out in
// their own comments, so changing this constant does not change them.
const QString kPrograma = QStringLiteral("PRG #6470");
constexpr int kLinhaItens = 21;
// Used to estimate the number of pages; the break test in Itens has its own limit of 14, and the
// two have to be changed together.
constexpr int kLinhasPorPagina = 15;
constexpr int kFonte17 = 64;

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             2,  75, 0, "",                 0,  0, "XX"},
    {"DESCRICAO_NATUREZA_OPERACAO",  7,   2, 0, "",                25},
    {"CODIGO_NATUREZA_OPERACAO",     7,  34},
    {"RAZAO_SOCIAL_CLIENTE",        10,   2},
    {"@CGC",                        10,  64},
    {"DATA_EMISSAO",                10,  87},
    {"@endereco",                   12,   2},
    {"@bairro",                     12,  48},
    {"@cep",                        12,  73},
    {"@cidade",                     14,   2},
    {"@uf",                         14,  60},
    {"@inscricao_produtor",         14,  64},
    {"DATA_ENTRADA",                12,  87, 0, "",                10},
};

const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",               0,   2},
    {"DESCRICAO_PRODUTO",            0,   8, 0, "",                39},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  48},
    {"@UNIDADE_QUANTIDADE",          0,  53},
    {"VALOR_UNITARIO",               0,  65, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0,  79, 11, kValor},
    {"@ALIQUOTA_ICMS",               0,  94},
};

const U_Posicoes::Tabela kRodape{
    {"", 42,   8, 0, "", 0, 0, "******"}, {"", 42,  24, 0, "", 0, 0, "******"}, {"", 42,  50, 0, "", 0, 0, "******"},
    {"", 42,  70, 0, "", 0, 0, "******"}, {"@INSCRICAO_PLANTA", 40, 78}, {"", 42,  82, 0, "", 0, 0, "******"},
    {"", 44,   8, 0, "", 0, 0, "******"}, {"", 44,  24, 0, "", 0, 0, "******"}, {"", 44,  50, 0, "", 0, 0, "******"},
    {"", 44,  70, 0, "", 0, 0, "******"}, {"", 44,  82, 0, "", 0, 0, "******"},
    {"", 47,   4, 0, "", 0, 0, "****************"}, {"", 47,  58, 0, "", 0, 0, "***"},
    {"", 47,  60, 0, "", 0, 0, "********"}, {"", 47,  75, 0, "", 0, 0, "***"},
    {"", 49,   4, 0, "", 0, 0, "****************"}, {"", 49,  48, 0, "", 0, 0, "****************"},
    {"", 49,  71, 0, "", 0, 0, "***"}, {"", 49,  75, 0, "", 0, 0, "*********"},
    {"", 51,  10, 0, "", 0, 0, "***"}, {"", 51,  20, 0, "", 0, 0, "*****"}, {"", 51,  72, 0, "", 0, 0, "*******"},
    {"", 51,  85, 0, "", 0, 0, "*******"},
    {"@NUMERO",                     63,   5},
};

// Closes the last page. Boxes with a fixed "0,00" take no value from the document. @NOTA is the
// whole number, padded to six digits by its mask, whereas kRodape prints @NUMERO, its last six
// digits.
const U_Posicoes::Tabela kFecho{
    {"BASE_ICMS",                   42,   8, 0, kValor},
    {"IMPOSTO_ICMS",                42,  24, 0, kValor},
    {"",                            42,  50, 0, "",                 0,  0, "0,00"},
    {"",                            42,  70, 0, "",                 0,  0, "0,00"},
    {"@INSCRICAO_PLANTA",           40,  78},
    {"TOTAL_PRODUTOS",              42,  82, 0, kValor},
    {"FRETE",                       44,   8, 0, kValor},
    {"",                            44,  24, 0, "",                 0,  0, "0,00"},
    {"",                            44,  50, 0, "",                 0,  0, "0,00"},
    {"VALOR_TOTAL_IPI",             44,  70, 0, kValor},
    {"VALOR_TOTAL",                 44,  82, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   4},
    {"TIPO_FRETE",                  47,  58},
    {"PLACA_VEICULO",               47,  60},
    {"CGC_TRANSPORTADORA",          47,  75},
    {"ENDERECO_TRANSPORTADORA",     49,   4},
    {"CIDADE_TRANSPORTADORA",       49,  48},
    {"UF_TRANSPORTADORA",           49,  71},
    {"INSCRICAO_ESTADUAL_TRANSP",   49,  75},
    {"@VOLUMES",                    51,  10},
    {"ESPECIE_VOLUMES",             51,  20},
    {"PESO_BRUTO",                  51,  72, 9, "#,##0.000"},
    {"PESO_LIQUIDO",                51,  85, 9, "#,##0.000"},
    {"@NOTA",                       61,   5, 0, "000000"},
};

// Read for two purposes: Corrente::Le takes the property of the first row and Referencia lists the
// numbers of all rows. The ORDER BY therefore also decides which invoice supplies the address.
const QStringList kReferencias{
    QStringLiteral(" SELECT /*PRG #6470*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL "),
    QStringLiteral(" FROM TARVO_MAT.NOTA_SAIDA NS, "),
    QStringLiteral(" TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN "),
    QStringLiteral(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "),
    QStringLiteral(" AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral(" ORDER BY NS.NOTA_SAIDA "),
};

// The aliases must match the first column of kEndereco, which reads the result by those names.
// Nulls become '0', so a property with a name but no address gives the name followed by "-0"; the
// district is a blank constant.
const QStringList kPropriedade{
    QStringLiteral("select /*PRG #6470*/ nome ||'-'|| nvl(endereco,'0') endereco, ' ' bairro, nvl(cidade,'0') cidade, "
                   "nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_estadual,'0') inscricao_produtor  "
                   "from tarvo_agr.propriedade_rural"),
    QStringLiteral(" where id_propriedade_rural  = :propriedade"),
};

// The address fields of the header and the document columns they default to.
const struct {
    // Column of kPropriedade and, with '@' in front, the key under which kCabecalho finds the
    // value. The hash compares case, so "@endereco" has to be spelled the same in both places.
    const char* propriedade;
    const char* cliente;
} kEndereco[] = {
    {"endereco", "ENDERECO_CLIENTE"}, {"bairro", "BAIRRO_CLIENTE"}, {"cep", "CEP_CLIENTE"},
    {"cidade", "CIDADE_CLIENTE"},     {"uf", "UF_CLIENTE"},         {"inscricao_produtor", "INSCRICAO_ESTADUAL_CLIENTE"},
};

// Shared by the product rows and the observation rows. The last piece ends without a comma because
// the product query appends one more table to it.
const QStringList kTabelasItens{
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM, TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA, TARVO_VEN.ITEM_SAIDA_PRODUTO, "),
    QStringLiteral("       TARVO_VEN.PRODUTO, TARVO_VEN.PRODUTO PRODUTO_P, TARVO_MAT.MATERIAL, TARVO_MAT.FAMILIA, TARVO_MAT.GRUPO, "),
    QStringLiteral("       TARVO_FIS.CLASSIFICACAO_FISCAL, TARVO_FIN.CLIENTE, TARVO_VEN.ITEM_GRUPO_ICMS, TARVO_VEN.GRUPO_ICMS, "),
    QStringLiteral("       TARVO_MAT.ESTADO, TARVO_MAT.NOTA_SAIDA"),
};

// PRODUTO_P is the entry with the same product code and QUANTIDADE_CAIXA 1; material, family and
// group come from it, so a product without such an entry drops out of the result. Only the fiscal
// classification is outer joined, and an item without one still prints. The ICMS row is picked by
// the region of the customer's state and the order category of the sold invoice.
const QStringList kCondicoesItens{
    QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA   = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE      = :ID_DEVOLUCAO_CLIENTE "),
    QStringLiteral("   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO        = PRODUTO.SEQUENCIAL_PRODUTO "),
    QStringLiteral("   AND PRODUTO_P.CODIGO_PRODUTO                         = PRODUTO.CODIGO_PRODUTO "),
    QStringLiteral("   AND PRODUTO_P.QUANTIDADE_CAIXA                       = 1 "),
    QStringLiteral("   AND MATERIAL.CODIGO_MATERIAL                         = PRODUTO_P.CODIGO_MATERIAL "),
    QStringLiteral("   AND FAMILIA.CODIGO_FAMILIA                           = MATERIAL.CODIGO_FAMILIA "),
    QStringLiteral("   AND GRUPO.CODIGO_FAMILIA                             = MATERIAL.CODIGO_FAMILIA "),
    QStringLiteral("   AND GRUPO.CODIGO_GRUPO                               = MATERIAL.CODIGO_GRUPO "),
    QStringLiteral("   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO.ID_CLASSIFICACAO_FISCAL "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO "),
    QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE                           = NOTA_SAIDA.CODIGO_CLIENTE "),
    QStringLiteral("   AND ESTADO.UF                                        = CLIENTE.UF "),
    QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS                 = PRODUTO.SEQUENCIAL_GRUPO_ICMS "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS            = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO                          = ESTADO.CODIGO_REGIAO_UF "),
    QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO      = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO "),
};

// Rows that are no product: the item columns empty, the text in OBSERVACAO.
const QString kSemProduto = QStringLiteral(
    "0 QUANTIDADE, 0 VALOR_UNITARIO, 0 VALOR_TOTAL_PRODUTO, NULL CODIGO_PRODUTO, NULL DESCRICAO_PRODUTO, "
    "NULL CODIGO_UNIDADE_MEDIDA, 0 ALIQUOTA_IPI, NULL OBSERVACAO_PRODUTO, NULL CODIGO_CLASSIFICACAO, "
    "NULL CODIGO_SITUACAO_TRIBUTARIA, 0 ALIQUOTA_ICMS, NULL NOTA_SAIDA, ");

// The returned products (with their batches), the ICMS observations, and, for a
// return that refers to sold invoices, the row listing them. The list reaches the
// statement as a bound value.
QStringList Itens(bool referencia) {
    // The first SELECT names the columns for the whole union, and the other parts must supply the
    // same 13 in the same order: 12 from kSemProduto and then OBSERVACAO. A NULL OBSERVACAO is how
    // the item loop knows a product row. The description can reach 25 + 1 + 20 = 46 characters, of
    // which kItem prints 39, so a full product name leaves 13 for the LINHA text.
    QStringList sql{
        QStringLiteral("SELECT /*PRG #6470*/ DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, "),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, "),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, "),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO, "),
        QStringLiteral("       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO,1,25) ||'/'|| SUBSTR(LINHA.DESCRICAO,1,20) DESCRICAO_PRODUTO, "),
        QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA, "),
        QStringLiteral("       PRODUTO.ALIQUOTA_IPI, "),
        QStringLiteral("       SUBSTR( PRODUTO.OBSERVACAO || DECODE(tarvo_ven.pkg_devolucao_cliente_item.numero_lote("
                       "devolucao_cliente_item.id_devolucao_cliente_item), NULL, NULL,  "),
        QStringLiteral("       '     Lotes: ' || tarvo_ven.pkg_devolucao_cliente_item.numero_lote("
                       "devolucao_cliente_item.id_devolucao_cliente_item) "),
        QStringLiteral("       ) ,1,85) OBSERVACAO_PRODUTO, "),
        QStringLiteral("       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, "),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, "),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, "),
        QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA, "),
        QStringLiteral("       NULL OBSERVACAO "),
    };
    sql << kTabelasItens;
    // Has to follow the table list directly, since last() must be the piece that ends in
    // NOTA_SAIDA. It changes the copy in sql and not kTabelasItens, so the observation query below
    // stays without LINHA, which it would not join to anything.
    sql.last() += QStringLiteral(", TARVO_VEN.LINHA ");
    sql << kCondicoesItens << QStringLiteral("   AND LINHA.SEQUENCIAL_LINHA                           = GRUPO.SEQUENCIAL_LINHA ");
    // DISTINCT gives an observation shared by several items one row, while UNION ALL keeps two
    // equal product rows apart, so both get printed.
    sql << QStringLiteral("UNION ALL ") << QStringLiteral("SELECT DISTINCT ") + kSemProduto + QStringLiteral("ITEM_GRUPO_ICMS.OBSERVACAO ");
    sql << kTabelasItens << kCondicoesItens
        << QStringLiteral("   AND ITEM_GRUPO_ICMS.OBSERVACAO                       IS NOT NULL ");
    // The :REFERENCIA placeholder exists only in this case, and the caller binds it under the same
    // condition; the two tests must stay alike.
    if (referencia)
        sql << QStringLiteral("UNION ALL ") << QStringLiteral("SELECT ") + kSemProduto
            << QStringLiteral("       :REFERENCIA OBSERVACAO ") << QStringLiteral("  FROM DUAL ");
    return sql;
}

// Sets the status and writes the invoice number as the document of the account entries behind the
// returned batches. Both happen in one block with the COMMIT at its end, so an error before it
// commits neither. That COMMIT also makes permanent any other change pending in the same session.
const QStringList kMarcaImpressa{
    QStringLiteral("BEGIN "),
    QStringLiteral(" UPDATE /*PRG #6470*/ tarvo_ven.devolucao_cliente "),
    QStringLiteral("    SET situacao = 'I' "),
    QStringLiteral("  WHERE id_devolucao_cliente = :id_devolucao_cliente; "),
    QStringLiteral(" FOR reg IN (SELECT /*PRG #6470*/ l.sequencial_conta_corrente      "),
    QStringLiteral("               FROM tarvo_ven.devolucao_cliente_item_lote l, "),
    QStringLiteral("                    tarvo_ven.devolucao_cliente_item i, "),
    QStringLiteral("                    tarvo_ven.devolucao_cliente_nota d "),
    QStringLiteral("              WHERE l.Id_Devolucao_Cliente_Item = i.id_devolucao_cliente_item "),
    QStringLiteral("                AND i.id_devolucao_cliente_nota = d.id_devolucao_cliente_nota "),
    QStringLiteral("                AND d.id_devolucao_cliente      = :id_devolucao_cliente) LOOP "),
    QStringLiteral("   UPDATE tarvo_ven.conta_corrente_produto "),
    QStringLiteral("      SET documento = :nota "),
    QStringLiteral("    WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente; "),
    QStringLiteral(" END LOOP; "),
    QStringLiteral("COMMIT; "),
    QStringLiteral("END; "),
};

// The pieces are joined with nothing between them and then cut by length, so a blank wanted
// between two pieces must be part of the text. They are decoded as UTF-8, which the source must
// keep because of the accents.
const char* const kDeclaracao[] = {
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ",
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.",
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:",
};

// The run's property: the one of the first sold invoice of the run's first
// return; no value when there is none.
struct Corrente {
    // Says that the lookup was made, not that it found something, so a run without a property does
    // not repeat the queries for each return.
    bool lida = false;
    // Values by lower-case column name. It holds all six address fields or none, and empty means
    // that the customer's own address is printed.
    QHash<QString, db::Value> propriedade;

    // Works on the first return it is given and ignores later ones, which print with the same
    // address even if their invoices name another property.
    void Le(const Corrida& c) {
        if (lida) return;
        lida = true;
        db::Query referencias(Data_Base());
        referencias.SQL().Assign(kReferencias);
        referencias.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(c.Id());
        referencias.Open();
        const db::Value id = referencias.IsEmpty() ? db::Value()
                                                   : referencias.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value();
        db::Query consulta(Data_Base());
        consulta.SQL().Assign(kPropriedade);
        // A return without invoices, or an invoice without a property, looks for id 0; when that
        // finds no row, the map stays empty.
        consulta.ParamByName(QStringLiteral("propriedade")).SetValue(id.IsNull() ? 0.0 : id.AsFloat());
        consulta.Open();
        if (consulta.IsEmpty()) return;
        for (const auto& [coluna, cliente] : kEndereco)
            propriedade[QLatin1String(coluna)] = consulta.FieldByName(QLatin1String(coluna)).Value();
    }
};

// controla_formulario 0 draws the number of a return not yet printed and not a
// transfer ('T'); it is recorded at once, with the mark's number block when the
// entry invoice is neither printed nor cancelled, else in the sequence row alone.
void Numera(Corrida& c) {
    // Has to run before Valores, which copies c.numero into the printed fields. Each early return
    // leaves the number as it was on entry.
    const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
    // Only a setting that is present and equal to 0 goes on to draw a number; a missing setting
    // and a value such as 1 both stop here.
    if (controla.IsNull() || controla.AsFloat() != 0) return;
    if (Situacao(c, "SITUACAO_DEVOLUCAO", {"I"}) || Situacao(c, "TIPO_NOTA", {"T"})) return;
    c.numero = NumeroRegistrado(c, !Situacao(c, "SITUACAO", {"I", "C"}));
}

// Builds the reference line from the sold invoices, for example "DEVOLUCAO REFERENTE NF(s):
// 101/102" for two of them. An empty result tells Itens to leave that row out of the query.
QString Referencia(const Corrida& c) {
    db::Query referencias(Data_Base());
    referencias.SQL().Assign(kReferencias);
    referencias.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(c.Id());
    referencias.Open();
    QStringList notas;
    for (referencias.First(); !referencias.Eof(); referencias.Next())
        notas << referencias.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString();
    return notas.isEmpty() ? QString() : QStringLiteral("DEVOLUCAO REFERENTE NF(s): ") + notas.join(u'/');
}

// Needs the number from Numera and the property from Corrente::Le, so it comes after both and
// before the first table is printed.
void Valores(Corrida& c, const Corrente& corrente) {
    c.valores[QStringLiteral("@NUMERO")] = SeisUltimos(c.numero);
    c.valores[QStringLiteral("@NOTA")] = c.numero;
    c.valores[QStringLiteral("@CGC")] =
        CgcCliente(c.Campo(QStringLiteral("TIPO_PESSOA")).AsString(), c.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    // The choice is made for the address as a whole: either all six fields come from the property
    // or all six from the customer, and the two are not mixed.
    for (const auto& [coluna, cliente] : kEndereco)
        c.valores[u'@' + QLatin1String(coluna)] = corrente.propriedade.isEmpty()
                                                       ? c.Campo(QLatin1String(cliente))
                                                       : corrente.propriedade.value(QLatin1String(coluna));
    c.valores[QStringLiteral("@INSCRICAO_PLANTA")] = sys::Settings::Text(QStringLiteral("Caspiro/InscricaoPlanta"));
}

// Lines a row takes: the item or observation, and one or two lines of its product's
// observation (two above 30 characters).
int Linhas(db::Query& itens) {
    // Walks the whole result ahead of printing because the number of pages must be known before
    // the first break is decided.
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).Value();
        // Without an observation a row counts 1, with one of 30 characters 2, and with one of 31
        // characters 3.
        linhas += 1 + (observacao.IsNull() ? 0 : observacao.AsString().size() > 30 ? 2 : 1);
    }
    // Puts the query back on its first row; the printing loop starts from the current row and
    // would otherwise find the end and print nothing.
    itens.First();
    return linhas;
}

// A text of up to 155 characters in one or two lines of 55 and 100, each counted
// as a line used; `desce` moves the line before the first piece too.
void Texto(Corrida& c, const QString& bruto, int& linha, int& usadas, int coluna, int deslocamento, bool desce) {
    // linha and usadas belong to the caller and come back moved on by the lines taken. A text of
    // 70 characters prints 55 on one line and 15 on the next, adding 2 to usadas; anything past
    // 155 is not printed. The cut goes by length and can fall inside a word.
    const QString texto = U_TARVO::JuntaLinhas(bruto);
    ++usadas;
    if (desce) ++linha;
    // deslocamento shifts the printed line without moving the counter, whereas desce moves the
    // counter itself.
    c.rd.ImpF(linha + deslocamento, coluna, texto.left(55), kFonte17);
    if (texto.size() <= 55) return;
    ++usadas;
    ++linha;
    c.rd.ImpF(linha + deslocamento, coluna, texto.mid(55, 100), kFonte17);
}

// Prints the rows over as many pages as the estimate allows, carrying the running total from one
// page to the next. It leaves the last page open, without its closing block, for Fecho to
// complete.
void Itens(Corrida& c, const QString& referencia) {
    db::Query itens(Data_Base());
    itens.SQL().Assign(Itens(!referencia.isEmpty()));
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(c.Id());
    if (!referencia.isEmpty()) itens.ParamByName(QStringLiteral("REFERENCIA")).SetValue(referencia);
    itens.Open();
    // Rounds up to whole pages: 15 lines give 29 / 15 = 1, 16 lines give 30 / 15 = 2. The value
    // counts the pages still to fill, including the current one.
    int restantes = (Linhas(itens) + kLinhasPorPagina - 1) / kLinhasPorPagina;
    // Created anew for each return, so the total of one return does not run on into the next.
    U_Transporte_Devolucao::Transporte transporte(c.rd, 1, 28);
    int linha = kLinhaItens, usadas = 0;
    for (; !itens.Eof(); itens.Next()) {
        ++linha;
        transporte.Traz(linha);
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        if (observacao.IsNull()) {
            ++usadas;
            // The unit and the quantity share one box: the unit whole on its left, the
            // quantity right-aligned to the box's right edge (column 64).
            const QString unidade = itens.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString();
            // Replaced for each product row, so it must be set before kItem prints. With unit "KG"
            // and quantity 12.5, the formatted quantity of 6 characters is padded to 10, which
            // makes 12 with the unit.
            c.valores[QStringLiteral("@UNIDADE_QUANTIDADE")] =
                unidade + Rotinas::PreencheEsquerda(
                              text::FormatFloat(QStringLiteral("##0.000#"), itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()),
                              12 - int(unidade.size()));
            c.valores[QStringLiteral("@ALIQUOTA_ICMS")] = Aliquota(itens.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).Value());
            U_Posicoes::Imprime(c.rd, kItem, {&itens, &c.valores}, linha);
            const db::Value produto = itens.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).Value();
            // The product's observation goes on the line below the item, starting at column 8
            // under the description.
            if (!produto.IsNull()) Texto(c, produto.AsString(), linha, usadas, 8, 0, true);
            transporte.total += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        } else {
            // Printed one line below the counter, which sets the observations off from the product
            // rows above them.
            Texto(c, observacao.AsString(), linha, usadas, 2, 1, false);
        }
        // With ajuste at 0 the page breaks once 15 lines are used. The test comes after a whole
        // row, so a row is not split, but one that starts at 14 used lines can pass the limit. On
        // the last estimated page there is no break, and the remaining rows stay with the closing
        // block.
        if (usadas <= 14 - transporte.ajuste || restantes <= 1) continue;
        // The carry-over and the stars belong to the page being left, so both come before
        // NovaPagina; the header then opens the new page with the same values.
        transporte.Leva(linha);
        c.Imprime(kRodape);
        c.rd.NovaPagina();
        c.Imprime(kCabecalho);
        linha = kLinhaItens;
        --restantes;
        usadas = 0;
    }
}

// The declaration in slices of 60 characters (the last one up to 400), one line
// each from line 53: the form's carriage return and line feed after each slice.
void Declaracao(const Corrida& c) {
    // Joins the fixed text and the place for empty packaging from the settings first, so the
    // slices run on across the boundary between them.
    QString texto;
    for (const char* parte : kDeclaracao) texto += QString::fromUtf8(parte);
    texto += sys::Settings::Text(QStringLiteral("Caspiro/LocalDevolucaoEmbalagem"));
    for (int i = 0; i < 7 && i * 60 < texto.size(); ++i) {
        const QString fatia = texto.mid(60 * i, i < 6 ? 60 : 40);
        c.rd.ImpF(53 + i, 2, i == 0 ? fatia : u' ' + fatia, kFonte17);
    }
}

// Runs after Itens, so it lands on whichever page the items ended on. @VOLUMES has to be filled
// before kFecho, the one table that prints it.
void Fecho(Corrida& c) {
    ImprimeFatias(c.rd, U_TARVO::JuntaLinhas(c.Campo(QStringLiteral("OBSERVACAO")).AsString()), 36, 2, 60, 3, kFonte17);
    c.valores[QStringLiteral("@VOLUMES")] = VolumesReferidos(c);
    c.Imprime(kFecho);
    Declaracao(c);
}

// A reprint of a return already at 'I' stops here, so its status and the document of its account
// entries stay as the first printing left them.
void MarcaImpressa(const Corrida& c) {
    if (Situacao(c, "SITUACAO_DEVOLUCAO", {"I"})) return;
    db::Query marca(Data_Base());
    marca.SQL().Assign(kMarcaImpressa);
    marca.ParamByName(QStringLiteral("id_devolucao_cliente")).SetValue(c.Id());
    marca.ParamByName(QStringLiteral("nota")).SetValue(c.numero);
    marca.ExecSQL();
}

// The order matters: the number before the values, the values before the header, and the mark
// last, so that an error raised while composing leaves the return unmarked.
void Compoe(Corrida& c, Corrente& corrente) {
    corrente.Le(c);
    Numera(c);
    const QString referencia = Referencia(c);
    Valores(c, corrente);
    c.Imprime(kCabecalho);
    Itens(c, referencia);
    Fecho(c);
    MarcaImpressa(c);
}

// Adds TIPO_NOTA to the columns of the shared document query, as Numera tests it to keep transfers
// from drawing a number.
QStringList Documento() {
    U_Documento_Devolucao_Cliente::Variante v;
    v.programa = kPrograma;
    v.devolucao = {QStringLiteral("DEVOLUCAO_CLIENTE.TIPO_NOTA")};
    return U_Documento_Devolucao_Cliente::Documento(v);
}

}  // namespace

// The Corrente lives here, one for each run, and the callback holds a reference to it, so the
// layout must not be kept beyond this call. Marca::Propria goes with MarcaImpressa, the layout's
// own marking step at the end of Compoe.
void impressao_nota_devolucao_caspiro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    Corrente corrente;
    const Layout layout{
        .pagina = {66, 140, print::TamanhoLPP::Seis, print::FonteTamanho::S12cpp},
        .programa = kPrograma,
        .dialogoSetup = true,
        .propriedadeTela = false,
        .marca = Marca::Propria,
        .documento = Documento(),
        .compoe = [&corrente](Corrida& corrida) { Compoe(corrida, corrente); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_Caspiro
