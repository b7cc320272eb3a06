// SettingsPanel: the desktop host's switches on screen (F1) — the hub layout (UI type 1 or 2),
// the rewarded-video buttons and the rating button — one pair of buttons each, the current
// choice in gold. A change is what the host's queries answer from then on; the games see it
// the next time they ask. Its "save a recording" button keeps the session so far as a file
// that replays it (docs/replay.md), for a bug report.
#pragma once

#include "engine/core/Component.h"
#include "shell/HostProtocol.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace arcade::desktop {

// Saves a recording of the session so far and gives what the toast says (where it went, or
// that it failed). Unset while a recording is being replayed.
using SessionSaver = std::function<std::string()>;

class SettingsPanel : public engine::Component {
public:
    SettingsPanel(std::shared_ptr<HostSwitches> switches, std::shared_ptr<const SessionSaver> saver)
        : switches_(std::move(switches)), saver_(std::move(saver)) {}

    // Makes the hidden panel "HostSettings" (with a dim of its own) under `parent`, whose
    // HostOverlay shows the toasts. `saver` may be empty (or hold an empty function).
    static SettingsPanel& Create(engine::GameObject& parent, std::shared_ptr<HostSwitches> switches,
                                 std::shared_ptr<const SessionSaver> saver);

    void Toggle();
    bool open() const;
    // Shows the switches as they are now (they may change outside the panel).
    void Refresh();

private:
    struct Choice {
        int HostSwitches::*field;
        int value;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> label;
    };
    void Choose(size_t index);
    void SaveRecording();

    std::shared_ptr<HostSwitches> switches_;
    std::shared_ptr<const SessionSaver> saver_;
    std::array<Choice, 6> choices_{};
};

}  // namespace arcade::desktop
