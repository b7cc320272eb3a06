#include "engine/physics3d/Physics3D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hash.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneMoves.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsInternals.h"
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Contacts farther apart than this (metres) are near misses Bullet keeps for stability.
constexpr float kTouchDistance = 0.005f;
// Rays longer than this lose precision in Bullet; "unlimited" rays stop here.
constexpr float kLongestRay = 1.0e5f;
// Slack (metres) around a body-less trigger's box in the trigger tree: one that bobs, hops or
// sways by less stays where it is in the tree. Movers' queries meet the slack and sort it out
// with the exact boxes, which is cheap next to moving a leaf through the tree.
constexpr float kTriggerSlack = 0.5f;
// A row of the layer matrix that touches every layer.
constexpr uint32_t kEveryLayer = 0xffffffffu;

// A shape's box at a pose as Bullet's broadphase has it, widened by the distance at which
// contacts start to count.
void BoxOf(const btCollisionShape& shape, const btTransform& pose, btVector3& lo, btVector3& hi) {
    shape.getAabb(pose, lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
}

uint64_t Key(ObjectId id) {
    return (uint64_t{id.index} << 32) | id.generation;
}

GameObject* ObjectOf(const btCollisionObject& o) {
    if (o.getUserIndex() == bt::kBody)
        return &static_cast<Rigidbody*>(o.getUserPointer())->gameObject();
    if (o.getUserIndex() == bt::kCollider)
        return &static_cast<Collider*>(o.getUserPointer())->gameObject();
    return nullptr;
}

// Hands every component of the object the hook, also disabled ones; a component destroyed by an
// earlier handler is skipped.
template <class Fn>
void ToComponents(GameObject& go, Fn fn) {
    std::vector<Ref<Component>> targets;
    for (auto& c : go.components()) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c) continue;
        try {
            fn(*c);
        } catch (const MissingReferenceError& e) {
            log::Error("{} on '{}': {}", c->TypeName(), go.name(), e.what());
        }
    }
}

// Frees the trigger pairs `drop` picks, in the order they were met (their manifolds leave the
// dispatcher's list in that order, so the contacts come in the same order on every run).
template <class Drop>
void FreePairs(Physics3D::Internals& in, Drop drop) {
    size_t kept = 0;
    for (Physics3D::Internals::TriggerPair& p : in.pairs) {
        if (!drop(p)) {
            if (&in.pairs[kept] != &p) in.pairs[kept] = std::move(p);
            ++kept;
            continue;
        }
        p.algorithm.reset();
    }
    if (kept == in.pairs.size()) return;
    in.pairs.erase(in.pairs.begin() + static_cast<std::ptrdiff_t>(kept), in.pairs.end());
    in.pairAt.clear();
    for (size_t i = 0; i < kept; ++i) in.pairAt[{in.pairs[i].trigger, in.pairs[i].other}] = i;
}

}  // namespace

Collider* ColliderOf(const btCollisionObject& o, int childIndex) {
    if (o.getUserIndex() == bt::kCollider) return static_cast<Collider*>(o.getUserPointer());
    if (o.getUserIndex() == bt::kBody) {
        auto* body = static_cast<Rigidbody*>(o.getUserPointer());
        if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->parts_.size())
            return body->parts_[static_cast<size_t>(childIndex)];
        return body->parts_.empty() ? nullptr : body->parts_.front();
    }
    return nullptr;
}

const Rigidbody* BodyOf(const btCollisionObject& o) {
    if (o.getUserIndex() == bt::kBody) return static_cast<const Rigidbody*>(o.getUserPointer());
    // The owner the last sync resolved: the dispatcher runs right after it, many times a step.
    if (o.getUserIndex() == bt::kCollider)
        return static_cast<Collider*>(o.getUserPointer())->owner_;
    return nullptr;
}

bool IsTrigger(const btCollisionObject& o) {
    return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!world_.LayersTouch(*a, *b)) return false;
    const Rigidbody* bodyA = BodyOf(*a);
    if (bodyA && bodyA == BodyOf(*b)) return false;  // parts of one body never meet
    // Two shapes without a body never reach here: the broadphase does not pair them.
    return btCollisionDispatcher::needsCollision(a, b);
}

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Bullet's own group and mask test first (what the default filter does).
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (!oa || !ob) return true;
    // The layers the last sync noted on the Bullet objects: this runs for every box overlap the
    // broadphase finds (thousands a step in a crowd), always right after a sync.
    if (!world_.LayersMeet(oa->getUserIndex2(), ob->getUserIndex2())) return false;
    const Rigidbody* bodyA = BodyOf(*oa);
    return !bodyA || bodyA != BodyOf(*ob);
}

bool LayerDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return world_.LayersTouch(*a, *b) && btCollisionDispatcher::needsResponse(a, b);
}

Physics3D::Physics3D() : in_(std::make_unique<Internals>(*this)) {
    touches_.fill(kEveryLayer);
    in_->world.setGravity(bt::To(gravity_));
    // The step boxes only what is awake: bodies, controllers and triggers on bodies. Shapes
    // without a body sleep and are boxed by the sync when it moves them, so standing ones cost
    // nothing.
    in_->world.setForceUpdateAllAabbs(false);
}

Physics3D::~Physics3D() {
    // A scene unloads while objects made persistent since the last step are still here.
    HandOver();
    if (sceneListener_) scene_->engine().onSceneChanged.RemoveListener(sceneListener_);
    DropPairs(nullptr);  // their manifolds live in the dispatcher
    // Components may outlive the world by a moment (the engine frees them later): take their
    // Bullet objects out now so nothing points back into a dead world.
    btCollisionObjectArray& objects = in_->world.getCollisionObjectArray();
    while (objects.size() > 0) in_->world.removeCollisionObject(objects[objects.size() - 1]);
    for (const ColliderSlot& slot : colliders_)
        if (Collider* c = slot.collider)
            c->world_ = nullptr, c->inWorld_ = false, c->owner_ = nullptr, c->part_ = false,
            c->leaf_ = nullptr;  // the tree goes with the world
    for (Rigidbody* b : bodies_) {
        if (!b) continue;
        b->world_ = nullptr;
        b->inBullet_ = false;
        b->riders_.clear();
        b->parts_.clear();
        b->DropShape();
    }
}

Physics3D& Physics3D::Active() {
    return Engine::Current().activeScene().System<Physics3D>();
}

void Physics3D::setGravity(const Vector3& g) {
    gravity_ = g;
    in_->world.setGravity(bt::To(g));
    for (Rigidbody* b : bodies_)
        if (b) b->ApplyMass();
}

float Physics3D::broadphaseLookahead() const {
    return in_->broadphase.getVelocityPrediction();
}

void Physics3D::setBroadphaseLookahead(float halves) {
    if (!(halves >= 0 && halves <= 4)) {
        log::Warn("setBroadphaseLookahead: {} must be 0..4", halves);
        return;
    }
    in_->broadphase.setVelocityPrediction(halves);
}

void Physics3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log::Warn("IgnoreLayerCollision: layers {} and {} must be 0..31", a, b);
        return;
    }
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        touches_[static_cast<size_t>(a)] &= ~bitB;
        touches_[static_cast<size_t>(b)] &= ~bitA;
    } else {
        touches_[static_cast<size_t>(a)] |= bitB;
        touches_[static_cast<size_t>(b)] |= bitA;
    }
}

bool Physics3D::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (touches_[static_cast<size_t>(a)] & (1u << b)) == 0;
}

bool Physics3D::LayersMeet(int a, int b) const {
    if (a < 0 || b < 0) return true;  // not an object of ours
    return (touches_[static_cast<size_t>(a)] & (1u << b)) != 0;
}

void Physics3D::NoteLayer(btCollisionObject& o, const GameObject& go) {
    o.setUserIndex2(std::clamp(go.layer(), 0, 31));
}

void Physics3D::NoteLayers() {
    if (layerChanges_ == GameObject::layerChanges()) return;
    layerChanges_ = GameObject::layerChanges();
    for (const ColliderSlot& slot : colliders_)
        if (Collider* c = slot.collider) NoteLayer(*c->object_, c->gameObject());
    for (Rigidbody* b : bodies_)
        if (b) NoteLayer(*b->body_, b->gameObject());
}

bool Physics3D::LayersTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    // On the Bullet objects, as the broadphase filter reads them: every caller (the dispatcher,
    // for every pair and contact of a step, and a controller's sweep) runs right after a sync.
    return LayersMeet(a.getUserIndex2(), b.getUserIndex2());
}

void Physics3D::Register(Collider& c) {
    if (c.world_ == this) return;
    if (!scene_) Adopt(c.gameObject().scene());
    c.world_ = this;
    NoteLayer(*c.object_, c.gameObject());
    c.order_ = ++registrations_;
    c.slot_ = colliders_.size();
    colliders_.push_back({&c, &c.transform(), kUnsynced, 0, kUnsynced});
}

void Physics3D::Resync(Collider& c) {
    if (c.world_ == this) colliders_[c.slot_].stamp = kUnsynced;
}

void Physics3D::Unregister(Collider& c) {
    if (c.world_ != this) return;
    if (c.inWorld_) LeaveBullet(c);
    if (c.leaf_) LeaveTree(c);
    Detach(c);
    c.world_ = nullptr;
    colliders_[c.slot_].collider = nullptr;
    ++colliderHoles_;
}

void Physics3D::Detach(Collider& c) {
    Rigidbody* b = c.owner_;
    if (!b) return;
    std::erase(b->riders_, &c);
    // Its shape may go before the body's next sync: the body drops the compound holding it.
    if (c.part_) {
        std::erase(b->parts_, &c);
        b->DropShape();
    }
    c.owner_ = nullptr;
    c.part_ = false;
}

void Physics3D::Attach(Collider& c, Rigidbody& b, bool part) {
    c.owner_ = &b;
    c.part_ = part;
    b.riders_.push_back(&c);
    if (!part) return;
    auto at = std::upper_bound(b.parts_.begin(), b.parts_.end(), c.order_,
                               [](uint64_t order, const Collider* p) { return order < p->order_; });
    b.parts_.insert(at, &c);
    b.reshape_ = true;
}

void Physics3D::Register(Rigidbody& b) {
    if (b.world_ == this) return;
    if (!scene_) Adopt(b.gameObject().scene());
    b.world_ = this;
    NoteLayer(*b.body_, b.gameObject());
    b.posed_ = false;
    b.shapeKey_ = 0;
    b.reshape_ = true;
    b.slot_ = bodies_.size();
    bodies_.push_back(&b);
    // The colliders below may belong to it now (or to it rather than to a body further up).
    bool solid = false;  // what its sync will most likely make its parts
    for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>()) {
        Resync(*c);
        solid = solid || (!c->isTrigger_ && c->isActiveAndEnabled());
    }
    b.ApplyMass();
    PlaceBody(b, !b.isKinematic_ || solid);
}

void Physics3D::PlaceBody(Rigidbody& b, bool wanted) {
    if (wanted == b.inBullet_) return;
    b.inBullet_ = wanted;
    if (!wanted) {
        DropPairs(b.body_.get());
        in_->world.removeRigidBody(b.body_.get());
        return;
    }
    // Bullet meets a new body with what it overlaps at once, through the filter.
    NoteLayers();
    // Kinematic bodies must still pair with static triggers, so none is put in the static group.
    in_->world.addRigidBody(
        b.body_.get(),
        b.isKinematic_ ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter,
        btBroadphaseProxy::AllFilter);
}

void Physics3D::Unregister(Rigidbody& b) {
    if (b.world_ != this) return;
    DropPairs(b.body_.get());
    if (b.inBullet_) in_->world.removeRigidBody(b.body_.get());
    b.inBullet_ = false;
    b.world_ = nullptr;
    // Its colliders look for another body, or stand alone, at the next sync.
    for (Collider* c : b.riders_) {
        c->owner_ = nullptr;
        c->part_ = false;
        Resync(*c);
    }
    b.riders_.clear();
    b.parts_.clear();
    b.DropShape();
    bodies_[b.slot_] = nullptr;
    ++bodyHoles_;
}

template <class Slot>
void Physics3D::Compact(std::vector<Slot>& list, size_t& holes) {
    if (holes == 0) return;
    holes = 0;
    size_t n = 0;
    for (const Slot& slot : list) {
        auto* item = ItemOf(slot);
        if (!item) continue;
        item->slot_ = n;
        list[n++] = slot;
    }
    list.resize(n);
}

void Physics3D::Sync() {
    SyncPoses();
    // A step moved the bodies after boxing them; colliders without a body were boxed as placed.
    if (!bodyBoxesStale_) return;
    bodyBoxesStale_ = false;
    for (Rigidbody* b : bodies_)
        if (b->inBullet_) in_->world.updateSingleAabb(b->body_.get());
}

void Physics3D::Adopt(Scene& scene) {
    scene_ = &scene;
    sceneListener_ =
        scene.engine().onSceneChanged.AddListener([this](GameObject& o) { Leaving(o); });
}

void Physics3D::Leaving(GameObject& object) {
    // Which of its parts are here is asked when it is handed over: it may come back first.
    if (&object.scene() != scene_) leaving_.emplace_back(object);
}

void Physics3D::HandOver() {
    std::vector<Ref<GameObject>> leaving;
    leaving.swap(leaving_);
    // Bodies first, as their colliders become parts of them again in the new world.
    ForEachPartGone<Rigidbody>(leaving, scene_, [this](Rigidbody& b) {
        if (b.world_ != this) return;
        // Bullet keeps the body's velocity across leaving one world and entering another.
        Unregister(b);
        b.gameObject().scene().System<Physics3D>().Register(b);
    });
    ForEachPartGone<Collider>(leaving, scene_, [this](Collider& c) {
        if (c.world_ != this) return;
        Physics3D& to = c.gameObject().scene().System<Physics3D>();
        // A pair still touching in the new world is not a new contact.
        const uint64_t k = Key(c.id());
        for (const Pair& p : touching_) {
            if (p.first != k && p.second != k) continue;
            auto at = std::lower_bound(to.touching_.begin(), to.touching_.end(), p);
            if (at == to.touching_.end() || *at != p) to.touching_.insert(at, p);
        }
        std::erase_if(touching_, [k](const Pair& p) { return p.first == k || p.second == k; });
        Unregister(c);
        to.Register(c);
    });
}

void Physics3D::SyncPoses() {
    if (!dispatching_) HandOver();
    Compact(colliders_, colliderHoles_);
    Compact(bodies_, bodyHoles_);
    NoteLayers();
    // A collider whose transform chain is unchanged still is where Bullet holds it.
    for (ColliderSlot& slot : colliders_)
        if (slot.stamp != slot.transform->worldStamp()) SyncCollider(slot);
    Enter();
    for (Rigidbody* b : bodies_) {
        SyncBody(*b);
        // A crowd's members each ride a kinematic body for their triggers: kept out of the
        // broadphase, those empty bodies no longer re-test their boxes against the whole tree
        // at every step. After its parts' shapes are in: a body enters with them.
        PlaceBody(*b, !b->isKinematic_ || !b->parts_.empty());
    }
}

void Physics3D::SyncCollider(ColliderSlot& slot) {
    Collider& c = *slot.collider;
    const Transform& t = *slot.transform;
    // The body it belongs to changes only with a body coming or going (which asks for a resync)
    // or with a re-parenting somewhere.
    const bool fresh = slot.stamp == kUnsynced;  // new here, or a parameter changed
    const bool lookUp = fresh || slot.chain != Transform::reparentings();
    slot.stamp = t.worldStamp();
    slot.chain = Transform::reparentings();
    // A move that changed no scale up the chain keeps the shape: the walk up for the scale and
    // the hash are spared for the triggers that bob and hop every step.
    const uint64_t scaleAt = t.scaleStamp();
    if (fresh || !c.shape_ || scaleAt != slot.scale) Reshape(c, t.lossyScale());
    slot.scale = scaleAt;
    Rigidbody* owner = c.owner_;
    if (lookUp) {
        owner = c.attachedRigidbody();
        if (owner && owner->world_ != this) owner = nullptr;
    }
    const bool part = owner && !c.isTrigger_;
    if (owner != c.owner_ || part != c.part_) {
        Detach(c);
        if (owner) Attach(c, *owner, part);
    } else if (part) {
        owner->reshape_ = true;  // its place on the body or its shape may have changed
    }
    if (part) {
        if (c.inWorld_) LeaveBullet(c);
        if (c.leaf_) LeaveTree(c);
        return;
    }
    // Alone (static geometry, a trigger, a controller): placed from the transform.
    int flags = c.object_->getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                  btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    flags |= c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= (owner || c.standsAlone()) ? btCollisionObject::CF_KINEMATIC_OBJECT
                                        : btCollisionObject::CF_STATIC_OBJECT;
    const bool fixed = (flags & btCollisionObject::CF_STATIC_OBJECT) != 0;
    const bool loose = fixed && c.isTrigger_;  // a trigger without a body: the tree's
    const Vector3 at = c.center_ == Vector3(0) ? t.position() : t.TransformPoint(c.center_);
    const btTransform pose(bt::To(t.rotation()), bt::To(at));
    if (!loose || !c.leaf_) {
        // Its broadphase group changes, or it moves to the tree.
        if (c.inWorld_ && (loose || flags != c.object_->getCollisionFlags())) LeaveBullet(c);
        if (c.leaf_ && !loose) LeaveTree(c);
        c.object_->setCollisionFlags(flags);
        // Bullet boxes awake objects at every step; a shape without a body is boxed here, when
        // moved.
        c.object_->forceActivationState(fixed ? ISLAND_SLEEPING : ACTIVE_TAG);
        c.object_->setWorldTransform(pose);
        c.object_->setInterpolationWorldTransform(pose);
    }
    if (loose) {
        // Out of Bullet, only its box counts until a mover meets it (which places it then):
        // its Bullet object is left alone.
        btVector3 lo, hi;
        BoxOf(*c.shape_, pose, lo, hi);
        c.boxMin_ = bt::From(lo);
        c.boxMax_ = bt::From(hi);
        // Within its slack, it stays where it is in the tree.
        if (c.leaf_ && glm::all(glm::lessThanEqual(c.leafMin_, c.boxMin_)) &&
            glm::all(glm::lessThanEqual(c.boxMax_, c.leafMax_)))
            return;
        c.leafMin_ = c.boxMin_ - Vector3(kTriggerSlack);
        c.leafMax_ = c.boxMax_ + Vector3(kTriggerSlack);
        if (!c.leaf_) {
            entering_.push_back(&c);
            return;
        }
        btDbvtVolume box = btDbvtVolume::FromMM(bt::To(c.leafMin_), bt::To(c.leafMax_));
        in_->triggers.update(c.leaf_, box);
        return;
    }
    if (c.inWorld_) {
        in_->world.updateSingleAabb(c.object_.get());
        return;
    }
    entering_.push_back(&c);
}

void Physics3D::Reshape(Collider& c, const Vector3& scale) {
    const uint64_t hash = c.ShapeHash(scale);
    if (c.shape_ && hash == c.shapeHash_) return;
    if (c.inWorld_) LeaveBullet(c);
    if (c.leaf_) LeaveTree(c);
    c.shape_ = c.MakeShape(scale);
    c.shapeHash_ = hash;
    c.object_->setCollisionShape(c.shape_.get());
}

void Physics3D::LeaveBullet(Collider& c) {
    DropPairs(c.object_.get());
    in_->world.removeCollisionObject(c.object_.get());
    c.inWorld_ = false;
}

void Physics3D::LeaveTree(Collider& c) {
    DropPairs(&c);
    in_->triggers.remove(c.leaf_);
    c.leaf_ = nullptr;
}

void Physics3D::Enter() {
    // Bullet's box tree grows a deep chain from shapes entered one beside the other (a scene's
    // pickups in rows); entered in bit-reversed order of the batch, they come spread out and
    // the tree stays balanced. The same holds for the trigger tree.
    const size_t n = entering_.size();
    if (n == 0) return;
    int bits = 0;
    while ((size_t{1} << bits) < n) ++bits;
    for (size_t i = 0; i < (size_t{1} << bits); ++i) {
        size_t j = 0;
        for (int b = 0; b < bits; ++b) j |= ((i >> b) & 1u) << (bits - 1 - b);
        if (j >= n) continue;
        Collider& c = *entering_[j];
        // Static geometry never meets a body-less trigger or another static shape: it shares
        // the static group, which pairs only with what moves. The rest pair with everything
        // (the dispatcher then decides).
        const bool fixed =
            (c.object_->getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT) != 0;
        if (fixed && c.isTrigger_) {
            c.leaf_ = in_->triggers.insert(
                btDbvtVolume::FromMM(bt::To(c.leafMin_), bt::To(c.leafMax_)), &c);
            continue;
        }
        const int all = btBroadphaseProxy::AllFilter, statics = btBroadphaseProxy::StaticFilter;
        in_->world.addCollisionObject(c.object_.get(),
                                      fixed ? statics : btBroadphaseProxy::DefaultFilter,
                                      fixed ? all ^ statics : all);
        c.inWorld_ = true;
    }
    entering_.clear();
}

void Physics3D::TouchTriggers() {
    Internals& in = *in_;
    const uint64_t step = ++in.step;
    if (!in.triggers.empty()) {
        struct Near : btDbvt::ICollide {
            Physics3D& world;
            const btCollisionObject& other;
            Vector3 lo, hi;
            uint64_t step;
            uint32_t meets;  // the layers the mover's layer touches
            Near(Physics3D& w, const btCollisionObject& o, uint64_t s, uint32_t m)
                : world(w), other(o), step(s), meets(m) {}
            void Process(const btDbvtNode* leaf) override {
                auto& trigger = *static_cast<Collider*>(leaf->data);
                // The leaf carries slack: the pair is only as near as Bullet's boxes say.
                if (!glm::all(glm::lessThanEqual(trigger.boxMin_, hi)) ||
                    !glm::all(glm::lessThanEqual(lo, trigger.boxMax_)))
                    return;
                // The matrix, on the layers the sync noted, as Bullet's broadphase filter reads
                // it: a pair it rules out is never kept, and one it stops is freed below.
                if (meets != kEveryLayer &&
                    !(meets & (1u << std::clamp(trigger.object_->getUserIndex2(), 0, 31))))
                    return;
                world.Meet(trigger, other, step);
            }
        };
        const btCollisionObjectArray& objects = in.world.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject& o = *objects[i];
            if (o.isStaticObject()) continue;  // static geometry never meets a trigger
            const int layer = o.getUserIndex2();
            const uint32_t meets = layer < 0 ? kEveryLayer : touches_[static_cast<size_t>(layer)];
            if (meets == 0) continue;
            btVector3 lo, hi;
            BoxOf(*o.getCollisionShape(), o.getWorldTransform(), lo, hi);
            Near near(*this, o, step, meets);
            near.lo = bt::From(lo);
            near.hi = bt::From(hi);
            in.triggers.collideTV(in.triggers.m_root, btDbvtVolume::FromMM(lo, hi), near);
        }
    }
    // Apart since the last step: freed, as Bullet frees a pair whose boxes parted.
    FreePairs(in, [step](const Internals::TriggerPair& p) { return p.seen != step; });
}

void Physics3D::Meet(Collider& trigger, const btCollisionObject& other, uint64_t step) {
    Internals& in = *in_;
    auto [at, fresh] = in.pairAt.try_emplace({&trigger, &other}, in.pairs.size());
    if (fresh) in.pairs.push_back({&trigger, &other, {nullptr, {&in.dispatcher}}, step});
    Internals::TriggerPair& pair = in.pairs[at->second];
    pair.seen = step;
    // As Bullet's dispatcher does with a pair of its own broadphase: the moving object first.
    btCollisionObject& self = *trigger.object_;
    if (!in.dispatcher.needsCollision(&other, &self)) return;
    // Placed now: the sync left a body-less trigger's Bullet object where it entered the tree.
    const Transform& t = trigger.transform();
    const Vector3 centre =
        trigger.center_ == Vector3(0) ? t.position() : t.TransformPoint(trigger.center_);
    self.setWorldTransform(btTransform(bt::To(t.rotation()), bt::To(centre)));
    btCollisionObjectWrapper a(nullptr, other.getCollisionShape(), &other,
                               other.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper b(nullptr, self.getCollisionShape(), &self, self.getWorldTransform(),
                               -1, -1);
    if (!pair.algorithm)
        pair.algorithm.reset(
            in.dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS));
    if (!pair.algorithm) return;
    btManifoldResult result(&a, &b);
    pair.algorithm->processCollision(&a, &b, in.world.getDispatchInfo(), &result);
}

void Physics3D::DropPairs(const void* of) {
    FreePairs(*in_, [of](const Internals::TriggerPair& p) {
        return !of || p.trigger == of || p.other == of;
    });
}

void Physics3D::SyncBody(Rigidbody& b) {
    Transform& t = b.transform();
    const uint64_t stamp = t.worldStamp();
    const bool moved = b.movePosition_ || b.moveRotation_;
    // Same transform chain, same parts, nothing asked: Bullet holds what this sync would make.
    if (b.posed_ && !b.reshape_ && !moved && stamp == b.syncedStamp_) return;
    b.syncedStamp_ = stamp;
    b.reshape_ = false;
    const Vector3 pos = t.position();
    const Quaternion rot = t.rotation();
    // The compound is rebuilt when its parts, their shapes or their places on the body change
    // (FNV's constants, a word at a time: the key only tells compounds apart within a run).
    uint64_t key = Fnv1a64::kOffsetBasis;
    auto mix = [&key](uint64_t v) { key = (key ^ v) * Fnv1a64::kPrime; };
    std::vector<btTransform>& places = in_->places;
    places.clear();
    for (Collider* c : b.parts_) {
        mix(Key(c->id()));
        mix(c->shapeHash_);
        if (&c->transform() == &t && c->center_ == Vector3(0)) {
            // A part centred on the body's own object sits at its origin: nothing to measure.
            places.emplace_back(btTransform::getIdentity());
            mix(0);
            continue;
        }
        Transform& ct = c->transform();
        const Quaternion inv = glm::inverse(rot);
        const Vector3 offset = inv * (ct.TransformPoint(c->center_) - pos);
        const Quaternion turn = inv * ct.rotation();
        places.emplace_back(bt::To(turn), bt::To(offset));
        mix(1);
        for (float f : {offset.x, offset.y, offset.z, turn.x, turn.y, turn.z, turn.w})
            mix(static_cast<uint64_t>(std::lround(f * 10000.0f)));
    }
    if (key != b.shapeKey_) {
        b.shapeKey_ = key;
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts_.size()));
        // One part at the body's origin is used as it is: Bullet's compound path costs more.
        const bool alone = b.parts_.size() == 1 && places[0].getOrigin().length2() < 1e-12f &&
                           places[0].getRotation().getAngle() < 1e-5f;
        if (!alone)
            for (size_t i = 0; i < b.parts_.size(); ++i)
                compound->addChildShape(places[i], b.parts_[i]->shape_.get());
        b.body_->setCollisionShape(alone ? b.parts_[0]->shape_.get() : compound.get());
        b.compound_ = std::move(compound);
        DropPairs(b.body_.get());  // their contact algorithms know the old shape
        if (b.body_->getBroadphaseHandle())
            in_->world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
                b.body_->getBroadphaseHandle(), &in_->dispatcher);
        b.ApplyMass();
        bodyBoxesStale_ = true;  // a new shape, a new box
    }
    if (!b.isKinematic_ && !moved && b.posed_ && pos == b.writtenPosition_ &&
        rot == b.writtenRotation_)
        return;  // untouched since the last step: Bullet already holds this pose
    btTransform pose = b.body_->getWorldTransform();
    if (b.isKinematic_) {
        pose = btTransform(bt::To(b.moveRotation_.value_or(rot)),
                           bt::To(b.movePosition_.value_or(pos)));
    } else if (!b.posed_ || pos != b.writtenPosition_ || rot != b.writtenRotation_) {
        pose = btTransform(bt::To(rot), bt::To(pos));  // placed by code or by a moving parent
    }
    if (!b.isKinematic_) {
        if (b.movePosition_) pose.setOrigin(bt::To(*b.movePosition_));
        if (b.moveRotation_) pose.setRotation(bt::To(*b.moveRotation_));
    }
    b.movePosition_.reset();
    b.moveRotation_.reset();
    b.body_->setWorldTransform(pose);
    b.body_->setInterpolationWorldTransform(pose);
    bodyBoxesStale_ = true;
    b.posed_ = true;
    b.writtenPosition_ = bt::From(pose.getOrigin());
    b.writtenRotation_ = bt::From(pose.getRotation());
}

void Physics3D::Simulate(float dt) {
    if (dt <= 0) return;
    SyncPoses();  // the step boxes what is awake itself
    TouchTriggers();
    for (Rigidbody* b : bodies_) b->stepVelocity_ = b->velocity();
    in_->world.stepSimulation(dt, 0, dt);
    bodyBoxesStale_ = !bodies_.empty();
    for (Rigidbody* r : bodies_) {
        Rigidbody& b = *r;
        // A fully frozen body cannot have moved. Writing its pose back would pin it in the
        // world: a dynamic parent that wrote its own new pose first would lose its child.
        if (b.isKinematic_ || b.constraints_ == RigidbodyConstraints::FreezeAll) continue;
        const btTransform& pose = b.body_->getWorldTransform();
        const Vector3 p = bt::From(pose.getOrigin());
        const Quaternion q = glm::normalize(bt::From(pose.getRotation()));
        b.transform().setPosition(p);
        b.transform().setRotation(q);
        // Read back what the transform holds, so float noise in the parent chain is not taken
        // for a teleport at the next step.
        b.writtenPosition_ = b.transform().position();
        b.writtenRotation_ = b.transform().rotation();
    }
    Collect();
}

void Physics3D::Collect() {
    now_.clear();
    const size_t firstEvent = events_.size();
    // Velocities from before the solver stopped the bodies.
    auto velocityOf = [](const btCollisionObject& o) {
        if (o.getUserIndex() == bt::kBody)
            return static_cast<const Rigidbody*>(o.getUserPointer())->stepVelocity_;
        return Vector3(0);
    };
    const int n = in_->dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* manifold = in_->dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* oa = manifold->getBody0();
        const btCollisionObject* ob = manifold->getBody1();
        if (!in_->dispatcher.needsCollision(oa, ob)) continue;  // a pair the matrix now forbids
        // The points of a manifold mostly name one collider pair: it is looked up once.
        Collider* lastA = nullptr;
        Collider* lastB = nullptr;
        Event* event = nullptr;  // the pair's new contact, when it is one
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* a = ColliderOf(*oa, pt.m_index0);
            Collider* b = ColliderOf(*ob, pt.m_index1);
            if (!a || !b) continue;
            const ContactPoint contact{bt::From(pt.m_positionWorldOnB),
                                       bt::From(pt.m_normalWorldOnB), pt.getDistance()};
            if (a != lastA || b != lastB) {
                lastA = a;
                lastB = b;
                event = nullptr;
                const uint64_t ka = Key(a->id()), kb = Key(b->id());
                const Pair key{std::min(ka, kb), std::max(ka, kb)};
                now_.push_back(key);
                if (std::binary_search(touching_.begin(), touching_.end(), key)) continue;
                // Touching since an earlier manifold of this step: its points join that contact.
                for (size_t i = firstEvent; i < events_.size() && !event; ++i)
                    if (events_[i].a.get() == a && events_[i].b.get() == b) event = &events_[i];
                if (!event) {
                    Event& e = events_.emplace_back();
                    e.a = a;
                    e.b = b;
                    e.trigger = a->isTrigger_ || b->isTrigger_;
                    e.relativeVelocity = velocityOf(*ob) - velocityOf(*oa);
                    e.contacts.push_back(contact);
                    event = &e;
                    continue;
                }
            }
            if (event && event->contacts.size() < 8) event->contacts.push_back(contact);
        }
    }
    std::sort(now_.begin(), now_.end());
    now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
    std::swap(touching_, now_);
}

void Physics3D::Dispatch() {
    std::vector<Event> events = std::move(events_);
    events_.clear();
    // Cleared however the delivery ends: a handler's error may leave through here.
    struct Dispatching {
        bool& flag;
        explicit Dispatching(bool& f) : flag(f) { flag = true; }
        ~Dispatching() { flag = false; }
    } dispatching{dispatching_};
    for (const Event& e : events) {
        // A handler earlier in the list may have destroyed either side.
        if (Collider* a = e.a.get(); a && e.b) Deliver(*a, *e.b, e, true);
        if (Collider* b = e.b.get(); b && e.a) Deliver(*b, *e.a, e, false);
    }
}

void Physics3D::Deliver(Collider& self, Collider& other, const Event& e, bool selfIsA) {
    Ref<Collider> otherRef(&other);
    std::vector<Ref<GameObject>> receivers{Ref<GameObject>(&self.gameObject())};
    if (Rigidbody* body = self.attachedRigidbody();
        body && &body->gameObject() != &self.gameObject())
        receivers.emplace_back(&body->gameObject());
    if (e.trigger) {
        for (auto& r : receivers)
            if (GameObject* go = r.get())
                ToComponents(*go, [&](Component& c) {
                    if (Collider* o = otherRef.get()) c.OnTriggerEnter(*o);
                });
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject =
        collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
    for (const ContactPoint& p : e.contacts)
        collision.contacts.push_back(selfIsA ? p : ContactPoint{p.point, -p.normal, p.separation});
    for (auto& r : receivers)
        if (GameObject* go = r.get())
            ToComponents(*go, [&](Component& c) { c.OnCollisionEnter(collision); });
}

namespace {

// Closest non-trigger hit on the mask's layers.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, uint32_t mask)
        : ClosestRayResultCallback(from, to), mask_(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsTrigger(*o)) return false;
        GameObject* go = ObjectOf(*o);
        return go && (Layers::Mask(go->layer()) & mask_) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    int childIndex = -1;
    uint32_t mask_;
};

}  // namespace

bool Physics3D::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance, uint32_t layerMask) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
    const Vector3 dir = direction / length;
    const float range = std::min(maxDistance, kLongestRay);
    Sync();
    const btVector3 from = bt::To(origin), to = bt::To(origin + dir * range);
    RayCallback cb(from, to, layerMask);
    in_->world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.m_collisionObject) return false;
    Collider* c = ColliderOf(*cb.m_collisionObject, cb.childIndex);
    hit.point = bt::From(cb.m_hitPointWorld);
    hit.normal = glm::normalize(bt::From(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * range;
    hit.collider = c;
    hit.rigidbody = c ? c->attachedRigidbody() : nullptr;
    return true;
}

}  // namespace engine
