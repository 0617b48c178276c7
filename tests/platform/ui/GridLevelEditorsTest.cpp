// The in-place editors in a grid of levels: each column kind edits a detail
// level's record and writes its field's kind of value there.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/FormDriver.h"
#include "platform/ui/GridLevels.h"
#include "tests/platform/ui/GridFixture.h"

namespace {

using gridtest::Clients;
using ui::ColumnEditor;

void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    ui::FormDriver::ProcessEvents();
}

// The states, and under each its clients.
class LevelEditors : public Clients {
protected:
    void SetUp() override {
        Clients::SetUp();
        stateSource.SetDataSet(&states);
        form->setObjectName("F_Clientes");
        form->resize(900, 400);
        grid->SetAlign(ui::Align::Client);
        ui::CellEditor combo{.kind = ColumnEditor::Combo, .items = {"Pessoa Jurídica", "Pessoa Física"},
                             .values = {"J", "F"}};
        ui::CellEditor lookup{.kind = ColumnEditor::Lookup, .lookup = &states, .keyField = "SIGLA",
                              .listField = "NOME"};
        ui::CellEditor spin{.kind = ColumnEditor::Spin, .spinMinimum = 0, .spinMaximum = 5000, .spinIncrement = 10};
        grid->AddLevel({&stateSource, {}, {}, {{.field = "NOME"}}});
        grid->AddLevel({&source, {"UF"}, {"SIGLA"},
                        {{.field = "NOME", .editor = {.kind = ColumnEditor::Memo}},
                         {.field = "TIPO", .editor = combo},
                         {.field = "UF", .editor = lookup},
                         {.field = "NASC", .editor = {.kind = ColumnEditor::Date}},
                         {.field = "LIMITE", .format = ",0.00", .editor = {.kind = ColumnEditor::Currency}},
                         {.field = "ATIVA", .editor = {.kind = ColumnEditor::Check}},
                         {.field = "CPF", .editor = {.kind = ColumnEditor::ButtonEdit}},
                         {.field = "CODIGO_CLIENTE", .editor = spin}}});
        grid->OnButtonClick = [this](QObject*, ui::LevelColumn& column, int level) {
            events << QString("button:%1:%2").arg(level).arg(column.field);
            q.Edit();
            q.FieldByName("CPF").SetAsString("12345678901");
        };
        grid->OnChange = [this](QObject*, ui::LevelColumn& column, int level) {
            events << QString("change:%1:%2").arg(level).arg(column.field);
        };
        grid->FullExpand();
        ui::FormDriver(*form).Show();
    }
    void TearDown() override { form->Free(); }

    // A cell of BEATRIZ (MG), the only client of the first state.
    QModelIndex Cell(const char* field) const {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (const ui::LevelColumn* col = grid->ColumnAt(1, c); col && col->field == field)
                return grid->model()->index(grid->RowOf(1, 2), c);
        return {};
    }

    db::DataSource stateSource;
    ui::Form* form = new ui::Form;
    ui::LevelGrid* grid = new ui::LevelGrid(form, "grdClientes");
    QStringList events;
};

struct EditorCase {
    const char* field;
    std::function<void(QWidget* editor)> type;  // what the user does in the editor
    QString written;                             // the field's text afterwards
};

TEST_F(LevelEditors, EachColumnKindEditsTheDetailRecordInPlace) {
    const EditorCase cases[] = {
        {"TIPO",
         [](QWidget* e) {
             auto* combo = dynamic_cast<QComboBox*>(e);
             ASSERT_NE(combo, nullptr);
             EXPECT_EQ(combo->currentText(), "Pessoa Jurídica");
             combo->setCurrentIndex(1);
             emit combo->activated(1);
         },
         "F"},
        {"UF",
         [](QWidget* e) {
             auto* list = dynamic_cast<QComboBox*>(e);
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(list->currentText(), "Minas Gerais");
             list->setCurrentIndex(list->findText("Paraná"));
         },
         "PR"},
        {"NASC",
         [](QWidget* e) {
             auto* date = dynamic_cast<QDateEdit*>(e);
             ASSERT_NE(date, nullptr);
             date->setDate(QDate(1990, 3, 5));
         },
         "05/03/1990"},
        {"LIMITE",
         [](QWidget* e) {
             auto* number = dynamic_cast<QLineEdit*>(e);
             ASSERT_NE(number, nullptr);
             EXPECT_EQ(number->text(), "1234,50") << "typed without grouping";
             number->setText("2.345,6");
         },
         "2345,6"},
        {"CPF", [](QWidget* e) { Key(e, Qt::Key_F3); }, "12345678901"},
        {"CODIGO_CLIENTE",
         [](QWidget* e) {
             auto* spin = dynamic_cast<QDoubleSpinBox*>(e);
             ASSERT_NE(spin, nullptr);
             EXPECT_EQ(spin->decimals(), 0) << "a whole-number field";
             EXPECT_EQ(spin->singleStep(), 10);
             spin->setValue(1500);
         },
         "1500"},
        {"NOME",
         [](QWidget* e) {
             ui::FormDriver::ProcessEvents();
             auto* popup = e->findChild<QWidget*>("memoPopup");
             ASSERT_NE(popup, nullptr);
             popup->findChild<QPlainTextEdit*>("memo")->setPlainText("BEATRIZ\nRUA B, 2");
             popup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
         },
         "BEATRIZ\nRUA B, 2"},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.field);
        const QModelIndex cell = Cell(c.field);
        ASSERT_TRUE(cell.isValid());
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        c.type(editor);
        if (grid->indexWidget(cell)) Key(grid->indexWidget(cell), Qt::Key_Return);
        EXPECT_EQ(q.FieldByName(c.field).AsString(), c.written);
        EXPECT_EQ(states.State(), db::DataSetState::Browse) << "the parent level is not written";
        q.Post();
        grid->Rebuild();
    }
    EXPECT_EQ(events, QStringList({"change:1:TIPO", "button:1:CPF"}));
}

TEST_F(LevelEditors, ATickPostsAtOnce) {
    const QModelIndex cell = Cell("ATIVA");
    EXPECT_EQ(grid->model()->data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(grid->model()->flags(cell) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(grid->model()->flags(cell) & Qt::ItemIsEditable) << "no editor: the box is ticked in the cell";
    ASSERT_TRUE(grid->model()->setData(cell, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(q.FieldByName("ATIVA").AsString(), "0");
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    EXPECT_EQ(q.RecNo(), 3);
}

}  // namespace
