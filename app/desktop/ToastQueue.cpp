/*
 * Shows queued texts one at a time in a single pill that is reused for each toast. Push appends a
 * text and starts it if the pill is hidden; Update fades the pill, hides it when its time is up
 * and starts the next one. Whether the pill is active is the only sign that a toast is up, so
 * Push, showing and Update all test that.
 */
#include "app/desktop/ToastQueue.h"

#include "app/desktop/SheetKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace arcade::desktop {
namespace {

constexpr engine::Vector2 kPillCentre{540, 260};
constexpr int kFontSize = 40;
// Added on both sides, so a text gains 112 pixels in width and 56 in height.
constexpr engine::Vector2 kPadding{56, 28};
constexpr float kMaxWidth = 1000;  // wider texts shrink to fit
constexpr float kFadeSeconds = 0.25f;

}  // namespace

ToastQueue& ToastQueue::Create(engine::GameObject& parent) {
    engine::GameObject& root = Group(parent, "HostToasts", kWholeScreen);
    auto& queue = root.AddComponent<ToastQueue>();
    engine::Image& pill =
        Picture(root, "Toast", {kPillCentre, {200, 100}}, "ui/toast", engine::Color::white);
    pill.raycastTarget = false;
    queue.pill_ = &pill.gameObject();
    queue.fade_ = &pill.gameObject().AddComponent<engine::FadeGroup>();
    // Together with the image's and the label's raycastTarget being off, this keeps the pill from
    // taking hits.
    queue.fade_->blocksRaycasts = false;
    engine::Text& text = Label(pill.gameObject(), "Text", {kPillCentre, {100, 60}}, "", kFontSize,
                               engine::Color::white);
    // Lets a text too wide for the capped pill shrink from 40 down to 20.
    text.bestFit = true;
    text.bestFitMaxSize = kFontSize;
    text.bestFitMinSize = 20;
    queue.text_ = &text;
    pill.gameObject().SetActive(false);
    return queue;
}

void ToastQueue::Push(std::string text) {
    if (text.empty()) {
        engine::log::Warn("host: an empty toast is not shown");
        return;
    }
    // The text joins the queue even when it can show at once, because ShowNext takes its text from
    // the front.
    waiting_.push_back(std::move(text));
    if (!pill_->activeSelf()) ShowNext();
}

std::string ToastQueue::showing() const {
    return pill_->activeSelf() ? text_->text() : std::string();
}

void ToastQueue::ShowNext() {
    // Needs a non-empty queue; both callers make sure of that.
    text_->setText(std::move(waiting_.front()));
    waiting_.pop_front();
    // The pill hugs its text: the text's own size at its font size, plus the padding.
    const engine::Vector2 size(std::min(text_->preferredWidth() + 2 * kPadding.x, kMaxWidth),
                               text_->preferredHeight() + 2 * kPadding.y);
    // A text 300 wide gives a pill of 412. One of 1200 is capped at 1000, which leaves 888 for the
    // text after padding.
    engine::RectTransform::Of(*pill_).setSizeDelta(size);
    text_->rectTransform().setSizeDelta(size - 2.0f * kPadding);
    // The previous toast faded out on this same group, so the alpha must be restored.
    fade_->setAlpha(1);
    pill_->SetActive(true);
    // Unscaled time keeps a toast's duration independent of the game's time scale.
    shownAt_ = gameObject().engine().time().unscaledTime;
}

void ToastQueue::Update() {
    if (!pill_->activeSelf()) return;
    const float left =
        kSeconds - static_cast<float>(gameObject().engine().time().unscaledTime - shownAt_);
    if (left > 0) {
        // Stays at 1 until the last quarter second, then falls in a line: with 0.125 s left the
        // alpha is 0.5.
        fade_->setAlpha(std::min(1.0f, left / kFadeSeconds));
        return;
    }
    // The next toast starts in the same update, with a full two seconds of its own.
    pill_->SetActive(false);
    if (!waiting_.empty()) ShowNext();
}

}  // namespace arcade::desktop
