#include "app/DemoTour.h"

#include "app/AllScenes.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace arcade {

namespace {

class Tour {
public:
    Tour(engine::Runtime& runtime, float dt, std::filesystem::path dir, std::ostream& out)
        : runtime_(runtime), dt_(dt), dir_(std::move(dir)), out_(out) {}

    // One frame, drawn when a share waits for it.
    void Frame() {
        runtime_.Frame(dt_);
        offscreen_.RenderForShares(runtime_.engine());
    }

    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(std::ceil(s / dt_)); i < n; ++i) Frame();
    }

    void Tap(engine::Vector2 p) {
        runtime_.input().QueuePointerDown(p);
        Frame();
        runtime_.input().QueuePointerUp(p);
        Frame();
    }

    bool Press(std::string_view action) {
        engine::Button* target = nullptr;
        for (engine::Button* b : engine::ActiveButtons(runtime_.engine()))
            if (b->action == action) target = b;
        if (!target) return false;
        Tap(engine::ScreenCentre(*target));
        Frame();  // the scene a click asks for loads at the end of its frame
        return true;
    }

    void Shot(const std::string& label) {
        const std::string scene = runtime_.engine().activeSceneName();
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots_);
        std::string name = number;
        name += "-";
        name += label;
        name += ".png";
        offscreen_.Render(runtime_.engine());
        bool saved = offscreen_.SavePng(dir_ / name);
        ok_ = ok_ && saved;
        out_ << "  " << scene << ": " << (saved ? (dir_ / name).string() : "screenshot failed")
             << "\n";
    }

    const std::string& scene() { return runtime_.engine().activeSceneName(); }
    int coins() { return runtime_.prefs().GetInt("Coin", 0); }
    bool ok() const { return ok_; }

private:
    engine::Runtime& runtime_;
    float dt_;
    std::filesystem::path dir_;
    std::ostream& out_;
    engine::Offscreen offscreen_;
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
    std::error_code ec;
    std::filesystem::create_directories(shotDir, ec);
    Tour tour(runtime, dt, shotDir, out);
    out << "demo tour: screenshots in " << std::filesystem::absolute(shotDir).string() << "\n";
    const int coinsBefore = tour.coins();
    runtime.engine().LoadSceneNow(kBootScene);
    tour.Seconds(1.0f);
    tour.Shot("boot");
    tour.Seconds(2.2f);
    tour.Shot("hub1");
    const std::string hub = tour.scene();
    if (tour.Press("OpenShop")) {
        tour.Seconds(0.5f);
        tour.Shot("shop");
        tour.Press("CloseShop");
    }
    for (const Stop& game : kGames) {
        if (!tour.Press(game.action)) {
            out << "  " << hub << ": no button " << game.action << "\n";
            continue;
        }
        out << "  " << game.action << " opened " << tour.scene() << "\n";
        // A few taps in the middle of the screen, as a player trying the game would.
        for (int i = 0; i < 4; ++i) {
            tour.Tap({540, 900});
            tour.Seconds(0.5f);
        }
        tour.Shot(game.label);
        if (!tour.Press("Back")) {
            runtime.input().QueueKeyDown(engine::KeyCode::Escape);
            tour.Seconds(0.05f);
            runtime.input().QueueKeyUp(engine::KeyCode::Escape);
            tour.Seconds(0.05f);
        }
        tour.Seconds(0.3f);
        out << "  back in " << tour.scene() << "\n";
    }
    out << "demo tour done: coins " << coinsBefore << " -> " << tour.coins() << "\n";
    return tour.ok();
}

}  // namespace arcade
