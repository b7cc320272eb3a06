/*
 * Runs the SDL audio backend on SDL's dummy driver, which plays in real time, so the checks wait
 * with SDL_Delay or Eventually instead of stepping a clock. Each fixture test opens its own
 * device, starts clips with Play and passes the returned voice ids to the other calls. Just one
 * device can be open at a time, so the fixture's own must be released before another opens. The
 * last test stays outside the fixture because it needs opening to fail.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace engine;

namespace {

AudioClipRef Beep(float seconds, int frequency = 44100, int channels = 1) {
    // The frame count is cut to a whole number before it is multiplied by the channels, so the
    // buffer holds whole frames: 0.2 s at 8000 Hz in stereo is 1600 frames, or 3200 samples.
    std::vector<int16_t> s(static_cast<size_t>(seconds * frequency) * channels);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(8000 * std::sin(0.05 * static_cast<double>(i)));
    return AudioClip::FromSamples("beep", frequency, channels, std::move(s));
}

// Polls until `done` holds, for at most two seconds: the dummy device plays in real time.
bool Eventually(const std::function<bool()>& done) {
    for (int waited = 0; waited < 2000; waited += 5) {
        if (done()) return true;
        SDL_Delay(5);
    }
    // One last look, so a condition that came true during the final delay still counts.
    return done();
}

}  // namespace

// gtest builds a new fixture for each test after SetUpTestSuite has run, so the driver is already
// chosen when the member initialiser opens the device.
class SdlAudioTest : public ::testing::Test {
protected:
    // The dummy driver plays nothing but keeps time like a sound card.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // A fatal failure here makes gtest skip the test body, which is why the bodies use audio
    // without checking it.
    void SetUp() override { ASSERT_TRUE(audio) << "the dummy sound device did not open"; }

    std::unique_ptr<SdlAudioBackend> audio = OpenSdlAudio();
    AudioClipRef shortBeep = Beep(0.05f);
};

TEST_F(SdlAudioTest, AVoicePlaysUntilItsClipEndsOrItIsStopped) {
    const int once = audio->Play(*shortBeep, 1, false);
    const int looped = audio->Play(*shortBeep, 0.5f, true);
    ASSERT_GE(once, 0);
    ASSERT_GE(looped, 0);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(audio->IsPlaying(once));
    EXPECT_TRUE(Eventually([&] { return !audio->IsPlaying(once); }));
    SDL_Delay(150);  // three times its length
    EXPECT_TRUE(audio->IsPlaying(looped));
    // A looping voice reports its place within the clip, not the total time played, so it stays
    // below the clip's length even after several rounds.
    EXPECT_LT(audio->Position(looped), shortBeep->length());
    audio->Stop(looped);
    EXPECT_FALSE(audio->IsPlaying(looped));
    EXPECT_EQ(audio->Position(looped), 0);
    audio->Stop(looped);  // stopping twice is harmless
}

TEST_F(SdlAudioTest, AnOldVoiceNeverReachesALaterSoundOnItsChannel) {
    const int old = audio->Play(*shortBeep, 1, false);
    ASSERT_TRUE(Eventually([&] { return !audio->IsPlaying(old); }));
    const int later = audio->Play(*shortBeep, 1, true);  // the same, now free, channel
    EXPECT_NE(later, old);
    // If Stop went by channel alone, this would end the later sound and the IsPlaying(later) check
    // below would fail.
    audio->Stop(old);
    audio->Pause(old);
    audio->SetVolume(old, 0);
    EXPECT_FALSE(audio->IsPlaying(old));
    EXPECT_TRUE(audio->IsPlaying(later));
    // None of these came from a Play here: -1 is what a refused Play returns, while 0 and 5 could
    // be mistaken for bare channel numbers.
    for (int bad : {-1, 0, 5, 1 << 30}) EXPECT_FALSE(audio->IsPlaying(bad)) << bad;
}

TEST_F(SdlAudioTest, PausedVoicesHoldTheirPlaceAndAVoicePausedAloneStaysPaused) {
    // One-second clips outlast the five waits of 60 ms, about 0.3 s in all, so the loops do not
    // wrap and comparing positions shows progress.
    const int a = audio->Play(*Beep(1), 1, true);
    const int b = audio->Play(*Beep(1), 1, true);
    SDL_Delay(60);
    audio->Pause(a);
    // Read after Pause, so no playback can slip in between the reading and the hold.
    const float heldAt = audio->Position(a);
    SDL_Delay(60);
    EXPECT_TRUE(audio->IsPlaying(a));  // paused counts as playing
    EXPECT_FLOAT_EQ(audio->Position(a), heldAt);

    audio->SetPaused(true);
    const float bHeldAt = audio->Position(b);
    const int c = audio->Play(*Beep(1), 1, false);  // starts held, as everything is
    SDL_Delay(60);
    EXPECT_FLOAT_EQ(audio->Position(b), bHeldAt);
    EXPECT_EQ(audio->Position(c), 0);

    // Lifting the pause on everything must release b and c but not a, so the two kinds of pause
    // have to be kept apart.
    audio->SetPaused(false);
    SDL_Delay(60);
    EXPECT_FLOAT_EQ(audio->Position(a), heldAt);  // its own pause goes on
    EXPECT_GT(audio->Position(b), bHeldAt);
    EXPECT_GT(audio->Position(c), 0);
    audio->Resume(a);
    SDL_Delay(60);
    EXPECT_GT(audio->Position(a), heldAt);
}

TEST_F(SdlAudioTest, EveryClipShapePlaysAndClipsWithoutSamplesAreRefused) {
    for (AudioClipRef clip : {Beep(0.2f, 44100, 2), Beep(0.2f, 22050, 1), Beep(0.2f, 8000, 2)}) {
        const int voice = audio->Play(*clip, 1, false);
        EXPECT_TRUE(audio->IsPlaying(voice)) << clip->frequency() << " Hz, " << clip->channels();
    }
    log::Capture capture;
    // This clip has a length but no samples, so there is nothing to play and Play returns -1.
    AudioClipRef known = AudioClip::OfLength("placeholder", 1);
    EXPECT_EQ(audio->Play(*known, 1, false), -1);
    EXPECT_EQ(audio->Play(*known, 1, false), -1);
    EXPECT_EQ(capture.lines().size(), 1u);  // said once per clip
}

TEST_F(SdlAudioTest, APlayBeyondTheChannelsIsRefusedAndBadVolumesAreLogged) {
    AudioClipRef tone = Beep(1);
    std::vector<int> voices;
    // The voices loop so that none ends by itself and frees a channel before the refusal is
    // checked.
    for (int i = 0; i < SdlAudioBackend::kChannels; ++i) {
        voices.push_back(audio->Play(*tone, 1, true));
        ASSERT_GE(voices.back(), 0);
    }
    log::Capture capture;
    EXPECT_EQ(audio->Play(*tone, 1, true), -1);
    EXPECT_TRUE(capture.Contains("busy"));
    audio->Stop(voices[5]);  // frees its channel
    EXPECT_GE(audio->Play(*tone, 1, true), 0);

    // A fresh capture leaves out the "busy" line above, so the count is one line for each of the
    // three bad volumes.
    log::Capture volumes;
    audio->SetMasterVolume(NAN);
    audio->SetMasterVolume(3);
    audio->SetVolume(voices[0], -1);
    EXPECT_EQ(volumes.lines().size(), 3u);
    EXPECT_TRUE(audio->IsPlaying(voices[0]));
}

TEST_F(SdlAudioTest, OnlyOneDeviceOpensAtATime) {
    log::Capture capture;
    EXPECT_FALSE(OpenSdlAudio());
    EXPECT_TRUE(capture.Contains("no audio device: the game runs silently"));
    // Releases the fixture's device; without this the next open would be refused as well.
    audio.reset();
    EXPECT_TRUE(OpenSdlAudio());
}

TEST_F(SdlAudioTest, SourcesPlayThroughItInARuntime) {
    Runtime runtime({});
    // The runtime takes the backend over, so audio must not be used after this line.
    runtime.audio().SetBackend(std::move(audio));
    auto& source = runtime.engine().CreateObject("speaker").AddComponent<AudioSource>();
    source.setClip(Beep(1));
    source.Play();
    runtime.Frame(1.0f / 60);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(SdlAudioWithoutDevice, SaysOnceThatTheGameRunsSilently) {
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string before = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log::Capture capture;
    EXPECT_FALSE(OpenSdlAudio());
    // Put back before the ASSERT below, which could leave the test early and let the bad driver
    // name reach later tests.
    setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("no audio device: the game runs silently"));
}
