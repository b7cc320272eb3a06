/*
 * Pins how PrefsExtend packs an array into one Prefs string and unpacks it again. Setters join the
 * pieces, with a bar for numbers and bools and a newline or a chosen character for strings, and
 * return whether the text was stored. Getters split it, use the default only for a missing key,
 * and turn a malformed number or bool into 0 or False with one log line for the whole array. The
 * tests look at the raw text as well as the values read back, because a matching change to writer
 * and reader would otherwise go unnoticed.
 */
#include "ValuesFixture.h"

#include "engine/core/Log.h"
#include "shell/PrefsExtend.h"

#include <cfloat>
#include <cmath>
#include <functional>

using engine::Prefs;
using Ints = std::vector<int32_t>;
using Strings = std::vector<std::string>;

using PrefsExtendTest = FreshStore;

TEST_F(PrefsExtendTest, IntArraysAreStoredAsDecimalTextJoinedByBars) {
    EXPECT_TRUE(PrefsExtend::SetIntArray("TheRecordNumber", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|1|0|0|0");
    // Both ends of the 32-bit range; the lowest is written as a subtraction because 2147483648
    // does not fit an int.
    EXPECT_TRUE(PrefsExtend::SetIntArray("k", {-2147483647 - 1, 2147483647, -7}));
    EXPECT_EQ(Prefs::GetString("k"), "-2147483648|2147483647|-7");
    EXPECT_EQ(PrefsExtend::GetIntArray("k"), (Ints{-2147483647 - 1, 2147483647, -7}));
}

TEST_F(PrefsExtendTest, AnEmptyArrayStoresNothingAndKeepsTheOldValue) {
    PrefsExtend::SetIntArray("k", {4, 5});
    // An empty array is refused with false, so storing one cannot be used to clear a key: "4|5"
    // survives all four attempts.
    EXPECT_FALSE(PrefsExtend::SetIntArray("k", {}));
    EXPECT_FALSE(PrefsExtend::SetFloatArray("k", {}));
    EXPECT_FALSE(PrefsExtend::SetBoolArray("k", {}));
    EXPECT_FALSE(PrefsExtend::SetStringArray("k", Strings{}));
    EXPECT_EQ(Prefs::GetString("k"), "4|5");
    EXPECT_FALSE(PrefsExtend::SetIntArray("never", {}));
    EXPECT_FALSE(Prefs::HasKey("never"));
}

TEST_F(PrefsExtendTest, DefaultsApplyOnlyToAMissingKeyAndAreNotStored) {
    // The default is given as a value and a count, here ten zeros, and is returned without being
    // stored.
    EXPECT_EQ(PrefsExtend::GetIntArray("TheRecordNumber", 0, 10), Ints(10, 0));
    EXPECT_FALSE(Prefs::HasKey("TheRecordNumber"));
    EXPECT_TRUE(PrefsExtend::GetIntArray("missing").empty());

    PrefsExtend::SetIntArray("short", {1, 2, 3});
    // The count does not resize a stored array: three pieces stay three and twelve stay twelve
    // when ten are asked for.
    EXPECT_EQ(PrefsExtend::GetIntArray("short", 0, 10), (Ints{1, 2, 3}));
    PrefsExtend::SetIntArray("long", Ints(12, 9));
    EXPECT_EQ(PrefsExtend::GetIntArray("long", 0, 10), Ints(12, 9));

    EXPECT_EQ(PrefsExtend::GetFloatArray("f", 0.5f, 2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(PrefsExtend::GetBoolArray("b", true, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PrefsExtend::GetStringArray("s", "x", 2), (Strings{"x", "x"}));
    // This overload takes the separator ahead of the default value and its count.
    EXPECT_EQ(PrefsExtend::GetStringArray("s", ',', "y", 1), (Strings{"y"}));
    EXPECT_FALSE(Prefs::HasKey("f") || Prefs::HasKey("b") || Prefs::HasKey("s"));
}

TEST_F(PrefsExtendTest, FloatsUseTheShortestInvariantTextThatReadsBackExactly) {
    // The extremes are here on purpose: FLT_MAX, the smallest normal float, and 1e-45f, which
    // becomes the smallest subnormal one.
    const std::vector<float> values = {0.1f,    -2.5f,  1.0f / 3.0f, 1e20f,     FLT_MAX,
                                       FLT_MIN, 1e-45f, 0.0f,        1234567.0f};
    EXPECT_TRUE(PrefsExtend::SetFloatArray("f", values));
    EXPECT_EQ(Prefs::GetString("f"),
              "0.1|-2.5|0.33333334|1e+20|3.4028235e+38|1.1754944e-38|1e-45|0|1234567");
    // Exact equality is right, since the text has just enough digits to name one float: a third
    // needs eight, 0.33333334, while 0.1 needs one.
    EXPECT_EQ(PrefsExtend::GetFloatArray("f"), values);
}

TEST_F(PrefsExtendTest, BoolsAreWrittenTrueFalseAndReadInAnyCase) {
    EXPECT_TRUE(PrefsExtend::SetBoolArray("b", {true, false, true}));
    EXPECT_EQ(Prefs::GetString("b"), "True|False|True");
    // Written straight to the store, because the setter only produces "True" and "False".
    Prefs::SetString("b", "true|FALSE|tRuE");
    EXPECT_EQ(PrefsExtend::GetBoolArray("b"), (std::vector<bool>{true, false, true}));
}

TEST_F(PrefsExtendTest, Vector3NeedsThreeStoredValues) {
    EXPECT_TRUE(PrefsExtend::SetVector3("v", 1.5f, -2.0f, 0.25f));
    EXPECT_EQ(Prefs::GetString("v"), "1.5|-2|0.25");
    EXPECT_EQ(PrefsExtend::GetVector3("v"), engine::Vector3(1.5f, -2.0f, 0.25f));
    PrefsExtend::SetFloatArray("two", {1, 2});
    // Two stored values give the zero vector, the same as a missing key, and not a vector filled
    // in part.
    EXPECT_EQ(PrefsExtend::GetVector3("two"), engine::Vector3(0));
    EXPECT_EQ(PrefsExtend::GetVector3("missing"), engine::Vector3(0));
}

TEST_F(PrefsExtendTest, StringArraysSplitOnTheirSeparatorKeepingEmptyPieces) {
    EXPECT_TRUE(PrefsExtend::SetStringArray("names", {"小明", "", "Bob"}));
    // The empty middle name shows as two newlines in a row and comes back as a piece of its own.
    EXPECT_EQ(Prefs::GetString("names"), "小明\n\nBob");
    EXPECT_EQ(PrefsExtend::GetStringArray("names"), (Strings{"小明", "", "Bob"}));

    // A string that holds the separator itself comes back as two.
    PrefsExtend::SetStringArray("lines", {"first\nsecond", "third"});
    EXPECT_EQ(PrefsExtend::GetStringArray("lines"), (Strings{"first", "second", "third"}));

    // With a comma as separator the newline is ordinary text, so "b\nc" stays in one piece.
    EXPECT_TRUE(PrefsExtend::SetStringArray("csv", ',', {"a", "b\nc"}));
    EXPECT_EQ(Prefs::GetString("csv"), "a,b\nc");
    EXPECT_EQ(PrefsExtend::GetStringArray("csv", ','), (Strings{"a", "b\nc"}));
    EXPECT_EQ(PrefsExtend::GetStringArray("csv", ',', "z", 5), (Strings{"a", "b\nc"}));
    EXPECT_TRUE(PrefsExtend::GetStringArray("missing", ',').empty());
}

TEST_F(PrefsExtendTest, AValueTheStoreRefusesIsReportedAsFalseAndKeepsTheOldOne) {
    engine::log::Capture capture;
    // A small value goes in first, so that the refused write has something it could damage.
    PrefsExtend::SetStringArray("big", {"small"});
    const std::string mebibyte(1024 * 1024, 'x');
    // Joined, the text is 1048576 + 1 + 4 = 1048581 bytes long, which the store refuses.
    EXPECT_FALSE(PrefsExtend::SetStringArray("big", {mebibyte, "more"}));
    EXPECT_EQ(Prefs::GetString("big"), "small");
    EXPECT_TRUE(capture.Contains("array under \"big\" not stored"));
}

TEST_F(PrefsExtendTest, AMalformedPieceReadsAsZeroWithOneLineNamingTheKey) {
    struct Case {
        const char* stored;
        // The getters return different types, so each case wraps its own call and compares the
        // result as printed text.
        std::function<std::string()> read;
        const char* reads;
        const char* says;
    };
    auto text = [](const auto& values) { return testing::PrintToString(values); };
    // A number too large for 32 bits counts as malformed, just like a word. The bad pieces read as
    // 0 even when a default of 7 is passed, and a comma is not taken as a decimal point. The log
    // gives the count of bad pieces but quotes only the first.
    const std::vector<Case> cases = {
        {"1|x|3", [&] { return text(PrefsExtend::GetIntArray("k")); }, "{ 1, 0, 3 }",
         "1 of its 3 pieces are not 32-bit integers (the first: \"x\"); they read as 0"},
        {"1|99999999999|y", [&] { return text(PrefsExtend::GetIntArray("k", 7, 10)); },
         "{ 1, 0, 0 }", "2 of its 3 pieces are not 32-bit integers (the first: \"99999999999\")"},
        {"", [&] { return text(PrefsExtend::GetIntArray("k")); }, "{ 0 }", "the first: \"\""},
        {"1.5|1,5", [&] { return text(PrefsExtend::GetFloatArray("k")); }, "{ 1.5, 0 }",
         "not numbers (the first: \"1,5\")"},
        {"True|yes", [&] { return text(PrefsExtend::GetBoolArray("k")); }, "{ true, false }",
         "not True or False (the first: \"yes\"); they read as False"},
        {"1|2|x",
         [&] {
             // Three pieces are present, so the vector is not refused as a whole; only z, whose
             // piece is bad, becomes 0.
             const engine::Vector3 v = PrefsExtend::GetVector3("k");
             return text(std::vector<float>{v.x, v.y, v.z});
         },
         "{ 1, 2, 0 }", "\"x\""},
        {"1|a\nb", [&] { return text(PrefsExtend::GetIntArray("k")); }, "{ 1, 0 }",
         "(the first: \"a\\x0ab\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetString("k", c.stored);
        // A new capture for each case, opened after the write, so the count of one line below
        // covers this read alone.
        engine::log::Capture capture;
        EXPECT_EQ(c.read(), c.reads);
        // Stops here on a mismatch, because the checks below index the first line.
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("stored array \"k\": ")) << capture.lines()[0];
        EXPECT_TRUE(capture.Contains(c.says)) << capture.lines()[0];
        EXPECT_EQ(Prefs::GetString("k"), c.stored);  // a read changes nothing
    }
}

TEST_F(PrefsExtendTest, ALongMalformedPieceIsCutInTheLog) {
    Prefs::SetString("k", "1|" + std::string(5000, 'z'));
    engine::log::Capture capture;
    EXPECT_EQ(PrefsExtend::GetIntArray("k"), (Ints{1, 0}));
    ASSERT_EQ(capture.lines().size(), 1u);
    // The 5000 characters are cut down to a short start followed by dots, which keeps the whole
    // line under 300.
    EXPECT_LT(capture.lines()[0].size(), 300u);
    EXPECT_TRUE(capture.Contains(std::string(40, 'z') + "...\""));
}
