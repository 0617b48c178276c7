#include "platform/ui/GridLayouts.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace ui {

namespace {

QString& FolderOverride() {
    static QString folder;
    return folder;
}

// Each name is one level of the file's groups, whatever characters it holds (a
// '/' in a user name must not open a group of another user).
QString Part(const QString& name) {
    return name.isEmpty() ? QStringLiteral("_") : QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString GroupOf(const LayoutKey& key) {
    return Part(key.user) + QLatin1Char('/') + Part(key.form) + QLatin1Char('/') + Part(key.grid);
}

const QString kOrder = QStringLiteral("order");
const QString kWidths = QStringLiteral("widths");

}  // namespace

QString GridLayouts::Folder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void GridLayouts::SetFolder(const QString& folder) { FolderOverride() = folder; }

QString GridLayouts::FilePath() { return QDir(Folder()).filePath(QStringLiteral("grid-layouts.ini")); }

ColumnLayout GridLayouts::Load(const LayoutKey& key) {
    ColumnLayout layout;
    if (!key.IsValid()) return layout;
    QSettings file(FilePath(), QSettings::IniFormat);
    file.beginGroup(GroupOf(key));
    layout.order = file.value(kOrder).toStringList();
    for (const QString& entry : file.value(kWidths).toStringList()) {
        const int colon = entry.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int width = colon > 0 ? entry.mid(colon + 1).toInt(&ok) : 0;
        if (ok && width > 0) layout.widths.insert(entry.left(colon), width);
    }
    return layout;
}

void GridLayouts::Save(const LayoutKey& key, const ColumnLayout& layout) {
    if (!key.IsValid()) return;
    if (layout.IsEmpty()) return Remove(key);
    QDir().mkpath(Folder());
    QSettings file(FilePath(), QSettings::IniFormat);
    file.beginGroup(GroupOf(key));
    file.setValue(kOrder, layout.order);
    QStringList widths;
    for (auto it = layout.widths.cbegin(); it != layout.widths.cend(); ++it)
        widths << it.key() + QLatin1Char(':') + QString::number(it.value());
    widths.sort();
    file.setValue(kWidths, widths);
}

void GridLayouts::Remove(const LayoutKey& key) {
    if (!key.IsValid() || !QFile::exists(FilePath())) return;
    QSettings file(FilePath(), QSettings::IniFormat);
    file.remove(GroupOf(key));
}

QString GridLayouts::SessionUserOf(db::DataSet* dataSet) {
    auto* query = dynamic_cast<db::Query*>(dataSet);
    if (!query) return {};
    try {
        const auto* settings = oracle::SessionSettings::Of(query->GetConnection().Handle());
        return settings ? settings->user : QString();
    } catch (const std::exception&) {
        return {};  // a query without a connected database has no session
    }
}

}  // namespace ui
