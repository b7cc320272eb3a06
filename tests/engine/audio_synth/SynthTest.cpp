/*
 * Checks the synthesiser by rendering short notes into buffers and measuring the samples. Pitch is
 * read by counting rising zero crossings and loudness by the highest absolute sample, mostly on
 * notes with a flat envelope so that nothing else shapes the wave. The envelope is also tested
 * alone, as a function of time. The remaining tests cover what happens at the buffer's ends, the
 * finishing steps up to the 16-bit clip, and the repeatability of noise.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine::synth;

namespace {

// Sign changes from negative to positive: one per period of a clean tone.
int RisingCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

// With no attack, decay or release and a sustain of 1, the level stays at 1 while the note is
// held, so counts and peaks depend on the oscillator alone.
Note Steady(Wave wave, float hz, float seconds) {
    Note n;
    n.wave = wave;
    n.hz = hz;
    n.held = seconds;
    n.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    return n;
}

}  // namespace

TEST(Synth, OscillatorsPlayTheirPitch) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle}) {
        Buffer b(1);
        b.Add(Steady(wave, 440, 1), 0);
        // A crossing right at either end of the buffer has no pair of samples to show it, so the
        // count may be off by one.
        EXPECT_NEAR(RisingCrossings(b.samples(), 0, b.samples().size()), 440, 1)
            << static_cast<int>(wave);
        EXPECT_NEAR(Peak(b.samples()), 0.5f, 0.06f) << static_cast<int>(wave);
    }
}

TEST(Synth, ASweepGlidesToItsEndPitchAndStaysThere) {
    Note n = Steady(Wave::Sine, 200, 1);
    n.endHz = 800;
    n.sweepSeconds = 0.5f;
    Buffer b(1);
    b.Add(n, 0);
    // The middle of the one-second buffer is where the sweep ends; the half second after it at 800
    // Hz holds 400 cycles.
    const size_t half = b.samples().size() / 2;
    EXPECT_NEAR(RisingCrossings(b.samples(), half, b.samples().size()), 400, 2);
    // The glide is exponential: its first quarter second holds 200 / (2 ln 4) ≈ 72 cycles, where
    // a straight line from 200 to 800 Hz would hold 87.5.
    EXPECT_NEAR(RisingCrossings(b.samples(), 0, half / 2), 200 / (2 * std::log(4.0)), 2);
}

TEST(Synth, EnvelopeIsContinuousAndEndsSilent) {
    const Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f};
    // The release falls as a square: 0.15 s into a 0.3 s release from 0.5, the level is 0.5 * 0.5
    // * 0.5 = 0.125.
    struct Case {
        float t, held, level;
    } cases[] = {
        {-0.1f, 1, 0},
        {0, 1, 0},
        {0.05f, 1, 0.5f},
        {0.1f, 1, 1},
        {0.3f, 1, 0.5f},
        {0.9f, 1, 0.5f},
        {1.0f, 1, 0.5f},
        {1.3f, 1, 0},
        {2, 1, 0},
        {0.05f, 0.05f, 0.5f},  // released during the attack: the release starts from there
        {0.2f, 0.05f, 0.5f * (1 - 0.15f / 0.3f) * (1 - 0.15f / 0.3f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(e.Level(c.t, c.held), c.level, 1e-4) << "t " << c.t << " held " << c.held;
    // No step anywhere: neighbouring samples differ by little.
    float previous = 0, biggest = 0;
    // Two seconds take in all stages, as the release ends at 1.3 s. The steepest is the attack,
    // which climbs 10 / kSampleRate a sample.
    for (int i = 0; i < kSampleRate * 2; ++i) {
        const float level = e.Level(static_cast<float>(i) / kSampleRate, 1);
        biggest = std::max(biggest, std::abs(level - previous));
        previous = level;
    }
    EXPECT_LT(biggest, 1e-3f);
}

TEST(Synth, WrappedSoundsContinueFromTheStartAndOthersAreCut) {
    const Note n = Steady(Wave::Sine, 100, 0.5f);
    // The note runs from 0.75 to 1.25 s, a quarter second past a one-second buffer. The two-second
    // buffer holds it unbroken, as the reference for what should wrap.
    Buffer cut(1), looped(1), whole(2);
    cut.Add(n, 0.75f);
    looped.Add(n, 0.75f, true);
    whole.Add(n, 0.75f);
    const size_t quarter = cut.samples().size() / 4;
    EXPECT_EQ(Peak(std::vector<float>(cut.samples().begin(), cut.samples().begin() + quarter)), 0);
    for (size_t i = 0; i < quarter; ++i)
        ASSERT_FLOAT_EQ(looped.samples()[i], whole.samples()[4 * quarter + i]) << i;

    Buffer echo(1);
    echo.Mix(looped, 1, 0.5f, true);  // mixing wraps the same way
    EXPECT_FLOAT_EQ(echo.samples()[0], looped.samples()[2 * quarter]);
    Buffer early(1);
    // The note's first 0.25 s is lost, so sample 10 here matches the reference 10 samples after 1
    // s, which is also 0.25 s into the note.
    early.Add(n, -0.25f);  // starts before the buffer: only its tail lands
    EXPECT_FLOAT_EQ(early.samples()[10], whole.samples()[4 * quarter + 10]);
}

TEST(Synth, FinishingStepsHandleSilenceShortBuffersAndOverload) {
    Buffer silent(0.1f);
    // A silent buffer has a peak of 0, which can't be used as a divisor for the gain.
    silent.Normalize(0.8f);
    EXPECT_EQ(Peak(silent.samples()), 0);

    Buffer tiny(0.0001f);  // shorter than its fades
    // Filled with ones because a fade would leave no trace on silence.
    tiny.samples().assign(tiny.samples().size(), 1.0f);
    tiny.FadeEdges(5, 5);
    EXPECT_EQ(tiny.samples().front(), 0);

    Buffer loud(0.001f);
    loud.samples() = {2.0f, -3.0f, 0.5f};
    auto clip = loud.ToClip("loud");
    ASSERT_TRUE(clip);
    // Samples beyond 1 are clamped before scaling by 32767, so the lowest value is -32767, not
    // INT16_MIN; 0.5 gives 16383.5, rounded to 16384.
    EXPECT_EQ(clip->samples(), (std::vector<int16_t>{32767, -32767, 16384}));
    EXPECT_EQ(clip->frequency(), kSampleRate);
    EXPECT_EQ(clip->channels(), 1);
}

TEST(Synth, NoiseIsTheSameEveryTimeForItsSeed) {
    Note n = Steady(Wave::Noise, 0, 0.05f);
    Buffer a(0.05f), b(0.05f), c(0.05f);
    a.Add(n, 0);
    b.Add(n, 0);
    n.seed = 7;
    c.Add(n, 0);
    EXPECT_EQ(a.samples(), b.samples());
    EXPECT_NE(a.samples(), c.samples());
    // Two silent buffers would also compare equal, so the noise must be heard.
    EXPECT_GT(Peak(a.samples()), 0.4f);
}
