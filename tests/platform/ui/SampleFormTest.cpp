// A record screen put together from the form layer, rendered to a PNG under the build
// folder (ui-snapshots/) for a reviewer to look at; plus the table and banded views.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// Five entities in memory, as a list screen would show them.
struct Entities {
    db::ClientDataSet data{"cdsEntidade"};
    db::DataSource source{&data};
    Entities() {
        data.AddField("CODIGO", db::FieldType::Integer).SetDisplayLabel("Código");
        data.AddField("NOME", db::FieldType::Text).SetSize(40);
        data.AddField("CIDADE", db::FieldType::Text).SetSize(30);
        data.AddField("UF", db::FieldType::Text).SetSize(2);
        data.AddField("LIMITE", db::FieldType::Float).SetDisplayFormat("###,###,##0.00");
        data.AddField("ATIVA", db::FieldType::Text).SetSize(1);
        data.CreateDataSet();
        const struct {
            int code;
            const char *name, *city, *uf;
            double limit;
            const char* active;
        } rows[] = {{101, "AGROPECUÁRIA SANTA LUZIA LTDA", "UBERABA", "MG", 150000, "1"},
                    {102, "COOPERATIVA VALE VERDE", "CASCAVEL", "PR", 98500.5, "1"},
                    {103, "JOSÉ CARLOS DA SILVA", "RIO VERDE", "GO", 12000, "0"},
                    {104, "TRANSPORTES RÁPIDO OESTE", "DOURADOS", "MS", 45000, "1"},
                    {105, "MARIA APARECIDA SOUZA", "LONDRINA", "PR", 3500.75, "1"}};
        for (const auto& r : rows) {
            data.Append();
            data.FieldByName("CODIGO").SetAsInteger(r.code);
            data.FieldByName("NOME").SetAsString(QString::fromUtf8(r.name));
            data.FieldByName("CIDADE").SetAsString(QString::fromUtf8(r.city));
            data.FieldByName("UF").SetAsString(r.uf);
            data.FieldByName("LIMITE").SetAsFloat(r.limit);
            data.FieldByName("ATIVA").SetAsString(r.active);
            data.Post();
        }
        data.First();
    }
};

struct SampleForm : ui::Form {
    ui::DBGrid* grid;
    ui::PageControl* pages;

    explicit SampleForm(db::DataSource& source) : ui::Form(nullptr, "TF_Entidade_Exemplo") {
        setObjectName("F_Exemplo");
        SetCaption("Entidade");
        resize(640, 460);
        auto* toolbarPanel = new ui::Panel(this, "Panel_ToolBar");
        toolbarPanel->SetBounds(0, 0, 640, 34);
        toolbarPanel->SetAlign(ui::Align::Top);
        toolbarPanel->SetColor(Qt::white);
        auto* bar = new ui::ToolBar(toolbarPanel, "ToolBar1");
        bar->SetBounds(4, 4, 400, 26);
        for (auto [name, caption] : {std::pair{"B_Novo", "&Novo"}, {"B_Grava", "&Grava"}, {"B_Sair", "&Sair"}}) {
            auto* b = new ui::SpeedButton(bar, name, caption);
            b->SetFontBold(true);
            b->SetFontColor(QColor(0, 0, 128));
        }
        pages = new ui::PageControl(this, "PageControl1");
        pages->SetBounds(0, 34, 640, 220);
        pages->SetAlign(ui::Align::Top);
        auto* dados = new ui::TabSheet(pages, "TabSheet1", "&Dados");
        new ui::TabSheet(pages, "TabSheet2", "&Telefones");
        int y = 12;
        auto field = [&](const char* label, ui::Control* control, int width) {
            (new ui::Label(dados, QString("lbl") + label, label))->SetBounds(12, y + 3, 90, 20);
            control->SetBounds(110, y, width, 24);
            y += 32;
        };
        auto bind = [&](auto* control, const char* fieldName) {
            control->SetDataSource(&source);
            control->SetDataField(fieldName);
            return control;
        };
        field("Código", bind(new ui::DBEdit(dados, "dbeCodigo"), "CODIGO"), 80);
        field("Razão Social", bind(new ui::DBEdit(dados, "dbeNome"), "NOME"), 360);
        field("Cidade", bind(new ui::DBEdit(dados, "dbeCidade"), "CIDADE"), 220);
        auto* uf = bind(new ui::DBComboBox(dados, "dbcbUF", ui::ComboStyle::DropDownList), "UF");
        uf->SetItems({"GO", "MG", "MS", "PR", "SP"});
        field("UF", uf, 60);
        auto* ativa = bind(new ui::DBCheckBox(dados, "dbcAtiva", "Ativa"), "ATIVA");
        ativa->SetValueChecked("1");
        ativa->SetValueUnchecked("0");
        ativa->SetBounds(200, 108, 80, 24);
        auto* tipo = new ui::RadioGroup(dados, "rgTipo", "Tipo Entidade");
        tipo->SetItems({"Pessoa Jurídica", "Pessoa Física", "Exterior"});
        tipo->SetColumns(3);
        tipo->SetItemIndex(0);
        tipo->SetBounds(290, 100, 340, 60);
        grid = new ui::DBGrid(this, "DBGrid1");
        grid->SetAlign(ui::Align::Client);
        grid->SetDataSource(&source);
        grid->AddColumn("CODIGO", "Código", 60);
        grid->AddColumn("NOME", "Razão Social", 230);
        grid->AddColumn("CIDADE", "Cidade", 110);
        grid->AddColumn("UF", "UF", 36);
        grid->AddColumn("LIMITE", "Limite", 100);
        grid->AddColumn("ATIVA", "Ativa", 50).SetCheckBox(true);
        grid->OnGetCellColor = [](QObject*, const ui::GridCell& cell, QColor&, QColor& font) {
            if (cell.Value("ATIVA").AsString() == "0") font = Qt::red;
        };
        auto* menu = new ui::PopupMenu(this, "PopupMenu1");
        menu->Add("Novo1", "&Novo", "Ins");
        menu->Add("Grava1", "&Grava", "Ctrl+S");
        menu->Add("Sair1", "&Sair", "Esc");
        SetPopupMenu(menu);
        Created();
    }
};

TEST(SampleForm, RendersToAPngWithGridEditsAndPages) {
    Entities e;
    e.data.SetRecNo(2);
    auto* f = new SampleForm(e.source);
    ui::FormDriver d(*f);
    d.Show();
    const QString path = QStringLiteral(TARVO_BINARY_DIR "/ui-snapshots/sample_form.png");
    ASSERT_TRUE(ui::SaveFormPng(*f, path));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), f->size() * f->devicePixelRatio());
    EXPECT_EQ(f->Find<ui::DBEdit>("dbeNome")->Text(), "COOPERATIVA VALE VERDE");
    EXPECT_EQ(f->grid->currentIndex().row(), 1);
    f->Free();
}

TEST(TableViews, FocusedColumnSortOrderAndEnterStaysInTheView) {
    Entities e;
    auto* f = new ui::Form;
    f->KeyPreview = true;
    f->OnKeyPress = [f](QObject*, QChar& key) { f->EnterToNextControl(key); };
    auto* view = new ui::GridTableView(f, "cxGridTV");
    new ui::Edit(f, "Depois");
    view->SetDataSource(&e.source);
    view->SetFocusedColumn(1);
    ASSERT_NE(view->FocusedColumn(), nullptr);
    EXPECT_EQ(view->FocusedColumn()->FieldName(), "NOME");
    view->SetSortOrder(*view->FocusedColumn(), ui::SortOrder::Descending);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    view->SetSortOrder(view->Column(0), ui::SortOrder::Ascending);
    EXPECT_EQ(view->Column(1).Sort(), ui::SortOrder::None);
    ui::FormDriver d(*f);
    d.Show();
    d.Focus("cxGridTV");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "cxGridTV");
    EXPECT_EQ(view->FocusedColumnIndex(), 1) << "Enter neither moves on nor steps the column";
    EXPECT_EQ(view->ClassName(), "TcxGridDBTableView");
    f->Free();
}

TEST(TableViews, BandedViewHidesTheColumnsOfAHiddenBand) {
    Entities e;
    auto* f = new ui::Form;
    auto* view = new ui::BandedTableView(f, "cxGridBandTV");
    view->SetDataSource(&e.source);
    const int id = view->AddBand("Identificação");
    const int place = view->AddBand("Local");
    view->AddBandColumn(id, "CODIGO", "Código", 60);
    view->AddBandColumn(id, "NOME", "Nome", 200);
    view->AddBandColumn(place, "CIDADE", "Cidade", 120);
    view->AddBandColumn(place, "UF", "UF", 40);
    view->resize(500, 200);
    QStringList clicked;
    view->OnTitleClick = [&](ui::GridColumn& c) { clicked << c.FieldName(); };
    emit view->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(clicked, QStringList({"CIDADE"}));
    view->Band(place).Visible = false;
    view->BandsChanged();
    EXPECT_TRUE(view->isColumnHidden(2));
    EXPECT_TRUE(view->isColumnHidden(3));
    EXPECT_FALSE(view->isColumnHidden(1));
    EXPECT_TRUE(ui::SaveFormPng(*view, QStringLiteral(TARVO_BINARY_DIR "/ui-snapshots/banded_view.png")));
    EXPECT_EQ(view->ClassName(), "TcxGridDBBandedTableView");
    f->Free();
}

TEST(LookupCombo, ListsTheListFieldAndWritesTheKey) {
    Entities list;
    db::ClientDataSet order("cdsPedido");
    order.AddField("CODIGO_ENTIDADE", db::FieldType::Integer);
    order.CreateDataSet();
    order.Append();
    order.FieldByName("CODIGO_ENTIDADE").SetAsInteger(103);
    order.Post();
    db::DataSource orderSource(&order);
    auto* f = new ui::Form;
    auto* combo = new ui::DBLookupComboBox(f, "dblcEntidade");
    combo->KeyField = "CODIGO";
    combo->ListField = "NOME";
    combo->SetListSource(&list.source);
    combo->SetDataSource(&orderSource);
    combo->SetDataField("CODIGO_ENTIDADE");
    EXPECT_EQ(combo->Items().size(), 5);
    EXPECT_EQ(combo->Text(), QString::fromUtf8("JOSÉ CARLOS DA SILVA"));
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    EXPECT_EQ(order.FieldByName("CODIGO_ENTIDADE").AsInteger(), 104);
    EXPECT_EQ(order.State(), db::DataSetState::Edit);
    f->Free();
}

}  // namespace

namespace {

TEST(GridRows, RowsAreShownToTheViewInBatchesAndTheCurrentRowIsAlwaysReachable) {
    db::ClientDataSet data("cdsMuitos");
    data.AddField("N", db::FieldType::Integer);
    data.CreateDataSet();
    for (int i = 1; i <= 1000; ++i) {
        data.Append();
        data.FieldByName("N").SetAsInteger(i);
        data.Post();
    }
    data.First();
    db::DataSource source(&data);
    auto* f = new ui::Form;
    auto* grid = new ui::DBGrid(f, "DBGrid1");
    grid->SetDataSource(&source);
    EXPECT_EQ(grid->Model().Fetched(), ui::DataGridModel::Batch);
    data.SetRecNo(700);
    EXPECT_EQ(grid->Model().Fetched(), 700);
    EXPECT_EQ(grid->model()->data(grid->currentIndex(), Qt::DisplayRole).toString(), "700");
    data.Last();
    EXPECT_EQ(grid->Model().Fetched(), 1000);
    data.Delete();
    EXPECT_EQ(grid->model()->rowCount(), 999) << "the rows shown end with the row left current";
    EXPECT_EQ(grid->currentIndex().row(), 998);
    f->Free();
}

TEST(Screen, HourGlassPutsThePreviousCursorBackAlsoOnError) {
    EXPECT_EQ(ui::Screen::GetCursor(), ui::Cursor::Default);
    try {
        ui::HourGlass wait;
        EXPECT_EQ(ui::Screen::GetCursor(), ui::Cursor::HourGlass);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ui::Screen::GetCursor(), ui::Cursor::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
