// LiveList<T>: the live instances of a class, oldest first: those that code reaches as "the
// current one" (the engine, its routine scheduler, and every CurrentInstance module), and the
// canvases the UI walks instead of every object. An instance adds
// itself when it is made and takes itself out when it dies, wherever it stands, so the current
// one is always the newest live instance: when it dies the one made before it is current again,
// and an older one dying changes nothing, whatever order they die in. No instance ever points
// at another, so none can be left pointing at a dead one.
//
// The list exists once in the program as long as its functions are instantiated in one library
// only: the engine's and the scheduler's in their own sources, a module's through the explicit
// instantiation of CurrentInstance<Module>.
#pragma once

#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    static void Add(T* instance) { List().push_back(instance); }
    static void Remove(T* instance) { std::erase(List(), instance); }
    // The most recently added instance still listed, or nullptr.
    static T* Latest() { return List().empty() ? nullptr : List().back(); }
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List();
};

template <class T>
std::vector<T*>& LiveList<T>::List() {
    static std::vector<T*> list;
    return list;
}

}  // namespace engine
