// ScenePictureList: the pictures a scene may show that none of its objects names when the scene
// is built — a template's, or one that code switches a sprite to later. The drawer paints the
// pictures a scene's objects name before the scene's first frame; the builder lists the others
// here so that they are painted with them, instead of on the frame that first shows them:
//
//   auto& more = scene.System<engine::ScenePictureList>();
//   more.Add("knife/round/counter_knife");   // the counter's icons are made by a template
//   more.AddPrefix("knife/round/boss_");     // every registered picture whose name starts so
#pragma once

#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace engine {

struct ScenePictureList : SceneSystem {
    std::vector<std::string> names;
    std::vector<std::string> prefixes;

    void Add(std::string name) { names.push_back(std::move(name)); }
    void AddPrefix(std::string prefix) { prefixes.push_back(std::move(prefix)); }
};

}  // namespace engine
