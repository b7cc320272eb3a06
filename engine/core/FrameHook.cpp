/*
 * Keeps callbacks by frame phase, and the move-only handles that own a place among them. Add gives
 * out an id, Run calls one phase's list in order, and a handle's Reset passes its id to Remove.
 * Remove only blanks the callback; the entry itself leaves the list when a Run of its phase ends.
 */
#include "engine/core/FrameHook.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace detail {

uint64_t FrameHooks::Add(FramePhase phase, std::function<void()> fn) {
    const uint64_t id = next_++;
    hooks_[static_cast<int>(phase)].push_back({id, std::move(fn)});
    return id;
}

void FrameHooks::Remove(uint64_t id) {
    // Cleared rather than erased: the phase being run may be walking this list.
    for (auto& list : hooks_)
        for (Hook& h : list)
            if (h.id == id) h.fn = nullptr;
}

void FrameHooks::Run(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].fn) continue;
        auto fn = list[i].fn;  // the hook may add hooks, which moves the list
        try {
            fn();
        } catch (const std::exception& e) {
            log::Error("frame hook failed: {}", e.what());
        }
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

}  // namespace detail

FrameHook::FrameHook(std::weak_ptr<detail::FrameHooks> table, uint64_t id)
    : table_(std::move(table)), id_(id) {}

FrameHook::FrameHook(FrameHook&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
    if (this != &other) {
        // The hook held so far goes first: overwriting its id would leave it running with no
        // handle to remove it.
        Reset();
        table_ = std::move(other.table_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void FrameHook::Reset() {
    if (id_ == 0) return;
    if (auto table = table_.lock()) table->Remove(id_);
    table_.reset();
    id_ = 0;
}

}  // namespace engine
