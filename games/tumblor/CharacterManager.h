// CharacterManager: the selectable cubes (templates carrying a Character) and the chosen one,
// stored 1-based under "KAVRO_CURRENT_CHARACTER". A service that survives scene loads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <vector>

namespace Tumblor {

class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> Instance;
    static inline bool outOfRangeLogged = false;

    std::vector<engine::Template> characters;  // set in the scene

    void Awake() override;

    // The stored choice as it is (1-based; it may be out of range in a damaged store).
    static int CurrentCharacterIndex();
    static void CurrentCharacterIndex(int value);
    // The stored choice clamped to the cubes there are, 0-based; logs a stored value out of
    // range once and leaves it stored.
    int ClampedIndex() const;
};

}  // namespace Tumblor
