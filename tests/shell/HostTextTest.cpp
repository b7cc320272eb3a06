/*
 * Runs one table of texts through both ParseHostBool and ParseHostInt, so a row shows what one
 * parser accepts and that the other refuses it.
 */
#include "shell/HostText.h"

#include <gtest/gtest.h>

TEST(HostText, BooleansAndIntegersAcceptOnlyTheirOwnForms) {
    struct Case {
        const char* text;
        std::optional<bool> boolean;
        std::optional<int32_t> integer;
    };
    // Space around a value is dropped, but space inside it, as in "- 3", spoils it. 2147483647 is
    // read while 2147483648 gives no value instead of wrapping. The lowest integer is written as a
    // subtraction because 2147483648 does not fit an int.
    const std::vector<Case> cases = {
        {"true", true, std::nullopt},
        {"True", true, std::nullopt},
        {"TRUE", true, std::nullopt},
        {" false ", false, std::nullopt},
        {"\tFalse\r\n", false, std::nullopt},
        {"yes", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"1", std::nullopt, 1},
        {"0", std::nullopt, 0},
        {"+7", std::nullopt, 7},
        {" -3 ", std::nullopt, -3},
        {"1.5", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
        {"2147483647", std::nullopt, 2147483647},
        {"-2147483648", std::nullopt, -2147483647 - 1},
        {"2147483648", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"- 3", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"true1", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHostBool(c.text), c.boolean) << '"' << c.text << '"';
        EXPECT_EQ(ParseHostInt(c.text), c.integer) << '"' << c.text << '"';
    }
}
