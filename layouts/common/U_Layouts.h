#pragma once
// What every print layout family of the library shares besides its position
// tables: the connection its statements run on and the item-limit message.
#include <QString>

namespace db {
class Database;
}

namespace U_Layouts {

// The library's connection "Data_Base" (the data module's Database1), on which
// the layouts create their own queries; it is the host's session, so a commit
// there commits the host's work too.
db::Database& Data_Base();

// The text of the item limit.
inline const QString kMaisItens = QStringLiteral("A nota possui mais itens que o permitido!");

}  // namespace U_Layouts
