/*
 * Queues key, pointer, text and scroll events on the fixture's input object, runs Frame(), and
 * checks what the static Input getters then report. Running Frame() again with nothing new queued
 * shows which results last a single frame. The last test needs no fixture and checks the mapping
 * between key names and key codes.
 */
#include "InputFixture.h"

#include "engine/core/Log.h"

using namespace engine;

TEST_F(InputTest, AKeyPressQueuedInOneFrameIsSplitAndRepeatsAreIgnored) {
    input.QueueKeyDown(KeyCode::Escape);
    input.QueueKeyDown(KeyCode::Escape);  // auto-repeat
    // Down and up are queued before the same Frame(), so the up is held back one frame; applied
    // together, a quick tap would never read as held.
    input.QueueKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, APointerPressCountsAsAnyKeyDown) {
    input.QueuePointerDown({1, 1});
    Frame();
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, TypedTextAndScrollAreTheFramesOnly) {
    input.QueueText("小");
    input.QueueText("明a");
    // Scroll deltas within a frame add up, 1 + 2 = 3, while text pieces join in queue order.
    input.QueueScroll({0, 1});
    input.QueueScroll({0, 2});
    Frame();
    EXPECT_EQ(Input::inputString(), "小明a");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, MalformedTextAndKeysAreLogged) {
    log::Capture capture;
    // The byte FF cannot occur in UTF-8, so it becomes U+FFFD, the bytes EF BF BD, and the valid
    // "a" before it is kept.
    input.QueueText("a\xFF");
    input.QueueKeyDown(KeyCode::None);
    input.QueueKeyUp(KeyCode::Q);
    Frame();
    EXPECT_EQ(Input::inputString(), "a\xEF\xBF\xBD");
    EXPECT_TRUE(capture.Contains("not valid UTF-8"));
    EXPECT_TRUE(capture.Contains("is not a key"));
    EXPECT_TRUE(capture.Contains("'q' went up without being down"));
}

TEST(KeyNames, NamesRoundTripAndAliasesResolve) {
    for (size_t i = 1; i < kKeyCodeCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    const std::vector<std::pair<std::string_view, KeyCode>> aliases = {
        {"Escape", KeyCode::Escape}, {"enter", KeyCode::Return}, {"back", KeyCode::Escape},
        {"Q", KeyCode::Q},           {"7", KeyCode::Alpha7},     {"F12", KeyCode::F12}};
    for (auto [name, key] : aliases) EXPECT_EQ(KeyFromName(name), key) << name;
    EXPECT_EQ(KeyFromName("hyper"), std::nullopt);
}
