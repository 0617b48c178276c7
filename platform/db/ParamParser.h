#pragma once
// Finds the named bind parameters (:NAME, :1, :"Quoted Name") of a statement text, in order of
// first appearance, as the engine layer declares a query's parameters from its
// SQL. Text inside quotes and comments is skipped, and so are PL/SQL assignments
// (x := 1) and the "::" of casts, so a block's text declares only its binds.
#include <QString>
#include <QStringList>

#include "platform/sys/Abort.h"

namespace db::ParamParser {

TARVO_PLATFORM_API QStringList ParamNames(const QString& sql);

}  // namespace db::ParamParser
