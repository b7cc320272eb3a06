// What the keeper game's painters share: the art names they use and the painters of the other
// art files.
#pragma once

#include "engine/art/Canvas2D.h"
#include "engine/art/UiArt.h"

namespace keeper::art {

using engine::art::Canvas2D;
using engine::art::Hex;
using engine::art::Paint;
using engine::art::Path;
using engine::art::Picture;
using engine::art::Point;
using engine::art::Vertical;

// The skins and the blink (KeeperArtCharacter.cpp).
void RegisterCharacterArt();
// The menus' round icons (KeeperArtIcons.cpp).
void RegisterIconArt();

}  // namespace keeper::art
