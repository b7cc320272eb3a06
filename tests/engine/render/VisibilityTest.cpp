/*
 * Checks which renderers cameras see and which visibility calls their objects get. VisibilityScene
 * hooks the visibility pass into each frame's Render phase, and a VisibilityLog on each object
 * made by Sprite writes its calls into the shared lines. A test changes something between frames
 * and compares the lines of the next one, which also fixes the order of the calls. The perspective
 * test runs the pass directly, without a frame.
 */
#include "RenderTestSupport.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// A 2D scene: the games' orthographic camera (10 units high, 5.625 wide) and visibility wired
// as the runtime does it.
struct VisibilityScene {
    // The logs keep a pointer to this vector and the hook a reference to the engine, so a scene
    // must stay where it was built.
    std::vector<std::string> lines;  // outlives the engine, which calls hooks as it shuts down
    Engine engine;
    Camera& camera = MakeOrthoCamera(engine, 5);
    VisibilityScene() { WireVisibility(engine); }

    SpriteRenderer& Sprite(const std::string& name, Vector3 position) {
        GameObject& o = engine.CreateObject(name);
        o.transform().setPosition(position);
        // The log is added before any listener a test adds later, so it writes its line before
        // such a listener can destroy the object.
        o.AddComponent<VisibilityLog>(&lines);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.setSprite({.name = "ball"});
        return r;
    }
    std::vector<std::string> Frame() {
        // Clearing first means the result holds this frame's calls alone; anything logged between
        // two frames is dropped.
        lines.clear();
        engine.Frame(kFrame);
        return lines;
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(Visibility, FirstFrameReportsWhatCamerasSeeAndThenOnlyChanges) {
    VisibilityScene s;
    SpriteRenderer& in = s.Sprite("in", {0, 0, 0});
    SpriteRenderer& edge = s.Sprite("edge", {3.1f, 0, 0});  // overlaps the 2.8125 edge
    SpriteRenderer& out = s.Sprite("out", {4, 0, 0});
    EXPECT_FALSE(in.isVisible()) << "renderers start invisible";
    EXPECT_EQ(s.Frame(), (Lines{"in visible", "edge visible"}));
    EXPECT_TRUE(in.isVisible());
    EXPECT_TRUE(edge.isVisible());
    EXPECT_FALSE(out.isVisible());
    // Nothing moved, so a second pass that sees the same renderers must stay silent.
    EXPECT_EQ(s.Frame(), Lines{});

    in.transform().setPosition({0, 6, 0});
    out.transform().setPosition({0, -4, 0});
    EXPECT_EQ(s.Frame(), (Lines{"in invisible", "out visible"}));
}

TEST(Visibility, EachWayOfSwitchingARendererOffMakesItInvisible) {
    struct Case {
        const char* what;
        std::function<void(VisibilityScene&, SpriteRenderer&)> act;
    };
    // Each act undoes one condition for being seen. The far plane case works because the camera
    // stands at z = -10, so the sprite at z = 0 is 10 units away, beyond a far plane of 5.
    const Case cases[] = {
        {"renderer disabled", [](VisibilityScene&, SpriteRenderer& r) { r.setEnabled(false); }},
        {"object deactivated",
         [](VisibilityScene&, SpriteRenderer& r) { r.gameObject().SetActive(false); }},
        {"sprite removed", [](VisibilityScene&, SpriteRenderer& r) { r.setSprite({}); }},
        {"camera disabled",
         [](VisibilityScene& s, SpriteRenderer&) { s.camera.setEnabled(false); }},
        {"camera blind to its layer",
         [](VisibilityScene& s, SpriteRenderer& r) {
             r.gameObject().setLayer(8);
             s.camera.setCullingMask(Layers::kAll & ~Layers::Mask(8));
         }},
        {"beyond the far plane",
         [](VisibilityScene& s, SpriteRenderer&) { s.camera.setFarClipPlane(5); }},
        {"moved to a position that is not a number",
         [](VisibilityScene&, SpriteRenderer& r) {
             // Comparisons with a NaN are false, so a cull that only rejects boxes found to be
             // outside would keep this sprite.
             r.transform().setPosition({std::nanf(""), 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VisibilityScene s;
        SpriteRenderer& r = s.Sprite("ball", {0, 0, 0});
        EXPECT_EQ(s.Frame(), Lines{"ball visible"});
        c.act(s, r);
        // Frame() clears the log before it runs, so the call must come from the pass in this frame
        // and not from inside act.
        EXPECT_EQ(s.Frame(), Lines{"ball invisible"});
        EXPECT_FALSE(r.isVisible());
    }
}

TEST(Visibility, ARendererThatGoesWhileVisibleSaysSoFirst) {
    struct Case {
        const char* what;
        std::function<void(VisibilityScene&, SpriteRenderer&)> act;
    };
    const Case cases[] = {
        {"object destroyed", [](VisibilityScene&, SpriteRenderer& r) { Destroy(r.gameObject()); }},
        {"renderer destroyed", [](VisibilityScene&, SpriteRenderer& r) { Destroy(r); }},
        {"object destroyed at once",
         [](VisibilityScene&, SpriteRenderer& r) { DestroyImmediate(r.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VisibilityScene s;
        SpriteRenderer& r = s.Sprite("ball", {0, 0, 0});
        s.Sprite("unseen", {9, 0, 0});
        EXPECT_EQ(s.Frame(), Lines{"ball visible"});
        // Cleared by hand, with the engine's own Frame called below, because DestroyImmediate
        // reports during act and the scene's Frame() would wipe that line. After act r may refer
        // to a destroyed renderer, so it is not used again.
        s.lines.clear();
        c.act(s, r);
        s.engine.Frame(kFrame);
        EXPECT_EQ(s.lines, Lines{"ball invisible"});
    }
}

TEST(Visibility, AnyCameraThatSeesTheLayerIsEnough) {
    VisibilityScene s;
    s.camera.setCullingMask(Layers::Mask(Layers::kDefault));
    SpriteRenderer& ui = s.Sprite("badge", {0, 0, 0});
    ui.gameObject().setLayer(Layers::kUI);
    // The badge is in the first camera's view but on a layer outside its mask, so nothing is
    // reported until a second camera takes that layer.
    EXPECT_EQ(s.Frame(), Lines{});
    Camera& uiCamera = MakeOrthoCamera(s.engine, 5, "UI Camera");
    uiCamera.setCullingMask(Layers::Mask(Layers::kUI));
    EXPECT_EQ(s.Frame(), Lines{"badge visible"});
}

TEST(Visibility, PerspectiveCamerasCullAgainstTheirFrustum) {
    struct Case {
        const char* what;
        Vector3 position;
        bool seen;
    };
    // A camera at the origin looking along +z with a 60 degree view; unit boxes.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"above the view", {0, 8, 10}, false},
        {"at the top edge", {0, 6, 10}, true},
        {"closer than near", {0, 0, 0.2f}, true},  // the box reaches past the near plane
        {"past far", {0, 0, 1200}, false},
        {"far off to the side", {20, 0, 10}, false},
    };
    Engine engine;
    engine.CreateObject("cam").AddComponent<Camera>();
    std::vector<MeshRenderer*> boxes;
    for (const Case& c : cases) {
        auto& r = engine.CreateObject(c.what).AddComponent<MeshRenderer>();
        r.transform().setPosition(c.position);
        boxes.push_back(&r);
    }
    // One direct call is enough, as isVisible needs no listener; boxes and cases share their
    // index.
    UpdateVisibility(engine);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->isVisible(), cases[i].seen) << cases[i].what;
}

TEST(Visibility, AParticleSystemIsVisibleWhileItsParticlesAreInView) {
    VisibilityScene s;
    GameObject& o = s.engine.CreateObject("sparks");
    o.AddComponent<VisibilityLog>(&s.lines);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.main().playOnAwake = false;
    ps.main().startLifetime = 0.05f;
    EXPECT_EQ(s.Frame(), Lines{}) << "nothing to draw yet";
    ps.Emit(3);
    EXPECT_EQ(s.Frame(), Lines{"sparks visible"});
    // With the frame above this makes six frames, 0.1 s, twice the particles' lifetime. A system
    // without particles has nothing to be seen, so it turns invisible though it never moved.
    for (int i = 0; i < 5; ++i) s.Frame();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isVisible());
}

TEST(Visibility, HandlersMayDestroyAndCreateRenderersWhileBeingTold) {
    VisibilityScene s;
    struct Popper : Component {
        void OnBecameVisible() override {
            // The handler adds a renderer and removes its own while the pass is still making
            // calls, so the pass must cope with its set of renderers changing under it.
            // Destruction comes last because the popper goes with its object.
            GameObject& spare = gameObject().engine().CreateObject("spare");
            spare.AddComponent<SpriteRenderer>().setSprite({.name = "ball"});
            gameObject().engine().DestroyImmediate(gameObject());
        }
    };
    s.Sprite("first", {0, 0, 0}).gameObject().AddComponent<Popper>();
    s.Sprite("second", {1, 0, 0}).gameObject().AddComponent<Popper>();
    s.Sprite("third", {-1, 0, 0});
    // Each popper goes while visible, so it says it is no longer seen as it goes.
    EXPECT_EQ(s.Frame(), (Lines{"first visible", "first invisible", "second visible",
                                "second invisible", "third visible"}));
    EXPECT_EQ(s.engine.Find("first"), nullptr);
    // The spares were born during the first pass; after this frame they must have been tested like
    // others. They carry no log, so they never show up in the lines.
    s.Frame();
    EXPECT_NE(s.engine.Find("spare"), nullptr);
    EXPECT_TRUE(s.engine.Find("spare")->GetComponent<SpriteRenderer>()->isVisible());
}

// Renderers nobody listens to or asks about are not tested; one that is asked, or gains a
// listener, after living through passes answers as those passes would have.
TEST(Visibility, ARendererWatchedLateAnswersAsIfItHadBeenTestedAllAlong) {
    VisibilityScene s;
    // Unlike Sprite, this adds no VisibilityLog, so nobody listens to these renderers.
    auto plain = [&](const std::string& name, Vector3 position) -> SpriteRenderer& {
        GameObject& o = s.engine.CreateObject(name);
        o.transform().setPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.setSprite({.name = "ball"});
        return r;
    };
    SpriteRenderer& asked = plain("asked", {0, 0, 0});
    SpriteRenderer& askedOut = plain("asked out of view", {0, 9, 0});
    SpriteRenderer& joined = plain("joined", {1, 0, 0});
    s.Frame();
    s.Frame();
    // This is the first time either is asked, two passes after it was made, and the answer must
    // still match its position.
    EXPECT_TRUE(asked.isVisible());
    EXPECT_FALSE(askedOut.isVisible());

    joined.gameObject().AddComponent<VisibilityLog>(&s.lines);
    EXPECT_EQ(s.Frame(), Lines{}) << "it was in view before its listener came";
    joined.transform().setPosition({0, 9, 0});
    asked.transform().setPosition({0, 9, 0});
    askedOut.transform().setPosition({0, 0, 0});
    // All three changed sides, but only joined has a listener; the other two show their change
    // when asked below.
    EXPECT_EQ(s.Frame(), Lines{"joined invisible"});
    EXPECT_FALSE(asked.isVisible());
    EXPECT_TRUE(askedOut.isVisible());
}
