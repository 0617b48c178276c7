// Grids of levels declared in a screen's table, over the demo export orders: an
// order's invoices with their containers and the containers' products, and the
// products grouped and banded with their sums. Both are rendered to PNGs under the
// build folder (ui-snapshots/) for a reviewer to look at.
#include <QFile>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/GridLevels.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace {

using ui::Kind;
using ui::SummaryKind;

const ui::FormTable kContainers = {
    {.name = "grdInvoice", .kind = Kind::LevelGrid,
     .columns = {{.field = "NUMERO_INVOICE", .title = "Invoice", .width = 14},
                 {.field = "PORTO_DESTINO", .title = "Porto destino", .width = 8},
                 {.field = "NUMERO_CONTAINER", .title = "Contêiner", .width = 14, .level = 1},
                 {.field = "LACRE", .title = "Lacre", .width = 12, .level = 1},
                 {.field = "SEQUENCIAL_PRODUTO", .title = "Produto", .width = 8, .level = 2},
                 {.field = "QUANTIDADE", .title = "Quantidade", .editor = ui::ColumnEditor::Spin, .format = ",0",
                  .level = 2, .style = ui::ColumnStyle::Editable},
                 {.field = "VALOR", .title = "Valor", .format = ",0.00", .readOnly = true, .level = 2}},
     .levels = {{.source = "dsInvoice"},
                {.source = "dsContainer", .keyFields = {"ID_INVOICE"}, .parentKeyFields = {"ID_INVOICE"}},
                {.source = "dsProduto", .keyFields = {"ID_CONTAINER"}, .parentKeyFields = {"ID_CONTAINER"}}},
     .stretch = true, .lines = 14},
};

const ui::FormTable kProducts = {
    {.name = "grdProdutos", .kind = Kind::LevelGrid, .caption = "Clique aqui para incluir um novo registro",
     .columns = {{.field = "LOCAL_EXPEDICAO", .title = "Local", .visible = false, .group = 0},
                 {.field = "TIPO_UNIDADE", .title = "Unidade", .visible = false, .group = 1},
                 {.field = "ID_CONTAINER", .title = "Contêiner", .width = 10, .band = 0},
                 {.field = "SEQUENCIAL_PRODUTO", .title = "Produto", .width = 8, .band = 0},
                 {.field = "QUANTIDADE", .title = "Quantidade", .width = 10, .format = ",0", .band = 1,
                  .summary = SummaryKind::Sum, .summaryFormat = ",0"},
                 {.field = "PESO_EXPEDIDO", .title = "Peso", .width = 16, .format = ",0.000", .band = 1,
                  .summary = SummaryKind::Sum, .summaryFormat = ",0.000 kg"},
                 {.field = "ID_CONTAINER_PRODUTO", .title = "Itens", .width = 9, .band = 1,
                  .summary = SummaryKind::Count, .summaryFormat = "0 itens"}},
     .levels = {{.source = "dsProduto", .bands = {"Produto", "Expedição"}}},
     .multiSelect = true, .stretch = true, .lines = 12},
};

class DescribedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        QFile demo(TARVO_SOURCE_DIR "/schema/demo/export_orders.sql");
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        fx.Exec(QString::fromUtf8(demo.readAll()));
        database.Attach(fx.Connection());
        Open(invoice, "SELECT * FROM \"TARVO_VEN.INVOICE\" ORDER BY ID_INVOICE");
        Open(container, "SELECT * FROM \"TARVO_VEN.CONTAINER\" ORDER BY ID_CONTAINER");
        Open(produto, "SELECT * FROM \"TARVO_VEN.CONTAINER_PRODUTO\" ORDER BY ID_CONTAINER_PRODUTO");
    }

    static void Open(db::Query& q, const char* sql) {
        q.SQL().SetText(sql);
        q.Open();
    }

    // A form of the given name holding the table, one control under the other.
    ui::LevelGrid* Build(const char* formName, const ui::FormTable& table) {
        form = new ui::Form;
        form->setObjectName(formName);
        ui::FormBuilder b(*form);
        b.Source("dsInvoice", &dsInvoice).Source("dsContainer", &dsContainer).Source("dsProduto", &dsProduto);
        b.Build(table, ui::Arrange::Column);
        return form->Find<ui::LevelGrid>(table.front().name);
    }
    void TearDown() override {
        if (form) form->Free();
    }
    // Shows the form wide enough for its grid and saves it under the build folder.
    void Snapshot(const char* file) {
        ui::FormDriver(*form).Show();
        form->resize(760, 420);
        ui::FormDriver::ProcessEvents();
        EXPECT_TRUE(ui::SaveFormPng(*form, QStringLiteral(TARVO_BINARY_DIR "/ui-snapshots/") + file));
    }

    ui::Form* form = nullptr;

    testsupport::DbFixture fx;
    db::Database database;
    db::Query invoice{database, "qryInvoice"}, container{database, "qryContainer"}, produto{database, "qryProduto"};
    db::DataSource dsInvoice{&invoice}, dsContainer{&container}, dsProduto{&produto};
};

TEST_F(DescribedLevels, AnOrdersInvoicesContainersAndProductsInOneGrid) {
    ui::LevelGrid* grid = Build("F_Pedido_Exportacao", kContainers);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->LevelCount(), 3);
    EXPECT_EQ(grid->Level(2).columns.at(1).style, ui::ColumnStyle::Editable);
    EXPECT_EQ(grid->Level(2).columns.at(1).editor.kind, ui::ColumnEditor::Spin) << "the table's editor kind";
    EXPECT_EQ(grid->Rows().size(), std::size_t(invoice.RecordCount()));
    grid->FullExpand();
    std::size_t rows = std::size_t(invoice.RecordCount());
    for (int i = 0; i < invoice.RecordCount(); ++i)
        for (int c : grid->Children(0, i)) rows += 1 + grid->Children(1, c).size();
    std::size_t titles = 0;  // over each record's children
    for (int l = 0; l < 2; ++l)
        for (int r = 0; r < (l == 0 ? invoice : container).RecordCount(); ++r) titles += grid->Children(l, r).empty() ? 0 : 1;
    rows += titles;
    EXPECT_EQ(grid->Rows().size(), rows);
    EXPECT_GT(rows, std::size_t(invoice.RecordCount())) << "the demo order has containers";
    // The read-only value is not editable; the quantity is.
    const int product = int(std::find_if(grid->Rows().begin(), grid->Rows().end(),
                                         [](const ui::LevelRow& r) { return r.kind == ui::LevelRow::Kind::Record && r.level == 2; }) -
                            grid->Rows().begin());
    ASSERT_LT(product, int(grid->Rows().size()));
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(product, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(product, 2)) & Qt::ItemIsEditable);
    Snapshot("grid_levels_order.png");
}

TEST_F(DescribedLevels, ProductsGroupedAndBandedWithTheirSums) {
    ui::LevelGrid* grid = Build("F_Produtos_Expedicao", kProducts);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->MultiSelect());
    EXPECT_EQ(grid->NewRowCaption(), "Clique aqui para incluir um novo registro");
    EXPECT_EQ(grid->BandCaption(1), "Expedição");
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Contêiner") << "grouping columns are hidden";
    ASSERT_GT(grid->GroupCount(), 0);
    const double quantity = fx.Scalar("SELECT SUM(QUANTIDADE) FROM \"TARVO_VEN.CONTAINER_PRODUTO\"").AsFloat();
    EXPECT_EQ(grid->FooterText(2), text::FormatFloat(",0", quantity));
    EXPECT_EQ(grid->FooterText(4), QString("%1 itens").arg(produto.RecordCount()));
    Snapshot("grid_grouped_banded.png");
}

}  // namespace
