// ScenePictures: every picture a scene can show is painted before the scene's first frame is
// drawn, on the art registry's workers, never one by one in the middle of play.
//
// The first time the drawer meets a freshly loaded scene, it collects the pictures its objects
// name — sprites, images and mesh textures, of inactive objects (panels shown later) and of the
// persistent scene too — with those its builder listed (ScenePictureList) and those an earlier
// visit to the scene had to paint late. It paints those the cache lacks at the drawer's scale
// and waits for them, the previous frame still on the screen, and keeps them in the cache while
// the scene is on screen. A picture nothing named (a template's, or one that code switches to)
// is painted where it is first drawn: PictureTextures says so in a warning, and hands the name
// back here for the scene's next visit.
#pragma once

#include "engine/core/Engine.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::draw {

class ScenePictures {
public:
    struct Load {
        std::string scene;
        size_t named = 0;    // pictures the scene names
        size_t painted = 0;  // of those, painted for this load
        double milliseconds = 0;
    };

    // Before every frame: prepares a scene met for the first time; `scale` is the output's
    // pixels per screen pixel (a new one repaints the scene's pictures in the background).
    void Prepare(Engine& engine, float scale);
    // A picture the drawer had to paint while drawing the current scene.
    void PaintedLate(std::string_view name);

    const std::string& scene() const { return scene_; }
    const Load& lastLoad() const { return lastLoad_; }

private:
    std::vector<std::string> Collect(Engine& engine) const;

    float scale_ = 0;
    std::string scene_;
    std::vector<std::string> names_;  // the current scene's
    // Per scene name: pictures painted late on an earlier visit.
    std::unordered_map<std::string, std::set<std::string>> late_;
    Load lastLoad_;
};

}  // namespace engine::draw
