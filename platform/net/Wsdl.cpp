/*
 * Fetches a service description and walks its start tags in document order, tracking whether the
 * latest service and port are the wanted ones, until it meets that port's address.
 */
#include "platform/net/Wsdl.h"

#include <QXmlStreamReader>
#include <stdexcept>

namespace net {

QString WsdlEndpoint(const QString& wsdlUrl, const QString& service, const QString& port, const HttpOptions& options) {
    const HttpResponse resposta = HttpClient(options).Get(wsdlUrl);
    QXmlStreamReader xml(resposta.body);
    bool servico = false, porta = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString nome = xml.attributes().value(QStringLiteral("name")).toString();
        // Services may share port names, so a port counts only under the wanted service.
        if (xml.name() == u"service") servico = nome == service;
        else if (xml.name() == u"port") porta = servico && nome == port;
        else if (xml.name() == u"address" && porta) return xml.attributes().value(QStringLiteral("location")).toString();
    }
    // Malformed XML ends the loop too and arrives here.
    throw std::runtime_error(
        QStringLiteral("%1: no address of %2/%3").arg(ShownAddress(wsdlUrl), service, port).toStdString());
}

}  // namespace net
