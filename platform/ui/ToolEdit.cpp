#include "platform/ui/ToolEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>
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
