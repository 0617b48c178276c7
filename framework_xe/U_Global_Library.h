#pragma once
// The library form of the newer family: the connection DBXConnection that the
// newer units run their queries on (a connection of its own to the host's
// database, logged in as the session's user), a second connection kept closed,
// the point-of-sale offline switch and a text log. It shows nothing.
//
// After DBXConnection opens it enables the application's role, sets the session's
// national-language settings and makes the default company current; a failure of
// any step fails the opening and leaves it closed.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/db/Database.h"

namespace db {
class Query;
}

namespace U_Global_Library {

class TGlobal_Library : public QObject {
public:
    explicit TGlobal_Library(QObject* owner = nullptr);
    // Closes DBXConnection; the global stops naming this instance.
    ~TGlobal_Library() override;
    TGlobal_Library(const TGlobal_Library&) = delete;
    TGlobal_Library& operator=(const TGlobal_Library&) = delete;

    // Parameters Database (the database file), User_Name, Password and
    // "DEFAULT COMPANY", set by its creator.
    db::Database DBXConnection{QStringLiteral("DBXConnection")};
    // Kept closed; its parameters are prepared by SQLconectionThreadsBeforeConnect.
    db::Database SQLconectionThreads{QStringLiteral("SQLconectionThreads")};
    // The point-of-sale offline mode: the after-connect steps are skipped and the
    // second connection is the point-of-sale user's.
    bool FePDVOFFLine = false;

    // Opens DBXConnection from its parameters (closing it first) and runs the
    // after-connect steps. The password stays in the parameters only.
    void Conecta();
    // Makes the company current on DBXConnection.
    void SetEmpresa(double codigo_empresa);
    // The parameters SQLconectionThreads takes before it connects: offline, the
    // point-of-sale user on DBXConnection's database with its password from the
    // setting Database/PdvPassword and DBXConnection's default company; otherwise
    // a copy of DBXConnection's. Either way without BCD values.
    void SQLconectionThreadsBeforeConnect();

    // Appends one entry to <PastaLog>/<Nome or "Notificacoes_"><yymmdd>.txt: a
    // message holding "INICIO" as it is, one holding "FIM" followed by an empty
    // line, any other after the date and time "dd/mm/yyyy hh:mm:ss - ". Returns
    // silently when the folder cannot be made; a write error raises.
    void SaveLog(const QString& msg, const QString& Nome);
    // Where SaveLog writes: the folder "LogPDV" beside the running program.
    QString PastaLog;
    // The date and time SaveLog writes.
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };

private:
    void DBXConnectionAfterConnect(db::Database& database);
};

// The live instance, or null.
extern TGlobal_Library* Global_Library;

// DBXConnection of the live instance, for a dialog that follows it each time it
// sets a statement (so it never keeps a connection that has gone); raises when
// there is no instance.
db::Database& ConexaoAtual();

// How a newer screen gets the connection from the older family's "Data_Base"
// (`dataBase`, with the host's "SERVER NAME", "USER NAME", "PASSWORD" and
// "DEFAULT COMPANY"): creates Global_Library, owned by `dono`, when there is none;
// connects it unless it is already connected to the same database as the same
// user; then gives `pesquisa` (the newer search dialog's query, may be null) this
// connection when it has none. Returns the instance it created, null when one
// already existed; freeing the owner closes and frees it.
TGlobal_Library* PreparaGlobal_Library(QObject* dono, const db::Database& dataBase, db::Query* pesquisa = nullptr);
// The same from the four parameters themselves (the database, the user, the
// password and the default company).
TGlobal_Library* PreparaGlobal_Library(QObject* dono, const QString& servidor, const QString& usuario,
                                       const QString& senha, const QString& empresa, db::Query* pesquisa = nullptr);

}  // namespace U_Global_Library
