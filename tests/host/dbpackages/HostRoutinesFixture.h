#pragma once
// The demo database as the host opens it (schema, demo data, packages, dialect),
// with the demo user's session, for the routines of the export orders and the
// client registry: statements and blocks run as the screens run them.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/NativeStatement.h"

namespace hostroutines {

using Binds = std::vector<std::pair<QString, db::Value>>;

class DemoDatabase : public ::testing::Test {
protected:
    DemoDatabase() : database_(QStringLiteral(":memory:")) {
        host::dbpackages::Logon::SetSessionUser(Db(), QStringLiteral("DEMO"));
    }

    db::Connection& Db() { return database_.Connection(); }

    static db::Params ToParams(const Binds& binds) {
        db::Params params;
        for (const auto& [name, value] : binds) params.Add(name, value);
        return params;
    }
    // The first column of the first row of a statement of the system's SQL.
    db::Value Value(const QString& sql, const Binds& binds = {}) {
        db::NativeStatement st = Db().Prepare(sql);
        st.Bind(ToParams(binds));
        return st.Step() ? st.ColumnValue(0) : db::Value(QStringLiteral("<no row>"));
    }
    // The first column of every row, joined by blanks.
    QString Joined(const QString& sql, const Binds& binds = {}) {
        db::NativeStatement st = Db().Prepare(sql);
        st.Bind(ToParams(binds));
        QStringList values;
        while (st.Step()) values << st.ColumnValue(0).AsString();
        return values.join(u' ');
    }
    // A statement of the system's SQL or an anonymous block.
    void Run(const QString& sql, const Binds& binds = {}) {
        db::Params params = ToParams(binds);
        Db().Execute(sql, params);
    }
    // The text of the error a block raises ("" when it runs).
    std::string ErrorOf(const QString& sql, const Binds& binds = {}) {
        try {
            Run(sql, binds);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    int Count(const QString& sql, const Binds& binds = {}) { return int(Value(sql, binds).AsLargeInt()); }

private:
    host::HostDatabase database_;
};

}  // namespace hostroutines
