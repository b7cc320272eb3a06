// The monkey: every registered scene is played by a seeded random player — taps, drags, held
// pointers, keys, typed text, presses of the buttons on show, and host answers of every form —
// under the test build's sanitizers, which end the run at the first memory or undefined
// behaviour fault. Between actions the stored balances must stay whole (never negative). A
// new game joins by registering its scenes. ARCADE_MONKEY_FRAMES sets the frames (`make fuzz`:
// 10^5).
#include "Probe.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using reliability::Noise;

constexpr std::array<std::string_view, 10> kMessages{
    "GetPayCallback",          "GetVideoCallback",          "GetCmCallback",
    "GetValueOfVideoCallback", "GetValueOfCommentCallback", "GetUIType",
    "GetPercentCallback",      "GetShowAdsLevel",           "GetEx_ID",
    "GetBudanCallback"};
constexpr std::array<std::string_view, 12> kKeys{
    "escape", "space", "return", "backspace", "tab", "left", "right", "up", "down", "q", "e", "1"};

engine::Vector2 AnyPoint(Noise& noise) {
    // Slightly past the screen's edges too: a finger can start on the bezel.
    return {noise.Between(-20, static_cast<float>(engine::Screen::width()) + 20),
            noise.Between(-20, static_cast<float>(engine::Screen::height()) + 20)};
}

std::string AnyTyping(Noise& noise) {
    static const std::array<std::string_view, 5> kTexts{"小明", "Bob", "", "a\tb\nc",
                                                        "\xF0\x9F\x98\x80"};
    if (noise.Chance(0.7)) return std::string(kTexts[noise.Below(kTexts.size())]);
    return noise.HostText();
}

// One random action of a player (or of the host); each runs at least one frame.
void Act(engine::testing::Headless& app, Noise& noise) {
    engine::Automation& a = app.automation();
    switch (noise.Below(10)) {
        case 0:
        case 1:
        case 2: {
            const std::vector<engine::Button*> buttons = a.Buttons();
            if (buttons.empty()) break;
            try {
                a.Press(*buttons[noise.Below(buttons.size())]);
            } catch (const engine::AutomationError&) {
                // it went out of sight as the frame ran: a miss, as a finger would
            }
            return;
        }
        case 3:
            a.Tap(AnyPoint(noise));
            return;
        case 4: {
            // A drag of a few frames, a swipe or a held aim.
            app.input().QueuePointerDown(AnyPoint(noise));
            a.Frames(1);
            for (size_t i = 0, n = 1 + noise.Below(8); i < n; ++i) {
                app.input().QueuePointerMove(AnyPoint(noise));
                a.Frames(1);
            }
            app.input().QueuePointerUp(AnyPoint(noise));
            a.Frames(1);
            return;
        }
        case 5:
            a.Key(*engine::Automation::KeyByName(kKeys[noise.Below(kKeys.size())]));
            return;
        case 6:
            a.Type(AnyTyping(noise));
            return;
        case 7:
            app.Post(kMessages[noise.Below(kMessages.size())], noise.HostText());
            break;
        default:
            break;
    }
    a.Frames(1 + static_cast<int>(noise.Below(20)));
}

}  // namespace

TEST(Monkey, EverySceneSurvivesARandomPlayer) {
    const uint64_t seed = reliability::Seed("monkey");
    const long total = reliability::Size("ARCADE_MONKEY_FRAMES", 4000);
    Noise noise(seed);
    const reliability::QuietStderr quiet;
    const std::vector<std::string> scenes = reliability::AllScenes();
    ASSERT_FALSE(scenes.empty());
    const long perScene = std::max(1L, total / static_cast<long>(scenes.size()));
    long frames = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene + ", seed " + std::to_string(seed));
        // The answering host: rewards, adverts and dialogs come back as a player would get them.
        engine::testing::Headless app({.host = engine::testing::HostKind::Auto,
                                       .switches = {1, 1, static_cast<int>(noise.Below(2))},
                                       .seed = noise.Bits(),
                                       .registerScenes = {}});
        app.Load(scene);
        const long start = static_cast<long>(app.engine().time().frameCount);
        auto ran = [&] { return static_cast<long>(app.engine().time().frameCount) - start; };
        while (ran() < perScene) {
            Act(app, noise);
            app.TakeCalls();  // nobody reads them; keep them from piling up
            for (std::string_view key : {"Coin", "apple"})
                ASSERT_GE(engine::Prefs::GetInt(key, 0), 0)
                    << key << " in " << app.scene() << " after frame "
                    << app.engine().time().frameCount;
        }
        frames += ran();
    }
    std::cout << "monkey: " << frames << " frames over " << scenes.size() << " scenes" << std::endl;
}
