#include "host/ScaleDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "host/HostDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host {
namespace {

// A copy's keys are the template's plus kStride times the copy's number, which
// is unique over every family: no copy meets a demo key (all far below kStride)
// or another copy's, and a child keeps pointing at its own parent's copy because
// both moved by the same amount. 1.5 million copies stay below 2^53.
constexpr qint64 kStride = 1000000;

// One table of a family: its rows reach a template of the family's root through
// `from`, which joins the source row s to the root row p and the copy m.
struct Member {
    QString table;
    QString from;
    QStringList keys;                  // columns moved by the stride
    QHash<QString, QString> values;    // column -> expression over s and m
    bool distinct = false;             // a row reached twice from one template is copied once
};

struct Family {
    QString name;
    QString root;
    QString templates;   // condition over the root's rows s
    int count = 0;
    std::vector<Member> members;  // the root first
};

QString Quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// From a root row: m is the root's copy.
QString RootJoin() { return QStringLiteral(" JOIN temp.SCALE_COPIES m ON m.TEMPLATE = s.rowid"); }

// From a row holding the root's key in `column`.
QString ChildJoin(const QString& root, const QString& rootKey, const QString& column) {
    return QStringLiteral(" JOIN %1 p ON p.%2 = s.%3 JOIN temp.SCALE_COPIES m ON m.TEMPLATE = p.rowid")
        .arg(Quoted(root), rootKey, column);
}

// From a row reached through a middle table q (q.via = s.own), itself holding the root's key.
QString GrandchildJoin(const QString& middle, const QString& middleKey, const QString& own, const QString& root,
                       const QString& rootKey, const QString& middleColumn) {
    return QStringLiteral(" JOIN %1 q ON q.%2 = s.%3").arg(Quoted(middle), middleKey, own) +
           ChildJoin(root, rootKey, middleColumn).replace(QLatin1String("= s."), QLatin1String("= q."));
}

// An invoice's own rows: items, texts, observations, ICMS lines, taxes,
// discounts, its receivables with their links, and its sales order with the
// order's items and load list. Each copy has a sales order and a load list of
// its own, as a plant's invoices do: the print renumbers the receivables of the
// invoice's order and reads the orders of its load list, which would otherwise
// be every copy's.
std::vector<Member> InvoiceMembers() {
    const QString root = QStringLiteral("TARVO_MAT.NOTA_SAIDA"), key = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
    const QString rel = QStringLiteral("TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER");
    const QString pedido = QStringLiteral("SEQUENCIAL_PEDIDO"), romaneio = QStringLiteral("SEQUENCIAL_ROMANEIO");
    std::vector<Member> members;
    // A copy is a new, unnumbered note: the number is the print's to draw.
    members.push_back({root, RootJoin(), {key, pedido, romaneio}, {{QStringLiteral("NOTA_SAIDA"), QStringLiteral("NULL")}}});
    members.push_back({QStringLiteral("TARVO_VEN.PEDIDO"), ChildJoin(root, pedido, pedido), {pedido, QStringLiteral("NUMERO_PEDIDO"), romaneio}, {}, true});
    members.push_back({QStringLiteral("TARVO_VEN.ROMANEIO"), ChildJoin(root, romaneio, romaneio), {romaneio}, {}, true});
    members.push_back({QStringLiteral("TARVO_VEN.ITEM_PEDIDO"), ChildJoin(root, pedido, pedido), {QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), pedido}, {}, true});
    members.push_back({QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"), ChildJoin(root, key, key), {QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), key}, {}});
    members.push_back({QStringLiteral("TARVO_MAT.ITEM_NOTA_SERVICO"), ChildJoin(root, key, key), {QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"), key}, {}});
    members.push_back({QStringLiteral("TARVO_MAT.NOTA_SAIDA_TEXTO"), ChildJoin(root, key, key), {QStringLiteral("ID_NOTA_SAIDA_TEXTO"), key}, {}});
    for (const char* detail : {"TARVO_MAT.NOTA_SAIDA_OBSERVACAO", "TARVO_MAT.NOTA_SAIDA_ICMS", "TARVO_MAT.NOTA_SAIDA_DESCONTO", "TARVO_FIS.TRIBUTACAO_SAIDA"})
        members.push_back({QString::fromLatin1(detail), ChildJoin(root, key, key), {key}, {}});
    const QString titulo = QStringLiteral("SEQUENCIAL_TITULO_RECEBER");
    members.push_back({QStringLiteral("TARVO_FIN.TITULO_RECEBER"), GrandchildJoin(rel, titulo, titulo, root, key, key), {titulo, key}, {}, true});
    members.push_back({rel, ChildJoin(root, key, key), {titulo, key, pedido}, {}});
    return members;
}

Family OutgoingInvoices(int count) {
    return {QStringLiteral("outgoing invoices"), QStringLiteral("TARVO_MAT.NOTA_SAIDA"), QStringLiteral("s.SEQUENCIAL_NOTA_SAIDA IN (1, 2, 3)"),
            count, InvoiceMembers()};
}

Family StandaloneInvoices(int count) {
    return {QStringLiteral("stand-alone invoices"), QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
            QStringLiteral("s.SEQUENCIAL_NOTA_SAIDA IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM \"TARVO_MAT.ITEM_NOTA_SERVICO\")"), count,
            InvoiceMembers()};
}

Family Returns(int count) {
    const QString root = QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE"), key = QStringLiteral("ID_DEVOLUCAO_CLIENTE");
    const QString nota = QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA"), notaKey = QStringLiteral("ID_DEVOLUCAO_CLIENTE_NOTA");
    const QString item = QStringLiteral("ID_DEVOLUCAO_CLIENTE_ITEM");
    std::vector<Member> members;
    members.push_back({root, RootJoin(), {key}, {}});
    members.push_back({nota, ChildJoin(root, key, key), {notaKey, key}, {}});
    members.push_back({QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM"), GrandchildJoin(nota, notaKey, notaKey, root, key, key), {item, notaKey}, {}});
    return {QStringLiteral("returns"), root, QStringLiteral("1"), count, members};
}

// Entities with the rows of their roles. A copied employee logs in as no one.
Family Entities(int count) {
    const QString root = QStringLiteral("TARVO_VEN.ENTIDADE"), key = QStringLiteral("ID_ENTIDADE");
    std::vector<Member> members;
    members.push_back({root, RootJoin(), {key, QStringLiteral("CODIGO_ENTIDADE")}, {}});
    const std::pair<const char*, const char*> roles[] = {
        {"TARVO_VEN.RELACIONAMENTO_ENTIDADE", "ID_RELACIONAMENTO_ENTIDADE"},
        {"TARVO_FIN.CLIENTE", "CODIGO_CLIENTE"},
        {"TARVO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR"},
        {"TARVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE"},
        {"TARVO_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA"},
        {"TARVO_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO"},
        {"TARVO_COOP.COOPERADO", "ID_COOPERADO"},
        {"TARVO_PEC.PECUARISTA", ""},
        {"TARVO_PEC.ASSESSOR_PECUARIO", "ID_ASSESSOR_PECUARIO"},
        {"TARVO_VEN.ENTIDADE_EMAIL", "ID_ENTIDADE_EMAIL"},
        {"TARVO_VEN.TELEFONE_ENTIDADE", "ID_TELEFONE_ENTIDADE"},
        {"TARVO_AGR.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
    };
    for (const auto& [table, own] : roles) {
        QStringList keys{key};
        if (*own) keys.prepend(QString::fromLatin1(own));
        Member m{QString::fromLatin1(table), ChildJoin(root, key, key), keys, {}};
        if (m.table == u"TARVO_RH.FUNCIONARIO") m.values.insert(QStringLiteral("USERNAME"), QStringLiteral("NULL"));
        members.push_back(m);
    }
    return {QStringLiteral("entities"), root, QStringLiteral("1"), count, members};
}

// Export orders with their items, invoices, containers and their products,
// labelled boxes, and each container's sales order, outgoing note and electronic
// invoice: what the commodities register reads for a period.
Family ExportOrders(int count) {
    const QString root = QStringLiteral("TARVO_VEN.ORDEM_VENDA"), key = QStringLiteral("ID_ORDEM_VENDA");
    const QString invoice = QStringLiteral("TARVO_VEN.INVOICE"), invoiceKey = QStringLiteral("ID_INVOICE");
    const QString container = QStringLiteral("ID_CONTAINER"), pedido = QStringLiteral("SEQUENCIAL_PEDIDO");
    const QString viaContainer = QStringLiteral(" JOIN \"TARVO_VEN.CONTAINER\" c ON c.SEQUENCIAL_PEDIDO = s.SEQUENCIAL_PEDIDO") +
                                 GrandchildJoin(invoice, invoiceKey, invoiceKey, root, key, key).replace(QLatin1String("= s.ID_INVOICE"), QLatin1String("= c.ID_INVOICE"));
    std::vector<Member> members;
    members.push_back({root, RootJoin(), {key}, {}});
    members.push_back({QStringLiteral("TARVO_VEN.ORDEM_VENDA_ITEM"), ChildJoin(root, key, key), {QStringLiteral("ID_ORDEM_VENDA_ITEM"), key}, {}});
    members.push_back({invoice, ChildJoin(root, key, key), {invoiceKey, key}, {}});
    members.push_back({QStringLiteral("TARVO_VEN.CONTAINER"), GrandchildJoin(invoice, invoiceKey, invoiceKey, root, key, key), {container, invoiceKey, pedido}, {}});
    members.push_back({QStringLiteral("TARVO_VEN.CONTAINER_PRODUTO"),
                       QStringLiteral(" JOIN \"TARVO_VEN.CONTAINER\" c ON c.ID_CONTAINER = s.ID_CONTAINER") +
                           GrandchildJoin(invoice, invoiceKey, invoiceKey, root, key, key).replace(QLatin1String("= s.ID_INVOICE"), QLatin1String("= c.ID_INVOICE")),
                       {QStringLiteral("ID_CONTAINER_PRODUTO"), container, pedido}, {}});
    members.push_back({QStringLiteral("TARVO_PCP.LOTE_ENTRADA"), ChildJoin(root, key, key), {QStringLiteral("ID_LOTE_ENTRADA"), key}, {}});
    members.push_back({QStringLiteral("TARVO_VEN.PEDIDO"), viaContainer, {pedido, QStringLiteral("NUMERO_PEDIDO")}, {}, true});
    members.push_back({QStringLiteral("TARVO_MAT.NOTA_SAIDA"), viaContainer,
                       {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), pedido, QStringLiteral("ID_NOTA_FISCAL")}, {{QStringLiteral("NOTA_SAIDA"), QStringLiteral("m.COPY")}}, true});
    members.push_back({QStringLiteral("TARVO_NFE.NOTA_FISCAL"),
                       QStringLiteral(" JOIN \"TARVO_MAT.NOTA_SAIDA\" n ON n.ID_NOTA_FISCAL = s.ID_NOTA_FISCAL") +
                           QString(viaContainer).replace(QLatin1String("= s.SEQUENCIAL_PEDIDO"), QLatin1String("= n.SEQUENCIAL_PEDIDO")),
                       {QStringLiteral("ID_NOTA_FISCAL")}, {{QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("m.COPY")}}, true});
    return {QStringLiteral("export orders"), root, QStringLiteral("1"), count, members};
}

Family PurchaseOrders(int count) {
    const QString root = QStringLiteral("TARVO_MAT.ORDEM_COMPRA"), number = QStringLiteral("NUMERO_ORDEM_COMPRA");
    std::vector<Member> members;
    members.push_back({root, RootJoin(), {number, QStringLiteral("SEQUENCIAL_ORDEM_COMPRA"), QStringLiteral("NUMERO_ORDEM")}, {}});
    members.push_back({QStringLiteral("TARVO_MAT.ITEM_COMPRA"),
                       QStringLiteral(" JOIN \"TARVO_MAT.ORDEM_COMPRA\" p ON p.ANO_ORDEM_COMPRA = s.ANO_ORDEM_COMPRA AND p.NUMERO_ORDEM_COMPRA = "
                                      "s.NUMERO_ORDEM_COMPRA JOIN temp.SCALE_COPIES m ON m.TEMPLATE = p.rowid"),
                       {QStringLiteral("ID_ITEM_COMPRA"), number}, {}});
    return {QStringLiteral("purchase orders"), root, QStringLiteral("1"), count, members};
}

struct Column {
    QString name;
    bool date = false;
};

std::vector<Column> Columns(db::Connection& c, const QString& table) {
    std::vector<Column> columns;
    db::NativeStatement st(c, QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(:T)"));
    db::Params p;
    p.Add(QStringLiteral("T"), table);
    st.Bind(p);
    while (st.Step()) columns.push_back({st.ColumnValue(0).AsString(), st.ColumnValue(1).AsString() == u"DATE"});
    if (columns.empty()) throw std::runtime_error(QStringLiteral("scale: no table %1").arg(table).toStdString());
    return columns;
}

// The copy numbers of a family: copy `first` + i takes the i-th template in turn,
// and its dates move back by a share of `days` that shrinks as i grows, and a year
// more: the demo's documents stay the current ones, alone in their periods, and
// the copies are the years before them.
void NumberCopies(db::Connection& c, const Family& f, qint64 first, int days) {
    c.ExecuteNative(QStringLiteral("DELETE FROM temp.SCALE_TEMPLATES"));
    c.ExecuteNative(QStringLiteral("DELETE FROM temp.SCALE_COPIES"));
    c.ExecuteNative(QStringLiteral("INSERT INTO temp.SCALE_TEMPLATES (ROW_ID) SELECT s.rowid FROM %1 s WHERE %2 ORDER BY s.rowid")
                        .arg(Quoted(f.root), f.templates));
    db::NativeStatement st(c, QStringLiteral("SELECT count(*) FROM temp.SCALE_TEMPLATES"));
    st.Step();
    const qint64 templates = st.ColumnValue(0).AsLargeInt();
    if (templates == 0) throw std::runtime_error(QStringLiteral("scale: the demo has no %1 to copy").arg(f.name).toStdString());
    db::Params p;
    p.Add(QStringLiteral("N"), f.count);
    p.Add(QStringLiteral("T"), std::int64_t(templates));
    p.Add(QStringLiteral("FIRST"), std::int64_t(first));
    p.Add(QStringLiteral("DAYS"), days);
    c.ExecuteNative(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :N) "
                                   "INSERT INTO temp.SCALE_COPIES (COPY, TEMPLATE, SHIFT) "
                                   "SELECT :FIRST + n.i, t.ROW_ID, 366 + (:N - n.i) * :DAYS / :N FROM n JOIN temp.SCALE_TEMPLATES t ON t.K = (n.i - 1) % :T + 1"),
                    p);
}

// Copies the member's rows of every template once per copy of it.
int CopyMember(db::Connection& c, const Member& m) {
    QStringList names, values;
    for (const Column& column : Columns(c, m.table)) {
        names << column.name;
        if (m.values.contains(column.name)) values << m.values.value(column.name);
        else if (m.keys.contains(column.name)) values << QStringLiteral("s.%1 + %2 * m.COPY").arg(column.name).arg(kStride);
        else if (column.date) values << QStringLiteral("s.%1 - m.SHIFT").arg(column.name);
        else values << QStringLiteral("s.") + column.name;
    }
    return c.ExecuteNative(QStringLiteral("INSERT INTO %1 (%2) SELECT %3%4 FROM %1 s%5")
                               .arg(Quoted(m.table), names.join(QStringLiteral(", ")),
                                    m.distinct ? QStringLiteral("DISTINCT ") : QString(), values.join(QStringLiteral(", ")), m.from));
}

}  // namespace

ScaleSizes ScaleSizes::Divided(int factor) const {
    const auto part = [factor](int n) { return std::max(1, n / std::max(1, factor)); };
    ScaleSizes s = *this;
    s.invoices = part(invoices);
    s.standalone = part(standalone);
    s.returns = part(returns);
    s.entities = part(entities);
    s.exportOrders = part(exportOrders);
    s.purchaseOrders = part(purchaseOrders);
    return s;
}

QStringList GrowToScale(db::Connection& c, const ScaleSizes& sizes) {
    const std::vector<Family> families = {OutgoingInvoices(sizes.invoices), StandaloneInvoices(sizes.standalone), Returns(sizes.returns),
                                          Entities(sizes.entities), ExportOrders(sizes.exportOrders), PurchaseOrders(sizes.purchaseOrders)};
    const int days = int(sizes.years * 365.25);
    QHash<QString, qint64> added;
    QStringList order;
    c.ExecuteScript(QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS SCALE_TEMPLATES (K INTEGER PRIMARY KEY, ROW_ID INTEGER);"
        "CREATE TEMP TABLE IF NOT EXISTS SCALE_COPIES (COPY INTEGER PRIMARY KEY, TEMPLATE INTEGER, SHIFT INTEGER);"
        "CREATE INDEX IF NOT EXISTS temp.SCALE_COPIES_TEMPLATE ON SCALE_COPIES (TEMPLATE);"));
    const bool own = !c.InTransaction();
    if (own) c.StartTransaction();
    try {
        qint64 first = 0;
        for (const Family& f : families) {
            if (f.count <= 0) continue;
            NumberCopies(c, f, first, days);
            first += f.count;
            for (const Member& m : f.members) {
                if (!added.contains(m.table)) order << m.table;
                added[m.table] += CopyMember(c, m);
            }
        }
        c.ExecuteScript(QStringLiteral("DROP TABLE temp.SCALE_COPIES; DROP TABLE temp.SCALE_TEMPLATES;"));
        if (own) c.Commit();
    } catch (...) {
        if (own) c.Rollback();
        throw;
    }
    QStringList lines;
    for (const QString& table : order) lines << QStringLiteral("%1 %2").arg(table).arg(added.value(table));
    return lines;
}

void MakeScaleDatabase(const QString& file, const ScaleSizes& sizes, QTextStream* progress) {
    if (QFileInfo::exists(file)) throw std::runtime_error(QStringLiteral("%1 exists already").arg(file).toStdString());
    try {
        { HostDatabase demo(file); }
        db::Connection c;
        c.Open(file);
        // A file no one uses yet: written without a journal, then put back in WAL.
        c.ExecuteScript(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"));
        QElapsedTimer clock;
        clock.start();
        const QStringList lines = GrowToScale(c, sizes);
        c.ExecuteScript(QStringLiteral("PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL;"));
        if (progress) {
            for (const QString& line : lines) *progress << line << " rows added\n";
            *progress << "made " << file << " in " << clock.elapsed() / 1000 << " s\n";
        }
    } catch (...) {
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
        throw;
    }
}

int ScaleDbMain(const QStringList& args, QTextStream& out, QTextStream& err) {
    ScaleSizes sizes;
    QString file;
    const std::pair<const char*, int ScaleSizes::*> options[] = {
        {"--invoices", &ScaleSizes::invoices},         {"--standalone", &ScaleSizes::standalone},
        {"--returns", &ScaleSizes::returns},           {"--entities", &ScaleSizes::entities},
        {"--export-orders", &ScaleSizes::exportOrders}, {"--purchase-orders", &ScaleSizes::purchaseOrders},
        {"--years", &ScaleSizes::years},
    };
    for (int i = 0; i < args.size(); ++i) {
        const auto option = std::find_if(std::begin(options), std::end(options), [&](const auto& o) { return args[i] == QLatin1String(o.first); });
        if (option == std::end(options)) {
            if (!file.isEmpty() || args[i].startsWith(QLatin1Char('-'))) file.clear(), i = int(args.size());
            else file = args[i];
            continue;
        }
        bool ok = false;
        const int value = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
        if (!ok || value < 0 || value > 1000000 || (option->second == &ScaleSizes::years && value > 50)) {
            err << "tarvo-host scale-db: " << option->first << " takes a whole number from 0 to "
                << (option->second == &ScaleSizes::years ? 50 : 1000000) << '\n';
            return 2;
        }
        sizes.*(option->second) = value;
        ++i;
    }
    if (file.isEmpty()) {
        err << "usage: tarvo-host scale-db FILE [--invoices N] [--standalone N] [--returns N] [--entities N]\n"
               "                            [--export-orders N] [--purchase-orders N] [--years N]\n";
        return 2;
    }
    MakeScaleDatabase(file, sizes, &out);
    return 0;
}

}  // namespace host
