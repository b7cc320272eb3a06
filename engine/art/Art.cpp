/*
 * Paints named pictures on demand and caches them within a byte limit, with one registry mutex
 * guarding the entries and painters running outside it. A lookup goes through Ensure, which hands
 * back the cached picture, waits for a paint under way or runs the painter; Publish then swaps the
 * result in and Trim drops old pictures to make room. PaintAhead queues names for a small worker
 * pool whose threads call the same Ensure, so a Get and a worker do not paint one entry at the
 * same time.
 */
#include "engine/art/Art.h"

#include "engine/art/Canvas2D.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace engine::art {
namespace {

// Entries are never removed and keep their address (map nodes), so a painter may work on one
// with the registry unlocked.
struct Entry {
    Painter painter;
    uint32_t painterId = 0;  // unique to each registration
    PictureRef picture;
    float scale = 0;  // the one `picture` was painted at
    // Set and cleared under the registry mutex by the painting thread; others wait on `painted`
    // until it is false.
    bool painting = false;
    bool failed = false;  // this painter threw; not tried again until it is replaced
    bool kept = false;
    // The registry's tick at the last Get, paint or Peek that found a picture; Trim drops the
    // smallest first.
    uint64_t lastUse = 0;
};

struct Registry {
    // Guards every other member except `changes`, which is atomic so that Changes can read it
    // without locking.
    std::mutex mutex;
    std::condition_variable painted;  // an entry stopped painting
    std::map<std::string, Entry, std::less<>> entries;
    // Names already warned about; Register takes its name out, so a new painter can warn again.
    std::set<std::string, std::less<>> warned;
    uint32_t revision = 0;
    uint32_t painters = 0;
    uint64_t tick = 0;
    std::atomic<uint64_t> changes{0};
    float scale = 1;
    CacheStats stats;
};

// Built on the first call, so painters can register even during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// NaN, zero, negatives and anything from 1 up become 1, while 0.5 stays 0.5.
float Normalized(float scale) {
    return scale > 0 && scale < 1 ? scale : 1.0f;
}

// The rest of these are called with the registry locked.

void WarnOnce(Registry& r, std::string_view name, std::string_view why) {
    if (r.warned.contains(name)) return;
    r.warned.emplace(name);
    log::Warn("art: picture '{}' {}", name, why);
}

// Subtracts the bytes while the picture is still there to ask. Anyone holding its PictureRef keeps
// the pixels, so memory may be freed later than the count says.
void Forget(Registry& r, Entry& e) {
    if (!e.picture) return;
    r.stats.bytes -= e.picture->bytes();
    --r.stats.pictures;
    e.picture.reset();
    ++r.changes;
}

// Drops the pictures asked for least recently until the cache fits its limit, sparing the kept
// ones and `spared`.
void Trim(Registry& r, const Entry* spared) {
    // Each pass drops one picture: three of 10 MB under a 24 MB limit lose the oldest and stop at
    // 20 MB.
    while (r.stats.bytes > r.stats.limit) {
        Entry* oldest = nullptr;
        for (auto& [name, e] : r.entries)
            if (e.picture && !e.kept && &e != spared && (!oldest || e.lastUse < oldest->lastUse))
                oldest = &e;
        // What is left is kept or spared, so the cache stays over its limit instead of looping
        // forever.
        if (!oldest) return;
        Forget(r, *oldest);
        ++r.stats.drops;
    }
}

// Forgets the old picture first so its bytes are not counted twice, and makes a new shared object
// so earlier holders never see their pixels change. Trim spares this entry, so the caller gets its
// picture even if that alone exceeds the limit.
void Publish(Registry& r, Entry& e, Picture fresh, float scale) {
    Forget(r, e);
    fresh.revision = ++r.revision;
    e.picture = std::make_shared<const Picture>(std::move(fresh));
    e.scale = scale;
    e.lastUse = ++r.tick;
    r.stats.bytes += e.picture->bytes();
    ++r.stats.pictures;
    ++r.stats.paints;
    ++r.changes;
    Trim(r, &e);
}

// The entry of `name` with a picture, painted on this thread when it has none (or, with
// `atScale`, none at the paint scale). Waits while another thread paints it. Painting itself
// runs with `lock` released.
Entry* Ensure(Registry& r, std::unique_lock<std::mutex>& lock, std::string_view name,
              bool atScale) {
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    Entry& e = it->second;
    // Goes round again only when the painter was replaced during the paint.
    for (;;) {
        // A picture at another scale serves a Get at once, even while it is repainted.
        if (!atScale && e.picture) return &e;
        r.painted.wait(lock, [&] { return !e.painting; });
        if (e.failed) return &e;
        if (e.picture && (!atScale || e.scale == r.scale)) return &e;

        e.painting = true;
        // Copied before unlocking, since Register and SetPaintScale may change the entry and the
        // registry while the painter runs.
        const uint32_t painterId = e.painterId;
        const Painter painter = e.painter;
        const float scale = r.scale;
        lock.unlock();
        Picture fresh;
        std::string error;
        try {
            if (!painter) throw std::runtime_error("no painter");
            const PaintScaleScope scope(scale);
            fresh = painter();
        } catch (const std::exception& ex) {
            error = ex.what();
        }
        lock.lock();
        // Cleared before the result is looked at, so a failure or a retry cannot leave the waiters
        // asleep.
        e.painting = false;
        r.painted.notify_all();
        if (e.painterId != painterId) continue;  // replaced meanwhile: paint the new one
        if (!error.empty()) {
            e.failed = true;
            ++r.changes;
            log::Error("art: painting '{}' failed: {}", name, error);
            return &e;
        }
        if (fresh.empty() || fresh.pixels.size() != static_cast<size_t>(fresh.width) *
                                                        static_cast<size_t>(fresh.height))
            WarnOnce(r, name, "was painted empty or with the wrong number of pixels");
        // Stored with the scale read before painting, so a scale changed meanwhile leaves this
        // picture marked as out of date.
        Publish(r, e, std::move(fresh), scale);
        return &e;
    }
}

// The workers behind PaintAhead. Made after the registry and the canvas budget, so both
// outlive the workers at exit; its end lets each worker finish the picture in hand.
struct Pool {
    using Task = std::pair<std::string, std::shared_ptr<PaintJob::State>>;

    Pool() {
        TheRegistry();
        CanvasMemory();
    }
    ~Pool() {
        {
            // The flag changes under the mutex so that a worker between its check and its sleep
            // cannot miss the wake-up.
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (std::thread& t : threads) t.join();
    }

    void Add(std::vector<std::string> names, const std::shared_ptr<PaintJob::State>& job);
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> queue;
    std::vector<std::thread> threads;
    bool stop = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

// Shared by the PaintJob handles and the queued tasks, so a job may be discarded while its
// pictures are still being painted.
struct PaintJob::State {
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    size_t count = 0;
    size_t remaining = 0;

    void FinishOne() {
        {
            std::lock_guard lock(mutex);
            --remaining;
        }
        finished.notify_all();
    }
};

namespace {

void Pool::Add(std::vector<std::string> names, const std::shared_ptr<PaintJob::State>& job) {
    {
        std::lock_guard lock(mutex);
        if (threads.empty()) {
            // The frame loop keeps one core.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            for (unsigned i = 0; i < std::min(4u, cores - 1); ++i)
                threads.emplace_back([this] { Run(); });
        }
        for (std::string& name : names) queue.emplace_back(std::move(name), job);
    }
    wake.notify_all();
}

void Pool::Run() {
    Registry& r = TheRegistry();
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stop || !queue.empty(); });
            // Checked before the queue, so shutdown does not wait for the pictures still queued.
            if (stop) return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        {
            std::unique_lock lock(r.mutex);
            // The result is ignored because a failure is recorded in the entry itself. The pool's
            // mutex is already released, so the two locks are never held together.
            Ensure(r, lock, task.first, true);
        }
        // Counted down for a failed picture too, or one a Get painted first; otherwise Wait would
        // not return.
        task.second->FinishOne();
    }
}

}  // namespace

void Register(std::string name, Painter painter) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.warned.erase(name);
    Entry& e = r.entries[std::move(name)];
    e.painter = std::move(painter);
    // The new number tells a paint already running that its result belongs to the old painter and
    // must be discarded.
    e.painterId = ++r.painters;
    e.failed = false;
    Forget(r, e);
    ++r.changes;
}

bool Has(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.entries.contains(name);
}

std::vector<std::string> Names() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& [name, entry] : r.entries) names.push_back(name);
    return names;
}

PictureRef Get(std::string_view name) {
    Registry& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    Entry* e = Ensure(r, lock, name, false);
    if (!e) {
        WarnOnce(r, name, "is not registered");
        return nullptr;
    }
    e->lastUse = ++r.tick;
    return e->failed ? nullptr : e->picture;
}

Held Peek(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return {};
    Entry& e = it->second;
    // Looking counts as use, so a picture a backend only peeks at stays recent.
    if (e.picture) e.lastUse = ++r.tick;
    return {true, e.failed, e.painterId, e.picture, e.picture && e.scale == r.scale};
}

uint64_t Changes() {
    return TheRegistry().changes.load();
}

void SetPaintScale(float scale) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Compared after normalizing: asking for 2 while at 1 changes nothing and leaves `changes`
    // alone.
    if (r.scale == Normalized(scale)) return;
    r.scale = Normalized(scale);
    ++r.changes;
}

float PaintScale() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.scale;
}

void SetCacheLimit(size_t bytes) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.stats.limit = bytes;
    Trim(r, nullptr);
}

CacheStats Cache() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.stats;
}

void Keep(std::span<const std::string> names) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // The new list replaces the old one, and pictures released here may be dropped by the Trim
    // below.
    for (auto& [name, e] : r.entries) e.kept = false;
    for (const std::string& name : names)
        if (auto it = r.entries.find(name); it != r.entries.end()) it->second.kept = true;
    Trim(r, nullptr);
}

// Nothing remains in a default job, so it is done at once and Wait returns immediately.
PaintJob::PaintJob() : state_(std::make_shared<State>()) {}

PaintJob::PaintJob(std::shared_ptr<State> state) : state_(std::move(state)) {}

bool PaintJob::done() const {
    std::lock_guard lock(state_->mutex);
    return state_->remaining == 0;
}

void PaintJob::Wait() const {
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->remaining == 0; });
}

size_t PaintJob::count() const {
    return state_->count;
}

PaintJob PaintAhead(std::span<const std::string> names) {
    std::vector<std::string> todo;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        std::set<std::string_view> seen;
        for (const std::string& name : names) {
            auto it = r.entries.find(name);
            if (it == r.entries.end() || !seen.insert(name).second) continue;
            const Entry& e = it->second;
            if (e.failed || (e.picture && e.scale == r.scale)) continue;
            todo.push_back(name);
        }
    }
    auto state = std::make_shared<PaintJob::State>();
    // Set before the tasks are queued, since a worker may finish one before Add returns. `count`
    // does not change afterwards, so count() reads it unlocked.
    state->count = state->remaining = todo.size();
    if (!todo.empty()) ThePool().Add(std::move(todo), state);
    return PaintJob(state);
}

}  // namespace engine::art
