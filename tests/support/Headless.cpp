/*
 * Builds the app for a test and steers it through one automation driver over one runtime.
 * Construction resets the statics, then creates the runtime, then the driver that refers to it.
 * Frames, taps and keys go through the driver, while host answers go straight to the runtime's
 * queue.
 */
#include "tests/support/Headless.h"

#include "app/AllScenes.h"
#include "shell/AutoHost.h"

#include <stdexcept>

namespace engine::testing {

// Runs while the argument for runtime_ is being made, so the reset comes before the runtime is
// built. It also resets the statics under a Headless that is still alive.
static RuntimeOptions MakeOptions(Headless::Options o) {
    arcade::ResetAllState();  // each run starts from the statics of a fresh process
    RuntimeOptions r;
    r.engine.seed = o.seed;
    if (o.host == HostKind::Auto) r.makeHost = arcade::AutoHostMaker(o.switches);
    r.registerScenes = o.registerScenes ? std::move(o.registerScenes) : arcade::RegisterAllScenes;
    return r;
}

Headless::Headless() : Headless(Options{}) {}
Headless::Headless(Options options)
    : runtime_(MakeOptions(std::move(options))), automation_(runtime_, kDt) {}

void Headless::Load(std::string_view name) {
    if (!engine().LoadSceneNow(name)) throw std::runtime_error("no scene " + std::string(name));
    Frames(1);
}

void Headless::Frames(int n) {
    automation_.Frames(n);
}

void Headless::Seconds(float seconds) {
    automation_.Seconds(seconds);
}

bool Headless::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    return automation_.RunUntil(done, maxSeconds);
}

void Headless::Tap(Vector2 screen) {
    automation_.Tap(screen);
}

bool Headless::HasButton(std::string_view action) {
    return automation_.ButtonFor(action) != nullptr;
}

void Headless::Press(std::string_view action) {
    automation_.PressAction(action);
}

void Headless::Key(KeyCode key) {
    automation_.Key(key);
}

void Headless::Post(std::string_view operation, std::string_view argument) {
    runtime_.hostQueue().Post(operation, argument);
}

std::vector<std::string> Headless::TakeMethods() {
    std::vector<std::string> out;
    // TakeCalls drains the record, so the arguments are dropped here and a test can read either
    // the calls or their names, not both.
    for (const HostCall& c : TakeCalls()) out.push_back(c.method);
    return out;
}

}  // namespace engine::testing
