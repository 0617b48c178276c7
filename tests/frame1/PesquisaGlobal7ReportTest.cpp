// Ventrel's multiple-selection search on the library's own connection: which
// keys come back (ticked rows, a single row unticked, an empty list), when a
// single row found closes the dialog, the active/inactive filter, the typed
// value kept out of the statement, and the parameters forgotten after every use.
#include <QHeaderView>

#include "VentrelFixture.h"
#include "frame1/C_PesquisaGlobal7Report.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using C_PesquisaGlobal7Report::F_PesquisaGlobal7Report;
using C_PesquisaGlobal7Report::TF_PesquisaGlobal7Report;
using ui::FormDriver;

// The constant 0 named SEL is the tick column, so each row arrives unticked. It is not counted by
// ResultField: 0 gives CODIGO and 1 gives NOME.
const QString kSelect = QStringLiteral("SELECT 0 SEL, CODIGO, NOME, CIDADE FROM TARVO.DEMO_PESQUISA ORDER BY CODIGO");

// Runs the dialog that InicializaBiblioteca created, over seven rows inserted for each test. A
// test fills the parameters with Prepara, queues a script for the modal form, then calls Open. The
// script runs inside Open, so what it collects can be checked only after Open returns.
class Pesquisa7 : public VentrelDatabase {
protected:
    // Bind has to come before the inserts, because they go through the connection that it opens.
    void SetUp() override {
        VentrelDatabase::SetUp();
        Bind();
        struct Linha {
            int codigo;
            const char16_t* nome;
            const char16_t* cidade;  // null: no city
            int ativo;
        };
        // A quote, a percent sign and accents in the names; one inactive row; one
        // row without a city.
        const Linha linhas[] = {
            {1, u"O'BRIEN FERRAGENS", u"Cuiabá", 1},    {2, u"DESCONTO 50% LTDA", u"Sinop", 1},
            {3, u"JOSÉ DA SILVA", u"Cuiabá", 1},        {4, u"josé pereira", u"Sorriso", 0},
            {5, u"MARIA APARECIDA", nullptr, 1},        {6, u"CAIXA D'ÁGUA 50%", u"Sinop", 1},
            {7, u"caixa d'água 50%", u"Sinop", 1},
        };
        for (const Linha& l : linhas) {
            db::Params p;
            p.Add("C", l.codigo);
            p.Add("N", QString::fromUtf16(l.nome));
            // A default db::Value binds a null, which keeps row 5 without a city rather than with
            // an empty one.
            p.Add("CI", l.cidade ? db::Value(QString::fromUtf16(l.cidade)) : db::Value());
            p.Add("A", l.ativo);
            // The native statement quotes schema and table together as one identifier, whereas the
            // searches below write TARVO.DEMO_PESQUISA without quotes. Binding the values lets the
            // apostrophe in O'BRIEN through without escaping.
            Own().ExecuteNative(
                QStringLiteral(R"(INSERT INTO "TARVO.DEMO_PESQUISA" (CODIGO, NOME, CIDADE, ATIVO) VALUES (:C, :N, :CI, :A))"), p);
        }
    }
    TF_PesquisaGlobal7Report& Dialogo() { return *F_PesquisaGlobal7Report; }
    // Needed before each Open, since the dialog clears its parameters after every use.
    // DefaultField and DefaultOperator are not set here, so they keep their reset values, 2 and 3,
    // unless a test changes them.
    void Prepara(bool multipla, const QString& sql = kSelect) {
        Dialogo().parametrosPesquisa.Sql = sql;
        Dialogo().parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        // Open does not reset this one, so a test that chose column 1 would otherwise pass it on
        // to its next search.
        Dialogo().ResultField = 0;
        // The typed value and the case option stay from one use to the next.
        Dialogo().Word_Search->SetText({});
        Dialogo().RadioMaiuscula->SetChecked(true);
    }
    // Walks the dataset from the first row and leaves the cursor at the end. A script that needs a
    // certain current row must call Locate afterwards.
    QStringList Codigos() {
        QStringList c;
        for (Dialogo().cdsMain.First(); !Dialogo().cdsMain.Eof(); Dialogo().cdsMain.Next())
            c << Dialogo().cdsMain.FieldByName("CODIGO").AsString();
        return c;
    }
    // Changes SEL through the dataset, without a click on the grid. ASSERT_TRUE returns from this
    // function only, so after a missing row the script goes on with the failure recorded.
    void Marca(int codigo, int sel, const QString& campo = QStringLiteral("CODIGO")) {
        db::ClientDataSet& cds = Dialogo().cdsMain;
        ASSERT_TRUE(cds.Locate(campo, codigo));
        cds.Edit();
        cds.FieldByName("SEL").SetAsInteger(sel);
        cds.Post();
    }
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Pesquisa7, TickedRowsGiveTheirResultColumnAfterTheMarkingCommands) {
    Prepara(true);
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_FALSE(d.Get<ui::Panel>("pnlMultiplasSelecao").isHidden());
        EXPECT_FALSE(Dialogo().ComboBox1->Items().contains("SEL"));
        // The reset value of DefaultField is 2, and counting CODIGO as 1 makes that NOME.
        EXPECT_EQ(Dialogo().ComboBox1->Text(), "NOME") << "DefaultField from 1, SEL not counted";
        // Leaves the cursor away from both ends, so the check after b_SelecionarTodos can tell a
        // restored position from one left by the walk over the rows.
        Dialogo().cdsMain.Locate("CODIGO", 3);
        d.Click("b_SelecionarTodos");
        EXPECT_EQ(Dialogo().cdsMain.FieldByName("CODIGO").AsInteger(), 3) << "back on the row that was current";
        // Seven rows are ticked at this point. Unticking row 2 and then inverting leaves row 2
        // alone, and the double click adds row 5, which gives the keys 2 and 5.
        Marca(2, 0);
        d.Click("b_InverterSelecao");  // only row 2 is left ticked
        Dialogo().cdsMain.Locate("CODIGO", 5);
        Dialogo().DBGrid1DblClick(&f);  // ticks row 5 and confirms
    });
    // The script queued above runs inside this call, which returns once the double click has
    // confirmed the dialog.
    const auto chaves = Dialogo().Open();
    ASSERT_TRUE(chaves);
    EXPECT_EQ(*chaves, (QStringList{"2", "5"}));
    EXPECT_TRUE(Dialogo().parametrosPesquisa.Sql.isEmpty()) << "reset after OK";
    // The dataset is closed again, so no rows of this search remain for the next one.
    EXPECT_FALSE(Dialogo().cdsMain.Active());
    // The ticks were the dialog's only: nothing was written back.
    db::Query q(U_Global_Library::Global_Library->DBXConnection);
    q.SQL().SetText("SELECT COUNT(*) FROM TARVO.DEMO_PESQUISA");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 7);
}

TEST_F(Pesquisa7, NothingTickedGivesAnEmptyListAndASingleRowComesBackUnticked) {
    Prepara(true);
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [](ui::Form& f) { FormDriver(f).Click("B_OK"); });
    const auto nenhuma = Dialogo().Open();
    // An empty optional means the dialog was cancelled or failed. Confirming with nothing ticked
    // must stay distinct from that, so it returns a list that is empty.
    ASSERT_TRUE(nenhuma) << "an empty list, not nothing";
    EXPECT_TRUE(nenhuma->isEmpty());

    Prepara(true);
    Dialogo().ResultField = 1;  // NOME
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [](ui::Form& f) {
        FormDriver d(f);
        d.Get<ui::ComboBox>("ComboBox1").SetText("NOME");
        // Prepara chose RadioMaiuscula, which ignores case, so the lower-case text finds O'BRIEN
        // FERRAGENS and no other name.
        d.Type("Word_Search", "o'bri");
        d.Press(Qt::Key_Return);  // one row: the dialog closes with it
    });
    const auto uma = Dialogo().Open();
    ASSERT_TRUE(uma);
    EXPECT_EQ(*uma, QStringList{"O'BRIEN FERRAGENS"}) << "its result column only, ticked or not";

    // Without multiple selection: column ResultField of the current row.
    Prepara(false, "SELECT CODIGO, NOME, CIDADE FROM TARVO.DEMO_PESQUISA ORDER BY CODIGO");
    Dialogo().ResultField = 1;
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
        FormDriver d(f);
        d.Get<ui::ComboBox>("ComboBox1").SetText("NOME");
        d.Type("Word_Search", "");
        // Without ticks, B_OK takes the current row, so this Locate decides the result: row 3,
        // column 1, JOSÉ DA SILVA.
        Dialogo().cdsMain.Locate("CODIGO", 3);
        d.Click("B_OK");
    });
    const auto atual = Dialogo().Open();
    ASSERT_TRUE(atual);
    EXPECT_EQ(*atual, QStringList{"JOSÉ DA SILVA"});
}

TEST_F(Pesquisa7, OneRowFoundClosesTheDialogUnlessABoxStartedTheSearch) {
    Prepara(false, "SELECT CODIGO, NOME, ATIVO FROM TARVO.DEMO_PESQUISA ORDER BY CODIGO");
    QStringList antes, depois, inativos;
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
        FormDriver d(f);
        // The statement names ATIVO, and that is enough to show the panel with the two boxes. The
        // column itself is left out of the list of searchable columns.
        EXPECT_FALSE(d.Get<ui::Panel>("pnlAtivo").isHidden());
        EXPECT_FALSE(Dialogo().ComboBox1->Items().contains("ATIVO"));
        // The dialog opens with only the active rows, so row 4 is missing from this first list.
        antes = Codigos();
        // The active box was the only one ticked, so this click leaves neither. The dialog then
        // shows the message queued below and keeps its rows as they were.
        d.Click("chkAtivos");  // neither box now: the message, the rows stay
        depois = Codigos();
        // Row 4 is the only inactive one. A search started by a box must not close the dialog on a
        // single row, or the user could not go on changing the filter.
        d.Click("chkInativos");  // one inactive row: the dialog stays open
        inativos = Codigos();
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        // Rows 3 and 4 both contain this name, but the filter still admits only the inactive one,
        // so the button finds row 4 alone and closes the dialog with it.
        d.Type("Word_Search", "josé");
        d.Click("B_Localiza");  // one row found from the button is taken
    });
    // Queued after the modal form because the message appears while that form's script is already
    // running.
    dialogs.ExpectMessage(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    const auto linha = Dialogo().Open();
    EXPECT_EQ(antes, (QStringList{"1", "2", "3", "5", "6", "7"}));
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(inativos, QStringList{"4"});
    ASSERT_TRUE(linha);
    EXPECT_EQ(*linha, QStringList{"4"});
}

TEST_F(Pesquisa7, AtivoInsideATableNameTurnsTheFilterOnWithColumnAtivo) {
    Own().ExecuteNative(
        QStringLiteral(R"(CREATE TABLE "TARVO.NARRATIVO" AS SELECT CODIGO, NOME, ATIVO FROM "TARVO.DEMO_PESQUISA")"));
    // The statement never names the column: N.* brings it in, and the letters ATIVO occur only
    // inside NARRATIVO. Column 2 of the ordering is CODIGO, since SEL comes first.
    Prepara(true, "SELECT 0 SEL, N.* FROM TARVO.NARRATIVO N ORDER BY 2");
    QStringList mostrados;
    QColor letraInativa, letraAtiva;
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_EQ(Dialogo().parametrosPesquisa.nomeCampoAtivo, "ATIVO");
        EXPECT_FALSE(d.Get<ui::Panel>("pnlAtivo").isHidden());
        mostrados = Codigos();
        // The active box stays ticked, so both are now on and row 4 joins the list.
        d.Click("chkInativos");  // both: every row, the inactive one in red
        ASSERT_TRUE(Dialogo().cdsMain.Locate("CODIGO", 4));
        QColor fundo;
        ui::GridColumn& coluna = *Dialogo().ColunasGrade.at(0);
        // RecNo counts from 1 and the grid's rows from 0, hence the subtraction. Row 0, used in
        // the next call, is CODIGO 1, an active row.
        Dialogo().CustomDrawCell({*Dialogo().DBGrid1, Dialogo().cdsMain.RecNo() - 1, coluna, false}, fundo, letraInativa);
        Dialogo().CustomDrawCell({*Dialogo().DBGrid1, 0, coluna, false}, fundo, letraAtiva);
        QColor foco;
        Dialogo().CustomDrawCell({*Dialogo().DBGrid1, 0, coluna, true}, fundo, foco);
        // The number keeps red in its low byte, then green, then blue. 6956042 splits into 10, 36
        // and 106, the background of the focused cell.
        EXPECT_EQ(fundo, QColor(6956042 & 0xFF, (6956042 >> 8) & 0xFF, 6956042 >> 16));
        EXPECT_EQ(foco, QColor(Qt::white));
        d.Click("B_Cancela");
    });
    EXPECT_FALSE(Dialogo().Open());
    EXPECT_EQ(mostrados, (QStringList{"1", "2", "3", "5", "6", "7"}));
    EXPECT_EQ(letraInativa, QColor(Qt::red));
    EXPECT_EQ(letraAtiva, QColor(Qt::black));
}

TEST_F(Pesquisa7, AnEmptyValueContainingMatchesEveryRowWithTheColumnFilled) {
    Prepara(true);
    // Counted from 1 without SEL: CODIGO, NOME, CIDADE.
    Dialogo().parametrosPesquisa.DefaultField = 3;  // CIDADE
    QStringList linhas;
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
        EXPECT_EQ(Dialogo().ComboBox1->Text(), "CIDADE");
        EXPECT_EQ(Dialogo().ComboBox2->Text(), "Contendo");
        linhas = Codigos();
        FormDriver(f).Click("B_Cancela");
    });
    EXPECT_FALSE(Dialogo().Open());
    // Row 5 has a null city, and a comparison with null is not true in SQL, so it drops out even
    // though nothing was typed.
    EXPECT_EQ(linhas, (QStringList{"1", "2", "3", "4", "6", "7"}));
}

TEST_F(Pesquisa7, AQuoteAPercentSignAndAccentsAreSearchedAsTypedInEachCaseOption) {
    struct Caso {
        const char* opcao;
        const char* operador;
        QString valor;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"RadioMaiuscula", "Contendo", "d'água 50%", {"6", "7"}},
        {"RadioMinuscula", "Contendo", "D'ÁGUA 50%", {"6", "7"}},
        {"RadioIdentico", "Contendo", "d'água 50%", {"7"}},
        {"RadioIdentico", "Finalizado", "D'ÁGUA 50% ", {"6"}},
        {"RadioMaiuscula", "Iniciado", "josé", {"3", "4"}},
        {"RadioMinuscula", "=", "o'brien ferragens", {"1"}},
    };
    // The two options that ignore case find rows 6 and 7 for the same text, while RadioIdentico
    // finds just the row written that way. The value for Finalizado ends in a blank that no name
    // has, so it matches row 6 only once trimmed.
    for (const Caso& c : casos) {
        Prepara(true);
        QStringList achados;
        dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
            FormDriver d(f);
            d.Click(c.opcao);
            d.Get<ui::ComboBox>("ComboBox1").SetText("NOME");
            d.Get<ui::ComboBox>("ComboBox2").SetText(c.operador);
            // Compared without regard to case, because a case option may change the letters, and
            // trimmed so that a stray blank cannot hide a match.
            EXPECT_EQ(Dialogo().Predicado(c.operador, c.valor).linha.count(c.valor.trimmed(), Qt::CaseInsensitive), 0)
                << "the value stays out of the statement";
            d.Type("Word_Search", c.valor);
            d.Click("B_Localiza");
            // A search that finds one row closes the dialog by itself, and its key then comes from
            // Open. With several rows the dialog is still open, so the codes are read here before
            // cancelling. The third case ends the first way with 7, the first case the second way
            // with 6 and 7.
            if (f.ModalResult() == ui::mrNone) {
                achados = Codigos();
                d.Click("B_Cancela");
            }
        });
        const auto chaves = Dialogo().Open();
        if (chaves) achados = *chaves;
        EXPECT_EQ(achados, c.codigos) << c.opcao << " " << c.operador << " " << c.valor.toStdString();
    }
}

TEST_F(Pesquisa7, TheParametersAreForgottenAfterOkCancelAndAFailure) {
    struct Caso {
        const char* nome;
        QString sql;
        bool abre;  // the dialog shows
        const char* botao;
    };
    const QString comAtivo = QStringLiteral("SELECT 0 SEL, CODIGO, NOME, ATIVO FROM TARVO.DEMO_PESQUISA");
    const Caso casos[] = {
        {"ok", comAtivo, true, "B_OK"},
        {"cancel", comAtivo, true, "B_Cancela"},
        {"rejected statement", "SELECT 0 SEL, NADA FROM TARVO.NAO_EXISTE", false, nullptr},
        {"more columns than the grid",
         "SELECT 0 SEL, CODIGO C1, CODIGO C2, CODIGO C3, CODIGO C4, CODIGO C5, CODIGO C6, CODIGO C7, CODIGO C8, "
         "CODIGO C9, CODIGO C10, CODIGO C11 FROM TARVO.DEMO_PESQUISA",
         false, nullptr},
    };
    // The last two cases fail before the form is shown, so no modal step is queued for them. Open
    // then returns nothing, as it does after a cancel, and must still clear the parameters.
    for (const Caso& c : casos) {
        Prepara(true, c.sql);
        // A reference to the dialog's own parameters, so the checks after Open read what the reset
        // left there.
        auto& p = Dialogo().parametrosPesquisa;
        // These differ from the reset values of 2 and 3, otherwise a reset that never happened
        // would go unnoticed.
        p.DefaultField = 1;
        p.DefaultOperator = 1;
        p.nomeCampoAtivo = "ATIVO";
        if (c.abre) dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) { FormDriver(f).Click(c.botao); });
        const auto chaves = Dialogo().Open();
        EXPECT_EQ(bool(chaves), std::string(c.nome) == "ok") << c.nome;
        EXPECT_TRUE(p.Sql.isEmpty()) << c.nome;
        EXPECT_FALSE(p.utilizaMultiplasSelecao) << c.nome;
        EXPECT_TRUE(p.nomeCampoAtivo.isEmpty()) << c.nome;
        EXPECT_EQ(p.DefaultField, 2) << c.nome;
        EXPECT_EQ(p.DefaultOperator, 3) << c.nome;
        EXPECT_EQ(p.ResultField, 1) << c.nome;
        EXPECT_EQ(Dialogo().ResultField, 0) << c.nome << ": the dialog's own result column is the caller's";
    }
}

TEST_F(Pesquisa7, ColumnsAreShownByTheirCountAndFittedWhenThereAreMoreThanThreeNames) {
    struct Caso {
        bool multipla;
        QString sql;
        int dados;  // data columns shown
        QHeaderView::ResizeMode modo;
    };
    // The names counted are the column list's before SEL leaves it.
    const Caso casos[] = {
        {true, kSelect, 3, QHeaderView::ResizeToContents},
        {true, "SELECT 0 SEL, CODIGO, NOME FROM TARVO.DEMO_PESQUISA", 2, QHeaderView::Stretch},
        {false, "SELECT CODIGO, NOME, CIDADE FROM TARVO.DEMO_PESQUISA", 3, QHeaderView::Stretch},
        {false, "SELECT CODIGO, NOME, CIDADE, VALOR FROM TARVO.DEMO_PESQUISA", 4, QHeaderView::ResizeToContents},
    };
    // The first and third cases both show three data columns. The first counts four names with SEL
    // and so fits the widths to the contents; the third counts three and stretches them.
    for (const Caso& c : casos) {
        Prepara(c.multipla, c.sql);
        dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
            TF_PesquisaGlobal7Report& d = Dialogo();
            EXPECT_EQ(d.grdColunSelecionado != nullptr, c.multipla) << c.sql.toStdString();
            if (d.grdColunSelecionado) {
                EXPECT_TRUE(d.grdColunSelecionado->Title().trimmed().isEmpty());
            }
            // ColunasGrade holds the data columns without the tick column, so the grid has one
            // more in multiple selection: 3 and 4 for the first case.
            EXPECT_EQ(int(d.ColunasGrade.size()), c.dados) << c.sql.toStdString();
            EXPECT_EQ(d.DBGrid1->ColumnCount(), c.dados + (c.multipla ? 1 : 0)) << "no empty columns shown";
            EXPECT_EQ(d.DBGrid1->horizontalHeader()->sectionResizeMode(0), c.modo) << c.sql.toStdString();
            FormDriver(f).Click("B_Cancela");
        });
        EXPECT_FALSE(Dialogo().Open());
    }
}

// A caller over the demo entities of a database made as tarvo-host makes it,
// through the library's own connection: two rows ticked, their keys back.
TEST_F(Pesquisa7, ACallerTicksTwoDemoEntitiesAndGetsTheirKeys) {
    db::Query entidades(U_Global_Library::Global_Library->DBXConnection);
    entidades.SQL().SetText("SELECT CODIGO_ENTIDADE FROM TARVO_VEN.ENTIDADE ORDER BY CODIGO_ENTIDADE");
    entidades.Open();
    QStringList todas;
    for (; !entidades.Eof(); entidades.Next()) todas << entidades.Fields(0).AsString();
    // With a single entity the first and the last key would be the same row, and the test could
    // not show two ticks.
    ASSERT_GE(todas.size(), 2);

    Prepara(true, "SELECT 0 SEL, CODIGO_ENTIDADE, NOME, UF FROM TARVO_VEN.ENTIDADE ORDER BY CODIGO_ENTIDADE");
    dialogs.ExpectModal("F_PesquisaGlobal7Report", [&](ui::Form& f) {
        // The key column has another name in this table, so Marca is told which one to locate.
        Marca(todas.first().toInt(), 1, "CODIGO_ENTIDADE");
        Marca(todas.last().toInt(), 1, "CODIGO_ENTIDADE");
        f.resize(f.size());
        // Saved from inside the script, while the form is open with both rows ticked.
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/dialogo-pesquisa7report.png")));
        FormDriver(f).Click("B_OK");
    });
    const auto chaves = Dialogo().Open();
    ASSERT_TRUE(chaves);
    // Both statements order by CODIGO_ENTIDADE, so the keys come back with the first entity before
    // the last.
    EXPECT_EQ(*chaves, (QStringList{todas.first(), todas.last()}));
}

}  // namespace
