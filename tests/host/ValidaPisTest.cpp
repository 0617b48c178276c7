// The database's PIS/PASEP check: the modulo-11 digit of the first ten digits,
// the mask's dots and hyphen allowed.
#include <gtest/gtest.h>

#include "host/dbpackages/ValidaPis.h"

namespace {

TEST(ValidaPis, TheCheckDigitDecides) {
    const struct {
        const char* pis;
        bool valido;
    } casos[] = {{"12045678905", true},  {"120.45678.90-5", true}, {"12045678904", false},
                 {"11111111111", false}, {"1204567890", false},    {"1204567890A", false}, {"", false}};
    for (const auto& c : casos) EXPECT_EQ(host::dbpackages::ValidaPis::Valido(QString::fromLatin1(c.pis)), c.valido) << c.pis;
}

}  // namespace
