// Recordings as JSON lines: everything a frame can bring reads back bit for bit, and a bad file
// is refused with the line and the reason, never a crash.
#include "engine/runtime/RecordingFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>

using namespace engine;

namespace {

// Comparing the bits rather than the floats matters twice: NaN is unequal to itself under ==, so a
// correct read would fail, and 0.0 equals -0.0, so a lost sign would pass.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

// Built from constants alone, so two calls give equal recordings: the round trip writes one and
// compares what it reads with another.
Recording Everything() {
    Recording r;
    // This is 2^64 - 59. A number read by way of double would round up to 2^64, which no longer
    // fits in 64 bits.
    r.seed = 18'446'744'073'709'551'557ull;  // above int64's range
    r.flags = {{"scene", "1.Game"}, {"host", "desktop"}};
    // In key order, as the store gives them.
    r.prefs = {{"Coin", int32_t{-7}},
               {"inf", -std::numeric_limits<float>::infinity()},
               {"nan", std::numeric_limits<float>::quiet_NaN()},
               {"tiny", std::nextafter(0.0f, 1.0f)},
               {"帅帅的我", std::string("小明\n\"quoted\"")}};
    // Both parts are negative: five nanoseconds before the epoch, in a zone one hour behind UTC.
    r.clock = ClockReading{-5, -3600};
    // Frame times that print badly in decimal, and one repeated (left off its line).
    r.dts = {0.0173f, 0.0173f, 1.0f / 3, 3.4595101f, 1.0f / 60};
    // Events are sparse. The five frame times make frames 0 to 4, and only frames 1 and 4 carry
    // events, so the frame numbers have to be read back and not counted from the entries.
    FrameEvents f1;
    f1.frame = 1;
    // ExpectSame compares finger, key, position and text whatever the kind, so a field that an
    // event does not use has to come back as its default. Positions off the screen, such as -3.5,
    // must come back unclamped.
    f1.input = {{InputEvent::Kind::PointerDown, 0, KeyCode::None, {100.1f, 1919.99f}, {}},
                {InputEvent::Kind::PointerMove, 2, KeyCode::None, {-3.5f, 1e-20f}, {}},
                {InputEvent::Kind::PointerUp, 0, KeyCode::None, {0.1f, 0.2f}, {}},
                {InputEvent::Kind::PointerCancel, 1, KeyCode::None, {0, 0}, {}},
                {InputEvent::Kind::KeyDown, 0, KeyCode::Escape, {0, 0}, {}},
                {InputEvent::Kind::KeyUp, 0, KeyCode::F12, {0, 0}, {}},
                {InputEvent::Kind::Text, 0, KeyCode::None, {0, 0}, "小明"},
                {InputEvent::Kind::Scroll, 0, KeyCode::None, {0, -1.25f}, {}}};
    // An empty argument is still an argument: the second message must come back with its name and
    // an empty string.
    f1.messages = {{"GetPayCallback", "True"}, {"GetEx_ID", ""}};
    // The entry holding std::nullopt must survive as an entry without a value, distinct from no
    // entry at all.
    f1.prefs = {{"Coin", int32_t{200}}, {"gone", std::nullopt}, {"f", 0.1f}};
    // Covers integer arguments, a string argument and an empty argument list, which must not drop
    // the call itself.
    f1.calls = {{"SDKPay", {3, 3}}, {"showToast", {std::string("金币不足")}}, {"gameExit", {}}};
    f1.hostKeys = {"f1"};
    FrameEvents f4;
    f4.frame = 4;
    // Far beyond 2^53: doubles of this size lie 256 apart, so the final digits survive only if the
    // number is read as an integer.
    f4.clock = ClockReading{1'766'400'000'123'456'789, 28800};
    r.events = {f1, f4};
    return r;
}

// An ASSERT in here leaves only this function, and the calling test runs on. Each size is asserted
// before its loop, so indexing the second recording stays within its bounds.
void ExpectSame(const Recording& a, const Recording& b) {
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.flags, b.flags);
    ASSERT_EQ(a.prefs.size(), b.prefs.size());
    for (size_t i = 0; i < a.prefs.size(); ++i) {
        EXPECT_EQ(a.prefs[i].first, b.prefs[i].first);
        // The held type is checked before the value: std::get<float> below would throw on another
        // type, and an integer 1 must not pass for a float 1.
        ASSERT_EQ(a.prefs[i].second.index(), b.prefs[i].second.index()) << a.prefs[i].first;
        if (const auto* f = std::get_if<float>(&a.prefs[i].second))
            EXPECT_EQ(Bits(*f), Bits(std::get<float>(b.prefs[i].second))) << a.prefs[i].first;
        else
            EXPECT_EQ(a.prefs[i].second, b.prefs[i].second);
    }
    EXPECT_EQ(a.clock, b.clock);
    ASSERT_EQ(a.dts.size(), b.dts.size());
    for (size_t i = 0; i < a.dts.size(); ++i) EXPECT_EQ(Bits(a.dts[i]), Bits(b.dts[i])) << i;
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        const FrameEvents &x = a.events[i], &y = b.events[i];
        EXPECT_EQ(x.frame, y.frame);
        ASSERT_EQ(x.input.size(), y.input.size());
        for (size_t j = 0; j < x.input.size(); ++j) {
            EXPECT_EQ(x.input[j].kind, y.input[j].kind) << j;
            EXPECT_EQ(x.input[j].finger, y.input[j].finger) << j;
            EXPECT_EQ(x.input[j].key, y.input[j].key) << j;
            EXPECT_EQ(Bits(x.input[j].position.x), Bits(y.input[j].position.x)) << j;
            EXPECT_EQ(Bits(x.input[j].position.y), Bits(y.input[j].position.y)) << j;
            EXPECT_EQ(x.input[j].text, y.input[j].text) << j;
        }
        EXPECT_EQ(x.messages, y.messages);
        // Compared with plain ==, unlike the starting prefs, so a NaN among a frame's prefs would
        // fail even when read back correctly. Everything keeps its NaN in the starting prefs for
        // that reason.
        EXPECT_EQ(x.prefs, y.prefs);
        EXPECT_EQ(x.calls, y.calls);
        EXPECT_EQ(x.hostKeys, y.hostKeys);
        EXPECT_EQ(x.clock, y.clock);
    }
}

TEST(RecordingFile, EverythingAFrameBringsReadsBackBitForBit) {
    const auto file = std::filesystem::path(ARCADE_TEST_TMP) / "everything.jsonl";
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    ASSERT_TRUE(WriteRecording(Everything(), file, error)) << error;
    RecordingRead read = ReadRecording(file);
    // Must be an ASSERT: the recording is dereferenced below, and without one there is only the
    // error to show.
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_TRUE(read.ended);
    ExpectSame(*read.recording, Everything());
}

// The text stops with no "end" line, so ended is false, yet the frames count. The last line is for
// frame 7, which makes 8 frames, 0 to 7. Only frame 0 states a time, and the frames after it carry
// it on, so dts[7] is 0.5 too.
TEST(RecordingFile, ARecordingWithoutItsEndPlaysToItsLastFrame) {
    std::istringstream in(R"({"recording":"pocket-arcade","version":1,"seed":3}
{"f":0,"dt":0.5}
{"f":7,"input":[{"down":[1,2]}]}
)");
    RecordingRead read = ParseRecording(in, "crashed.jsonl");
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_FALSE(read.ended);
    EXPECT_EQ(read.recording->frameCount(), 8u);
    EXPECT_EQ(read.recording->dts[7], 0.5f);
}

TEST(RecordingFile, ABadFileIsRefusedWithItsLineAndWhy) {
    const std::string head = R"({"recording":"pocket-arcade","version":1,"seed":3})"
                             "\n";
    struct Case {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "empty"},
        {"\x89PNG\r\n\x1a\n\x01\x02", "line 1: this is not a recording"},
        {R"({"recording":"other","version":1,"seed":3})", "line 1: this is not a recording"},
        {R"({"recording":"pocket-arcade","version":2,"seed":3})", "version 2"},
        {R"({"recording":"pocket-arcade","version":1,"seed":-3})", "\"seed\""},
        {head + R"({"f":0,"dt":0.5,"input":[{"down":[1,2]})", "line 2: not a JSON object"},
        {head + R"({"f":0})", "line 2: frame 0 has no frame time"},
        {head + R"({"f":3,"dt":0.5})", "frame 0 has no frame time"},
        {head + R"({"f":0,"dt":0})", "\"dt\" must be above 0"},
        {head + R"({"f":0,"dt":1e300})", "float's range"},
        {head + "{\"f\":0,\"dt\":0.5}\n{\"f\":2}\n{\"f\":1}", "line 4: frames are out of order"},
        {head + R"({"f":0,"dt":0.5,"input":[{"key_down":"hyper"}]})", "no key is named"},
        {head + R"({"f":0,"dt":0.5,"input":[{"down":[1,2],"up":[1,2]}]})", "one of down"},
        {head + R"({"f":0,"dt":0.5,"input":[{"down":[1]}]})", "[x, y]"},
        {head + R"({"f":0,"dt":0.5,"host":[{"arg":"True"}]})", "\"message\" is missing"},
        {head + R"({"f":0,"dt":0.5,"calls":[{"method":"SDKPay","args":[1.5]}]})",
         "a host argument"},
        {head + R"({"f":0,"dt":0.5,"prefs":[{"key":"Coin","int":4294967296}]})", "out of range"},
        {head + "{\"f\":0,\"dt\":0.5}\n{\"f\":5}\n{\"end\":3}", "the end is before"},
        {head + "{\"f\":0,\"dt\":0.5}\n{\"end\":99999999999}", "longer than"},
        {head + "{\"f\":0,\"dt\":0.5}\n{\"end\":1}\n{\"f\":1}", "a line follows the end"},
        {head + "[1,2]", "line 2: not a JSON object"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        RecordingRead read = ParseRecording(in, "bad.jsonl");
        EXPECT_FALSE(read.recording) << c.text;
        // The name handed to ParseRecording serves the message: the text comes from a string
        // stream, so the parser has no path of its own to report.
        EXPECT_NE(read.error.find("bad.jsonl"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.text << "\n" << read.error;
    }
}

// A file that cannot be opened is reported in the same way as a bad one, through an empty
// recording and an error, so callers have one check to make.
TEST(RecordingFile, AMissingFileSaysWhichOne) {
    RecordingRead read = ReadRecording("/nonexistent/run.jsonl");
    EXPECT_FALSE(read.recording);
    EXPECT_NE(read.error.find("/nonexistent/run.jsonl"), std::string::npos);
}

}  // namespace
