// Timed routines: C++20 coroutines owned by a component that wait on scaled seconds, real
// seconds, the next frame, the end of the frame, a condition, or another routine.
//
//   Routine Blink() { while (true) { co_await WaitSeconds{0.5f}; Toggle(); } }
//   RoutineHandle h = StartRoutine(Blink());
//
// A routine stops when its object is deactivated or destroyed, or when it is stopped by handle.
#pragma once

#include "engine/core/SlabPool.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

struct WaitSeconds {  // scaled game time: frozen at time scale 0
    float seconds;
};
struct WaitRealSeconds {  // wall-clock time, whatever the time scale
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};  // resumes after the frame is drawn
struct WaitUntil {     // checked once a frame
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, While, Routine };
struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;    // Seconds / RealSeconds deadline
    uint64_t frame = 0;  // frame in which the wait began
    uint64_t pass = 0;   // resume pass after which the wait began
    std::function<bool()> condition;
    uint64_t routine = 0;  // the routine waited for
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct RoutineAwaiter {
    detail::WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct NestedRoutineAwaiter {
    Routine child;
    uint64_t childId = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

struct RoutineHandleAwaiter {
    RoutineHandle routine;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    detail::WaitState wait;
    std::exception_ptr error;

    // A routine's frame comes from the slab pool, beside its component: a scene of thousands
    // starting one each would otherwise scatter them over the heap.
    static void* operator new(size_t size) { return slab::Allocate(size); }
    static void operator delete(void* frame, size_t size) { slab::Free(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    RoutineAwaiter await_transform(WaitSeconds w);
    RoutineAwaiter await_transform(WaitRealSeconds w);
    RoutineAwaiter await_transform(NextFrame);
    RoutineAwaiter await_transform(EndOfFrame);
    RoutineAwaiter await_transform(WaitUntil w);
    RoutineAwaiter await_transform(WaitWhile w);
    NestedRoutineAwaiter await_transform(Routine child) { return {std::move(child)}; }
    RoutineHandleAwaiter await_transform(RoutineHandle h) { return {h}; }
};

namespace detail {
// One started routine. Entries are pooled: a queue item holds the id it was queued under, so
// a stale item never resumes the next routine that reuses the entry.
struct RoutineEntry {
    uint64_t id = 0;     // start order, which is also the resume order within a pass
    uint32_t index = 0;  // its place in the scheduler's pool, also the low bits of id
    Component* owner = nullptr;
    Routine::Handle handle;
    RoutineEntry* prevOwned = nullptr;  // the owner's live routines, in start order
    RoutineEntry* nextOwned = nullptr;
    bool listed = false;  // in its owner's list
    bool running = false;
    bool dead = false;
};
}  // namespace detail

// Runs every routine of one engine. The engine drives the clock and the two resume passes.
//
// A pass touches only the routines that may go on: timed waits sit in two deadline queues
// (scaled and real time), next-frame and end-of-frame waits in their own lists, and only the
// waits on a condition or on another routine are looked at every frame. The routines that go
// on in a pass resume in the order they were started; a condition is checked when its
// routine's turn comes, so it sees what the routines before it did. Each component keeps its
// own routines listed, so stopping them costs what it stops.
class Scheduler {
public:
    struct Clock {
        double time = 0;      // scaled seconds
        double realTime = 0;  // unscaled seconds
        uint64_t frame = 0;
    };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    // The newest live scheduler, the one of Engine::Current (engines and schedulers come and go
    // together, each kept in a LiveList).
    static Scheduler& Current();

    // Runs the routine up to its first wait. An empty handle comes back when it already ended.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    void ResumeFrame();       // every wait but end-of-frame
    void ResumeEndOfFrame();  // end-of-frame waits

    Clock clock;
    size_t liveCount() const { return live_; }

private:
    friend struct RoutineAwaiter;
    friend struct NestedRoutineAwaiter;
    friend struct RoutineHandleAwaiter;
    using Entry = detail::RoutineEntry;
    struct Queued {
        uint64_t id;
        Entry* entry;
    };
    struct Timed {
        double until;
        uint64_t id;
        Entry* entry;
    };

    // [Limit: 2^24 routines alive at once (16.7 million)] A routine's id is its start count
    // above its pool index, so a handle finds its entry by index and knows it by the whole id,
    // and ids still rise in start order. Past the limit a start is refused with a log line.
    static constexpr int kIndexBits = 24;
    static constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
    // The entry a handle was given for, while it is still that routine's (finished included).
    Entry* Lookup(RoutineHandle handle) const;
    // The new routine's id, or 0 when it could not be started.
    uint64_t StartEntry(Routine::Handle h, Component* owner);
    void RunStep(Entry& e);
    void Finish(Entry& e);
    // Marks it stopped and takes it off its owner's list; a running one finishes when it next
    // suspends, any other at once.
    void Kill(Entry& e);
    void Unlist(Entry& e);
    // Counts one more stopped item in a deadline queue and clears them out once they are half.
    void Sweep(std::vector<Timed>& queue, size_t& stale);
    // Files a suspended routine under the queue of the wait it is in.
    void Enqueue(Entry& e);
    // Moves the timed waits that are due into ready_; a wait that began this frame stays for
    // the next one, as every wait does.
    void TakeDue(std::vector<Timed>& queue, size_t& stale, double now);
    bool Polled(detail::WaitKind kind) const;
    bool ConditionMet(const detail::WaitState& w) const;
    static bool Valid(const Queued& q) { return q.entry->id == q.id && !q.entry->dead; }

    std::vector<std::unique_ptr<Entry>> pool_;  // every entry made; finished ones are reused
    std::vector<Entry*> free_;
    size_t live_ = 0;            // started and not finished
    std::vector<Timed> scaled_;  // min-heaps by deadline
    std::vector<Timed> real_;
    size_t staleScaled_ = 0;  // items of stopped routines still in the queues (an estimate)
    size_t staleReal_ = 0;
    std::vector<Queued> nextFrame_;
    std::vector<Queued> endOfFrame_;
    std::vector<Queued> polled_;  // conditions and routines waited for: looked at every frame
    std::vector<Queued> ready_;   // the pass in hand
    std::vector<Timed> held_;
    Entry* running_ = nullptr;
    uint64_t starts_ = 0;  // the high bits of the next id
    uint64_t pass_ = 0;
};

}  // namespace engine
