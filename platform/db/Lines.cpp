#include "platform/db/Lines.h"

#include <QRegularExpression>

namespace db {

Lines& Lines::operator=(const Lines& other) {
    if (this != &other) Assign(other.lines_);
    return *this;
}

void Lines::SetStrings(int i, const QString& line) {
    lines_[i] = line;
    Changed();
}

int Lines::Add(const QString& line) {
    lines_.append(line);
    Changed();
    return int(lines_.size()) - 1;
}

void Lines::Insert(int i, const QString& line) {
    lines_.insert(i, line);
    Changed();
}

void Lines::Delete(int i) {
    lines_.removeAt(i);
    Changed();
}

void Lines::Clear() {
    if (lines_.isEmpty()) return;
    lines_.clear();
    Changed();
}

void Lines::Assign(const QStringList& lines) {
    lines_ = lines;
    Changed();
}

void Lines::AddStrings(const QStringList& lines) {
    lines_.append(lines);
    Changed();
}

int Lines::IndexOf(const QString& line) const {
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i].compare(line, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString Lines::Text() const {
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += u'\n';
    }
    return text;
}

void Lines::SetText(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    // A trailing break ends the last line; it does not open an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    Assign(lines);
}

QString Lines::Names(int i) const {
    const QString& line = lines_.at(i);
    const int eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq);
}

QString Lines::Values(const QString& name) const {
    for (const QString& line : lines_) {
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return QString();
}

void Lines::SetValues(const QString& name, const QString& value) {
    for (int i = 0; i < lines_.size(); ++i) {
        if (Names(i).compare(name, Qt::CaseInsensitive) == 0) {
            SetStrings(i, name + u'=' + value);
            return;
        }
    }
    Add(name + u'=' + value);
}

void Lines::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        if (OnChange) OnChange();
    }
}

void Lines::Changed() {
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    if (OnChange) OnChange();
}

}  // namespace db
