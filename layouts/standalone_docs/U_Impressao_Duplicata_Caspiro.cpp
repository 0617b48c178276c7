/*
 * Prints trade bills whose amounts are converted by an index, one printer document for each row of
 * the screen's query. Seleciona decides which statement fills the query and leaves it on its first
 * row, then the entry point walks it and hands each row to Duplicata. That function gets the
 * factor from FatorIndice, gathers the computed values in a hash and lets U_Posicoes place them by
 * the kPosicoes table. Names starting with "@" are looked up among those computed values, the
 * other names are columns of the row.
 */
#include "U_Impressao_Duplicata_Caspiro.h"

#include "U_Duplicata.h"
#include "U_Layouts.h"
#include "U_Posicoes.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Duplicata_Caspiro {

namespace {

// The receivable reaches the invoice through the order, because the index is valued on the
// invoice's data_emissao. The joins are inner, so a receivable without a matching index, order or
// invoice gives no row, which FatorIndice reads as a factor of 1.
const QStringList kIndice{
    QStringLiteral("SELECT tarvo_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice,"),
    QStringLiteral("       i.mascara, i.descricao "),
    QStringLiteral("  FROM tarvo_fin.titulo_receber t,"),
    QStringLiteral("       tarvo_mat.nota_saida n,"),
    QStringLiteral("       tarvo_ven.pedido p,"),
    QStringLiteral("       tarvo_fin.relacionamento_titulo_receber r,"),
    QStringLiteral("       tarvo_fin.indice i"),
    QStringLiteral(" WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
    QStringLiteral("   AND r.sequencial_pedido         = p.sequencial_pedido"),
    QStringLiteral("   AND p.sequencial_pedido         = n.sequencial_pedido"),
    QStringLiteral("   AND t.codigo_indice             = i.codigo_indice"),
    QStringLiteral("   AND t.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
};

const U_Posicoes::Tabela kPosicoes{
    // campo                 linha col larg mascara  corte fonte prefixo
    {"@DATA_EXTENSO",         7,  39},
    {"",                     12,   3, 0, "",       0,  0, "R$"},
    {"valor_nota_saida",     12,   5, 10, ",0.00"},
    {"nota_saida",           12,  16},
    {"",                     12,  28, 0, "",       0,  0, "R$"},
    {"@VALOR",               12,  30, 10, ",0.00"},
    {"numero_titulo",        12,  41},
    {"@VENCIMENTO",          12,  53, 0, "",       0, 32},
    {"desconto",             14,  28},
    {"",                     14,  43, 0, "",       0, 32, "_"},
    {"@DATA_DESCONTO",       14,  50},
    {"@SEM_DATA_DESCONTO",   14,  50, 0, "",       0, 32},
    {"razao_social",         18,  27},
    {"endereco_cobranca",    19,  27},
    {"praca_pagamento",      20,  27},
    {"@UF_COBRANCA",         20,  63, 0, "",       0, 64},
    {"praca_pagamento",      21,  27},
    {"CEP_Cobranca",         21,  63, 0, "",       0, 64},
    {"@CNPJ",                22,  27, 0, "",       0, 64},
    {"inscricao_estadual",   22,  59, 0, "",       0, 64},
    {"@EXTENSO1",            24,  28},
    {"@EXTENSO2",            25,  28},
    {"@EXTENSO3",            26,  28},
    {"mora_diaria",          30,  27, 5, ",0.00"},
    {"@DIA",                 32,  23},
    {"@MES",                 32,  29},
    {"@ANO",                 32,  35},
};

// The value of the receivable's index on the invoice's issue date. A receivable
// without an index row is in reais: its bill carries its own value.
double FatorIndice(double titulo) {
    db::Query indice(U_Layouts::Data_Base());
    indice.SQL().Assign(kIndice);
    indice.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetValue(titulo);
    indice.Open();
    // The result multiplies the bill's value, so the neutral answer is 1 and not 0: a value of 200
    // stays 200 without an index row and becomes 1020 with an index of 5.10.
    return indice.IsEmpty() ? 1 : indice.FieldByName(QStringLiteral("valor_indice")).AsFloat();
}

// The screen's Caspiro query, or, when it finds nothing and the load bills the
// order, the alternative statement restricted to the selection; the screen's
// base statement stays as it is.
void Seleciona(hostabi::TF_Nota_Faturada& tela) {
    db::Query& duplicatas = tela.Q_Impressao_Duplicata_Caspiro();
    duplicatas.Close();
    duplicatas.Open();
    if (duplicatas.IsEmpty() && U_Duplicata::CobraPeloPedido(tela)) {
        duplicatas.Close();
        duplicatas.SQL().Clear();
        duplicatas.SQL().Add(tela.Q_Duplicata_Rorovade().SQL().Text());
        // The restriction lines continue the statement added just before, so they have to come
        // after its text.
        duplicatas.SQL().AddStrings(U_Duplicata::RestricaoSelecao());
        duplicatas.Open();
    }
    duplicatas.First();
}

void Duplicata(hostabi::TF_Nota_Faturada& tela, const db::DataSet& d) {
    print::TextPrinter& rd = tela.RDPrintDup();
    const double titulo = d.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat();
    // The converted amount goes both to ValoresImpressos and to "@VALOR", so everything derived
    // from the value works from the same figure.
    const double valor = d.FieldByName(QStringLiteral("valor_duplicata")).AsFloat() * FatorIndice(titulo);
    rd.Abrir();
    // A cancelled set-up discards the document: that bill is skipped.
    if (!rd.Setup()) return;
    QHash<QString, db::Value> valores = U_Duplicata::ValoresImpressos(tela, d, valor);
    const QDate emissao = U_Duplicata::Data(d.FieldByName(QStringLiteral("data_emissao")).Value());
    // These assignments come after ValoresImpressos because they replace any entry it returned
    // under the same name.
    valores[QStringLiteral("@VALOR")] = valor;
    valores[QStringLiteral("@DIA")] = emissao.toString(QStringLiteral("dd"));
    valores[QStringLiteral("@MES")] = emissao.toString(QStringLiteral("MM"));
    valores[QStringLiteral("@ANO")] = emissao.toString(QStringLiteral("yyyy"));
    const QString dataDesconto = U_Duplicata::TextoData(d.FieldByName(QStringLiteral("data_desconto")).Value());
    // Without a discount date an underscore is stored under the name that prints in font 32; with
    // one, the date goes under the name that has no font of its own.
    valores[dataDesconto.isEmpty() ? QStringLiteral("@SEM_DATA_DESCONTO") : QStringLiteral("@DATA_DESCONTO")] =
        dataDesconto.isEmpty() ? QStringLiteral("_") : dataDesconto;
    valores[QStringLiteral("@UF_COBRANCA")] = d.FieldByName(QStringLiteral("UF_Cobranca")).AsString() + u' ';
    U_Posicoes::Imprime(rd, kPosicoes, {&d, &valores});
    rd.Fechar();
}

}  // namespace

void impressao_duplicata_caspiro(hostabi::TF_Nota_Faturada& tela) {
    Seleciona(tela);
    db::Query& duplicatas = tela.Q_Impressao_Duplicata_Caspiro();
    // Duplicata reads the query's current row, so the query must only advance between bills. An
    // empty selection opens no document.
    for (; !duplicatas.Eof(); duplicatas.Next()) Duplicata(tela, duplicatas);
}

}  // namespace U_Impressao_Duplicata_Caspiro
