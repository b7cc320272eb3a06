/*
 * Checks pitch resampling from the bare sample arithmetic up to the call that reaches a sound
 * backend. Synthetic input with known answers goes through ResampleForPitch: a sine whose length
 * and frequency are measured again, ramps and extremes whose samples can be worked out by hand.
 * PitchStep is checked for its rounding and its warning, and a recording backend shows which pitch
 * an AudioSource passes on.
 */
#include "Tone.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PitchResample.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

TEST(PitchResample, LengthScalesByOneOverPitchAndToneByPitch) {
    const std::vector<int16_t> tone = Tone(440, 0.5);
    const size_t frames = tone.size();
    for (float pitch : {0.25f, 0.5f, 0.8f, 1.0f, 1.37f, 2.0f, 3.0f, -1.0f, -2.0f}) {
        const std::vector<int16_t> out = ResampleForPitch(tone, 1, pitch);
        const float speed = std::abs(pitch);
        // A part frame at the end still counts: 22050 frames at pitch 1.37 make 16094.9, so 16095
        // come out. The sign affects only direction, hence the absolute value.
        EXPECT_EQ(out.size(), static_cast<size_t>(std::ceil(frames / speed))) << pitch;
        EXPECT_NEAR(MeasuredHz(out, 1, 0), 440 * speed, 440 * speed * 0.002) << pitch;
    }
}

TEST(PitchResample, PitchOneKeepsTheSamplesAndMinusOneReversesThemChannelByChannel) {
    // Left a ramp, right its negative: a channel mixed into the other would show at once.
    std::vector<int16_t> stereo;
    for (int16_t i = 0; i < 100; ++i) {
        stereo.push_back(static_cast<int16_t>(i * 100));
        stereo.push_back(static_cast<int16_t>(-i * 100));
    }
    EXPECT_EQ(ResampleForPitch(stereo, 2, 1), stereo);

    std::vector<int16_t> reversed;
    for (int16_t i = 99; i >= 0; --i) {
        reversed.push_back(static_cast<int16_t>(i * 100));
        reversed.push_back(static_cast<int16_t>(-i * 100));
    }
    EXPECT_EQ(ResampleForPitch(stereo, 2, -1), reversed);

    // Half speed puts the straight-line midpoint between every two frames, in each channel.
    const std::vector<int16_t> slow = ResampleForPitch(stereo, 2, 0.5f);
    // The size counts samples, not frames: 100 stereo frames become 200. Index 2 is the left side
    // of output frame 1, read at source position 0.5, between 0 and 100.
    ASSERT_EQ(slow.size(), 2u * 200);
    EXPECT_EQ(slow[2], 50);
    EXPECT_EQ(slow[3], -50);
    EXPECT_EQ(slow[slow.size() - 2], 9900);  // the last frame held
}

TEST(PitchResample, FullScaleSamplesStayInRange) {
    // Neighbours here differ by 65535, more than int16_t holds, so the interpolation needs wider
    // arithmetic.
    const std::vector<int16_t> edges{INT16_MIN, INT16_MAX, INT16_MIN};
    const std::vector<int16_t> out = ResampleForPitch(edges, 1, 0.5f);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], INT16_MIN);
    EXPECT_LE(std::abs(out[1]), 1);  // halfway between the extremes
    EXPECT_EQ(out[2], INT16_MAX);
    EXPECT_EQ(out[5], INT16_MIN);  // the last frame held
}

TEST(PitchResample, APitchNearZeroPlaysSlowlyWithALogLine) {
    struct Case {
        float pitch;
        int step;
    };
    // Steps are hundredths of the pitch, so -1.234 gives -123. Smaller pitches are raised to 5
    // with their sign kept, and zero or NaN becomes +5.
    for (const Case& c : {Case{0, 5}, Case{0.01f, 5}, Case{-0.02f, -5}, Case{NAN, 5},
                          Case{0.05f, 5}, Case{-1.234f, -123}, Case{2, 200}}) {
        log::Capture capture;
        EXPECT_EQ(PitchStep(c.pitch), c.step) << c.pitch;
        // NaN fails every comparison, so it needs its own test beside the threshold.
        EXPECT_EQ(capture.Contains("would barely move"),
                  std::abs(c.pitch) < 0.045f || std::isnan(c.pitch))
            << c.pitch;
    }
}

TEST(PitchResample, NothingToResampleGivesNothing) {
    EXPECT_TRUE(ResampleForPitch({}, 1, 2).empty());
    log::Capture capture;
    const std::vector<int16_t> one{5};
    EXPECT_TRUE(ResampleForPitch(one, 0, 2).empty());
    EXPECT_TRUE(capture.Contains("channels"));
    // The second output frame lies at position 0.5, past the only input frame, which is held.
    EXPECT_EQ(ResampleForPitch(one, 1, 0.5f), (std::vector<int16_t>{5, 5}));
}

namespace {

// Remembers the pitch each play was asked at.
class PitchBackend : public SilentBackend {
public:
    std::vector<float> pitches;
    int PlayAtPitch(const AudioClip& clip, float volume, bool loop, float pitch) override {
        pitches.push_back(pitch);
        return Play(clip, volume, loop);
    }
};

}  // namespace

TEST(PitchResample, ASourceHandsItsPitchToTheBackendForTheClipAndOneShots) {
    Engine engine;
    Audio audio;
    auto owned = std::make_unique<PitchBackend>();
    // Taken before the move, which leaves owned null.
    PitchBackend& backend = *owned;
    audio.SetBackend(std::move(owned));
    audio.Attach(engine);
    auto& source = engine.CreateObject("speaker").AddComponent<AudioSource>();
    source.setClip(AudioClip::OfLength("hit", 0.5f));
    source.setPitch(1.5f);
    source.Play();
    source.setPitch(-0.5f);
    source.PlayOneShot(AudioClip::OfLength("swish", 0.2f));
    // Two entries for two plays: changing the pitch after Play asks for no new play.
    EXPECT_EQ(backend.pitches, (std::vector<float>{1.5f, -0.5f}));
}
