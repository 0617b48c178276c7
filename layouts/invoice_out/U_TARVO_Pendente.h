#pragma once
// The routine of the shared database routines these layouts need before the
// library's frame brings its own; removed when it lands.
#include "platform/db/Value.h"

namespace U_TARVO {
db::Value EmpresaAtual();
}
