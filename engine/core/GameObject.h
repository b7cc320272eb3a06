// GameObject: a named object of a scene with a tag, a layer, an active flag, a Transform and
// components. Objects are created and destroyed through the Engine; code holds Ref<GameObject>.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Engine;
class Scene;

inline constexpr std::string_view kUntagged = "Untagged";

class GameObject final : public Object {
public:
    GameObject(Engine& engine, Scene& scene, std::string name, uint64_t sequence);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer != layer_) ++layerChanges_;
        layer_ = layer;
    }
    // Counts layer changes of every object: a system that keeps layers at hand (the 3D
    // broadphase filter) looks them up again only after one.
    static uint64_t layerChanges() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable down the tree at once; deactivation stops the timed routines.
    void SetActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return *engine_; }
    uint64_t sequence() const { return sequence_; }
    // Destroy() was called; the object goes at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // Creates a child object (active) under this one.
    GameObject& CreateChild(std::string name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), detail::HooksOf<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        // Lookups repeat every frame (UI layout walks parents), so each type's answer is kept
        // until the components change; a dynamic_cast per component costs far more.
        const std::type_info* type = &typeid(T);
        for (const CachedLookup& e : lookups_)
            if (e.type == type) return static_cast<T*>(e.component);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found = t;
                break;
            }
        lookups_.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;  // the cached answer spares a cast per component
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Self first, then children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Some component of this object overrides OnBecameVisible or OnBecameInvisible: only such
    // objects' renderers (and those asked isVisible) are worth a visibility test each frame.
    bool listensToVisibility() const { return visibilityListeners_ > 0; }

    // Calls ReceiveMessage on every component until... every component, as the host expects.
    // Returns whether any component handled it.
    bool SendMessage(std::string_view method, std::string_view argument = {});

private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    // Visits this object and its descendants depth first while fn returns true.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

    Engine* engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    uint64_t sequence_;
    size_t slot_ = 0;  // index in the engine's object list
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    int visibilityListeners_ = 0;     // live components with detail::kHookVisibility
    uint64_t awakeRound_ = 0;         // the engine's round in which it was queued to wake
    Transform* transform_ = nullptr;  // components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    struct CachedLookup {
        const std::type_info* type;
        void* component;  // a T* for that type, or nullptr when there is none
    };
    mutable std::vector<CachedLookup> lookups_;  // cleared whenever components_ changes
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
