#include "platform/ui/ToolEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>
#include <QTime>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace ui {

QString DateToText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

bool IsBlankDate(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDate TextToDate(const QString& text) {
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    return d;
}

CalendarButton::CalendarButton(QLineEdit* edit, std::function<QDate()> current,
                               std::function<void(const QDate&)> chosen)
    : edit_(edit), current_(std::move(current)), chosen_(std::move(chosen)) {
    QAction* button = edit->addAction(edit->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    QObject::connect(button, &QAction::triggered, edit, [this] { Open(); });
}

QCalendarWidget* CalendarButton::Open() {
    if (edit_->isReadOnly()) return nullptr;
    auto* calendar = new QCalendarWidget(edit_);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    const QDate date = current_();
    calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    auto pick = [this, calendar](const QDate& d) {
        calendar->close();
        chosen_(d);
    };
    QObject::connect(calendar, &QCalendarWidget::clicked, edit_, pick);
    QObject::connect(calendar, &QCalendarWidget::activated, edit_, pick);
    calendar->move(edit_->mapToGlobal(QPoint(0, edit_->height())));
    calendar->show();
    return calendar;
}

DateEdit::DateEdit(QWidget* parent, const QString& name, const char* className)
    : Edit(parent, name, className),
      calendar_(this, [this] { return Date(); }, [this](const QDate& d) { UserAction([&] { SetDate(d); }); }) {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
}

TimeEdit::TimeEdit(QWidget* parent, const QString& name, const char* className) : Edit(parent, name, className) {
    SetEditMask(QStringLiteral("!90:00;1;_"));
}

namespace {

// Minutes since midnight, or none for a text that is not a time of day; a
// blank text (nothing typed into the mask) is minute 0.
std::optional<int> MinutesOf(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(':'));
    if (t.trimmed().isEmpty()) return 0;
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) return std::nullopt;
    return time.hour() * 60 + time.minute();
}

}  // namespace

double TimeEdit::Time() const { return MinutesOf(Text()).value_or(0) / 1440.0; }

void TimeEdit::SetTime(double dayFraction) {
    if (dayFraction == 0) return SetText(QString());
    const int minutes = static_cast<int>(std::lround(dayFraction * 1440)) % 1440;
    SetText(QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

void TimeEdit::CheckTime() const {
    if (!MinutesOf(Text())) throw std::runtime_error(QStringLiteral("'%1' is not a valid time").arg(Text()).toStdString());
}

void TimeEdit::DoExit() {
    CheckTime();
    Edit::DoExit();
}

QDate DateEdit::Date() const { return IsBlankDate(Text()) ? QDate() : TextToDate(Text()); }

void DateEdit::SetDate(const QDate& date) { SetText(DateToText(date)); }

void DateEdit::CheckDate() const {
    const QString t = Text();
    if (IsBlankDate(t) || TextToDate(t).isValid()) return;
    throw std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(t).toStdString());
}

void DateEdit::DoExit() {
    CheckDate();
    Edit::DoExit();
}

}  // namespace ui
