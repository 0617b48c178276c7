// The multiple-selection search: ticked rows give their keys, a single match gives
// its whole row, the active/inactive flag narrows the rows, and the caller's
// parameters are forgotten after every use.
#include "DemoPesquisa.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ui/DBGrids.h"

namespace {

using C_PesquisaGlobal5Report::TF_PesquisaGlobal5Report;
using ui::FormDriver;

class Multipla : public DemoPesquisa {
protected:
    void Prepara(bool multipla, const QString& sql = {}) {
        auto& p = dialogo.parametrosPesquisa;
        p.Sql = sql.isEmpty() ? QStringLiteral("SELECT 0 SEL, CODIGO, NOME, CIDADE FROM TARVO.DEMO_PESQUISA ORDER BY CODIGO")
                              : sql;
        p.utilizaMultiplasSelecao = multipla;
        p.ResultField = 1;
    }
    TF_PesquisaGlobal5Report dialogo;
};

TEST_F(Multipla, TickedRowsGiveTheirKeysAfterSelectAllAndInvert) {
    Prepara(true);
    dialogs.ExpectModal("F_PesquisaGlobal5Report", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_FALSE(d.Get<ui::Panel>("pnlMultiplasSelecao").isHidden());
        EXPECT_FALSE(dialogo.Query.Active() && dialogo.ComboBox1->Items().contains("SEL"));
        dialogo.Query.Locate("CODIGO", 3);
        d.Click("b_SelecionarTodos");
        EXPECT_EQ(dialogo.Query.FieldByName("CODIGO").AsInteger(), 3) << "back on the row that was current";
        dialogo.Query.Locate("CODIGO", 2);
        dialogo.Query.Edit();
        dialogo.Query.FieldByName("SEL").SetAsInteger(0);
        dialogo.Query.Post();
        d.Click("b_InverterSelecao");  // only row 2 is left ticked
        dialogo.Query.Locate("CODIGO", 4);
        dialogo.DBGrid1DblClick(&f);    // ticks row 4 and confirms
    });
    const auto chaves = dialogo.Open();
    ASSERT_TRUE(chaves);
    EXPECT_EQ(*chaves, (QStringList{"2", "4"}));
    EXPECT_TRUE(dialogo.parametrosPesquisa.Sql.isEmpty()) << "reset after a confirmed Open";
}

TEST_F(Multipla, ASingleMatchClosesAtOnceWithTheWholeRow) {
    Prepara(true);
    dialogs.ExpectModal("F_PesquisaGlobal5Report", [&](ui::Form& f) {
        FormDriver d(f);
        d.Get<ui::ComboBox>("ComboBox1").SetText("NOME");
        d.Type("Word_Search", "o'bri");
        d.Press(Qt::Key_Return);
    });
    const auto linha = dialogo.Open();
    ASSERT_TRUE(linha);
    EXPECT_EQ(*linha, (QStringList{"0", "1", "O'BRIEN FERRAGENS", "Cuiabá"})) << "every field, ticked or not";
}

TEST_F(Multipla, CancelGivesNothingAndForgetsTheParameters) {
    Prepara(false);
    dialogs.ExpectModal("F_PesquisaGlobal5Report", [](ui::Form& f) { FormDriver(f).Click("B_Cancela"); });
    EXPECT_FALSE(dialogo.Open());
    EXPECT_TRUE(dialogo.parametrosPesquisa.Sql.isEmpty());
    EXPECT_EQ(dialogo.parametrosPesquisa.DefaultField, 2);
    // A second Open without new parameters runs on an empty statement: it fails
    // inside and the caller just gets nothing.
    EXPECT_FALSE(dialogo.Open());
}

TEST_F(Multipla, TheActiveFlagNarrowsTheRowsAndOneStateMustBeChosen) {
    Prepara(false, QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM TARVO.DEMO_PESQUISA"));
    QStringList ativos, inativos;
    dialogs.ExpectModal("F_PesquisaGlobal5Report", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_FALSE(d.Get<ui::Panel>("pnlAtivo").isHidden());
        EXPECT_FALSE(dialogo.ComboBox1->Items().contains("ATIVO"));
        auto codigos = [&] {
            QStringList c;
            for (dialogo.Query.First(); !dialogo.Query.Eof(); dialogo.Query.Next()) c << dialogo.Query.Fields(0).AsString();
            return c;
        };
        ativos = codigos();
        d.Click("chkAtivos");  // neither ticked now: the message, nothing changes
        d.Click("chkInativos");
        inativos = codigos();
        dialogo.Query.First();
        d.Click("B_OK");
    });
    dialogs.ExpectMessage(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    // A single inactive row closed the dialog at once when "Inativos" alone was ticked.
    const auto linha = dialogo.Open();
    EXPECT_EQ(ativos, (QStringList{"1", "2", "3", "5"}));
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->first(), "4");
}

}  // namespace
