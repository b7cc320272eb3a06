// The arena's background loop "snowball/bgm": a wintry waltz-time tune in D minor — a music-box
// melody with an icy echo, soft string pads, a plucked bass and sleigh bells — sixteen bars of
// 3/4 that run back into their start without a seam.
#pragma once

#include "engine/audio/AudioClip.h"

// The clip, rendered the first time it is asked for and kept in the clip registry after that
// (a few hundred milliseconds of work, paid by the first scene that plays it).
engine::AudioClipRef SnowballMusic();
