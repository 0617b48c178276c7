// Behaviour of the controls that screens rely on: masks, character case, the events
// that setting a value from code runs, radio groups, date and currency edits.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/FormatSettings.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

using ui::FormDriver;

TEST(EditMask, TextFollowsTheSaveLiteralsFlag) {
    const struct {
        const char* mask;
        const char* typed;
        const char* text;
    } cases[] = {
        {"000.000.000-00;0;_", "12345678901", "12345678901"},
        {"000.000.000-00;1;_", "12345678901", "123.456.789-01"},
        {"00.000.000/0000-00;0;_", "12345678000195", "12345678000195"},
        {"!99/99/9999;1;_", "01022024", "01/02/2024"},
        {"!99/99/9999;1;_", "", ""},
        {"99999-999;0;_", "8601", "8601    "},
    };
    for (const auto& c : cases) {
        auto* f = new ui::Form;
        auto* e = new ui::Edit(f, "E");
        e->SetEditMask(c.mask);
        FormDriver d(*f);
        d.Show();
        d.Type("E", c.typed);
        EXPECT_EQ(e->Text(), c.text) << c.mask << " / " << c.typed;
        f->Free();
    }
}

TEST(EditCharCase, TypedAndAssignedTextTakeTheCase) {
    auto* f = new ui::Form;
    auto* user = new ui::Edit(f, "Usuario");
    auto* pass = new ui::Edit(f, "Senha");
    user->SetCharCase(ui::CharCase::UpperCase);
    pass->SetCharCase(ui::CharCase::LowerCase);
    pass->SetPasswordChar(u'*');
    FormDriver d(*f);
    d.Show();
    d.Type("Usuario", "joão");
    d.Type("Senha", "SeCrEt");
    EXPECT_EQ(user->Text(), "JOÃO");
    EXPECT_EQ(pass->Text(), "secret");
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    user->SetText("maria");
    EXPECT_EQ(user->Text(), "MARIA");
    f->Free();
}

TEST(ControlEvents, ValuesSetFromCodeRunTheEventsOnceAndOnlyOnChange) {
    auto* f = new ui::Form;
    auto* check = new ui::CheckBox(f, "ckTodas", "Todas");
    auto* edit = new ui::Edit(f, "Edit1");
    auto* radio = new ui::RadioGroup(f, "cxRGAtivas", "Situação");
    radio->SetItems({"Ativas", "Inativas"});
    QStringList log;
    check->OnClick = [&](QObject*) { log << QString("check:%1").arg(check->Checked()); };
    edit->OnChange = [&](QObject*) { log << "edit:" + edit->Text(); };
    radio->OnClick = [&](QObject*) { log << QString("radio:%1").arg(radio->ItemIndex()); };
    check->SetChecked(true);
    check->SetChecked(true);
    edit->SetText("a");
    edit->SetText("a");
    radio->SetItemIndex(1);
    radio->SetItemIndex(1);
    check->Click();
    EXPECT_EQ(log, QStringList({"check:1", "edit:a", "radio:1", "check:0"}));

    check->OnClick = [](QObject*) { throw std::runtime_error("from code"); };
    EXPECT_THROW(check->SetChecked(true), std::runtime_error) << "an error reaches the code that set the value";
    f->Free();
}

TEST(ControlSize, ARadioGroupGivenTooLittleRoomStillShowsItsItems) {
    auto* f = new ui::Form;
    auto* radio = new ui::RadioGroup(f, "rgTipo", "Tipo");
    radio->SetItems({"Pessoa Jurídica", "Pessoa Física", "Exterior"});
    radio->SetBounds(8, 8, 60, 30);  // the height an old form gave it
    f->show();
    auto fits = [radio] {
        return radio->width() >= radio->sizeHint().width() && radio->height() >= radio->sizeHint().height();
    };
    EXPECT_TRUE(fits());
    radio->SetItemCaption(2, "Pessoa residente no exterior");
    EXPECT_TRUE(fits()) << "a longer caption (another language) widens it";
    f->Free();
}

TEST(ControlEvents, ReadOnlyCheckBoxAndRadioGroupIgnoreTheUser) {
    auto* f = new ui::Form;
    auto* check = new ui::CheckBox(f, "ck", "x");
    check->SetReadOnly(true);
    check->click();
    EXPECT_FALSE(check->Checked());
    auto* radio = new ui::RadioGroup(f, "rg", "y");
    radio->SetItems({"A", "B", "C"});
    radio->SetColumns(3);
    radio->SetItemIndex(2);
    std::vector<QWidget*> stops;
    radio->CollectTabStops(stops);
    ASSERT_EQ(stops.size(), 1u) << "Tab reaches the checked button only";
    EXPECT_EQ(static_cast<QAbstractButton*>(stops[0])->text(), "C");
    f->Free();
}

TEST(DateEdit, LeavingWithAnInvalidDateKeepsTheFocus) {
    uitest::RecordingApplication app;
    auto* f = new ui::Form(&app);
    auto* date = new ui::DateEdit(f, "DataNascimento");
    new ui::Edit(f, "Proximo");
    FormDriver d(*f);
    d.Show();
    d.Type("DataNascimento", "31022024");
    EXPECT_THROW(f->SetActiveControl(f->Find<ui::Edit>("Proximo")), std::runtime_error);
    EXPECT_EQ(d.FocusedName(), "DataNascimento");
    date->SetDate(QDate(2024, 2, 29));
    EXPECT_EQ(date->Text(), "29/02/2024");
    EXPECT_EQ(date->Date(), QDate(2024, 2, 29));
    date->SetDate(QDate());
    EXPECT_TRUE(date->Date().isNull());
    f->SetActiveControl(f->Find<ui::Edit>("Proximo"));
    EXPECT_EQ(d.FocusedName(), "Proximo");
    f->Free();
}

TEST(CurrencyEdit, ShowsTheDisplayFormatAndTakesTheTypedNumberOnExit) {
    auto* f = new ui::Form;
    auto* value = new ui::CurrencyEdit(f, "Valor");
    new ui::Edit(f, "Outro");
    value->SetDisplayFormat("###,###,##0.00");
    value->SetValue(1234567.5);
    EXPECT_EQ(value->text(), "1.234.567,50");
    FormDriver d(*f);
    d.Show();
    d.Focus("Valor");
    EXPECT_EQ(value->text(), "1234567,50");
    value->selectAll();
    d.TypeText("-12,3");
    d.Focus("Outro");
    EXPECT_DOUBLE_EQ(value->Value(), -12.3);
    EXPECT_EQ(value->text(), "-12,30");
    EXPECT_EQ(ui::FormatNumber(0.001, ",0.00"), "0,00") << "no negative zero";
    f->Free();
}

TEST(SpinEdit, ValueRunsOnChange) {
    auto* f = new ui::Form;
    auto* spin = new ui::SpinEdit(f, "Copias");
    int changes = 0;
    spin->OnChange = [&](QObject*) { ++changes; };
    spin->SetMinValue(1);
    spin->SetMaxValue(9);
    spin->SetValue(3);
    spin->SetValue(3);
    EXPECT_EQ(spin->Value(), 3);
    EXPECT_EQ(changes, 1);
    f->Free();
}

}  // namespace

namespace {

TEST(ImageAndCursor, PicturesLoadFromBytesAndReadOnlyValuesShowTheNoCursor) {
    auto* f = new ui::Form;
    auto* logo = new ui::Image(f, "Image1");
    EXPECT_FALSE(logo->LoadFromBytes("not a picture"));
    EXPECT_TRUE(logo->Empty());
    EXPECT_TRUE(logo->LoadFromBytes(uitest::PngBytes()));
    EXPECT_FALSE(logo->Empty());
    auto* value = new ui::Edit(f, "DBEdit1");
    value->SetCursor(ui::Cursor::No);
    EXPECT_EQ(value->cursor().shape(), Qt::ForbiddenCursor);
    value->SetCursor(ui::Cursor::IBeam);
    EXPECT_EQ(value->cursor().shape(), Qt::IBeamCursor);
    f->Free();
}

}  // namespace
