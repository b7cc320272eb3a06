/*
 * Plays sources on an engine stepped in frames of 1/60 s and checks both what the source reports
 * and which calls reached the recording backend. The backend keeps time without a device, so a
 * clip ends after a countable number of frames: 30 for half a second. The listener's volume and
 * pause are global, and the fixture's destructor resets them after each of its tests. The last two
 * tests do without the fixture, as they need to start with no audio system or look at the silent
 * backend alone.
 */
#include "AudioFixture.h"

#include "engine/core/Log.h"

using namespace engine;

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthInFrames) {
    AudioSource& source = MakeSource(AudioClip::OfLength("knifeHit", 0.5f));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Frames(15);
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s; the next one ends it, and
    // time() goes back to 0 instead of staying at the end.
    Frames(14);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, PlaybackRunsInRealTimeWhateverTheTimeScale) {
    AudioSource& source = MakeSource(AudioClip::OfLength("menu", 0.5f));
    // Stops scaled time altogether, yet 30 frames still use up the half second.
    engine.time().timeScale = 0;
    source.Play();
    Frames(30);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopingSourcePlaysOnAndItsTimeWraps) {
    AudioSource& source = MakeSource(AudioClip::OfLength("music", 1.0f));
    source.setLoop(true);
    source.Play();
    // 330 frames are 5.5 s: five whole rounds of the one-second clip and half of the next, hence a
    // time of 0.5.
    Frames(60 * 5 + 30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    EXPECT_TRUE(backend->played.back().loop);
}

TEST_F(AudioTest, StopPauseAndUnPause) {
    AudioSource& source = MakeSource(AudioClip::OfLength("engine", 0.5f));
    source.Play();
    Frames(10);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Frames(60);  // paused time does not count
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10 * kFrame, 1e-4f);
    // With the 10 frames before the pause this makes 29, so one more frame reaches the clip's end.
    Frames(19);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    Frames(5);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(backend->voiceCount(), 0);
    source.UnPause();  // a stopped source stays stopped
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayAgainRestartsTheMainClip) {
    AudioSource& source = MakeSource(AudioClip::OfLength("tick", 0.5f));
    source.Play();
    Frames(20);
    source.Play();
    // The second Play replaces the first voice instead of adding one. Time counts from there: 20
    // frames, where 40 would have outlasted the clip.
    EXPECT_EQ(backend->voiceCount(), 1);
    Frames(20);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 20 * kFrame, 1e-4f);
}

TEST_F(AudioTest, ClearingTheClipStopsItAndPlayThenDoesNothing) {
    AudioSource& source = MakeSource(AudioClip::OfLength("bgm", 2.0f));
    source.Play();
    Frames(1);
    source.setClip(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(backend->voiceCount(), 0);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // The one entry is from the first Play; without a clip the call never gets as far as the
    // backend.
    EXPECT_EQ(backend->played.size(), 1u);
}

TEST_F(AudioTest, VolumeAndMuteReachThePlayingVoicesAtOnce) {
    AudioSource& source = MakeSource(AudioClip::OfLength("bgm", 10.0f));
    source.setVolume(0.5f);
    source.Play();
    // Taken right after the Play, since played.back() moves on with the next sound.
    const int voice = backend->played.back().voice;
    EXPECT_FLOAT_EQ(backend->played.back().volume, 0.5f);
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25 here, and 0.8 * 0.5
    // = 0.4 once the source's volume changes below.
    source.PlayOneShot(AudioClip::OfLength("coin", 1.0f), 0.5f);
    const int shot = backend->played.back().voice;
    EXPECT_FLOAT_EQ(backend->volumes[shot], 0.25f);

    source.setVolume(0.8f);
    EXPECT_FLOAT_EQ(backend->volumes[voice], 0.8f);
    EXPECT_FLOAT_EQ(backend->volumes[shot], 0.4f);
    // Muting sends 0 to the voices but leaves the source's volume alone, so unmuting brings back
    // 0.8.
    source.setMute(true);
    EXPECT_FLOAT_EQ(backend->volumes[voice], 0);
    EXPECT_FLOAT_EQ(backend->volumes[shot], 0);
    EXPECT_TRUE(source.isPlaying());  // muted is still playing
    // Starts a new voice, so from here on the checks look it up through played.back() and no
    // longer use `voice`.
    source.Play();
    EXPECT_FLOAT_EQ(backend->played.back().volume, 0);  // a muted source starts muted
    source.setMute(false);
    EXPECT_FLOAT_EQ(backend->volumes[backend->played.back().voice], 0.8f);

    log::Capture capture;
    // Values out of range are clamped to the nearer end and logged.
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1);
    source.setVolume(-1);
    EXPECT_FLOAT_EQ(source.volume(), 0);
    EXPECT_TRUE(capture.Contains("between 0 and 1"));
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource& source = MakeSource();
    auto hit = AudioClip::OfLength("hit", 0.5f);
    source.PlayOneShot(hit);
    Frames(10);
    source.PlayOneShot(hit);
    EXPECT_EQ(backend->voiceCount(), 2);
    EXPECT_FALSE(source.isPlaying());  // one-shots are not the main clip
    // The first shot has now had 10 + 20 = 30 frames, its full half second; the second has had
    // only 20.
    Frames(20);
    EXPECT_EQ(backend->voiceCount(), 1);  // the first has ended, the second plays on
    source.Stop();
    EXPECT_EQ(backend->voiceCount(), 0);
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
    GameObject& o = engine.CreateObject("music");
    // Inactive while it is set up, so that clips and flags are in place when SetActive(true)
    // enables the three sources together.
    o.SetActive(false);
    auto& withClip = o.AddComponent<AudioSource>();
    withClip.setClip(AudioClip::OfLength("bgm", 10.0f));
    withClip.setPlayOnAwake(true);
    auto& without = o.AddComponent<AudioSource>();
    without.setPlayOnAwake(true);
    auto& notAsked = o.AddComponent<AudioSource>();
    notAsked.setClip(AudioClip::OfLength("sfx", 10.0f));
    o.SetActive(true);
    EXPECT_TRUE(withClip.isPlaying());
    EXPECT_FALSE(without.isPlaying());
    EXPECT_FALSE(notAsked.isPlaying());
    EXPECT_EQ(backend->played.size(), 1u);
}

TEST_F(AudioTest, ADisabledOrDestroyedSourceStopsItsVoices) {
    AudioSource& a = MakeSource(AudioClip::OfLength("a", 10.0f));
    a.Play();
    a.PlayOneShot(AudioClip::OfLength("shot", 10.0f));
    // Ends the main clip and the one-shot alike; a Play while disabled is logged and starts no
    // voice.
    a.setEnabled(false);
    EXPECT_EQ(backend->voiceCount(), 0);
    log::Capture capture;
    a.Play();
    EXPECT_TRUE(capture.Contains("disabled audio source"));
    EXPECT_EQ(backend->voiceCount(), 0);

    AudioSource& b = MakeSource(AudioClip::OfLength("b", 10.0f));
    b.Play();
    const int voice = backend->played.back().voice;
    Destroy(b.gameObject());
    // The destruction is given a frame to go through before the backend is asked about the voice.
    Frames(1);
    EXPECT_EQ(backend->stopped.back(), voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(AudioTest, ANewBackendEndsTheOldVoices) {
    AudioSource& source = MakeSource(AudioClip::OfLength("bgm", 10.0f));
    source.Play();
    audio.SetBackend(std::make_unique<SilentBackend>());
    // The fixture's pointer does not own the backend, and `audio` has just let go of it, so it
    // must not be used again.
    backend = nullptr;
    EXPECT_FALSE(source.isPlaying());
    source.Stop();  // nothing to stop, and nothing reaches the new backend's voices
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, TheListenerVolumeScalesEverythingAndOutlivesSceneLoads) {
    engine.RegisterScene("next", [](Scene&) {});
    AudioListener::setVolume(0.3f);
    EXPECT_FLOAT_EQ(backend->masterVolumes.back(), 0.3f);
    engine.LoadSceneNow("next");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    auto owned = std::make_unique<RecordingBackend>();
    // Kept before the move, as `audio` owns the backend afterwards.
    RecordingBackend* next = owned.get();
    audio.SetBackend(std::move(owned));
    EXPECT_FLOAT_EQ(next->masterVolumes.back(), 0.3f);  // a new backend takes it over
    log::Capture capture;
    AudioListener::setVolume(2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(capture.Contains("listener volume"));
}

TEST_F(AudioTest, TheListenerPauseHoldsEveryVoice) {
    AudioSource& source = MakeSource(AudioClip::OfLength("bgm", 0.5f));
    source.Play();
    AudioListener::setPause(true);
    EXPECT_TRUE(backend->pauses.back());
    // Twice the clip's length, yet none of it counts: the full 30 frames are still to play after
    // the pause.
    Frames(60);
    AudioListener::setPause(false);
    EXPECT_TRUE(source.isPlaying());
    Frames(30);
    EXPECT_FALSE(source.isPlaying());
}

// Constructing a system makes it current, without attaching it to the engine; when the inner one
// is destroyed, the outer one is current again. With none left, HasCurrent gives false and Current
// throws.
TEST(Audio, TheLatestLiveSystemIsCurrentAndASourceWithoutOneStaysSilent) {
    Engine engine;
    EXPECT_FALSE(Audio::HasCurrent());
    auto& source = engine.CreateObject("s").AddComponent<AudioSource>();
    source.setClip(AudioClip::OfLength("x", 1));
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    {
        Audio first;
        {
            Audio second;
            EXPECT_EQ(&Audio::Current(), &second);
        }
        EXPECT_EQ(&Audio::Current(), &first);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
    }
    EXPECT_FALSE(source.isPlaying());  // its voice went with the system
    EXPECT_THROW(Audio::Current(), std::logic_error);
}

TEST(SilentBackend, SaysOnceThatThereIsNoDevice) {
    log::Capture capture;
    SilentBackend quiet;
    EXPECT_FALSE(capture.Contains("no audio device"));
    // Only a backend built with true logs the missing device; the plain one above stays quiet.
    SilentBackend noDevice(true);
    EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                            [](const std::string& l) {
                                return l == "no audio device: the game runs silently";
                            }),
              1);
}
