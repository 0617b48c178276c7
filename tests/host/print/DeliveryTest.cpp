// tarvo-host print when the pages can't reach the printer: the run fails (exit 1),
// names the invoices that did not arrive, and keeps their pages in the spool
// folder beside the database, byte for byte what the port would have received.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;
using hosttest::Program;
using hosttest::ReadFile;

// A network printer on 127.0.0.1 that fails in one way: it refuses the
// connection, takes it and never reads, or reads a little and drops it.
class BadPrinter {
public:
    enum class Kind { Refuses, NeverReads, DropsPartWay };

    explicit BadPrinter(Kind kind) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (kind == Kind::Refuses) return;  // bound, not listening
        ::listen(listener_, 1);
        ::pipe2(stop_, O_CLOEXEC);
        thread_ = std::thread([this, kind] { Serve(kind); });
    }
    ~BadPrinter() {
        if (thread_.joinable()) {
            ::write(stop_[1], "x", 1);
            thread_.join();
            ::close(stop_[0]);
            ::close(stop_[1]);
        }
        ::close(listener_);
    }
    QString Port() const { return QStringLiteral("socket://127.0.0.1:%1").arg(port_); }

private:
    // Waits, at most 60 s, for `fd` to be readable; false when the test ends first.
    bool WaitFor(int fd) const {
        pollfd p[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        return ::poll(p, 2, 60000) > 0 && (p[0].revents & POLLIN) && !(p[1].revents & POLLIN);
    }
    void Serve(Kind kind) {
        if (!WaitFor(listener_)) return;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (kind == Kind::DropsPartWay && WaitFor(connection)) {
            char some[10];
            ::read(connection, some, sizeof some);
            int pending = 0;
            // Closing with bytes unread resets the connection instead of ending it.
            while (::ioctl(connection, FIONREAD, &pending) == 0 && pending == 0 && WaitFor(connection)) {
            }
        } else {
            pollfd p{stop_[0], POLLIN, 0};
            ::poll(&p, 1, 60000);
        }
        ::close(connection);
    }

    int listener_ = -1;
    int port_ = 0;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

const QStringList kBoth{QStringLiteral("1"), QStringLiteral("2")};

// The first column of the row of `key` that a statement of one parameter finds.
QString Lookup(const QString& database, const char* sql, int key) {
    sqlite3* db = nullptr;
    QString found;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_bind_int(statement, 1, key);
        if (sqlite3_step(statement) == SQLITE_ROW)
            found = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

// The number and situation of an invoice as the database holds them.
QString Invoice(const QString& database, int key) {
    return Lookup(database,
                  "SELECT IFNULL(NOTA_SAIDA, '-') || ' ' || SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" "
                  "WHERE SEQUENCIAL_NOTA_SAIDA = ?",
                  key);
}

class DeliveryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pristine_ = new QTemporaryDir;
        // The session also binds Ventrel, which logs in on a connection of its own.
        const Outcome created = Program(QStringLiteral("tarvo-host"), {QStringLiteral("session")}, {},
                                        {QStringLiteral("TARVO_DATABASE_PATH=") + pristine_->filePath(QStringLiteral("tarvo.db")),
                                         QStringLiteral("TARVO_DATABASE_ROLEPASSWORD=Papel2026"),
                                         QStringLiteral("TARVO_SESSION_PASSWORD=Sessão2026")});
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    }
    static void TearDownTestSuite() { delete pristine_; }

    // A run of the export on the keys, on a fresh copy of the demo database in
    // its own folder.
    static Outcome Run(const QTemporaryDir& folder, const QString& exportName, const QStringList& keys,
                       const QStringList& options, const QStringList& settings = {}) {
        const QString database = folder.filePath(QStringLiteral("tarvo.db"));
        QFile::remove(database);
        QFile::copy(pristine_->filePath(QStringLiteral("tarvo.db")), database);
        const QStringList arguments = QStringList{QStringLiteral("print"), exportName} + keys + options;
        return Program(QStringLiteral("tarvo-host"), arguments, {},
                       QStringList{QStringLiteral("TARVO_DATABASE_PATH=") + database} + settings);
    }
    // The same with the Cumbrel layout.
    static Outcome Print(const QTemporaryDir& folder, const QStringList& keys, const QStringList& options,
                         const QStringList& settings = {}) {
        return Run(folder, QStringLiteral("ex_impressao_nota_saida_cumbrel"), keys, options, settings);
    }
    static QStringList Spooled(const QTemporaryDir& folder) {
        QStringList files;
        for (const QString& name : QDir(folder.filePath(QStringLiteral("spool"))).entryList(QDir::Files))
            files << folder.filePath(QStringLiteral("spool/") + name);
        return files;
    }

    static QTemporaryDir* pristine_;
};

QTemporaryDir* DeliveryTest::pristine_ = nullptr;

TEST_F(DeliveryTest, EachFailedDeliveryFailsTheRunNamesTheInvoiceAndKeepsItsBytes) {
    // What a port that works receives for the first invoice, the one every
    // failing run stops at.
    QTemporaryDir good;
    const QString port = good.filePath(QStringLiteral("lp0"));
    const Outcome printed = Print(good, kBoth, {QStringLiteral("--port"), port});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    const QByteArray both = ReadFile(port);
    const QString number = Invoice(good.filePath(QStringLiteral("tarvo.db")), 1).section(u' ', 0, 0);
    ASSERT_FALSE(number.isEmpty());
    QTemporaryDir one;
    ASSERT_EQ(Print(one, {QStringLiteral("1")}, {QStringLiteral("--port"), one.filePath(QStringLiteral("lp0"))}).exitCode, 0);
    const QByteArray first = ReadFile(one.filePath(QStringLiteral("lp0")));
    ASSERT_TRUE(!first.isEmpty() && both.startsWith(first) && both.size() > first.size());

    // An lp that can't queue the job, first on PATH.
    QTemporaryDir bin;
    {
        QFile lp(bin.filePath(QStringLiteral("lp")));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
        lp.write("#!/bin/sh\necho 'lp: Error - The printer or class does not exist.' >&2\nexit 1\n");
        lp.close();
        lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString failingLp = QStringLiteral("PATH=") + bin.path() + u':' + qEnvironmentVariable("PATH");
    // A device no one reads (a printer's pipe whose reader is gone).
    const auto fifo = [](const QTemporaryDir& f) {
        const QString path = f.filePath(QStringLiteral("lp-fifo"));
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return QStringList{QStringLiteral("--port"), path};
    };
    const struct {
        const char* name;
        std::function<QStringList(const QTemporaryDir&)> options;
        BadPrinter::Kind printer = BadPrinter::Kind::Refuses;
        QString setting = {};
    } cases[] = {
        {"refused connection", nullptr, BadPrinter::Kind::Refuses},
        {"printer that never reads", nullptr, BadPrinter::Kind::NeverReads},
        {"printer that drops the connection", nullptr, BadPrinter::Kind::DropsPartWay},
        {"directory", [](const QTemporaryDir& f) { return QStringList{QStringLiteral("--port"), f.path()}; }},
        {"full device", [](const QTemporaryDir&) { return QStringList{QStringLiteral("--port"), QStringLiteral("/dev/full")}; }},
        {"missing device",
         [](const QTemporaryDir&) { return QStringList{QStringLiteral("--port"), QStringLiteral("/dev/tarvo-no-such-lp")}; }},
        {"device no one reads", fifo},
        {"unknown queue",
         [](const QTemporaryDir&) { return QStringList{QStringLiteral("--queue"), QStringLiteral("tarvo-no-such-queue")}; }},
        {"queue whose lp fails",
         [](const QTemporaryDir&) { return QStringList{QStringLiteral("--queue"), QStringLiteral("matricial")}; },
         BadPrinter::Kind::Refuses, failingLp},
        {"text file that can't be written",
         [](const QTemporaryDir& f) { return QStringList{QStringLiteral("--text"), f.path()}; }},
        {"text file on a full disk",
         [](const QTemporaryDir&) { return QStringList{QStringLiteral("--text"), QStringLiteral("/dev/full")}; }},
        {"PDF that can't be written",
         [](const QTemporaryDir& f) { return QStringList{QStringLiteral("--pdf"), f.path()}; }},
        {"PDF on a full disk",
         [](const QTemporaryDir&) { return QStringList{QStringLiteral("--pdf"), QStringLiteral("/dev/full")}; }},
        {"text and PDF, the PDF on a full disk",
         [](const QTemporaryDir& f) {
             return QStringList{QStringLiteral("--text"), f.filePath(QStringLiteral("notas.txt")), QStringLiteral("--pdf"),
                                QStringLiteral("/dev/full")};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        BadPrinter printer(c.printer);
        const QStringList options = c.options ? c.options(folder) : QStringList{QStringLiteral("--port"), printer.Port()};
        QStringList settings{QStringLiteral("TARVO_PRINT_TIMEOUT=1")};
        if (!c.setting.isEmpty()) settings << c.setting;
        const Outcome run = Print(folder, kBoth, options, settings);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("not delivered to the printer: invoice(s) ") + number + u'\n'))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("without a number: invoice(s) of key 2\n"))) << run.err.toStdString();
        const QStringList kept = Spooled(folder);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(run.err.contains(kept.first())) << run.err.toStdString();
        EXPECT_EQ(ReadFile(kept.first()), first);
        EXPECT_EQ(Invoice(folder.filePath(QStringLiteral("tarvo.db")), 2), Invoice(pristine_->filePath(QStringLiteral("tarvo.db")), 2))
            << "the run stops at the first invoice that did not arrive";
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/tarvo-no-such-lp"))) << "a missing device must not be created";
}

TEST_F(DeliveryTest, AnUnknownCodePageIsRefusedBeforeAnythingIsNumbered) {
    QTemporaryDir folder;
    const QString port = folder.filePath(QStringLiteral("lp0"));
    const Outcome run = Print(folder, kBoth, {QStringLiteral("--port"), port}, {QStringLiteral("TARVO_PRINT_CODEPAGE=CP9999")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("CP9999"))) << run.err.toStdString();
    for (int key : {1, 2})
        EXPECT_EQ(Invoice(folder.filePath(QStringLiteral("tarvo.db")), key), Invoice(pristine_->filePath(QStringLiteral("tarvo.db")), key));
    EXPECT_FALSE(QFile::exists(port));
    EXPECT_TRUE(Spooled(folder).isEmpty());
}

// A destination that can't take pages, a setting that is not of its kind and a
// settings file that can't be read stop the command before it opens the database
// (which it would create here), each told by name.
TEST_F(DeliveryTest, WhatCanNotWorkIsRefusedBeforeTheDatabaseIsOpened) {
    QTemporaryDir folder;
    const QString binary = folder.filePath(QStringLiteral("binary.ini"));
    {
        QFile file(binary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        static const char bytes[] = "[Print]\nPort=/dev/lp0\n\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe";
        file.write(bytes, sizeof bytes - 1);
    }
    const QString missing = folder.filePath(QStringLiteral("no/such/folder/notas"));
    const QString socket = QStringLiteral("socket://");
    const struct {
        const char* name;
        QStringList options;
        QString setting;
        QStringList told;  // texts the refusal holds
    } cases[] = {
        {"port without a host", {"--port", socket + ":9100"}, {}, {socket + ":9100"}},
        {"port number too big", {"--port", socket + "127.0.0.1:99999"}, {}, {"99999"}},
        {"port number not a number", {"--port", socket + "127.0.0.1:abc"}, {}, {"abc"}},
        {"unclosed address", {"--port", socket + "[::1"}, {}, {"[::1"}},
        {"queue of shell text", {"--queue", "fila; rm -rf ~"}, {}, {"fila; rm -rf ~", "nome de fila"}},
        {"queue read as an option", {"--queue", "-dfila"}, {}, {"-dfila"}},
        {"queue with a #", {"--queue", "fila#1"}, {}, {"fila#1"}},
        {"text in a missing folder", {"--text", missing + ".txt"}, {}, {missing + ".txt", "does not exist"}},
        {"PDF in a missing folder", {"--pdf", missing + ".pdf"}, {}, {missing + ".pdf", "does not exist"}},
        {"time-out not a number", {}, "TARVO_PRINT_TIMEOUT=abc", {"Print/Timeout", "\"abc\"", "TARVO_PRINT_TIMEOUT", "seconds"}},
        {"negative time-out", {}, "TARVO_PRINT_TIMEOUT=-5", {"Print/Timeout", "\"-5\""}},
        {"spooler switch", {}, "TARVO_PRINT_SPOOLER=maybe", {"Print/Spooler", "\"maybe\"", "true or false"}},
        {"company not a number", {}, "TARVO_SESSION_COMPANY=abc", {"Session/Company", "\"abc\"", "whole number"}},
        {"unknown language", {}, "TARVO_SESSION_LANGUAGE=9", {"Session/Language", "\"9\"", "3 (English)"}},
        {"unknown code page", {}, "TARVO_PRINT_CODEPAGE=CP9999", {"Print/CodePage", "\"CP9999\""}},
        {"settings file that is a folder", {}, "TARVO_INI=" + folder.path(), {folder.path(), "can't be read"}},
        {"binary settings file", {}, "TARVO_INI=" + binary, {binary, "not a text file"}},
    };
    const QString database = folder.filePath(QStringLiteral("tarvo.db"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList settings{QStringLiteral("TARVO_DATABASE_PATH=") + database};
        if (!c.setting.isEmpty()) settings << c.setting;
        const Outcome run = Program(QStringLiteral("tarvo-host"),
                                    QStringList{QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_cumbrel"),
                                                QStringLiteral("1")} + c.options,
                                    {}, settings);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        for (const QString& text : c.told) EXPECT_TRUE(run.err.contains(text)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(database)) << "the database was opened";
    }
    // A setting from the file is named with the file.
    const QString ini = folder.filePath(QStringLiteral("tarvo.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Print]\nTimeout=cinco\n");
    }
    const Outcome fromFile = Program(QStringLiteral("tarvo-host"), {QStringLiteral("session")}, {},
                                     {QStringLiteral("TARVO_DATABASE_PATH=") + database, QStringLiteral("TARVO_INI=") + ini});
    EXPECT_EQ(fromFile.exitCode, 2);
    EXPECT_TRUE(fromFile.err.contains(QStringLiteral("Print/Timeout is \"cinco\" (") + ini)) << fromFile.err.toStdString();
    EXPECT_FALSE(QFile::exists(database));
}

// A company the database does not have is told by the session, for every command
// that opens one, before a library is bound or anything printed.
TEST_F(DeliveryTest, ACompanyThatDoesNotExistIsTold) {
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("tarvo.db"));
    ASSERT_TRUE(QFile::copy(pristine_->filePath(QStringLiteral("tarvo.db")), database));
    const QString text = folder.filePath(QStringLiteral("notas.txt"));
    for (const QStringList& command :
         {QStringList{QStringLiteral("session")},
          QStringList{QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_cumbrel"), QStringLiteral("1"),
                      QStringLiteral("--text"), text}}) {
        SCOPED_TRACE(command.first().toStdString());
        const Outcome run = Program(QStringLiteral("tarvo-host"), command, {},
                                    {QStringLiteral("TARVO_DATABASE_PATH=") + database, QStringLiteral("TARVO_SESSION_COMPANY=999")});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("company 999 of the setting Session/Company does not exist")))
            << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(text));
    EXPECT_EQ(Invoice(database, 1), Invoice(pristine_->filePath(QStringLiteral("tarvo.db")), 1));
}

// An SQLite file of another application named as the host's database is refused
// before anything writes to it: its bytes stay as they were, and no journal is
// left beside it. So is a file that is no database at all.
TEST_F(DeliveryTest, ADatabaseThatIsNotTheHostsIsLeftUntouched) {
    QTemporaryDir folder;
    const QString foreign = folder.filePath(QStringLiteral("outro.sqlite"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE agenda (nome TEXT); INSERT INTO agenda VALUES ('Ana');", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const QString text = folder.filePath(QStringLiteral("notas.txt"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database, but long enough to be read as one\n");
    }
    for (const QString& path : {foreign, text}) {
        const QByteArray before = ReadFile(path);
        for (const QStringList& command :
             {QStringList{QStringLiteral("session")},
              QStringList{QStringLiteral("print"), QStringLiteral("ex_impressao_nota_saida_cumbrel"), QStringLiteral("1"),
                          QStringLiteral("--text"), folder.filePath(QStringLiteral("saida.txt"))}}) {
            SCOPED_TRACE((path + u' ' + command.first()).toStdString());
            const Outcome run = Program(QStringLiteral("tarvo-host"), command, {}, {QStringLiteral("TARVO_DATABASE_PATH=") + path});
            EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(path) && run.err.contains(QStringLiteral("left as it was"))) << run.err.toStdString();
            EXPECT_EQ(ReadFile(path), before);
            EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
            EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
        }
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("saida.txt"))));
}

// The demo invoice or return each export prints (README): returns 1701, the
// stand-alone service invoice 31, the Cumbrel forms' stand-alone invoices 3301,
// 3304 and 3305, the TesmundoOrquelo form's 3341, the Pelumbo form's 3803, the Varnique forms' invoice 15, the demo
// invoices of the one-document forms; company 1's invoice 1 for the rest.
QString DemoKey(const QString& exportName) {
    if (exportName.contains(u"devolucao", Qt::CaseInsensitive)) return QStringLiteral("1701");
    if (exportName.contains(u"NotaAvulsaTesmundo")) return QStringLiteral("3341");
    if (exportName.contains(u"NotaAvulsaPelumbo")) return QStringLiteral("3803");
    if (exportName.contains(u"Tesmundo")) return QStringLiteral("31");
    if (exportName.endsWith(u"_avulsa_cumbrel_monsaro")) return QStringLiteral("3304");
    if (exportName.endsWith(u"_avulsa_cumbrel_calveno")) return QStringLiteral("3305");
    if (exportName.contains(u"NotaAvulsaNevalto")) return QStringLiteral("4501");  // 3301's body is over its limit
    if (exportName.contains(u"_avulsa_")) return QStringLiteral("3301");
    if (exportName.endsWith(u"NotaAvulsaPelumbo")) return QStringLiteral("3803");
    // Company 25's demo: a printed stand-alone invoice per customer of the small and
    // newer guides and certificates, and the loads of the Astomar and Ferlanda
    // certificates and of the plain transit guides (without --lib Ventrel_2's).
    static const QHash<QString, QString> empresa25{
        {QStringLiteral("ex_impressaoGuiaTransitoHexando"), QStringLiteral("4002")},
        {QStringLiteral("ex_impressao_certificado_sanitario_tenquara"), QStringLiteral("4005")},
        {QStringLiteral("ex_impressao_guia_transito_tenquara"), QStringLiteral("4005")},
        {QStringLiteral("ex_impressao_certificado_sanitario_avulso_dumarel"), QStringLiteral("4006")},
        {QStringLiteral("ex_impressao_guia_transito_avulso_dumarel"), QStringLiteral("4006")},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar"), QStringLiteral("5501")},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar_para"), QStringLiteral("5501")},
        {QStringLiteral("ex_impressao_certificado_sanitario_ferlanda"), QStringLiteral("5501")},
        {QStringLiteral("ex_impressao_guia_transito_gelmonte"), QStringLiteral("6151")},
        {QStringLiteral("ex_impressao_guia_transito_astomar"), QStringLiteral("6151")},
        {QStringLiteral("ex_impressao_guia_transito_astomar_para"), QStringLiteral("6151")},
        {QStringLiteral("ex_impressao_guia_transito_varnique"), QStringLiteral("6151")},
    };
    if (empresa25.contains(exportName)) return empresa25.value(exportName);
    if (exportName.contains(u"varnique", Qt::CaseInsensitive)) return QStringLiteral("15");
    if (exportName.endsWith(u"_obrelin")) return QStringLiteral("1603");
    if (exportName.endsWith(u"_caspiro")) return QStringLiteral("1604");
    // The certificates and guide both libraries carry: without --lib Ventrel_2's
    // print, on an order.
    if (exportName.endsWith(u"certificado_sanitario_pristano") || exportName.endsWith(u"certificado_sanitario_selvono"))
        return QStringLiteral("5301");
    // The full-page Cumbrel-family guides both libraries carry: Ventrel_2's prints,
    // on the order of their demo load.
    static const QStringList guiasPaginaCheia{QStringLiteral("ex_impressao_guia_transito_cumbrel"),
                                              QStringLiteral("ex_impressao_guia_transito_cumbrel_perudal"),
                                              QStringLiteral("ex_impressao_guia_transito_falquim"),
                                              QStringLiteral("ex_ImpressaoGuiaTransitoCumbrelQuebral")};
    if (guiasPaginaCheia.contains(exportName)) return QStringLiteral("5901");
    // The Lorvento guides both libraries carry: Ventrel_2's prints, on the orders of
    // their demo load.
    if (exportName.endsWith(u"guia_transito_lorvento") || exportName.endsWith(u"guia_transito_lorventonorte"))
        return QStringLiteral("6301");
    // The Mirandel guides: the orders of their demo load (the stand-alone guide
    // prints the stand-alone screen's products and reads no order).
    if (exportName.endsWith(u"guia_transito_mirandelbeef") || exportName.endsWith(u"guia_transito_avulso_mirandel"))
        return QStringLiteral("6201");
    if (QString(exportName).remove(u'_').contains(u"certificadosanitario", Qt::CaseInsensitive)) return QStringLiteral("2601");
    if (QString(exportName).remove(u'_').contains(u"guiatransito", Qt::CaseInsensitive)) return QStringLiteral("2601");
    return QStringLiteral("1");
}

// Whatever port, queue, spooler switch or preview a layout sets, the command
// line's port gets every page of the run, and so does its text file.
TEST_F(DeliveryTest, EveryPrintExportHonoursPortAndText) {
    const Outcome listed = Program(QStringLiteral("tarvo-host"), {QStringLiteral("exports")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    QStringList exports;
    for (const QString& line : listed.err.split(u'\n'))
        if (line.startsWith(QStringLiteral("  ex_"))) exports << line.trimmed();
    ASSERT_GE(exports.size(), 40);
    for (const QString& exportName : exports) {
        SCOPED_TRACE(exportName.toStdString());
        // Trade bills print one form per bill or a text file without form feeds:
        // TradeBills below.
        if (exportName.contains(u"_duplicata_")) continue;
        // The entity registry's opener shows a screen and prints nothing.
        if (exportName == u"ex_entidade2") continue;
        const QString key = DemoKey(exportName);
        QTemporaryDir folder;
        const QString port = folder.filePath(QStringLiteral("lp0"));
        // A layout that writes its own text file writes it beside the run's files.
        const QString fileFolder = QStringLiteral("TARVO_PRINT_INVOICEFILEFOLDER=") + folder.path();
        const Outcome printed = Run(folder, exportName, {key}, {QStringLiteral("--port"), port},
                                    {QStringLiteral("TARVO_PRINT_QUEUE=tarvo-no-such-queue"), fileFolder});
        EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        if (printed.exitCode != 0) continue;
        const QByteArray bytes = ReadFile(port);
        const QString text = folder.filePath(QStringLiteral("notas.txt"));
        const Outcome written = Run(folder, exportName, {key}, {QStringLiteral("--text"), text}, {fileFolder});
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        const QString pages = QString::fromUtf8(ReadFile(text));
        EXPECT_FALSE(pages.trimmed().isEmpty());
        EXPECT_GT(bytes.size(), 100);
        // The Pintarel text file holds no form feed: its pages are 36 lines each.
        if (exportName.endsWith(u"_avulsa_pintarel"))
            EXPECT_EQ(bytes.count("\r\n"), 36 * (pages.count(u'\f') + 1)) << "every page reaches both";
        else
            EXPECT_EQ(bytes.count("\r\f"), pages.count(u'\f') + 1) << "every page reaches both";
    }
}

// The trade-bill mark of a receivable ('G' generated, 'I' printed).
QString TradeBill(const QString& database, int receivable) {
    return Lookup(database, "SELECT SITUACAO_DUPLICATA FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SEQUENCIAL_TITULO_RECEBER = ?",
                  receivable);
}

// The demo trade bills (README): Varnique's and Caspiro's forms reach the text
// grid and the PDF, Varnique's marks committed; the text files reach a file port
// byte for byte, marked once they did; a refused port fails the run, names the
// invoice and marks nothing.
TEST_F(DeliveryTest, TradeBills) {
    const struct {
        const char* exportName;
        QStringList keys;
        std::vector<int> marked;  // receivables the run marks printed
        const char* printed;      // a text of the bills
    } forms[] = {
        {"ex_impressao_duplicata_varnique", {"35061", "35062", "--key", "2"}, {35061, 35062}, "REF. ACORDO COMERCIAL"},
        {"ex_impressao_duplicata_caspiro", {"3503"}, {}, "C/Apresen."},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.exportName);
        QTemporaryDir folder;
        const QString text = folder.filePath(QStringLiteral("dup.txt"));
        const QString pdf = folder.filePath(QStringLiteral("dup.pdf"));
        const Outcome printed = Run(folder, QString::fromLatin1(form.exportName), form.keys,
                                    {QStringLiteral("--text"), text, QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        const QString pages = QString::fromUtf8(ReadFile(text));
        EXPECT_TRUE(pages.contains(QString::fromLatin1(form.printed))) << pages.toStdString();
        EXPECT_EQ(pages.count(u'\f'), 1) << "two bills, one document each";
        EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
        for (int receivable : form.marked) EXPECT_EQ(TradeBill(folder.filePath(QStringLiteral("tarvo.db")), receivable), u"I");
    }
    const struct {
        const char* exportName;
        QStringList keys;
        std::vector<int> marked;
        const char* pages;  // one a bill the port took
    } files[] = {
        {"ex_impressao_duplicata_mirandel", {"3501"}, {35011, 35012}, ": 2 page(s)"},
        {"ex_impressao_duplicata_selvono", {"3502"}, {35021}, ": 1 page(s)"},
        {"ex_impressao_duplicata_jalvira", {"3504", "3505"}, {}, ": 5 page(s)"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.exportName);
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("tarvo.db"));
        const QString port = folder.filePath(QStringLiteral("lp0"));
        const QStringList settings{QStringLiteral("TARVO_PRINT_TRADEBILLFOLDER=") + folder.path()};
        const Outcome refused = Run(folder, QString::fromLatin1(file.exportName), file.keys,
                                    {QStringLiteral("--port"), folder.filePath(QStringLiteral("none/lp0"))}, settings);
        EXPECT_EQ(refused.exitCode, 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(u": 0 page(s)")) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("not delivered to the printer: invoice(s) ") + file.keys.first() + u'0'))
            << refused.err.toStdString();
        for (int receivable : file.marked) EXPECT_EQ(TradeBill(database, receivable), u"G");
        const Outcome printed = Run(folder, QString::fromLatin1(file.exportName), file.keys, {QStringLiteral("--port"), port}, settings);
        EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        EXPECT_FALSE(printed.err.contains(u": 0 page(s)")) << printed.err.toStdString();
        EXPECT_TRUE(printed.err.contains(QString::fromLatin1(file.pages))) << printed.err.toStdString();
        if (printed.exitCode != 0) continue;
        const QByteArray bytes = ReadFile(port);
        EXPECT_TRUE(bytes.startsWith("\x1b\x0f\r\n"));
        EXPECT_EQ(bytes, ReadFile(folder.filePath(QStringLiteral("Dup.txt"))));
        for (int receivable : file.marked) EXPECT_EQ(TradeBill(database, receivable), u"I");
    }
}

}  // namespace
