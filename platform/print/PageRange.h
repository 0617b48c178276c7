#pragma once
// The pages a user asks for in the set-up dialog: "" for all, or a list such as
// "1-3,5".
#include <QString>
#include <optional>
#include <vector>

#include "platform/sys/Abort.h"

namespace print {

// The page numbers in the order written, or nothing when the list is malformed
// ("2-1", "a", "0"). Pages past the end of the document are left out.
TARVO_PLATFORM_API std::optional<std::vector<int>> ParsePageList(const QString& list, int pageCount);
// Whether the text can be a page list at all (as the dialog checks it).
TARVO_PLATFORM_API bool IsPageList(const QString& list);

}  // namespace print
