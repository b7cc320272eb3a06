// AnimationClip: a named, timed pose defined in code — a function that poses an object at a
// time into the clip — with events that call back at set times.
//
//   AnimationClip swing{.name = "Swing", .length = 0.4f};
//   swing.sample = [](GameObject& o, float t) { o.transform().setLocalEulerAngles({0, 0, 90 * t});
//   }; swing.AddEvent(0.2f, [this] { Hit(); });
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct AnimationEvent {
    float time = 0;  // seconds into the clip, 0 .. length
    std::function<void()> callback{};
};

struct AnimationClip {
    std::string name{};
    float length = 1;  // seconds (>= 0)
    bool loop = false;
    // Poses the object `t` seconds into the clip, 0 <= t <= length.
    std::function<void(GameObject&, float t)> sample{};
    // In time order; each fires once per pass through the clip, also when a frame jumps over it.
    std::vector<AnimationEvent> events{};

    // Adds an event in time order (after events at the same time).
    AnimationClip& AddEvent(float time, std::function<void()> callback) {
        auto at = events.begin();
        while (at != events.end() && at->time <= time) ++at;
        events.insert(at, {time, std::move(callback)});
        return *this;
    }
};

}  // namespace engine
