// BGMusic: the arena's wintry background loop. It plays from the name screen through every
// level scene: the first copy survives scene loads, any later copy removes itself at once, and
// only the name screen's back button (through the music-stop hook) ends it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BGMusic : public engine::Component {
public:
    static inline engine::Ref<BGMusic> instance;
    float volume = 0.4f;  // under the clicks and the panels' jingles

    void Awake() override;
    // Plays the loop as soon as it is rendered (the first time, a few frames after the start).
    void Update() override;

    // Destroys the playing instance; false when there is none.
    static bool Stop();

private:
    bool duplicate_ = false;
    bool playing_ = false;
};
