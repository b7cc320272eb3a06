#include "tests/support/Headless.h"

#include "app/AllScenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

#include <cmath>
#include <stdexcept>

namespace engine::testing {

static RuntimeOptions MakeOptions(const Headless::Options& o) {
    RuntimeOptions r;
    r.engine.seed = o.seed;
    r.host = o.host;
    r.switches = o.switches;
    r.registerScenes = arcade::RegisterAllScenes;
    return r;
}

Headless::Headless() : Headless(Options{}) {}
Headless::Headless(Options options) : options_(options), runtime_(MakeOptions(options)) {}

void Headless::Load(std::string_view name) {
    if (!engine().LoadSceneNow(name)) throw std::runtime_error("no scene " + std::string(name));
}

void Headless::RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Frame(options_.dt);
}

void Headless::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / options_.dt - 1e-4f)));
}

bool Headless::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += options_.dt) {
        if (done()) return true;
        runtime_.Frame(options_.dt);
    }
    return done();
}

GameObject& Headless::Find(std::string_view name) {
    GameObject* o = engine().FindIncludingInactive(name);
    if (!o) throw std::runtime_error("no object named " + std::string(name));
    return *o;
}

GameObject* Headless::FindPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* o : engine().AllObjects())
        if (!o->transform().parent() && o->name() == root)
            if (Transform* t = o->transform().Find(rest)) return &t->gameObject();
    return nullptr;
}

void Headless::Tap(Vector2 screen) {
    runtime_.input().QueuePointerDown(screen);
    RunFrames(1);
    runtime_.input().QueuePointerUp(screen);
    RunFrames(1);
}

void Headless::Press(std::string_view action) {
    // The top-most button of that action, as a finger would find it.
    Button* target = nullptr;
    for (Button* b : ActiveButtons(engine()))
        if (b->action == action) target = b;
    if (!target) throw std::runtime_error("no active button calls " + std::string(action));
    Tap(ScreenCentre(*target));
}

void Headless::Key(KeyCode key) {
    runtime_.input().QueueKeyDown(key);
    RunFrames(1);
    runtime_.input().QueueKeyUp(key);
    RunFrames(1);
}

void Headless::Post(std::string_view operation, std::string_view argument) {
    runtime_.hostQueue().Post(operation, argument);
}

bool Headless::Called(std::string_view method) const {
    for (const HostCall& c : runtime_.hostCalls())
        if (c.method == method) return true;
    return false;
}

}  // namespace engine::testing
