#include "engine/art/Art.h"

#include "engine/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace engine::art {
namespace {

enum class State { Fresh, Painting, Painted, Failed };

// Entries are never removed and keep their address (map nodes), so a thread may remember where
// a name's entry is and read its state without the registry's lock.
struct Entry {
    Painter painter;
    // Kept at one address for the app's life, so a backend may hold the pointer; a repaint
    // (after a replacement) fills it again with a new revision.
    std::unique_ptr<Picture> picture = std::make_unique<Picture>();
    // Changed only under the registry's lock. Painted is stored after the picture is filled, so
    // a reader that loads it without the lock sees the whole picture.
    std::atomic<State> state{State::Fresh};
    // Some painter's picture was published here: workers leave it to the main thread, which may
    // be drawing it.
    bool everPainted = false;
    // Bumped by every registration, so a paint of a replaced painter is not kept.
    uint32_t generation = 0;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable painted;  // an entry left State::Painting
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> warned;
    uint32_t revision = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Called with the registry locked.
void WarnOnce(Registry& r, std::string_view name, std::string_view why) {
    if (r.warned.contains(name)) return;
    r.warned.emplace(name);
    log::Warn("art: picture '{}' {}", name, why);
}

// Paints the entry `name` if no one has; with `onlyNeverPainted` an entry that was ever painted
// is left alone (a repaint after a replacement belongs to the main thread, which may
// be drawing the old one). Waits while another thread paints it. Called with `lock` held;
// painting itself runs unlocked.
Entry* Ensure(Registry& r, std::unique_lock<std::mutex>& lock, std::string_view name,
              bool onlyNeverPainted) {
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    Entry& e = it->second;
    r.painted.wait(lock, [&] { return e.state != State::Painting; });
    if (e.state != State::Fresh || (onlyNeverPainted && e.everPainted)) return &e;

    e.state = State::Painting;
    const uint32_t generation = e.generation;
    Painter painter = e.painter;
    lock.unlock();
    Picture fresh;
    std::string error;
    try {
        if (!painter) throw std::runtime_error("no painter");
        fresh = painter();
    } catch (const std::exception& ex) {
        error = ex.what();
    }
    lock.lock();
    if (e.generation != generation) {
        e.state = State::Fresh;  // replaced meanwhile: the new painter paints on demand
    } else if (!error.empty()) {
        e.state = State::Failed;
        log::Error("art: painting '{}' failed: {}", name, error);
    } else {
        *e.picture = std::move(fresh);
        e.picture->revision = ++r.revision;
        e.everPainted = true;
        e.state.store(State::Painted, std::memory_order_release);
        if (e.picture->empty() ||
            e.picture->pixels.size() !=
                static_cast<size_t>(e.picture->width) * static_cast<size_t>(e.picture->height))
            WarnOnce(r, name, "was painted empty or with the wrong number of pixels");
    }
    r.painted.notify_all();
    return &e;
}

// The entries this thread has asked for by name. Get looks here first and, for a picture that
// is painted (or failed), answers without the registry's lock: the drawer asks for every
// picture every frame.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using KnownEntries = std::unordered_map<std::string, const Entry*, NameHash, std::equal_to<>>;

KnownEntries& ThisThreadsEntries() {
    thread_local KnownEntries known;
    return known;
}

const Picture* GetLocked(std::string_view name, KnownEntries& known) {
    Registry& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    Entry* e = Ensure(r, lock, name, false);
    if (!e) {
        WarnOnce(r, name, "is not registered");
        return nullptr;
    }
    // A replacement registered while a worker painted the old painter: paint the new one now.
    if (e->state == State::Fresh) e = Ensure(r, lock, name, false);
    known.try_emplace(std::string(name), e);
    return e->state == State::Painted ? e->picture.get() : nullptr;
}

}  // namespace

void Register(std::string name, Painter painter) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.warned.erase(name);
    Entry& e = r.entries[std::move(name)];
    e.painter = std::move(painter);
    ++e.generation;
    if (e.state != State::Painting) e.state = State::Fresh;
}

bool Has(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.entries.contains(name);
}

const Picture* Get(std::string_view name) {
    KnownEntries& known = ThisThreadsEntries();
    if (auto it = known.find(name); it != known.end()) {
        const Entry& e = *it->second;
        switch (e.state.load(std::memory_order_acquire)) {
            case State::Painted:
                return e.picture.get();
            case State::Failed:
                return nullptr;
            case State::Fresh:
            case State::Painting:
                break;  // replaced since, or being painted: the locked path paints or waits
        }
    }
    return GetLocked(name, known);
}

std::vector<std::string> Names() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& [name, entry] : r.entries) names.push_back(name);
    return names;
}

struct Prewarm::Work {
    std::vector<std::string> names;
    std::atomic<size_t> next{0};
    std::atomic<size_t> finished{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;

    void Run() {
        Registry& r = TheRegistry();
        for (size_t i = next++; i < names.size() && !stop; i = next++) {
            std::unique_lock lock(r.mutex);
            Ensure(r, lock, names[i], true);
            lock.unlock();
            ++finished;
        }
    }
};

Prewarm::Prewarm(unsigned threads) : work_(std::make_unique<Work>()) {
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        for (const auto& [name, entry] : r.entries)
            if (entry.state == State::Fresh && !entry.everPainted) work_->names.push_back(name);
    }
    for (unsigned i = 0; i < std::max(1u, threads); ++i)
        work_->threads.emplace_back([work = work_.get()] { work->Run(); });
}

Prewarm::~Prewarm() {
    work_->stop = true;
    Wait();
}

bool Prewarm::done() const {
    return work_->finished >= work_->names.size();
}

void Prewarm::Wait() {
    for (std::thread& t : work_->threads)
        if (t.joinable()) t.join();
}

}  // namespace engine::art
