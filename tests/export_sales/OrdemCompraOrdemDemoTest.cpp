// The "Ordem Compra" tab of the demo export order 2701 on a database made as
// tarvo-host makes it: the direct purchase-order screen opens over its own
// connection on the purchase order in focus in the tab.
#include <QDateTime>

#include "export_sales/U_OrdemVendaExportacao.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"
#include "tests/framework_xe/XeFixture.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class OrdemCompraOrdemDemo : public XeDatabase {
protected:
    void SetUp() override {
        XeDatabase::SetUp();
        oracle::SessionSettings::Of(host->Connection().Handle())->fixedNow = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        dataModule = std::make_unique<U_DataModule_Library::TDataModule_Library>();
        dataModule->Database1.SetParams(dataBase.Params().ToStringList());
        dataModule->Database1.Attach(host->Connection());
        U_DataModule_Library::DataModule_Library = dataModule.get();
        db::Params p;
        p.Add(QStringLiteral("E"), 27);
        host->Connection().Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:E); END;"), p);
    }
    void TearDown() override {
        U_DataModule_Library::DataModule_Library = nullptr;
        dataModule.reset();
        XeDatabase::TearDown();
    }
    // Opens the record form on order 2701 and runs the script in it.
    void NaOrdem(const std::function<void(Detalhe&)>& script) {
        auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
        ui::FormDriver(*lista).Show();
        ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("ID_ORDEM_VENDA"), 2701));
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), [&](ui::Form& f) {
            script(static_cast<Detalhe&>(f));
            lista->MainTable->Cancel();
            f.SetModalResult(ui::mrCancel);
        });
        lista->B_Altera->Click();
        lista->Free();
    }

    std::unique_ptr<U_DataModule_Library::TDataModule_Library> dataModule;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

// The tab lists the order's purchase orders newest first with their situation;
// changing the older one in focus opens the record form on that one, not on the
// screen's newest, and the screen goes afterwards.
TEST_F(OrdemCompraOrdemDemo, ChangeActsOnThePurchaseOrderInFocus) {
    NaOrdem([&](Detalhe& d) {
        db::Query& lista = *d.Q_OrdemCompra;
        QStringList linhas;
        for (lista.First(); !lista.Eof(); lista.Next())
            linhas << lista.FieldByName("NUMERO_ORDEM_COMPRA").AsString() + u' ' +
                          lista.FieldByName("SITUACAO_COMPRA").AsString();
        EXPECT_EQ(linhas, (QStringList{"10306 Aprovado", "10304 Aguardando Recebimento", "10302 Liberado Aprovação"}));
        ASSERT_TRUE(lista.Locate(QStringLiteral("NUMERO_ORDEM_COMPRA"), 10302));
        int aberta = 0;
        dialogs.ExpectModal(QStringLiteral("F_OrdemCompraDiretaDetalhe"), [&](ui::Form& f) {
            aberta = U_OrdemCompraDireta::F_OrdemCompraDireta->MainTable->FieldByName("NUMERO_ORDEM_COMPRA").AsInteger();
            ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
        });
        ui::FormDriver(d).Click(QStringLiteral("b_AlteraOrdemCompra"));
        EXPECT_EQ(aberta, 10302);
        EXPECT_EQ(U_OrdemCompraDireta::F_OrdemCompraDireta, nullptr);
        EXPECT_EQ(U_Global_Library::Global_Library, nullptr);
    });
}

}  // namespace
