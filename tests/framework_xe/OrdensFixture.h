#pragma once
// Three purchase orders on the tarvo-host database, listed on the newer
// connection as the purchase-order list holds them: a cached query whose updates
// find a row by its key (year and number) and write the observation.
#include <memory>

#include "XeFixture.h"
#include "framework_xe/C_Global_FormXE.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedDialogs.h"

class OrdensXE : public XeDatabase {
protected:
    void SetUp() override {
        XeDatabase::SetUp();
        // The fixture's three orders alone, without the demo's.
        host->Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_MAT.ORDEM_COMPRA")"));
        for (int numero : {1, 2, 3}) {
            db::Params p;
            p.Add(QStringLiteral("N"), numero);
            host->Connection().ExecuteNative(
                QStringLiteral(R"(INSERT INTO "TARVO_MAT.ORDEM_COMPRA" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
                                  OBSERVACAO, VALOR_TOTAL) VALUES (2026, :N, 'ordem ' || :N, 10 * :N))"),
                p);
        }
        ordens = std::make_unique<db::Query>(Prepare().DBXConnection, QStringLiteral("MainTable"));
        ordens->SQL().Assign({QStringLiteral("SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, OBSERVACAO, VALOR_TOTAL"),
                              QStringLiteral("FROM TARVO_MAT.ORDEM_COMPRA"), QStringLiteral("/* Clausula WHERE */"),
                              QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY NUMERO_ORDEM_COMPRA")});
        ordens->SetCachedUpdates(true);
        ordens->SetUpdateTableName(QStringLiteral("TARVO_MAT.ORDEM_COMPRA"));
        ordens->Open();
        C_Global_FormXE::TCF_Global_FormXE::SetFlagKey(*ordens, {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"});
        fonte.SetDataSet(ordens.get());
    }
    void TearDown() override {
        fonte.SetDataSet(nullptr);
        ordens.reset();
        XeDatabase::TearDown();
    }

    // The observation of an order as "Data_Base", the older family's connection,
    // reads it ("" when the order is not there).
    QString ObservacaoNoBanco(int numero) {
        db::Query q(dataBase);
        q.SQL().Add(QStringLiteral("SELECT OBSERVACAO FROM TARVO_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :N"));
        q.ParamByName(QStringLiteral("N")).SetValue(numero);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
    int Linhas() {
        db::Query q(dataBase);
        q.SQL().Add(QStringLiteral("SELECT COUNT(*) FROM TARVO_MAT.ORDEM_COMPRA"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
    bool EmTransacao() { return ordens->GetConnection().InTransaction(); }
    // The session user's rights (1 bars the action).
    void Restringe(int noInsert, int noUpdate, int noDelete) {
        db::Params p;
        p.Add(QStringLiteral("I"), noInsert);
        p.Add(QStringLiteral("U"), noUpdate);
        p.Add(QStringLiteral("D"), noDelete);
        host->Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.USUARIO_RESTRICAO" WHERE USERNAME = 'DEMO')"));
        host->Connection().ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO.USUARIO_RESTRICAO" (USERNAME, NO_INSERT,
                                                           NO_UPDATE, NO_DELETE) VALUES ('DEMO', :I, :U, :D))"),
                                         p);
    }

    std::unique_ptr<db::Query> ordens;
    db::DataSource fonte;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};
