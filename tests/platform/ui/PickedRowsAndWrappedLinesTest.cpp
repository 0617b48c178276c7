// What the certificate screen's layouts read of its controls: the rows picked in a
// grid in the order they were picked, a memo's lines as it wraps them, and the
// time edit of hours and minutes.
#include <QApplication>
#include <QMouseEvent>
#include <stdexcept>

#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"
#include "tests/platform/ui/GridFixture.h"

namespace {

using gridtest::Clients;

// Checks values that controls hand to other code: picked rows as bookmarks, a memo's lines as
// wrapped, and a time as a fraction of a day. The click helper sends a press and a release to the
// grid's viewport, where Qt item views take mouse events, at the centre of the row's first cell,
// so the form must be shown first. Picked bookmarks are then turned into names by visiting each
// record, while the memo and time tests need no database.
void Clica(ui::DBGrid& grade, int linha, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    const QPoint em = grade.visualRect(grade.model()->index(linha, 0)).center();
    const QPointF global = grade.viewport()->mapToGlobal(em);
    QMouseEvent aperta(QEvent::MouseButtonPress, em, global, Qt::LeftButton, Qt::LeftButton, teclas);
    QApplication::sendEvent(grade.viewport(), &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, em, global, Qt::LeftButton, Qt::NoButton, teclas);
    QApplication::sendEvent(grade.viewport(), &solta);
}

// Visits the bookmarks in the order given, so the names show the picking order. It leaves the
// query on the last record visited.
QStringList Nomes(db::Query& q, const std::vector<db::Bookmark>& linhas) {
    QStringList nomes;
    for (db::Bookmark b : linhas) {
        q.GotoBookmark(b);
        nomes << q.FieldByName("NOME").AsString();
    }
    return nomes;
}

TEST_F(Clients, RowsPickedKeepTheOrderTheyWerePickedIn) {
    Clients::GridForm f(source);
    f.grid->SetMultiSelect(true);
    ui::FormDriver(*f.form).Show();
    Clica(*f.grid, 2);
    Clica(*f.grid, 0, Qt::ControlModifier);
    Clica(*f.grid, 3, Qt::ControlModifier);
    Clica(*f.grid, 1, Qt::ControlModifier);
    Clica(*f.grid, 3, Qt::ControlModifier);  // picked again: taken out
    // The clicks pick rows 2, 0, 3 and 1, and the second click on 3 removes it. Rows 2, 0 and 1
    // remain in picking order, not grid order.
    EXPECT_EQ(Nomes(q, f.grid->SelectedRows()), (QStringList{"BEATRIZ", "ANA", "BRUNO"}));
    EXPECT_TRUE(f.grid->RowPicked(0));
    EXPECT_FALSE(f.grid->RowPicked(3));
    Clica(*f.grid, 3);  // a plain click picks that row alone
    EXPECT_EQ(Nomes(q, f.grid->SelectedRows()), QStringList{"CARLA"});
    // Reopening the query must empty the selection, so no bookmark of the earlier result is kept.
    q.Close();
    q.Open();
    EXPECT_TRUE(f.grid->SelectedRows().empty());
}

TEST(Memo, ShownLinesWrapAtTheWidthAndLoseNoCharacter) {
    ui::Form form;
    auto* memo = new ui::Memo(&form, "Memo1");
    // Narrow enough for the long line to wrap, which the assertion on the shown lines confirms.
    memo->resize(120, 200);
    const QString longa = QStringLiteral("carne bovina desossada congelada embalada a vacuo em caixas");
    memo->SetText(longa + QStringLiteral("\r\ncurta\r\n\r\nfim"));
    EXPECT_EQ(memo->Lines().size(), 4);
    const QStringList mostradas = memo->WrappedLines();
    ASSERT_GT(mostradas.size(), 4);
    // The three short lines take one shown line each, the empty one included, so the rest are
    // pieces of the long line. Joined with nothing between them they must give it back, so spaces
    // at the wraps stay in the pieces.
    const int pedacos = int(mostradas.size()) - 3;
    EXPECT_EQ(mostradas.mid(0, pedacos).join(QString()), longa);
    EXPECT_EQ(mostradas.mid(pedacos), (QStringList{"curta", "", "fim"}));
    const QString segunda = mostradas[1];
    memo->DeleteWrappedLine(1);
    // Only the second piece's characters leave the stored line; the text before and after it
    // closes up.
    EXPECT_EQ(memo->Lines().first(), QString(longa).remove(mostradas[0].size(), segunda.size()));
    // The count is taken again because the deletion can change the wrapping. The last two shown
    // lines are the empty one and "fim", so size minus 2 is the empty one.
    memo->DeleteWrappedLine(int(memo->WrappedLines().size()) - 2);  // the empty line
    EXPECT_EQ(memo->Lines().mid(1), (QStringList{"curta", "fim"}));
    // An index past the end changes nothing: the three remaining lines stay.
    memo->DeleteWrappedLine(99);
    EXPECT_EQ(memo->Lines().size(), 3);
    memo->SetText(QString());
    EXPECT_TRUE(memo->WrappedLines().isEmpty());
}

TEST(TimeEdit, HoursAndMinutesAreAFractionOfADayAndEmptyIsZero) {
    ui::Form form;
    ui::FormBuilder builder(form);
    builder.Build({{.name = "AdrockDateTimeEdit3", .kind = ui::Kind::TimeEdit, .caption = "Hora Lacre"}});
    auto* hora = form.Find<ui::TimeEdit>("AdrockDateTimeEdit3");
    ASSERT_NE(hora, nullptr);
    const struct {
        QString texto;
        double valor;
        bool valido;
    } casos[] = {{"", 0, true}, {"  :  ", 0, true}, {"14:30", 14.5 / 24, true}, {"00:01", 1.0 / 1440, true},
                 {"25:00", 0, false}, {"12:61", 0, false}};
    for (const auto& c : casos) {
        // 14:30 is 14.5 of 24 hours and 00:01 is one of 1440 minutes. Bad input such as 25:00 also
        // reads as 0, just like an empty edit, so only CheckTime tells the two apart.
        hora->SetText(c.texto);
        EXPECT_DOUBLE_EQ(hora->Time(), c.valor) << c.texto.toStdString();
        if (c.valido) EXPECT_NO_THROW(hora->CheckTime()) << c.texto.toStdString();
        else EXPECT_THROW(hora->CheckTime(), std::runtime_error) << c.texto.toStdString();
    }
    // Half a day is 12 hours, shown as 12:00.
    hora->SetTime(0.5);
    EXPECT_EQ(hora->Text(), QStringLiteral("12:00"));
    hora->SetTime(0);
    EXPECT_DOUBLE_EQ(hora->Time(), 0);
}

}  // namespace
