#include "engine/render/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int64_t kMaxPassesPerAdvance = 64;  // a tiny looping clip cannot stall a long frame

// Logs instead of letting one failing callback stop the frame. A template, so the per-frame
// pose call is not wrapped in a std::function that would allocate.
template <class Fn>
void Guarded(Fn&& fn, const AnimationClip& clip, const GameObject& object) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error("animation '{}' on '{}': a callback failed: {}", clip.name, object.name(),
                   e.what());
    }
}

}  // namespace

void ClipPlayer::Start(float seconds) {
    time_ = std::max(seconds, 0.0f);
    fresh_ = true;
    ++serial_;
}

float ClipPlayer::NormalizedTime(const AnimationClip& clip) const {
    return clip.length > 0 ? static_cast<float>(time_ / clip.length) : 1.0f;
}

float ClipPlayer::ClipTime(const AnimationClip& clip) const {
    if (clip.length <= 0) return 0;
    if (clip.loop) return static_cast<float>(std::fmod(time_, static_cast<double>(clip.length)));
    return static_cast<float>(std::min(time_, static_cast<double>(clip.length)));
}

void ClipPlayer::Sample(const AnimationClip& clip, GameObject& object) const {
    if (!clip.sample) return;
    const float t = ClipTime(clip);
    Guarded([&] { clip.sample(object, t); }, clip, object);
}

void ClipPlayer::Advance(const AnimationClip& clip, GameObject& object, float dt) {
    const double from = time_;
    const double to = time_ + std::max(dt, 0.0f);
    const bool inclusive = fresh_;
    time_ = to;
    fresh_ = false;
    const uint64_t serial = serial_;
    // An event at e fires in the advance whose span (from, to] holds it — [from, to] right
    // after Start. A loop repeats every event once per pass.
    auto passed = [&](double e) { return (inclusive ? e >= from : e > from) && e <= to; };
    const double length = clip.length;
    const bool loops = clip.loop && length > 0;
    int64_t firstPass = 0, lastPass = 0;
    if (loops) {
        firstPass = static_cast<int64_t>(std::floor(from / length));
        lastPass = static_cast<int64_t>(std::floor(to / length));
        lastPass = std::min(lastPass, firstPass + kMaxPassesPerAdvance);
    }
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const double at = static_cast<double>(pass) * length +
                              std::clamp(static_cast<double>(event.time), 0.0, length);
            if (!passed(at)) continue;
            if (event.callback) Guarded(event.callback, clip, object);
            if (serial_ != serial) return;
        }
    }
    Sample(clip, object);
}

}  // namespace engine
