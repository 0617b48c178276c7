#pragma once
// One call of an Oracle function registered on the engine: typed access to the
// arguments with Oracle's implicit conversions, and the result rules every function
// shares. Oracle has no empty text: an empty text argument reads as NULL and an
// empty text result is returned as NULL. A failure is thrown as std::runtime_error
// with the Oracle error text; the dispatcher hands it to the engine as the error of
// the statement.
#include <QString>
#include <cstdint>
#include <span>

#include "platform/db/oracle/functions/Decimal.h"
#include "platform/db/oracle/functions/OracleDate.h"
#include "platform/db/oracle/functions/SessionSettings.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace oracle {

class FunctionCall {
public:
    FunctionCall(sqlite3_context* ctx, int argc, sqlite3_value** argv, SessionSettings& settings)
        : ctx_(ctx), argc_(argc), argv_(argv), settings_(settings) {}

    int Count() const { return argc_; }
    bool Has(int i) const { return i < argc_; }
    bool IsNull(int i) const;
    bool AnyNull() const;
    // Stored as a number (integer or real) rather than as text.
    bool IsNumber(int i) const;
    bool IsInteger(int i) const;

    QString Text(int i) const;              // numbers as TO_CHAR(n) writes them
    Decimal DecimalArg(int i) const;        // texts read with the session's decimal character
    double Number(int i) const;
    std::int64_t Integer(int i) const;      // cut towards zero, as Oracle takes positions
    std::int64_t IntegerOr(int i, std::int64_t fallback) const;
    OracleDate Date(int i) const;           // texts read with the session's date format
    sqlite3_value* Raw(int i) const { return argv_[i]; }
    // The engine connection the call runs on.
    sqlite3* Handle() const;

    const SessionSettings& Settings() const { return settings_; }
    SessionSettings& Settings() { return settings_; }

    void ReturnNull();
    void ReturnText(const QString& text);
    // A text already in the engine's encoding (UTF-8); empty is NULL as above.
    void ReturnUtf8(const char* text, int bytes);
    void ReturnInteger(std::int64_t v);
    // Whole values within the exact range of a double come back as integers, so
    // that the engine compares and prints them as it would a literal.
    void ReturnNumber(double v);
    void ReturnDecimal(const Decimal& v);
    // A REAL even when whole, as the engine's own arithmetic gives when an operand
    // is one.
    void ReturnReal(double v);
    void ReturnDate(const OracleDate& d);
    void ReturnValue(int i);

private:
    sqlite3_context* ctx_;
    int argc_;
    sqlite3_value** argv_;
    SessionSettings& settings_;
};

using FunctionBody = void (*)(FunctionCall&);

struct FunctionDef {
    const char* name;
    int minArgs;
    int maxArgs;             // -1: any number from minArgs on
    bool nullIfAnyNull;      // a NULL argument gives NULL without calling the body
    bool deterministic;
    FunctionBody body;
};

// Registers each def for every argument count it takes, so that a wrong count
// fails when the statement is prepared.
void RegisterSpecs(sqlite3* handle, SessionSettings* settings, std::span<const FunctionDef> defs);

// The Oracle error for a text that is not a number.
[[noreturn]] void ThrowInvalidNumber();

}  // namespace oracle
