// The exchange-contract movement record form: its rules on showing (invoice mode,
// the integration lock), the look-ups and searches with their values bound, the
// value it proposes, the liquidation rate, a liquidation saved and undone.
#include <QDir>
#include <QLineEdit>

#include "tests/purchasing/MovimentoContratoCambioFixture.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using namespace movimento_contrato_teste;

class MovimentoContratoCambioDetalhe : public MovimentoContratoCambio {
protected:
    // A new movement from the list shown as a screen (not in invoice mode).
    void NovoNaTela(const Registro& corpo) {
        auto* lista = new TF_MovimentoContratoCambio;
        ui::FormDriver(*lista).Show();
        dialogs.ExpectModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [&](ui::Form& f) {
            corpo(static_cast<TF_MovimentoContratoCambioDetalhe&>(f), *lista->MainTable);
            lista->MainTable->Cancel();
            f.SetModalResult(ui::mrCancel);
        });
        lista->B_NovoClick(nullptr);
        lista->Free();
    }
    void Parametro(const char* coluna, int valor) {
        Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET %1 = %2 WHERE CODIGO_EMPRESA = 27")
                .arg(QString::fromLatin1(coluna))
                .arg(valor));
    }
    // The rows a search listed (column `coluna`), `escolha` chosen (Null: cancelled).
    QStringList Pesquisa(const std::function<void()>& abre, const char* coluna, const db::Value& escolha = {}) {
        return testsupport::RespondePesquisa(dialogs, *pesquisa, abre, coluna, escolha);
    }
};

double Valor(db::Query& m) { return m.FieldByName("VALOR").AsFloat(); }

// The invoice screen's sequence for a new movement: the invoice row above the
// contract row and read-only, the invoice looked up without its balance.
TEST_F(MovimentoContratoCambioDetalhe, InvoiceModeShowsTheInvoiceFirstFixedAndUnchecked) {
    // Another 1450 leave the invoice nothing free.
    Movimento(53, 1, 27, Dia(2024, 3, 4), 1450);
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_LT(f.DBEdit2->mapTo(&f, QPoint()).y(), f.DBEdit1->mapTo(&f, QPoint()).y());
        EXPECT_LT(f.edtSaldoFinanceiroInvoice->mapTo(&f, QPoint()).y(), f.edtSaldoVincular->mapTo(&f, QPoint()).y());
        EXPECT_TRUE(f.DBEdit2->ReadOnly());
        EXPECT_TRUE(f.SpeedButton1->Enabled());
        EXPECT_EQ(m.FieldByName("NUMERO_INVOICE").AsString(), "INV-100");
        EXPECT_FALSE(f.pnlTop2->isVisible());
        QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-snapshots"));
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/F_MovimentoContratoCambioDetalhe.png")));
    });
    // Outside invoice mode the same invoice is refused for its balance.
    NovoNaTela([&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_LT(f.DBEdit1->mapTo(&f, QPoint()).y(), f.DBEdit2->mapTo(&f, QPoint()).y());
        dialogs.ExpectMessage("A Invoice informada não possui saldo. Por favor verifique.");
        m.FieldByName("ID_INVOICE").SetAsFloat(100);
        EXPECT_THROW(f.DBEdit2Exit(nullptr), Abort);
        EXPECT_TRUE(m.FieldByName("NUMERO_INVOICE").IsNull());
    });
}

// The largest value both balances allow: after the contract the invoice's
// financial balance (1450) against the contract's (500); after the invoice its
// application balance; only while the value is still 0 or empty.
TEST_F(MovimentoContratoCambioDetalhe, AValueIsProposedFromTheBalancesOnlyWhileItIsZero) {
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_EQ(Valor(m), 0);
        Digita(f, "DBEdit1", "1");
        EXPECT_EQ(Valor(m), 500);
        EXPECT_EQ(f.Label6->Caption(), "Valor (US$)");
        EXPECT_EQ(m.FieldByName("NUMERO_CONTRATO").AsString(), "Pronto - 001");
        EXPECT_EQ(f.Q_Total->FieldByName("VALOR_SALDO_CONTRATO").DisplayText(), "500,00");
        EXPECT_EQ(f.Q_Total->FieldByName("VALOR_SALDO_APLICACAO").DisplayText(), "1.450,00");
    });
    NovoNaTela([&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        m.FieldByName("ID_CONTRATO_CAMBIO").SetAsFloat(1);
        Digita(f, "DBEdit2", "100");
        EXPECT_EQ(Valor(m), 500);
        EXPECT_EQ(m.FieldByName("EMPRESA_INVOICE_ORDEM").AsString(), "(27) Ventana 27");
    });
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        m.FieldByName("VALOR").SetAsFloat(123);
        Digita(f, "DBEdit1", "1");
        EXPECT_EQ(Valor(m), 123);
    });
    // A contract of another company is not found.
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        dialogs.ExpectMessage("Contrato Câmbio não localizado. Por favor verifique.");
        m.FieldByName("ID_CONTRATO_CAMBIO").SetAsFloat(2);
        EXPECT_THROW(f.DBEdit1Exit(nullptr), Abort);
        EXPECT_EQ(Valor(m), 0);
    });
}

// Leaving the liquidation date takes the rate: the contract's own when the
// company liquidates at the contract's rate, else the index on that day; the texts of
// a date never set leave it.
TEST_F(MovimentoContratoCambioDetalhe, TheLiquidationDateTakesTheContractsRateOrTheIndexOfTheDay) {
    struct Caso {
        int liquidaPeloContrato;
        const char* texto;
        double taxa;
    };
    const Caso casos[] = {{0, "12/03/2024", 5.1}, {0, "09/03/2024", 5.0}, {1, "12/03/2024", 4.9},
                          {0, "31/12/2000", 1.2345}, {0, "00/00/0000", 1.2345}, {1, "00/00/0000", 1.2345}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Parametro("UTILIZA_LIQ_INVOICE_CONTRATO", c.liquidaPeloContrato);
        NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
            Digita(f, "DBEdit1", "1");
            m.FieldByName("TAXA_CONVERSAO").SetAsFloat(1.2345);
            ui::FormDriver(f).Focus("cxDBDateEdit2");
            static_cast<QLineEdit*>(f.cxDBDateEdit2)->setText(QString::fromLatin1(c.texto));
            f.cxDBDateEdit2Exit(nullptr);
            EXPECT_DOUBLE_EQ(m.FieldByName("TAXA_CONVERSAO").AsFloat(), c.taxa);
        });
    }
}

// In invoice mode only a user allowed to liquidate may enter the liquidation date
// and change the value of an open movement.
TEST_F(MovimentoContratoCambioDetalhe, OnlyAUserAllowedToLiquidateEntersTheLiquidationDate) {
    for (bool permite : {false, true}) {
        SCOPED_TRACE(permite);
        NoRegistro(
            50,
            [&](TF_MovimentoContratoCambioDetalhe& f, db::Query&) {
                EXPECT_EQ(f.cxDBDateEdit2->ReadOnly(), !permite);
                EXPECT_EQ(f.DBEdit3->ReadOnly(), !permite);
                EXPECT_FALSE(f.B_DesfazLiquidacao->Enabled());
            },
            permite);
    }
}

// With the company's contracts edited in OSGT, nothing of the form can change a
// movement: no field, search, save, new, nor the undo of a liquidation.
TEST_F(MovimentoContratoCambioDetalhe, TheIntegrationLockDisablesEveryChangeAndTheUndo) {
    Parametro("UTILIZA_INTEGRACAO_OSGT", 1);
    for (int permite : {0, 1}) {
        SCOPED_TRACE(permite);
        Parametro("OSGT_PERMITE_EDITAR_CONTRATO", permite);
        NoRegistro(51, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query&) {
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     f.DBEdit1, f.DBEdit2, f.DBEdit3, f.SpeedButton1, f.SpeedButton2, f.DBCheckBox1, f.B_Novo,
                     f.B_Grava, f.edtCotacao})
                EXPECT_EQ(c->Enabled(), permite == 1) << c->Name().toStdString();
            EXPECT_EQ(f.Novo1->Enabled(), permite == 1);
            EXPECT_EQ(f.Grava1->Enabled(), permite == 1);
            // A liquidated movement's dates stay closed either way.
            EXPECT_FALSE(f.cxDBDateEdit1->Enabled());
            EXPECT_FALSE(f.cxDBDateEdit2->Enabled());
            EXPECT_EQ(f.B_DesfazLiquidacao->Enabled(), permite == 1);
        });
    }
}

// The searches list the allowed rows, with the movement, company and
// invoice keys bound; a choice is looked up.
TEST_F(MovimentoContratoCambioDetalhe, SearchesListTheAllowedRowsAndLookTheChoiceUp) {
    Contrato(3, 27, "E", "003", 100, 5);
    Movimento(54, 3, 27, Dia(2024, 3, 4), 100);  // contract 3 has nothing free
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_EQ(Pesquisa([&] { ui::FormDriver(f).Focus("DBEdit1"); ui::FormDriver(f).Press(Qt::Key_F3); }, "Código", 1),
                  QStringList{"1"});
        EXPECT_EQ(m.FieldByName("NUMERO_CONTRATO").AsString(), "Pronto - 001");
        // The movement and the company reach the search as parameters.
        const QString busca = pesquisa->Query.SQL().Text();
        EXPECT_TRUE(busca.contains(":ID_MOVIMENTO_CONTRATO_CAMBIO") && busca.contains(":CODIGO_EMPRESA")) << busca.toStdString();
        EXPECT_EQ(Pesquisa([&] { f.btnNotaFiscalClick(nullptr); }, "Número", 5002), (QStringList{"5001", "5002"}));
        EXPECT_TRUE(pesquisa->Query.SQL().Text().contains(":ID_INVOICE"));
        EXPECT_EQ(m.FieldByName("DESC_NOTA_SAIDA").AsString(), "NF: 5002 Serie: 1 Valor: US$ 1.234,5");
    });
    fx.Insert("TARVO_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 11}, {"CODIGO_EMPRESA", 28}});
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 101}, {"ID_ORDEM_VENDA", 11}, {"NUMERO_INVOICE", u"INV-101"}});
    NovoNaTela([&](TF_MovimentoContratoCambioDetalhe& f, db::Query&) {
        EXPECT_EQ(Pesquisa([&] { f.SpeedButton2Click(nullptr); }, "Invoice"), QStringList{"INV-100"});
        Parametro("PERMITE_INVOICE_OUTRA_EMPRESA", 1);
        f.Q_Parametro->Close();
        f.Q_Parametro->Open();
        EXPECT_EQ(Pesquisa([&] { f.SpeedButton2Click(nullptr); }, "Invoice"), (QStringList{"INV-100", "INV-101"}));
    });
}

// A movement liquidated and saved, read back with its rate, then its liquidation
// undone at once; an undo whose save check refuses reports its failure.
TEST_F(MovimentoContratoCambioDetalhe, ALiquidationIsSavedAndUndone) {
    NoRegistro(50, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_TRUE(f.cxDBDateEdit2->Enabled());
        EXPECT_FALSE(f.B_DesfazLiquidacao->Enabled());
        m.FieldByName("NOTA_SAIDA").SetAsFloat(5001);
        m.FieldByName("DATA_LIQUIDACAO").SetAsDateTime(QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
        m.FieldByName("TAXA_CONVERSAO").SetAsFloat(5.1);
        EXPECT_TRUE(Grava(f));
    });
    EXPECT_EQ(Gravado("DATA_LIQUIDACAO", 50).AsFloat(), Dia(2024, 3, 12));
    EXPECT_EQ(Gravado("TAXA_CONVERSAO", 50).AsFloat(), 5.1);
    EXPECT_EQ(Gravado("SEQUENCIAL_NOTA_SAIDA", 50).AsInteger(), 900);

    NoRegistro(50, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_DOUBLE_EQ(m.FieldByName("TAXA_CONVERSAO").AsFloat(), 5.1);
        ASSERT_TRUE(f.B_DesfazLiquidacao->Enabled());
        dialogs.ExpectMessage("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?").Answer(ui::mrNo);
        ui::FormDriver(f).Click("B_DesfazLiquidacao");
        EXPECT_FALSE(Gravado("DATA_LIQUIDACAO", 50).IsNull());
        dialogs.ExpectMessage("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?").Answer(ui::mrYes);
        ui::FormDriver(f).Click("B_DesfazLiquidacao");
        // Written before any save of the form.
        EXPECT_TRUE(Gravado("DATA_LIQUIDACAO", 50).IsNull());
        EXPECT_EQ(Gravado("TAXA_CONVERSAO", 50).AsFloat(), 0);
        EXPECT_EQ(m.State(), db::DataSetState::Edit);
        EXPECT_FALSE(f.B_DesfazLiquidacao->Enabled());
        EXPECT_FALSE(f.cxDBDateEdit2->ReadOnly());
        EXPECT_EQ(f.oldDataLiquidacao, 0);
    });

    NoRegistro(51, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        m.FieldByName("ID_CONTRATO_CAMBIO").SetAsFloat(2);
        dialogs.ExpectMessage().Answer(ui::mrYes);
        dialogs.ExpectMessage("Este Contrato de Câmbio não pertence à empresa selecionada! ");
        dialogs.ExpectMessage();
        ui::FormDriver(f).Click("B_DesfazLiquidacao");
        EXPECT_TRUE(dialogs.Messages().back().startsWith("Falha ao Desfazer a Liquidação! \r\nErro: "));
        EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error);
    });
    EXPECT_FALSE(Gravado("DATA_LIQUIDACAO", 51).IsNull());
}

}  // namespace
