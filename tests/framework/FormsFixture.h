/*
 * Gives form tests a three-row product table and an open query whose edits are held in a cache and
 * written by the statements of an update object. Setup builds on the library fixture: the table
 * and rows come first, then the query on the data module's session, then the data source that
 * controls bind to. Teardown undoes this in reverse. The helpers at the end look at the database
 * through the fixture's connection and not through the query, so a test can tell a cached change
 * from a stored one.
 */
#pragma once
// A bound library with a small product table and the list's cached query over it,
// written through an update object, as the list forms hand it to a record form.
#include <memory>

#include <QLineEdit>

#include "LibraryFixture.h"
#include "platform/ui/FormDriver.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

// Types over the whole text of an edit, as a user who selects it first.
inline void Substitui(ui::FormDriver& d, const QString& nome, const QString& texto) {
    d.Focus(nome);
    // A control that is not a QLineEdit gets no selection, and the text is then typed into it as
    // it stands.
    if (auto* e = qobject_cast<QLineEdit*>(d.Widget(nome))) e->selectAll();
    d.TypeText(texto);
}

class FormsFixture : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // The quotes make the dot part of a single table name, so native SQL has to quote it the
        // same way, as NomeNoBanco does.
        fx.Exec(QStringLiteral(R"(CREATE TABLE "TARVO.DEMO_PRODUTO" (
              ID NUMBER NOT NULL, NOME VARCHAR2(40) NOT NULL, PRECO NUMBER, OBS VARCHAR2(200),
              CONSTRAINT DEMO_PRODUTO_PK PRIMARY KEY (ID));)"));
        // OBS is not given, so it starts null in all three rows.
        for (const auto& [id, nome, preco] : {std::tuple{1, "Alcatra", 39.9}, std::tuple{2, "Picanha", 79.5},
                                              std::tuple{3, "Costela", 29.0}})
            fx.Insert(QStringLiteral("TARVO.DEMO_PRODUTO"),
                      {{QStringLiteral("ID"), id}, {QStringLiteral("NOME"), QString::fromUtf8(nome)},
                       {QStringLiteral("PRECO"), preco}});
        lista = std::make_unique<db::Query>(dataModule->Sessao, QStringLiteral("Data_Base"), QStringLiteral("MainTable"));
        lista->SQL().Assign({QStringLiteral("SELECT ID, NOME, PRECO, OBS FROM TARVO.DEMO_PRODUTO"),
                             QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                             QStringLiteral("ORDER BY ID")});
        atualizacao.InsertSQL().Add(QStringLiteral(
            "INSERT INTO TARVO.DEMO_PRODUTO (ID, NOME, PRECO, OBS) VALUES (:ID, :NOME, :PRECO, :OBS)"));
        // OLD_ID is the key as it was before the edit. Changing ID 2 to 5 sets ID = 5 where ID =
        // 2, so the row is still found.
        atualizacao.ModifySQL().Add(QStringLiteral(
            "UPDATE TARVO.DEMO_PRODUTO SET ID = :ID, NOME = :NOME, PRECO = :PRECO, OBS = :OBS WHERE ID = :OLD_ID"));
        atualizacao.DeleteSQL().Add(QStringLiteral("DELETE FROM TARVO.DEMO_PRODUTO WHERE ID = :OLD_ID"));
        lista->SetCachedUpdates(true);
        lista->SetUpdateObject(&atualizacao);
        lista->Open();
        fonte.SetDataSet(lista.get());
    }
    void TearDown() override {
        // The source lets go of the query before it is destroyed, and the query goes before the
        // base class drops the data module whose session it was built on.
        fonte.SetDataSet(nullptr);
        lista.reset();
        LibraryFixture::TearDown();
    }

    // Bars the actions of the session user DEMO (1 bars).
    void Restringe(int noInsert, int noUpdate, int noDelete) {
        db::Params p;
        p.Add(QStringLiteral("I"), noInsert);
        p.Add(QStringLiteral("U"), noUpdate);
        p.Add(QStringLiteral("D"), noDelete);
        // Removing the old row first lets a test call this again with other values and leaves one
        // row for DEMO.
        Run(QStringLiteral("DELETE FROM TARVO.USUARIO_RESTRICAO WHERE USERNAME = 'DEMO'"));
        Run(QStringLiteral("INSERT INTO TARVO.USUARIO_RESTRICAO (USERNAME, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES ('DEMO', :I, :U, :D)"),
            p);
    }
    QString NomeNoBanco(int id) {
        db::Params p;
        p.Add(QStringLiteral("ID"), id);
        return fx.Scalar(QStringLiteral(R"(SELECT NOME FROM "TARVO.DEMO_PRODUTO" WHERE ID = :ID)"), p).AsString();
    }
    int Linhas() { return fx.Count(QStringLiteral("TARVO.DEMO_PRODUTO")); }
    bool EmTransacao() { return fx.Connection().InTransaction(); }

    // Declared before lista, which holds its address, so it is destroyed after the query.
    db::UpdateSQL atualizacao{QStringLiteral("UPD_MainTable")};
    std::unique_ptr<db::Query> lista;
    db::DataSource fonte;
};
