// SynthClips: the app's sounds, synthesized once and registered in AudioClips by name:
// "click" (a button), "coin" (a two-note chime), "hit", "whoosh", "win" (a rising arpeggio),
// "lose" (a falling motif), "tick" (a soft count), and "tune_hub", a gentle 15-second tune
// that loops without a seam. All are 44.1 kHz mono.
#pragma once

namespace engine {

// Registers every clip, replacing clips of the same names; call once at start. They are
// rendered in order on a thread of their own (AudioClips::RegisterInBackground), the effects
// within milliseconds, "tune_hub" after about 0.3 s of an optimised build, and each is
// pending until then (AudioClips::Pending; Get waits for it).
void RegisterSynthClips();

}  // namespace engine
