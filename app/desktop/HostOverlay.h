// HostOverlay: where the desktop host shows its screens — a canvas over the whole screen, drawn
// above every scene and kept across scene loads. It holds at most one host screen at a time,
// over a dim that takes every pointer hit so that the game below is not clicked, and above it
// the switches panel and the toasts. The person's choices go out as answers on the host's
// message queue.
#pragma once

#include "engine/core/Component.h"
#include "engine/host/HostMessageQueue.h"
#include "shell/HostProtocol.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace arcade::desktop {

class SettingsPanel;
class ToastQueue;
using SessionSaver = std::function<std::string()>;

class HostOverlay : public engine::Component {
public:
    static constexpr int kSortingOrder = 30000;  // above any canvas a scene makes

    HostOverlay(engine::HostMessageQueue& queue, std::shared_ptr<HostSwitches> switches)
        : queue_(queue), switches_(std::move(switches)) {}

    // Makes the persistent root "HostOverlay" with its canvas, dim, panel and toasts.
    // `queue` must outlive the overlay; `saver` is the panel's "save a recording" (may be empty).
    static HostOverlay& Create(engine::Engine& engine, engine::HostMessageQueue& queue,
                               std::shared_ptr<HostSwitches> switches,
                               std::shared_ptr<const SessionSaver> saver = nullptr);

    // Closes the open screen, if any, and gives the empty root of the next one, named `name`,
    // covering the screen above the dim. Its answers are those the protocol gives `request`.
    engine::GameObject& OpenScreen(std::string name, const HostMethod& request);
    // Gives the game its pointers back.
    void OnDestroy() override;
    void CloseScreen();
    // The open screen's root, or nullptr.
    engine::GameObject* screen() const { return screen_.get(); }

    // Answers the open screen's request with the person's choice, for the bridge on "Main
    // Camera" (it arrives before the next frame); a confirmed answer also does what follows it
    // (a rated app turns its comment switch off).
    void Answer(bool confirmed);
    // Answers the open screen's request with a text the person gave (a redeemed code's value).
    void AnswerWith(std::string_view text);
    // A click handler that answers and then closes the screen, while the overlay lives.
    std::function<void()> Replying(bool confirmed);
    // A click handler that closes the screen without an answer.
    std::function<void()> Closing();

    void Toast(std::string text);
    ToastQueue& toasts();

    void ToggleSettings();
    SettingsPanel& settings();
    HostSwitches& switches() { return *switches_; }

    // Which of our games the next house advert shows: each in turn.
    size_t NextAdvertGame() { return adverts_++; }

private:
    engine::HostMessageQueue& queue_;
    std::shared_ptr<HostSwitches> switches_;
    engine::Ref<engine::GameObject> dim_;
    engine::Ref<engine::GameObject> screen_;
    const HostMethod* request_ = nullptr;  // the open screen's; an entry of the static table
    engine::Ref<SettingsPanel> settings_;
    engine::Ref<ToastQueue> toasts_;
    size_t adverts_ = 0;
};

}  // namespace arcade::desktop
