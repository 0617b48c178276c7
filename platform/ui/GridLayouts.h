#pragma once
// The column widths and order a user gave a grid, kept per user, form and grid in
// one INI file of the user's configuration folder, so that a form opened again
// shows its grids as the user left them. Columns are named by field, so a grid
// whose columns change between openings (the shared search dialogs) keeps what it
// can and ignores the rest.
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/sys/Abort.h"

namespace db {
class DataSet;
}

namespace ui {

struct TARVO_PLATFORM_API ColumnLayout {
    // Field names from left to right (upper case); empty: the designed order.
    QStringList order;
    // Pixels by field name (upper case).
    QHash<QString, int> widths;
    bool IsEmpty() const { return order.isEmpty() && widths.isEmpty(); }
};

// Who, which form and which grid a layout belongs to.
struct TARVO_PLATFORM_API LayoutKey {
    QString user, form, grid;
    // A grid without a name or outside a form has nowhere to keep its layout.
    bool IsValid() const { return !form.isEmpty() && !grid.isEmpty(); }
};

class TARVO_PLATFORM_API GridLayouts {
public:
    // The folder of the file: the user's configuration folder unless one is set.
    static QString Folder();
    static void SetFolder(const QString& folder);
    static QString FilePath();

    static ColumnLayout Load(const LayoutKey& key);
    static void Save(const LayoutKey& key, const ColumnLayout& layout);
    static void Remove(const LayoutKey& key);

    // The session user of the connection a dataset's query runs on ("" for other
    // datasets or before a log-in).
    static QString SessionUserOf(db::DataSet* dataSet);
};

}  // namespace ui
