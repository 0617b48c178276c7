#include "platform/db/oracle/functions/OracleDate.h"

#include <cmath>
#include <stdexcept>

namespace oracle {
namespace {

const QDate& Epoch() {
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

}  // namespace

OracleDate OracleDate::FromDays(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 4.0e6)
        throw std::runtime_error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    const long long total = std::llround(days * 86400.0);
    long long whole = total / 86400;
    long long rest = total % 86400;
    if (rest < 0) {
        rest += 86400;
        --whole;
    }
    return OracleDate{Epoch().addDays(whole), int(rest)};
}

double OracleDate::ToDays() const {
    return double(Epoch().daysTo(date)) + double(seconds) / 86400.0;
}

}  // namespace oracle
