// ScratchStack: reusable room for the short lists a call makes (the components it is about to
// wake, the tree it is about to destroy) where hooks it runs may make the same call again.
// Each call takes a frame on top of the stack and gives it back when it returns, so once the
// stack has grown to the deepest nesting seen, a call allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ScratchStack {
public:
    // The items this call pushed. Read them by value: a nested call may grow the stack and
    // move them.
    class Frame {
    public:
        explicit Frame(ScratchStack& stack) : items_(stack.items_), base_(items_.size()) {}
        ~Frame() { items_.resize(base_); }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        void push(T item) { items_.push_back(std::move(item)); }
        size_t size() const { return items_.size() - base_; }
        T operator[](size_t i) const { return items_[base_ + i]; }

    private:
        std::vector<T>& items_;
        size_t base_;
    };

private:
    std::vector<T> items_;
};

}  // namespace engine
