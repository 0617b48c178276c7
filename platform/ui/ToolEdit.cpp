#include "platform/ui/ToolEdit.h"

#include <stdexcept>

namespace ui {

QString DateToText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QDate TextToDate(const QString& text) {
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("/  /")) return {};
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    return d.isValid() ? d : QDate(0, 0, 0);
}

DateEdit::DateEdit(QWidget* parent, const QString& name, const char* className) : Edit(parent, name, className) {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
}

QDate DateEdit::Date() const {
    const QDate d = TextToDate(Text());
    return d.isValid() ? d : QDate();
}

void DateEdit::SetDate(const QDate& date) { SetText(DateToText(date)); }

void DateEdit::CheckDate() const {
    const QString t = Text();
    if (t.isEmpty() || TextToDate(t).isValid() || TextToDate(t).isNull()) return;
    throw std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(t).toStdString());
}

void DateEdit::DoExit() {
    CheckDate();
    Edit::DoExit();
}

}  // namespace ui
