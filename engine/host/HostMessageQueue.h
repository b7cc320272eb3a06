// HostMessageQueue: answers of the host activity waiting for the next frame. The host may post
// at any moment (even from inside a call the game is making); the frame delivers them all at once
// before anything else runs, so a handler never runs in the middle of the code that asked.
#pragma once

#include "engine/host/HostCall.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class HostMessageQueue {
public:
    void Post(std::string_view operation, std::string_view argument);
    // Everything posted so far, oldest first; the queue is empty afterwards.
    std::vector<HostMessage> TakeAll();
    bool empty() const { return messages_.empty(); }

    // ---- sessions
    // While muted (a replay), what the host posts is dropped: the recording holds the answers
    // the host gave, and the host must not answer again.
    void SetMuted(bool muted) { muted_ = muted; }
    // Posts a recorded answer, also while muted.
    void PostRecorded(const HostMessage& message);
    // Told of every message as DeliverHostMessages takes it for the bridge (recorders).
    std::function<void(const HostMessage&)> onDelivered;

private:
    std::vector<HostMessage> messages_;
    bool muted_ = false;
};

// Delivers every queued message, by operation name, to the components of the active object named
// "Main Camera" of the active scene (GameObject::SendMessage). A message that finds no such object
// or that no component handles is logged and dropped. Messages posted by the handlers wait for
// the next delivery. Meant for the FramePhase::HostMessages hook.
void DeliverHostMessages(Engine& engine, HostMessageQueue& queue);

}  // namespace engine
