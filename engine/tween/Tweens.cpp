/*
 * Keeps tweens and sequences in an array of reusable slots and hands out ids made of manager
 * serial, slot index and generation. Each frame Update walks the slots and advances those that no
 * sequence drives; a sequence moves its own tweens. Ending a slot raises its generation, so old
 * ids stop resolving, and puts the index on a free list. User callbacks can make or kill tweens at
 * nearly any point, so code that runs one keeps the index and generation and checks Alive again
 * before touching the slot.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

using detail::kNoParent;
using detail::SequenceStep;
using detail::TweenId;
using detail::TweenKind;
using detail::TweenSlot;

template class CurrentInstance<Tweens>;

namespace {

// Counts up from 1 because 0 marks an empty handle. A later manager gets another serial, so
// handles to a destroyed one don't match it.
uint32_t g_nextSerial = 1;

// Applied to frame deltas and durations, so a negative delta can't move a tween backwards.
float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0;  // also turns NaN into 0
}

}  // namespace

Tweens::Tweens() : serial_(g_nextSerial++) {}

// TweenSlot is a complete type here, as destroying the slots requires. No OnKill runs for tweens
// still alive.
Tweens::~Tweens() = default;

Tweens& Tweens::Current() {
    if (Tweens* tweens = Latest()) return *tweens;
    throw std::logic_error("no tween manager is running");
}

// The callback holds this manager and the engine by reference, so both must outlive its
// registration. The deltas are read at each call.
void Tweens::Attach(Engine& engine) {
    AttachTo(
        engine, FramePhase::Tweens,
        [this, &engine] { Update(engine.time().deltaTime, engine.time().unscaledDeltaTime); },
        "the tween manager");
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    // A nested pass would raise the update serial and advance tweens a second time within the
    // frame.
    if (updating_) {
        log::Warn("Tweens::Update was called from inside a tween callback; the call is ignored");
        return;
    }
    const double scaled = NonNegative(scaledDelta);
    const double unscaled = NonNegative(unscaledDelta);
    ++updates_;
    updating_ = true;
    // Clears the flag on an exception too; otherwise later updates would all be ignored.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    // Indexes, not references: callbacks may grow the array. Slots made during this pass carry
    // this pass's serial and wait for the next one.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const TweenSlot& s = slots_[i];
        if (!s.alive || s.parent != kNoParent || s.born == updates_) continue;
        if (!s.playing) {
            // Advance normally notices a destroyed target, but a paused slot doesn't get there, so
            // it is dropped here.
            if (!TargetAlive(s)) Kill(i, false);
            continue;
        }
        Advance(i, s.unscaled ? unscaled : scaled);
    }
}

// ---- slots ----------------------------------------------------------------------------------

uint32_t Tweens::Allocate() {
    // A reused slot was reset by Kill and keeps its raised generation. It is not alive until the
    // caller marks it so.
    if (!free_.empty()) {
        uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    slots_.emplace_back();
    return static_cast<uint32_t>(slots_.size() - 1);
}

TweenId Tweens::IdOf(uint32_t index) const {
    return {serial_, index, slots_[index].generation};
}

bool Tweens::Alive(uint32_t index, uint32_t generation) const {
    return index < slots_.size() && slots_[index].alive && slots_[index].generation == generation;
}

uint32_t Tweens::Root(uint32_t index) const {
    while (slots_[index].parent != kNoParent) index = slots_[index].parent;
    return index;
}

Tweens::Found Tweens::Resolve(TweenId id) {
    // An empty handle yields no manager at all, while an ended tween yields its manager with a
    // null slot.
    if (id.manager == 0) return {};
    // By serial, so a handle that outlives its manager reads as ended instead of dangling.
    for (auto it = All().rbegin(); it != All().rend(); ++it) {
        Tweens* m = *it;
        if (m->serial_ != id.manager) continue;
        if (!m->Alive(id.index, id.generation)) return {m, nullptr, 0};
        return {m, &m->slots_[id.index], id.index};
    }
    return {};
}

TweenId Tweens::Create(detail::TweenSetup&& setup) {
    uint32_t index = Allocate();
    TweenSlot& s = slots_[index];
    s.alive = true;
    // Made during pass 7, a slot holds 7 and is skipped until pass 8; made between passes 7 and 8,
    // it also holds 7 and plays in pass 8.
    s.born = updates_;
    s.kind = setup.kind;
    s.axis = static_cast<uint8_t>(setup.axis);
    s.target = setup.target;
    s.owner = setup.owner;
    s.fadeable = setup.fadeable;
    s.to = setup.to;
    s.from = Vector3(setup.from);
    s.duration = NonNegative(setup.duration);
    s.setter = std::move(setup.setter);
    return IdOf(index);
}

TweenId Tweens::CreateSequence() {
    uint32_t index = Allocate();
    TweenSlot& s = slots_[index];
    s.alive = true;
    s.born = updates_;
    s.kind = TweenKind::Sequence;
    s.ease = Ease::Linear;
    return IdOf(index);
}

// Ends a slot and, for a sequence, the tweens in its steps. With notify false no OnKill runs,
// neither its own nor its tweens'.
void Tweens::Kill(uint32_t index, bool notify) {
    TweenSlot& s = slots_[index];
    if (!s.alive) return;
    std::function<void()> onKill;
    if (notify) onKill = std::move(s.onKill);
    std::vector<SequenceStep> steps = std::move(s.steps);
    // The reset below would put the generation back to 1 and could make old handles match again,
    // so the raised value is carried over.
    const uint32_t generation = s.generation + 1;
    s = TweenSlot{};  // drops the callbacks now: what they captured may be going away
    s.generation = generation;
    free_.push_back(index);
    for (const SequenceStep& step : steps)
        if ((step.kind == SequenceStep::Kind::Append || step.kind == SequenceStep::Kind::Join) &&
            Alive(step.child, step.childGeneration))
            Kill(step.child, notify);
    // Runs last, from a local copy: by now the handle reads as ended and the callback may already
    // reuse the slot.
    if (onKill) {
        try {
            onKill();
        } catch (const std::exception& e) {
            log::Error("a tween's OnKill failed: {}", e.what());
        }
    }
}

void Tweens::KillOrComplete(uint32_t index, bool complete) {
    const uint32_t generation = slots_[index].generation;
    // A tween inside a sequence can't complete by itself, since the sequence sets its time; it is
    // only killed.
    if (complete && slots_[index].parent == kNoParent) FinishNow(index);
    // Still alive here if it loops forever or completion was not requested.
    if (Alive(index, generation)) Kill(index, true);
}

void Tweens::FinishNow(uint32_t index) {
    const TweenSlot& s = slots_[index];
    if (s.loops < 0) return;
    // Exactly the time to the end: with 1 s of delay left and two loops of 0.5 s, 1 + 1 - 0 = 2 s.
    // Advance spends 1 s on the delay and plays the other 1 s, even if the tween is paused.
    double remaining = s.delayLeft + TotalDuration(index) - s.elapsed;
    Advance(index, std::max(0.0, remaining));
}

double Tweens::TotalDuration(uint32_t index) {
    TweenSlot& s = slots_[index];
    // Until it starts, a sequence can still take steps, so its length is worked out afresh on each
    // request.
    if (s.kind == TweenKind::Sequence && !s.started) LayOut(index);
    // Endless loops (-1) count as one here, so callers must test for them first.
    return static_cast<double>(s.duration) * std::max(s.loops, 1);
}

void Tweens::Call(uint32_t index, std::function<void()> TweenSlot::*member) {
    TweenSlot& s = slots_[index];
    if (!(s.*member)) return;
    const uint32_t generation = s.generation;
    // Moved to a local so the function survives if it kills its own tween, which resets the slot.
    // The emptied member also keeps it from being re-entered.
    std::function<void()> fn = std::move(s.*member);
    s.*member = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error("a tween callback failed: {}", e.what());
    }
    // Put it back unless the tween ended or the callback installed a new one.
    if (Alive(index, generation) && !(slots_[index].*member)) slots_[index].*member = std::move(fn);
}

void Tweens::CallStep(uint32_t index, size_t step) {
    const uint32_t generation = slots_[index].generation;
    std::function<void()> fn = std::move(slots_[index].steps[step].callback);
    slots_[index].steps[step].callback = nullptr;
    try {
        if (fn) fn();
    } catch (const std::exception& e) {
        log::Error("a sequence callback failed: {}", e.what());
    }
    // The step index is still valid: a started sequence takes no new steps, and a killed one fails
    // the Alive check.
    if (Alive(index, generation)) slots_[index].steps[step].callback = std::move(fn);
}

// ---- sequences ------------------------------------------------------------------------------

bool Tweens::InStartedSequence(const TweenSlot& slot) const {
    return slot.parent != kNoParent && slots_[slot.parent].started;
}

void Tweens::AddStep(TweenId sequence, SequenceStep&& step, TweenId tween) {
    auto seq = Resolve(sequence);
    if (!seq.slot) return;  // an ended sequence: nothing to add to
    Tweens& m = *seq.manager;
    if (seq.slot->started) {
        log::Warn("a sequence cannot take new steps once it has started; the step is dropped");
        return;
    }
    if (step.kind == SequenceStep::Kind::Append || step.kind == SequenceStep::Kind::Join) {
        auto child = Resolve(tween);
        if (!child.slot || child.manager != &m) {
            log::Warn("a sequence was given a tween that has ended; the step is dropped");
            return;
        }
        TweenSlot& c = *child.slot;
        if (c.parent != kNoParent) {
            log::Warn("a tween can be placed in one sequence only; the step is dropped");
            return;
        }
        // The second test catches a tween whose delay has begun to run down though it hasn't
        // started.
        if (c.started || c.delayLeft < c.delay) {
            log::Warn("a tween that has begun playing cannot be placed in a sequence");
            return;
        }
        // The layout needs a finite length for each step.
        if (c.loops < 0) {
            log::Warn("a tween inside a sequence cannot loop forever; it plays once");
            c.loops = 1;
        }
        // From here Update skips the tween and the sequence drives it. No generation is stored
        // with the parent, as killing a sequence also kills its tweens.
        c.parent = seq.index;
        step.child = child.index;
        step.childGeneration = c.generation;
    }
    seq.slot->steps.push_back(std::move(step));
}

// ---- by target ------------------------------------------------------------------------------

bool Tweens::Matches(const TweenSlot& slot, ObjectId target) {
    // Index 0 means no owner. Sequences have no target of their own and are found through the Root
    // of a matching tween.
    return slot.alive && (slot.target == target || (slot.owner.index != 0 && slot.owner == target));
}

// Acts on whole animations: one matching tween ends its entire sequence, including tweens on other
// objects. Two matches in one sequence count as one.
int Tweens::Kill(Object& target, bool complete) {
    struct Entry {
        uint32_t index, generation;
    };
    std::vector<Entry> roots;  // gathered first: callbacks may make or kill tweens
    const ObjectId id = target.id();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (!Matches(slots_[i], id)) continue;
        uint32_t root = Root(i);
        Entry e{root, slots_[root].generation};
        if (std::none_of(roots.begin(), roots.end(),
                         [&](const Entry& r) { return r.index == root; }))
            roots.push_back(e);
    }
    int killed = 0;
    for (const Entry& e : roots) {
        // An earlier callback may have ended this entry or reused its slot; the generation tells
        // them apart.
        if (!Alive(e.index, e.generation)) continue;
        KillOrComplete(e.index, complete);
        ++killed;
    }
    return killed;
}

int Tweens::Pause(Object& target) {
    int changed = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (!Matches(slots_[i], target.id())) continue;
        TweenSlot& root = slots_[Root(i)];
        // The flag that counts is the root's. It is cleared at once, so a second match in the same
        // sequence isn't counted again.
        if (root.playing) ++changed;
        root.playing = false;
    }
    return changed;
}

int Tweens::Play(Object& target) {
    int changed = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (!Matches(slots_[i], target.id())) continue;
        TweenSlot& root = slots_[Root(i)];
        if (!root.playing) ++changed;
        root.playing = true;
    }
    return changed;
}

// Paused animations don't count; a tween in a sequence goes by the sequence's state.
bool Tweens::IsTweening(Object& target) const {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (Matches(slots_[i], target.id()) && slots_[Root(i)].playing) return true;
    return false;
}

void Tweens::KillAll(bool complete) {
    // Ids are gathered first, so tweens made by callbacks along the way survive.
    std::vector<TweenId> roots;
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].alive && slots_[i].parent == kNoParent) roots.push_back(IdOf(i));
    for (const TweenId& id : roots)
        if (Alive(id.index, id.generation)) KillOrComplete(id.index, complete);
}

// A sequence counts as one however many tweens it holds, and paused animations are included.
int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const TweenSlot& s) {
        return s.alive && s.parent == kNoParent;
    }));
}

}  // namespace engine
