#pragma once
// An editable list of text lines (the Delphi TStrings of a query's SQL, an update
// object's statements, a connection's NAME=VALUE parameters). The framework edits
// statements line by line around marker comments, so the owner is told of every
// change: a query closes and re-reads its parameters when its text changes.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/sys/Abort.h"

namespace db {

class TARVO_PLATFORM_API Lines {
public:
    Lines() = default;
    Lines(const Lines& other) : lines_(other.lines_) {}  // the copy has no owner to tell
    Lines& operator=(const Lines& other);

    int Count() const { return int(lines_.size()); }
    bool IsEmpty() const { return lines_.isEmpty(); }
    const QString& operator[](int i) const { return lines_.at(i); }
    const QString& Strings(int i) const { return lines_.at(i); }
    void SetStrings(int i, const QString& line);

    int Add(const QString& line);
    void Insert(int i, const QString& line);
    void Delete(int i);
    void Clear();
    void Assign(const QStringList& lines);
    void AddStrings(const QStringList& lines);
    int IndexOf(const QString& line) const;

    // Every line followed by a line break, as TStrings.Text gives it.
    QString Text() const;
    // Replaces the lines by those of `text` (split at CR LF, LF or CR).
    void SetText(const QString& text);
    const QStringList& ToStringList() const { return lines_; }

    // NAME=VALUE lists: the part before the first '=' of line i; the value of the
    // first line whose name matches in any letter case ("" when none).
    QString Names(int i) const;
    QString Values(const QString& name) const;
    void SetValues(const QString& name, const QString& value);

    // Several edits, one notification.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    // Called after each change (or once at EndUpdate).
    std::function<void()> OnChange;

private:
    void Changed();

    QStringList lines_;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

}  // namespace db
