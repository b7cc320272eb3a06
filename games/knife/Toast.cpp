/*
 * Shows queued messages one after another from a single routine. ShowMessage adds to the queue and
 * starts ShowQueue unless running_ says one is at work. The routine clears running_ when the queue
 * is empty, and OnDisable does so for a routine that was stopped.
 */
#include "games/knife/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPadding = 30;       // pixels of background beyond the text
constexpr float kHideAfterFlag = 1;  // seconds the "show" flag's exit animation takes

}  // namespace

void Toast::Awake() {
    if (!instance) instance = engine::Ref<Toast>(*this);
}

void Toast::ShowMessage(std::string msg, float seconds) {
    queue_.push_back({std::move(msg), seconds});
    // If the routine can't start, running_ stays false and the message waits in the queue for the
    // next call.
    if (!running_ && StartRoutine(ShowQueue())) running_ = true;
}

engine::Routine Toast::ShowQueue() {
    while (!queue_.empty()) {
        // Taken out of the queue before the waits below, during which ShowMessage may add more.
        Message next = std::move(queue_.front());
        queue_.pop_front();
        current_ = next.msg;
        if (text) text->setText(next.msg);
        if (panel) panel->SetActive(true);
        // The text is measured once it is laid out, on the next frame.
        co_await engine::NextFrame{};
        if (background && text) {
            auto& rect = engine::RectTransform::Of(background->gameObject());
            rect.setSizeDelta({text->preferredWidth() + kPadding, rect.sizeDelta().y});
        }
        if (animator) animator->SetBool("show", true);
        co_await engine::WaitSeconds{next.seconds};
        if (animator) animator->SetBool("show", false);
        co_await engine::WaitSeconds{kHideAfterFlag};
        if (panel) panel->SetActive(false);
        current_.clear();
    }
    running_ = false;
}

void Toast::OnDisable() {
    running_ = false;
}
