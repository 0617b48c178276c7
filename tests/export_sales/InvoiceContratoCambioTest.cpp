// The exchange contracts of an export invoice edited in place: an application is
// worth its value at the contract's rate, a contract is found in the company group
// before a post (a typed number in the narrow group), the post is written at once
// and followed by the invoice totals, and the commands refuse an invoice without
// balance and a liquidated movement.
#include <QApplication>

#include "OrdemVendaFixture.h"
#include "export_sales/U_InvoiceContratoCambio.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/ui/Form.h"
#include "purchasing/U_MovimentoContratoCambio.h"

namespace {

using U_InvoiceContratoCambio::TContratoCambioInvoice;

class InvoiceContratoCambio : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 10}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"INV-10"}});
        fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 1}, {"NOME", u"BANCO UM"}});
        // Company 26 heads 27 and 25; company 30 is outside the group.
        for (int filial : {27, 25}) fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 26}, {"CODIGO_EMPRESA_FILIAL", filial}});
        const struct { int id, empresa; double taxa; } contratos[] = {{1, 27, 5.4321}, {2, 26, 5.1}, {3, 25, 5.2}, {4, 30, 5.3}};
        for (const auto& c : contratos)
            fx.Insert("TARVO_FIN.CONTRATO_CAMBIO", {{"ID_CONTRATO_CAMBIO", c.id}, {"CODIGO_EMPRESA", c.empresa},
                                                    {"CODIGO_BANCO", 1}, {"NUMERO_CONTRATO", QStringLiteral("C-%1").arg(c.id)},
                                                    {"VALOR_CAMBIO", c.taxa}});
    }

    // The lists hosted on a bare form over invoice 10 of order 100.
    void NaInvoice(const std::function<void(TContratoCambioInvoice&)>& script, double saldo = 100) {
        db::Query invoice(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        invoice.SQL().SetText(QStringLiteral("SELECT * FROM TARVO_VEN.INVOICE WHERE ID_INVOICE = 10"));
        invoice.Open();
        db::Query ordem(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        ordem.SQL().SetText(QStringLiteral("SELECT * FROM TARVO_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 100"));
        ordem.Open();
        auto* dono = new ui::Form;
        {
            TContratoCambioInvoice lista(*dono, {.invoice = &invoice, .ordem = &ordem, .gravaInvoice = [] {},
                                                  .atualizaTotais = [this] { ++totais; },
                                                  .saldoAplicar = [saldo] { return saldo; }});
            lista.Abre();
            script(lista);
        }
        dono->Free();
    }
    int totais = 0;
};

// Typed in place, an application of 1,000.00 against the contract of the
// order's company at 5.4321 is worth 5,432.10 (shown "5.432,10" in the
// interface's locale), is written at once with its contract
// and the invoice totals follow; read again it shows the same.
TEST_F(InvoiceContratoCambio, ApplicationIsWorthItsValueAtTheContractRateAndIsWrittenAtOnce) {
    NaInvoice([&](TContratoCambioInvoice& l) {
        db::Query& q = *l.Q_Aplicacao;
        q.Append();
        q.FieldByName("CODIGO_BANCO").SetAsInteger(1);
        l.ValidaContrato(QStringLiteral("C-1"));
        l.ValidaValor(1000.0);
        EXPECT_NEAR(q.FieldByName("VALOR_REAIS").AsFloat(), 5432.1, 1e-9);
        EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), QStringLiteral("BANCO UM"));
        q.Post();
        EXPECT_EQ(totais, 1);
        l.Abre();
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("VALOR_REAIS").DisplayText(), QStringLiteral("5.432,10"));
        EXPECT_EQ(q.FieldByName("VALOR_TAXA").DisplayText(), QStringLiteral("5,4321"));
    });
    EXPECT_EQ(fx.Scalar(QStringLiteral(R"(SELECT ID_CONTRATO_CAMBIO || '/' || ADIANTAMENTO || '/' || CODIGO_EMPRESA
                                           FROM "TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO" WHERE ID_INVOICE = 10)")).AsString(),
              QStringLiteral("1/0/27"));
}

// Before a post the contract is the one of that bank and number in the company
// group: the company itself, its head and the head's branches; another company's
// contract is refused and the row stays in insert. A typed number looks in the
// narrow group, without the head company (rate 0 there).
TEST_F(InvoiceContratoCambio, ContractIsFoundInTheCompanyGroup) {
    const struct { const char* numero; bool aceito; double taxaDigitada; } casos[] = {
        {"C-1", true, 5.4321}, {"C-2", true, 0}, {"C-3", true, 5.2}, {"C-4", false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        NaInvoice([&](TContratoCambioInvoice& l) {
            db::Query& q = *l.Q_Aplicacao;
            q.Append();
            q.FieldByName("CODIGO_BANCO").SetAsInteger(1);
            l.ValidaContrato(QString::fromLatin1(c.numero));
            EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TAXA").AsFloat(), c.taxaDigitada);
            if (!c.aceito) dialogs.ExpectMessage(QStringLiteral("Contrato Câmbio inexistente !"));
            try {
                q.Post();
            } catch (const Abort&) {
            }
            EXPECT_EQ(q.State() == db::DataSetState::Insert, !c.aceito);
            if (!c.aceito) q.Cancel();
        });
    }
}

// The cells' searches: a contract needs the row's bank first; the bank search
// writes the bank and its name; the contract search lists that bank's contracts
// in the order's company group, and an application takes the chosen one's rate.
TEST_F(InvoiceContratoCambio, SearchesTakeTheBankThenAContractOfThatBankInTheGroup) {
    auto* pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa;
    auto escolhe = [&](const char* coluna, const db::Value& valor, int* listadas = nullptr) {
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [=](ui::Form& f) {
            auto& p = static_cast<C_PesquisaGlobal5::TF_PesquisaGlobal5&>(f);
            if (listadas) *listadas = p.Query.RecordCount();
            ASSERT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), valor));
            ui::FormDriver(f).Click("B_OK");
        });
    };
    NaInvoice([&](TContratoCambioInvoice& l) {
        db::Query& q = *l.Q_Aplicacao;
        q.Append();
        dialogs.ExpectMessage(QStringLiteral("Informe o Banco do Contrato de Câmbio!"));
        EXPECT_THROW(l.PesquisaContrato(false), Abort);
        escolhe("Código", 1);
        l.PesquisaBanco(false);
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), QStringLiteral("BANCO UM"));
        q.FieldByName("VALOR").SetAsFloat(100);
        int listadas = 0;
        escolhe("Número", QStringLiteral("C-2"), &listadas);
        l.PesquisaContrato(false);
        EXPECT_EQ(listadas, 3) << "the company, its head and the head's branches";
        EXPECT_EQ(q.FieldByName("NUMERO_CONTRATO").AsString(), QStringLiteral("C-2"));
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TAXA").AsFloat(), 5.1);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_REAIS").AsFloat(), 510);
        q.Cancel();
    });
    C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
    pesquisa->Free();
}

// "Inclui Item" on an invoice whose balance is exactly 0 only says so; deleting
// a liquidated advance is refused and the movement stays.
TEST_F(InvoiceContratoCambio, CommandsRefuseAnInvoiceWithoutBalanceAndALiquidatedMovement) {
    fx.Insert("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", 7}, {"ID_CONTRATO_CAMBIO", 1},
                                                      {"ID_INVOICE", 10}, {"ADIANTAMENTO", 1}, {"VALOR", 50},
                                                      {"DATA_MOVIMENTO", Dia(2024, 3, 2)},
                                                      {"DATA_LIQUIDACAO", Dia(2024, 3, 5)}});
    NaInvoice(
        [&](TContratoCambioInvoice& l) {
            dialogs.ExpectMessage(QStringLiteral("Operação não permitida! A Invoice não possui Saldo."));
            l.btnIncluirClick(true);
            dialogs.ExpectMessage(
                QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."));
            EXPECT_THROW(l.btnExcluirClick(true), Abort);
            EXPECT_EQ(l.Q_Adiantamento->RecordCount(), 1);
        },
        0);
    EXPECT_EQ(fx.Count(QStringLiteral("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO")), 1);
}

// With movements in the list, "Altera Item" opens the movement screen on the
// invoice and the current movement alone, over the list's first to last movement
// date and any company; the list is read again after the screen goes.
TEST_F(InvoiceContratoCambio, ChangeOpensTheMovementScreenOnTheCurrentMovement) {
    for (int id : {7, 8})
        fx.Insert("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", id}, {"ID_CONTRATO_CAMBIO", 1},
                                                          {"ID_INVOICE", 10}, {"ADIANTAMENTO", 0}, {"VALOR", 50},
                                                          {"CODIGO_EMPRESA", 27}, {"DATA_MOVIMENTO", Dia(2024, 3, id)}});
    NaInvoice([&](TContratoCambioInvoice& l) {
        db::Query& aplicacoes = *l.Q_Aplicacao;
        ASSERT_TRUE(aplicacoes.Locate(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO"), 8));
        int vistas = 0;
        dialogs.ExpectModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [&](ui::Form& f) {
            (void)f;
            U_MovimentoContratoCambio::TF_MovimentoContratoCambio* tela = nullptr;
            for (QWidget* w : QApplication::allWidgets())
                if (auto* t = dynamic_cast<U_MovimentoContratoCambio::TF_MovimentoContratoCambio*>(w)) tela = t;
            ASSERT_NE(tela, nullptr);
            db::Query& movimentos = *tela->MainTable;
            vistas = movimentos.RecordCount();
            EXPECT_EQ(movimentos.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsInteger(), 8);
            EXPECT_EQ(tela->cxDateEdit1->Date(), QDate(2024, 3, 7));
            EXPECT_EQ(tela->cxDateEdit2->Date(), QDate(2024, 3, 8));
            EXPECT_EQ(movimentos.ParamByName("CODIGO_EMPRESA").AsInteger(), 0);
            EXPECT_TRUE(tela->CadastroInvoice);
            EXPECT_EQ(tela->vAdiantamentoInvoice, 0);
            f.SetModalResult(ui::mrCancel);
        });
        l.btnAlteraClick(false);
        EXPECT_EQ(vistas, 1);
        EXPECT_TRUE(aplicacoes.Active());
        EXPECT_EQ(aplicacoes.RecordCount(), 2);
    });
}

}  // namespace
