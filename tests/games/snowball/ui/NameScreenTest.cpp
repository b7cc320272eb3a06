// The name screen "EnterName" played headless: the stored name, the random names, the revive
// offer, a new run's counters, the background music and the way back to the hub.
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "games/snowball/BGMusic.h"
#include "games/snowball/BGMusicTune.h"
#include "games/snowball/KGlobal.h"
#include "shell/RandomName1.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

using engine::testing::Headless;

// A missing object, or one with neither component, comes back as a marker string, so a failed
// comparison names the cause instead of crashing. The input field is asked first, so its text wins
// where an object has both components.
std::string TextOf(Headless& app, std::string_view name) {
    engine::GameObject* o = app.Find(name);
    if (!o) return "<missing " + std::string(name) + ">";
    if (auto* field = o->GetComponent<engine::InputField>()) return field->text();
    auto* text = o->GetComponent<engine::Text>();
    return text ? text->text() : "<no text>";
}

// Types into the name field as a player would: a tap on it, the text, then Return.
void TypeName(Headless& app, const std::string& name) {
    // The field must exist, since the lookup is dereferenced unchecked. The tap comes before the
    // text so the field is there to receive it, and the frame after queueing lets the text arrive
    // before Return submits it.
    app.Tap(engine::ScreenCentre(*app.Find("InputName")->GetComponent<engine::InputField>()));
    if (!name.empty()) app.input().QueueText(name);
    app.Frames(1);
    app.Key(engine::KeyCode::Return);
}

TEST(NameScreen, AFirstVisitShowsTheDefaultNameInTheFieldAndTheLabel) {
    Headless app;
    app.Load("EnterName");
    EXPECT_EQ(TextOf(app, "InputName"), "帅帅的我");
    EXPECT_EQ(TextOf(app, "RandomNameText"), "帅帅的我");
    // Showing the default does not store it: the key stays absent until a name is submitted or
    // drawn.
    EXPECT_FALSE(engine::Prefs::HasKey("KName"));
}

TEST(NameScreen, ATypedNameIsStoredAndAnEmptyOneBecomesTheDefault) {
    struct Case {
        std::string typed, stored;
    };
    for (const Case& c : {Case{"", "帅帅的我"}, Case{"雪地飞侠", "雪地飞侠"}}) {
        SCOPED_TRACE(c.typed);
        Headless app;
        // An older name is stored before loading, so both cases prove an overwrite rather than a
        // first write.
        engine::Prefs::SetString("KName", "旧名字");
        app.Load("EnterName");
        if (c.typed.empty()) {
            // Clear the shown name as a player would, one code point at a time.
            app.Tap(
                engine::ScreenCentre(*app.Find("InputName")->GetComponent<engine::InputField>()));
            // Three presses match the three code points of "旧名字", which the load put in the field.
            // A longer starting name would leave a remainder, and Return would store that instead
            // of the default.
            for (int i = 0; i < 3; ++i) app.Key(engine::KeyCode::Backspace);
            app.Key(engine::KeyCode::Return);
        } else {
            // The old name is emptied out first, or the typed text would join it.
            app.Find("InputName")->GetComponent<engine::InputField>()->SetTextWithoutNotify("");
            TypeName(app, c.typed);
        }
        EXPECT_EQ(engine::Prefs::GetString("KName"), c.stored);
        EXPECT_EQ(engine::Prefs::GetInt("WeHaveTheName"), 1);
    }
}

TEST(NameScreen, ChangeNameDrawsFromTheListButNeverItsLastEntry) {
    Headless app;
    app.Load("EnterName");
    RandomName1* list = RandomName1::instance.get();
    ASSERT_NE(list, nullptr);
    // The list is the resource split on line feeds: its last piece is the empty one after the
    // final line feed.
    ASSERT_GT(list->nameLists.size(), 200u);
    EXPECT_EQ(list->nameLists.back(), "");
    // With three entries and the last one excluded, only the first two can be drawn.
    list->nameLists = {"北极熊", "小企鹅", "最后一个"};
    std::set<std::string> seen;
    // If both names are equally likely, forty presses miss one of them about twice in 2^40 runs,
    // so the exact set comparison below is dependable.
    for (int i = 0; i < 40; ++i) {
        app.Press("ChangeName");
        seen.insert(engine::Prefs::GetString("KName"));
        EXPECT_EQ(TextOf(app, "RandomNameText"), engine::Prefs::GetString("KName"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"北极熊", "小企鹅"}));
}

TEST(NameScreen, ChangeNameWithNoListLeavesTheNameAlone) {
    Headless app;
    app.Load("EnterName");
    // A single entry is also the last one, which leaves nothing to draw: the press must neither
    // store a name nor change the label.
    RandomName1::instance->nameLists = {"唯一"};
    app.Press("ChangeName");
    EXPECT_FALSE(engine::Prefs::HasKey("KName"));
    EXPECT_EQ(TextOf(app, "RandomNameText"), "帅帅的我");
}

TEST(NameScreen, OpeningItStartsANewRunAtLevelOneWithNoRevives) {
    Headless app;
    // These counters are static and outlive a scene, so they get values other than the expected
    // ones to show that loading resets them.
    KGlobal::levelnum = 4;
    KGlobal::revivenum = 2;
    app.Load("EnterName");
    EXPECT_EQ(KGlobal::levelnum, 1);
    EXPECT_EQ(KGlobal::revivenum, 0);
}

TEST(NameScreen, TheReviveButtonShowsOnlyWithVideosAndAWatchedVideoGrantsARevive) {
    {
        // The inner block destroys this app before the second one is created.
        Headless app;
        engine::Prefs::SetInt("videoAppear", 0);
        app.Load("EnterName");
        EXPECT_FALSE(app.HasButton("OnReviveButton"));
    }
    Headless app;
    engine::Prefs::SetInt("videoAppear", 1);
    app.Load("EnterName");
    // The fallback of -1 tells a stored 0 from an absent key.
    EXPECT_EQ(engine::Prefs::GetInt("revive", -1), 0);
    // Calls made while loading are dropped, so the count below covers the press alone.
    app.TakeCalls();
    app.Press("OnReviveButton");
    const auto calls = app.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "show_Inter_Video_Ad");
    EXPECT_EQ(calls[0].args, (std::vector<engine::HostArg>{7}));
    EXPECT_FALSE(app.HasButton("OnReviveButton"));
    EXPECT_EQ(engine::Prefs::GetInt("revive"), 1);
    EXPECT_EQ(KGlobal::revivenum, 0);  // nothing until the host says the video was watched
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(KGlobal::revivenum, 1);
}

TEST(NameScreen, BackGoesToTheHubOfTheLayoutAndEndsTheMusic) {
    struct Case {
        int layout;
        std::string scene;
    };
    for (const Case& c : {Case{1, "GameStart1"}, Case{2, "GameStart2"}, Case{3, "EnterName"}}) {
        SCOPED_TRACE(c.layout);
        Headless app;
        engine::Prefs::SetInt("uiTpyeAppear", c.layout);
        app.Load("EnterName");
        ASSERT_TRUE(BGMusic::instance);
        app.Press("OnBack");
        app.Frames(1);
        // Layout 3 expects the scene it started in, so there the music checks below are what show
        // that the press had an effect.
        EXPECT_EQ(app.scene(), c.scene);
        EXPECT_FALSE(BGMusic::instance);
        EXPECT_EQ(app.Find("BGMusic"), nullptr);
    }
}

TEST(NameScreen, TheBackKeyEndsTheMusicToo) {
    Headless app;
    app.Load("EnterName");
    app.Key(engine::KeyCode::Escape);
    app.Frames(1);
    // No layout is set here, and the result is the same as for layout 1.
    EXPECT_EQ(app.scene(), "GameStart1");
    EXPECT_EQ(app.Find("BGMusic"), nullptr);
}

TEST(NameScreen, TheMusicPlaysOnAcrossAReturnWithOneCopy) {
    Headless app;
    app.Load("EnterName");
    BGMusic* first = BGMusic::instance.get();
    ASSERT_NE(first, nullptr);
    // The loop renders on a worker thread while frames go on; let it finish (a minute at most).
    for (int i = 0; i < 6000 && !SnowballMusicIfReady(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The order of the conditions matters: the clip is read only once a source exists and is
    // playing.
    ASSERT_TRUE(app.RunUntil([&] {
        auto* source = first->GetComponent<engine::AudioSource>();
        return source && source->isPlaying() && source->clip()->name() == "snowball/bgm";
    }));
    app.engine().LoadScene("EnterName");
    app.Frames(2);
    // The same pointer shows that the first copy survived, and the count of one shows that the
    // reloaded scene added no second.
    EXPECT_EQ(BGMusic::instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<BGMusic>().size(), 1u);
}

}  // namespace
