#include "engine/host/HostMessageQueue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kBridgeObject = "Main Camera";

// Only the active scene's camera: a persistent object of the same name must not take answers
// meant for the scene that asked.
GameObject* FindBridge(Engine& engine) {
    for (GameObject* o : engine.AllObjects())
        if (&o->scene() == &engine.activeScene() && o->activeInHierarchy() &&
            o->name() == kBridgeObject)
            return o;
    return nullptr;
}

}  // namespace

void HostMessageQueue::Post(std::string_view operation, std::string_view argument) {
    if (muted_) return;  // the replay brings the recorded answer at its frame
    messages_.push_back({std::string(operation), std::string(argument)});
}

void HostMessageQueue::PostRecorded(const HostMessage& message) {
    messages_.push_back(message);
}

std::vector<HostMessage> HostMessageQueue::TakeAll() {
    std::vector<HostMessage> out;
    out.swap(messages_);
    return out;
}

void DeliverHostMessages(Engine& engine, HostMessageQueue& queue) {
    for (const HostMessage& m : queue.TakeAll()) {
        if (queue.onDelivered) queue.onDelivered(m);
        GameObject* bridge = FindBridge(engine);
        if (!bridge) {
            log::Warn("host message {}({}) dropped: scene '{}' has no active \"{}\"",
                      log::Excerpt(m.operation), log::Excerpt(m.argument), engine.activeSceneName(),
                      kBridgeObject);
            continue;
        }
        if (!bridge->SendMessage(m.operation, m.argument))
            log::Warn("host message {}({}) dropped: nothing on \"{}\" handles it",
                      log::Excerpt(m.operation), log::Excerpt(m.argument), kBridgeObject);
    }
}

}  // namespace engine
