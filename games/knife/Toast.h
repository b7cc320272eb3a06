// Toast: the knife game's in-game message strip. Messages queue and show one at a time, each
// for its own number of seconds, then slide away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <deque>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Toast : public engine::Component {
public:
    static inline engine::Ref<Toast> instance;

    engine::Ref<engine::GameObject> panel;  // shown while a message is up
    engine::Ref<engine::Image> background;  // widened to the text
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animator> animator;  // its "show" flag slides the panel in and out

    void Awake() override;
    // A deactivated toast stops its routine; the queue starts again with the next message.
    void OnDisable() override;
    void ShowMessage(std::string msg, float seconds);
    // The message showing now, or empty.
    const std::string& current() const { return current_; }

private:
    struct Message {
        std::string msg;
        float seconds;
    };
    engine::Routine ShowQueue();
    std::deque<Message> queue_;
    std::string current_;
    bool running_ = false;
};
