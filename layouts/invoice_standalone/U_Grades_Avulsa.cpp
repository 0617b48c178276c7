/*
 * Prepares the two item lists and the hooks for the block walk in U_Blocos_Avulsa, and holds the
 * small routines that the two-grid forms use around it: instalments in pairs, sums, padded values
 * and the carrier's tax id. ImprimeGrades opens both lists for the current invoice, lets the walk
 * call back for product rows and page changes, and returns where it ended. Some statements here
 * are cut from the family's own, so a change to the lines of those reaches these routines too.
 */
#include "U_Grades_Avulsa.h"

#include "U_Blocos_Avulsa.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Grades_Avulsa {

// Built on first use: the family's statements are globals of another unit.
const Consulta& Titulos() {
    static const Consulta titulos{
        [] {
            QStringList sql = U_Impressao_Nota_Avulsa::kTitulos.sql;
            sql[1] = QStringLiteral("        T.VALOR VALOR ");
            return sql;
        }(),
        "SEQUENCIAL_NOTA_SAIDA",
    };
    return titulos;
}

const Consulta kTotalProdutos{
    {
        QStringLiteral("SELECT sum(valor_total) valor_total_produto"),
        QStringLiteral("  FROM TARVO_MAT.ITEM_NOTA_SERVICO"),
        QStringLiteral(" WHERE sequencial_nota_saida = :Sequencial"),
        QStringLiteral("   AND tipo = 'P'"),
    },
    "Sequencial",
};

const Consulta kTotalServicos{
    {QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico FROM TARVO_MAT.ITEM_NOTA_SERVICO I "
                    "WHERE I.sequencial_nota_saida = :Sequencial AND tipo = 'S'")},
    "Sequencial",
};

double Soma(const Corrida& c, const Consulta& consulta, const char* campo) {
    // Stays 0 when the statement gives no row. Each row overwrites the one before, which suits the
    // totals here: a SUM without GROUP BY gives exactly one row.
    double soma = 0;
    c.ParaCada(consulta, [&](const db::Query& linha, int) { soma = linha.FieldByName(QString::fromLatin1(campo)).AsFloat(); });
    return soma;
}

QString Valor(double valor, const char* mascara, int largura) {
    const QString texto = text::FormatFloat(QString::fromLatin1(mascara), valor);
    // A text of 8 characters gets 2 blanks at width 10; one of 12 would ask for -2, which the
    // floor of 0 turns into none.
    return QString(std::max<qsizetype>(0, largura - texto.size()), u' ') + texto;
}

void ImprimeTitulos(Corrida& c, int linha, const std::vector<Par>& pares) {
    const int porLinha = int(pares.size());
    c.ParaCada(Titulos(), [&](const db::Query& titulo, int indice) {
        // With three pairs, index 4 (the fifth receivable) takes pair 1 on the line after `linha`.
        // `pares` must not be empty, since its size is the divisor.
        const Par& par = pares[std::size_t(indice % porLinha)];
        const int l = linha + indice / porLinha;
        c.rd.Imp(l, par.vencimento, titulo.FieldByName(QStringLiteral("data_vencimento")).AsString());
        c.rd.Imp(l, par.valor,
                 Rotinas::PreencheEsquerda(text::FormatFloat(QString::fromLatin1(kValor),
                                                             titulo.FieldByName(QStringLiteral("valor")).AsFloat()),
                                           10));
    });
}

QString CgcTransportadora(const Corrida& c) {
    QString cgc = c.Campo(QStringLiteral("CGC_TRANSPORTADORA")).AsString();
    if (cgc.isEmpty() || cgc == u".") return cgc;
    return U_TARVO::FormataCNPJ(cgc);
}

QString HoraServidor() { return U_TARVO::DataHoraServidor().toString(QStringLiteral("hh:mm:ss")); }

QStringList CondicoesNotasIcms(const QString& parametro, bool comObservacao) {
    const QStringList& notas = U_Impressao_Nota_Avulsa::kObservacoesIcms.sql;
    QStringList condicoes;
    bool dentro = false;
    for (const QString& linha : notas) {
        // Copying starts at the WHERE line and leaves out the line that closes the inner select,
        // so the result can follow another FROM.
        if (linha.startsWith(QStringLiteral(" WHERE "))) dentro = true;
        if (!dentro || linha.startsWith(QStringLiteral("   ) V"))) continue;
        if (!comObservacao && linha.contains(QStringLiteral("RTRIM("))) continue;
        condicoes << QString(linha).replace(QStringLiteral(":sequencial_nota"), u':' + parametro);
    }
    return condicoes;
}

Fim ImprimeGrades(Corrida& c, const Grades& g, const QStringList& sqlProdutos) {
    const U_Blocos_Avulsa::Regras regras{
        .pedacoOrcamento = 27,
        .primeiraLinhaProduto = g.primeiraProduto,
        .linhaProdutoContinuacao = g.primeiraProduto,
        .limiteProdutos = 10,
        .colunaDescricao = g.colunaDescricao,
        .fonteDescricao = g.fonteDescricao,
        .larguras = {27, 32, 32, 32, 32, 32, 32},
        .primeiraLinhaServico = g.primeiraServico,
        .passosServico = 5,
        .colunaServico = 8,
        .fonteServico = 32,
        .larguraServico = 27,
    };
    const double nota = c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    db::Query produtos(U_Impressao_Nota_Avulsa::Data_Base());
    db::Query servicos(U_Impressao_Nota_Avulsa::Data_Base());
    U_Blocos_Avulsa::AbreLista(produtos, sqlProdutos, nota);
    U_Blocos_Avulsa::AbreLista(servicos, U_Blocos_Avulsa::Itens(false), nota);
    const U_Blocos_Avulsa::Ganchos ganchos{
        .produto = [&](const db::Query& p, int linha) { U_Posicoes::Imprime(c.rd, g.produto, {&p, &c.valores}, linha); },
        .retencao =
            [&](const db::Query&, double retido, int linha) {
                c.rd.ImpF(linha, 8, QStringLiteral("Imposto de Renda Retido na Fonte ") + text::FormatFloat(QString::fromLatin1(kValor), retido),
                          32);
            },
        .fimPagina = [&](U_Blocos_Avulsa::Blocos& b) { g.fimPagina(b.quantidadeServicos > 0); },
        .inicioPagina = [&](U_Blocos_Avulsa::Blocos&) { g.inicioPagina(); },
    };
    U_Blocos_Avulsa::Blocos blocos(c.rd, regras, ganchos, produtos, servicos);
    blocos.Imprime();
    // Read after the walk, which is what moves the line and counts the services.
    return {blocos.linhaProduto, blocos.quantidadeServicos > 0};
}

}  // namespace U_Grades_Avulsa
