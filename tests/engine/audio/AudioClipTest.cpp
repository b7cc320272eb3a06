/*
 * Checks how a clip's length follows from its samples, which malformed clips are repaired or
 * refused, and how the table of clips by name serves ready clips and ones made by recipes on
 * another thread. The table is static and outlives a test, so each test that uses it starts with
 * Clear, and those with recipes also end with it.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

TEST(AudioClip, ItsLengthFollowsFromItsSamples) {
    // 8000 * 2 / 4 is 4000 values; over two channels that is 2000 samples each, and 2000 / 8000 Hz
    // gives 0.25 s.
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
    // A zero frequency or channel count gives a null clip; the two cases after these are repaired
    // instead.
    EXPECT_FALSE(AudioClip::FromSamples("a", 0, 1, {1, 2}));
    EXPECT_FALSE(AudioClip::OfLength("b", 1, 44100, 0));
    // Three values over two channels leave one without its pair: it is dropped, and the one whole
    // pair at 10 Hz lasts 0.1 s.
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
    // Counts from the start of the capture each time it is called, so the check after Clear
    // expects 2: the earlier warning and the new one.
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

TEST(AudioClips, RecipesArePendingAtOnceAndMadeInOrderOnAnotherThread) {
    AudioClips::Clear();
    // Holds the first recipe back until set_value, so the Pending checks cannot race with a fast
    // worker.
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    // Needs no lock: the recipes run one after the other, and the test reads it only once "second"
    // is made.
    std::vector<std::thread::id> makers;
    AudioClips::RegisterInBackground({{"first",
                                       [&] {
                                           released.wait();
                                           makers.push_back(std::this_thread::get_id());
                                           return AudioClip::OfLength("first", 0.1f);
                                       }},
                                      {"second", [&] {
                                           makers.push_back(std::this_thread::get_id());
                                           return AudioClip::OfLength("second", 0.2f);
                                       }}});
    EXPECT_TRUE(AudioClips::Has("first"));
    EXPECT_TRUE(AudioClips::Pending("first"));
    EXPECT_TRUE(AudioClips::Pending("second"));  // waits behind the first
    // Has to come before the Get: "second" waits behind "first", which waits for this, so the Get
    // would never return.
    go.set_value();
    ASSERT_TRUE(AudioClips::Get("second"));  // waits for it
    EXPECT_FLOAT_EQ(AudioClips::Get("second")->length(), 0.2f);
    EXPECT_FALSE(AudioClips::Pending("first"));
    ASSERT_EQ(makers.size(), 2u);
    EXPECT_EQ(makers[0], makers[1]);
    EXPECT_NE(makers[0], std::this_thread::get_id());
    AudioClips::Clear();
}

TEST(AudioClips, ARecipeThatFailsOrMisnamesItsClipIsLogged) {
    AudioClips::Clear();
    log::Capture capture;
    // A null recipe is turned down on registering; the others fail only when run, and Get then
    // gives null rather than passing the exception on.
    AudioClips::RegisterInBackground(
        {{"none", nullptr},
         {"throws", []() -> AudioClipRef { throw std::runtime_error("out of notes"); }},
         {"empty", [] { return AudioClipRef(); }},
         {"asked", [] { return AudioClip::OfLength("given", 0.1f); }}});
    EXPECT_FALSE(AudioClips::Has("none"));
    EXPECT_EQ(AudioClips::Get("throws"), nullptr);
    EXPECT_EQ(AudioClips::Get("empty"), nullptr);
    ASSERT_TRUE(AudioClips::Get("asked"));  // kept under the name it was registered by
    EXPECT_TRUE(capture.Contains("'none' has nothing to make it"));
    EXPECT_TRUE(capture.Contains("out of notes"));
    EXPECT_TRUE(capture.Contains("'empty' could not be made"));
    EXPECT_TRUE(capture.Contains("is named 'given'"));
    AudioClips::Clear();
}
