/*
 * Runs coroutines one step at a time: a step resumes a routine, which either ends or leaves its
 * next wait in its promise, and the scheduler then files it in the queue for that wait. Start runs
 * the first step on the spot; later ones come from ResumeFrame and ResumeEndOfFrame, which compare
 * waits with the clock, so the clock must be advanced first. Stopping a suspended routine leaves
 * its queue item behind; Valid recognises such items by id and dead flag, and they are dropped
 * when met. Finish destroys a started routine's frame and returns its entry to the pool.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"

#include <algorithm>

#include <cassert>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

// Frees only a routine that was never released; after Release the handle is empty and the frame
// belongs to the scheduler.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// ---- awaiting ------------------------------------------------------------------------------

static detail::WaitState MakeWait(detail::WaitKind kind, double until = 0) {
    Scheduler& s = Scheduler::Current();
    detail::WaitState w;
    w.kind = kind;
    w.until = until;
    // TakeDue and ResumeFrame compare this with the clock's frame, so that a wait never ends in
    // the frame it began.
    w.frame = s.clock.frame;
    return w;
}

RoutineAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    // The deadline is absolute: 0.5 seconds awaited at time 10 gives 10.5, and while the scaled
    // clock stands still it is not reached.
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
    // The wait moves into the promise because Enqueue reads it there, after resume() has returned
    // to RunStep.
    h.promise().wait = std::move(state);
}

// Starts the child inside the parent's own suspension, under the same owner. Returning false lets
// the parent carry on at once; returning true leaves it suspended, and RunStep then either files
// it or, if it was stopped meanwhile, finishes it.
bool NestedRoutineAwaiter::await_suspend(Routine::Handle parent) {
    Scheduler& s = Scheduler::Current();
    Scheduler::Entry* self = s.running_;
    // Stopped before it got here: the child is dropped with the parent's frame unstarted, as it
    // would have no one to wait for it.
    if (self && self->dead) return true;
    Component* owner = self ? self->owner : nullptr;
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

// An empty handle, or one whose routine has ended or been stopped, counts as ready, so the
// awaiting routine goes on without suspending.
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

namespace {
// Min-heap order: the earliest deadline first, ties by start order.
bool Later(const auto& a, const auto& b) {
    // The standard heap functions put the greatest element in front. Ordering by later therefore
    // brings the earliest there: of deadlines 2 and 5, the front is 2.
    return a.until != b.until ? a.until > b.until : a.id > b.id;
}
}  // namespace

Scheduler::Scheduler() {
    LiveList<Scheduler>::Add(this);
}

Scheduler::~Scheduler() {
    for (auto& e : pool_)
        if (e->handle) e->handle.destroy();
    LiveList<Scheduler>::Remove(this);
}

Scheduler& Scheduler::Current() {
    Scheduler* current = LiveList<Scheduler>::Latest();
    assert(current && "no engine is running");
    return *current;
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    Entry* outer = running_;
    uint64_t id = StartEntry(routine.Release(), owner);
    running_ = outer;
    // The routine may have ended or been stopped during its first step, in which case its id is of
    // no use to the caller.
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

Scheduler::Entry* Scheduler::Lookup(RoutineHandle handle) const {
    // The low 24 bits pick the entry, and the whole id must then match. A handle to an earlier
    // user of the same entry fails, since its start count is lower.
    const uint64_t index = handle.id & kIndexMask;
    if (handle.id == 0 || index >= pool_.size()) return nullptr;
    Entry* e = pool_[index].get();
    return e->id == handle.id ? e : nullptr;
}

uint64_t Scheduler::StartEntry(Routine::Handle h, Component* owner) {
    Entry* slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else if (pool_.size() <= kIndexMask) {
        slot = pool_.emplace_back(std::make_unique<Entry>()).get();
        slot->index = static_cast<uint32_t>(pool_.size() - 1);
    } else {
        log::Error("routine not started: {} routines are running, the most there can be",
                   pool_.size());
        h.destroy();
        return 0;
    }
    Entry& e = *slot;
    const uint32_t index = e.index;
    // Clears the flags and links of the previous routine; the index is saved around it because it
    // belongs to the entry's place in the pool.
    e = Entry{};
    e.index = index;
    // The third start, placed in entry 5, gets (3 << 24) | 5 = 50331653.
    e.id = (++starts_ << kIndexBits) | index;
    e.owner = owner;
    e.handle = h;
    ++live_;
    // Listed before the first step runs, so that a StopAll from within that step finds this
    // routine too.
    if (owner) {
        e.prevOwned = owner->lastRoutine_;
        if (owner->lastRoutine_)
            owner->lastRoutine_->nextOwned = &e;
        else
            owner->firstRoutine_ = &e;
        owner->lastRoutine_ = &e;
        e.listed = true;
    }
    RunStep(e);
    return e.id;
}

void Scheduler::RunStep(Entry& e) {
    // Steps nest when a routine starts another, so the outer one is put back afterwards;
    // NestedRoutineAwaiter relies on running_ to find the parent.
    Entry* outer = running_;
    running_ = &e;
    e.running = true;
    e.handle.resume();
    e.running = false;
    running_ = outer;
    auto& promise = e.handle.promise();
    // An exception that escaped the routine was stored by the promise. It is logged and ends this
    // routine alone, without reaching whoever resumed it.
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
    // The dead flag may have been set by Kill during the step. Any routine still going has a fresh
    // wait in its promise for Enqueue to read.
    if (e.dead || e.handle.done())
        Finish(e);
    else
        Enqueue(e);
}

void Scheduler::Unlist(Entry& e) {
    // An entry without an owner, or already taken off, has no links to mend, and its owner pointer
    // must not be followed.
    if (!e.listed) return;
    Component* owner = e.owner;
    (e.prevOwned ? e.prevOwned->nextOwned : owner->firstRoutine_) = e.nextOwned;
    (e.nextOwned ? e.nextOwned->prevOwned : owner->lastRoutine_) = e.prevOwned;
    e.prevOwned = e.nextOwned = nullptr;
    e.listed = false;
}

void Scheduler::Finish(Entry& e) {
    Unlist(e);
    e.dead = true;
    --live_;
    // Destroying the frame runs the routine's destructors, which may stop or start routines:
    // the entry is off every list by now, and goes back to the pool only afterwards.
    if (Routine::Handle h = std::exchange(e.handle, {})) h.destroy();
    e.owner = nullptr;
    free_.push_back(&e);
}

// A frame cannot be destroyed while it is executing, so a running routine is only marked, and
// RunStep finishes it. This also covers a parent stopped by the child it is starting.
void Scheduler::Kill(Entry& e) {
    if (e.dead) return;
    if (e.running) {
        e.dead = true;  // finished when it next suspends
        Unlist(e);
        return;
    }
    // A stopped timed wait leaves its item in the deadline queue until the deadline; once such
    // items are half the queue they are swept out, so stopping long waits cannot grow it.
    const detail::WaitKind kind = e.handle.promise().wait.kind;
    // The kind is copied beforehand because Finish destroys the promise that holds it.
    Finish(e);
    if (kind == detail::WaitKind::Seconds) Sweep(scaled_, staleScaled_);
    if (kind == detail::WaitKind::RealSeconds) Sweep(real_, staleReal_);
}

void Scheduler::Sweep(std::vector<Timed>& queue, size_t& stale) {
    // With 100 items queued, the 50th stopped one still returns here (50 * 2 = 100) and the 51st
    // sweeps. Queues under 64 items are left alone, though the count still rises.
    if (++stale * 2 <= queue.size() || queue.size() < 64) return;
    std::erase_if(queue, [](const Timed& t) { return !Valid({t.id, t.entry}); });
    // Erasing from the middle breaks the heap order, which push_heap and pop_heap depend on.
    std::make_heap(queue.begin(), queue.end(), Later<Timed, Timed>);
    stale = 0;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (Entry* e = Lookup(handle)) Kill(*e);
}

// Kill unlists the entry whether it is running or suspended, so each turn shortens the list and
// the loop ends.
void Scheduler::StopAll(Component* owner) {
    // The first one again each time: a routine's destructors may stop others of the owner.
    while (Entry* e = owner->firstRoutine_) Kill(*e);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Lookup(handle);
    return e && !e->dead;
}

bool Scheduler::Polled(detail::WaitKind kind) const {
    using K = detail::WaitKind;
    return kind == K::Until || kind == K::While || kind == K::Routine || kind == K::None;
}

void Scheduler::Enqueue(Entry& e) {
    using K = detail::WaitKind;
    const detail::WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case K::Seconds:
            scaled_.push_back({w.until, e.id, &e});
            std::push_heap(scaled_.begin(), scaled_.end(), Later<Timed, Timed>);
            return;
        case K::RealSeconds:
            real_.push_back({w.until, e.id, &e});
            std::push_heap(real_.begin(), real_.end(), Later<Timed, Timed>);
            return;
        case K::NextFrame:
            nextFrame_.push_back({e.id, &e});
            return;
        case K::EndOfFrame:
            endOfFrame_.push_back({e.id, &e});
            return;
        case K::Until:
        case K::While:
        case K::Routine:
        case K::None:
            polled_.push_back({e.id, &e});
            return;
    }
}

bool Scheduler::ConditionMet(const detail::WaitState& w) const {
    using K = detail::WaitKind;
    switch (w.kind) {
        case K::Until:
            return w.condition();
        case K::While:
            return !w.condition();
        case K::Routine:
            // Ended, failed and stopped all count as over, so a waiting routine is not left
            // hanging when the other one is stopped.
            return !IsRunning(RoutineHandle{w.routine});
        default:
            return true;
    }
}

void Scheduler::TakeDue(std::vector<Timed>& queue, size_t& stale, double now) {
    // Due waits that began this frame are set aside until the loop is over; pushed back at once,
    // they would come to the front again without end. A zero-second wait begun at time 4 in frame
    // 10 is due immediately but goes on in frame 11 at the earliest.
    held_.clear();
    while (!queue.empty() && queue.front().until <= now) {
        std::pop_heap(queue.begin(), queue.end(), Later<Timed, Timed>);
        Timed t = queue.back();
        queue.pop_back();
        if (!Valid({t.id, t.entry})) {
            // The count is only an estimate, so it is kept from wrapping below zero.
            if (stale > 0) --stale;
            continue;
        }
        if (t.entry->handle.promise().wait.frame >= clock.frame)
            held_.push_back(t);
        else
            ready_.push_back({t.id, t.entry});
    }
    for (const Timed& t : held_) {
        queue.push_back(t);
        std::push_heap(queue.begin(), queue.end(), Later<Timed, Timed>);
    }
}

void Scheduler::ResumeFrame() {
    ++pass_;
    ready_.clear();
    TakeDue(scaled_, staleScaled_, clock.time);
    TakeDue(real_, staleReal_, clock.realTime);
    // Drops stopped routines, keeps waits that began this frame and moves the rest into the pass.
    std::erase_if(nextFrame_, [this](const Queued& q) {
        if (!Valid(q)) return true;
        if (q.entry->handle.promise().wait.frame >= clock.frame) return false;
        ready_.push_back(q);
        return true;
    });
    for (const Queued& q : polled_)
        if (Valid(q)) ready_.push_back(q);
    // Emptied before any routine runs, so that unmet conditions and new waits can be filed here
    // for the next pass.
    polled_.clear();
    // Whatever a resumed routine files from here on waits for a later pass.
    std::sort(ready_.begin(), ready_.end(),
              [](const Queued& a, const Queued& b) { return a.id < b.id; });
    std::vector<Queued> ready = std::move(ready_);
    for (const Queued& q : ready) {
        // Checked again at each turn, as a routine resumed earlier in this pass may have stopped
        // this one.
        if (!Valid(q)) continue;
        Entry& e = *q.entry;
        const detail::WaitState& w = e.handle.promise().wait;
        // Timed and next-frame waits were already found due above; only polled ones still have
        // something to test.
        if (Polled(w.kind)) {
            bool met;
            try {
                met = ConditionMet(w);
            } catch (const std::exception& ex) {
                log::Error("routine condition failed: {}", ex.what());
                if (Valid(q)) Finish(e);  // unless the condition stopped it before it threw
                continue;
            }
            if (!Valid(q)) continue;  // the condition stopped its own routine
            if (!met) {
                polled_.push_back(q);
                continue;
            }
        }
        RunStep(e);
    }
    // The emptied vector is handed back so that the next pass reuses its capacity.
    ready.clear();
    ready_ = std::move(ready);
}

void Scheduler::ResumeEndOfFrame() {
    ++pass_;
    std::vector<Queued> ready;
    // Swapping leaves the member list empty, so a routine that awaits EndOfFrame again is filed
    // for the next pass and does not alter the vector being walked.
    ready.swap(endOfFrame_);
    std::sort(ready.begin(), ready.end(),
              [](const Queued& a, const Queued& b) { return a.id < b.id; });
    for (const Queued& q : ready)
        if (Valid(q)) RunStep(*q.entry);
}

}  // namespace engine
