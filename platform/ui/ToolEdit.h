#pragma once
// The date edit: a masked edit for "dd/mm/yyyy" (four-digit years) whose text is
// checked when the user leaves it; an empty edit is a null date.
#include <QDate>
#include <functional>

#include "platform/ui/StdCtrls.h"

class QCalendarWidget;

namespace ui {

// The calendar button of a date edit: it opens a calendar on the edit's date (today
// when none) below the edit; the day the user picks goes to `chosen`.
class TARVO_PLATFORM_API CalendarButton {
public:
    CalendarButton(QLineEdit* edit, std::function<QDate()> current, std::function<void(const QDate&)> chosen);
    // Opens the calendar as the button does; the pop-up shown.
    QCalendarWidget* Open();

private:
    QLineEdit* edit_;
    std::function<QDate()> current_;
    std::function<void(const QDate&)> chosen_;
};

class TARVO_PLATFORM_API DateEdit : public Edit {
    Q_OBJECT
public:
    DateEdit(QWidget* parent, const QString& name = {}, const char* className = "TDateEdit");
    // Opens the calendar pop-up; a day picked there becomes the date (OnChange runs).
    QCalendarWidget* ShowCalendar() { return calendar_.Open(); }
    // The date typed; a null QDate when the edit is empty.
    QDate Date() const;
    void SetDate(const QDate& date);
    // Raises the conversion error when the text is neither empty nor a valid date.
    void CheckDate() const;
    void DoExit() override;

private:
    CalendarButton calendar_;
};

// The time edit (hours and minutes): a masked edit for "hh:mm" whose value is
// the fraction of a day, as the system keeps a time; an empty edit is 0. The text
// is checked when the user leaves it.
class TARVO_PLATFORM_API TimeEdit : public Edit {
    Q_OBJECT
public:
    TimeEdit(QWidget* parent, const QString& name = {}, const char* className = "TAdrockDateTimeEdit");
    // 0 when empty; else (hours * 60 + minutes) / 1440.
    double Time() const;
    void SetTime(double dayFraction);
    // Raises the conversion error when the text is neither empty nor a time of day.
    void CheckTime() const;
    void DoExit() override;
};

// "dd/mm/yyyy" text of a date, "" for a null one; and back (an invalid QDate when
// the text is not a date); a blank text (nothing typed into the mask) is no date.
TARVO_PLATFORM_API QString DateToText(const QDate& date);
TARVO_PLATFORM_API QDate TextToDate(const QString& text);
TARVO_PLATFORM_API bool IsBlankDate(const QString& text);

}  // namespace ui
