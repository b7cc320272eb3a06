#include "games/snowball/SnowballScenes.h"

void RegisterSnowballScenes(engine::Engine& engine) { (void)engine; }
