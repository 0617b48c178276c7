// End to end on the demo database as the host creates it: a price-table type
// added and one changed through the record form are there for another connection
// once the forms are gone.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SessaoDemo.h"
#include "entities/U_Tipo_Tabela.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

// Data goes from the record form through the list to the database file, and is then read with
// plain SQL. The session and the list each live in their own block, so both are finished before
// the second connection opens the file. A dialog's script is registered before the click that
// opens it, since the click runs the dialog.
TEST(TipoTabelaEndToEnd, AddedAndChangedTypesAreReadBackByAnotherConnection) {
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    {
        entidadestest::SessaoDemo sessao(arquivo);
        {
            auto* lista = new U_Tipo_Tabela::TF_Tipo_Tabela;
            ui::FormDriver(*lista).Show();
            // The cost flag is ticked on top of the new type's defaults, so row 4 ends as 0|1|1:
            // no approval, cost table and sales table.
            dialogs.ExpectModal("F_Tipo_Tabela_Detalhe", [](ui::Form& f) {
                ui::FormDriver d(f);
                d.TypeText("ATACADO");
                d.Click("DBC_Custo");
                d.Click("B_Grava");
            });
            lista->B_Novo->Click();
            // The change acts on the list's current row. Clicking the approval box toggles it, so
            // row 2 ends with 0.
            ASSERT_TRUE(lista->Q_Tipo_Tabela->Locate("ID_TIPO_TABELA", 2));
            dialogs.ExpectModal("F_Tipo_Tabela_Detalhe", [](ui::Form& f) {
                ui::FormDriver d(f);
                d.Click("DBC_Aprovacao");
                d.Click("B_Grava");
            });
            lista->B_Altera->Click();
            lista->Free();
        }
    }
    db::Connection outra;
    outra.Open(arquivo);
    db::NativeStatement st(outra, R"(SELECT ID_TIPO_TABELA, DESCRICAO, NECESSITA_APROVACAO, TABELA_CUSTO, TABELA_VENDA,
                                            ID_TIPO_ALCADA FROM "TARVO_VEN.TIPO_TABELA" ORDER BY ID_TIPO_TABELA)");
    QStringList linhas;
    while (st.Step()) {
        QStringList l;
        // A level without a value gives empty text, hence the trailing bar of rows 1 and 4.
        for (int c = 0; c < 6; ++c) l << st.ColumnValue(c).AsString();
        linhas << l.join(u'|');
    }
    EXPECT_EQ(linhas, QStringList({"1|VAREJO|0|0|1|", "2|CUSTO PADRÃO|0|1|0|2", "3|CAMPANHA FIM DE ANO|1|0|1|1",
                                   "4|ATACADO|0|1|1|"}))
        << "the new type takes the sequence's next key; a change keeps the approval level it does not edit";
}

}  // namespace
