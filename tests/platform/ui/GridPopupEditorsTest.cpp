// The pop-up memo and the spin editor of grid columns, the typed-length limits, a
// list that also takes typed values, and the events of the drop-downs: init-popup
// before the list shows, change once a choice is written.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/FormDriver.h"
#include "tests/platform/ui/GridFixture.h"

namespace {

using gridtest::Clients;

// Opens real cell editors in a grid bound to the client query, works them as a user would, and
// checks what arrives in the field or in the table. The fixture sets up a memo, a list and a spin
// column, and the tests adjust these before opening a cell. A cell is opened through one helper,
// and an edit ends with OK, Cancel, Enter, a choice or a move to another row. Pending events are
// processed before most results are read, because editors open and close through the event loop.
class PopupEditors : public Clients {
protected:
    void SetUp() override {
        Clients::SetUp();
        f = std::make_unique<Clients::GridForm>(source);
        grid = f->grid;
        grid->AddColumn("NOME", "Nome").SetEditor(ui::ColumnEditor::Memo);
        tipo = &grid->AddColumn("TIPO", "Tipo");
        tipo->SetEditor(ui::ColumnEditor::Combo);
        // The list starts with one item so that the init-popup test can see it grow to two.
        tipo->SetItems({"Pessoa Jurídica"}, {"J"});
        limite = &grid->AddColumn("LIMITE", "Limite");
        limite->SetEditor(ui::ColumnEditor::Spin);
        // Minimum 0, maximum 5000, step 250.
        limite->SetSpin(0, 5000, 250);
        ui::FormDriver(*f->form).Show();
    }
    void TearDown() override { f->form->Free(); }

    // Looks the column up by field name, so the tests don't depend on column order. The grid has
    // no new-item row here, so row 0 is the first record.
    QModelIndex Cell(int row, const char* field) const {
        return grid->model()->index(row, grid->ColumnByField(field)->Index());
    }
    // Makes the cell current, asks for its editor and lets the events run before looking the
    // widget up. The result is null when no editor is open, and the pointer is good only until the
    // cell closes, so each opening needs a fresh call.
    QWidget* OpenEditor(int row, const char* field) {
        grid->setCurrentIndex(Cell(row, field));
        grid->edit(Cell(row, field));
        ui::FormDriver::ProcessEvents();
        return grid->indexWidget(Cell(row, field));
    }

    std::unique_ptr<Clients::GridForm> f;
    ui::DBGrid* grid = nullptr;
    ui::GridColumn *tipo = nullptr, *limite = nullptr;
};

TEST_F(PopupEditors, AMemoChangedInItsPopupIsSavedAndReadBack) {
    QWidget* editor = OpenEditor(0, "NOME");
    ASSERT_NE(editor, nullptr);
    auto* popup = editor->findChild<QWidget*>("memoPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible()) << "the memo drops down when the cell is edited";
    auto* memo = popup->findChild<QPlainTextEdit*>("memo");
    EXPECT_EQ(memo->toPlainText(), "ANA");

    memo->setPlainText("ANA MARIA\nRUA DAS FLORES, 10");
    popup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ui::FormDriver::ProcessEvents();
    EXPECT_EQ(grid->indexWidget(Cell(0, "NOME")), nullptr) << "OK closes the cell";
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "ANA MARIA\nRUA DAS FLORES, 10");
    // Post alone leaves the change in the query's pending updates. ApplyUpdates sends it to the
    // table, which the separate SELECT then reads.
    q.Post();
    q.ApplyUpdates();
    EXPECT_EQ(fx.Scalar("SELECT NOME FROM CLI WHERE ID = 1").AsString(), "ANA MARIA\nRUA DAS FLORES, 10");

    // Cancel, or leaving the cell, keeps the text.
    editor = OpenEditor(1, "NOME");
    popup = editor->findChild<QWidget*>("memoPopup");
    popup->findChild<QPlainTextEdit*>("memo")->setPlainText("OUTRO");
    popup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    // Moving to another row after Cancel gives the cell a second chance to write. The table must
    // still hold BRUNO once updates are applied.
    grid->setCurrentIndex(Cell(2, "NOME"));
    ui::FormDriver::ProcessEvents();
    q.ApplyUpdates();
    EXPECT_EQ(fx.Scalar("SELECT NOME FROM CLI WHERE ID = 2").AsString(), "BRUNO");
}

TEST_F(PopupEditors, ASpinStepsWithinTheColumnsRange) {
    // The cast gives null both when no editor opened and when it is of another kind, so the
    // assertion below covers both.
    auto* spin = dynamic_cast<QDoubleSpinBox*>(OpenEditor(0, "LIMITE"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 1234.5);
    // One step of 250 takes 1234.5 to 1484.5. Both are exact in binary, so plain equality is
    // enough.
    spin->stepUp();
    EXPECT_EQ(spin->value(), 1484.5);
    spin->setValue(9000);
    EXPECT_EQ(spin->value(), 5000) << "held to the maximum";
    // Enter, sent to the spin box itself, commits the held value: the field gets 5000, not the
    // 9000 asked for.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(spin, &enter);
    ui::FormDriver::ProcessEvents();
    EXPECT_EQ(q.FieldByName("LIMITE").AsFloat(), 5000);
}

TEST_F(PopupEditors, TheListIsFilledOnInitPopupAndChangeFollowsAChoice) {
    QStringList events;
    // Replaces the items while the editor is already open, so the open combo has to take up the
    // new list: it counts 1 before showPopup and 2 after.
    tipo->OnInitPopup = [&](ui::GridColumn& c) {
        events << "init";
        c.SetItems({"Pessoa Jurídica", "Pessoa Física"}, {"J", "F"});
    };
    tipo->OnChange = [&](ui::GridColumn& c) { events << "change:" + c.Field()->AsString(); };
    auto* combo = dynamic_cast<QComboBox*>(OpenEditor(1, "TIPO"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 1);
    combo->showPopup();
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Pessoa Jurídica") << "the record's value stays chosen";
    combo->hidePopup();
    combo->setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // by hand to stand for the click.
    emit combo->activated(1);
    // Checks order and number at once: one init, then one change, whose handler already reads the
    // new F from the field.
    EXPECT_EQ(events, QStringList({"init", "change:F"}));
}

TEST_F(PopupEditors, TheMemoAndThePlainEditorCutWhatGoesPastTheirLimit) {
    // The limit counts characters, spaces included: "ANA MARIA" is cut after its fifth, leaving
    // "ANA M".
    grid->ColumnByField("NOME")->SetMaxLength(5);
    QWidget* editor = OpenEditor(0, "NOME");
    auto* popup = editor->findChild<QWidget*>("memoPopup");
    auto* memo = popup->findChild<QPlainTextEdit*>("memo");
    memo->setPlainText("ANA MARIA");
    EXPECT_EQ(memo->toPlainText(), "ANA M") << "a paste is cut too";
    popup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ui::FormDriver::ProcessEvents();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "ANA M");

    // Only the kind of editor changes. The limit belongs to the column, so the plain line editor
    // must pick up the same 5.
    grid->ColumnByField("NOME")->SetEditor(ui::ColumnEditor::Default);
    auto* line = dynamic_cast<QLineEdit*>(OpenEditor(1, "NOME"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->maxLength(), 5);
}

TEST_F(PopupEditors, AListThatTakesTypedValuesWritesWhatWasTyped) {
    tipo->SetItems({"Pessoa Jurídica", "Pessoa Física"}, {"J", "F"});
    tipo->SetFreeText(true);
    auto* combo = dynamic_cast<QComboBox*>(OpenEditor(1, "TIPO"));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEditable());
    combo->setEditText("E");
    grid->setCurrentIndex(Cell(2, "TIPO"));
    ui::FormDriver::ProcessEvents();
    // The move that committed the text also made row 2 current, so the value is read by row;
    // FieldByName alone would read the wrong record.
    EXPECT_EQ(q.ValueAt(1, q.FieldByName("TIPO")).AsString(), "E") << "a value outside the list is written as typed";

    combo = dynamic_cast<QComboBox*>(OpenEditor(2, "TIPO"));
    combo->setEditText("Pessoa Física");
    grid->setCurrentIndex(Cell(0, "TIPO"));
    ui::FormDriver::ProcessEvents();
    EXPECT_EQ(q.ValueAt(2, q.FieldByName("TIPO")).AsString(), "F") << "an item typed writes its value";
}

}  // namespace
