#include "Tone.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlAudioChunks.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kStereoFrame = 4;  // bytes of one 16-bit stereo frame on the device

class SdlPitchTest : public ::testing::Test {
protected:
    // The dummy driver plays nothing but keeps time like a sound card.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        ASSERT_TRUE(device) << "the dummy sound device did not open";
        ASSERT_EQ(QueryDeviceFormat().channels, 2);
        ASSERT_EQ(QueryDeviceFormat().frequency, tone->frequency());
    }
    static SdlAudioChunks Chunks(size_t budget = SdlAudioChunks::kPitchedBudget) {
        return SdlAudioChunks(QueryDeviceFormat(), budget);
    }

    std::unique_ptr<SdlAudioBackend> device = OpenSdlAudio();
    AudioClipRef tone = AudioClip::FromSamples("tone", 44100, 1, Tone(440, 0.25));
};

}  // namespace

TEST_F(SdlPitchTest, AChunkAtAPitchIsMadeOnceAndSoundsFasterAndHigher) {
    SdlAudioChunks chunks = Chunks();
    Mix_Chunk* own = chunks.Get(*tone);
    Mix_Chunk* octaveUp = chunks.Get(*tone, 200);
    ASSERT_TRUE(own && octaveUp);
    EXPECT_EQ(chunks.Get(*tone, 200), octaveUp);
    EXPECT_EQ(chunks.Get(*tone), own);
    EXPECT_EQ(chunks.conversions(), 2u);

    EXPECT_NEAR(octaveUp->alen, own->alen / 2.0, kStereoFrame);
    const std::span<const int16_t> pcm(reinterpret_cast<const int16_t*>(octaveUp->abuf),
                                       octaveUp->alen / sizeof(int16_t));
    EXPECT_NEAR(MeasuredHz(pcm, 2, 0), 880, 2);
    EXPECT_NEAR(MeasuredHz(pcm, 2, 1), 880, 2);  // mono reaches both sides
}

TEST_F(SdlPitchTest, PitchesOverTheBudgetGoLeastRecentlyUsedFirstButNotWhileSounding) {
    // 0.25 s at pitch 1.5 is about 29 KB on the device: two such fit in 70 KB, three do not.
    SdlAudioChunks chunks = Chunks(70'000);
    Mix_Chunk* sounding = chunks.Get(*tone, 150);
    ASSERT_GE(Mix_PlayChannel(0, sounding, -1), 0);
    chunks.Get(*tone, 160);
    chunks.Get(*tone, 170);  // over: 160 goes, since 150 sounds
    EXPECT_LE(chunks.pitchedBytes(), 70'000u);
    const uint64_t made = chunks.conversions();
    EXPECT_EQ(chunks.Get(*tone, 150), sounding);
    EXPECT_NE(chunks.Get(*tone, 170), nullptr);
    EXPECT_EQ(chunks.conversions(), made);
    chunks.Get(*tone, 160);
    EXPECT_EQ(chunks.conversions(), made + 1);
    Mix_HaltChannel(0);

    // The clip's own pitch is never counted nor dropped.
    chunks.Get(*tone);
    for (int step = 110; step < 140; step += 5) chunks.Get(*tone, step);
    const uint64_t afterPitches = chunks.conversions();
    chunks.Get(*tone);
    EXPECT_EQ(chunks.conversions(), afterPitches);
}

TEST_F(SdlPitchTest, AVoiceReportsItsPlaceInTheClipAtItsOwnSpeed) {
    // Backwards, a voice starts at the clip's end and counts down twice as fast at pitch -2.
    const Uint64 before = SDL_GetPerformanceCounter();
    const int voice = device->PlayAtPitch(*tone, 0, false, -2);
    ASSERT_GE(voice, 0);
    SDL_Delay(20);
    const float position = device->Position(voice);
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - before) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    EXPECT_LE(position, tone->length() - 2 * 0.02f + 1e-3f);
    EXPECT_GE(position, tone->length() - 2 * elapsed - 1e-3);
    device->Stop(voice);
}
