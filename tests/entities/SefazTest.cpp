// The taxpayer-registry consultation against a local document manager: what it
// asks, how it reads the answer, the one-day cache, and every failure as a
// reason text instead of an exception.
#include "SefazFixture.h"

#include "platform/db/oracle/functions/SessionSettings.h"

namespace {

using namespace sefaztest;

// Only the bytes are turned into text; percent escapes stay, so tests can compare the encoding
// itself. A path without a question mark comes back whole.
QString Consulta(const SoapTestServer::Request& r) { return QString::fromUtf8(r.path.mid(r.path.indexOf('?') + 1)); }

// The request of the manager route, and the answer read into the record:
// URL-decoded texts, the street with its complement, the postal code's digits.
TEST_F(Sefaz, ManagerGetsHeadersCredentialsAndTheEncodedQuery) {
    // The complement is spliced in before the number, as the answer builder has no field for it.
    // The street and "SALA+2" are expected back decoded and joined by a comma.
    Manager(Resposta("111", "Consulta cadastro com uma ocorrência",
                     {{"131234567", "1", "A%C3%87OUGUE+S%C3%83O+JO%C3%83O", "RUA+CONCEI%C3%87%C3%83O", "78.005-000",
                       "CUIAB%C3%81"}})
                .replace("<nro>", "<xCpl>SALA+2</xCpl><nro>"));
    // The document is given with its punctuation, and the query is expected to carry it that way.
    // The record's CNPJ has none because it is read from the answer.
    const U_SEFAZ::TXMLCadastro c = Obtem(QStringLiteral("11.222.333/0001-81"));
    const auto pedidos = manager.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "GET");
    EXPECT_TRUE(pedidos[0].path.startsWith(kCaminho.toUtf8() + '?'));
    // A space becomes %20 and a slash %2F, while dots and hyphens stay as they are. The first
    // document is the company's own, the second the one consulted.
    EXPECT_EQ(Consulta(pedidos[0]),
              QStringLiteral("grupo=GRUPO%20A&cnpj=12.345.678%2F0001-95&CNPJConsCad=11.222.333%2F0001-81&UF=MT"));
    EXPECT_EQ(pedidos[0].Header("encode"), "true");
    EXPECT_EQ(pedidos[0].Header("cnpj"), "12.345.678/0001-95");
    // The header carries the group as it is, with its space, unlike the query.
    EXPECT_EQ(pedidos[0].Header("grupo"), "GRUPO A");
    EXPECT_EQ(pedidos[0].Header("Authorization"), "Basic " + ("gestor:" + kSenha).toUtf8().toBase64());

    EXPECT_EQ(c.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(c.MotivoRetorno, QStringLiteral("Consulta cadastro com uma ocorrência"));
    EXPECT_EQ(c.SituacaoCadastro, QStringLiteral("1"));
    EXPECT_EQ(c.Nome, QStringLiteral("AÇOUGUE SÃO JOÃO"));
    EXPECT_EQ(c.Fantasia, QStringLiteral("FANTASIA"));
    EXPECT_EQ(c.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(c.IE, QStringLiteral("131234567"));
    EXPECT_EQ(c.Endereco, QStringLiteral("RUA CONCEIÇÃO, SALA 2"));
    EXPECT_EQ(c.Numero, QStringLiteral("123"));
    EXPECT_EQ(c.Bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(c.Cidade, QStringLiteral("CUIABÁ"));
    EXPECT_EQ(c.CEP, QStringLiteral("78005000"));
    EXPECT_EQ(c.UF, QStringLiteral("MT"));
    EXPECT_EQ(c.RegimeApuracao, QStringLiteral("NORMAL"));
    EXPECT_EQ(c.CNAE, QStringLiteral("4722901"));
}

// Only the "M" route sends the manager's headers and credentials.
TEST_F(Sefaz, OtherRoutesSendNeitherHeadersNorCredentials) {
    // "X" is neither the manager's route nor the NF-e one, yet it still calls the same address and
    // reads the same kind of answer.
    Parametros(manager.Address(), QStringLiteral("X"));
    Manager(Ativo());
    EXPECT_EQ(Obtem().SituacaoRetorno, QStringLiteral("111"));
    const auto pedidos = manager.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    for (const char* cabecalho : {"encode", "cnpj", "grupo", "Authorization"})
        EXPECT_TRUE(pedidos[0].Header(cabecalho).isEmpty()) << cabecalho;
}

// The city by name; by its IBGE code in the answer's state when the name is
// missing or "-".
TEST_F(Sefaz, CityFallsBackToTheIbgeCode) {
    // This city's code is the one the answers carry, and its state is theirs, so it is what the
    // fallback should find.
    fx.Insert(QStringLiteral("TARVO_FIN.CIDADE"), {{QStringLiteral("ID_CIDADE"), 1},
                                                  {QStringLiteral("DESCRICAO"), QStringLiteral("CUIABA")},
                                                  {QStringLiteral("UF"), QStringLiteral("MT")},
                                                  {QStringLiteral("CODIGO_MUNICIPIO_IBGE"), 5103403}});
    // A city whose code exists, but in another state than the answer's MT. Looking its code up
    // must give an empty city, not "OUTRA UF".
    fx.Insert(QStringLiteral("TARVO_FIN.CIDADE"), {{QStringLiteral("ID_CIDADE"), 2},
                                                  {QStringLiteral("DESCRICAO"), QStringLiteral("OUTRA UF")},
                                                  {QStringLiteral("UF"), QStringLiteral("GO")},
                                                  {QStringLiteral("CODIGO_MUNICIPIO_IBGE"), 5208707}});
    // A usable name wins even when the code belongs to another city: "VARZEA GRANDE" stays
    // although 5103403 is CUIABA. With neither a name nor a code there is nothing to look up, and
    // "-" is left in place.
    const struct {
        const char* municipio;
        const char* codigo;
        const char* cidade;
    } casos[] = {
        {"VARZEA GRANDE", "5103403", "VARZEA GRANDE"},
        {"-", "5103403", "CUIABA"},
        {"", "5103403", "CUIABA"},
        {"-", "5208707", ""},
        {"-", "", "-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + "/" + c.codigo);
        Manager(Resposta("111", "ok", {{"1", "1", "N", "RUA A", "78005000", c.municipio, c.codigo}}));
        // All cases ask for the same document and state, so a kept answer would be served to the
        // next case in place of its own.
        fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO.CACHE_CADASTRO")"));
        EXPECT_EQ(Obtem().Cidade, QString::fromLatin1(c.cidade));
    }
}

// A fresh answer with a status is kept with the moment of its insertion, inside
// the caller's transaction; one younger than a day is used with no request and
// not stored again; an older one, or one without a status, is not used.
TEST_F(Sefaz, AnswerYoungerThanADayComesFromTheCache) {
    Manager(Ativo());
    // The transaction is opened here, by the caller, so that the rollback below can show whether
    // the store took part in it.
    fx.Connection().StartTransaction();
    EXPECT_EQ(Obtem().Nome, QStringLiteral("ACOUGUE SAO JOAO LTDA"));
    EXPECT_TRUE(fx.Connection().InTransaction()) << "the store commits nothing";
    // The date is a day number with the time as a fraction: 45366 is 15 March 2024 and 10.5 / 24
    // is 10:30, the fixed moment these tests run at.
    EXPECT_EQ(fx.Scalar(R"(SELECT COUNT(*) FROM "TARVO.CACHE_CADASTRO" WHERE CNPJ = '11222333000181' AND UF = 'MT'
                            AND DATA = 45366 + 10.5 / 24)")
                  .AsInteger(),
              1);
    // The row disappears with the caller's transaction, which it could not do had the store
    // committed on its own.
    fx.Connection().Rollback();
    EXPECT_EQ(fx.Count(QStringLiteral("TARVO.CACHE_CADASTRO")), 0);

    // Carries another name than the manager's answer, so the name read tells which of the two was
    // used.
    const QString guardada = Resposta("111", "guardada", {{"9", "1", "DO CACHE"}});
    const struct {
        const char* caso;
        double idade;  // days
        QString xml;
        bool pede;
    } casos[] = {
        {"half a day old", 0.5, guardada, false},
        {"a day and a half old", 1.5, guardada, true},
        {"without a status", 0.1, QStringLiteral("<infCad><xNome>X</xNome></infCad>"), true},
    };
    // Each row is dated back from the fixed moment 45366.4375: half a day gives 45365.9375, a day
    // and a half 45364.9375. The row without a status is young enough and is refused for its
    // content alone.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO.CACHE_CADASTRO")"));
        db::Params p;
        p.Add(QStringLiteral("X"), c.xml);
        p.Add(QStringLiteral("D"), 45366 + 10.5 / 24 - c.idade);
        fx.Connection().Execute(QStringLiteral(
            "INSERT INTO TARVO.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('11222333000181', 'MT', :X, :D)"), p);
        // The manager's log grows through the whole test, so each case compares with the count
        // taken just before its own consultation.
        const std::size_t antes = manager.Requests().size();
        const U_SEFAZ::TXMLCadastro r = Obtem();
        EXPECT_EQ(manager.Requests().size() - antes, c.pede ? 1u : 0u);
        EXPECT_EQ(r.Nome, c.pede ? QStringLiteral("ACOUGUE SAO JOAO LTDA") : QStringLiteral("DO CACHE"));
        // The row of a day and a half is still later than midnight two days back, 45364, so the
        // clean-up of old rows does not explain its absence. The fresh answer must replace it.
        EXPECT_EQ(fx.Count(QStringLiteral("TARVO.CACHE_CADASTRO")), 1) << "one row per document and state";
        EXPECT_EQ(fx.Scalar(R"(SELECT XML FROM "TARVO.CACHE_CADASTRO")").AsString(), c.pede ? Ativo() : c.xml);
        // A row that was used keeps its old date, so using an answer does not lengthen its life. A
        // replaced row takes the present moment.
        EXPECT_DOUBLE_EQ(fx.Scalar(R"(SELECT DATA FROM "TARVO.CACHE_CADASTRO")").AsFloat(),
                         45366 + 10.5 / 24 - (c.pede ? 0 : c.idade))
            << "a cached answer is not stored again";
    }
}

// A store drops every row from two days back at midnight or before.
TEST_F(Sefaz, StoreDropsRowsFromTwoDaysBack) {
    // Today is day 45366, so the limit is 45364.0. A row exactly on it goes, 45364.01 stays, and
    // 45363.5 goes. None of these documents is the one consulted, so the cache misses and a store
    // takes place.
    for (const auto& [cnpj, data] : {std::pair{"1", 45364.0}, {"2", 45364.01}, {"3", 45363.5}}) {
        db::Params p;
        p.Add(QStringLiteral("C"), QString::fromLatin1(cnpj));
        p.Add(QStringLiteral("D"), data);
        fx.Connection().Execute(
            QStringLiteral("INSERT INTO TARVO.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES (:C, 'MT', 'x', :D)"), p);
    }
    Manager(Ativo());
    Obtem();
    // The inner query sorts the documents as text, which puts "11222333000181" before "2" and
    // gives the joined list a fixed order.
    EXPECT_EQ(fx.Scalar(R"(SELECT GROUP_CONCAT(CNPJ, ',') FROM (SELECT CNPJ FROM "TARVO.CACHE_CADASTRO" ORDER BY CNPJ))")
                  .AsString(),
              QStringLiteral("11222333000181,2"));
}

TEST_F(Sefaz, AnswerLongerThanTheCacheColumnIsUsedButNotKept) {
    // The trade name alone takes 4000 characters, so the whole answer is longer than that. The
    // record must still be filled in full, with no error from the store.
    Manager(Ativo().replace("<xFant>FANTASIA</xFant>", "<xFant>" + QString(4000, u'F') + "</xFant>"));
    const U_SEFAZ::TXMLCadastro c = Obtem();
    EXPECT_EQ(c.Fantasia.size(), 4000);
    EXPECT_EQ(c.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(fx.Count(QStringLiteral("TARVO.CACHE_CADASTRO")), 0);
}

// The manager's exception: no status, the text cleaned of its markers as the
// reason, -1 from the consultation, nothing kept.
TEST_F(Sefaz, ExceptionAnswerGivesTheCleanedReason) {
    // The marker up to the bar, the semicolon and the word "exception" in either case are removed,
    // but the spaces around them remain. That is why the expected reason has two spaces in the
    // middle and one at the end.
    Manager(QStringLiteral("EspdManNFeException|Certificado vencido; EXCEPTION <cStat>999</cStat> exception"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11222333000181"), QStringLiteral("MT")), -1);
    const U_SEFAZ::TXMLCadastro& c = sefaz->XMLCadastro;
    // The text holds a cStat of 999, which must not be read as a status once the answer is an
    // exception.
    EXPECT_TRUE(c.SituacaoRetorno.isEmpty());
    EXPECT_TRUE(c.SituacaoCadastro.isEmpty());
    EXPECT_EQ(c.MotivoRetorno, QStringLiteral("Certificado vencido  <cStat>999</cStat> "));
    // The caption joins status and reason with a dash; the empty status leaves two spaces before
    // it.
    EXPECT_EQ(sefaz->LProgresso->Caption(), QStringLiteral("Retorno:  - Certificado vencido  <cStat>999</cStat> "));
}

// Every failure is a reason, never an exception, and never shows the password.
TEST_F(Sefaz, FailuresLandInTheReason) {
    // Shortens the wait to 300 ms, well under the 1500 and 3000 ms the late answers take, so the
    // time-out cases end quickly and surely.
    ambiente.Define("TARVO_SEFAZ_READTIMEOUT", QStringLiteral("300"));
    const struct {
        const char* caso;
        // Receives the running fixture, so a case can change parameters or answers through its
        // public members.
        std::function<void(Sefaz&)> prepara;
        QString motivo;
    } casos[] = {
        {"no parameters", [](Sefaz& t) { t.SemParametros(); },
         QStringLiteral("Parametros NFE não configurado para a empresa")},
        {"refused", [](Sefaz& t) { t.Parametros(SoapTestServer::RefusingAddress(), "M"); }, QStringLiteral("127.0.0.1")},
        {"server error", [](Sefaz& t) { t.Manager("falhou", 500); }, QStringLiteral("HTTP 500 - falhou")},
        {"time-out on another route",
         [](Sefaz& t) {
             // The time-out is also tried away from the "M" route, since the limit has to hold on
             // both.
             t.Parametros(t.manager.Address(), "X");
             t.manager.AnswerLate(kCaminho, Ativo().toUtf8(), 1500);
         },
         QStringLiteral("no answer within 300 ms")},
        {"time-out", [](Sefaz& t) { t.manager.AnswerLate(kCaminho, Ativo().toUtf8(), 3000); },
         QStringLiteral("no answer within 300 ms")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Restores working parameters first, as an earlier case may have deleted or redirected
        // them. The case's own preparation must come after this, or it would be overwritten.
        Parametros(manager.Address(), QStringLiteral("M"));
        c.prepara(*this);
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11222333000181"), QStringLiteral("MT")), -1);
        const U_SEFAZ::TXMLCadastro& r = sefaz->XMLCadastro;
        EXPECT_TRUE(r.SituacaoRetorno.isEmpty());
        // Only a part is compared, because the reason may carry further text around it. The same
        // text is then searched for the password.
        EXPECT_TRUE(r.MotivoRetorno.contains(c.motivo)) << r.MotivoRetorno.toStdString();
        EXPECT_FALSE(r.MotivoRetorno.contains(kSenha));
        EXPECT_FALSE(sefaz->LProgresso->Caption().contains(kSenha));
    }
}

// A host without a scheme is reached over HTTPS, its certificate verified, and
// the credentials go over that connection.
TEST_F(Sefaz, HostWithoutSchemeIsCalledOverHttps) {
    testsupport::TestCertificates certificados;
    // Only a certificate and its key are given, without the client certificate that the NF-e
    // server is built with.
    SoapTestServer seguro({certificados.ServerCertificate(), certificados.ServerKey()});
    seguro.AnswerBody(kCaminho, Ativo().toUtf8());
    ambiente.Define("TARVO_NET_CAFILE", certificados.ServerCertificate());
    Parametros(QStringLiteral("127.0.0.1:%1").arg(seguro.Port()), QStringLiteral("M"));
    EXPECT_EQ(Obtem().SituacaoRetorno, QStringLiteral("111"));
    ASSERT_EQ(seguro.Requests().size(), 1u);
    EXPECT_FALSE(seguro.Requests()[0].Header("Authorization").isEmpty());
    // The plain manager is still running; an empty log shows that nothing was sent to it
    // unencrypted.
    EXPECT_TRUE(manager.Requests().empty());
}

// More than one registration: the walk stops at the first active block, or at
// the block holding the registration the host keeps for the CNPJ; its data stay.
TEST_F(Sefaz, SeveralRegistrationsKeepTheActiveOrTheHeldOne) {
    const Registro inativo{"111111111", "0", "PRIMEIRA", "RUA UM", "78005000", "CUIABA"};
    const Registro ativo{"222222222", "1", "SEGUNDA", "RUA DOIS", "78550000", "SINOP"};
    const struct {
        const char* caso;
        // Null means that no client row is inserted at all; the cases with text get one.
        QString inscricaoCliente;
        std::vector<Registro> blocos;
        int resultado;
        const char* ie;
    } casos[] = {
        {"the second is active", QStringLiteral("999"), {inativo, ativo}, 0, "222222222"},
        {"the first is the client's", QStringLiteral("111.111.111"), {inativo, ativo}, 1, "111111111"},
        {"none is active", QString(), {inativo, inativo}, 1, "111111111"},
        {"no block", QString(), {}, -1, ""},
    };
    // With registration 999 the client matches no block, so the walk passes the inactive first one
    // and stops at the active second: result 0. With 111.111.111 it stops at the first, inactive
    // one, although an active one follows: result 1. An answer without blocks gives -1 even though
    // it has a status.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cache is emptied along with the clients, because each case consults the same
        // document and would otherwise reuse the answer before it.
        fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO_FIN.CLIENTE"; DELETE FROM "TARVO.CACHE_CADASTRO")"));
        if (!c.inscricaoCliente.isNull())
            fx.Insert(QStringLiteral("TARVO_FIN.CLIENTE"), {{QStringLiteral("CODIGO_CLIENTE"), 1},
                                                           {QStringLiteral("CGC"), QStringLiteral("11222333000181")},
                                                           {QStringLiteral("INSCRICAO_ESTADUAL"), c.inscricaoCliente}});
        Manager(Resposta("112", "Consulta cadastro com mais de uma ocorrência", c.blocos));
        // The document is punctuated here and plain in the client's row; the second case depends
        // on the two being matched.
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.222.333/0001-81"), QStringLiteral("MT")), c.resultado);
        const U_SEFAZ::TXMLCadastro& r = sefaz->XMLCadastro;
        EXPECT_EQ(r.IE, QString::fromLatin1(c.ie));
        // The formatted fields are compared where the active block was chosen. Values from
        // "PRIMEIRA" here would mean that data of the block passed over had stayed behind.
        if (c.resultado == 0) {
            EXPECT_EQ(r.Nome, QStringLiteral("SEGUNDA"));
            EXPECT_EQ(r.CEP, QStringLiteral("78550-000"));
            EXPECT_EQ(r.Cidade, QStringLiteral("SINOP"));
            EXPECT_EQ(sefaz->L_nome->Caption(), QStringLiteral("SEGUNDA"));
            // The line is street, number and district separated by spaces, then the city and state
            // joined by a hyphen.
            EXPECT_EQ(sefaz->R_endereco1->Caption(), QStringLiteral("RUA DOIS 123 CENTRO SINOP-MT"));
        }
    }
}

TEST_F(Sefaz, GetValueTagTakesTheFirstOpeningToTheFirstClosingTag) {
    // The search is for the literal tags, not an XML parse. An attribute or a prefix makes the
    // opening tag differ, and a missing closing tag gives an empty text. In "</x><x>1</x>" the
    // first closing tag stands before the opening one, so the result is empty rather than 1.
    // Nested elements come back as raw text.
    const struct {
        const char* tag;
        const char* xml;
        const char* valor;
    } casos[] = {
        {"IE", "<a><IE>1</IE><IE>2</IE></a>", "1"},
        {"IE", "<IE>1", ""},
        {"IE", "<IE attr=\"x\">1</IE>", ""},
        {"cStat", "<ns:cStat>1</ns:cStat>", ""},
        {"x", "</x><x>1</x>", ""},
        {"ender", "<ender><xLgr>R</xLgr></ender>", "<xLgr>R</xLgr>"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(U_SEFAZ::TF_SEFAZ::GetValueTag(QString::fromLatin1(c.tag), QString::fromLatin1(c.xml)),
                  QString::fromLatin1(c.valor))
            << c.xml;
}

}  // namespace
