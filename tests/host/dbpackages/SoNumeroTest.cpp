// TARVO.SO_NUMERO on the demo database: the digits of a text, NULL when none.
#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;

TEST_F(DemoDatabase, SoNumeroKeepsTheDigitsOnly) {
    const struct {
        db::Value text;
        db::Value digits;
    } cases[] = {
        {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12345678000195")},
        {QStringLiteral("78005-000"), QStringLiteral("78005000")},
        {QStringLiteral("sem número"), db::Value()},
        {db::Value(), db::Value()},
    };
    for (const auto& c : cases) {
        const db::Value got = Value(QStringLiteral("SELECT TARVO.SO_NUMERO(:T) FROM DUAL"), {{QStringLiteral("T"), c.text}});
        EXPECT_EQ(got.IsNull() ? QStringLiteral("NULL") : got.AsString(),
                  c.digits.IsNull() ? QStringLiteral("NULL") : c.digits.AsString());
    }
}

}  // namespace
