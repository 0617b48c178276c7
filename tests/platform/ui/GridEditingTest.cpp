// In-place editors of grid columns (each writes its field's kind of value; a tick
// posts at once) and the typing search of read-only grids.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/ui/GridFixture.h"

namespace {

using gridtest::Clients;

class GridEditors : public Clients {
protected:
    void SetUp() override {
        Clients::SetUp();
        f = std::make_unique<Clients::GridForm>(source);
        grid = f->grid;
        grid->AddColumn("NOME", "Nome");
        tipo = &grid->AddColumn("TIPO", "Tipo");
        tipo->SetEditor(ui::ColumnEditor::Combo);
        tipo->SetItems({"Pessoa Jurídica", "Pessoa Física"}, {"J", "F"});
        uf = &grid->AddColumn("UF", "Estado");
        uf->SetEditor(ui::ColumnEditor::Lookup);
        uf->SetLookup(&states, "SIGLA", "NOME");
        grid->AddColumn("NASC", "Nascimento").SetEditor(ui::ColumnEditor::Date);
        ui::GridColumn& limite = grid->AddColumn("LIMITE", "Limite");
        limite.SetEditor(ui::ColumnEditor::Currency);
        limite.SetDisplayFormat(",0.00");
        grid->AddColumn("ATIVA", "Ativa").SetEditor(ui::ColumnEditor::Check);
        cpf = &grid->AddColumn("CPF", "CPF");
        cpf->SetEditor(ui::ColumnEditor::ButtonEdit);
        cpf->OnButtonClick = [this](ui::GridColumn&) {
            ++searches;
            q.Edit();
            q.FieldByName("CPF").SetAsString("12345678901");
        };
        ui::FormDriver(*f->form).Show();
    }
    void TearDown() override { f->form->Free(); }

    QModelIndex Cell(int row, const char* field) const {
        return grid->model()->index(row, grid->ColumnByField(field)->Index());
    }
    QString Shown(int row, const char* field) const { return grid->model()->data(Cell(row, field)).toString(); }
    template <class Editor>
    Editor* OpenEditor(int row, const char* field) {
        grid->setCurrentIndex(Cell(row, field));
        grid->edit(Cell(row, field));
        return dynamic_cast<Editor*>(grid->indexWidget(Cell(row, field)));
    }
    // Enter in the editor: the value goes into the record and the editor closes.
    static void Enter(QWidget* editor) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &press);
        ui::FormDriver::ProcessEvents();
    }
    QString Value(const char* field) const { return q.FieldByName(field).AsString(); }

    std::unique_ptr<Clients::GridForm> f;
    ui::DBGrid* grid = nullptr;
    ui::GridColumn *tipo = nullptr, *uf = nullptr, *cpf = nullptr;
    int searches = 0;
};

TEST_F(GridEditors, ListsShowTheItemOfTheValueAndWriteTheChosenValueAtOnce) {
    EXPECT_EQ(Shown(1, "TIPO"), "Pessoa Jurídica");
    EXPECT_EQ(Shown(1, "UF"), "Paraná");
    auto* combo = OpenEditor<QComboBox>(1, "TIPO");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Pessoa Jurídica");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(Value("TIPO"), "F") << "the choice reaches the record while the editor is open";
    EXPECT_EQ(grid->indexWidget(Cell(1, "TIPO")), combo);
    Enter(combo);

    auto* lookup = OpenEditor<QComboBox>(1, "UF");
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(lookup->count(), 3);
    EXPECT_EQ(lookup->currentText(), "Paraná");
    lookup->setCurrentIndex(lookup->findText("Minas Gerais"));
    Enter(lookup);
    EXPECT_EQ(Value("UF"), "MG");
    EXPECT_EQ(Shown(1, "UF"), "Minas Gerais");
}

TEST_F(GridEditors, DateAndCurrencyEditorsWriteTypedValuesAndBlankClears) {
    auto* date = OpenEditor<QDateEdit>(0, "NASC");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text().trimmed(), "") << "no date shows blank";
    date->setDate(QDate(1990, 3, 5));
    Enter(date);
    EXPECT_EQ(q.FieldByName("NASC").AsDateTime().date(), QDate(1990, 3, 5));

    auto* number = OpenEditor<QLineEdit>(0, "LIMITE");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "1234,50") << "typed without grouping";
    EXPECT_EQ(Shown(0, "LIMITE"), "1.234,50");
    int pos = 0;
    QString bad = "1,2,3";
    EXPECT_EQ(number->validator()->validate(bad, pos), QValidator::Invalid);
    number->setText("2.345,6");
    Enter(number);
    EXPECT_DOUBLE_EQ(q.FieldByName("LIMITE").AsFloat(), 2345.6);

    number = OpenEditor<QLineEdit>(0, "LIMITE");
    number->setText("-");
    Enter(number);
    EXPECT_DOUBLE_EQ(q.FieldByName("LIMITE").AsFloat(), 2345.6) << "a text that is no number changes nothing";
    number = OpenEditor<QLineEdit>(0, "LIMITE");
    number->clear();
    Enter(number);
    EXPECT_TRUE(q.FieldByName("LIMITE").IsNull());
}

TEST_F(GridEditors, ButtonEditRunsItsHandlerFromTheButtonF3AndTheGrid) {
    auto* edit = OpenEditor<QLineEdit>(2, "CPF");
    ASSERT_NE(edit, nullptr);
    edit->findChild<QAction*>("button")->trigger();
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(edit->text(), "12345678901") << "the editor shows what the handler wrote";
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(edit, &f3);
    EXPECT_EQ(searches, 2);
    Enter(edit);
    EXPECT_EQ(Value("CPF"), "12345678901");

    grid->setFocus();
    grid->setCurrentIndex(Cell(2, "CPF"));
    QApplication::sendEvent(grid, &f3);
    EXPECT_EQ(searches, 3) << "F3 on the column without the editor open";
    grid->setCurrentIndex(Cell(2, "NOME"));
    QApplication::sendEvent(grid, &f3);
    grid->setCurrentIndex(Cell(2, "CPF"));
    grid->SetReadOnly(true);
    QApplication::sendEvent(grid, &f3);
    EXPECT_EQ(searches, 3) << "another column and a read-only grid do not search";
}

// The check sees the typed value in the field's terms and may change it; a
// refusal reopens the cell's own editor with what was typed.
TEST_F(GridEditors, ARefusedValueKeepsTheRowInEditWithTheTypedValue) {
    QStringList asked;
    grid->OnValidate = [&](QObject*, ui::GridColumn& column, QVariant& value, QString& error) {
        asked << column.FieldName() + ":" + value.toString();
        if (column.FieldName() == "LIMITE" && value.toDouble() > 5000) error = "Limite acima do permitido";
        if (column.FieldName() == "NOME") value = value.toString().toUpper();
    };
    auto* number = OpenEditor<QLineEdit>(0, "LIMITE");
    ASSERT_NE(number, nullptr);
    number->setText("9000");
    Enter(number);
    EXPECT_EQ(grid->ValidationError(), "Limite acima do permitido");
    EXPECT_EQ(q.State(), db::DataSetState::Edit);
    EXPECT_DOUBLE_EQ(q.FieldByName("LIMITE").AsFloat(), 1234.5) << "nothing written";
    auto* reopened = dynamic_cast<QLineEdit*>(grid->indexWidget(Cell(0, "LIMITE")));
    ASSERT_NE(reopened, nullptr) << "the editor stays open";
    EXPECT_EQ(reopened->text(), "9000,00");

    reopened->setText("4000");
    Enter(reopened);
    EXPECT_EQ(grid->ValidationError(), "");
    EXPECT_DOUBLE_EQ(q.FieldByName("LIMITE").AsFloat(), 4000);
    EXPECT_EQ(grid->indexWidget(Cell(0, "LIMITE")), nullptr);

    auto* name = OpenEditor<QLineEdit>(0, "NOME");
    ASSERT_NE(name, nullptr);
    name->setText("ana paula");
    Enter(name);
    EXPECT_EQ(Value("NOME"), "ANA PAULA") << "the value the check hands back is written";
    EXPECT_EQ(asked, QStringList({"LIMITE:9000", "LIMITE:4000", "NOME:ana paula"}));
}

TEST_F(GridEditors, ATickIsPostedAtOnceWithoutAnotherStep) {
    q.SetRecNo(2);
    ASSERT_TRUE(grid->model()->setData(Cell(1, "ATIVA"), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    EXPECT_EQ(Value("ATIVA"), "0");
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(grid->model()->flags(Cell(1, "ATIVA")) & Qt::ItemIsEditable, Qt::NoItemFlags) << "no editor to open";
}

TEST_F(GridEditors, ARefusedTickShowsTheErrorAndLeavesTheRowUntouched) {
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    grid->OnValidate = [](QObject*, ui::GridColumn& column, QVariant& value, QString& error) {
        if (column.FieldName() == "ATIVA" && value.toInt() == Qt::Unchecked) error = "Cliente em uso";
    };
    q.SetRecNo(2);
    dialogs.ExpectMessage("Cliente em uso");
    EXPECT_FALSE(grid->model()->setData(Cell(1, "ATIVA"), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(grid->ValidationError(), "Cliente em uso");
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    EXPECT_EQ(Value("ATIVA"), "1");
    EXPECT_FALSE(q.UpdatesPending());
}

// The user's filter: rows that do not show a chosen text in a filtered column are
// hidden, also those the view fetches later, and code walks the rows that pass
// in the dataset's order.
TEST_F(GridEditors, TheUsersFilterHidesRowsAndCodeWalksThoseThatPass) {
    grid->Filter().SetValues("UF", {"São Paulo", "Paraná"});
    EXPECT_EQ(grid->Filter().FilteredRows(), std::vector<int>({0, 1, 3})) << "the cell's text counts, not the key";
    EXPECT_TRUE(grid->isRowHidden(2));
    grid->Filter().SetValues("TIPO", {"Pessoa Jurídica"});
    grid->Filter().SetValues("NOME", {"ANA", "CARLA"});
    EXPECT_EQ(grid->Filter().FilteredRows(), std::vector<int>({0, 3}));
    EXPECT_EQ(grid->Filter().TextsOf("UF"), QStringList({"Minas Gerais", "Paraná", "São Paulo"}));

    for (int id = 10; id < 10 + ui::DataGridModel::Batch; ++id) AddClient(id, "ANA", id % 2 ? "SP" : "MG");
    q.Close();
    q.Open();
    grid->model()->fetchMore({});
    const int ultima = grid->model()->rowCount() - 1;
    ASSERT_GT(ultima, ui::DataGridModel::Batch);
    EXPECT_NE(grid->isRowHidden(ultima), grid->Filter().Passes(ultima)) << "a row fetched later is filtered too";

    grid->Filter().Clear();
    EXPECT_FALSE(grid->Filter().Active());
    EXPECT_FALSE(grid->isRowHidden(2));
    EXPECT_EQ(int(grid->Filter().FilteredRows().size()), q.RecordCount());
}

class IncrementalSearch : public Clients {
protected:
    void SetUp() override {
        Clients::SetUp();
        // Past the rows the view is first shown, a name only the search reaches.
        for (int id = 10; id < 10 + ui::DataGridModel::Batch; ++id) AddClient(id, QString("M%1").arg(id), "SP");
        AddClient(999, "ZULMIRA", "SP");
        q.Close();
        q.Open();
        f = std::make_unique<Clients::GridForm>(source);
        f->grid->SetReadOnly(true);
        f->grid->SetIncrementalSearch(true);
        f->grid->SetSelectedIndex(f->grid->ColumnByField("NOME")->Index());
        driver = std::make_unique<ui::FormDriver>(*f->form);
        driver->Show();
        driver->Focus("DBGrid1");
    }
    void TearDown() override { f->form->Free(); }
    QString Current() const { return q.FieldByName("NOME").AsString(); }

    std::unique_ptr<Clients::GridForm> f;
    std::unique_ptr<ui::FormDriver> driver;
};

TEST_F(IncrementalSearch, TypingMovesToTheFirstRowStartingSoInAnyCase) {
    driver->TypeText("b");
    EXPECT_EQ(Current(), "BRUNO");
    driver->TypeText("E");
    EXPECT_EQ(Current(), "BEATRIZ");
    driver->TypeText("x");
    EXPECT_EQ(Current(), "BEATRIZ") << "nothing starts so: the row stays";
    EXPECT_EQ(f->grid->SearchText(), "bE");
    driver->Press(Qt::Key_Escape);
    EXPECT_EQ(f->grid->SearchText(), "");
    driver->TypeText("zu");
    EXPECT_EQ(Current(), "ZULMIRA");
    EXPECT_EQ(f->grid->currentIndex().row(), q.RecNo() - 1) << "the grid shows a row it had not fetched";
    f->grid->ResetSearch();  // as the pause does
    driver->TypeText("c");
    EXPECT_EQ(Current(), "CARLA");
}

TEST_F(IncrementalSearch, AnEditableGridEditsInsteadOfSearching) {
    f->grid->SetReadOnly(false);
    driver->TypeText("c");
    EXPECT_EQ(Current(), "ANA");
    EXPECT_EQ(f->grid->SearchText(), "");
}

}  // namespace
