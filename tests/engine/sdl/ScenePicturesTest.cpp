// The drawer paints a fresh scene's pictures on the art workers before its first frame, at the
// output's scale; a picture nothing named is painted late, said in a warning, and painted ahead
// on the scene's next visit.
#include "engine/art/Canvas2D.h"
#include "engine/core/Log.h"
#include "engine/render/ScenePictureList.h"
#include "tests/engine/sdl/DrawFixture.h"

#include <mutex>
#include <set>
#include <thread>

namespace art = engine::art;

namespace {

// Registers pictures that note the thread that painted them.
class PaintedBy {
public:
    void Register(const std::string& name) {
        art::Register(name, [this, name] {
            std::lock_guard lock(mutex_);
            (std::this_thread::get_id() == main_ ? onMain_ : onWorkers_).insert(name);
            art::Canvas2D c(64, 32);
            c.FillRect({0, 0, 64, 32}, art::Rgba::Hex(0x2f7cf6));
            return c.ToPicture();
        });
    }
    std::set<std::string> onMain() {
        std::lock_guard lock(mutex_);
        return onMain_;
    }
    std::set<std::string> onWorkers() {
        std::lock_guard lock(mutex_);
        return onWorkers_;
    }

private:
    std::mutex mutex_;
    std::thread::id main_ = std::this_thread::get_id();
    std::set<std::string> onMain_, onWorkers_;
};

struct ScenePicturesTest : DrawTest {
    ~ScenePicturesTest() override { art::SetPaintScale(1); }
    PaintedBy painted;
};

}  // namespace

TEST_F(ScenePicturesTest, AFreshScenesPicturesArePaintedOnTheWorkersBeforeItsFirstFrame) {
    for (const char* name : {"test/sp/sprite", "test/sp/panel", "test/sp/listed", "test/sp/boss_a",
                             "test/sp/boss_b", "test/sp/unused"})
        painted.Register(name);
    engine::log::Capture log;
    OrthoCamera();
    Sprite("test/sp/sprite", {0, 0, 0});
    UiImage({540, 960}, {200, 100}, "test/sp/panel").gameObject().SetActive(false);
    auto& listed = engine.activeScene().System<engine::ScenePictureList>();
    listed.Add("test/sp/listed");  // a template's
    listed.AddPrefix("test/sp/boss_");
    Draw();
    EXPECT_EQ(painted.onWorkers(),
              (std::set<std::string>{"test/sp/sprite", "test/sp/panel", "test/sp/listed",
                                     "test/sp/boss_a", "test/sp/boss_b"}));
    EXPECT_TRUE(painted.onMain().empty());
    EXPECT_FALSE(log.Contains("was painted while its frame was drawn"));
    // At the offscreen's scale: half the canvas size in pixels.
    const art::PictureRef sprite = art::Peek("test/sp/sprite").picture;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 32);
    EXPECT_EQ(sprite->shownWidth(), 64);
    EXPECT_EQ(Centre(), (Rgb{0x2f, 0x7c, 0xf6}));
}

TEST_F(ScenePicturesTest, APictureNothingNamedIsPaintedLateWithAWarningAndAheadNextVisit) {
    painted.Register("test/late/first");
    painted.Register("test/late/switched");
    engine.RegisterScene("Late", [this](engine::Scene&) {
        OrthoCamera();
        Sprite("test/late/first", {0, 0, 0});
    });
    engine.LoadSceneNow("Late");
    Draw();
    engine::log::Capture log;
    auto* sprite = engine.FindObjectOfType<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    sprite->setSprite({.name = "test/late/switched", .size = {2, 2}});  // as code does later
    Draw();
    EXPECT_TRUE(log.Contains("'test/late/switched' was painted while its frame was drawn"));
    EXPECT_EQ(painted.onMain(), std::set<std::string>{"test/late/switched"});

    // Registered again, the picture is gone from the cache; the next visit paints it ahead.
    painted.Register("test/late/switched");
    engine.LoadSceneNow("Late");
    Draw();
    EXPECT_TRUE(painted.onWorkers().contains("test/late/switched"));
    EXPECT_NE(art::Peek("test/late/switched").picture, nullptr);
}
