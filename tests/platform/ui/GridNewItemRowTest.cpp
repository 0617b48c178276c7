// The grid's new-item row (a first row that starts a record) and its cell
// navigation (Tab and Enter from cell to cell, on across the rows).
#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"
#include "tests/platform/ui/GridFixture.h"

namespace {

using gridtest::Clients;

// Drives a grid bound to the shared client query and checks that grid and dataset stay in step.
// Each test moves the grid's current cell, sends it keys or moves the query, then reads the other
// side: query state, record number, field values, current cell. A step starts from the cell and
// record the step before it left, so the order inside a test matters. The fixture adds a second
// control below the grid to give focus somewhere to go.
const QString kNovo = QStringLiteral("Clique aqui para incluir um novo registro");

class NewItemRow : public Clients {
protected:
    void SetUp() override {
        Clients::SetUp();
        upd.InsertSQL().SetText("INSERT INTO CLI (ID, NOME, UF) VALUES (:ID, :NOME, :UF)");
        f = std::make_unique<Clients::GridForm>(source);
        f->form->KeyPreview = true;
        // Enter also reaches the form's own key handler, so the Enter steps below show that focus
        // stays in the grid even with this handler set.
        f->form->OnKeyPress = [this](QObject*, QChar& key) { f->form->EnterToNextControl(key); };
        grid = f->grid;
        grid->SetAlign(ui::Align::Top);
        after = new ui::Edit(f->form, "edtDepois");
        after->SetAlign(ui::Align::Bottom);
        // A hidden column still takes an index: ID is 0, NOME 1 and UF 2 in the model, and the
        // tests' column numbers count it.
        grid->AddColumn("ID", "Id").SetVisible(false);
        grid->AddColumn("NOME", "Nome");
        grid->AddColumn("UF", "UF");
        // Incremented before use, so with lastId at 100 the first inserted record gets 101.
        q.AfterInsert = [this](db::DataSet& d) { d.FieldByName("ID").SetAsInteger(++lastId); };
        ui::FormDriver(*f->form).Show();
    }
    void TearDown() override { f->form->Free(); }

    QString Shown(int row, int column) const { return grid->model()->index(row, column).data().toString(); }
    // Sends only the press, straight to the grid and synchronously, so the result can be checked
    // on the next line whichever widget has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(grid, &press);
    }

    std::unique_ptr<Clients::GridForm> f;
    ui::DBGrid* grid = nullptr;
    ui::Edit* after = nullptr;
    int lastId = 100;
};

TEST_F(NewItemRow, TheRowStandsAboveTheRecordsAndMovingOntoItStartsOneInItsFirstShownCell) {
    grid->SetNewItemRow(kNovo);
    // Four records plus the new-item row.
    ASSERT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(Shown(0, 0), kNovo);
    EXPECT_EQ(Shown(1, 1), "ANA") << "the records sit one row lower";
    // The span of 3 counts the hidden ID column as well.
    EXPECT_EQ(grid->columnSpan(0, 0), 3);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);

    // Record numbers start at 1 and row 0 is the new-item row, so record 3 sits at row 3.
    q.SetRecNo(3);
    EXPECT_EQ(grid->currentIndex().row(), 3) << "the grid follows the dataset a row lower";
    // The move starts from UF and enters row 0 in column 2, so ending in column 1 shows that the
    // first shown cell was chosen and the column not simply kept.
    grid->SetSelectedIndex(2);
    grid->setCurrentIndex(grid->model()->index(0, 2));  // the user moves up onto it
    EXPECT_EQ(q.State(), db::DataSetState::Insert);
    EXPECT_EQ(q.RecordCount(), 5);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 101);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(5, 1)) << "the new record's first shown cell";

    // Typed into its cell, the record is posted by the next move as any other.
    ASSERT_TRUE(grid->model()->setData(grid->currentIndex(), "DANIEL", Qt::EditRole));
    q.First();
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    EXPECT_EQ(Shown(5, 1), "DANIEL");
}

TEST_F(NewItemRow, FocusComingInStartsNothingButAKeyOnTheRowDoes) {
    q.Close();
    // No ID is below zero, so the result is empty and the new-item row is the only one focus can
    // land on.
    q.SQL().SetText("SELECT ID, NOME, UF FROM CLI WHERE ID < 0");
    q.Open();
    grid->SetNewItemRow(kNovo);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    ui::FormDriver d(*f->form);
    d.Focus("edtDepois");
    d.Focus("DBGrid1");
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(q.State(), db::DataSetState::Browse) << "only the user's move starts a record";
    Key(Qt::Key_A, Qt::NoModifier, "A");
    EXPECT_EQ(q.State(), db::DataSetState::Insert);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
    EXPECT_TRUE(grid->indexWidget(grid->currentIndex())) << "the key opened the first cell's editor";

    // Read-only, the row starts nothing.
    q.Cancel();
    // Both ways in are tried while read-only: moving onto the row and calling StartNewItem
    // directly.
    grid->SetReadOnly(true);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->StartNewItem();
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
}

TEST_F(NewItemRow, TabAndEnterGoFromCellToCellAcrossTheRowsAndTabLeavesAtTheEnd) {
    grid->SetCellNavigation(true);
    ui::FormDriver d(*f->form);
    d.Focus("DBGrid1");
    q.SetRecNo(3);
    grid->SetSelectedIndex(1);
    // An edit is left open on record 3 so that the step to record 4 has something to post.
    q.Edit();
    q.FieldByName("NOME").SetAsString("BEATRIZ S");
    // Cell by cell: NOME, UF, then the next row's NOME (the hidden ID is skipped).
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int recNo;
        const char* field;
    } passos[] = {
        {Qt::Key_Tab, Qt::NoModifier, 3, "UF"},
        {Qt::Key_Tab, Qt::NoModifier, 4, "NOME"},
        {Qt::Key_Backtab, Qt::ShiftModifier, 3, "UF"},
        {Qt::Key_Return, Qt::NoModifier, 4, "NOME"},
        {Qt::Key_Return, Qt::NoModifier, 4, "UF"},
    };
    // The steps chain from NOME of record 3: Tab to UF, Tab on to record 4, Backtab to UF of
    // record 3, Enter back to record 4, Enter to its UF. That is the last cell of the last record,
    // which the checks after the loop rely on.
    for (const auto& p : passos) {
        d.Press(p.key, p.modifiers);
        EXPECT_EQ(q.RecNo(), p.recNo);
        ASSERT_TRUE(grid->SelectedField());
        EXPECT_EQ(grid->SelectedField()->FieldName(), p.field);
        EXPECT_EQ(d.FocusedName(), "DBGrid1");
    }
    EXPECT_TRUE(q.UpdatesPending()) << "leaving the row posted its change";
    d.Press(Qt::Key_Return);
    EXPECT_EQ(q.RecNo(), 4) << "Enter stays on the last cell";
    d.Press(Qt::Key_Tab);
    EXPECT_EQ(d.FocusedName(), "edtDepois") << "Tab leaves the grid from its last cell";

    // Without cell navigation Tab leaves at once and Enter steps through the row.
    grid->SetCellNavigation(false);
    d.Focus("DBGrid1");
    // Index 2 is UF, the row's last cell, so Enter wraps to NOME of the same record, passing over
    // the hidden ID.
    grid->SetSelectedIndex(2);
    d.Press(Qt::Key_Return);
    EXPECT_EQ(grid->SelectedField()->FieldName(), "NOME");
    EXPECT_EQ(q.RecNo(), 4);
    d.Press(Qt::Key_Tab);
    EXPECT_EQ(d.FocusedName(), "edtDepois");
}

}  // namespace
