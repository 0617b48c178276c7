// The export table of libVentrel.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "frame1/Ventrel.h"
#include "host/abi/Abi.h"

// The library's load and unload: the start-up block, and the release of what the
// application object still owns.
__attribute__((constructor)) static void Ventrel_Load() { Ventrel::CarregaBiblioteca(); }
__attribute__((destructor)) static void Ventrel_Unload() { Ventrel::DescarregaBiblioteca(); }

// The first two arguments are the host's and are not used.
TARVO_EXPORT void DBSyncXE(void*, void*, const char* texto) { Ventrel::DBSyncXE(texto); }
TARVO_EXPORT void SetEmpresa(double empresa) { Ventrel::SetEmpresa(empresa); }
TARVO_EXPORT void LibExit() { Ventrel::LibExit(); }
// The first argument is ignored; the second is the modal flag.
TARVO_EXPORT void Ex_F_ApuracaoRegistroTransacaoCommodities(void*, int modal) {
    Ventrel::Ex_F_ApuracaoRegistroTransacaoCommodities(modal != 0);
}
