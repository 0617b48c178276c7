#pragma once
// The national-language and session settings that Oracle functions read: the default
// date format of TO_CHAR/TO_DATE, the decimal and group characters of numbers, the
// language of month and day names, the session user, and an optional fixed clock so
// that SYSDATE can be pinned (tests, reproducible runs). One set per connection,
// owned by whoever registered the functions; the functions keep a pointer to it, so
// a change (SET_NLS_PARAMETERS, a log-in) applies to the next call.
#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/sys/Abort.h"

struct sqlite3;

namespace oracle {

struct TARVO_PLATFORM_API SessionSettings {
    QString dateFormat = QStringLiteral("DD/MM/RRRR");
    // NLS_NUMERIC_CHARACTERS: the decimal character, then the group character.
    QString numericCharacters = QStringLiteral(",.");
    // NLS_LANGUAGE: "BRAZILIAN PORTUGUESE" or "AMERICAN" (names of months and days).
    QString language = QStringLiteral("BRAZILIAN PORTUGUESE");
    QString user;
    // SYS_CONTEXT('USERENV', 'DB_NAME'); empty: the base name of the database file.
    QString databaseName;
    std::optional<QDateTime> fixedNow;

    QChar DecimalChar() const;
    QChar GroupChar() const;
    // These settings changed by the NLS parameter argument of TO_CHAR/TO_NUMBER/
    // TO_DATE ("NLS_NUMERIC_CHARACTERS=',.' NLS_DATE_LANGUAGE=AMERICAN"); an unknown
    // parameter raises ORA-12702.
    SessionSettings WithNlsParameters(const QString& parameters) const;
    // The session's current date-time to the second (the fixed clock when set).
    QDateTime Now() const;

    // The settings registered on an engine connection by RegisterFunctions, or null.
    // Lets the server-side routines of a connection (SET_NLS_PARAMETERS, log-in)
    // change what its functions read without knowing who owns the settings.
    static SessionSettings* Of(sqlite3* handle);
    // Records `settings` as those of `handle` until the connection closes or the
    // functions are registered again (called by RegisterFunctions).
    static void Bind(sqlite3* handle, SessionSettings* settings);
};

}  // namespace oracle
