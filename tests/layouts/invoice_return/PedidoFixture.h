#pragma once
// Returns whose sold invoices come from an order: the order, its items (with the
// billing unit and description they may carry), the operation nature of the ICMS
// group rows with its reverse code, for the layouts that read the order's items.
#include "DevolucaoFixture.h"

namespace devolucaofixture {

class PedidoFixture : public DevolucaoFixture {
protected:
    PedidoFixture();

    // A returned product of a return with the order item of its sold invoice.
    void ItemPedido(double devolucao, int codigo, const ColumnValues& item = {}, const ColumnValues& produto = {},
                    const ColumnValues& itemPedido = {});
    // `quantos` products of one unit value each (codes from `codigo`).
    void Itens(double devolucao, int quantos, int codigo = 100);
    // The sold invoice's order category validates the client's free-trade-zone code.
    void Suframa(double devolucao, const QString& codigo, const QDate& validade);
    // A carrier-less entry invoice.
    void SemTransportadora(double devolucao);
    // The sold invoice (the first) a return refers to.
    double NotaSaida(double devolucao);
    // The texts placed on a line of a page, each after its column: what a failed
    // assertion shows.
    QString Linha(int linha, int pagina = 1) const;
};

}  // namespace devolucaofixture
