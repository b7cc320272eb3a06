// Animation: the simple player — a list of clips, one playing at a time, no state machine.
// Plays its default clip at the first Update after each activation when playAutomatically is
// on. Advanced in Update by scaled time; a non-looping clip stops at its end, posed there.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ClipPlayer.h"

#include <deque>
#include <string_view>

namespace engine {

class Animation : public Component {
public:
    // The first clip added becomes the default. A clip whose name is taken is refused (logged).
    bool AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    // Empty when there are no clips.
    const std::string& defaultClip() const;
    bool setDefaultClip(std::string_view name);

    // Plays a clip from its start and poses the object at once; false (logged) for an unknown
    // name or no clips.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;

    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    void OnEnable() override;
    void Update() override;

private:
    int IndexOf(std::string_view name) const;
    void PlayIndex(int index);

    std::deque<AnimationClip> clips_;  // a deque: a playing clip stays put while more are added
    int default_ = -1;
    int playing_ = -1;
    ClipPlayer player_;
    bool playAutomatically_ = true;
    bool playOnNextUpdate_ = false;
};

}  // namespace engine
