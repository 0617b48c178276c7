#include "host/dbpackages/NlsParameters.h"

#include "platform/db/Connection.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace host::dbpackages::NlsParameters {
namespace {

const QString kDateFormat = QStringLiteral("DD/MM/RRRR");
const QString kNumericCharacters = QStringLiteral(",.");
const QString kLanguage = QStringLiteral("BRAZILIAN PORTUGUESE");

}  // namespace

void Apply(db::Connection& connection) {
    connection.SetSessionValue(QStringLiteral("NLS_DATE_FORMAT"), kDateFormat);
    connection.SetSessionValue(QStringLiteral("NLS_NUMERIC_CHARACTERS"), kNumericCharacters);
    connection.SetSessionValue(QStringLiteral("NLS_LANGUAGE"), kLanguage);
    if (auto* settings = oracle::SessionSettings::Of(connection.Handle())) {
        settings->dateFormat = kDateFormat;
        settings->numericCharacters = kNumericCharacters;
        settings->language = kLanguage;
    }
}

void Register(db::Connection& connection) {
    connection.Routines().AddProcedure(QStringLiteral("TARVO.SET_NLS_PARAMETERS"),
                                       [](db::Connection& c, std::vector<db::Value>&) { Apply(c); });
}

}  // namespace host::dbpackages::NlsParameters
