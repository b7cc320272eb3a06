#include "engine/audio/AudioClips.h"
#include "engine/audio/SynthClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

using namespace engine;

namespace {

constexpr int kFull = 32767;

// Rendering takes a moment: once for every test here.
class SynthClipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AudioClips::Clear();
        RegisterSynthClips();
        // The tune is made on a thread of its own; the effects are there at once.
        tuneWasPending = AudioClips::Pending("tune_hub");
        effectsAtOnce = AudioClips::Has("click") && AudioClips::Get("click") != nullptr;
        while (AudioClips::Pending("tune_hub"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    static inline bool tuneWasPending = false;
    static inline bool effectsAtOnce = false;
    static std::vector<int> Samples(const char* name) {
        AudioClipRef clip = AudioClips::Get(name);
        if (!clip) return {};
        return {clip->samples().begin(), clip->samples().end()};
    }
};

int Peak(const std::vector<int>& s) {
    int p = 0;
    for (int x : s) p = std::max(p, std::abs(x));
    return p;
}

}  // namespace

TEST_F(SynthClipsTest, EveryEffectIsAudibleBelowFullScaleAndStartsAndEndsInSilence) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    } cases[] = {
        {"click", 0.02f, 0.1f}, {"coin", 0.2f, 0.8f}, {"hit", 0.1f, 0.5f},    {"whoosh", 0.25f, 1},
        {"win", 0.5f, 2},       {"lose", 0.6f, 2.5f}, {"tick", 0.01f, 0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipRef clip = AudioClips::Get(c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        const std::vector<int> s = Samples(c.name);
        EXPECT_LT(Peak(s), kFull * 95 / 100);
        EXPECT_GT(Peak(s), kFull / 5);
        // A pop is a sudden step from or to silence: the first and last milliseconds ramp.
        const size_t ms = 44;
        EXPECT_LE(std::abs(s.front()), kFull / 200);
        EXPECT_LE(std::abs(s.back()), kFull / 200);
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_LT(std::abs(s[i]), Peak(s) / 4) << "sample " << i;
            EXPECT_LT(std::abs(s[s.size() - 1 - i]), Peak(s) / 4) << "sample -" << i;
        }
        EXPECT_LT(Peak({s.end() - ms / 4, s.end()}), Peak(s) / 10);
    }
}

TEST_F(SynthClipsTest, TheEffectsAreReadyAtOnceAndTheTuneIsMadeMeanwhile) {
    EXPECT_TRUE(effectsAtOnce);
    EXPECT_TRUE(tuneWasPending);  // registering did not wait for it
    EXPECT_FALSE(AudioClips::Pending("tune_hub"));
    EXPECT_TRUE(AudioClips::Get("tune_hub"));
}

TEST_F(SynthClipsTest, TheHubTuneLoopsWithoutASeam) {
    AudioClipRef tune = AudioClips::Get("tune_hub");
    ASSERT_TRUE(tune);
    EXPECT_GE(tune->length(), 8);
    EXPECT_LE(tune->length(), 16);
    const std::vector<int> s = Samples("tune_hub");
    EXPECT_LT(Peak(s), kFull * 95 / 100);
    // Played twice in a row, the wave bends no more sharply across the seam than it does in
    // the 50 ms around it. A cut (notes stopped at the end instead of ringing on into the start)
    // shows as a kink several times sharper than any the music makes.
    std::vector<int> twice = s;
    twice.insert(twice.end(), s.begin(), s.end());
    const auto bend = [&](size_t i) {
        return std::abs(twice[i + 1] - 2 * twice[i] + twice[i - 1]);
    };
    const size_t seam = s.size(), around = 2205;
    int atSeam = 0, nearby = 0;
    for (size_t i = seam - 3; i <= seam + 3; ++i) atSeam = std::max(atSeam, bend(i));
    for (size_t i = seam - around; i < seam - 10; ++i) nearby = std::max(nearby, bend(i));
    for (size_t i = seam + 10; i < seam + around; ++i) nearby = std::max(nearby, bend(i));
    EXPECT_LE(atSeam, nearby);
    // It plays through the seam rather than fading to silence there.
    EXPECT_GT(Peak({s.begin(), s.begin() + 2205}), kFull / 20);
    EXPECT_GT(Peak({s.end() - 2205, s.end()}), kFull / 20);
}
