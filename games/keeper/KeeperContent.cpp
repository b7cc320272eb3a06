/*
 * Sets which physics layers meet and reads stored values with a check on their type. The readers
 * ask for a value twice with different defaults: if the answer follows the default, the key holds
 * another type, and they warn and return the caller's default. Saturated adds to stored counts
 * within the 32-bit limits.
 */
#include "games/keeper/KeeperContent.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "shell/SaturatingAdd.h"

namespace keeper {

void SetUpLayers() {
    using engine::Physics2D;
    engine::Layers::Define(kObstacleLayer, "Obstacle");
    engine::Layers::Define(kKeeperLayer, "Keeper");
    engine::Layers::Define(kSensorLayer, "KeeperSensor");
    engine::Layers::Define(kStarLayer, "Star");
    engine::Layers::Define(kShopLayer, "Shop");
    Physics2D::IgnoreLayerCollision(kKeeperLayer, kSensorLayer);
    Physics2D::IgnoreLayerCollision(kSensorLayer, kSensorLayer);
    // Stars are in their own list, so they pass through each other too; the keeper's layer is left
    // out, which keeps catching possible.
    for (int other : {engine::Layers::kDefault, kObstacleLayer, kSensorLayer, kStarLayer})
        Physics2D::IgnoreLayerCollision(kStarLayer, other);
}

int32_t ReadInt(std::string_view key, int32_t def) {
    const int32_t a = engine::Prefs::GetInt(key, 0);
    // A stored 0 reads as 0 both times, while a value of another type reads as 0 and then 1.
    if (engine::Prefs::HasKey(key) && a == 0 && engine::Prefs::GetInt(key, 1) == 1) {
        engine::log::Warn("keeper: the stored \"{}\" is not a whole number; reading {}", key, def);
        return def;
    }
    return engine::Prefs::HasKey(key) ? a : def;
}

std::string ReadString(std::string_view key, std::string_view def) {
    if (!engine::Prefs::HasKey(key)) return std::string(def);
    std::string a = engine::Prefs::GetString(key, "");
    // A stored empty text stays empty on the second read, so it is returned as it is and not
    // replaced by the default.
    if (a.empty() && engine::Prefs::GetString(key, "x") == "x") {
        engine::log::Warn("keeper: the stored \"{}\" is not a text; reading \"{}\"", key, def);
        return std::string(def);
    }
    return a;
}

int32_t Saturated(int32_t value, int32_t add) {
    return SaturatingAdd(value, add);
}

}  // namespace keeper
