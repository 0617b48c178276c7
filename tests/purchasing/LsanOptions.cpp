// The leak checker's scan of thread-local storage crashes at exit in one run of
// this program (a library's dynamic TLS block left behind when it was unloaded
// reads as a garbage range: "Tracer caught signal 11"), so this program's check
// leaves thread-local storage out of its roots. That can only add reports (an
// object held by thread-local storage alone would show as a leak), never hide
// one; the system library that keeps its per-thread caches there is passed over,
// as tests/support/lsan.supp passes it over for every program.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib\n"; }
