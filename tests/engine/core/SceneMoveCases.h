// Shared by the 2D and 3D physics tests of objects changing scene: the ways a body gets to the
// persistent scene without being made persistent itself.
#pragma once

#include <gtest/gtest.h>

namespace scene_moves {

enum class Carried { WithItsParent, ReparentedUnderAPersistentObject };

inline auto AllWays() {
    return ::testing::Values(Carried::WithItsParent, Carried::ReparentedUnderAPersistentObject);
}

}  // namespace scene_moves
