// The key list is private to the connection that writes it: two sessions on one
// database file each read back only their own keys, under every key, committed
// or not, through the statements the routines and layouts run.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "host/dbpackages/DbPackages.h"
#include "host/screens/ListaChaves.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/oracle/OracleDialect.h"

namespace {

void CriaBanco(const QString& arquivo) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.toUtf8().constData(), &db), SQLITE_OK);
    const QDir pasta(QStringLiteral(TARVO_SOURCE_DIR "/schema"));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_EQ(sqlite3_exec(db, f.readAll().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << nome.toStdString();
    }
    sqlite3_close(db);
}

// A session as the host opens one: its database objects, then the dialect.
std::unique_ptr<db::Connection> Sessao(const QString& arquivo) {
    auto c = std::make_unique<db::Connection>();
    c->Open(arquivo);
    host::dbpackages::RegisterAll(*c);
    c->SetDialect(std::make_shared<oracle::OracleDialect>());
    return c;
}

// The host's writer of a selection: it replaces the rows under the key.
void Grava(db::Connection& c, int chave, const QList<double>& numeros) { host::GravaListaChaves(c, chave, numeros); }

QList<double> Le(db::Connection& c, int chave) {
    db::NativeStatement st = c.Prepare(QStringLiteral("SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = :chave ORDER BY NUMERO"));
    db::Params p;
    p.Add(QStringLiteral("chave"), chave);
    st.Bind(p);
    QList<double> numeros;
    while (st.Step()) numeros << st.ColumnValue(0).AsFloat();
    return numeros;
}

class ListaChavesSessao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        CriaBanco(arquivo);
        a = Sessao(arquivo);
        b = Sessao(arquivo);
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    std::unique_ptr<db::Connection> a, b;
};

TEST_F(ListaChavesSessao, EachSessionReadsOnlyTheKeysItWroteUnderEveryKey) {
    for (int chave : {0, 1, 2, 3, 21}) {
        SCOPED_TRACE(chave);
        Grava(*a, chave, {1, 2});
        Grava(*b, chave, {2, 3, 4});
        Grava(*a, chave, {1, 2});  // rewriting its own list leaves the other's alone
        EXPECT_EQ(Le(*a, chave), (QList<double>{1, 2}));
        EXPECT_EQ(Le(*b, chave), (QList<double>{2, 3, 4}));
    }
    // A session set up again (the host does so for a new file) keeps its keys.
    host::dbpackages::RegisterAll(*a);
    EXPECT_EQ(Le(*a, 0), (QList<double>{1, 2}));
    // Nothing reached the file: a session opened later starts with an empty list.
    EXPECT_TRUE(Le(*Sessao(arquivo), 0).isEmpty());
}

TEST_F(ListaChavesSessao, UncommittedKeysServeTheirOwnSessionAndNoOther) {
    a->StartTransaction();
    Grava(*a, 0, {7});
    EXPECT_EQ(Le(*a, 0), QList<double>{7});
    EXPECT_TRUE(Le(*b, 0).isEmpty());
    // Meanwhile the other session writes and reads its own list without waiting.
    Grava(*b, 0, {8});
    EXPECT_EQ(Le(*b, 0), QList<double>{8});
    a->Rollback();
    EXPECT_TRUE(Le(*a, 0).isEmpty());
    EXPECT_EQ(Le(*b, 0), QList<double>{8});
}

}  // namespace
