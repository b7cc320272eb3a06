#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <cassert>

namespace engine {

namespace detail {
void AdjustRoutineCount(Component* owner, int delta);  // Component.cpp
}

namespace {
Scheduler* g_current = nullptr;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// ---- awaiting ------------------------------------------------------------------------------

static detail::WaitState MakeWait(detail::WaitKind kind, double until = 0) {
    Scheduler& s = Scheduler::Current();
    detail::WaitState w;
    w.kind = kind;
    w.until = until;
    w.frame = s.clock.frame;
    return w;
}

RoutineAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    return {MakeWait(detail::WaitKind::Seconds, Scheduler::Current().clock.time + w.seconds)};
}
RoutineAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    return {
        MakeWait(detail::WaitKind::RealSeconds, Scheduler::Current().clock.realTime + w.seconds)};
}
RoutineAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {MakeWait(detail::WaitKind::NextFrame)};
}
RoutineAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return {MakeWait(detail::WaitKind::EndOfFrame)};
}
RoutineAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    auto state = MakeWait(detail::WaitKind::Until);
    state.condition = std::move(w.condition);
    return {std::move(state)};
}
RoutineAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto state = MakeWait(detail::WaitKind::While);
    state.condition = std::move(w.condition);
    return {std::move(state)};
}

void RoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
    state.pass = Scheduler::Current().pass_;
    h.promise().wait = std::move(state);
}

bool NestedRoutineAwaiter::await_suspend(Routine::Handle parent) {
    Scheduler& s = Scheduler::Current();
    Component* owner = s.running_ ? s.running_->owner : nullptr;
    Scheduler::Entry* self = s.running_;
    childId = s.StartEntry(child.Release(), owner);
    s.running_ = self;
    if (self && self->dead) return true;  // the child stopped its parent: go no further
    if (!s.IsRunning(RoutineHandle{childId})) return false;  // the child ended at once
    auto w = MakeWait(detail::WaitKind::Routine);
    w.routine = childId;
    w.pass = s.pass_;
    parent.promise().wait = std::move(w);
    return true;
}

bool RoutineHandleAwaiter::await_ready() const noexcept {
    return !Scheduler::Current().IsRunning(routine);
}

void RoutineHandleAwaiter::await_suspend(Routine::Handle parent) noexcept {
    Scheduler& s = Scheduler::Current();
    auto w = MakeWait(detail::WaitKind::Routine);
    w.routine = routine.id;
    w.pass = s.pass_;
    parent.promise().wait = std::move(w);
}

// ---- scheduler -------------------------------------------------------------------------------

Scheduler::Scheduler() : previous_(g_current) {
    g_current = this;
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    if (g_current == this) g_current = previous_;
}

Scheduler& Scheduler::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    Entry* outer = running_;
    uint64_t id = StartEntry(routine.Release(), owner);
    running_ = outer;
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

uint64_t Scheduler::StartEntry(Routine::Handle h, Component* owner) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = h;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    byId_[e.id] = &e;
    if (owner) detail::AdjustRoutineCount(owner, +1);
    RunStep(e);
    return e.id;
}

void Scheduler::RunStep(Entry& e) {
    Entry* outer = running_;
    running_ = &e;
    e.running = true;
    e.handle.resume();
    e.running = false;
    running_ = outer;
    auto& promise = e.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            log::Error("routine stopped by an error: {}", ex.what());
        } catch (...) {
            log::Error("routine stopped by an unknown error");
        }
        e.dead = true;
    }
    if (e.dead || e.handle.done()) Finish(e);
}

void Scheduler::Finish(Entry& e) {
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    if (e.owner) detail::AdjustRoutineCount(e.owner, -1);
    e.owner = nullptr;
    e.dead = true;
    byId_.erase(e.id);
}

void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    Entry& e = *it->second;
    if (e.running) {
        e.dead = true;  // finished when it next suspends
        return;
    }
    Finish(e);
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e->dead || e->owner != owner) continue;
        if (e->running)
            e->dead = true;
        else
            Finish(*e);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->dead;
}

bool Scheduler::Ready(const detail::WaitState& w, bool endOfFramePass) const {
    using K = detail::WaitKind;
    if ((w.kind == K::EndOfFrame) != endOfFramePass) return false;
    if (w.pass >= pass_) return false;  // began during this very pass
    switch (w.kind) {
        case K::None:
            return true;
        case K::EndOfFrame:
            return true;
        case K::NextFrame:
            return clock.frame > w.frame;
        case K::Seconds:
            return clock.frame > w.frame && clock.time >= w.until;
        case K::RealSeconds:
            return clock.frame > w.frame && clock.realTime >= w.until;
        case K::Until:
            return w.condition();
        case K::While:
            return !w.condition();
        case K::Routine:
            return !IsRunning(RoutineHandle{w.routine});
    }
    return false;
}

void Scheduler::Pass(bool endOfFramePass) {
    ++pass_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        bool ready;
        try {
            ready = Ready(e.handle.promise().wait, endOfFramePass);
        } catch (const std::exception& ex) {
            log::Error("routine condition failed: {}", ex.what());
            Finish(e);
            continue;
        }
        if (ready) RunStep(e);
    }
    Compact();
}

void Scheduler::ResumeFrame() {
    Pass(false);
}
void Scheduler::ResumeEndOfFrame() {
    Pass(true);
}

void Scheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; });
}

}  // namespace engine
