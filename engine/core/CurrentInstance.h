// CurrentInstance<T>: how a module that game code reaches without a handle (audio, tweens, input,
// the event system) is "the current one" and runs in one phase of an engine's frame. Every such
// module follows the same rule:
//   - current: the most recently constructed T still alive; when it dies, the one made before
//     it is current again;
//   - a second Attach while the module runs in a live engine (the same one or another) is
//     refused with a log line: a module runs once a frame, in one engine;
//   - the engine dying first takes the hook with it; the module reads detached, is otherwise
//     untouched, and may be attached to another engine;
//   - the module dying first removes its hook at once; the engine goes on without it.
//
// A module derives from CurrentInstance<Module>, declares `extern template class
// CurrentInstance<Module>;` in its header and instantiates it in its source, so the list of live
// instances (a LiveList, as the engine's own) exists once in the program, in the module's library.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/FrameHook.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"

#include <functional>
#include <vector>

namespace engine {

template <class T>
class CurrentInstance {
public:
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    // The most recently constructed live instance, or nullptr.
    static T* Latest();
    static bool HasCurrent() { return Latest() != nullptr; }
    // Every live instance, oldest first.
    static const std::vector<T*>& All();

    // Whether the module runs in an engine's frame (attached, and that engine is alive).
    bool attached() const { return hook_.attached(); }

protected:
    CurrentInstance();
    ~CurrentInstance();

    // Hooks `run` into `phase` of `engine` under the rule above; `what` names the module in the
    // log line of a refused attach. Returns whether it hooked.
    bool AttachTo(Engine& engine, FramePhase phase, std::function<void()> run, const char* what);

private:
    FrameHook hook_;
};

template <class T>
T* CurrentInstance<T>::Latest() {
    return LiveList<T>::Latest();
}

template <class T>
const std::vector<T*>& CurrentInstance<T>::All() {
    return LiveList<T>::All();
}

template <class T>
CurrentInstance<T>::CurrentInstance() {
    LiveList<T>::Add(static_cast<T*>(this));
}

template <class T>
CurrentInstance<T>::~CurrentInstance() {
    LiveList<T>::Remove(static_cast<T*>(this));
    hook_.Reset();
}

template <class T>
bool CurrentInstance<T>::AttachTo(Engine& engine, FramePhase phase, std::function<void()> run,
                                  const char* what) {
    if (hook_.attached()) {
        log::Warn("{} already runs in an engine; the second Attach is ignored", what);
        return false;
    }
    hook_ = engine.Hook(phase, std::move(run));
    return true;
}

}  // namespace engine
