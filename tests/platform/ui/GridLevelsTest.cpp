// Grids of several detail levels: rows under their parent by key, expanding and
// collapsing, the focused record, edits going to the cell's own dataset, whole-row
// selection, the new-row line, grouping with counts and summaries, and the validate
// event that may refuse a typed value.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/GridTableView.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace {

using Kind = ui::LevelRow::Kind;

// Two invoices, three containers, four products; the containers and products are
// stored out of their parents' order, as an order's rows come from several inserts.
class Levels : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec(
            "CREATE TABLE NF (ID NUMBER(9) PRIMARY KEY, NUMERO VARCHAR2(10), LINHA VARCHAR2(10), VALOR NUMBER(15,2));"
            "CREATE TABLE CONT (ID NUMBER(9) PRIMARY KEY, NF_ID NUMBER(9), NUMERO VARCHAR2(12), PESO NUMBER(15,3));"
            "CREATE TABLE PROD (ID NUMBER(9) PRIMARY KEY, CONT_ID NUMBER(9), DESCR VARCHAR2(30), QTD NUMBER(9));"
            "INSERT INTO NF VALUES (1, '1001', 'BOVINOS', 1500.5), (2, '1002', 'SUINOS', 2000),"
            " (3, '1003', 'BOVINOS', 10.25);"
            "INSERT INTO CONT VALUES (11, 2, 'MSKU0000011', 20000), (12, 1, 'MSKU0000012', 18000),"
            " (13, 1, 'MSKU0000013', 19000);"
            "INSERT INTO PROD VALUES (101, 13, 'CORTE A', 10), (102, 12, 'CORTE B', 20), (103, 13, 'CORTE C', 30),"
            " (104, 11, 'CORTE D', 40);");
        database.Attach(fx.Connection());
        Open(nf, "SELECT ID, NUMERO, LINHA, VALOR FROM NF ORDER BY ID", nfSource);
        Open(cont, "SELECT ID, NF_ID, NUMERO, PESO FROM CONT ORDER BY ID", contSource);
        Open(prod, "SELECT ID, CONT_ID, DESCR, QTD FROM PROD ORDER BY ID", prodSource);
        contUpd.ModifySQL().SetText("UPDATE CONT SET NUMERO = :NUMERO, PESO = :PESO WHERE ID = :OLD_ID");
        cont.SetUpdateObject(&contUpd);
        nfUpd.ModifySQL().SetText("UPDATE NF SET NUMERO = :NUMERO WHERE ID = :OLD_ID");
        nfUpd.InsertSQL().SetText("INSERT INTO NF (ID, NUMERO) VALUES (:ID, :NUMERO)");
        nf.SetUpdateObject(&nfUpd);
        form->setObjectName("F_Pedido");
        form->resize(700, 400);
        grid->SetAlign(ui::Align::Client);
    }
    void TearDown() override { form->Free(); }

    static void Open(db::Query& q, const char* sql, db::DataSource& source) {
        q.SQL().SetText(sql);
        q.SetCachedUpdates(true);
        q.Open();
        source.SetDataSet(&q);
    }

    void AddThreeLevels() {
        grid->AddLevel({&nfSource, {}, {}, {{.field = "NUMERO", .title = "Nota"}, {.field = "VALOR"}}});
        grid->AddLevel({&contSource, {"NF_ID"}, {"ID"}, {{.field = "NUMERO", .title = "Contêiner"}, {.field = "PESO"}}});
        grid->AddLevel({&prodSource, {"CONT_ID"}, {"ID"}, {{.field = "DESCR"}, {.field = "QTD"}}});
        ui::FormDriver(*form).Show();
    }

    // The rows shown, as "level:first cell" (groups and footers as their kind).
    QStringList Shown() const {
        QStringList out;
        for (int r = 0; r < int(grid->Rows().size()); ++r) {
            const ui::LevelRow& row = grid->Rows()[std::size_t(r)];
            const QString text = grid->CellText(r, 0);
            switch (row.kind) {
                case Kind::NewRow: out << "new:" + text; break;
                case Kind::Group: out << "group:" + text; break;
                case Kind::GroupFooter: out << "footer:" + grid->CellText(r, 1); break;
                case Kind::Bands: out << "bands:" + QStringList{text, grid->CellText(r, 1)}.join('|'); break;
                case Kind::Titles: out << "titles:" + QStringList{text, grid->CellText(r, 1)}.join('|'); break;
                case Kind::Record: out << QString::number(row.level) + ":" + text; break;
                case Kind::Footer: out << "sums:" + grid->CellText(r, 1); break;
            }
        }
        return out;
    }

    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(grid, &press);
    }

    testsupport::DbFixture fx{QStringList{}};
    db::Database database;
    db::Query nf{database, "qryNotas"}, cont{database, "qryConteineres"}, prod{database, "qryProdutos"};
    db::UpdateSQL nfUpd, contUpd;
    db::DataSource nfSource, contSource, prodSource;
    ui::Form* form = new ui::Form;
    ui::LevelGrid* grid = new ui::LevelGrid(form, "grdPedido");
};

TEST_F(Levels, DetailRowsFollowTheirParentsKeyAtAnyDepth) {
    AddThreeLevels();
    EXPECT_EQ(Shown(), QStringList({"0:1001", "0:1002", "0:1003"})) << "opens collapsed";
    EXPECT_EQ(grid->Children(0, 0), std::vector<int>({1, 2}));
    EXPECT_EQ(grid->Children(0, 2), std::vector<int>{});
    EXPECT_EQ(grid->Children(1, 2), std::vector<int>({0, 2}));

    grid->Expand(0, 0);
    EXPECT_EQ(Shown(), QStringList({"0:1001", "titles:Contêiner|PESO", "1:MSKU0000012", "1:MSKU0000013", "0:1002",
                                    "0:1003"}))
        << "a detail level's titles over its first rows";
    grid->Expand(0, 1, true);
    EXPECT_EQ(Shown(), QStringList({"0:1001", "titles:Contêiner|PESO", "1:MSKU0000012", "1:MSKU0000013", "0:1002",
                                    "titles:Contêiner|PESO", "1:MSKU0000011", "titles:DESCR|QTD", "2:CORTE D",
                                    "0:1003"}));
    grid->Collapse(0, 0);
    grid->Collapse(0, 1);
    grid->Expand(0, 1);
    EXPECT_EQ(Shown(), QStringList({"0:1001", "0:1002", "titles:Contêiner|PESO", "1:MSKU0000011", "titles:DESCR|QTD",
                                    "2:CORTE D", "0:1003"}))
        << "a record opened again shows its children as they were left";

    grid->FullExpand();
    EXPECT_EQ(Shown(), QStringList({"0:1001", "titles:Contêiner|PESO", "1:MSKU0000012", "titles:DESCR|QTD",
                                    "2:CORTE B", "1:MSKU0000013", "titles:DESCR|QTD", "2:CORTE A", "2:CORTE C",
                                    "0:1002", "titles:Contêiner|PESO", "1:MSKU0000011", "titles:DESCR|QTD",
                                    "2:CORTE D", "0:1003"}));
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), "− 1001");
    EXPECT_EQ(grid->model()->data(grid->model()->index(4, 0)).toString(), "        CORTE B");
    grid->FullCollapse();
    EXPECT_EQ(Shown(), QStringList({"0:1001", "0:1002", "0:1003"}));
}

TEST_F(Levels, LeftAndRightCollapseAndExpandAndTheFocusFollowsItsDatasets) {
    AddThreeLevels();
    ASSERT_TRUE(grid->FocusRecord(0, 0));
    Key(Qt::Key_Right);
    EXPECT_TRUE(grid->Expanded(0, 0));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->FocusedLevel(), 1);
    EXPECT_EQ(grid->FocusedRecord(), 2);
    EXPECT_EQ(cont.FieldByName("NUMERO").AsString(), "MSKU0000013");
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->FocusedLevel(), 2);
    EXPECT_EQ(prod.FieldByName("DESCR").AsString(), "CORTE A");
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->FocusedLevel(), 1) << "Left on a closed record climbs to its parent";
    EXPECT_EQ(grid->FocusedRecord(), 2);
    Key(Qt::Key_Down);

    // The focus inside a collapsed record goes to that record.
    grid->Collapse(0, 0);
    EXPECT_EQ(grid->FocusedLevel(), 0);
    EXPECT_EQ(grid->FocusedRecord(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_FALSE(grid->Expanded(0, 0));

    grid->OnCanFocusRecord = [](QObject*, int level, int record, bool& allow) { allow = !(level == 0 && record == 1); };
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->FocusedRecord(), 0) << "refused";
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(nf.RecNo(), 1);
}

// A grid whose datasets are closed takes the focus and Tab without a cell to go to.
TEST_F(Levels, EmptyGridTakesTheFocusAndTab) {
    nf.Close();
    AddThreeLevels();
    grid->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(grid->Rows().empty());
    EXPECT_FALSE(grid->currentIndex().isValid());
}

TEST_F(Levels, AnEditInAContainerCellPostsToTheContainersOnly) {
    AddThreeLevels();
    grid->Expand(0, 0);
    const QModelIndex cell = grid->model()->index(grid->RowOf(1, 1), 1);
    grid->setCurrentIndex(cell);
    ASSERT_TRUE(grid->model()->setData(cell, "17500.5", Qt::EditRole));
    EXPECT_EQ(cont.State(), db::DataSetState::Edit);
    EXPECT_EQ(nf.State(), db::DataSetState::Browse);
    cont.Post();
    nf.ApplyUpdates();
    cont.ApplyUpdates();
    EXPECT_EQ(fx.Scalar("SELECT PESO FROM CONT WHERE ID = 12").AsFloat(), 17500.5);
    EXPECT_EQ(fx.Scalar("SELECT VALOR FROM NF WHERE ID = 1").AsFloat(), 1500.5);
}

TEST_F(Levels, WholeRowsAreSelectedTogetherAndTheNewRowLineAppends) {
    AddThreeLevels();
    grid->SetMultiSelect(true);
    grid->SetNewRowCaption("Clique aqui para incluir um novo registro");
    grid->Expand(0, 0);
    grid->selectionModel()->select(grid->model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(grid->RowOf(0, 2), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(grid->RowOf(1, 2), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grid->SelectedRecords(0), std::vector<int>({0, 2}));
    EXPECT_EQ(grid->SelectedRecords(1), std::vector<int>({2}));

    EXPECT_EQ(Shown().first(), "new:Clique aqui para incluir um novo registro");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_EQ(nf.State(), db::DataSetState::Insert);
    EXPECT_EQ(nf.RecordCount(), 4);
    EXPECT_EQ(nf.RecNo(), 4) << "appended after the last, never inserted between";
    EXPECT_EQ(grid->FocusedRecord(), 3);
    EXPECT_EQ(grid->currentIndex().row(), grid->RowOf(0, 3));
    EXPECT_EQ(Shown().last(), "0:");
}

// A double click on a record reaches the grid's handler with that record in focus.
TEST_F(Levels, DoubleClickOnARecordFiresItsHandler) {
    AddThreeLevels();
    int cliques = 0, registro = -1;
    grid->OnDblClick = [&](QObject*) {
        ++cliques;
        registro = nf.RecNo();
    };
    const QPoint centro = grid->visualRect(grid->model()->index(grid->RowOf(0, 2), 0)).center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent e(tipo, centro, grid->viewport()->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(registro, 3);
}

TEST_F(Levels, GroupRowsCarryTheirCountAndFootersSumInTheirMasks) {
    grid->AddLevel({&nfSource, {}, {}, {{.field = "LINHA", .group = 0}, {.field = "NUMERO"},
                                         {.field = "VALOR", .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00"},
                                         {.field = "ID", .summary = ui::SummaryKind::Count, .summaryFormat = "0 notas"}}});
    grid->AddLevel({&contSource, {"NF_ID"}, {"ID"}, {{.field = "NUMERO"}}});
    ui::FormDriver(*form).Show();
    EXPECT_EQ(Shown(), QStringList({"group:BOVINOS -> 2", "0:1001", "0:1003", "footer:1.510,75", "group:SUINOS -> 1",
                                    "0:1002", "footer:2.000,00"}));
    EXPECT_EQ(grid->GroupFooterText(0, 2), "2 notas");
    EXPECT_EQ(grid->FooterText(1), "3.510,75");
    EXPECT_EQ(grid->FooterText(2), "3 notas");
    EXPECT_EQ(grid->FooterText(0), "");
    grid->Expand(0, 0);
    EXPECT_EQ(Shown().mid(0, 5),
              QStringList({"group:BOVINOS -> 2", "0:1001", "titles:NUMERO|", "1:MSKU0000012", "1:MSKU0000013"}));
    EXPECT_EQ(Shown().at(6), "footer:1.510,75") << "the group's footer stays after its last record's children";
}

TEST_F(Levels, ADetailLevelsSummariesCloseTheRecordsUnderEachParentAndFollowEdits) {
    grid->AddLevel({&nfSource, {}, {}, {{.field = "NUMERO"}}});
    grid->AddLevel({&contSource, {"NF_ID"}, {"ID"},
                    {{.field = "NUMERO", .title = "Contêiner"},
                     {.field = "PESO", .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"},
                     {.field = "ID", .summary = ui::SummaryKind::Count}}});
    ui::FormDriver(*form).Show();
    grid->FullExpand();
    EXPECT_EQ(Shown(), QStringList({"0:1001", "titles:Contêiner|PESO", "1:MSKU0000012", "1:MSKU0000013",
                                    "sums:37.000,000", "0:1002", "titles:Contêiner|PESO", "1:MSKU0000011",
                                    "sums:20.000,000", "0:1003"}))
        << "a parent without children has no footer";
    EXPECT_EQ(grid->LevelFooterText(1, 0, 2), "2");

    ASSERT_TRUE(grid->FocusRecord(1, 1));
    cont.Edit();
    cont.FieldByName("PESO").SetAsFloat(1000);
    cont.Post();
    EXPECT_EQ(grid->LevelFooterText(1, 0, 1), "20.000,000");
    grid->Collapse(0, 0);
    EXPECT_EQ(Shown().mid(0, 2), QStringList({"0:1001", "0:1002"})) << "the footer goes with its records";
}

TEST_F(Levels, AColumnsOwnColourPaintsItsRecordCellsOnly) {
    AddThreeLevels();
    grid->ColumnByField(1, "PESO")->color = QColor(0xCF, 0xCF, 0xCF);
    grid->Rebuild();
    grid->Expand(0, 0);
    auto background = [&](int row, int column) {
        return grid->model()->data(grid->model()->index(row, column), Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(background(2, 1), QColor(0xCF, 0xCF, 0xCF));
    EXPECT_NE(background(1, 1), QColor(0xCF, 0xCF, 0xCF)) << "not the titles";
    EXPECT_NE(background(0, 1), QColor(0xCF, 0xCF, 0xCF)) << "not another level's column";
}

TEST_F(Levels, AGroupingOfTwoColumnsNestsItsGroups) {
    fx.Exec("UPDATE NF SET NUMERO = '1001' WHERE ID = 3");
    nf.Close();
    nf.Open();
    grid->AddLevel({&nfSource, {}, {}, {{.field = "LINHA", .group = 0}, {.field = "NUMERO", .group = 1},
                                         {.field = "VALOR", .format = ",0.00", .summary = ui::SummaryKind::Sum, .summaryFormat = "0.0"}}});
    ui::FormDriver(*form).Show();
    EXPECT_EQ(Shown(), QStringList({"group:BOVINOS -> 2", "group:1001 -> 2", "0:1.500,50", "0:10,25", "footer:",
                                    "footer:", "group:SUINOS -> 1", "group:1002 -> 1", "0:2.000,00", "footer:",
                                    "footer:"}));
    EXPECT_EQ(grid->GroupFooterText(0, 0), "1510,8");
}

TEST_F(Levels, EveryLevelShowsItsBandsOverItsColumns) {
    grid->AddLevel({&nfSource, {}, {}, {{.field = "NUMERO", .band = 0}, {.field = "LINHA", .band = 1},
                                         {.field = "VALOR", .band = 1}}, {"Nota", "Valores"}});
    grid->AddLevel({&contSource, {"NF_ID"}, {"ID"}, {{.field = "NUMERO", .band = 0}, {.field = "PESO", .band = 0}},
                    {"Contêiner"}});
    ui::FormDriver(*form).Show();
    auto* header = dynamic_cast<ui::BandHeader*>(grid->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->height(), header->sizeHint().height()) << "room for the band captions";
    EXPECT_EQ(grid->ColumnBand(2), 1);
    EXPECT_EQ(grid->BandCaption(1), "Valores");

    grid->Expand(0, 0);
    EXPECT_EQ(Shown(), QStringList({"0:1001", "bands:Contêiner|", "titles:NUMERO|PESO", "1:MSKU0000012",
                                    "1:MSKU0000013", "0:1002", "0:1003"}))
        << "the titles under the bands";
    grid->Collapse(0, 0);
    EXPECT_EQ(Shown(), QStringList({"0:1001", "0:1002", "0:1003"}));
}

TEST_F(Levels, TabAndEnterGoToTheNextCellAcrossRowsAndANewRowStartsAtItsFirst) {
    AddThreeLevels();
    grid->SetNewRowCaption("Clique aqui para incluir um novo registro");
    grid->Expand(0, 0);
    grid->FocusRecord(0, 0);
    grid->setCurrentIndex(grid->model()->index(grid->RowOf(0, 0), 1));
    QStringList visited;
    auto here = [&] {
        const QModelIndex i = grid->currentIndex();
        return QString("%1:%2").arg(grid->CellText(i.row(), 0)).arg(i.column());
    };
    for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab}) {
        Key(key);
        visited << here();
    }
    EXPECT_EQ(visited, QStringList({"MSKU0000012:0", "MSKU0000012:1", "MSKU0000013:0"}));
    EXPECT_EQ(grid->FocusedLevel(), 1);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(here(), "MSKU0000012:1");

    grid->setCurrentIndex(grid->model()->index(grid->RowOf(0, 2), 1));
    Key(Qt::Key_Tab);
    EXPECT_EQ(here(), "1003:1") << "the last cell stays";
    grid->setCurrentIndex(grid->model()->index(0, 1));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(grid->RowOf(0, 3), 0));
}

TEST_F(Levels, AFrozenGridKeepsStillAndComesBackToItsRecord) {
    AddThreeLevels();
    grid->Expand(0, 0);
    grid->FocusRecord(1, 2);
    grid->Freeze();
    grid->Freeze();
    cont.First();
    nf.Last();
    prod.Append();
    prod.FieldByName("ID").SetAsInteger(105);
    prod.FieldByName("CONT_ID").SetAsInteger(13);
    prod.FieldByName("DESCR").SetAsString("CORTE E");
    prod.Post();
    grid->Unfreeze();
    EXPECT_TRUE(grid->Frozen());
    EXPECT_EQ(grid->Children(1, 2).size(), 2u) << "nothing read while frozen";
    grid->Unfreeze();
    EXPECT_FALSE(grid->Frozen());
    EXPECT_EQ(grid->Children(1, 2), std::vector<int>({0, 2, 4}));
    EXPECT_EQ(grid->FocusedLevel(), 1);
    EXPECT_EQ(grid->FocusedRecord(), 2);
    EXPECT_EQ(grid->currentIndex().row(), grid->RowOf(1, 2));
    EXPECT_EQ(cont.RecNo(), 3);
    EXPECT_EQ(nf.RecNo(), 1);
}

TEST_F(Levels, ARefusedValueKeepsTheRowInEditWithTheTypedValue) {
    AddThreeLevels();
    grid->Expand(0, 0);
    QStringList asked;
    grid->OnValidate = [&](QObject*, const ui::LevelColumn& column, int level, QVariant& value, QString& error) {
        asked << QString("%1:%2:%3").arg(level).arg(column.field, value.toString());
        if (value.toString().size() != 11) error = "Número de contêiner inválido";
    };
    const QModelIndex cell = grid->model()->index(grid->RowOf(1, 2), 0);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = dynamic_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText("XYZ");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    ui::FormDriver::ProcessEvents();

    EXPECT_EQ(asked, QStringList({"1:NUMERO:XYZ"}));
    EXPECT_EQ(grid->ValidationError(), "Número de contêiner inválido");
    EXPECT_EQ(cont.State(), db::DataSetState::Edit);
    EXPECT_EQ(cont.FieldByName("NUMERO").AsString(), "MSKU0000013") << "nothing written";
    auto* reopened = dynamic_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(reopened, nullptr) << "the editor stays open";
    EXPECT_EQ(reopened->text(), "XYZ");

    reopened->setText("TGHU1234567");
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(reopened, &again);
    ui::FormDriver::ProcessEvents();
    EXPECT_EQ(grid->ValidationError(), "");
    EXPECT_EQ(cont.FieldByName("NUMERO").AsString(), "TGHU1234567");
    EXPECT_EQ(grid->indexWidget(cell), nullptr);
}

}  // namespace
