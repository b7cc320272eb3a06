/*
 * Builds a scene object around its transform, attaches components, walks the tree below it and
 * passes messages to its components. The constructor and Attach both write the back pointers a
 * component needs, and Attach then reports the new one to the engine. Activation and child
 * creation are handed to the engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name, uint64_t sequence)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), sequence_(sequence) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->sequence_ = sequence;
    t->awoken_ = true;
    transform_ = t.get();
    // Room for the transform and the few components most objects get, in one block.
    components_.reserve(4);
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    engine_->SetActive(*this, active);
}

GameObject& GameObject::CreateChild(std::string name) {
    return engine_->CreateObject(std::move(name), transform_, scene_);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    component->gameObject_ = this;
    component->transform_ = transform_;
    component->hooks_ = hooks;
    if (hooks & detail::kHookVisibility) ++visibilityListeners_;
    Component& c = *component;
    components_.push_back(std::move(component));
    // An earlier lookup may have cached nullptr for this type, and GetComponent would go on
    // returning it.
    lookups_.clear();
    engine_->OnComponentAdded(c);
}

// A false from fn ends the whole walk, not just one branch: keepGoing carries the last answer out
// of each child's subtree. An inactive child skipped with its descendants leaves keepGoing true,
// so its siblings are still visited.
void GameObject::VisitTree(bool includeInactive,
                           const std::function<bool(const GameObject&)>& fn) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!fn(*this)) return;
    for (Transform* child : transform_->children()) {
        bool keepGoing = true;
        child->gameObject().VisitTree(includeInactive, [&](const GameObject& o) {
            keepGoing = fn(o);
            return keepGoing;
        });
        if (!keepGoing) return;
    }
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    // Copy the handles first: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->destroyed_) continue;
        try {
            // The call stands left of || so that a component still gets the message after an
            // earlier one handled it.
            handled = c->ReceiveMessage(method, argument) || handled;
        } catch (const std::exception& e) {
            log::Error("{} on '{}' failed: {}", method, name_, e.what());
        }
    }
    return handled;
}

}  // namespace engine
