#pragma once
// What another workstation reads on a host's database file: a connection of its
// own, opened for the one statement.
#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace testsupport {

// The rows of `sql` on the database file, their columns joined by '|'.
inline QStringList LinhasDeOutraConexao(const QString& arquivo, const QString& sql) {
    db::Connection outra;
    outra.Open(arquivo);
    db::NativeStatement st(outra, sql);
    QStringList linhas;
    while (st.Step()) {
        QStringList valores;
        for (int i = 0; i < st.ColumnCount(); ++i) valores << st.ColumnValue(i).AsString();
        linhas << valores.join(u'|');
    }
    return linhas;
}

}  // namespace testsupport
