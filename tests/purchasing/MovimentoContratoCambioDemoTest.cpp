// On the demo database as the host creates it: a movement of company 104's ACC
// contract linked to invoice VC-10401/26 through the invoice screen's sequence,
// liquidated against the re-billed order's outgoing invoice at the dollar of the
// day, read back with its rate, and its liquidation undone.
#include <gtest/gtest.h>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "purchasing/U_MovimentoContratoCambio.h"

namespace {

using U_MovimentoContratoCambio::TF_MovimentoContratoCambio;
using U_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe;
using Registro = std::function<void(TF_MovimentoContratoCambioDetalhe&, db::Query&)>;

class MovimentoContratoCambioDemo : public ::testing::Test {
protected:
    MovimentoContratoCambioDemo() : database_(QStringLiteral(":memory:")) {
        host::dbpackages::Logon::SetSessionUser(database_.Connection(), QStringLiteral("DEMO"));
        oracle::SessionSettings::Of(database_.Connection().Handle())->fixedNow = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
        dados_.Database1.Attach(database_.Connection());
        U_DataModule_Library::DataModule_Library = &dados_;
        C_PesquisaGlobal5::F_PesquisaGlobal5 = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    ~MovimentoContratoCambioDemo() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5->Free();
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        U_DataModule_Library::DataModule_Library = nullptr;
    }

    // The invoice screen's command on invoice 10401 of company 104's order.
    void NaInvoice(const db::Value& movimento, const Registro& corpo) {
        auto* lista = new TF_MovimentoContratoCambio;
        lista->CadastroInvoice = true;
        lista->vId_Invoice = 10401;
        lista->vPermitirLiquidar = true;
        lista->RestringeInvoice(10401, movimento);
        db::Query& m = *lista->MainTable;
        m.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(movimento.IsNull() ? 104 : 0);
        m.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        m.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
        lista->AbreEmpresas();
        lista->SelecionaEmpresa(104);
        m.Open();
        lista->InverterCamposInvoiceContratoCambio();
        dialogs.ExpectModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"),
                            [&](ui::Form& f) { corpo(static_cast<TF_MovimentoContratoCambioDetalhe&>(f), m); });
        if (movimento.IsNull())
            lista->B_NovoClick(nullptr);
        else
            lista->B_AlteraClick(nullptr);
        lista->Free();
    }
    db::Value Gravado(const char* coluna, double movimento) {
        db::Params p;
        p.Add(QStringLiteral("M"), movimento);
        db::NativeStatement st = database_.Connection().Prepare(
            QStringLiteral("SELECT %1 FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :M")
                .arg(QString::fromLatin1(coluna)));
        st.Bind(p);
        return st.Step() ? st.ColumnValue(0) : db::Value();
    }

    host::HostDatabase database_;
    U_DataModule_Library::TDataModule_Library dados_;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(MovimentoContratoCambioDemo, AMovementIsLinkedLiquidatedAndItsLiquidationUndone) {
    double id = 0;
    NaInvoice({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        ui::FormDriver(f).Type(QStringLiteral("DBEdit1"), QStringLiteral("10402"));
        ui::FormDriver(f).Focus(QStringLiteral("DBEdit3"));
        // The invoice has 60000 free, the ACC contract 80000.
        EXPECT_EQ(m.FieldByName("VALOR").AsFloat(), 60000);
        EXPECT_EQ(m.FieldByName("NUMERO_CONTRATO").AsString(), "ACC - 104000002");
        id = m.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsFloat();
        ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(Gravado("VALOR", id).AsFloat(), 60000);

    NaInvoice(id, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        // Through the contract to the liquidation date: the contract's currency is known.
        ui::FormDriver(f).Focus(QStringLiteral("DBEdit1"));
        ui::FormDriver(f).Type(QStringLiteral("edtNotaFiscal"), QStringLiteral("104002"));
        ui::FormDriver(f).Type(QStringLiteral("cxDBDateEdit2"), QStringLiteral("18/12/2026"));
        ui::FormDriver(f).Focus(QStringLiteral("DBEdit3"));
        EXPECT_EQ(m.FieldByName("DESC_NOTA_SAIDA").AsString(), "NF: 104002 Serie: 1 Valor: US$ 30.000,");
        ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
    });
    EXPECT_EQ(Gravado("SEQUENCIAL_NOTA_SAIDA", id).AsInteger(), 10402);
    EXPECT_DOUBLE_EQ(Gravado("TAXA_CONVERSAO", id).AsFloat(), 5.412);
    EXPECT_FALSE(Gravado("DATA_LIQUIDACAO", id).IsNull());

    NaInvoice(id, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        EXPECT_DOUBLE_EQ(m.FieldByName("TAXA_CONVERSAO").AsFloat(), 5.412);
        EXPECT_EQ(m.FieldByName("NOTA_SAIDA").AsInteger(), 104002);
        dialogs.ExpectMessage(QStringLiteral("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?")).Answer(ui::mrYes);
        ui::FormDriver(f).Click(QStringLiteral("B_DesfazLiquidacao"));
        m.Cancel();
        f.SetModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(Gravado("DATA_LIQUIDACAO", id).IsNull());
    EXPECT_EQ(Gravado("SEQUENCIAL_NOTA_SAIDA", id).AsInteger(), 10402);
}

}  // namespace
