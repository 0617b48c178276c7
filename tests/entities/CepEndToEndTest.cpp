// End to end on the demo database as the host creates it, with the installation's
// database name and the service at the local server: a look-up inside a
// transaction the caller commits leaves its rows for another session.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SessaoDemo.h"
#include "CepFixture.h"
#include "platform/db/NativeStatement.h"

namespace {

using namespace ceptest;

TEST(CepEndToEnd, CommittedLookUpIsReadBackByAnotherConnection) {
    SoapTestServer server;
    // One row is answered whose city is not among the demo's municipalities, so the look-up has to
    // create both the city and the code.
    server.AnswerRows(QStringLiteral("ConsultaCep"), kInterfaceNs,
                      {QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStruct")},
                      {Elemento("5107040", "78850000", "RUA MARINGÁ", "MT", "PRIMAVERA DO LESTE", "CENTRO")});
    Ambiente ambiente;
    ambiente.Define("TARVO_DATABASE_NAME", QStringLiteral("producao"));
    ambiente.Define("TARVO_CEP_ADDRESS", server.Address());
    ambiente.Define("TARVO_CEP_TOKENPREFIX", QStringLiteral("Q7"));
    ambiente.Define("TARVO_CEP_TOKENMARKER", QStringLiteral("3"));
    ambiente.Define("TARVO_CEP_TOKENSUFFIX", QStringLiteral("Zt9Kp2w"));
    U_IQZDCep::RegistraInterfaces();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    {
        // The inner block ends the session before the file is opened again, so the rows read below
        // can come only from what was committed to it.
        entidadestest::SessaoDemo sessao(arquivo);
        db::Connection& conexao = sessao.Conexao();
        // Selects the company whose CNPJ digits go into the token.
        conexao.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
        {
            U_CEP::TF_CEP form;
            // The look-up itself commits nothing, so without the Commit below its rows would not
            // outlast the session.
            conexao.StartTransaction();
            EXPECT_EQ(form.Consulta(QStringLiteral("78850-000")), 0);
            conexao.Commit();
        }
    }
    const auto pedidos = server.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    // The database name is defined in lower case but hashed in upper case, followed by the CNPJ
    // without punctuation; the digest is compared as upper-case hexadecimal.
    const QString token = QString::fromLatin1(
        QCryptographicHash::hash("Q7PRODUCAO12345678000195" "3" "Zt9Kp2w", QCryptographicHash::Md5).toHex().toUpper());
    EXPECT_EQ(Argumentos(pedidos[0].body).at(0).second, token) << "the installation's database name and company CNPJ";

    db::Connection outra;
    outra.Open(arquivo);
    // The inner join and both conditions need the code, the city and the link between them; if one
    // is missing, Step finds no row.
    db::NativeStatement st(outra, R"(SELECT C.ID_CIDADE, C.CODIGO, C.UF, C.CODIGO_MUNICIPIO_IBGE, P.LOGRADOURO, P.BAIRRO
                                       FROM "TARVO_FIN.CEP" P JOIN "TARVO_FIN.CIDADE" C ON C.ID_CIDADE = P.CODIGO_CIDADE
                                      WHERE P.CEP = '78850-000' AND C.DESCRICAO = 'PRIMAVERA DO LESTE')");
    ASSERT_TRUE(st.Step());
    // The sequence continues after the demo's rows 1 to 5, so id and code both become 6.
    EXPECT_EQ(st.ColumnValue(0).AsInteger(), 6) << "after the demo's five municipalities";
    EXPECT_EQ(st.ColumnValue(1).AsInteger(), 6);
    EXPECT_EQ(st.ColumnValue(2).AsString(), QStringLiteral("MT"));
    EXPECT_EQ(st.ColumnValue(3).AsInteger(), 5107040);
    EXPECT_EQ(st.ColumnValue(4).AsString(), QStringLiteral("RUA MARINGÁ"));
    EXPECT_EQ(st.ColumnValue(5).AsString(), QStringLiteral("CENTRO"));
}

}  // namespace
