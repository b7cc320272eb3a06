// Physics2D: the 2D world of one scene (one Box2D world), stepped with the fixed step. It moves
// bodies and colliders from and to their transforms, collects contacts during the step and
// delivers them afterwards. Gravity and the layer collision matrix are process-global.
// Units: metres, seconds; angles in degrees.
#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{0};    // world metres
    Vector2 normal{0};   // surface normal at the point
    float distance = 0;  // metres from the origin
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D : public SceneSystem {
public:
    Physics2D();
    ~Physics2D() override;

    // The world of `scene`, made on first use.
    static Physics2D& Of(Scene& scene);

    // m/s², shared by every world; survives scene loads. Default (0, -9.81).
    static Vector2 gravity();
    static void setGravity(const Vector2& gravity);

    // Whether colliders on layers a and b touch at all (triggers included). Global.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Queries on the active scene's world; triggers are hit too. Distances in metres.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = Layers::kAll);
    static Collider2D* OverlapPoint(const Vector2& point, uint32_t layerMask = Layers::kAll);
    static Collider2D* OverlapCircle(const Vector2& center, float radius,
                                     uint32_t layerMask = Layers::kAll);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius,
                                                     uint32_t layerMask = Layers::kAll);

    void Simulate(float dt) override;
    void Dispatch() override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    // Takes the collider out of the world and reports the exits of its overlaps at once.
    void RemoveCollider(Collider2D& collider);
    void MarkDirty();
    // Told of every object that moved to another scene: notes it for the next hand-over.
    void Leaving(GameObject& object);
    // Hands the bodies and colliders of the objects noted since the last step (DontDestroyOnLoad,
    // re-parenting) to their new scene's world, with their touching pairs and trigger overlaps:
    // before the step, so a body moved during this fixed step is not stepped twice in it, and
    // as the world goes.
    void HandOver();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
