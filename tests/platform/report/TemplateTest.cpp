// Reports kept as text: the statements place what they say where they say, and a
// statement or pipeline the text gets wrong is refused with its line.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/report/ReportError.h"
#include "platform/report/Template.h"

namespace {

using reporttest::MakeRows;

// Loads one text that uses each kind of placement and checks the laid-out result. Within a
// statement a doubled quote stands for one quote, as in the title, and the pipeline is written
// both ITENS and itens because the lookup passed to Load ignores case.
TEST(Template, StatementsPlaceTheirElementsOverThePipelinesRows) {
    auto itens = MakeRows({{1, "Alpha", 10.5, "A", ""}, {2, "Beta \"B\"", 2, "A", ""}});
    report::Template t;
    t.Load(R"(# a listing
report caption="Itens" paper=A4 orientation=landscape margins=5,6,7,8 data=ITENS
band title 8
label 0 0 100 6 "Lista ""de"" itens" bold size=12 align=center
band detail 5
field 0 0 20 5 ITENS.CODIGO
field 20 0 60 5 itens.NOME
field 80 0 30 5 ITENS.VALOR format="#,0.00" align=right
band summary 5
sum 80 0 30 5 ITENS.VALOR format="#,0.00"
count 0 0 20 5
)",
           [&](const QString& nome) -> db::DataSet* { return nome.compare("itens", Qt::CaseInsensitive) == 0 ? itens.get() : nullptr; });
    report::Report& r = t.Main();
    EXPECT_EQ(r.Caption(), "Itens");
    EXPECT_TRUE(t.HasCaption());
    EXPECT_TRUE(r.Landscape());
    EXPECT_EQ(r.Margins(), QMarginsF(5, 6, 7, 8));
    const report::Document doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    // The order is the title, then three fields for each row, then the summary: 10.5 + 2 gives
    // "12,50" and the count gives "2". The format is written "#,0.00", yet the amounts come out
    // with a decimal comma.
    EXPECT_EQ(doc.Pages(0).Texts(),
              (QStringList{"Lista \"de\" itens", "1", "Alpha", "10,50", "2", "Beta \"B\"", "2,00", "12,50", "2"}));
    const report::Item* titulo = reporttest::FindItem(doc.Pages(0), "Lista \"de\" itens");
    // This must stop the test on null, since the next lines dereference the pointer; it points
    // into doc, which stays alive to the end.
    ASSERT_TRUE(titulo);
    EXPECT_TRUE(titulo->font.bold());
    EXPECT_EQ(titulo->alignment, report::Align::Center);
}

TEST(Template, AMistakeIsRefusedWithItsLine) {
    // One row is enough, because each mistake has to be refused by Load itself and no report is
    // prepared.
    auto itens = MakeRows({{1, "Alpha", 1, "A", ""}});
    const struct {
        const char* texto;
        const char* erro;
    } casos[] = {
        {"band detail 5\nfield 0 0 10 5 OUTRA.NOME", "Template line 2: no data pipeline \"OUTRA\""},
        {"band detail 5\nfield 0 0 10 5 NOME", "Template line 2: \"NOME\" does not name PIPELINE.COLUMN"},
        {"label 0 0 10 5 \"x\"", "Template line 1: \"label\" outside a band"},
        {"band corpo 5", "Template line 1: no band \"corpo\""},
        {"band detail 5\n\nlabel 0 0 dez 5 \"x\"", "Template line 3: \"dez\" is not a number"},
        {"band detail 5\nlabel 0 0 10 5 \"x", "Template line 2: a quote is not closed"},
        {"band detail 5\nlabel 0 0 10 5 \"x\" blink", "Template line 2: unknown option \"blink\""},
        {"band detail 5\nsub 0 0 10 5 data=ITENS\nband detail 5", "Template line 2: the sub-report has no \"end\""},
        {"end", "Template line 1: \"end\" without a sub-report"},
        {"band detail 5\nbarcode 0 0 10 5 X", "Template line 2: unknown statement \"barcode\""},
    };
    report::Template semTitulo;
    // An empty lookup will do here because the text names no pipeline.
    semTitulo.Load("band detail 5", {});
    EXPECT_FALSE(semTitulo.HasCaption());
    for (const auto& c : casos) {
        // A new template for each case keeps a text refused halfway from affecting the next one.
        report::Template t;
        try {
            // The lookup knows ITENS alone, so OUTRA gets null and leads to the "no data pipeline"
            // message.
            t.Load(QString::fromUtf8(c.texto), [&](const QString& n) -> db::DataSet* { return n == "ITENS" ? itens.get() : nullptr; });
            // Reached when Load did not throw; it records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.texto;
        } catch (const report::ReportError& e) {
            EXPECT_STREQ(e.what(), c.erro) << c.texto;
        }
    }
}

}  // namespace
