#pragma once
// Runs an anonymous PL/SQL block of the subset the system writes (and the single
// statements that need the same machinery: LOCK TABLE, SET ROLE, COMMIT, ROLLBACK,
// DML with RETURNING INTO) on a connection's engine path. Each SQL statement and
// expression of the block is emitted once per block text and kept with it.
//
// Invariant: a block is atomic as Oracle makes a call atomic. It runs inside a
// savepoint; an unhandled error rolls its work back to where it began, a COMMIT or
// ROLLBACK inside it ends the connection's transaction as on the server.
#include <QHash>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/oracle/Ast.h"
#include "platform/db/oracle/Emitter.h"

namespace oracle {

// A parsed block with the SQLite text of its parts, made on first use.
struct CompiledBlock {
    StatementPtr statement;
    QHash<const void*, Emitted> emitted;
};

class TARVO_PLATFORM_API BlockInterpreter : public NameResolver {
public:
    BlockInterpreter(db::Connection& connection, const Catalogue& catalogue, CompiledBlock& compiled, db::Params& params);
    void Run();

    std::optional<db::ValueKind> Variable(const Name& name) const override;

    // The SQLite text of each statement of a block, in order of appearance. With
    // `routines`, a call of a procedure or function not among them fails
    // (PLS-00201, ORA-00904) as the server fails it when it compiles the block.
    static QStringList Describe(const Catalogue& catalogue, const Statement& statement, const db::Routines* routines = nullptr);

private:
    struct Variable_ {
        db::Value value;
        db::ValueKind kind = db::ValueKind::Null;
        int length = 0;  // most characters of a bounded text variable
    };
    struct Frame {
        QHash<QString, Variable_> variables;
    };
    struct Record {
        QString name;
        QStringList columns;
        std::vector<db::Value> values;
    };

    void RunBlock(const Block& block);
    void RunList(const std::vector<PlStatementPtr>& list);
    void RunStatement(const PlStatement& s);
    void RunSql(const Statement& s);
    void RunSelectInto(const Statement& s);
    void RunDml(const Statement& s);
    void RunFor(const PlStatement& s);
    void RunCall(const Name& routine, const std::vector<ExprPtr>& arguments);
    void LockTable(const Statement& s);
    void SetRole(const Statement& s);
    void Commit();
    void Rollback();
    void Assign(const Expr& target, const db::Value& value);

    const Emitted& Compiled(const void* node, const std::function<Emitted(Emitter&)>& emitText);
    db::Value Evaluate(const Expr& e);
    bool IsTrue(const Expr& condition);
    // Runs emitted SQL with its parameters bound; `row` sees each row (return false to stop).
    int Execute(const Emitted& sql, const std::function<bool(db::NativeStatement&)>& row = {});
    db::Value BoundValue(const BoundName& bound) const;
    void Native(const char* sql, bool ignoreFailure = false);

    db::Connection& connection_;
    const Catalogue& catalogue_;
    CompiledBlock& compiled_;
    db::Params& params_;
    std::vector<Frame> frames_;
    std::vector<Record> records_;
    std::optional<int> rowCount_;  // SQL%ROWCOUNT of the last DML / SELECT INTO
    bool userTransaction_ = false; // the connection was in a transaction the caller started
    std::vector<std::exception_ptr> handling_;  // errors being handled, for RAISE;
};

}  // namespace oracle
