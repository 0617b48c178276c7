#pragma once
// A failure of an Oracle statement as the system's code reads it: the text starts
// with the Oracle error code ("ORA-00001: unique constraint (S.N) violated") so that
// code matching on texts keeps working; `Code` is the number (1 for ORA-00001).
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace oracle {

class TARVO_PLATFORM_API OracleError : public std::runtime_error {
public:
    OracleError(int code, const QString& message);
    int Code() const { return code_; }
    // "ORA-NNNNN: message"
    static QString Format(int code, const QString& message);

private:
    int code_;
};

// The message of ORA-00904 for a name of these parts: "A"."B": invalid identifier.
TARVO_PLATFORM_API QString InvalidIdentifierMessage(const QStringList& parts);

// Codes the block interpreter and callers test for.
namespace ora {
constexpr int UniqueViolated = 1;
constexpr int NoDataFound = 1403;
constexpr int TooManyRows = 1422;
constexpr int InvalidIdentifier = 904;
constexpr int TableMissing = 942;
constexpr int SequenceMissing = 2289;
constexpr int CurrvalUndefined = 8002;
constexpr int ResourceBusy = 54;
constexpr int ChildFound = 2292;
constexpr int ParentMissing = 2291;
constexpr int CheckViolated = 2290;
constexpr int CannotInsertNull = 1400;
constexpr int Unsupported = 3001;  // "unimplemented feature"
constexpr int Syntax = 900;
constexpr int InvalidCharacter = 911;
}  // namespace ora

}  // namespace oracle
