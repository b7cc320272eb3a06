/*
 * Plays one clip at a time from a list, with the default and the playing clip kept as indices into
 * it, -1 meaning none. Clips are only ever appended, so an index stays valid once set. Both Play
 * calls and the automatic start go through PlayIndex, and Update then moves the clip on each frame
 * until it ends or is stopped.
 */
#include "engine/render/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const std::string kNoClip;
}

bool Animation::AddClip(AnimationClip clip) {
    if (clip.name.empty() || IndexOf(clip.name) >= 0) {
        log::Warn("animation on '{}': clip name '{}' is empty or taken", name(), clip.name);
        return false;
    }
    // Written as a negation so that NaN is caught along with negative lengths.
    if (!(clip.length >= 0)) {
        log::Warn("animation on '{}': clip '{}' has length {} s; using 0", name(), clip.name,
                  clip.length);
        clip.length = 0;
    }
    clips_.push_back(std::move(clip));
    if (default_ < 0) default_ = 0;
    return true;
}

int Animation::IndexOf(std::string_view clipName) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == clipName) return static_cast<int>(i);
    return -1;
}

const AnimationClip* Animation::GetClip(std::string_view clipName) const {
    int i = IndexOf(clipName);
    return i >= 0 ? &clips_[static_cast<size_t>(i)] : nullptr;
}

const std::string& Animation::defaultClip() const {
    return default_ >= 0 ? clips_[static_cast<size_t>(default_)].name : kNoClip;
}

bool Animation::setDefaultClip(std::string_view clipName) {
    int i = IndexOf(clipName);
    if (i < 0) {
        log::Warn("animation on '{}': no clip '{}' to make the default", name(), clipName);
        return false;
    }
    default_ = i;
    return true;
}

void Animation::PlayIndex(int index) {
    playing_ = index;
    // Rewinds before sampling, so the object takes the clip's first pose now and not at the next
    // Update.
    player_.Start(0);
    player_.Sample(clips_[static_cast<size_t>(index)], gameObject());
}

bool Animation::Play() {
    if (default_ < 0) {
        log::Warn("animation on '{}': no clips to play", name());
        return false;
    }
    PlayIndex(default_);
    return true;
}

bool Animation::Play(std::string_view clipName) {
    int i = IndexOf(clipName);
    if (i < 0) {
        log::Warn("animation on '{}': no clip '{}' to play", name(), clipName);
        return false;
    }
    PlayIndex(i);
    return true;
}

void Animation::Stop() {
    // The object keeps its last pose; Update merely stops advancing.
    playing_ = -1;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == clipName;
}

void Animation::OnEnable() {
    // Waits for the first Update, so clips added right after AddComponent still count.
    playOnNextUpdate_ = playAutomatically_;
}

void Animation::Update() {
    if (playOnNextUpdate_) {
        playOnNextUpdate_ = false;
        // A clip already started by hand wins over the automatic one, and switching
        // playAutomatically off before this point still counts. The request is used up even when
        // there is no clip yet.
        if (playAutomatically_ && default_ >= 0 && playing_ < 0) PlayIndex(default_);
    }
    if (playing_ < 0) return;
    const AnimationClip& clip = clips_[static_cast<size_t>(playing_)];
    const uint64_t serial = player_.serial();
    player_.Advance(clip, gameObject(), gameObject().engine().time().deltaTime);
    if (player_.serial() != serial || playing_ < 0) return;  // a callback played or stopped
    // The clip has already been advanced this frame, so its end pose stays. With a length of 0.4,
    // reaching 0.4 s ends it, while a looping clip never stops here.
    if (!clip.loop && player_.time() >= clip.length) playing_ = -1;
}

}  // namespace engine
