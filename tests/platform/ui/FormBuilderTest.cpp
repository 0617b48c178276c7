// A form built from its table: named components in their containers, laid out so
// that nothing is cut, tab order from the table, every text under a translation
// key that follows the active language, handlers bound by name.
#include <gtest/gtest.h>


#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/Translation.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace {

using ui::FormDriver;
using ui::Kind;

const ui::FormTable kCliente = {
    {.name = "PageControl1", .kind = Kind::PageControl, .stretch = true},
    {.name = "tsDados", .kind = Kind::TabSheet, .parent = "PageControl1", .caption = "Dados pessoais",
     .fieldColumns = 2},
    {.name = "dbeNome", .kind = Kind::DBEdit, .parent = "tsDados", .caption = "Razão Social", .source = "dsCliente",
     .field = "NOME", .width = 40, .hint = "Nome do cliente"},
    {.name = "dbeUF", .kind = Kind::DBEdit, .parent = "tsDados", .caption = "UF", .source = "dsCliente", .field = "UF",
     .width = 2, .format = ">LL;0;_"},
    {.name = "dblTipo", .kind = Kind::DBLookupComboBox, .parent = "tsDados", .caption = "Tipo de cliente",
     .source = "dsCliente", .field = "ID_TIPO", .width = 20,
     .lookup = {.source = "dsTipo", .keyField = "ID_TIPO", .listFields = {"DESCRICAO", "CODIGO"}}},
    {.name = "dbcAtiva", .kind = Kind::DBCheckBox, .parent = "tsDados", .caption = "Ativa", .source = "dsCliente",
     .field = "ATIVA"},
    {.name = "gbCobranca", .kind = Kind::GroupBox, .parent = "tsDados", .caption = "Cobrança"},
    {.name = "rgPessoa", .kind = Kind::DBRadioGroup, .parent = "gbCobranca", .caption = "Forma jurídica",
     .source = "dsCliente", .field = "TIPO",
     .items = {{"Pessoa Jurídica", "J"}, {"Pessoa Física", "F"}, {"Exterior", "E"}}},
    {.name = "cbFrete", .kind = Kind::DBComboBox, .parent = "gbCobranca", .caption = "Frete", .source = "dsCliente",
     .field = "FRETE", .width = 12, .items = {{"Próprio", "P"}, {"Terceiro", "T"}}},
    {.name = "tsRede", .kind = Kind::TabSheet, .parent = "PageControl1", .caption = "Rede"},
    {.name = "grdFilial", .kind = Kind::DBGrid, .parent = "tsRede", .source = "dsCliente",
     .columns = {{.field = "CODIGO_CLIENTE_FILIAL_DA_REDE", .title = "Código do cliente", .width = 6},
                 {.field = "NOME", .title = "Nome", .width = 30, .editor = ui::ColumnEditor::ButtonEdit,
                  .format = "@"},
                 {.field = "ATIVA", .title = "Ativa", .editor = ui::ColumnEditor::Check}},
     .stretch = true},
    {.name = "B_Grava", .kind = Kind::Button, .caption = "&Grava", .hint = "Grava o registro"},
};

class Builder : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec("CREATE TABLE CLI (ID NUMBER(9), NOME VARCHAR2(40), UF VARCHAR2(2), ATIVA VARCHAR2(1),"
                " TIPO VARCHAR2(1), FRETE VARCHAR2(1), ID_TIPO NUMBER(9), CODIGO_CLIENTE_FILIAL_DA_REDE NUMBER(9))");
        fx.Exec("CREATE TABLE TIPO (ID_TIPO NUMBER(9), CODIGO VARCHAR2(3), DESCRICAO VARCHAR2(30))");
        fx.Insert("CLI", {{"ID", 1}, {"NOME", QString("ANA")}, {"UF", QString("SP")}, {"ATIVA", QString("1")},
                          {"TIPO", QString("F")}, {"FRETE", QString("T")}, {"ID_TIPO", 20}});
        fx.Insert("TIPO", {{"ID_TIPO", 10}, {"CODIGO", QString("ATA")}, {"DESCRICAO", QString("Atacado")}});
        fx.Insert("TIPO", {{"ID_TIPO", 20}, {"CODIGO", QString("VAR")}, {"DESCRICAO", QString("Varejo")}});
        database.Attach(fx.Connection());
        cliente.SQL().SetText("SELECT * FROM CLI");
        cliente.SetCachedUpdates(true);
        cliente.Open();
        tipo.SQL().SetText("SELECT * FROM TIPO ORDER BY DESCRICAO");
        tipo.Open();
        dispatcher.SetFolder(TARVO_SOURCE_DIR "/tests/platform/ui/data");
        form = new ui::Form;
        form->setObjectName("F_Cliente");
        form->SetCaption("Entidade Cliente");
        lang = new ui::Translation(form, "siLang_F_Cliente", &dispatcher);
        lang->Load("F_Cliente.lng");
        ui::FormBuilder b(*form, lang);
        b.Source("dsCliente", &dsCliente).Source("dsTipo", &dsTipo);
        b.Build(kCliente);
        b.On("B_Grava", [this](QObject*) { ++saves; });
    }
    void TearDown() override { form->Free(); }

    template <class T>
    T* Get(const char* name) {
        return form->Find<T>(name);
    }

    testsupport::DbFixture fx{QStringList{}};
    db::Database database;
    db::Query cliente{database, "qryCliente"};
    db::Query tipo{database, "qryTipo"};
    db::DataSource dsCliente{&cliente}, dsTipo{&tipo};
    ui::LangDispatcher dispatcher;
    ui::Form* form = nullptr;
    ui::Translation* lang = nullptr;
    int saves = 0;
};

TEST_F(Builder, ComponentsAreNamedBoundAndPlacedInTheirContainers) {
    auto* nome = Get<ui::DBEdit>("dbeNome");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->DataField(), "NOME");
    EXPECT_EQ(nome->Text(), "ANA");
    EXPECT_EQ(nome->parentWidget(), Get<ui::TabSheet>("tsDados"));
    EXPECT_EQ(nome->Hint(), "Nome do cliente");
    EXPECT_EQ(Get<ui::Label>("dbeNome_Label")->Caption(), "Razão Social");
    EXPECT_EQ(Get<ui::DBEdit>("dbeUF")->GetEditMask(), ">LL;0;_");
    EXPECT_EQ(Get<ui::TabSheet>("tsRede")->GetPageControl(), Get<ui::PageControl>("PageControl1"));
    EXPECT_EQ(Get<ui::DBRadioGroup>("rgPessoa")->parentWidget(), Get<ui::GroupBox>("gbCobranca"));
    EXPECT_EQ(Get<ui::DBRadioGroup>("rgPessoa")->ItemIndex(), 1) << "the item whose value the field holds";
    EXPECT_EQ(Get<ui::DBComboBox>("cbFrete")->Text(), "Terceiro");
    EXPECT_TRUE(Get<ui::DBCheckBox>("dbcAtiva")->Checked()) << "a check box holds \"1\"/\"0\"";
    EXPECT_EQ(Get<ui::DBLookupComboBox>("dblTipo")->Text(), "Varejo");
    auto* grid = Get<ui::DBGrid>("grdFilial");
    ASSERT_EQ(grid->ColumnCount(), 3);
    EXPECT_NE(grid->DataSource(), nullptr) << "the grid shows its table's data source";
    EXPECT_EQ(grid->Column(0).WidthChars(), 6);
    EXPECT_EQ(grid->Column(1).Editor(), ui::ColumnEditor::ButtonEdit);
    EXPECT_EQ(grid->Column(1).DisplayFormat(), "@");
    EXPECT_TRUE(grid->Column(2).CheckBox());
    EXPECT_EQ(grid->Column(0).Title(), "Código do cliente");
    EXPECT_EQ(form->ComponentsOfClass("TDBGrid").size(), 1u) << "the read-only lock finds the grid by class";

    // Widths follow the characters asked for.
    EXPECT_GT(nome->width(), Get<ui::DBEdit>("dbeUF")->width() * 3);
}

TEST_F(Builder, NothingIsCutOnAnyTabAndGridTitlesAreWhole) {
    FormDriver d(*form);
    d.Show();
    auto* pages = Get<ui::PageControl>("PageControl1");
    for (int i = 0; i < pages->PageCount(); ++i) {
        pages->SetActivePageIndex(i);
        FormDriver::ProcessEvents();
        EXPECT_EQ(uitest::Clipped(form), QStringList{}) << "tab " << i;
    }
    pages->SetActivePageIndex(0);
    Get<ui::DBRadioGroup>("rgPessoa")->setFixedHeight(24);
    FormDriver::ProcessEvents();
    EXPECT_FALSE(uitest::Clipped(form).isEmpty()) << "a radio group squeezed to a fixed height is seen";
    auto* grid = Get<ui::DBGrid>("grdFilial");
    const QFontMetrics fm = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid->ColumnCount(); ++c)
        EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(grid->Column(c).Title())) << c;
}

TEST_F(Builder, TabOrderFollowsTheTable) {
    FormDriver d(*form);
    d.Show();
    QStringList order;
    for (QWidget* w : form->TabOrderList()) order << ui::ControlOf(w)->Name();
    EXPECT_EQ(order, (QStringList{"dbeNome", "dbeUF", "dblTipo", "dbcAtiva", "rgPessoa", "cbFrete", "B_Grava"}));
}

TEST_F(Builder, EveryTextFollowsTheLanguageAndComesBack) {
    FormDriver d(*form);
    d.Show();
    auto* rg = Get<ui::DBRadioGroup>("rgPessoa");
    auto* frete = Get<ui::DBComboBox>("cbFrete");
    auto* grid = Get<ui::DBGrid>("grdFilial");
    auto* pages = Get<ui::PageControl>("PageControl1");
    auto texts = [&] {
        return QStringList{form->Caption(),         Get<ui::Label>("dbeNome_Label")->Caption(),
                           Get<ui::DBEdit>("dbeNome")->Hint(), pages->tabText(0),
                           Get<ui::GroupBox>("gbCobranca")->Caption(), rg->Caption(),
                           rg->Items().join('|'),  frete->Items().join('|'),
                           grid->Column(0).Title(), grid->Column(1).Title(),
                           Get<ui::Button>("B_Grava")->Caption()};
    };
    const QStringList portuguese = texts();
    EXPECT_EQ(portuguese, (QStringList{"Entidade Cliente", "Razão Social", "Nome do cliente", "Dados pessoais",
                                        "Cobrança", "Forma jurídica", "Pessoa Jurídica|Pessoa Física|Exterior",
                                        "Próprio|Terceiro", "Código do cliente", "Nome", "&Grava"}));
    ASSERT_TRUE(dispatcher.SetActiveLanguage(ui::LangDispatcher::English));
    EXPECT_EQ(texts(), (QStringList{"Client entity", "Company name", "Client name", "Personal data", "Billing",
                                     "Legal form", "Legal entity|Natural person|Foreign", "Own|Third party",
                                     "Client code", "Name", "&Save"}));
    EXPECT_EQ(rg->Value(), "F") << "a translated item keeps its value";
    EXPECT_EQ(frete->Value(), "T");
    EXPECT_EQ(cliente.FieldByName("FRETE").AsString(), "T");
    dispatcher.SetActiveLanguage(ui::LangDispatcher::Portuguese);
    EXPECT_EQ(texts(), portuguese);
}

TEST_F(Builder, HandlersAreBoundByNameAndBadTablesAreRefused) {
    FormDriver d(*form);
    d.Show();
    d.Click("B_Grava");
    EXPECT_EQ(saves, 1);

    auto* other = new ui::Form;
    ui::FormBuilder b(*other);
    b.Source("ds", &dsCliente);
    const ui::FormTable orphan = {{.name = "dbeX", .kind = Kind::DBEdit, .parent = "gbNenhum"}};
    EXPECT_THROW(b.Build(orphan), std::logic_error);
    const ui::FormTable noSource = {{.name = "dbeY", .kind = Kind::DBEdit, .source = "dsNenhum", .field = "NOME"}};
    EXPECT_THROW(b.Build(noSource), std::logic_error);
    const ui::FormTable twice = {{.name = "lbA", .kind = Kind::Label}, {.name = "LBA", .kind = Kind::Label}};
    EXPECT_THROW(b.Build(twice), std::logic_error);
    const ui::FormTable sheetOnPanel = {{.name = "pn", .kind = Kind::Panel},
                                        {.name = "ts", .kind = Kind::TabSheet, .parent = "pn"}};
    EXPECT_THROW(b.Build(sheetOnPanel), std::logic_error);
    EXPECT_THROW(b.Get<ui::DBEdit>("pn"), std::logic_error);
    other->Free();
}

// A look-up is one entry: its code, search button and description on one line
// under the code's label, F3 in the code searching. A hidden pair keeps its
// cells, so the fields after it stay put; the first label of a row panel in a
// field grid stands in the grid's label column, and rows stacked in a column
// give their first labels one width, so left edges line up.
TEST_F(Builder, LookUpsStayWholeAndFieldsKeepTheirPlace) {
    auto* f = new ui::Form;
    ui::FormBuilder b(*f);
    b.Source("dsCliente", &dsCliente);
    int buscas = 0;
    b.Build({{.name = "pnl", .kind = Kind::Panel, .fieldColumns = 2},
             {.name = "dbeTipo", .kind = Kind::DBEdit, .parent = "pnl", .caption = "Tipo", .source = "dsCliente",
              .field = "ID_TIPO", .width = 6,
              .beside = {ui::SearchButton("b_tipo", "Pesquisa o tipo"),
                         ui::Description("dbeDescricaoTipo", "dsCliente", "NOME", 20)}},
             {.name = "dbeUF", .kind = Kind::DBEdit, .parent = "pnl", .caption = "UF", .source = "dsCliente",
              .field = "UF", .width = 2},
             {.name = "dbeNome", .kind = Kind::DBEdit, .parent = "pnl", .caption = "Nome", .source = "dsCliente",
              .field = "NOME", .width = 30},
             {.name = "pnlFrete", .kind = Kind::Panel, .parent = "pnl", .arrange = ui::Arrange::Row},
             {.name = "dbeFrete", .kind = Kind::DBEdit, .parent = "pnlFrete", .caption = "Frete", .source = "dsCliente",
              .field = "FRETE", .width = 4},
             {.name = "B_Consulta", .kind = Kind::Button, .parent = "pnlFrete", .caption = "Consulta"},
             {.name = "pnlLinhas", .kind = Kind::Panel, .arrange = ui::Arrange::Column},
             {.name = "pnlA", .kind = Kind::Panel, .parent = "pnlLinhas", .arrange = ui::Arrange::Row},
             {.name = "dbeA", .kind = Kind::DBEdit, .parent = "pnlA", .caption = "A", .source = "dsCliente",
              .field = "UF", .width = 4},
             {.name = "pnlB", .kind = Kind::Panel, .parent = "pnlLinhas", .arrange = ui::Arrange::Row},
             {.name = "dbeB", .kind = Kind::DBEdit, .parent = "pnlB", .caption = "Um rótulo longo", .source = "dsCliente",
              .field = "UF", .width = 4}});
    b.On("b_tipo", [&](QObject*) { ++buscas; });
    FormDriver d(*f);
    d.Show();
    const auto em = [f](const char* nome) {
        auto* w = f->findChild<QWidget*>(QString::fromLatin1(nome));
        return QRect(w->mapTo(f, QPoint(0, 0)), w->size());
    };
    const QRect codigo = em("dbeTipo"), botao = em("b_tipo"), descricao = em("dbeDescricaoTipo"),
                legenda = em("dbeTipo_Label");
    for (const QRect& parte : {botao, descricao, legenda})
        EXPECT_TRUE(parte.top() <= codigo.center().y() && parte.bottom() >= codigo.center().y()) << "one line";
    EXPECT_LT(legenda.right(), codigo.left());
    EXPECT_LE(botao.left() - codigo.right(), 12) << "the button right after the code";
    EXPECT_LE(descricao.left() - botao.right(), 12) << "the description right after the button";
    EXPECT_EQ(f->Find<ui::DBEdit>("dbeDescricaoTipo")->Text(), "ANA");
    EXPECT_TRUE(f->Find<ui::DBEdit>("dbeDescricaoTipo")->ReadOnly());

    d.Focus("dbeTipo");
    d.Press(Qt::Key_F3);
    EXPECT_EQ(buscas, 1) << "F3 in the code searches";
    f->Find<ui::SpeedButton>("b_tipo")->SetEnabled(false);
    d.Press(Qt::Key_F3);
    EXPECT_EQ(buscas, 1) << "not while the button is disabled";

    EXPECT_EQ(em("dbeFrete_Label").left(), em("dbeNome_Label").left()) << "a row's label in the label column";
    EXPECT_EQ(em("dbeFrete").left(), em("dbeNome").left()) << "a row's control under the fields above";
    EXPECT_EQ(em("dbeA").left(), em("dbeB").left()) << "rows one under the other start their controls together";
    f->findChild<QWidget*>("pnlFrete")->hide();
    EXPECT_FALSE(f->findChild<QWidget*>("dbeFrete_Label")->isVisible()) << "a row's label goes with its row";
    f->findChild<QWidget*>("pnlFrete")->show();
    EXPECT_TRUE(f->findChild<QWidget*>("dbeFrete_Label")->isVisible());

    const QRect nome = em("dbeNome");
    for (const char* escondido : {"dbeTipo", "dbeTipo_Label", "b_tipo", "dbeDescricaoTipo", "dbeUF", "dbeUF_Label"})
        f->findChild<QWidget*>(QString::fromLatin1(escondido))->hide();
    FormDriver::ProcessEvents();
    EXPECT_EQ(em("dbeNome"), nome) << "the fields after a hidden row stay where they were";
    f->Free();
}

}  // namespace
