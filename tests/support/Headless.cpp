#include "tests/support/Headless.h"

#include "app/AllScenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

#include <cmath>
#include <stdexcept>

namespace engine::testing {

static RuntimeOptions MakeOptions(Headless::Options o) {
    RuntimeOptions r;
    r.engine.seed = o.seed;
    r.host = o.host;
    r.switches = o.switches;
    r.registerScenes = o.registerScenes ? std::move(o.registerScenes) : arcade::RegisterAllScenes;
    return r;
}

Headless::Headless() : Headless(Options{}) {}
Headless::Headless(Options options) : runtime_(MakeOptions(std::move(options))) {}

void Headless::Load(std::string_view name) {
    if (!engine().LoadSceneNow(name)) throw std::runtime_error("no scene " + std::string(name));
    Frames(1);
}

void Headless::Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Frame(kDt);
}

void Headless::Seconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kDt - 1e-4f)));
}

bool Headless::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += kDt) {
        if (done()) return true;
        runtime_.Frame(kDt);
    }
    return done();
}

void Headless::Tap(Vector2 screen) {
    input().QueuePointerDown(screen);
    Frames(1);
    input().QueuePointerUp(screen);
    Frames(1);
}

bool Headless::HasButton(std::string_view action) {
    for (Button* b : ActiveButtons(engine()))
        if (b->action == action) return true;
    return false;
}

void Headless::Press(std::string_view action) {
    // The top-most button of that action, as a finger would find it.
    Button* target = nullptr;
    for (Button* b : ActiveButtons(engine()))
        if (b->action == action) target = b;
    if (!target)
        throw std::runtime_error("no active button calls " + std::string(action) + " in " +
                                 scene());
    Tap(ScreenCentre(*target));
}

void Headless::Key(KeyCode key) {
    input().QueueKeyDown(key);
    Frames(1);
    input().QueueKeyUp(key);
    Frames(1);
}

void Headless::Post(std::string_view operation, std::string_view argument) {
    runtime_.hostQueue().Post(operation, argument);
}

std::vector<std::string> Headless::TakeMethods() {
    std::vector<std::string> out;
    for (const HostCall& c : TakeCalls()) out.push_back(c.method);
    return out;
}

GameObject* Headless::Find(std::string_view name) {
    return engine().FindIncludingInactive(name);
}

GameObject* Headless::FindPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* o : engine().AllObjects())
        if (&o->scene() == &engine().activeScene() && !o->transform().parent() && o->name() == root)
            if (Transform* t = rest.empty() ? &o->transform() : o->transform().Find(rest))
                return &t->gameObject();
    return nullptr;
}

}  // namespace engine::testing
