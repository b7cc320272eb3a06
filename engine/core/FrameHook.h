// FrameHook: a module's place in one phase of an engine's frame, removed when the handle dies.
// The handle holds the engine's hook table weakly: a handle that outlives its engine does
// nothing when it goes, and an engine never calls a hook whose handle is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class FramePhase {
    HostMessages,  // before anything else
    Input,         // input sampled for the frame
    BeforeUpdate,  // UI events
    Tweens,        // after the routines resume
    Render,        // after deferred destroys
    FrameEnd,      // after the scene load
    Count
};

namespace detail {

// The hooks of one engine, by phase, in the order they were added.
class FrameHooks {
public:
    uint64_t Add(FramePhase phase, std::function<void()> fn);
    // Nothing runs it from now on, also when it is removed while its phase runs.
    void Remove(uint64_t id);
    // Runs the phase's hooks in order. A hook added meanwhile to this phase runs in this pass;
    // a hook that throws is logged and the others still run.
    void Run(FramePhase phase);

private:
    struct Hook {
        uint64_t id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    uint64_t next_ = 1;
};

}  // namespace detail

class [[nodiscard]] FrameHook {
public:
    FrameHook() = default;
    FrameHook(std::weak_ptr<detail::FrameHooks> table, uint64_t id);
    ~FrameHook() { Reset(); }
    FrameHook(FrameHook&& other) noexcept;
    FrameHook& operator=(FrameHook&& other) noexcept;
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    // Removes the hook now; nothing when there is none or its engine is gone.
    void Reset();
    // Whether a hook is in place: the handle holds one and its engine is alive.
    bool attached() const { return id_ != 0 && !table_.expired(); }

private:
    std::weak_ptr<detail::FrameHooks> table_;
    uint64_t id_ = 0;
};

}  // namespace engine
