#pragma once
// Invoices of products and services for the forms with a product and a service
// block, and the texts a column of a page holds.
#include <QString>
#include <QStringList>

#include "AvulsaFixture.h"

namespace blocosfixture {

class BlocosFixture : public avulsafixture::AvulsaFixture {
protected:
    // Products "PRODUTO n" (TIPO 'P') from `primeiro`, worth `valor` each.
    void Produtos(double nota, int quantos, double valor = 10, int primeiro = 1);
    // Services "SERVICO n" (TIPO 'S') from 1, worth `valor` each.
    void Servicos(double nota, int quantos, double valor = 10);
    // One service of quantity 1 with its withheld income tax rate.
    void Servico(double nota, const QString& descricao, double valor = 10, double irrf = 0);

    // The texts at `coluna` from line `de` to line `ate` of a page.
    QStringList Coluna(int coluna, int de, int ate, int pagina = 1) const;
    // `nome` with each number from `de` to `ate`.
    static QStringList Nomes(const QString& nome, int de, int ate);
};

}  // namespace blocosfixture
