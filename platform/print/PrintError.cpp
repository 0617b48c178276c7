#include "platform/print/PrintError.h"

namespace print {

PrintError::~PrintError() = default;
DeliveryError::~DeliveryError() = default;

}  // namespace print
