// The shell's pictures: the boot screen, both hubs, the coin shop, the reward panel and the
// placeholders, painted in code (engine/art). RegisterShellScenes calls RegisterShellArt, which
// also registers the generic "ui/..." pieces every game shares.
#pragma once

void RegisterShellArt();
