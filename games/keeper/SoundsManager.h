// SoundsManager: the keeper game's sounds. Each play is a fresh copy of the base source under
// this object, removed once it falls silent, so sounds overlap. The sound switch lasts for the
// app run and sets the listener's volume every frame.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

#include <vector>

class SoundsManager : public engine::Component {
public:
    static inline engine::Ref<SoundsManager> instance;
    static inline bool audioEnabled = true;

    engine::Template baseSource;                   // carries an AudioSource
    std::vector<engine::AudioClipRef> gameSounds;  // button, death, star

    void Awake() override { instance = this; }
    void Update() override;

    void Play(const engine::AudioClipRef& clip);
    void PlayMenuButtonSound() { PlayEntry(0); }
    void PlayDieButtonSound() { PlayEntry(1); }
    void PlayGetStarButtonSound() { PlayEntry(2); }

private:
    void PlayEntry(size_t index);
    engine::Routine RemoveWhenSilent(engine::Ref<engine::GameObject> copy);
};
