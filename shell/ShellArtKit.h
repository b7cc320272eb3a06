// Shared pieces of the shell's painters (shell/ShellArt*.cpp): colours, the game scenes that
// tiles, banners and placeholders show, and the tile frames.
#pragma once

#include "engine/art/Canvas2D.h"

#include <cstdint>
#include <functional>

namespace shellart {

namespace art = engine::art;

using art::Hex;
using art::Vertical;

// A game's picture, painted in a 400 × 400 square (0, 0 top-left); the caller has set the
// transform that maps it where it goes and the clip.
using Scene = void (*)(art::Canvas2D&);

void CrowdScene(art::Canvas2D& c);
void MinibotScene(art::Canvas2D& c);
void SnowballScene(art::Canvas2D& c);
void DashScene(art::Canvas2D& c);
void KeeperScene(art::Canvas2D& c);
void KnifeScene(art::Canvas2D& c);
void RollScene(art::Canvas2D& c);
void BlockScene(art::Canvas2D& c);
void SnakeScene(art::Canvas2D& c);
void JumpScene(art::Canvas2D& c);

// Paints `scene` to fill `area` (a square or not: the scene is scaled to cover it, centred).
void PaintScene(art::Canvas2D& c, const art::RectF& area, Scene scene);

}  // namespace shellart
