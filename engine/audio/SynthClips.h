// SynthClips: the app's sounds, synthesized once at start and registered in AudioClips by name:
// "click" (a button), "coin" (a two-note chime), "hit", "whoosh", "win" (a rising arpeggio),
// "lose" (a falling motif), "tick" (a soft count), and "tune_hub", a gentle 15-second tune
// that loops without a seam. All are 44.1 kHz mono.
#pragma once

namespace engine {

// Renders every clip and registers it, replacing clips of the same names; call once at start.
// The effects are ready on return; "tune_hub" is rendered on a thread of its own (about 0.3 s
// of an optimised build) and is pending until then (AudioClips::Pending).
void RegisterSynthClips();

}  // namespace engine
