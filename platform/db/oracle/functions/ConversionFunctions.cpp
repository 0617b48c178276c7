#include "platform/db/oracle/functions/ConversionFunctions.h"

#include <algorithm>
#include <array>

#include "platform/db/oracle/functions/DateFormat.h"
#include "platform/db/oracle/functions/NumberFormat.h"

namespace oracle::ConversionFunctions {
namespace {

// The session's settings, or those changed by the NLS argument at `index`.
SessionSettings SettingsFor(const FunctionCall& call, int index) {
    return call.Has(index) ? call.Settings().WithNlsParameters(call.Text(index)) : call.Settings();
}

bool IsDateModel(const QString& model) {
    if (DateFormat::IsDateModel(model)) return true;
    return std::none_of(model.begin(), model.end(), [](QChar c) { return c.isDigit(); });
}

QString DateText(const FunctionCall& call, const SessionSettings& settings) {
    const QString model = call.Has(1) ? call.Text(1) : settings.dateFormat;
    return DateFormat::Format(call.Date(0), model, settings);
}

// The model decides between a date and a number: the engine holds both as numbers.
// A model that is neither reads as a date one unless it has digits, so that the
// error names the kind of model the caller meant.
void ToChar(FunctionCall& call) {
    if (!call.Has(1)) {
        if (!call.IsNumber(0)) return call.ReturnValue(0);
        return call.ReturnText(call.DecimalArg(0).ToText(call.Settings().DecimalChar()));
    }
    const SessionSettings settings = SettingsFor(call, 2);
    const QString model = call.Text(1);
    if (IsDateModel(model)) return call.ReturnText(DateText(call, settings));
    call.ReturnText(NumberFormat::Format(call.DecimalArg(0), model, settings.DecimalChar(), settings.GroupChar()));
}

void ToCharDate(FunctionCall& call) { call.ReturnText(DateText(call, SettingsFor(call, 2))); }

void ToNumber(FunctionCall& call) {
    if (call.IsNumber(0)) return call.ReturnValue(0);
    if (!call.Has(1)) return call.ReturnDecimal(call.DecimalArg(0));
    const SessionSettings settings = SettingsFor(call, 2);
    call.ReturnDecimal(NumberFormat::Parse(call.Text(0), call.Text(1), settings.DecimalChar(), settings.GroupChar()));
}

void ToDate(FunctionCall& call) {
    if (call.IsNumber(0)) return call.ReturnDate(call.Date(0));
    const SessionSettings settings = SettingsFor(call, 2);
    const QString model = call.Has(1) ? call.Text(1) : settings.dateFormat;
    call.ReturnDate(DateFormat::Parse(call.Text(0), model, settings));
}

constexpr std::array kSpecs{
    FunctionDef{"ORA_TO_CHAR", 1, 3, true, true, ToChar},
    FunctionDef{"ORA_TO_CHAR_DATE", 1, 3, true, true, ToCharDate},
    FunctionDef{"ORA_TO_NUMBER", 1, 3, true, true, ToNumber},
    FunctionDef{"ORA_TO_DATE", 1, 3, true, true, ToDate},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::ConversionFunctions
