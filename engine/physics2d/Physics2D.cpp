#include "engine/physics2d/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneMoves.h"
#include "engine/physics2d/BodyType.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace engine {

namespace {

Vector2 g_gravity{0.0f, -9.81f};
std::array<uint32_t, 32> g_layerMasks = [] {
    std::array<uint32_t, 32> m{};
    m.fill(Layers::kAll);
    return m;
}();
uint64_t g_matrixVersion = 0;

b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

bool LayersTouch(int a, int b) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (g_layerMasks[static_cast<size_t>(a)] >> b) & 1u;
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// The z turn of a transform in radians, read from where its x axis points.
float AngleOf(const Transform& t) {
    Vector3 x = t.rotation() * Vector3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

using physics2d_detail::ToB2;

bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-5f;
}
bool Near(const Vector2& a, const Vector2& b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

// Box2D sensors never push, so contacts between them are of no use: triggers are found by the
// overlap pass after the step. The layer matrix decides the rest.
class Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return LayersTouch(ColliderOf(a)->gameObject().layer(),
                           ColliderOf(b)->gameObject().layer());
    }
};

struct PairKey {
    ObjectId a, b;
    bool operator<(const PairKey& o) const {
        auto t = [](const PairKey& k) {
            return std::tuple(k.a.index, k.a.generation, k.b.index, k.b.generation);
        };
        return t(*this) < t(o);
    }
};

// The box around a fixture's shape where its body stands now.
b2AABB BoxOf(const b2Fixture& f) {
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
    return box;
}

Bounds2D FromB2(const b2AABB& box) {
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}
b2AABB ToB2(const Bounds2D& box) {
    b2AABB out;
    out.lowerBound = ToB2(box.min);
    out.upperBound = ToB2(box.max);
    return out;
}

PairKey KeyOf(const Collider2D& x, const Collider2D& y) {
    ObjectId a = x.id(), b = y.id();
    if (std::pair(b.index, b.generation) < std::pair(a.index, a.generation)) std::swap(a, b);
    return {a, b};
}

}  // namespace

struct Physics2D::Impl : b2ContactListener {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider2D> a, b;
        Collision2D forA, forB;  // collision enters only
    };
    struct Overlap {
        Ref<Collider2D> a, b;
    };

    b2World world{b2Vec2(0, -9.81f)};
    Filter filter;
    // Triggers that are not on a dynamic body (kinematic, static, or with no body at all) are
    // kept out of Box2D: it makes them no contacts (a sensor meets only dynamic bodies, and the
    // filter drops sensors anyway), yet it re-inserts every one moved by code into its
    // broadphase, with its fat box only a tenth of a metre larger, and pairs it anew, at every
    // move. Each sits on a disabled body of its own that follows its body, in a tree of the
    // world's own whose boxes stretch ahead of the way they moved, so a steady mover is
    // re-inserted only now and then. Triggers on bodies and those without one have a tree
    // each: the standing ones stay packed, rather than among boxes that keep moving away.
    // The overlap pass and the queries look in all.
    std::array<b2DynamicTree, 2> trees;  // without a body, on a body
    b2DynamicTree& TreeOf(const Collider2D& c) { return trees[c.attached_ ? 1 : 0]; }
    std::vector<Ref<Rigidbody2D>> bodies;
    std::vector<Ref<Collider2D>> colliders;
    std::map<PairKey, Overlap> overlaps;
    std::vector<Event> events;
    // Solid pairs that touched in the world their bodies came from: not new contacts here.
    std::set<PairKey> carried;
    Scene* scene = nullptr;       // the scene this world belongs to (set by Physics2D::Of)
    uint64_t sceneListener = 0;   // on the engine's onSceneChanged, once the scene is known
    uint64_t parentListener = 0;  // on the engine's onParentChanged, likewise
    std::vector<Ref<GameObject>> leaving;  // moved to another scene since the last step
    bool dirty = true;
    uint64_t matrixVersion = g_matrixVersion;

    Impl() {
        world.SetContactFilter(&filter);
        world.SetContactListener(this);
    }

    // Collected during the step, delivered in Dispatch.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (carried.count(KeyOf(*a, *b))) return;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int count = contact->GetManifold()->pointCount;
        b2Vec2 pa = wm.points[0];
        b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(pa);
        b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(pa);
        Event e{Kind::CollisionEnter, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}};
        e.forA = {b, a, &b->gameObject(), b->attachedRigidbody(), FromB2(vb - va), {}};
        e.forB = {a, b, &a->gameObject(), a->attachedRigidbody(), FromB2(va - vb), {}};
        Vector2 n = FromB2(wm.normal);  // from A towards B
        for (int i = 0; i < count; ++i) {
            e.forA.contacts.push_back({FromB2(wm.points[i]), -n});
            e.forB.contacts.push_back({FromB2(wm.points[i]), n});
        }
        events.push_back(std::move(e));
    }

    b2Body* MakeBody(b2BodyType type, const Transform& t) {
        b2BodyDef def;
        def.type = type;
        Vector3 p = t.position();
        def.position.Set(p.x, p.y);
        def.angle = AngleOf(t);
        return world.CreateBody(&def);
    }

    // Tells `to` which of the body's contacts are touching, before the body leaves this world.
    static void Carry(b2Body& body, Impl& to) {
        for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
            if (e->contact->IsTouching())
                to.carried.insert(KeyOf(*ColliderOf(e->contact->GetFixtureA()),
                                        *ColliderOf(e->contact->GetFixtureB())));
    }

    void DropFixture(Collider2D& c) {
        if (c.treeProxy_ >= 0) TreeOf(c).DestroyProxy(c.treeProxy_);
        c.treeProxy_ = -1;
        if (c.fixture_) c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
        if (c.ownBody_) world.DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }

    // Takes the collider out of this world; the trigger overlaps it is part of come along, for
    // the caller to end or to move to another world.
    std::map<PairKey, Overlap> Detach(Collider2D& c) {
        std::map<PairKey, Overlap> mine;
        for (auto it = overlaps.begin(); it != overlaps.end();) {
            if (it->first.a == c.id() || it->first.b == c.id())
                mine.insert(overlaps.extract(it++));
            else
                ++it;
        }
        DropFixture(c);
        c.attached_.reset();
        c.world_ = nullptr;
        std::erase_if(colliders, [&c](const Ref<Collider2D>& r) { return r == &c; });
        return mine;
    }

    static Rigidbody2D* FindBody(const Collider2D& c) {
        for (const Transform* t = &c.transform(); t; t = t->parent())
            if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>();
                rb && rb->isActiveAndEnabled())
                return rb;
        return nullptr;
    }

    // Whether the collider belongs in the world's own trigger tree rather than in Box2D.
    static bool InTree(const Collider2D& c, const Rigidbody2D* rb) {
        return c.trigger_ && !(rb && rb->type_ == RigidbodyType2D::Dynamic);
    }

    // Places (or re-places) a collider's fixture on its body from the current transforms.
    void Place(Collider2D& c) {
        const Transform& t = c.transform();
        Vector3 scale = t.lossyScale();
        Rigidbody2D* rb = c.attached_.get();
        // A collider on its body's own object (or on a bare static body) keeps its placement in
        // the body's frame until its scale or its settings change: the common case stays cheap.
        if (!c.dirty_ && c.fixture_ && (!rb || &rb->gameObject() == &c.gameObject()) &&
            scale == c.placedScale_ && c.gameObject().layer() == c.placedLayer_)
            return;
        if (c.dirty_) {
            rb = FindBody(c);
            if (rb != c.attached_.get()) {
                DropFixture(c);
                c.attached_ = rb;
            }
        }
        if (rb && !rb->body_) {
            // A body that is not simulated keeps its colliders out of the world.
            DropFixture(c);
            c.dirty_ = false;
            return;
        }
        const Transform& bt = rb ? rb->transform() : t;
        Shape2D s = c.shape();
        Vector3 worldCenter = t.TransformPoint(Vector3(c.offset_, 0));
        float bodyAngle = AngleOf(bt);
        Vector3 bp = bt.position();
        Vector2 d = Vector2(worldCenter) - Vector2(bp);
        float cs = std::cos(-bodyAngle), sn = std::sin(-bodyAngle);
        Vector2 center{cs * d.x - sn * d.y, sn * d.x + cs * d.y};
        float angle = rb ? AngleOf(t) - bodyAngle : 0.0f;
        Vector2 extent =
            s.kind == Shape2D::Kind::Box
                ? Vector2(std::abs(s.size.x * scale.x), std::abs(s.size.y * scale.y)) * 0.5f
                : Vector2(s.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
        int layer = c.gameObject().layer();
        const bool inTree = InTree(c, rb);
        c.placedScale_ = scale;
        if (c.fixture_ && Near(center, c.placedCenter_) && Near(angle, c.placedAngle_) &&
            Near(extent, c.placedExtent_) && layer == c.placedLayer_ &&
            c.fixture_->IsSensor() == c.trigger_ && (c.treeProxy_ >= 0) == inTree) {
            // Rebuilding would end the fixture's contacts and report them anew.
            c.dirty_ = false;
            return;
        }
        if (c.treeProxy_ >= 0) TreeOf(c).DestroyProxy(c.treeProxy_);
        c.treeProxy_ = -1;
        if (c.fixture_) c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
        b2Body* body = nullptr;
        if (rb && !inTree) {
            if (c.ownBody_) world.DestroyBody(c.ownBody_);
            c.ownBody_ = nullptr;
            body = rb->body_;
        } else {
            if (!c.ownBody_) c.ownBody_ = MakeBody(b2_staticBody, t);
            body = c.ownBody_;
            // A disabled body has no broadphase proxies; its fixture still answers shape tests.
            body->SetEnabled(!inTree);
            if (rb) body->SetTransform(rb->body_->GetPosition(), rb->body_->GetAngle());
        }
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        // Box2D refuses degenerate shapes; keep a sliver so the collider stays in the world.
        const float minExtent = 0.5f * b2_linearSlop;
        if (s.kind == Shape2D::Kind::Box) {
            box.SetAsBox(std::max(extent.x, minExtent), std::max(extent.y, minExtent), ToB2(center),
                         angle);
            def.shape = &box;
        } else {
            circle.m_p = ToB2(center);
            circle.m_radius = std::max(extent.x, minExtent);
            def.shape = &circle;
        }
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = c.trigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixture_ = body->CreateFixture(&def);
        if (inTree) {
            const b2AABB box = BoxOf(*c.fixture_);
            c.treeBox_ = FromB2(box);
            c.treeProxy_ = TreeOf(c).CreateProxy(box, &c);
        }
        c.placedCenter_ = center;
        c.placedAngle_ = angle;
        c.placedExtent_ = extent;
        c.placedLayer_ = layer;
        c.dirty_ = false;
    }

    // A transform moved by code since the last step moves its body (a teleport).
    static void PullPose(b2Body& body, const Transform& t) {
        Vector3 p = t.position();
        float angle = AngleOf(t);
        b2Vec2 bp = body.GetPosition();
        float turn = std::remainder(angle - body.GetAngle(), 2 * math::kPi);
        if (Near(p.x, bp.x) && Near(p.y, bp.y) && Near(turn, 0)) return;
        body.SetTransform(b2Vec2(p.x, p.y), body.GetAngle() + turn);
    }

    // Puts the own body of a collider where its Rigidbody2D (or, without one, its transform)
    // now is, and a tree trigger's box after it, stretched ahead along the way it moved.
    void Follow(Collider2D& c) {
        b2Body& own = *c.ownBody_;
        const b2Vec2 before = own.GetPosition();
        const float turnedFrom = own.GetAngle();
        if (const Rigidbody2D* rb = c.attached_.get()) {
            const b2Body& b = *rb->body_;
            if (b.GetPosition() != before || b.GetAngle() != turnedFrom)
                own.SetTransform(b.GetPosition(), b.GetAngle());
        } else {
            PullPose(own, c.transform());
        }
        if (c.treeProxy_ < 0 || (own.GetPosition() == before && own.GetAngle() == turnedFrom))
            return;
        MoveInTree(c, own.GetPosition() - before);
    }

    // A tree trigger's box reaches this many of its last moves ahead; a move counts for no more
    // than a metre, since a longer one is a teleport rather than a way it goes on.
    static constexpr float kMovesAhead = 4;
    static constexpr float kLongestMove = 1;

    // Re-inserts a tree trigger only when it left its box, or when the box is much larger than
    // its last move asks for (it slowed down, or stopped). Box2D's own check allows a box only
    // four tenths of a metre too large, so anything faster than that a step would be
    // re-inserted at every step.
    void MoveInTree(Collider2D& c, b2Vec2 moved) {
        const float length = moved.Length();
        if (length > kLongestMove) moved *= kLongestMove / length;
        const b2AABB box = BoxOf(*c.fixture_);
        c.treeBox_ = FromB2(box);
        b2DynamicTree& tree = TreeOf(c);
        const b2AABB& fat = tree.GetFatAABB(c.treeProxy_);
        const b2Vec2 slack(kMovesAhead * std::abs(moved.x) + 4 * b2_aabbExtension,
                           kMovesAhead * std::abs(moved.y) + 4 * b2_aabbExtension);
        b2AABB largest;
        largest.lowerBound = box.lowerBound - slack;
        largest.upperBound = box.upperBound + slack;
        if (fat.Contains(box) && largest.Contains(fat)) return;
        tree.MoveProxy(c.treeProxy_, box, moved);
    }

    static void Remember(Rigidbody2D& rb, const Transform& t) {
        rb.exchange_ = {true, t.position(), t.rotation(), FromB2(rb.body_->GetPosition()),
                        rb.body_->GetAngle()};
    }

    static void PullPose(Rigidbody2D& rb) {
        const Transform& t = rb.transform();
        auto& x = rb.exchange_;
        if (x.valid && t.position() == x.position && t.rotation() == x.rotation) return;
        PullPose(*rb.body_, t);
        Remember(rb, t);
    }

    void Sync(float dt) {
        std::erase_if(bodies, [](const Ref<Rigidbody2D>& r) { return !r; });
        std::erase_if(colliders, [](const Ref<Collider2D>& r) { return !r; });
        if (matrixVersion != g_matrixVersion) {
            matrixVersion = g_matrixVersion;
            for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
                for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        }
        world.SetGravity(ToB2(g_gravity));
        for (auto& r : bodies) {
            Rigidbody2D& rb = *r;
            if (!rb.body_) continue;
            rb.sweepFrom_ = {rb.swept_ && rb.type_ == RigidbodyType2D::Kinematic,
                             FromB2(rb.body_->GetPosition()), rb.body_->GetAngle()};
            PullPose(rb);
            if (rb.move_) {
                // The move is a velocity for one step, so the body pushes what is in its way.
                rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
                Vector2 v = (*rb.move_ - FromB2(rb.body_->GetPosition())) / dt;
                rb.body_->SetLinearVelocity(ToB2(v));
                rb.body_->SetAwake(true);
            }
        }
        for (auto& r : colliders) {
            Collider2D& c = *r;
            if (dirty) c.dirty_ = true;
            Place(c);
            if (c.ownBody_) Follow(c);
        }
        dirty = false;
    }

    // Dynamic bodies, and bodies moved by velocity, hand their pose to the transform (z kept).
    void PushPoses() {
        for (auto& r : bodies) {
            Rigidbody2D* rb = r.get();
            if (!rb || !rb->body_) continue;
            b2Body& b = *rb->body_;
            if (!b.IsAwake() && !rb->move_) continue;  // asleep: it has not moved
            if (rb->move_) {
                b.SetLinearVelocity(ToB2(rb->velocity_));
                rb->move_.reset();
            }
            b2Vec2 bp = b.GetPosition();
            const auto& x = rb->exchange_;
            if (x.valid && Near(FromB2(bp), x.bodyPosition) && Near(b.GetAngle(), x.bodyAngle))
                continue;
            Transform& t = rb->transform();
            t.setPosition({bp.x, bp.y, t.position().z});
            t.setRotation(math::AngleAxis(b.GetAngle() * math::kRad2Deg, {0, 0, 1}));
            Remember(*rb, t);
        }
    }

    // Tree triggers on kinematic bodies follow what the step did to their bodies.
    void FollowBodies() {
        for (auto& r : colliders)
            if (Collider2D* c = r.get(); c && c->treeProxy_ >= 0 && c->attached_) Follow(*c);
    }

    static bool Bodied(const Collider2D& c) { return c.attached_.get() != nullptr; }

    static bool SameBody(const Collider2D& a, const Collider2D& b) {
        return a.fixture_->GetBody() == b.fixture_->GetBody() ||
               (a.attached_ && a.attached_.get() == b.attached_.get());
    }

    // The fixtures of the trees' triggers whose boxes meet `box`, `self` left out.
    void TreeQuery(const b2AABB& box, const b2Fixture* self, std::vector<b2Fixture*>& found) const {
        struct Query {
            const b2DynamicTree* tree;
            const b2Fixture* self;
            std::vector<b2Fixture*>* found;
            bool QueryCallback(int32 id) {
                b2Fixture* f = static_cast<Collider2D*>(tree->GetUserData(id))->fixture_;
                if (f != self) found->push_back(f);
                return true;
            }
        };
        for (const b2DynamicTree& tree : trees) {
            Query q{&tree, self, &found};
            tree.Query(&q, box);
        }
    }

    // The swept body a trigger moves with, when it moved since the last step.
    static const Rigidbody2D* SweptBody(const Collider2D& trig) {
        const Rigidbody2D* rb = trig.attached_.get();
        if (!rb || !rb->body_ || !rb->sweepFrom_.valid) return nullptr;
        const b2Vec2 now = rb->body_->GetPosition();
        const auto& from = rb->sweepFrom_;
        if (Near(FromB2(now), from.position) && Near(rb->body_->GetAngle(), from.angle))
            return nullptr;
        return rb;
    }

    // When along its sweep (0 … 1) the swept trigger `fa` first touches `fb`; nothing if never.
    static std::optional<float> SweptContact(b2Fixture* fa, const Rigidbody2D& rb, b2Fixture* fb) {
        b2TOIInput input;
        input.proxyA.Set(fa->GetShape(), 0);
        input.proxyB.Set(fb->GetShape(), 0);
        const b2Body& a = *fa->GetBody();
        input.sweepA.localCenter.SetZero();
        input.sweepA.c0 = ToB2(rb.sweepFrom_.position);
        input.sweepA.a0 = rb.sweepFrom_.angle;
        input.sweepA.c = a.GetPosition();
        input.sweepA.a = a.GetAngle();
        input.sweepA.alpha0 = 0;
        const b2Body& b = *fb->GetBody();
        input.sweepB.localCenter.SetZero();
        input.sweepB.c0 = input.sweepB.c = b.GetPosition();
        input.sweepB.a0 = input.sweepB.a = b.GetAngle();
        input.sweepB.alpha0 = 0;
        input.tMax = 1;
        b2TOIOutput out;
        b2TimeOfImpact(&out, &input);
        if (out.state == b2TOIOutput::e_touching || out.state == b2TOIOutput::e_overlapped)
            return out.state == b2TOIOutput::e_overlapped ? 0.0f : out.t;
        return std::nullopt;
    }

    // Trigger overlaps, found by testing each trigger's shape against what its box meets: Box2D
    // makes no contacts between two bodies that are not dynamic, and triggers on kinematic and
    // static things must still report.
    void FindOverlaps() {
        bool anyTrigger = std::any_of(colliders.begin(), colliders.end(), [](auto& r) {
            Collider2D* c = r.get();
            return c && c->fixture_ && c->trigger_;
        });
        if (!anyTrigger && overlaps.empty()) return;
        std::map<PairKey, Overlap> now;
        // When along its trigger's sweep each pair began (0 for pairs that are not swept).
        std::map<PairKey, float> when;
        for (auto& r : colliders) {
            Collider2D* trig = r.get();
            if (!trig || !trig->fixture_ || !trig->trigger_) continue;
            b2Fixture* fa = trig->fixture_;
            const Rigidbody2D* swept = SweptBody(*trig);
            struct Query : b2QueryCallback {
                b2Fixture* self;
                std::vector<b2Fixture*> found;
                bool ReportFixture(b2Fixture* f) override {
                    if (f != self) found.push_back(f);
                    return true;
                }
            } q;
            q.self = fa;
            b2AABB box = trig->treeProxy_ >= 0 ? ToB2(trig->treeBox_) : fa->GetAABB(0);
            if (swept) {
                // The box of the shape at the last step's pose too, so the query sees the way.
                b2Transform from;
                from.Set(ToB2(swept->sweepFrom_.position), swept->sweepFrom_.angle);
                b2AABB before;
                fa->GetShape()->ComputeAABB(&before, from, 0);
                box.Combine(before);
            }
            world.QueryAABB(&q, box);
            // A trigger with no body pairs only with bodied colliders, and those in the tree
            // find it themselves.
            if (Bodied(*trig)) TreeQuery(box, fa, q.found);
            for (b2Fixture* fb : q.found) {
                Collider2D* other = ColliderOf(fb);
                if (SameBody(*trig, *other)) continue;
                if (!Bodied(*trig) && !Bodied(*other)) continue;
                if (!LayersTouch(trig->gameObject().layer(), other->gameObject().layer())) continue;
                const bool overlapping =
                    b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0,
                                  fa->GetBody()->GetTransform(), fb->GetBody()->GetTransform());
                // Along a sweep even what it ends inside is met when the way first reaches it.
                // Passing counts for pairs that begin: one that was already touching and is
                // left behind ends here, as it would without the sweep.
                PairKey key = KeyOf(*trig, *other);
                if (now.count(key)) continue;
                const auto touched = swept ? SweptContact(fa, *swept, fb) : std::nullopt;
                if (!overlapping && (!touched || overlaps.count(key))) continue;
                const float at = touched ? *touched : 1.0f;
                bool ordered = key.a == trig->id();
                now[key] = ordered ? Overlap{trig, other} : Overlap{other, trig};
                if (swept) when[key] = at;
            }
        }
        for (auto& [key, o] : overlaps)
            if (!now.count(key)) events.push_back({Kind::TriggerExit, o.a, o.b, {}, {}});
        std::vector<std::pair<float, Event>> found;
        for (auto& [key, o] : now) {
            auto w = when.find(key);
            found.push_back(
                {w == when.end() ? 0.0f : w->second,
                 {overlaps.count(key) ? Kind::TriggerStay : Kind::TriggerEnter, o.a, o.b, {}, {}}});
        }
        // Along a sweep the things met first are told first.
        if (!when.empty())
            std::stable_sort(found.begin(), found.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& f : found) events.push_back(std::move(f.second));
        overlaps = std::move(now);
    }

    // The components that hear about a collider: its object's, then its body's object's.
    static std::vector<Ref<Component>> Listeners(Collider2D& c) {
        std::vector<Ref<Component>> out;
        auto add = [&out](GameObject& o) {
            for (auto& comp : o.components()) out.emplace_back(comp.get());
        };
        add(c.gameObject());
        if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
            add(rb->gameObject());
        return out;
    }

    static void Deliver(Kind kind, Collider2D& self, Collider2D& other, Collision2D* collision) {
        for (Ref<Component>& ref : Listeners(self)) {
            Component* comp = ref.get();
            if (!comp) continue;
            try {
                switch (kind) {
                    case Kind::TriggerEnter:
                        comp->OnTriggerEnter2D(other);
                        break;
                    case Kind::TriggerStay:
                        comp->OnTriggerStay2D(other);
                        break;
                    case Kind::TriggerExit:
                        comp->OnTriggerExit2D(other);
                        break;
                    case Kind::CollisionEnter:
                        comp->OnCollisionEnter2D(*collision);
                        break;
                }
            } catch (const std::exception& e) {
                log::Error("physics2d: a contact handler on '{}' failed: {}", self.name(),
                           e.what());
            }
        }
    }

    static void DeliverPair(Event& e) {
        // Both sides are resolved before either hears, so a handler that destroys the other
        // side at once does not rob it of its call.
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) return;
        Deliver(e.kind, *a, *b, &e.forA);
        Deliver(e.kind, *b, *a, &e.forB);
    }
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() {
    // A scene unloads while objects made persistent since the last step are still here.
    HandOver();
    if (impl_->sceneListener)
        impl_->scene->engine().onSceneChanged.RemoveListener(impl_->sceneListener);
    if (impl_->parentListener)
        impl_->scene->engine().onParentChanged.RemoveListener(impl_->parentListener);
    // The world goes with its bodies; the components that still point at them forget them.
    for (auto& r : impl_->bodies)
        if (Rigidbody2D* rb = r.get()) rb->body_ = nullptr, rb->world_ = nullptr;
    for (auto& r : impl_->colliders)
        if (Collider2D* c = r.get())
            c->fixture_ = nullptr, c->ownBody_ = nullptr, c->world_ = nullptr, c->treeProxy_ = -1;
}

void Physics2D::Leaving(GameObject& object) {
    // Which of its parts are here is asked when it is handed over: it may come back first.
    if (&object.scene() != impl_->scene) impl_->leaving.emplace_back(object);
}

void Physics2D::HandOver() {
    std::vector<Ref<GameObject>> leaving;
    leaving.swap(impl_->leaving);
    // Bodies first: their colliders are placed on them again in the new world.
    ForEachPartGone<Rigidbody2D>(leaving, impl_->scene, [this](Rigidbody2D& rb) {
        if (rb.world_ != this) return;
        Physics2D& to = Of(rb.gameObject().scene());
        if (rb.body_) Impl::Carry(*rb.body_, *to.impl_);
        RemoveBody(rb);  // keeps the velocities for the new body
        to.AddBody(rb);
    });
    ForEachPartGone<Collider2D>(leaving, impl_->scene, [this](Collider2D& c) {
        if (c.world_ != this) return;
        Physics2D& to = Of(c.gameObject().scene());
        if (c.ownBody_) Impl::Carry(*c.ownBody_, *to.impl_);
        // Trigger overlaps go along: no exit here, no enter there.
        to.impl_->overlaps.merge(impl_->Detach(c));
        to.AddCollider(c);
    });
}

Physics2D& Physics2D::Of(Scene& scene) {
    Engine& engine = scene.engine();
    Physics2D& world = scene.System<Physics2D>();
    Impl& impl = *world.impl_;
    impl.scene = &scene;
    if (!impl.sceneListener)
        impl.sceneListener =
            engine.onSceneChanged.AddListener([&world](GameObject& o) { world.Leaving(o); });
    // Re-parenting may hand colliders to another body, also one in another world: every world
    // re-resolves before its next step.
    if (!impl.parentListener)
        impl.parentListener =
            engine.onParentChanged.AddListener([&world](GameObject&) { world.MarkDirty(); });
    return world;
}

Vector2 Physics2D::gravity() {
    return g_gravity;
}
void Physics2D::setGravity(const Vector2& gravity) {
    g_gravity = gravity;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        log::Error("physics2d: IgnoreLayerCollision({}, {}): layers are 0..31", a, b);
        return;
    }
    auto set = [ignore](int x, int y) {
        uint32_t& m = g_layerMasks[static_cast<size_t>(x)];
        m = ignore ? (m & ~(1u << y)) : (m | (1u << y));
    };
    set(a, b);
    set(b, a);
    ++g_matrixVersion;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return !LayersTouch(a, b);
}

void Physics2D::MarkDirty() {
    impl_->dirty = true;
}

void Physics2D::AddBody(Rigidbody2D& rb) {
    if (!rb.body_) {
        rb.body_ = impl_->MakeBody(ToB2(rb.type_), rb.transform());
        rb.exchange_.valid = false;
        rb.world_ = this;
        impl_->bodies.emplace_back(rb);
    }
    rb.ApplySettings();
    impl_->dirty = true;
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * math::kRad2Deg;
    // Its colliders lose their fixtures with the body and find a new owner before the next step.
    for (auto& r : impl_->colliders)
        if (Collider2D* c = r.get(); c && c->fixture_ && c->fixture_->GetBody() == rb.body_) {
            c->fixture_ = nullptr;
            c->attached_.reset();
            c->dirty_ = true;
        } else if (c && c->treeProxy_ >= 0 && c->attached_.get() == &rb) {
            impl_->DropFixture(*c);
            c->attached_.reset();
            c->dirty_ = true;
        }
    impl_->world.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    std::erase_if(impl_->bodies, [&rb](const Ref<Rigidbody2D>& r) { return r == &rb; });
    impl_->dirty = true;
}

void Physics2D::AddCollider(Collider2D& c) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), &c) == impl_->colliders.end())
        impl_->colliders.emplace_back(c);
    c.world_ = this;
    c.dirty_ = true;
    // Placed at once, so queries and bounds see it before the next step.
    impl_->Place(c);
}

void Physics2D::RemoveCollider(Collider2D& c) {
    std::vector<Impl::Event> exits;
    for (auto& [key, o] : impl_->Detach(c))
        exits.push_back({Impl::Kind::TriggerExit, o.a, o.b, {}, {}});
    for (auto& e : exits) Impl::DeliverPair(e);
}

void Physics2D::Simulate(float dt) {
    HandOver();
    impl_->Sync(dt);
    impl_->world.Step(dt, 8, 3);
    impl_->carried.clear();  // the moved pairs have met again by now
    impl_->PushPoses();
    impl_->FollowBodies();
    impl_->FindOverlaps();
}

void Physics2D::Dispatch() {
    std::vector<Impl::Event> events;
    events.swap(impl_->events);
    for (auto& e : events) Impl::DeliverPair(e);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                uint32_t layerMask) {
    RaycastHit2D hit;
    Physics2D* w = Engine::Current().activeScene().FindSystem<Physics2D>();
    float len = glm::length(direction);
    if (!w || len <= 0 || !(distance > 0)) return hit;
    Vector2 dir = direction / len;
    float reach = std::isfinite(distance) ? distance : 1e6f;
    struct Cast : b2RayCastCallback {
        uint32_t mask;
        b2Fixture* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            if (!(Layers::Mask(ColliderOf(f)->gameObject().layer()) & mask)) return -1;
            best = f;
            point = p;
            normal = n;
            fraction = fr;
            return fr;
        }
    } cast;
    cast.mask = layerMask;
    b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * reach);
    w->impl_->world.RayCast(&cast, from, to);
    // The trees' triggers, up to the nearest hit so far.
    struct TreeCast {
        const b2DynamicTree* tree;
        Cast* cast;
        float RayCastCallback(const b2RayCastInput& input, int32 id) {
            b2Fixture* f = static_cast<Collider2D*>(tree->GetUserData(id))->fixture_;
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, 0)) return input.maxFraction;
            const float fr = out.fraction;
            return cast->ReportFixture(f, (1.0f - fr) * input.p1 + fr * input.p2, out.normal, fr);
        }
    };
    for (const b2DynamicTree& tree : w->impl_->trees) {
        TreeCast treeCast{&tree, &cast};
        b2RayCastInput input{from, to, cast.fraction};
        tree.RayCast(&treeCast, input);
    }
    if (!cast.best) return hit;
    hit.collider = ColliderOf(cast.best);
    hit.point = FromB2(cast.point);
    hit.normal = FromB2(cast.normal);
    hit.distance = cast.fraction * reach;
    return hit;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius,
                                                     uint32_t layerMask) {
    std::vector<Collider2D*> out;
    Physics2D* w = Engine::Current().activeScene().FindSystem<Physics2D>();
    if (!w || radius < 0) return out;
    b2CircleShape probe;
    probe.m_radius = std::max(radius, b2_linearSlop * 0.01f);
    b2Transform at(ToB2(center), b2Rot(0));
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } q;
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2(radius));
    box.upperBound = ToB2(center + Vector2(radius));
    w->impl_->world.QueryAABB(&q, box);
    w->impl_->TreeQuery(box, nullptr, q.found);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!(Layers::Mask(c->gameObject().layer()) & layerMask)) continue;
        if (b2TestOverlap(&probe, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
            out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, uint32_t layerMask) {
    Physics2D* w = Engine::Current().activeScene().FindSystem<Physics2D>();
    if (!w) return nullptr;
    for (auto& r : w->impl_->colliders)
        if (Collider2D* c = r.get(); c && c->fixture_ &&
                                     (Layers::Mask(c->gameObject().layer()) & layerMask) &&
                                     c->fixture_->TestPoint(ToB2(point)))
            return c;
    return nullptr;
}

}  // namespace engine
