/*
 * Builds the headless app that the home, shop and wheel tests drive, and serves their lookups by
 * object name. The constructor swaps in a recording sound backend and, when given a path, a
 * settings file, which the destructor commits before the store in memory takes over again. A
 * lookup that finds no object or component throws with the name, so a test stops there instead of
 * dereferencing null.
 */
#include "HomeApp.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/KnifeScenes.h"
#include "shell/Scenes.h"

#include <memory>
#include <stdexcept>

namespace {

engine::testing::Headless::Options MakeHomeOptions() {
    engine::testing::Headless::Options o;
    o.registerScenes = [](engine::Engine& e) {
        RegisterShellScenes(e);
        RegisterKnifeScenes(e);
        RegisterPlaceholderScenes(e);
    };
    return o;
}

}  // namespace

int RememberingBackend::Play(const engine::AudioClip& clip, float volume, bool loop) {
    played.push_back(clip.name());
    return SilentBackend::Play(clip, volume, loop);
}

HomeApp::HomeApp(std::optional<std::filesystem::path> prefsFile) : Headless(MakeHomeOptions()) {
    auto backend = std::make_unique<RememberingBackend>();
    // The raw pointer has to be taken before the move, which leaves `backend` null.
    sound = backend.get();
    runtime().audio().SetBackend(std::move(backend));
    if (prefsFile) {
        file_ = std::make_unique<engine::PrefsStore>(*prefsFile);
        engine::Prefs::Install(file_.get());
    }
}

HomeApp::~HomeApp() {
    if (!file_) return;
    // Members are destroyed after this body, so prefs() must be installed here or Prefs would be
    // left pointing at the dead store. The commit lets a later HomeApp on the same path read this
    // run's values.
    file_->Commit();
    engine::Prefs::Install(&prefs());
}

engine::Text& HomeApp::TextOf(std::string_view name) {
    engine::GameObject* o = Find(name);
    if (!o || !o->GetComponent<engine::Text>())
        throw std::runtime_error("no text " + std::string(name));
    return *o->GetComponent<engine::Text>();
}

engine::Button& HomeApp::ButtonOf(std::string_view name) {
    engine::GameObject* o = Find(name);
    if (!o || !o->GetComponent<engine::Button>())
        throw std::runtime_error("no button " + std::string(name));
    return *o->GetComponent<engine::Button>();
}

void HomeApp::TapObject(std::string_view name) {
    engine::GameObject* o = Find(name);
    if (!o) throw std::runtime_error("no object " + std::string(name));
    Tap(engine::ScreenCentre(o->transform()));
}

std::vector<std::string> HomeApp::TakeSounds() {
    std::vector<std::string> out;
    out.swap(sound->played);
    return out;
}

std::string HomeApp::AppleLabel() {
    GeneralFunction* general = GeneralFunction::intance.get();
    if (!general || !general->appleLbl) throw std::runtime_error("no apple counter");
    return general->appleLbl->text();
}
