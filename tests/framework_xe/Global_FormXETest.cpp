// The newer forms' base: Enter moves on from every control but a data grid, and
// the provider flags on a purchase order read with a joined column make the update
// write only the flagged columns and find the row by the key.
#include "XeFixture.h"
#include "framework_xe/C_Global_FormXE.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"
#include "platform/db/DatabaseError.h"

namespace {

using C_Global_FormXE::TCF_Global_FormXE;

// A form with a memo between two edits. They are created in the order in which Enter is expected
// to visit them, and the memo is in the middle because it would normally take Enter as a new line.
struct Prompt : TCF_Global_FormXE {
    Prompt() : TCF_Global_FormXE(nullptr, "TF_Prompt") {
        new ui::Edit(this, QStringLiteral("E_Inicio"));
        M_Texto = new ui::Memo(this, QStringLiteral("M_Texto"));
        new ui::Edit(this, QStringLiteral("E_Fim"));
        Created();
    }
    // Kept so that the test can read the memo's text after Enter has passed through it.
    ui::Memo* M_Texto;
};

TEST(Global_FormXE, EnterMovesOnFromAMemoToo) {
    auto* f = new Prompt;
    ui::FormDriver d(*f);
    d.Show();
    d.Focus("E_Inicio");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "M_Texto");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "E_Fim");
    // The focus alone would not show that the key was swallowed. An empty text proves that Enter
    // left no line break behind on its way to the next control.
    EXPECT_EQ(f->M_Texto->toPlainText(), "");
    f->Free();
}

// Starts each test with orders 1 and 2 of the same year, both holding 'antes' and 10. An update
// that hits too many rows or columns then shows up against values known beforehand.
class FlagsXE : public XeDatabase {
protected:
    void SetUp() override {
        // The base comes first because the inserts below already use its host.
        XeDatabase::SetUp();
        for (int numero : {1, 2}) {
            db::Params p;
            p.Add(QStringLiteral("N"), numero);
            host->Connection().ExecuteNative(
                QStringLiteral(R"(INSERT INTO "TARVO_MAT.ORDEM_COMPRA" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
                                  OBSERVACAO, VALOR_TOTAL) VALUES (2026, :N, 'antes', 10))"),
                p);
        }
    }

    // Reads one column of one order with a fresh query, so it returns what the table holds and not
    // what the edited data set still has in memory. The column name is joined into the text
    // because a parameter can only stand for a value; the number is bound.
    db::Value Le(const QString& coluna, int numero) {
        db::Query q(Prepare().DBXConnection);
        q.SQL().Assign({QStringLiteral("SELECT ") + coluna +
                        QStringLiteral(" FROM TARVO_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2026 AND "
                                       "NUMERO_ORDEM_COMPRA = :N")});
        q.ParamByName(QStringLiteral("N")).SetValue(numero);
        q.Open();
        return q.Fields(0).Value();
    }
};

TEST_F(FlagsXE, AnUpdateWritesOnlyFlaggedColumnsAndFindsTheRowByTheKey) {
    db::Query ordens(Prepare().DBXConnection);
    // NOME_FORNECEDOR is a constant here and plays the part of a column joined from another table.
    // ORDEM_COMPRA is not given such a column, so an UPDATE naming it could not succeed.
    ordens.SQL().Assign({QStringLiteral("SELECT o.ANO_ORDEM_COMPRA, o.NUMERO_ORDEM_COMPRA, o.OBSERVACAO, o.VALOR_TOTAL,"),
                         QStringLiteral("       'FORNECEDOR' NOME_FORNECEDOR FROM TARVO_MAT.ORDEM_COMPRA o"),
                         QStringLiteral("ORDER BY o.NUMERO_ORDEM_COMPRA")});
    // With cached updates Post only keeps the change in memory; the table is written by
    // ApplyUpdates.
    ordens.SetCachedUpdates(true);
    ordens.SetUpdateTableName(QStringLiteral("TARVO_MAT.ORDEM_COMPRA"));
    ordens.Open();
    // Switched on first, so that the check for false further down proves that SetFlagField cleared
    // it.
    ordens.FieldByName("NOME_FORNECEDOR").SetRequired(true);

    // The flags belong to the fields of the open query, so this comes after Open.
    TCF_Global_FormXE::SetFlagKey(ordens, {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"});
    // A value of 0 takes every flag away, which keeps both columns out of the UPDATE's SET list
    // and out of its WHERE.
    TCF_Global_FormXE::SetFlagField(ordens, {"VALOR_TOTAL", "NOME_FORNECEDOR"}, 0);

    const unsigned chave = db::InUpdate | db::InWhere | db::InKey;
    EXPECT_EQ(ordens.FieldByName("ANO_ORDEM_COMPRA").ProviderFlags(), chave);
    EXPECT_EQ(ordens.FieldByName("NUMERO_ORDEM_COMPRA").ProviderFlags(), chave);
    // OBSERVACAO is named in neither call. It can be written but takes no part in finding the row,
    // which is left to the two key columns.
    EXPECT_EQ(ordens.FieldByName("OBSERVACAO").ProviderFlags(), unsigned(db::InUpdate)) << "written, not compared";
    EXPECT_EQ(ordens.FieldByName("NOME_FORNECEDOR").ProviderFlags(), 0u);
    EXPECT_FALSE(ordens.FieldByName("NOME_FORNECEDOR").Required());

    ordens.First();
    ordens.Edit();
    ordens.FieldByName("OBSERVACAO").SetAsString(QStringLiteral("depois"));
    // Edited on purpose although the column has no flags: 99 must stay in the data set and the
    // table must keep 10.
    ordens.FieldByName("VALOR_TOTAL").SetAsFloat(99);
    ordens.FieldByName("NOME_FORNECEDOR").SetValue({});  // a joined column: neither written nor required
    ordens.Post();
    // The reads below go to the table, so the cached change has to be sent first.
    ordens.ApplyUpdates();
    ordens.CommitUpdates();

    // Of the three edited columns only this one reaches the table: order 1 goes from 'antes' to
    // 'depois', while order 2, which differs only in its number, keeps its text.
    EXPECT_EQ(Le("OBSERVACAO", 1).AsString(), "depois");
    EXPECT_EQ(Le("VALOR_TOTAL", 1).AsInteger(), 10) << "an unflagged column is not written";
    EXPECT_EQ(Le("OBSERVACAO", 2).AsString(), "antes") << "the key finds exactly one row";
}

TEST_F(FlagsXE, ANameTheDataSetLacksIsAnError) {
    db::Query ordens(Prepare().DBXConnection);
    ordens.SQL().Assign({QStringLiteral("SELECT ANO_ORDEM_COMPRA FROM TARVO_MAT.ORDEM_COMPRA")});
    ordens.Open();
    // A misspelt column has to fail at once. If it were ignored, the column meant would silently
    // keep its old flags.
    EXPECT_THROW(TCF_Global_FormXE::SetFlagField(ordens, {"NAO_EXISTE"}, 0), db::DatabaseError);
}

}  // namespace
