#pragma once
// What the host leaves in TARVO.TARVO_SESSION for a library before it binds it:
// one "*BDE*"-prefixed row per connection parameter, read (and deleted) by the
// library's DBSync.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace host {

// The rows carry the session's password, as the libraries expect it for a
// connection of their own: a hand-over (and its lines) is never logged, shown or
// put into an error text.
struct HandOver {
    QString language;        // "1" Portuguese, "2" Spanish, "3" English
    QString defaultCompany;  // company code
    QString user;            // database user of the session
    QString serverName;      // the database file
    QString password;        // the user's password

    // From the settings Session/Language, Session/Company, Session/User and
    // Session/Password; the server is the file of Database/Path.
    static HandOver FromSettings();
    // The rows as NAME=VALUE lines, in the order they are written.
    QStringList Lines() const;
};

// Writes the rows (replacing hand-over rows a library left unread).
void WriteHandOver(db::Connection& connection, const HandOver& handOver);
// The number of hand-over rows in the table.
int PendingHandOverRows(db::Connection& connection);
// The host's own session as its log-in leaves it before any library is bound:
// the session user and the current company of the hand-over. A company the
// database does not hold is refused unless `requireCompany` is off (the SQL tool
// also runs on databases that hold only the schema).
void OpenHostSession(db::Connection& connection, const HandOver& handOver, bool requireCompany = true);

}  // namespace host
