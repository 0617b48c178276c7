#pragma once
// What crosses the boundary between the host and the libraries. Header-only: the
// host and every library include it; the types it names live in
// libtarvo_platform.so with default visibility, so catch and dynamic_cast work
// across the boundary.
#include "platform/sys/Abort.h"

// Marks a function as one of a library's exports: C linkage, visible, exact name.
#define TARVO_EXPORT extern "C" __attribute__((visibility("default")))

namespace db { class Connection; }

// Named apart from the C++ run time's own `abi` namespace alias (<cxxabi.h>).
namespace hostabi {

// The handle of the host's open database connection, as DBSync receives it.
using DatabaseHandle = db::Connection*;

// The signatures of the session exports every library binds by name.
using DBSyncFunction = void (*)(void*, DatabaseHandle, void*);
// Ventrel_3's entity registry opener ex_entidade2: the first argument is ignored,
// the second is the modal flag as a Boolean (true: shown modally and freed before
// the call returns; false: shown and left open).
using Entidade2Function = void (*)(void*, bool);
// Ventrel opens a connection of its own: the first two arguments are the host's
// and not used, the third is the zero-terminated NAME=VALUE text of the
// connection ("SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY") in the
// workstation's code page. The text carries the session's password.
using DBSyncXEFunction = void (*)(void*, void*, const char*);
// Makes a company current on that connection.
using SetEmpresaFunction = void (*)(double);
using LibExitFunction = void (*)();
// A form opener: the first argument is ignored, the second is the modal flag (1: the
// form is shown modally and freed before the call returns; 0: shown and left open).
using OpenerFunction = void (*)(void*, int);

}  // namespace hostabi
