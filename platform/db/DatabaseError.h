#pragma once
// The failure of a database operation: the engine's (or the dialect's) message as
// the user and the system's code read it, plus the engine's result code. Callers
// match on substrings of what() ("ORA-00001", "database is locked"), so the text
// is kept as the database wrote it.
#include <QString>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace db {

class TARVO_PLATFORM_API DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& text, int engineCode = 0);
    ~DatabaseError() override;

    // The engine's primary result code (SQLITE_BUSY, SQLITE_CONSTRAINT, ...); 0 when
    // the error was raised by the platform itself (a missing field, a bad state).
    int EngineCode() const { return engineCode_; }
    QString Text() const { return QString::fromUtf8(what()); }

private:
    int engineCode_;
};

}  // namespace db
