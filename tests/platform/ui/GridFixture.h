#pragma once
// A client list in cache for the grid tests: a few rows of a client table read by a
// query on a connection whose session user is set, a list of states for look-ups,
// and a form holding one named grid over the clients.
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Form.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/DbFixture.h"

namespace gridtest {

class Clients : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec(
            "CREATE TABLE CLI (ID NUMBER(9) PRIMARY KEY, CODIGO_CLIENTE NUMBER(9), NOME VARCHAR2(60), UF VARCHAR2(2),"
            " TIPO VARCHAR2(1), NASC DATE, LIMITE NUMBER(15,2), ATIVA VARCHAR2(1), CPF VARCHAR2(11));"
            "CREATE TABLE UFS (SIGLA VARCHAR2(2), NOME VARCHAR2(30));"
            "INSERT INTO UFS VALUES ('MG', 'Minas Gerais'), ('PR', 'Paraná'), ('SP', 'São Paulo');");
        AddClient(1, "ANA", "SP");
        AddClient(2, "BRUNO", "PR");
        AddClient(3, "BEATRIZ", "MG");
        AddClient(4, "CARLA", "SP");
        settings.user = "JOAO";
        oracle::SessionSettings::Bind(fx.Connection().Handle(), &settings);
        database.Attach(fx.Connection());
        q.SQL().SetText("SELECT ID, CODIGO_CLIENTE, NOME, UF, TIPO, NASC, LIMITE, ATIVA, CPF FROM CLI ORDER BY ID");
        q.SetCachedUpdates(true);
        upd.ModifySQL().SetText(
            "UPDATE CLI SET NOME = :NOME, UF = :UF, TIPO = :TIPO, NASC = :NASC, LIMITE = :LIMITE, ATIVA = :ATIVA,"
            " CPF = :CPF WHERE ID = :OLD_ID");
        q.SetUpdateObject(&upd);
        q.Open();
        source.SetDataSet(&q);
        states.SQL().SetText("SELECT SIGLA, NOME FROM UFS ORDER BY SIGLA");
        states.Open();
    }

    void AddClient(int id, const QString& name, const QString& uf) {
        fx.Insert("CLI", {{"ID", id}, {"CODIGO_CLIENTE", 1000 + id}, {"NOME", name}, {"UF", uf}, {"TIPO", QString("J")},
                          {"LIMITE", 1234.5}, {"ATIVA", QString("1")}});
    }

    // A form "F_Clientes" with the grid "DBGrid1" (its columns are the caller's).
    struct GridForm {
        ui::Form* form = new ui::Form;
        ui::DBGrid* grid;
        explicit GridForm(db::DataSource& source) : grid(new ui::DBGrid(form, "DBGrid1")) {
            form->setObjectName("F_Clientes");
            form->resize(700, 300);
            grid->SetAlign(ui::Align::Client);
            grid->SetDataSource(&source);
        }
    };

    oracle::SessionSettings settings;  // outlives the connection it is bound to
    testsupport::DbFixture fx{QStringList{}};
    db::Database database;
    db::Query q{database, "qryClientes"};
    db::Query states{database, "qryUFs"};
    db::UpdateSQL upd;
    db::DataSource source;
};

}  // namespace gridtest
