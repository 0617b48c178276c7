#include <gtest/gtest.h>

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;
using testsupport::DbFixture;

namespace {

class Linked : public ::testing::Test {
protected:
    void SetUp() override {
        fx.Exec(QStringLiteral(
            "CREATE TABLE PAIS (ID_PAIS NUMBER(9) PRIMARY KEY, DESCRICAO VARCHAR2(30));"
            "CREATE TABLE ENTIDADE (ID_ENTIDADE NUMBER(9) PRIMARY KEY, NOME VARCHAR2(30), ID_PAIS NUMBER(9));"
            "CREATE TABLE TELEFONE (ID_ENTIDADE NUMBER(9), NUMERO VARCHAR2(20));"
            "INSERT INTO PAIS VALUES (55, 'Brasil'), (595, 'Paraguai');"
            "INSERT INTO ENTIDADE VALUES (1, 'Ana', 55), (2, 'Bruno', 595), (3, 'Carla', NULL);"
            "INSERT INTO TELEFONE VALUES (1, '111'), (1, '112'), (2, '221');"));
        database.Attach(fx.Connection());
        master.SQL().SetText(QStringLiteral("SELECT * FROM ENTIDADE ORDER BY ID_ENTIDADE"));
        detail.SQL().SetText(QStringLiteral("SELECT NUMERO FROM TELEFONE WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY NUMERO"));
        detail.SetDataSource(&source);
    }

    QString Phones() {
        QStringList numbers;
        for (int r = 0; r < detail.RecordCount(); ++r) numbers << detail.ValueAt(r, detail.Fields(0)).AsString();
        return numbers.join(u',');
    }

    DbFixture fx{QStringList()};
    Database database;
    Query master{database, QStringLiteral("qryEntidade")};
    DataSource source{&master};
    Query detail{database, QStringLiteral("Q_Telefones")};
};

}  // namespace

TEST_F(Linked, DetailFollowsTheMasterOnScroll) {
    master.Open();
    detail.Open();
    EXPECT_EQ(Phones(), QStringLiteral("111,112"));
    Field& numero = detail.FieldByName(QStringLiteral("NUMERO"));
    master.Next();
    EXPECT_EQ(Phones(), QStringLiteral("221"));
    EXPECT_EQ(numero.AsString(), QStringLiteral("221"));  // a field held across the reopen stays usable
    master.Next();
    EXPECT_TRUE(detail.IsEmpty());
    master.First();
    EXPECT_EQ(Phones(), QStringLiteral("111,112"));
    master.Close();
    master.Open();  // reopening the master reopens the open detail
    EXPECT_EQ(Phones(), QStringLiteral("111,112"));
}

TEST_F(Linked, ClosedDetailStaysClosedAndLetsGoOfADestroyedSource) {
    master.Open();
    master.Next();
    EXPECT_FALSE(detail.Active());
    {
        DataSource other(&master);
        detail.SetDataSource(&other);
    }
    EXPECT_EQ(detail.GetDataSource(), nullptr);
    master.Next();  // no listener left behind
}

TEST_F(Linked, CalculatedAndLookupFieldsFollowTheRecord) {
    Query paises(database, QStringLiteral("Q_Pais"));
    paises.SQL().SetText(QStringLiteral("SELECT * FROM PAIS"));
    paises.Open();
    master.AddField(QStringLiteral("ID_ENTIDADE"), FieldType::Integer);
    master.AddField(QStringLiteral("NOME"), FieldType::Text);
    master.AddField(QStringLiteral("ID_PAIS"), FieldType::Integer);
    Field& pais = master.AddLookupField(QStringLiteral("DESCRICAO_PAIS"), FieldType::Text, QStringLiteral("ID_PAIS"),
                                        paises, QStringLiteral("ID_PAIS"), QStringLiteral("DESCRICAO"));
    Field& rotulo = master.AddCalcField(QStringLiteral("ROTULO"), FieldType::Text);
    int calcs = 0;
    master.OnCalcFields = [&](DataSet& ds) {
        ++calcs;
        ds.FieldByName(QStringLiteral("ROTULO")).SetAsString(ds.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString() +
                                                            QStringLiteral(" - ") + ds.FieldByName(QStringLiteral("NOME")).AsString());
    };
    master.SetCachedUpdates(true);
    master.Open();
    EXPECT_EQ(pais.AsString(), QStringLiteral("Brasil"));
    EXPECT_EQ(rotulo.AsString(), QStringLiteral("1 - Ana"));
    master.Last();
    EXPECT_TRUE(pais.IsNull());
    master.Edit();
    master.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Carolina"));
    master.FieldByName(QStringLiteral("ID_PAIS")).SetAsInteger(595);
    EXPECT_EQ(rotulo.AsString(), QStringLiteral("3 - Carolina"));
    EXPECT_EQ(pais.AsString(), QStringLiteral("Paraguai"));
    master.Cancel();
    EXPECT_EQ(rotulo.AsString(), QStringLiteral("3 - Carla"));
    EXPECT_GE(calcs, 3);
    // Persistent fields: a column the form did not declare is not a field.
    EXPECT_THROW(master.FieldByName(QStringLiteral("CADASTRO")), DatabaseError);
}

TEST_F(Linked, DeclaredFieldMissingFromTheResultFailsTheOpen) {
    master.AddField(QStringLiteral("APELIDO"), FieldType::Text);
    try {
        master.Open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("qryEntidade: Field 'APELIDO' not found"));
    }
    EXPECT_FALSE(master.Active());
}

TEST_F(Linked, ClientDataSetCopiesItsProviderAndEditsInMemory) {
    ClientDataSet cds(QStringLiteral("cdsMain"));
    cds.SetProvider(&master);
    cds.Open();  // opens the provider too
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("ID_PAIS")).DataType(), FieldType::Integer);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ticada"));
    cds.Post();
    EXPECT_FALSE(cds.UpdatesPending());
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT NOME FROM ENTIDADE WHERE ID_ENTIDADE = 1")).AsString(), QStringLiteral("Ana"));
    EXPECT_TRUE(cds.Locate(QStringLiteral("NOME"), QStringLiteral("Ticada")));

    ClientDataSet memo(QStringLiteral("cdsMemo"));
    memo.AddField(QStringLiteral("CODIGO"), FieldType::Integer);
    memo.AddField(QStringLiteral("DATA"), FieldType::DateTime).SetRequired(true);
    memo.CreateDataSet();
    EXPECT_TRUE(memo.IsEmpty());
    memo.Append();
    memo.FieldByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("7"));
    EXPECT_THROW(memo.Post(), DatabaseError);  // DATA is required
    memo.FieldByName(QStringLiteral("DATA")).SetAsString(QStringLiteral("05/03/2024"));
    memo.Post();
    EXPECT_EQ(memo.FieldByName(QStringLiteral("CODIGO")).Value(), Value(7));
    EXPECT_EQ(memo.FieldByName(QStringLiteral("DATA")).AsDateTime().date(), QDate(2024, 3, 5));
}
