/*
 * Runs the host's screens on one canvas root that outlives scene loads. OpenScreen remembers the
 * request a screen belongs to, the answer methods post to the queue under that request's name, and
 * CloseScreen forgets it, so an answer has to come before the close. Pointers stay captured from
 * the game while a screen or the switches panel is open.
 */
#include "app/desktop/HostOverlay.h"

#include "app/desktop/SettingsPanel.h"
#include "app/desktop/SheetKit.h"
#include "app/desktop/ToastQueue.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace arcade::desktop {

HostOverlay& HostOverlay::Create(engine::Engine& engine, engine::HostMessageQueue& queue,
                                 std::shared_ptr<HostSwitches> switches,
                                 std::shared_ptr<const SessionSaver> saver) {
    engine::Canvas& canvas =
        engine::Canvas::Create(engine.activeScene(), "HostOverlay", kSortingOrder);
    engine::GameObject& root = canvas.gameObject();
    engine.DontDestroyOnLoad(root);
    // `switches` is copied here and moved only into the panel below, so both work on the same
    // object.
    auto& overlay = root.AddComponent<HostOverlay>(queue, switches);
    // Children in drawing order: the dim, then (when open) the screen, the panel, the toasts.
    engine::GameObject& dim =
        Picture(root, "HostDim", kWholeScreen, "ui/dim", colors::kDim).gameObject();
    dim.SetActive(false);
    overlay.dim_ = &dim;
    overlay.settings_ = &SettingsPanel::Create(root, std::move(switches), std::move(saver));
    overlay.toasts_ = &ToastQueue::Create(root);
    return overlay;
}

engine::GameObject& HostOverlay::OpenScreen(std::string name, const HostMethod& request) {
    // Comes before the new request is stored, because closing clears `request_`. The screen
    // replaced this way is closed without an answer.
    CloseScreen();
    request_ = &request;
    engine::GameObject& root = gameObject().CreateChild(std::move(name));
    auto& rect = engine::RectTransform::Of(root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    // Directly above the dim, which keeps it below the panel and the toasts made after it.
    root.transform().SetSiblingIndex(dim_->transform().GetSiblingIndex() + 1);
    dim_->SetActive(true);
    screen_ = &root;
    engine::InputState::Current().SetPointersCapturedByHost(true);
    return root;
}

void HostOverlay::OnDestroy() {
    engine::InputState::Current().SetPointersCapturedByHost(false);
}

void HostOverlay::CloseScreen() {
    if (engine::GameObject* open = screen_.get()) {
        // Hidden at once, freed at the end of the frame: the click that closes it may still
        // be running on one of its buttons.
        open->SetActive(false);
        gameObject().engine().Destroy(*open);
    }
    // Cleared now, not when the object is freed, so screen() gives nullptr at once.
    screen_.reset();
    request_ = nullptr;
    dim_->SetActive(false);
    // The panel may still be open, and then the game must not get its pointers back yet.
    engine::InputState::Current().SetPointersCapturedByHost(settings_ && settings_->open());
}

void HostOverlay::Answer(bool confirmed) {
    // With no request left after a close, a late click posts nothing.
    if (!request_) return;
    // The text is worked out before AfterConfirmed changes the switches it depends on.
    AnswerWith(AnswerText(*request_, *switches_, confirmed));
    if (confirmed && request_->confirmedOff) {
        AfterConfirmed(*request_, *switches_);
        settings_->Refresh();
    }
}

// Posts nothing for a request without an answer name, and leaves the screen open for the caller to
// close.
void HostOverlay::AnswerWith(std::string_view text) {
    if (request_ && !request_->answer.empty()) queue_.Post(request_->answer, text);
}

std::function<void()> HostOverlay::Replying(bool confirmed) {
    // The handler holds a Ref, not `this`, so a click after the overlay is gone does nothing.
    engine::Ref<HostOverlay> self(*this);
    return [self, confirmed] {
        if (HostOverlay* o = self.get()) {
            o->Answer(confirmed);
            o->CloseScreen();
        }
    };
}

std::function<void()> HostOverlay::Closing() {
    engine::Ref<HostOverlay> self(*this);
    return [self] {
        if (HostOverlay* o = self.get()) o->CloseScreen();
    };
}

void HostOverlay::Toast(std::string text) {
    toasts_->Push(std::move(text));
}

ToastQueue& HostOverlay::toasts() {
    return *toasts_;
}

SettingsPanel& HostOverlay::settings() {
    return *settings_;
}

void HostOverlay::ToggleSettings() {
    settings_->Toggle();
    // Closing the panel over an open screen keeps the capture, as either one is enough to hold it.
    engine::InputState::Current().SetPointersCapturedByHost(screen_ || settings_->open());
}

}  // namespace arcade::desktop
