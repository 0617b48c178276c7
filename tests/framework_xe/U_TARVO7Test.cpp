// The newer family's database routines, run on Global_Library's connection.
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DatabaseError.h"
#include "tests/framework/LibraryFixture.h"

namespace {

// Global_Library's connection lent the session a bound library works in.
class U_TARVO7Test : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        library.DBXConnection.Attach(fx.Connection());
    }
    int Rows(const char* where) {
        return fx.Scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO.CLAUSULA_IN" WHERE )") + QLatin1String(where)).AsInteger();
    }
    U_Global_Library::TGlobal_Library library;
};

TEST_F(U_TARVO7Test, LookUpsBindTheKeyAndAcceptOnlyNames) {
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 5}, {"NOME", u"FRIGORIFICO CINCO"}});
    EXPECT_EQ(U_TARVO7::BuscaCampo("tarvo_ven.entidade", "nome", "id_entidade", 5).AsString(), "FRIGORIFICO CINCO");
    EXPECT_TRUE(U_TARVO7::BuscaCampo("tarvo_ven.entidade", "nome", "id_entidade", 6).IsNull());
    EXPECT_TRUE(U_TARVO7::BuscaCampo("tarvo_ven.entidade", "nome", "id_entidade", 5, "nome like 'X%'").IsNull());
    auto campos = U_TARVO7::BuscaCampos("tarvo_ven.entidade e", "e.nome, e.uf", "e.id_entidade", 5);
    ASSERT_TRUE(campos);
    EXPECT_EQ(campos->ParamByName("NOME").AsString(), "FRIGORIFICO CINCO");
    EXPECT_EQ(campos->ParamByName("UF").AsString(), "") << "a null column is empty text";
    EXPECT_EQ(U_TARVO7::BuscaCampos("tarvo_ven.entidade", "nome", "id_entidade", 6), nullptr);
    EXPECT_TRUE(U_TARVO7::LeConfiguracao("MOEDA_NACIONAL").IsNull()) << "no configuration row";

    for (const char* injected : {"nome FROM tarvo.usuario --", "1=1; DELETE TARVO_VEN.ENTIDADE", "\"NOME\""}) {
        EXPECT_THROW(U_TARVO7::BuscaCampo("tarvo_ven.entidade", injected, "id_entidade", 5), std::invalid_argument) << injected;
        EXPECT_THROW(U_TARVO7::BuscaCampos(injected, "nome", "id_entidade", 5), std::invalid_argument) << injected;
        EXPECT_THROW(U_TARVO7::LeConfiguracao(injected), std::invalid_argument) << injected;
    }
    EXPECT_EQ(library.DBXConnection.DataSetCount(), 0) << "every query was let go";
}

TEST_F(U_TARVO7Test, AnUnknownSequenceIsNamedTrimmedAndItsQueryLetGo) {
    try {
        U_TARVO7::ProximoSequencial("  TARVO.SQ_NAO_EXISTE  ");
        FAIL() << "no such sequence";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sequence TARVO.SQ_NAO_EXISTE não existe!");
    }
    EXPECT_EQ(library.DBXConnection.DataSetCount(), 0);
    EXPECT_EQ(U_TARVO7::ProximoSequencial(" TARVO.SQ_PREFERENCIA_USUARIO "), 1);
}

TEST_F(U_TARVO7Test, SessionValuesComeFromTheLibrarysConnection) {
    library.SetEmpresa(27);
    EXPECT_EQ(U_TARVO7::EmpresaAtual().AsInteger(), 27);
    EXPECT_EQ(U_TARVO7::DataHoraServidor(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)));
    EXPECT_EQ(U_TARVO7::LogotipoEmpresa(), std::nullopt) << "no company 27, no logo, no error";
}

TEST_F(U_TARVO7Test, RegistroAlteradoSeesRealChangesOnly) {
    db::ClientDataSet dados;
    dados.AddField("NOME", db::FieldType::Text);
    dados.AddField("FOTO", db::FieldType::Blob);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName("NOME").SetAsString("A");
    dados.Post();

    dados.Edit();
    dados.FieldByName("NOME").SetAsString("B");
    dados.FieldByName("NOME").SetAsString("A");
    EXPECT_FALSE(U_TARVO7::RegistroAlterado(&dados)) << "the same value typed back";
    dados.FieldByName("FOTO").SetAsBytes("jpeg");
    EXPECT_TRUE(U_TARVO7::RegistroAlterado(&dados)) << "a blob change";
    dados.Cancel();
    dados.Append();
    dados.FieldByName("NOME").SetAsString("C");
    EXPECT_TRUE(U_TARVO7::RegistroAlterado(&dados)) << "an insert with one value";
}

TEST_F(U_TARVO7Test, KeyListValuesGoToTheColumnOfTheirKindWithTheirOwnType) {
    const QDateTime dia(QDate(2026, 12, 18), QTime(0, 0));
    struct Case {
        db::Value value;
        const char* where;
    };
    const Case cases[] = {
        {dia, "CHAVE = 21 AND DATA = 46374 AND NUMERO IS NULL AND CARACTER IS NULL"},
        {123, "CHAVE = 21 AND NUMERO = 123 AND DATA IS NULL"},
        {2.5, "CHAVE = 21 AND NUMERO = 2.5"},
        {QStringLiteral("007"), "CHAVE = 21 AND CARACTER = '007' AND NUMERO IS NULL"},
    };
    for (const Case& c : cases) {
        U_TARVO7::ApagaClausulaIn(21);
        U_TARVO7::InsereClausulaIn(21, c.value);
        EXPECT_EQ(Rows(c.where), 1) << c.where;
        EXPECT_EQ(Rows("1 = 1"), 1);
    }
    for (const db::Value& invalid : {db::Value(), db::Value::Blob("x")}) {
        try {
            U_TARVO7::InsereClausulaIn(21, invalid);
            ADD_FAILURE() << "accepted a value of no known kind";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    U_TARVO7::ApagaClausulaIn(21);
    EXPECT_EQ(Rows("1 = 1"), 0);

    fx.Connection().StartTransaction();
    U_TARVO7::InsereClausulaIn(21, 1);
    fx.Connection().Rollback();
    EXPECT_EQ(Rows("1 = 1"), 0) << "nothing committed by the routine";
}

TEST(U_TARVO7, WithoutTheLibraryFormTheRoutinesSaySo) {
    ASSERT_EQ(U_Global_Library::Global_Library, nullptr);
    try {
        U_TARVO7::UsuarioAtual();
        FAIL() << "ran without a connection";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.Text().contains("Global_Library")) << e.what();
    }
}

}  // namespace
