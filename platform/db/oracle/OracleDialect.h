#pragma once
// The Oracle dialect of a connection: the system's Oracle SQL translated to SQLite
// (cached per statement text), its anonymous blocks run by the block interpreter,
// engine errors worded as Oracle words them. One dialect serves one connection;
// what it knows of the tables is read from that connection and read again when the
// schema changes.
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "platform/db/Dialect.h"
#include "platform/db/Routines.h"
#include "platform/db/oracle/Catalogue.h"

namespace oracle {

struct CompiledBlock;

class TARVO_PLATFORM_API OracleDialect : public db::Dialect {
public:
    OracleDialect();
    ~OracleDialect() override;

    const db::Translation& Translate(const QString& sql) override;
    void RunBlock(db::Connection& connection, const QString& sql, db::Params& params) override;
    void Attach(db::Connection& connection) override;
    QString ErrorText(db::Connection& connection, int engineCode, const QString& engineMessage) override;

    // The SQLite text of a statement, or of each statement of a block in order.
    QStringList Describe(const QString& sql);
    std::shared_ptr<const Catalogue> GetCatalogue();

    // Bound on the number of cached texts: a statement built with values in its
    // text (which the system avoids) must not grow the cache without end.
    static constexpr int MaxCachedTexts = 4096;

    struct Session;

private:
    const db::Translation& TranslateNew(const QString& sql);
    std::shared_ptr<const Catalogue> Current();
    // The stored routines of the connection, which names are checked against.
    const db::Routines* KnownRoutines() const;
    void InstallForeignKeyTriggers(const Catalogue& catalogue);
    void RegisterEngineFunctions(db::Connection& connection);
    void RegisterNewRoutines();

    db::Connection* connection_ = nullptr;
    std::shared_ptr<const Catalogue> catalogue_;
    QHash<QString, db::Translation> cache_;
    QHash<QString, std::shared_ptr<CompiledBlock>> blocks_;
    Session* session_ = nullptr;
    int triggersVersion_ = -1;  // temp schema version right after the triggers were made  // owned by the engine connection (see Session)
};

}  // namespace oracle
