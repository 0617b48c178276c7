#pragma once
// The endpoint a service description (WSDL) gives one port of one service: the
// location of the port's SOAP address. The description is fetched with the HTTP
// client of the caller's options, so its deadline and answer cap hold as for a
// call.
#include <QString>

#include "platform/net/Http.h"

namespace net {

// Raises HttpError when the description cannot be fetched, and
// std::runtime_error naming the address, service and port when it does not give
// that port's address.
TARVO_PLATFORM_API QString WsdlEndpoint(const QString& wsdlUrl, const QString& service, const QString& port,
                                        const HttpOptions& options);

}  // namespace net
