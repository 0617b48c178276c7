#include "platform/ui/ToolEdit.h"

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

DateEdit::DateEdit(QWidget* parent, const QString& name, const char* className) : Edit(parent, name, className) {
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
