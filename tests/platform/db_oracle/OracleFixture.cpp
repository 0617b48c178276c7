/*
 * Prepares the database the tests run on and turns query results into text they can compare. SetUp
 * creates the dialect and Attach then opens the database, loads the schema and sets that dialect,
 * so SetUp must run first. Rows prepares, binds and steps a query, and Value takes the first of
 * its rows.
 */
#include "OracleFixture.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "platform/db/oracle/Catalogue.h"

QString OracleFixture::SchemaFolder() { return QStringLiteral(TARVO_SOURCE_DIR "/schema"); }

void OracleFixture::SetUp() { dialect = std::make_shared<oracle::OracleDialect>(); }

void OracleFixture::Attach() {
    connection.Open(QStringLiteral(":memory:"));
    oracle::LoadSchemaFolder(connection.Handle(), SchemaFolder());
    connection.SetDialect(dialect);
}

namespace {

void Stub(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }

bool HasFunction(sqlite3* db, const QString& name) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_function_list WHERE name = lower(?1)", -1, &st, nullptr);
    // The bytes are held in a variable because constData points into them.
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(st, 1, utf8.constData(), -1, SQLITE_TRANSIENT);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

}  // namespace

void OracleFixture::StubMissingFunctions(const QString& sql) {
    static const QRegularExpression call(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\("));
    for (const auto& m : call.globalMatch(sql)) {
        const QString name = m.captured(1);
        // The pattern also matches ordinary calls such as COUNT(, so names without the ORA_ prefix
        // or a double underscore are passed over.
        if (!name.startsWith(QLatin1String("ORA_")) && !name.contains(QLatin1String("__"))) continue;
        if (HasFunction(connection.Handle(), name)) continue;
        sqlite3_create_function_v2(connection.Handle(), name.toUtf8().constData(), -1, SQLITE_UTF8, nullptr, Stub, nullptr, nullptr, nullptr);
    }
}

QStringList OracleFixture::Rows(const QString& sql, const db::Params& params) {
    db::NativeStatement st = connection.Prepare(sql);
    st.Bind(params);
    QStringList rows;
    while (st.Step()) {
        QStringList columns;
        for (int i = 0; i < st.ColumnCount(); ++i) {
            const db::Value v = st.ColumnValue(i);
            // Numbers in the C locale: the workstation's decimal comma is not what is tested here.
            if (v.IsNull()) columns << QStringLiteral("<null>");
            else if (v.Kind() == db::ValueKind::Float) columns << QString::number(v.AsFloat(), 'g', 15);
            else columns << v.AsString();
        }
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

QString OracleFixture::Value(const QString& sql, const db::Params& params) {
    const QStringList rows = Rows(sql, params);
    // An empty result gets its own text, which keeps it apart from a row holding NULL.
    return rows.isEmpty() ? QStringLiteral("<no row>") : rows.front();
}
