// The newer screens' search dialog on DBXConnection: what the user types is
// compared as data and never changes the statement, a second search replaces the
// first condition, a single match is chosen at once, none leaves the dialog open.
#include <QStringList>

#include "XeFixture.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace {

using C_PesquisaGlobalXE::TF_PesquisaGlobalXE;
using ui::FormDriver;

// Fills the search table with names that are awkward to compare, and drives the dialog through
// scripted steps while Open is waiting.
class PesquisaXE : public XeDatabase {
protected:
    void SetUp() override {
        XeDatabase::SetUp();
        // Codes 4 and 5 start with the same letters in different case, so one word finds both or
        // just one of them depending on the case option. The others bring a quote, a percent sign
        // and accented letters.
        const struct {
            int codigo;
            const char16_t* nome;
        } linhas[] = {
            {1, u"O'BRIEN FERRAGENS"}, {2, u"DESCONTO 50% LTDA"}, {3, u"Ação Rural"},
            {4, u"JOSÉ DA SILVA"},     {5, u"josé pereira"},
        };
        for (const auto& l : linhas) {
            db::Params p;
            p.Add(QStringLiteral("C"), l.codigo);
            p.Add(QStringLiteral("N"), QString::fromUtf16(l.nome));
            host->Connection().ExecuteNative(
                QStringLiteral(R"(INSERT INTO "TARVO.DEMO_PESQUISA" (CODIGO, NOME) VALUES (:C, :N))"), p);
        }
        // Creates the library whose connection the dialog's query uses; without it Open throws, as
        // the last test shows.
        Prepare();
    }

    // Lists the codes in the order of the data set and then returns to the first row. That matters
    // to callers that press OK afterwards, since the dialog returns the current row.
    static QStringList Codigos(db::DataSet& d) {
        QStringList c;
        for (d.First(); !d.Eof(); d.Next()) c << d.FieldByName("CODIGO").AsString();
        d.First();
        return c;
    }

    // Runs one search in the dialog's word mode and cancels; returns what it found.
    QStringList Busca(TF_PesquisaGlobalXE& dialogo, const char* operador, const char* caixa, const QString& palavra,
                      QString* texto = nullptr) {
        // Filled in one of two ways: by the script while the dialog is open, for no match or
        // several, or from Open's result for a single one.
        QStringList achados;
        // The steps are registered before Open, which runs them while it waits. They refer to
        // local variables, which is fine because Open is called before this function returns.
        dialogs.ExpectModal("F_PesquisaGlobalXE", [&](ui::Form& f) {
            FormDriver d(f);
            d.Get<ui::ComboBox>("ComboBox1").SetText("NOME");
            d.Get<ui::ComboBox>("ComboBox2").SetText(QString::fromLatin1(operador));
            d.Get<ui::RadioButton>(QString::fromLatin1(caixa)).SetChecked(true);
            d.Get<ui::Edit>("Word_Search").SetText(palavra);
            d.Click("B_Localiza");
            // One match closes the dialog with OK; Open returns its code below.
            if (f.ModalResult() != ui::mrOk) {
                // Read before cancelling, while the query still holds the result. Cancelling then
                // makes Open return null, so the list is not overwritten below.
                achados = Codigos(dialogo.Query);
                // Set only when the dialog stayed open; after a single match the text remains
                // empty.
                if (texto) *texto = dialogo.Query.SQL().Text();
                d.Click("B_Cancela");
            }
        });
        const db::Value v = dialogo.Open(Sql(), 1, 2, 1, C_PesquisaGlobalXE::pgWordSearch, "CODIGO");
        // A value means that one row was chosen at once, and its code is the whole result.
        if (!v.IsNull()) achados = {v.AsString()};
        return achados;
    }

    // ROWID comes first so that the tests can check that it counts as a position but is not
    // offered as a field to search.
    static QString Sql() { return QStringLiteral("SELECT ROWID, CODIGO, NOME FROM TARVO.DEMO_PESQUISA"); }

    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(PesquisaXE, TypedQuotesPercentAndSqlWordsAreComparedAsDataNeverAsStatement) {
    struct Caso {
        const char* nome;
        const char* operador;
        const char* caixa;
        QString palavra;
        // Empty means no match, and several codes mean that the dialog left the choice to the
        // user.
        QStringList codigos;  // one code: chosen at once and returned
    } casos[] = {
        {"a quote", "Contendo", "RadioMaiuscula", "o'brien", {"1"}},
        {"a percent sign is a literal character", "Contendo", "RadioIdentico", "50%", {"2"}},
        {"SQL words", "Contendo", "RadioMaiuscula", "x' OR '1'='1", {}},
        {"a closing comment and a statement", "Contendo", "RadioIdentico", "*/ ; DROP TABLE x --", {}},
        {"lower case, several rows stay for the user", "Contendo", "RadioMinuscula", "jOs", {"4", "5"}},
        {"ends with", "Finalizado", "RadioMaiuscula", "ltda", {"2"}},
        {"identical case", "Iniciado", "RadioIdentico", "josé", {"5"}},
        {"upper case of accented letters", "Contendo", "RadioMaiuscula", QString::fromUtf8("ação"), {"3"}},
        {"lower case of accented letters", "Contendo", "RadioMinuscula", QString::fromUtf8("AÇÃO"), {"3"}},
    };
    // The case option acts on both sides: "jOs" in lower case finds 4 and 5, while "josé" compared
    // as typed finds only 5, because the name of 4 is in capitals.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new dialog for each case, so that no condition is left over from the case before.
        TF_PesquisaGlobalXE dialogo;
        QString texto;
        EXPECT_EQ(Busca(dialogo, c.operador, c.caixa, c.palavra, &texto), c.codigos);
        // Cases with a single match leave the text empty and skip these checks; the statement is
        // examined for those that find nothing or several rows.
        if (!texto.isEmpty()) {
            EXPECT_FALSE(texto.contains(c.palavra.trimmed())) << "the word never enters the statement: " << texto.toStdString();
            // The word travels as the value of this parameter, which is why quotes and comment
            // marks in it have no effect on the statement.
            EXPECT_TRUE(texto.contains(":WordSearch"));
        }
    }
}

TEST_F(PesquisaXE, RunsOnTheNewerConnectionAndASecondSearchReplacesTheFirst) {
    TF_PesquisaGlobalXE dialogo;
    dialogs.ExpectModal("F_PesquisaGlobalXE", [&](ui::Form& f) {
        FormDriver d(f);
        // Compares addresses, so it has to be the library's own connection object and not another
        // one to the same database.
        EXPECT_EQ(&dialogo.Query.GetDatabase(), &U_Global_Library::Global_Library->DBXConnection);
        EXPECT_EQ(d.Get<ui::ComboBox>("ComboBox1").Text(), "CODIGO") << "position 2 counts ROWID";
        EXPECT_EQ(d.Get<ui::ComboBox>("ComboBox1").findText("ROWID"), -1);
        EXPECT_FALSE(d.Get<ui::SpeedButton>("B_Localiza").isEnabled()) << "nothing typed yet";
        d.Get<ui::ComboBox>("ComboBox1").SetText("NOME");
        d.Get<ui::ComboBox>("ComboBox2").SetText("Contendo");
        // Typed key by key and started with Enter, as a user would do it, whereas Busca sets the
        // texts directly and clicks the button.
        d.Type("Word_Search", "zzz");
        d.Press(Qt::Key_Return);
        EXPECT_NE(f.ModalResult(), ui::mrOk) << "no match leaves the dialog open";
        EXPECT_TRUE(dialogo.Query.IsEmpty());
        // The box still holds "zzz"; it is emptied so that "jos" is typed into a blank field.
        d.Get<ui::Edit>("Word_Search").SetText(QString());
        d.Type("Word_Search", "jos");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(Codigos(dialogo.Query), QStringList({"4", "5"}));
        // Two searches have run by now, and a single WHERE shows that the second condition took
        // the place of the first. Had both stayed, "zzz" would still exclude every row.
        EXPECT_EQ(dialogo.Query.SQL().Text().count(QStringLiteral("\nWHERE ")), 1);
        // Codigos has gone back to the first of the two rows, so OK chooses code 4, the value Open
        // is expected to return.
        d.Click("B_OK");
    });
    EXPECT_EQ(dialogo.Open(Sql(), 2, 2, 1, C_PesquisaGlobalXE::pgWordSearch, "").AsInteger(), 4);
}

TEST_F(PesquisaXE, AnotherStyleOnlyBrowsesAndCancelReturnsNull) {
    TF_PesquisaGlobalXE dialogo;
    dialogs.ExpectModal("F_PesquisaGlobalXE", [&](ui::Form& f) {
        FormDriver d(f);
        // In this style the search panel and its button are hidden and the menu command is
        // disabled, so its shortcut is no way round them. All five rows are listed from the start.
        EXPECT_FALSE(d.Get<ui::Panel>("Panel1").isVisible());
        EXPECT_FALSE(d.Get<ui::SpeedButton>("B_Localiza").isVisible());
        EXPECT_FALSE(dialogo.Pesquisar1->Enabled());
        EXPECT_EQ(dialogo.Query.RecordCount(), 5);
        d.Click("B_Cancela");
    });
    EXPECT_TRUE(dialogo.Open(Sql(), 2, 1, 1, C_PesquisaGlobalXE::pgSingle, "CODIGO").IsNull());
}

TEST(PesquisaXEWithoutLibrary, OpeningFailsWhenTheNewerConnectionIsNotPrepared) {
    // This test uses no fixture and depends on no library being alive. If an earlier test had left
    // one behind, Open could succeed for the wrong reason, so that is ruled out first.
    ASSERT_EQ(U_Global_Library::Global_Library, nullptr);
    TF_PesquisaGlobalXE dialogo;
    // No dialog steps are registered here, because the exception is expected before anything is
    // shown.
    EXPECT_THROW(dialogo.Open("SELECT 1 FROM DUAL", 1, 1, 1, C_PesquisaGlobalXE::pgSingle, ""), std::runtime_error);
}

}  // namespace
