/*
 * Turns field/value pairs into one service request and wraps the answer's pairs in a new
 * TReturnPamCard. getPamCard translates the context and the fields through contextTitle and
 * fieldsTitle, numbers the freight items, makes the call, copies the answer and reads its first
 * value through Inteiro as the result code.
 */
#include "entities/U_ComunicacaoPamCard.h"

#include <QRegularExpression>
#include <stdexcept>

namespace U_ComunicacaoPamCard {
namespace {

using namespace WS_PamCard;

// The run time's conversion of a decimal text: digits with an optional sign,
// anything else the conversion error.
int Inteiro(const QString& texto) {
    // The pattern checks the form and toInt the range: "2147483648" matches but does not fit an
    // int, so it raises just as "12a" or an empty text does.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = decimal.match(texto).hasMatch();
    const int valor = ok ? texto.toInt(&ok) : 0;
    if (!ok) throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(texto).toStdString());
    return valor;
}

}  // namespace

QString TReturnPamCard::toString() const {
    QString texto;
    for (const TRecResposta& r : FArrayReturn) texto += u'\r' + r.codigo + QStringLiteral(" - ") + r.valor;
    return texto;
}

QString TReturnPamCard::status(TContext context) const {
    return context == cFinCard ? QStringLiteral("viagem.cartao.status.descricao") : QString();
}

QString TReturnPamCard::TrocaVirgPPto(const QString& Valor) {
    QString texto = Valor;
    for (QChar& c : texto) {
        // The else keeps a changed character from being changed back: "1.234,56" becomes
        // "1,234.56".
        if (c == u',') c = u'.';
        else if (c == u'.') c = u',';
    }
    return texto;
}

QString TTComunicacaoPamCard::contextTitle(TContext context) const { return ContextName(context); }

QString TTComunicacaoPamCard::fieldsTitle(TFields field) const { return FieldKey(field); }

std::unique_ptr<TReturnPamCard> TTComunicacaoPamCard::getPamCard(TContext context, const ARFields& fields) {
    requestTO pedido;
    pedido.context(contextTitle(context));
    Array_Of_fieldTO campos(fields.size());
    int item = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const RFields& f = fields[i];
        if (f.value.isEmpty()) continue;
        // Pairs in the order type, value, type, value get the item numbers 1, 1, 2, 2, so an
        // item's value has to follow its own type.
        if (f.field == fFreteItemTipo) ++item;
        QString chave = fieldsTitle(f.field);
        if (f.field == fFreteItemTipo || f.field == fFreteItemValor)
            chave.replace(QStringLiteral("%s"), QString::number(item));
        campos[i] = std::make_unique<fieldTO>();
        campos[i]->key(chave);
        campos[i]->value(f.value);
    }
    pedido.fields(std::move(campos));
    const responseTO resposta = GetWSTransacional(false, {}, nullptr)->execute(pedido);

    auto retorno = std::make_unique<TReturnPamCard>();
    for (const fieldTO& par : resposta) retorno->FArrayReturn.push_back({par.key(), par.value()});
    // An empty answer leaves FCodigoResultado at 0, and front must not be called on an empty list.
    if (!retorno->FArrayReturn.empty()) retorno->FCodigoResultado = Inteiro(retorno->FArrayReturn.front().valor);
    return retorno;
}

}  // namespace U_ComunicacaoPamCard
