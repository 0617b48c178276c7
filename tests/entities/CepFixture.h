#pragma once
// The postal-code look-up as a library runs it: the library bound to a test
// database, the service's interface registered, its address and token parts set
// to the local SOAP server and fixed test values.
#include <QCryptographicHash>
#include <QXmlStreamReader>

#include "entities/U_CEP.h"
#include "entities/U_IQZDCep.h"
#include "tests/framework/LibraryFixture.h"
#include "tests/support/SoapTestServer.h"
#include "tests/support/ScopedEnv.h"

namespace ceptest {

using testsupport::SoapTestServer;
using Row = SoapTestServer::Row;

inline const QString kInterfaceNs = QStringLiteral("urn:U_QZD-IQZDCep");

// cod_munic, cep, endereco, uf, nome_munic, bairro.
inline Row Elemento(const char* codigo, const char* cep, const char* endereco, const char* uf, const char* municipio,
                    const char* bairro) {
    return {{"cod_munic", codigo}, {"cep", cep},         {"endereco", endereco},
            {"uf", uf},            {"nome_munic", municipio}, {"bairro", bairro}};
}

// The arguments of the request's operation element, in order: name and text.
inline std::vector<std::pair<QString, QString>> Argumentos(const QByteArray& corpo) {
    std::vector<std::pair<QString, QString>> args;
    QXmlStreamReader xml(corpo);
    int nivel = 0;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement && ++nivel == 4) args.emplace_back(xml.name().toString(), QString());
        else if (t == QXmlStreamReader::Characters && nivel == 4) args.back().second += xml.text();
        else if (t == QXmlStreamReader::EndElement) --nivel;
    }
    return args;
}

// Environment settings of one test, undone at its end.
class Ambiente {
public:
    void Define(const char* nome, const QString& valor) {
        ajustes_.push_back(std::make_unique<testsupport::ScopedEnv>(nome, valor.toUtf8()));
    }
    // The values from before come back, the last one set first.
    ~Ambiente() {
        while (!ajustes_.empty()) ajustes_.pop_back();
    }

private:
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> ajustes_;
};

class Cep : public LibraryFixture {
public:
    void SetUp() override {
        LibraryFixture::SetUp();
        U_IQZDCep::RegistraInterfaces();
        oracle::SessionSettings::Of(fx.Connection().Handle())->databaseName = QStringLiteral("tarvodemo");
        fx.Insert(QStringLiteral("TARVO_FIS.EMPRESA"),
                  {{QStringLiteral("CODIGO_EMPRESA"), 1}, {QStringLiteral("CGC"), QStringLiteral("12.345.678/0001-95")}});
        SetCompany(1);
        ambiente.Define("TARVO_CEP_ADDRESS", server.Address());
        ambiente.Define("TARVO_CEP_TOKENPREFIX", QStringLiteral("Q7"));
        ambiente.Define("TARVO_CEP_TOKENMARKER", QStringLiteral("3"));
        ambiente.Define("TARVO_CEP_TOKENSUFFIX", QStringLiteral("Zt9Kp2w"));
        ambiente.Define("TARVO_CEP_TIMEOUT", QStringLiteral("1"));
        form = new U_CEP::TF_CEP;
    }
    void TearDown() override {
        delete form;
        LibraryFixture::TearDown();
    }

    static QString Token(const QString& banco) {
        return QString::fromLatin1(
            QCryptographicHash::hash((QStringLiteral("Q7") + banco + QStringLiteral("12345678000195" "3" "Zt9Kp2w")).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex()
                .toUpper());
    }
    void Responde(const std::vector<Row>& linhas, const QString& operacao = QStringLiteral("ConsultaCep")) {
        server.AnswerRows(operacao, kInterfaceNs, {QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStruct")},
                          linhas);
    }
    int Linhas(const char* tabela) { return fx.Count(QString::fromLatin1(tabela)); }

    SoapTestServer server;
    Ambiente ambiente;
    U_CEP::TF_CEP* form = nullptr;
};

}  // namespace ceptest
