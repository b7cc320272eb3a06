// SettingsPanel: the desktop host's switches on screen (F1) — the hub layout (UI type 1 or 2),
// the rewarded-video buttons and the rating button — one pair of buttons each, the current
// choice in gold. A change is what the host's queries answer from then on; the games see it
// the next time they ask.
#pragma once

#include "engine/core/Component.h"
#include "shell/HostProtocol.h"

#include <array>
#include <memory>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace arcade::desktop {

class SettingsPanel : public engine::Component {
public:
    explicit SettingsPanel(std::shared_ptr<HostSwitches> switches)
        : switches_(std::move(switches)) {}

    // Makes the hidden panel "HostSettings" (with a dim of its own) under `parent`.
    static SettingsPanel& Create(engine::GameObject& parent,
                                 std::shared_ptr<HostSwitches> switches);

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

    std::shared_ptr<HostSwitches> switches_;
    std::array<Choice, 6> choices_{};
};

}  // namespace arcade::desktop
