// Grid column widths: whole titles and values by default, widths in characters,
// and the widths and order a user drags kept per user, form and grid.
#include <QApplication>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/FormDriver.h"
#include "platform/ui/GridSizing.h"
#include "tests/platform/ui/GridFixture.h"

namespace {

using gridtest::Clients;

// The width a cell's text needs, as the grid's own delegate paints it.
int CellNeeds(ui::DBGrid& grid, int row, int column) {
    // The option carries the grid's font and metrics because the delegate measures with them; a
    // default option could give another width than the one painted.
    QStyleOptionViewItem option;
    option.initFrom(grid.viewport());
    option.font = grid.font();
    option.fontMetrics = grid.fontMetrics();
    return grid.itemDelegate()->sizeHint(option, grid.model()->index(row, column)).width();
}

TEST_F(Clients, DefaultWidthsShowWholeTitlesAndValues) {
    AddClient(5, "COOPERATIVA AGROPECUÁRIA VALE VERDE", "MG");
    // Reopening fetches the row just added, so the long name takes part in the default widths.
    q.Close();
    q.Open();
    Clients::GridForm f(source);
    ui::FormDriver(*f.form).Show();
    ui::DBGrid& grid = *f.grid;
    ASSERT_EQ(grid.ColumnCount(), q.FieldCount());
    // Set before measuring, so this column is also checked in its check box form.
    grid.ColumnByField("ATIVA")->SetCheckBox(true);
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        const QString name = grid.Column(c).FieldName();
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << "title of " << name.toStdString();
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            EXPECT_GE(grid.columnWidth(c), CellNeeds(grid, row, c)) << name.toStdString() << " row " << row;
    }
    // Guards against the loop above passing because all columns are equally wide: a two-letter
    // state needs less room than a name.
    EXPECT_LT(grid.columnWidth(grid.ColumnByField("UF")->Index()), grid.columnWidth(grid.ColumnByField("NOME")->Index()));

    grid.OnTitleClick = [](ui::GridColumn& c) { c.SetSort(ui::SortOrder::Ascending); };
    // Emitting the header's signal runs the title click without a mouse. The sort indicator then
    // needs room of its own, and the column must still fit its title.
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_GE(grid.columnWidth(1), grid.horizontalHeader()->sectionSizeHint(1)) << "the sort indicator takes no letters";
    f.form->Free();
}

TEST_F(Clients, WidthsInPixelsOrCharactersAndLongTextsWithinBounds) {
    // W is among the widest letters, so 60 of them go well past the limit for long texts.
    AddClient(5, QString(60, QChar('W')), "MG");
    q.Close();
    q.Open();
    Clients::GridForm f(source);
    ui::DBGrid& grid = *f.grid;
    ui::GridColumn& code = grid.AddColumn("CODIGO_CLIENTE");
    ui::GridColumn& name = grid.AddColumn("NOME", "Nome");
    ui::GridColumn& uf = grid.AddColumn("UF", "UF", 123);
    ui::FormDriver(*f.form).Show();
    const int avg = grid.fontMetrics().averageCharWidth();

    EXPECT_EQ(uf.Width(), 123);
    EXPECT_LT(name.Width(), grid.fontMetrics().horizontalAdvance(QString(60, QChar('W'))))
        << "a long text does not make a column wider than a screen";
    name.SetWidthChars(30);
    // The characters set a lower bound: with an average of 7 pixels, 30 characters give at least
    // 210. The long value may widen the column further, up to the width of MaxTextChars.
    EXPECT_GE(name.Width(), 30 * avg);
    EXPECT_LE(name.Width(), grid.CharsWidth(ui::GridSizing::MaxTextChars))
        << "its values widen a column in characters, up to the limit of long texts";
    // One character is narrower than the title and the codes, so those decide the width.
    code.SetWidthChars(1);
    EXPECT_GE(code.Width(), grid.horizontalHeader()->sectionSizeHint(code.Index())) << "characters never cut the title";
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        EXPECT_GE(code.Width(), CellNeeds(grid, row, code.Index())) << "nor a number, row " << row;
    EXPECT_EQ(grid.columnWidth(code.Index()), code.Width());
    f.form->Free();
}

// Inside this fixture the plain name GridLayouts means the fixture itself, so calls to the class
// under test need the ui:: prefix.
class GridLayouts : public Clients {
protected:
    void SetUp() override {
        Clients::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Each test gets its own temporary folder, so no layout carries over from another test or
        // from the user's real settings.
        ui::GridLayouts::SetFolder(folder.path());
    }
    // The folder setting is static and outlives the fixture, while the directory is deleted with
    // it, so the setting is taken back first.
    void TearDown() override { ui::GridLayouts::SetFolder({}); }

    // The form as a screen builds it: three columns in a fixed order and widths.
    Clients::GridForm Open() {
        // Each call builds a new form, as if the screen were opened again. The caller frees
        // f.form.
        Clients::GridForm f(source);
        f.grid->AddColumn("ID", "Código", 60);
        f.grid->AddColumn("NOME", "Nome", 150);
        f.grid->AddColumn("UF", "UF", 40);
        ui::FormDriver(*f.form).Show();
        return f;
    }

    static QStringList Shown(ui::DBGrid& grid) {
        QStringList out;
        // Goes by position on screen. After the last column is dragged to the front, positions 0,
        // 1, 2 hold columns 2, 0, 1, which reads UF, ID, NOME.
        for (int v = 0; v < grid.ColumnCount(); ++v)
            out << grid.Column(grid.horizontalHeader()->logicalIndex(v)).FieldName();
        return out;
    }
    static int WidthOf(ui::DBGrid& grid, const char* field) {
        return grid.columnWidth(grid.ColumnByField(field)->Index());
    }

    QTemporaryDir folder;
};

TEST_F(GridLayouts, WidthsAndOrderTheUserDraggedComeBackPerUserAndResetGivesTheDesign) {
    {
        auto f = Open();
        // resizeSection takes the column's own index, so 1 is NOME wherever it stands, while
        // moveSection takes screen positions and brings the third column to the front.
        f.grid->horizontalHeader()->resizeSection(1, 222);
        f.grid->horizontalHeader()->moveSection(2, 0);
        EXPECT_EQ(Shown(*f.grid), QStringList({"UF", "ID", "NOME"}));
        q.Close();
        q.Open();
        EXPECT_EQ(Shown(*f.grid), QStringList({"UF", "ID", "NOME"})) << "reopening the query keeps the user's layout";
        EXPECT_EQ(WidthOf(*f.grid, "NOME"), 222);
        f.form->Free();
    }
    {
        auto f = Open();
        EXPECT_EQ(Shown(*f.grid), QStringList({"UF", "ID", "NOME"}));
        EXPECT_EQ(WidthOf(*f.grid, "NOME"), 222);
        // ID was moved along but not resized, so it keeps its designed 60.
        EXPECT_EQ(WidthOf(*f.grid, "ID"), 60);
        f.form->Free();
    }
    settings.user = "MARIA";
    {
        auto f = Open();
        EXPECT_EQ(Shown(*f.grid), QStringList({"ID", "NOME", "UF"})) << "another user has the designed layout";
        EXPECT_EQ(WidthOf(*f.grid, "NOME"), 150);
        f.form->Free();
    }
    // Back to the first user, whose dragged layout is still stored and gives the reset something
    // to undo.
    settings.user = "JOAO";
    {
        auto f = Open();
        QStringList offered;
        // Queued before the menu is asked for, because the emit below returns after the menu has
        // closed. The timer fires while it is open, notes the entries, triggers the first and
        // closes it. With no menu, offered stays empty and the check fails.
        QTimer::singleShot(0, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions()) offered << a->text();
            menu->actions().first()->trigger();
            menu->close();
        });
        emit f.grid->horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(offered, QStringList({"Restaurar colunas padrão", "", "Filtrar"})) << "the reset first, then the filter";
        EXPECT_EQ(Shown(*f.grid), QStringList({"ID", "NOME", "UF"}));
        EXPECT_EQ(WidthOf(*f.grid, "NOME"), 150);
        f.form->Free();
    }
    // Opened once more without dragging, to show that the reset reached the stored layout and not
    // just the open grid.
    auto f = Open();
    EXPECT_EQ(Shown(*f.grid), QStringList({"ID", "NOME", "UF"})) << "the reset is kept";
    EXPECT_EQ(WidthOf(*f.grid, "NOME"), 150);
    f.form->Free();
}

TEST_F(GridLayouts, ASearchGridWhoseColumnsChangeKeepsWhatStillApplies) {
    Clients::GridForm f(source);
    ui::FormDriver(*f.form).Show();
    // This index holds for the first query alone. The second selects UF and NOME in another order,
    // so WidthOf looks the column up by field name again.
    const int uf = f.grid->ColumnByField("UF")->Index();
    f.grid->horizontalHeader()->resizeSection(uf, 97);
    q.Close();
    q.SQL().SetText("SELECT UF, NOME FROM CLI");
    q.Open();
    // The dragged width follows the field to its new place, and the columns the new query doesn't
    // select are gone.
    EXPECT_EQ(WidthOf(*f.grid, "UF"), 97);
    EXPECT_EQ(f.grid->ColumnCount(), 2);
    f.form->Free();
}

}  // namespace
