#include "platform/db/Routines.h"

namespace db {

void Routines::AddFunction(const QString& name, Function f) { functions_.insert(name.toUpper(), std::move(f)); }

void Routines::AddProcedure(const QString& name, Procedure p) { procedures_.insert(name.toUpper(), std::move(p)); }

const Routines::Function* Routines::FindFunction(const QString& name) const {
    const auto it = functions_.constFind(name.toUpper());
    return it == functions_.cend() ? nullptr : &it.value();
}

const Routines::Procedure* Routines::FindProcedure(const QString& name) const {
    const auto it = procedures_.constFind(name.toUpper());
    return it == procedures_.cend() ? nullptr : &it.value();
}

QStringList Routines::FunctionNames() const { return functions_.keys(); }

QString Routines::EngineName(const QString& name) {
    QString engine = name.toUpper();
    engine.replace(u'.', QStringLiteral("__"));
    return engine;
}

}  // namespace db
