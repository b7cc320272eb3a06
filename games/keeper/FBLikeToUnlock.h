// FBLikeToUnlock: the "like our page" offer. LikePage opens the page once and remembers it
// ("FACEBOOKLIKED"); one per scene, a second copy removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

class FBLikeToUnlock : public engine::Component {
public:
    static inline engine::Ref<FBLikeToUnlock> instance;
    static inline const std::string likedKey = "FACEBOOKLIKED";

    std::string facebookURL;

    void Awake() override;

    void LikePage();
    static bool Liked();

private:
    engine::Routine LikeRoutine();
};
