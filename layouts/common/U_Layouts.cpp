#include "U_Layouts.h"

#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "platform/db/Database.h"

namespace U_Layouts {

db::Database& Data_Base() {
    if (!U_DataModule_Library::DataModule_Library) throw std::runtime_error("A biblioteca não foi iniciada.");
    return U_DataModule_Library::DataModule_Library->Database1;
}

}  // namespace U_Layouts
