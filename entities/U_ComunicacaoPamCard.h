#pragma once
// One business request to the freight payment-card service: a context and the
// caller's field/value pairs become the generic request of WS_PamCard, sent in
// one call, and the answer's pairs come back as a TReturnPamCard, which belongs
// to the caller. The carrier form's card commands are the users.
#include <QString>
#include <memory>
#include <vector>

#include "entities/WS_PamCard.h"

namespace U_ComunicacaoPamCard {

using WS_PamCard::TContext;
using WS_PamCard::TFields;

struct RFields {
    TFields field;
    QString value;
};
using ARFields = std::vector<RFields>;

struct TRecResposta {
    QString codigo;  // the pair's key
    QString valor;   // its value
};
using TArrayReturn = std::vector<TRecResposta>;

class TReturnPamCard {
public:
    // The first answer value as a number; 0 for an empty answer.
    int codigoResultado() const { return FCodigoResultado; }
    // Never set: always 0.
    int codigoStatus() const { return FCodigoStatus; }
    // Every answer pair, in answer order.
    const TArrayReturn& return_() const { return FArrayReturn; }

    // Each pair as a carriage return, its code, " - " and its value; "" for an
    // empty answer.
    QString toString() const;
    // The key of the context's status pair: the card's status for "FindCard",
    // "" for any other context.
    QString status(TContext context) const;
    // Every "," turned into "." and every "." into ",", in one pass.
    static QString TrocaVirgPPto(const QString& Valor);

private:
    friend class TTComunicacaoPamCard;
    int FCodigoResultado = 0;
    int FCodigoStatus = 0;
    TArrayReturn FArrayReturn;
};

class TTComunicacaoPamCard {
public:
    QString contextTitle(TContext context) const;
    // For the freight item's type and value the template with its "%s".
    QString fieldsTitle(TFields field) const;

    // One call of the service at its configured endpoint. A pair with an empty
    // value is not sent and counts for nothing; each freight item's type starts
    // the next item number (an item value before any type is item 0). A
    // transport failure, failure status or SOAP fault raises, and so does a
    // first answer value that is not a whole number: no result then.
    std::unique_ptr<TReturnPamCard> getPamCard(TContext context, const ARFields& fields);
};

}  // namespace U_ComunicacaoPamCard
