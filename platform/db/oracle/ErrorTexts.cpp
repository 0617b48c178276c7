#include "platform/db/oracle/ErrorTexts.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "platform/db/oracle/OracleError.h"

namespace oracle {

namespace {

QString After(const QString& message, const QString& prefix) {
    const int at = int(message.indexOf(prefix));
    return at < 0 ? QString() : message.mid(at + prefix.size()).section(QLatin1Char(' '), 0, 0).trimmed();
}

// "UNIQUE constraint failed: S.T.A, S.T.B" -> table "S.T", columns A, B.
QString UniqueText(const Catalogue& catalogue, const QString& message) {
    const QString list = message.section(QStringLiteral("failed: "), 1).section(QStringLiteral(" ("), 0, 0);
    QString table;
    QStringList columns;
    for (const QString& item : list.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const int dot = int(item.lastIndexOf(QLatin1Char('.')));
        table = item.left(dot).trimmed();
        columns << item.mid(dot + 1).trimmed().toUpper();
    }
    if (list.startsWith(QLatin1String("index '"))) {  // an index on expressions: SQLite names the index
        const QString index = list.mid(7).section(QLatin1Char('\''), 0, 0);
        if (const ConstraintInfo* c = catalogue.FindConstraint(index.section(QLatin1Char('.'), -1)))
            return OracleError::Format(ora::UniqueViolated, QStringLiteral("unique constraint (%1) violated").arg(c->QualifiedName()));
    }
    const ConstraintInfo* c = catalogue.UniqueOn(table, columns);
    const QString name = c ? c->QualifiedName() : table.toUpper();
    return OracleError::Format(ora::UniqueViolated, QStringLiteral("unique constraint (%1) violated").arg(name));
}

QString NotNullText(const QString& message) {
    const QString item = message.section(QStringLiteral("failed: "), 1).section(QLatin1Char(' '), 0, 0);
    const int dot = int(item.lastIndexOf(QLatin1Char('.')));
    QStringList parts = item.left(dot).split(QLatin1Char('.'));
    parts << item.mid(dot + 1);
    for (QString& p : parts) p = QLatin1Char('"') + p.toUpper() + QLatin1Char('"');
    return OracleError::Format(ora::CannotInsertNull, QStringLiteral("cannot insert NULL into (%1)").arg(parts.join(QLatin1Char('.'))));
}

// "CHECK constraint failed: VEN_CK_1" -> ORA-02290 naming the constraint with its schema.
QString CheckText(const Catalogue& catalogue, const QString& message) {
    const QString name = message.section(QStringLiteral("failed: "), 1).trimmed();
    const ConstraintInfo* c = catalogue.FindConstraint(name);
    return OracleError::Format(ora::CheckViolated,
                               QStringLiteral("check constraint (%1) violated").arg(c ? c->QualifiedName() : name.toUpper()));
}

}  // namespace

QString EngineErrorText(const Catalogue& catalogue, int engineCode, const QString& message) {
    // A text raised by our own triggers or functions is already Oracle's.
    const int ora = int(message.indexOf(QLatin1String("ORA-")));
    if (ora >= 0) return message.mid(ora);
    if (message.contains(QLatin1String("UNIQUE constraint failed")) || message.contains(QLatin1String("PRIMARY KEY constraint failed")))
        return UniqueText(catalogue, message);
    if (message.contains(QLatin1String("NOT NULL constraint failed"))) return NotNullText(message);
    if (message.contains(QLatin1String("CHECK constraint failed"))) return CheckText(catalogue, message);
    if (message.startsWith(QLatin1String("cannot modify ")) && message.endsWith(QLatin1String("because it is a view")))
        return OracleError::Format(1732, QStringLiteral("data manipulation operation not legal on this view (%1)").arg(message.section(QLatin1Char(' '), 2, 2)));
    if (message.contains(QLatin1String("FOREIGN KEY constraint failed")))
        return OracleError::Format(ora::ChildFound, QStringLiteral("integrity constraint violated (%1)").arg(message));
    if (message.startsWith(QLatin1String("no such table: ")))
        return OracleError::Format(ora::TableMissing, QStringLiteral("table or view does not exist (%1)").arg(After(message, QStringLiteral("no such table: "))));
    if (message.startsWith(QLatin1String("no such column: ")))
        return OracleError::Format(ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(After(message, QStringLiteral("no such column: "))));
    if (message.startsWith(QLatin1String("no such function: "))) {
        QString name = After(message, QStringLiteral("no such function: "));
        if (name.startsWith(QLatin1String("ORA_"))) name = name.mid(4);
        return OracleError::Format(ora::InvalidIdentifier, InvalidIdentifierMessage(name.split(QStringLiteral("__"))));
    }
    if (message.startsWith(QLatin1String("wrong number of arguments to function ")))
        return OracleError::Format(909, QStringLiteral("invalid number of arguments (%1)").arg(message));
    // The engine's own parser nests less deeply than ours; past its depth the
    // statement fails as ours does past MaxNesting.
    if (message.contains(QLatin1String("parser stack overflow")) || message.contains(QLatin1String("Expression tree is too large")))
        return OracleError::Format(ora::Syntax, QStringLiteral("statement nested too deeply (%1)").arg(message));
    if (engineCode == SQLITE_BUSY || engineCode == SQLITE_LOCKED)
        return OracleError::Format(ora::ResourceBusy, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired (%1)").arg(message));
    return message;
}

int OracleCodeOf(const std::exception& e) {
    if (const auto* o = dynamic_cast<const OracleError*>(&e)) return qAbs(o->Code());
    static const QRegularExpression code(QStringLiteral("ORA-(\\d{5})"));
    const auto m = code.match(QString::fromUtf8(e.what()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace oracle
