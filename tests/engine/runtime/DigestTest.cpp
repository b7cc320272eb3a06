// The digest: FNV-1a as published, and a state hash that sees every bit it is meant to see and
// nothing else.
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Digest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Fnv1a64, GivesThePublishedValues) {
    struct Case {
        std::string_view bytes;
        uint64_t hash;
    } cases[] = {{"", 0xcbf29ce484222325ull},
                 {"a", 0xaf63dc4c8601ec8cull},
                 {"foobar", 0x85944171f73967e8ull}};
    for (const Case& c : cases) {
        Fnv1a64 h;
        for (char b : c.bytes) h.Byte(static_cast<uint8_t>(b));
        EXPECT_EQ(h.value(), c.hash) << c.bytes;
    }
}

TEST(StateDigest, SeesTransformBitsActiveObjectsTheSceneAndEverySetting) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) { s.Create("root").CreateChild("child"); });
    engine.RegisterScene("B", [](Scene& s) { s.Create("root").CreateChild("child"); });
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    PrefsStore prefs;
    GameObject& child = *engine.Find("root/child");
    const uint64_t start = StateDigest(engine, prefs);
    EXPECT_EQ(StateDigest(engine, prefs), start);

    child.transform().setLocalPosition({-0.0f, 0, 0});  // the same number, another bit
    const uint64_t negativeZero = StateDigest(engine, prefs);
    EXPECT_NE(negativeZero, start);
    child.transform().setLocalPosition({0, 0, 0});
    EXPECT_EQ(StateDigest(engine, prefs), start);

    child.SetActive(false);
    const uint64_t hidden = StateDigest(engine, prefs);
    EXPECT_NE(hidden, start);
    child.transform().setLocalScale({2, 2, 2});  // inactive objects are not counted
    EXPECT_EQ(StateDigest(engine, prefs), hidden);
    child.SetActive(true);
    child.transform().setLocalScale({1, 1, 1});

    prefs.SetInt("Coin", 1);
    const uint64_t coin = StateDigest(engine, prefs);
    EXPECT_NE(coin, start);
    prefs.SetFloat("Coin", 1);  // the same number as another type
    EXPECT_NE(StateDigest(engine, prefs), coin);
    prefs.DeleteKey("Coin");
    EXPECT_EQ(StateDigest(engine, prefs), start);

    ASSERT_TRUE(engine.LoadSceneNow("B"));  // the same objects in a scene of another name
    EXPECT_NE(StateDigest(engine, prefs), start);
}

TEST(DigestLine, IsTheFrameAndSixteenHexDigits) {
    EXPECT_EQ(DigestLine(600, 0xabcull), "digest 600 0000000000000abc");
}

}  // namespace
