/*
 * Checks the reader of exchange codes by a table of typed texts. Outer blanks are dropped, but a
 * sign, a leading zero, an inner blank or a full-width digit gives no value.
 */
#include "app/desktop/ExchangeCode.h"

#include <gtest/gtest.h>

using arcade::desktop::ReadExchangeCode;

TEST(ExchangeCode, OneToTenWithBlanksAroundAreCodes) {
    const struct {
        const char* typed;
        std::optional<int> value;
    } cases[] = {
        {"1", 1},    {"10", 10}, {" 7 ", 7},  {"\t3\n", 3}, {"0", {}},
        {"11", {}},  {"07", {}}, {"+3", {}},  {"-1", {}},   {"1 0", {}},
        {"abc", {}}, {"", {}},   {"   ", {}}, {"７", {}},   {"5a", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadExchangeCode(c.typed), c.value) << c.typed;
}
