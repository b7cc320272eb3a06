// Component: a behaviour attached to a GameObject. The engine calls its hooks: Awake when it is
// created (inside AddComponent / Instantiate when the object is active), OnEnable at every
// activation, Start just before its first Update, then Update / FixedUpdate / LateUpdate, and
// the contact, pointer, visibility and message hooks.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
struct PointerEventData;
class Component;

namespace detail {

// The per-frame hooks a class has: the engine visits a phase only for the components whose
// class overrides its hook, so a mesh or a collider costs nothing in Update.
enum HookBits : uint8_t {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookVisibility = 8,  // OnBecameVisible or OnBecameInvisible
    kAllHooks = 15,
};
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // Read in every step by physics and scripts: kept here, a call and a hop cheaper.
    Transform& transform() const { return *transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The component's own switch; hooks run only while it is on and its object is active.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Life cycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered after the physics step (also to disabled components).
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}

    // A renderer of this object became visible to some camera / invisible to all of them.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Pointer events on UI elements and world sprites. Only components that answer true to
    // ReceivesPointer() get them; a hit bubbles up to the nearest such ancestor.
    virtual bool ReceivesPointer() const { return false; }
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    // A message sent by name (GameObject::SendMessage, host answers). Return true if handled.
    virtual bool ReceiveMessage(std::string_view method, std::string_view argument) {
        (void)method;
        (void)argument;
        return false;
    }

    // Lower values run their hooks earlier within each phase of the frame; ties go by creation.
    virtual int ExecutionOrder() const { return 0; }

    // Timed routines. Starting one on an inactive object fails with a log line and an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    // Calls by delay (scaled seconds). Both are routines: they stop with the object.
    RoutineHandle Invoke(std::function<void()> fn, float delay);
    RoutineHandle InvokeRepeating(std::function<void()> fn, float delay, float period);
    void CancelInvoke();

    std::string TypeName() const;  // the class name, for the driver's tree

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    uint64_t sequence() const { return sequence_; }
    int cachedOrder() const { return order_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Scheduler;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;     // the object's, which never changes
    uint8_t hooks_ = detail::kAllHooks;  // detail::HookBits of the class
    uint64_t sequence_ = 0;
    int order_ = 0;
    detail::RoutineEntry* firstRoutine_ = nullptr;  // its live routines, in start order
    detail::RoutineEntry* lastRoutine_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    std::vector<RoutineHandle> invokes_;
};

namespace detail {

// A hook named through T still has Component's type when no class from Component down to T
// declares it. A declaration out of reach (private or protected) can only be an override.
template <class T>
concept InheritsFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsVisibility = requires {
    { &T::OnBecameVisible } -> std::same_as<void (Component::*)()>;
    { &T::OnBecameInvisible } -> std::same_as<void (Component::*)()>;
};

template <class T>
constexpr uint8_t HooksOf() {
    return static_cast<uint8_t>((InheritsFixedUpdate<T> ? 0 : kHookFixedUpdate) |
                                (InheritsUpdate<T> ? 0 : kHookUpdate) |
                                (InheritsLateUpdate<T> ? 0 : kHookLateUpdate) |
                                (InheritsVisibility<T> ? 0 : kHookVisibility));
}

}  // namespace detail

}  // namespace engine
