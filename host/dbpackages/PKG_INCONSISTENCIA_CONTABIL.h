#pragma once
// The host database's package TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL. While the
// online accounting of a posting runs, the host notes each inconsistency it finds
// in the session (registra_inconsistencia); when the posting fails with a
// CTB_ONLINE error, grava_inconsistencia writes the noted ones into
// TARVO_FIS.INCONSISTENCIA_CONTABILIZACAO so they can be listed, and
// zera_inconsistencia forgets them. The notes belong to the session: another
// connection neither sees nor clears them.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_INCONSISTENCIA_CONTABIL {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_INCONSISTENCIA_CONTABIL
