#include <QScrollBar>
#include <gtest/gtest.h>

#include "RelatorioLinhas.h"
#include "framework/U_Preview.h"
#include "platform/report/Devices.h"
#include "platform/ui/FormDriver.h"

namespace {

using U_Preview::TF_Preview;

// Runs the preview of a report and the script while it is open.
void NaPrevia(report::Report& rel, const std::function<void(TF_Preview&, ui::FormDriver&)>& script) {
    ui::ScriptedDialogs dialogs(FalhaNoDialogo());
    dialogs.ExpectModal("F_Preview", [&](ui::Form& f) {
        auto& previa = static_cast<TF_Preview&>(f);
        ui::FormDriver d(f);
        script(previa, d);
        previa.B_Sair->Click();
    });
    auto* previa = new TF_Preview;
    previa->Execute(rel);
    previa->Free();
}

// The window opens with the focus in the page number box, which draws the report
// then: the window is up before the report's queries run.
TEST(Preview, DrawsTheReportOnlyWhenThePageBoxFirstTakesTheFocus) {
    RelatorioLinhas r(15);
    auto* previa = new TF_Preview;
    bool visivel = false, executadoAntes = true;
    r.rel.BeforePrint = [&] {
        ++r.preparacoes;
        visivel = previa->isVisible();
        executadoAntes = previa->Executed;
    };
    ui::ScriptedDialogs dialogs(FalhaNoDialogo());
    dialogs.ExpectModal("F_Preview", [&](ui::Form& f) {
        ui::FormDriver d(f);
        EXPECT_EQ(d.FocusedName(), "NumEdit1");
        EXPECT_EQ(r.preparacoes, 1);
        EXPECT_TRUE(visivel) << "the window shows before the report runs";
        EXPECT_FALSE(executadoAntes);
        EXPECT_EQ(previa->ppViewer1->PageCount(), 2);
        EXPECT_EQ(previa->NumEdit1->Text(), "1");
        EXPECT_EQ(previa->L_Status->Caption(), "Página 1 de 2");
        d.Focus("AdrockComboBox1");
        d.Focus("NumEdit1");
        EXPECT_EQ(r.preparacoes, 1) << "later visits to the box don't run the report again";

        // Given the report anew, the viewer shows nothing until a zoom choice sends
        // the focus to the box.
        previa->ppViewer1->SetReport(&r.rel);
        previa->Executed = false;
        d.Focus("AdrockComboBox1");
        EXPECT_EQ(previa->ppViewer1->PageCount(), 0);
        previa->AdrockComboBox1->setCurrentIndex(1);
        emit previa->AdrockComboBox1->activated(1);
        EXPECT_EQ(previa->ppViewer1->Zoom(), report::Viewer::ZoomMode::WholePage);
        EXPECT_EQ(d.FocusedName(), "NumEdit1");
        EXPECT_EQ(r.preparacoes, 2);
        EXPECT_EQ(previa->ppViewer1->PageCount(), 2);
        previa->B_Sair->Click();
    });
    previa->Execute(r.rel);
    previa->Free();
}

TEST(Preview, TypedPageNumberAndEnterShowThatPage) {
    RelatorioLinhas r(30);
    NaPrevia(r.rel, [&](TF_Preview& p, ui::FormDriver& d) {
        d.Focus("NumEdit1");
        p.NumEdit1->selectAll();
        d.TypeText("3");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), 3);
        EXPECT_EQ(p.L_Status->Caption(), "Página 3 de 3");
        d.Click("B_Primeira");
        EXPECT_EQ(p.NumEdit1->Text(), "1") << "the box follows the viewer's page";
    });
}

// Where the page sits in the viewer before and after a key.
enum class Pos { Topo, Meio, Fundo, Mais10, Menos10, Mais1, Menos1, Mesma };

struct CasoTecla {
    const char* nome;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    int pagina;
    Pos antes;
    int paginaDepois;
    Pos depois;
    int passosHorizontais = 0;
};

TEST(Preview, PageNumberBoxKeysPageAndScrollTheViewer) {
    const CasoTecla casos[] = {
        {"PageDown within a page", Qt::Key_PageDown, {}, 1, Pos::Meio, 1, Pos::Mais10},
        {"PageDown at the bottom", Qt::Key_PageDown, {}, 1, Pos::Fundo, 2, Pos::Topo},
        {"PageDown at the bottom of the last page", Qt::Key_PageDown, {}, 3, Pos::Fundo, 3, Pos::Topo},
        {"PageUp within a page", Qt::Key_PageUp, {}, 2, Pos::Meio, 2, Pos::Menos10},
        {"PageUp at the top", Qt::Key_PageUp, {}, 2, Pos::Topo, 1, Pos::Fundo},
        {"PageUp at the top of the first page", Qt::Key_PageUp, {}, 1, Pos::Topo, 1, Pos::Fundo},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 1, Pos::Meio, 3, Pos::Mesma},
        {"End", Qt::Key_End, {}, 1, Pos::Meio, 1, Pos::Fundo},
        {"Ctrl+Shift+End is no Ctrl alone", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 1, Pos::Meio, 1,
         Pos::Fundo},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 3, Pos::Meio, 1, Pos::Mesma},
        {"Home", Qt::Key_Home, {}, 2, Pos::Meio, 2, Pos::Topo},
        {"Down", Qt::Key_Down, {}, 2, Pos::Meio, 2, Pos::Mais1},
        {"Up", Qt::Key_Up, {}, 2, Pos::Meio, 2, Pos::Menos1},
        {"Right", Qt::Key_Right, {}, 2, Pos::Meio, 2, Pos::Mesma, 1},
        {"Left", Qt::Key_Left, {}, 2, Pos::Meio, 2, Pos::Mesma, -1},
    };
    RelatorioLinhas r(30);
    NaPrevia(r.rel, [&](TF_Preview& p, ui::FormDriver& d) {
        d.Focus("NumEdit1");
        p.ppViewer1->SetZoomPercent(300);
        QScrollBar* v = p.ppViewer1->verticalScrollBar();
        QScrollBar* h = p.ppViewer1->horizontalScrollBar();
        ASSERT_GT(v->maximum(), 20 * v->singleStep()) << "the page must be taller than the viewer";
        ASSERT_GT(h->maximum(), 0);
        for (const CasoTecla& c : casos) {
            SCOPED_TRACE(c.nome);
            p.ppViewer1->GotoPage(c.pagina);
            h->setValue(h->maximum() / 2);
            const int meio = v->maximum() / 2;
            v->setValue(c.antes == Pos::Topo ? 0 : c.antes == Pos::Fundo ? v->maximum() : meio);
            const int antes = v->value(), horizontal = h->value();
            d.Press(c.tecla, c.mods);
            EXPECT_EQ(p.ppViewer1->PageNo(), c.paginaDepois);
            const int passo = v->singleStep();
            switch (c.depois) {
                case Pos::Topo: EXPECT_EQ(v->value(), 0); break;
                case Pos::Fundo: EXPECT_EQ(v->value(), v->maximum()); break;
                case Pos::Mais10: EXPECT_EQ(v->value(), antes + 10 * passo); break;
                case Pos::Menos10: EXPECT_EQ(v->value(), antes - 10 * passo); break;
                case Pos::Mais1: EXPECT_EQ(v->value(), antes + passo); break;
                case Pos::Menos1: EXPECT_EQ(v->value(), antes - passo); break;
                default: EXPECT_EQ(v->value(), antes); break;
            }
            EXPECT_EQ(h->value(), horizontal + c.passosHorizontais * h->singleStep());
        }
    });
}

TEST(Preview, PopupMenuCommandsReachTheirControls) {
    RelatorioLinhas r(15);
    NaPrevia(r.rel, [&](TF_Preview&, ui::FormDriver& d) {
        d.Press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(d.FocusedName(), "NumEdit1");
        d.Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(d.FocusedName(), "AdrockComboBox1");
    });
}

// Printing from the preview sends the pages drawn, through the report's print
// dialog settings, and doesn't run the report again.
TEST(Preview, PrintSendsTheDrawnPagesWithTheReportsDialogSettings) {
    struct Impressora : report::Devices {
        bool Print(const report::Document& d, const report::PrintOptions& o) override {
            paginas.push_back(d.PageCount());
            opcoes.push_back(o);
            return true;
        }
        void Preview(const report::Document&, const QString&) override { ADD_FAILURE() << "no second preview"; }
        std::vector<int> paginas;
        std::vector<report::PrintOptions> opcoes;
    } impressora;
    report::ScopedDevices dispositivos(impressora);
    RelatorioLinhas r(15);
    r.rel.SetAllowPrintToFile(true);
    NaPrevia(r.rel, [&](TF_Preview&, ui::FormDriver& d) {
        d.Click("B_Imprime");
        d.Press(Qt::Key_P, Qt::ControlModifier);
    });
    EXPECT_EQ(impressora.paginas, (std::vector<int>{2, 2}));
    ASSERT_EQ(impressora.opcoes.size(), 2u);
    EXPECT_TRUE(impressora.opcoes[0].showDialog);
    EXPECT_TRUE(impressora.opcoes[0].allowPrintToFile);
    EXPECT_EQ(r.preparacoes, 1);
}

}  // namespace
