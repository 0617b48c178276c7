// The discounts of the export order form: the day's rate of the order's currency,
// the value in national currency while a row is edited, the invoice and receivable
// numbers resolved to their keys before a post, and the rate date kept as the day.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDescontos.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class OrdemVendaDescontos : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Ordem(101, {});
        // Currency 2 has a rate from 01/03/2024 on; currency 3 none.
        for (int m : {2, 3}) fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", m}, {"DESCRICAO", u"MOEDA"}});
        fx.Insert("TARVO_FIN.INDICE_VALOR", {{"CODIGO_INDICE", 2}, {"DATA", Dia(2024, 3, 1)}, {"VALOR", 5.12345}});
        // Invoice 10 of order 100 holds the container of sales order 70, whose
        // receivable is "T-1"; invoice 11 of the same order holds sales order 71
        // with receivable "T-2"; invoice 12 belongs to order 101.
        const struct { int invoice, ordem, pedido, titulo; const char* numero; } dados[] = {
            {10, 100, 70, 500, "T-1"}, {11, 100, 71, 501, "T-2"}, {12, 101, 72, 502, "T-3"}};
        for (const auto& d : dados) {
            fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", d.invoice}, {"ID_ORDEM_VENDA", d.ordem},
                                            {"NUMERO_INVOICE", QStringLiteral("INV-%1").arg(d.invoice)}});
            fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", d.invoice}, {"ID_INVOICE", d.invoice},
                                              {"SEQUENCIAL_PEDIDO", d.pedido}});
            fx.Insert("TARVO_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", d.titulo},
                                                   {"NUMERO_TITULO", QString::fromLatin1(d.numero)}, {"VALOR", 100}});
            fx.Insert("TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
                      {{"SEQUENCIAL_TITULO_RECEBER", d.titulo}, {"SEQUENCIAL_PEDIDO", d.pedido}});
        }
    }

    void Moeda(int codigo) {
        db::Params p;
        p.Add(QStringLiteral("M"), codigo);
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_MOEDA = :M"), p);
    }

    // Opens the order's record form with its discount list open and runs the script.
    void NosDescontos(const std::function<void(Detalhe&, db::Query&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                db::Query& descontos = *d.Q_Desconto;
                descontos.Close();
                descontos.ParamByName(QStringLiteral("id_ordem_venda")).SetValue(100);
                descontos.Open();
                script(d, descontos);
                if (descontos.State() != db::DataSetState::Browse) descontos.Cancel();
                f.SetModalResult(ui::mrCancel);
            });
        });
    }

    db::Value DoDesconto(const char* coluna) {
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.ORDEM_VENDA_DESCONTO")").arg(QString::fromLatin1(coluna)));
    }
};

// A new discount takes the rate of the order's currency on the server's day, or 0
// when the currency has none; a value of 1000 at 5.12345 shows 5123.45 at once.
TEST_F(OrdemVendaDescontos, NewDiscountTakesTheDaysRateAndShowsTheNationalValue) {
    const struct { int moeda; double taxa, nacional; } casos[] = {{2, 5.12345, 5123.45}, {3, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.moeda);
        Moeda(c.moeda);
        NosDescontos([&](Detalhe& d, db::Query& descontos) {
            descontos.Append();
            EXPECT_DOUBLE_EQ(descontos.FieldByName("VALOR_TAXA_CAMBIO").AsFloat(), c.taxa);
            EXPECT_EQ(descontos.FieldByName("DATA_TAXA_CAMBIO").AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
            EXPECT_EQ(descontos.FieldByName("ID_ORDEM_VENDA").AsInteger(), 100);
            descontos.FieldByName("VALOR").SetAsFloat(1000);
            d.Descontos->ValorMoedaNacional();
            EXPECT_NEAR(descontos.FieldByName("VALOR_MOEDA_NACIONAL").AsFloat(), c.nacional, 1e-9);
        });
    }
}

// The invoice must be the order's, the receivable one of that invoice's containers;
// a passing row gets both keys, is written at once, and its rate date loses the time.
TEST_F(OrdemVendaDescontos, KeysAreResolvedBeforePost) {
    Moeda(2);
    struct Caso {
        const char* nome;
        const char* invoice;
        const char* titulo;
        const char* mensagem;  // nullptr: stored
    };
    const Caso casos[] = {
        {"invoice of another order", "INV-12", "T-3", "Invoice inexistente ou não pertence a esta ordem de venda !"},
        {"unknown invoice", "INV-99", "T-1", "Invoice inexistente ou não pertence a esta ordem de venda !"},
        {"receivable of another invoice of the order", "INV-10", "T-2",
         "Título inexistente ou não pertence a invoice informada !"},
        {"receivable of the invoice", "INV-10", "T-1", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NosDescontos([&](Detalhe&, db::Query& descontos) {
            descontos.Append();
            descontos.FieldByName("NUMERO_INVOICE").SetAsString(QString::fromLatin1(c.invoice));
            descontos.FieldByName("NUMERO_TITULO").SetAsString(QString::fromLatin1(c.titulo));
            descontos.FieldByName("VALOR").SetAsFloat(250);
            descontos.FieldByName("DATA_TAXA_CAMBIO").SetAsDateTime(QDateTime(QDate(2024, 3, 14), QTime(17, 45)));
            if (c.mensagem) {
                dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                EXPECT_THROW(descontos.Post(), Abort);
                EXPECT_EQ(descontos.State(), db::DataSetState::Insert);
                EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_DESCONTO"), 0);
            } else {
                descontos.Post();
                EXPECT_EQ(DoDesconto("ID_INVOICE").AsInteger(), 10);
                EXPECT_EQ(DoDesconto("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 500);
                EXPECT_EQ(DoDesconto("DATA_TAXA_CAMBIO").AsDateTime(), QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
            }
        });
    }
    // Read back, the discount shows its numbers and its national value.
    NosDescontos([&](Detalhe&, db::Query& descontos) {
        ASSERT_EQ(descontos.RecordCount(), 1);
        EXPECT_EQ(descontos.FieldByName("NUMERO_TITULO").AsString(), "T-1");
        EXPECT_NEAR(descontos.FieldByName("VALOR_MOEDA_NACIONAL").AsFloat(), 250 * 5.12345, 1e-9);
    });
}

}  // namespace
