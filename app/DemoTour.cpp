/*
 * Drives the app by the action names of its buttons and reports each step as text. Tour joins the
 * automation that runs frames and presses with the offscreen drawer that makes the pictures, and
 * keeps the shot counter and the success flag. RunDemoTour holds the script: every game starts
 * from the hub, so each stop has to return there before the next button can be found.
 */
#include "app/DemoTour.h"

#include "app/AllScenes.h"
#include "engine/runtime/Automation.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"

#include <cstdio>
#include <ostream>

namespace arcade {

namespace {

class Tour {
public:
    // The callback keeps `this`, so a Tour must stay where it was built.
    Tour(engine::Runtime& runtime, float dt, std::filesystem::path dir, std::ostream& out)
        : automation_(runtime, dt), dir_(std::move(dir)), out_(out) {
        // A frame in which a share waits is drawn for it.
        automation_.SetAfterFrame([this] { offscreen_.RenderForShares(automation_.engine()); });
    }

    engine::Automation& automation() { return automation_; }

    // False means that no button with this action was found; no frame has run then, so the caller
    // can try another way.
    bool Press(std::string_view action) {
        engine::Button* target = automation_.ButtonFor(action);
        if (!target) return false;
        automation_.Press(*target);
        automation_.Frames(1);  // the scene a click asks for loads at the end of its frame
        return true;
    }

    // The number rises before it is used and even when saving fails, so the first file is
    // 01-boot.png. One failed save keeps ok_ false for the rest of the tour.
    void Shot(const std::string& label) {
        const std::string scene = automation_.engine().activeSceneName();
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots_);
        std::string name = number;
        name += "-";
        name += label;
        name += ".png";
        offscreen_.Render(automation_.engine());
        bool saved = offscreen_.SavePng(dir_ / name);
        ok_ = ok_ && saved;
        out_ << "  " << scene << ": " << (saved ? (dir_ / name).string() : "screenshot failed")
             << "\n";
    }

    const std::string& scene() { return automation_.engine().activeSceneName(); }
    int coins() { return automation_.runtime().prefs().GetInt("Coin", 0); }
    bool ok() const { return ok_; }

private:
    engine::Offscreen offscreen_;  // first: it installs the font's text measurer
    engine::Automation automation_;
    std::filesystem::path dir_;
    std::ostream& out_;
    int shots_ = 0;
    bool ok_ = true;
};

struct Stop {
    const char* action;
    const char* label;
};

// Hub 1's games, in the order of its buttons.
constexpr Stop kGames[] = {{"OnGame1", "crowd"}, {"OnGame2", "minibot"}, {"OnGame3", "snowball"},
                           {"OnGame4", "dash"},  {"OnGame5", "keeper"},  {"OnGame6", "knife"}};

}  // namespace

bool RunDemoTour(engine::Runtime& runtime, float dt, const std::filesystem::path& shotDir,
                 std::ostream& out) {
    // The error code is not read here: without the folder the screenshots fail, and that decides
    // the result.
    std::error_code ec;
    std::filesystem::create_directories(shotDir, ec);
    Tour tour(runtime, dt, shotDir, out);
    out << "demo tour: screenshots in " << std::filesystem::absolute(shotDir).string() << "\n";
    // Read before the boot scene loads, so coins changed at any point of the tour count.
    const int coinsBefore = tour.coins();
    runtime.engine().LoadSceneNow(kBootScene);
    tour.automation().Seconds(1.0f);
    tour.Shot("boot");
    // Nothing is pressed until here: the boot scene has 3.2 seconds in all to reach the hub by
    // itself.
    tour.automation().Seconds(2.2f);
    tour.Shot("hub1");
    // A copy, since scene() returns a reference and the active scene changes below.
    const std::string hub = tour.scene();
    if (tour.Press("OpenShop")) {
        tour.automation().Seconds(0.5f);
        tour.Shot("shop");
        tour.Press("CloseShop");
    }
    for (const Stop& game : kGames) {
        // A missing button skips the stop without using up a shot number or making the tour fail.
        if (!tour.Press(game.action)) {
            out << "  " << hub << ": no button " << game.action << "\n";
            continue;
        }
        out << "  " << game.action << " opened " << tour.scene() << "\n";
        // A few taps in the middle of the screen, as a player trying the game would.
        for (int i = 0; i < 4; ++i) {
            tour.automation().Tap({540, 900});
            tour.automation().Seconds(0.5f);
        }
        tour.Shot(game.label);
        if (!tour.Press("Back")) {
            // Without a Back button the Escape key leaves the game; frames run between down and up
            // so that the press and the release arrive apart.
            runtime.input().QueueKeyDown(engine::KeyCode::Escape);
            tour.automation().Seconds(0.05f);
            runtime.input().QueueKeyUp(engine::KeyCode::Escape);
            tour.automation().Seconds(0.05f);
        }
        tour.automation().Seconds(0.3f);
        out << "  back in " << tour.scene() << "\n";
    }
    out << "demo tour done: coins " << coinsBefore << " -> " << tour.coins() << "\n";
    return tour.ok();
}

}  // namespace arcade
