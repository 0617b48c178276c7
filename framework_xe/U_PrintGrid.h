#pragma once
// The grid printer of the newer lists. Its report link is a grid: the preview
// lists the grid's visible columns over its rows (a grid wider than a portrait
// page turns the sheet) under a title, in the report preview, which opens
// maximised. Without a link there is nothing to preview.
#include <QString>

#include "platform/ui/DBGrids.h"

namespace U_PrintGrid {

class TPrintGrid {
public:
    ui::DBGrid* Grid = nullptr;

    void Preview(const QString& titulo) const;
};

}  // namespace U_PrintGrid
