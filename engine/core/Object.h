// Object: the base of everything a Ref<T> can point at (game objects and components).
// Every object holds a slot in one registry; destroying it bumps the slot's generation so that
// every handle to it reads as empty from then on.
#pragma once

#include "engine/core/SlabPool.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects come from the slab pool: a scene's objects and components sit together and cost
    // the heap no search and no merging. Over-aligned classes keep the plain heap.
    static void* operator new(size_t size) { return slab::Allocate(size); }
    static void operator delete(void* block, size_t size) { slab::Free(block, size); }
    static void* operator new(size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, size_t size, std::align_val_t align) {
        ::operator delete(block, size, align);
    }

    ObjectId id() const { return id_; }
    // True until Retire(): afterwards every handle reads as empty, even while the memory lives on.
    bool alive() const { return !retired_; }

    // Resolves a handle; nullptr once the object is gone.
    static Object* Resolve(ObjectId id);

private:
    friend class Engine;
    // Empties every handle to this object now; the engine frees the memory later, so code that is
    // still running on the object's stack frame stays safe.
    void Retire();

    ObjectId id_;
    bool retired_ = false;
};

// Thrown when code reaches through an empty Ref. The engine catches it at the component hook
// that was running, logs it and goes on with the next component.
struct MissingReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

// A weak handle to an Object. It never dangles: after a destroy it compares equal to an
// empty Ref and `get()` returns nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
    Ref(T& object) : id_(object.id()) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    T& Deref() const {
        T* p = get();
        if (!p) throw MissingReferenceError("reference to a missing or destroyed object");
        return *p;
    }
    ObjectId id_;
};

}  // namespace engine
