/*
 * Composes the Clostra invoice form and hands it to the shared frame, with Compoe as the callback
 * that Executa receives. The items and then the notes flow down the page, moving c.linha and
 * adding to c.contadas as they print, so their order matters and the limit check follows them. The
 * header, receivables, totals and remaining boxes print at lines given by the Formulario. Several
 * helpers take their lines or columns as arguments, which keeps the positions out of their logic.
 */
#include "U_Formulario_Avulsa_Clostra.h"

#include "U_Formulario_Avulsa_Cumbrel.h"
#include "U_Impressao_Nota_Avulsa_Clostra.h"

#include "framework/Rotinas.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Avulsa_Clostra {

using U_Impressao_Nota_Avulsa::Pedacos;

// Works on a copy, so the shared kItens stays as it is. indexOf compares whole list entries, so
// each search text has to equal its entry down to the last space.
QStringList Itens(bool produtos) {
    QStringList sql = U_Impressao_Nota_Avulsa::kItens.sql;
    // Takes the unit from the item itself, where the shared statement prefers the product's weight
    // unit.
    sql.replace(sql.indexOf(QStringLiteral("    NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,")),
                QStringLiteral("    NS.CODIGO_UNIDADE_MEDIDA,"));
    if (produtos) {
        sql.insert(sql.indexOf(QStringLiteral("    NS.CODIGO_PRODUTO, ")) + 1, QStringLiteral("   'I' TIPO, "));
        // Goes in ahead of ORDER BY, where the WHERE clause can still take another condition.
        sql.insert(sql.indexOf(QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")), QStringLiteral("  AND NS.TIPO = 'P' "));
    }
    return sql;
}

void ImprimeTitulos(Corrida& c, int linha) {
    static const int colunas[] = {59, 85, 113, 139};
    c.ParaCada(U_Impressao_Nota_Avulsa::kTitulos, [&](const db::Query& titulo, int indice) {
        // There are four columns to print in; further receivables are read but skipped.
        if (indice >= 4) return;
        const int coluna = colunas[indice];
        const auto campo = [&](const char* nome) { return titulo.FieldByName(QString::fromLatin1(nome)); };
        c.rd.Imp(linha, coluna, Rotinas::PreencheEsquerda(campo("numero_titulo").AsString(), 20));
        // With linha at 20, the number prints on 20, the due date on 22 and the value on 23.
        c.rd.Imp(linha + 2, coluna, Rotinas::PreencheEsquerda(campo("data_vencimento").AsString(), 20));
        c.rd.Imp(linha + 3, coluna,
                 Rotinas::PreencheEsquerda(text::FormatFloat(QString::fromLatin1(kValor), campo("valor").AsFloat()), 20));
    });
}

void ImprimeNotas(Corrida& c, int coluna) {
    const auto peca = [&](const QString& texto) {
        c.rd.Imp(c.linha++, coluna, texto);
        ++c.contadas;
    };
    // c.linha still stands on the last item line, so this moves to the first free one. Each piece
    // then prints and advances the line, and only the pieces add to c.contadas.
    ++c.linha;
    for (const QString& texto : Pedacos(c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString(), 133, 2)) peca(texto);
    // Each ICMS observation gets up to three lines of its own, after at most two for the invoice's
    // observations.
    c.ParaCada(U_Impressao_Nota_Avulsa::kObservacoesIcms, [&](const db::Query& nota, int) {
        for (const QString& texto : Pedacos(nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 133, 3)) peca(texto);
    });
}

// Built anew on each call, because the lines and some of the columns come from the Totais given.
// Rows without a field name print the fixed 0,00.
Tabela TabelaTotais(const Totais& t) {
    const int fontePlaca = t.fontePlaca;
    // clang-format off
    //        campo                          linha             coluna              larg mascara  corte fonte prefixo
    return {
        {"BASE_ICMS",                   t.impostos,        23, 0, kValor},
        {"IMPOSTO_ICMS",                t.impostos,        52, 0, kValor},
        {"",                            t.impostos,        83, 0, "",       0, 0, "0,00"},
        {"",                            t.impostos,       111, 0, "",       0, 0, "0,00"},
        {"TOTAL_PRODUTOS",              t.impostos,       141, 0, kValor},
        {"@FRETE",                      t.frete,           23, 0, kValor},
        {"",                            t.frete,           52, 0, "",       0, 0, "0,00"},
        {"DESPESAS_ACESSORIAS",         t.frete,           83, 0, kValor},
        {"VALOR_TOTAL_IPI",             t.frete,          111, 0, kValor},
        {"VALOR_TOTAL",                 t.frete,          141, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", t.transportadora,  12},
        {"TIPO_FRETE",                  t.transportadora, t.colunaTipoFrete},
        {"PLACA_VEICULO",               t.transportadora, t.colunaPlaca, 0, "", 0, fontePlaca},
        {"CGC_TRANSPORTADORA",          t.transportadora, t.colunaCgc},
        {"ENDERECO_TRANSPORTADORA",     t.endereco,        12},
        {"CIDADE_TRANSPORTADORA",       t.endereco,        87},
        {"UF_TRANSPORTADORA",           t.endereco,       t.colunaUf},
        {"INSCRICAO_ESTADUAL_TRANSP",   t.endereco,       t.colunaInscricao},
        {"QUANTIDADE_VOLUMES",          t.volumes,         15},
        {"ESPECIE_VOLUMES",             t.volumes,        t.colunaEspecie},
        {"PESO_BRUTO",                  t.volumes,        t.colunaPesoBruto, 0, "###.000"},
        {"PESO_LIQUIDO",                t.volumes,        141, 0, "###.000"},
    };
    // clang-format on
}

void ImprimeTotais(Corrida& c, const Totais& totais) {
    // Set before the table that names @FRETE prints. The freight shows only for TIPO_FRETE 2: an
    // invoice with 150.00 and type 1 prints zero in this box, while VALOR_TOTAL prints as stored.
    c.valores[QStringLiteral("@FRETE")] =
        c.Campo(QStringLiteral("TIPO_FRETE")).AsString() == u"2" ? c.Campo(QStringLiteral("FRETE")) : db::Value(0.0);
    c.Imprime(TabelaTotais(totais));
}

void ImprimeAdicionais(Corrida& c, int linha) {
    // Advances its own copy of the line, so c.linha stays put. Text beyond six pieces of 70
    // characters is not printed.
    for (const QString& texto : Pedacos(c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString(), 70, 6))
        c.rd.Imp(linha++, 12, texto);
}

void ImprimeTributacao(Corrida& c, int primeira, const int (&colunas)[5], int linhaTitulo, int colunaTitulo) {
    // The rows print first, because the line returned tells whether there were any. The title then
    // goes in at its own position, and is left out when that line is not past primeira.
    if (U_Formulario_Avulsa_Cumbrel::ImprimeTributacao(c, primeira, colunas) > primeira)
        c.rd.Imp(linhaTitulo, colunaTitulo, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
}

void ImprimeClassificacoes(Corrida& c, int linha) {
    U_Formulario_Avulsa_Cumbrel::ImprimeClassificacoes(c, linha, {91, 107, 123, 139});
}

namespace {

const U_Posicoes::Tabela kItem{
    // campo                       linha col larg mascara
    {"CODIGO_PRODUTO",               0,  11,  7},
    {"QUANTIDADE",                   0,  79,  7, "00#.###"},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  91},
    {"CODIGO_UNIDADE_MEDIDA",        0,  99,  0, "", 3},
    {"PESO",                         0, 109,  6, "#####.00"},
    {"VALOR_UNITARIO",               0, 124, 10, "###,###,##0.0000"},
    {"VALOR_TOTAL",                  0, 145, 10, kValor},
    {"ICMS",                         0, 157,  0, "#0.0"},
};

// Every item, products and services alike, a counted line each and one per
// further piece of 45 of its description, up to the 180th character.
void ImprimeItens(Corrida& c) {
    const U_Impressao_Nota_Avulsa::Consulta itens{Itens(false), "SEQ_NOTA"};
    c.ParaCada(itens, [&](const db::Query& item, int) {
        // Steps before printing, so c.linha has to start on the line above the first item and ends
        // on the last one printed.
        ++c.linha;
        ++c.contadas;
        U_Posicoes::Imprime(c.rd, kItem, {&item, &c.valores}, c.linha);
        const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(item);
        if (!descricao.isEmpty()) c.rd.Imp(c.linha, 20, descricao.left(45));
        // A description of 100 characters prints as 45, 45 and 10, three counted lines in all.
        for (qsizetype inicio = 45; inicio < 180 && inicio < descricao.size(); inicio += 45) {
            ++c.linha;
            ++c.contadas;
            c.rd.Imp(c.linha, 20, descricao.mid(inicio, 45));
        }
    });
}

void Compoe(Corrida& c, const Formulario& f) {
    c.Imprime(f.cabecalho);
    ImprimeTitulos(c, f.linhaTitulos);
    c.linha = f.linhaAntesItens;
    ImprimeItens(c);
    ImprimeNotas(c, 20);
    // Comes after the items and the notes, since both add to c.contadas, and before the totals
    // print.
    c.VerificaLimite(20);
    ImprimeTotais(c, f.totais);
    ImprimeAdicionais(c, f.linhaAdicionais);
    if (f.linhaTributacao != 0) ImprimeTributacao(c, f.linhaTributacao, {98, 104, 117, 135, 152}, f.linhaTributacao - 1, 97);
    if (f.linhaClassificacoes != 0) ImprimeClassificacoes(c, f.linhaClassificacoes);
}

}  // namespace

// The callback keeps a reference to formulario, which therefore has to stay alive until the frame
// has run it.
void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Formulario& formulario) {
    U_Impressao_Nota_Avulsa::Executa(
        tela, rd,
        {.pagina = kPagina,
         .irmas = {{3, U_Impressao_Nota_Avulsa_Clostra::impressao_nota_avulsa_clostra}},
         .cabecalho = kCabecalho,
         .sqlCabecalho = formulario.sqlCabecalho,
         .compoe = [&formulario](Corrida& c) { Compoe(c, formulario); }});
}

}  // namespace U_Formulario_Avulsa_Clostra
