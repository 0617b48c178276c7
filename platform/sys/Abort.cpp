#include "platform/sys/Abort.h"

// The key function lives here so that the type's identity is unique across the
// host and every plug-in that catches it.
Abort::~Abort() = default;

const char* Abort::what() const noexcept { return "Operation aborted"; }

void SilentAbort() { throw Abort(); }
