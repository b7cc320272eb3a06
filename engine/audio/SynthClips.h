// SynthClips: the app's sounds, synthesized once at start and registered in AudioClips by name:
// "click" (a button), "coin" (a two-note chime), "hit", "whoosh", "win" (a rising arpeggio),
// "lose" (a falling motif), "tick" (a soft count), and "tune_hub", a gentle 15-second tune
// that loops without a seam. All are 44.1 kHz mono.
#pragma once

namespace engine {

// Renders every clip and registers it, replacing clips of the same names. About a second of
// work in a debug build; call once at start.
void RegisterSynthClips();

}  // namespace engine
