// The search dialogs on the demo table: what the user types is compared as data,
// the statement keeps its marker structure through searches and sorts, and the
// newer dialog chooses a single match at once.
#include "DemoPesquisa.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"

namespace {

using ui::FormDriver;

class Pesquisa : public DemoPesquisa {};

QStringList Codigos(db::DataSet& d) {
    QStringList c;
    for (d.First(); !d.Eof(); d.Next()) c << d.FieldByName("CODIGO").AsString();
    return c;
}

struct CasoPalavra {
    const char* nome;
    const char* coluna;
    const char* operador;
    const char* caixa;  // RadioMaiuscula, RadioMinuscula, RadioIdentico
    QString palavra;
    QStringList codigos;
};

TEST_F(Pesquisa, WordsWithQuotesPercentAndAccentsAreComparedAsData) {
    const CasoPalavra casos[] = {
        {"a quote", "NOME", "Contendo", "RadioMaiuscula", "o'brien", {"1"}},
        {"a percent sign is a literal character of the word's value", "NOME", "Contendo", "RadioIdentico", "50%", {"2"}},
        {"SQL words", "NOME", "Contendo", "RadioMaiuscula", "x' OR '1'='1", {}},
        {"upper case leaves an accented letter as typed: é does not find É", "NOME", "Iniciado", "RadioMaiuscula",
         "josé", {}},
        {"upper case finds the accented capital typed as such", "NOME", "Iniciado", "RadioMaiuscula", "JOSÉ", {"3", "4"}},
        {"lower case of a to z only", "NOME", "Iniciado", "RadioMinuscula", "JOSé P", {"4"}},
        {"lower case leaves a capital accent as typed", "NOME", "Iniciado", "RadioMinuscula", "JOSÉ P", {}},
        {"ends with", "CIDADE", "Finalizado", "RadioIdentico", "abá", {"1", "3"}},
        {"a comparison operator", "CODIGO", ">=", "RadioIdentico", " 4 ", {"4", "5"}},
    };
    for (const CasoPalavra& c : casos) {
        SCOPED_TRACE(c.nome);
        C_PesquisaGlobal2::TF_PesquisaGlobal2 dialogo;
        QStringList achados;
        QString texto;
        dialogs.ExpectModal("F_PesquisaGlobal2", [&](ui::Form& f) {
            FormDriver d(f);
            d.Get<ui::ComboBox>("ComboBox1").SetText(QString::fromLatin1(c.coluna));
            d.Get<ui::ComboBox>("ComboBox2").SetText(QString::fromLatin1(c.operador));
            d.Get<ui::RadioButton>("RadioIdentico").SetChecked(false);
            d.Get<ui::RadioButton>(QString::fromLatin1(c.caixa)).SetChecked(true);
            d.Get<ui::Edit>("Word_Search").SetText(c.palavra);
            d.Click("B_Pesquisa");
            achados = Codigos(dialogo.Query);
            texto = dialogo.Query.SQL().Text();
            d.Click("B_Cancela");
        });
        EXPECT_TRUE(dialogo.Open(SelectDemo(), 1, 2, 1, C_PesquisaGlobal2::pgWordSearch).IsNull());
        EXPECT_EQ(achados, c.codigos);
        EXPECT_FALSE(texto.contains(c.palavra.trimmed())) << "the word never enters the statement";
        EXPECT_TRUE(texto.contains(":WordSearch"));
    }
}

TEST_F(Pesquisa, ASecondSearchReplacesTheConditionAndATitleClickKeepsIt) {
    C_PesquisaGlobal2::TF_PesquisaGlobal2 dialogo;
    QStringList depoisDaOrdem;
    QStringList linhas;
    db::Value escolhido;
    dialogs.ExpectModal("F_PesquisaGlobal2", [&](ui::Form& f) {
        FormDriver d(f);
        d.Get<ui::ComboBox>("ComboBox1").SetText("CIDADE");
        d.Get<ui::Edit>("Word_Search").SetText("xyz");
        d.Click("B_Pesquisa");
        d.Get<ui::Edit>("Word_Search").SetText("cuiab");
        d.Click("B_Pesquisa");
        auto& grade = d.Get<ui::DBGrid>("DBGrid1");
        grade.OnTitleClick(*grade.ColumnByField("CODIGO"));
        depoisDaOrdem = Codigos(dialogo.Query);
        linhas = dialogo.Query.SQL().ToStringList();
        dialogo.Query.Last();
        d.Focus("DBGrid1");
        d.Press(Qt::Key_Return);  // Enter in the grid confirms
    });
    escolhido = dialogo.Open(SelectDemo(), 2, 3, 1, C_PesquisaGlobal2::pgWordSearch);
    EXPECT_EQ(depoisDaOrdem, (QStringList{"1", "3"}));
    EXPECT_EQ(linhas, (QStringList{"SELECT * FROM (", SelectDemo(), ")", "/* Clausula WHERE */",
                                   "WHERE Upper(\"CIDADE\") LIKE :WordSearch", "/* Clausula ORDER BY */",
                                   "ORDER BY \"CODIGO\""}));
    EXPECT_EQ(escolhido.AsString(), "JOSÉ DA SILVA");
    EXPECT_FALSE(dialogo.Query.Active()) << "Open closes the query";
}

TEST_F(Pesquisa, WithoutWordSearchThereIsNoPanelAndF3DoesNothing) {
    C_PesquisaGlobal2::TF_PesquisaGlobal2 dialogo;
    int linhas = -1;
    dialogs.ExpectModal("F_PesquisaGlobal2", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_TRUE(d.Get<ui::Panel>("Panel1").isHidden());
        d.Focus("DBGrid1");
        d.Press(Qt::Key_F3);
        linhas = dialogo.Query.RecordCount();
        d.Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(dialogo.Open(SelectDemo(), 1, 1, 1, C_PesquisaGlobal2::pgSingle).IsNull());
    EXPECT_EQ(linhas, 5);
}

TEST_F(Pesquisa, Global5ChoosesASingleMatchAtOnceAndLeavesSeveralForTheUser) {
    C_PesquisaGlobal5::TF_PesquisaGlobal5 dialogo;
    dialogs.ExpectModal("F_PesquisaGlobal5", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_EQ(d.Get<ui::ComboBox>("ComboBox1").Text(), "NOME");
        EXPECT_EQ(d.Get<ui::ComboBox>("ComboBox2").Text(), "Contendo");
        EXPECT_FALSE(d.Get<ui::SpeedButton>("B_Localiza").isEnabled()) << "nothing typed yet";
        d.Type("Word_Search", "j");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(dialogo.Query.RecordCount(), 2) << "two matches: the dialog stays open";
        EXPECT_EQ(dialogo.Query.RecNo(), 1);
        d.Get<ui::Edit>("Word_Search").SetText(QString());
        d.Type("Word_Search", "silva");
        d.Press(Qt::Key_Return);  // exactly one: chosen without a further click
    });
    EXPECT_EQ(dialogo.Open(SelectDemo(), 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, "NOME").AsInteger(), 3);
}

TEST_F(Pesquisa, Global5HidesRowidFromGridAndSearchButCanReturnIt) {
    C_PesquisaGlobal5::TF_PesquisaGlobal5 dialogo;
    dialogs.ExpectModal("F_PesquisaGlobal5", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_FALSE(d.Get<ui::ComboBox>("ComboBox1").Items().contains("ROWID"));
        EXPECT_EQ(d.Get<ui::ComboBox>("ComboBox1").Text(), "CODIGO") << "the default counted over all columns";
        auto& grade = d.Get<ui::DBGrid>("DBGrid1");
        for (int i = 0; i < grade.ColumnCount(); ++i)
            if (grade.Column(i).FieldName().toUpper() == "ROWID") {
                EXPECT_FALSE(grade.ColumnShown(grade.Column(i)));
            }
        dialogo.Query.Locate("CODIGO", 5);
        d.Click("B_OK");
    });
    const db::Value rowid =
        dialogo.Open("SELECT ROWID, CODIGO, NOME FROM TARVO.DEMO_PESQUISA", 1, 2, 1, C_PesquisaGlobal5::pgWordSearch, "");
    EXPECT_FALSE(rowid.IsNull());
    db::Params p;
    p.Add("R", rowid);
    EXPECT_EQ(fx.Scalar(R"(SELECT CODIGO FROM "TARVO.DEMO_PESQUISA" WHERE ROWID = :R)", p).AsInteger(), 5);
}

TEST_F(Pesquisa, RowsArriveAPageAtATimeAsTheUserScrolls) {
    C_PesquisaGlobal5::TF_PesquisaGlobal5 dialogo;
    dialogo.Query.PageSize = 2;
    std::vector<int> lidas;
    dialogs.ExpectModal("F_PesquisaGlobal5", [&](ui::Form& f) {
        FormDriver d(f);
        lidas.push_back(dialogo.Query.RecordCount());
        dialogo.Query.Last();
        FormDriver::ProcessEvents();
        lidas.push_back(dialogo.Query.RecordCount());
        EXPECT_EQ(dialogo.Query.RecNo(), 2) << "the current row stays where it was";
        dialogo.Query.Last();
        FormDriver::ProcessEvents();
        lidas.push_back(dialogo.Query.RecordCount());
        // Two matches of which only one page of one row was read: not a single match.
        dialogo.Query.PageSize = 1;
        d.Type("Word_Search", "j");
        d.Press(Qt::Key_Return);
        lidas.push_back(dialogo.Query.RecordCount());
        d.Click("B_OK");
    });
    EXPECT_EQ(dialogo.Open(SelectDemo(), 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, "CODIGO").AsInteger(), 3);
    EXPECT_EQ(lidas, (std::vector<int>{2, 4, 5, 1}));
}

TEST_F(Pesquisa, GlobalFillsTheCallersWordSearchAndKeepsTheWholeRow) {
    C_PesquisaGlobal::TF_PesquisaGlobal dialogo;
    dialogo.Query.SQL().SetText(
        "SELECT CODIGO, NOME, CIDADE FROM TARVO.DEMO_PESQUISA WHERE UPPER(NOME) LIKE :WordSearch ORDER BY CODIGO");
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    QStringList todas, iniciadas, ordenadas, invertidas;
    dialogs.ExpectModal("F_PesquisaGlobal", [&](ui::Form& f) {
        FormDriver d(f);
        todas = Codigos(dialogo.Query);
        d.Get<ui::RadioButton>("RadioButton2").SetChecked(true);
        d.Type("Word_Search", "jos");
        d.Press(Qt::Key_Return);  // the panel's Localizar
        iniciadas = Codigos(dialogo.Query);
        auto& grade = d.Get<ui::DBGrid>("DBGrid1");
        grade.OnTitleClick(*grade.ColumnByField("CODIGO"));
        ordenadas = Codigos(dialogo.Query);
        grade.OnTitleClick(*grade.ColumnByField("CODIGO"));
        invertidas = Codigos(dialogo.Query);
        dialogo.Query.First();
        d.Click("B_OK");
    });
    EXPECT_EQ(dialogo.Open().AsString(), QStringLiteral("josé pereira"));
    EXPECT_EQ(todas.size(), 5) << "an empty word finds everything";
    EXPECT_EQ(iniciadas, (QStringList{"3", "4"}));
    EXPECT_EQ(ordenadas, (QStringList{"3", "4"}));
    EXPECT_EQ(invertidas, (QStringList{"4", "3"})) << "a second click on the same title sorts descending";
    EXPECT_EQ(dialogo.GetResults(3).AsString(), QStringLiteral("Sorriso"));
    EXPECT_FALSE(dialogo.Query.Active());
}

}  // namespace
