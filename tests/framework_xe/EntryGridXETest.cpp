// The newer list and single screens: the list's commands follow the rights the
// screen sets and whether it has rows, the menu's search and clear-filter run the
// screen's filter panel (and are hidden without one), the listing prints what the
// grid shows, and the company query lists the user's companies only.
#include "OrdensFixture.h"
#include "framework_xe/C_EntryGridXE.h"
#include "framework_xe/C_Single_FormXE.h"
#include "framework_xe/U_PainelFiltro.h"
#include "platform/ui/FormDriver.h"
#include "tests/support/PreviewGravado.h"

namespace {

using C_EntryGridXE::TCF_EntryGridXE;

// A purchase-order list: the grid shows year, number and observation, the total
// is a hidden column.
struct TF_ListaOrdensXE : TCF_EntryGridXE {
    // The condition is pasted unchanged between FROM and ORDER BY, so it has to be a whole WHERE
    // clause or empty. With "WHERE 1 = 0" the list opens without rows, and with nothing it holds
    // all the orders of the fixture.
    explicit TF_ListaOrdensXE(const QString& condicao = {}) : TCF_EntryGridXE(nullptr, "TF_ListaOrdensXE") {
        setObjectName(QStringLiteral("F_ListaOrdensXE"));
        SetCaption(QStringLiteral("Ordens de Compra"));
        MainTable->SQL().Assign({QStringLiteral("SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, OBSERVACAO, VALOR_TOTAL"),
                                 QStringLiteral("FROM TARVO_MAT.ORDEM_COMPRA ") + condicao,
                                 QStringLiteral("ORDER BY NUMERO_ORDEM_COMPRA")});
        // The grid description below names its source "dsMainTable", so the name is registered
        // before the screen is built from it.
        Tela.Construtor().Source(QStringLiteral("dsMainTable"), dsMainTable.get());
        Tela.Monta({{.name = "G_Ordens", .kind = ui::Kind::DBGrid, .source = "dsMainTable",
                     .columns = {{.field = "ANO_ORDEM_COMPRA", .title = "Ano"},
                                 {.field = "NUMERO_ORDEM_COMPRA", .title = "Número"},
                                 {.field = "OBSERVACAO", .title = "Observação", .width = 30},
                                 {.field = "VALOR_TOTAL", .title = "Total", .visible = false}},
                     .stretch = true, .lines = 5}});
        // The listing prints the grid this points to. The listing test sets it back to null to
        // show that nothing is then previewed.
        PrintGrid.Grid = Find<ui::DBGrid>(QStringLiteral("G_Ordens"));
        // Runs last, when the grid and the print link are already in place.
        Created();
    }
};

using EntryGridXE = OrdensXE;

TEST_F(EntryGridXE, CommandsFollowTheRightsTheScreenSetsAndWhetherThereAreRows) {
    // One state of the list and the commands expected in it. The two "not" flags bar an action, so
    // false means the user has the right.
    struct Caso {
        const char* nome;
        QString condicao;
        bool notInsert, notDelete, excluiOculto;
        QStringList ligados;  // of Novo, Altera, Exclui, Imprime: their buttons and items alike
    };
    // Without rows Altera, Exclui and Imprime go off, while Novo depends on the insert right
    // alone. In the last case Exclui is hidden before the table opens, and it stays enabled
    // although there is nothing to delete.
    const Caso casos[] = {
        {"rows, every right", "", false, false, false, {"Novo", "Altera", "Exclui", "Imprime"}},
        {"rows, no insert nor delete", "", true, true, false, {"Altera", "Imprime"}},
        {"no rows", "WHERE 1 = 0", false, false, false, {"Novo"}},
        {"no rows, a hidden delete keeps its state", "WHERE 1 = 0", false, false, true, {"Novo", "Exclui"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* f = new TF_ListaOrdensXE(c.condicao);
        // The rights and the button's visibility are set before Open. Nothing else is called
        // between Open and the checks, so the states have to come from opening the table.
        f->notInsert = c.notInsert;
        f->notDelete = c.notDelete;
        f->btnExclui->SetVisible(!c.excluiOculto);
        f->MainTable->Open();
        const std::pair<ui::SpeedButton*, ui::MenuItem*> comandos[] = {
            {f->btnNovo, f->Novo1}, {f->btnAltera, f->Altera1}, {f->btnExclui, f->Exclui1}, {f->btnImprime, f->Imprime1}};
        for (const auto& [botao, item] : comandos) {
            // The items are named after their command plus one digit, so chopping the last
            // character of "Novo1" gives the "Novo" looked up in the list. The button is held to
            // the same answer as its item.
            const bool ligado = c.ligados.contains(item->Name().chopped(1));
            EXPECT_EQ(botao->Enabled(), ligado) << botao->Name().toStdString();
            EXPECT_EQ(item->Enabled(), ligado) << item->Name().toStdString();
        }
        f->Free();
    }
    // Deleting the last row takes the row commands away.
    auto* f = new TF_ListaOrdensXE(QStringLiteral("WHERE NUMERO_ORDEM_COMPRA = 1"));
    // The fixture numbers its orders 1 to 3, so the condition leaves exactly one row and a single
    // Delete empties the set. The commands are checked without applying any update: the change in
    // the open data set has to be enough.
    f->MainTable->Open();
    EXPECT_TRUE(f->btnAltera->Enabled());
    f->MainTable->Delete();
    EXPECT_FALSE(f->btnAltera->Enabled());
    EXPECT_FALSE(f->Imprime1->Enabled());
    f->Free();
}

// A screen of either kind, with or without a filter panel whose handlers count.
template <class Base>
struct ComPainel : Base {
    // The handlers keep a reference to the caller's list, so that list must outlive the form. The
    // members are reached through this-> because the base depends on the template parameter and an
    // unqualified name would not be looked up in it.
    ComPainel(bool painel, QStringList& cliques) : Base(nullptr, "TF_ComPainel") {
        this->setObjectName(QStringLiteral("F_ComPainel"));
        if (painel) {
            auto* p = new U_PainelFiltro::TPainelFiltro(this, QStringLiteral("pnlFiltro"));
            // This handler is attached before Created and the clearing one after it, so the test
            // covers both moments at which a screen may set its handlers.
            p->btnPesquisar->OnClick = [&cliques](QObject*) { cliques << "pesquisar"; };
        }
        // The panel, if there is one, already exists at this point. Without one, PrimeiroPainel
        // returns null below and no clearing handler is set.
        this->Created();
        // A handler set after creation is the one the menu runs.
        if (auto* p = U_PainelFiltro::PrimeiroPainel(*this))
            p->btnLimparFiltro->OnClick = [&cliques](QObject*) { cliques << "limpar"; };
    }
};

// Form needs a constructor taking the panel switch and the click list, as ComPainel has. One check
// thus serves both kinds of screen.
template <class Form>
void ConfereMenuDoFiltro(bool painel) {
    // Declared before the form, and the form is freed before the function returns, so the
    // handlers' reference stays valid.
    QStringList cliques;
    auto* f = new Form(painel, cliques);
    ui::FormDriver d(*f);
    d.Show();
    // Both menu items are expected to be visible exactly when the screen has a panel.
    EXPECT_EQ(f->Localizar->isVisible(), painel);
    EXPECT_EQ(f->LimparFiltro->isVisible(), painel);
    // F9 stands for the search and F10 for clearing, and the list records them in that order.
    // Without a panel the same keys must do nothing, so the list stays empty.
    d.Press(Qt::Key_F9);
    d.Press(Qt::Key_F10);
    EXPECT_EQ(cliques, painel ? QStringList({"pesquisar", "limpar"}) : QStringList());
    f->Free();
}

TEST_F(EntryGridXE, SearchAndClearFilterRunTheFilterPanelsCommandsOrAreHiddenWithoutOne) {
    for (bool painel : {true, false}) {
        SCOPED_TRACE(painel ? "with a panel" : "without one");
        // Each pass checks the single screen and then the list, which makes four combinations with
        // the outer loop.
        ConfereMenuDoFiltro<ComPainel<C_Single_FormXE::TCF_Single_FormXE>>(painel);
        ConfereMenuDoFiltro<ComPainel<TCF_EntryGridXE>>(painel);
    }
}

TEST_F(EntryGridXE, TheListingPrintsTheGridsVisibleColumnsAndRowsUnderTheScreensTitle) {
    // Collects what would be previewed: textos gets one entry for each preview, holding the pieces
    // of text on it.
    PreviewGravado tela;
    report::ScopedDevices usando(tela);
    auto* f = new TF_ListaOrdensXE;
    f->MainTable->Open();
    ui::FormDriver(*f).Show();
    // Ctrl+P is the one listing that should reach the device. The click further down is made after
    // the grid link is cleared, so the count must still be 1 at the end.
    ui::FormDriver(*f).Press(Qt::Key_P, Qt::ControlModifier);
    f->PrintGrid.Grid = nullptr;
    f->btnImprime->Click();  // without a report link nothing is previewed
    f->Free();
    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(tela.textos.size(), 1);
    const QString pagina = tela.textos[0].join(u'|');
    for (const char* texto : {"Ordens de Compra", "Ano", "Número", "Observação", "ordem 1", "ordem 3"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(texto))) << texto;
    // "Total" is the title of VALOR_TOTAL, the column the grid declares as not visible.
    EXPECT_FALSE(pagina.contains("Total")) << "a hidden column stays out";
}

TEST_F(EntryGridXE, CompanyQueryListsOnlyTheUsersCompaniesWithTheCodeBeforeTheName) {
    // Takes company 5 away from every user before the query is opened, so the search for it below
    // must fail while company 4 is still found.
    host->Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.USUARIO_EMPRESA" WHERE CODIGO_EMPRESA = 5)"));
    auto* f = new TF_ListaOrdensXE;
    f->qryEmpresa->Open();
    EXPECT_FALSE(f->qryEmpresa->Locate("CODIGO_EMPRESA", 5));
    // Locate also moves to the row it finds, and the fields below are read from there. It is an
    // ASSERT because a failed search would leave them on some other row.
    ASSERT_TRUE(f->qryEmpresa->Locate("CODIGO_EMPRESA", 4));
    // RAZAO_SOCIAL carries the code in two digits before the name, so 4 becomes "(04)".
    // DESC_EMPRESA_FATURAMENTO holds the same name without the code.
    EXPECT_EQ(f->qryEmpresa->FieldByName("RAZAO_SOCIAL").AsString(),
              QString::fromUtf8("(04) Frigorífico Demonstração Ltda - Monsaro"));
    EXPECT_EQ(f->qryEmpresa->FieldByName("DESC_EMPRESA_FATURAMENTO").AsString(),
              QString::fromUtf8("Frigorífico Demonstração Ltda - Monsaro"));
    EXPECT_EQ(f->qryEmpresa->FieldByName("UF").AsString(), "MT");
    f->Free();
}

}  // namespace
