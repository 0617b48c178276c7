// Data-aware edits and the data grid over a cached query: what the user types and
// ticks reaches the fields and, through the cache, the database.
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace {

using ui::FormDriver;

// An entity list in cache: three rows, an update object keyed by the old id.
class DataControls : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec(
            "CREATE TABLE ENT (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), UF VARCHAR2(2), ATIVA VARCHAR2(1),"
            " TIPO VARCHAR2(1), NASC DATE, OBS VARCHAR2(150), CPF VARCHAR2(11))");
        const char* rows[][3] = {{"1", "ANA", "SP"}, {"2", "BRUNO", "RJ"}, {"3", "CARLA", "MG"}};
        for (auto& r : rows)
            fx.Insert("ENT", {{"ID", QString(r[0]).toInt()}, {"NOME", QString(r[1])}, {"UF", QString(r[2])},
                              {"ATIVA", QString("1")}, {"TIPO", QString("J")}});
        database.Attach(fx.Connection());
        q.SQL().SetText("SELECT ID, NOME, UF, ATIVA, TIPO, NASC, OBS, CPF FROM ENT ORDER BY ID");
        q.SetCachedUpdates(true);
        upd.ModifySQL().SetText(
            "UPDATE ENT SET NOME = :NOME, UF = :UF, ATIVA = :ATIVA, TIPO = :TIPO, NASC = :NASC, OBS = :OBS,"
            " CPF = :CPF WHERE ID = :OLD_ID");
        q.SetUpdateObject(&upd);
        q.Open();
        source.SetDataSet(&q);
    }

    QString Stored(int id, const char* column) {
        return fx.Scalar(QString("SELECT %1 FROM ENT WHERE ID = %2").arg(column).arg(id)).AsString();
    }

    void Save() {
        q.CheckBrowseMode();
        q.ApplyUpdates();
        q.CommitUpdates();
    }

    testsupport::DbFixture fx{QStringList{}};
    db::Database database;
    db::Query q{database, "qryEntidade"};
    db::UpdateSQL upd;
    db::DataSource source;
};

// A record form: edits bound to the row, the exit step writes what was typed.
struct RecordForm : ui::Form {
    ui::DBEdit* nome;
    ui::DBEdit* cpf;
    ui::DBMemo* obs;
    ui::DBDateEdit* nasc;
    ui::DBCheckBox* ativa;
    ui::DBRadioGroup* tipo;
    ui::DBComboBox* uf;
    ui::Edit* other;

    explicit RecordForm(db::DataSource& source, QObject* owner = nullptr) : ui::Form(owner) {
        setObjectName("F_Registro");
        KeyPreview = true;
        OnKeyPress = [this](QObject*, QChar& key) { EnterToNextControl(key); };
        nome = Bind(new ui::DBEdit(this, "dbeNome"), source, "NOME");
        nome->SetCharCase(ui::CharCase::UpperCase);
        cpf = Bind(new ui::DBEdit(this, "dbeCPF"), source, "CPF");
        obs = Bind(new ui::DBMemo(this, "dbmObs"), source, "OBS");
        nasc = Bind(new ui::DBDateEdit(this, "dbdNasc"), source, "NASC");
        ativa = Bind(new ui::DBCheckBox(this, "dbcAtiva", "Ativa"), source, "ATIVA");
        ativa->SetValueChecked("1");
        ativa->SetValueUnchecked("0");
        tipo = new ui::DBRadioGroup(this, "dbrgTipo", "Tipo");
        tipo->SetItems({"Pessoa Jurídica", "Pessoa Física", "Exterior"});
        tipo->SetValues({"J", "F", "E"});
        Bind(tipo, source, "TIPO");
        uf = Bind(new ui::DBComboBox(this, "dbcbUF", ui::ComboStyle::DropDownList), source, "UF");
        uf->SetItems({"MG", "PR", "RJ", "SP"});
        other = new ui::Edit(this, "Outro");
        Created();
    }

    template <class T>
    T* Bind(T* control, db::DataSource& source, const char* field) {
        control->SetDataSource(&source);
        control->SetDataField(field);
        return control;
    }
};

TEST_F(DataControls, EditsShowTheRowAndWriteTypedValuesOnExitIntoTheCache) {
    q.SetRecNo(2);
    auto* f = new RecordForm(source);
    FormDriver d(*f);
    d.Show();
    EXPECT_EQ(f->nome->Text(), "BRUNO");
    EXPECT_TRUE(f->ativa->Checked());
    EXPECT_EQ(f->tipo->ItemIndex(), 0);
    EXPECT_EQ(f->uf->Text(), "RJ");

    d.Focus("dbeNome");
    f->nome->selectAll();
    d.TypeText("bruna");
    EXPECT_EQ(q.State(), db::DataSetState::Edit) << "typing puts the row in edit state";
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "BRUNO") << "nothing written before the exit step";
    d.Press(Qt::Key_Return);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "BRUNA");
    EXPECT_EQ(d.FocusedName(), "dbeCPF");

    d.TypeText("12345678901");
    f->SetActiveControl(nullptr);  // a save clears the active control first
    EXPECT_EQ(q.FieldByName("CPF").AsString(), "12345678901");

    d.Type("dbdNasc", "15031980");
    d.Focus("Outro");
    EXPECT_EQ(q.FieldByName("NASC").AsDateTime().date(), QDate(1980, 3, 15));

    f->ativa->click();
    EXPECT_EQ(q.FieldByName("ATIVA").AsString(), "0") << "a check box writes at once";
    f->tipo->SetItemIndex(2);
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "E");
    d.Focus("dbmObs");
    d.TypeText("linha 1");
    d.Press(Qt::Key_Return);
    d.TypeText("linha 2");
    d.Focus("Outro");
    EXPECT_EQ(q.FieldByName("OBS").AsString(), "linha 1\nlinha 2");

    Save();
    EXPECT_EQ(Stored(2, "NOME"), "BRUNA");
    EXPECT_EQ(Stored(2, "ATIVA"), "0");
    EXPECT_EQ(Stored(2, "TIPO"), "E");
    EXPECT_EQ(Stored(2, "CPF"), "12345678901");
    EXPECT_EQ(Stored(1, "NOME"), "ANA");
    f->Free();
}

TEST_F(DataControls, InvalidValueKeepsTheFocusAndCancelRestoresTheControls) {
    uitest::RecordingApplication app;
    auto* f = new RecordForm(source, &app);
    FormDriver d(*f);
    d.Show();
    d.Type("dbdNasc", "99999999");
    EXPECT_THROW(f->SetActiveControl(f->other), std::exception);
    EXPECT_EQ(d.FocusedName(), "dbdNasc");
    d.Press(Qt::Key_Tab);
    EXPECT_EQ(d.FocusedName(), "dbdNasc") << "the user's Tab is refused too";
    EXPECT_EQ(app.errors, QStringList({"'99/99/9999' is not a valid date"}));
    f->nasc->clear();
    d.Focus("dbeNome");
    d.TypeText("X");
    q.Cancel();
    EXPECT_EQ(f->nome->Text(), "ANA");
    q.Next();
    EXPECT_EQ(f->nome->Text(), "BRUNO") << "the edits follow the record";
    f->Free();
}

TEST_F(DataControls, ReadOnlyFieldRefusesTyping) {
    q.FieldByName("NOME").SetReadOnly(true);
    auto* f = new RecordForm(source);
    FormDriver d(*f);
    d.Show();
    d.Type("dbeNome", "zz");
    EXPECT_EQ(f->nome->Text(), "ANA");
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    f->Free();
}

// A text longer than its edit shows its start, not its end, until the user goes
// into the edit (a read-only name beside its code, a plain edit set by code).
TEST_F(DataControls, LongTextsShowTheirStart) {
    auto* f = new RecordForm(source);
    FormDriver d(*f);
    d.Show();
    d.Focus("dbeCPF");
    f->nome->setFixedWidth(40);
    q.Edit();
    q.FieldByName("NOME").SetAsString("MEDITERRANEAN SHIPPING COMPANY");
    EXPECT_EQ(f->nome->cursorPosition(), 0);
    f->other->setFixedWidth(40);
    f->other->SetText("CHUCK ROLL E SHIN SHANK DEZ/2026");
    EXPECT_EQ(f->other->cursorPosition(), 0);
    q.Cancel();
    f->Free();
}

// The box asks before each change the user makes; a refusal leaves the row alone,
// and the handler's own work (here a count) happens either way.
TEST_F(DataControls, CheckBoxAsksBeforeTheUserChangesIt) {
    auto* f = new RecordForm(source);
    FormDriver d(*f);
    d.Show();
    int perguntas = 0;
    bool permite = false;
    f->ativa->OnEditing = [&](QObject* sender, bool& canEdit) {
        EXPECT_EQ(sender, f->ativa);
        ++perguntas;
        canEdit = permite;
    };
    const QString antes = q.FieldByName("ATIVA").AsString();
    f->ativa->click();
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(q.FieldByName("ATIVA").AsString(), antes);
    EXPECT_EQ(q.State(), db::DataSetState::Browse) << "a refused change does not start an edit";
    permite = true;
    f->ativa->click();
    EXPECT_EQ(perguntas, 2);
    EXPECT_NE(q.FieldByName("ATIVA").AsString(), antes);
    f->ativa->SetReadOnly(true);
    f->ativa->click();
    EXPECT_EQ(perguntas, 2) << "a read-only box asks nothing";
    f->Free();
}

struct GridForm : ui::Form {
    ui::DBGrid* grid;
    ui::DBEdit* nome;
    explicit GridForm(db::DataSource& source) {
        setObjectName("F_Lista");
        KeyPreview = true;
        OnKeyPress = [this](QObject*, QChar& key) { EnterToNextControl(key); };
        grid = new ui::DBGrid(this, "DBGrid1");
        grid->SetDataSource(&source);
        grid->AddColumn("ID", "Código", 50);
        grid->AddColumn("NOME", "Nome", 120);
        grid->AddColumn("UF", "UF", 30).SetVisible(false);
        grid->AddColumn("ATIVA", "Ativa", 40).SetCheckBox(true);
        nome = new ui::DBEdit(this, "dbeNome");
        nome->SetDataSource(&source);
        nome->SetDataField("NOME");
        resize(400, 200);
        grid->SetBounds(0, 0, 400, 150);
        Created();
    }
};

TEST_F(DataControls, GridFollowsTheRecordAndEditsThroughTheCache) {
    auto* f = new GridForm(source);
    FormDriver d(*f);
    d.Show();
    ui::DBGrid& grid = *f->grid;
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Nome");
    q.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2) << "the grid follows the dataset";
    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(q.RecNo(), 1) << "the dataset follows the grid";
    EXPECT_EQ(f->nome->Text(), "ANA");

    ASSERT_TRUE(grid.model()->setData(grid.model()->index(1, 1), "BETO", Qt::EditRole));
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(f->nome->Text(), "BETO") << "an edit bound to the same field shows the grid's change";
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(2, 3), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(q.RecNo(), 3) << "moving on posted row 2";
    EXPECT_EQ(grid.model()->data(grid.model()->index(2, 3), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    Save();
    EXPECT_EQ(Stored(2, "NOME"), "BETO");
    EXPECT_EQ(Stored(3, "ATIVA"), "0");
    f->Free();
}

TEST_F(DataControls, GridEnterStepsVisibleColumnsAndReadOnlyRefusesEdits) {
    auto* f = new GridForm(source);
    FormDriver d(*f);
    d.Show();
    ui::DBGrid& grid = *f->grid;
    d.Focus("DBGrid1");
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        seen << grid.SelectedIndex();
        d.Press(Qt::Key_Return);
    }
    EXPECT_EQ(seen, QList<int>({0, 1, 3, 0})) << "the hidden UF column is skipped, the last wraps to the first";
    EXPECT_EQ(d.FocusedName(), "DBGrid1");
    grid.SetReadOnly(true);
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 1), "X", Qt::EditRole));
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    f->Free();
}

TEST_F(DataControls, GridTitleClickAndCellColours) {
    auto* f = new GridForm(source);
    ui::DBGrid& grid = *f->grid;
    QStringList clicked;
    grid.OnTitleClick = [&](ui::GridColumn& c) { clicked << c.FieldName(); };
    grid.OnGetCellColor = [](QObject*, const ui::GridCell& cell, QColor& background, QColor& font) {
        if (cell.Value("UF").AsString() == "RJ") font = Qt::red;
        if (cell.column.FieldName() == "ID") background = Qt::yellow;
    };
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, QStringList({"NOME"}));
    auto colour = [&](int row, int col, int role) { return grid.model()->data(grid.model()->index(row, col), role); };
    EXPECT_EQ(colour(1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(colour(0, 1, Qt::ForegroundRole).isValid());
    EXPECT_EQ(colour(0, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(q.RecNo(), 1) << "painting does not move the dataset";
    f->Free();
}

}  // namespace

namespace {

TEST_F(DataControls, DefaultColumnsFollowTheFieldsAndAColumnHiddenAfterOpenStaysHidden) {
    auto* f = new ui::Form;
    auto* grid = new ui::DBGrid(f, "DBGrid1");
    grid->SetDataSource(&source);
    ASSERT_EQ(grid->ColumnCount(), q.FieldCount());
    q.AfterOpen = [grid](db::DataSet&) {
        if (ui::GridColumn* c = grid->ColumnByField("UF")) c->SetVisible(false);
    };
    q.Close();
    q.Open();
    ui::GridColumn* uf = grid->ColumnByField("UF");
    ASSERT_NE(uf, nullptr);
    EXPECT_TRUE(grid->isColumnHidden(uf->Index()));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "NOME");
    f->Free();
}

}  // namespace
