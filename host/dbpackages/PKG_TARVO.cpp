#include "host/dbpackages/PKG_TARVO.h"

#include <cmath>

#include "host/dbpackages/Logon.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

namespace host::dbpackages::PKG_TARVO {
namespace {

const QString kCompany = QStringLiteral("EMPRESA");

// A whole company code is kept as an integer however the caller bound it (the
// system binds it as a float).
db::Value CompanyCode(const db::Value& v) {
    if (v.IsNull()) return {};
    const double code = v.AsFloat();
    if (code == std::trunc(code) && std::fabs(code) < 9.0e15) return db::Value(std::int64_t(code));
    return db::Value(code);
}

// One restriction column of the session user's row; the column comes from the
// fixed list of the registered functions, never from a caller.
db::Value Restriction(db::Connection& connection, const char* column) {
    const QString user = Logon::SessionUser(connection);
    if (user.isEmpty()) return {};
    db::Params params;
    params.Add(QStringLiteral("USERNAME"), user);
    db::NativeStatement st(connection,
                           QStringLiteral(R"(SELECT %1 FROM "TARVO.USUARIO_RESTRICAO" WHERE USERNAME = :USERNAME)")
                               .arg(QLatin1String(column)));
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    routines.AddProcedure(QStringLiteral("TARVO.PKG_TARVO.SET_EMPRESA"), [](db::Connection& c, std::vector<db::Value>& args) {
        if (args.size() != 1) throw db::DatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'SET_EMPRESA'"));
        c.SetSessionValue(kCompany, CompanyCode(args[0]));
    });
    routines.AddFunction(QStringLiteral("TARVO.PKG_TARVO.GET_EMPRESA"),
                         [](db::Connection& c, const std::vector<db::Value>&) { return c.SessionValue(kCompany); });
    for (const char* column : {"NO_INSERT", "NO_UPDATE", "NO_DELETE"}) {
        routines.AddFunction(QStringLiteral("TARVO.PKG_TARVO.GET_") + QLatin1String(column),
                             [column](db::Connection& c, const std::vector<db::Value>&) { return Restriction(c, column); });
    }
}

}  // namespace host::dbpackages::PKG_TARVO
