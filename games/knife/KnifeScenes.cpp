#include "games/knife/KnifeScenes.h"

void RegisterKnifeScenes(engine::Engine& engine) { (void)engine; }
