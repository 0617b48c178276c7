/*
 * Performs one SOAP call over HTTP and gives the result as a QVariant, with the registry supplying
 * the interface's encoding, action and style. Call builds the envelope, posts it and picks the
 * reader that suits the style. BindSoapClient chooses between a client the caller supplies and a
 * new one.
 */
#include "platform/net/SoapClient.h"

namespace net {

// The interface is kept by name and looked up at each Call, so an unregistered one fails there and
// not here.
SoapClient::SoapClient(const QString& interface, const QString& url, HttpOptions options)
    : interface_(interface), url_(url), http_(std::move(options)) {}

QVariant SoapClient::Call(const QString& operation, const std::vector<SoapArgument>& arguments,
                          const QString& returnType) {
    const auto interface = SoapRegistry::Interface(interface_);
    if (!interface) throw SoapError("SOAP interface not registered: " + interface_.toStdString());
    const QByteArray encoding = interface->encoding.toLatin1();
    const HttpHeaders headers = {
        {"Content-Type", "text/xml; charset=" + encoding},
        {"SOAPAction", '"' + interface->SoapActionOf(operation).toUtf8() + '"'},
    };
    // Outside the try: an HttpError reaches the caller unchanged.
    const HttpResponse answer = http_.Post(url_, SoapEnvelope::Request(*interface, operation, arguments), headers);
    // A fault comes with status 500; its text is the error. Another failure
    // status says only that the call failed.
    const int depth = http_.Options().maxXmlDepth;
    try {
        if (interface->style == SoapStyle::DocumentLiteral)
            return SoapEnvelope::DocumentResponse(answer.body, operation, returnType, depth);
        return SoapEnvelope::Response(answer.body, returnType, depth);
    } catch (const SoapError& e) {
        // A 404 with an HTML page is thus reported by its status, not as unreadable XML.
        if (answer.status >= 200 && answer.status < 300)
            throw SoapError(QStringLiteral("%1: %2").arg(ShownAddress(url_), QString::fromUtf8(e.what())).toStdString());
        throw SoapError(QStringLiteral("%1: HTTP status %2").arg(ShownAddress(url_)).arg(answer.status).toStdString());
    }
}

SoapBinding BindSoapClient(const QString& interface, const QString& url, const HttpOptions& options,
                           SoapClient* given) {
    SoapBinding b;
    if (given) {
        // The given client keeps its own interface and options; only its address changes. It stays
        // the caller's and must outlive the use of the binding.
        given->SetUrl(url);
        b.client = given;
    } else {
        b.own = std::make_unique<SoapClient>(interface, url, options);
        b.client = b.own.get();
    }
    return b;
}

}  // namespace net
