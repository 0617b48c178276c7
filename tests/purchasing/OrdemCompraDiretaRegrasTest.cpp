// Whether a supplier's payment row can pay an installment: a slip needs no bank
// data, a Pix key (unless its kind is "bank data") needs only the key, anything
// else the whole account but the branch digit.
#include <gtest/gtest.h>

#include "purchasing/U_OrdemCompraDiretaRegras.h"

namespace {

using U_OrdemCompraDiretaRegras::DadosPagamento;
using U_OrdemCompraDiretaRegras::DadosPagamentoIncompletos;

TEST(DadosPagamentoIncompletos, EachKindOfPaymentNeedsItsOwnData) {
    const DadosPagamento conta{.codigoBanco = "341", .agencia = "1234", .conta = "56789", .digitoConta = "0",
                               .tipoConta = "1"};
    const auto sem = [](DadosPagamento d, QString DadosPagamento::*campo, const QString& valor = QString()) {
        d.*campo = valor;
        return d;
    };
    const struct {
        const char* nome;
        DadosPagamento dados;
        int incompletos;
    } casos[] = {
        {"a complete account", conta, 0},
        {"the branch digit may be missing", sem(conta, &DadosPagamento::digitoAgencia), 0},
        {"no account digit", sem(conta, &DadosPagamento::digitoConta), 1},
        {"a blank bank", sem(conta, &DadosPagamento::codigoBanco, "  "), 1},
        {"no branch", sem(conta, &DadosPagamento::agencia), 1},
        {"no account", sem(conta, &DadosPagamento::conta), 1},
        {"a slip without bank data", {.formaLancamento = " B "}, 0},
        {"a Pix key alone", {.tipoConta = "3", .tipoChave = "02", .chavePix = "pagar@fornecedor.example"}, 0},
        {"a Pix row without its key", {.codigoBanco = "341", .agencia = "1", .conta = "2", .digitoConta = "3",
                                       .tipoConta = "3", .tipoChave = "01"}, 1},
        {"Pix by bank data needs the account", {.tipoConta = "3", .tipoChave = "05", .chavePix = "x"}, 1},
        {"Pix by bank data with the account", sem(sem(conta, &DadosPagamento::tipoConta, "3"), &DadosPagamento::tipoChave, "05"), 0},
    };
    for (const auto& c : casos) EXPECT_EQ(DadosPagamentoIncompletos(c.dados), c.incompletos) << c.nome;
}

}  // namespace
