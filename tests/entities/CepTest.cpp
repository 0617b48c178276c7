// The postal-code look-up against the local SOAP server: what it returns, what
// it writes into the host's tables (inside the caller's transaction), and what it
// sends the service.
#include "CepFixture.h"

#include "platform/ui/FormDriver.h"

namespace {

using namespace ceptest;

// Several elements: the first one counts; a new municipality takes the next
// value of the sequence as id and code, its IBGE code as a number.
TEST_F(Cep, FoundCodeFillsDadosFromTheFirstElementAndTeachesTheTables) {
    // The second element differs from the first in every field, so a value taken from the wrong
    // one would show. The service sends the code as bare digits, 78005000, while Dados and the
    // table hold 78005-000.
    Responde({Elemento("5103403", "78005000", "RUA BARÃO DE MELGAÇO", "MT", "CUIABÁ", "CENTRO SUL"),
              Elemento("9999999", "78005001", "OUTRA", "SP", "OUTRA", "OUTRO")});
    ASSERT_EQ(form->Consulta(QStringLiteral("78005-000")), 0);
    const U_CEP::TDadosCEP& d = form->Dados;
    EXPECT_EQ(d.IDCidade, 1);
    EXPECT_EQ(d.CodigoMunicipio, QStringLiteral("5103403"));
    EXPECT_EQ(d.CEP, QStringLiteral("78005-000"));
    EXPECT_EQ(d.Endereco, QStringLiteral("RUA BARÃO DE MELGAÇO"));
    EXPECT_EQ(d.UF, QStringLiteral("MT"));
    EXPECT_EQ(d.Municipio, QStringLiteral("CUIABÁ"));
    EXPECT_EQ(d.Bairro, QStringLiteral("CENTRO SUL"));

    // Joining the columns checks them all at once, and a NULL in one of them would turn the whole
    // text into NULL. SQLite's typeof tells a number from the same digits stored as text.
    EXPECT_EQ(fx.Scalar(R"(SELECT ID_CIDADE || '|' || CODIGO || '|' || DESCRICAO || '|' || UF || '|' ||
                                  CODIGO_MUNICIPIO_IBGE || '|' || typeof(CODIGO_MUNICIPIO_IBGE) FROM "TARVO_FIN.CIDADE")")
                  .AsString(),
              QStringLiteral("1|1|CUIABÁ|MT|5103403|integer"));
    EXPECT_EQ(fx.Scalar(R"(SELECT CEP || '|' || LOGRADOURO || '|' || CODIGO_CIDADE || '|' || BAIRRO FROM "TARVO_FIN.CEP")")
                  .AsString(),
              QStringLiteral("78005-000|RUA BARÃO DE MELGAÇO|1|CENTRO SUL"));
    // The queries above compare one value each, so the counts are what rule out rows for the
    // second element.
    EXPECT_EQ(Linhas("TARVO_FIN.CIDADE"), 1);
    EXPECT_EQ(Linhas("TARVO_FIN.CEP"), 1);
}

// The action and namespace of the interface, the arguments in order, the token
// of the installation's parts around the database name and the company's CNPJ
// digits, and the session text.
TEST_F(Cep, RequestCarriesActionNamespaceArgumentsAndToken) {
    // An empty answer is enough, since the request is what gets checked here, not the result.
    Responde({});
    form->Consulta(QStringLiteral("69050-010"));
    const auto pedidos = server.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/WS/ConsultaCepWS.dll/soap/IQZDCep");
    EXPECT_EQ(pedidos[0].Header("SOAPAction"), "\"urn:U_QZD-IQZDCep#ConsultaCep\"");
    EXPECT_TRUE(pedidos[0].body.contains("\"urn:U_QZD-IQZDCep\""));
    const auto args = Argumentos(pedidos[0].body);
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].first, QStringLiteral("pHashAut"));
    // The fixture names the database in lower case; the token takes it in upper case, while the
    // session text further down keeps it as set.
    EXPECT_EQ(args[0].second, Token(QStringLiteral("TARVODEMO")));
    // The hyphen is dropped on the way out: 69050-010 is sent as 69050010.
    EXPECT_EQ(args[1], std::pair(QStringLiteral("cep"), QStringLiteral("69050010")));
    EXPECT_EQ(args[2].first, QStringLiteral("pInfo"));
    const QString info = args[2].second;
    // The values after SR: and CL: are left open; the labels, the database name and the ending are
    // fixed.
    EXPECT_TRUE(info.startsWith(QStringLiteral("SR:"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral(" CL:"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral(" DB:tarvodemo U:"))) << info.toStdString();
    EXPECT_TRUE(info.endsWith(QStringLiteral(" UC:DEMO"))) << info.toStdString();
}

// What the tables already hold is reused, never written twice.
TEST_F(Cep, KnownMunicipalityAndCodeAreReused) {
    // The two cities differ only in the case of their names. The service answers SINOP, so an
    // exact comparison gives id 40, and one that ignored case could pick 41.
    fx.Insert(QStringLiteral("TARVO_FIN.CIDADE"), {{QStringLiteral("ID_CIDADE"), 40}, {QStringLiteral("CODIGO"), 40},
                                                  {QStringLiteral("DESCRICAO"), QStringLiteral("SINOP")},
                                                  {QStringLiteral("UF"), QStringLiteral("MT")}});
    fx.Insert(QStringLiteral("TARVO_FIN.CIDADE"), {{QStringLiteral("ID_CIDADE"), 41}, {QStringLiteral("CODIGO"), 41},
                                                  {QStringLiteral("DESCRICAO"), QStringLiteral("Sinop")},
                                                  {QStringLiteral("UF"), QStringLiteral("MT")}});
    fx.Insert(QStringLiteral("TARVO_FIN.CEP"), {{QStringLiteral("CEP"), QStringLiteral("78550-000")},
                                               {QStringLiteral("CODIGO_CIDADE"), 40}});
    // The cases share one database and depend on their order: the first raises the codes from one
    // to two, and the second must leave them at two.
    const struct {
        const char* caso;
        const char* cep;
        int cidades, ceps;
    } casos[] = {
        {"a municipality of the same state and exact name: only the code is added", "78550-100", 2, 2},
        {"a code already held: nothing is added", "78550-000", 2, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The answer is replaced for each case and carries the code as digits, so 78550-100
        // becomes 78550100. The temporary byte array lives until the end of the full expression,
        // which keeps the pointer valid during the call.
        Responde({Elemento("5107909", QString::fromLatin1(c.cep).remove(u'-').toLatin1().constData(), "AV. DAS ITAÚBAS",
                           "MT", "SINOP", "SETOR COMERCIAL")});
        ASSERT_EQ(form->Consulta(QString::fromLatin1(c.cep)), 0);
        EXPECT_EQ(form->Dados.IDCidade, 40);
        EXPECT_EQ(Linhas("TARVO_FIN.CIDADE"), c.cidades);
        EXPECT_EQ(Linhas("TARVO_FIN.CEP"), c.ceps);
    }
    // The added code refers to the city that was already there.
    EXPECT_EQ(fx.Scalar(R"(SELECT CODIGO_CIDADE FROM "TARVO_FIN.CEP" WHERE CEP = '78550-100')").AsInteger(), 40);
}

TEST_F(Cep, CodeNotInItsFormOrNotFoundReturnsMinusOne) {
    Responde({});
    // In turn: no hyphen, the hyphen one place too early, a digit short at the end, and nothing at
    // all.
    for (const char* cep : {"78005000", "7800-5000", "78005-00", ""}) {
        SCOPED_TRACE(cep);
        EXPECT_EQ(form->Consulta(QString::fromLatin1(cep)), -1);
    }
    EXPECT_TRUE(server.Requests().empty()) << "a code not in its form is never sent";
    // An old value is planted to show that a look-up that finds nothing clears it instead of
    // leaving it to be taken for a result.
    form->Dados.CEP = QStringLiteral("antigo");
    EXPECT_EQ(form->Consulta(QStringLiteral("78005-000")), -1) << "an empty answer";
    // The one request belongs to the well-formed code; the four before it sent none.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(form->Dados.CEP.isEmpty()) << "a look-up starts from empty data";
}

// Every failure is 9, and nothing of it stays in the tables.
TEST_F(Cep, FailuresReturnNineAndLeaveNoRow) {
    // Each case changes the server or the environment through the fixture passed to it. In the
    // municipality case the letter O stands in place of zeros, so the answer arrives intact and
    // the failure comes from turning the code into a number.
    const struct {
        const char* caso;
        std::function<void(Cep&)> prepara;
    } casos[] = {
        {"fault", [](Cep& t) { t.server.AnswerFault(QStringLiteral("ConsultaCep"), QStringLiteral("Token inválido")); }},
        {"refused", [](Cep& t) { t.ambiente.Define("TARVO_CEP_ADDRESS", SoapTestServer::RefusingAddress()); }},
        {"time-out", [](Cep& t) { t.server.AnswerNothing(QStringLiteral("ConsultaCep")); }},
        {"municipality code not a number",
         [](Cep& t) { t.Responde({Elemento("51O34O3", "78005000", "RUA A", "MT", "CUIABÁ", "CENTRO")}); }},
        {"no address set", [](Cep& t) { t.ambiente.Define("TARVO_CEP_ADDRESS", QString()); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara(*this);
        // A failure is 9, which keeps it apart from the -1 of a code that is malformed or not
        // found.
        EXPECT_EQ(form->Consulta(QStringLiteral("78005-000")), 9);
        EXPECT_EQ(Linhas("TARVO_FIN.CIDADE"), 0);
        EXPECT_EQ(Linhas("TARVO_FIN.CEP"), 0);
        // Two of the cases change the address. Without this line the time-out case would still
        // meet the refusing address and return 9 for the wrong reason. The settings pile up in
        // ambiente, which undoes them last first.
        ambiente.Define("TARVO_CEP_ADDRESS", server.Address());
    }
}

TEST_F(Cep, RollbackOfTheCallersTransactionRemovesTheSynchronisedRows) {
    Responde({Elemento("5103403", "78005000", "RUA A", "MT", "CUIABÁ", "CENTRO")});
    // The transaction belongs to the test, standing in for a caller with work of its own.
    fx.Connection().StartTransaction();
    ASSERT_EQ(form->Consulta(QStringLiteral("78005-000")), 0);
    EXPECT_TRUE(fx.Connection().InTransaction()) << "the look-up commits nothing";
    // Counted on the same connection, which sees its own uncommitted row; this proves there was
    // something for the rollback to remove.
    EXPECT_EQ(Linhas("TARVO_FIN.CEP"), 1);
    fx.Connection().Rollback();
    EXPECT_EQ(Linhas("TARVO_FIN.CIDADE"), 0);
    EXPECT_EQ(Linhas("TARVO_FIN.CEP"), 0);
}

TEST_F(Cep, PesquisaCancelledKeepsDados) {
    // Values are planted because a look-up empties Dados first; a cancelled search must not get
    // that far.
    form->Dados.CEP = QStringLiteral("78005-000");
    form->Dados.IDCidade = 7;
    dialogs.ExpectModal(form->Name(), [](ui::Form& f) { ui::FormDriver(f).Click("B_Cancela"); });
    // Cancelling has its own result, -2, apart from -1 for nothing found and 9 for a failure.
    EXPECT_EQ(form->Pesquisa(), -2);
    EXPECT_EQ(form->Dados.CEP, QStringLiteral("78005-000"));
    EXPECT_EQ(form->Dados.IDCidade, 7);
    EXPECT_TRUE(server.Requests().empty());
}

// A search by address lists the service's elements; confirming a row looks its
// code up.
TEST_F(Cep, PesquisaConfirmedLooksTheChosenCodeUp) {
    // The search and the look-up are different operations, so each gets its own answer: two rows
    // for the address, then the chosen code.
    Responde({Elemento("5103403", "78005000", "RUA A", "MT", "CUIABÁ", "CENTRO"),
              Elemento("5103403", "78005370", "AVENIDA B", "MT", "CUIABÁ", "CENTRO NORTE")},
             QStringLiteral("ConsultaEndereco"));
    Responde({Elemento("5103403", "78005370", "AVENIDA B", "MT", "CUIABÁ", "CENTRO NORTE")});
    // Filled by the script while the dialog is open and compared after Pesquisa returns.
    QStringList linhas;
    dialogs.ExpectModal(form->Name(), [&](ui::Form& f) {
        ui::FormDriver tela(f);
        // Typed in lower case; the arguments checked below must arrive in upper case.
        tela.Type("edtEnd", "avenida");
        tela.Type("edtMunic", "cuiabá");
        tela.Type("edtUf", "mt");
        tela.Get<ui::SpinEdit>("spnLimite").SetValue(5);
        tela.Click("B_Localiza");
        for (form->CDS.First(); !form->CDS.Eof(); form->CDS.Next())
            linhas << form->CDS.FieldByName(QStringLiteral("Cep")).AsString() + u'|' +
                          form->CDS.FieldByName(QStringLiteral("Endereco")).AsString();
        // The loop leaves the dataset past its end, so the cursor is put back on the second row,
        // 78005-370, which the double click then confirms.
        form->CDS.Last();
        form->DBGrid1DblClick(nullptr);
    });
    EXPECT_EQ(form->Pesquisa(), 0);
    // The list shows the codes with the hyphen, although the service sent bare digits.
    EXPECT_EQ(linhas, QStringList({"78005-000|RUA A", "78005-370|AVENIDA B"}));
    EXPECT_EQ(form->Dados.CEP, QStringLiteral("78005-370"));
    const auto pedidos = server.Requests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Header("SOAPAction"), "\"urn:U_QZD-IQZDCep#ConsultaEndereco\"");
    const auto args = Argumentos(pedidos[0].body);
    QStringList nomes, valores;
    for (const auto& [n, v] : args) nomes << n, valores << v;
    EXPECT_EQ(nomes, QStringList({"pHashAut", "endereco", "bairro", "nome_munic", "uf", "limit", "pInfo"}));
    // Takes the five search arguments between the token and the session text. The district was not
    // filled in, yet it is sent as an empty argument in its place.
    EXPECT_EQ(valores.mid(1, 5), QStringList({"AVENIDA", "", "CUIABÁ", "MT", "5"}));
    EXPECT_TRUE(pedidos[0].body.contains("<limit xsi:type=\"xsd:int\">5</limit>"));
    // The second request is the look-up of the confirmed row; its argument 1 is the code, again
    // without the hyphen.
    EXPECT_EQ(Argumentos(pedidos[1].body)[1].second, QStringLiteral("78005370"));
}

}  // namespace

namespace {

using namespace ceptest;

// Bound with the service description, the interface posts where the
// description's service and port say; without it, to the SOAP path.
TEST_F(Cep, BindingFollowsTheServiceDescriptionWhenAsked) {
    const QString endpoint = server.Address() + QStringLiteral("/WS/outro/soap");
    // Both services have a port of the same name, and the first leads to a wrong location.
    // Choosing by port name alone would therefore miss the test server; the service name has to
    // match too.
    server.AnswerBody(QString(), QStringLiteral(R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
        xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">
      <service name="Outro"><port name="IQZDCepPort"><soap:address location="http://127.0.0.1:1/errado"/></port></service>
      <service name="IQZDCepservice"><port name="IQZDCepPort"><soap:address location="%1"/></port></service>
    </definitions>)").arg(endpoint).toUtf8());
    // The answer to the call that follows the description; its content does not matter here.
    Responde({});
    // The argument true asks for the binding through the description. The three texts are
    // placeholders, since only the route of the call is checked.
    U_IQZDCep::GetIQZDCep(true)->ConsultaCep(QStringLiteral("t"), QStringLiteral("78005000"), QStringLiteral("i"));
    const auto pedidos = server.Requests();
    // The description is fetched first with a GET, and the call is then posted to the location it
    // names.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].method + ' ' + pedidos[0].path, "GET /WS/ConsultaCepWS.dll/wsdl/IQZDCep");
    EXPECT_EQ(pedidos[1].method + ' ' + pedidos[1].path, "POST /WS/outro/soap");
}

}  // namespace
