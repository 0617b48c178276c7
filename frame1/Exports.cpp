// The export table of libVentrel.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "host/abi/Abi.h"
