#pragma once
// Stored routines that live in the database on the system's server (package
// functions and procedures such as TARVO.PKG_TARVO.GET_EMPRESA) are C++ functions
// here, registered per connection by whoever plays the server (the stand-in host,
// a test). Names are kept upper case and fully qualified as the SQL writes them
// ("TARVO.PKG_TARVO.GET_EMPRESA", "TARVO.SET_NLS_PARAMETERS").
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Value.h"

namespace db {

class Connection;

class TARVO_PLATFORM_API Routines {
public:
    // A function: arguments in, one value out. Usable in SQL expressions.
    using Function = std::function<Value(Connection&, const std::vector<Value>& args)>;
    // A procedure: arguments by reference, so OUT and IN OUT arguments are written.
    using Procedure = std::function<void(Connection&, std::vector<Value>& args)>;

    void AddFunction(const QString& name, Function f);
    void AddProcedure(const QString& name, Procedure p);

    // Look-ups by qualified name in any letter case; null when not registered.
    const Function* FindFunction(const QString& name) const;
    const Procedure* FindProcedure(const QString& name) const;
    QStringList FunctionNames() const;
    // Nothing registered: whoever plays the server has not said what it holds.
    bool IsEmpty() const { return functions_.isEmpty() && procedures_.isEmpty(); }

    // The name under which a function is callable in the engine's SQL:
    // "TARVO.PKG_TARVO.GET_EMPRESA" -> "TARVO__PKG_TARVO__GET_EMPRESA".
    static QString EngineName(const QString& name);

private:
    QHash<QString, Function> functions_;
    QHash<QString, Procedure> procedures_;
};

}  // namespace db
