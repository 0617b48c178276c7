#pragma once
// A SOAP 1.1 client bound to one registered interface at one address: a call
// posts the operation's envelope, in the interface's style, with the interface's
// SOAP action and reads the answer into the operation's return type. An answer
// with a Fault raises SoapFault with the fault's text; no answer (refused,
// silent, past the deadline, larger than the cap) raises HttpError; any other
// answer that is not a SOAP envelope (nested deeper than the options' XML depth
// among them), or an HTTP error without one, raises SoapError naming the address.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/net/Http.h"
#include "platform/net/SoapEnvelope.h"

namespace net {

class TARVO_PLATFORM_API SoapClient {
public:
    SoapClient(const QString& interface, const QString& url, HttpOptions options = HttpOptions::Defaults());

    const QString& Url() const { return url_; }
    void SetUrl(const QString& url) { url_ = url; }
    HttpOptions& Options() { return http_.Options(); }
    QVariant Call(const QString& operation, const std::vector<SoapArgument>& arguments, const QString& returnType);

private:
    QString interface_;
    QString url_;
    HttpClient http_;
};

// The client a service's binding calls through: the caller's own (not owned),
// pointed at the address, or a new one of the interface at that address.
struct TARVO_PLATFORM_API SoapBinding {
    std::unique_ptr<SoapClient> own;
    SoapClient* client = nullptr;
};
TARVO_PLATFORM_API SoapBinding BindSoapClient(const QString& interface, const QString& url, const HttpOptions& options,
                                              SoapClient* given);

}  // namespace net
