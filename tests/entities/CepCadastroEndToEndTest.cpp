// End to end on the demo database as the host creates it: a postal code added
// through the register's record form is there for another connection once the
// forms are gone.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SessaoDemo.h"
#include "entities/U_CepCadastro.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

TEST(CepCadastroEndToEnd, AnAddedCodeIsReadBackByAnotherConnection) {
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    {
        // The session lives only in this block, so it is destroyed before the file is opened again
        // below and the final read cannot lean on its state.
        entidadestest::SessaoDemo sessao(arquivo);
        {
            auto* lista = new U_CepCadastro::TF_CepCadastro;
            ui::FormDriver(*lista).Show();
            lista->Q_Cep->FetchAll();
            // Stops the test if the row is missing, since the next check reads whichever record is
            // current.
            ASSERT_TRUE(lista->Q_Cep->Locate("CEP", QStringLiteral("78600-000")));
            EXPECT_TRUE(lista->Q_Cep->FieldByName("CIDADE").AsString().isEmpty()) << "the demo code without a city";
            // Queued before the click on B_Novo, because the record form opens and is filled in
            // during that click.
            dialogs.ExpectModal("F_CepCadastroDetalhe", [](ui::Form& f) {
                ui::FormDriver d(f);
                // Goes in as eight digits with no edit named; the stored key has the hyphen,
                // 78850-000.
                d.TypeText("78850000");
                d.Type("DBEdit2", "RUA MARINGÁ");
                d.Type("DBEdit3", "3");
                d.Click("B_Grava");
            });
            lista->B_Novo->Click();
            // No new Locate: the list must already stand on the added row, with city code 3 shown
            // as its name.
            EXPECT_EQ(lista->Q_Cep->FieldByName("CIDADE").AsString(), "RONDONOPOLIS");
            lista->Free();
        }
    }
    db::Connection outra;
    outra.Open(arquivo);
    db::NativeStatement st(outra, R"(SELECT LOGRADOURO, CODIGO_CIDADE FROM "TARVO_FIN.CEP" WHERE CEP = '78850-000')");
    // Without a row there are no columns to read, so the test ends here.
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0).AsString(), QStringLiteral("RUA MARINGÁ"));
    EXPECT_EQ(st.ColumnValue(1).AsInteger(), 3);
}

}  // namespace
