// HomeApp: the whole app headless on the knife home, with a sound backend that remembers what
// played, and the knife game's process-wide values reset as a fresh start has them.
#pragma once

#include "engine/audio/SilentBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/Headless.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

// Plays nothing; keeps the names of the clips it was asked to play.
class RememberingBackend : public engine::SilentBackend {
public:
    int Play(const engine::AudioClip& clip, float volume, bool loop) override;
    std::vector<std::string> played;
};

class HomeApp : public engine::testing::Headless {
public:
    // Settings in memory, or in `prefsFile` so that a later run reads them back.
    explicit HomeApp(std::optional<std::filesystem::path> prefsFile = std::nullopt);
    ~HomeApp();

    // Loads "1.Home" and runs one frame.
    void OpenHome() { Load("1.Home"); }
    engine::Text& TextOf(std::string_view name);
    engine::Button& ButtonOf(std::string_view name);
    // Taps an object's centre through the input path.
    void TapObject(std::string_view name);
    // The persistent apple counter's text.
    std::string AppleLabel();
    // The clips played since the last call.
    std::vector<std::string> TakeSounds();

    RememberingBackend* sound = nullptr;  // owned by the runtime's audio

private:
    // The settings file of this run, in place of the runtime's store in memory.
    std::unique_ptr<engine::PrefsStore> file_;
};
