#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

TEST(AudioClip, ItsLengthFollowsFromItsSamples) {
    auto clip = AudioClip::FromSamples("beep", 8000, 2, std::vector<int16_t>(8000 * 2 / 4, 100));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->sampleCount(), 2000);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);

    auto known = AudioClip::OfLength("long", 3.5f);
    EXPECT_FLOAT_EQ(known->length(), 3.5f);
    EXPECT_TRUE(known->samples().empty());
}

TEST(AudioClip, BadShapesAreLoggedAndRepairedOrRefused) {
    log::Capture capture;
    EXPECT_FALSE(AudioClip::FromSamples("a", 0, 1, {1, 2}));
    EXPECT_FALSE(AudioClip::OfLength("b", 1, 44100, 0));
    auto odd = AudioClip::FromSamples("c", 10, 2, {1, 2, 3});
    EXPECT_EQ(odd->samples().size(), 2u);
    EXPECT_FLOAT_EQ(odd->length(), 0.1f);
    EXPECT_FLOAT_EQ(AudioClip::OfLength("d", -1)->length(), 0);
    EXPECT_EQ(capture.lines().size(), 4u);
}

TEST(AudioClips, LooksUpByNameAndWarnsOncePerMissingName) {
    AudioClips::Clear();
    auto hit = AudioClip::OfLength("knifeHit", 0.2f);
    AudioClips::Register(hit);
    EXPECT_EQ(AudioClips::Get("knifeHit"), hit);
    auto louder = AudioClip::OfLength("knifeHit", 0.3f);
    AudioClips::Register(louder);
    EXPECT_EQ(AudioClips::Get("knifeHit"), louder);

    log::Capture capture;
    EXPECT_EQ(AudioClips::Get("apple"), nullptr);
    EXPECT_EQ(AudioClips::Get("apple"), nullptr);
    EXPECT_EQ(AudioClips::Get("pear"), nullptr);
    auto warnings = [&](const char* name) {
        return std::count_if(capture.lines().begin(), capture.lines().end(),
                             [&](const std::string& l) { return l.find(name) != l.npos; });
    };
    EXPECT_EQ(warnings("'apple'"), 1);
    EXPECT_EQ(warnings("'pear'"), 1);

    AudioClips::Clear();
    EXPECT_FALSE(AudioClips::Has("knifeHit"));
    EXPECT_EQ(AudioClips::Get("apple"), nullptr);
    EXPECT_EQ(warnings("'apple'"), 2);  // Clear forgets what was said too
}
