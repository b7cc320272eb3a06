/*
 * Passes a component's questions about its object, its on/off switch and its timed calls on to the
 * owning GameObject, the Engine and that engine's Scheduler. Delayed calls are coroutines started
 * through StartRoutine, and their handles are kept in invokes_ so that they can be cancelled as a
 * group. Nearly everything goes through gameObject_, so it works only once the component is
 * attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::setEnabled(bool on) {
    gameObject_->engine().SetEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        log::Warn("cannot start a routine on '{}': the object is inactive", gameObject_->name());
        return {};
    }
    return gameObject_->engine().scheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) gameObject_->engine().scheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    // Without a live routine the engine and its scheduler are not touched at all.
    if (firstRoutine_) gameObject_->engine().scheduler().StopAll(this);
    invokes_.clear();
}

bool Component::IsRunning(RoutineHandle handle) const {
    return handle && gameObject_->engine().scheduler().IsRunning(handle);
}

// fn is taken by value so that the coroutine frame owns it: a reference would dangle once the
// caller returned at the first co_await.
static Routine InvokeRoutine(std::function<void()> fn, float delay) {
    co_await WaitSeconds{delay};
    fn();
}

static Routine InvokeRepeatingRoutine(std::function<void()> fn, float delay, float period) {
    co_await WaitSeconds{delay};
    while (true) {
        fn();
        // A period of 0 or less still waits a frame, otherwise the loop would never give control
        // back.
        if (period > 0)
            co_await WaitSeconds{period};
        else
            co_await NextFrame{};
    }
}

RoutineHandle Component::Invoke(std::function<void()> fn, float delay) {
    RoutineHandle h = StartRoutine(InvokeRoutine(std::move(fn), delay));
    if (h) invokes_.push_back(h);
    return h;
}

RoutineHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    RoutineHandle h = StartRoutine(InvokeRepeatingRoutine(std::move(fn), delay, period));
    if (h) invokes_.push_back(h);
    return h;
}

void Component::CancelInvoke() {
    for (RoutineHandle h : invokes_) StopRoutine(h);
    invokes_.clear();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

}  // namespace engine
