// The money side of the export order, read only: the exchange contracts of the
// order's invoices with their variation, the financial summary, the interest
// payables in national currency, and the payment orders with the details of the
// one in focus.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaFinanceiro.h"
#include "platform/db/Field.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// Checks the queries behind the financial part of the order's record form against rows that each
// case inserts itself. A case first fills the tables, then opens the form on order 100 through
// NaOrdem, runs one of the form's queries with Abre and compares what the fields display through
// Texto. The queries belong to the form, so they can be used only inside the script, and rows they
// should find must be inserted before they are opened. Expected texts use a dot for thousands and
// a comma for decimals.
class OrdemVendaFinanceiro : public OrdemVendaFixture {
protected:
    // Opens the record form on order 100 and runs the script in it.
    void NaOrdem(const std::function<void(Detalhe&)>& script) {
        // The calls nest: ComLista shows the list, Altera finds the order there and clicks the
        // edit button, and the script runs once the record form is open as a modal.
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                // The cast is unchecked; it holds because Altera expects the modal named
                // F_OrdemVendaExportacaoDetalhe.
                script(static_cast<Detalhe&>(f));
                // Ends the modal with a cancel. A failed ASSERT_ in the script returns only from
                // the script itself, so this line still runs and the form does not stay open.
                f.SetModalResult(ui::mrCancel);
            });
        });
    }
    static void Abre(db::Query& q, int ordem = 100) {
        // The query is closed first because a new parameter value takes effect only at the next
        // Open.
        q.Close();
        q.ParamByName(QStringLiteral("id_ordem_venda")).SetValue(ordem);
        q.Open();
    }
    static QString Texto(db::Query& q, const char* campo) {
        // Reads the formatted text and not the value, so the number of decimals, the separators
        // and the empty text of a null are part of what is compared.
        return q.FieldByName(QString::fromLatin1(campo)).DisplayText();
    }
};

// Every movement of the order's invoices, by invoice and date: an application
// of 1,000.00 at 5.4321 is worth 5,432.10 at the contract's rate; received at
// 5.50 it varies by 67.90; an advance neither liquidated nor received shows 0
// liquidated and no variation; a movement of another order's invoice is not
// listed; the total is over every row.
TEST_F(OrdemVendaFinanceiro, ContractsShowTheirValueAtTheContractRateAndTheVariationOfTheReceipt) {
    // A second order is needed to own invoice 12; order 100 already comes from the fixture.
    Ordem(101, {});
    fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 1}, {"NOME", u"BANCO UM"}});
    fx.Insert("TARVO_FIN.CONTRATO_CAMBIO", {{"ID_CONTRATO_CAMBIO", 1}, {"CODIGO_EMPRESA", 27}, {"CODIGO_BANCO", 1},
                                            {"NUMERO_CONTRATO", u"000000001"}, {"VALOR_CAMBIO", 5.4321}});
    for (int i : {10, 11, 12})
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", i}, {"ID_ORDEM_VENDA", i == 12 ? 101 : 100},
                                        {"NUMERO_INVOICE", QStringLiteral("INV-%1").arg(i)}});
    // Ids and invoices are crossed on purpose: movement 1 belongs to invoice 11 and movement 2 to
    // invoice 10, so neither insertion order nor date order alone gives the expected listing.
    const struct { int id, invoice; double valor; int adiantamento; bool liquidado; } movimentos[] = {
        {1, 11, 500, 1, false}, {2, 10, 1000, 0, true}, {3, 12, 700, 0, false}};
    // The movement id doubles as its day in March, and a movement that is not liquidated gets a
    // null liquidation date.
    for (const auto& m : movimentos)
        fx.Insert("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO",
                  {{"ID_MOVIMENTO_CONTRATO_CAMBIO", m.id}, {"ID_CONTRATO_CAMBIO", 1}, {"ID_INVOICE", m.invoice},
                   {"VALOR", m.valor}, {"ADIANTAMENTO", m.adiantamento}, {"DATA_MOVIMENTO", Dia(2024, 3, m.id)},
                   {"DATA_LIQUIDACAO", m.liquidado ? Dia(2024, 3, 10) : db::Value()}});
    // Only movement 2 has a receipt: 1,000 x 5.50 = 5,500.00, less 1,000 x 5.4321 = 5,432.10,
    // leaves the variation of 67.90.
    fx.Insert("TARVO_FIN.RECEBIMENTO_FATURA", {{"ID_RECEBIMENTO_FATURA", 1}, {"ID_MOVIMENTO_CONTRATO_CAMBIO", 2},
                                               {"VALOR", 1000}, {"VALOR_TAXA_CAMBIO", 5.5}});
    NaOrdem([&](Detalhe& d) {
        db::Query& q = *d.Q_ContratoCambio;
        Abre(q);
        // Two rows of three: movement 3 hangs on invoice 12 of order 101. The assertion stops the
        // script before the loop reads rows that are not there.
        ASSERT_EQ(q.RecordCount(), 2);
        // Rows are in the expected order. For INV-11, 500 x 5.4321 = 2,716.05; its liquidated
        // value is a real zero, while the received value and the variation are empty.
        const struct { const char* invoice; const char* reais; const char* liquidado; const char* moeda;
                       const char* variacao; } linhas[] = {{"INV-10", "5.432,10", "1.000,00", "5.500,00", "67,90"},
                                                           {"INV-11", "2.716,05", "0,00", "", ""}};
        for (const auto& l : linhas) {
            SCOPED_TRACE(l.invoice);
            EXPECT_EQ(q.FieldByName("NUMERO_INVOICE").AsString(), QString::fromLatin1(l.invoice));
            EXPECT_EQ(Texto(q, "VALOR_REAIS"), QString::fromLatin1(l.reais));
            EXPECT_EQ(Texto(q, "VALOR_ORIGINAL"), QString::fromLatin1(l.reais));
            EXPECT_EQ(Texto(q, "VALOR_LIQUIDACAO_MOV"), QString::fromLatin1(l.liquidado));
            EXPECT_EQ(Texto(q, "VALOR_LIQUIDACAO_MOEDA"), QString::fromLatin1(l.moeda));
            EXPECT_EQ(Texto(q, "VARIACAO_CAMBIO"), QString::fromLatin1(l.variacao));
            EXPECT_EQ(Texto(q, "VALOR_TAXA"), QStringLiteral("5,4321"));
            // The same total is expected on both rows: 1,000 + 500, without the 700 of the other
            // order.
            EXPECT_EQ(Texto(q, "VALOR_TOTAL_APLICADO"), QStringLiteral("1.500,00"));
            EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), QStringLiteral("BANCO UM"));
            // The cursor advances in step with the expected rows, so this must stay the last
            // statement of the loop.
            q.Next();
        }
    });
}

// The forecast advance is the payment form's share of the items' total (0 without
// a payment form); an item without type counts as an advance received, 'S' as
// balance, any other type as neither; debits and credits come from the movement
// kinds of the bank histories.
TEST_F(OrdemVendaFinanceiro, SummaryComparesTheForecastWithWhatWasReceived) {
    // 3 x 333.34 = 1,000.02, an amount whose 30% is 300.006, so the case also exercises the
    // rounding to 300.01.
    fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 1}, {"ID_ORDEM_VENDA", 100},
                                             {"QUANTIDADE", 3}, {"VALOR_UNITARIO", 333.34}});
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 1},
                                                       {"PERCENTUAL_ADIANTAMENTO", 30}});
    // Advances received are 100 + 50 = 150 and the balance received is 400; the 7 of type 'X' must
    // not show up in either sum.
    const struct { int id; const char* tipo; double valor; } itens[] = {
        {1, "A", 100}, {2, nullptr, 50}, {3, "S", 400}, {4, "X", 7}};
    for (const auto& i : itens)
        fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO_ITEM",
                  {{"ID_ORDEM_PAGAMENTO_ITEM", i.id}, {"ID_ORDEM_PAGAMENTO", 1}, {"ID_ORDEM_VENDA", 100},
                   {"TIPO", i.tipo ? db::Value(QString::fromLatin1(i.tipo)) : db::Value()}, {"VALOR_VINCULADO", i.valor}});
    // A movement carries only a history code, so its debit or credit nature is reached in two
    // steps: history 1 leads to kind 'D' and history 2 to kind 'C'.
    for (const char* e : {"D", "C"}) {
        fx.Insert("TARVO_FIN.ESPECIE_MOVIMENTO", {{"CODIGO_ESPECIE_MOVIMENTO", QString::fromLatin1(e)},
                                                  {"TIPO", QString::fromLatin1(e)}});
        fx.Insert("TARVO_FIN.HISTORICO_BANCARIO", {{"CODIGO_HISTORICO_BANCARIO", e[0] == 'D' ? 1 : 2},
                                                   {"CODIGO_HISTORICO", e[0] == 'D' ? 1 : 2},
                                                   {"CODIGO_ESPECIE_MOVIMENTO", QString::fromLatin1(e)}});
    }
    // Two debits, 20 + 5 = 25, and one credit of 8.
    const struct { int id, historico; double valor; } movimentos[] = {{1, 1, 20}, {2, 1, 5}, {3, 2, 8}};
    for (const auto& m : movimentos)
        fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO_MOVIMENTO", {{"ID_ORDEM_PAGAMENTO_MOVIMENTO", m.id}, {"ID_ORDEM_PAGAMENTO", 1},
                                                          {"ID_ORDEM_VENDA", 100}, {"CODIGO_HISTORICO", m.historico},
                                                          {"VALOR", m.valor}});
    // The trailing space in the expected texts is part of the display format. With 30%, the
    // forecast balance is 1,000.02 - 300.01 = 700.01; without a payment form it is the whole
    // total.
    const struct { const char* caso; db::Value forma; const char* previsto; const char* saldo; } casos[] = {
        {"sem forma", db::Value(), "0,00 ", "1.000,02 "}, {"30%", 1, "300,01 ", "700,01 "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db::Params p;
        p.Add(QStringLiteral("F"), c.forma);
        // There is no WHERE, which is enough because order 100 is the only order in this case. It
        // runs before the form opens, so each pass sees its own payment form.
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_FORMA_PAGAMENTO_EXPORTACAO = :F"), p);
        NaOrdem([&](Detalhe& d) {
            db::Query& q = *d.Q_ResumoFinanceiro;
            Abre(q);
            EXPECT_EQ(Texto(q, "VALOR_ESTIMADO_PREVISTO"), QStringLiteral("1.000,02 "));
            EXPECT_EQ(Texto(q, "VALOR_ADTO_PREVISTO"), QString::fromLatin1(c.previsto));
            EXPECT_EQ(Texto(q, "VALOR_SALDO_PREVISTO"), QString::fromLatin1(c.saldo));
            EXPECT_EQ(Texto(q, "VALOR_ADTO_RECEBIDO"), QStringLiteral("150,00 "));
            EXPECT_EQ(Texto(q, "VALOR_SLD_RECEBIDO"), QStringLiteral("400,00 "));
            EXPECT_EQ(Texto(q, "VALOR_MOV_DEBITO"), QStringLiteral("25,00 "));
            EXPECT_EQ(Texto(q, "VALOR_MOV_CREDITO"), QStringLiteral("8,00 "));
            // 1,000.02 - 150 - 400 = 450.02: what is still to be received depends on the items'
            // total and not on the forecast split, hence the same value in both cases.
            EXPECT_EQ(Texto(q, "VALOR_SALDO_RECEBIDO"), QStringLiteral("450,02 "));
            // The items' total less debits plus credits: 1,000.02 - 25 + 8 = 983.02.
            EXPECT_EQ(Texto(q, "VALOR_TOTAL_LIQUIDO"), QStringLiteral("983,02 "));
            // The same adjustment over what was received: 150 + 400 - 25 + 8 = 533.00.
            EXPECT_EQ(Texto(q, "VALOR_TOTAL_LIQUIDO_OP"), QStringLiteral("533,00 "));
        });
    }
}

// A payable in the national currency shows its open value as it stands; one in a
// foreign currency, divided by that currency's index of the day; the liquid
// values of the title's payment transaction are summed.
TEST_F(OrdemVendaFinanceiro, InterestPayablesShowTheirOpenValueInNationalCurrency) {
    // Any existing configuration row is removed so that the one naming currency 1 as national is
    // the only one.
    Run(QStringLiteral("DELETE FROM TARVO.CONFIG_TARVO"));
    fx.Insert("TARVO.CONFIG_TARVO", {{"MOEDA_NACIONAL", 1}});
    fx.Insert("TARVO_FIN.ESPECIE_TITULO", {{"SEQUENCIAL_ESPECIE_TITULO", 1}, {"DESCRICAO", u"JUROS"}});
    for (int m : {1, 2}) fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", m}, {"DESCRICAO", m == 1 ? u"REAL" : u"DOLAR"}});
    // The only rate is dated years before the fixture's server date and is still expected to
    // apply: 1,001 / 5.0 = 200.20. Currency 1 has no rate at all, so a national title must not
    // depend on finding one.
    fx.Insert("TARVO_FIN.INDICE_VALOR", {{"CODIGO_INDICE", 2}, {"DATA", Dia(2000, 1, 1)}, {"VALOR", 5.0}});
    fx.Insert("TARVO_FIN.TRANSACAO_RECEBER_PAGAR", {{"ID_TRANSACAO_PAGAMENTO", 1}});
    // The fixture creates suppliers without a corporate name, and the payee of title 1 is compared
    // by it.
    Run(QStringLiteral("UPDATE TARVO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR 1'"));
    // Both titles have supplier 1, but title 2 also has customer 1, and then the customer's name
    // is the expected payee.
    const struct { int titulo, moeda; double valor; db::Value cliente; const char* aberto, *favorecido; } casos[] = {
        {1, 1, 1234.56, db::Value(), "1.234,56", "FORNECEDOR 1"}, {2, 2, 1001, 1, "200,20", "CLIENTE 1"}};
    for (const auto& c : casos) {
        fx.Insert("TARVO_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", c.titulo}, {"ID_ORDEM_VENDA", 100},
                                             {"CODIGO_INDICE", c.moeda}, {"VALOR", c.valor},
                                             {"SEQUENCIAL_ESPECIE_TITULO", 1}, {"CODIGO_FORNECEDOR", 1},
                                             {"CODIGO_CLIENTE", c.cliente}});
        // Each title gets 10 + 20 = 30 liquid. Both share payment transaction 1, so a sum over the
        // transaction without regard to the title would give 60. The id formula yields 11, 12, 21
        // and 22, without collisions.
        for (int t : {1, 2})
            fx.Insert("TARVO_FIN.TRANSACAO_TITULO_PAGAR", {{"ID_TRANSACAO_TITULO_PAGAR", c.titulo * 10 + t},
                                                           {"ID_TRANSACAO_PAGAMENTO", 1},
                                                           {"SEQUENCIAL_TITULO_PAGAR", c.titulo}, {"VALOR_LIQUIDO", 10 * t}});
    }
    NaOrdem([&](Detalhe& d) {
        db::Query& q = *d.Q_TitulosPagarJurosContrato;
        Abre(q);
        ASSERT_EQ(q.RecordCount(), 2);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.titulo);
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), c.titulo);
            EXPECT_EQ(Texto(q, "VALOR_ABERTO"), QString::fromLatin1(c.aberto));
            EXPECT_EQ(Texto(q, "VALOR_LIQUIDADO"), QStringLiteral("30,00"));
            EXPECT_EQ(q.FieldByName("FAVORECIDO").AsString(), QString::fromLatin1(c.favorecido));
            q.Next();
        }
    });
}

// A payment order tied through an item and a movement is listed once; the items
// of the one in focus follow it, classed by type (none: empty; 'A' advance; any
// other: balance), with the contracts of each item.
TEST_F(OrdemVendaFinanceiro, PaymentOrderDetailsFollowTheOrderInFocus) {
    fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 2}, {"DESCRICAO", u"DOLAR"}, {"CIFRA", u"US$"}});
    fx.Insert("TARVO_FIN.CONTA_CORRENTE", {{"ID_CONTA_CORRENTE", 1}, {"NUMERO_CONTA", u"1234"}});
    // Order 1 has a current account and order 2 has none, which gives the account number both a
    // filled and a null case.
    for (int op : {1, 2})
        fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO", {{"ID_ORDEM_PAGAMENTO", op}, {"NUMERO_ORDEM_PAGAMENTO", QStringLiteral("OP-%1").arg(op)},
                                               {"DATA", Dia(2024, 3, op)}, {"CODIGO_INDICE", 2}, {"VALOR", 100 * op},
                                               {"ID_CONTA_CORRENTE", op == 1 ? db::Value(1) : db::Value()}});
    const struct { int id, op; const char* tipo; const char* classe; } itens[] = {
        {1, 1, nullptr, ""}, {2, 1, "A", "Adiantamento"}, {3, 1, "S", "Saldo"}, {4, 2, "X", "Saldo"}};
    for (const auto& i : itens)
        fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO_ITEM",
                  {{"ID_ORDEM_PAGAMENTO_ITEM", i.id}, {"ID_ORDEM_PAGAMENTO", i.op}, {"ID_ORDEM_VENDA", 100},
                   {"TIPO", i.tipo ? db::Value(QString::fromLatin1(i.tipo)) : db::Value()}, {"VALOR_VINCULADO", i.id}});
    // Payment order 1 is now tied to the sales order by three items and a movement; a plain join
    // would repeat it.
    fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO_MOVIMENTO", {{"ID_ORDEM_PAGAMENTO_MOVIMENTO", 1}, {"ID_ORDEM_PAGAMENTO", 1},
                                                      {"ID_ORDEM_VENDA", 100}, {"VALOR", 3}});
    // The only contract hangs on item 4, which belongs to payment order 2.
    fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO_CONTRATO", {{"ID_ORDEM_PAGAMENTO_CONTRATO", 1}, {"ID_ORDEM_PAGAMENTO_ITEM", 4},
                                                     {"VALOR_VINCULADO", 4}});
    NaOrdem([&](Detalhe& d) {
        db::Query& ordens = *d.Q_OrdensPagamento;
        Abre(ordens);
        ASSERT_EQ(ordens.RecordCount(), 2);
        // The account was inserted with the number 1234 alone; the listing is expected to append
        // "-0".
        EXPECT_EQ(ordens.FieldByName("NUMERO_CONTA").AsString(), QStringLiteral("1234-0"));
        EXPECT_EQ(ordens.FieldByName("DESCRICAO_MOEDA").AsString(), QStringLiteral("US$ - DOLAR"));
        db::Query& itensOP = *d.qryOPInvoice;
        QStringList classes;
        // The test neither opens this query nor sets its parameters: its rows come from the
        // payment order in focus, here the first one.
        for (itensOP.First(); !itensOP.Eof(); itensOP.Next()) classes << itensOP.FieldByName("CLASSE").AsString();
        EXPECT_EQ(classes, (QStringList{"Adiantamento", "Saldo", ""}));  // no type last
        // None of the three items of payment order 1 has a contract, so the count is 0 whichever
        // item the loop left in focus.
        EXPECT_EQ(d.qryInvoiceContrato->RecordCount(), 0);
        // Moving the master is the only action here; the items and their contracts must follow by
        // themselves.
        ordens.Next();
        // Without an account the number stays null, not a lone "-0".
        EXPECT_TRUE(ordens.FieldByName("NUMERO_CONTA").IsNull());
        ASSERT_EQ(itensOP.RecordCount(), 1);
        EXPECT_EQ(itensOP.FieldByName("CLASSE").AsString(), QStringLiteral("Saldo"));
        EXPECT_EQ(d.qryInvoiceContrato->RecordCount(), 1);
    });
}

}  // namespace
