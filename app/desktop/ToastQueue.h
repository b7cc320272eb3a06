// ToastQueue: the host's toasts — a dark pill near the bottom of the screen with white text,
// sized to its text, each shown for two real seconds, one after another in the order they came.
// Toasts never take pointer hits: the game goes on under them.
#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <string>

namespace engine {
class FadeGroup;
class Text;
}  // namespace engine

namespace arcade::desktop {

class ToastQueue : public engine::Component {
public:
    static constexpr float kSeconds = 2;

    // Makes the queue's object "HostToasts" under `parent`, with its hidden pill.
    static ToastQueue& Create(engine::GameObject& parent);

    // Shows the text at once when no toast is up, otherwise after the ones before it.
    void Push(std::string text);
    // The text up now, or empty.
    std::string showing() const;

    void Update() override;

private:
    void ShowNext();

    engine::Ref<engine::GameObject> pill_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::FadeGroup> fade_;
    std::deque<std::string> waiting_;
    double shownAt_ = 0;
};

}  // namespace arcade::desktop
