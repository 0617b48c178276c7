// The export table of libVentrel_3.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "frame3/Ventrel_3.h"
#include "host/abi/Abi.h"

// The library's load and unload: the units' initialisation, the start-up block,
// and the units' finalisation.
__attribute__((constructor)) static void Ventrel_3_Load() { Ventrel_3::CarregaBiblioteca(); }
__attribute__((destructor)) static void Ventrel_3_Unload() { Ventrel_3::DescarregaBiblioteca(); }

// The first and third arguments are the host's and are not used.
TARVO_EXPORT void DBSync(void*, abi::DatabaseHandle handle, void*) { Ventrel_3::DBSync(handle); }
TARVO_EXPORT void LibExit() { Ventrel_3::LibExit(); }
