/*
 * Writes trade bills to a text file, taking real receivables as they are and working out
 * instalments for invoices that have none. The entry point gives U_Duplicata_Arquivo the block
 * layout and two callbacks: one fills the screen's query and counts the instalments, the other
 * returns the amount of a row. Both share one Parcelas object, so the selection has to run before
 * the first amount is asked for. The amounts also depend on the rows being visited in query order,
 * since the last instalment of an invoice differs from the others.
 */
#include "U_Impressao_Duplicata_Jalvira.h"

#include <QHash>
#include <cmath>

#include "U_Duplicata_Arquivo.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_Impressao_Duplicata_Jalvira {

namespace {

// `coluna` is the run of blanks before the field (U_Duplicata_Arquivo).
const U_Posicoes::Tabela kBloco{
    // campo              linha brancos larg mascara          corte
    {"@DATA_EMISSAO",       7, 98},
    {"nota_saida",         11, 35,   0, "000000"},
    {"@VALOR",             11, 17,   0, "###,###,##0.00"},
    {"numero_titulo",      11, 17},
    {"@DATA_VENCIMENTO",   11, 13},
    {"razao_social",       16, 39},
    {"@ENDERECO",          17, 39, -66, "",               66},
    {"BAIRRO",             17, 10},
    {"@DESCRICAO",         18, 39, -62, "",               62},
    {"uf",                 18,  3},
    {"cep",                18,  8},
    {"descricao",          19, 39},
    {"uf",                 19,  0,   0, "",                0, 0, " - "},
    {"cgc",                20, 39},
    {"inscricao_estadual", 20, 44},
    {"@EXTENSO1",          22, 39},
    {"@EXTENSO2",          23, 39},
    {"@EXTENSO3",          24, 39},
};

// The cash receivables of the selected invoices, and one bill per instalment
// of the payment condition for a selected invoice that has no receivable.
const QStringList kDuplicatas{
    QStringLiteral("select * "),
    QStringLiteral("  from(  "),
    QStringLiteral("select tit.sequencial_titulo_receber,"),
    QStringLiteral("       tit.data_emissao,"),
    QStringLiteral("       tit.numero_titulo,"),
    QStringLiteral("       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,"),
    QStringLiteral("       tit.desconto,"),
    QStringLiteral("       tit.valor,"),
    QStringLiteral("       to_char(tit.data_desconto) data_desconto,"),
    QStringLiteral("       nf.sequencial_nota_saida,"),
    QStringLiteral("       nf.nota_saida,"),
    QStringLiteral("       cli.razao_social,"),
    QStringLiteral("       cli.endereco ||' '|| CLI.NUMERO ENDERECO,"),
    QStringLiteral("       cli.cep,"),
    QStringLiteral("       cli.cgc,"),
    QStringLiteral("       cli.inscricao_estadual,"),
    QStringLiteral("       cid.descricao,"),
    QStringLiteral("       cli.bairro,"),
    QStringLiteral("       cid.uf,"),
    QStringLiteral("       'titulo' tipo"),
    QStringLiteral("  from tarvo_fin.relacionamento_titulo_receber r,"),
    QStringLiteral("       tarvo_fin.titulo_receber tit,"),
    QStringLiteral("       tarvo_mat.nota_saida nf,"),
    QStringLiteral("       tarvo_fin.cliente cli,"),
    QStringLiteral("       tarvo_fin.cidade cid,"),
    QStringLiteral("       tarvo_fin.especie_cobranca e,"),
    QStringLiteral("       tarvo.config_tarvo c"),
    QStringLiteral(" where tit.sequencial_titulo_receber                          = r.sequencial_titulo_receber"),
    QStringLiteral("   and nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida"),
    QStringLiteral("   and nvl(r.sequencial_pedido,0)                             = nvl(nf.sequencial_pedido,0)"),
    QStringLiteral("   and tit.id_especie_cobranca                                = e.id_especie_cobranca"),
    QStringLiteral("   and cli.codigo_cliente                                     = nf.codigo_cliente"),
    QStringLiteral("   and cid.codigo                                             = cli.codigo_cidade"),
    QStringLiteral("   and e.tipo                                                 = 'CA'"),
    QStringLiteral("UNION ALL"),
    QStringLiteral("select 0 sequencial_titulo_receber,"),
    QStringLiteral("       nf.data_emissao,"),
    QStringLiteral("       to_char(nf.nota_saida) numero_titulo,"),
    QStringLiteral("       nf.data_emissao + pc.quantidade_dias data_vencimento,"),
    QStringLiteral("       nf.desconto,"),
    QStringLiteral("       nf.valor_total valor,"),
    QStringLiteral("       '' data_desconto,"),
    QStringLiteral("       nf.sequencial_nota_saida,"),
    QStringLiteral("       nf.nota_saida,"),
    QStringLiteral("       cli.razao_social,"),
    QStringLiteral("       cli.endereco ||' '|| CLI.NUMERO ENDERECO,"),
    QStringLiteral("       cli.cep,"),
    QStringLiteral("       cli.cgc,"),
    QStringLiteral("       cli.inscricao_estadual,"),
    QStringLiteral("       cli.cidade descricao,"),
    QStringLiteral("       cli.bairro,"),
    QStringLiteral("       cli.uf,"),
    QStringLiteral("       'nota_fiscal' tipo"),
    QStringLiteral("  from tarvo_mat.nota_saida nf,"),
    QStringLiteral("       tarvo_fin.cliente cli,"),
    QStringLiteral("       tarvo_fin.cidade cid,"),
    QStringLiteral("       tarvo_ven.pedido p,"),
    QStringLiteral("       tarvo_ven.condicao_pagamento c,"),
    QStringLiteral("       tarvo_ven.parcela_condicao pc"),
    QStringLiteral(" where cli.codigo_cliente                   = nf.codigo_cliente"),
    QStringLiteral("   and cid.codigo(+)                        = cli.codigo_cidade"),
    QStringLiteral("   and nf.sequencial_pedido                 = p.sequencial_pedido"),
    QStringLiteral("   and p.sequencial_condicao_pagamento      = c.sequencial_condicao_pagamento"),
    QStringLiteral("   and c.sequencial_condicao_pagamento      = pc.sequencial_condicao_pagamento"),
    QStringLiteral("   AND NOT Exists(SELECT 1"),
    QStringLiteral("                    FROM tarvo_fin.relacionamento_titulo_receber re"),
    QStringLiteral("                   WHERE nvl(re.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida "),
    QStringLiteral("                     AND re.sequencial_pedido                                    = p.sequencial_pedido)"),
    QStringLiteral(")"),
    QStringLiteral("where sequencial_nota_saida in ( SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0) "),
    // The instalments of an invoice in their order: the last one takes the cents
    // its equal shares leave over.
    QStringLiteral("order by nota_saida, data_vencimento"),
};

// Must match the literal in the tipo column of the second half of the union. Rows of the first
// half carry 'titulo' and keep their own value.
const QString kNotaFiscal = QStringLiteral("nota_fiscal");

// Tells a row made from the payment condition, whose valor is the whole invoice total, from a
// receivable, whose valor is already the amount of the bill.
bool DaNota(const db::DataSet& d) { return d.FieldByName(QStringLiteral("tipo")).AsString() == kNotaFiscal; }
// The invoice's sequence number as the hash key. Instalments of one invoice repeat the same column
// value, so they give equal doubles and meet in one entry.
double Chave(const db::DataSet& d) { return d.FieldByName(QStringLiteral("sequencial_nota_saida")).AsFloat(); }

// The instalments of the invoices without receivables share the invoice total:
// equal parts to the cent, the remainder on the last, so that the bills of an
// invoice add up to its total.
class Parcelas {
public:
    // Counts the instalments of each invoice and goes back to the first row.
    void Conta(db::Query& duplicatas) {
        // The whole result is read before any bill is printed, because the share of the first
        // instalment already depends on how many follow. A new key starts at 0, so an invoice with
        // three instalment rows ends at 3; receivable rows are left out.
        for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next())
            if (DaNota(duplicatas)) ++total_[Chave(duplicatas)];
        // The count leaves the query at its end, and without this step a reader going on from the
        // current row would find nothing.
        duplicatas.First();
    }
    // Returns the amount of one bill and advances the invoice's position as it does so. It must be
    // called once for each row and in query order: a second call for the same row would count as
    // the next instalment and shift the remainder to the wrong bill.
    double Valor(const db::DataSet& d) {
        const double valor = d.FieldByName(QStringLiteral("valor")).AsFloat();
        if (!DaNota(d)) return valor;
        const double chave = Chave(d);
        // The fallback of 1 keeps the division below valid for an invoice that was not counted and
        // gives that bill the whole total.
        const int parcelas = total_.value(chave, 1);
        // The increment comes first, so the position runs from 1 and equals the number of
        // instalments on the last one.
        const int ordem = ++vistas_[chave];
        // Working in whole cents avoids binary fractions, and rounding matters here: 0.29 * 100 is
        // slightly below 29 as a double and would be cut to 28.
        const qint64 centavos = std::llround(valor * 100);
        const qint64 parte = centavos / parcelas;
        // A total of 100.00 in three instalments is 10000 cents, with an equal part of 3333. The
        // first two bills get 33.33 and the last 10000 - 6666 = 3334 cents, or 33.34. A single
        // instalment takes the last branch at once and gets the full total.
        return double(ordem < parcelas ? parte : centavos - parte * (parcelas - 1)) / 100;
    }

private:
    // Number of instalment rows for each invoice, filled by Conta before the amounts are asked
    // for.
    QHash<double, int> total_;
    // Instalments already handed out for each invoice, advanced by Valor. Conta does not reset it,
    // so an object serves one run only.
    QHash<double, int> vistas_;
};

}  // namespace

void impressao_duplicata_jalvira(hostabi::TF_Nota_Faturada& tela) {
    // Created anew for each call so that the counts of an earlier run cannot mix with these. Both
    // callbacks hold it by reference, and it lives until Imprime returns.
    Parcelas parcelas;
    const auto seleciona = [&] {
        db::Query& duplicatas = tela.Q_Impressao_Duplicata();
        duplicatas.Close();
        duplicatas.SQL().Assign(kDuplicatas);
        duplicatas.Open();
        // Needs the rows of the statement just opened. If the amounts were asked for without this
        // count, each instalment would show the full invoice total.
        parcelas.Conta(duplicatas);
    };
    U_Duplicata_Arquivo::Imprime(tela, {37, kBloco, false}, seleciona,
                                 [&](const db::DataSet& d) { return parcelas.Valor(d); });
}

}  // namespace U_Impressao_Duplicata_Jalvira
