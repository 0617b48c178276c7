// The newer record screen over a purchase order on DBXConnection: a change saved
// through it is on the database for the older connection too, a failing save
// rolls back and keeps the row in edit with its change pending, the delete answer
// can be given, the questions are fixed Portuguese texts, no commit hook runs,
// the read-only lock of a user without update right lasts until the next
// NovoRegistro, and Enter keeps to a grid's columns.
#include "OrdensFixture.h"
#include "framework/U_DataModule_Library.h"
#include "framework_xe/C_DetailGridXE.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"

namespace {

// The order screen under test. The data source is registered under the name dsOrdem before Monta
// runs, because the entries refer to it by that name. E_Obs and M_Obs are bound to the same field,
// one as a single line and one as a memo.
struct TF_OrdemXE : C_DetailGridXE::TCF_DetailGridXE {
    explicit TF_OrdemXE(db::DataSource& fonte) : TCF_DetailGridXE(nullptr, "TF_OrdemXE") {
        setObjectName(QStringLiteral("F_OrdemXE"));
        SetCaption(QStringLiteral("Ordem de Compra"));
        Tela.Construtor().Source(QStringLiteral("dsOrdem"), &fonte);
        Tela.Monta({
            {.name = "E_Numero", .kind = ui::Kind::DBEdit, .caption = "Número", .source = "dsOrdem",
             .field = "NUMERO_ORDEM_COMPRA", .width = 8},
            {.name = "E_Obs", .kind = ui::Kind::DBEdit, .caption = "Observação", .source = "dsOrdem",
             .field = "OBSERVACAO", .width = 40},
            {.name = "M_Obs", .kind = ui::Kind::DBMemo, .caption = "Texto", .source = "dsOrdem", .field = "OBSERVACAO",
             .lines = 3},
            {.name = "G_Ordens", .kind = ui::Kind::DBGrid, .source = "dsOrdem",
             .columns = {{.field = "ANO_ORDEM_COMPRA"}, {.field = "NUMERO_ORDEM_COMPRA"}, {.field = "OBSERVACAO"}},
             .lines = 4},
        });
        G_Ordens = Find<ui::DBGrid>(QStringLiteral("G_Ordens"));
        // The starting field is E_Obs although E_Numero comes first on the screen, so the focus
        // check after opening can tell a chosen field from the first one.
        SetActiveControl(Find<ui::DBEdit>(QStringLiteral("E_Obs")));
        Created();
    }
    ui::DBGrid* G_Ordens;
};

class DetailGridXE : public OrdensXE {
protected:
    // The base goes first because it provides the data source that the form is built on.
    void SetUp() override {
        OrdensXE::SetUp();
        form = new TF_OrdemXE(fonte);
    }
    void TearDown() override {
        // The form is bound to the base fixture's data source, so it is freed before the base
        // takes that down.
        form->Free();
        OrdensXE::TearDown();
    }
    // Registers what to do once the form opens, so it must be called before AlteraRegistro or
    // NovoRegistro, which show the form and return after it closes. The script is copied into the
    // handler because the parameter is gone by the time it runs.
    void Tela(std::function<void(ui::FormDriver&)> script) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemXE"), [script](ui::Form& f) {
            ui::FormDriver d(f);
            script(d);
        });
    }
    static void Digita(ui::FormDriver& d, const QString& nome, const QString& texto) {
        d.Focus(nome);
        // Selecting the old text makes the typed text replace it. A control that is not a line
        // edit gives a null cast and is typed into as it stands.
        if (auto* e = qobject_cast<QLineEdit*>(d.Widget(nome))) e->selectAll();
        d.TypeText(texto);
    }
    TF_OrdemXE* form = nullptr;
};

TEST_F(DetailGridXE, AChangeSavedOnTheNewerConnectionIsReadBackOnDataBaseAndCallsNoCommitHook) {
    int ganchos = 0;
    form->OnCommit = [&](int) { ++ganchos; };
    // AlteraRegistro works on the current row, so the cursor is placed on order 2 first. Order 1
    // then serves as the row that must not change.
    ordens->Locate("NUMERO_ORDEM_COMPRA", 2);
    Tela([&](ui::FormDriver& d) {
        EXPECT_EQ(d.FocusedName(), "E_Obs") << "FirstTabField";
        EXPECT_EQ(ordens->State(), db::DataSetState::Edit);
        Digita(d, "E_Obs", "entregar na portaria 2");
        d.Click("B_Grava");
    });
    form->AlteraRegistro(*ordens);
    EXPECT_EQ(ObservacaoNoBanco(2), "entregar na portaria 2");
    EXPECT_EQ(ObservacaoNoBanco(1), "ordem 1") << "the key finds one row";
    EXPECT_EQ(ganchos, 0);
    // A successful save must leave nothing behind: no open transaction and no cached change
    // waiting.
    EXPECT_FALSE(EmTransacao());
    EXPECT_FALSE(ordens->UpdatesPending());
}

TEST_F(DetailGridXE, AFailingSaveRollsBackAndLeavesTheRowInEditWithTheCachePending) {
    QString erro;
    // The handler writes to a local variable by reference, so it has to be removed before the test
    // returns.
    ui::Application::Default().OnException = [&](const std::exception& e) { erro = QString::fromUtf8(e.what()); };
    Tela([&](ui::FormDriver& d) {
        ordens->FieldByName("ANO_ORDEM_COMPRA").SetValue(2026);
        Digita(d, "E_Numero", "3");  // the key of an order that exists
        Digita(d, "E_Obs", "repetida");
        {
            // The extra braces end this scope right after the click, so the checks that follow run
            // outside it.
            ui::EventLoopScope usuario;
            d.Click("B_Grava");
        }
        EXPECT_TRUE(d.GetForm().isVisible());
        // ORA-00001 is Oracle's error for a broken unique constraint, which shows that the save
        // failed on the duplicate key and not for some other reason.
        EXPECT_TRUE(erro.contains("ORA-00001")) << erro.toStdString();
        EXPECT_EQ(ordens->State(), db::DataSetState::Edit);
        EXPECT_TRUE(ordens->UpdatesPending());
        EXPECT_FALSE(EmTransacao());
        // The number is the one field typed again. The text "repetida" found under order 4 at the
        // end proves that the failed save kept the rest of the row.
        Digita(d, "E_Numero", "4");
        // The old message is cleared first, so an empty text after the second click means that
        // this save raised nothing.
        erro.clear();
        d.Click("B_Grava");
        EXPECT_EQ(erro, "");
    });
    form->NovoRegistro(*ordens);
    ui::Application::Default().OnException = nullptr;
    EXPECT_EQ(ObservacaoNoBanco(4), "repetida");
    // Order 3 keeps its text, so the failed insert did not overwrite the row whose key it
    // repeated.
    EXPECT_EQ(ObservacaoNoBanco(3), "ordem 3");
}

TEST_F(DetailGridXE, ExcluiRegistroAsksTheFixedQuestionOrTakesTheGivenAnswer) {
    struct Caso {
        bool pergunta;
        int retorno;
        int resposta;  // to the question, when asked
        int linhas;
    };
    // The cases build on each other and must keep their order: from 3 rows, the given answer 7
    // leaves 3 and 6 leaves 2, then the question answered No leaves 2 and Yes leaves 1.
    const Caso casos[] = {{false, 7, 0, 3}, {false, 6, 0, 2}, {true, 0, ui::mrNo, 2}, {true, 0, ui::mrYes, 1}};
    for (const Caso& c : casos) {
        // A delete may have moved the cursor, so each case returns to the first remaining row.
        ordens->First();
        // The expectation is set in the asking cases alone, so the other two run with no dialog
        // announced.
        if (c.pergunta) dialogs.ExpectMessage("Deseja excluir registro?").Answer(c.resposta);
        form->ExcluiRegistro(*ordens, c.pergunta, c.retorno);
        EXPECT_EQ(Linhas(), c.linhas);
        EXPECT_FALSE(ordens->UpdatesPending());
        EXPECT_FALSE(EmTransacao());
    }
    // The question stays Portuguese whatever the library's language.
    U_DataModule_Library::TDataModule_Library modulo;
    U_DataModule_Library::DataModule_Library = &modulo;
    modulo.siLangDispatcher_Main.SetActiveLanguage(ui::LangDispatcher::English);
    // A new form is built after the language is switched, so its texts would be English if it took
    // them from the library's language.
    auto* emIngles = new TF_OrdemXE(fonte);
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrNo);
    emIngles->ExcluiRegistro(*ordens, true, 0);
    emIngles->Free();
    // The module is local to the test, so the global pointer is cleared before it is destroyed.
    U_DataModule_Library::DataModule_Library = nullptr;
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(DetailGridXE, ClosingAsksOnlyWhenTheRowChanged) {
    struct Caso {
        const char* nome;
        QString digitado;  // "" : nothing typed
        int resposta;
        QString final;
    };
    // A resposta of 0 means that no question is expected. The saving case comes last because the
    // two before it rely on the stored text still being "ordem 1".
    const Caso casos[] = {{"unchanged", "", 0, "ordem 1"},
                          {"changed, No", "descartada", ui::mrNo, "ordem 1"},
                          {"changed, Yes", "gravada", ui::mrYes, "gravada"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ordens->Locate("NUMERO_ORDEM_COMPRA", 1);
        Tela([&](ui::FormDriver& d) {
            if (!c.digitado.isEmpty()) Digita(d, "E_Obs", c.digitado);
            d.Press(Qt::Key_F4, Qt::ControlModifier);  // Sair1
        });
        // The question appears while the form is closing, so it is announced after the form's own
        // script.
        if (c.resposta) dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(c.resposta);
        form->AlteraRegistro(*ordens);
        EXPECT_EQ(ObservacaoNoBanco(1), c.final);
        // Whatever the answer, the row must not be left in edit, or the next case would start from
        // a half-finished change.
        EXPECT_EQ(ordens->State(), db::DataSetState::Browse);
    }
}

TEST_F(DetailGridXE, WithoutUpdateRightTheFormIsLockedUntilTheNextNovoRegistro) {
    // The middle argument takes the update right away, and the later call with three zeros gives
    // it back.
    Restringe(0, 1, 0);
    ordens->Locate("NUMERO_ORDEM_COMPRA", 1);
    Tela([&](ui::FormDriver& d) {
        for (auto* b : {form->B_Novo, form->B_Grava}) EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        for (auto* m : {form->Novo1, form->Grava1, form->Modifica1}) EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
        EXPECT_TRUE(form->B_Sair->Enabled());
        EXPECT_TRUE(form->Sair1->Enabled());
        // The grid is locked by being read-only, so it stays enabled for looking through the rows.
        EXPECT_TRUE(form->G_Ordens->ReadOnly());
        // The text is typed into the locked field on purpose: neither the database nor a closing
        // question may show any sign of it.
        Digita(d, "E_Obs", "trancada");
        d.Click("B_Sair");  // nothing is asked of such a user
    });
    form->AlteraRegistro(*ordens);
    EXPECT_EQ(ObservacaoNoBanco(1), "ordem 1");

    Restringe(0, 0, 0);
    Tela([&](ui::FormDriver& d) {
        EXPECT_TRUE(form->B_Grava->Enabled());
        EXPECT_TRUE(form->Novo1->Enabled());
        EXPECT_FALSE(form->G_Ordens->ReadOnly());
        d.Click("B_Sair");
    });
    form->NovoRegistro(*ordens);
    // The count must be back at zero once the form has been unlocked.
    EXPECT_EQ(form->SavedObjectsCount, 0);
    // The new record was left without typing anything, so the three original orders are all there
    // is.
    EXPECT_EQ(Linhas(), 3);
}

TEST_F(DetailGridXE, EnterStepsAGridsColumnsWrappingAndStaysInAMemo) {
    Tela([&](ui::FormDriver& d) {
        d.Focus("E_Numero");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(d.FocusedName(), "E_Obs");
        d.Focus("M_Obs");
        // In a memo Enter belongs to the text, so the focus must not move on as it does from
        // E_Numero.
        d.Press(Qt::Key_Return);
        EXPECT_EQ(d.FocusedName(), "M_Obs");
        d.Focus("G_Ordens");
        // The grid has three columns, numbered 0 to 2. Starting at 1, the first Enter goes to 2
        // and the second wraps to 0, with the focus staying in the grid.
        form->G_Ordens->SetSelectedIndex(1);
        d.Press(Qt::Key_Return);
        EXPECT_EQ(form->G_Ordens->SelectedIndex(), 2);
        d.Press(Qt::Key_Return);
        EXPECT_EQ(form->G_Ordens->SelectedIndex(), 0) << "from the last column back to the first";
        EXPECT_EQ(d.FocusedName(), "G_Ordens");
        d.Click("B_Sair");
    });
    // The keys pressed by the script leave the new record changed, so closing asks, and No
    // discards it.
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    form->NovoRegistro(*ordens);
}

}  // namespace
