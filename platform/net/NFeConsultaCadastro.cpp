/*
 * Looks up the web-service address of a state, posts a SOAP 1.2 query about one taxpayer document
 * to it and hands back the inner XML of the answer as text. Consulta drives the work: it checks
 * the kind, asks Address for the endpoint, has Pedido write the envelope and lets Resposta cut the
 * result out of the reply. Between calls only options_ is kept, filled by the constructor and open
 * to change through Options(). A missing address, a failed transfer and a reply without a result
 * all reach the caller as NFeError.
 */
#include "platform/net/NFeConsultaCadastro.h"

#include <QFileInfo>
#include <QSettings>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/sys/Settings.h"

namespace net {
namespace {

const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
// Serves twice: as the namespace of nfeDadosMsg and, with "/consultaCadastro" added, as the action
// sent in the Content-Type.
const QString kWsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4");
const QString kNfe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

[[noreturn]] void Falha(const QString& texto) { throw NFeError(texto.toStdString()); }

// kind becomes an element name as it stands, so it must be checked beforehand, as Consulta does;
// document and uf go in as text, which the writer escapes.
QByteArray Pedido(const QString& document, const QString& kind, const QString& uf) {
    QByteArray corpo;
    QXmlStreamWriter xml(&corpo);
    xml.writeStartDocument();
    xml.writeNamespace(kSoap12, QStringLiteral("soap12"));
    xml.writeStartElement(kSoap12, QStringLiteral("Envelope"));
    xml.writeStartElement(kSoap12, QStringLiteral("Body"));
    // Each element declares the default namespace of its own content: the
    // operation's message in the service's namespace, the consultation in NF-e's.
    xml.writeStartElement(QStringLiteral("nfeDadosMsg"));
    xml.writeDefaultNamespace(kWsdl);
    xml.writeStartElement(QStringLiteral("ConsCad"));
    xml.writeDefaultNamespace(kNfe);
    xml.writeAttribute(QStringLiteral("versao"), QStringLiteral("2.00"));
    xml.writeStartElement(QStringLiteral("infCons"));
    xml.writeTextElement(QStringLiteral("xServ"), QStringLiteral("CONS-CAD"));
    xml.writeTextElement(QStringLiteral("UF"), uf);
    xml.writeTextElement(kind, document);
    xml.writeEndDocument();
    return corpo;
}

// The first element inside nfeResultMsg, as the text it came in; a SOAP Fault's
// reason, or no such element, is a failure.
QString Resposta(const HttpResponse& r) {
    // The reader's offsets are positions in this decoded text, so the result is cut from it and
    // not from r.body, where a "ç" takes two bytes.
    const QString texto = QString::fromUtf8(r.body);
    QXmlStreamReader xml(texto);
    qint64 antes = 0, inicio = -1;
    int nivel = 0;
    bool noResultado = false;
    while (!xml.atEnd()) {
        antes = xml.characterOffset();
        xml.readNext();
        if (xml.isStartElement()) {
            // Inside the result only the depth counts: for <retConsCad><a/></retConsCad> nivel
            // goes 1, 2, 1, 0 and the text is cut at 0. An element named Fault in there is not
            // taken for a SOAP fault.
            if (inicio >= 0) {
                ++nivel;
                continue;
            }
            if (xml.name() == QLatin1String("Fault")) {
                while (!xml.atEnd() && !(xml.isStartElement() && (xml.name() == QLatin1String("Text") ||
                                                                  xml.name() == QLatin1String("faultstring"))))
                    xml.readNext();
                Falha(QStringLiteral("O serviço de consulta cadastro recusou o pedido: %1").arg(xml.readElementText()));
            }
            if (noResultado) {
                inicio = antes;
                nivel = 1;
            }
            noResultado = xml.name() == QLatin1String("nfeResultMsg");
        } else if (xml.isEndElement() && inicio >= 0 && --nivel == 0) {
            return texto.mid(inicio, xml.characterOffset() - inicio);
        }
    }
    // Malformed or truncated XML ends up here too, since atEnd() turns true on a reader error. The
    // HTTP status is only quoted, never tested.
    Falha(QStringLiteral("O serviço de consulta cadastro não devolveu uma consulta (HTTP %1)").arg(r.status));
}

}  // namespace

NFeError::~NFeError() = default;

NFeConsultaCadastro::NFeConsultaCadastro(const QString& certificate, const QString& password)
    : options_(HttpOptions::Defaults()) {
    options_.clientCertificate = certificate;
    options_.clientCertificateType = QStringLiteral("P12");
    options_.clientKeyPassword = password;
}

QString NFeConsultaCadastro::ConfigFile() {
    return sys::Settings::Text(QStringLiteral("NFe/ConfigFolder"), sys::Settings::ProgramFolder()) +
           QStringLiteral("/nfeConfig.ini");
}

QString NFeConsultaCadastro::Address(const QString& uf) {
    const QString arquivo = ConfigFile();
    // QSettings reads a missing file as an empty one, which would then be reported as a state
    // without an address.
    if (!QFileInfo(arquivo).isFile()) Falha(QStringLiteral("Arquivo de configuração %1 não encontrado").arg(arquivo));
    const QSettings ini(arquivo, QSettings::IniFormat);
    // The state code is normalised for the lookup: " mt " finds the key MT.
    const QString endereco = ini.value(QStringLiteral("ConsultaCadastro/") + uf.trimmed().toUpper()).toString().trimmed();
    if (endereco.isEmpty())
        Falha(QStringLiteral("%1 não informa o endereço da consulta cadastro da UF %2").arg(QFileInfo(arquivo).fileName(), uf));
    return endereco;
}

QString NFeConsultaCadastro::Consulta(const QString& document, const QString& kind, const QString& uf) {
    if (kind != QLatin1String("CNPJ") && kind != QLatin1String("IE") && kind != QLatin1String("CPF"))
        Falha(QStringLiteral("Tipo de documento desconhecido: %1").arg(kind));
    const QString endereco = Address(uf);
    const QByteArray acao = (kWsdl + QStringLiteral("/consultaCadastro")).toUtf8();
    try {
        // SOAP 1.2 carries the action as a parameter of the Content-Type, not in a SOAPAction
        // header. The client is made anew from options_, so a change made through Options() counts
        // from the next call.
        return Resposta(HttpClient(options_).Post(
            endereco, Pedido(document, kind, uf),
            {{"Content-Type", "application/soap+xml; charset=utf-8; action=\"" + acao + '"'}}));
    } catch (const HttpError& e) {
        Falha(QStringLiteral("Falha na consulta cadastro da UF %1: %2").arg(uf, QString::fromUtf8(e.what())));
    }
}

}  // namespace net
