// Every statement and block the libraries send must translate against the
// project's schema and compile on the engine: a table, column or function name
// the dialect gets wrong fails here, not in front of a user.
#include <QFile>
#include <QRegularExpression>

#include "OracleFixture.h"
#include "host/dbpackages/DbPackages.h"
#include "platform/db/oracle/OracleError.h"

namespace {

QStringList SystemStatements() {
    QFile f(QStringLiteral(TARVO_SOURCE_DIR "/tests/platform/db_oracle/system_statements.sql"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList statements;
    QString current;
    bool header = true;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (header && line.startsWith(QLatin1String("--"))) continue;
        header = false;
        if (line.trimmed() == QLatin1String("/")) {
            statements << current;
            current.clear();
        } else {
            current += (current.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        }
    }
    return statements;
}

class SystemStatementsTest : public OracleFixture {};

TEST_F(SystemStatementsTest, EveryStatementTranslatesAndPrepares) {
    // The host's own packages are real; stored functions of other schemas exist on
    // the server only, and any stand-in will do to compile the statements.
    host::dbpackages::RegisterAll(connection);
    Attach();
    const QStringList statements = SystemStatements();
    ASSERT_GT(statements.size(), 40);
    for (const QString& sql : statements) {
        SCOPED_TRACE(sql.toStdString());
        QStringList translated;
        try {
            translated = dialect->Describe(sql);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "translation failed: " << e.what();
            continue;
        }
        ASSERT_FALSE(translated.isEmpty());
        for (const QString& engineSql : translated) {
            if (engineSql.startsWith(QLatin1String("--"))) continue;  // a call or lock the interpreter performs itself
            StubMissingFunctions(engineSql);
            try {
                db::NativeStatement st(connection, engineSql);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "prepare failed: " << e.what() << "\n" << engineSql.toStdString();
            }
        }
    }
}

}  // namespace
