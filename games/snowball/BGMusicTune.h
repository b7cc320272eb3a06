// The arena's background loop "snowball/bgm": a wintry waltz-time tune in D minor — a music-box
// melody with an icy echo, soft string pads, a plucked bass and sleigh bells — sixteen bars of
// 3/4 that run back into their start without a seam.
#pragma once

#include "engine/audio/AudioClip.h"

// Renders the loop (about 0.2 s of work in a release build). Pure: safe on any thread.
engine::AudioClipRef RenderSnowballMusic();

// The clip when it is ready, else null. The first call starts the render on a worker thread, so
// the screen that asks does not stall a frame; a later call, once it is done, registers the clip
// in the clip registry and returns it.
engine::AudioClipRef SnowballMusicIfReady();
