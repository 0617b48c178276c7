// The database routines of U_TARVO on a host-like session.
#include <QBuffer>
#include <QImage>

#include "LibraryFixture.h"
#include "framework/U_TARVO.h"
#include "platform/db/DatabaseError.h"

namespace {

using testsupport::ColumnValues;

class U_TARVO_BancoDados : public LibraryFixture {};

int HandOverRows(testsupport::DbFixture& fx, const char* like) {
    db::Params p;
    p.Add(QStringLiteral("L"), QString::fromLatin1(like));
    return fx.Scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO.TARVO_SESSION" WHERE NAME LIKE :L)"), p).AsInteger();
}

TEST_F(U_TARVO_BancoDados, HandOverIsReadInOrderWithEveryMarkerRemovedThenDeleted) {
    fx.Insert("TARVO.TARVO_SESSION", {{"NAME", u"*BDE*USER NAME"}, {"C_VALUE", u"DEMO"}, {"N_VALUE", 3}});
    fx.Insert("TARVO.TARVO_SESSION", {{"NAME", u"*BDE*LANGUAGE"}, {"C_VALUE", u"3"}, {"N_VALUE", 1}});
    fx.Insert("TARVO.TARVO_SESSION", {{"NAME", u"*BDE*ODD*BDE*NAME"}, {"C_VALUE", u"x"}, {"N_VALUE", 2}});
    fx.Insert("TARVO.TARVO_SESSION", {{"NAME", u"*BDE*LANGUAGE"}, {"C_VALUE", u"2"}, {"N_VALUE", 4}});
    fx.Insert("TARVO.TARVO_SESSION", {{"NAME", u"OTHER*BDE*"}, {"C_VALUE", u"host"}, {"N_VALUE", 0}});
    fx.Insert("TARVO.TARVO_SESSION", {{"NAME", u"*bde*LOWER"}, {"C_VALUE", u"host"}, {"N_VALUE", 0}});

    const QString text = U_TARVO::LeParametrosSessao();
    EXPECT_EQ(text, "LANGUAGE=3\nODDNAME=x\nUSER NAME=DEMO\nLANGUAGE=2\n");
    EXPECT_EQ(HandOverRows(fx, "*BDE*%"), 0);
    EXPECT_EQ(fx.Count("TARVO.TARVO_SESSION"), 2) << "rows of others stay";

    // Read again: nothing is left, so nothing is handed over.
    EXPECT_EQ(U_TARVO::LeParametrosSessao(), "");
}

TEST_F(U_TARVO_BancoDados, BuscaCampoBindsTheKeyAndAddsTheConditionAsItsOwnLine) {
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", u"Alfa"}, {"UF", u"MT"}});
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", u"Beta"}, {"UF", u"SP"}});
    EXPECT_EQ(U_TARVO::BuscaCampo("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2).AsString(), "Beta");
    EXPECT_EQ(U_TARVO::BuscaCampo("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2, "UF = 'MT' OR 1 = 1").AsString(), "Beta")
        << "the condition is wrapped in AND ( )";
    EXPECT_TRUE(U_TARVO::BuscaCampo("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2, "UF = 'MT'").IsNull());
    EXPECT_TRUE(U_TARVO::BuscaCampo("TARVO_FIS.EMPRESA E", "E.RAZAO_SOCIAL", "E.CODIGO_EMPRESA", 9).IsNull());
    EXPECT_EQ(U_TARVO::BuscaCampo("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "UF", u"1' OR '1'='1").IsNull(), true)
        << "a key value is data, never SQL";
}

TEST_F(U_TARVO_BancoDados, NamesThatAreNotIdentifiersAreRefusedBeforeAnyStatementRuns) {
    struct Case {
        const char* table;
        const char* column;
        const char* key;
    };
    const Case cases[] = {
        {"TARVO_FIS.EMPRESA; DELETE TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
        {"TARVO_FIS.EMPRESA", "RAZAO_SOCIAL FROM TARVO.TARVO_SESSION --", "CODIGO_EMPRESA"},
        {"TARVO_FIS.EMPRESA", "(SELECT NAME FROM TARVO.TARVO_SESSION)", "CODIGO_EMPRESA"},
        {"TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "1 = 1 OR CODIGO_EMPRESA"},
        {"\"TARVO_FIS.EMPRESA\"", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
        {"", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
    };
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}});
    for (const Case& c : cases) {
        EXPECT_THROW(U_TARVO::BuscaCampo(c.table, c.column, c.key, 1, ""), std::invalid_argument) << c.table << " / " << c.column;
        EXPECT_THROW(U_TARVO::BuscaCampos(c.table, c.column, c.key, 1, ""), std::invalid_argument) << c.table << " / " << c.column;
    }
    EXPECT_THROW(U_TARVO::LeConfiguracao("CONTROLA_FORMULARIO FROM TARVO.TARVO_SESSION --"), std::invalid_argument);
    try {
        U_TARVO::ProximoSequencial("TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL --");
        FAIL() << "a sequence name with SQL after it ran";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("sequence"), -1) << e.what();
    }
    EXPECT_EQ(fx.Count("TARVO_FIS.EMPRESA"), 1);
}

TEST_F(U_TARVO_BancoDados, BuscaCamposGivesOneTypedInOutParameterPerColumnWithTextValues) {
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 7}, {"RAZAO_SOCIAL", u"Gama"}, {"RAMO_ATIVIDADE", db::Value()}});
    auto campos = U_TARVO::BuscaCampos("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL, CODIGO_EMPRESA,RAMO_ATIVIDADE", "CODIGO_EMPRESA", 7);
    ASSERT_TRUE(campos);
    ASSERT_EQ(campos->Count(), 3);
    EXPECT_EQ((*campos)[0].Name(), "RAZAO_SOCIAL");
    EXPECT_EQ((*campos)[0].AsString(), "Gama");
    EXPECT_EQ((*campos)[1].Name(), "CODIGO_EMPRESA");
    EXPECT_EQ((*campos)[1].AsString(), "7");
    EXPECT_EQ((*campos)[1].Direction(), db::ParamDirection::InOut);
    EXPECT_EQ((*campos)[2].AsString(), "") << "a null column reads as empty text";
    EXPECT_EQ(U_TARVO::BuscaCampos("TARVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 8, ""), nullptr);
}

TEST_F(U_TARVO_BancoDados, ConfigurationIsNullWithoutARowAndAnUnknownColumnIsTheDatabaseError) {
    EXPECT_TRUE(U_TARVO::LeConfiguracao("controla_formulario").IsNull());
    fx.Insert("TARVO.CONFIG_TARVO", {{"CONTROLA_FORMULARIO", 1}, {"CALCULO_FATURAMENTO", u"METODO_C"}});
    EXPECT_EQ(U_TARVO::LeConfiguracao("controla_formulario").AsInteger(), 1);
    EXPECT_EQ(U_TARVO::LeConfiguracao("calculo_faturamento").AsString(), "METODO_C");
    EXPECT_THROW(U_TARVO::LeConfiguracao("NO_SUCH_SETTING"), db::DatabaseError);
}

TEST_F(U_TARVO_BancoDados, SequenceNameIsTrimmedAndAnyFailureSaysTheSequenceDoesNotExist) {
    EXPECT_EQ(U_TARVO::ProximoSequencial("  TARVO.SQ_PREFERENCIA_USUARIO "), 1);
    EXPECT_EQ(U_TARVO::ProximoSequencial("TARVO.SQ_PREFERENCIA_USUARIO"), 2);
    try {
        U_TARVO::ProximoSequencial(" TARVO.SQ_NADA ");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Sequence TARVO.SQ_NADA não existe!");
    }
}

TEST_F(U_TARVO_BancoDados, CompanyUserAndClockOfTheSession) {
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"Frigorífico Três"}, {"RAMO_ATIVIDADE", u"FRIGORIFICO"}});
    EXPECT_EQ(U_TARVO::EmpresaAtual().Kind(), db::ValueKind::Integer);
    EXPECT_EQ(U_TARVO::EmpresaAtual().AsInteger(), 0) << "no current company";
    SetCompany(3);
    EXPECT_EQ(U_TARVO::EmpresaAtual().AsInteger(), 3);
    EXPECT_EQ(U_TARVO::NomeEmpresa(3), "FRIGORÍFICO TRÊS");
    EXPECT_EQ(U_TARVO::NomeEmpresa(4), "");
    EXPECT_EQ(U_TARVO::RamoAtividadeEmpresa(3), "FRIGORIFICO");
    EXPECT_EQ(U_TARVO::RamoAtividadeEmpresa(4), "");
    EXPECT_EQ(U_TARVO::UsuarioAtual(), "DEMO");
    EXPECT_EQ(U_TARVO::DataHoraServidor(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)));
}

TEST_F(U_TARVO_BancoDados, AllCompaniesNeedsNoDatabase) {
    U_DataModule_Library::DataModule_Library = nullptr;
    EXPECT_EQ(U_TARVO::NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(U_TARVO::NomeEmpresa(-5), "<Todas>");
    EXPECT_THROW(U_TARVO::NomeEmpresa(1), db::DatabaseError);
}

TEST_F(U_TARVO_BancoDados, ConsultaSefazHabilitadaFollowsTheContextSwitchAndTheEntity) {
    SetCompany(1);
    fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"CONSULTAR_SEFAZ_CADASTRO", 1}, {"CONSULTAR_SEFAZ_PEDIDO", 0},
                                       {"CONSULTAR_SEFAZ_ROMANEIO", 1}, {"CONSULTAR_SEFAZ_EXPEDICAO", 1},
                                       {"CONSULTAR_SEFAZ_FAT_SAIDA", 1}, {"CONSULTAR_SEFAZ_OC_ORIGINACAO", 1},
                                       {"CONSULTAR_SEFAZ_FAT_ORIGINACAO", 1}});
    fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 2}, {"CONSULTAR_SEFAZ_PEDIDO", 1}});
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 10}, {"IGNORAR_CONSULTA_SEFAZ", 0}});
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 11}, {"IGNORAR_CONSULTA_SEFAZ", 1}});
    struct Case {
        const char* context;
        double company;
        double entity;
        bool expected;
    };  // listed company first; the routine takes the entity first
    const Case cases[] = {
        {"ENTIDADE", 0, 10, true},      {"PEDIDO", 0, 10, false},        {"ROMANEIO", 0, 10, true},
        {"EXPEDICAO", 0, 10, true},     {"FATSAIDA", 0, 10, true},       {"OCORIGINACAO", 0, 10, true},
        {"FATORIGINACAO", 0, 10, true}, {"entidade", 0, 10, false},      {"CADASTRO", 0, 10, false},
        {"PEDIDO", 2, 10, true},        {"ENTIDADE", 2, 10, false},      {"ENTIDADE", 0, 11, false},
        {"ENTIDADE", 0, 0, true},       {"ENTIDADE", 0, 99, true},       {"ENTIDADE", 5, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U_TARVO::ConsultaSefazHabilitada(c.context, c.entity, c.company), c.expected)
            << c.context << " company " << c.company << " entity " << c.entity;
    EXPECT_TRUE(U_TARVO::EntidadeConsultaSefaz(0));
    EXPECT_FALSE(U_TARVO::EntidadeConsultaSefaz(11));
}

TEST_F(U_TARVO_BancoDados, OrderCategoryTellsWhyItCannotBeUsed) {
    fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"ATIVA", 1}});
    fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2}, {"ATIVA", 0}});
    dialogs.ExpectMessage("Categoria não cadastrada!").Caption("Atenção");
    dialogs.ExpectMessage("Atenção! Esta categoria está desativada!").Caption("Atenção");
    EXPECT_TRUE(U_TARVO::CategoriaPedidoAtiva(0));
    EXPECT_TRUE(U_TARVO::CategoriaPedidoAtiva(1));
    EXPECT_FALSE(U_TARVO::CategoriaPedidoAtiva(9));
    EXPECT_FALSE(U_TARVO::CategoriaPedidoAtiva(2));
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].type, ui::MsgDlgType::Warning);
    EXPECT_EQ(dialogs.Shown()[1].type, ui::MsgDlgType::Error);
}

TEST_F(U_TARVO_BancoDados, ExportLayoutAndRoleOfTheUser) {
    fx.Insert("TARVO_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", 4}, {"ATIVO", 1}});
    EXPECT_EQ(U_TARVO::LayoutExportacaoAtivo(4), 1);
    EXPECT_EQ(U_TARVO::LayoutExportacaoAtivo(5), 0);

    fx.Insert("SYS.USER$", {{"USER#", 100}, {"NAME", u"DEMO"}, {"TYPE#", 1}});
    fx.Insert("SYS.USER$", {{"USER#", 200}, {"NAME", u"TARVO_USER"}, {"TYPE#", 0}});
    fx.Insert("SYS.USER$", {{"USER#", 201}, {"NAME", u"TARVO_ADMIN"}, {"TYPE#", 0}});
    fx.Insert("SYS.SYSAUTH$", {{"GRANTEE#", 100}, {"PRIVILEGE#", 200}, {"SEQUENCE#", 1}});
    EXPECT_TRUE(U_TARVO::UsuarioPossuiRole("TARVO_USER"));
    EXPECT_FALSE(U_TARVO::UsuarioPossuiRole("TARVO_ADMIN"));
}

TEST_F(U_TARVO_BancoDados, LogoOfTheCurrentCompanyOrNothingWhatever) {
    EXPECT_FALSE(U_TARVO::LogotipoEmpresa().has_value()) << "no current company";
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"LOGOTIPO", db::Value::Blob(png)}});
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"LOGOTIPO", db::Value::Blob(QByteArray("not a picture"))}});
    SetCompany(1);
    const auto logo = U_TARVO::LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(4, 3));
    SetCompany(2);
    EXPECT_FALSE(U_TARVO::LogotipoEmpresa().has_value());
    dataModule->Database1.Close();
    EXPECT_FALSE(U_TARVO::LogotipoEmpresa().has_value()) << "a failing query is swallowed too";
}

}  // namespace
