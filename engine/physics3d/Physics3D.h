// Physics3D: a scene's Bullet world. Steps with the fixed step, moves static and kinematic
// shapes whose transforms changed before the step, writes dynamic poses back after it, collects
// the new contact pairs and delivers them (OnCollisionEnter / OnTriggerEnter) once the step is
// over. Get it with scene.System<Physics3D>() or Physics3D::Active().
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/Collision.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class Physics3D : public SceneSystem {
public:
    Physics3D();
    ~Physics3D() override;

    // The world of the engine's active scene.
    static Physics3D& Active();

    // m/s², default (0, -9.81, 0).
    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& g);

    // How far ahead a moving shape's broadphase box reaches in the way it moves, in halves of
    // its size (0 to 4; default 0). A box reaching ahead is tested against the others only when
    // the shape leaves it: a dense crowd walking is re-tested a few times a second instead of
    // every step, for a few more near pairs kept. Which pairs touch, and when, is the same
    // either way (only the order of one step's contacts may differ).
    float broadphaseLookahead() const;
    void setBroadphaseLookahead(float halves);

    // Layers 0..31. Ignored pairs neither touch nor report; changes apply from the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // The nearest non-trigger shape along the ray within maxDistance (metres; infinity means
    // unlimited) on the layers of layerMask. A zero direction finds nothing.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = 0xffffffffu);

    void Simulate(float dt) override;
    void Dispatch() override;

    // Used by the components.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);
    // Has the next sync look at a registered collider though its transform did not change.
    void Resync(Collider& c);
    // Brings Bullet up to date with the transforms that changed since the last sync, bounding
    // boxes included (before ray casts and moves).
    void Sync();
    // The matrix for two Bullet objects, on the layers the last sync noted on them.
    bool LayersTouch(const btCollisionObject& a, const btCollisionObject& b) const;
    // The matrix for two layers as noted on Bullet objects at the last sync (negative: touches).
    bool LayersMeet(int a, int b) const;
    // Sweeps a controller's capsule; friend of the world's internals.
    struct Internals;
    Internals& internals() { return *in_; }

private:
    struct Event {
        Ref<Collider> a, b;
        bool trigger = false;
        Vector3 relativeVelocity{0};         // of b relative to a
        std::vector<ContactPoint> contacts;  // normals from b towards a
    };
    // Sync without the bounding boxes, which a step recomputes itself.
    void SyncPoses();
    // Learns the scene of the objects registered here, and from then on hears of objects
    // leaving it.
    void Adopt(Scene& scene);
    // Told of every object that moved to another scene: notes it for the next hand-over.
    void Leaving(GameObject& object);
    // Hands the bodies and colliders of the objects noted since the last sync (DontDestroyOnLoad,
    // re-parenting) to their new scene's world, with the pairs they were touching: at the sync,
    // so a body moved during this fixed step is not stepped twice in it, and as the world goes.
    // A sync asked for while this world delivers its contacts (a ray cast by a handler) hands
    // nothing over: the persistent world has yet to run this step.
    void HandOver();
    // A registered collider, with what the sync reads of it every time (kept together so that
    // passing over thousands of unchanged ones reads one slot and one transform each).
    struct ColliderSlot {
        Collider* collider;  // empty from Unregister to the next sync
        const Transform* transform;
        uint64_t stamp;  // the transform's world stamp at the last sync
        uint64_t chain;  // Transform::reparentings() when its body was last looked up
        uint64_t scale;  // the transform's scale stamp when its shape was last measured
    };
    static constexpr uint64_t kUnsynced = ~uint64_t{0};  // no transform has this stamp
    void SyncCollider(ColliderSlot& slot);
    // Makes the collider's Bullet shape anew when the scale or its parameters changed it.
    void Reshape(Collider& c, const Vector3& scale);
    // Puts the shapes the sync placed for the first time (or anew) into Bullet, or body-less
    // triggers into the trigger tree.
    void Enter();
    // Takes a collider's own object out of Bullet, or a trigger out of the tree, with the
    // trigger pairs it was in.
    void LeaveBullet(Collider& c);
    void LeaveTree(Collider& c);
    // Before the step (so with the poses Bullet's own pairs are tested at): meets every
    // body-less trigger with each moving Bullet object whose box overlaps its own, and frees
    // the pairs whose boxes came apart.
    void TouchTriggers();
    void Meet(Collider& trigger, const btCollisionObject& other, uint64_t step);
    // Frees the trigger pairs of a trigger or a Bullet object (nullptr: all of them).
    void DropPairs(const void* of);
    void SyncBody(Rigidbody& b);
    // Notes the object's layer on its Bullet object, for the broadphase filter.
    static void NoteLayer(btCollisionObject& o, const GameObject& go);
    // Notes every layer again when some object's layer changed since the last time.
    void NoteLayers();
    // Puts the body into Bullet or takes it out.
    void PlaceBody(Rigidbody& b, bool wanted);
    // Takes the collider off the body it was resolved to (the body rebuilds its shape without
    // it), or puts it on one.
    void Detach(Collider& c);
    void Attach(Collider& c, Rigidbody& b, bool part);
    // Drops the slots emptied by Unregister and renumbers the rest, keeping their order.
    template <class Slot>
    static void Compact(std::vector<Slot>& list, size_t& holes);
    static Collider* ItemOf(const ColliderSlot& slot) { return slot.collider; }
    static Rigidbody* ItemOf(Rigidbody* body) { return body; }
    void Collect();
    void Deliver(Collider& self, Collider& other, const Event& e, bool selfIsA);

    std::unique_ptr<Internals> in_;
    Scene* scene_ = nullptr;      // the scene of the objects registered here (set by the first)
    uint64_t sceneListener_ = 0;  // on the engine's onSceneChanged, once scene_ is known
    std::vector<Ref<GameObject>> leaving_;  // moved to another scene since the last sync
    bool dispatching_ = false;              // delivering this step's contacts
    Vector3 gravity_{0, -9.81f, 0};
    std::array<uint32_t, 32> touches_;
    // In registration order (what Bullet and the contact dispatch see first); Unregister empties
    // a slot and the next sync closes the gaps. A collider or body unregisters itself when it is
    // disabled or freed, so no slot outlives its component.
    std::vector<ColliderSlot> colliders_;
    std::vector<Rigidbody*> bodies_;
    size_t colliderHoles_ = 0, bodyHoles_ = 0;
    std::vector<Collider*> entering_;  // placed by this sync, not yet in Bullet
    uint64_t registrations_ = 0;
    uint64_t layerChanges_ = 0;    // GameObject::layerChanges() when the layers were last noted
    bool bodyBoxesStale_ = false;  // a step or a sync moved bodies since their boxes were made
    using Pair = std::pair<uint64_t, uint64_t>;
    std::vector<Pair> touching_;  // collider id pairs touching at the last step, sorted
    std::vector<Pair> now_;       // the pairs of the step being collected (reused)
    std::vector<Event> events_;
};

}  // namespace engine
