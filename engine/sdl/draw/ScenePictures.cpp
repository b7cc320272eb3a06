#include "engine/sdl/draw/ScenePictures.h"

#include "engine/art/Art.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScenePictureList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::draw {
namespace {

// Marks a scene whose pictures are prepared: a scene system lives exactly as long as its scene,
// so a new load, even of the same name, comes without one.
struct PicturesPrepared : SceneSystem {};

// Painting frees its canvases in bursts, on several threads; the C library keeps such memory
// for later unless told to give it back.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

std::vector<std::string> ScenePictures::Collect(Engine& engine) const {
    // Each name with the largest area it is shown at (canvas pixels; 0 where unknown): the
    // workers take the biggest first, so the slowest paints do not start last.
    std::unordered_map<std::string, float> areas;
    auto add = [&](const std::string& name, float area = 0) {
        if (name.empty()) return;
        float& a = areas[name];
        a = std::max(a, area);
    };
    for (GameObject* o : engine.AllObjects()) {
        for (SpriteRenderer* s : o->GetComponents<SpriteRenderer>()) add(s->sprite().name);
        for (Image* i : o->GetComponents<Image>()) {
            const auto* rt = o->GetComponent<RectTransform>();
            const Rect r = rt ? rt->rect() : Rect{};
            add(i->sprite, std::fabs(r.width * r.height));
        }
        for (MeshRenderer* m : o->GetComponents<MeshRenderer>())
            if (m->sharedMaterial()) add(m->sharedMaterial()->mainTexture);
    }
    if (const auto* listed = engine.activeScene().FindSystem<ScenePictureList>()) {
        for (const std::string& name : listed->names) add(name);
        if (!listed->prefixes.empty())
            for (const std::string& name : art::Names())
                for (const std::string& prefix : listed->prefixes)
                    if (name.starts_with(prefix)) add(name);
    }
    if (auto it = late_.find(engine.activeSceneName()); it != late_.end())
        for (const std::string& name : it->second) add(name);
    std::vector<std::pair<float, std::string>> order;
    for (auto& [name, area] : areas) order.emplace_back(-area, name);
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (auto& [area, name] : order) names.push_back(std::move(name));
    return names;
}

void ScenePictures::Prepare(Engine& engine, float scale) {
    Scene& scene = engine.activeScene();
    if (scene.FindSystem<PicturesPrepared>()) {
        if (scale != scale_) {
            // A resized window: the pictures on screen are repainted for it in the background
            // and drawn from the old ones meanwhile.
            scale_ = scale;
            art::SetPaintScale(scale);
            art::PaintAhead(names_);
        }
        return;
    }
    scene.System<PicturesPrepared>();
    const auto start = std::chrono::steady_clock::now();
    scale_ = scale;
    art::SetPaintScale(scale);
    scene_ = engine.activeSceneName();
    names_ = Collect(engine);
    art::Keep(names_);
    const art::PaintJob job = art::PaintAhead(names_);
    job.Wait();
    lastLoad_ = {scene_, names_.size(), job.count(),
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count()};
    if (job.count() > 0) {
        const art::CacheStats cache = art::Cache();
        log::Info(
            "scene '{}': {} of its {} pictures painted ahead in {:.1f} ms (pictures held: "
            "{:.1f} MB)",
            scene_, job.count(), names_.size(), lastLoad_.milliseconds,
            static_cast<double>(cache.bytes) / (1 << 20));
        ReturnFreedMemory();
    }
}

void ScenePictures::PaintedLate(std::string_view name) {
    late_[scene_].emplace(name);
    names_.emplace_back(name);
    art::Keep(names_);
}

}  // namespace engine::draw
