// Each ORA_* function, run through the engine as the dialect emits it, must give what
// Oracle gives for the same call, NULL cases included. Results are written as
// NULL, 'text', an integer, a real, or ERROR: text.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>

#include "platform/db/oracle/functions/Functions.h"

namespace {

// Neither string is owned. Check puts SELECT in front of expr, while the sums test stores whole
// statements in it. Expected is compared with the text Eval builds, so a difference in type alone,
// such as 1 against 1r, fails the case.
struct Case {
    const char* expr;
    const char* expected;
};

// Each test gets its own empty in-memory database and its own settings, so tables called t in
// different tests never meet. The functions hold the address of settings_, which lets a test
// change a setting after registration and see the next call use it.
class OracleFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        // A fixed clock makes every answer that depends on today repeatable. Besides ORA_SYSDATE
        // it supplies missing date parts: ORA_TO_DATE('2024', 'YYYY') gives 01/03/2024 because the
        // month here is March.
        settings_.fixedNow = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 45));
        settings_.user = QStringLiteral("JOAO");
        oracle::RegisterFunctions(db_, &settings_);
    }
    // Runs before the fixture's members are destroyed, so the connection is gone before the
    // settings its functions point to. sqlite3_close refuses to close while a statement is still
    // open, which is why Eval finalizes each one.
    void TearDown() override { sqlite3_close(db_); }

    // Returns the first column of the first row in the notation the expected texts use. Failures
    // come back as text too, so a test compares an Oracle error in the same way as a value.
    std::string Eval(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        // Wrong argument counts can surface here, before any row is computed. SQLite leaves stmt
        // null when preparing fails, so the early return has nothing to finalize.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return std::string("ERROR: ") + sqlite3_errmsg(db_);
        std::string out;
        const int rc = sqlite3_step(stmt);
        // Errors raised by a function while it runs arrive here. A query without rows takes this
        // branch too, so a test query must yield a row even when its value is NULL.
        if (rc != SQLITE_ROW) {
            out = std::string("ERROR: ") + sqlite3_errmsg(db_);
        } else {
            switch (sqlite3_column_type(stmt, 0)) {
            case SQLITE_NULL: out = "NULL"; break;
            case SQLITE_INTEGER: out = std::to_string(sqlite3_column_int64(stmt, 0)); break;
            // The r suffix keeps REAL apart from INTEGER: ORA_ADD(0.5, 0.5) is 1r, ORA_DIV(4, 2)
            // is 2. Fifteen digits hide the last bits of a double, so 0.30000000000000004 prints
            // as 0.3r. Tests of exactness therefore compare with = inside the SQL and expect 1.
            case SQLITE_FLOAT: {
                char buf[40];
                std::snprintf(buf, sizeof buf, "%.15g", sqlite3_column_double(stmt, 0));
                out = std::string(buf) + "r";
                break;
            }
            // Quotes are put around the text but quotes inside it are not doubled, so an expected
            // value reads 'O'Brien' with a single one in the middle.
            default: out = "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "'";
            }
        }
        // The value has already been copied into out. The pointer from sqlite3_column_text dies
        // with the statement, so finalizing must come last.
        sqlite3_finalize(stmt);
        return out;
    }

    // EXPECT_EQ lets the remaining cases run after a failure, and the expression is printed to
    // tell which one failed. The strings are only read during the call, so a case may point into a
    // temporary made in the argument list.
    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(Eval(std::string("SELECT ") + c.expr), c.expected) << c.expr;
    }

    // Runs several statements separated by semicolons and stops at the first that fails. ASSERT_EQ
    // returns from this method only, so the calling test goes on after recording the failure.
    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_); }

    sqlite3* db_ = nullptr;
    oracle::SessionSettings settings_;
};

// 2024-03-15 is day 45366 after 1899-12-30.
constexpr const char* kDate = "45366.4375";  // 15/03/2024 10:30:00

// The arguments are the value, then pairs of search and result, then an optional default; without
// one, no match gives NULL. The first search sets the type of the comparison: 'X' against 1 is
// converted to a number and fails. The first result sets the type of the answer: the default '20'
// comes back as 20 after a result of 10, and the default 7 as '7' after 'one'.
TEST_F(OracleFunctions, DecodeMatchesNullAndComparesInTheFirstSearchType) {
    Check({
        {"ORA_DECODE(NULL, NULL, 'null', 'other')", "'null'"},
        {"ORA_DECODE('', NULL, 'empty is null', 'other')", "'empty is null'"},
        {"ORA_DECODE(1, NULL, 'null', 'other')", "'other'"},
        {"ORA_DECODE(2, 1, 'one', 2, 'two')", "'two'"},
        {"ORA_DECODE(3, 1, 'one', 2, 'two')", "NULL"},
        {"ORA_DECODE('5', 5, 'five')", "'five'"},
        {"ORA_DECODE(5.0, 5, 'five')", "'five'"},
        {"ORA_DECODE('EX', 'EX', 1, 0)", "1"},
        {"ORA_DECODE(7, 1, 'one', 7)", "'7'"},
        {"ORA_DECODE(1, 1, 10, '20')", "10"},
        {"ORA_DECODE(2, 1, 10, '20')", "20"},
        {"ORA_DECODE('X', 1, 'one', 'other')", "ERROR: ORA-01722: invalid number"},
    });
}

// An empty string counts as NULL throughout, so ORA_COALESCE passes over '' and returns 3.
// ORA_GREATEST compares in the type of its first argument: 10 and '9' compare as numbers and give
// 10, while '10' and '9' compare as text and give '9'. One NULL argument makes ORA_LEAST return
// NULL.
TEST_F(OracleFunctions, NullHandlingFunctions) {
    Check({
        {"ORA_NVL(NULL, 0)", "0"},
        {"ORA_NVL('', 'x')", "'x'"},
        {"ORA_NVL(3, 0)", "3"},
        {"ORA_NVL2(NULL, 'a', 'b')", "'b'"},
        {"ORA_NVL2(1, 'a', 'b')", "'a'"},
        {"ORA_NULLIF(1, 1)", "NULL"},
        {"ORA_NULLIF(1, 2)", "1"},
        {"ORA_COALESCE(NULL, '', 3, 4)", "3"},
        {"ORA_COALESCE(NULL, NULL)", "NULL"},
        {"ORA_GREATEST(1, 3, 2)", "3"},
        {"ORA_GREATEST(10, '9')", "10"},
        {"ORA_GREATEST('10', '9')", "'9'"},
        {"ORA_LEAST(1, NULL, 2)", "NULL"},
        {"ORA_LEAST('b', 'a', 'c')", "'a'"},
    });
}

// Joining with '' shows how a number alone is written: a decimal comma and no zero before it, so
// 0.25 becomes ',25'. In the last case SQLite's own + yields 0.30000000000000004, and the text
// must still be ',3'. A result with no characters is NULL, not an empty string.
TEST_F(OracleFunctions, ConcatSkipsNullsAndWritesNumbersAsOracle) {
    Check({
        {"ORA_CONCAT('a', NULL)", "'a'"},
        {"ORA_CONCAT(NULL, NULL)", "NULL"},
        {"ORA_CONCAT('', '')", "NULL"},
        {"ORA_CONCAT(12, '/', 2)", "'12/2'"},
        {"ORA_CONCAT(1.5, '%')", "'1,5%'"},
        {"ORA_CONCAT(0.25, '')", "',25'"},
        {"ORA_CONCAT(-0.5, '')", "'-,5'"},
        {"ORA_CONCAT(0.1 + 0.2, '')", "',3'"},
    });
}

// A whole quotient comes back as an integer even from REAL operands: 0.3 / 0.1 is 3, where binary
// division gives 2.9999999999999996. NULL is looked at before the zero divisor, so NULL / 0 is
// NULL and not an error.
TEST_F(OracleFunctions, DivisionIsExactAndRefusesZero) {
    Check({
        {"ORA_DIV(1, 2)", "0.5r"},
        {"ORA_DIV(4, 2)", "2"},
        {"ORA_DIV(0.3, 0.1)", "3"},
        {"ORA_DIV(1, 3)", "0.333333333333333r"},
        {"ORA_DIV(NULL, 0)", "NULL"},
        {"ORA_DIV(1, 0)", "ERROR: ORA-01476: divisor is equal to zero"},
        {"ORA_DIV(1.5, 0.0)", "ERROR: ORA-01476: divisor is equal to zero"},
    });
}

// + - * on the decimal digits of the operands: equal to the literal of the decimal
// result, integers while both operands are, REAL as soon as one is.
TEST_F(OracleFunctions, ArithmeticIsExactOnDecimalDigits) {
    // The first cases compare with a literal inside the SQL because Eval's fifteen digits could
    // not show the difference. Unlike ORA_DIV, a whole result stays REAL when an operand was: 0.5
    // + 0.5 is 1r. Text operands use the decimal comma, and '4' times '5' still counts as integer.
    // An integer result beyond 64 bits turns into REAL, while one beyond the range of REAL is an
    // error.
    Check({
        {"ORA_ADD(0.1, 0.2) = 0.3", "1"},
        {"ORA_SUB(1.1, 1) = 0.1", "1"},
        {"ORA_SUB(123456789.12, 123456789.11) = 0.01", "1"},
        {"ORA_MUL(3, 0.1) = 0.3", "1"},
        {"ORA_MUL(1.1, 1.1) = 1.21", "1"},
        {"ORA_MUL(0.000001, 0.000001) = 1e-12", "1"},
        {"ORA_ADD(0.30000000000000004, 0) = 0.3", "1"},
        {"ORA_ADD(2, 3)", "5"},
        {"ORA_SUB(2, 3)", "-1"},
        {"ORA_ADD(0.5, 0.5)", "1r"},
        {"ORA_MUL(2, 1.5)", "3r"},
        {"ORA_ADD('1,5', 1)", "2.5r"},
        {"ORA_MUL('4', '5')", "20"},
        {"ORA_ADD(9223372036854775807, 1)", "9.22337203685478e+18r"},
        {"ORA_MUL(-9223372036854775807, 10)", "-9.22337203685478e+19r"},
        {"ORA_ADD(1e30, 1e-30)", "1e+30r"},
        {"ORA_ADD(NULL, 1)", "NULL"},
        {"ORA_MUL('', 1)", "NULL"},
        {"ORA_ADD('x', 1)", "ERROR: ORA-01722: invalid number"},
        {"ORA_MUL(1e200, 1e200)", "ERROR: ORA-01426: numeric overflow"},
    });
}

// SUM and AVG add the values' decimal digits, as aggregates and over a window frame
// (which takes values out again).
TEST_F(OracleFunctions, SumsAreExactOnDecimalDigits) {
    // Column v has no declared type, so SQLite stores 0.1, '' and '0,2' as given, and the
    // functions must cope with each. Every value of g is one scenario and ids start with the same
    // digit from group 2 on. Group 1 holds ten times 0.1, which added as doubles gives
    // 0.9999999999999999, plus a NULL and an empty string that must not count in the average.
    Exec("CREATE TABLE t (id INTEGER, g INTEGER, v);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) INSERT INTO t SELECT i, 1, 0.1 FROM n;"
         "INSERT INTO t VALUES (11, 1, NULL), (12, 1, ''),"
         " (20, 2, 1000000.01), (21, 2, -1000000), (22, 2, -0.01),"
         " (30, 3, 1), (31, 3, 2), (32, 3, NULL),"
         " (40, 4, 9223372036854775807), (41, 4, 1),"
         " (50, 5, 1), (51, 5, 0.1), (52, 5, '0,2'),"
         " (60, 6, NULL), (70, 7, 'x');");
    // Group 2 cancels to 0 and stays REAL. Group 4 leaves the integer range and becomes REAL.
    // Group 6 has only a NULL and group 9 no rows at all, yet an aggregate without GROUP BY still
    // returns one row, so both give NULL. In the window cases group_concat folds the rows into one
    // text, where SQLite writes a REAL zero as 0.0 instead of Eval's 0r.
    const Case cases[] = {
        {"SELECT ORA_SUM(v) = 1 FROM t WHERE g = 1", "1"},
        {"SELECT ORA_AVG(v) = 0.1 FROM t WHERE g = 1", "1"},
        {"SELECT ORA_SUM(DISTINCT v) FROM t WHERE g = 1", "0.1r"},
        {"SELECT ORA_SUM(v) FROM t WHERE g = 2", "0r"},
        {"SELECT ORA_SUM(v) FROM t WHERE g = 3", "3"},
        {"SELECT ORA_AVG(v) FROM t WHERE g = 3", "1.5r"},
        {"SELECT ORA_SUM(v) FROM t WHERE g = 4", "9.22337203685478e+18r"},
        {"SELECT ORA_SUM(v) = 1.3 FROM t WHERE g = 5", "1"},
        {"SELECT ORA_SUM(v) FROM t WHERE g = 6", "NULL"},
        {"SELECT ORA_AVG(v) FROM t WHERE g = 9", "NULL"},
        {"SELECT ORA_SUM(v) FROM t WHERE g = 7", "ERROR: ORA-01722: invalid number"},
        {"SELECT group_concat(s, ' ') FROM (SELECT ORA_SUM(v) OVER (ORDER BY id) = ORA_MUL(id, 0.1) s FROM t WHERE g = 1 AND id <= 10)",
         "'1 1 1 1 1 1 1 1 1 1'"},
        {"SELECT group_concat(s, ' ') FROM (SELECT ORA_SUM(v) OVER (ORDER BY id ROWS 2 PRECEDING) s FROM t WHERE g = 2)",
         "'1000000.01 0.01 0.0'"},
        {"SELECT group_concat(g || ':' || s, ' ') FROM (SELECT g, ORA_SUM(v) s FROM t WHERE g IN (1, 3) GROUP BY g ORDER BY g)",
         "'1:1.0 3:3'"},
    };
    // These cases are complete statements, so they go straight to Eval; Check would add a second
    // SELECT.
    for (const Case& c : cases) EXPECT_EQ(Eval(c.expr), c.expected) << c.expr;
}

// Halves round away from zero on the decimal digits: 2.675 gives 2.68 although its double lies
// slightly below. Truncation goes toward zero, and negative places work left of the decimal mark,
// so 1234.5678 at -2 is 1200. ORA_MOD takes the sign of the dividend and returns the dividend for
// divisor 0. Whole results come back as integers, even ORA_LN(ORA_EXP(2)), so rounding noise must
// be gone by then.
TEST_F(OracleFunctions, RoundAndTruncWorkOnDecimals) {
    Check({
        {"ORA_ROUND(2.675, 2)", "2.68r"},
        {"ORA_ROUND(2.5)", "3"},
        {"ORA_ROUND(-2.5)", "-3"},
        {"ORA_ROUND(1234.5678, -2)", "1200"},
        {"ORA_ROUND(5)", "5"},
        {"ORA_ROUND(NULL, 2)", "NULL"},
        {"ORA_ROUND(1.005, NULL)", "NULL"},
        {"ORA_TRUNC(2.679, 2)", "2.67r"},
        {"ORA_TRUNC(-2.7)", "-2"},
        {"ORA_TRUNC(1234.5, -2)", "1200"},
        {"ORA_TRUNC('3,7')", "3"},
        {"ORA_MOD(11, 4)", "3"},
        {"ORA_MOD(-11, 4)", "-3"},
        {"ORA_MOD(11, 0)", "11"},
        {"ORA_MOD(0.3, 0.1)", "0"},
        {"ORA_MOD(5.5, 2)", "1.5r"},
        {"ORA_ABS(-3)", "3"},
        {"ORA_ABS(-2.5)", "2.5r"},
        {"ORA_SIGN(-0.1)", "-1"},
        {"ORA_SIGN(0)", "0"},
        {"ORA_FLOOR(-2.5)", "-3"},
        {"ORA_FLOOR(2.5)", "2"},
        {"ORA_CEIL(2.1)", "3"},
        {"ORA_CEIL(-2.1)", "-2"},
        {"ORA_CEIL(ORA_DIV(90, 45))", "2"},
        {"ORA_POWER(2, 10)", "1024"},
        {"ORA_POWER(-8, 0.5)", "ERROR: ORA-01428: argument is out of range"},
        {"ORA_SQRT(16)", "4"},
        {"ORA_SQRT(-1)", "ERROR: ORA-01428: argument is out of range"},
        {"ORA_LN(ORA_EXP(2))", "2"},
        {"ORA_LOG(10, 1000)", "3"},
        {"ORA_LOG(1, 5)", "ERROR: ORA-01428: argument is out of range"},
    });
}

// Without FM the width is that of the model plus one place for the sign: '990.00' has six
// characters, so 5 fills seven. A number too large for its model becomes a row of # of that width,
// FM or not. G and D follow the session or the third argument, decimal mark first, while a literal
// comma and point stay as written. Under FM optional decimals vanish but the mark remains, so 1234
// with D99 ends in a comma.
TEST_F(OracleFunctions, NumberFormatModels) {
    Check({
        {"ORA_TO_CHAR(5, '990.00')", "'   5.00'"},
        {"ORA_TO_CHAR(12.345, '990.00')", "'  12.35'"},
        {"ORA_TO_CHAR(-5, '990.00')", "'  -5.00'"},
        {"ORA_TO_CHAR(0.5, '990.00')", "'   0.50'"},
        {"ORA_TO_CHAR(1, '09')", "' 01'"},
        {"ORA_TO_CHAR(12, '09')", "' 12'"},
        {"ORA_TO_CHAR(123, '09')", "'###'"},
        {"ORA_TO_CHAR(5102, '9999')", "' 5102'"},
        {"ORA_TO_CHAR(5102.1, '9999.9')", "' 5102.1'"},
        {"ORA_TO_CHAR(42, '9999999')", "'      42'"},
        {"ORA_TO_CHAR(1234567.891, 'FM999G999G990D00')", "'1.234.567,89'"},
        {"ORA_TO_CHAR(0, 'FM999G999G990D00')", "'0,00'"},
        {"ORA_TO_CHAR(1234567.891, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS=''.,''')", "'1,234,567.89'"},
        {"ORA_TO_CHAR(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS=.,')", "'1,234.50'"},
        {"ORA_TO_CHAR(1, 'FM0D0', 'NLS_CURRENCY=X')", "ERROR: ORA-12702: invalid NLS parameter string used in SQL function"},
        {"ORA_TO_CHAR(1234.5, 'fm9G999G999G999D99')", "'1.234,5'"},
        {"ORA_TO_CHAR(1234, 'fm9G999G999G999D99')", "'1.234,'"},
        {"ORA_TO_CHAR(12.5, 'FM999999999.00')", "'12.50'"},
        {"ORA_TO_CHAR(3, 'FM9999999.0000')", "'3.0000'"},
        {"ORA_TO_CHAR(1234.5, '9,999.99')", "' 1,234.50'"},
        {"ORA_TO_CHAR(5, '9,999')", "'     5'"},
        {"ORA_TO_CHAR(0, '999')", "'   0'"},
        {"ORA_TO_CHAR(0.5, '999.99')", "'    .50'"},
        {"ORA_TO_CHAR(7, '00000')", "' 00007'"},
        {"ORA_TO_CHAR(-7, 'FM00000')", "'-00007'"},
        {"ORA_TO_CHAR(7, 'S999')", "'  +7'"},
        {"ORA_TO_CHAR(-7, '999MI')", "'  7-'"},
        {"ORA_TO_CHAR(-7, '999PR')", "'  <7>'"},
        {"ORA_TO_CHAR(7, '999PR')", "'   7 '"},
        {"ORA_TO_CHAR(5, '$999')", "'   $5'"},
        {"ORA_TO_CHAR(-123, '$999')", "'-$123'"},
        {"ORA_TO_CHAR(12345, 'FM999')", "'####'"},
        {"ORA_TO_CHAR(5, '9X9')", "ERROR: ORA-01481: invalid number format model"},
        {"ORA_TO_CHAR(NULL, '990.00')", "NULL"},
        {"ORA_TO_CHAR(15)", "'15'"},
        {"ORA_TO_CHAR(1.5)", "'1,5'"},
        {"ORA_TO_CHAR('abc')", "'abc'"},
    });
}

// Without a model the session's decimal comma applies, so '1.5' is refused. With a model, G and D
// follow the session and literal marks stand for themselves, which is how '-1,234.56' is accepted.
// More digits than the model has places is an error, and a value that is already a number passes
// through unchanged.
TEST_F(OracleFunctions, ToNumberReadsTheSessionDecimalAndModels) {
    Check({
        {"ORA_TO_NUMBER('12')", "12"},
        {"ORA_TO_NUMBER(' 1,5 ')", "1.5r"},
        {"ORA_TO_NUMBER('1.5')", "ERROR: ORA-01722: invalid number"},
        {"ORA_TO_NUMBER('abc')", "ERROR: ORA-01722: invalid number"},
        {"ORA_TO_NUMBER(NULL)", "NULL"},
        {"ORA_TO_NUMBER('')", "NULL"},
        {"ORA_TO_NUMBER(7)", "7"},
        {"ORA_TO_NUMBER('1.234,56', '9G999D99')", "1234.56r"},
        {"ORA_TO_NUMBER('-1,234.56', '9,999.99')", "-1234.56r"},
        {"ORA_TO_NUMBER('12345', '999')", "ERROR: ORA-01722: invalid number"},
    });
}

TEST_F(OracleFunctions, DateFormatModels) {
    // A std::string so that + builds the expressions below. Each c_str() points into a temporary
    // that lives until the Check call ends; moving this list into a named array would leave the
    // pointers dangling. The same day number serves ORA_TO_CHAR, which formats it as a date
    // because the model is a date model.
    const std::string d = kDate;
    // The fraction .4375 of a day is 10.5 hours, hence 10:30. 15 March 2024 is a Friday: day 6 of
    // a week starting on Sunday, and day 31 + 29 + 15 = 75 of the year. Day names are padded to 13
    // characters, the length of SEGUNDA-FEIRA, and FM drops both padding and leading zeros. Times
    // round to the nearest second, so 45366.99999999 rolls over to midnight of the 16th.
    Check({
        {("ORA_TO_CHAR_DATE(" + d + ")").c_str(), "'15/03/2024'"},
        {("ORA_TO_CHAR(" + d + ", 'DD/MM/YYYY HH24:MI:SS')").c_str(), "'15/03/2024 10:30:00'"},
        {("ORA_TO_CHAR(" + d + ", 'HH24:MI')").c_str(), "'10:30'"},
        {("ORA_TO_CHAR(" + d + ", 'DDMMYYYY')").c_str(), "'15032024'"},
        {("ORA_TO_CHAR(" + d + ", 'ddmmyyyy')").c_str(), "'15032024'"},
        {("ORA_TO_CHAR(" + d + ", 'YYYYMM')").c_str(), "'202403'"},
        {("ORA_TO_CHAR(" + d + ", 'DD')").c_str(), "'15'"},
        {("ORA_TO_CHAR(" + d + ", 'D DDD Q WW IW J')").c_str(), "'6 075 1 11 11 2460385'"},
        {("ORA_TO_CHAR(" + d + ", 'DAY/Day/day')").c_str(), "'SEXTA-FEIRA  /Sexta-feira  /sexta-feira  '"},
        {("ORA_TO_CHAR(" + d + ", 'FMDay, DD \"de\" Month \"de\" YYYY')").c_str(), "'Sexta-feira, 15 de Março de 2024'"},
        {("ORA_TO_CHAR(" + d + ", 'MON-RR')").c_str(), "'MAR-24'"},
        {("ORA_TO_CHAR(" + d + ", 'FMDD/MM/YYYY HH:MI AM')").c_str(), "'15/3/2024 10:30 AM'"},
        {("ORA_TO_CHAR(" + d + ", 'Month', 'NLS_DATE_LANGUAGE=AMERICAN')").c_str(), "'March    '"},
        {("ORA_TO_CHAR(" + d + ", 'DD/MM/YYYY XX')").c_str(), "ERROR: ORA-01821: date format not recognized"},
        {"ORA_TO_CHAR_DATE(NULL, 'DD')", "NULL"},
        {"ORA_TO_CHAR_DATE('2024-03-15 08:05:09', 'HH24:MI:SS')", "'08:05:09'"},
        {"ORA_TO_CHAR_DATE(45366.99999999, 'DD HH24:MI:SS')", "'16 00:00:00'"},
    });
}

// Separators may differ from the model, leading zeros may be missing and a two-digit year is
// accepted. RR and YY part ways at 98, read as 1998 and 2098. Missing parts become the first day,
// the current month and midnight. Text left over after the model, or a part out of range, raises
// its own Oracle error.
TEST_F(OracleFunctions, ToDateReadsFormatModelsLeniently) {
    // Ends with the parenthesis that closes the call opened in q. Converting back to text lets a
    // case show date and time instead of a day number.
    const char* show = "'DD/MM/YYYY HH24:MI:SS')";
    auto q = [&](const char* inner) { return std::string("ORA_TO_CHAR_DATE(") + inner + ", " + show; };
    // Pairs of std::string rather than Case, because the texts built by q must outlive this
    // declaration. The last entry is not wrapped and shows the raw result: a day number that is
    // REAL even without a time part.
    const std::string cases[][2] = {
        {q("ORA_TO_DATE('15/03/2024', 'DD/MM/YYYY')"), "'15/03/2024 00:00:00'"},
        {q("ORA_TO_DATE('15-03-2024 10:30', 'DD/MM/YYYY HH24:MI')"), "'15/03/2024 10:30:00'"},
        {q("ORA_TO_DATE('5/3/24')"), "'05/03/2024 00:00:00'"},
        {q("ORA_TO_DATE('5/3/98', 'DD/MM/RR')"), "'05/03/1998 00:00:00'"},
        {q("ORA_TO_DATE('5/3/98', 'DD/MM/YY')"), "'05/03/2098 00:00:00'"},
        {q("ORA_TO_DATE('15032024', 'DDMMYYYY')"), "'15/03/2024 00:00:00'"},
        {q("ORA_TO_DATE('2024', 'YYYY')"), "'01/03/2024 00:00:00'"},
        {q("ORA_TO_DATE('15-MAR-2024 02:05 PM', 'DD-MON-YYYY HH:MI AM', 'NLS_DATE_LANGUAGE=AMERICAN')"), "'15/03/2024 14:05:00'"},
        {q("ORA_TO_DATE('15 de dezembro de 2024', 'DD \"de\" MONTH \"de\" YYYY')"), "'15/12/2024 00:00:00'"},
        {"ORA_TO_DATE('31/02/2024', 'DD/MM/YYYY')", "ERROR: ORA-01839: date not valid for month specified"},
        {"ORA_TO_DATE('15/13/2024', 'DD/MM/YYYY')", "ERROR: ORA-01843: not a valid month"},
        {"ORA_TO_DATE('15/03/2024 x', 'DD/MM/YYYY')", "ERROR: ORA-01830: date format picture ends before converting entire input string"},
        {"ORA_TO_DATE('aa/03/2024', 'DD/MM/YYYY')", "ERROR: ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ORA_TO_DATE('25:00', 'HH24:MI')", "ERROR: ORA-01850: hour must be between 0 and 23"},
        {"ORA_TO_DATE(NULL, 'DD/MM/YYYY')", "NULL"},
        {"ORA_TO_DATE('15/03/2024', 'DD/MM/YYYY')", "45366r"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval("SELECT " + c[0]), c[1]) << c[0];
}

// Month arithmetic keeps the last day of a month last: 29/02/2024 plus one month is 31/03.
// ORA_MONTHS_BETWEEN is whole when the days are equal or both are month ends; otherwise the
// leftover days count as 31sts, so 1 to 16 March is 15 / 31 = 0.483871.
TEST_F(OracleFunctions, DateArithmetic) {
    auto q = [](const std::string& inner) { return "ORA_TO_CHAR_DATE(" + inner + ", 'DD/MM/YYYY HH24:MI')"; };
    // Dates are written through ORA_TO_DATE, so a fault in parsing makes these cases fail along
    // with the ones above.
    auto date = [](const char* text) { return std::string("ORA_TO_DATE('") + text + "', 'DD/MM/YYYY HH24:MI')"; };
    // Truncating to D goes back to Sunday the 10th, to IW to Monday the 11th. Rounding goes up
    // from noon, from the 16th of a month and from 1 July. ORA_TRUNC and ORA_ROUND treat the value
    // as a date when the second argument is a date model. ORA_NEXT_DAY looks strictly after the
    // given day, so Friday asked on a Friday is a week later; it keeps the time and takes names in
    // the session language only.
    const std::string cases[][2] = {
        {q("ORA_ADD_MONTHS(" + date("31/01/2024 08:00") + ", 1)"), "'29/02/2024 08:00'"},
        {q("ORA_ADD_MONTHS(" + date("29/02/2024 00:00") + ", 1)"), "'31/03/2024 00:00'"},
        {q("ORA_ADD_MONTHS(" + date("15/03/2024 00:00") + ", -15)"), "'15/12/2022 00:00'"},
        {q("ORA_LAST_DAY(" + date("10/02/2023 09:15") + ")"), "'28/02/2023 09:15'"},
        {"ORA_MONTHS_BETWEEN(" + date("15/03/2024 00:00") + ", " + date("15/01/2024 00:00") + ")", "2"},
        {"ORA_MONTHS_BETWEEN(" + date("31/03/2024 00:00") + ", " + date("29/02/2024 00:00") + ")", "1"},
        {"ORA_ROUND(ORA_MONTHS_BETWEEN(" + date("16/03/2024 00:00") + ", " + date("01/03/2024 00:00") + "), 6)", "0.483871r"},
        {q("ORA_TRUNC_DATE(" + date("15/03/2024 10:30") + ")"), "'15/03/2024 00:00'"},
        {q("ORA_TRUNC_DATE(" + date("15/03/2024 10:30") + ", 'MM')"), "'01/03/2024 00:00'"},
        {q("ORA_TRUNC_DATE(" + date("15/03/2024 10:30") + ", 'YYYY')"), "'01/01/2024 00:00'"},
        {q("ORA_TRUNC_DATE(" + date("15/05/2024 10:30") + ", 'Q')"), "'01/04/2024 00:00'"},
        {q("ORA_TRUNC_DATE(" + date("15/03/2024 10:30") + ", 'D')"), "'10/03/2024 00:00'"},
        {q("ORA_TRUNC_DATE(" + date("15/03/2024 10:30") + ", 'IW')"), "'11/03/2024 00:00'"},
        {q("ORA_TRUNC_DATE(" + date("15/03/2024 10:30") + ", 'HH24')"), "'15/03/2024 10:00'"},
        {q("ORA_TRUNC(" + date("15/03/2024 10:30") + ", 'MM')"), "'01/03/2024 00:00'"},
        {q("ORA_ROUND_DATE(" + date("15/03/2024 12:00") + ")"), "'16/03/2024 00:00'"},
        {q("ORA_ROUND_DATE(" + date("16/03/2024 00:00") + ", 'MM')"), "'01/04/2024 00:00'"},
        {q("ORA_ROUND_DATE(" + date("30/06/2024 23:00") + ", 'YYYY')"), "'01/01/2024 00:00'"},
        {q("ORA_ROUND_DATE(" + date("01/07/2024 00:00") + ", 'YYYY')"), "'01/01/2025 00:00'"},
        {q("ORA_ROUND(" + date("15/03/2024 10:30") + ", 'HH')"), "'15/03/2024 11:00'"},
        {"ORA_TRUNC_DATE(45366.5, 'XX')", "ERROR: ORA-01821: date format not recognized"},
        {"ORA_ADD_MONTHS(NULL, 1)", "NULL"},
        {"ORA_ADD_MONTHS(45366, 9223372036854775807)", "ERROR: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {q("ORA_NEXT_DAY(" + date("15/03/2024 10:30") + ", 'SEXTA-FEIRA')"), "'22/03/2024 10:30'"},
        {q("ORA_NEXT_DAY(" + date("15/03/2024 10:30") + ", 'dom')"), "'17/03/2024 10:30'"},
        {"ORA_NEXT_DAY(45366, 'FRIDAY')", "ERROR: ORA-01846: not a valid day of the week"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval("SELECT " + c[0]), c[1]) << c[0];
}

// Positions count characters, not bytes, and fractions are cut off, so 2.9 and 1.9 mean 2 and 1.
// Start 0 works as 1 for ORA_SUBSTR but finds nothing in ORA_INSTR. OR stands at 2, 5 and 14 in
// the sample text; starting at -3 the search runs backward from 13, so its second hit is 2.
// Matches may overlap. The lowest 64-bit integer has no positive counterpart, so negating it would
// overflow.
TEST_F(OracleFunctions, SubstrAndInstrCountOracleStyle) {
    Check({
        {"ORA_SUBSTR('ABCDEF', 2, 3)", "'BCD'"},
        {"ORA_SUBSTR('ABCDEF', 0, 2)", "'AB'"},
        {"ORA_SUBSTR('ABCDEF', -2)", "'EF'"},
        {"ORA_SUBSTR('ABCDEF', -3, 2)", "'DE'"},
        {"ORA_SUBSTR('ABCDEF', 7)", "NULL"},
        {"ORA_SUBSTR('ABCDEF', -7)", "NULL"},
        {"ORA_SUBSTR('ABCDEF', 2, 0)", "NULL"},
        {"ORA_SUBSTR('ABCDEF', 2, -1)", "NULL"},
        {"ORA_SUBSTR('ABCDEF', 5, 100)", "'EF'"},
        {"ORA_SUBSTR('AÇÃO', 2, 2)", "'ÇÃ'"},
        {"ORA_SUBSTR(NULL, 1, 2)", "NULL"},
        {"ORA_SUBSTR('ABC', NULL)", "NULL"},
        {"ORA_SUBSTR(123456, 2, 3)", "'234'"},
        {"ORA_SUBSTR('ABCDEF', 2.9, 1.9)", "'B'"},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR')", "2"},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', 1, 4)", "0"},
        {"ORA_INSTR('AAA', 'AA', 1, 2)", "2"},
        {"ORA_INSTR('ABC', 'B', 0)", "0"},
        {"ORA_INSTR('ABC', 'B', -9223372036854775808)", "0"},
        {"ORA_INSTR('ABC', NULL)", "NULL"},
        {"ORA_INSTR('ABC', 'B', 1, 0)", "ERROR: ORA-01428: argument '0' is out of range"},
    });
}

// Results without characters are NULL. Numbers are measured as written, so 1.5 is three characters
// long. ORA_LPAD cuts a longer text from the right and repeats its pad from the start, giving
// 'xyxAB'. ORA_TRANSLATE removes characters that have no partner in the third argument. ORA_LTRIM
// and ORA_RTRIM take a set of characters, whereas ORA_TRIM accepts a single one.
TEST_F(OracleFunctions, CharacterFunctions) {
    Check({
        {"ORA_LENGTH('AÇÃO')", "4"},
        {"ORA_LENGTH('')", "NULL"},
        {"ORA_LENGTH(NULL)", "NULL"},
        {"ORA_LENGTH(1.5)", "3"},
        {"ORA_LPAD('7', 3, '0')", "'007'"},
        {"ORA_LPAD('ABCD', 2)", "'AB'"},
        {"ORA_LPAD('AB', 5, 'xy')", "'xyxAB'"},
        {"ORA_LPAD('AB', 0)", "NULL"},
        {"ORA_LPAD('AB', 4, '')", "NULL"},
        {"ORA_RPAD('AB', 4)", "'AB  '"},
        {"ORA_RPAD('AB', 5, '*')", "'AB***'"},
        {"ORA_TRANSLATE('12.345.678/0001-90', '0123456789.-/', '0123456789')", "'12345678000190'"},
        {"ORA_TRANSLATE('abc', 'abc', 'xy')", "'xy'"},
        {"ORA_TRANSLATE('abc', 'abc', NULL)", "NULL"},
        {"ORA_REPLACE('a' || char(13) || 'b', char(13), '')", "'ab'"},
        {"ORA_REPLACE('banana', 'an')", "'ba'"},
        {"ORA_REPLACE('banana', NULL, 'x')", "'banana'"},
        {"ORA_REPLACE('aa', 'a', '')", "NULL"},
        {"ORA_REPLACE(NULL, 'a', 'b')", "NULL"},
        {"ORA_CHR(65)", "'A'"},
        {"ORA_CHR(199)", "'Ç'"},
        {"ORA_ASCII('A')", "65"},
        {"ORA_ASCII(NULL)", "NULL"},
        {"ORA_UPPER('ação çé')", "'AÇÃO ÇÉ'"},
        {"ORA_LOWER('AÇÃO ÇÉ')", "'ação çé'"},
        {"ORA_INITCAP('joão DA silva-ÉDSON o''brien')", "'João Da Silva-Édson O'Brien'"},
        {"ORA_TRIM('  a b  ')", "'a b'"},
        {"ORA_TRIM('   ')", "NULL"},
        {"ORA_TRIM('xxaxx', 'x')", "'a'"},
        {"ORA_TRIM('xxaxx', 'x', 'LEADING')", "'axx'"},
        {"ORA_TRIM('xxaxx', 'xy')", "ERROR: ORA-30001: trim set should have only one character"},
        {"ORA_LTRIM('  a  ')", "'a  '"},
        {"ORA_LTRIM('xyxza', 'xy')", "'za'"},
        {"ORA_RTRIM('a  ')", "'a'"},
        {"ORA_RTRIM('a12321', '123')", "'a'"},
        {"ORA_RTRIM(NULL)", "NULL"},
    });
}

// After the pattern and any replacement come the start position and the occurrence: in 'aaa',
// start 1 and occurrence 2 change only the middle letter, while start 2 alone changes the last
// two. In ORA_REGEXP_INSTR a final 1 asks for the position after the match, so '22' at 4 gives 6.
// Double backslashes are C++ escapes; SQL receives single ones.
TEST_F(OracleFunctions, RegularExpressions) {
    Check({
        {"ORA_REGEXP_REPLACE('12.345.678/0001-90', '[^0-9]', '')", "'12345678000190'"},
        {"ORA_REGEXP_REPLACE('MG-12.345 ção', '[^[:alnum:]]', '')", "'MG12345ção'"},
        {"ORA_REGEXP_REPLACE('...', '[^0-9]', '')", "NULL"},
        {"ORA_REGEXP_REPLACE(NULL, '[^0-9]', '')", "NULL"},
        {"ORA_REGEXP_REPLACE('abc', NULL)", "'abc'"},
        {"ORA_REGEXP_REPLACE('aaa', 'a', 'b', 1, 2)", "'aba'"},
        {"ORA_REGEXP_REPLACE('aaa', 'a', 'b', 2)", "'abb'"},
        {"ORA_REGEXP_REPLACE('John Smith', '(\\w+) (\\w+)', '\\2, \\1')", "'Smith, John'"},
        {"ORA_REGEXP_LIKE('Abc', '^a')", "0"},
        {"ORA_REGEXP_LIKE('Abc', '^a', 'i')", "1"},
        {"ORA_REGEXP_LIKE(NULL, 'a')", "NULL"},
        {"ORA_REGEXP_SUBSTR('a1b22c333', '[0-9]+', 1, 2)", "'22'"},
        {"ORA_REGEXP_SUBSTR('a1b22', '[0-9]+', 1, 3)", "NULL"},
        {"ORA_REGEXP_SUBSTR('key=value', '(\\w+)=(\\w+)', 1, 1, NULL, 2)", "'value'"},
        {"ORA_REGEXP_INSTR('a1b22c333', '[0-9]+', 1, 2)", "4"},
        {"ORA_REGEXP_INSTR('a1b22c333', '[0-9]+', 1, 2, 1)", "6"},
        {"ORA_REGEXP_INSTR('abc', 'x')", "0"},
        {"ORA_REGEXP_LIKE('a', '(')", "ERROR: ORA-12722: regular expression internal error: missing closing parenthesis"},
    });
}

// Removing the characters outside one bracket expression is done without the
// expression engine; the answers must be the engine's (the match parameter 'c'
// sends the same call through it).
TEST_F(OracleFunctions, RemovingACharacterClassAnswersAsTheEngine) {
    // The patterns cover the awkward spots of a bracket expression: a hyphen first or last, a
    // closing bracket as first member, a backslash, and classes mixed with plain characters.
    const char* patterns[] = {"[^0-9]", "[^[:alnum:]]", "[^[:digit:]]", "[^[:alpha:]]", "[^a-cX0-4]",
                              "[^[:digit:]./]", "[^-0-9]", "[^]a]", "[^\\d]", "[^a-]"};
    // Includes ½, an Arabic-Indic digit and a Roman numeral character, where notions of digit and
    // letter can differ between two implementations. All ten patterns run on all six texts.
    const char* texts[] = {"12.345.678/0001-90", "MG-12.345 ção", "...", "Ab-c X9 ½ ٣ Ⅻ", "a]b\\d-", "ÇÃ/ãç.0"};
    for (const char* p : patterns)
        for (const char* t : texts) {
            // Text and pattern are pasted between SQL quotes as they are, so new entries must not
            // contain a single quote.
            const std::string args = std::string("'") + t + "', '" + p + "', ''";
            // The extra arguments 1, 0, 'c' ask for the same thing in full: from the first
            // character, all occurrences, case-sensitive. Both sides are computed, so fixed
            // expected answers belong in RegularExpressions.
            EXPECT_EQ(Eval("SELECT ORA_REGEXP_REPLACE(" + args + ")"),
                      Eval("SELECT ORA_REGEXP_REPLACE(" + args + ", 1, 0, 'c')"))
                << t << " " << p;
        }
}

// Context and parameter names ignore case. A known parameter without a value gives NULL, as
// db_name does before it is set below; an unknown parameter is an error, yet an unknown context is
// only NULL.
TEST_F(OracleFunctions, SessionValuesComeFromTheSettings) {
    Check({
        {"ORA_TO_CHAR(ORA_SYSDATE(), 'DD/MM/YYYY HH24:MI:SS')", "'15/03/2024 10:30:45'"},
        {"ORA_USER()", "'JOAO'"},
        {"ORA_TO_CHAR_DATE(ORA_TO_DATE('1/1/49'), 'YYYY')", "'2049'"},
        {"ORA_SYS_CONTEXT('USERENV', 'SESSION_USER')", "'JOAO'"},
        {"ORA_SYS_CONTEXT('userenv', 'db_name')", "NULL"},
        {"ORA_SYS_CONTEXT('USERENV', 'NO_SUCH')", "ERROR: ORA-02003: invalid USERENV parameter"},
        {"ORA_SYS_CONTEXT('MY_CTX', 'X')", "NULL"},
    });
    // Changed without registering again: the functions must read the settings at each call and not
    // keep a copy from registration. The same holds for the user, date format and number marks
    // that follow.
    settings_.databaseName = QStringLiteral("TARVO");
    Check({{"ORA_UPPER(ORA_SUBSTR(ORA_SYS_CONTEXT('USERENV', 'DB_NAME'), 1, 100))", "'TARVO'"}});
    settings_.user = QStringLiteral("MARIA");
    settings_.dateFormat = QStringLiteral("YYYY-MM-DD");
    settings_.numericCharacters = QStringLiteral(".,");
    Check({
        {"ORA_USER()", "'MARIA'"},
        {"ORA_TO_CHAR_DATE(ORA_SYSDATE())", "'2024-03-15'"},
        {"ORA_TO_CHAR(1234.5, 'FM9G999D00')", "'1,234.50'"},
        {"ORA_CONCAT(1.5, '')", "'1.5'"},
    });
    // The lookup must return the very object that was registered, not an equal copy.
    EXPECT_EQ(oracle::SessionSettings::Of(db_), &settings_);
}

TEST_F(OracleFunctions, ListaggJoinsTheGroupsValues) {
    // Group 1 has a NULL between two values, group 2 nothing but a NULL, and group 9 used below
    // does not exist.
    Exec("CREATE TABLE t (g INTEGER, v TEXT, n INTEGER);"
         "INSERT INTO t VALUES (1, 'a', 1), (1, NULL, 2), (1, 'b', 3), (2, NULL, 1), (3, 'c', 1);");
    // The subquery fixes the order in which values reach the aggregate. The NULL between a and b
    // adds neither text nor separator.
    EXPECT_EQ(Eval("SELECT ORA_LISTAGG(v, ', ') FROM (SELECT * FROM t WHERE g = 1 ORDER BY n)"), "'a, b'");
    EXPECT_EQ(Eval("SELECT ORA_LISTAGG(v) FROM (SELECT * FROM t WHERE g = 1 ORDER BY n DESC)"), "'ba'");
    EXPECT_EQ(Eval("SELECT ORA_LISTAGG(v, ',') FROM t WHERE g = 2"), "NULL");
    EXPECT_EQ(Eval("SELECT ORA_LISTAGG(v, ',') FROM t WHERE g = 9"), "NULL");
    // Group 2 yields NULL, which group_concat skips, so only two parts remain.
    EXPECT_EQ(Eval("SELECT group_concat(x, '|') FROM (SELECT ORA_LISTAGG(v, '+') x FROM t GROUP BY g ORDER BY g)"), "'a+b|c'");
}

// The first message is SQLite's own check of the argument count. ORA_DECODE takes a varying number
// of arguments and reports too few with an Oracle error of its own.
TEST_F(OracleFunctions, WrongArgumentCountFailsAtPrepare) {
    EXPECT_EQ(Eval("SELECT ORA_SUBSTR('a')"), "ERROR: wrong number of arguments to function ORA_SUBSTR()");
    EXPECT_EQ(Eval("SELECT ORA_DECODE(1, 2)"), "ERROR: ORA-00938: not enough arguments for function");
}

// Uses a connection of its own because it has to close it in the middle of the test, while db_
// stays open until TearDown.
TEST_F(OracleFunctions, SettingsBindingEndsWithTheConnection) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &other), SQLITE_OK);
    oracle::SessionSettings settings;
    oracle::RegisterFunctions(other, &settings);
    EXPECT_EQ(oracle::SessionSettings::Of(other), &settings);
    // Registering again replaces functions that are already there; cleaning up after the old ones
    // must not drop the binding just renewed.
    oracle::RegisterFunctions(other, &settings);  // again: still bound
    EXPECT_EQ(oracle::SessionSettings::Of(other), &settings);
    sqlite3_close(other);
    // The handle is already closed here, so Of may use it only as a key to look up and must not
    // dereference it.
    EXPECT_EQ(oracle::SessionSettings::Of(other), nullptr);
}

}  // namespace
