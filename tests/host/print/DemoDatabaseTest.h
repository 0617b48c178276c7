#pragma once
// The end-to-end fixture of a library's print exports: one demo database made by
// `tarvo-host session` for the whole suite, copied into a folder of each test's
// own, and `tarvo-host print --lib LIBRARY` run on that copy.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/host/print/HostProcess.h"

namespace hosttest {

// One engine statement on the database file, through a connection of its own: the
// first column of its first row ("" : no row, "?" : the statement failed).
inline QString Consulta(const QString& banco, const char* sql) {
    sqlite3* db = nullptr;
    QString valor = QStringLiteral("?");
    if (sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
            const int passo = sqlite3_step(s);
            if (passo == SQLITE_ROW) valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            else if (passo == SQLITE_DONE) valor.clear();
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return valor;
}

template <const char* Biblioteca>
class DemoDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pristine_ = new QTemporaryDir;
        // The session also binds Ventrel, which logs in on a connection of its own.
        const Outcome criado = Program(QStringLiteral("tarvo-host"), {QStringLiteral("session")}, {},
                                       {QStringLiteral("TARVO_DATABASE_PATH=") + pristine_->filePath(QStringLiteral("tarvo.db")),
                                        QStringLiteral("TARVO_DATABASE_ROLEPASSWORD=Papel2026"),
                                        QStringLiteral("TARVO_SESSION_PASSWORD=Sessão2026")});
        ASSERT_EQ(criado.exitCode, 0) << criado.err.toStdString();
    }
    static void TearDownTestSuite() { delete pristine_; }

    DemoDatabaseTest() { QFile::copy(pristine_->filePath(QStringLiteral("tarvo.db")), Banco()); }

    QString Banco() const { return pasta.filePath(QStringLiteral("tarvo.db")); }
    QString Arquivo(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
    Outcome Imprime(const QString& exportacao, const QStringList& opcoes) {
        return Program(QStringLiteral("tarvo-host"),
                       QStringList{QStringLiteral("print"), QStringLiteral("--lib"), QLatin1String(Biblioteca), exportacao} +
                           opcoes,
                       {}, {QStringLiteral("TARVO_DATABASE_PATH=") + Banco(), QStringLiteral("TARVO_TEST_NOW=") + agora});
    }
    // The host's clock for the prints: the setting Test/Now (TARVO_TEST_NOW), an
    // ISO 8601 date and time every session of the host answers as the server's
    // (SYSDATE, DataHoraServidor); empty: the real clock.
    QString agora;

    static inline QTemporaryDir* pristine_ = nullptr;
    QTemporaryDir pasta;
};

}  // namespace hosttest
