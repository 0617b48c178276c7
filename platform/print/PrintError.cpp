#include "platform/print/PrintError.h"

namespace print {

PrintError::~PrintError() = default;

}  // namespace print
