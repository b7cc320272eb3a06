// SynthTune: the hub's background tune — eight bars of soft pads, bass, a bell melody with an
// echo and light percussion at 128 beats a minute, rendered as a loop whose end runs into its
// start (notes ringing past the end sound on over the first beat).
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace engine::synth {

AudioClipRef MakeHubTune(std::string name);

}  // namespace engine::synth
