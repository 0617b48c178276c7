#pragma once
// A plant's database made from the demo: the demo's documents copied, with their
// details, into as many as a plant holds after years of work, in plain SQL
// (INSERT ... SELECT over a generated series), not row by row. Each copy moves its
// keys out of the demo's range and its dates back in time, so the copies spread
// over the years asked for before the demo's own (which stay alone in their
// periods) and look up as the demo's documents do.
#include <QStringList>
#include <QTextStream>

namespace db {
class Connection;
}

namespace host {

struct ScaleSizes {
    int invoices = 1000000;       // outgoing invoices, copies of the demo's invoices 1 to 3
    int standalone = 100000;      // stand-alone invoices
    int returns = 100000;         // customer returns
    int entities = 200000;        // entities over the roles of the demo's
    int exportOrders = 20000;     // export orders with invoices, containers, labelled boxes and their notes
    int purchaseOrders = 100000;  // purchase orders with their items
    int years = 5;                // the span the copies' dates spread over, ending a year before the demo's

    // Every count divided by `factor` (at least one copy each): the small database
    // of the tests.
    ScaleSizes Divided(int factor) const;
};

// Adds the copies to a database holding the schema and the demo data, in one
// transaction. Returns the rows added per table ("SCHEMA.TABLE" and count, one
// line each).
QStringList GrowToScale(db::Connection& connection, const ScaleSizes& sizes);

// Makes FILE (which must not exist) with the schema, the demo data and the copies
// GrowToScale adds; the file is removed again when anything fails.
void MakeScaleDatabase(const QString& file, const ScaleSizes& sizes, QTextStream* progress = nullptr);

// tarvo-host scale-db FILE [--invoices N] [--standalone N] [--returns N]
// [--entities N] [--export-orders N] [--purchase-orders N] [--years N]:
// 0 when made, 1 when it failed, 2 for a malformed command line.
int ScaleDbMain(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace host
