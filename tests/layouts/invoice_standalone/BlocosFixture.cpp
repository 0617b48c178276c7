/*
 * Fills an invoice with numbered products and services through Item, and reads a column of the
 * printed page back as a list to compare with names built from the same pattern.
 */
#include "BlocosFixture.h"

namespace blocosfixture {

void BlocosFixture::Produtos(double nota, int quantos, double valor, int primeiro) {
    // The end is relative to `primeiro`: 3 products from 5 are PRODUTO 5, 6 and 7, so a later call
    // can continue the numbering.
    for (int i = primeiro; i < primeiro + quantos; ++i)
        Item(nota, QStringLiteral("PRODUTO %1").arg(i), {{"TIPO", u"P"}, {"VALOR_TOTAL", valor}});
}

void BlocosFixture::Servicos(double nota, int quantos, double valor) {
    for (int i = 1; i <= quantos; ++i) Servico(nota, QStringLiteral("SERVICO %1").arg(i), valor);
}

void BlocosFixture::Servico(double nota, const QString& descricao, double valor, double irrf) {
    Item(nota, descricao, {{"TIPO", u"S"}, {"VALOR_TOTAL", valor}, {"IRRF", irrf}, {"QUANTIDADE", 1.0}});
}

QStringList BlocosFixture::Coluna(int coluna, int de, int ate, int pagina) const {
    QStringList textos;
    for (int linha = de; linha <= ate; ++linha) textos << At(linha, coluna, pagina);
    return textos;
}

QStringList BlocosFixture::Nomes(const QString& nome, int de, int ate) {
    QStringList nomes;
    for (int i = de; i <= ate; ++i) nomes << nome.arg(i);
    return nomes;
}

}  // namespace blocosfixture
