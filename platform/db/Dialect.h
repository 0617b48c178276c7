#pragma once
// The seam between the connection and the SQL dialect layer. The system writes its
// statements in Oracle SQL; a connection hands every statement text to its dialect,
// which returns what the engine (SQLite) runs, or runs an anonymous block itself.
// A connection without a dialect runs the text as it stands.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/Value.h"
#include "platform/sys/Abort.h"

namespace db {

class Connection;
class Params;

// One statement as the engine runs it.
struct TARVO_PLATFORM_API Translation {
    QString sql;               // the engine's text; parameters as :name or ?NNN
    QStringList parameters;    // parameter names in the order the engine numbers them
                               // (empty when the engine binds by name)
    bool isBlock = false;      // an anonymous block: run through Dialect::RunBlock
    // What the dialect knows of each result column's kind (Null = unknown); the
    // connection uses it where the engine's declared type says nothing, so that an
    // expression such as TRUNC(SYSDATE) reads back as a date-time, not a number.
    QList<ValueKind> columnKinds;
};

class TARVO_PLATFORM_API Dialect {
public:
    virtual ~Dialect();
    // Translates one statement; cached by the implementation per text. Throws
    // std::runtime_error with a clear text for a construct it doesn't know. The
    // translation stays valid until the dialect translates another text or is
    // attached again: copy it to keep it longer.
    virtual const Translation& Translate(const QString& sql) = 0;
    // Runs an anonymous block on the connection, reading and writing bind
    // parameters (IN and OUT) in `params`.
    virtual void RunBlock(Connection& connection, const QString& sql, Params& params) = 0;
    // Called once when the dialect is set on an open connection: registers what the
    // dialect needs on the engine (functions, collations, session settings).
    virtual void Attach(Connection& connection);
    // The text of an engine error as the system's code expects to read it (for
    // example "ORA-00001: unique constraint (SCHEMA.NAME) violated"). The default
    // returns the engine's message unchanged.
    virtual QString ErrorText(Connection& connection, int engineCode, const QString& engineMessage);
};

}  // namespace db
