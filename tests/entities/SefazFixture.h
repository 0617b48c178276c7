/*
 * Builds registry answers as XML text and serves them to a real consultation form over local HTTP.
 * A test composes the answer from registration blocks, hands it to the local manager at the
 * consultation path, and then consults through the form, which finds the manager by the parameter
 * row of company 1. Setup therefore writes that row before creating the form. Tests change route,
 * credentials or certificate by rewriting the row, and read the result from the returned record or
 * from the form's own one.
 */
#pragma once
// The taxpayer-registry consultation as a library runs it: the library bound to
// a test database whose current company 1 has its electronic-document
// parameters pointing at a local document manager, and the postal-code service
// at a local SOAP server.
#include <QStringList>

#include "CepFixture.h"
#include "entities/U_SEFAZ.h"
#include "tests/support/TestCertificates.h"

namespace sefaztest {

using namespace ceptest;

inline const QString kCaminho = QStringLiteral("/ManagerAPIWeb/nfe/conscad");

// One registration of an answer; the address only when `rua` is given.
struct Registro {
    // The field order matters because tests fill this by position: registration, status, name,
    // then street, postal code, city and city code. Trailing fields left out stay empty.
    QString ie, cSit, nome;
    QString rua{}, cep{}, municipio{}, codigoMunicipio{};
    QString Xml() const {
        QString x = QStringLiteral("<infCad><IE>%1</IE><CNPJ>11222333000181</CNPJ><UF>MT</UF><cSit>%2</cSit>"
                                   "<xNome>%3</xNome><xFant>FANTASIA</xFant><xRegApur>NORMAL</xRegApur>"
                                   "<CNAE>4722901</CNAE>")
                        .arg(ie, cSit, nome);
        // Without a street the whole address element is left out, even if a postal code or city
        // was given.
        if (!rua.isEmpty()) {
            x += QStringLiteral("<ender><xLgr>%1</xLgr><nro>123</nro><xBairro>CENTRO</xBairro>").arg(rua);
            if (!codigoMunicipio.isEmpty()) x += QStringLiteral("<cMun>%1</cMun>").arg(codigoMunicipio);
            if (!municipio.isEmpty()) x += QStringLiteral("<xMun>%1</xMun>").arg(municipio);
            x += QStringLiteral("<CEP>%1</CEP></ender>").arg(cep);
        }
        return x + QStringLiteral("</infCad>");
    }
};

// The consultation's answer as the manager gives it.
inline QString Resposta(const QString& cStat, const QString& motivo, const std::vector<Registro>& registros) {
    QString blocos;
    for (const Registro& r : registros) blocos += r.Xml();
    // All three values go in with one call, so percent signs inside them are not taken as place
    // markers: an encoded name such as "JO%C3%83O" in a block survives intact.
    return QStringLiteral("<retConsCad versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons>"
                          "<verAplic>MT-1.0</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo><UF>MT</UF>"
                          "<CNPJ>11222333000181</CNPJ><dhCons>2024-03-15T10:30:00-04:00</dhCons><cUF>51</cUF>%3"
                          "</infCons></retConsCad>")
        .arg(cStat, motivo, blocos);
}

inline QString Ativo() {
    return Resposta("111", "Consulta cadastro com uma ocorrência",
                    {{"131234567", "1", "ACOUGUE SAO JOAO LTDA", "RUA CONCEICAO", "78005000", "CUIABA", "5103403"}});
}

class Sefaz : public Cep {
public:
    void SetUp() override {
        Cep::SetUp();
        fx.Exec(QStringLiteral(R"(UPDATE "TARVO_FIS.EMPRESA" SET UF = 'MT' WHERE CODIGO_EMPRESA = 1)"));
        Parametros(manager.Address(), QStringLiteral("M"));
        sefaz = new U_SEFAZ::TF_SEFAZ;
    }
    void TearDown() override {
        delete sefaz;
        Cep::TearDown();
    }

    // Company 1's parameters: an address "scheme://host:port" splits into host
    // and port as an installation writes them.
    void Parametros(const QString& endereco, const QString& mensageiro, const QString& certificado = {},
                    const QString& senhaCertificado = {}) {
        // The old row goes first, so a test can call this repeatedly and still leave exactly one
        // row of parameters.
        fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO_NFE.PARAMETROS")"));
        const qsizetype dois = endereco.lastIndexOf(u':');
        fx.Insert(QStringLiteral("TARVO_NFE.PARAMETROS"),
                  {{QStringLiteral("CODIGO_EMPRESA"), 1},
                   {QStringLiteral("EDOC_HOST"), endereco.left(dois)},
                   {QStringLiteral("EDOC_PORTA"), endereco.mid(dois + 1).toInt()},
                   {QStringLiteral("EDOC_GRUPO"), QStringLiteral("GRUPO A")},
                   {QStringLiteral("EDOC_USUARIO"), QStringLiteral("gestor")},
                   {QStringLiteral("EDOC_SENHA"), kSenha},
                   {QStringLiteral("MENSAGEIRO"), mensageiro},
                   {QStringLiteral("CAMINHO_CERTIFICADO"), certificado},
                   {QStringLiteral("SENHA_CERTIFICADO"), senhaCertificado}});
    }
    void SemParametros() { fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO_NFE.PARAMETROS")")); }
    void Manager(const QString& corpo, int status = 200) { manager.AnswerBody(kCaminho, corpo.toUtf8(), status); }
    // Calls the lookup directly, without the formatting and result code that ConsultaCNPJ adds,
    // and returns a record separate from the form's XMLCadastro.
    U_SEFAZ::TXMLCadastro Obtem(const QString& documento = QStringLiteral("11222333000181")) {
        U_SEFAZ::TXMLCadastro c;
        sefaz->ObtemCadastro(documento, QStringLiteral("MT"), c);
        return c;
    }

    static inline const QString kSenha = QStringLiteral("s3nh@-eDoc");
    SoapTestServer manager;
    U_SEFAZ::TF_SEFAZ* sefaz = nullptr;
};

}  // namespace sefaztest
