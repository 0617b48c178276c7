// End to end on the demo database as the host creates it, with the demo
// company's manager moved to a local server: a consultation of the demo client
// kept by a transaction the caller commits is read back by another connection,
// and a second consultation the same day asks the manager nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SefazFixture.h"
#include "SessaoDemo.h"
#include "platform/db/NativeStatement.h"

namespace {

using namespace sefaztest;

TEST(SefazEndToEnd, CommittedAnswerIsReadBackAndReusedTheSameDay) {
    SoapTestServer manager;
    manager.AnswerBody(kCaminho, Ativo().toUtf8());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    {
        entidadestest::SessaoDemo sessao(arquivo);
        db::Connection& conexao = sessao.Conexao();
        conexao.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
        db::Params p;
        p.Add(QStringLiteral("P"), manager.Port());
        conexao.Execute(QStringLiteral("UPDATE TARVO_NFE.PARAMETROS SET EDOC_HOST = 'http://127.0.0.1', EDOC_PORTA = :P "
                                       "WHERE CODIGO_EMPRESA = 1"),
                        p);
        {
            U_SEFAZ::TF_SEFAZ form;
            conexao.StartTransaction();
            EXPECT_EQ(form.ConsultaCNPJ(1, QStringLiteral("11222333000181"), QStringLiteral("MT")), 0);
            conexao.Commit();
        }
    }
    ASSERT_EQ(manager.Requests().size(), 1u);
    EXPECT_EQ(manager.Requests()[0].Header("grupo"), "DEMO") << "the demo company's parameters";
    EXPECT_EQ(manager.Requests()[0].Header("Authorization"), "Basic " + QByteArray("demo:demo").toBase64());

    entidadestest::SessaoDemo outra(arquivo);
    db::Connection& conexao = outra.Conexao();
    {
        db::NativeStatement st(conexao, R"(SELECT XML, DATA FROM "TARVO.CACHE_CADASTRO"
                                            WHERE CNPJ = '11222333000181' AND UF = 'MT')");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnValue(0).AsString(), Ativo());
        EXPECT_FALSE(st.ColumnValue(1).IsNull()) << "the moment of insertion";
    }
    conexao.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
    {
        U_SEFAZ::TF_SEFAZ form;
        EXPECT_EQ(form.ConsultaCNPJ(1, QStringLiteral("11222333000181"), QStringLiteral("MT")), 0);
        EXPECT_EQ(form.XMLCadastro.Nome, QStringLiteral("ACOUGUE SAO JOAO LTDA"));
    }
    EXPECT_EQ(manager.Requests().size(), 1u) << "the second consultation asks nothing";
}

}  // namespace
